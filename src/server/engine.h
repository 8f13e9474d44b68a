// Engine: the internals behind Connection (the SQLite handle, the statement cache, the session, the
// routines). Shared by the connection, the SQL functions and the server routines.
//
// One thread per connection: the handle is opened with SQLITE_OPEN_NOMUTEX and the engine's caches
// and registries (routines, column types, statement caches) are plain containers without locks. A
// connection (and everything it returns) belongs to the thread that opened it; a second thread opens
// its own connection. SQLite's file locks keep connections of any thread or process apart.
#pragma once

#include "backend.h"
#include "connection.h"
#include "translator.h"

#include <QElapsedTimer>
#include <QHash>
#include <QSet>
#include <functional>
#include <memory>
#include <sqlite3.h>
#include <unordered_map>

namespace vorta::server {

// The collation of the file's text columns: case and accents set aside first, then the bytes.
extern const char* const kLinguisticCollation;
int compareLinguistically(void*, int na, const void* a, int nb, const void* b);

struct StmtFinalizer {
    void operator()(sqlite3_stmt* st) const { sqlite3_finalize(st); }
};
using StmtPtr = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

// Prepared statements kept per connection; past these counts the caches start again empty, so a
// client that builds texts with literals cannot grow them without bound.
constexpr size_t kStatementCacheLimit = 2000;
constexpr size_t kBlockCacheLimit = 500;

// How a transaction of ours starts: with the write lock at once, so that two writers queue on the
// busy timeout instead of the second failing when it upgrades from reading (SQLite cannot wait there).
constexpr const char* kBeginWrite = "BEGIN IMMEDIATE";
// A transaction that writes only the session's tables: the shared file is locked by nothing but reads.
constexpr const char* kBeginSession = "BEGIN";
// How long a writer waits for the write lock while no other session commits anything.
constexpr qint64 kBusyTimeoutMs = 5000;

using RoutineFn = std::function<Value(class Engine&, const QList<Value>&)>;

struct Routine {
    QString sqliteName; // name registered with SQLite (functions only)
    TypeHint type = TypeHint::Unknown;
    bool isFunction = false;
    bool writesFile = false; // a procedure that may write the database file
    int minArgs = 0, maxArgs = 0;
    RoutineFn fn;
};

class Engine : public Backend {
public:
    Engine();
    ~Engine() override;

    // Backend
    Result execute(const QString& sql, const Params& params) override { return executeOracle(sql, params); }
    bool inTransaction() const override { return clientTx; }
    void startTransaction() override;
    void startSessionTransaction() override;
    void commit() override;
    void rollback() override;
    void lockForWrite(const QString& key) override;
    Session& context() override { return session; }
    QString name() const override { return path; }
    void createSchema(const QString& schemaDir) override;
    void mapOsUser(const QString& osUser, const QString& dbUser) override;
    QString loginName() const override { return currentOsUser(); }
    void switchUser(const QString& dbUser) override;
    QStringList checkIntegrity() override { return integrityProblems(QString(), false); }
    QString translate(const QString& sql) override;
    sqlite3* sqliteHandle() const override { return db; }

    sqlite3* db = nullptr;
    QString path;
    Session session;
    bool clientTx = false;
    bool sessionTx = false; // the client's transaction writes only the session's tables (no write lock)
    QHash<QString, qint64> currval;
    QHash<QString, Routine> routines; // by qualified upper name

    // Runs a native SQLite statement (internal tables, transaction control).
    void exec(const QString& sqliteSql);
    // Runs a native statement with positional values and returns all rows.
    QList<QList<Value>> query(const QString& sqliteSql, const QList<Value>& args = {});

    Result executeOracle(const QString& sql, const Params& params);

    // Privileges (privileges.cpp). trusted counts the server's own work in progress (creating the
    // schema of a new file), which runs without checks.
    int trusted = 0;
    // Set while a statement is prepared: the tables of the main file it writes, and whether it
    // writes a security table other than through the server's own triggers.
    struct WritesSeen {
        QSet<QString> tables;
        bool security = false;
    };
    WritesSeen* writesSeen = nullptr;
    void installAuthorizer();
    bool sessionIsAdmin();
    void requireAdmin() override; // ORA-01031 unless an administrator or trusted

    // Damage found before a commit is reported, never a success (integrity.cpp): the first commit of
    // a connection that wrote checks the whole file, later ones the tables they wrote.
    QSet<QString> txWrites;
    bool fileChecked = false;
    void commitWork();   // COMMIT after the check; on damage rolls back and throws ORA-01578
    void rollbackWork(); // ROLLBACK
    QStringList integrityProblems(const QString& table = QString(), bool quick = true);
    struct Cached;
    struct CachedBlock;
    std::unique_ptr<Cached> prepare(const Seq& stmt);
    Result run(Cached* c, const Params& params);
    Result step(Cached* c, const Params& params); // binds, steps and reads the rows
    Result runBlock(CachedBlock& b, const Params& params);
    Cached* blockStatement(CachedBlock& b, size_t index, const Seq& stmt);
    void callFromBlock(CachedBlock& b, size_t index, const Params& params);
    bool blockWrites(const std::vector<Seq>& stmts) const;
    void executeDdl(const Seq& stmt) override;
    void ddlDrop(const QString& kind, const QString& name);
    void ddlCreateView(const QString& name, const Seq& select, bool orReplace);
    // ORA-00955 when a table, view, index or sequence of that name exists.
    void requireNewName(const QString& sqliteName);
    void executeSetRole(const Seq& stmt, const Params& params) override;
    void createSessionTables();
    void registerFunctions();
    void registerLimitFunctions();
    void registerRoutines();
    void loadColumnTypes();
    qint64 nextval(const QString& seq);
    QDateTime now() const;
    Value callRoutine(const QString& name, const QList<Value>& args);

    // SQLite's busy handler: a writer waits for the write lock while other sessions keep committing
    // (the file or its WAL changes), or as the session's LockWait says.
    static int busyHandler(void* engine, int count);
    struct LockWaitState {
        QElapsedTimer waited; // since this wait began
        QElapsedTimer quiet;  // since another session was last seen committing
        QByteArray files;     // what the file and its WAL looked like then
    };
    LockWaitState lockWaitState;
    bool waitForLock(int count);
    QByteArray fileState() const;

    // Oracle error for the last SQLite failure.
    [[noreturn]] void fail(int rc, const QString& context = QString());

    // Large values of the shared columns, kept once in VORTA_SYS_BLOBS (sharedblobs.cpp).
    struct SharedBlobs {
        QSet<QString> columns;                 // "TABLE.COLUMN" (SQLite names) whose triggers exist
        QHash<QByteArray, QByteArray> pending; // digest -> bytes stored by the running statements
        int depth = 0;                         // statements running (a routine's inside another's)
        QByteArray lastBytes, lastDigest;      // the last value hashed
        QHash<QByteArray, QByteArray> recent;  // digest -> bytes read lately
        qsizetype recentSize = 0;
        StmtPtr lookup;
    };
    SharedBlobs shared;
    void registerSharedBlobFunctions();
    void installSharedBlobs();
    // Tables of the schema added since the file was made (backend.h, schemaUpgrades).
    void upgradeSchema();
    void repairSharedBlobs(const QList<QPair<QString, QString>>& columns);
    void releaseSharedBlobs(const QString& table);
    bool isSharedColumn(const QString& table, const QString& column) const;
    void beginStatementBlobs();
    void endStatementBlobs();
    // The bytes kept under a digest; a null array when there are none.
    QByteArray sharedBytes(const QByteArray& digest);
    // The same large value as an earlier row of the result (seen), as one copy.
    static Value shareRepeated(const Value& v, QList<QByteArray>& seen);

    Translator translator;
    QHash<QString, TypeHint> columnTypes;
    QHash<QString, QList<QPair<QString, TypeHint>>> tableColumns; // by upper SQLite table name
    QHash<QString, ColumnLimit> columnLimits;                     // by "TABLE.COLUMN", upper case

    struct Cached {
        Translation t;
        StmtPtr stmt;
        bool writesSecurity = false; // writes a table of isSecurityTable
        QSet<QString> writes;        // the tables of the main file it writes
    };
    struct CachedBlock {
        std::vector<Seq> stmts;
        bool writes = true;             // holds DML, NEXTVAL or a call that writes: runs with the write lock
        bool oneStatementFirst = false; // see oneStatementFirst()
        std::vector<std::unique_ptr<Cached>> prepared; // per statement, prepared on first use
    };
    std::unordered_map<QString, std::unique_ptr<Cached>> cache;
    std::unordered_map<QString, std::unique_ptr<CachedBlock>> blockCache;
    StmtPtr nextvalStmt; // NEXTVAL runs once per inserted row: prepared once
    void clearCache();
};

// The tables that decide who may do what (users, OS accounts, rights, role passwords) and the
// server's own bookkeeping: written by administrators and the server's routines only.
bool isSecurityTable(const QString& sqliteName);
// The server's own triggers (the counts of the shared values), which write its bookkeeping.
bool isOwnTrigger(const char* name);
// The side table of the shared values (a bookkeeping table of the server).
extern const char* const kSharedBlobsTable;

// SQLite value <-> Value, with dates held as "yyyy-MM-dd hh:mm:ss" text.
void bindValue(sqlite3_stmt* st, int idx, const Value& v);
Value columnValue(sqlite3_stmt* st, int col, ColumnType type, bool typeKnown);
Value sqliteToValue(sqlite3_value* v);
void resultValue(sqlite3_context* ctx, const Value& v);
TypeHint declTypeHint(const char* decl);
// The stored form of a role password: the salt, '$' and the hex of the salted, iterated SHA-256.
QString hashRolePassword(const QString& salt, const QString& pw);
// Rounds half away from zero at n decimals, correcting binary noise first (1.005 -> 1.01).
double roundHalfAway(double x, int n);
ColumnType toColumnType(TypeHint h);
// A statement without the ';' that ends it in a script.
Seq stripTrailingSemicolon(Seq s);
// What a statement (without its ';') asks of the engine apart from running it: the client's
// transaction, DDL (administrators only) or SET ROLE. ORA-00900 for an empty one.
enum class StatementKind { Other, Commit, Rollback, Ddl, SetRole };
StatementKind statementKind(const Seq& s);
// What a statement of a block is: nothing (NULL), the block's COMMIT or ROLLBACK, a statement to run
// or a routine to call; PLS-00103 for the control flow this server does not run.
enum class BlockStep { Nothing, Commit, Rollback, Statement, Call };
BlockStep blockStep(const Seq& s);
// Whether a block runs exactly one statement (and no call) before its first COMMIT or ROLLBACK:
// that statement undoes itself when it fails, so inside a transaction the block needs no savepoint.
bool oneStatementFirst(const std::vector<Seq>& stmts);
// A call of a block: the routine's qualified name (upper case) and its argument group, if any
// (pointing into the statement). PLS-00103 for text after the arguments.
struct BlockCall {
    QString name;
    const Node* args = nullptr;
};
BlockCall parseBlockCall(const Seq& s);
// BEGIN stmt; stmt; ... END;  ->  the statements.
std::vector<Seq> splitBlock(const Seq& block);
// The table a DML statement writes, as its SQLite name (VORTA_FIN__EXTRATO_BANCARIO), or empty.
QString writtenTable(const Seq& s);

} // namespace vorta::server
