// The dialect's functions and the routines as they stand on the server, case by case against the
// answers of the embedded file (tests/server/postgres/*.sql, plain SQL that fails on a mismatch).
// Only on PostgreSQL.
#include "helpers.h"

#include <QFile>
#include <QProcess>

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
    psql.start(QStringLiteral("psql"), {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-v"),
                                        QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-d"), url,
                                        QStringLiteral("-c"), preparo, QStringLiteral("-f"), script.fileName()});
    ASSERT_TRUE(psql.waitForFinished(120000)) << "psql não terminou";
    EXPECT_EQ(psql.exitCode(), 0) << psql.readAllStandardError().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Scripts, CasosNoServidor, ::testing::Values("funcoes_casos.sql", "rotinas_casos.sql"));

} // namespace
