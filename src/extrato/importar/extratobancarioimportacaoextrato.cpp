// The review form of an import (see extratobancarioimportacaoextrato.h).
#include "extrato/importar/extratobancarioimportacaoextrato.h"

#include "dataset/abort.h"
#include "dataset/field.h"
#include "extrato/importacao/etapasimportacao.h"
#include "extrato/importacao/sessaoimportacao.h"
#include "extrato/importar/extratobancarioimportar.h"
#include "extrato/importar/progressoimportacao.h"
#include "extrato/relatorio/inconsistenciasimportacao.h"
#include "framework/barra.h"
#include "globals/globals.h"
#include "widgets/controls.h"
#include "widgets/datasource.h"
#include "widgets/dbcontrols.h"
#include "widgets/dbgrid.h"
#include "widgets/guard.h"
#include "widgets/translation.h"

#include <QAction>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedLayout>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QVBoxLayout>

namespace vorta::extrato {

// A QPointer turns null by itself when the form is destroyed, so test it before use.
QPointer<TF_ExtratoBancarioImportacaoExtrato> F_ExtratoBancarioImportacaoExtrato;

namespace {

// The numbers beside the colours are blue * 65536 + green * 256 + red: 128 * 65536 + 255 * 256 +
// 255 = 8454143.
const QColor kAmareloHistorico(255, 255, 128); // 8454143
const QColor kVerdeSucesso(12, 192, 52);       // 3457036
const QColor kNavy(0, 0, 128);

// The editable history column keeps its light yellow background on every row.
class FundoColuna : public QStyledItemDelegate {
public:
    FundoColuna(const QColor& cor, QObject* parent) : QStyledItemDelegate(parent), cor_(cor) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        // The base call fills the option from the model and would overwrite a background set
        // before it.
        QStyledItemDelegate::initStyleOption(option, index);
        option->backgroundBrush = cor_;
    }

private:
    QColor cor_;
};

QLabel* rotulo(const QString& texto, QWidget* pai) {
    auto* l = new QLabel(texto, pai);
    return l;
}

// Starts without text. font() and palette() return copies, so each changed copy has to be set back
// on the label.
QLabel* valor(const QString& nome, QWidget* pai) {
    auto* l = new QLabel(pai);
    l->setObjectName(nome);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, kNavy);
    l->setPalette(p);
    l->setMinimumWidth(90);
    return l;
}

// The text shown follows the current record of ds through the link; no code here writes it.
widgets::DBText* total(const QString& nome, const QString& campo, widgets::DataSource* ds, QWidget* pai) {
    auto* t = new widgets::DBText(pai);
    t->setObjectName(nome);
    t->link()->setDataSource(ds);
    t->link()->setFieldName(campo);
    t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    t->setMinimumWidth(110);
    t->setFrameShape(QFrame::StyledPanel);
    return t;
}

} // namespace

// Builds the controls and ties them to the queries of p_, but loads nothing: the data comes with
// the first FormShow, and until mostraEstado has run the buttons do not reflect the import.
TF_ExtratoBancarioImportacaoExtrato::TF_ExtratoBancarioImportacaoExtrato(SessaoImportacao& dialogo,
                                                                         QWidget* parent)
    : TF_Single_Form5(parent), p_(dialogo), sugestoes_(dialogo.database()) {
    setObjectName(QStringLiteral("F_ExtratoBancarioImportacaoExtrato"));
    setCaption(QStringLiteral("Importação de Extrato"));

    // "&Grava" and "&Inconsistências" come before the template's "&Sair".
    B_Grava = framework::criaBotao(barra(), QStringLiteral("B_Grava"), QStringLiteral("&Grava"),
                                   QStringLiteral("Gravar"));
    B_Inconsistencia =
        framework::criaBotao(barra(), QStringLiteral("B_Inconsistencia"), QStringLiteral("&Inconsistências"),
                             QStringLiteral("Relatório de Inconsistências"), 100);
    // If the toolbar has another kind of layout the cast gives null and the buttons keep the order
    // they have.
    if (auto* linha = qobject_cast<QHBoxLayout*>(ToolBar1->layout())) {
        linha->removeWidget(B_Sair);
        // The position is looked up after the removal, which may shift it: from Sair, Grava,
        // Inconsistências the removal leaves Inconsistências at 1, and Sair goes to 2.
        linha->insertWidget(linha->indexOf(B_Inconsistencia) + 1, B_Sair);
    }
    // Stays off until mostraEstado learns from podeGravar that the import may be saved.
    B_Grava->setEnabled(false);

    auto* col = new QVBoxLayout(Client());
    col->setContentsMargins(6, 6, 6, 6);
    col->setSpacing(6);

    panHeader = new widgets::Panel(Client());
    panHeader->setObjectName(QStringLiteral("panHeader"));
    panHeader->setFrameShape(QFrame::StyledPanel);
    auto* cab = new QHBoxLayout(panHeader);
    cab->setContentsMargins(10, 6, 10, 6);
    cab->setSpacing(8);
    Lbl_Conta = valor(QStringLiteral("Lbl_Conta"), panHeader);
    Lbl_Banco = valor(QStringLiteral("Lbl_Banco"), panHeader);
    Lbl_Agencia = valor(QStringLiteral("Lbl_Agencia"), panHeader);
    cab->addWidget(rotulo(QStringLiteral("Conta Corrente"), panHeader));
    cab->addWidget(Lbl_Conta);
    cab->addSpacing(20);
    cab->addWidget(rotulo(QStringLiteral("Banco"), panHeader));
    cab->addWidget(Lbl_Banco);
    cab->addSpacing(20);
    cab->addWidget(rotulo(QStringLiteral("Agência"), panHeader));
    cab->addWidget(Lbl_Agencia);
    cab->addStretch(1);
    col->addWidget(panHeader);

    Lbl_Notas = new QLabel(Client());
    Lbl_Notas->setObjectName(QStringLiteral("Lbl_Notas"));
    Lbl_Notas->setWordWrap(true);
    // Shown by carrega only when the session has notes, so it takes no room otherwise.
    Lbl_Notas->setVisible(false);
    col->addWidget(Lbl_Notas);

    auto* meio = new QHBoxLayout;
    meio->setSpacing(6);
    auto* dias = new QVBoxLayout;
    dias->setSpacing(0);
    TabControl_Data = new QTabBar(Client());
    TabControl_Data->setObjectName(QStringLiteral("TabControl_Data"));
    TabControl_Data->setDocumentMode(true);
    TabControl_Data->setExpanding(false);
    // A statement of many days has more tabs than fit; they scroll and keep their width.
    TabControl_Data->setUsesScrollButtons(true);
    dias->addWidget(TabControl_Data);

    auto* area = new QWidget(Client());
    auto* pilha = new QStackedLayout(area);
    // StackAll keeps both widgets visible one over the other, where the default mode would show
    // only the current one.
    pilha->setStackingMode(QStackedLayout::StackAll);
    Panel_SemInconsistencia = new widgets::Panel(area);
    Panel_SemInconsistencia->setObjectName(QStringLiteral("Panel_SemInconsistencia"));
    auto* semCol = new QVBoxLayout(Panel_SemInconsistencia);
    auto* sem = new QLabel(QStringLiteral("Sem Inconsistência"), Panel_SemInconsistencia);
    sem->setAlignment(Qt::AlignCenter);
    QFont fs = sem->font();
    fs.setPixelSize(28);
    fs.setBold(true);
    sem->setFont(fs);
    sem->setStyleSheet(QStringLiteral("color: #a0a0a0;"));
    semCol->addWidget(sem);

    // The source is owned by the form, but the query it follows belongs to p_; the destructor
    // separates them.
    DS_MovimentoExtrato = new widgets::DataSource(this);
    DS_MovimentoExtrato->setObjectName(QStringLiteral("DS_MovimentoExtrato"));
    DS_MovimentoExtrato->setDataSet(&p_.Q_MovimentoExtrato);
    View_Inconsistencia = new widgets::DBGrid(area);
    View_Inconsistencia->setObjectName(QStringLiteral("View_Inconsistencia"));
    View_Inconsistencia->setDataSource(DS_MovimentoExtrato);
    QList<widgets::GridColumn> colunas;
    // The history must stay column 0: the yellow delegate below and the read-only switch in
    // mostraEstado both address it by that number.
    colunas << widgets::GridColumn(QStringLiteral("historico"), QStringLiteral("Histórico"), 420);
    widgets::GridColumn documento(QStringLiteral("numero_documento"), QStringLiteral("Documento"), 170);
    documento.readOnly = true;
    widgets::GridColumn especie(QStringLiteral("desc_tipo"), QStringLiteral("Espécie"), 90);
    especie.readOnly = true;
    widgets::GridColumn valorCol(QStringLiteral("valor"), QStringLiteral("Valor"), 120,
                                 Qt::AlignRight | Qt::AlignVCenter);
    valorCol.readOnly = true;
    widgets::GridColumn marca(QStringLiteral("INCONSISTENCIA"), QStringLiteral("INCONSISTENCIA"));
    marca.readOnly = true;
    // Not for the user to see; the colour function below reads this field to mark the row.
    marca.visible = false;
    colunas << documento << especie << valorCol << marca;
    View_Inconsistencia->setColumns(colunas);
    // The grid as a whole accepts edits and the columns restrict them: only the history is left
    // open, and mostraEstado closes it too once the import can be saved.
    View_Inconsistencia->setReadOnly(false);
    // The view does not take ownership of a column delegate, so the grid is given as its parent
    // and deletes it.
    View_Inconsistencia->setItemDelegateForColumn(0, new FundoColuna(kAmareloHistorico, View_Inconsistencia));
    // View_InconsistenciaCustomDrawCell: the movements with espécie errors in red.
    View_Inconsistencia->setCellColor([](const QString&, const widgets::QueryModel::RowReader& linha) {
        const QString marca = linha(QStringLiteral("INCONSISTENCIA")).toString();
        if (marca == QLatin1String("E") || marca == QLatin1String("I")) return QColor(Qt::red);
        // An invalid colour: a row with another mark gets none from here.
        return QColor();
    });
    pilha->addWidget(Panel_SemInconsistencia);
    pilha->addWidget(View_Inconsistencia);
    // In a StackAll layout the current widget is raised to the front. Without this the panel,
    // added first, would lie over the grid and take its mouse clicks.
    pilha->setCurrentWidget(View_Inconsistencia);
    dias->addWidget(area, 1);
    // The rule that classified the current movement, so a clerk sees why a history was taken.
    Lbl_Regra = new QLabel(Client());
    Lbl_Regra->setObjectName(QStringLiteral("Lbl_Regra"));
    Lbl_Regra->setTextInteractionFlags(Qt::TextSelectableByMouse);
    dias->addWidget(Lbl_Regra);
    Lbl_Sugestao = new QLabel(Client());
    Lbl_Sugestao->setObjectName(QStringLiteral("Lbl_Sugestao"));
    Lbl_Sugestao->setWordWrap(true);
    Lbl_Sugestao->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Lbl_Sugestao->setStyleSheet(QStringLiteral("color: #000080;"));
    // mostraRegra hides it for each row, and mostraSugestao shows it again only when there is
    // something to suggest.
    Lbl_Sugestao->setVisible(false);
    dias->addWidget(Lbl_Sugestao);
    // Why a movement is inconsistent (a statement that already exists on its day, a history no rule
    // classifies), on the screen and not only in the report.
    Lbl_Motivo = new QLabel(Client());
    Lbl_Motivo->setObjectName(QStringLiteral("Lbl_Motivo"));
    Lbl_Motivo->setWordWrap(true);
    Lbl_Motivo->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QPalette vermelho = Lbl_Motivo->palette();
    vermelho.setColor(QPalette::WindowText, Qt::red);
    Lbl_Motivo->setPalette(vermelho);
    Lbl_Motivo->setVisible(false);
    dias->addWidget(Lbl_Motivo);
    // The handler already there is copied into the capture before the assignment and is called
    // first, so its work on the row is done when the labels are refreshed. A plain assignment
    // would lose it.
    p_.Q_MovimentoExtrato.afterScroll = [this, antes = p_.Q_MovimentoExtrato.afterScroll](dataset::Query& q) {
        if (antes) antes(q);
        mostraRegra();
    };
    meio->addLayout(dias, 1);

    Pn_Alterar = new widgets::Panel(Client());
    Pn_Alterar->setObjectName(QStringLiteral("Pn_Alterar"));
    auto* alt = new QVBoxLayout(Pn_Alterar);
    alt->setContentsMargins(0, 26, 0, 0);
    btnAlterar = new widgets::SpeedButton(QStringLiteral("Alterar"), Pn_Alterar);
    btnAlterar->setObjectName(QStringLiteral("btnAlterar"));
    btnAlterar->setToolTip(QStringLiteral("Alterar"));
    btnAlterar->setStyleSheet(QStringLiteral("QToolButton { color: #000080; font-weight: bold; }"
                                             "QToolButton:disabled { color: #a0a0a0; }"));
    btnAlterar->setFixedSize(72, 26);
    alt->addWidget(btnAlterar);
    B_AceitaSugestao = new widgets::SpeedButton(QStringLiteral("Sugestão"), Pn_Alterar);
    B_AceitaSugestao->setObjectName(QStringLiteral("B_AceitaSugestao"));
    B_AceitaSugestao->setToolTip(QStringLiteral("Aceita a regra sugerida para o histórico (F9)"));
    B_AceitaSugestao->setStyleSheet(btnAlterar->styleSheet());
    B_AceitaSugestao->setFixedSize(88, 26); // "Sugerencia", "Suggestion"
    // Enabled by mostraSugestao, row by row.
    B_AceitaSugestao->setEnabled(false);
    alt->addWidget(B_AceitaSugestao);
    alt->addStretch(1);
    AceitaSugestao1 = new QAction(this);
    AceitaSugestao1->setObjectName(QStringLiteral("AceitaSugestao1"));
    AceitaSugestao1->setShortcut(QKeySequence(Qt::Key_F9));
    // The key works wherever the focus is in this window, the grid included.
    AceitaSugestao1->setShortcutContext(Qt::WindowShortcut);
    // An action's shortcut is active only once the action belongs to a widget.
    addAction(AceitaSugestao1);
    meio->addWidget(Pn_Alterar);
    col->addLayout(meio, 1);

    auto* rodape = new QHBoxLayout;
    Lbl_Inconsistencia = new QLabel(Client());
    Lbl_Inconsistencia->setObjectName(QStringLiteral("Lbl_Inconsistencia"));
    QFont fi = Lbl_Inconsistencia->font();
    fi.setPixelSize(13);
    fi.setBold(true);
    Lbl_Inconsistencia->setFont(fi);
    Lbl_Inconsistencia->setWordWrap(true);
    rodape->addWidget(Lbl_Inconsistencia, 1);

    // The count reads with thousands points ("30.000"), as the amounts beside it.
    p_.Q_Total.afterOpen = [antes = p_.Q_Total.afterOpen](dataset::Query& q) {
        if (antes) antes(q);
        if (dataset::Field* f = q.findField(QStringLiteral("QTDE_LANCAMENTO")))
            f->setDisplayFormat(QStringLiteral("#,##0"));
    };
    DS_Total = new widgets::DataSource(this);
    DS_Total->setObjectName(QStringLiteral("DS_Total"));
    DS_Total->setDataSet(&p_.Q_Total);
    GroupBox_Totais = new QGroupBox(QStringLiteral("Totais"), Client());
    GroupBox_Totais->setObjectName(QStringLiteral("GroupBox_Totais"));
    auto* totais = new QHBoxLayout(GroupBox_Totais);
    DBT_QtdeLancamento = total(QStringLiteral("DBT_QtdeLancamento"), QStringLiteral("QTDE_LANCAMENTO"),
                               DS_Total, GroupBox_Totais);
    DBT_TotalDebito =
        total(QStringLiteral("DBT_TotalDebito"), QStringLiteral("TOTAL_DEBITO"), DS_Total, GroupBox_Totais);
    DBT_TotalCredito =
        total(QStringLiteral("DBT_TotalCredito"), QStringLiteral("TOTAL_CREDITO"), DS_Total, GroupBox_Totais);
    totais->addWidget(rotulo(QStringLiteral("Lançamentos"), GroupBox_Totais));
    totais->addWidget(DBT_QtdeLancamento);
    totais->addSpacing(12);
    totais->addWidget(rotulo(QStringLiteral("Débito"), GroupBox_Totais));
    totais->addWidget(DBT_TotalDebito);
    totais->addSpacing(12);
    totais->addWidget(rotulo(QStringLiteral("Crédito"), GroupBox_Totais));
    totais->addWidget(DBT_TotalCredito);
    rodape->addWidget(GroupBox_Totais);
    col->addLayout(rodape);

    // The handlers below can throw, for example dataset::Abort after a cancel, and all are tied
    // through connectGuarded; a new one that can throw belongs there too.
    widgets::connectGuarded(B_Grava, &QToolButton::clicked, this, [this] { B_GravaClick(); });
    widgets::connectGuarded(B_Inconsistencia, &QToolButton::clicked, this,
                            [this] { B_InconsistenciaClick(); });
    widgets::connectGuarded(btnAlterar, &QToolButton::clicked, this, [this] { btnAlterarClick(); });
    widgets::connectGuarded(B_AceitaSugestao, &QToolButton::clicked, this,
                            [this] { B_AceitaSugestaoClick(); });
    // The key works on any row: on one without a suggestion it says why nothing is saved.
    widgets::connectGuarded(AceitaSugestao1, &QAction::triggered, this, [this] { B_AceitaSugestaoClick(); });
    // currentChanged is also emitted when code changes the tabs, which is why montaAbas blocks the
    // signals of the bar.
    widgets::connectGuarded(TabControl_Data, &QTabBar::currentChanged, this,
                            [this](int) { TabControl_DataChange(); });

    setTabOrder(View_Inconsistencia, btnAlterar);
    // The toolbar's height is added, so the area below it keeps its 523 pixels whatever the
    // toolbar needs.
    resize(958, 523 + Panel_ToolBar->sizeHint().height());
}

TF_ExtratoBancarioImportacaoExtrato::~TF_ExtratoBancarioImportacaoExtrato() {
    // The data sources go before the queries they follow.
    View_Inconsistencia->setDataSource(nullptr);
    DS_MovimentoExtrato->setDataSet(nullptr);
    DS_Total->setDataSet(nullptr);
}

// The import is loaded once, but the state is drawn at every showing.
void TF_ExtratoBancarioImportacaoExtrato::FormShow() {
    TF_Single_Form5::FormShow();
    if (!carregado_) carrega();
    mostraEstado();
}

void TF_ExtratoBancarioImportacaoExtrato::carrega() {
    framework::CursorOcupado cursor;
    p_.FormShow();
    // Set only after p_.FormShow has returned: if it throws, the next showing loads again.
    carregado_ = true;
    QStringList notas;
    for (const NotaImportacao& n : p_.dialogo().notas())
        notas << n.texto;
    Lbl_Notas->setText(notas.join(QLatin1Char('\n')));
    Lbl_Notas->setVisible(!notas.isEmpty());
}

// p_ goes first because mostraEstado draws what podeGravar answers afterwards.
void TF_ExtratoBancarioImportacaoExtrato::HabilitaBotao() {
    p_.HabilitaBotao();
    mostraEstado();
}

void TF_ExtratoBancarioImportacaoExtrato::montaAbas() {
    // Removing and adding tabs changes the current one, and each change would run
    // TabControl_DataChange on a half-built bar. The block lasts until the method returns.
    const QSignalBlocker bloqueio(TabControl_Data);
    while (TabControl_Data->count() > 0)
        TabControl_Data->removeTab(0);
    for (const QDate& dia : p_.abas()) {
        const int i = TabControl_Data->addTab(dia.toString(QStringLiteral("dd/MM/yyyy")));
        // The days that hold an inconsistency stand out among the tabs.
        if (motivos_.diaComInconsistencia(dia)) TabControl_Data->setTabTextColor(i, Qt::red);
    }
    // A negative index, meaning no current day, selects the first tab. With no days at all the bar
    // ignores the index.
    TabControl_Data->setCurrentIndex(p_.abaAtual() < 0 ? 0 : p_.abaAtual());
    View_Inconsistencia->setVisible(true);
    Panel_SemInconsistencia->setVisible(true);
    Pn_Alterar->setVisible(true);
}

// Called after each scroll, tab change and check. The suggestion is cleared before anything else,
// so whichever way the method ends, that of the previous row does not linger.
void TF_ExtratoBancarioImportacaoExtrato::mostraRegra() {
    Lbl_Sugestao->clear();
    Lbl_Sugestao->setToolTip(QString());
    Lbl_Sugestao->setVisible(false);
    B_AceitaSugestao->setEnabled(false);
    if (!p_.Q_MovimentoExtrato.active() || p_.Q_MovimentoExtrato.isEmpty()) {
        Lbl_Regra->clear();
        Lbl_Motivo->clear();
        Lbl_Motivo->setVisible(false);
        return;
    }
    const std::optional<RegraMovimento> r = p_.RegraDoMovimento();
    // A suggestion is sought only for a history without a rule. It comes from the rules cached in
    // sugestoes_, so scrolling does not query the bank's rules for each row.
    if (!r) mostraSugestao();
    dataset::Query& m = p_.Q_MovimentoExtrato;
    // The reasons are found by day, history and document number, not by a key of the row.
    const QStringList motivos =
        motivos_.doMovimento(m.fieldByName(QStringLiteral("data_lancamento")).asDateTime().date(),
                             m.fieldByName(QStringLiteral("historico")).asString(),
                             m.fieldByName(QStringLiteral("numero_documento")).asString());
    QStringList linhas;
    for (const QString& motivo : motivos)
        linhas << widgets::translateText(motivo);
    Lbl_Motivo->setText(linhas.join(QLatin1Char('\n')));
    Lbl_Motivo->setVisible(!linhas.isEmpty());
    // The fixed sentence is translated first and the rule's text put in afterwards, so the data
    // never becomes part of the phrase to look up.
    Lbl_Regra->setText(
        r ? widgets::translateText(QStringLiteral("Regra: \"%1\" (%2)"))
                .arg(r->texto,
                     widgets::translateText(r->prefixo ? QStringLiteral("prefixo") : QStringLiteral("exata")))
          : widgets::translateText(QStringLiteral("Nenhuma regra classifica este histórico.")));
}

// Needs a current row; mostraRegra, its caller, has already made sure of one and has hidden the
// label.
void TF_ExtratoBancarioImportacaoExtrato::mostraSugestao() {
    dataset::Query& m = p_.Q_MovimentoExtrato;
    const auto s = sugestoes_.sugestao(m.fieldByName(QStringLiteral("banco")).asFloat(),
                                       m.fieldByName(QStringLiteral("historico")).asString(),
                                       m.fieldByName(QStringLiteral("tipo")).asString());
    if (!s) return;
    Lbl_Sugestao->setText(
        widgets::translateText(
            QStringLiteral("Sugestão: regra \"%1\" (%2 pontos), nova regra de prefixo \"%3\". "
                           "F9 aceita."))
            .arg(s->regra.texto)
            .arg(s->pontos)
            .arg(s->novaRegra));
    Lbl_Sugestao->setToolTip(s->nota());
    Lbl_Sugestao->setVisible(true);
    // Once the import can be saved the history column is read-only, and the button stays off with
    // it even though the suggestion is shown.
    B_AceitaSugestao->setEnabled(!p_.podeGravar());
}

// Brings the whole form in line with p_ after a load or a check. The order matters: the cached
// rules are dropped and the reasons read before montaAbas colours the tabs and mostraRegra fills
// the labels.
void TF_ExtratoBancarioImportacaoExtrato::mostraEstado() {
    // Rules another session saved since are taken into account from the next check on.
    sugestoes_.esquece();
    // One answer drives everything: either saving is open, or the report, the correction button
    // and the history column are.
    const bool grava = p_.podeGravar();
    B_Grava->setEnabled(grava);
    B_Inconsistencia->setEnabled(!grava);
    btnAlterar->setEnabled(!grava);
    // The column is changed as a copy and takes effect only when set back.
    widgets::GridColumn historico = View_Inconsistencia->column(0);
    historico.readOnly = grava;
    View_Inconsistencia->setColumn(0, historico);
    Lbl_Inconsistencia->setText(p_.textoSituacao());
    QPalette cor = Lbl_Inconsistencia->palette();
    cor.setColor(QPalette::WindowText, grava ? kVerdeSucesso : QColor(Qt::red));
    Lbl_Inconsistencia->setPalette(cor);
    motivos_.le(p_.dialogo().database());
    montaAbas();
    mostraRegra();
}

void TF_ExtratoBancarioImportacaoExtrato::TabControl_DataChange() {
    // p_ moves to the chosen day first. The labels are then refreshed explicitly, so they are
    // right whether or not the move raised afterScroll.
    p_.TabControl_DataChange(TabControl_Data->currentIndex());
    mostraRegra();
}

// The common frame of a correction and an accepted suggestion: mudanca makes the change and starts
// the check, and this method handles progress, cancel and the redraw. Other exceptions pass
// through without a redraw.
void TF_ExtratoBancarioImportacaoExtrato::verificaDeNovo(const std::function<void()>& mudanca) {
    // A history still in its cell editor is written to the row first.
    framework::semControleAtivo(this);
    AcompanhaProgresso progresso(this, p_.dialogo());
    try {
        mudanca();
    } catch (const ImportacaoCancelada&) {
        // The change is saved; the check it started is not complete, so the form stays as it was
        // (inconsistent) until the button runs it again.
        progresso.termina();
        DesfazTransacao(p_.dialogo().database());
        p_.dialogo().mensagens().aviso(QStringLiteral("Processo Cancelado!"));
        // Thrown instead of returning, so the caller also stops and mostraEstado below is not
        // reached.
        throw dataset::Abort();
    }
    progresso.termina();
    mostraEstado();
}

void TF_ExtratoBancarioImportacaoExtrato::btnAlterarClick() {
    // p_.btnAlterarClick both saves the histories typed in the grid and checks them again.
    verificaDeNovo([this] { p_.btnAlterarClick(); });
}

void TF_ExtratoBancarioImportacaoExtrato::B_AceitaSugestaoClick() {
    // The result is not needed: a refusal has changed nothing, and the redraw that follows is
    // harmless. The same sugestoes_ feeds the label, so a list dropped during the acceptance is
    // dropped for both.
    verificaDeNovo([this] { aceitaSugestao(p_, sugestoes_); });
}

void TF_ExtratoBancarioImportacaoExtrato::B_InconsistenciaClick() {
    framework::semControleAtivo(this);
    // Set before the call below, which may use it to show the report; the lambda holds this form
    // as the parent of the report.
    p_.mostraRelatorioInconsistencias = [this] {
        mostraInconsistenciasImportacao(this, p_.dialogo().Q_Inconsistencias);
    };
    {
        // The inner block ends the progress before mostraEstado redraws the form.
        AcompanhaProgresso progresso(this, p_.dialogo());
        try {
            p_.B_InconsistenciaClick();
        } catch (const ImportacaoCancelada&) {
            progresso.termina();
            DesfazTransacao(p_.dialogo().database());
            p_.dialogo().mensagens().aviso(QStringLiteral("Processo Cancelado!"));
            throw dataset::Abort();
        }
    }
    mostraEstado();
}

void TF_ExtratoBancarioImportacaoExtrato::B_GravaClick() {
    framework::semControleAtivo(this);
    // Declared outside the block, so that the progress and the busy cursor are gone before the
    // result is judged and the form closes.
    ResultadoGravacao r;
    {
        AcompanhaProgresso progresso(this, p_.dialogo());
        framework::CursorOcupado cursor;
        // A cancel is a failure of the write: rolled back and told ("Processo Cancelado!").
        r = p_.B_GravaClick();
    }
    // With any other result the form stays open, and the user can correct the import or try again.
    if (r == ResultadoGravacao::Gravado) setModalResult(widgets::mrOk);
}

void TF_ExtratoBancarioImportacaoExtrato::B_SairClick() {
    // p_ may refuse the exit; the base class, which carries it out, is then not called.
    if (!p_.B_SairClick()) return;
    TF_Single_Form5::B_SairClick();
}

} // namespace vorta::extrato
