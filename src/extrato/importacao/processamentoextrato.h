// The review and write of an import, without widgets: the staged movements day by day with their
// inconsistency mark, the totals, the correction of a history followed by a new check pass, and
// the write of one statement per account and day in one transaction. The processing form shows
// what this holds; the command-line tool drives it directly.
// Exports ResultadoGravacao, ExtratoGravado, chaveEscritaDaConta and ProcessamentoExtrato.
#pragma once

#include "dataset/query.h"
#include "dataset/updatesql.h"
#include "extrato/importacao/regras.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace vorta::extrato {

class SessaoImportacao;

enum class ResultadoGravacao {
    Gravado,          // written and committed; the dialog and the form close
    Conciliado,       // a staged day is reconciled: nothing written
    ExtratoExistente, // a staged day already has a statement: nothing written
    Inconsistente,    // inconsistencies remain: nothing written, no message
    Erro,             // the write failed and was rolled back; the form stays open
};

struct ExtratoGravado {
    double id = 0;
    QDate dia;
    int itens = 0;
    bool novo = true; // false when the items went to a statement that already existed
};

// The key (server::Connection::lockForWrite) that a write of the account's statements holds from its
// check to its commit: two imports of one account check and write one after the other, so that
// neither writes to a day the other wrote after its check.
QString chaveEscritaDaConta(double conta);

class ProcessamentoExtrato {
public:
    explicit ProcessamentoExtrato(SessaoImportacao& dialogo);
    ProcessamentoExtrato(const ProcessamentoExtrato&) = delete;
    ProcessamentoExtrato& operator=(const ProcessamentoExtrato&) = delete;

    SessaoImportacao& dialogo() const { return dialogo_; }

    // The account the review last read from the staging (the write walks it account by account).
    double sequencialContaCorrente() const { return Sequencial_Conta_Corrente; }

    dataset::Query Q_Data_Inconsistencias;
    dataset::Query Q_MovimentoExtrato;
    dataset::UpdateSql UPD_MovimentoExtrato;
    dataset::Query Q_Total;

    // The state the screen is drawn from, set by HabilitaBotao: writing is possible when the
    // check left no inconsistency, correcting histories when it left some. Neither before it runs.
    bool podeGravar() const { return verificado_ && !inconsistente_; }
    bool podeCorrigir() const { return verificado_ && inconsistente_; }
    // The caption over the grid for that state.
    QString textoSituacao() const;
    const QList<QDate>& abas() const { return abas_; } // one tab per staged day, in ascending order
    int abaAtual() const { return abaAtual_; }

    void FormShow();
    // Re-derives the screen from the staging and error tables.
    void HabilitaBotao();
    void MontaAbasDatas();
    void AbreMovimentoData(const QDate& dia);
    void TabControl_DataChange(int aba);
    // The rule that classified the current movement of Q_MovimentoExtrato, if any (the review
    // shows it beside the history).
    std::optional<RegraMovimento> RegraDoMovimento();
    // After a rule is added: the rules are read again.
    void esqueceRegras() { regras_.esquece(); }

    // Saves the corrected histories of the edited movements (each staged row found by its own
    // identity, so a movement without a document too), then checks everything again. A failure to save is
    // rolled back and propagates with the list back in edit state.
    void btnAlterarClick();
    // False when the check stopped over reconciled days (rolled back, warned).
    bool ReprocessaInconsistencias();
    // Saves a pending correction, then shows the inconsistency report, or says there is none.
    void B_InconsistenciaClick();
    std::function<void()> mostraRelatorioInconsistencias;

    ResultadoGravacao B_GravaClick();
    // Leaving: asks first while the write is possible. True when the form closes.
    bool B_SairClick();
    bool fechado() const { return fechado_; }

    // False (after its warning) when a staged day already has a statement of the account.
    bool VerificaExtratoExistente();
    // The first staged day that has a statement of the account, or an invalid date.
    QDate diaComExtrato();
    void PreparaExtratoData(const QDate& dia);
    void GravaExtrato();
    void GravaItemExtrato();
    // After the last item, before the commit: throws when the items of a day's statement do not add
    // up to the staged movements of that day (count of groups and amount, by direction).
    void ConfereGravacao();

    // The statements the last write created or added to (empty after a failed write).
    const QList<ExtratoGravado>& gravados() const { return gravados_; }

    // Runs after each statement of the write (reads, the sequence and the checks included) and
    // after its commit, with the statement's name: a test interrupts the write at each of them.
    std::function<void(const QString& comando)> aposComandoGravacao;

private:
    struct Soma {
        qint64 itens = 0;
        qint64 centavos = 0;
    };
    using PorDirecao = QMap<QString, Soma>; // by "C"/"D"
    PorDirecao itensGravados(double id);

    void avisaExtratoExistente(const QDate& dia);
    ResultadoGravacao recusaExtratoExistente();

    void depoisDe(const QString& comando) {
        if (aposComandoGravacao) aposComandoGravacao(comando);
    }

    SessaoImportacao& dialogo_;
    BuscaRegra regras_;
    double Sequencial_Conta_Corrente = 0;
    double Id_Extrato_Bancario = 0;
    QDate Data_Movimento;
    QDate Data_Movimento_Extrato;
    QString DataConciliada;
    QString vDataConciliada;
    bool Conciliado = false;
    bool verificado_ = false;
    bool inconsistente_ = false;
    QList<QDate> abas_;
    int abaAtual_ = -1;
    QList<ExtratoGravado> gravados_;
    QByteArray arquivo_; // the imported file's bytes, read once per write
    // The item insert, prepared once for all the items of a write.
    std::unique_ptr<dataset::Query> itemExtrato_;
    bool arquivoLido_ = false;
    bool fechado_ = false;
};

} // namespace vorta::extrato
