// The statement import dialog (see extratobancarioimportar.h).
#include "extrato/importar/extratobancarioimportar.h"

#include "base/error.h"
#include "dataset/abort.h"
#include "dataset/database.h"
#include "dataset/query.h"
#include "extrato/importacao/etapasimportacao.h"
#include "extrato/importar/extratobancarioimportacaoextrato.h"
#include "extrato/importar/progressoimportacao.h"
#include "framework/barra.h"
#include "globals/globals.h"
#include "widgets/controls.h"
#include "widgets/guard.h"

#include <QDesktopServices>
#include <QFile>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>

namespace vorta::extrato {

// Runs the import of a bank statement file for one current account: the dialog collects the file,
// its layout and an optional period, hands them to a SessaoImportacao and starts
// ConfirmaImportacao under a progress window. The session reaches back through two callbacks set
// in the constructor: one opens the review form on the same session, the other ends the dialog
// with mrOk. Messages pass through MensageiroTela, which ends the progress before showing a box
// and may add a hint about the layout. The order of the layout radio items is shared by the click
// handlers, the cast to LayoutImportacao and the texts layoutProvavel returns.
QPointer<TF_ExtratoBancarioImportar> F_ExtratoBancarioImportar;

namespace {

ContaImportacao paraSessao(const ContaDoExtrato& c) {
    ContaImportacao r;
    r.sequencial = c.Sequencial_Conta_Corrente;
    r.sequencialAgencia = c.sequencial_agencia;
    r.contaDigito = c.CONTADIGITO;
    r.codigoBanco = c.L_Banco;
    r.codigoAgencia = c.CODIGO_AGENCIA;
    return r;
}

// Text and pattern alternate, separated by bars. The order of the pairs matters: b_arquivoClick
// selects them by a position counted from 1, so .ret is 1, .txt is 2 and .ofx is 3.
const QString kFiltro = QStringLiteral(
    "Arquivos Texto (*.ret)|*.ret|Arquivos Texto (*.txt)|*.txt|Arquivos OFX (*.ofx)|*.ofx|Todos (*.*)|*.*");

} // namespace

// Reads the account together with its agency by key and throws a Refusal when the join gives no
// row. CONTADIGITO gets the dash only when there is a digit: number 12345 with digit 6 reads
// "12345-6", with a null digit just "12345".
ContaDoExtrato leContaDoExtrato(double sequencialContaCorrente) {
    dataset::Query q(QStringLiteral("Q_Conta"));
    q.sql() << "SELECT C.SEQUENCIAL_CONTA_CORRENTE, A.SEQUENCIAL_AGENCIA,"
            << "       C.NUMERO_CONTA || DECODE(C.DIGITO, NULL, '', '-' || C.DIGITO) CONTADIGITO,"
            << "       A.CODIGO_BANCO, A.CODIGO_AGENCIA"
            << "  FROM VORTA_FIN.CONTA_CORRENTE C, VORTA_FIN.AGENCIA A"
            << " WHERE C.SEQUENCIAL_AGENCIA = A.SEQUENCIAL_AGENCIA"
            << "   AND C.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE";
    q.paramByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).setAsFloat(sequencialContaCorrente);
    q.open();
    // The key is a double; the cast to qint64 makes the message show it as a whole number, where a
    // large double could appear in exponent form.
    if (q.isEmpty())
        throw Error(ErrorKind::Refusal,
                    QStringLiteral("Conta corrente %1 não cadastrada.").arg(qint64(sequencialContaCorrente)));
    ContaDoExtrato c;
    c.Sequencial_Conta_Corrente = q.fieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).asFloat();
    c.sequencial_agencia = q.fieldByName(QStringLiteral("SEQUENCIAL_AGENCIA")).asFloat();
    c.CONTADIGITO = q.fieldByName(QStringLiteral("CONTADIGITO")).asString();
    c.L_Banco = q.fieldByName(QStringLiteral("CODIGO_BANCO")).asString();
    c.CODIGO_AGENCIA = q.fieldByName(QStringLiteral("CODIGO_AGENCIA")).asString();
    return c;
}

// Guesses the layout from the content alone: OFX by its markers, the two fixed-width layouts by
// the length of the first line that isn't empty. An empty result means no guess, also when the
// file can't be opened. The names returned must equal the item texts of RadioGroup1, because
// mostra compares them with the chosen one.
QString layoutProvavel(const QString& arquivo) {
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) return {};
    // The first 64 KiB are enough for the markers and the first line, so a large file isn't loaded
    // whole.
    const QByteArray inicio = f.read(qint64(64) * 1024);
    if (inicio.contains("OFXHEADER") || inicio.toUpper().contains("<OFX>")) return QStringLiteral("OFX");
    for (QByteArray linha : inicio.split('\n')) {
        // With CRLF line ends the split leaves the \r in place, and a 240-byte record would
        // measure 241 and match nothing.
        if (linha.endsWith('\r')) linha.chop(1);
        if (linha.isEmpty()) continue;
        if (linha.size() == 240) return QStringLiteral("Padrão Febraban");
        if (linha.size() == 200) return QStringLiteral("TXT");
        // The first line with content decides; a different length ends the guess instead of trying
        // later lines.
        return {};
    }
    return {};
}

RespostaMensagem MensageiroTela::mostra(const Mensagem& mensagem) {
    // The box needs the input the progress window holds back.
    AcompanhaProgresso::terminaAtual();
    Mensagem m = mensagem;
    // The hint depends on this exact text, so rewording the message where it is raised would
    // silently drop it. It is added only when the guess differs from the choice: a file with
    // 240-byte lines imported as "TXT" is told to use "Padrão Febraban", while one already
    // imported as that gets the plain message.
    if (m.texto == QLatin1String("Estrutura do arquivo inválida!") && !arquivo.isEmpty()) {
        const QString provavel = layoutProvavel(arquivo);
        if (!provavel.isEmpty() && provavel != layoutEscolhido)
            m.texto += QStringLiteral(
                           "\rO arquivo parece ser do layout \"%1\": escolha esse layout e importe de novo.")
                           .arg(provavel);
    }
    if (m.icone == IconeMensagem::Nenhum && m.botoes == BotoesMensagem::Ok) {
        widgets::ShowMessage(m.texto);
        return RespostaMensagem::Ok;
    }
    widgets::MsgType tipo = widgets::MsgType::Information;
    switch (m.icone) {
    case IconeMensagem::Aviso:
        tipo = widgets::MsgType::Warning;
        break;
    case IconeMensagem::Erro:
        tipo = widgets::MsgType::Error;
        break;
    case IconeMensagem::Confirmacao:
        tipo = widgets::MsgType::Confirmation;
        break;
    case IconeMensagem::Nenhum:
        tipo = widgets::MsgType::Custom;
        break;
    // Information is already the initial value of tipo.
    case IconeMensagem::Informacao:
        break;
    }
    const widgets::MsgButtons botoes = m.botoes == BotoesMensagem::SimNao
                                           ? widgets::MsgButtons(widgets::mbYes | widgets::mbNo)
                                           : widgets::mbOK;
    const int r = widgets::MessageDlg(m.texto, tipo, botoes);
    if (r == widgets::mrYes) return RespostaMensagem::Sim;
    if (r == widgets::mrNo) return RespostaMensagem::Nao;
    // Any result other than yes or no lands here. For a yes/no question it counts as Nao, so
    // dismissing the box never confirms anything.
    return m.botoes == BotoesMensagem::SimNao ? RespostaMensagem::Nao : RespostaMensagem::Ok;
}

// Turns the bar-separated Filter into one Qt filter per pair, in the same order, so that
// FilterIndex still points at the right entry.
QStringList TOpenDialog::filtrosQt() const {
    const QStringList partes = Filter.split(QLatin1Char('|'));
    QStringList r;
    // The bound i + 1 drops a last text without a pattern; an empty Filter splits into a single
    // part and gives an empty list.
    for (qsizetype i = 0; i + 1 < partes.size(); i += 2) {
        // "Arquivos OFX (*.ofx)" names its pattern already; otherwise it is added.
        QString texto = partes[i];
        QString padrao = QString(partes[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '));
        if (padrao == QLatin1String("*.*")) padrao = QStringLiteral("*");
        if (!texto.contains(QLatin1Char('(')))
            texto += QStringLiteral(" (%1)").arg(padrao);
        else
            texto = texto.left(texto.indexOf(QLatin1Char('('))) + QStringLiteral("(%1)").arg(padrao);
        r << texto;
    }
    return r;
}

// Returns false when nothing was chosen and leaves FileName as it was.
bool TOpenDialog::Execute() {
    const QStringList filtros = filtrosQt();
    widgets::FileRequest pedido;
    pedido.caption = Title;
    pedido.filter = filtros.join(QStringLiteral(";;"));
    // FilterIndex counts from 1, so 3 takes filtros[2]; a value outside the list preselects no
    // filter.
    if (FilterIndex >= 1 && FilterIndex <= filtros.size()) pedido.selectedFilter = filtros[FilterIndex - 1];
    pedido.defaultSuffix = DefaultExt;
    const QString escolhido = widgets::dialogs().openFile(pedido);
    if (escolhido.isEmpty()) return false;
    FileName = escolhido;
    return true;
}

// Builds the session before the controls and throws a Module error if the Data_Base connection
// isn't found, so no dialog exists without a database.
TF_ExtratoBancarioImportar::TF_ExtratoBancarioImportar(const ContaDoExtrato& conta, QWidget* parent)
    : TFilter5(parent), conta_(conta) {
    setObjectName(QStringLiteral("F_ExtratoBancarioImportar"));
    setCaption(QStringLiteral("Informe o arquivo do extrato a ser importado..."));
    dataset::Database* db = dataset::Database::find(QStringLiteral("Data_Base"));
    if (!db) throw Error(ErrorKind::Module, QStringLiteral("A conexão Data_Base não está aberta."));
    sessao_ = std::make_unique<SessaoImportacao>(*db, mensageiro_);
    sessao_->setConta(paraSessao(conta_));
    // Both callbacks capture this, which holds because the dialog owns the session and destroys it
    // in its own destructor.
    sessao_->Tela_ImportacaoExtrato = [this] { Tela_ImportacaoExtrato(); };
    sessao_->aoFechar = [this] { setModalResult(widgets::mrOk); };

    const framework::Barra barra{Panel_ToolBar, Panel_TopToolBar, ToolBar1, Bevel_Panel};
    ToolButton1 = framework::criaDivisor(barra, QStringLiteral("ToolButton1"));
    B_LayoutTXT = framework::criaBotao(barra, QStringLiteral("B_LayoutTXT"), QStringLiteral("&Layout TXT"),
                                       QStringLiteral("Descrição do layout TXT"), 90);

    auto* grade = new QGridLayout(Client());
    grade->setContentsMargins(12, 12, 12, 12);
    grade->setHorizontalSpacing(8);
    grade->setVerticalSpacing(12);

    Label1 = new QLabel(QStringLiteral("Arquivo "), Client());
    Label1->setObjectName(QStringLiteral("Label1"));
    edArquivo = new widgets::Edit(Client());
    edArquivo->setObjectName(QStringLiteral("edArquivo"));
    Label1->setBuddy(edArquivo);
    b_arquivo = new widgets::SpeedButton(Client());
    b_arquivo->setObjectName(QStringLiteral("b_arquivo"));
    b_arquivo->setToolTip(QStringLiteral("Pesquisa Número das Contas"));
    b_arquivo->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    b_arquivo->setAutoRaise(true);
    b_arquivo->setFixedSize(24, 22);
    auto* linhaArquivo = new QHBoxLayout;
    linhaArquivo->setSpacing(4);
    linhaArquivo->addWidget(Label1);
    linhaArquivo->addWidget(edArquivo, 1);
    linhaArquivo->addWidget(b_arquivo);
    grade->addLayout(linhaArquivo, 0, 0, 1, 2);

    RadioGroup1 = new widgets::RadioGroup(Client());
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setTitle(QStringLiteral("Layout do Arquivo"));
    // The positions are used elsewhere as numbers: 0 Febraban, 1 OFX, 2 TXT. A new or moved item
    // must be matched in b_arquivoClick, in the tests for index 2 and in LayoutImportacao.
    RadioGroup1->setItems({QStringLiteral("Padrão Febraban"), QStringLiteral("OFX"), QStringLiteral("TXT")});
    RadioGroup1->setItemIndex(0);
    grade->addWidget(RadioGroup1, 1, 0);

    rdgOpcoesImportacao = new widgets::RadioGroup(Client());
    rdgOpcoesImportacao->setObjectName(QStringLiteral("rdgOpcoesImportacao"));
    rdgOpcoesImportacao->setTitle(QStringLiteral("Opções de Importação"));
    rdgOpcoesImportacao->setItems(
        {QStringLiteral("Toda movimentação do Arquivo"), QStringLiteral("Somente período")});
    edtDataInicial = new widgets::DateEdit(rdgOpcoesImportacao);
    edtDataInicial->setObjectName(QStringLiteral("edtDataInicial"));
    edtDataFinal = new widgets::DateEdit(rdgOpcoesImportacao);
    edtDataFinal->setObjectName(QStringLiteral("edtDataFinal"));
    auto* linhaDatas = new QHBoxLayout;
    linhaDatas->setContentsMargins(20, 0, 0, 0);
    linhaDatas->addWidget(edtDataInicial);
    linhaDatas->addWidget(edtDataFinal);
    linhaDatas->addStretch(1);
    // Places the dates below the two options, inside the group. The cast is unchecked and needs
    // RadioGroup to keep its items in a QVBoxLayout.
    static_cast<QVBoxLayout*>(rdgOpcoesImportacao->layout())->addLayout(linhaDatas);
    rdgOpcoesImportacao->setItemIndex(0);
    grade->addWidget(rdgOpcoesImportacao, 1, 1);
    grade->setColumnStretch(0, 2);
    grade->setColumnStretch(1, 3);
    grade->setRowStretch(2, 1);

    OpenDialog1 = new TOpenDialog(this);
    OpenDialog1->setObjectName(QStringLiteral("OpenDialog1"));
    OpenDialog1->Title = QStringLiteral("Selecione o arquivo a ser importado");
    OpenDialog1->DefaultExt = QStringLiteral("ret");
    OpenDialog1->Filter = kFiltro;

    edtDataInicial->setValue(QDate::currentDate());
    edtDataFinal->setValue(QDate::currentDate());
    edtDataInicial->setEnabled(false);
    edtDataFinal->setEnabled(false);
    B_LayoutTXT->setVisible(false);

    setTabOrder(edArquivo, b_arquivo);
    setTabOrder(b_arquivo, RadioGroup1);
    setTabOrder(RadioGroup1, rdgOpcoesImportacao);
    setTabOrder(rdgOpcoesImportacao, edtDataInicial);
    setTabOrder(edtDataInicial, edtDataFinal);

    // Connected after the initial indexes are set, so the handlers don't run during construction.
    widgets::connectGuarded(RadioGroup1, &widgets::RadioGroup::itemIndexChanged, this,
                            [this](int) { RadioGroup1Click(); });
    widgets::connectGuarded(rdgOpcoesImportacao, &widgets::RadioGroup::itemIndexChanged, this,
                            [this](int) { rdgOpcoesImportacaoClick(); });
    widgets::connectGuarded(b_arquivo, &QToolButton::clicked, this, [this] { b_arquivoClick(); });
    widgets::connectGuarded(B_LayoutTXT, &QToolButton::clicked, this, [this] { B_LayoutTXTClick(); });

    // The client area keeps its height whatever the toolbar needs: a hint of 40 gives a total of
    // 302.
    setFixedSize(545, 262 + Panel_ToolBar->sizeHint().height());
}

// The progress was built on the session, so it goes first; both go while the messenger and the
// other members still exist.
TF_ExtratoBancarioImportar::~TF_ExtratoBancarioImportar() {
    progresso_.reset();
    sessao_.reset();
}

// Showing the form resets the import option and the dates, but keeps the chosen layout and file
// name. The dates are disabled explicitly, so the result doesn't depend on setItemIndex firing the
// handler when the index is already 0.
void TF_ExtratoBancarioImportar::FormShow() {
    sequencial_agencia = conta_.sequencial_agencia;
    B_LayoutTXT->setVisible(RadioGroup1->itemIndex() == 2);
    edtDataInicial->setValue(QDate::currentDate());
    edtDataFinal->setValue(QDate::currentDate());
    rdgOpcoesImportacao->setItemIndex(0);
    edtDataInicial->setEnabled(false);
    edtDataFinal->setEnabled(false);
    edArquivo->setFocus();
}

void TF_ExtratoBancarioImportar::RadioGroup1Click() {
    B_LayoutTXT->setVisible(RadioGroup1->itemIndex() == 2);
}

// Starts from disabled dates set to today and enables them only for "Somente período". Going back
// to the whole file therefore discards typed dates.
void TF_ExtratoBancarioImportar::rdgOpcoesImportacaoClick() {
    edtDataInicial->setEnabled(false);
    edtDataFinal->setEnabled(false);
    edtDataInicial->setValue(QDate::currentDate());
    edtDataFinal->setValue(QDate::currentDate());
    if (rdgOpcoesImportacao->itemIndex() == 1) {
        edtDataInicial->setEnabled(true);
        edtDataFinal->setEnabled(true);
    }
}

// Matches the suffix and the preselected filter to the layout. Radio positions and filter
// positions differ: OFX is item 1 but filter 3. With no layout selected the .ret defaults apply,
// and a cancelled dialog keeps the path already in the field.
void TF_ExtratoBancarioImportar::b_arquivoClick() {
    switch (RadioGroup1->itemIndex()) {
    case 1:
        OpenDialog1->DefaultExt = QStringLiteral("ofx");
        OpenDialog1->FilterIndex = 3;
        break;
    case 2:
        OpenDialog1->DefaultExt = QStringLiteral("txt");
        OpenDialog1->FilterIndex = 2;
        break;
    default:
        OpenDialog1->DefaultExt = QStringLiteral("ret");
        OpenDialog1->FilterIndex = 1;
        break;
    }
    if (OpenDialog1->Execute()) edArquivo->setText(OpenDialog1->FileName);
}

void TF_ExtratoBancarioImportar::B_LayoutTXTClick() {
    const QString site = module::LeConfig(QStringLiteral("SITE_SUPORTE")).toString();
    // The configured base is joined to the path as it stands, so it has to end with a slash.
    QDesktopServices::openUrl(QUrl(site + QStringLiteral("leiame/LayoutExtatoBancarioTXT.pdf")));
}

// Copies the controls into the session and the messenger, then runs the import. Failures leave as
// exceptions, and each way out of the import drops the progress window.
void TF_ExtratoBancarioImportar::SpeedButton2Click() {
    framework::semControleAtivo(this);
    SessaoImportacao& s = *sessao_;
    s.setArquivo(edArquivo->text());
    // With no item selected the index is -1, which qBound turns into 0, the Febraban layout. The
    // cast relies on the enum following the order of the radio items.
    s.setLayout(LayoutImportacao(qBound(0, RadioGroup1->itemIndex(), 2)));
    // Gives mostra what it needs for the layout hint; both values must be set before the import
    // can raise a message.
    mensageiro_.arquivo = edArquivo->text();
    mensageiro_.layoutEscolhido =
        RadioGroup1->itemIndex() >= 0 ? RadioGroup1->items().value(RadioGroup1->itemIndex()) : QString();
    const bool periodo = rdgOpcoesImportacao->itemIndex() == 1;
    // A date left empty names no period at all.
    if (periodo && (edtDataInicial->isEmpty() || edtDataFinal->isEmpty())) {
        // The message comes first because Abort carries no text of its own here. The focus goes to
        // the first of the two dates that is empty.
        mensageiro_.erro(QStringLiteral("Informe a Data Inicial e a Data Final do período a ser importado."));
        (edtDataInicial->isEmpty() ? edtDataInicial : edtDataFinal)->setFocus();
        throw dataset::Abort();
    }
    s.setPeriodo(edtDataInicial->value(), edtDataFinal->value());
    // setPeriodo runs for both options, so the whole-file choice has to come after it to have the
    // last word.
    if (!periodo) s.setArquivoInteiro();
    Sequencial_Conta_Corrente = conta_.Sequencial_Conta_Corrente;

    progresso_ = std::make_unique<AcompanhaProgresso>(this, s);
    try {
        ConfirmaImportacao(s);
    } catch (const ImportacaoCancelada&) {
        // The progress window goes before the transaction is undone and the notice shown. The
        // cancel then continues as an Abort, so callers handle a single kind of silent stop.
        progresso_.reset();
        DesfazTransacao(s.database());
        mensageiro_.aviso(QStringLiteral("Processo Cancelado!"));
        throw dataset::Abort();
    } catch (const dataset::Abort&) {
        progresso_.reset();
        // Points to the start date when the period is reversed, for example from the 10th to the
        // 1st of the same month. Equal dates pass, and so does the whole-file option, where both
        // dates are today.
        if (!(edtDataFinal->value() >= edtDataInicial->value())) edtDataInicial->setFocus();
        throw;
    } catch (...) {
        progresso_.reset();
        throw;
    }
    // The pointer may already be empty, since Tela_ImportacaoExtrato drops the progress before
    // opening the review; a second reset does nothing.
    progresso_.reset();
}

// Opens the review on the dialog's own session, so it sees the movements this import staged. The
// form has no parent and is deleted here on both the normal and the failing path.
void TF_ExtratoBancarioImportar::Tela_ImportacaoExtrato() {
    QPointer<TF_ExtratoBancarioImportacaoExtrato> f = new TF_ExtratoBancarioImportacaoExtrato(*sessao_);
    F_ExtratoBancarioImportacaoExtrato = f;
    f->Lbl_Conta->setText(conta_.CONTADIGITO);
    f->Lbl_Banco->setText(conta_.L_Banco);
    f->Lbl_Agencia->setText(conta_.CODIGO_AGENCIA);
    try {
        // The review's reading of a large import still shows the import's progress; the
        // progress ends where the review opens, a form of its own.
        f->carrega();
        progresso_.reset();
        f->showModal();
    } catch (...) {
        delete f.data();
        throw;
    }
    // The QPointer is null if the form was already freed while it was shown, and deleting null
    // does nothing. The global pointer clears itself in the same way.
    delete f.data();
}

// Tells the caller that the dialog is closing without looking at the modal result, so a caller
// that refreshes its data does so after a cancel too.
void TF_ExtratoBancarioImportar::FormClose(widgets::CloseAction& action) {
    Q_UNUSED(action);
    if (aoFechar) aoFechar();
}

// The callback is stored before the form is shown, because FormClose reads it when the dialog
// closes; an empty one is skipped there.
void abreImportacao(QWidget* parent, const ContaDoExtrato& conta, std::function<void()> aoFechar) {
    QPointer<TF_ExtratoBancarioImportar> f = new TF_ExtratoBancarioImportar(conta, parent);
    F_ExtratoBancarioImportar = f;
    f->aoFechar = std::move(aoFechar);
    widgets::Form::showModalOnce(f);
}

} // namespace vorta::extrato
