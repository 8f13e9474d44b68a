// The relatorio subcommand of vorta-extrato: the statement listing or the conference report of
// an account over a period, written as the PDF the preview would print, without a display.
// Exports runRelatorio and usageRelatorio.
#pragma once

#include <QByteArray>
#include <QStringList>

namespace vorta::extrato::tool {

// relatorio --db BANCO --account NUMERO [--company N] --from dd/mm/aaaa --to dd/mm/aaaa
//           --tipo listagem|conferencia [--id ID] --pdf ARQUIVO.pdf
// 0 written; 1 an error (unknown account, statement not in the list, file not writable);
// 6 no database; 64 a wrong command line.
int runRelatorio(const QStringList& args, QByteArray& out, QByteArray& err);
extern const char* const usageRelatorio;

} // namespace vorta::extrato::tool
