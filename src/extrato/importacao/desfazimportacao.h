// Removing an imported statement, as the statement screen's "Desfazer I&mportar" does: the user
// confirms, the server routine removes the statement with its items and commits, the user is told.
// Exports DesfazImportacao.
#pragma once

#include "extrato/importacao/mensagens.h"

#include <QString>

namespace vorta::dataset {
class Database;
}

namespace vorta::extrato {

// diaTexto is the statement's day as the screen shows it, for the question. False when the user
// answers No. The server refuses a missing, reconciled or hand-entered statement (its error
// propagates, nothing is removed).
bool DesfazImportacao(dataset::Database& db, Mensageiro& mensageiro, double idExtratoBancario,
                      const QString& diaTexto);

} // namespace vorta::extrato
