// The banks browse and detail of the framework's demonstration.
#include "demobancos.h"

#include "pesquisaglobal5.h"

#include "dataset/abort.h"
#include "dataset/field.h"
#include "widgets/controls.h"
#include "widgets/datasource.h"
#include "widgets/dbcontrols.h"
#include "widgets/dbgrid.h"
#include "widgets/dialogs.h"
#include "widgets/guard.h"

#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vorta::framework {

// Lists the banks in a grid and opens a short-lived detail form for new and altered records. The
// browse form owns the query, its update statements and the check before posting; the detail form
// only borrows the query through liga. Its buttons go through comDetalhe, which builds a detail
// form, binds it to the query and hands it to the requested operation, so binding comes before any
// record is touched. The search form is different: it is created on first use and kept until the
// browse form goes.
TF_DemoBancoDetalhe::TF_DemoBancoDetalhe(QWidget* parent) : TF_DetailGrid5(parent) {
    setObjectName(QStringLiteral("F_DemoBancoDetalhe"));
    setCaption(QStringLiteral("Banco"));
    DS_Banco = new widgets::DataSource(this);
    DS_Banco->setObjectName(QStringLiteral("DS_Banco"));
    auto* f = new QFormLayout(Client());
    f->setContentsMargins(12, 12, 12, 12);
    DBE_Codigo = new widgets::DBEdit(Client());
    DBE_Codigo->setObjectName(QStringLiteral("DBE_Codigo"));
    DBE_Codigo->setMaximumWidth(90);
    DBE_Nome = new widgets::DBEdit(Client());
    DBE_Nome->setObjectName(QStringLiteral("DBE_Nome"));
    DBE_Nome->setMaxLength(60);
    for (auto [e, campo] : {std::pair{DBE_Codigo, "CODIGO_BANCO"}, std::pair{DBE_Nome, "NOME"}}) {
        e->link()->setFieldName(QString::fromLatin1(campo));
        e->link()->setDataSource(DS_Banco);
    }
    f->addRow(QStringLiteral("Código"), DBE_Codigo);
    f->addRow(QStringLiteral("Nome"), DBE_Nome);
    resize(440, 150);
}

TF_DemoBancoDetalhe::~TF_DemoBancoDetalhe() {
    // The query belongs to the browse form and outlives this one, so the source lets go of it
    // before the editors and the source are destroyed.
    DS_Banco->setDataSet(nullptr);
}

void TF_DemoBancoDetalhe::liga(dataset::Query& q) {
    // Binding the same query again is skipped, so a repeated call does not reset the editors'
    // source.
    if (DS_Banco->dataSet() != &q) DS_Banco->setDataSet(&q);
}

TF_DemoBanco::TF_DemoBanco(QWidget* parent) : TF_EntryGrid5(parent) {
    setObjectName(QStringLiteral("F_DemoBanco"));
    setCaption(QStringLiteral("Bancos"));
    // To the database the two marker lines are plain comments, so the statement runs as it stands
    // and lists the banks by code.
    MainTable.sql().setLines({QStringLiteral("SELECT CODIGO_BANCO, NOME FROM VORTA_FIN.BANCO"),
                              QStringLiteral("/* Clausula WHERE */"),
                              QStringLiteral("/* Clausula ORDER BY */"),
                              QStringLiteral("ORDER BY CODIGO_BANCO")});
    // The code is both key and editable field, so the row is looked up by its former value.
    // Changing bank 1 to 7 sets CODIGO_BANCO to 7 where it is 1; the new code would not find the
    // row.
    UPD_MainTable.setModifySql(
        {QStringLiteral("UPDATE VORTA_FIN.BANCO SET CODIGO_BANCO = :CODIGO_BANCO, NOME = :NOME"),
         QStringLiteral("WHERE CODIGO_BANCO = :OLD_CODIGO_BANCO")});
    UPD_MainTable.setInsertSql({QStringLiteral("INSERT INTO VORTA_FIN.BANCO (CODIGO_BANCO, NOME)"),
                                QStringLiteral("VALUES (:CODIGO_BANCO, :NOME)")});
    UPD_MainTable.setDeleteSql(
        {QStringLiteral("DELETE FROM VORTA_FIN.BANCO WHERE CODIGO_BANCO = :OLD_CODIGO_BANCO")});
    // A bank needs its code and its name.
    MainTable.beforePost = [](dataset::Query& q) {
        QString falta;
        if (q.fieldByName(QStringLiteral("CODIGO_BANCO")).isNull())
            falta = QStringLiteral("Informe o código do banco.");
        else if (q.fieldByName(QStringLiteral("NOME")).asString().trimmed().isEmpty())
            falta = QStringLiteral("Informe o nome do banco.");
        if (falta.isEmpty()) return;
        widgets::MessageDlg(falta, widgets::MsgType::Warning, widgets::mbOK);
        // The throw is what stops the post; a plain return after the message would let the
        // incomplete record through.
        throw dataset::Abort();
    };
    auto* col = new QVBoxLayout(Client());
    col->setContentsMargins(0, 0, 0, 0);
    DBGrid1 = new widgets::DBGrid(Client());
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSource(DS_MainTable);
    widgets::GridColumn codigo;
    codigo.fieldName = QStringLiteral("CODIGO_BANCO");
    codigo.title = QStringLiteral("Código");
    codigo.width = 80;
    codigo.alignment = Qt::AlignRight | Qt::AlignVCenter;
    widgets::GridColumn nome;
    nome.fieldName = QStringLiteral("NOME");
    nome.title = QStringLiteral("Nome");
    nome.width = 420;
    DBGrid1->setColumns({codigo, nome});
    col->addWidget(DBGrid1);
    Grid = DBGrid1;
    ligaTitulo(DBGrid1);
    // Going through the button ties the double click to its state: click() does nothing while
    // B_Altera is disabled.
    widgets::connectGuarded(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { B_Altera->click(); });
    setKeyPreview(true);
}

TF_DemoBanco::~TF_DemoBanco() {
    // The search form is created without a parent, so nothing else frees it with this screen. The
    // QPointer is null if it was not created or is already gone, and deleting null does nothing.
    delete F_PesquisaGlobal5.data();
}

// A detail form for each call, freed afterwards (also when the call fails).
void TF_DemoBanco::comDetalhe(const std::function<void(TF_DemoBancoDetalhe&)>& f) {
    std::unique_ptr<TF_DemoBancoDetalhe> d(new TF_DemoBancoDetalhe());
    // The QPointer clears itself when d is destroyed at the end of the call, so it does not dangle
    // between calls.
    F_DemoBancoDetalhe = d.get();
    d->liga(MainTable);
    f(*d);
}

void TF_DemoBanco::B_NovoClick() {
    // NovoRegistro shows the form modally and returns after it closes, so the form lives as long
    // as the user works in it.
    comDetalhe([this](TF_DemoBancoDetalhe& d) { d.NovoRegistro(MainTable); });
}

void TF_DemoBanco::B_AlteraClick() {
    TF_EntryGrid5::B_AlteraClick();
    comDetalhe([this](TF_DemoBancoDetalhe& d) { d.AlteraRegistro(MainTable); });
}

void TF_DemoBanco::B_ExcluiClick() {
    TF_EntryGrid5::B_ExcluiClick();
    // With Pergunta true the answer replaces the 0. The form is not shown here; it serves for its
    // question and its transaction handling.
    comDetalhe([this](TF_DemoBancoDetalhe& d) { d.ExcluiRegistro(MainTable, true, 0); });
}

QString TF_DemoBanco::sqlPesquisa() {
    return QStringLiteral("SELECT CODIGO_BANCO \"Código\", NOME \"Nome\" FROM VORTA_FIN.BANCO");
}

void TF_DemoBanco::B_LocalizaClick() {
    TF_EntryGrid5::B_LocalizaClick();
    // Kept between searches, so later calls reuse the same form instead of building another.
    if (!F_PesquisaGlobal5) F_PesquisaGlobal5 = new TF_PesquisaGlobal5();
    const dataset::Value v =
        F_PesquisaGlobal5->Open(sqlPesquisa(), 1, 2, 3, pgWordSearch, QStringLiteral("Nome"));
    // A null result means no bank to go to, and the grid stays on its record. Otherwise the value
    // is looked up as a bank code.
    if (v.isNull()) return;
    MainTable.locate(QStringLiteral("CODIGO_BANCO"), v);
}

} // namespace vorta::framework
