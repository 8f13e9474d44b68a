// The Oracle error for a SQLite failure: constraint, lock, damage and I/O failures keep the codes
// and texts the callers know (ORA-00001, ORA-00054, ORA-01578, ORA-01115, ...).
#include "engine.h"

#include <QRegularExpression>

#include <cerrno>

namespace vorta::server {

// Recognizes an error that a function of ours raised inside SQLite: "ORA-01722: invalid number"
// gives 1722 and leaves "invalid number" in rest. Returns 0, with rest untouched, for SQLite's own
// messages. The dot matches line breaks too, so a message of several lines keeps its tail.
static int oracleCodeFromText(const QString& msg, QString* rest) {
    static const QRegularExpression re(R"(^ORA-(\d{5}): (.*)$)",
                                       QRegularExpression::DotMatchesEverythingOption);
    auto m = re.match(msg);
    if (!m.hasMatch()) return 0;
    *rest = m.captured(2);
    return m.captured(1).toInt();
}

// Reads the message and extended code the handle holds for its last failure, so it must run before
// another call on the handle replaces them. The tests go from exact codes to message texts, and
// the first match throws. The context matters to foreign keys only.
void Engine::fail(int rc, const QString& context) {
    QString msg = QString::fromUtf8(sqlite3_errmsg(db));
    int ext = sqlite3_extended_errcode(db);
    QString rest;
    // First, because the number of such an error exists only in its text. The prefix is cut off
    // since Error adds it again.
    if (int code = oracleCodeFromText(msg, &rest)) throw Error(code, rest);
    auto oraName = [](QString n) {
        QStringList parts = n.split('.');
        for (QString& p : parts)
            p = unmapTableName(p);
        return parts.join('.');
    };
    if (ext == SQLITE_CONSTRAINT_UNIQUE || ext == SQLITE_CONSTRAINT_PRIMARYKEY)
        throw Error(1, QStringLiteral("unique constraint (%1) violated").arg(oraName(msg.section(": ", 1))));
    if (ext == SQLITE_CONSTRAINT_NOTNULL) {
        // Joined and split again, so that a table name that comes back with a dot in it is quoted
        // piece by piece.
        QStringList p = oraName(msg.section(": ", 1)).split('.');
        QString q;
        for (const QString& x : p)
            q += (q.isEmpty() ? "" : ".") + QStringLiteral("\"%1\"").arg(x);
        throw Error(1400, QStringLiteral("cannot insert NULL into (%1)").arg(q));
    }
    // SQLite does not say which side of the key failed, so the start of the statement decides:
    // DELETE in any case means a child row remains, anything else a missing parent.
    if (ext == SQLITE_CONSTRAINT_FOREIGNKEY) {
        if (context.startsWith("DELETE", Qt::CaseInsensitive))
            throw Error(2292, QStringLiteral("integrity constraint violated - child record found"));
        throw Error(2291, QStringLiteral("integrity constraint violated - parent key not found"));
    }
    if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
        throw Error(54, QStringLiteral("resource busy and acquire with NOWAIT specified or timeout expired"));
    if (rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT)
        throw Error(1578, QStringLiteral("the database file is damaged or is not a database: %1").arg(path));
    // The codes are extended ones: the I/O group is told by the primary code. A disk without room
    // can also show as an I/O error (the shared-memory index cannot grow): it is said as full.
    const int primary = rc & 0xFF;
    // An extended code carries its group in the low byte: 4874 & 0xFF is 10, SQLITE_IOERR. This
    // test must stay above the general I/O one, which would match the same code.
    if (primary == SQLITE_FULL || (primary == SQLITE_IOERR && sqlite3_system_errno(db) == ENOSPC))
        throw Error(
            1115, QStringLiteral("IO error reading or writing the database file %1: database or disk is full")
                      .arg(path));
    if (rc == SQLITE_READONLY || rc == SQLITE_CANTOPEN || primary == SQLITE_IOERR || rc == SQLITE_PERM)
        throw Error(1115,
                    QStringLiteral("IO error reading or writing the database file %1: %2").arg(path, msg));
    // From here on the message text is what tells the failures apart, so these tests depend on
    // SQLite's wording.
    static const QRegularExpression view(QStringLiteral("^cannot modify (\\S+) because it is a view$"));
    if (const auto m = view.match(msg); m.hasMatch())
        throw Error(1732, QStringLiteral("data manipulation operation not legal on this view (%1)")
                              .arg(oraName(m.captured(1))));
    if (msg.startsWith("no such table"))
        throw Error(942,
                    QStringLiteral("table or view does not exist (%1)").arg(oraName(msg.section(": ", 1))));
    if (msg.startsWith("no such column"))
        throw Error(904, QStringLiteral("\"%1\": invalid identifier").arg(msg.section(": ", 1).toUpper()));
    // The whole message is kept, because the text about a wrong number of arguments has no ": " to
    // cut at.
    if (msg.startsWith("no such function") || msg.startsWith("wrong number of arguments"))
        throw Error(904, QStringLiteral("invalid identifier or wrong number of arguments (%1)").arg(msg));
    if (msg.contains("ambiguous column"))
        throw Error(918, QStringLiteral("column ambiguously defined (%1)").arg(msg.section(": ", 1)));
    if (rc == SQLITE_ERROR && (msg.contains("syntax error") || msg == "incomplete input"))
        throw Error(933, QStringLiteral("SQL command not properly ended (%1)").arg(msg));
    // The last resort keeps SQLite's own text, and makes sure the function never returns.
    throw Error(600, QStringLiteral("internal error code, arguments: [%1]").arg(msg));
}

} // namespace vorta::server
