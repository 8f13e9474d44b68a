// Removing an imported statement (see desfazimportacao.h).
#include "extrato/importacao/desfazimportacao.h"

#include "dataset/query.h"
#include "extrato/importacao/sqlimportacao.h"

namespace vorta::extrato {

// Asks first and builds the statement after, so a No returns without touching the database. An
// error from execSql leaves by exception, so the closing message and the true result are reached
// after a successful execution.
bool DesfazImportacao(dataset::Database& db, Mensageiro& mensageiro, double idExtratoBancario,
                      const QString& diaTexto) {
    if (!mensageiro.confirma(
            QStringLiteral("Deseja desfazer a importação do arquivo de extrato bancário do dia : ") +
            diaTexto + QStringLiteral(" ?")))
        return false;
    dataset::Query q(QStringLiteral("Q_ExcluiExtratoBancario"), &db);
    q.sql().setLines(sql::excluiExtratoBancario());
    q.paramByName(QStringLiteral("id_extrato_bancario")).setAsFloat(idExtratoBancario);
    q.execSql();
    mensageiro.informacao(QStringLiteral("Exclusão do extrato bancário concluído! "));
    return true;
}

} // namespace vorta::extrato
