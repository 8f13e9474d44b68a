// Database: the connection named "Data_Base" on a host's handle or on a connection of its own,
// its parameter list, the queries it closes when the connection changes, and transactions.
#include "common/bancos.h"
#include "dataset/database.h"
#include "dataset/error.h"
#include "dataset/query.h"

#include "server/connection.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vorta::dataset;
namespace server = vorta::server;

namespace {

TEST(Database, ParameterListChangesOnlyWhileDetached) {
    // One Database object runs through the whole cycle of detached, attached, detached and
    // attached again, because the parameter list may be replaced only in the detached stages.
    auto host = vorta::test::bancoDeTeste();
    Database db;
    EXPECT_EQ(db.databaseName(), "Data_Base");
    // The lookup ignores case, so "data_base" finds the object named "Data_Base". Comparing
    // addresses proves that it is this very object.
    EXPECT_EQ(Database::find(QStringLiteral("data_base")), &db);
    // The text mixes CRLF and LF and ends with a line break. Exactly three entries must result,
    // with no stray carriage return and no empty last entry.
    db.setParamsText(QStringLiteral("USER NAME=FINANCEIRO\r\nLANGUAGE=3\nDEFAULT COMPANY=2\n"));
    EXPECT_EQ(db.params(), QStringList({"USER NAME=FINANCEIRO", "LANGUAGE=3", "DEFAULT COMPANY=2"}));
    EXPECT_EQ(db.paramValue(QStringLiteral("language")), "3");
    // A missing name reads as an empty string, so only hasParam can tell an absent parameter from
    // an empty one.
    EXPECT_EQ(db.paramValue(QStringLiteral("SERVER NAME")), "");
    EXPECT_FALSE(db.hasParam(QStringLiteral("SERVER NAME")));

    db.attach(host.get());
    EXPECT_TRUE(db.connected());
    EXPECT_FALSE(db.ownsConnection());
    // Even an empty list is refused while attached; the same call passes after detach().
    EXPECT_THROW(db.setParams({}), Error);
    db.detach();
    db.setParams({});
    EXPECT_TRUE(db.params().isEmpty());
    db.attach(host.get());
    EXPECT_EQ(&db.connection(), host.get());
}

TEST(Database, QueriesCloseWhenTheConnectionChanges) {
    auto host = vorta::test::bancoDeTeste();
    Database db;
    db.attach(host.get());
    // Neither query is given a database by hand, yet both are counted in db.datasets() once they
    // are open.
    Query a, b;
    a.sql() << QStringLiteral("SELECT 1 X FROM DUAL");
    b.sql() << QStringLiteral("SELECT 2 X FROM DUAL");
    a.open();
    b.open();
    EXPECT_EQ(db.datasets().size(), 2);
    // Attaching closes the open queries even when the handle is the same one. They do not reopen
    // by themselves, so a caller must open them again, as is done with a below.
    db.attach(host.get()); // the hand-over re-attaches to the same handle
    EXPECT_FALSE(a.active());
    EXPECT_FALSE(b.active());
    EXPECT_TRUE(db.datasets().isEmpty());
    a.open();
    db.detach();
    EXPECT_FALSE(a.active());
    EXPECT_THROW(a.open(), Error); // no connection until attached again
}

TEST(Database, TransactionsAreTheConnections) {
    auto host = vorta::test::bancoDeTeste();
    Database db;
    // Asking for the transaction state is allowed without a connection and answers false, while
    // starting a transaction throws.
    EXPECT_FALSE(db.inTransaction());
    EXPECT_THROW(db.startTransaction(), Error);
    db.attach(host.get());
    db.startTransaction();
    // The host sees the transaction that was started through db, so code using either object
    // shares one transaction.
    EXPECT_TRUE(host->inTransaction());
    db.execute(QStringLiteral("INSERT INTO VORTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, 1)"));
    db.rollback();
    EXPECT_FALSE(db.inTransaction());
    EXPECT_TRUE(db.execute(QStringLiteral("SELECT * FROM VORTA.CLAUSULA_IN")).rows.isEmpty());
}

TEST(Database, OpensByItselfFromItsParametersThenRunsAfterConnect) {
    // Declared before the databases, so it is destroyed after them and the directory still exists
    // while they use the file.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("vorta.db"));
    server::Connection::open(file, {true, {}}); // an installation's database file

    Database db;
    QStringList steps;
    db.afterConnect = [&](Database& d) {
        // The hook logs its run and then executes a statement, which requires the connection to be
        // usable already. The company 7 set here is read back from the session below.
        steps << "afterConnect";
        d.execute(QStringLiteral("BEGIN VORTA.PKG_VORTA.SET_EMPRESA(:empresa); END;"),
                  {{QStringLiteral("empresa"), 7}});
    };
    // This failed open must not run the hook: steps is expected to hold a single entry after the
    // successful open further down.
    EXPECT_THROW(db.open(), Error); // no SERVER NAME
    EXPECT_FALSE(db.connected());
    db.setParams({QStringLiteral("SERVER NAME=") + file});
    db.open();
    EXPECT_TRUE(db.ownsConnection());
    EXPECT_EQ(steps, QStringList({"afterConnect"}));
    EXPECT_EQ(db.connection().session().company, 7);

    // A failing hook propagates and leaves the connection open.
    Database other(QStringLiteral("Outro"));
    other.setParams({QStringLiteral("SERVER NAME=") + file});
    other.afterConnect = [](Database&) { throw Error(QStringLiteral("falhou")); };
    EXPECT_THROW(other.open(), Error);
    EXPECT_TRUE(other.connected());

    // Attaching to a host's handle never runs the hook.
    auto host = vorta::test::bancoDeTeste();
    db.attach(host.get());
    EXPECT_FALSE(db.ownsConnection());
    EXPECT_EQ(steps.size(), 1);
}

TEST(Database, AFactoryDecidesHowToConnect) {
    Database db;
    int calls = 0;
    // No SERVER NAME is set in this test, so the connection can come only from the factory. The
    // counter shows that the second open() does not call it again.
    db.setConnectionFactory([&](const Database&) {
        ++calls;
        return vorta::test::bancoDeTeste();
    });
    db.open();
    db.open(); // already connected
    EXPECT_EQ(calls, 1);
    Query q;
    q.sql() << QStringLiteral("SELECT USER U FROM DUAL");
    q.open();
    EXPECT_FALSE(q.fieldByName("U").asString().isEmpty());
    db.close();
    EXPECT_FALSE(q.active());
    EXPECT_FALSE(db.connected());
}

TEST(Database, QueriesOutliveTheirDatabaseSafely) {
    auto host = vorta::test::bancoDeTeste();
    Query q, closed;
    bool closeEvent = false;
    q.afterClose = [&](Query&) { closeEvent = true; };
    {
        // The inner scope destroys db while both queries and the host connection live on. Its
        // destruction has to close q and clear the database pointer of both queries, including the
        // one that was never opened.
        Database db;
        db.attach(host.get());
        q.setDatabase(&db);
        q.sql() << QStringLiteral("SELECT 1 X FROM DUAL");
        q.open();
        closed.setDatabase(&db); // never opened: still must not keep a dangling database
        closed.sql() << QStringLiteral("SELECT 1 X FROM DUAL");
    }
    EXPECT_FALSE(q.active());
    EXPECT_FALSE(closeEvent); // no handler runs while the connection is being torn down
    EXPECT_EQ(q.database(), nullptr);
    EXPECT_EQ(closed.database(), nullptr);
    // With the pointer cleared, open() reports an Error instead of reaching for the destroyed
    // object.
    EXPECT_THROW(q.open(), Error);
    EXPECT_THROW(closed.open(), Error);
}

} // namespace
