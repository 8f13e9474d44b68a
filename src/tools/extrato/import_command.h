// The import subcommand of vorta-extrato: a statement file through the same pipeline as the import
// screens (account choice, the layout's routine, corrections with their re-check, the write). It
// takes the arguments after its name and fills the bytes for stdout and stderr; the result is the
// exit status. Exports runImport and usageImport.
#pragma once

#include <QByteArray>
#include <QStringList>

namespace vorta::extrato::tool {

// import --db FILE --account NUMBER [--company N] --layout ofx|febraban|txt FILE
//        [--from dd/mm/yyyy --to dd/mm/yyyy] [--fix "OLD=>NEW"]... [--write] [--format json|text]
// 0: written, or nothing asked to be written and no inconsistency; 2: inconsistencies left;
// 3: refused (a reconciled day or an existing statement); 1: any other error.
int runImport(const QStringList& args, QByteArray& out, QByteArray& err);
extern const char* const usageImport;

} // namespace vorta::extrato::tool
