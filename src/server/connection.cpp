// Connection: opening the database file, the login by operating-system account, the client
// transaction, the session, and the schema and demo scripts.
#include "connection.h"

#include "engine.h"
#include "pg_engine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

namespace vorta::server {

// The account of the process's real user id, from its passwd entry: the environment ($USER) is the
// caller's to change and decides nothing. An id without an entry is named by its number.
QString currentOsUser() {
    const uid_t uid = getuid();
    if (struct passwd* pw = getpwuid(uid)) return QString::fromLocal8Bit(pw->pw_name);
    return QStringLiteral("#%1").arg(uid);
}

Connection::Connection(std::unique_ptr<Backend> b) : b_(std::move(b)) {}
Connection::~Connection() = default;

static const char* kSystemTables =
    "CREATE TABLE IF NOT EXISTS VORTA_SYS_SEQUENCES (NAME TEXT PRIMARY KEY, NEXT_VALUE INTEGER NOT NULL, "
    "INCREMENT_BY INTEGER NOT NULL DEFAULT 1);"
    "CREATE TABLE IF NOT EXISTS VORTA_SYS_GTT (SEQ INTEGER PRIMARY KEY, NAME TEXT, DDL TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS DUAL (DUMMY VARCHAR2(1));"
    "INSERT INTO DUAL SELECT 'X' WHERE NOT EXISTS (SELECT 1 FROM DUAL);";

// Only a caller that asks to create gets a new database, and only into a missing file, made
// private to its owner before anything is written to it. An existing empty or foreign file is refused:
// taking it over would hand its caller an administrator's database.
static bool prepareFile(const QString& path, bool create) {
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        throw Error(1034, QStringLiteral("not a database file: %1").arg(path));
    if (!info.exists()) {
        if (!create) throw Error(1034, QStringLiteral("database file not found: %1").arg(path));
        int fd = ::open(QFile::encodeName(path).constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
        if (fd < 0)
            throw Error(1034, QStringLiteral("cannot create the database file %1: %2")
                                  .arg(path, QString::fromLocal8Bit(strerror(errno))));
        ::close(fd);
        return true;
    }
    if (info.size() == 0 && QFileInfo(path + QStringLiteral("-wal")).size() == 0)
        throw Error(1034, QStringLiteral("%1 is an empty file, not a database of this system").arg(path));
    return false;
}

std::unique_ptr<Connection> Connection::open(const QString& path, const OpenOptions& opts) {
    if (isServerUrl(path)) return std::unique_ptr<Connection>(new Connection(openServer(path, opts)));
    return openFile(path, opts);
}

std::unique_ptr<Connection> Connection::openFile(const QString& path, const OpenOptions& opts) {
    std::unique_ptr<Connection> c(new Connection(std::make_unique<Engine>()));
    Engine& e = static_cast<Engine&>(*c->b_);
    e.path = path;
    const bool memory = path == ":memory:";
    const bool created = !memory && prepareFile(path, opts.create);
    // NOMUTEX: a connection is used by one thread only (see engine.h), so SQLite's own mutex is dropped.
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (memory ? SQLITE_OPEN_CREATE : 0);
    // A path is always a file name: SQLite would read "file:..." as a URI of its own.
    const QString name = memory ? path : QFileInfo(path).absoluteFilePath();
    int rc = sqlite3_open_v2(name.toUtf8().constData(), &e.db, flags, nullptr);
    if (rc != SQLITE_OK) {
        QString msg = e.db ? QString::fromUtf8(sqlite3_errmsg(e.db)) : QStringLiteral("out of memory");
        if (created) QFile::remove(path);
        throw Error(1034, QStringLiteral("cannot open the database file %1: %2").arg(path, msg));
    }
    sqlite3_extended_result_codes(e.db, 1);
    sqlite3_busy_handler(e.db, &Engine::busyHandler, &e);
    try {
        // Reading the header tells a damaged or foreign file apart before anything is written.
        e.exec("PRAGMA foreign_keys = ON; PRAGMA case_sensitive_like = ON;");
        e.query("SELECT count(*) FROM sqlite_master");
        if (!memory) e.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;");
        const bool fresh =
            e.query("SELECT 1 FROM sqlite_master WHERE name = 'VORTA_SYS_SEQUENCES'").isEmpty();
        if (fresh && !memory && !created)
            throw Error(1034, QStringLiteral("%1 is not a database of this system").arg(path));
        e.registerRoutines();
        e.registerFunctions();
        e.installAuthorizer();
        if (fresh) {
            e.trusted = 1; // the server's own work: the schema and the creator's login
            c->startTransaction();
            e.exec(kSystemTables);
            c->createSchema(QString());
            e.installSharedBlobs();
            c->commit();
        } else {
            e.createSessionTables();
            e.installSharedBlobs();
            e.upgradeSchema();
        }
        e.loadColumnTypes();
        QString os = opts.osUser.isEmpty() ? currentOsUser() : opts.osUser;
        if (fresh) {
            c->mapOsUser(os, QStringLiteral("VORTA_ADMIN"));
            e.trusted = 0;
        }
        auto rows = e.query(
            "SELECT M.USUARIO, U.CODIGO_EMPRESA_PADRAO FROM VORTA__USUARIO_SO M LEFT JOIN VORTA__USUARIO U "
            "ON U.USUARIO = M.USUARIO WHERE M.OS_USUARIO = ?1",
            {Value(os)});
        if (rows.isEmpty())
            throw Error(1017,
                        QStringLiteral(
                            "invalid username/password; logon denied (the account %1 has no database user)")
                            .arg(os));
        e.session.user = rows[0][0].toString();
        e.session.company = rows[0][1].isNull() ? 1 : rows[0][1].toDouble();
    } catch (...) {
        if (e.db && !sqlite3_get_autocommit(e.db)) sqlite3_exec(e.db, "ROLLBACK", nullptr, nullptr, nullptr);
        e.clientTx = false;
        e.trusted = 0;
        if (created) {
            sqlite3_close_v2(e.db);
            e.db = nullptr;
            QFile::remove(path);
            QFile::remove(path + QStringLiteral("-wal"));
            QFile::remove(path + QStringLiteral("-shm"));
        }
        throw;
    }
    return c;
}

Result Connection::execute(const QString& sql, const Params& params) {
    return b_->execute(sql, params);
}

bool Connection::inTransaction() const {
    return b_->inTransaction();
}
void Connection::startTransaction() {
    b_->startTransaction();
}
void Connection::startSessionTransaction() {
    b_->startSessionTransaction();
}
void Connection::lockForWrite(const QString& key) {
    b_->lockForWrite(key);
}
void Connection::setLockWait(LockWait wait) {
    b_->setLockWait(std::move(wait));
}
void Connection::commit() {
    b_->commit();
}
void Connection::beginBatch() {
    b_->beginBatch();
}
void Connection::endBatch() {
    b_->endBatch();
}
void Connection::rollback() {
    b_->rollback();
}
Session& Connection::session() {
    return b_->context();
}
const Session& Connection::session() const {
    return b_->context();
}
QString Connection::path() const {
    return b_->name();
}
bool Connection::isServer() const {
    return b_->sqliteHandle() == nullptr;
}
sqlite3* Connection::handle() const {
    return b_->sqliteHandle();
}
QString Connection::translate(const QString& sql) {
    return b_->translate(sql);
}
QStringList Connection::checkIntegrity() {
    return b_->checkIntegrity();
}
void Connection::switchUser(const QString& dbUser) {
    b_->switchUser(dbUser);
}
void Connection::mapOsUser(const QString& osUser, const QString& dbUser) {
    b_->mapOsUser(osUser, dbUser);
}
void Connection::createSchema(const QString& schemaDir) {
    b_->createSchema(schemaDir);
}
void Connection::runScriptsIn(const QString& dir) {
    runScriptsOn(*b_, dir);
}
void Connection::runScript(const QString& text) {
    runScriptOn(*b_, text);
}

void Connection::loadDemo(const QString& demoDir) {
    startTransaction();
    try {
        runScriptsIn(demoDir.isEmpty() ? QStringLiteral(":/vorta/demo") : demoDir);
        mapOsUser(b_->loginName(), QStringLiteral("FINANCEIRO"));
        commit();
    } catch (...) {
        rollback();
        throw;
    }
}

void Engine::startTransaction() {
    if (clientTx) throw Error(600, QStringLiteral("a transaction is already active"));
    exec(kBeginWrite);
    clientTx = true;
    sessionTx = false;
}

// Deferred: the session tables live in the connection's temporary database, which a write to them
// locks alone; the shared file is only read.
void Engine::startSessionTransaction() {
    if (clientTx) throw Error(600, QStringLiteral("a transaction is already active"));
    exec(kBeginSession);
    clientTx = true;
    sessionTx = true;
}

// The write transaction holds the whole file: nothing to add but the check that it is one.
void Engine::lockForWrite(const QString&) {
    if (!clientTx || sqlite3_txn_state(db, "main") != SQLITE_TXN_WRITE)
        throw Error(600, QStringLiteral("lockForWrite needs a transaction holding the write lock"));
}

void Engine::commit() {
    if (!clientTx) return;
    clientTx = false;
    commitWork();
}

void Engine::rollback() {
    if (clientTx) rollbackWork();
    clientTx = false;
}

QString Engine::translate(const QString& sql) {
    Seq s = stripTrailingSemicolon(parseSql(sql));
    return translator.translate(s).sql;
}

void Engine::switchUser(const QString& dbUser) {
    const QString u = dbUser.toUpper();
    if (u == session.user) return;
    auto me = query("SELECT ADMINISTRADOR FROM VORTA__USUARIO WHERE USUARIO = ?1", {Value(session.user)});
    if (me.isEmpty() || me[0][0].toInt() != 1) throw Error(1031, QStringLiteral("insufficient privileges"));
    auto r = query("SELECT CODIGO_EMPRESA_PADRAO FROM VORTA__USUARIO WHERE USUARIO = ?1", {Value(u)});
    if (r.isEmpty()) throw Error(1918, QStringLiteral("user '%1' does not exist").arg(u));
    session.user = u;
    session.company = r[0][0].isNull() ? 1 : r[0][0].toDouble();
}

void Engine::mapOsUser(const QString& osUser, const QString& dbUser) {
    requireAdmin();
    query("INSERT OR REPLACE INTO VORTA__USUARIO_SO (OS_USUARIO, USUARIO) VALUES (?1, ?2)",
          {Value(osUser), Value(dbUser)});
}

void Engine::createSchema(const QString& schemaDir) {
    runScriptsOn(*this, schemaDir.isEmpty() ? QStringLiteral(":/vorta/schema") : schemaDir);
}

const std::vector<SchemaUpgrade>& schemaUpgrades() {
    static const std::vector<SchemaUpgrade> list = {
        {"VORTA_FIN", "EXTRATO_BANCARIO_SALDO", "07_vorta_fin_saldos.sql"},
    };
    return list;
}

QString schemaScript(const char* file) {
    QFile f(QStringLiteral(":/vorta/schema/") + QLatin1String(file));
    if (!f.open(QIODevice::ReadOnly))
        throw Error(1034, QStringLiteral("the schema script %1 is missing from this build").arg(file));
    return QString::fromUtf8(f.readAll());
}

// Creates the tables a database made by an older version lacks, each in a transaction of its own.
// A file that cannot be written keeps what it has, as with the shared values' table.
void Engine::upgradeSchema() {
    for (const SchemaUpgrade& u : schemaUpgrades()) {
        const QString name = mapTableName(QLatin1String(u.schema), QLatin1String(u.table));
        if (!query("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1", {Value(name)}).isEmpty())
            continue;
        const QString script = schemaScript(u.script);
        ++trusted;
        try {
            startTransaction();
            runScriptOn(*this, script);
            commit();
        } catch (const Error&) {
            rollback();
        }
        --trusted;
    }
}

// Splits a script into statements: a statement ends with ';' at the end of a line, a block (BEGIN or
// DECLARE) with a line holding only '/' or with the line that ends its final END;
QStringList splitScript(const QString& text) {
    QStringList out;
    QString cur;
    bool block = false;
    for (const QString& line : text.split('\n')) {
        QString t = line.trimmed();
        if (cur.trimmed().isEmpty()) {
            if (t.isEmpty() || t.startsWith("--")) continue;
            block =
                t.startsWith("BEGIN", Qt::CaseInsensitive) || t.startsWith("DECLARE", Qt::CaseInsensitive);
        }
        if (t == "/") {
            if (!cur.trimmed().isEmpty()) out << cur;
            cur.clear();
            continue;
        }
        cur += line + '\n';
        if (!block && t.endsWith(';') && !t.startsWith("--")) {
            out << cur;
            cur.clear();
        }
    }
    if (!cur.trimmed().isEmpty()) out << cur;
    return out;
}

void runScriptOn(Backend& b, const QString& text) {
    for (const QString& st : splitScript(text)) {
        try {
            b.execute(st, {});
        } catch (const Error& err) {
            QString head = st.trimmed().left(120).replace('\n', ' ');
            throw Error(err.code(), err.message() + QStringLiteral(" [in: %1]").arg(head));
        }
    }
}

void runScriptsOn(Backend& b, const QString& dir) {
    QStringList files = QDir(dir).entryList({"*.sql"}, QDir::Files, QDir::Name);
    if (files.isEmpty()) throw Error(1034, QStringLiteral("no scripts found in %1").arg(dir));
    for (const QString& f : files) {
        QFile file(QDir(dir).filePath(f));
        if (!file.open(QIODevice::ReadOnly))
            throw Error(1034, QStringLiteral("cannot read %1").arg(file.fileName()));
        try {
            runScriptOn(b, QString::fromUtf8(file.readAll()));
        } catch (const Error& err) {
            throw Error(err.code(), QStringLiteral("%1: %2").arg(f, err.message()));
        }
    }
}

bool isServerUrl(const QString& db) {
    return db.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive) ||
           db.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive);
}

QStringList urlPasswords(const QString& banco) {
    QStringList senhas;
    if (!server::isServerUrl(banco)) return senhas;
    const qsizetype inicio = banco.indexOf(QLatin1String("://")) + 3;
    qsizetype fim = banco.size();
    for (const QChar c : {QLatin1Char('/'), QLatin1Char('?'), QLatin1Char('#')}) {
        const qsizetype p = banco.indexOf(c, inicio);
        if (p >= 0 && p < fim) fim = p;
    }
    const QString autoridade = banco.mid(inicio, fim - inicio);
    const qsizetype arroba = autoridade.lastIndexOf(QLatin1Char('@'));
    if (arroba >= 0) {
        const QString usuario = autoridade.left(arroba);
        const qsizetype doisPontos = usuario.indexOf(QLatin1Char(':'));
        if (doisPontos >= 0) senhas << usuario.mid(doisPontos + 1);
    }
    const qsizetype interrogacao = banco.indexOf(QLatin1Char('?'));
    if (interrogacao >= 0)
        for (const QString& item : banco.mid(interrogacao + 1).split(QLatin1Char('&')))
            if (item.startsWith(QLatin1String("password="), Qt::CaseInsensitive)) senhas << item.mid(9);
    QStringList todas;
    for (const QString& s : std::as_const(senhas)) {
        const QString decodificada = QUrl::fromPercentEncoding(s.toUtf8());
        for (const QString& v : {s, decodificada})
            if (!v.isEmpty() && !todas.contains(v)) todas << v;
    }
    // The longest first, so that a decoded form inside an encoded one is not left half replaced.
    std::sort(todas.begin(), todas.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    return todas;
}

QString hidePassword(QString text, const QString& db) {
    for (const QString& s : urlPasswords(db))
        text.replace(s, QStringLiteral("***"));
    return text;
}

} // namespace vorta::server
