// Databases for tests on either backend. With VORTA_TEST_BACKEND=postgresql the suites that use these
// run on the throwaway PostgreSQL cluster the test command starts (its URL in $VORTA_TEST_PG_DIR/url):
// each case gets a database of its own, made from a template database that holds the schema (and the
// demo data), and every database made is dropped when the program ends. Otherwise they are SQLite
// files or in-memory databases, as before.
#pragma once

#include "server/connection.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QTemporaryDir>
#include <QUrl>
#include <cstdlib>
#include <functional>
#include <libpq-fe.h>
#include <memory>
#include <stdexcept>
#include <unistd.h>

namespace vorta::test {

inline bool noPostgres() {
    return qEnvironmentVariable("VORTA_TEST_BACKEND") == QLatin1String("postgresql");
}

// The cluster's URL (its maintenance database). A cluster that did not start fails the test with
// the reason the start script wrote, never skips it.
inline QString urlDoCluster() {
    const QString dir = qEnvironmentVariable("VORTA_TEST_PG_DIR");
    if (dir.isEmpty()) throw std::runtime_error("VORTA_TEST_PG_DIR não definido: o cluster PostgreSQL de teste não foi iniciado");
    QFile url(dir + QStringLiteral("/url"));
    if (!url.open(QIODevice::ReadOnly)) {
        QFile erro(dir + QStringLiteral("/erro"));
        const QString porque = erro.open(QIODevice::ReadOnly) ? QString::fromUtf8(erro.readAll()).trimmed()
                                                               : QStringLiteral("sem %1/url").arg(dir);
        throw std::runtime_error(("o cluster PostgreSQL de teste não está disponível: " + porque).toStdString());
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
    static int contador = 0;
    QString nome;
    {
        QMutexLocker l(&detail::criados().mutex);
        nome = QStringLiteral("vorta_t_%1_%2").arg(getpid()).arg(++contador);
        detail::criados().nomes << nome;
    }
    detail::comandoNoCluster(modelo.isEmpty() ? QStringLiteral("CREATE DATABASE %1").arg(nome)
                                              : QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(nome, modelo));
    return urlDoBanco(nome);
}

// One text value of a native query on a database of the cluster (a URL as the tests name it, or as
// the connection shows it, without its password).
inline QString textoNoBanco(const QString& url, const char* sql) {
    QUrl u(url);
    const QUrl cluster(urlDoCluster());
    u.setUserName(cluster.userName());
    u.setPassword(cluster.password());
    PGconn* c = PQconnectdb(u.toString().toUtf8().constData());
    QString out;
    if (PQstatus(c) == CONNECTION_OK) {
        PGresult* r = PQexec(c, sql);
        if (PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0) out = QString::fromUtf8(PQgetvalue(r, 0, 0));
        else out = QStringLiteral("erro: ") + QString::fromUtf8(PQerrorMessage(c));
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

// A database made once per program on the cluster with the schema (and the demo data), logged in as
// osUser and prepared by ajuste; copies of it are cheap.
inline QString modeloPg(const QString& chave, const server::OpenOptions& abrir,
                        const std::function<void(server::Connection&)>& ajuste) {
    static QHash<QString, QString> feitos;
    static QMutex m;
    QMutexLocker l(&m);
    auto it = feitos.constFind(chave);
    if (it != feitos.constEnd()) return *it;
    const QString url = novoBancoPg();
    {
        server::OpenOptions o = abrir;
        o.create = true;
        auto c = server::Connection::open(url, o);
        if (ajuste) ajuste(*c);
    }
    const QString nome = nomeDoBanco(url);
    feitos.insert(chave, nome);
    return nome;
}

} // namespace vorta::test
