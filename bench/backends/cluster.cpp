/*
 * Provides the benchmark with a PostgreSQL server and two raw libpq speed references on it. Either
 * use() records the URL of a running server, or start() builds one and derives its URL; one of
 * them has to come first, because the statements connect through url_. A non-empty folder_ marks a
 * server started here, and stop() goes by that mark alone. Each query or measurement opens its own
 * connection and closes it before returning or throwing.
 */
#include "cluster.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <cstdlib>
#include <libpq-fe.h>
#include <pwd.h>
#include <stdexcept>
#include <unistd.h>

namespace vorta::bench {

namespace {

const char* const kBinDir = "/usr/lib/postgresql/15/bin";

// Runs a server program as the postgres account (initdb refuses root).
void comoPostgres(const QString& programa, const QStringList& args) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    // runuser -u works for root alone, so starting and stopping a cluster needs root. The -- ends
    // runuser's own options; what follows, such as -D, belongs to the program.
    QStringList todos = {QStringLiteral("-u"), QStringLiteral("postgres"), QStringLiteral("--"), programa};
    todos += args;
    p.start(QStringLiteral("runuser"), todos);
    // waitForFinished is false both when runuser can't be started and when five minutes (300000
    // ms) pass. The two output channels, merged above, become the exception's text.
    if (!p.waitForFinished(300000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        throw std::runtime_error(QStringLiteral("%1 falhou: %2")
                                     .arg(programa, QString::fromLocal8Bit(p.readAll()).trimmed())
                                     .toStdString());
}

PGconn* conecta(const QString& url) {
    PGconn* c = PQconnectdb(url.toUtf8().constData());
    if (PQstatus(c) != CONNECTION_OK) {
        // The message lives in the connection, so it is copied before PQfinish, which is due for a
        // failed connection too.
        const std::string e = PQerrorMessage(c);
        PQfinish(c);
        throw std::runtime_error("PostgreSQL: " + e);
    }
    return c;
}

} // namespace

Cluster::~Cluster() {
    // An exception leaving a destructor would end the program, so a failed stop is dropped here;
    // call stop() beforehand to learn of it.
    try {
        stop();
    } catch (...) {
    }
}

void Cluster::use(const QString& maintenanceUrl) {
    url_ = maintenanceUrl;
}

void Cluster::start(int port) {
    binDir_ = QString::fromLatin1(kBinDir);
    QByteArray modelo = QDir::tempPath().toLocal8Bit() + "/pgbackends_XXXXXX";
    if (!mkdtemp(modelo.data())) throw std::runtime_error("mkdtemp falhou");
    folder_ = QString::fromLocal8Bit(modelo);
    const passwd* pw = getpwnam("postgres");
    if (!pw) throw std::runtime_error("a conta postgres não existe");
    // mkdtemp makes the folder for the calling user with mode 0700; without the change of owner
    // the postgres account could not create the data, the log or the socket in it.
    if (chown(modelo.constData(), pw->pw_uid, pw->pw_gid) != 0) throw std::runtime_error("chown falhou");
    const QString dados = folder_ + QStringLiteral("/data");
    // -N only skips syncing initdb's own files; the server keeps fsync on.
    comoPostgres(binDir_ + QStringLiteral("/initdb"),
                 {QStringLiteral("-D"), dados, QStringLiteral("-U"), QStringLiteral("vorta"),
                  QStringLiteral("-A"), QStringLiteral("trust"), QStringLiteral("-E"), QStringLiteral("UTF8"),
                  QStringLiteral("--locale=C"), QStringLiteral("-N")});
    const QString opcoes =
        QStringLiteral("-c listen_addresses='' -c unix_socket_directories=%1 -p %2 -c fsync=on")
            .arg(folder_)
            .arg(port);
    // -w waits until the server takes connections, so url_ is usable as soon as it is set below.
    comoPostgres(binDir_ + QStringLiteral("/pg_ctl"),
                 {QStringLiteral("-D"), dados, QStringLiteral("-l"), folder_ + QStringLiteral("/log"),
                  QStringLiteral("-w"), QStringLiteral("-o"), opcoes, QStringLiteral("start")});
    // The host parameter is a path, which libpq takes as the directory of the Unix socket; the
    // port is part of the socket's file name, so both must match the server options above.
    url_ = QStringLiteral("postgresql://vorta@/postgres?host=%1&port=%2").arg(folder_).arg(port);
}

void Cluster::stop() {
    if (folder_.isEmpty()) return;
    const QString pasta = folder_;
    // Cleared before the commands run, so that a later stop() or the destructor returns at once
    // instead of stopping twice.
    folder_.clear();
    comoPostgres(binDir_ + QStringLiteral("/pg_ctl"),
                 {QStringLiteral("-D"), pasta + QStringLiteral("/data"), QStringLiteral("-m"),
                  QStringLiteral("fast"), QStringLiteral("-w"), QStringLiteral("stop")});
    QDir(pasta).removeRecursively();
}

QString Cluster::urlOf(const QString& database) const {
    const int q = url_.indexOf(QLatin1Char('?'));
    QString base = q < 0 ? url_ : url_.left(q);
    const QString resto = q < 0 ? QString() : url_.mid(q);
    const int barra = base.indexOf(QLatin1Char('/'), base.indexOf(QLatin1String("://")) + 3);
    if (barra >= 0) base.truncate(barra);
    return base + QLatin1Char('/') + database + resto;
}

void Cluster::command(const QString& sql, const QString& database) const {
    PGconn* c = conecta(database.isEmpty() ? url_ : urlOf(database));
    // CREATE DATABASE and DROP DATABASE can't run inside a transaction block, so such a statement
    // has to be the only one in sql.
    PGresult* r = PQexec(c, sql.toUtf8().constData());
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
    const std::string e = ok ? std::string() : PQerrorMessage(c);
    PQclear(r);
    PQfinish(c);
    if (!ok) throw std::runtime_error("PostgreSQL: " + e + " [" + sql.toStdString() + "]");
}

QList<QStringList> Cluster::rows(const QString& sql, const QString& database) const {
    PGconn* c = conecta(database.isEmpty() ? url_ : urlOf(database));
    PGresult* r = PQexec(c, sql.toUtf8().constData());
    if (PQresultStatus(r) != PGRES_TUPLES_OK) {
        const std::string e = PQerrorMessage(c);
        PQclear(r);
        PQfinish(c);
        throw std::runtime_error("PostgreSQL: " + e + " [" + sql.toStdString() + "]");
    }
    QList<QStringList> out;
    for (int i = 0; i < PQntuples(r); ++i) {
        QStringList linha;
        // PQgetvalue gives an empty string for SQL null, so callers can't tell the two apart.
        for (int j = 0; j < PQnfields(r); ++j)
            linha << QString::fromUtf8(PQgetvalue(r, i, j));
        out << linha;
    }
    PQclear(r);
    PQfinish(c);
    return out;
}

double Cluster::nativeInserts(const QString& database, int n, bool savepoints) const {
    PGconn* c = conecta(urlOf(database));
    auto exec = [&](const char* sql) {
        PGresult* r = PQexec(c, sql);
        const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
        PQclear(r);
        if (!ok) {
            const std::string e = PQerrorMessage(c);
            PQfinish(c);
            throw std::runtime_error("PostgreSQL: " + e + " [" + sql + "]");
        }
    };
    // A temporary table belongs to its session and goes with PQfinish, so repeated calls on one
    // database don't collide.
    exec("CREATE TEMP TABLE ref_temp (banco numeric, agencia numeric, digito_agencia varchar(1), conta "
         "numeric, "
         "digito_conta varchar(2), data_lancamento timestamp, valor numeric, tipo varchar(1), historico "
         "varchar(200), "
         "numero_documento varchar(30), saldo_inicial numeric, total_debito numeric, total_credito numeric)");
    const char* insere =
        "INSERT INTO ref_temp VALUES ($1, $2, NULLIF($3, ' '), $4, NULLIF($5, ' '), $6, abs($7), $8, "
        "trim($9), coalesce(trim($10), trim($11)), $12, abs($13), $14)";
    QElapsedTimer t;
    t.start();
    exec("BEGIN");
    for (int i = 0; i < n; ++i) {
        // Row 57 carries FORNECEDOR 7, FIT57, 2026-01-02 and -57.25, stored as 57.25. These arrays
        // have to outlive the call below, since v holds just pointers into them.
        const QByteArray hist = QStringLiteral("  PIX ENVIADO FORNECEDOR %1 ").arg(i % 50).toUtf8();
        const QByteArray id = QStringLiteral("FIT%1").arg(i).toUtf8();
        const QByteArray data =
            QStringLiteral("2026-01-%1 00:00:00").arg(1 + i % 28, 2, 10, QLatin1Char('0')).toUtf8();
        const QByteArray valor = QByteArray::number(-(i % 1000) - 0.25);
        const char* v[14] = {
            "1", "1234",           " ",     "56789",        "0", data.constData(), valor.constData(),
            "D", hist.constData(), nullptr, id.constData(), "0", "-12345.5",       "6789.25"};
        if (savepoints) exec("SAVEPOINT s");
        // The null at $10 makes coalesce fall through to the id in $11, so 14 parameters fill 13
        // columns. Null types and formats leave typing to the server and send the values as text.
        PGresult* r = PQexecParams(c, insere, 14, nullptr, v, nullptr, nullptr, 0);
        const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
        PQclear(r);
        if (!ok) {
            const std::string e = PQerrorMessage(c);
            PQfinish(c);
            throw std::runtime_error("PostgreSQL: " + e);
        }
        if (savepoints) exec("RELEASE SAVEPOINT s");
    }
    exec("COMMIT");
    const double s = t.nsecsElapsed() / 1e9;
    PQfinish(c);
    return n / s;
}

double Cluster::nativeCopy(const QString& database, int n) const {
    PGconn* c = conecta(urlOf(database));
    auto falha = [&](const std::string& onde) {
        const std::string e = PQerrorMessage(c);
        PQfinish(c);
        throw std::runtime_error("PostgreSQL: " + e + " [" + onde + "]");
    };
    auto exec = [&](const char* sql, ExecStatusType esperado = PGRES_COMMAND_OK) {
        PGresult* r = PQexec(c, sql);
        const bool ok = PQresultStatus(r) == esperado;
        PQclear(r);
        if (!ok) falha(sql);
    };
    exec("CREATE TEMP TABLE ref_copia (banco numeric, agencia numeric, digito_agencia varchar(1), conta "
         "numeric, digito_conta varchar(2), data_lancamento timestamp, valor numeric, tipo varchar(1), "
         "historico varchar(200), numero_documento varchar(30), saldo_inicial numeric, total_debito "
         "numeric, total_credito numeric)");
    QElapsedTimer t;
    t.start();
    exec("BEGIN");
    exec("COPY ref_copia FROM STDIN", PGRES_COPY_IN);
    QByteArray bloco;
    for (int i = 0; i < n; ++i) {
        // The values the bound INSERT computes (abs, trim, the document from the id), as COPY takes them.
        bloco += "1\t1234\t\\N\t56789\t0\t2026-01-" + QByteArray::number(1 + i % 28).rightJustified(2, '0') +
                 " 00:00:00\t" + QByteArray::number((i % 1000) + 0.25) + "\tD\t" +
                 QStringLiteral("PIX ENVIADO FORNECEDOR %1").arg(i % 50).toUtf8() + "\tFIT" +
                 QByteArray::number(i) + "\t0\t12345.5\t6789.25\n";
        // Sends once the buffer exceeds 65536 bytes, some 660 rows at about 99 bytes each, and at
        // the last row whatever is left.
        if (bloco.size() > (1 << 16) || i == n - 1) {
            if (PQputCopyData(c, bloco.constData(), int(bloco.size())) != 1) falha("COPY");
            bloco.clear();
        }
    }
    if (PQputCopyEnd(c, nullptr) != 1) falha("COPY");
    PGresult* r = PQgetResult(c);
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
    PQclear(r);
    // A null result marks the end of the COPY; reading up to it leaves the connection free for
    // COMMIT.
    while ((r = PQgetResult(c)))
        PQclear(r);
    if (!ok) falha("COPY");
    exec("COMMIT");
    const double s = t.nsecsElapsed() / 1e9;
    PQfinish(c);
    return n / s;
}

} // namespace vorta::bench
