// Handlers of the parameters detail screen: show sequence, enabling rules, key filters, the code
// look-ups (table-driven, plus the few that check more than one thing), the save pre-checks, and the
// screen as the record rules see it.
#include "detalhe.h"

#include "avisa.h"

#include "formularios.h"
#include "pesquisas.h"

#include "dataset/abort.h"
#include "dataset/database.h"
#include "dataset/field.h"
#include "framework/pesquisaglobal5.h"
#include "globals/globals.h"
#include "widgets/controls.h"
#include "widgets/datasource.h"
#include "widgets/dbcontrols.h"
#include "widgets/dbgrid.h"
#include "widgets/dialogs.h"
#include "widgets/guard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>

namespace vorta::parametros {

using dataset::DataSetState;
using dataset::Value;
using namespace widgets;

namespace {

// Calls a handler for the key presses of a control; true from the handler drops the key.
class FiltroTecla : public QObject {
public:
    // The filter is a child of the control it watches, so Qt frees it together with that control
    // and nobody has to keep a pointer to it.
    FiltroTecla(QWidget* w, std::function<bool(QKeyEvent*)> f) : QObject(w), f_(std::move(f)) {
        w->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        // Returning false hands the event on to the control, so focus, mouse and key release
        // events pass untouched.
        if (e->type() != QEvent::KeyPress) return false;
        bool largar = false;
        // largar starts as false, so a handler that is cut short before it returns does not drop
        // the key. The watched control, being the parent, is what guarded receives as context.
        guarded(parent(), [&] { largar = f_(static_cast<QKeyEvent*>(e)); });
        return largar;
    }

private:
    std::function<bool(QKeyEvent*)> f_;
};

void aoTeclar(QWidget* w, std::function<bool(QKeyEvent*)> f) {
    // A null control is accepted and simply gets no filter, so a look-up by name that finds
    // nothing does no harm here.
    if (w) new FiltroTecla(w, std::move(f));
}

// Digits and Backspace only.
bool soDigitos(QKeyEvent* e) {
    // True means drop the key. Keys without text, such as the arrows, pass, and so do control
    // characters such as Tab because they are not printable. "7" gives false and is typed; "a" is
    // printable but no digit, gives true and is dropped.
    if (e->key() == Qt::Key_Backspace || e->text().isEmpty()) return false;
    const QChar c = e->text().at(0);
    return !(c >= QLatin1Char('0') && c <= QLatin1Char('9')) && c.isPrint();
}

// Neither digits nor capital letters A to Z.
bool semDigitoNemMaiuscula(QKeyEvent* e) {
    // As in soDigitos, true drops the key, but here the listed ranges are the ones refused. "7"
    // and "B" are dropped, while ";" and a lower-case "b" are typed.
    if (e->text().isEmpty()) return false;
    const QChar c = e->text().at(0);
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

// The text typed into a data edit reaches its field before an exit check reads the field (the check
// runs before the edit's own end of editing).
void confirma(QWidget* w) {
    // Text that was not modified is not written again. The flag is cleared after the write, so the
    // same text does not count as pending a second time. Widgets that are not a DBEdit, and null,
    // are ignored.
    if (auto* e = qobject_cast<DBEdit*>(w); e && e->isModified()) {
        e->link()->writeText(e->text());
        e->setModified(false);
    }
}

void aviso(const QString& texto) {
    MessageDlg(texto, MsgType::Warning, mbOK);
}

} // namespace

TF_ParametroFinanceiroDetalhe::TF_ParametroFinanceiroDetalhe(DataSource* ds, QWidget* parent)
    : TCF_ParametroFinanceiroDetalhe(ds, parent) {
    // FormCreate: the three owned forms.
    F_ParametroFinanceiroDetalheEmpenho = std::make_unique<TF_ParametroFinanceiroDetalheEmpenho>(this);
    // Each of these forms has this screen as its Qt parent and is also held by a unique_ptr.
    // Deleting one through the pointer takes it off the parent's child list, so it is not freed
    // twice.
    F_ParametroFechamentoFreteComissao = std::make_unique<TF_ParametroFechamentoFreteComissao>(this);
    F_ParametroDuplicataFactoring = std::make_unique<TF_ParametroDuplicataFactoring>(this);

    ligaPesquisas();
    ligaPesquisasAvulsas();
    ligaListas();

    // The signal is clicked, which setChecked does not emit. Code that ticks a radio button
    // itself, as FormShow and TabSheet3Show do, must therefore call aplicaHistorico afterwards.
    connectGuarded(RadioButton1, &QRadioButton::clicked, this, [this] { RadioButton1Click(); });
    connectGuarded(RadioButton2, &QRadioButton::clicked, this, [this] { RadioButton2Click(); });
    connectGuarded(RadioButton3, &QRadioButton::clicked, this, [this] { RadioButton3Click(); });
    connectGuarded(RadioButton4, &QRadioButton::clicked, this, [this] { RadioButton4Click(); });
    // currentChanged also fires when code switches the page, so FormShow can come through here as
    // well. The page is compared by widget, not by index, which keeps the rule right if the tabs
    // are reordered.
    connectGuarded(PageControl1, &QTabWidget::currentChanged, this, [this](int i) {
        if (PageControl1->widget(i) == TabSheet3) TabSheet3Show();
    });
    connectGuarded(controle<DBCheckBox>(QStringLiteral("chkRetirada")), &QCheckBox::clicked, this,
                   [this] { chkRetiradaClick(); });
    connectGuarded(controle<DBCheckBox>(QStringLiteral("ckbAlterarVencimentoTituloPDV")), &QCheckBox::clicked,
                   this, [this] { ckbAlterarVencimentoTituloPDVClick(); });
    connectGuarded(controle<DBCheckBox>(QStringLiteral("ckbObrigatorioAprovacaoTituloReceberManual")),
                   &QCheckBox::clicked, this, [this] { ckbObrigatorioAprovacaoTituloReceberManualClick(); });
    // clicked carries the new check state, which goes straight in as the status. Unticking while
    // the record is being edited therefore clears the stored auto text too.
    connectGuarded(controle<DBCheckBox>(QStringLiteral("cbNessecitaAprovacaoWorkFlowPag")),
                   &QCheckBox::clicked, this, [this](bool b) { habilitaAutoTextoPagar(b); });
    connectGuarded(controle<DBCheckBox>(QStringLiteral("cbNessecitaAprovacaoWorkFlowRec")),
                   &QCheckBox::clicked, this, [this](bool b) { habilitaAutoTextoReceber(b); });
    connectGuarded(controle<DBCheckBox>(QStringLiteral("DBCheckBox56")), &QCheckBox::clicked, this,
                   [this] { DBCheckBox56Click(); });
    // This rule follows the field and not the check box: just the value 1 switches it on, and a
    // screen without a dataset counts as off.
    connectGuarded(controle<DBCheckBox>(QStringLiteral("ckbUtilizaControleVencimentoDiasFixos")),
                   &QCheckBox::clicked, this, [this] {
                       auto* q = registro();
                       habilitaControleVencimentoDiasFixos(
                           q &&
                           q->fieldByName(QStringLiteral("UTILIZA_CTRL_VECTO_DIAS_FIXOS")).asInteger() == 1);
                   });

    aoTeclar(edit(QStringLiteral("DBEdit49")), soDigitos);
    aoTeclar(edit(QStringLiteral("detFormatoReceber")), soDigitos);
    aoTeclar(edit(QStringLiteral("detSeparadorReceber")), semDigitoNemMaiuscula);
}

// The resets are written out because members would otherwise be destroyed after this body, in
// reverse order of declaration. The search dialog is created without a parent, so it has to be
// deleted here; deleting null is harmless if no search was ever opened.
TF_ParametroFinanceiroDetalhe::~TF_ParametroFinanceiroDetalhe() {
    // FormDestroy: the owned forms go first, while the lists they show still exist.
    F_ParametroFinanceiroDetalheEmpenho.reset();
    F_ParametroFechamentoFreteComissao.reset();
    F_ParametroDuplicataFactoring.reset();
    delete pesquisa_.data();
}

framework::TF_PesquisaGlobal5& TF_ParametroFinanceiroDetalhe::pesquisa() {
    // The dialog is built at the first search and then reused by the later ones. The reference
    // belongs to this screen, so callers must not delete it.
    if (!pesquisa_) pesquisa_ = new framework::TF_PesquisaGlobal5();
    return *pesquisa_;
}

dataset::Query* TF_ParametroFinanceiroDetalhe::registro() const {
    // The result may be null, when there is no data source or when it has no dataset, so callers
    // check it before touching a field.
    return DS_MainTable ? DS_MainTable->dataSet() : nullptr;
}

bool TF_ParametroFinanceiroDetalhe::editandoRegistro() const {
    dataset::Query* q = registro();
    // This is the guard the enabling rules use before clearing fields: a record that is merely
    // being browsed must not be written. Without a dataset the answer is false.
    return q && (q->state() == DataSetState::Edit || q->state() == DataSetState::Insert);
}

void TF_ParametroFinanceiroDetalhe::cor(QWidget* w, bool branco) {
    if (!w) return;
    QPalette p = w->palette();
    // Only the Base colour changes, which is the background of the text area. An edit that is
    // locked takes the Button colour of this screen and so looks like part of the form.
    p.setColor(QPalette::Base, branco ? QColor(Qt::white) : palette().color(QPalette::Button));
    w->setPalette(p);
}

// ---- show sequence ----------------------------------------------------------------------------

void TF_ParametroFinanceiroDetalhe::FormShow() {
    TF_DetailGrid5::FormShow();
    dataset::Query* q = registro();
    // Without an open dataset the screen keeps what the inherited show did. Everything below reads
    // fields and needs the record.
    if (!q || !q->active()) return;
    auto campo = [q](const char* n) -> dataset::Field& { return q->fieldByName(QString::fromLatin1(n)); };
    pgctrlParams->setCurrentIndex(0);
    chkRetiradaClick();
    // If this really changes the page, currentChanged runs TabSheet3Show at once. If the page was
    // already current no signal comes, so the history rules are applied again further down in
    // either case.
    PageControl1->setCurrentWidget(TabSheet3);

    // DBEdit1 holds CODIGO_EMPRESA, which can be entered or searched just while the record is
    // being inserted. On an existing record both the edit and its button are disabled.
    const bool novo = q->state() == DataSetState::Insert;
    edit(QStringLiteral("DBEdit1"))->setEnabled(novo);
    botao(QStringLiteral("SpeedButton1"))->setEnabled(novo);
    if (novo && edit(QStringLiteral("DBEdit1"))->isVisible()) edit(QStringLiteral("DBEdit1"))->setFocus();

    abreEmpenhos();

    // The history radio buttons follow the stored values.
    if (campo("DATA_INICIO_HISTORICO_CLIENTE").isNull() && !campo("DIA_INICIO_HISTORICO_CLIENTE").isNull())
        RadioButton2->setChecked(true);
    else if (!campo("DATA_INICIO_HISTORICO_CLIENTE").isNull())
        RadioButton1->setChecked(true);
    // The end of the period follows the same rule as the start: a stored date wins over a stored
    // number of days. When both fields are null the radio buttons stay as they were.
    if (campo("DATA_FIM_HISTORICO_CLIENTE").isNull() && !campo("DIA_FIM_HISTORICO_CLIENTE").isNull())
        RadioButton4->setChecked(true);
    else if (!campo("DATA_FIM_HISTORICO_CLIENTE").isNull())
        RadioButton3->setChecked(true);
    // These calls come after the radio buttons are set, because they read them. With no start date
    // and 30 days stored, RadioButton2 is ticked, RadioButton1 is off and data is false: the days
    // edit is enabled and the date edit disabled.
    aplicaHistorico(true, RadioButton1->isChecked());
    aplicaHistorico(false, RadioButton3->isChecked());

    const Value plano = module::LeConfig(QStringLiteral("plano_contas_unificado"));
    bool ok = false;
    // Only a setting that converts to exactly 1 turns the unified plan on. Null, text that is no
    // number (ok is false) and any other number, such as 2, all end as 0.
    const qint64 p = plano.isNull() ? 0 : plano.toInt(&ok);
    plano_contas_unificado = ok && p == 1 ? 1 : 0;
    Label30->setText(plano_contas_unificado == 1 ? QStringLiteral("Conta Contábil para Conversão")
                                                 : QStringLiteral("Empenho para Conversão"));
    // The column is copied, given its new title and put back with setColumn; changing the copy
    // alone would not reach the grid.
    GridColumn c = DBGrid1->column(1);
    c.title = plano_contas_unificado == 1 ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho");
    DBGrid1->setColumn(1, c);

    abreFechamentos();
    abreExcecoes();
    // The call is limited to an existing record under edit, because a false status does more than
    // lock the edits: it also clears the two instruction codes and their descriptions.
    if (q->state() == DataSetState::Edit)
        habilitaInstrucaoPDV(campo("CONV_ALTERA_VENCIMENTODESATIVA").asInteger() == 1);
    // DBEdit49 is set up here directly instead of through DBCheckBox56Click, which would also
    // clear PRAZO_AVALIACAO_CREDITO when the box is not ticked.
    const bool credito = controle<DBCheckBox>(QStringLiteral("DBCheckBox56"))->isChecked();
    edit(QStringLiteral("DBEdit49"))->setReadOnly(!credito);
    cor(edit(QStringLiteral("DBEdit49")), credito);
    habilitaControleVencimentoDiasFixos(campo("UTILIZA_CTRL_VECTO_DIAS_FIXOS").asInteger() == 1);
    PesquisarConta = PesquisarContaAcPagar = false;
    abreFactoring();
    // The click handler is called by hand to bring the edit and button in line with the stored
    // check box. On a record being edited with the box off, it also clears the auto text and its
    // name.
    ckbObrigatorioAprovacaoTituloReceberManualClick();
    pgcBaixaAcordoComercial->setCurrentIndex(0);
    habilitaAutoTextoPagar(campo("APROVACAO_LIQ_CANCEL_PAGAR").asInteger() == 1);
    habilitaAutoTextoReceber(campo("APROVACAO_LIQ_CANCEL_RECEBER").asInteger() == 1);
    abreUsuarios();
    // The description labels set directly.
    for (const QString& e : {QStringLiteral("edtAutoTextoInadimplencia")}) {
        const Value id = q->fieldByName(QStringLiteral("ID_AUTO_TEXTO_INADIMPLENCIA")).value();
        controle<QLabel>(QStringLiteral("txtAutoTextoInadimplencia"))
            ->setText(q->fieldByName(QStringLiteral("DESCRICAO_AUTO_TEXTO_INAD")).asString());
        Q_UNUSED(e);
        Q_UNUSED(id);
    }
    controle<QLabel>(QStringLiteral("DBTextAutoTextoPag"))
        ->setText(q->fieldByName(QStringLiteral("descricao_auto_texto_Pag")).asString());
    controle<QLabel>(QStringLiteral("DBTextAutoTextoRec"))
        ->setText(q->fieldByName(QStringLiteral("descricao_auto_texto_Rec")).asString());
}

// ---- history period ---------------------------------------------------------------------------

void TF_ParametroFinanceiroDetalhe::aplicaHistorico(bool inicio, bool data) {
    // Declared first, this object is destroyed last, so the data source is notified after the
    // field has been cleared, and on the early return as well. The other enabling rules open the
    // same way for the same reason.
    const Avisa avisa(DS_MainTable);
    auto* d = controle<QWidget>(inicio ? QStringLiteral("AdrockDBDateTimeEdit1")
                                       : QStringLiteral("AdrockDBDateTimeEdit3"));
    auto* e = edit(inicio ? QStringLiteral("DBEdit33") : QStringLiteral("DBEdit40"));
    QLabel* l = inicio ? lblDiasInicio : lblDiasFim;
    // Date and number of days exclude each other, so exactly one of the two edits is enabled, and
    // the days label goes with the days edit.
    d->setEnabled(data);
    e->setEnabled(!data);
    l->setEnabled(!data);
    // While browsing, just the controls change; the stored values stay as they are.
    if (!editandoRegistro()) return;
    // The field to clear is the one of the choice not taken. With inicio true and data true it is
    // DIA_INICIO_HISTORICO_CLIENTE; with both false it is DATA_FIM_HISTORICO_CLIENTE. This keeps a
    // date and a number of days from being stored for the same end.
    const QString limpa = inicio ? (data ? QStringLiteral("DIA_INICIO_HISTORICO_CLIENTE")
                                         : QStringLiteral("DATA_INICIO_HISTORICO_CLIENTE"))
                                 : (data ? QStringLiteral("DIA_FIM_HISTORICO_CLIENTE")
                                         : QStringLiteral("DATA_FIM_HISTORICO_CLIENTE"));
    if (!registro()->fieldByName(limpa).isNull()) registro()->fieldByName(limpa).clear();
}

// The four handlers map the buttons to the two flags: 1 and 2 set the start by date or by days, 3
// and 4 the end by date or by days.
void TF_ParametroFinanceiroDetalhe::RadioButton1Click() {
    aplicaHistorico(true, true);
}
void TF_ParametroFinanceiroDetalhe::RadioButton2Click() {
    aplicaHistorico(true, false);
}
void TF_ParametroFinanceiroDetalhe::RadioButton3Click() {
    aplicaHistorico(false, true);
}
void TF_ParametroFinanceiroDetalhe::RadioButton4Click() {
    aplicaHistorico(false, false);
}

void TF_ParametroFinanceiroDetalhe::TabSheet3Show() {
    dataset::Query* q = registro();
    // This can run from a page change at any moment, so it checks for a current record as well as
    // for an open dataset before reading fields.
    if (!q || !q->active() || !q->hasCurrentRecord()) return;
    auto nulo = [q](const char* n) { return q->fieldByName(QString::fromLatin1(n)).isNull(); };
    // Nothing happens for an end whose two fields are null, which preserves a choice not yet
    // filled in. If the user clicks RadioButton2, the date is cleared; leaving the page and coming
    // back before typing the days finds both null, and RadioButton2 stays ticked.
    if (nulo("DATA_INICIO_HISTORICO_CLIENTE") && !nulo("DIA_INICIO_HISTORICO_CLIENTE")) {
        RadioButton2->setChecked(true);
        aplicaHistorico(true, false);
    } else if (!nulo("DATA_INICIO_HISTORICO_CLIENTE")) {
        RadioButton1->setChecked(true);
        aplicaHistorico(true, true);
    }
    if (nulo("DATA_FIM_HISTORICO_CLIENTE") && !nulo("DIA_FIM_HISTORICO_CLIENTE")) {
        RadioButton4->setChecked(true);
        aplicaHistorico(false, false);
    } else if (!nulo("DATA_FIM_HISTORICO_CLIENTE")) {
        RadioButton3->setChecked(true);
        aplicaHistorico(false, true);
    }
}

// ---- enabling rules ---------------------------------------------------------------------------

void TF_ParametroFinanceiroDetalhe::habilitaInstrucaoPDV(bool status) {
    const Avisa avisa(DS_MainTable);
    for (const char* e : {"edtAlteracaoVencimentoPDV", "edtAlteracaoVencimentoOriginalPDV"}) {
        // These edits are made read-only instead of disabled, so the focus policy is needed too:
        // NoFocus keeps the Tab key and the mouse from entering an edit that cannot be changed.
        DBEdit* w = edit(QString::fromLatin1(e));
        w->setReadOnly(!status);
        cor(w, status);
        w->setFocusPolicy(status ? Qt::StrongFocus : Qt::NoFocus);
    }
    botao(QStringLiteral("btnAlteracaoVencimentoPDV"))->setEnabled(status);
    botao(QStringLiteral("btnAlteracaoVencimentoOriginalPDV"))->setEnabled(status);
    // Codes and descriptions are cleared together, so no description is left without its code.
    // Switching the option off and on again does not bring the old values back.
    if (!status && editandoRegistro())
        for (const char* c : {"CONV_COD_INSTRUCAO_VCTORIGINAL", "CONV_COD_INSTRUCAO_VENCIMENTO",
                              "DESC_INST_PDV_VENCIMENTO", "DESC_INST_PDV_VCTO_ORIGINAL"})
            registro()->fieldByName(QString::fromLatin1(c)).clear();
}

void TF_ParametroFinanceiroDetalhe::ckbAlterarVencimentoTituloPDVClick() {
    habilitaInstrucaoPDV(controle<DBCheckBox>(QStringLiteral("ckbAlterarVencimentoTituloPDV"))->isChecked());
}

// The description label is a plain QLabel filled by hand, so it must be emptied here explicitly
// along with the field. FormShow calls this with the stored flag and writes the label text
// afterwards.
void TF_ParametroFinanceiroDetalhe::habilitaAutoTextoPagar(bool status) {
    const Avisa avisa(DS_MainTable);
    DBEdit* e = edit(QStringLiteral("edt_AutoTextoPag"));
    e->setEnabled(status);
    botao(QStringLiteral("btnAutoTextoPag"))->setEnabled(status);
    controle<QLabel>(QStringLiteral("DBTextAutoTextoPag"))->setEnabled(status);
    cor(e, status);
    if (!status && editandoRegistro()) {
        registro()->fieldByName(QStringLiteral("ID_AUTO_TEXTO_REPROVA_PAGAR")).clear();
        controle<QLabel>(QStringLiteral("DBTextAutoTextoPag"))->clear();
    }
}

// The receivables counterpart of habilitaAutoTextoPagar, with its own controls and
// ID_AUTO_TEXTO_REPROVA_RECEBER. A change to one rule usually has to be made in both.
void TF_ParametroFinanceiroDetalhe::habilitaAutoTextoReceber(bool status) {
    const Avisa avisa(DS_MainTable);
    DBEdit* e = edit(QStringLiteral("edt_AutoTextoRec"));
    e->setEnabled(status);
    botao(QStringLiteral("btnAutoTextoRec"))->setEnabled(status);
    controle<QLabel>(QStringLiteral("DBTextAutoTextoRec"))->setEnabled(status);
    cor(e, status);
    if (!status && editandoRegistro()) {
        registro()->fieldByName(QStringLiteral("ID_AUTO_TEXTO_REPROVA_RECEBER")).clear();
        controle<QLabel>(QStringLiteral("DBTextAutoTextoRec"))->clear();
    }
}

void TF_ParametroFinanceiroDetalhe::chkRetiradaClick() {
    const Avisa avisa(DS_MainTable);
    // Unlike the other enabling rules, this one leaves before touching the controls when the
    // record is not being edited, so the edit and button keep their previous state while browsing.
    if (!editandoRegistro()) return;
    const bool marcado = controle<DBCheckBox>(QStringLiteral("chkRetirada"))->isChecked();
    DBEdit* e = edit(QStringLiteral("edtRetirada"));
    e->setReadOnly(!marcado);
    botao(QStringLiteral("btnRetirada"))->setEnabled(marcado);
    cor(e, marcado);
    if (!marcado) {
        registro()->fieldByName(QStringLiteral("CODIGO_INSTRUCAO_BAIXA_BANCO")).clear();
        registro()->fieldByName(QStringLiteral("instrucao_cobranca_descricao")).clear();
    }
}

void TF_ParametroFinanceiroDetalhe::ckbObrigatorioAprovacaoTituloReceberManualClick() {
    const Avisa avisa(DS_MainTable);
    const bool marcado =
        controle<DBCheckBox>(QStringLiteral("ckbObrigatorioAprovacaoTituloReceberManual"))->isChecked();
    edit(QStringLiteral("edtAutoTextoQuandoReprovado"))->setEnabled(marcado);
    botao(QStringLiteral("btnAutoTextoQuandoReprovado"))->setEnabled(marcado);
    // The name is a separate field from the code, so both are cleared; otherwise the screen would
    // go on showing the name of an auto text no longer chosen.
    if (!marcado && editandoRegistro()) {
        registro()->fieldByName(QStringLiteral("ID_AUTO_TEXTO_REPROVA")).clear();
        registro()->fieldByName(QStringLiteral("NOME_AUTO_TEXTO_REPROVA")).clear();
    }
}

void TF_ParametroFinanceiroDetalhe::DBCheckBox56Click() {
    const Avisa avisa(DS_MainTable);
    const bool marcado = controle<DBCheckBox>(QStringLiteral("DBCheckBox56"))->isChecked();
    // An unticked box must not leave a term behind, so the field is cleared before the edit is
    // locked and greyed.
    if (!marcado && editandoRegistro())
        registro()->fieldByName(QStringLiteral("PRAZO_AVALIACAO_CREDITO")).clear();
    edit(QStringLiteral("DBEdit49"))->setReadOnly(!marcado);
    cor(edit(QStringLiteral("DBEdit49")), marcado);
}

bool TF_ParametroFinanceiroDetalhe::autoTextoValido(int processo, qint64 id) {
    // The auto text must exist and also belong to the given process; a valid id of another process
    // gives no row and therefore false. The selected constant is irrelevant, as just the presence
    // of a row counts.
    dataset::Query q;
    q.sql().setLines({QStringLiteral("SELECT 1 FROM VORTA.AUTO_TEXTO ATXT "),
                      QStringLiteral(" WHERE ATXT.ID_PROCESSO_NOTIFICACAO = :ID_PROCESSO_NOTIFICACAO"),
                      QStringLiteral("   AND ATXT.ID_AUTO_TEXTO = :ID_AUTO_TEXTO")});
    q.paramByName(QStringLiteral("ID_PROCESSO_NOTIFICACAO")).setValue(processo);
    q.paramByName(QStringLiteral("ID_AUTO_TEXTO")).setValue(static_cast<long long>(id));
    q.open();
    return !q.isEmpty();
}

// ---- save -------------------------------------------------------------------------------------

void TF_ParametroFinanceiroDetalhe::B_GravaClick() {
    // Payables are checked before receivables, and the first failure ends the save, so the user
    // sees one warning per attempt. Both messages share this caption of the check box.
    const QString caixa = QStringLiteral("Necessita aprovação workflow para liquidação por cancelamento");
    for (auto [check, ed, lado, fim] :
         {std::tuple{"cbNessecitaAprovacaoWorkFlowPag", "edt_AutoTextoPag",
                     "no Contas a Pagar está ativado, ", " do Contas a Pagar ."},
          std::tuple{"cbNessecitaAprovacaoWorkFlowRec", "edt_AutoTextoRec",
                     "no Contas a Receber está ativado, ", " do Contas a Receber ."}}) {
        if (!controle<DBCheckBox>(QString::fromLatin1(check))->isChecked()) continue;
        // The code is read from the edit, not the field, so text still being typed is checked too.
        // Spaces around it are ignored: " 15 " gives 15, while an empty or non-numeric text gives
        // 0 and is treated as not informed.
        const qint64 id = edit(QString::fromLatin1(ed))->text().trimmed().toLongLong();
        if (id == 0) {
            aviso(
                QStringLiteral("Quando o campo \"%1\" %2\ré obrigatório informar o campo \"Auto texto quando "
                               "reprovado\".")
                    .arg(caixa, QString::fromUtf8(lado)));
            // Abort is the silent cancel: the user has already read the warning, and the exception
            // keeps the inherited save at the end from running.
            throw dataset::Abort();
        }
        if (!autoTextoValido(9, id)) {
            aviso(QStringLiteral(
                      "O Código do Auto texto informado não é válido para o campo \"Auto texto quando "
                      "reprovado\"%1")
                      .arg(QString::fromUtf8(fim)));
            throw dataset::Abort();
        }
    }
    // The inherited save is reached when each side is either unticked or has a valid auto text.
    TF_DetailGrid5::B_GravaClick();
}

// ---- the screen as the record rules see it ----------------------------------------------------

QWidget* TF_ParametroFinanceiroDetalhe::controleDoCampo(const QString& campo) const {
    // The record rules know fields, not controls, and this table translates between them. A field
    // that needs focus handling must be listed here, since temFoco and foca do nothing useful
    // without a control.
    static const QHash<QString, QString> kControles = {
        {QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("DBEdit1")},
        {QStringLiteral("DATA_INICIO_HISTORICO_CLIENTE"), QStringLiteral("AdrockDBDateTimeEdit1")},
        {QStringLiteral("DIA_INICIO_HISTORICO_CLIENTE"), QStringLiteral("DBEdit33")},
        {QStringLiteral("DATA_FIM_HISTORICO_CLIENTE"), QStringLiteral("AdrockDBDateTimeEdit3")},
        {QStringLiteral("DIA_FIM_HISTORICO_CLIENTE"), QStringLiteral("DBEdit40")},
        {QStringLiteral("CODIGO_BAIXA_DEV_INTEGRAL"), QStringLiteral("DBEdit42")},
        {QStringLiteral("ID_AUTO_TEXTO_INADIMPLENCIA"), QStringLiteral("edtAutoTextoInadimplencia")},
        {QStringLiteral("ID_AUTO_TEXTO_REPROVA"), QStringLiteral("edtAutoTextoQuandoReprovado")},
        {QStringLiteral("CODIGO_ESPECIE_TITULO_DIF"), QStringLiteral("edtEspecieTituloPagamento")},
    };
    return controles_.value(kControles.value(campo));
}
bool TF_ParametroFinanceiroDetalhe::historicoDesdeData() const {
    return RadioButton1->isChecked();
}
bool TF_ParametroFinanceiroDetalhe::historicoAteData() const {
    return RadioButton3->isChecked();
}
bool TF_ParametroFinanceiroDetalhe::temFoco(const QString& campo) const {
    QWidget* w = controleDoCampo(campo);
    return w && w->hasFocus();
}
void TF_ParametroFinanceiroDetalhe::foca(const QString& campo) {
    QWidget* w = controleDoCampo(campo);
    if (!w) return;
    // The page that holds it becomes visible first.
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (auto* t =
                qobject_cast<QTabWidget*>(p->parentWidget() ? p->parentWidget()->parentWidget() : nullptr)) {
            // Qt puts the pages of a QTabWidget in an inner stacked widget, hence the test on the
            // grandparent. The climb goes on after a match, so a field inside nested tabs has
            // every enclosing page selected. indexOf gives -1 for a widget that is not a page.
            const int i = t->indexOf(p);
            if (i >= 0) t->setCurrentIndex(i);
        }
    // Then a page that scrolls shows it, so the field at fault is seen where the focus is.
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (auto* rolagem = qobject_cast<QScrollArea*>(p)) rolagem->ensureWidgetVisible(w);
    // This has to come last: a control on a hidden page is not visible and would be refused the
    // focus until the loops above have brought its page forward.
    if (w->isEnabled() && w->isVisible()) w->setFocus(Qt::OtherFocusReason);
}
void TF_ParametroFinanceiroDetalhe::mensagem(TipoMensagem tipo, const QString& texto) {
    if (tipo == TipoMensagem::Simples)
        ShowMessage(texto);
    else
        MessageDlg(texto, tipo == TipoMensagem::Erro ? MsgType::Error : MsgType::Warning, mbOK);
}
bool TF_ParametroFinanceiroDetalhe::pergunta(const QString& texto) {
    // Any result other than Yes, including closing the box, counts as a refusal.
    return MessageDlg(texto, MsgType::Confirmation, mbYes | mbNo) == mrYes;
}

// ---- table-driven look-ups --------------------------------------------------------------------

void TF_ParametroFinanceiroDetalhe::ligaPesquisas() {
    for (const Pesquisa& p : pesquisas()) {
        DBEdit* e = edit(p.edit);
        SpeedButton* b = botao(p.botao);
        // A table row whose edit or button is not on this screen is skipped as a whole.
        if (!e || !b) continue;
        // The handlers keep this pointer and not a copy, so the rows returned by pesquisas() must
        // stay in place for as long as the screen can raise events.
        const Pesquisa* pp = &p;
        connectGuarded(b, &QAbstractButton::clicked, this, [this, pp] { pesquisaTabela(*pp); });
        setOnExit(e, [this, pp] { saidaTabela(*pp); });
        if (!p.semF3)
            aoTeclar(e, [b, pp](QKeyEvent* k) {
                // F3 goes through the button's click, so keyboard and mouse share one path into
                // pesquisaTabela. It is always dropped afterwards, while other keys go on to the
                // edit.
                if (k->key() != Qt::Key_F3) return false;
                if (!pp->f3SoHabilitado || b->isEnabled()) b->click();
                return true;
            });
    }
}

void TF_ParametroFinanceiroDetalhe::pesquisaTabela(const Pesquisa& p) {
    const Avisa avisa(DS_MainTable);
    dataset::Query* q = registro();
    if (!q || !q->active()) return;
    DBEdit* e = edit(p.edit);
    if (p.edit == QLatin1String("DBEdit42")) {
        // Without any write-off type fit for a full return the user is told why the list is empty.
        dataset::Query t;
        t.sql().setLines(
            {QStringLiteral("Select /*PRG #4087*/ 1 from vorta_fin.tipo_baixa where receber = 0 and "
                            "pagar = 0 and gerar_estorno_comissao = 0 ")});
        t.open();
        // This is a notice and not a stop: the search still opens after the warning, and its list
        // shows the user the same result.
        if (t.isEmpty())
            aviso(QStringLiteral(
                "Para parametrizar um tipo de baixa de Devolução Integral, o tipo de baixa não pode "
                "estar configurado para operações no \"Contas a Pagar\", \"Contas a Receber\" e também "
                "a \"Gerar Estorno Comissão\"! Verifique o cadastro de tipo de baixa!"));
    }
    if (p.moveFoco && e->isEnabled()) e->setFocus(Qt::OtherFocusReason);
    // The company of the current record goes into the search statement, and again into the check
    // in saidaTabela, so both work for the same company.
    const qint64 empresa = q->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asInteger();
    const Value v = pesquisa().Open(sqlPesquisa(p, empresa), 1, p.campoPadrao, p.operadorPadrao,
                                    framework::pgWordSearch, p.ordem);
    // Null means the user chose nothing; the record is left as it was and is not put into edit.
    if (v.isNull()) return;
    // The change to edit must come before the field write, and saidaTabela would also return early
    // on a record in browse.
    if (q->state() == DataSetState::Browse) q->edit();
    q->fieldByName(p.coluna).setValue(v);
    if (p.textoDoEdit) e->setText(v.toString());
    // The flag is cleared so that confirma, called from saidaTabela, does not write older typed
    // text over the value just chosen.
    e->setModified(false);
    // A chosen code passes the same check as a typed one, which also fills in the description. If
    // it is refused, the Abort travels out through this method too.
    saidaTabela(p);
}

void TF_ParametroFinanceiroDetalhe::saidaTabela(const Pesquisa& p) {
    const Avisa avisa(DS_MainTable);
    DBEdit* e = edit(p.edit);
    // Pending text must reach the field first, because the code to check is normally read from the
    // field two steps below.
    confirma(e);
    if (!editandoRegistro()) return;
    dataset::Query* q = registro();
    // Rows marked textoDoEdit are checked by what the edit shows, which is why pesquisaTabela sets
    // the text for them after a choice.
    const Value codigo = p.textoDoEdit ? Value(e->text()) : q->fieldByName(p.coluna).value();
    const Verificacao v =
        verificaCodigo(p, codigo, q->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asInteger());
    // The fields that verificaCodigo lists are cleared before anything else, so even an empty
    // code, which returns just after, leaves no stale values behind.
    for (const QString& c : v.limpa)
        q->fieldByName(c).clear();
    if (v.vazio) return;
    // A code that was found brings its description. One that was not found clears it just for the
    // Descreve family; for the others, what is cleared depends on the list in v.limpa.
    if (v.achou)
        q->fieldByName(p.descricao).setValue(v.descricao);
    else if (p.familia == Familia::Descreve)
        q->fieldByName(p.descricao).clear();
    if (!v.mensagem.isEmpty()) aviso(v.mensagem);
    // The warning is shown first, then the focus goes back to the edit and Abort ends the handler,
    // so the user can correct the code. The data source is still notified as avisa is destroyed.
    if (v.aborta) {
        if (e->isEnabled() && e->isVisible()) e->setFocus(Qt::OtherFocusReason);
        throw dataset::Abort();
    }
}

} // namespace vorta::parametros
