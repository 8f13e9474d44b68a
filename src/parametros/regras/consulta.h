// Short reads of a record's fields by their names and temporary queries with their parameters set,
// shared by the record rules and the list rules.
#pragma once

#include "dataset/field.h"
#include "dataset/query.h"

#include <initializer_list>
#include <memory>
#include <utility>

namespace vorta::parametros::consulta {

inline dataset::Field& f(dataset::Query& q, const char* nome) {
    return q.fieldByName(QString::fromLatin1(nome));
}

using Parametros = std::initializer_list<std::pair<const char*, dataset::Value>>;

// A temporary query on "Data_Base" with its parameters set, open.
inline std::unique_ptr<dataset::Query> abre(const QStringList& sql, const Parametros& ps) {
    auto r = std::make_unique<dataset::Query>();
    r->sql().setLines(sql);
    for (const auto& [nome, v] : ps)
        r->paramByName(QString::fromLatin1(nome)).setValue(v);
    r->open();
    return r;
}

// Whether the statement finds a row for the parameters.
inline bool encontra(const QStringList& sql, const Parametros& ps) {
    return !abre(sql, ps)->isEmpty();
}

} // namespace vorta::parametros::consulta
