// The six lists of the parameters detail screen: opening each for the record, the keys of new rows,
// the checks before a row is posted and the way each list is written (at once, in a transaction of its
// own, whatever becomes of the parameters record).
#include "detalhe.h"

#include "avisa.h"

#include "formularios.h"
#include "parametros/regras/listas.h"
#include "parametros/regras/sqlparametros.h"

#include "base/error.h"
#include "dataset/abort.h"
#include "dataset/database.h"
#include "dataset/field.h"
#include "framework/barra.h"
#include "framework/pesquisaglobal5.h"
#include "globals/globals.h"
#include "widgets/controls.h"
#include "widgets/datasource.h"
#include "widgets/dbcontrols.h"
#include "widgets/dbgrid.h"
#include "widgets/dialogs.h"
#include "widgets/guard.h"
#include "widgets/querymodel.h"

#include <QAbstractItemDelegate>
#include <QMenu>
#include <array>

namespace vorta::parametros {

using dataset::DataSetState;
using dataset::Query;
using dataset::Value;
using namespace widgets;

namespace {

void aviso(const QString& t) {
    MessageDlg(t, MsgType::Warning, mbOK);
}

// The name goes through Latin-1, so it must be a plain column name without characters outside that
// set.
dataset::Field& f(Query& q, const char* nome) {
    return q.fieldByName(QString::fromLatin1(nome));
}

// Shows a failed list rule, points at the control of its field when the form has one, and stops the
// post.
void recusa(const Checagem& v, const std::function<QWidget*(const QString&)>& controle = {}) {
    // An empty result means that the rule passed, and the caller simply goes on.
    if (!v) return;
    MessageDlg(v->mensagem, v->tipo == TipoMensagem::Erro ? MsgType::Error : MsgType::Warning, mbOK);
    // The lookup is optional: calling an empty std::function would throw, so it is tested first.
    // It may also return null for a field that has no control.
    QWidget* foco = controle ? controle(v->campo) : nullptr;
    // The focus moves only to a control that is on the screen; a rule can also fail while its form
    // is closed.
    if (foco && foco->isVisible()) foco->setFocus(Qt::OtherFocusReason);
    // The user has already seen the message, so Abort serves only to leave the event and keep the
    // row from being posted.
    throw dataset::Abort();
}

// Runs f, then what the event already did (the data source's notice among it), whatever the order in
// which they were attached.
void encadeia(Query::Event& slot, Query::Event f) {
    // The old handler is copied before the slot is overwritten and then kept by value in the new
    // one. The last handler attached runs first: with A in the slot, attaching B gives B, then A.
    // If B throws, as recusa does, A is not reached.
    Query::Event antes = slot;
    slot = [antes, f](Query& q) {
        f(q);
        if (antes) antes(q);
    };
}

} // namespace

// Takes the next number of the sequence as the key of a row that is being inserted, so the key is
// there before the post. The row must already be in insert state.
void TF_ParametroFinanceiroDetalhe::novaLinhaLista(Query& q, const char* chave, const char* sequencia) {
    f(q, chave).setValue(module::ProximoSequencial(QString::fromLatin1(sequencia)));
}

// Writes the pending rows of one list. On failure it rethrows without touching the cached rows, so
// each caller has to call cancelUpdates itself.
void TF_ParametroFinanceiroDetalhe::gravaLista(Query& q) {
    dataset::Database& db = *q.database();
    // Remembers who opened the transaction. If one is already running, the rows are applied inside
    // it and its commit or rollback is left to whoever started it.
    const bool propria = !db.inTransaction();
    if (propria) db.startTransaction();
    try {
        q.applyUpdates();
        if (propria) db.commit();
    } catch (...) {
        // Tested again because a failure during commit may already have ended the transaction, and
        // there would be nothing left to roll back.
        if (propria && db.inTransaction()) db.rollback();
        throw;
    }
    // Reached only after the write succeeded. Doing it earlier would drop the pending changes that
    // the callers still need to cancel after a failure.
    q.commitUpdates();
}

// Meant to run once, after montaListas has created the grids and buttons. A second call would wrap
// every event again, so a new row would take two keys, and would connect each click twice.
void TF_ParametroFinanceiroDetalhe::ligaListas() {
    DS_Parametros_Empenho->setDataSet(&Q_Parametros_Empenho);
    DS_DiaVectoFixo->setDataSet(&Q_DiaVectoFixo);
    DS_UsuariosAutorizaVencimento->setDataSet(&Qr_UsuariosAutorizaVencimento);
    DS_FechamentoFreteComissao->setDataSet(&Q_FechamentoFreteComissao);
    ds_ExcecaoFechamento->setDataSet(&Q_ExcecaoFechamento);
    DS_DuplicataFactoring->setDataSet(&Q_DuplicataFactoring);
    // Ties a button, found by its object name, to a click method of this form. The names must
    // match those given in montaListas.
    auto clique = [this](const char* b, void (TF_ParametroFinanceiroDetalhe::*h)()) {
        connectGuarded(botao(QString::fromLatin1(b)), &QAbstractButton::clicked, this,
                       [this, h] { (this->*h)(); });
    };
    clique("SpeedButton15", &TF_ParametroFinanceiroDetalhe::SpeedButton15Click);
    clique("SpeedButton16", &TF_ParametroFinanceiroDetalhe::SpeedButton16Click);
    clique("SpeedButton17", &TF_ParametroFinanceiroDetalhe::SpeedButton17Click);
    clique("btnInserirDiaVencimento", &TF_ParametroFinanceiroDetalhe::btnInserirDiaVencimentoClick);
    clique("btnExcluirDiaVencimento", &TF_ParametroFinanceiroDetalhe::btnExcluirDiaVencimentoClick);
    clique("SpBInserirUsuarioVencimento", &TF_ParametroFinanceiroDetalhe::SpBInserirUsuarioVencimentoClick);
    clique("SpBExcluirUsuarioVencimento", &TF_ParametroFinanceiroDetalhe::SpBExcluirUsuarioVencimentoClick);
    clique("b_addFreteCom", &TF_ParametroFinanceiroDetalhe::b_addFreteComClick);
    clique("b_modFreteCom", &TF_ParametroFinanceiroDetalhe::b_modFreteComClick);
    clique("b_excFreteCom", &TF_ParametroFinanceiroDetalhe::b_excFreteComClick);
    clique("btnAdicionarExcecao", &TF_ParametroFinanceiroDetalhe::btnAdicionarExcecaoClick);
    clique("btnAlterarExcecao", &TF_ParametroFinanceiroDetalhe::btnAlterarExcecaoClick);
    clique("btnExcluirExcecao", &TF_ParametroFinanceiroDetalhe::btnExcluirExcecaoClick);
    clique("btnCopiar", &TF_ParametroFinanceiroDetalhe::copiarExcecao);
    clique("btn_ExcecoesFactoring", &TF_ParametroFinanceiroDetalhe::btn_ExcecoesFactoringClick);
    clique("btn_alterarexcecoesFactoring", &TF_ParametroFinanceiroDetalhe::btn_alterarexcecoesFactoringClick);
    clique("btn_excluirFactoring", &TF_ParametroFinanceiroDetalhe::btn_excluirFactoringClick);
    ligaTitulo(DBGrid1);
    // Context menus: each item clicks its list button when that button is enabled.
    auto clicaSeHabilitado = [this](QAction* a, const char* b) {
        connectGuarded(a, &QAction::triggered, this, [this, b] {
            SpeedButton* x = botao(QString::fromLatin1(b));
            if (x->isEnabled()) x->click();
        });
    };
    widgets::attachPopupMenu(DBGrid1, PopupMenu2, nullptr);
    framework::atalhosLocais(DBGrid1, PopupMenu2);
    clicaSeHabilitado(Adiciona1, "SpeedButton15");
    clicaSeHabilitado(Modifica1, "SpeedButton16");
    clicaSeHabilitado(Exclui1, "SpeedButton17");
    // The two menus are built from a table whose three button names follow the order of textos:
    // add, change, delete. A null name means that the list has no such action.
    for (auto [grade, menu, botoes] :
         {std::tuple{static_cast<DBGrid*>(DBGrid2), "PopupMenu3",
                     std::array<const char*, 3>{"b_addFreteCom", "b_modFreteCom", "b_excFreteCom"}},
          std::tuple{
              static_cast<DBGrid*>(gridDiasVectoFixo), "PopupMenu4",
              std::array<const char*, 3>{"btnInserirDiaVencimento", nullptr, "btnExcluirDiaVencimento"}}}) {
        auto* m = new QMenu(this);
        m->setObjectName(QString::fromLatin1(menu));
        const char* textos[] = {"Adiciona", "Modifica", "Exclui"};
        for (int i = 0; i < 3; ++i) {
            // The item is named after its menu and its text, for example PopupMenu3Adiciona, which
            // keeps names distinct between the two menus.
            QAction* a = framework::criaItem(m, QString::fromLatin1(menu) + QString::fromLatin1(textos[i]),
                                             QString::fromLatin1(textos[i]));
            if (botoes[i])
                clicaSeHabilitado(a, botoes[i]);
            else
                a->setVisible(false); // the fixed days are typed in the grid, never changed by a form
        }
        widgets::attachPopupMenu(grade, m, nullptr);
    }
    // A double click goes through the button rather than calling the method, so it does nothing
    // while the button is disabled.
    connectGuarded(DBGrid2, &QAbstractItemView::doubleClicked, this, [this] {
        if (botao(QStringLiteral("b_modFreteCom"))->isEnabled())
            botao(QStringLiteral("b_modFreteCom"))->click();
    });
    connectGuarded(cxGridExcecaoEntidade, &QAbstractItemView::doubleClicked, this, [this] {
        if (botao(QStringLiteral("btnAlterarExcecao"))->isEnabled())
            botao(QStringLiteral("btnAlterarExcecao"))->click();
    });
    // The grid as a whole must be writable for the SELECIONADO box to be ticked; the other columns
    // stay locked by the readOnly flags set in montaListas.
    cxGridExcecaoEntidade->setReadOnly(false);

    // Commitments.
    encadeia(Q_Parametros_Empenho.afterInsert, [this](Query& q) {
        novaLinhaLista(q, "ID_PARAMETROS_EMPENHO", kSeqEmpenhos);
        f(q, "ID_PARAMETRO").setValue(registro()->fieldByName(QStringLiteral("ID_PARAMETRO")).value());
    });
    encadeia(Q_Parametros_Empenho.beforePost, [this](Query& q) {
        // The check also needs the company of the record and whether the chart of accounts is
        // unified, neither of which is in the row itself.
        recusa(validaEmpenho(q, registro()->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value(),
                             plano_contas_unificado == 1));
    });

    // Fixed due days: typed in the grid, posted and written as soon as the day is typed.
    encadeia(Q_DiaVectoFixo.afterInsert, [this](Query& q) {
        novaLinhaLista(q, "ID_PARAMETROS_DIAS_FIXOS_VECTO", kSeqDiasFixos);
        // The fixed days belong to the company, not to the parameters row, which matches the
        // parameter used by abreDiasFixos.
        f(q, "CODIGO_EMPRESA").setValue(registro()->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
    });
    encadeia(Q_DiaVectoFixo.beforePost, [](Query& q) { recusa(validaDiaFixo(q)); });
    // Posting only changes the cached rows, so the write follows here. If it fails, the pending
    // change is dropped, so that the grid does not go on showing a day that was not stored, and
    // the error goes on to the caller.
    encadeia(Q_DiaVectoFixo.afterPost, [this](Query& q) {
        try {
            gravaLista(q);
        } catch (...) {
            q.cancelUpdates();
            throw;
        }
    });
    // Closing the cell editor starts the whole chain: post, validaDiaFixo in beforePost, then
    // gravaLista in afterPost. The state is tested because an editor can close when no row is
    // being inserted or edited.
    connectGuarded(gridDiasVectoFixo->itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this] {
        if (Q_DiaVectoFixo.state() == DataSetState::Insert || Q_DiaVectoFixo.state() == DataSetState::Edit)
            Q_DiaVectoFixo.post();
    });

    // Authorised users.
    encadeia(Qr_UsuariosAutorizaVencimento.afterOpen, [this](Query& q) {
        botao(QStringLiteral("SpBExcluirUsuarioVencimento"))->setEnabled(!q.isEmpty());
    });

    // Closing schedules and exceptions.
    encadeia(Q_FechamentoFreteComissao.afterInsert, [this](Query& q) {
        // Schedules and exceptions share the key column, the sequence and the "FC" type, so their
        // keys come from one series and do not collide.
        novaLinhaLista(q, "ID_FECHAMENTO_COMISSAO_FRETE", kSeqFechamentos);
        f(q, "CODIGO_EMPRESA").setValue(registro()->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
        f(q, "TIPO").setValue(QStringLiteral("FC"));
    });
    encadeia(Q_FechamentoFreteComissao.beforePost, [](Query& q) {
        // colunasFechamento comes first so that the rule judges the row as it will be posted.
        colunasFechamento(q);
        recusa(validaFechamento(q));
    });
    encadeia(Q_ExcecaoFechamento.afterInsert, [this](Query& q) {
        novaLinhaLista(q, "ID_FECHAMENTO_COMISSAO_FRETE", kSeqFechamentos);
        f(q, "CODIGO_EMPRESA").setValue(registro()->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
        f(q, "TIPO").setValue(QStringLiteral("FC"));
        // A new exception starts unticked; copiarExcecao takes only the rows where this value is
        // 1.
        f(q, "SELECIONADO").setValue(0);
    });
    encadeia(Q_ExcecaoFechamento.beforePost, [](Query& q) {
        // The exception's own rule goes first. When it refuses, Abort leaves the handler, and
        // neither colunasFechamento nor the schedule rule runs.
        recusa(validaExcecao(q));
        colunasFechamento(q);
        recusa(validaFechamento(q));
    });

    // Factoring exceptions.
    encadeia(Q_DuplicataFactoring.afterOpen, [this](Query& q) {
        // Change and delete need a row to act on. acaoFactoring reopens the list after adding or
        // deleting so that this is worked out again.
        botao(QStringLiteral("btn_alterarexcecoesFactoring"))->setEnabled(!q.isEmpty());
        botao(QStringLiteral("btn_excluirFactoring"))->setEnabled(!q.isEmpty());
    });
    encadeia(Q_DuplicataFactoring.afterInsert, [this](Query& q) {
        novaLinhaLista(q, "ID_DESCONTO_DUPLICATA_FACTORIN", kSeqFactoring);
        f(q, "ID_PARAMETRO").setValue(registro()->fieldByName(QStringLiteral("ID_PARAMETRO")).value());
    });
    encadeia(Q_DuplicataFactoring.beforePost, [this](Query& q) {
        // The form is looked up at post time, not when the event is attached, so it need not exist
        // yet when ligaListas runs.
        TF_ParametroDuplicataFactoring* fd = F_ParametroDuplicataFactoring.get();
        // The fields are edited in the factoring form, so the focus goes to its controls. For
        // another field the lookup gives null and only the message is shown.
        recusa(validaFactoring(q), [fd](const QString& campo) -> QWidget* {
            if (campo == QLatin1String("CODIGO_FACTORING")) return fd->DBEDT_Factoring;
            if (campo == QLatin1String("TIPO_BAIXA")) return fd->DBEDT_TipoBaixa;
            return nullptr;
        });
    });
}

// ---- opening ----------------------------------------------------------------------------------

// A list reopened for the record on the screen: its parameter takes the record's key column.
void TF_ParametroFinanceiroDetalhe::reabreLista(dataset::Query& lista, const QString& parametro,
                                                const QString& coluna) {
    // The query is closed before its parameter changes, and opening it again fetches the rows for
    // the new value. With CODIGO_EMPRESA 5 on the record, the list shows the rows of company 5.
    // The record must be open, and changes still pending in the list should be written beforehand.
    lista.close();
    lista.paramByName(parametro).setValue(registro()->fieldByName(coluna).value());
    lista.open();
}

void TF_ParametroFinanceiroDetalhe::abreEmpenhos() {
    reabreLista(Q_Parametros_Empenho, QStringLiteral("ID_PARAMETRO"), QStringLiteral("ID_PARAMETRO"));
}

void TF_ParametroFinanceiroDetalhe::abreDiasFixos() {
    reabreLista(Q_DiaVectoFixo, QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("CODIGO_EMPRESA"));
}

void TF_ParametroFinanceiroDetalhe::abreUsuarios() {
    reabreLista(Qr_UsuariosAutorizaVencimento, QStringLiteral("id_parametro"),
                QStringLiteral("ID_PARAMETRO"));
}

void TF_ParametroFinanceiroDetalhe::abreFechamentos() {
    // Schedules and exceptions are filtered by company, whereas commitments, users and factoring
    // rows are filtered by ID_PARAMETRO.
    reabreLista(Q_FechamentoFreteComissao, QStringLiteral("codigo_empresa"),
                QStringLiteral("CODIGO_EMPRESA"));
}

void TF_ParametroFinanceiroDetalhe::abreExcecoes() {
    reabreLista(Q_ExcecaoFechamento, QStringLiteral("codigo_empresa"), QStringLiteral("CODIGO_EMPRESA"));
}

void TF_ParametroFinanceiroDetalhe::abreFactoring() {
    reabreLista(Q_DuplicataFactoring, QStringLiteral("ID_PARAMETRO"), QStringLiteral("ID_PARAMETRO"));
}

// ---- fixed due days ---------------------------------------------------------------------------

void TF_ParametroFinanceiroDetalhe::habilitaControleVencimentoDiasFixos(bool status) {
    // Switches the occurrence field, its buttons and the day grid together, so that they are
    // either all usable or all locked.
    const Avisa avisa(DS_MainTable);
    DBEdit* e = edit(QStringLiteral("edtOcorrenciaPagar"));
    e->setReadOnly(!status);
    cor(e, status);
    for (const char* b : {"btnOcorrenciaPagar", "btnInserirDiaVencimento", "btnExcluirDiaVencimento"})
        botao(QString::fromLatin1(b))->setEnabled(status);
    gridDiasVectoFixo->setReadOnly(!status);
    // Switching on reloads the days of the record and leaves the occurrence as it is.
    if (status) {
        abreDiasFixos();
        return;
    }
    // The occurrence and its description are cleared only while the record is being edited. When
    // it is merely displayed, its fields must not change.
    if (editandoRegistro()) {
        registro()->fieldByName(QStringLiteral("OCORRENCIA_PAGAR_DIAS_FIXOS")).clear();
        registro()->fieldByName(QStringLiteral("desc_ocorrencia_dias_fixos")).clear();
    }
    // This only empties the grid. The days stay in the database and come back when the control is
    // switched on again.
    Q_DiaVectoFixo.close();
}

void TF_ParametroFinanceiroDetalhe::btnInserirDiaVencimentoClick() {
    if (!botao(QStringLiteral("btnInserirDiaVencimento"))->isEnabled()) return;
    // Nothing is written yet: afterInsert fills the key and the company, and the row is stored
    // once the typed day is posted.
    Q_DiaVectoFixo.append();
    gridDiasVectoFixo->setFocus();
}

void TF_ParametroFinanceiroDetalhe::btnExcluirDiaVencimentoClick() {
    if (!botao(QStringLiteral("btnExcluirDiaVencimento"))->isEnabled() || !Q_DiaVectoFixo.hasCurrentRecord())
        return;
    if (PerguntaDestrutiva(QStringLiteral("Deseja excluir registro?")) != mrYes) return;
    dataset::Database& db = *Q_DiaVectoFixo.database();
    // gravaLista is not used here because OnCommit has to run between applying the deletion and
    // the commit.
    if (!db.inTransaction()) db.startTransaction();
    try {
        Q_DiaVectoFixo.remove();
        Q_DiaVectoFixo.applyUpdates();
        // Runs inside the transaction, so an exception here also undoes the deletion.
        OnCommit(true);
        db.commit();
    } catch (...) {
        if (db.inTransaction()) db.rollback();
        // The rollback restores the database only; the deletion still pending in the list has to
        // be cancelled as well.
        Q_DiaVectoFixo.cancelUpdates();
        throw;
    }
    Q_DiaVectoFixo.commitUpdates();
}

// ---- authorised users -------------------------------------------------------------------------

void TF_ParametroFinanceiroDetalhe::SpBInserirUsuarioVencimentoClick() {
    const Value id = registro()->fieldByName(QStringLiteral("ID_PARAMETRO")).value();
    // The search receives the record's ID, so the users on offer depend on the parameters record
    // being shown.
    const Value u = pesquisa().Open(sqlUsuariosAutorizaveis(static_cast<qint64>(id.toDouble())), 2, 2, 1,
                                    framework::pgWordSearch, QString());
    // Null means that no user was chosen. Leaving before append means that there is no half-made
    // row to cancel.
    if (u.isNull()) return;
    Query& q = Qr_UsuariosAutorizaVencimento;
    q.append();
    // This list has no afterInsert handler, so the key and the link to the record are filled in
    // here, before the post.
    novaLinhaLista(q, "ID_USUARIOS_AUTORIZA_VECTO", kSeqUsuarios);
    f(q, "ID_PARAMETRO").setValue(id);
    f(q, "USUARIO").setValue(u);
    q.post();
    try {
        gravaLista(q);
    } catch (...) {
        q.cancelUpdates();
        throw;
    }
    // Reopening reads the list back from the database and, through afterOpen, enables the delete
    // button once there is a row.
    abreUsuarios();
}

void TF_ParametroFinanceiroDetalhe::SpBExcluirUsuarioVencimentoClick() {
    Query& q = Qr_UsuariosAutorizaVencimento;
    if (!q.active() || q.isEmpty()) return;
    if (PerguntaDestrutiva(QStringLiteral("Deseja excluir registro?"), MsgType::Warning) != mrYes) return;
    q.remove();
    try {
        gravaLista(q);
    } catch (...) {
        q.cancelUpdates();
        throw;
    }
    // After the last user is deleted the list reopens empty, and afterOpen disables the delete
    // button.
    abreUsuarios();
}

// ---- commitments ------------------------------------------------------------------------------

bool TF_ParametroFinanceiroDetalhe::acaoLista(AcaoLista acao, Query& lista, framework::TF_DetailGrid5& form,
                                              const std::function<void()>& prepara) {
    // Adding works on an empty list, but changing and deleting need a row. False tells the caller
    // that the form was not used.
    if (acao != AcaoLista::Novo && lista.isEmpty()) return false;
    // Runs after the emptiness test and before the form is called, so an action with no row to
    // work on has no side effects such as saving the record.
    if (prepara) prepara();
    switch (acao) {
    case AcaoLista::Novo:
        form.NovoRegistro(lista);
        break;
    case AcaoLista::Altera:
        form.AlteraRegistro(lista);
        break;
    case AcaoLista::Exclui:
        form.ExcluiRegistro(lista, true, 0);
        break;
    }
    // True means that the form was called, not that the user confirmed anything in it.
    return true;
}

void TF_ParametroFinanceiroDetalhe::SpeedButton15Click() {
    acaoLista(AcaoLista::Novo, Q_Parametros_Empenho, *F_ParametroFinanceiroDetalheEmpenho);
}
void TF_ParametroFinanceiroDetalhe::SpeedButton16Click() {
    acaoLista(AcaoLista::Altera, Q_Parametros_Empenho, *F_ParametroFinanceiroDetalheEmpenho);
}
void TF_ParametroFinanceiroDetalhe::SpeedButton17Click() {
    acaoLista(AcaoLista::Exclui, Q_Parametros_Empenho, *F_ParametroFinanceiroDetalheEmpenho);
}

// ---- closing schedules and exceptions ---------------------------------------------------------

// The closing form serves the schedules and, with its entity panel, the exceptions.
void TF_ParametroFinanceiroDetalhe::acaoFechamento(AcaoLista acao, bool excecao) {
    // Both lists use the same form, so the entity panel is set on every call. Otherwise it would
    // keep the state left by the last use, for example still showing after an exception was
    // edited.
    acaoLista(acao, excecao ? Q_ExcecaoFechamento : Q_FechamentoFreteComissao,
              *F_ParametroFechamentoFreteComissao,
              [this, excecao] { F_ParametroFechamentoFreteComissao->habilitaExcecao(excecao); });
}
void TF_ParametroFinanceiroDetalhe::b_addFreteComClick() {
    acaoFechamento(AcaoLista::Novo, false);
}
void TF_ParametroFinanceiroDetalhe::b_modFreteComClick() {
    acaoFechamento(AcaoLista::Altera, false);
}
void TF_ParametroFinanceiroDetalhe::b_excFreteComClick() {
    acaoFechamento(AcaoLista::Exclui, false);
}
void TF_ParametroFinanceiroDetalhe::btnAdicionarExcecaoClick() {
    acaoFechamento(AcaoLista::Novo, true);
}
void TF_ParametroFinanceiroDetalhe::btnAlterarExcecaoClick() {
    acaoFechamento(AcaoLista::Altera, true);
}
void TF_ParametroFinanceiroDetalhe::btnExcluirExcecaoClick() {
    acaoFechamento(AcaoLista::Exclui, true);
}

void TF_ParametroFinanceiroDetalhe::copiarExcecao() {
    if (MessageDlg(QStringLiteral("Deseja copiar a Exceção?"), MsgType::Confirmation, mbYes | mbNo) != mrYes)
        return;
    // Only active entities are offered, and the search gives back the entity code, not its ID.
    const Value codigo =
        pesquisa().Open(QStringLiteral("SELECT CODIGO_ENTIDADE \"Código\", NOME \"Nome\" FROM "
                                       "vorta_ven.entidade e WHERE ATIVA = 1 order by nome "),
                        1, 2, 3, framework::pgWordSearch, QString());
    if (codigo.isNull()) return;
    // The copy statement takes ID_ENTIDADE, so the chosen code is translated first.
    const Value id = module::BuscaCampo(QStringLiteral("VORTA_VEN.ENTIDADE"), QStringLiteral("ID_ENTIDADE"),
                                        QStringLiteral("CODIGO_ENTIDADE"), QString(), codigo);
    Query& q = Q_ExcecaoFechamento;
    QList<Value> marcadas;
    // Rows are numbered from 1, hence the inclusive limit. The keys are gathered before any copy
    // is made: with rows 2 and 4 of five ticked, marcadas holds those two keys.
    for (int r = 1; r <= q.recordCount(); ++r)
        if (q.recordValue(r, q.fieldByName(QStringLiteral("SELECIONADO")).index()).toDouble() == 1)
            marcadas << q.recordValue(r,
                                      q.fieldByName(QStringLiteral("ID_FECHAMENTO_COMISSAO_FRETE")).index());
    if (marcadas.isEmpty()) {
        aviso(QStringLiteral("É Necessário selecionar um registro!"));
        return;
    }
    int copiadas = 0;
    try {
        for (const Value& m : marcadas) {
            Query c;
            c.sql().setLines({sqlCopiarExcecao()});
            c.paramByName(QStringLiteral("ID_FECHAMENTO_COMISSAO_FRETE")).setValue(m);
            // When no ID is found for the code, 0 is sent instead of null.
            c.paramByName(QStringLiteral("ID_ENTIDADE")).setValue(id.isNull() ? Value(0) : id);
            c.execSql();
            // Counted only after the statement succeeded. With three ticked rows and a failure on
            // the second, copiadas is 1, the third is not tried, and the message appears.
            ++copiadas;
        }
    } catch (const std::exception& e) {
        aviso(QStringLiteral("Erro: ") + vorta::describe(e));
    }
    // Reopened even after an error if at least one copy went through, so that the new rows appear.
    if (copiadas > 0) abreExcecoes();
}

// ---- factoring exceptions ---------------------------------------------------------------------

// The rows point at the record: a record being edited is written first, and stays in edit.
void TF_ParametroFinanceiroDetalhe::acaoFactoring(AcaoLista acao) {
    // Grava takes the record out of edit, so edit() puts it back for the user to go on. If Grava
    // throws, the exception passes through acaoLista and the form is not opened.
    auto gravaRegistro = [this] {
        if (!editandoRegistro()) return;
        Grava();
        registro()->edit();
    };
    // Deleting gets an empty function, which acaoLista skips, so a pending edit of the record is
    // not written just to remove a row.
    const bool feita = acaoLista(acao, Q_DuplicataFactoring, *F_ParametroDuplicataFactoring,
                                 acao == AcaoLista::Exclui ? std::function<void()>() : gravaRegistro);
    // A change leaves the number of rows alone, so the list and its buttons stay valid. Adding or
    // deleting may alter whether it is empty, so it is reopened, unless acaoLista found no row to
    // act on.
    if (feita && acao != AcaoLista::Altera) abreFactoring();
}

void TF_ParametroFinanceiroDetalhe::btn_ExcecoesFactoringClick() {
    acaoFactoring(AcaoLista::Novo);
}

void TF_ParametroFinanceiroDetalhe::btn_alterarexcecoesFactoringClick() {
    acaoFactoring(AcaoLista::Altera);
}

void TF_ParametroFinanceiroDetalhe::btn_excluirFactoringClick() {
    acaoFactoring(AcaoLista::Exclui);
}

} // namespace vorta::parametros
