// The statement browse.
#include "extratobancario.h"

#include "extratobancariodetalhe.h"
#include "graficosaldoview.h"
#include "regrasextrato.h"
#include "sqlextrato.h"

#include "extrato/importar/extratobancarioimportar.h"
#include "extrato/relatorio/extratobancariorelatorio.h"
#include "extrato/relatorio/graficosaldo.h"
#include "extrato/relatorio/relatorioextrato.h"
#include "extrato/relatorio/sqlrelatorio.h"

#include "framework/barra.h"
#include "framework/pesquisaglobal5.h"
#include "module/modulo.h"
#include "module/pesquisas.h"

#include "dataset/abort.h"
#include "dataset/database.h"
#include "dataset/field.h"
#include "dataset/format.h"
#include "dataset/query.h"
#include "globals/globals.h"
#include "widgets/controls.h"
#include "widgets/datasource.h"
#include "widgets/dbcontrols.h"
#include "widgets/dbgrid.h"
#include "widgets/dialogs.h"
#include "widgets/guard.h"
#include "widgets/translation.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScopedValueRollback>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace vorta::extrato {

// Runs the browse of one account's bank statements over a period: a coloured list with totals and
// a daily balance chart beneath it, plus the buttons that edit, import, undo and print. The
// account, typed or picked in the search, ends up in Sequencial_Conta_Corrente, and
// B_LocalizaClick passes it with the two dates to MainTable. Opening MainTable refreshes totals
// and chart, and moving to a row decides which buttons work and what their captions say. Those
// captions are state too, since the click handlers read them to choose between two actions.
// PesquisarConta marks an account text that still has to be checked when the edit is left.
QPointer<TF_ExtratoBancario> F_ExtratoBancario;

namespace {

// The Portuguese caption of a button, which shows it in the forms' language.
QString legenda(const QAbstractButton* b) {
    // Handlers compare captions with Portuguese constants, so the source text is read before the
    // one on display; comparing a translated caption would choose the wrong action. The displayed
    // text serves when no source text is found.
    const QString pt = widgets::sourceText(b, "text", b->text());
    return pt.isEmpty() ? b->text() : pt;
}

// Shown in the account labels while no account is selected. It is not empty, so a test for a
// missing bank must look at codigoBanco_ and not at L_Banco.
const QString kTraco = QStringLiteral("-");
const QString kFormatoValor = QStringLiteral("###,###,##0.00");

QLabel* rotulo(QWidget* pai, const QString& nome, const QString& texto) {
    auto* l = new QLabel(texto, pai);
    if (!nome.isEmpty()) l->setObjectName(nome);
    return l;
}

// The focus goes back to the control once the event that is moving it away is over.
void voltaFoco(QWidget* w) {
    // The timer has the control as its context, so it does not fire once the control is gone. The
    // visible and enabled test covers one that was hidden or disabled before the event loop came
    // round.
    QPointer<QWidget> p(w);
    QTimer::singleShot(0, w, [p] {
        if (p && p->isVisible() && p->isEnabled()) p->setFocus(Qt::OtherFocusReason);
    });
}

} // namespace

// Queries get their texts and handlers first, then the widgets are built, then the signals are
// connected. FormCreate runs last because the reports it sets up work on these queries, the
// company box and the labels.
TF_ExtratoBancario::TF_ExtratoBancario(QWidget* parent) : TF_EntryGrid5(parent) {
    setObjectName(QStringLiteral("F_ExtratoBancario"));
    setCaption(QStringLiteral("Lançamento de Extrato Bancário"));
    resize(1000, 700);
    F_ExtratoBancario = this;

    Q_Empresa.sql().setLines(textoEmpresas());
    Q_Conta.sql().setLines(textoContaCorrente());
    Q_Conta.paramByName(QStringLiteral("sequencial_conta_corrente")).setDataType(dataset::FieldType::Float);
    Q_ExtratoBancario.sql().setLines(textoItensExtrato());
    // The items query takes its statement id at the moment it opens, so code that opens it, such
    // as a report, need not know which row is current.
    Q_ExtratoBancario.beforeOpen = [this](dataset::Query& q) { Q_ExtratoBancarioBeforeOpen(q); };
    // The variant with balances is needed here: MainTableAfterOpen formats SALDO and MostraTotais
    // reads the TOTAL_ columns, which the plain list does not have.
    MainTable.sql().setLines(textoListaExtratosComSaldo());
    UPD_MainTable.setInsertSql(sql::insereExtrato());
    UPD_MainTable.setModifySql(sql::alteraExtrato());
    UPD_MainTable.setDeleteSql(sql::excluiExtrato());
    MainTable.afterInsert = [this](dataset::Query& q) { MainTableAfterInsert(q); };
    MainTable.afterScroll = [this](dataset::Query& q) { MainTableAfterScroll(q); };
    // The data source of the template follows MainTable's events; it is linked again after the
    // handlers above so that both run.
    DS_MainTable->setDataSet(nullptr);
    DS_MainTable->setDataSet(&MainTable);
    DS_Empresa = new widgets::DataSource(this);
    DS_Empresa->setObjectName(QStringLiteral("DS_Empresa"));
    DS_Empresa->setDataSet(&Q_Empresa);
    DS_Conta = new widgets::DataSource(this);
    DS_Conta->setObjectName(QStringLiteral("DS_Conta"));
    DS_Conta->setDataSet(&Q_Conta);
    DS_ExtratoBancario = new widgets::DataSource(this);
    DS_ExtratoBancario->setObjectName(QStringLiteral("DS_ExtratoBancario"));
    DS_ExtratoBancario->setDataSet(&Q_ExtratoBancario);

    // The two buttons of this screen after the template's.
    framework::Barra barra{Panel_ToolBar, Panel_TopToolBar, ToolBar1, Bevel_Panel};
    Separator_Importar = framework::criaDivisor(barra, QStringLiteral("Separator_Importar"));
    B_Importar = framework::criaBotao(barra, QStringLiteral("B_Importar"), kCaptionImportar,
                                      QStringLiteral("Importar Extrato Bancário"), 57);
    B_DesfazerConciliacao = framework::criaBotao(barra, QStringLiteral("B_DesfazerConciliacao"),
                                                 QStringLiteral("&Desfazer Conciliação"), QString(), 130);
    // Every day of the current statement's file at once, beside the single day of "Desfazer Importar".
    B_DesfazerArquivo =
        framework::criaBotao(barra, QStringLiteral("B_DesfazerArquivo"), QStringLiteral("Desfazer Arquivo"),
                             QStringLiteral("Desfazer a importação de todos os dias do arquivo"), 110);
    // Stays off until AjustaBotaoImportar finds the import button enabled and showing a caption
    // other than kCaptionImportar.
    B_DesfazerArquivo->setEnabled(false);
    B_Pesquisa_Principal->setEnabled(false);

    auto* col = new QVBoxLayout(Client());
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    Panel1 = new widgets::Panel(Client());
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* g = new QGridLayout(Panel1);
    g->setContentsMargins(10, 8, 10, 8);
    g->setHorizontalSpacing(8);
    g->setVerticalSpacing(5);
    DBLookupComboBox1 = new widgets::DBLookupComboBox(Panel1);
    DBLookupComboBox1->setObjectName(QStringLiteral("DBLookupComboBox1"));
    DBLookupComboBox1->keyField = QStringLiteral("CODIGO_EMPRESA");
    DBLookupComboBox1->listField = QStringLiteral("RAZAO_SOCIAL");
    DBLookupComboBox1->setListSource(DS_Empresa);
    Edit_Conta = new widgets::Edit(Panel1);
    Edit_Conta->setObjectName(QStringLiteral("Edit_Conta"));
    Edit_Conta->setFixedWidth(110);
    b_Conta = new widgets::SpeedButton(QStringLiteral("..."), Panel1);
    b_Conta->setObjectName(QStringLiteral("b_Conta"));
    b_Conta->setToolTip(QStringLiteral("Pesquisa a conta corrente (F3)"));
    L_ContaCorrente = rotulo(Panel1, QStringLiteral("L_ContaCorrente"), kTraco);
    L_Banco = rotulo(Panel1, QStringLiteral("L_Banco"), kTraco);
    L_BancoDescricao = rotulo(Panel1, QStringLiteral("L_BancoDescricao"), kTraco);
    L_Agencia = rotulo(Panel1, QStringLiteral("L_Agencia"), kTraco);
    L_AgenciaDescricao = rotulo(Panel1, QStringLiteral("L_AgenciaDescricao"), kTraco);
    AdrockDateTimeEdit1 = new widgets::DateEdit(Panel1);
    AdrockDateTimeEdit1->setObjectName(QStringLiteral("AdrockDateTimeEdit1"));
    AdrockDateTimeEdit2 = new widgets::DateEdit(Panel1);
    AdrockDateTimeEdit2->setObjectName(QStringLiteral("AdrockDateTimeEdit2"));
    for (QLabel* l : {L_ContaCorrente, L_BancoDescricao, L_AgenciaDescricao})
        l->setMinimumWidth(260);
    for (QLabel* l : {L_Banco, L_Agencia})
        l->setMinimumWidth(60);
    for (QLabel* l : {L_ContaCorrente, L_Banco, L_BancoDescricao, L_Agencia, L_AgenciaDescricao})
        l->setProperty("vortaDados", true); // the account's names: data, in no language

    // Puts the given widgets side by side in a new row widget, which becomes their parent in place
    // of Panel1. The stretch at the end keeps them to the left at their own width.
    auto linha = [](QWidget* pai, std::initializer_list<QWidget*> ws) {
        auto* w = new QWidget(pai);
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(6);
        for (QWidget* x : ws) {
            x->setParent(w);
            h->addWidget(x);
        }
        h->addStretch();
        return w;
    };
    g->addWidget(rotulo(Panel1, QString(), QStringLiteral("Empresa")), 0, 0);
    DBLookupComboBox1->setMinimumWidth(420);
    g->addWidget(linha(Panel1, {DBLookupComboBox1}), 0, 1);
    g->addWidget(rotulo(Panel1, QString(), QStringLiteral("Conta Corrente")), 1, 0);
    g->addWidget(linha(Panel1, {Edit_Conta, b_Conta, L_ContaCorrente}), 1, 1);
    g->addWidget(rotulo(Panel1, QString(), QStringLiteral("Banco")), 2, 0);
    g->addWidget(linha(Panel1, {L_Banco, L_BancoDescricao}), 2, 1);
    g->addWidget(rotulo(Panel1, QString(), QStringLiteral("Agência")), 3, 0);
    g->addWidget(linha(Panel1, {L_Agencia, L_AgenciaDescricao}), 3, 1);
    g->addWidget(rotulo(Panel1, QString(), QStringLiteral("Período")), 4, 0);
    g->addWidget(linha(Panel1, {AdrockDateTimeEdit1, rotulo(Panel1, QString(), QStringLiteral("a")),
                                AdrockDateTimeEdit2}),
                 4, 1);
    g->setColumnStretch(1, 1);
    col->addWidget(Panel1);
    setTabOrder(DBLookupComboBox1, Edit_Conta);
    setTabOrder(Edit_Conta, AdrockDateTimeEdit1);
    setTabOrder(AdrockDateTimeEdit1, AdrockDateTimeEdit2);

    DBGrid1 = new widgets::DBGrid(Client());
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSource(DS_MainTable);
    QList<widgets::GridColumn> colunas;
    // The grid columns come from the same definition as the export, so a change there reaches
    // both. Inside the loop g is the column and hides the layout of that name. Only columns with
    // casas 2 get the amount format; the default of -1 leaves the value as it is.
    for (const ColunaLista& c : colunasListaExtratos()) {
        widgets::GridColumn g(c.campo, c.titulo, c.largura,
                              c.direita ? Qt::AlignRight | Qt::AlignVCenter
                                        : Qt::AlignLeft | Qt::AlignVCenter);
        if (c.casas == 2) g.displayFormat = kFormatoValor;
        colunas << g;
    }
    DBGrid1->setColumns(colunas);
    // The state of the statement colours the text of its row.
    DBGrid1->setCellColor([this](const QString& campo, const widgets::QueryModel::RowReader& linha) {
        return DBGrid1DrawColumnCell(campo, linha);
    });
    // The chart under the list, some two fifths of the height to start with; the list keeps the rest.
    Splitter_Lista = new QSplitter(Qt::Vertical, Client());
    Splitter_Lista->setObjectName(QStringLiteral("Splitter_Lista"));
    Splitter_Lista->setChildrenCollapsible(false);
    Splitter_Lista->addWidget(DBGrid1);
    Panel_Grafico = new QWidget(Splitter_Lista);
    Panel_Grafico->setObjectName(QStringLiteral("Panel_Grafico"));
    auto* colGrafico = new QVBoxLayout(Panel_Grafico);
    colGrafico->setContentsMargins(0, 0, 0, 0);
    colGrafico->setSpacing(2);
    Grafico_Saldo = new GraficoSaldo(Panel_Grafico);
    Grafico_Saldo->setObjectName(QStringLiteral("Grafico_Saldo"));
    colGrafico->addWidget(Grafico_Saldo, 1);
    // The label starts with the summary of an empty series, the same function AtualizaGrafico uses
    // later, so its wording is consistent before a list is open.
    L_GraficoSaldo =
        rotulo(Panel_Grafico, QStringLiteral("L_GraficoSaldo"), resumoSaldoDiario(SaldoDiario()));
    L_GraficoSaldo->setContentsMargins(10, 0, 10, 0);
    colGrafico->addWidget(L_GraficoSaldo);
    Splitter_Lista->addWidget(Panel_Grafico);
    // The factors share out later changes of height 3 to 2, while setSizes gives the starting
    // split: 270 of 480 for the list and 210 of 480, about 44 percent, for the chart.
    Splitter_Lista->setStretchFactor(0, 3);
    Splitter_Lista->setStretchFactor(1, 2);
    Splitter_Lista->setSizes({270, 210});
    col->addWidget(Splitter_Lista, 1);
    // The period's totals under the list, as the server summed the rows listed.
    Panel_Totais = new widgets::Panel(Client());
    Panel_Totais->setObjectName(QStringLiteral("Panel_Totais"));
    auto* totais = new QHBoxLayout(Panel_Totais);
    totais->setContentsMargins(10, 4, 10, 4);
    totais->setSpacing(6);
    CB_GraficoSaldo = new QCheckBox(QStringLiteral("Gráfico do saldo diário"), Panel_Totais);
    CB_GraficoSaldo->setObjectName(QStringLiteral("CB_GraficoSaldo"));
    CB_GraficoSaldo->setChecked(true);
    totais->addWidget(CB_GraficoSaldo);
    totais->addStretch();
    // Adds a title and a bold, right-aligned amount to the totals bar and returns the amount's
    // label, which MostraTotais fills later. The amount is marked as data, as the account labels
    // are; the title is not, so it remains translatable.
    const auto total = [&](const QString& nome, const QString& titulo) {
        totais->addWidget(rotulo(Panel_Totais, QString(), titulo));
        QLabel* valor = rotulo(Panel_Totais, nome, QStringLiteral("0,00"));
        valor->setProperty("vortaDados", true);
        valor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        valor->setMinimumWidth(110);
        QFont f = valor->font();
        f.setBold(true);
        valor->setFont(f);
        totais->addWidget(valor);
        totais->addSpacing(12);
        return valor;
    };
    L_TotalDebito = total(QStringLiteral("L_TotalDebito"), QStringLiteral("Débitos do período"));
    L_TotalCredito = total(QStringLiteral("L_TotalCredito"), QStringLiteral("Créditos do período"));
    L_TotalLiquido = total(QStringLiteral("L_TotalLiquido"), QStringLiteral("Líquido do período"));
    col->addWidget(Panel_Totais);
    Grid = DBGrid1;
    ligaTitulo(DBGrid1);
    setKeyPreview(true);

    using widgets::connectGuarded;
    connectGuarded(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { DBGrid1DblClick(); });
    // The box counts from 0 and the query's records from 1, so index 2 is record 3. The query must
    // follow the box because b_ContaClick reads the company from the current record, while
    // Edit_ContaExit reads it from the box's index.
    connectGuarded(DBLookupComboBox1, &QComboBox::activated, this, [this](int i) {
        if (i >= 0 && i < Q_Empresa.recordCount()) Q_Empresa.setRecNo(i + 1);
        DBLookupComboBox1CloseUp();
    });
    // textChanged also fires when code sets the text, so PesquisarConta goes up then as well. That
    // is why limpaSelecao blocks the signal and b_ContaClick lowers the flag after writing the
    // number.
    connectGuarded(Edit_Conta, &QLineEdit::textChanged, this, [this] { Edit_ContaChange(); });
    widgets::setOnExit(Edit_Conta, [this] { Edit_ContaExit(); });
    widgets::setOnExit(AdrockDateTimeEdit2, [this] { AdrockDateTimeEdit2Exit(); });
    connectGuarded(b_Conta, &QToolButton::clicked, this, [this] { b_ContaClick(); });
    connectGuarded(B_Importar, &QToolButton::clicked, this, [this] { B_ImportarClick(); });
    connectGuarded(B_DesfazerArquivo, &QToolButton::clicked, this, [this] { B_DesfazerArquivoClick(); });
    connectGuarded(B_DesfazerConciliacao, &QToolButton::clicked, this,
                   [this] { B_DesfazerConciliacaoClick(); });
    // The box already holds its new state when toggled arrives, so AtualizaGrafico passes its own
    // check and draws the list as it stands now, including changes made while the chart was
    // hidden.
    connectGuarded(CB_GraficoSaldo, &QCheckBox::toggled, this, [this](bool mostra) {
        Panel_Grafico->setVisible(mostra);
        if (mostra) AtualizaGrafico();
    });
    widgets::guarded(this, [this] { FormCreate(); });
}

// FormDestroy goes first, while the widgets and queries still exist. The data sources are children
// of the form and are deleted by Qt only after this body, so they let go of their queries here.
TF_ExtratoBancario::~TF_ExtratoBancario() {
    widgets::guarded(this, [this] { FormDestroy(); });
    DBGrid1->setDataSource(nullptr);
    for (widgets::DataSource* d : {DS_Empresa, DS_Conta, DS_ExtratoBancario})
        d->setDataSet(nullptr);
    // pesquisa() creates this form without a parent, so it has to be deleted here. The shared
    // search form is never stored in this pointer, and deleting a null pointer does nothing.
    delete pesquisaPropria_.data();
}

void TF_ExtratoBancario::FormCreate() {
    // The detail form lives as long as this form and is reused for every statement.
    F_ExtratoBancarioDetalhe = module::criaForm<TF_ExtratoBancarioDetalhe>();
    F_ExtratoBancarioDetalhe->liga(this);
    // The last argument is a function, so the report heading is built from the company and account
    // on screen when it is called, not from the dashes shown at creation. Without a chosen company
    // its name is empty.
    relatorios_ = std::make_unique<RelatoriosExtrato>(MainTable, Q_Conta, Q_ExtratoBancario, [this] {
        const int i = DBLookupComboBox1->currentIndex();
        const QString empresa =
            i >= 0 && Q_Empresa.active() && i < Q_Empresa.recordCount()
                ? dataset::Field::textOf(Q_Empresa.recordValue(
                      i + 1, Q_Empresa.fieldByName(QStringLiteral("RAZAO_SOCIAL")).index()))
                : QString();
        return cabecalhoDaLista(MainTable, empresa, L_Banco->text(), L_BancoDescricao->text(),
                                L_Agencia->text(), L_AgenciaDescricao->text());
    });
}

// The detail form is unlinked from this screen before it is released. The test covers a detail
// form that has already gone.
void TF_ExtratoBancario::FormDestroy() {
    MainTable.close();
    if (F_ExtratoBancarioDetalhe) {
        F_ExtratoBancarioDetalhe->liga(nullptr);
        module::liberaForm(F_ExtratoBancarioDetalhe.data());
    }
}

// Reads the company by the box's index, shifted by one to the record number, without moving the
// query. It returns a null value when nothing is chosen or the index lies beyond the loaded
// companies.
dataset::Value TF_ExtratoBancario::empresaSelecionada() const {
    const int i = DBLookupComboBox1->currentIndex();
    if (i < 0 || !Q_Empresa.active() || i >= Q_Empresa.recordCount()) return {};
    return Q_Empresa.recordValue(i + 1, Q_Empresa.fieldByName(QStringLiteral("CODIGO_EMPRESA")).index());
}

// Codes are compared as text, so the integer passed by FormShow matches whatever numeric type the
// query's field has. The first match wins.
void TF_ExtratoBancario::selecionaEmpresa(const dataset::Value& codigo) {
    int achado = -1;
    if (Q_Empresa.active() && !codigo.isNull()) {
        const int campo = Q_Empresa.fieldByName(QStringLiteral("CODIGO_EMPRESA")).index();
        for (int i = 1; i <= Q_Empresa.recordCount(); ++i)
            if (dataset::Field::textOf(Q_Empresa.recordValue(i, campo)) == dataset::Field::textOf(codigo)) {
                achado = i;
                break;
            }
    }
    // Record 3 becomes index 2, and no match (-1) clears the choice. setCurrentIndex does not send
    // activated, so the query is moved to the record by hand on the next line.
    DBLookupComboBox1->setCurrentIndex(achado - 1 >= 0 ? achado - 1 : -1);
    if (achado > 0) Q_Empresa.setRecNo(achado);
}

// The companies are reopened and the box reloaded before the current one is selected, since the
// selection searches the loaded records. The buttons are set after the template's FormShow so that
// its settings do not override them.
void TF_ExtratoBancario::FormShow() {
    Q_Empresa.close();
    Q_Empresa.open();
    DBLookupComboBox1->reloadList();
    selecionaEmpresa(dataset::Value(qint64(module::EmpresaAtual())));
    TF_EntryGrid5::FormShow();
    B_Novo->setEnabled(false);
    Novo1->setEnabled(false);
    B_DesfazerConciliacao->setEnabled(false);
    // The period starts as yesterday and today by the date from DataHoraServidor: on 10 March it
    // runs from 9 to 10 March.
    const QDate hoje = module::DataHoraServidor().date();
    AdrockDateTimeEdit1->setValue(hoje.addDays(-1));
    AdrockDateTimeEdit2->setValue(hoje);
    AjustaBotaoImportar(false);
    // Nothing has been typed yet, so leaving the account edit right after the screen opens must
    // not start a check.
    PesquisarConta = false;
    // The account comes first: the typing starts there.
    Edit_Conta->setFocus(Qt::OtherFocusReason);
}

// Two cases are taken before the template sees the key: F3 in the account edit, and Tab in a
// period date. Other keys, and F3 elsewhere, go on to the template.
void TF_ExtratoBancario::FormKeyPress(QKeyEvent* event, bool& handled) {
    if (event->key() == Qt::Key_F3 && Edit_Conta->hasFocus()) {
        Edit_ContaKeyDown(event, handled);
        return;
    }
    // Tab leaves a period date (it does not walk its day, month and year), so its exit runs.
    if ((event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) &&
        (AdrockDateTimeEdit1->hasFocus() || AdrockDateTimeEdit2->hasFocus())) {
        handled = true;
        // Qt usually reports Shift+Tab as Key_Backtab, but it may also come as Tab with the Shift
        // modifier. Both give false here and move the focus backwards; plain Tab gives true.
        focusNextPrevChild(event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier));
        return;
    }
    TF_EntryGrid5::FormKeyPress(event, handled);
}

void TF_ExtratoBancario::Edit_ContaKeyDown(QKeyEvent* e, bool& handled) {
    if (e->key() != Qt::Key_F3) return;
    handled = true;
    b_ContaClick();
}

// The typed number may belong to another company, so a new choice makes the next exit of the
// account edit check it again even though its text has not changed. Nothing is looked up yet.
void TF_ExtratoBancario::DBLookupComboBox1CloseUp() {
    PesquisarConta = true;
}

// A changed text has to be checked on exit, and an earlier finding that the number was duplicated
// no longer applies to it. Without the reset, b_ContaClick would pass the new text to the search
// as a duplicate.
void TF_ExtratoBancario::Edit_ContaChange() {
    PesquisarConta = true;
    v_conta_duplicada = false;
}

void TF_ExtratoBancario::limpaSelecao() {
    Sequencial_Conta_Corrente = dataset::Value();
    {
        // Without the blocker, clearing the edit would run Edit_ContaChange and raise
        // PesquisarConta, and the next exit would check an empty edit again.
        const QSignalBlocker sem(Edit_Conta);
        Edit_Conta->clear();
    }
    codigoBanco_.clear();
    for (QLabel* l : {L_ContaCorrente, L_Banco, L_BancoDescricao, L_Agencia, L_AgenciaDescricao})
        l->setText(kTraco);
    B_Novo->setEnabled(false);
    Novo1->setEnabled(false);
    AjustaBotaoImportar(false);
}

// Sequencial_Conta_Corrente must be set before the call. The account row is read again by that key
// and fills the labels and codigoBanco_, on which the import button's rules depend.
void TF_ExtratoBancario::mostraConta() {
    // A filter made for one account does not follow the clerk to another.
    if (!(Sequencial_Conta_Corrente == contaDoFiltro_)) limpaFiltro();
    contaDoFiltro_ = Sequencial_Conta_Corrente;
    Q_Conta.close();
    Q_Conta.paramByName(QStringLiteral("sequencial_conta_corrente")).setValue(Sequencial_Conta_Corrente);
    Q_Conta.open();
    auto campo = [this](const char* n) { return Q_Conta.fieldByName(QString::fromLatin1(n)).asString(); };
    L_ContaCorrente->setText(campo("nome_conta"));
    // The bank code is kept apart from its label because the label shows a dash when there is no
    // account, while the rules need a text that is really empty.
    codigoBanco_ = campo("codigo_banco");
    L_Banco->setText(codigoBanco_);
    L_BancoDescricao->setText(campo("nome_banco"));
    L_Agencia->setText(campo("codigo_agencia"));
    L_AgenciaDescricao->setText(campo("Nome_agencia"));
    B_Novo->setEnabled(!NO_Insert());
    Novo1->setEnabled(B_Novo->isEnabled());
}

// Turns the typed number into an account and lists its statements. It does nothing unless the text
// or the company changed, or B_NovoClick asked for it. verificaConta classifies the number within
// the chosen company, and each outcome either selects an account, opens the search or reports the
// problem.
void TF_ExtratoBancario::Edit_ContaExit() {
    // The listing at the end takes the focus off the edit: that exit is this one.
    if (!PesquisarConta || validandoConta_) return;
    PesquisarConta = false;
    // The rollback puts the flag back however the method ends, by return or by exception; a flag
    // left up would make later exits do nothing.
    const QScopedValueRollback<bool> validando(validandoConta_, true);
    const QString texto = Edit_Conta->text();
    if (texto.isEmpty()) {
        limpaSelecao();
    } else {
        ResultadoConta r;
        try {
            r = verificaConta(texto, empresaSelecionada().toInt());
        } catch (...) {
            limpaSelecao(); // no account stays selected; the handler guard shows why
            throw;
        }
        switch (r.situacao) {
        case ContaDigitada::Duplicada:
            // Set before the search opens, so that b_ContaClick hands it the typed number and the
            // clerk can choose among the accounts that share it.
            v_conta_duplicada = true;
            b_ContaClick();
            break;
        case ContaDigitada::Encontrada:
            Sequencial_Conta_Corrente = r.sequencial;
            // The key is already assigned when mostraConta fails, so the selection is cleared;
            // otherwise the new key would stand beside the labels of the previous account.
            try {
                mostraConta();
            } catch (...) {
                limpaSelecao();
                throw;
            }
            break;
        case ContaDigitada::SemChave:
            Sequencial_Conta_Corrente = dataset::Value();
            widgets::MessageDlg(QStringLiteral("Conta não encontrada! Por favor, verifique!"),
                                widgets::MsgType::Error, widgets::mbOK);
            voltaFoco(Edit_Conta);
            break;
        case ContaDigitada::NaoEncontrada:
            widgets::MessageDlg(
                QStringLiteral("Conta não encontrada ou não pertence a esta empresa! Por favor, verifique!"),
                widgets::MsgType::Error, widgets::mbOK);
            Edit_Conta->clear();
            B_Novo->setEnabled(false);
            Novo1->setEnabled(false);
            voltaFoco(Edit_Conta);
            break;
        case ContaDigitada::Vazia:
            limpaSelecao();
            break;
        }
    }
    if (!Sequencial_Conta_Corrente.isNull()) B_LocalizaClick();
}

// Prefers the application's shared search form. If there is none, an own one is created at the
// first request and reused by later ones until the destructor deletes it.
framework::TF_PesquisaGlobal5& TF_ExtratoBancario::pesquisa() {
    if (module::F_PesquisaGlobal5) return *module::F_PesquisaGlobal5;
    if (!pesquisaPropria_) pesquisaPropria_ = new framework::TF_PesquisaGlobal5();
    return *pesquisaPropria_;
}

// Opens the account search for the current company, or with 0 when no company is current. A null
// result means nothing was chosen.
void TF_ExtratoBancario::b_ContaClick() {
    const qint64 empresa = Q_Empresa.active() && Q_Empresa.hasCurrentRecord()
                               ? Q_Empresa.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asInteger()
                               : 0;
    // The typed text goes along only after Edit_ContaExit found it duplicated; otherwise an empty
    // text is passed, even if something stands in the edit.
    const QString texto = sql::pesquisaConta(empresa, v_conta_duplicada ? Edit_Conta->text() : QString());
    const dataset::Value id = pesquisa().Open(texto, 4, 1, 1, framework::pgWordSearch, QString());
    if (!id.isNull()) {
        Sequencial_Conta_Corrente = id;
        v_conta_duplicada = false;
        mostraConta();
        Edit_Conta->setText(Q_Conta.fieldByName(QStringLiteral("numero_conta")).asString());
        // Must come after setText: writing the number raises the flag through Edit_ContaChange,
        // and an account just picked from the search needs no second check.
        PesquisarConta = false;
        B_Novo->setEnabled(!NO_Insert());
        Novo1->setEnabled(B_Novo->isEnabled());
        return;
    }
    // A single space is not an empty text, so a later check of the edit goes through verificaConta
    // and not through the branch for an empty one.
    Edit_Conta->setText(QStringLiteral(" "));
    codigoBanco_.clear();
    for (QLabel* l : {L_ContaCorrente, L_Banco, L_BancoDescricao, L_Agencia, L_AgenciaDescricao})
        l->setText(kTraco);
    B_Novo->setEnabled(false);
    Novo1->setEnabled(false);
    AjustaBotaoImportar(false);
}

// Leaving the final date lists again, whether or not a date changed. The initial date has no exit
// of its own, so a change there takes effect with the next listing.
void TF_ExtratoBancario::AdrockDateTimeEdit2Exit() {
    B_LocalizaClick();
}

// Reads the list from the server with the account and dates on screen, and so also serves as the
// refresh after most changes. Without an account it stops after the template's part and leaves the
// list alone.
void TF_ExtratoBancario::B_LocalizaClick() {
    TF_EntryGrid5::B_LocalizaClick();
    if (Sequencial_Conta_Corrente.isNull()) return;
    MainTable.close();
    MainTable.paramByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))
        .setValue(Sequencial_Conta_Corrente.toDouble());
    MainTable.paramByName(QStringLiteral("DATA_INICIAL")).setAsDate(AdrockDateTimeEdit1->value());
    MainTable.paramByName(QStringLiteral("DATA_FINAL")).setAsDate(AdrockDateTimeEdit2->value());
    MainTable.open();
    // The rule looks at whether the list came back empty and whether the account has a bank code.
    // When it gives no result, the import button keeps what the current row set. The caption is
    // changed first because AjustaBotaoImportar reads it.
    if (const auto b = importarAposListar(MainTable.isEmpty(), !codigoBanco_.isEmpty())) {
        if (b->caption) framework::mudaCaption(B_Importar, *b->caption);
        AjustaBotaoImportar(b->habilita);
    }
}

// Runs at each opening of the list, after the template's part, so the buttons, amount formats,
// totals and chart always belong to the rows just read.
void TF_ExtratoBancario::MainTableAfterOpen(dataset::Query& q) {
    TF_EntryGrid5::MainTableAfterOpen(q);
    // A new statement needs an account in the edit.
    if (Edit_Conta->text().isEmpty() || Sequencial_Conta_Corrente.isNull()) {
        B_Novo->setEnabled(false);
        Novo1->setEnabled(false);
    }
    // findField yields null for a column the query lacks, so a missing amount is passed over
    // without an error.
    for (const char* f : {"VALOR_DEBITO", "VALOR_CREDITO", "SALDO"})
        if (dataset::Field* c = q.findField(QString::fromLatin1(f))) c->setDisplayFormat(kFormatoValor);
    if (q.isEmpty()) B_DesfazerConciliacao->setEnabled(false);
    MostraTotais(q);
    AtualizaGrafico();
}

void TF_ExtratoBancario::AtualizaGrafico() {
    // A hidden chart is read again when it is shown.
    if (!CB_GraficoSaldo->isChecked()) return;
    const SaldoDiario s = saldoDaLista(MainTable);
    Grafico_Saldo->mostra(s);
    L_GraficoSaldo->setText(resumoSaldoDiario(s));
}

// Takes the totals from record 1 without moving the cursor, so the row being shown stays current.
// A closed or empty list, a missing column or a null amount leaves v null and is shown as zero.
void TF_ExtratoBancario::MostraTotais(const dataset::Query& q) {
    // Every row carries the same totals; an empty period has none to carry.
    const auto mostra = [&](QLabel* l, const char* campo) {
        dataset::Value v;
        if (q.active() && !q.isEmpty())
            if (const dataset::Field* f = q.findField(QString::fromLatin1(campo)))
                v = q.recordValue(1, f->index());
        l->setText(dataset::formatValue(kFormatoValor, v.isNull() ? dataset::Value(0) : v));
    };
    mostra(L_TotalDebito, "TOTAL_DEBITO_PERIODO");
    mostra(L_TotalCredito, "TOTAL_CREDITO_PERIODO");
    mostra(L_TotalLiquido, "TOTAL_LIQUIDO_PERIODO");
}

// Applies the rules of the current row. regrasLinha decides from its state and origin, from
// whether the account has a bank code and from NO_Delete; the menu item for deletion follows its
// button.
void TF_ExtratoBancario::MainTableAfterScroll(dataset::Query& q) {
    const BotoesLinha b =
        regrasLinha(q.fieldByName(QStringLiteral("SITUACAO")).asString(),
                    q.fieldByName(QStringLiteral("ORIGEM")).asString(), !codigoBanco_.isEmpty(), NO_Delete());
    B_Exclui->setEnabled(b.exclui);
    Exclui1->setEnabled(b.exclui);
    framework::mudaCaption(B_Altera, b.captionAltera);
    B_DesfazerConciliacao->setEnabled(b.desfazerConciliacao);
    // An absent caption means the button keeps the one it has. The change comes before
    // AjustaBotaoImportar, which derives the undo-file button and the width from the caption.
    if (b.captionImportar) framework::mudaCaption(B_Importar, *b.captionImportar);
    AjustaBotaoImportar(b.importar);
}

// Fills a new row from what the screen already shows: its key from the sequence, the account from
// the edit and labels. The names are copied too, so the row can show them before the list is read
// again.
void TF_ExtratoBancario::MainTableAfterInsert(dataset::Query& q) {
    auto campo = [&q](const char* n) -> dataset::Field& { return q.fieldByName(QString::fromLatin1(n)); };
    campo("ID_EXTRATO_BANCARIO")
        .setValue(module::ProximoSequencial(QStringLiteral("VORTA_FIN.SQ_EXTRATO_BANCARIO")));
    campo("SEQUENCIAL_CONTA_CORRENTE").setValue(Sequencial_Conta_Corrente);
    campo("NUMERO_CONTA").setAsString(Edit_Conta->text());
    campo("NOME_CONTA").setAsString(L_ContaCorrente->text());
    campo("CODIGO_BANCO").setAsString(codigoBanco_);
    campo("NOME_BANCO").setAsString(L_BancoDescricao->text());
    campo("CODIGO_AGENCIA").setAsString(L_Agencia->text());
    campo("NOME_AGENCIA").setAsString(L_AgenciaDescricao->text());
    // A new statement starts in state "A", which the grid draws in blue, and is dated one day
    // back: inserted on 10 March, it gets 9 March.
    campo("SITUACAO").setAsString(QStringLiteral("A"));
    campo("ORIGEM").setAsString(QStringLiteral("M"));
    campo("DATA_MOVIMENTO").setAsDateTime(module::DataHoraServidor().addDays(-1));
}

// The column name is ignored, so the cells of a row share one colour, taken from its state. Any
// other state returns an invalid QColor, which stands for no special colour.
QColor TF_ExtratoBancario::DBGrid1DrawColumnCell(const QString&,
                                                 const widgets::QueryModel::RowReader& linha) const {
    const QString s = linha(QStringLiteral("SITUACAO")).toString();
    if (s == QLatin1String("A")) return QColor(Qt::blue);
    if (s == QLatin1String("D")) return QColor(Qt::red);
    if (s == QLatin1String("C")) return QColor(Qt::darkGreen);
    return QColor();
}

// Call it after a change of the import button's caption. That button either imports or undoes, as
// its caption says, and undoing the whole file is offered only while it is enabled and in its undo
// role.
void TF_ExtratoBancario::AjustaBotaoImportar(bool Habilita) {
    B_Importar->setEnabled(Habilita);
    B_DesfazerArquivo->setEnabled(Habilita && legenda(B_Importar) != kCaptionImportar);
    // The width of the caption's rule, or what the caption needs in this font when that is more.
    B_Importar->setFixedWidth(qMax(larguraImportar(B_Importar->text()), B_Importar->sizeHint().width()));
}

// Raising the flag forces a check even of an unchanged text. That check may clear the edit or the
// account, so both are tested again before the detail form opens.
void TF_ExtratoBancario::B_NovoClick() {
    if (!Edit_Conta->text().isEmpty()) {
        PesquisarConta = true;
        Edit_ContaExit();
    }
    if (!Edit_Conta->text().isEmpty() && !Sequencial_Conta_Corrente.isNull())
        F_ExtratoBancarioDetalhe->NovoRegistro(MainTable);
    B_LocalizaClick();
}

// regrasLinha set this caption for the current row: with kCaptionAltera the statement is opened
// for changes, with any other caption only for viewing. The list is read again either way.
void TF_ExtratoBancario::B_AlteraClick() {
    TF_EntryGrid5::B_AlteraClick();
    if (legenda(B_Altera) == kCaptionAltera)
        F_ExtratoBancarioDetalhe->AlteraRegistro(MainTable);
    else
        F_ExtratoBancarioDetalhe->ConsultaRegistro(MainTable);
    B_LocalizaClick();
}

void TF_ExtratoBancario::B_ExcluiClick() {
    TF_EntryGrid5::B_ExcluiClick();
    F_ExtratoBancarioDetalhe->ExcluiRegistro(MainTable, true, 0);
}

// Goes through the button and not straight to the detail form, so a double click obeys the same
// caption and enabled state as a click.
void TF_ExtratoBancario::DBGrid1DblClick() {
    if (MainTable.active() && !MainTable.isEmpty() && B_Altera->isEnabled()) B_Altera->click();
}

// One button, two actions: with kCaptionImportar it opens the import for the selected account;
// with any other caption it undoes the import of the current row's day, after a confirmation.
void TF_ExtratoBancario::B_ImportarClick() {
    if (legenda(B_Importar) == kCaptionImportar) {
        if (Sequencial_Conta_Corrente.isNull()) return;
        ContaDoExtrato conta = leContaDoExtrato(Sequencial_Conta_Corrente.toDouble());
        // The import routine is chosen by the bank code as the screen shows it.
        conta.L_Banco = codigoBanco_;
        // The callback runs when the import is over, and this screen may be gone by then; the
        // guarded pointer turns to null in that case.
        QPointer<TF_ExtratoBancario> self(this);
        abreImportacao(this, conta, [self] {
            if (!self) return;
            // The dialog is still there while it closes.
            const QList<QDate> dias =
                F_ExtratoBancarioImportar ? F_ExtratoBancarioImportar->sessao().diasGravados : QList<QDate>();
            // The list moves to the written days when they fall outside the period shown.
            const QDate de = dias.isEmpty() ? QDate() : *std::min_element(dias.begin(), dias.end());
            const QDate ate = dias.isEmpty() ? QDate() : *std::max_element(dias.begin(), dias.end());
            // The written days replace the period, they do not widen it: with 9 to 10 March on
            // screen and 8 and 9 March written, it becomes 8 to 9 March. When no day was written,
            // de is invalid and the period stays.
            if (de.isValid() &&
                (de < self->AdrockDateTimeEdit1->value() || ate > self->AdrockDateTimeEdit2->value())) {
                self->AdrockDateTimeEdit1->setValue(de);
                self->AdrockDateTimeEdit2->setValue(ate);
                self->B_LocalizaClick();
                return;
            }
            // The period already covers the written days, so reopening with the parameters of the
            // last listing is enough.
            self->MainTable.close();
            self->MainTable.open();
        });
        return;
    }
    if (!MainTable.active() || !MainTable.hasCurrentRecord()) return;
    const QString dia = MainTable.fieldByName(QStringLiteral("DATA_MOVIMENTO")).asString();
    if (widgets::PerguntaDestrutiva(
            QStringLiteral("Deseja desfazer a importação do arquivo de extrato bancário do dia : ") + dia +
            QStringLiteral(" ?")) != widgets::mrYes)
        return;
    dataset::Query q;
    q.sql().setText(sql::excluiExtratoImportado());
    q.paramByName(QStringLiteral("id_extrato_bancario"))
        .setAsFloat(MainTable.fieldByName(QStringLiteral("ID_EXTRATO_BANCARIO")).asFloat());
    q.execSql();
    widgets::MessageDlg(QStringLiteral("Exclusão do extrato bancário concluído! "),
                        widgets::MsgType::Information, widgets::mbOK);
    B_LocalizaClick();
}

// Finds the statements that came from the same file as the current one, names their days in the
// question and deletes them together in one statement after a yes.
void TF_ExtratoBancario::B_DesfazerArquivoClick() {
    if (!MainTable.active() || !MainTable.hasCurrentRecord() || legenda(B_Importar) == kCaptionImportar)
        return;
    dataset::Query mesmos;
    mesmos.sql().setText(sql::extratosDoMesmoArquivo());
    mesmos.paramByName(QStringLiteral("id_extrato_bancario"))
        .setAsFloat(MainTable.fieldByName(QStringLiteral("ID_EXTRATO_BANCARIO")).asFloat());
    mesmos.open();
    QList<double> ids;
    QStringList dias;
    for (mesmos.first(); !mesmos.eof(); mesmos.next()) {
        // ids and dias are filled side by side: the keys go to the deletion, the days to the
        // question, so the clerk confirms exactly the statements that will be removed.
        ids << mesmos.fieldByName(QStringLiteral("ID_EXTRATO_BANCARIO")).asFloat();
        dias << mesmos.fieldByName(QStringLiteral("DATA_MOVIMENTO"))
                    .asDateTime()
                    .date()
                    .toString(QStringLiteral("dd/MM/yyyy"));
    }
    mesmos.close();
    // Hand-entered statements and those without a stored file have no file to undo.
    if (ids.isEmpty()) return;
    if (widgets::PerguntaDestrutiva(
            QStringLiteral("Os dias %1 vieram do mesmo arquivo de extrato bancário.\rDeseja desfazer a "
                           "importação de todos esses dias?")
                .arg(dias.join(QStringLiteral(", ")))) != widgets::mrYes)
        return;
    dataset::Query q;
    // The text is built for the number of keys and its parameters count from 1, while the list
    // counts from 0: three statements need id_1, id_2 and id_3, and ids[0] goes into id_1.
    q.sql().setText(sql::excluiExtratosImportados(int(ids.size())));
    for (qsizetype i = 0; i < ids.size(); ++i)
        q.paramByName(QStringLiteral("id_%1").arg(i + 1)).setAsFloat(ids[i]);
    q.execSql();
    widgets::MessageDlg(QStringLiteral("Exclusão do extrato bancário concluído! "),
                        widgets::MsgType::Information, widgets::mbOK);
    B_LocalizaClick();
}

// Undoes the reconciliation of the current statement in a transaction. The list is read again only
// after success, since an error leaves through the catch block.
void TF_ExtratoBancario::B_DesfazerConciliacaoClick() {
    if (!MainTable.active() || !MainTable.hasCurrentRecord()) return;
    if (widgets::PerguntaDestrutiva(QStringLiteral("Deseja desfazer a conciliação?")) != widgets::mrYes)
        return;
    dataset::Database* banco = MainTable.database();
    if (!banco) return;
    dataset::Database& db = *banco;
    // A transaction that is already open is used as it is, and the commit or rollback below ends
    // it as well.
    if (!db.inTransaction()) db.startTransaction();
    try {
        dataset::Query q;
        q.sql().setText(sql::desfazConciliacao());
        q.paramByName(QStringLiteral("id_extrato_bancario"))
            .setAsFloat(MainTable.fieldByName(QStringLiteral("ID_EXTRATO_BANCARIO")).asFloat());
        q.execSql();
        if (db.inTransaction()) db.commit();
    } catch (...) {
        // The rollback comes before the exception is passed on, so no half-done change stays
        // pending while the error is shown.
        if (db.inTransaction()) db.rollback();
        throw;
    }
    B_LocalizaClick();
}

// Hands the print form the shared report object, the grid to export and the account key. Without
// an account the key is an empty QVariant and not 0, which could be taken for a real key.
void TF_ExtratoBancario::B_PrintClick() {
    Grid = DBGrid1;
    QPointer<TF_ExtratoBancarioRelatorio> f = new TF_ExtratoBancarioRelatorio(*relatorios_);
    f->GradeExportada = DBGrid1;
    f->SequencialContaCorrente =
        Sequencial_Conta_Corrente.isNull() ? QVariant() : QVariant(Sequencial_Conta_Corrente.toDouble());
    widgets::Form::showModalOnce(f);
}

// The id is bound at each opening, as null when the list is closed or has no current row, so the
// key of an earlier statement is never used again.
void TF_ExtratoBancario::Q_ExtratoBancarioBeforeOpen(dataset::Query& q) {
    dataset::Value id;
    if (MainTable.active() && MainTable.hasCurrentRecord())
        id = MainTable.fieldByName(QStringLiteral("ID_EXTRATO_BANCARIO")).value();
    q.paramByName(QStringLiteral("id_extrato_bancario")).setValue(id);
}

} // namespace vorta::extrato
