// The undo subcommand of vorta-extrato: removes an imported statement as the statement screen's
// "Desfazer I&mportar" does. Exports runUndo and usageUndo.
#pragma once

#include <QByteArray>
#include <QStringList>

namespace vorta::extrato::tool {

// undo --db FILE --id ID [--format json|text]: 0 removed, 1 refused or failed.
int runUndo(const QStringList& args, QByteArray& out, QByteArray& err);
extern const char* const usageUndo;

} // namespace vorta::extrato::tool
