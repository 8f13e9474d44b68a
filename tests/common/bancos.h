// Databases for tests on either backend. With VORTA_TEST_POSTGRES=<folder> the suites that use these
// run on the throwaway PostgreSQL cluster of that folder (scripts/pgcluster, its URL in <folder>/url):
// each case gets a database of its own, made from a template database that holds the schema (and the
// demo data), and every database made is dropped when the program ends. Otherwise they are SQLite
// files or in-memory databases, as before.
#pragma once

#include "server/connection.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <libpq-fe.h>
#include <memory>
#include <stdexcept>
#include <unistd.h>

namespace vorta::test {

// One variable says both that the suite runs on PostgreSQL and where the cluster is: ctest gives a
// test one environment variable reliably.
inline bool noPostgres() {
    return !qEnvironmentVariable("VORTA_TEST_POSTGRES").isEmpty();
}

// The folder of this test run's cluster. Under CTest each run starts a cluster of its own in
// <folder>/run-<pid of ctest> (scripts/pgcluster run-start), so two runs in one build folder never
// stop each other's; the variable is then pointed at it, for the programs a test starts. Without
// such a folder (a cluster started by hand in <folder>) the folder itself.
inline QString pastaDoCluster() {
    const char* nome =
        qEnvironmentVariableIsSet("VORTA_TEST_POSTGRES") ? "VORTA_TEST_POSTGRES" : "VORTA_TEST_PG_DIR";
    const QString dir = qEnvironmentVariable(nome);
    if (dir.isEmpty())
        throw std::runtime_error(
            "VORTA_TEST_POSTGRES não definido: o cluster PostgreSQL de teste não foi iniciado");
    const QString daExecucao = dir + QStringLiteral("/run-") + QString::number(getppid());
    if (!QFile::exists(daExecucao)) return dir;
    qputenv(nome, daExecucao.toLocal8Bit());
    return daExecucao;
}

// The cluster's URL (its maintenance database). A cluster that did not start fails the test with
// the reason the start script wrote, never skips it.
inline QString urlDoCluster() {
    const QString dir = pastaDoCluster();
    QFile url(dir + QStringLiteral("/url"));
    if (!url.open(QIODevice::ReadOnly)) {
        QFile erro(dir + QStringLiteral("/erro"));
        const QString porque = erro.open(QIODevice::ReadOnly) ? QString::fromUtf8(erro.readAll()).trimmed()
                                                              : QStringLiteral("sem %1/url").arg(dir);
        throw std::runtime_error(
            ("o cluster PostgreSQL de teste não está disponível: " + porque).toStdString());
    }
    return QString::fromUtf8(url.readAll()).trimmed();
}

// The URL of another database of the same cluster.
inline QString urlDoBanco(const QString& nome) {
    QUrl u(urlDoCluster());
    u.setPath(QLatin1Char('/') + nome);
    return u.toString();
}

namespace detail {

// Runs one administrative statement (CREATE/DROP DATABASE) on the maintenance database.
inline void comandoNoCluster(const QString& sql) {
    PGconn* c = PQconnectdb(urlDoCluster().toUtf8().constData());
    if (PQstatus(c) != CONNECTION_OK) {
        const std::string e = PQerrorMessage(c);
        PQfinish(c);
        throw std::runtime_error("cluster de teste: " + e);
    }
    PGresult* r = PQexec(c, sql.toUtf8().constData());
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
    const std::string e = ok ? std::string() : PQerrorMessage(c);
    PQclear(r);
    PQfinish(c);
    if (!ok) throw std::runtime_error("cluster de teste: " + e + " [" + sql.toStdString() + "]");
}

struct Criados {
    QMutex mutex;
    QStringList nomes;
    ~Criados() {
        for (const QString& n : nomes) {
            try {
                comandoNoCluster(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(n));
            } catch (...) {
            }
        }
    }
};

inline Criados& criados() {
    static Criados c;
    return c;
}

} // namespace detail

// A new empty database (from the given template database when named); its URL.
inline QString novoBancoPg(const QString& modelo = QString()) {
    static std::atomic<int> contador{0};
    const QString nome = QStringLiteral("vorta_t_%1_%2").arg(getpid()).arg(++contador);
    detail::comandoNoCluster(modelo.isEmpty()
                                 ? QStringLiteral("CREATE DATABASE %1").arg(nome)
                                 : QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(nome, modelo));
    // Registered after the first connection: the list is dropped at exit before libpq's TLS library
    // is torn down (exit handlers run in reverse order).
    QMutexLocker l(&detail::criados().mutex);
    detail::criados().nomes << nome;
    return urlDoBanco(nome);
}

// A native connection to a database of the cluster (a URL as the tests name it, or as the connection
// shows it, without its password); the caller finishes it.
inline PGconn* conectaNoBanco(const QString& url) {
    QUrl u(url);
    const QUrl cluster(urlDoCluster());
    u.setUserName(cluster.userName());
    u.setPassword(cluster.password());
    return PQconnectdb(u.toString().toUtf8().constData());
}

// One text value of a native query on a database of the cluster, or the error as "erro: ...".
inline QString textoNoBanco(const QString& url, const char* sql) {
    PGconn* c = conectaNoBanco(url);
    QString out;
    if (PQstatus(c) == CONNECTION_OK) {
        PGresult* r = PQexec(c, sql);
        if (PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0)
            out = QString::fromUtf8(PQgetvalue(r, 0, 0));
        else
            out = QStringLiteral("erro: ") + QString::fromUtf8(PQerrorMessage(c));
        PQclear(r);
    } else {
        out = QStringLiteral("erro: ") + QString::fromUtf8(PQerrorMessage(c));
    }
    PQfinish(c);
    return out;
}

// The name of the database a URL names.
inline QString nomeDoBanco(const QString& url) {
    return QUrl(url).path().mid(1);
}

// Drops a database made by novoBancoPg at once (a program that makes many need not keep them all).
inline void apagaBancoPg(const QString& url) {
    const QString nome = nomeDoBanco(url);
    detail::comandoNoCluster(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(nome));
    QMutexLocker l(&detail::criados().mutex);
    detail::criados().nomes.removeAll(nome);
}

// A template database on the cluster with the schema (and the demo data), logged in as abrir.osUser
// and prepared by ajuste; copies of it are cheap. Made once per cluster and key: every test program
// of a run shares it (the first makes it under an advisory lock while the others wait), and it goes
// with the cluster. A key names one preparation across all programs.
inline QString modeloPg(const QString& chave, const server::OpenOptions& abrir,
                        const std::function<void(server::Connection&)>& ajuste) {
    static QHash<QString, QString> feitos;
    static QMutex m;
    QMutexLocker l(&m);
    auto it = feitos.constFind(chave);
    if (it != feitos.constEnd()) return *it;
    QString nome = QStringLiteral("vorta_modelo_") + chave;
    nome.replace(QRegularExpression(QStringLiteral("[^a-z0-9_]")), QStringLiteral("_"));
    PGconn* trava = PQconnectdb(urlDoCluster().toUtf8().constData());
    if (PQstatus(trava) != CONNECTION_OK) {
        const std::string e = PQerrorMessage(trava);
        PQfinish(trava);
        throw std::runtime_error("cluster de teste: " + e);
    }
    auto sql = [&](const QString& q) {
        PGresult* r = PQexec(trava, q.toUtf8().constData());
        const bool ok = PQresultStatus(r) == PGRES_TUPLES_OK || PQresultStatus(r) == PGRES_COMMAND_OK;
        const QString v = ok && PQntuples(r) > 0 ? QString::fromUtf8(PQgetvalue(r, 0, 0)) : QString();
        const std::string e = ok ? std::string() : PQerrorMessage(trava);
        PQclear(r);
        if (!ok) throw std::runtime_error("cluster de teste: " + e);
        return v;
    };
    try {
        sql(QStringLiteral("SELECT pg_advisory_lock(hashtext('%1'))").arg(nome));
        if (sql(QStringLiteral("SELECT count(*) FROM pg_database WHERE datname = '%1'").arg(nome)) == "0") {
            detail::comandoNoCluster(QStringLiteral("CREATE DATABASE %1_novo").arg(nome));
            try {
                server::OpenOptions o = abrir;
                o.create = true;
                auto c = server::Connection::open(urlDoBanco(nome + QStringLiteral("_novo")), o);
                if (ajuste) ajuste(*c);
            } catch (...) {
                detail::comandoNoCluster(
                    QStringLiteral("DROP DATABASE IF EXISTS %1_novo WITH (FORCE)").arg(nome));
                throw;
            }
            // Named only once whole: a program that failed half-way leaves no template behind.
            detail::comandoNoCluster(QStringLiteral("ALTER DATABASE %1_novo RENAME TO %1").arg(nome));
        }
        sql(QStringLiteral("SELECT pg_advisory_unlock(hashtext('%1'))").arg(nome));
    } catch (...) {
        PQfinish(trava);
        throw;
    }
    PQfinish(trava);
    feitos.insert(chave, nome);
    return nome;
}

// Where a test keeps the database it would keep in a file of its folder: that file, or on the test
// cluster an empty database of its own, the same for the same file name (a process the test starts,
// vorta-host --demo or vorta-sql --init, puts the schema in as it would into a new file).
inline QString lugarDoBanco(const QString& arquivo) {
    if (!noPostgres()) return arquivo;
    static QHash<QString, QString> urls;
    static QMutex m;
    QMutexLocker l(&m);
    auto it = urls.constFind(arquivo);
    if (it == urls.constEnd()) it = urls.insert(arquivo, novoBancoPg());
    return *it;
}

// The database of a test that works in memory: there, or on the test cluster a database of its own
// with the schema, and the demo data when asked (loaded as loadDemo() loads it).
inline std::unique_ptr<server::Connection> bancoDeTeste(bool demo = false) {
    if (!noPostgres()) {
        auto c = server::Connection::open(QStringLiteral(":memory:"));
        if (demo) c->loadDemo();
        return c;
    }
    server::OpenOptions o;
    o.create = true;
    const QString modelo =
        demo ? modeloPg(QStringLiteral("memoria_demo"), o, [](server::Connection& c) { c.loadDemo(); })
             : modeloPg(QStringLiteral("vazio"), o, {});
    return server::Connection::open(novoBancoPg(modelo));
}

} // namespace vorta::test
