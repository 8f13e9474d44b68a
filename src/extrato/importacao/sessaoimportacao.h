// An import session: what the import dialog holds (the account and its branch, the file, the
// layout option, the period and the queries the import routines and the review share), and the
// dialog's OK, which checks the choices and runs the routine of the layout.
// Exports LayoutImportacao, ContaImportacao, EtapaImportacao, ImportacaoCancelada, SessaoImportacao
// and ConfirmaImportacao.
#pragma once

#include "dataset/query.h"
#include "extrato/importacao/mensagens.h"
#include "extrato/importacao/regras.h"
#include "extrato/importacao/saldos.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

#include <functional>
#include <stdexcept>

namespace vorta::dataset {
class Database;
}

namespace vorta::extrato {

// The dialog's layout choice, in the order it offers them.
enum class LayoutImportacao { Febraban = 0, OFX = 1, TXT = 2 };

// What the statement screen shows of the selected account and hands to the import.
struct ContaImportacao {
    double sequencial = 0;        // SEQUENCIAL_CONTA_CORRENTE
    double sequencialAgencia = 0; // its branch
    QString contaDigito;          // number with its digit, as the review's header shows it
    QString codigoBanco;          // the bank code as the screen shows it ("237"); chooses the routine
    QString codigoAgencia;
};

// The stages of long work that report their progress. Espera: the write waits for another
// session's write to end (reported once the wait lasts).
enum class EtapaImportacao { Leitura, Preparacao, Verificacao, Gravacao, Espera };

// Thrown by a progress handler to stop the work; whoever runs the work rolls back.
class ImportacaoCancelada : public std::runtime_error {
public:
    ImportacaoCancelada() : std::runtime_error("Operação cancelada pelo usuário.") {}
};

class SessaoImportacao {
public:
    // The queries work on db, which must be the module's "Data_Base": the global routines the
    // import uses find their connection by that name.
    SessaoImportacao(dataset::Database& db, Mensageiro& mensageiro);
    SessaoImportacao(const SessaoImportacao&) = delete;
    SessaoImportacao& operator=(const SessaoImportacao&) = delete;

    dataset::Database& database() const { return db_; }
    Mensageiro& mensagens() const { return mensageiro_; }

    // The account, as the statement screen hands it over; both dates become today.
    void setConta(const ContaImportacao& c);
    const ContaImportacao& conta() const { return conta_; }
    // The account the routines import into, taken from the chosen one by the dialog's OK.
    double sequencialContaCorrente() const { return Sequencial_Conta_Corrente; }
    double sequencialAgencia() const { return conta_.sequencialAgencia; }

    // The file box and the layout option.
    void setArquivo(const QString& arquivo) { arquivo_ = arquivo; }
    const QString& arquivo() const { return arquivo_; }
    // The file's bytes as the last import read them: the readers see these and the write stores
    // these, even when the file on disk is replaced in between. A missing name or a folder reads as
    // nothing (arquivoLido false); a file that cannot be read is a ReaderError.
    const QByteArray& leArquivo(const QString& arquivo);
    const QByteArray& conteudoLido() const { return conteudo_; }
    bool arquivoLido() const { return arquivoLido_; }
    void setLayout(LayoutImportacao layout) { layout_ = layout; }
    LayoutImportacao layout() const { return layout_; }

    // "Somente período": only the movements from de to ate instead of the whole file.
    void setPeriodo(const QDate& de, const QDate& ate);
    void setArquivoInteiro() { somentePeriodo_ = false; }
    bool somentePeriodo() const { return somentePeriodo_; }
    QDate dataInicial() const { return dataInicial_; }
    QDate dataFinal() const { return dataFinal_; }

    // The period the routines stage: the chosen dates, or all dates of the file.
    QDate primeiroDia() const;
    QDate ultimoDia() const;
    // The bounds of "all dates of the file".
    static const QDate kSemLimiteInicial;
    static const QDate kSemLimiteFinal;

    dataset::Query Q_Database;
    dataset::Query Q_FormatoConta;
    dataset::Query Q_ContaCorrente;
    dataset::Query Q_TempExtratoBancario;
    dataset::Query Q_ExtratoBancario;
    dataset::Query Q_Inconsistencias;

    // Every routine ends by opening the review; the screens show the processing form, the tool
    // reviews in place. Without a handler nothing happens.
    std::function<void()> Tela_ImportacaoExtrato;
    // The dialog closes (an import refused for reconciled days, or a review that wrote).
    void Fecha();
    bool fechado() const { return fechado_; }
    std::function<void()> aoFechar;
    // The days a successful write stored, so the screen can show them.
    QList<QDate> diasGravados;

    // What the last import noticed about the file's own controls and character set; they never
    // stop it. The review shows them above its grid.
    const QList<NotaImportacao>& notas() const { return notas_; }
    void anota(const NotaImportacao& nota) { notas_.append(nota); }
    // What the last import's file says of the balance; the write keeps it beside the statements.
    SaldoArquivo saldoArquivo;

    // Set when an import, a re-check or a write was refused because a staged day is reconciled.
    bool recusadaPorConciliacao() const { return recusadaPorConciliacao_; }
    void recusaPorConciliacao() { recusadaPorConciliacao_ = true; }

    // Long work (reading, staging, the check pass, the write) reports here between movements:
    // the stage, how many are done and how many there are (0 when not known yet). A handler may
    // throw ImportacaoCancelada to stop it. Without a handler nothing happens.
    std::function<void(EtapaImportacao etapa, qint64 feito, qint64 total)> progresso;
    void informaProgresso(EtapaImportacao etapa, qint64 feito, qint64 total) const {
        if (progresso) progresso(etapa, feito, total);
    }

    // Messages that abandon the operation: shown, then dataset::Abort is thrown.
    [[noreturn]] void para(const Mensagem& m);

private:
    dataset::Database& db_;
    Mensageiro& mensageiro_;
    double Sequencial_Conta_Corrente = 0;
    ContaImportacao conta_;
    QString arquivo_;
    QByteArray conteudo_;
    bool arquivoLido_ = false;
    LayoutImportacao layout_ = LayoutImportacao::Febraban;
    bool somentePeriodo_ = false;
    QDate dataInicial_;
    QDate dataFinal_;
    QList<NotaImportacao> notas_;
    bool recusadaPorConciliacao_ = false;
    bool fechado_ = false;

    friend void ConfirmaImportacao(SessaoImportacao& dialogo);
};

// The dialog's OK: reopens Q_Database, takes the account, checks the period and the file, and runs
// the routine of the layout (banks 237 and 637 have their own Febraban routines). A refused choice
// shows its message and throws dataset::Abort.
void ConfirmaImportacao(SessaoImportacao& dialogo);

} // namespace vorta::extrato
