// Steps every import routine and the review share: recording an inconsistency, the reconciled-day
// list (key 7 of VORTA.CLAUSULA_IN), the staged days, the rollback, and the check pass that walks
// the classified movements and records every problem.
// Exports GravaInconsistencia, VerificaConciliado, DatasConciliadas, UltimaDataImportada,
// DesfazTransacao, OpcoesVerificacao, VerificaInconsistencias, ParaSeConciliado and
// VerificaExtratoUltimoDia.
#pragma once

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

namespace vorta::dataset {
class Database;
}

namespace vorta::extrato {

class SessaoImportacao;

// The key of VORTA.CLAUSULA_IN under which the check pass lists the reconciled days.
constexpr int kChaveDatasConciliadas = 7;

// One row of the error table; the block commits the server's transaction. historico may be null.
void GravaInconsistencia(const QString& erro, const QString& solucao, const QString& tipo,
                         const QString& historico, const QString& numeroDocumento,
                         const QDate& dataMovimento);

// Records the day in the reconciled-day list when the account's statement of that day is reconciled.
void VerificaConciliado(const QDate& dia, double conta);

// The reconciled days, sorted as text and joined by ","; true when there is at least one.
bool DatasConciliadas(QString& lista);

// Number of distinct staged days and the latest of them. comentario goes after SELECT.
void UltimaDataImportada(int& quantidade, QDate& ultimoDia, const QString& comentario = QString());

void DesfazTransacao(dataset::Database& db);
// Runs the staging inserts of a file, which a server may receive together rather than one round
// trip each (server::Connection::beginBatch); a failure still stops at the row that failed.
void EmLote(dataset::Database& db, const std::function<void()>& insercoes);

// The warning that stops an import, a re-check or a write over reconciled days.
QString textoProcessoCancelado(const QString& dias);

struct OpcoesVerificacao {
    // What follows the history in the two history solutions (" e Banco 341. ").
    QString finalHistorico;
    QString finalEspecie;
    // Banks 237 and 637 first test that every movement is of their bank.
    struct TesteBanco {
        double banco = 0;
        QString solucao;
    };
    std::optional<TesteBanco> testeBanco;

    // The usual texts for a bank code.
    static OpcoesVerificacao paraBanco(const QString& banco);
};

// The check pass: walks the dialog's Q_TempExtratoBancario from its first row, records every
// failed test and each reconciled day. Returns the account of the import (the first row's, 0 when
// it has none). Leaves the last row current.
double VerificaInconsistencias(SessaoImportacao& dialogo, const OpcoesVerificacao& opcoes);

// After the walk of the OFX import and of the re-check: when reconciled days were recorded, rolls
// back, shows the warning and returns true.
bool ParaSeConciliado(SessaoImportacao& dialogo);

// The error text of that inconsistency.
extern const QString kExtratoJaExiste;

// Records the existing-statement inconsistency when the account already has a statement on the
// last staged day (from UltimaDataImportada); the current, last classified row names the day,
// document and account in the texts.
void VerificaExtratoUltimoDia(SessaoImportacao& dialogo, double conta, const QDate& ultimoDia);

} // namespace vorta::extrato
