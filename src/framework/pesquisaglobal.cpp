// The first-generation search dialog.
#include "pesquisaglobal.h"

#include "clausulas.h"

#include "dataset/abort.h"
#include "dataset/field.h"
#include "widgets/controls.h"
#include "widgets/datasource.h"
#include "widgets/dbgrid.h"
#include "widgets/dialogs.h"
#include "widgets/guard.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace vorta::framework {

// Runs a modal search over one query: the typed text becomes a LIKE pattern in the WordSearch
// parameter, the grid shows the matches, and the chosen row's values are copied out. Open starts
// the cycle and closes the query at its end, so results are read from the copy. A title click
// rewrites the ORDER BY of the same statement, and markers left in the SQL text record the
// direction for the next click.
QStringList alternaOrdem(const QStringList& sql, const QString& campo) {
    QStringList l = sql;
    int o = -1;
    for (int i = int(l.size()) - 1; i >= 0; --i)
        if (l[i].trimmed().startsWith(QLatin1String("ORDER BY"), Qt::CaseInsensitive)) {
            o = i;
            break;
        }
    const QString coluna = aspas(campo);
    bool descendente = false;
    if (o >= 0) {
        const QString antes = l.mid(o).join(QLatin1Char('\n'));
        descendente = antes.contains(QLatin1String("/* ORDER ASC */")) &&
                      antes.contains(QStringLiteral("ORDER BY ") + coluna + QLatin1Char(' '));
        l = l.mid(0, o);
    }
    l << QStringLiteral("ORDER BY ") + coluna +
             (descendente ? QStringLiteral(" DESC /* ORDER DESC */")
                          : QStringLiteral(" ASC /* ORDER ASC */"));
    return l;
}

TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget* parent) : Form(parent) {
    setObjectName(QStringLiteral("F_PesquisaGlobal"));
    setCaption(QStringLiteral("Pesquisa"));
    resize(600, 420);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    const Barra b = criaBarra(this, col);
    B_OK = criaBotao(b, QStringLiteral("B_OK"), QStringLiteral("&OK"), QString());
    B_Cancela = criaBotao(b, QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"), QString());
    Panel1 = new widgets::Panel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* h = new QHBoxLayout(Panel1);
    Word_Search = new widgets::Edit(Panel1);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    RadioGroup1 = new widgets::RadioGroup(Panel1);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setItems(
        {QStringLiteral("Conteúdo"), QStringLiteral("Iniciado por"), QStringLiteral("Finalizado por")});
    RadioGroup1->setItemIndex(0);
    B_Pesquisa = new widgets::SpeedButton(QStringLiteral("&Pesquisar"), Panel1);
    B_Pesquisa->setObjectName(QStringLiteral("B_Pesquisa"));
    h->addWidget(Word_Search, 1);
    h->addWidget(RadioGroup1);
    h->addWidget(B_Pesquisa);
    col->addWidget(Panel1);
    DataSource1 = new widgets::DataSource(this);
    DataSource1->setDataSet(&Query);
    DBGrid1 = new widgets::DBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSource(DataSource1);
    col->addWidget(DBGrid1, 1);
    using widgets::connectGuarded;
    connectGuarded(B_Pesquisa, &QToolButton::clicked, this, [this] { B_PesquisaClick(); });
    connectGuarded(B_OK, &QToolButton::clicked, this, [this] { setModalResult(widgets::mrOk); });
    connectGuarded(B_Cancela, &QToolButton::clicked, this, [this] { setModalResult(widgets::mrCancel); });
    connectGuarded(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { B_OK->click(); });
    connectGuarded(DBGrid1, &widgets::DBGrid::titleClicked, this, [this](int c) { DBGrid1TitleClick(c); });
}

// DataSource1 is a child of the form, deleted by the base destructor after this class's own
// members are gone, so it must let go of Query first.
TF_PesquisaGlobal::~TF_PesquisaGlobal() {
    DataSource1->setDataSet(nullptr);
}

void TF_PesquisaGlobal::FormShow() {
    Word_Search->clear();
    Panel1->setVisible(WordSearch);
    if (WordSearch) {
        // The text was just cleared, so with the first mode the list opens on the pattern "%%".
        B_PesquisaClick();
        Word_Search->setFocus();
    } else {
        if (!Query.active()) Query.open();
        DBGrid1->setFocus();
    }
}

void TF_PesquisaGlobal::B_PesquisaClick() {
    // The search text in capitals (a to z), as the mode places it.
    QString t = Word_Search->text().trimmed();
    for (QChar& c : t)
        if (c.unicode() >= u'a' && c.unicode() <= u'z') c = QChar(c.unicode() - 32);
    // The caller's LIKE gets ESCAPE '\' so that the text's % and _ match literally.
    const LikeLiteral like = likeLiteral(Query.sql().lines(), QStringLiteral("WordSearch"));
    // Done before the wildcards are added, so that the % signs put around the text below keep
    // their meaning.
    if (like.literal) t = escapaLike(t);
    const int modo = RadioGroup1->itemIndex();
    // For "ANA", mode 1 gives "ANA%", mode 2 gives "%ANA" and any other index, even none selected,
    // gives "%ANA%".
    const QString valor = modo == 1   ? t + QLatin1Char('%')
                          : modo == 2 ? QLatin1Char('%') + t
                                      : QLatin1Char('%') + t + QLatin1Char('%');
    Query.close();
    if (like.sql != Query.sql().lines()) Query.sql().setLines(like.sql);
    // A statement without this parameter is opened as it stands, and the typed text has no effect.
    if (dataset::Param* p = Query.findParam(QStringLiteral("WordSearch"))) {
        p->setDataType(dataset::FieldType::String);
        p->setAsString(valor);
    }
    Query.open();
}

// Unlike reabreCom, a refused statement ends in a message here and the error is not passed on.
// Only a failure to open the previous text again reaches the caller.
void TF_PesquisaGlobal::reabre(const QStringList& linhas) {
    const QStringList antes = Query.sql().lines();
    Query.sql().setLines(linhas);
    try {
        Query.open();
    } catch (...) {
        widgets::MessageDlg(QStringLiteral("Erro no filtro!"), widgets::MsgType::Error, widgets::mbOK);
        Query.sql().setLines(antes);
        Query.open();
    }
}

void TF_PesquisaGlobal::DBGrid1TitleClick(int coluna) {
    const QString campo = campoDaColuna(DBGrid1, coluna);
    if (!campo.isEmpty()) reabre(alternaOrdem(Query.sql().lines(), campo));
}

dataset::Value TF_PesquisaGlobal::Open() {
    // Drops the row of an earlier search, so that a cancelled dialog returns an empty value.
    escolhida_.clear();
    const int r = showModal();
    if (r == widgets::mrOk && Query.active() && Query.hasCurrentRecord()) {
        // Every field is copied before the close below, so GetResults can still be asked for other
        // columns afterwards.
        for (int i = 0; i < Query.fieldCount(); ++i)
            escolhida_ << Query.field(i).value();
    }
    Query.close();
    return GetResults(ResultField);
}

// Counts from 1: index 1 is the query's first field. Index 0, a negative one or one past the last
// field gives an empty value.
dataset::Value TF_PesquisaGlobal::GetResults(int index) const {
    return index >= 1 && index <= escolhida_.size() ? escolhida_[index - 1] : dataset::Value();
}

} // namespace vorta::framework
