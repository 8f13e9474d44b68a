// PgEngine: a session on a PostgreSQL server (libpq) behind the same Connection. The Oracle-dialect
// statements go through the same translator, written for PostgreSQL; the dialect's functions and the
// server routines are SQL and PL/pgSQL functions installed with the schema (data/postgresql). Blocks,
// the client transaction and the session context keep the embedded server's rules.
//
// One thread per connection, as for the embedded file: a connection and its results belong to the
// thread that opened it.
#pragma once

#include "backend.h"
#include "translator.h"

#include <QHash>
#include <QSet>
#include <memory>
#include <unordered_map>

struct pg_conn;
struct pg_result;

namespace vorta::server {

struct PgResultFree {
    void operator()(pg_result* r) const;
};
using PgResultPtr = std::unique_ptr<pg_result, PgResultFree>;

class PgEngine : public Backend {
public:
    static std::unique_ptr<PgEngine> open(const QString& url, const OpenOptions& opts);
    ~PgEngine() override;

    Result execute(const QString& sql, const Params& params) override;
    bool inTransaction() const override { return clientTx_; }
    void startTransaction() override;
    void commit() override;
    void rollback() override;
    void beginBatch() override { batching_ = true; }
    void endBatch() override;
    void lockForWrite(const QString& key) override;
    Session& context() override { return session_; }
    QString name() const override { return shownUrl_; }
    void createSchema(const QString& schemaDir) override;
    void mapOsUser(const QString& osUser, const QString& dbUser) override;
    QString loginName() const override { return login_; }
    void switchUser(const QString& dbUser) override;
    QStringList checkIntegrity() override { return {}; }
    QString translate(const QString& sql) override;

private:
    PgEngine();

    struct Routine {
        QString name; // qualified Oracle name, upper case
        QString sqlName;
        TypeHint type = TypeHint::Unknown;
        bool isFunction = false;
        bool session = false; // changes only the session: runs in the client
        int minArgs = 0, maxArgs = 0;
    };
    // A statement prepared on the server under a name, for the types of values it was prepared with.
    struct Prepared {
        QByteArray name;
        std::vector<unsigned int> types;
    };
    struct Cached {
        Translation t;
        bool writesSecurity = false;
        Prepared prepared;
    };
    struct CachedBlock {
        std::vector<Seq> stmts;
        std::vector<std::unique_ptr<Cached>> prepared;
        bool oneStatementFirst = false;   // then no savepoint of its own: one round trip less
        bool statementThenCommit = false; // one statement and COMMIT: may be batched
    };

    // Native statements: without parameters (several at once), and with values bound by position.
    PgResultPtr exec(const QString& sql);
    PgResultPtr query(const QString& sql, const QList<Value>& args, bool guarded = false,
                      Prepared* prepared = nullptr);
    struct Statement {
        QByteArray sql, name; // name: run as a prepared statement
        bool prepare = false; // prepare it first, under name
        int n = 0;
        const unsigned int* types;
        const char* const* values;
        const int* lengths;
        const int* formats;
    };
    PgResultPtr sendGuarded(const Statement& s);
    QList<QList<Value>> rows(const QString& sql, const QList<Value>& args = {});
    [[noreturn]] void fail(pg_result* r, const QString& context);
    void checkOpen() const;

    void syncSession();
    std::unique_ptr<Cached> prepare(const Seq& stmt);
    bool writesSecurityTable(const QString& name);
    Result run(Cached& c, const Params& params);
    Result runBlock(CachedBlock& b, const Params& params);
    void callFromBlock(CachedBlock& b, size_t index, const Params& params);
    void callRoutine(const Routine& r, const QList<Value>& args);
    void executeSetRole(const Seq& stmt, const Params& params) override;
    void executeDdl(const Seq& stmt) override;
    void numberRowsByKey(const Seq& createTable);
    void forgetStatements();
    void install(const QString& account); // maps account to the administrator
    void createSessionTables();
    void loadColumnTypes();
    // Tables of the schema added since the database was made (backend.h, schemaUpgrades).
    void upgradeSchema();
    void requireAdmin() override;
    bool sessionIsAdmin();
    Result toResult(pg_result* r, const Translation& t);

    // Values of a statement as libpq takes them (text, or binary for blobs; types by OID).
    struct Binds {
        std::vector<QByteArray> texts;
        std::vector<char> nulls;
        std::vector<int> lengths, formats;
        std::vector<unsigned int> types;
    };
    Binds bindsOf(const QList<Value>& args);
    // A block of one statement and its COMMIT, queued while batching; true when it was.
    bool queue(CachedBlock& b, const Params& params);
    // Sends what is queued in one pipeline: each statement between its savepoint and release, each
    // followed by COMMIT and BEGIN, as runBlock would. Throws the first failure, with the failed
    // statement undone and the transaction going on, as runBlock leaves it.
    void flush();
    struct Queued {
        Cached* c;
        Binds binds;
    };
    std::vector<Queued> queued_;
    bool batching_ = false;

    pg_conn* pg_ = nullptr;
    QString shownUrl_;
    QString login_;
    Session session_;
    Session synced_;
    bool syncedOnce_ = false;
    bool clientTx_ = false;
    bool lost_ = false;
    int trusted_ = 0;
    qint64 statements_ = 0; // names of prepared statements

    QHash<QString, Routine> routines_;
    QSet<QString> sessionTables_; // SQLite names of the session-private tables
    QHash<QString, TypeHint> columnTypes_;
    QHash<QString, QList<QPair<QString, TypeHint>>> tableColumns_;
    QHash<QString, ColumnLimit> columnLimits_;
    Translator translator_;
    std::unordered_map<QString, std::unique_ptr<Cached>> cache_;
    std::unordered_map<QString, std::unique_ptr<CachedBlock>> blockCache_;
};

std::unique_ptr<Backend> openServer(const QString& url, const OpenOptions& opts);
// The URL as it may be shown: without its password.
QString urlWithoutPassword(const QString& url);

} // namespace vorta::server
