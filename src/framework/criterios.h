// The filter dialog's criteria turned into statement lines: each criterion (connector, column,
// operator, values) becomes one line after the WHERE marker, and every value a bound parameter typed
// by the kind of its column. The previous filter goes; the ORDER BY tail stays at the end.
#pragma once

#include "dataset/types.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>

namespace vorta::framework {

struct Criterio {
    QString conector; // "E" or "OU"; ignored on the first criterion
    QString campo;
    QString operador; // "IGUAL", "CONTENDO", ... "NULO"
    QString valor1;
    QString valor2;
};

// The operators of the dialog, in its (sorted) order.
const QStringList& operadoresFiltro();

// How a column's values are read: text as typed, dates as dd/mm/yyyy, numbers with a decimal point.
enum class TipoColuna { Texto, Data, Numero };
TipoColuna tipoColuna(dataset::FieldType t);

// A value the user typed that cannot be a date.
struct DataInvalida {
    QString valor;
};

struct Filtro {
    QStringList corpo; // the statement up to the criteria (without the ORDER BY tail)
    QStringList cauda; // the ORDER BY marker and what follows it
    QList<QPair<QString, dataset::Value>> parametros;
    // A number value that cannot be read (an empty one included) or an unknown operator: the test
    // must fail.
    bool invalido = false;

    QStringList sql() const { return corpo + cauda; }
    // The test statement: the criteria (or none) with nothing that can return a row.
    QStringList teste() const;
    bool temCriterios = false;
};

// Builds the filtered statement from sql. tipo gives the kind of a column by name; nomesDe the
// parameter names of a statement, so that the criteria's parameters avoid those the statement keeps
// once the previous filter is gone. Throws DataInvalida for a date that cannot be read.
Filtro montaFiltro(const QStringList& sql, const QList<Criterio>& criterios,
                   const std::function<TipoColuna(const QString&)>& tipo,
                   const std::function<QStringList(const QStringList&)>& nomesDe);

// Reads "dd/mm/yyyy" (day and month may have one digit); invalid otherwise.
QDateTime leData(const QString& texto);

} // namespace vorta::framework
