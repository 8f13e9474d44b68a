// The generic filter dialog.
#include "filtroglobal2.h"

#include "barra.h"
#include "controlesfiltro.h"
#include "criterios.h"
#include "entrygrid5.h"

#include "dataset/field.h"
#include "widgets/controls.h"
#include "widgets/datasource.h"
#include "widgets/dbcontrols.h"
#include "widgets/guard.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace vorta::framework {

namespace {

// Clicks on an edit box run a handler (also a double click and entering it).
class Cliques : public QObject {
public:
    // Made a child of the watched widget, so it is deleted with it and needs no other owner.
    // entrada adds receiving the focus to the events that run f.
    Cliques(QWidget* w, std::function<void()> f, bool entrada)
        : QObject(w), f_(std::move(f)), entrada_(entrada) {
        w->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // The filter runs before the edit box handles the event, so a handler that changes
        // read-only does so before anything is typed. Returning false afterwards lets the box
        // handle the event as usual.
        if (e->type() == QEvent::MouseButtonRelease || e->type() == QEvent::MouseButtonDblClick ||
            (entrada_ && e->type() == QEvent::FocusIn))
            widgets::guarded(o, f_);
        return false;
    }

private:
    std::function<void()> f_;
    bool entrada_;
};

// Keeps the headings over the editors of the current criterion wherever the repeating grid puts
// them and whatever the font.
class AlinhaTitulos : public QObject {
public:
    // Watches the heading row and the listed editors, since a move of either side changes the
    // offset between them.
    AlinhaTitulos(QWidget* titulos, QList<QPair<QLabel*, QWidget*>> pares)
        : QObject(titulos), titulos_(titulos), pares_(std::move(pares)) {
        titulos_->installEventFilter(this);
        for (const auto& [rotulo, editor] : pares_)
            editor->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Move || e->type() == QEvent::Resize || e->type() == QEvent::Show) alinha();
        return false;
    }

private:
    // The headings and the editors have different parents, so both are measured in window
    // coordinates. With the row at x 10 and an editor at 210, the heading goes to 200 inside the
    // row.
    void alinha() {
        QWidget* janela = titulos_->window();
        const int base = titulos_->mapTo(janela, QPoint(0, 0)).x();
        for (const auto& [rotulo, editor] : pares_) {
            // An editor that is not on screen has no place to align to. mapTo also needs the
            // window to be an ancestor of the editor, and the panel of the editors is created
            // without a parent.
            if (!editor->isVisible()) continue;
            // The full height of the heading row: a label left at its default height centres its
            // text below the row's bottom edge and shows only the top half of it.
            rotulo->setFixedWidth(qMax(rotulo->sizeHint().width(), editor->width()));
            rotulo->setGeometry(editor->mapTo(janela, QPoint(0, 0)).x() - base, 0, rotulo->width(),
                                titulos_->height());
        }
    }

    QWidget* titulos_;
    QList<QPair<QLabel*, QWidget*>> pares_;
};

QString valorDe(dataset::Query& q, const char* campo) {
    return q.fieldByName(QString::fromLatin1(campo)).asString().trimmed();
}

} // namespace

TF_FiltroGlobal2::TF_FiltroGlobal2(QWidget* parent) : Form(parent) {
    setObjectName(QStringLiteral("F_FiltroGlobal2"));
    setCaption(QStringLiteral("Filtro"));
    preparaCriterios(Q_Criterio, Upd_Criterio);
    Q_Criterio.afterInsert = [this](dataset::Query& q) { Q_CriterioAfterInsert(q); };
    DS_Criterio = new widgets::DataSource(this);
    DS_Criterio->setObjectName(QStringLiteral("DS_Criterio"));
    DS_Criterio->setDataSet(&Q_Criterio);

    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    const Barra b = criaBarra(this, col);
    B_OK = criaBotao(b, QStringLiteral("B_OK"), QStringLiteral("&OK"), QString());
    B_Cancela = criaBotao(b, QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"), QString());

    auto* corpo = new QWidget(this);
    auto* g = new QGridLayout(corpo);
    Label5 = new QLabel(QStringLiteral("Critério de Seleção"), corpo);
    Label5->setObjectName(QStringLiteral("Label5"));
    QFont f = Label5->font();
    f.setBold(true);
    Label5->setFont(f);
    g->addWidget(Label5, 0, 0, 1, 2);

    // The editors of the current criterion; the repeating grid moves them to its current panel.
    auto* painel = new QWidget();
    painel->setObjectName(QStringLiteral("PainelCriterio"));
    auto* h = new QHBoxLayout(painel);
    h->setContentsMargins(0, 0, 0, 0);
    DBComboBox1 = new DBComboBox(painel);
    DBComboBox1->setObjectName(QStringLiteral("DBComboBox1"));
    DBComboBox1->setMinimumWidth(190);
    DBComboBox2 = new DBComboBox(painel);
    DBComboBox2->setObjectName(QStringLiteral("DBComboBox2"));
    DBComboBox2->addItems(operadoresFiltro());
    DBComboBox2->setMinimumWidth(120);
    DBEdit1 = new widgets::DBEdit(painel);
    DBEdit1->setObjectName(QStringLiteral("DBEdit1"));
    DBEdit2 = new widgets::DBEdit(painel);
    DBEdit2->setObjectName(QStringLiteral("DBEdit2"));
    DBComboBox3 = new DBComboBox(painel);
    DBComboBox3->setObjectName(QStringLiteral("DBComboBox3"));
    DBComboBox3->addItems({QStringLiteral("E"), QStringLiteral("OU")});
    DBComboBox3->setFixedWidth(55);
    h->addWidget(DBComboBox1);
    h->addWidget(DBComboBox2);
    h->addWidget(DBEdit1, 1);
    h->addWidget(DBEdit2, 1);
    h->addWidget(DBComboBox3);
    const std::pair<widgets::FieldLink*, const char*> ligacoes[] = {{DBComboBox1->link(), "CAMPO"},
                                                                    {DBComboBox2->link(), "OPERADOR"},
                                                                    {DBEdit1->link(), "VALOR1"},
                                                                    {DBEdit2->link(), "VALOR2"},
                                                                    {DBComboBox3->link(), "CONECTOR"}};
    for (const auto& [l, campo] : ligacoes) {
        l->setFieldName(QString::fromLatin1(campo));
        l->setDataSource(DS_Criterio);
    }

    auto* titulos = new QWidget(corpo);
    auto* ht = new QHBoxLayout(titulos);
    ht->setContentsMargins(4, 0, 4, 0);
    Label1 = new QLabel(QStringLiteral("Campo"), titulos);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFixedWidth(196);
    Label2 = new QLabel(QStringLiteral("Operador"), titulos);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFixedWidth(126);
    Label3 = new QLabel(QStringLiteral("Valor"), titulos);
    Label3->setObjectName(QStringLiteral("Label3"));
    ht->addWidget(Label1);
    ht->addWidget(Label2);
    ht->addWidget(Label3, 1);
    g->addWidget(titulos, 1, 0);
    // The headings are placed by hand over their editors, not by the layout.
    titulos->setMinimumHeight(Label1->sizeHint().height());
    // Left in the layout, the labels would be moved back on its next pass, undoing the work of
    // alinha. removeWidget does not delete them, and titulos stays their parent.
    for (QLabel* l : {Label1, Label2, Label3})
        ht->removeWidget(l);
    new AlinhaTitulos(titulos, {{Label1, DBComboBox1}, {Label2, DBComboBox2}, {Label3, DBEdit1}});

    DBCtrlGrid1 = new DBCtrlGrid(painel, 8, corpo);
    DBCtrlGrid1->setObjectName(QStringLiteral("DBCtrlGrid1"));
    DBCtrlGrid1->setResumo([this] {
        QStringList partes;
        for (const char* c : {"CAMPO", "OPERADOR", "VALOR1", "VALOR2", "CONECTOR"})
            partes << valorDe(Q_Criterio, c);
        return partes.join(QStringLiteral("   "));
    });
    DBCtrlGrid1->setDataSource(DS_Criterio);
    g->addWidget(DBCtrlGrid1, 2, 0);
    DBNavigator1 = new DBNavigator(corpo);
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    DBNavigator1->setDataSource(DS_Criterio);
    g->addWidget(DBNavigator1, 3, 0, Qt::AlignLeft);
    col->addWidget(corpo, 1);
    resize(720, 400);

    using widgets::connectGuarded;
    connectGuarded(B_OK, &QToolButton::clicked, this, [this] { B_OK1Click(); });
    connectGuarded(B_Cancela, &QToolButton::clicked, this, [this] { B_Cancela1Click(); });
    escPressiona(this, B_Cancela);
    // activated is sent for a choice made by the user, not for a change made by code, so moving to
    // another criterion does not clear its values.
    connectGuarded(DBComboBox2, &QComboBox::activated, this, [this] { DBComboBox2Change(); });
    // DBEdit1 reacts to clicks, DBEdit2 also to receiving the focus, so that its lock is up to
    // date when it is reached with Tab.
    new Cliques(
        DBEdit1, [this] { DBEdit1Click(); }, false);
    new Cliques(
        DBEdit2, [this] { DBEdit2Click(); }, true);
}

TF_FiltroGlobal2::~TF_FiltroGlobal2() {
    // Q_Criterio is a member and is destroyed before the Qt base class deletes the child
    // DS_Criterio, which must not point to it by then.
    DS_Criterio->setDataSet(nullptr);
}

// A new criterion starts with E, IGUAL and, when CAMPO is blank, the default column. Filtro sets
// CampoDefault to the first column of the list before it shows the dialog.
void TF_FiltroGlobal2::Q_CriterioAfterInsert(dataset::Query& q) {
    q.fieldByName(QStringLiteral("CONECTOR")).setAsString(QStringLiteral("E"));
    q.fieldByName(QStringLiteral("OPERADOR")).setAsString(QStringLiteral("IGUAL"));
    if (q.fieldByName(QStringLiteral("CAMPO")).asString().trimmed().isEmpty())
        q.fieldByName(QStringLiteral("CAMPO")).setAsString(CampoDefault);
    DS_Criterio->notifyRecordChanged();
}

// Drops the values that the chosen operator does not use: NULO clears VALOR1 and VALOR2, IGUAL
// clears VALOR2 and keeps VALOR1, ENTRE keeps both. Without a current criterion it does nothing.
void TF_FiltroGlobal2::DBComboBox2Change() {
    if (!Q_Criterio.active() || !Q_Criterio.hasCurrentRecord()) return;
    const QString op = DBComboBox2->currentText();
    if (Q_Criterio.state() == dataset::DataSetState::Browse) Q_Criterio.edit();
    if (op == QLatin1String("NULO")) Q_Criterio.fieldByName(QStringLiteral("VALOR1")).clear();
    if (op != QLatin1String("ENTRE")) Q_Criterio.fieldByName(QStringLiteral("VALOR2")).clear();
    DS_Criterio->notifyRecordChanged();
}

// Decided anew at the click, because the same edit box serves criteria with different operators.
// NULO takes no value, so the box is locked for it.
void TF_FiltroGlobal2::DBEdit1Click() {
    const bool nulo = DBComboBox2->currentText() == QLatin1String("NULO");
    DBEdit1->setReadOnly(nulo);
    DBEdit1->setCursor(nulo ? Qt::ForbiddenCursor : Qt::IBeamCursor);
}

// Same idea for the second value, which is open for typing under ENTRE and locked otherwise.
void TF_FiltroGlobal2::DBEdit2Click() {
    const bool entre = DBComboBox2->currentText() == QLatin1String("ENTRE");
    DBEdit2->setReadOnly(!entre);
    DBEdit2->setCursor(entre ? Qt::IBeamCursor : Qt::ForbiddenCursor);
}

void TF_FiltroGlobal2::B_OK1Click() {
    semControleAtivo(this);
    // This ends showModal and checks nothing. The criteria are checked afterwards by aplica, and a
    // refusal makes Filtro show the dialog again.
    setModalResult(widgets::mrOk);
}

void TF_FiltroGlobal2::B_Cancela1Click() {
    setModalResult(widgets::mrCancel);
}

QList<Criterio> TF_FiltroGlobal2::criterios() {
    QList<Criterio> r;
    if (!Q_Criterio.active()) return r;
    // A row still being typed has to be posted before its number is read and the cursor moves, so
    // that it is included and can be returned to.
    if (Q_Criterio.state() != dataset::DataSetState::Browse) Q_Criterio.post();
    const int volta = Q_Criterio.recNo();
    Q_Criterio.first();
    while (!Q_Criterio.eof()) {
        r.append({valorDe(Q_Criterio, "CONECTOR"), valorDe(Q_Criterio, "CAMPO"),
                  valorDe(Q_Criterio, "OPERADOR"), valorDe(Q_Criterio, "VALOR1"),
                  valorDe(Q_Criterio, "VALOR2")});
        Q_Criterio.next();
    }
    // Puts the user back on the criterion that was current, which matters when the dialog is shown
    // again after a refusal. Without a positive record number there is no row to return to.
    if (volta > 0) Q_Criterio.setRecNo(volta);
    return r;
}

// Collects what aplica needs from MTable while its old statement is still in place, then shows the
// dialog until a filter is accepted or the user leaves it.
void TF_FiltroGlobal2::Filtro(dataset::Query& MTable) {
    DBComboBox1->clear();
    DBComboBox1->addItems(MTable.fieldNames());
    CampoDefault = MTable.fieldCount() > 0 ? MTable.field(0).fieldName() : QString();
    // Values are saved by name, because a new statement gets its own parameters; vincula in aplica
    // puts the values back.
    QList<QPair<QString, dataset::Value>> ParametersValues;
    for (dataset::Param* p : MTable.params())
        ParametersValues.append({p->name(), p->value()});
    QHash<QString, dataset::FieldType> tipos;
    for (dataset::Field* f : MTable.fields())
        tipos.insert(f->fieldName().toUpper(), f->dataType());
    // Taken once, so that a retry builds on the statement as it was when the dialog opened.
    const QStringList linhas = MTable.sql().lines();
    if (!Q_Criterio.active()) Q_Criterio.open();
    Q_Criterio.first();
    DBComboBox1->refresh();
    // Stays false after a cancel, which tells the caller to leave its kept criteria alone.
    OK = false;

    // A refused criterion brings the dialog back with everything typed, to be corrected.
    while (showModal() == widgets::mrOk)
        if (aplica(MTable, linhas, tipos, ParametersValues)) return;
}

// Builds the filtered statement, runs a test version of it on the server and, if that succeeds,
// opens MTable with the real one. Returning false asks Filtro for another round, with MTable as it
// was.
bool TF_FiltroGlobal2::aplica(dataset::Query& MTable, const QStringList& linhas,
                              const QHash<QString, dataset::FieldType>& tipos,
                              const QList<QPair<QString, dataset::Value>>& ParametersValues) {
    // Names the statement keeps once a previous filter is gone; the criteria's parameters avoid them.
    auto nomesDe = [](const QStringList& l) {
        dataset::Query q;
        q.sql().setLines(l);
        QStringList nomes;
        for (dataset::Param* p : q.params())
            nomes << p->name();
        return nomes;
    };
    framework::Filtro f;
    try {
        f = montaFiltro(
            linhas, criterios(),
            [&](const QString& campo) {
                // A column missing from tipos is treated as text.
                return tipoColuna(tipos.value(campo.toUpper(), dataset::FieldType::String));
            },
            nomesDe);
    } catch (const DataInvalida&) {
        widgets::MessageDlg(QStringLiteral("Data Inválida!\n\rFormato válido : DD/MM/AAAA"),
                            widgets::MsgType::Error, widgets::mbOK);
        return false;
    }

    // Binds the list's own parameters first, then those of the criteria. Names that the statement
    // does not have are passed over, so it serves both the test and the final query.
    auto vincula = [&](dataset::Query& q) {
        for (const auto& [nome, valor] : ParametersValues)
            if (dataset::Param* p = q.findParam(nome)) p->setValue(valor);
        for (const auto& [nome, valor] : f.parametros)
            if (dataset::Param* p = q.findParam(nome)) {
                p->setDataType(valor.kind() == server::ValueKind::Date     ? dataset::FieldType::DateTime
                               : valor.kind() == server::ValueKind::Double ? dataset::FieldType::Float
                                                                           : dataset::FieldType::String);
                p->setValue(valor);
            }
    };
    bool passou = !f.invalido;
    if (passou) {
        // Opening makes the server check the statement and its values. An error caught here ends
        // in the message below, while MTable still has its old statement.
        try {
            QryTeste.close();
            QryTeste.sql().setLines(f.teste());
            vincula(QryTeste);
            QryTeste.open();
            QryTeste.close();
        } catch (...) {
            QryTeste.close();
            passou = false;
        }
    }
    if (!passou) {
        widgets::MessageDlg(QStringLiteral("Erro no Critério de Seleção!"), widgets::MsgType::Error,
                            widgets::mbOK);
        return false;
    }
    MTable.sql().setLines(f.sql());
    // Binding has to follow setLines, since it looks the names up in the new statement.
    vincula(MTable);
    MTable.open();
    // Set after the open, so that an error thrown there leaves OK false.
    OK = true;
    return true;
}

} // namespace vorta::framework
