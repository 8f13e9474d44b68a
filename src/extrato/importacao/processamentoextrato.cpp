// Review and write of an import (see processamentoextrato.h).
#include "extrato/importacao/processamentoextrato.h"

#include "base/error.h"
#include "dataset/database.h"
#include "dataset/money.h"
#include "extrato/importacao/etapasimportacao.h"
#include "extrato/importacao/saldos.h"
#include "extrato/importacao/sessaoimportacao.h"
#include "extrato/importacao/sqlimportacao.h"
#include "globals/globals.h"
#include "server/error.h"

#include <QFile>

#include <exception>
#include <set>
#include <stdexcept>

namespace vorta::extrato {

using dataset::DataSetState;
using dataset::Query;

namespace {

// Drives the last two stages of an import over rows that are already staged. The review side reads
// the staging and error tables again after each check and derives the tabs, the caption and the
// permission to write from them. The write side passes several refusals, takes a lock per account,
// walks the staged rows creating or reusing one header per account and day, and compares the
// result with the staging before it commits. Both sides share the session's queries and the
// account and date members, which several helpers read instead of taking parameters, so callers
// must set those first.
const QString kFormatoValor = QStringLiteral("###,###,##0.00");

QString textoData(const QDate& d) {
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

QString textoValor(qint64 centavos) {
    return dataset::money::format(centavos);
}

// Any type other than C or D is quoted as it stands, so an unexpected value in the data shows up
// in the error text instead of passing for a credit or a debit.
QString textoDirecao(const QString& tipo) {
    if (tipo == QLatin1String("C")) return QStringLiteral("crédito");
    if (tipo == QLatin1String("D")) return QStringLiteral("débito");
    return QStringLiteral("tipo \"%1\"").arg(tipo);
}

// How long the write waits for another session's write before it says so.
constexpr qint64 kAvisoDeEsperaMs = 3000;

// While it lives, waiting for another session's write shows on the import's progress (the write,
// then the wait once it lasts) and stops at a cancel; the cancel is kept to be thrown once the
// server has given up the wait. Without a progress handler nobody can cancel, and the server's own
// rule for waiting writers applies.
class EsperaPorEscrita {
public:
    // With no progress handler conexao_ stays null, which also tells the destructor that there is
    // no callback to take back.
    EsperaPorEscrita(SessaoImportacao& dialogo, qint64 total) : dialogo_(dialogo) {
        if (!dialogo.progresso) return;
        conexao_ = &dialogo.database().connection();
        conexao_->setLockWait([this, total](qint64 ms) {
            try {
                // Below the threshold the progress still reads as a write that has not begun: 2999
                // ms reports Gravacao at 0 of total, 3000 ms reports Espera with the time waited.
                if (ms >= kAvisoDeEsperaMs)
                    dialogo_.informaProgresso(EtapaImportacao::Espera, ms, 0);
                else
                    dialogo_.informaProgresso(EtapaImportacao::Gravacao, 0, total);
                return true;
            } catch (...) {
                // The exception is stored rather than let through the connection's wait code,
                // which called this function. Returning false asks for the wait to end, and
                // lancaCancelamento throws the stored exception later from the caller's own frame.
                parada_ = std::current_exception();
                return false;
            }
        });
    }
    ~EsperaPorEscrita() {
        // The callback captures this object, so it must be removed before the object goes away; a
        // later lock wait would otherwise call into a destroyed object.
        if (conexao_) conexao_->setLockWait({});
    }
    // A copy would hold the same connection, and the first of the two to be destroyed would remove
    // the callback while the other still counts on it.
    EsperaPorEscrita(const EsperaPorEscrita&) = delete;
    EsperaPorEscrita& operator=(const EsperaPorEscrita&) = delete;

    // In place of the server's refusal: the cancel that ended the wait, if one did.
    void lancaCancelamento() const {
        if (parada_) std::rethrow_exception(parada_);
    }

private:
    SessaoImportacao& dialogo_;
    server::Connection* conexao_ = nullptr;
    std::exception_ptr parada_;
};

} // namespace

// The account travels as a double, and the cast to an integer keeps the key exact: 1234567 gives
// "...:1234567". Formatted as a double it would become 1.23457e+06, and neighbouring accounts
// would share one key.
QString chaveEscritaDaConta(double conta) {
    return QStringLiteral("VORTA_FIN.EXTRATO_BANCARIO:%1").arg(qint64(conta));
}

// The initializers use the dialogo parameter because the queries are declared, and so built,
// before dialogo_. Q_MovimentoExtrato works with cached updates: a posted correction stays in
// memory until btnAlterarClick applies it through the modify statement of UPD_MovimentoExtrato.
// The display formats are set in afterOpen so that each reopening gives them to the fields again.
ProcessamentoExtrato::ProcessamentoExtrato(SessaoImportacao& dialogo)
    : Q_Data_Inconsistencias(QStringLiteral("Q_Data_Inconsistencias"), &dialogo.database()),
      Q_MovimentoExtrato(QStringLiteral("Q_MovimentoExtrato"), &dialogo.database()),
      UPD_MovimentoExtrato(QStringLiteral("UPD_MovimentoExtrato")),
      Q_Total(QStringLiteral("Q_Total"), &dialogo.database()), dialogo_(dialogo),
      regras_(dialogo.database()) {
    Q_Data_Inconsistencias.sql().setLines(sql::dataInconsistencias());
    Q_MovimentoExtrato.sql().setLines(sql::movimentoExtrato());
    Q_MovimentoExtrato.setCachedUpdates(true);
    UPD_MovimentoExtrato.setModifySql(sql::alteraMovimentoExtrato());
    Q_MovimentoExtrato.setUpdateObject(&UPD_MovimentoExtrato);
    Q_MovimentoExtrato.afterOpen = [](Query& q) {
        q.fieldByName(QStringLiteral("valor")).setDisplayFormat(kFormatoValor);
    };
    Q_Total.sql().setLines(sql::total());
    Q_Total.afterOpen = [](Query& q) {
        q.fieldByName(QStringLiteral("TOTAL_DEBITO")).setDisplayFormat(kFormatoValor);
        q.fieldByName(QStringLiteral("TOTAL_CREDITO")).setDisplayFormat(kFormatoValor);
    };
}

// The totals are read here and not in HabilitaBotao, so a correction that refreshes the rest of
// the screen leaves them as they were.
void ProcessamentoExtrato::FormShow() {
    Q_Total.close();
    Q_Total.open();
    HabilitaBotao();
}

// Closing and reopening both queries is what brings in the rows of the latest check. The error
// query stays open afterwards, and B_GravaClick and B_InconsistenciaClick rely on that when they
// ask whether it is empty.
void ProcessamentoExtrato::HabilitaBotao() {
    Q_Data_Inconsistencias.close();
    Q_Data_Inconsistencias.open();
    Query& inconsistencias = dialogo_.Q_Inconsistencias;
    inconsistencias.close();
    inconsistencias.open();
    verificado_ = true;
    inconsistente_ = !inconsistencias.isEmpty();
    MontaAbasDatas();
    if (!abas_.isEmpty()) {
        // Overrides the tab that MontaAbasDatas left selected: after each refresh the review
        // starts again at the first staged day.
        abaAtual_ = 0;
        AbreMovimentoData(abas_.first());
    }
}

QString ProcessamentoExtrato::textoSituacao() const {
    if (!verificado_) return QString();
    return inconsistente_ ? QStringLiteral("Extrato Importado com Inconsistências! Por favor verifique!")
                          : QStringLiteral("Extrato Importado com Sucesso!");
}

void ProcessamentoExtrato::MontaAbasDatas() {
    abas_.clear();
    abaAtual_ = -1;
    Query& q = Q_Data_Inconsistencias;
    for (q.first(); !q.eof(); q.next()) {
        abas_.append(q.fieldByName(QStringLiteral("data")).asDateTime().date());
        // TabIndex counts from 1 and abaAtual_ from 0, so a TabIndex of 3 selects tab 2. Each row
        // overwrites the value, which leaves the last day's tab selected when the loop ends. With
        // no rows it stays at -1, meaning no tab.
        abaAtual_ = int(q.fieldByName(QStringLiteral("TabIndex")).asInteger()) - 1;
    }
    q.first();
    if (q.isEmpty()) return;
    AbreMovimentoData(q.fieldByName(QStringLiteral("data")).asDateTime().date());
    Q_MovimentoExtrato.edit();
}

// The parameter is read when the query opens, so changing the day takes a close, the new date and
// an open. The current row and edit state of the day shown before are lost.
void ProcessamentoExtrato::AbreMovimentoData(const QDate& dia) {
    Q_MovimentoExtrato.close();
    Q_MovimentoExtrato.paramByName(QStringLiteral("data_movimento")).setAsDate(dia);
    Q_MovimentoExtrato.open();
}

void ProcessamentoExtrato::TabControl_DataChange(int aba) {
    // A tab number outside the list is ignored and the current day stays open; with three tabs,
    // both -1 and 3 end here.
    if (aba < 0 || aba >= abas_.size()) return;
    abaAtual_ = aba;
    AbreMovimentoData(abas_.at(aba));
}

// Looks the rule up by the bank and history of the current row, so the answer follows the grid's
// cursor. A closed or empty list gives no rule.
std::optional<RegraMovimento> ProcessamentoExtrato::RegraDoMovimento() {
    if (!Q_MovimentoExtrato.active() || Q_MovimentoExtrato.isEmpty()) return std::nullopt;
    return regras_.regra(Q_MovimentoExtrato.fieldByName(QStringLiteral("banco")).asFloat(),
                         Q_MovimentoExtrato.fieldByName(QStringLiteral("historico")).asString());
}

// The steps go from memory to the database and back: post closes the row's edit, applyUpdates
// sends the cached changes, commit makes them lasting, and only then does commitUpdates drop them
// from the cache. A failure before the commit therefore still has the corrections in the cache.
// After a success the checks run again and the screen is rebuilt, even when the new check stops
// over reconciled days.
void ProcessamentoExtrato::btnAlterarClick() {
    dataset::Database& db = dialogo_.database();
    try {
        // A correction writes the staged rows only: no write lock on the shared tables.
        if (!db.inTransaction()) db.connection().startSessionTransaction();
        if (Q_MovimentoExtrato.state() != DataSetState::Edit &&
            Q_MovimentoExtrato.state() != DataSetState::Insert)
            Q_MovimentoExtrato.edit();
        Q_MovimentoExtrato.post();
        Q_MovimentoExtrato.applyUpdates();
        if (db.inTransaction()) db.commit();
        Q_MovimentoExtrato.commitUpdates();
    } catch (...) {
        if (db.inTransaction()) db.rollback();
        // Goes back to editing only if post had already returned the list to browsing; when post
        // itself failed, the row may still be in edit state and is left alone.
        if (Q_MovimentoExtrato.active() && Q_MovimentoExtrato.state() == DataSetState::Browse)
            Q_MovimentoExtrato.edit();
        throw;
    }
    ReprocessaInconsistencias();
    HabilitaBotao();
}

// Starts the check from nothing: the old errors are deleted and the list of reconciled dates is
// emptied first, as results of the previous pass would otherwise mix with the new ones. The
// account comes from the first staged row. The last day is checked at the end because that needs
// the date UltimaDataImportada has just filled in.
bool ProcessamentoExtrato::ReprocessaInconsistencias() {
    dialogo_.informaProgresso(EtapaImportacao::Verificacao, 0, 0);
    {
        Query apaga(QStringLiteral("ApagaErros"), &dialogo_.database());
        apaga.sql().setLines(sql::apagaErros());
        apaga.execSql();
    }
    Query& temp = dialogo_.Q_TempExtratoBancario;
    temp.close();
    temp.open();
    Sequencial_Conta_Corrente = temp.fieldByName(QStringLiteral("sequencial_conta_corrente")).asFloat();
    module::ApagaClausulaIn(kChaveDatasConciliadas);
    VerificaInconsistencias(dialogo_, OpcoesVerificacao::paraBanco(dialogo_.conta().codigoBanco));
    if (ParaSeConciliado(dialogo_)) return false;
    int dias = 0;
    UltimaDataImportada(dias, Data_Movimento_Extrato);
    VerificaExtratoUltimoDia(dialogo_, Sequencial_Conta_Corrente, Data_Movimento_Extrato);
    return true;
}

// Saves first, so the report describes the data after the correction and not before it. If saving
// throws, neither the report nor the message appears. Without a report handler, remaining
// inconsistencies are not announced here.
void ProcessamentoExtrato::B_InconsistenciaClick() {
    if (Q_MovimentoExtrato.state() != DataSetState::Edit &&
        Q_MovimentoExtrato.state() != DataSetState::Insert)
        Q_MovimentoExtrato.edit();
    btnAlterarClick();
    if (!dialogo_.Q_Inconsistencias.isEmpty()) {
        if (mostraRelatorioInconsistencias) mostraRelatorioInconsistencias();
    } else {
        dialogo_.mensagens().informacao(QStringLiteral("Não existe Inconsistências"));
    }
}

bool ProcessamentoExtrato::VerificaExtratoExistente() {
    const QDate dia = diaComExtrato();
    if (!dia.isValid()) return true;
    avisaExtratoExistente(dia);
    return false;
}

// Asks for each staged day whether the account in Sequencial_Conta_Corrente has a statement, and
// stops at the first hit. The caller must have set that member; B_GravaClick puts it back before
// each call that follows a reset. An invalid date means no staged day is taken.
QDate ProcessamentoExtrato::diaComExtrato() {
    Query dias(QStringLiteral("VerificaExtratoExistente"), &dialogo_.database());
    dias.sql().setLines(sql::ultimaDataImportada());
    dias.open();
    Query& extrato = dialogo_.Q_ExtratoBancario;
    for (dias.first(); !dias.eof(); dias.next()) {
        const QDate dia = dias.fieldByName(QStringLiteral("DATA_LANCAMENTO")).asDateTime().date();
        extrato.close();
        extrato.paramByName(QStringLiteral("sequencial_conta_corrente"))
            .setAsFloat(Sequencial_Conta_Corrente);
        extrato.paramByName(QStringLiteral("data_movimento")).setAsDate(dia);
        extrato.open();
        if (!extrato.isEmpty()) return dia;
    }
    return QDate();
}

void ProcessamentoExtrato::avisaExtratoExistente(const QDate& dia) {
    dialogo_.mensagens().aviso(QStringLiteral("Já existe um Extrato Importado para a data ") +
                               textoData(dia) +
                               QStringLiteral(" nesta mesma Conta Corrente! É necessário excluí-lo") +
                               QStringLiteral("\rpara conseguir importa-lo novamete! Por favor, verifique!"));
}

// A statement written since the check (by another session) is recorded as the check records one on
// the last day, and the review shows it: "&Grava" stays off while it is there.
ResultadoGravacao ProcessamentoExtrato::recusaExtratoExistente() {
    Query& inconsistencias = dialogo_.Q_Inconsistencias;
    inconsistencias.close();
    inconsistencias.open();
    // The error may already be recorded from an earlier check or attempt. Returning here keeps a
    // repeated click from adding it a second time.
    for (inconsistencias.first(); !inconsistencias.eof(); inconsistencias.next())
        if (inconsistencias.fieldByName(QStringLiteral("erro")).asString() == kExtratoJaExiste)
            return ResultadoGravacao::ExtratoExistente;
    VerificaExtratoUltimoDia(dialogo_, Sequencial_Conta_Corrente, Data_Movimento_Extrato);
    HabilitaBotao();
    return ResultadoGravacao::ExtratoExistente;
}

// The refusals come in a fixed order: reconciled days, then an existing statement, then open
// inconsistencies, and none of them has written a statement yet. Past them, anything derived from
// std::exception that is thrown in the write ends in the outer catch, which rolls back and
// reports. Success closes the session and the form.
ResultadoGravacao ProcessamentoExtrato::B_GravaClick() {
    Query& temp = dialogo_.Q_TempExtratoBancario;
    temp.first();
    // The checks before the write work with the account of the first staged row; contaDoExtrato
    // keeps it, since the member is reused as the loop's current account.
    Sequencial_Conta_Corrente = temp.fieldByName(QStringLiteral("sequencial_conta_corrente")).asFloat();
    if (DatasConciliadas(vDataConciliada)) {
        dialogo_.recusaPorConciliacao();
        dialogo_.mensagens().aviso(textoProcessoCancelado(vDataConciliada));
        return ResultadoGravacao::Conciliado;
    }
    int dias = 0;
    UltimaDataImportada(dias, Data_Movimento_Extrato);
    if (!VerificaExtratoExistente()) return recusaExtratoExistente();
    if (!dialogo_.Q_Inconsistencias.isEmpty()) return ResultadoGravacao::Inconsistente;

    const double contaDoExtrato = Sequencial_Conta_Corrente;
    dataset::Field& fConta = temp.fieldByName(QStringLiteral("sequencial_conta_corrente"));
    dataset::Field& fData = temp.fieldByName(QStringLiteral("data_lancamento"));
    // A set holds each account once and in ascending order, so two writes that share accounts ask
    // for the locks in the same order and cannot end up waiting for each other. With rows of
    // accounts 9, 4 and 9, the locks are taken for 4 and then 9.
    std::set<double> contas;
    for (temp.first(); !temp.eof(); temp.next())
        contas.insert(fConta.asFloat());
    temp.first();
    // Account 0 and the date 1/1/1 stand for "no group yet", so that the first staged row counts
    // as a change and gets its header prepared.
    Sequencial_Conta_Corrente = 0;
    Data_Movimento = QDate(1, 1, 1);
    DataConciliada.clear();
    gravados_.clear();
    arquivoLido_ = false;

    dataset::Database& db = dialogo_.database();
    // What is open holds only the staged rows, which are the session's own: it ends here, and the
    // write runs in a transaction of its own that takes the write lock from its start.
    if (db.inTransaction()) db.commit();
    const qint64 total = temp.recordCount();
    try {
        {
            EsperaPorEscrita espera(dialogo_, total);
            try {
                db.startTransaction();
                for (const double conta : contas)
                    db.connection().lockForWrite(chaveEscritaDaConta(conta));
            } catch (...) {
                // If a cancel ended the wait, it is thrown in place of the lock error; otherwise
                // this call returns and the original error goes on.
                espera.lancaCancelamento();
                throw;
            }
        }
        depoisDe(QStringLiteral("BloqueiaEscrita"));
        // Checked again now that no other import of the account can write: a statement written
        // since the first check refuses this write instead of receiving its items.
        Sequencial_Conta_Corrente = contaDoExtrato;
        const QDate existente = diaComExtrato();
        depoisDe(QStringLiteral("VerificaExtratoExistente"));
        if (existente.isValid()) {
            // The rollback comes before the warning so that the account locks are not held while
            // the message waits for an answer.
            DesfazTransacao(db);
            avisaExtratoExistente(existente);
            return recusaExtratoExistente();
        }
        // Restores the "no group yet" value, because the check above needed the real account in
        // this member.
        Sequencial_Conta_Corrente = 0;
        qint64 feito = 0;
        for (; !temp.eof(); temp.next()) {
            dialogo_.informaProgresso(EtapaImportacao::Gravacao, feito++, total);
            const double conta = fConta.asFloat();
            const QDate dia = fData.asDateTime().date();
            // A new account or day opens a new group. Rows of account 7 on the 1st, the 1st and
            // the 2nd prepare two headers, with two items under the first. This counts on the rows
            // of a group standing together: a day met again later would be prepared twice.
            if (conta != Sequencial_Conta_Corrente || dia != Data_Movimento) {
                Sequencial_Conta_Corrente = conta;
                Data_Movimento = dia;
                PreparaExtratoData(dia);
            }
            GravaItemExtrato();
        }
        // Balances and the final comparison both work from gravados_, so they must follow the loop
        // that fills it, and both must precede the commit so that a failure in either undoes the
        // whole write.
        gravaSaldos(dialogo_, gravados_, [this](const QString& comando) { depoisDe(comando); });
        ConfereGravacao();
        db.commit();
        depoisDe(QStringLiteral("commit"));
    } catch (const std::exception& e) {
        // The entries describe headers that the rollback is about to remove, so they must not
        // remain visible through gravados().
        gravados_.clear();
        // Rolled back before anything is shown: no lock is held while the message waits.
        DesfazTransacao(db);
        // A session that does not take the account's key (a statement entered by hand) wrote this
        // account and day meanwhile, and the key of the headers refused ours: the same refusal as
        // when the check sees it.
        const auto* servidor = dynamic_cast<const server::Error*>(&e);
        if (servidor && servidor->code() == 1) {
            // The loop may have left another account here, or 0 if it failed early, and the check
            // below reads this member.
            Sequencial_Conta_Corrente = contaDoExtrato;
            if (!VerificaExtratoExistente()) return recusaExtratoExistente();
        }
        dialogo_.mensagens().simples(QStringLiteral("Processo Cancelado!\r") + vorta::describe(e));
        return ResultadoGravacao::Erro;
    }

    if (!DataConciliada.isEmpty())
        dialogo_.mensagens().informacao(
            QStringLiteral(
                "Arquivo Importado com Sucesso!\r ATENÇÃO: este arquivo continha lançamentos do dia ") +
            DataConciliada +
            QStringLiteral(
                " e por isso a conciliação deste dia foi aberta, por favor, verifique o mesmo e o concilie "
                "novamente!"));
    else
        dialogo_.mensagens().informacao(QStringLiteral("Arquivo Importado com Sucesso! "));
    // The session learns of the written days only after the commit, so a failed write adds none.
    for (const ExtratoGravado& g : gravados_)
        dialogo_.diasGravados.append(g.dia);
    dialogo_.Fecha();
    fechado_ = true;
    return ResultadoGravacao::Gravado;
}

// The question appears only when the import could be written, since only then does leaving give up
// a finished result. Answering no returns before the rollback, so the staged rows stay as they
// are.
bool ProcessamentoExtrato::B_SairClick() {
    if (podeGravar() && !dialogo_.mensagens().confirma(
                            QStringLiteral("Deseja realmente sair sem gravar o extrato importado?")))
        return false;
    DesfazTransacao(dialogo_.database());
    fechado_ = true;
    return true;
}

// Finds the header that the coming items belong to and leaves its id in Id_Extrato_Bancario, where
// GravaItemExtrato reads it. Without a header for the account and day, GravaExtrato creates one
// and replaces the id read here.
void ProcessamentoExtrato::PreparaExtratoData(const QDate& dia) {
    Query q(QStringLiteral("PreparaExtratoData"), &dialogo_.database());
    q.sql().setLines(sql::verificaConciliado());
    q.paramByName(QStringLiteral("DATA_MOVIMENTO")).setAsDate(dia);
    q.paramByName(QStringLiteral("CONTA")).setAsFloat(Sequencial_Conta_Corrente);
    q.open();
    depoisDe(QStringLiteral("PreparaExtratoData"));
    Id_Extrato_Bancario = q.fieldByName(QStringLiteral("ID_EXTRATO_BANCARIO")).asFloat();
    Conciliado = q.fieldByName(QStringLiteral("SITUACAO")).asString() == QLatin1String("C");
    if (q.isEmpty()) {
        GravaExtrato();
        gravados_.append({Id_Extrato_Bancario, dia, 0, true});
        return;
    }
    if (Conciliado) {
        // Collects the reconciled days for the closing message, separated by commas, as in
        // "05/03/2024, 06/03/2024".
        if (!DataConciliada.isEmpty()) DataConciliada += QStringLiteral(", ");
        DataConciliada += textoData(dia);
    }
    gravados_.append({Id_Extrato_Bancario, dia, 0, false});
}

// Takes the id from the sequence first, because both the header insert and the file update that
// follows need it. The update finds its row by that id, so the insert has to run before it.
void ProcessamentoExtrato::GravaExtrato() {
    Id_Extrato_Bancario = module::ProximoSequencial(QStringLiteral("VORTA_FIN.SQ_EXTRATO_BANCARIO"));
    depoisDe(QStringLiteral("ProximoSequencial"));
    dataset::Database& db = dialogo_.database();
    {
        Query q(QStringLiteral("GravaExtrato"), &db);
        q.sql().setLines(sql::gravaExtrato());
        q.paramByName(QStringLiteral("ID_EXTRATO_BANCARIO")).setAsFloat(Id_Extrato_Bancario);
        q.paramByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).setAsFloat(Sequencial_Conta_Corrente);
        q.paramByName(QStringLiteral("DATA_MOVIMENTO")).setAsDate(Data_Movimento);
        q.execSql();
        depoisDe(QStringLiteral("GravaExtrato"));
    }
    // The member arquivoLido_ says that this write already holds the bytes; the session's
    // arquivoLido() says that the readers kept theirs. Only the first new header of a write
    // fetches them, and later days store the same content again.
    if (!arquivoLido_ && dialogo_.arquivoLido()) {
        // The bytes the readers checked, not whatever the file holds now.
        arquivo_ = dialogo_.conteudoLido();
        arquivoLido_ = true;
    } else if (!arquivoLido_) {
        QFile f(dialogo_.arquivo());
        // An unreadable file throws here, inside the transaction, so the header just inserted is
        // rolled back with the rest.
        if (!f.open(QIODevice::ReadOnly))
            throw std::runtime_error(QStringLiteral("Não foi possível ler o arquivo importado %1: %2")
                                         .arg(dialogo_.arquivo(), f.errorString())
                                         .toStdString());
        arquivo_ = f.readAll();
        arquivoLido_ = true;
    }
    Query q(QStringLiteral("ArquivoImportado"), &db);
    q.sql().setLines(sql::arquivoImportado());
    q.paramByName(QStringLiteral("ARQUIVO_IMPORTADO")).setAsBlob(arquivo_);
    q.paramByName(QStringLiteral("ID_EXTRATO_BANCARIO")).setAsFloat(Id_Extrato_Bancario);
    q.execSql();
    depoisDe(QStringLiteral("ArquivoImportado"));
}

// Copies the current staged row under the header in Id_Extrato_Bancario, so PreparaExtratoData
// must have run for that row's account and day. The statement is built at the first item and
// reused, with only its parameters changing.
void ProcessamentoExtrato::GravaItemExtrato() {
    Query& t = dialogo_.Q_TempExtratoBancario;
    if (!itemExtrato_) {
        itemExtrato_ = std::make_unique<Query>(QStringLiteral("GravaItemExtrato"), &dialogo_.database());
        itemExtrato_->sql().setLines(sql::gravaItemExtrato());
    }
    Query& q = *itemExtrato_;
    q.paramByName(QStringLiteral("ID_EXTRATO_BANCARIO")).setAsFloat(Id_Extrato_Bancario);
    q.paramByName(QStringLiteral("CODIGO_HISTORICO_BANCARIO"))
        .setAsFloat(t.fieldByName(QStringLiteral("codigo_historico_bancario")).asFloat());
    q.paramByName(QStringLiteral("DOCUMENTO"))
        .setAsString(t.fieldByName(QStringLiteral("numero_documento")).asString());
    q.paramByName(QStringLiteral("VALOR")).setAsFloat(t.fieldByName(QStringLiteral("valor")).asFloat());
    q.paramByName(QStringLiteral("CODIGO_ESPECIE_MOVIMENTO"))
        .setAsString(t.fieldByName(QStringLiteral("codigo_especie_movimento")).asString());
    q.paramByName(QStringLiteral("CODIGO_EMPENHO"))
        .setAsFloat(t.fieldByName(QStringLiteral("codigo_empenho")).asFloat());
    q.paramByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))
        .setAsFloat(t.fieldByName(QStringLiteral("codigo_objeto_custo")).asFloat());
    q.paramByName(QStringLiteral("ORIGEM")).setAsString(QStringLiteral("A"));
    q.execSql();
    // Counted after the insert succeeds, on the last entry, which is the one PreparaExtratoData
    // added for the current group.
    if (!gravados_.isEmpty()) ++gravados_.last().itens;
    depoisDe(QStringLiteral("GravaItemExtrato"));
}

} // namespace vorta::extrato

namespace vorta::extrato {

ProcessamentoExtrato::PorDirecao ProcessamentoExtrato::itensGravados(double id) {
    Query q(QStringLiteral("ItensGravados"), &dialogo_.database());
    q.sql().setLines(sql::itensGravados());
    q.paramByName(QStringLiteral("id_extrato_bancario")).setAsFloat(id);
    q.open();
    depoisDe(QStringLiteral("ItensGravados"));
    PorDirecao r;
    for (q.first(); !q.eof(); q.next()) {
        // The map creates a zeroed entry for a direction it has not met, and rows of the same
        // direction add up in it.
        Soma& s = r[q.fieldByName(QStringLiteral("tipo")).asString()];
        s.itens += q.fieldByName(QStringLiteral("itens")).asInteger();
        s.centavos += q.fieldByName(QStringLiteral("valor")).asCents();
    }
    return r;
}

// The items of each day must be the staged movements of that day, grouped: as many as the groups
// of alike movements and of the same amount, by direction. A grouping that lost or doubled a
// movement is caught here, inside the write's transaction.
void ProcessamentoExtrato::ConfereGravacao() {
    Query lidos(QStringLiteral("MovimentosDoDia"), &dialogo_.database());
    lidos.sql().setLines(sql::movimentosAgrupadosDoDia());
    qint64 conferidos = 0;
    for (const ExtratoGravado& g : gravados_) {
        dialogo_.informaProgresso(EtapaImportacao::Gravacao, conferidos++, gravados_.size());
        PorDirecao esperado;
        lidos.close();
        lidos.paramByName(QStringLiteral("data_lancamento")).setAsDate(g.dia);
        lidos.open();
        depoisDe(QStringLiteral("MovimentosDoDia"));
        for (lidos.first(); !lidos.eof(); lidos.next()) {
            Soma& s = esperado[lidos.fieldByName(QStringLiteral("tipo")).asString()];
            s.itens += lidos.fieldByName(QStringLiteral("itens")).asInteger();
            s.centavos += lidos.fieldByName(QStringLiteral("valor")).asCents();
        }
        // The whole day: items that were there before this write make it fail as well.
        const PorDirecao gravado = itensGravados(g.id);
        // Joins the directions of both sides, so one that exists only in the staging or only in
        // the statement is compared too; value() gives zeros for the side that lacks it. The sort
        // makes the first mismatch reported predictable.
        QStringList direcoes = esperado.keys() + gravado.keys();
        direcoes.removeDuplicates();
        direcoes.sort();
        for (const QString& tipo : direcoes) {
            const Soma e = esperado.value(tipo);
            const Soma w = gravado.value(tipo);
            // Amounts are compared as whole cents, so no rounding tolerance is needed. Three
            // expected credits of 150000 cents against two recorded ones of 100000 fail on both
            // counts; equal counts with one cent of difference fail as well.
            if (e.itens == w.itens && e.centavos == w.centavos) continue;
            throw std::runtime_error(
                QStringLiteral("Os itens gravados no dia %1 não conferem com os lançamentos do arquivo: "
                               "%2 esperado(s) a %3 somando %4, %5 gravado(s) somando %6.")
                    .arg(textoData(g.dia), QString::number(e.itens), textoDirecao(tipo),
                         textoValor(e.centavos), QString::number(w.itens), textoValor(w.centavos))
                    .toStdString());
        }
    }
}

} // namespace vorta::extrato
