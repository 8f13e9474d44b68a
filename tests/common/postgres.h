// A database of its own on the tests' PostgreSQL cluster (scripts/pgcluster, started by the ctest
// fixture "postgres", found through VORTA_TEST_PG_DIR): created empty under a name no other test
// uses, dropped when the object goes. The database is EMPTY: a test puts the schema in with
// server::Connection::open(url(), {create = true}) (and the demo data with loadDemo()), as
// `vorta-sql --init --demo` does.
// A cluster that is not there fails the test with the reason (DIR/erro), never skips it.
// Header only; every test program links libpq (tests/CMakeLists.txt).
#pragma once

#include <QFile>
#include <QString>
#include <libpq-fe.h>

#include <atomic>
#include <gtest/gtest.h>
#include <random>
#include <stdexcept>
#include <unistd.h>

namespace vorta::test {

namespace postgres_detalhe {

// The first line of a file of the cluster's folder; empty when it cannot be read.
inline QString linha(const QString& caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(f.readLine()).trimmed();
}

// Runs one command on a URL; the server's error as the exception's text.
inline void executa(const QString& url, const QString& sql) {
    PGconn* c = PQconnectdb(url.toUtf8().constData());
    if (PQstatus(c) != CONNECTION_OK) {
        const std::string erro = PQerrorMessage(c);
        PQfinish(c);
        throw std::runtime_error("não foi possível conectar ao cluster de testes: " + erro);
    }
    PGresult* r = PQexec(c, sql.toUtf8().constData());
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
    const std::string erro = ok ? std::string() : std::string(PQerrorMessage(c));
    PQclear(r);
    PQfinish(c);
    if (!ok) throw std::runtime_error(sql.toStdString() + ": " + erro);
}

// The URL of the cluster's "postgres" database, as the cluster wrote it; throws with the reason
// when there is no running cluster.
inline QString urlDoCluster() {
    const QString dir = qEnvironmentVariable("VORTA_TEST_PG_DIR");
    if (dir.isEmpty())
        throw std::runtime_error("VORTA_TEST_PG_DIR não está definida: rode o teste pelo ctest (fixture "
                                 "postgres) ou aponte-a para a pasta de `scripts/pgcluster start PASTA`");
    const QString url = postgres_detalhe::linha(dir + QStringLiteral("/url"));
    if (!url.isEmpty()) return url;
    const QString erro = postgres_detalhe::linha(dir + QStringLiteral("/erro"));
    if (!erro.isEmpty())
        throw std::runtime_error("o cluster PostgreSQL de testes não subiu: " + erro.toStdString());
    throw std::runtime_error(("o cluster PostgreSQL de testes não está rodando (falta " + dir +
                              "/url; suba-o com scripts/pgcluster start " + dir + ")")
                                 .toStdString());
}

} // namespace postgres_detalhe

class BancoPostgres {
public:
    BancoPostgres() : admin_(postgres_detalhe::urlDoCluster()) {
        static std::atomic<int> contador{0};
        std::random_device aleatorio;
        nome_ = QStringLiteral("vorta_t_%1_%2_%3")
                    .arg(getpid())
                    .arg(contador.fetch_add(1))
                    .arg(aleatorio() % 1000000);
        postgres_detalhe::executa(
            admin_, QStringLiteral("CREATE DATABASE %1 TEMPLATE template0 ENCODING 'UTF8'").arg(nome_));
        url_ = comBase(admin_, nome_);
    }
    ~BancoPostgres() {
        // FORCE: a session a failed test left open does not keep the database alive.
        try {
            postgres_detalhe::executa(admin_,
                                      QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(nome_));
        } catch (const std::exception& e) {
            ADD_FAILURE() << "a base de testes " << nome_.toStdString() << " ficou no cluster: " << e.what();
        }
    }
    BancoPostgres(const BancoPostgres&) = delete;
    BancoPostgres& operator=(const BancoPostgres&) = delete;

    // The database's URL: the cluster's credentials, this database's name.
    const QString& url() const { return url_; }
    const QString& nome() const { return nome_; }

private:
    // The URL with another database name: the path between the authority and the query.
    static QString comBase(const QString& url, const QString& base) {
        const qsizetype autoridade = url.indexOf(QLatin1String("://")) + 3;
        qsizetype caminho = url.indexOf(QLatin1Char('/'), autoridade);
        qsizetype consulta = url.indexOf(QLatin1Char('?'), autoridade);
        if (consulta < 0) consulta = url.size();
        if (caminho < 0 || caminho > consulta) caminho = consulta;
        return url.left(caminho) + QLatin1Char('/') + base + url.mid(consulta);
    }

    QString admin_;
    QString nome_;
    QString url_;
};

} // namespace vorta::test
