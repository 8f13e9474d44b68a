// The financial parameters browse screen.
#include "parametrofinanceiro.h"

#include "avisa.h"
#include "parametros/regras/regras.h"
#include "parametros/regras/sqlparametros.h"

#include "dataset/field.h"
#include "widgets/controls.h"
#include "widgets/datasource.h"
#include "widgets/dbgrid.h"
#include "widgets/dialogs.h"
#include "widgets/guard.h"

#include <QVBoxLayout>

namespace vorta::parametros {

using namespace widgets;

namespace {

// The rules' view of the screen when no detail screen is open: the buttons as the screen is created.
class SemDetalhe : public TelaRegras {
public:
    // Fixed answers for what the rules would otherwise ask the detail screen.
    bool historicoDesdeData() const override { return true; }
    bool historicoAteData() const override { return true; }
    int planoContasUnificado() const override { return 0; }
    // No field can hold the focus here, so this denies it and foca does nothing.
    bool temFoco(const QString&) const override { return false; }
    void foca(const QString&) override {}
    // Simple messages use the plain box. Of the others, Erro gets the error style and every
    // remaining kind the warning style.
    void mensagem(TipoMensagem tipo, const QString& texto) override {
        if (tipo == TipoMensagem::Simples)
            ShowMessage(texto);
        else
            MessageDlg(texto, tipo == TipoMensagem::Erro ? MsgType::Error : MsgType::Warning, mbOK);
    }
    // Only an explicit Yes agrees; any other way of closing the question counts as no.
    bool pergunta(const QString& texto) override {
        return MessageDlg(texto, MsgType::Confirmation, mbYes | mbNo) == mrYes;
    }
};

} // namespace

TCF_ParametroFinanceiro::TCF_ParametroFinanceiro(QWidget* parent) : TF_EntryGrid5(parent) {
    setObjectName(QStringLiteral("F_ParametroFinanceiro"));
    setCaption(QStringLiteral("Parâmetros Financeiro"));
    // The select and the three write statements come from the rules' SQL functions as single
    // texts, split here into lines. A column added to one of them may be needed in the others.
    MainTable.sql().setLines(parametrosMainTable().split(QLatin1Char('\n')));
    UPD_MainTable.setModifySql(parametrosUpdate().split(QLatin1Char('\n')));
    UPD_MainTable.setInsertSql(parametrosInsert().split(QLatin1Char('\n')));
    UPD_MainTable.setDeleteSql(parametrosDelete().split(QLatin1Char('\n')));
    Q_ValidaConta.sql().setLines(sqlValidaConta());

    auto* col = new QVBoxLayout(Client());
    col->setContentsMargins(0, 0, 0, 0);
    DBGrid1 = new DBGrid(Client());
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSource(DS_MainTable);
    GridColumn codigo(QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("Código"), 70,
                      Qt::AlignRight | Qt::AlignVCenter);
    GridColumn empresa(QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Empresa"), 537);
    DBGrid1->setColumns({codigo, empresa});
    col->addWidget(DBGrid1);
    B_Localiza->setVisible(false);
    B_Pesquisa_Principal->setFixedWidth(1);
    B_Pesquisa_Principal->setVisible(false);
    resize(700, 460);
}

TF_ParametroFinanceiro::TF_ParametroFinanceiro(QWidget* parent) : TCF_ParametroFinanceiro(parent) {
    ligaTitulo(DBGrid1);
    // A double click opens the row for change only while the change button is enabled, so it
    // cannot get round a state that forbids changes.
    connectGuarded(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] {
        if (B_Altera->isEnabled()) abreDetalhe(Pedido::Altera);
    });
    // Keeps the handler already installed, if there is one. It is captured by value and runs after
    // this screen's defaults, so it sees the new record with them filled in.
    const dataset::Query::Event antes = MainTable.afterInsert;
    MainTable.afterInsert = [this, antes](dataset::Query& q) {
        MainTableAfterInsert(q);
        if (antes) antes(q);
    };
    MainTable.beforePost = [this](dataset::Query& q) { MainTableBeforePost(q); };
    setKeyPreview(true);
}

TF_ParametroFinanceiro::~TF_ParametroFinanceiro() {
    delete F_ParametroFinanceiroDetalhe.data();
}

void TF_ParametroFinanceiro::MainTableAfterOpen(dataset::Query& q) {
    TF_EntryGrid5::MainTableAfterOpen(q);
    // The formats are set after the base class has handled the opening, when the fields can be
    // found by name. Amounts and percentages get two decimals, the history days none.
    for (const char* c :
         {"PERCENTUAL_MORA_DIARIA", "VALOR_LIMITE_COBRANCA", "TOLERANCIA_ACORDO", "TOLERANCIA_AC_PAGAR"})
        q.fieldByName(QString::fromLatin1(c)).setDisplayFormat(QStringLiteral("##,###,##0.00"));
    for (const char* c : {"DIA_INICIO_HISTORICO_CLIENTE", "DIA_FIM_HISTORICO_CLIENTE"})
        q.fieldByName(QString::fromLatin1(c)).setDisplayFormat(QStringLiteral("#,###"));
}

void TF_ParametroFinanceiro::MainTableAfterInsert(dataset::Query& q) {
    padroesNovoRegistro(q);
    // An insert can happen with no detail screen open, hence the test before touching its
    // controls.
    if (F_ParametroFinanceiroDetalhe) F_ParametroFinanceiroDetalhe->habilitaInstrucaoPDV(false);
}

void TF_ParametroFinanceiro::MainTableBeforePost(dataset::Query& q) {
    // What the rules translated or cleared shows also when they stop the save.
    const Avisa avisa(DS_MainTable);
    // The open detail screen answers the rules itself, so they see its current choices and can
    // move its focus. Without one, SemDetalhe takes that role and the same validation runs.
    if (F_ParametroFinanceiroDetalhe) {
        validaRegistro(q, *F_ParametroFinanceiroDetalhe);
        return;
    }
    SemDetalhe tela;
    validaRegistro(q, tela);
}

void TF_ParametroFinanceiro::abreDetalhe(Pedido p) {
    // One detail screen per request, released when the request ends (also when it fails).
    std::unique_ptr<TF_ParametroFinanceiroDetalhe> d(new TF_ParametroFinanceiroDetalhe(DS_MainTable));
    // Set before the request starts, because the insert and post handlers that run during it use
    // this pointer to find the open screen.
    F_ParametroFinanceiroDetalhe = d.get();
    switch (p) {
    case Pedido::Novo:
        d->NovoRegistro(MainTable);
        break;
    case Pedido::Altera:
        d->AlteraRegistro(MainTable);
        break;
    case Pedido::Exclui:
        d->ExcluiRegistro(MainTable, true, 0);
        break;
    }
}

void TF_ParametroFinanceiro::B_NovoClick() {
    abreDetalhe(Pedido::Novo);
}
void TF_ParametroFinanceiro::B_AlteraClick() {
    abreDetalhe(Pedido::Altera);
}
void TF_ParametroFinanceiro::B_ExcluiClick() {
    abreDetalhe(Pedido::Exclui);
}

void TF_ParametroFinanceiro::B_PrintClick() {
    // Tells the inherited print action which grid to use, so it must be set before the call.
    Grid = DBGrid1;
    TF_EntryGrid5::B_PrintClick();
}

} // namespace vorta::parametros
