// Engine: the internals behind Connection (the SQLite handle, the statement cache, the session, the
// routines). Shared by the connection, the SQL functions and the server routines.
#pragma once

#include "connection.h"
#include "translator.h"

#include <QHash>
#include <functional>
#include <sqlite3.h>

namespace vorta::server {

using RoutineFn = std::function<Value(class Engine&, const QList<Value>&)>;

struct Routine {
    QString sqliteName; // name registered with SQLite (functions only)
    TypeHint type = TypeHint::Unknown;
    bool isFunction = false;
    int minArgs = 0, maxArgs = 0;
    RoutineFn fn;
};

class Engine {
public:
    Engine();
    ~Engine();

    sqlite3* db = nullptr;
    QString path;
    Session session;
    bool clientTx = false;
    QHash<QString, qint64> currval;
    QHash<QString, Routine> routines; // by qualified upper name

    // Runs a native SQLite statement (internal tables, transaction control).
    void exec(const QString& sqliteSql);
    // Runs a native statement with positional values and returns all rows.
    QList<QList<Value>> query(const QString& sqliteSql, const QList<Value>& args = {});

    Result executeOracle(const QString& sql, const Params& params);
    struct Cached;
    struct CachedBlock;
    Cached* prepare(const Seq& stmt);
    Result run(Cached* c, const Params& params);
    Result runBlock(CachedBlock& b, const Params& params);
    void executeDdl(const Seq& stmt);
    void executeSetRole(const Seq& stmt, const Params& params);
    void createSessionTables();
    void registerFunctions();
    void registerRoutines();
    void loadColumnTypes();
    qint64 nextval(const QString& seq);
    QDateTime now() const;
    Value callRoutine(const QString& name, const QList<Value>& args);

    // Oracle error for the last SQLite failure.
    [[noreturn]] void fail(int rc, const QString& context = QString());

    Translator translator;
    QHash<QString, TypeHint> columnTypes;
    QHash<QString, QList<QPair<QString, TypeHint>>> tableColumns; // by upper SQLite table name

    struct Cached {
        Translation t;
        sqlite3_stmt* stmt = nullptr;
    };
    struct CachedBlock {
        std::vector<Seq> stmts;
        std::vector<Cached*> prepared; // per statement, prepared on first use
        ~CachedBlock();
    };
    QHash<QString, Cached*> cache;
    QHash<QString, CachedBlock*> blockCache;
    void clearCache();
};

// SQLite value <-> Value, with dates held as "yyyy-MM-dd hh:mm:ss" text.
void bindValue(sqlite3_stmt* st, int idx, const Value& v);
Value columnValue(sqlite3_stmt* st, int col, ColumnType type, bool typeKnown);
Value sqliteToValue(sqlite3_value* v);
void resultValue(sqlite3_context* ctx, const Value& v);
TypeHint declTypeHint(const char* decl);

} // namespace vorta::server
