// Tables as a Brazilian spreadsheet user opens them: a grid's or a listing's rows written to CSV
// (';' between fields, decimal comma, dd/mm/yyyy, UTF-8 with BOM) or to XLSX (real numbers and
// dates under "#,##0.00" and "dd/mm/yyyy"). Widget-free, so that the screens and the headless tools
// write the same bytes. Exports Coluna, Tabela, csv, xlsx, grava, formatoDoArquivo, tabelaDaConsulta.
#pragma once

#include "dataset/types.h"
#include "server/value.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace vorta::dataset {
class Query;
}

namespace vorta::exportacao {

enum class Formato { Csv, Xlsx };

enum class Tipo {
    Texto,  // written as text, whatever the value
    Numero, // a number; a value that is none is written as text
    Data,   // a date, with its time when that is not midnight
};

struct Coluna {
    QString titulo;
    Tipo tipo = Tipo::Texto;
    // Numbers: fixed decimals, grouped by thousands in XLSX ("#,##0.00" for 2); -1 keeps the value's
    // own digits, ungrouped (codes, keys).
    int casas = -1;
};

struct Tabela {
    QString nome; // the sheet's name
    QList<Coluna> colunas;
    QList<QList<dataset::Value>> linhas; // one value per column
};

QByteArray csv(const Tabela& tabela);
// Throws vorta::Error when the workbook cannot be made.
QByteArray xlsx(const Tabela& tabela);

// The format a file name asks for by its suffix (".csv", ".xlsx", any case); nothing otherwise.
std::optional<Formato> formatoDoArquivo(const QString& arquivo);

// Writes beside the target and renames it into place once every byte is written: a failure leaves
// the old file, or none. Throws vorta::Error with the reason.
void grava(const Tabela& tabela, Formato formato, const QString& arquivo);
// bytes into arquivo the same way; the message names the file as nome when given (as the user typed it).
void gravaBytes(const QString& arquivo, const QByteArray& bytes, const QString& nome = QString());

// A column of a query's export: the field, the title and, for numbers, the decimals.
struct Campo {
    QString campo;
    QString titulo;
    int casas = -1;
};

// Every record of an open query in the columns given, their type from the field's; the query's
// current record does not move.
Tabela tabelaDaConsulta(const dataset::Query& consulta, const QList<Campo>& campos, const QString& nome);

} // namespace vorta::exportacao
