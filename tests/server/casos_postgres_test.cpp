// The dialect's functions and the routines as they stand on the server, case by case against the
// answers of the embedded file (tests/server/postgres/*.sql, plain SQL that fails on a mismatch).
// Only on PostgreSQL.
#include "helpers.h"

#include <QFile>
#include <QProcess>
#include <QUrl>
#include <QUrlQuery>

using namespace vorta::server;
using namespace vorta::server::test;

namespace {

class CasosNoServidor : public ::testing::TestWithParam<const char*> {};

TEST_P(CasosNoServidor, ConferemComOArquivo) {
    ASSERT_TRUE(vorta::test::noPostgres()) << "casos do servidor PostgreSQL";
    auto db = memoryDb(); // the schema, the functions and the routines
    QFile script(QStringLiteral(VORTA_SERVER_CASES "/") + QString::fromLatin1(GetParam()));
    ASSERT_TRUE(script.open(QIODevice::ReadOnly)) << script.fileName().toStdString();
    // psql runs them (they use its variables); first the session a connection of the module has:
    // the search path and its private tables.
    PGconn* c = vorta::test::conectaNoBanco(db->path());
    ASSERT_EQ(PQstatus(c), CONNECTION_OK) << PQerrorMessage(c);
    QString preparo = QStringLiteral("SET search_path = vorta_sys, vorta, vorta_fin, vorta_fis, vorta_ger, "
                                     "vorta_ven, vorta_rh, public;");
    PGresult* ddl = PQexec(c, "SELECT ddl FROM vorta_sys.gtt ORDER BY seq");
    for (int i = 0; i < PQntuples(ddl); ++i)
        preparo += QString::fromUtf8(PQgetvalue(ddl, i, 0)) + ';';
    PQclear(ddl);
    PQfinish(c);
    const QString url = vorta::test::urlDoBanco(vorta::test::nomeDoBanco(db->path()));
    QProcess psql;
    psql.start(QStringLiteral("psql"),
               {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-v"),
                QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-d"), url, QStringLiteral("-c"), preparo,
                QStringLiteral("-f"), script.fileName()});
    ASSERT_TRUE(psql.waitForFinished(120000)) << "psql não terminou";
    EXPECT_EQ(psql.exitCode(), 0) << psql.readAllStandardError().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Scripts, CasosNoServidor,
                         ::testing::Values("funcoes_casos.sql", "rotinas_casos.sql"));

} // namespace

namespace {

// A session the server ends in the middle of a write: the statement says so (ORA-03113), later ones
// that the session is gone (ORA-03114), nothing crashes, and the server kept nothing of the write.
TEST(ServidorPostgres, ConexaoPerdidaNoMeioDeUmaGravacao) {
    ASSERT_TRUE(vorta::test::noPostgres()) << "sessão no servidor PostgreSQL";
    auto c = memoryDb();
    c->execute("CREATE TABLE VORTA.T_PERDA (ID NUMBER)");
    c->startTransaction();
    c->execute("insert into vorta.t_perda values (1)");
    const QString fim = vorta::test::textoNoBanco(
        c->path(), "SELECT count(pg_terminate_backend(pid)) FROM pg_stat_activity "
                   "WHERE datname = current_database() AND pid <> pg_backend_pid()");
    ASSERT_EQ(fim, "1");
    EXPECT_TRUE(
        errorText([&] { c->execute("insert into vorta.t_perda values (2)"); }).startsWith("ORA-03113"));
    EXPECT_TRUE(errorText([&] { c->execute("select count(*) from vorta.t_perda"); }).startsWith("ORA-03114"));
    c->rollback();
    auto outra = Connection::open(vorta::test::urlDoBanco(vorta::test::nomeDoBanco(c->path())));
    EXPECT_EQ(one(*outra, "select count(*) from vorta.t_perda").toInt(), 0);
}

// A server that is not there, a wrong password and a database without the schema: each its own
// error, nothing created.
TEST(ServidorPostgres, ServidorAusenteSenhaErradaEBaseSemEsquema) {
    ASSERT_TRUE(vorta::test::noPostgres()) << "sessão no servidor PostgreSQL";
    QUrl semServidor(vorta::test::urlDoCluster());
    QUrlQuery q(semServidor);
    q.removeAllQueryItems(QStringLiteral("host"));
    q.addQueryItem(QStringLiteral("host"), QStringLiteral("/nao/existe"));
    semServidor.setQuery(q);
    EXPECT_TRUE(errorText([&] { Connection::open(semServidor.toString()); }).startsWith("ORA-12541"));
    QUrl senhaErrada(vorta::test::urlDoCluster());
    senhaErrada.setPassword(QStringLiteral("errada"));
    const QString e = errorText([&] { Connection::open(senhaErrada.toString()); });
    EXPECT_TRUE(e.startsWith("ORA-01017")) << e.toStdString();
    EXPECT_FALSE(e.contains(QStringLiteral("errada")));
    const QString vazia = vorta::test::novoBancoPg(QStringLiteral("template0"));
    EXPECT_TRUE(errorText([&] { Connection::open(vazia); }).startsWith("ORA-01034"));
    EXPECT_EQ(
        vorta::test::textoNoBanco(vazia, "SELECT count(*) FROM pg_namespace WHERE nspname LIKE 'vorta%'"),
        "0");
}

} // namespace
