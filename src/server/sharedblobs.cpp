// Large values of some BLOB columns kept once: an import stores the same statement file on every
// header it writes. Such a column holds a reference (a marker and the SHA-256 of the bytes) to a row
// of VORTA_SYS_BLOBS, which keeps the bytes with a count of the rows that refer to them.
//
// The sharing is invisible to statements. Every value written to the column goes through
// vorta_blob_store, which turns a large value, and any value that has a reference's shape, into the
// reference of its own bytes: a reference in a row is always one the server made, so the counts the
// triggers keep on insert, update and delete match. Every read of the column in a statement goes
// through vorta_blob_read (the translator wraps the column where it is named and spells out a '*'
// over its table), so expressions, comparisons and results all see the bytes.
#include "engine.h"

#include <QCryptographicHash>

#include <cstring>

namespace vorta::server {

namespace {

// The columns whose large values are shared: (SQLite table, column).
struct SharedColumn {
    const char* table;
    const char* column;
};
constexpr SharedColumn kSharedColumns[] = {{"VORTA_FIN__EXTRATO_BANCARIO", "ARQUIVO_IMPORTADO"}};

// Below this size a value stays in its row: a reference and the shared row would cost as much.
constexpr int kSharedMinimum = 1024;

constexpr char kMarker[16] = {'\0', 'V', 'O', 'R', 'T', 'A', '-', 'B',
                              'L',  'O', 'B', '-', 'R', 'E', 'F', '\0'};
constexpr int kDigestSize = 32;
constexpr int kReferenceSize = int(sizeof(kMarker)) + kDigestSize;

bool isReference(const void* data, int size) {
    return size == kReferenceSize && std::memcmp(data, kMarker, sizeof(kMarker)) == 0;
}

QByteArray referenceTo(const QByteArray& digest) {
    return QByteArray(kMarker, sizeof(kMarker)) + digest;
}

Engine* engineOf(sqlite3_context* c) {
    return static_cast<Engine*>(sqlite3_user_data(c));
}

// vorta_blob_store(value): the value a shared column stores. A large blob, or one shaped like a
// reference, becomes its reference, with its bytes kept for the triggers of the running statement;
// anything else is stored as given.
void blobStore(sqlite3_context* c, int, sqlite3_value** a) {
    if (sqlite3_value_type(a[0]) != SQLITE_BLOB) {
        sqlite3_result_value(c, a[0]);
        return;
    }
    const char* data = static_cast<const char*>(sqlite3_value_blob(a[0]));
    const int size = sqlite3_value_bytes(a[0]);
    // A value shaped like a reference is kept aside like a large one: left in the row, it would be
    // taken for the file it names.
    if (size < kSharedMinimum && !isReference(data, size)) {
        sqlite3_result_value(c, a[0]);
        return;
    }
    Engine::SharedBlobs& s = engineOf(c)->shared;
    // An import writes the same bytes once per day: compare before hashing them again.
    if (s.lastBytes.size() != size || std::memcmp(s.lastBytes.constData(), data, size) != 0) {
        s.lastBytes = QByteArray(data, size);
        s.lastDigest = QCryptographicHash::hash(s.lastBytes, QCryptographicHash::Sha256);
    }
    s.pending.insert(s.lastDigest, s.lastBytes);
    const QByteArray reference = referenceTo(s.lastDigest);
    sqlite3_result_blob(c, reference.constData(), reference.size(), SQLITE_TRANSIENT);
}

// vorta_blob_hash(value): the digest a reference names, NULL for any other value.
void blobHash(sqlite3_context* c, int, sqlite3_value** a) {
    if (sqlite3_value_type(a[0]) != SQLITE_BLOB ||
        !isReference(sqlite3_value_blob(a[0]), sqlite3_value_bytes(a[0]))) {
        sqlite3_result_null(c);
        return;
    }
    sqlite3_result_blob(c, static_cast<const char*>(sqlite3_value_blob(a[0])) + sizeof(kMarker), kDigestSize,
                        SQLITE_TRANSIENT);
}

// vorta_blob_pending(digest): the bytes the running statement stored under that digest, else NULL.
void blobPending(sqlite3_context* c, int, sqlite3_value** a) {
    if (sqlite3_value_type(a[0]) != SQLITE_BLOB) {
        sqlite3_result_null(c);
        return;
    }
    const Engine::SharedBlobs& s = engineOf(c)->shared;
    const QByteArray digest(static_cast<const char*>(sqlite3_value_blob(a[0])), sqlite3_value_bytes(a[0]));
    auto it = s.pending.constFind(digest);
    if (it == s.pending.constEnd()) {
        sqlite3_result_null(c);
        return;
    }
    sqlite3_result_blob(c, it->constData(), it->size(), SQLITE_TRANSIENT);
}

// vorta_blob_read(value): what a shared column's value stands for: the bytes a reference names, any
// other value as it is.
void blobRead(sqlite3_context* c, int, sqlite3_value** a) {
    if (sqlite3_value_type(a[0]) != SQLITE_BLOB) {
        sqlite3_result_value(c, a[0]);
        return;
    }
    const char* data = static_cast<const char*>(sqlite3_value_blob(a[0]));
    const int size = sqlite3_value_bytes(a[0]);
    if (!isReference(data, size)) {
        sqlite3_result_value(c, a[0]);
        return;
    }
    try {
        const QByteArray bytes = engineOf(c)->sharedBytes(QByteArray(data + sizeof(kMarker), kDigestSize));
        if (bytes.isNull())
            sqlite3_result_value(c, a[0]); // no bytes behind it: an older file's value as written
        else
            sqlite3_result_blob64(c, bytes.constData(), sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT);
    } catch (const Error& e) {
        const QByteArray msg = e.what();
        sqlite3_result_error(c, msg.constData(), msg.size());
    }
}

// The triggers that count the references of one column. A new value is counted before an old one
// is released, so that rewriting a row with its own value never frees the bytes in between. A
// reference with no bytes behind it is refused: only vorta_blob_store makes references, and it keeps
// their bytes, so such a value was written past it and would be counted on its way out only.
QStringList triggersFor(const QString& table, const QString& column) {
    const QString add =
        QStringLiteral("INSERT INTO VORTA_SYS_BLOBS (BLOB_HASH, BLOB_BYTES, BLOB_REFS) "
                       "SELECT H, B, 0 FROM (SELECT H, vorta_blob_pending(H) B FROM "
                       "(SELECT vorta_blob_hash(NEW.%1) H) "
                       "WHERE NOT EXISTS (SELECT 1 FROM VORTA_SYS_BLOBS WHERE BLOB_HASH = H)) "
                       "WHERE B IS NOT NULL; "
                       "SELECT RAISE(ABORT, 'ORA-22275: invalid LOB locator specified') "
                       "WHERE vorta_blob_hash(NEW.%1) IS NOT NULL AND NOT EXISTS (SELECT 1 FROM "
                       "VORTA_SYS_BLOBS WHERE BLOB_HASH = vorta_blob_hash(NEW.%1)); "
                       "UPDATE VORTA_SYS_BLOBS SET BLOB_REFS = BLOB_REFS + 1 "
                       "WHERE BLOB_HASH = vorta_blob_hash(NEW.%1);")
            .arg(column);
    const QString release =
        QStringLiteral("UPDATE VORTA_SYS_BLOBS SET BLOB_REFS = BLOB_REFS - 1 "
                       "WHERE BLOB_HASH = vorta_blob_hash(OLD.%1); "
                       "DELETE FROM VORTA_SYS_BLOBS WHERE BLOB_HASH = vorta_blob_hash(OLD.%1) "
                       "AND BLOB_REFS <= 0;")
            .arg(column);
    const QString name = QStringLiteral("VORTA_SYS_BLOB_%1_%2_").arg(table, column);
    return {QStringLiteral("CREATE TRIGGER %1I AFTER INSERT ON %2 WHEN vorta_blob_hash(NEW.%3) IS NOT NULL "
                           "BEGIN %4 END")
                .arg(name, table, column, add),
            QStringLiteral("CREATE TRIGGER %1U AFTER UPDATE OF %3 ON %2 BEGIN %4 %5 END")
                .arg(name, table, column, add, release),
            QStringLiteral("CREATE TRIGGER %1D AFTER DELETE ON %2 WHEN vorta_blob_hash(OLD.%3) IS NOT NULL "
                           "BEGIN %4 END")
                .arg(name, table, column, release)};
}

} // namespace

const char* const kSharedBlobsTable =
    "CREATE TABLE IF NOT EXISTS VORTA_SYS_BLOBS (BLOB_HASH BLOB NOT NULL PRIMARY KEY, "
    "BLOB_BYTES BLOB NOT NULL, BLOB_REFS INTEGER NOT NULL)";

bool isOwnTrigger(const char* name) {
    return name && std::strncmp(name, "VORTA_SYS_BLOB_", 15) == 0;
}

void Engine::registerSharedBlobFunctions() {
    sqlite3_create_function_v2(db, "vorta_blob_store", 1, SQLITE_UTF8, this, blobStore, nullptr, nullptr,
                               nullptr);
    sqlite3_create_function_v2(db, "vorta_blob_hash", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, this, blobHash,
                               nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "vorta_blob_pending", 1, SQLITE_UTF8, this, blobPending, nullptr, nullptr,
                               nullptr);
    // The same reference always stands for the same bytes.
    sqlite3_create_function_v2(db, "vorta_blob_read", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, this, blobRead,
                               nullptr, nullptr, nullptr);
}

// A file written before the counts were kept this way may hold what the server did not make: a value
// shaped like a reference with no bytes behind it (written as a value, read back as itself) and
// counts that a reference written past the store function left wrong. Such a value becomes the
// reference of its own bytes, and every count is taken again from the rows. Runs with the triggers
// dropped, inside the caller's transaction.
void Engine::repairSharedBlobs(const QList<QPair<QString, QString>>& columns) {
    for (const auto& [table, column] : columns) {
        const auto loose =
            query(QStringLiteral("SELECT rowid, %2 FROM %1 WHERE vorta_blob_hash(%2) IS NOT NULL "
                                 "AND NOT EXISTS (SELECT 1 FROM VORTA_SYS_BLOBS WHERE "
                                 "BLOB_HASH = vorta_blob_hash(%2))")
                      .arg(table, column));
        for (const auto& row : loose) {
            const QByteArray bytes = row[1].toBlob();
            const QByteArray digest = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
            query(
                "INSERT OR IGNORE INTO VORTA_SYS_BLOBS (BLOB_HASH, BLOB_BYTES, BLOB_REFS) VALUES (?1, ?2, 0)",
                {Value::blob(digest), Value::blob(bytes)});
            query(QStringLiteral("UPDATE %1 SET %2 = ?1 WHERE rowid = ?2").arg(table, column),
                  {Value::blob(referenceTo(digest)), row[0]});
        }
    }
    exec("UPDATE VORTA_SYS_BLOBS SET BLOB_REFS = 0");
    for (const auto& [table, column] : columns)
        for (const auto& r : query(QStringLiteral("SELECT vorta_blob_hash(%2), count(*) FROM %1 WHERE "
                                                  "vorta_blob_hash(%2) IS NOT NULL GROUP BY 1")
                                       .arg(table, column)))
            query("UPDATE VORTA_SYS_BLOBS SET BLOB_REFS = BLOB_REFS + ?1 WHERE BLOB_HASH = ?2", {r[1], r[0]});
    exec("DELETE FROM VORTA_SYS_BLOBS WHERE BLOB_REFS <= 0");
}

// Creates what is missing (the side table, the triggers of a shared column whose table exists),
// replaces triggers of another text (an older file's) after repairing the counts, and learns which
// columns are shared. A file that cannot be written keeps what it has.
void Engine::installSharedBlobs() {
    const bool hasTable =
        !query("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'VORTA_SYS_BLOBS'").isEmpty();
    QList<QPair<QString, QString>> present;
    bool current = true;
    for (const SharedColumn& sc : kSharedColumns) {
        const QString table = QString::fromLatin1(sc.table), column = QString::fromLatin1(sc.column);
        const bool hasColumn =
            !query(QStringLiteral("SELECT 1 FROM pragma_table_info('%1') WHERE upper(name) = ?1").arg(table),
                   {Value(column)})
                 .isEmpty();
        if (!hasColumn) continue;
        present.append({table, column});
        for (const QString& ddl : triggersFor(table, column)) {
            auto r = query("SELECT sql FROM sqlite_master WHERE type = 'trigger' AND name = ?1",
                           {Value(ddl.section(' ', 2, 2))});
            if (r.isEmpty() || r[0][0].toString() != ddl) current = false;
        }
    }
    if (!hasTable || !current) {
        const bool ownTx = sqlite3_get_autocommit(db);
        try {
            if (ownTx) exec(kBeginWrite);
            if (!hasTable) exec(QString::fromLatin1(kSharedBlobsTable));
            // The triggers of every shared column go and come back together, so that the counts are
            // taken again from rows none of them is watching.
            for (const auto& [table, column] : present)
                for (const QString& ddl : triggersFor(table, column))
                    exec(QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(ddl.section(' ', 2, 2)));
            repairSharedBlobs(present);
            for (const auto& [table, column] : present)
                for (const QString& ddl : triggersFor(table, column))
                    exec(ddl);
            if (ownTx) exec("COMMIT");
        } catch (const Error&) {
            if (!ownTx) throw;
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        }
    }
    shared.columns.clear();
    for (const auto& [table, column] : present) {
        const QString prefix = QStringLiteral("VORTA_SYS_BLOB_%1_%2_").arg(table, column);
        auto n = query("SELECT count(*) FROM sqlite_master WHERE type = 'trigger' AND name IN (?1, ?2, ?3)",
                       {Value(prefix + 'I'), Value(prefix + 'U'), Value(prefix + 'D')});
        if (n[0][0].toInt() == 3) shared.columns.insert(table + '.' + column);
    }
    clearCache();
}

// Dropping a table with a shared column first removes its rows, so that their bytes are released.
void Engine::releaseSharedBlobs(const QString& table) {
    for (const QString& tc : std::as_const(shared.columns))
        if (tc.section('.', 0, 0).compare(table, Qt::CaseInsensitive) == 0) {
            exec(QStringLiteral("DELETE FROM %1").arg(table));
            return;
        }
}

bool Engine::isSharedColumn(const QString& table, const QString& column) const {
    return shared.columns.contains(table.toUpper() + '.' + column.toUpper());
}

void Engine::beginStatementBlobs() {
    ++shared.depth;
}

// The bytes stored by a statement are kept for its triggers until the outermost statement ends: a
// routine called from a statement runs statements of its own in between.
void Engine::endStatementBlobs() {
    if (--shared.depth <= 0) {
        shared.depth = 0;
        shared.pending.clear();
    }
}

// The bytes kept under a digest, null when none are. The same digest always names the same bytes,
// so what was read stays valid; the recent ones are kept to serve the rows of one file.
QByteArray Engine::sharedBytes(const QByteArray& digest) {
    if (auto it = shared.recent.constFind(digest); it != shared.recent.constEnd()) return *it;
    if (!shared.lookup) {
        sqlite3_stmt* st = nullptr;
        const char* sql = "SELECT BLOB_BYTES FROM VORTA_SYS_BLOBS WHERE BLOB_HASH = ?1";
        if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr) != SQLITE_OK) {
            sqlite3_finalize(st);
            return QByteArray();
        }
        shared.lookup.reset(st);
    }
    sqlite3_stmt* st = shared.lookup.get();
    sqlite3_reset(st);
    sqlite3_bind_blob(st, 1, digest.constData(), digest.size(), SQLITE_STATIC);
    const int rc = sqlite3_step(st);
    if (rc != SQLITE_ROW) {
        sqlite3_reset(st);
        if (rc != SQLITE_DONE) fail(rc, QStringLiteral("reading a shared value"));
        return QByteArray();
    }
    const QByteArray bytes(static_cast<const char*>(sqlite3_column_blob(st, 0)), sqlite3_column_bytes(st, 0));
    sqlite3_reset(st);
    constexpr qsizetype kRecentBytes = 64 * 1024 * 1024;
    if (shared.recentSize + bytes.size() > kRecentBytes) {
        shared.recent.clear();
        shared.recentSize = 0;
    }
    shared.recent.insert(digest, bytes);
    shared.recentSize += bytes.size();
    return bytes;
}

// Rows of one result that hold the same large value share one copy of it.
Value Engine::shareRepeated(const Value& v, QList<QByteArray>& seen) {
    const QByteArray b = v.toBlob();
    if (b.size() < kSharedMinimum) return v;
    for (const QByteArray& s : std::as_const(seen))
        if (s.size() == b.size() && (s.constData() == b.constData() || s == b)) return Value::blob(s);
    if (seen.size() < 16) seen.append(b);
    return v;
}

} // namespace vorta::server
