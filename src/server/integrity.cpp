// Damage is never committed over in silence: before a commit of work that wrote, the engine's own
// check runs (the whole file on a connection's first such commit, then the tables written), and a
// damaged file fails the commit with ORA-01578 and the check's findings.
#include "engine.h"

#include <QRegularExpression>

namespace vorta::server {

QStringList Engine::integrityProblems(const QString& table, bool quick) {
    const QString pragma = quick ? QStringLiteral("quick_check") : QStringLiteral("integrity_check");
    QString sql = QStringLiteral("PRAGMA main.%1").arg(pragma);
    if (!table.isEmpty()) sql += QStringLiteral("(\"%1\")").arg(QString(table).replace('"', "\"\""));
    // The check reports what it finds as rows and may end in the error it ran into: both are findings.
    QStringList problems;
    sqlite3_stmt* raw = nullptr;
    const QByteArray text = sql.toUtf8();
    int rc = sqlite3_prepare_v2(db, text.constData(), text.size(), &raw, nullptr);
    StmtPtr st(raw);
    if (rc != SQLITE_OK) return {QString::fromUtf8(sqlite3_errmsg(db))};
    while ((rc = sqlite3_step(st.get())) == SQLITE_ROW)
        for (const QString& line :
             QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0))).split('\n'))
            if (line != QLatin1String("ok") && !line.startsWith(QLatin1String("*** in database")))
                problems << line;
    if (rc != SQLITE_DONE) problems << QString::fromUtf8(sqlite3_errmsg(db));
    st.reset();
    // Name the table or index whose root page a finding is on.
    static const QRegularExpression page(QStringLiteral("^On tree page (\\d+) "));
    for (QString& p : problems) {
        const auto m = page.match(p);
        if (!m.hasMatch()) continue;
        sqlite3_stmt* r = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE rootpage = ?1", -1, &r, nullptr) !=
            SQLITE_OK)
            continue;
        StmtPtr owner(r);
        sqlite3_bind_int64(r, 1, m.captured(1).toLongLong());
        if (sqlite3_step(r) == SQLITE_ROW)
            p += QStringLiteral(" [%1]").arg(
                unmapTableName(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(r, 0)))));
    }
    return problems;
}

void Engine::commitWork() {
    const QSet<QString> written = std::exchange(txWrites, {});
    QStringList problems;
    try {
        if (!written.isEmpty() && !fileChecked) {
            problems = integrityProblems();
            fileChecked = true;
        } else {
            for (const QString& t : written)
                problems += integrityProblems(t);
        }
    } catch (...) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    if (!problems.isEmpty()) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw Error(1578, QStringLiteral("the database file is damaged, nothing was written: %1: %2")
                              .arg(path, problems.mid(0, 5).join("; ")));
    }
    exec("COMMIT");
}

void Engine::rollbackWork() {
    txWrites.clear();
    // SQLite has rolled back already after a full disk or an I/O error: there is nothing to undo.
    if (sqlite3_get_autocommit(db)) return;
    exec("ROLLBACK");
}

} // namespace vorta::server
