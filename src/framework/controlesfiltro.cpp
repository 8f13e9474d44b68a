// Pick-only data-aware combo, repeating panel grid and insert/delete navigator.
#include "controlesfiltro.h"

#include "dataset/field.h"
#include "dataset/query.h"
#include "widgets/controls.h"
#include "widgets/datasource.h"
#include "widgets/dbcontrols.h"
#include "widgets/guard.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QVBoxLayout>

namespace vorta::framework {

// Shows query rows through one set of live editors and moves the query as the user picks panels,
// scrolls, inserts or deletes. The grid's own actions only call setRecNo on the query; the data
// source's signals then lead to atualiza, which recomputes the window of rows, the row texts and
// the panel that holds the editors. Rows count from 0 in topo_ and the scroll bar, while recNo
// counts from 1. The flag atualizando_ keeps a redraw from starting another redraw or moving the
// query through the scroll bar. The combo and the navigator follow their data in the same way.
DBComboBox::DBComboBox(QWidget* parent)
    : QComboBox(parent), link_(new widgets::FieldLink(this, [this] { refresh(); })) {
    setEditable(false);
    connect(this, &QComboBox::activated, this, [this](int i) {
        if (refreshing_ || i < 0) return;
        link_->writeText(itemText(i));
    });
}

void DBComboBox::refresh() {
    refreshing_ = true;
    dataset::Field* f = link_->field();
    // The trim lets a padded value such as "IGUAL   " match the item "IGUAL". A value that is not
    // among the items gives -1 from findText, as a missing field does, and the combo then shows no
    // choice.
    setCurrentIndex(f ? findText(f->asString().trimmed()) : -1);
    refreshing_ = false;
}

DBCtrlGrid::DBCtrlGrid(QWidget* painel, int linhasVisiveis, QWidget* parent)
    : QWidget(parent), painel_(painel), visiveis_(linhasVisiveis) {
    auto* h = new QHBoxLayout(this);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(0);
    auto* col = new QVBoxLayout();
    col->setSpacing(1);
    h->addLayout(col, 1);
    const int altura = painel->sizeHint().height();
    for (int i = 0; i < visiveis_; ++i) {
        auto* slot = new QFrame(this);
        slot->setFrameShape(QFrame::StyledPanel);
        // An editor panel 30 pixels high gives slots of 34; two of the four extra pixels go to the
        // layout's top and bottom margins.
        slot->setFixedHeight(altura + 4);
        auto* l = new QHBoxLayout(slot);
        l->setContentsMargins(2, 1, 2, 1);
        auto* t = new QLabel(slot);
        t->setObjectName(QStringLiteral("Painel%1").arg(i + 1));
        l->addWidget(t);
        // The label covers most of the slot, so both are watched; otherwise a click on the text or
        // on the border around it would go unnoticed.
        slot->installEventFilter(this);
        t->installEventFilter(this);
        col->addWidget(slot);
        slots_ << slot;
        textos_ << t;
    }
    col->addStretch();
    barra_ = new QScrollBar(Qt::Vertical, this);
    h->addWidget(barra_);
    connect(barra_, &QScrollBar::valueChanged, this, [this](int v) {
        // atualiza also sets range and value, and those changes must not move the query. A drag by
        // the user to value 4 goes to record 5.
        if (atualizando_ || !source_ || !source_->dataSet()) return;
        widgets::guarded(this, [&] { source_->dataSet()->setRecNo(v + 1); });
    });
    atualiza();
}

void DBCtrlGrid::setDataSource(widgets::DataSource* s) {
    // Without this the former source would go on redrawing the grid, and setting the same source
    // twice would connect it twice.
    if (source_) disconnect(source_, nullptr, this, nullptr);
    source_ = s;
    if (s) {
        connect(s, &widgets::DataSource::dataSetChanged, this, &DBCtrlGrid::atualiza);
        connect(s, &widgets::DataSource::recordChanged, this, &DBCtrlGrid::atualiza);
    }
    atualiza();
}

int DBCtrlGrid::rowCount() const {
    dataset::Query* q = source_ ? source_->dataSet() : nullptr;
    return q && q->active() ? q->recordCount() : 0;
}

QStringList DBCtrlGrid::textosVisiveis() const {
    QStringList r;
    // isVisibleTo asks whether the label would show if the grid did, so the result also holds
    // before the window is on screen. The label of the panel with the editors is hidden and drops
    // out.
    for (int i = 0; i < slots_.size(); ++i)
        if (textos_[i]->isVisibleTo(this) && !textos_[i]->text().isEmpty()) r << textos_[i]->text();
    return r;
}

bool DBCtrlGrid::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        for (int i = 0; i < slots_.size(); ++i)
            if (watched == slots_[i] || watched == textos_[i]) {
                // With topo_ at 3, a click on the second panel (i = 1) means row 4, which is
                // record 5. A panel past the last row moves nothing, but its click is still
                // consumed.
                const int linha = topo_ + i;
                if (source_ && source_->dataSet() && linha < rowCount())
                    widgets::guarded(this, [&] { source_->dataSet()->setRecNo(linha + 1); });
                return true;
            }
    }
    return QWidget::eventFilter(watched, event);
}

void DBCtrlGrid::atualiza() {
    // The walk over the records below moves the query, and a signal from it would otherwise enter
    // here again halfway through.
    if (atualizando_) return;
    atualizando_ = true;
    dataset::Query* q = source_ ? source_->dataSet() : nullptr;
    const bool aberta = q && q->active();
    const int linhas = aberta ? q->recordCount() : 0;
    const int atual = aberta ? q->recNo() - 1 : -1;
    // Scrolls just far enough to show the current row. With 4 panels, topo_ 0 and current row 6,
    // topo_ becomes 3 and the panels show rows 3 to 6.
    if (atual >= 0) {
        if (atual < topo_) topo_ = atual;
        if (atual >= topo_ + visiveis_) topo_ = atual - visiveis_ + 1;
    }
    // After rows are deleted the window is pulled back to the end: 5 rows in 4 panels allow a
    // topo_ of at most 1, and fewer rows than panels give 0.
    topo_ = std::max(0, std::min(topo_, std::max(0, linhas - visiveis_)));
    // Values of the other rows, read with the query's scroll handler kept out of the walk. A record
    // being edited cannot be left: the texts of the last walk stay (a new row gets an empty one).
    if (aberta && resumo_ && q->state() == dataset::DataSetState::Browse) {
        resumos_.clear();
        const auto afterScroll = q->afterScroll;
        q->afterScroll = nullptr;
        for (int i = 0; i < linhas; ++i) {
            q->setRecNo(i + 1);
            resumos_ << resumo_();
        }
        // Returns to the record the walk started from, before the scroll handler is put back, so
        // that the handler does not see this move either.
        if (atual >= 0) q->setRecNo(atual + 1);
        q->afterScroll = afterScroll;
    } else if (aberta && q->state() == dataset::DataSetState::Insert && resumos_.size() < linhas) {
        // Keeps the later texts beside their rows: A, B, C with a new row at index 1 becomes A,
        // empty, B, C. The size test stops a second redraw of the same insertion from adding
        // another gap.
        resumos_.insert(std::max(0, atual), QString());
    } else if (!aberta) {
        resumos_.clear();
    }
    const QStringList& resumos = resumos_;
    // The editors move only when the current panel changes, so that typing keeps its focus.
    const int alvo = atual >= topo_ && atual < topo_ + visiveis_ ? atual - topo_ : (atual < 0 ? 0 : -1);
    for (int i = 0; i < slots_.size(); ++i) {
        const int linha = topo_ + i;
        if (i == alvo) {
            textos_[i]->hide();
            if (painel_->parentWidget() != slots_[i]) {
                painel_->setParent(slots_[i]);
                static_cast<QHBoxLayout*>(slots_[i]->layout())->addWidget(painel_);
            }
            // Qt hides a widget when its parent changes, so the panel has to be shown again after
            // a move.
            painel_->show();
        } else {
            textos_[i]->setText(linha < resumos.size() ? resumos[linha] : QString());
            textos_[i]->show();
        }
        slots_[i]->setEnabled(linha < linhas || i == alvo);
    }
    // The bar stands for the current row, not the first visible one: 10 rows give the range 0 to
    // 9. An empty query gives 0 to 0.
    barra_->setRange(0, std::max(0, linhas - 1));
    barra_->setValue(std::max(0, atual));
    barra_->setVisible(linhas > visiveis_);
    atualizando_ = false;
}

DBNavigator::DBNavigator(QWidget* parent) : QWidget(parent) {
    auto* h = new QHBoxLayout(this);
    h->setContentsMargins(0, 0, 0, 0);
    nbInsert = new widgets::SpeedButton(QStringLiteral("+"), this);
    nbInsert->setObjectName(QStringLiteral("nbInsert"));
    nbInsert->setToolTip(QStringLiteral("Inserir critério"));
    nbDelete = new widgets::SpeedButton(QStringLiteral("−"), this);
    nbDelete->setObjectName(QStringLiteral("nbDelete"));
    nbDelete->setToolTip(QStringLiteral("Excluir critério"));
    for (auto* b : {nbInsert, nbDelete}) {
        b->setFixedSize(26, 24);
        h->addWidget(b);
    }
    widgets::connectGuarded(nbInsert, &QToolButton::clicked, this, [this] {
        if (source_ && source_->dataSet())
            source_->dataSet()->append(); // a new criterion goes after the others
    });
    // No confirmation before deleting a criterion.
    widgets::connectGuarded(nbDelete, &QToolButton::clicked, this, [this] {
        // remove() needs a current record, whose recNo is at least 1, or a row still being
        // inserted.
        if (source_ && source_->dataSet() &&
            (source_->dataSet()->recNo() > 0 || source_->dataSet()->state() == dataset::DataSetState::Insert))
            source_->dataSet()->remove();
    });
}

void DBNavigator::setDataSource(widgets::DataSource* s) {
    if (source_) disconnect(source_, nullptr, this, nullptr);
    source_ = s;
    if (s) {
        connect(s, &widgets::DataSource::dataSetChanged, this, &DBNavigator::atualiza);
        connect(s, &widgets::DataSource::recordChanged, this, &DBNavigator::atualiza);
    }
    atualiza();
}

void DBNavigator::atualiza() {
    dataset::Query* q = source_ ? source_->dataSet() : nullptr;
    const bool aberta = q && q->active();
    nbInsert->setEnabled(aberta);
    // aberta comes first because it also proves that q is not null. The Insert test lets the first
    // row be dropped while it is still being entered.
    nbDelete->setEnabled(aberta && (q->recordCount() > 0 || q->state() == dataset::DataSetState::Insert));
}

} // namespace vorta::framework
