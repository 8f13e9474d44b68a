// Update objects of cached queries (see updatesql.h).
#include "updatesql.h"

namespace vorta::dataset {

// Holds one statement, as lines, for each kind of cached change, and tells whether a text has
// anything to execute. A query picks the statement by the kind of change and joins its lines
// before running it.
QStringList UpdateSql::sql(UpdateKind kind) const {
    switch (kind) {
    case UpdateKind::Modify:
        return modify_;
    case UpdateKind::Insert:
        return insert_;
    case UpdateKind::Delete:
        return delete_;
    }
    return {};
}

void UpdateSql::setSql(UpdateKind kind, const QStringList& lines) {
    switch (kind) {
    case UpdateKind::Modify:
        modify_ = lines;
        break;
    case UpdateKind::Insert:
        insert_ = lines;
        break;
    case UpdateKind::Delete:
        delete_ = lines;
        break;
    }
}

bool UpdateSql::isCommentOnly(const QString& sql) {
    int i = 0;
    const int n = sql.size();
    while (i < n) {
        const QChar c = sql[i];
        if (c.isSpace() || c == QLatin1Char(';')) {
            ++i;
        } else if (c == QLatin1Char('/') && i + 1 < n && sql[i + 1] == QLatin1Char('*')) {
            const int end = sql.indexOf(QLatin1String("*/"), i + 2);
            if (end < 0) return false; // an unclosed comment is the server's to reject
            i = end + 2;
        } else if (c == QLatin1Char('-') && i + 1 < n && sql[i + 1] == QLatin1Char('-')) {
            const int end = sql.indexOf(QLatin1Char('\n'), i);
            i = end < 0 ? n : end + 1;
        } else {
            return false;
        }
    }
    return true;
}

} // namespace vorta::dataset
