// Backend: what a Connection needs from the engine behind it. Two implement it: the embedded SQLite
// file (Engine, engine.h) and a PostgreSQL server (PgEngine, pg_engine.h). Both take the same
// Oracle-dialect statements and answer with the same results and errors.
#pragma once

#include "connection.h"
#include "lexer.h"

#include <functional>

struct sqlite3;

namespace vorta::server {

class Backend {
public:
    virtual ~Backend() = default;

    virtual Result execute(const QString& sql, const Params& params) = 0;

    virtual bool inTransaction() const = 0;
    virtual void startTransaction() = 0;
    // A client transaction that writes only the session's own tables (Connection::startSessionTransaction).
    virtual void startSessionTransaction() { startTransaction(); }
    virtual void commit() = 0;
    virtual void rollback() = 0;
    virtual void beginBatch() {}
    virtual void endBatch() {}
    // Holds key for writing until the client transaction ends (Connection::lockForWrite).
    virtual void lockForWrite(const QString& key) = 0;
    void setLockWait(LockWait wait) { lockWait_ = std::move(wait); }

    virtual Session& context() = 0;
    // The file's path, or the server's URL without its password.
    virtual QString name() const = 0;

    // Runs the schema scripts of a folder (the built-in ones when empty) and what the backend adds.
    virtual void createSchema(const QString& schemaDir) = 0;
    virtual void mapOsUser(const QString& osUser, const QString& dbUser) = 0;
    // The login that VORTA.USUARIO_SO maps to a database user: the OS account on a file, the role
    // the server authenticated on PostgreSQL.
    virtual QString loginName() const = 0;
    virtual void switchUser(const QString& dbUser) = 0;
    virtual QStringList checkIntegrity() = 0;
    virtual QString translate(const QString& sql) = 0;

    // The SQLite handle of an embedded file; null on a server.
    virtual sqlite3* sqliteHandle() const { return nullptr; }

    // DDL (administrators only, ORA-01031 otherwise) and SET ROLE, as each engine runs them.
    virtual void requireAdmin() = 0;
    virtual void executeDdl(const Seq& stmt) = 0;
    virtual void executeSetRole(const Seq& stmt, const Params& params) = 0;

protected:
    LockWait lockWait_;
    // COMMIT, ROLLBACK, DDL and SET ROLE (a statement without its ';'); false for one to run.
    bool runControl(const Seq& s, const Params& params);
};

// Runs the *.sql scripts of a folder in name order / one script, through the backend's dialect.
void runScriptsOn(Backend& b, const QString& dir);
void runScriptOn(Backend& b, const QString& text);

// Tables added to the schema after databases were made with it. A database opened without one of
// them gets it from its own schema script (built in), which holds nothing else; the rest of the
// database is left as it is.
struct SchemaUpgrade {
    const char* schema;
    const char* table;
    const char* script; // file name in data/schema
};
const std::vector<SchemaUpgrade>& schemaUpgrades();
// The text of a built-in schema script.
QString schemaScript(const char* file);

} // namespace vorta::server
