// Connection: one session on the embedded server. Accepts Oracle-dialect SQL and PL/SQL anonymous
// blocks with named parameters, keeps the session context (user, company, program, clock offset)
// and the client transaction, and answers with typed results.
#pragma once

#include "error.h"
#include "value.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

struct sqlite3;

namespace vorta::server {

enum class ColumnType { Text, Number, Date, Blob };
QString columnTypeName(ColumnType t); // "text", "number", "date", "blob"

struct Column {
    QString name;
    ColumnType type = ColumnType::Text;
};

struct Result {
    bool isQuery = false;
    QList<Column> columns;
    QList<QList<Value>> rows;
    int rowsAffected = 0;
    int columnIndex(const QString& name) const; // case-insensitive, -1 when absent
};

// Parameters by name, without the colon; lookup is case-insensitive (":empresa" finds "EMPRESA").
// Positional markers (":1") are named "1".
class Params {
public:
    Params() = default;
    Params(std::initializer_list<std::pair<QString, Value>> init);
    void set(const QString& name, const Value& v);
    bool contains(const QString& name) const;
    Value value(const QString& name) const;
    // The value of an upper-case name, or null when unbound; no copy.
    const Value* find(const QString& upperName) const;
    QStringList names() const;

private:
    QHash<QString, Value> map_; // upper-case keys
};

// The parameter names a statement uses, in order of first use, upper-cased.
QStringList parameterNames(const QString& sql);

struct Session {
    QString user;                  // database user (upper case)
    double company = 1;            // current company (PKG_VORTA.SET_EMPRESA)
    QString program;               // current program, for the NO_INSERT/UPDATE/DELETE rights
    qint64 clockOffsetSeconds = 0; // added to SYSDATE, to test clock rules
};

struct OpenOptions {
    bool create = false; // create the file when missing (otherwise a missing file is an error)
    QString osUser;      // OS account to log in as; empty: the current account
};

class Backend;

// Told, every few milliseconds, how long this session has waited for another session's write lock;
// true to go on waiting, false to stop (the wait then fails with ORA-00054). It must not throw.
using LockWait = std::function<bool(qint64 waitedMs)>;

class Connection {
public:
    // path ":memory:" opens a private in-memory database (schema created at once); a URL
    // (isServerUrl) opens a session on a PostgreSQL server, where create means: put the schema into
    // a database that has none.
    static std::unique_ptr<Connection> open(const QString& path, const OpenOptions& opts = {});
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    Result execute(const QString& sql, const Params& params = {});

    // The client transaction. Outside it every statement commits by itself.
    bool inTransaction() const;
    void startTransaction();
    // A client transaction for work that writes only the session's own tables (GLOBAL TEMPORARY) and
    // reads the rest, such as the staging and review of an import: on the file it takes no write
    // lock, so other sessions write while it stays open, and a COMMIT inside a block starts it again
    // the same way. A statement of it that writes a shared table takes the lock then, and fails at
    // once with ORA-00054 when another session holds it or wrote since it started reading.
    void startSessionTransaction();
    void commit();
    void rollback();
    // Between these, blocks that run one statement and COMMIT (a staging insert per row) may be sent
    // to the server together instead of one at a time: their effect and order are the same, but a
    // failure may be reported by a later call or by endBatch. Any other call sends them first. On
    // the embedded file they run at once.
    void beginBatch();
    void endBatch();
    // Inside a client transaction started with startTransaction: holds key (a name of the caller's
    // choosing) for writing until the transaction ends, so that sessions taking the same key do
    // their checks and writes one after another. On the file the transaction already holds the write
    // lock of the whole file; on a server the key is a lock of its own, waited for as setLockWait
    // says (without a handler, for as long as its holder keeps it).
    void lockForWrite(const QString& key);
    // How this session waits for another's write lock. Without a handler (the default) a writer on
    // the file waits as long as other sessions keep committing, and fails with ORA-00054 after 5 s
    // in which none did; with one, the handler decides.
    void setLockWait(LockWait wait);

    Session& session();
    const Session& session() const;
    // The file's path, or the server's URL without its password.
    QString path() const;
    bool isServer() const;

    // Creates the schema from data/schema (built in; first use of a new database file).
    void createSchema(const QString& schemaDir = QString());
    // Loads the demo data (data/demo, built in) and maps the OS account to the demo finance user.
    void loadDemo(const QString& demoDir = QString());
    // Runs every *.sql file of a folder in name order.
    void runScriptsIn(const QString& dir);
    // Runs a script of statements separated by lines holding only "/" or by ';' at line end.
    void runScript(const QString& text);
    // Maps an OS account to a database user (VORTA.USUARIO_SO).
    void mapOsUser(const QString& osUser, const QString& dbUser);

    // Acts as another database user; only an administrator may.
    void switchUser(const QString& dbUser);

    // The engine's full integrity check of the file: what is wrong, empty when nothing is.
    QStringList checkIntegrity();

    // The translated SQLite text of a statement (for tests and diagnostics).
    QString translate(const QString& sql);

    // The SQLite handle of an embedded file; null on a server.
    sqlite3* handle() const;

private:
    explicit Connection(std::unique_ptr<Backend> b);
    static std::unique_ptr<Connection> openFile(const QString& path, const OpenOptions& opts);
    std::unique_ptr<Backend> b_;
};

QString currentOsUser();
// A database named by a URL (postgresql://user@host:port/dbname or postgres://...) lives on a
// PostgreSQL server; anything else is the path of an embedded SQLite file.
bool isServerUrl(const QString& db);
// The password a URL carries, as it may stand in a text: as written (percent-encoded) and decoded,
// from the user part and from a "password" query item, the longest first. None for a path.
QStringList urlPasswords(const QString& db);
// text with the password of db (a URL) replaced by "***"; a path changes nothing.
QString hidePassword(QString text, const QString& db);
// Splits a script into statements (';' at a line end; blocks end with a line holding '/').
QStringList splitScript(const QString& text);

} // namespace vorta::server
