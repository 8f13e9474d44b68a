// Run-time edits of stored statements, line by line as the screens make them.
#include "edicao.h"

namespace corpus {

namespace {

// The edits below find their place by these texts, so they must match the comments in the stored
// statements character for character.
const QString kWhere = QStringLiteral("/* Clausula WHERE */");
const QString kOrder = QStringLiteral("/* Clausula ORDER BY */");

// Last line after the first that holds the marker, or -1.
int lastMarker(const QStringList& l, const QString& marker) {
    for (int i = l.size() - 1; i > 0; --i)
        if (l[i].contains(marker)) return i;
    return -1;
}

// A quote inside the name is doubled, so A"B becomes "A""B".
QString quoted(const QString& name) {
    return '"' + QString(name).replace('"', "\"\"") + '"';
}

QStringList criteriaLines(const QList<Criterio>& cs) {
    QStringList out;
    if (cs.isEmpty()) return out;
    out << kWhere << QStringLiteral("WHERE ");
    // The conector of the first criterion follows WHERE directly, so it has to be empty; later
    // ones carry AND or OR. The condicao goes in as written.
    for (const Criterio& c : cs)
        out << c.conector + "  " + quoted(c.campo) + ' ' + c.condicao;
    return out;
}

// Splits off the ORDER BY tail and drops a previous filter.
QStringList filterBody(const QString& sql, QStringList* tail) {
    QStringList l = sql.split('\n');
    const int o = lastMarker(l, kOrder);
    // The tail starts with the marker line itself and stays empty when there is none.
    if (o >= 0) {
        *tail = l.mid(o);
        l = l.mid(0, o);
    }
    const int w = lastMarker(l, kWhere);
    // Everything from the marker on goes, so a new filter replaces the old one.
    if (w >= 0) l = l.mid(0, w);
    return l;
}

} // namespace

QString cliqueTitulo(const QString& sql, const QString& field) {
    QStringList l = sql.split('\n');
    // An existing filter is kept; only the old ordering is replaced.
    const bool hasWhere = sql.contains(kWhere);
    const int o = lastMarker(l, kOrder);
    if (o >= 0) l = l.mid(0, o);
    if (!hasWhere) l << kWhere;
    l << kOrder << QStringLiteral("ORDER BY ") + quoted(field);
    return l.join('\n');
}

QString filtro(const QString& sql, const QList<Criterio>& criterios) {
    QStringList tail;
    QStringList l = filterBody(sql, &tail);
    l << criteriaLines(criterios) << tail;
    return l.join('\n');
}

QString filtroTeste(const QString& sql, const QList<Criterio>& criterios) {
    QStringList tail;
    QStringList l = filterBody(sql, &tail);
    // The ORDER BY tail is left off. With no criteria this line must open the WHERE clause itself;
    // otherwise it continues the list.
    l << criteriaLines(criterios) << (criterios.isEmpty() ? "WHERE 1 = 0" : "AND 1 = 0");
    return l.join('\n');
}

QString pesquisa(const QString& callerSql, const QString& orderField) {
    QStringList l{QStringLiteral("SELECT * FROM ("), callerSql, QStringLiteral(")"), kWhere, kOrder};
    // Blanks inside the quotes would become part of the column name, hence the trim.
    if (!orderField.isEmpty()) l << QStringLiteral("ORDER BY ") + quoted(orderField.trimmed());
    return l.join('\n');
}

QString palavra(const QString& wrapped, const QString& columnExpr, const QString& predicado) {
    QStringList l = wrapped.split('\n');
    int w = -1, o = -1;
    for (int i = 0; i < l.size(); ++i) {
        if (l[i].contains(kWhere)) w = i;
        if (l[i].contains(kOrder)) o = i;
    }
    if (w < 0) return wrapped;
    if (o > w)
        l.erase(l.begin() + w, l.begin() + o);
    else
        l.removeAt(w);
    l.insert(w, kWhere);
    l.insert(w + 1, QStringLiteral("WHERE ") + columnExpr + ' ' + predicado);
    return l.join('\n');
}

QString pesquisaReport(const QString& callerSql) {
    return QStringList{QStringLiteral("SELECT T.*  FROM ("), callerSql, QStringLiteral(") T "), kWhere,
                       kOrder}
        .join('\n');
}

} // namespace corpus
