// Engine: the SQLite handle and what runs on it: native statements for internal tables, sequences,
// the declared column types, and the statement cache through which every Oracle-dialect statement
// runs (translated and prepared once per text).
#include "engine.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <sys/stat.h>

namespace vorta::server {

// Runs Oracle-dialect statements on one SQLite handle. executeOracle looks the exact text up in
// two caches, one for single statements and one for blocks; on a miss it parses, lets runControl
// handle commits, DDL and roles, and has prepare translate and compile other single statements.
// run then checks rights and the transaction, and step binds the parameters and reads and types
// the rows. loadColumnTypes fills the maps that this context offers to the translator and that
// step falls back on, so it must run again after a schema change. Internal tables go through exec
// and query, which skip translation and the cache.
static TranslatorContext makeContext(Engine* e) {
    TranslatorContext c;
    c.lookupFunction = [e](const QString& q, QString* name, TypeHint* type) {
        auto it = e->routines.constFind(q.toUpper());
        // A procedure counts as not found here, since only a function can stand in an expression.
        if (it == e->routines.constEnd() || !it->isFunction) return false;
        if (name) *name = it->sqliteName;
        if (type) *type = it->type;
        return true;
    };
    c.columnType = [e](const QString& col) { return e->columnTypes.value(col.toUpper(), TypeHint::Unknown); };
    c.tableColumns = [e](const QString& table) { return e->tableColumns.value(table.toUpper()); };
    c.sharedColumn = [e](const QString& table, const QString& column) {
        return e->isSharedColumn(table, column);
    };
    c.columnLimit = [e](const QString& table, const QString& column) {
        return e->columnLimits.value(table.toUpper() + '.' + column.toUpper());
    };
    return c;
}

// The callbacks keep this pointer and read the maps when called, so reloading the column types
// needs no new translator.
Engine::Engine() : translator(makeContext(this)) {}

Engine::~Engine() {
    // Statements are finalized before the close; sqlite3_close_v2 would otherwise keep the
    // connection alive until the last of them is gone.
    clearCache();
    shared.lookup.reset();
    if (db) sqlite3_close_v2(db);
}

// Ends the life of each cached statement and block, so pointers into the caches are invalid
// afterwards. The sequence statement goes too and is prepared again by the next nextval.
void Engine::clearCache() {
    cache.clear();
    blockCache.clear();
    nextvalStmt.reset();
}

void Engine::exec(const QString& sql) {
    char* err = nullptr;
    int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        // SQLite allocates the message, and it must be freed before fail leaves by exception.
        sqlite3_free(err);
        fail(rc, sql);
    }
}

// For the engine's own SQL in SQLite's dialect: args bind to ?1, ?2 and so on by position, and the
// rows are read in full before returning. The statement is finalized on each way out, errors
// included.
QList<QList<Value>> Engine::query(const QString& sql, const QList<Value>& args) {
    sqlite3_stmt* raw = nullptr;
    QByteArray b = sql.toUtf8();
    int rc = sqlite3_prepare_v2(db, b.constData(), b.size(), &raw, nullptr);
    StmtPtr owner(raw);
    if (rc != SQLITE_OK) fail(rc, sql);
    sqlite3_stmt* st = owner.get();
    for (int i = 0; i < args.size(); ++i)
        bindValue(st, i + 1, args[i]);
    QList<QList<Value>> rows;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        QList<Value> r;
        for (int c = 0; c < sqlite3_column_count(st); ++c)
            r << columnValue(st, c, ColumnType::Text, false);
        rows << r;
    }
    if (rc != SQLITE_DONE) fail(rc, sql);
    return rows;
}

// What another session's commit changes: the WAL it appends to (or restarts) and the file a
// checkpoint writes. Its own pages spilt in the middle of a long transaction count too: that writer is
// at work. A private in-memory database has neither, and waits as long as nothing changes.
QByteArray Engine::fileState() const {
    QByteArray state;
    for (const QString& f : {path + QStringLiteral("-wal"), path}) {
        struct stat st {};
        // A file that does not exist adds nothing, so a WAL that appears or vanishes also changes
        // the state.
        if (::stat(QFile::encodeName(f).constData(), &st) != 0) continue;
        state += QByteArray::number(qint64(st.st_ino)) + ':' + QByteArray::number(qint64(st.st_size)) + ':' +
                 QByteArray::number(qint64(st.st_mtim.tv_sec)) + '.' +
                 QByteArray::number(qint64(st.st_mtim.tv_nsec)) + ';';
    }
    return state;
}

// SQLite passes the number of earlier calls for the same wait; 1 makes it try the lock again, 0
// makes the statement fail as busy.
int Engine::busyHandler(void* engine, int count) {
    return static_cast<Engine*>(engine)->waitForLock(count) ? 1 : 0;
}

// Writers queue: one waits while the sessions ahead of it keep committing, however many there are,
// and gives up (ORA-00054) only when the file has stood still for the busy timeout, as behind a
// session that holds its transaction open. A session's LockWait replaces that rule (an import that
// shows its wait and can be cancelled).
bool Engine::waitForLock(int count) {
    LockWaitState& w = lockWaitState;
    const QByteArray files = fileState();
    // A count of 0 marks a new wait, so both clocks start afresh. Later only quiet restarts when
    // the files change, while waited keeps the total for the handler.
    if (count == 0) {
        w.waited.start();
        w.quiet.start();
        w.files = files;
    } else if (files != w.files) {
        w.files = files;
        w.quiet.restart();
    }
    if (lockWait_) {
        bool goOn = false;
        try {
            goOn = lockWait_(w.waited.elapsed());
        } catch (...) {
            goOn = false; // an exception must not cross SQLite
        }
        if (!goOn) return false;
    } else if (w.quiet.elapsed() >= kBusyTimeoutMs) {
        return false;
    }
    // Pauses grow with the count and then stay at the last entry: call 0 sleeps 1 ms, call 3
    // sleeps 10 ms, call 12 sleeps 50 ms. The first ten add up to 178 ms.
    static const int kPauses[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50};
    sqlite3_sleep(kPauses[std::min<size_t>(size_t(count), std::size(kPauses) - 1)]);
    return true;
}

// An Oracle DATE holds whole seconds, so the fraction is cut off: with an offset of 3600,
// 10:15:30.750 becomes 11:15:30.
QDateTime Engine::now() const {
    QDateTime n = QDateTime::currentDateTime().addSecs(session.clockOffsetSeconds);
    return naiveDateTime(n.date(), QTime(n.time().hour(), n.time().minute(), n.time().second()));
}

qint64 Engine::nextval(const QString& seqIn) {
    QString seq = seqIn.toUpper();
    // RETURNING sees the row after the update, so the increment is taken off again. With
    // NEXT_VALUE 10 and INCREMENT_BY 5, the row moves to 15 and the caller gets 10.
    static const char kSql[] = "UPDATE VORTA_SYS_SEQUENCES SET NEXT_VALUE = NEXT_VALUE + INCREMENT_BY "
                               "WHERE NAME = ?1 RETURNING NEXT_VALUE - INCREMENT_BY";
    if (!nextvalStmt) {
        sqlite3_stmt* raw = nullptr;
        const int rc = sqlite3_prepare_v3(db, kSql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
        nextvalStmt.reset(raw);
        if (rc != SQLITE_OK) {
            nextvalStmt.reset();
            fail(rc, QString::fromLatin1(kSql));
        }
    }
    sqlite3_stmt* st = nextvalStmt.get();
    // Left reset, so that it holds nothing between calls.
    struct Reset {
        sqlite3_stmt* s;
        ~Reset() {
            sqlite3_reset(s);
            sqlite3_clear_bindings(s);
        }
    } reset{st};
    bindValue(st, 1, Value(seq));
    int rc = sqlite3_step(st);
    // Finishing without a row means that the UPDATE matched no sequence.
    if (rc == SQLITE_DONE) throw Error(2289, QStringLiteral("sequence does not exist (%1)").arg(seq));
    if (rc != SQLITE_ROW) fail(rc, QString::fromLatin1(kSql));
    const qint64 v = sqlite3_column_int64(st, 0);
    // RETURNING hands its rows over before the change is complete: step to the end.
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) fail(rc, QString::fromLatin1(kSql));
    // Recorded only once the update has completed, so a failed call leaves the previous CURRVAL.
    currval[seq] = v;
    return v;
}

// Rebuilds the three maps from the schemas as they stand, main before temp. It must follow
// clearCache when the schema changes, or statements translated with old types would stay in use.
void Engine::loadColumnTypes() {
    columnTypes.clear();
    tableColumns.clear();
    columnLimits.clear();
    for (const char* schema : {"main", "temp"}) {
        auto tables = query(
            QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type IN ('table','view')").arg(schema));
        for (const auto& t : tables) {
            sqlite3_stmt* st = nullptr;
            QByteArray q =
                QStringLiteral("PRAGMA %1.table_info(\"%2\")").arg(schema, t[0].toString()).toUtf8();
            if (sqlite3_prepare_v2(db, q.constData(), q.size(), &st, nullptr) != SQLITE_OK) continue;
            while (sqlite3_step(st) == SQLITE_ROW) {
                QString col =
                    QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1))).toUpper();
                TypeHint h = declTypeHint(reinterpret_cast<const char*>(sqlite3_column_text(st, 2)));
                // This map is keyed by column name alone, so the first typed declaration wins when
                // tables differ; tableColumns keeps the type per table.
                if (!columnTypes.contains(col) && h != TypeHint::Unknown) columnTypes.insert(col, h);
                tableColumns[t[0].toString().toUpper()].append({col, h});
                const ColumnLimit limit = columnLimitOf(
                    QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 2))));
                if (limit.kind != ColumnLimit::None)
                    columnLimits.insert(t[0].toString().toUpper() + '.' + col, limit);
            }
            sqlite3_finalize(st);
        }
    }
}

// SQLite's temporary tables last only as long as their connection, so each session creates its
// own. SEQ order puts a table before the indexes made on it.
void Engine::createSessionTables() {
    auto rows = query("SELECT DDL FROM VORTA_SYS_GTT ORDER BY SEQ");
    for (const auto& r : rows)
        exec(r[0].toString());
}

Seq stripTrailingSemicolon(Seq s) {
    while (!s.empty() && s.back().type == Tok::Semicolon)
        s.pop_back();
    return s;
}

// The length limit lets COMMIT WORK through as a commit but leaves longer forms, such as ROLLBACK
// TO a savepoint, as Other. Expects trailing semicolons to be stripped; a statement of nothing
// else ends here with ORA-00900.
StatementKind statementKind(const Seq& s) {
    if (s.empty()) throw Error(900, QStringLiteral("invalid SQL statement: empty statement"));
    const QString first = s[0].upper();
    if (first == "COMMIT" && s.size() <= 2) return StatementKind::Commit;
    if (first == "ROLLBACK" && s.size() <= 2) return StatementKind::Rollback;
    if (first == "CREATE" || first == "DROP" || first == "TRUNCATE" || first == "COMMENT" || first == "ALTER")
        return StatementKind::Ddl;
    if (first == "SET" && s.size() > 1 && s[1].isWord("ROLE")) return StatementKind::SetRole;
    return StatementKind::Other;
}

// Returns true when the statement has been carried out here, false when the caller must still
// prepare and run it. DDL checks for an administrator before anything changes.
bool Backend::runControl(const Seq& s, const Params& params) {
    switch (statementKind(s)) {
    case StatementKind::Commit:
        commit();
        return true;
    case StatementKind::Rollback:
        rollback();
        return true;
    case StatementKind::Ddl:
        requireAdmin();
        executeDdl(s);
        return true;
    case StatementKind::SetRole:
        executeSetRole(s, params);
        return true;
    default:
        return false;
    }
}

Result Engine::executeOracle(const QString& sql, const Params& params) {
    // The key is the exact text, so different spacing or case makes another entry. Control
    // statements are not cached and are parsed each time.
    if (auto it = cache.find(sql); it != cache.end()) return run(it->second.get(), params);
    if (auto it = blockCache.find(sql); it != blockCache.end()) return runBlock(*it->second, params);
    Seq s = parseSql(sql);
    if (s.empty()) throw Error(900, QStringLiteral("invalid SQL statement: empty statement"));
    const QString first = s[0].upper();
    if (first == "BEGIN" || first == "DECLARE") {
        auto b = std::make_unique<CachedBlock>();
        b->stmts = splitBlock(s);
        b->writes = blockWrites(b->stmts);
        b->oneStatementFirst = oneStatementFirst(b->stmts);
        b->prepared.resize(b->stmts.size());
        // Eviction empties both caches at once and comes before the insert, so the new block
        // survives it. The reference stays good after the move, because only the owning pointer
        // changes hands.
        if (blockCache.size() > kBlockCacheLimit) clearCache();
        CachedBlock& block = *b;
        blockCache.emplace(sql, std::move(b));
        return runBlock(block, params);
    }
    s = stripTrailingSemicolon(s);
    if (runControl(s, params)) return Result();
    std::unique_ptr<Cached> c = prepare(s);
    if (cache.size() > kStatementCacheLimit) clearCache();
    Cached* st = c.get();
    cache.emplace(sql, std::move(c));
    return run(st, params);
}

// Compiles one statement and notes which tables it writes. writesSeen points at a local variable,
// so it is cleared before fail can throw.
std::unique_ptr<Engine::Cached> Engine::prepare(const Seq& stmt) {
    auto c = std::make_unique<Cached>();
    c->t = translator.translate(stmt);
    QByteArray b = c->t.sql.toUtf8();
    sqlite3_stmt* st = nullptr;
    WritesSeen writes;
    writesSeen = &writes;
    int rc = sqlite3_prepare_v3(db, b.constData(), b.size(), SQLITE_PREPARE_PERSISTENT, &st, nullptr);
    writesSeen = nullptr;
    c->stmt.reset(st);
    if (rc != SQLITE_OK) fail(rc, c->t.sql);
    c->writesSecurity = writes.security;
    c->writes = std::move(writes.tables);
    return c;
}

Result Engine::run(Cached* c, const Params& params) {
    // Checked at each run and not just at prepare, because a cached statement may be run again
    // after the session's user has changed.
    if (c->writesSecurity) requireAdmin();
    // Only an open transaction collects the written tables; a statement that commits by itself
    // leaves txWrites alone.
    if (!c->writes.isEmpty() && !sqlite3_get_autocommit(db)) txWrites.unite(c->writes);
    if (!c->t.writesSequence || !sqlite3_get_autocommit(db)) return step(c, params);
    // NEXTVAL writes from inside a statement that may only read: take the write lock first, where
    // the busy timeout applies, rather than upgrade midway, where SQLite fails at once.
    exec(kBeginWrite);
    Result r;
    try {
        r = step(c, params);
    } catch (...) {
        // Called directly and its result ignored, so a failing ROLLBACK cannot hide the error that
        // led here.
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    exec("COMMIT");
    return r;
}

Result Engine::step(Cached* c, const Params& params) {
    sqlite3_stmt* st = c->stmt.get();
    // An earlier run may have left by exception in the middle of its rows, and SQLite refuses to
    // bind to a statement that has not been reset.
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    // The translator lists parameters from 0 while SQLite numbers them from 1. Spare entries in
    // params are ignored; a missing one raises ORA-01008.
    for (int i = 0; i < c->t.params.size(); ++i) {
        const Value* v = params.find(c->t.params[i]);
        if (!v) throw Error(1008, QStringLiteral("not all variables bound (%1)").arg(c->t.params[i]));
        // A NUMBER holds neither infinity nor NaN (SQLite would store NaN as NULL).
        if (v->kind() == ValueKind::Double && !std::isfinite(v->toDouble()))
            throw Error(1426, QStringLiteral("numeric overflow (parameter %1)").arg(c->t.params[i]));
        bindValue(st, i + 1, *v);
    }
    Result r;
    r.isQuery = c->t.kind == Translation::Query;
    const int ncol = sqlite3_column_count(st);
    std::vector<ColumnType> types(ncol, ColumnType::Text);
    std::vector<bool> known(ncol, false);
    for (int k = 0; k < ncol; ++k) {
        Column col;
        col.name = QString::fromUtf8(sqlite3_column_name(st, k));
        // The type comes from the declared column first, then the translator's hint, then any
        // known column of the same name. An expression such as a sum has no declared type in
        // SQLite.
        TypeHint h = declTypeHint(sqlite3_column_decltype(st, k));
        if (h == TypeHint::Unknown && k < c->t.hints.size()) h = c->t.hints[k];
        if (h == TypeHint::Unknown) h = columnTypes.value(col.name.toUpper(), TypeHint::Unknown);
        known[k] = h != TypeHint::Unknown;
        types[k] = toColumnType(h);
        col.type = types[k];
        r.columns << col;
    }
    // What the statement stored in the shared columns is counted by triggers within this step.
    struct EndOfStatement {
        Engine* e;
        ~EndOfStatement() { e->endStatementBlobs(); }
    } end{this};
    // The guard above is set up first, so the end is reached even when a step or a conversion
    // throws.
    beginStatementBlobs();
    QList<QByteArray> largeSeen; // one copy of a large value however many rows hold it
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        QList<Value> row;
        row.reserve(ncol);
        for (int k = 0; k < ncol; ++k) {
            Value v = columnValue(st, k, types[k], known[k]);
            if (v.kind() == ValueKind::Blob) v = shareRepeated(v, largeSeen);
            // Leading nulls leave the type open: for null, null, 5 the third row makes the column
            // a Number.
            if (!known[k] && !v.isNull()) {
                // Type the column from its first value.
                types[k] = v.kind() == ValueKind::Date   ? ColumnType::Date
                           : v.isNumber()                ? ColumnType::Number
                           : v.kind() == ValueKind::Blob ? ColumnType::Blob
                                                         : ColumnType::Text;
                r.columns[k].type = types[k];
                known[k] = true;
            }
            row << v;
        }
        r.rows << row;
    }
    if (rc != SQLITE_DONE) {
        // Reset before reporting, so the cached statement does not stay active and hold its lock
        // after the failure.
        sqlite3_reset(st);
        fail(rc, c->t.sql);
    }
    // sqlite3_changes counts the rows changed by the statement itself, not those changed by its
    // triggers. It is read before other SQL can run on the handle and replace the count.
    r.rowsAffected = r.isQuery ? r.rows.size() : sqlite3_changes(db);
    sqlite3_reset(st);
    return r;
}

} // namespace vorta::server
