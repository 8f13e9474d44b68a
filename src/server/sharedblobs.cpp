// Large values of some BLOB columns kept once: an import stores the same statement file on every
// header it writes. Such a column holds a reference (a marker and the SHA-256 of the bytes) to a row
// of VORTA_SYS_BLOBS, which keeps the bytes with a count of the rows that refer to them. The
// server's triggers keep the counts as rows come and go (so a rollback undoes them with the rows),
// and every result gives the bytes back in place of the reference.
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

QByteArray digestOf(const QByteArray& reference) {
    return reference.mid(sizeof(kMarker));
}

Engine* engineOf(sqlite3_context* c) {
    return static_cast<Engine*>(sqlite3_user_data(c));
}

// vorta_blob_store(value): the value a shared column stores. A large blob becomes its reference,
// with its bytes kept for the triggers of the running statement; anything else is stored as given.
void blobStore(sqlite3_context* c, int, sqlite3_value** a) {
    if (sqlite3_value_type(a[0]) != SQLITE_BLOB || sqlite3_value_bytes(a[0]) < kSharedMinimum) {
        sqlite3_result_value(c, a[0]);
        return;
    }
    Engine::SharedBlobs& s = engineOf(c)->shared;
    const char* data = static_cast<const char*>(sqlite3_value_blob(a[0]));
    const int size = sqlite3_value_bytes(a[0]);
    // An import writes the same bytes once per day: compare before hashing them again.
    if (s.lastBytes.size() != size || std::memcmp(s.lastBytes.constData(), data, size) != 0) {
        s.lastBytes = QByteArray(data, size);
        s.lastDigest = QCryptographicHash::hash(s.lastBytes, QCryptographicHash::Sha256);
    }
    s.pending.insert(s.lastDigest, s.lastBytes);
    const QByteArray reference = QByteArray(kMarker, sizeof(kMarker)) + s.lastDigest;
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

// The triggers that count the references of one column. A new value is counted before an old one
// is released, so that rewriting a row with its own value never frees the bytes in between.
QStringList triggersFor(const QString& table, const QString& column) {
    const QString add =
        QStringLiteral("INSERT INTO VORTA_SYS_BLOBS (BLOB_HASH, BLOB_BYTES, BLOB_REFS) "
                       "SELECT H, B, 0 FROM (SELECT H, vorta_blob_pending(H) B FROM "
                       "(SELECT vorta_blob_hash(NEW.%1) H) "
                       "WHERE NOT EXISTS (SELECT 1 FROM VORTA_SYS_BLOBS WHERE BLOB_HASH = H)) "
                       "WHERE B IS NOT NULL; "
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
}

// Creates what is missing (the side table, the triggers of a shared column whose table exists) and
// learns which columns are shared. A file that cannot be written keeps its values in the rows.
void Engine::installSharedBlobs() {
    QStringList missing;
    if (query("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'VORTA_SYS_BLOBS'").isEmpty())
        missing << QString::fromLatin1(kSharedBlobsTable);
    QList<QPair<QString, QString>> present;
    for (const SharedColumn& sc : kSharedColumns) {
        const QString table = QString::fromLatin1(sc.table), column = QString::fromLatin1(sc.column);
        const bool hasColumn =
            !query(QStringLiteral("SELECT 1 FROM pragma_table_info('%1') WHERE upper(name) = ?1").arg(table),
                   {Value(column)})
                 .isEmpty();
        if (!hasColumn) continue;
        present.append({table, column});
        for (const QString& ddl : triggersFor(table, column)) {
            const QString name = ddl.section(' ', 2, 2);
            if (query("SELECT 1 FROM sqlite_master WHERE type = 'trigger' AND name = ?1", {Value(name)})
                    .isEmpty())
                missing << ddl;
        }
    }
    if (!missing.isEmpty()) {
        const bool ownTx = sqlite3_get_autocommit(db);
        try {
            if (ownTx) exec(kBeginWrite);
            for (const QString& ddl : missing)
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

void Engine::endStatementBlobs() {
    shared.pending.clear();
}

// The bytes a reference names; a blob that is no reference, or whose bytes are not kept, as it is.
Value Engine::resolveShared(const Value& v, QHash<QByteArray, QByteArray>& seen) {
    const QByteArray b = v.toBlob();
    if (!isReference(b.constData(), b.size())) return v;
    const QByteArray digest = digestOf(b);
    if (auto it = seen.constFind(digest); it != seen.constEnd()) return Value::blob(*it);
    if (!shared.lookup) {
        sqlite3_stmt* st = nullptr;
        const char* sql = "SELECT BLOB_BYTES FROM VORTA_SYS_BLOBS WHERE BLOB_HASH = ?1";
        if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr) != SQLITE_OK) {
            sqlite3_finalize(st);
            return v;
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
        return v;
    }
    const QByteArray bytes(static_cast<const char*>(sqlite3_column_blob(st, 0)), sqlite3_column_bytes(st, 0));
    sqlite3_reset(st);
    seen.insert(digest, bytes);
    return Value::blob(bytes);
}

} // namespace vorta::server
