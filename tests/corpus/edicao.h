// The run-time edits the screens make to a stored statement's text: a title click re-sorting by a
// column, the filter dialog's criteria after the WHERE marker, and the search dialog's wrapper with its
// word search. The corpus runs each edited statement as the server would receive it.
#pragma once

#include <QString>
#include <QStringList>

namespace corpus {

// Title click: everything from the last ORDER BY marker on is regenerated for the column.
QString cliqueTitulo(const QString& sql, const QString& field);

// One criterion of the filter dialog: connector ("" for the first, "AND", "OR"), column, and the
// operator with its placeholders ("> :FILTRO_1", "IS NULL", "IN (:FILTRO_1, :FILTRO_2)").
struct Criterio {
    QString conector;
    QString campo;
    QString condicao;
};
// The statement the filter dialog sends after confirming (the ORDER BY tail kept at the end).
QString filtro(const QString& sql, const QList<Criterio>& criterios);
// The test statement the filter dialog opens first ("AND 1 = 0" / "WHERE 1 = 0", without the tail).
QString filtroTeste(const QString& sql, const QList<Criterio>& criterios);

// The search dialog's statement around a caller's select, optionally ordered by a column alias.
QString pesquisa(const QString& callerSql, const QString& orderField = QString());
// The word search: the condition line placed at the WHERE marker of the wrapped statement, e.g.
// palavra(s, "Upper(\"Descrição\")", "LIKE :PESQUISA").
QString palavra(const QString& wrapped, const QString& columnExpr, const QString& predicado);
// The multi-selection dialog's wrapper.
QString pesquisaReport(const QString& callerSql);

} // namespace corpus
