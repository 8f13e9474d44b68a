// Sessions on the embedded server: transactions and blocks, private scratch tables, the login by
// OS account, and the errors of missing, damaged and locked files.
#include "helpers.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <sqlite3.h>

using namespace vorta::server;
using namespace vorta::server::test;

namespace {

// Fixture that gives each test its own temporary directory with a database already created in it.
// Tests open as many connections to the one path as they need, so each connection is a separate
// session on the same file. A connection declared in a test body is closed before the directory is
// removed, because locals die before the fixture does.
class FileDb : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        path = lugarDoBanco(dir.filePath("vorta.db"));
        OpenOptions o;
        // Needed for this first open only: without it a missing file fails with ORA-01034. The
        // returned connection is not kept, so it closes at the end of the statement and no session
        // from the set-up is left to hold a lock.
        o.create = true;
        Connection::open(path, o); // creates the schema and maps this account to the administrator
    }
    std::unique_ptr<Connection> open() { return Connection::open(path); }
    QTemporaryDir dir;
    QString path;
};

TEST_F(FileDb, CommitInsideABlockSurvivesTheClientRollback) {
    auto c = open();
    c->execute("CREATE TABLE VORTA.T_X (ID NUMBER)");
    c->startTransaction();
    c->execute("insert into vorta.t_x values (1)");
    c->execute("BEGIN\n INSERT INTO VORTA.T_X VALUES (:v);\n commit;\nEND;", {{"v", Value(2)}});
    EXPECT_TRUE(c->inTransaction()); // the client still counts its transaction as open
    // Written after the block's commit, so this is the one row the rollback can still take back: 1
    // and 2 stay, hence the count of 2.
    c->execute("insert into vorta.t_x values (3)");
    c->rollback();
    EXPECT_EQ(one(*c, "select count(*) from vorta.t_x").toInt(), 2);
    // A second session sees committed rows only, so the sum 1 + 2 = 3 shows that they reached the
    // file and are not just visible to their writer.
    auto other = open();
    EXPECT_EQ(one(*other, "select sum(id) from vorta.t_x").toInt(), 3);
}

TEST_F(FileDb, AFailingBlockUndoesItsOwnWorkOnly) {
    auto c = open();
    c->execute("CREATE TABLE VORTA.T_X (ID NUMBER NOT NULL)");
    c->startTransaction();
    c->execute("insert into vorta.t_x values (1)");
    // The insert of 2 succeeds before the NULL breaks the column's constraint. A count of 1
    // afterwards means the 2 was undone with its block, while row 1, from the transaction around
    // it, survived and can still be committed.
    EXPECT_THROW(
        c->execute("BEGIN INSERT INTO VORTA.T_X VALUES (2); INSERT INTO VORTA.T_X VALUES (NULL); END;"),
        Error);
    EXPECT_EQ(one(*c, "select count(*) from vorta.t_x").toInt(), 1);
    c->commit();
    // The same rule with no client transaction open: the 5 must not remain when the block fails on
    // an unknown routine.
    EXPECT_THROW(c->execute("BEGIN INSERT INTO VORTA.T_X VALUES (5); NAO_EXISTE.ROTINA(1); END;"), Error);
    EXPECT_EQ(one(*c, "select count(*) from vorta.t_x").toInt(), 1);
}

TEST_F(FileDb, ScratchTablesArePrivateToEachConnection) {
    auto a = open();
    auto b = open();
    a->execute("insert into vorta_fin.temp_extrato_bancario (banco, valor, tipo) values (1, 10, 'C')");
    b->execute("insert into vorta_fin.temp_extrato_bancario (banco, valor, tipo) values (2, 20, 'D')");
    b->execute("insert into vorta_fin.temp_extrato_bancario (banco, valor, tipo) values (3, 30, 'D')");
    // Were the rows shared, both sessions would count 3 instead of 1 and 2.
    EXPECT_EQ(one(*a, "select count(*) from vorta_fin.temp_extrato_bancario").toInt(), 1);
    EXPECT_EQ(one(*b, "select count(*) from vorta_fin.temp_extrato_bancario").toInt(), 2);
    a->execute("INSERT INTO VORTA.CLAUSULA_IN ( CHAVE , CARACTER ) VALUES ( 7 , '05/01/2026' )");
    EXPECT_EQ(one(*b, "select count(*) from vorta.clausula_in").toInt(), 0);
    auto c = open(); // a new session starts empty
    EXPECT_EQ(one(*c, "select count(*) from vorta_fin.temp_extrato_bancario").toInt(), 0);
}

TEST_F(FileDb, UncommittedWorkIsInvisibleToOthersAndLostOnClose) {
    {
        auto a = open();
        // Created before the transaction starts, so that the other session can see the table and
        // counts 0 rows rather than failing on an unknown name.
        a->execute("CREATE TABLE VORTA.T_X (ID NUMBER)");
        a->startTransaction();
        a->execute("insert into vorta.t_x values (1)");
        auto b = open();
        EXPECT_EQ(one(*b, "select count(*) from vorta.t_x").toInt(), 0);
    }
    // Opened after the scope has closed the writer with its transaction still pending; a 0 here
    // means closing discards the row instead of committing it.
    auto c = open();
    EXPECT_EQ(one(*c, "select count(*) from vorta.t_x").toInt(), 0);
}

TEST_F(FileDb, LoginFollowsTheOsAccountMapping) {
    auto c = open();
    EXPECT_EQ(c->session().user, "VORTA_ADMIN");
    EXPECT_EQ(one(*c, "select user \"USER\" from dual").toString(), "VORTA_ADMIN");
    OpenOptions stranger;
    stranger.osUser = "ninguem";
    EXPECT_TRUE(errorText([&] { Connection::open(path, stranger); }).startsWith("ORA-01017"));
    // The default company 2 is what Get_Empresa returns below, and administrador 0 is what makes
    // switchUser fail.
    c->execute("insert into vorta.usuario (usuario, nome, codigo_empresa_padrao, administrador) values "
               "('OPERADOR', 'Op', 2, 0)");
    c->mapOsUser("operador", "OPERADOR");
    OpenOptions op;
    op.osUser = "operador";
    auto o = Connection::open(path, op);
    EXPECT_EQ(o->session().user, "OPERADOR");
    EXPECT_EQ(one(*o, "select VORTA.PKG_VORTA.Get_Empresa EMPRESA from dual").toInt(), 2);
    // Only an administrator may act as someone else.
    EXPECT_TRUE(errorText([&] { o->switchUser("VORTA_ADMIN"); }).startsWith("ORA-01031"));
    c->switchUser("OPERADOR");
    EXPECT_EQ(c->session().user, "OPERADOR");
}

TEST_F(FileDb, FileIsPrivateToItsOwner) {
    auto perms = QFile::permissions(path);
    EXPECT_FALSE(perms & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteOther));
}

TEST(OpenErrors, MissingDamagedAndForeignFiles) {
    QTemporaryDir dir;
    EXPECT_TRUE(errorText([&] { Connection::open(dir.filePath("nao.db")); }).startsWith("ORA-01034"));
    QFile junk(dir.filePath("lixo.db"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    // Bytes without the SQLite header: the file exists but cannot be read as a database, which has
    // a different code from a missing one.
    junk.write(QByteArray(8192, 'x'));
    junk.close();
    QString err = errorText([&] { Connection::open(junk.fileName()); });
    EXPECT_TRUE(err.startsWith("ORA-01578")) << err.toStdString();
    EXPECT_TRUE(errorText([&] { Connection::open(dir.path()); }).startsWith("ORA-01034"));
}

// Nothing but a create into a missing file makes a database: an empty file or another program's
// database is refused, create or not, and left as it was.
TEST(OpenErrors, EmptyAndForeignFilesAreNeverTakenOver) {
    QTemporaryDir dir;
    const QString empty = dir.filePath("vazio.db");
    QFile f(empty);
    // Opening for writing creates the file with zero bytes. SQLite itself accepts such a file as a
    // new database, so the refusal has to come from the server.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const QString foreign = dir.filePath("outro.db");
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(foreign.toUtf8().constData(), &db), SQLITE_OK);
    // A valid SQLite file with a foreign schema, so only its content can give it away.
    sqlite3_exec(db, "CREATE TABLE X (A); INSERT INTO X VALUES (1);", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    const qint64 foreignSize = QFileInfo(foreign).size();
    for (bool create : {false, true}) {
        OpenOptions o;
        o.create = create;
        EXPECT_TRUE(errorText([&] { Connection::open(empty, o); }).startsWith("ORA-01034")) << create;
        EXPECT_TRUE(
            errorText([&] { Connection::open(foreign, o); }).contains("not a database of this system"))
            << create;
    }
    EXPECT_EQ(QFileInfo(empty).size(), 0);
    EXPECT_EQ(QFileInfo(foreign).size(), foreignSize);
}

TEST_F(FileDb, LockedDatabaseGivesResourceBusy) {
    auto a = open();
    a->execute("CREATE TABLE VORTA.T_X (ID NUMBER)");
    a->startTransaction();
    a->execute("insert into vorta.t_x values (1)");
    auto b = open();
    // Keeps the wait for the lock to 50 ms, so the expected failure comes quickly.
    sqlite3_busy_timeout(b->handle(), 50);
    EXPECT_TRUE(errorText([&] { b->execute("insert into vorta.t_x values (2)"); }).startsWith("ORA-00054"));
}

// A writer takes the lock when it begins; a block of session calls needs none and does not wait.
TEST_F(FileDb, WritersQueueButSessionBlocksDoNotWait) {
    auto a = open();
    a->startTransaction();
    auto b = open();
    sqlite3_busy_timeout(b->handle(), 50);
    b->execute("BEGIN VORTA.PKG_VORTA.SET_EMPRESA(:e); VORTA.SET_NLS_PARAMETERS; END;", {{"e", Value(2)}});
    EXPECT_EQ(b->session().company, 2);
    EXPECT_TRUE(errorText([&] { b->startTransaction(); }).startsWith("ORA-00054"));
    // Deleting from a table private to the session still counts as writing, so this block needs
    // the lock.
    EXPECT_TRUE(
        errorText([&] { b->execute("BEGIN delete vorta.clausula_in; END;"); }).startsWith("ORA-00054"));
    // Drawing from a sequence needs the write lock even inside a select.
    EXPECT_TRUE(errorText([&] {
                    b->execute("select vorta_fin.sq_extrato_bancario.nextval from dual");
                }).startsWith("ORA-00054"));
    // Frees the lock, after which the block refused above must run without an error.
    a->rollback();
    b->execute("BEGIN delete vorta.clausula_in; END;");
}

TEST(Session, ClockOffsetMovesSysdate) {
    auto c = memoryDb();
    QDateTime before = one(*c, "select sysdate from dual").toDateTime();
    c->session().clockOffsetSeconds = 3 * 3600;
    QDateTime after = one(*c, "SELECT SYSDATE \"Data\" FROM DUAL").toDateTime();
    // The offset is 10800 seconds; the tolerance of 5 covers the time that passes between the two
    // queries.
    EXPECT_NEAR(before.secsTo(after), 3 * 3600, 5);
}

} // namespace
