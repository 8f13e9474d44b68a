// Export of what a grid shows: its visible columns under their shown titles and every record of its
// query (fetched or not), numbers and dates as values, other cells as their text; and the dialog
// that asks where to write, CSV or XLSX by the file chosen. Exports tabelaDaGrade, exportaTabela,
// exportaGrade, casasDoFormato.
#pragma once

#include "exportacao/exportacao.h"

#include <QString>
#include <functional>

namespace vorta::widgets {

class DBGrid;

// The fraction digits a display format shows ("###,###,##0.00": 2, "#,###": 0); -1 without a format
// or a digit placeholder.
int casasDoFormato(const QString& formato);

exportacao::Tabela tabelaDaGrade(const DBGrid& grade, const QString& nome);

// Asks for the file through the dialog service ("CSV" or "XLSX" by its filter or suffix) and writes
// the table made by tabela. False when the user cancelled; a refused name or a failed write throws.
bool exportaTabela(const std::function<exportacao::Tabela()>& tabela, const QString& nome);
bool exportaGrade(const DBGrid& grade, const QString& nome);

} // namespace vorta::widgets
