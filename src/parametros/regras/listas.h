// The rules of the lists kept beside a financial parameters record, run before a row is posted: they
// read the row's fields and report the first failure with the field it is about, so that the form
// shows it and points at the control of that field.
#pragma once

#include "regras.h"

#include "dataset/types.h"

namespace vorta::dataset {
class Query;
}

namespace vorta::parametros {

// Commitment row: under the unified chart the commitment is a leaf account visible to the company.
Checagem validaEmpenho(dataset::Query& linha, const dataset::Value& empresa, bool planoUnificado);

// Fixed due day: given, from 1 to 31, and not another row's day of the same company.
Checagem validaDiaFixo(dataset::Query& linha);

// The display columns of a closing row (type, period, day shown in the cash flow), as the read
// statement computes them.
void colunasFechamento(dataset::Query& linha);
// Closing row: no other row of the company, type and entity overlaps its period.
Checagem validaFechamento(dataset::Query& linha);
// Closing exception: an entity and a freight type; the closing row's rule is checked after it.
Checagem validaExcecao(dataset::Query& linha);

// Factoring exception: company and write-off type given; a company linked once to a record (checked
// on a new row or a changed company).
Checagem validaFactoring(dataset::Query& linha);

} // namespace vorta::parametros
