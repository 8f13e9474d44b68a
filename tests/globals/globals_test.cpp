// The module's global routines against an in-memory server database named "Data_Base": the
// hand-over, company and clock routines, look-ups, sequences, the keyed work table, the
// record-change test, Iif, and the data module's after-connect statements.
#include "common/bancos.h"
#include "globals/globals.h"

#include "common/vorta_test.h"
#include "dataset/database.h"
#include "dataset/error.h"
#include "dataset/query.h"

#include "server/connection.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vorta::module;
using vorta::dataset::Database;
using vorta::dataset::DataSetState;
using vorta::dataset::Error;
using vorta::dataset::Query;
namespace server = vorta::server;

namespace {

using vorta::test::errorText;

// Puts one database in view from two sides: exec() talks straight to the server connection, while
// the routines under test reach that same connection through the attached Database. A test writes
// rows on one side, calls a routine, and reads the effect back on the other. Company 1 has a logo
// and an accented mixed-case name, company 2 has neither, and the tests count on exactly these two
// rows. AfterConnectTest stands apart: it needs a database file, because there the Database opens
// its own connection from parameters and then runs the after-connect hook.
class GlobalsTest : public ::testing::Test {
protected:
    void SetUp() override {
        conn = vorta::test::bancoDeTeste();
        db = std::make_unique<Database>();
        db->attach(conn.get());
        exec(QStringLiteral(
                 "INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, LOGOTIPO) VALUES (1, :N, :L)"),
             {{"N", QStringLiteral("Comércio São João ltda")},
              {"L", server::Value::blob(QByteArray("\x89PNG\r\n\x1a\n", 8))}});
        exec(QStringLiteral(
            "INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (2, 'Filial Norte')"));
    }
    server::Result exec(const QString& sql, const server::Params& p = {}) { return conn->execute(sql, p); }
    // Sorted by name, since the tests compare the whole list and a SELECT without ORDER BY
    // promises no order.
    QStringList sessionRows() {
        QStringList l;
        for (const auto& r : exec(QStringLiteral("SELECT NAME FROM VORTA.VORTA_SESSION ORDER BY NAME")).rows)
            l << r[0].toString();
        return l;
    }
    // The order lands in N_VALUE, which decides the sequence of the lines LeParametrosSessao
    // returns, so a test can insert its rows out of order.
    void handOver(const QString& name, const server::Value& value, int order) {
        exec(QStringLiteral("INSERT INTO VORTA.VORTA_SESSION (NAME, C_VALUE, N_VALUE) VALUES (:N, :C, :O)"),
             {{"N", name}, {"C", value}, {"O", order}});
    }

    // Declared before db so that it is destroyed after it: db is handed only a raw pointer to this
    // connection.
    std::unique_ptr<server::Connection> conn;
    std::unique_ptr<Database> db;
};

// The rows go in as 2, 1, 3, 4 and come out by their number: USER NAME, LANGUAGE, DEFAULT COMPANY,
// XY. The mark *BDE* is removed wherever it occurs in a name, so "*BDE*X*BDE*Y" becomes "XY", and
// a null value leaves an empty text after the equals sign.
TEST_F(GlobalsTest, HandOverReadsItsRowsInOrderAndDeletesOnlyThem) {
    handOver(QStringLiteral("*BDE*LANGUAGE"), QStringLiteral("3"), 2);
    handOver(QStringLiteral("*BDE*USER NAME"), QStringLiteral("FINANCEIRO"), 1);
    handOver(QStringLiteral("*BDE*DEFAULT COMPANY"), server::Value(), 3);
    handOver(QStringLiteral("*BDE*X*BDE*Y"), QStringLiteral("v"), 4);
    handOver(QStringLiteral("OUTRO"), QStringLiteral("fica"), 0);
    handOver(QStringLiteral("A*BDE*"), QStringLiteral("fica"), 5);
    handOver(QStringLiteral("*bde*minúsculo"), QStringLiteral("fica"), 6);

    const QString text = LeParametrosSessao();
    EXPECT_EQ(text, "USER NAME=FINANCEIRO\nLANGUAGE=3\nDEFAULT COMPANY=\nXY=v\n");
    // The survivors show how the mark is matched: it must open the name ("A*BDE*" stays) and be in
    // capitals ("*bde*minúsculo" stays).
    EXPECT_EQ(sessionRows(), QStringList({"*bde*minúsculo", "A*BDE*", "OUTRO"}));
    // The first call deleted what it read, so a second one yields empty text and not the same
    // parameters again.
    EXPECT_EQ(LeParametrosSessao(), "");

    // What the hand-over gives becomes the parameter list of the connection.
    db->detach();
    db->setParamsText(text);
    db->attach(conn.get());
    EXPECT_EQ(db->paramValue(QStringLiteral("LANGUAGE")), "3");
    // Four lines give four parameters; "DEFAULT COMPANY=" counts although its value is empty.
    EXPECT_EQ(db->params().size(), 4);
}

TEST_F(GlobalsTest, HandOverDeleteFollowsTheConnectionsCommitMode) {
    handOver(QStringLiteral("*BDE*LANGUAGE"), QStringLiteral("2"), 1);
    db->startTransaction(); // someone else's transaction: the routine neither commits nor ends it
    EXPECT_EQ(LeParametrosSessao(), "LANGUAGE=2\n");
    EXPECT_TRUE(db->inTransaction());
    // The rollback brings the row back, which it could not do if the routine had committed its own
    // delete.
    db->rollback();
    EXPECT_EQ(sessionRows(), QStringList({"*BDE*LANGUAGE"}));
}

TEST_F(GlobalsTest, CompanyNames) {
    // With the database detached a query would have nothing to run on, so the two answers below
    // must come from the code number alone.
    db->detach(); // no query for codes not above 0
    EXPECT_EQ(NomeEmpresa(0), "<Todas>");
    EXPECT_EQ(NomeEmpresa(-3), "<Todas>");
    db->attach(conn.get());
    // Only the unaccented letters are raised: "São" becomes "SãO" and "Comércio" becomes
    // "COMéRCIO". A full Unicode upper-casing in NomeEmpresa would break this line.
    EXPECT_EQ(NomeEmpresa(1), QStringLiteral("COMéRCIO SãO JOãO LTDA"));
    EXPECT_EQ(NomeEmpresa(2), "FILIAL NORTE");
    // A positive code without a row is an error, unlike 0 and negative codes, which mean all
    // companies.
    EXPECT_TRUE(errorText([] { NomeEmpresa(99); }).startsWith("NomeEmpresa: conjunto de dados vazio"));
}

TEST_F(GlobalsTest, CurrentCompanyUserAndServerClock) {
    EXPECT_EQ(EmpresaAtual(), 1);
    SetEmpresa(*db, 2);
    EXPECT_EQ(EmpresaAtual(), 2);
    EXPECT_EQ(UsuarioBanco(), "VORTA_ADMIN");

    // Shifts the session's clock by 10,860 seconds. A routine that read the local clock would miss
    // the expected time by that much, far outside the 5 seconds allowed below for the time the
    // call takes.
    conn->session().clockOffsetSeconds = 3 * 3600 + 60;
    const QDateTime expected = QDateTime::currentDateTime().addSecs(3 * 3600 + 60);
    EXPECT_LE(qAbs(DataHoraServidor().secsTo(expected)), 5);
}

// A null logo, a missing company row and a failing query all give the same nullopt, so the caller
// can't tell them apart.
TEST_F(GlobalsTest, CompanyLogoOrNothing) {
    EXPECT_EQ(LogotipoEmpresa(), QByteArray("\x89PNG\r\n\x1a\n", 8));
    SetEmpresa(*db, 2); // no logo
    EXPECT_EQ(LogotipoEmpresa(), std::nullopt);
    SetEmpresa(*db, 5); // no company row
    EXPECT_EQ(LogotipoEmpresa(), std::nullopt);
    db->detach(); // a failure never reaches the caller
    EXPECT_EQ(LogotipoEmpresa(), std::nullopt);
}

TEST_F(GlobalsTest, SequencesByTrimmedNameAndTheirOneError) {
    // The starting number is not fixed by the test; what counts is that the padded and the plain
    // name draw from the same sequence, one after the other.
    const double first = ProximoSequencial(QStringLiteral("  VORTA_FIN.SQ_PARAMETROS  "));
    EXPECT_EQ(ProximoSequencial(QStringLiteral("VORTA_FIN.SQ_PARAMETROS")), first + 1);
    // The message carries the trimmed name, without the blanks that were passed in.
    EXPECT_EQ(errorText([] { ProximoSequencial(QStringLiteral(" VORTA_FIN.SQ_NADA ")); }),
              "Sequence VORTA_FIN.SQ_NADA não existe!");
    // A name holding a second statement ends in the same message as an unknown sequence, and the
    // count below shows that both companies are still there.
    EXPECT_EQ(errorText([] { ProximoSequencial(QStringLiteral("DUAL; DELETE VORTA_FIS.EMPRESA")); }),
              "Sequence DUAL; DELETE VORTA_FIS.EMPRESA não existe!");
    EXPECT_EQ(exec(QStringLiteral("SELECT COUNT(*) N FROM VORTA_FIS.EMPRESA")).rows[0][0].toInt(), 2);
}

// The arguments are table, wanted column, key column, extra condition and key value. The OR case
// uses key 3, which has no row: without parentheses, "key = 3 AND code = 1 OR code = 2" would find
// company 2, because AND binds tighter than OR.
TEST_F(GlobalsTest, LookUpOneColumnByKey) {
    const QString t = QStringLiteral("VORTA_FIS.EMPRESA");
    EXPECT_EQ(BuscaCampo(t, "RAZAO_SOCIAL", "CODIGO_EMPRESA", "", Value(2)).toString(), "Filial Norte");
    // The key matches by value: 2, 2.0 and the text "2" all find the same company.
    EXPECT_EQ(BuscaCampo(t, "RAZAO_SOCIAL", "CODIGO_EMPRESA", "", Value(2.0)).toString(), "Filial Norte");
    EXPECT_EQ(BuscaCampo(t, "RAZAO_SOCIAL", "CODIGO_EMPRESA", "", Value("2")).toString(), "Filial Norte");
    EXPECT_TRUE(BuscaCampo(t, "RAZAO_SOCIAL", "CODIGO_EMPRESA", "", Value(7)).isNull());
    // The condition stands in parentheses after the key comparison: an OR cannot widen it.
    EXPECT_TRUE(
        BuscaCampo(t, "RAZAO_SOCIAL", "CODIGO_EMPRESA", "CODIGO_EMPRESA = 1 OR CODIGO_EMPRESA = 2", Value(3))
            .isNull());
    EXPECT_EQ(
        BuscaCampo(t, "RAZAO_SOCIAL", "CODIGO_EMPRESA", "RAZAO_SOCIAL LIKE 'Filial%'", Value(2)).toString(),
        "Filial Norte");
    EXPECT_TRUE(BuscaCampo(t, "RAZAO_SOCIAL", "CODIGO_EMPRESA", "RAZAO_SOCIAL LIKE 'X%'", Value(2)).isNull());
    // A quote in the value is only data.
    EXPECT_TRUE(BuscaCampo(t, "CODIGO_EMPRESA", "RAZAO_SOCIAL", "", Value("x' OR '1'='1")).isNull());
    // The column name becomes part of the statement's text and can't be bound like the key value,
    // so anything not shaped like a field name is refused by BuscaCampo itself.
    EXPECT_TRUE(errorText([&] {
                    BuscaCampo(t, "RAZAO_SOCIAL FROM DUAL --", "CODIGO_EMPRESA", "", Value(1));
                }).startsWith("BuscaCampo: nome de campo inválido"));
    // A well-formed name that no column has passes that check, and the failure then comes from the
    // server as its own error type.
    EXPECT_THROW(BuscaCampo(t, "NADA", "CODIGO_EMPRESA", "", Value(1)), server::Error);
}

TEST_F(GlobalsTest, InstallationSettings) {
    // The setting is found though its name is given in lower case; the next one is given in
    // capitals.
    EXPECT_EQ(LeConfig(QStringLiteral("plano_contas_unificado")).toInt(), 0);
    EXPECT_EQ(LeConfig(QStringLiteral("SITE_SUPORTE")).toString(), "https://suporte.vorta.example/");
    // Without a settings row the result is null, not an error.
    exec(QStringLiteral("DELETE FROM VORTA.CONFIG_VORTA"));
    EXPECT_TRUE(LeConfig(QStringLiteral("SITE_SUPORTE")).isNull());
}

TEST_F(GlobalsTest, TitleNumberArgumentsReachTheServerInOrder) {
    // Company 1 and instalment 2: a swap of the two numbers would show as "123/001".
    EXPECT_EQ(FormataNumeroTitulo(QStringLiteral("123"), QStringLiteral("/"), QStringLiteral("009"), 1, 2),
              "123/002");
    // A format the server can't apply gives empty text and no exception.
    EXPECT_EQ(FormataNumeroTitulo(QStringLiteral("123"), QStringLiteral("-"), QStringLiteral("9x9"), 1, 2),
              "");
}

TEST_F(GlobalsTest, KeyedWorkTableByKindOfValue) {
    // Pairs each kind of value with the one column it must fill. The kind decides, not the size:
    // int, short and uchar are accepted, while qint64 and uint are refused even for a small 5.
    // Bool, byte array and an invalid QVariant are refused as well.
    const struct {
        QVariant dado;
        const char* coluna; // nullptr: refused
    } cases[] = {
        {QVariant(int(42)), "NUMERO"},
        {QVariant::fromValue(short(-7)), "NUMERO"},
        {QVariant::fromValue(uchar(200)), "NUMERO"},
        {QVariant(1.5f), "NUMERO"},
        {QVariant(1234.56), "NUMERO"},
        {QVariant(QDate(2026, 1, 5)), "DATA"},
        {QVariant(QDateTime(QDate(2026, 1, 6), QTime(10, 30))), "DATA"},
        {QVariant(QStringLiteral("texto")), "CARACTER"},
        {QVariant(true), nullptr},
        {QVariant(qint64(5)), nullptr},
        {QVariant(uint(5)), nullptr},
        {QVariant(), nullptr},
        {QVariant(QByteArray("b")), nullptr},
    };
    int key = 100;
    for (const auto& c : cases) {
        // Each case has a key of its own, 101 to 113, so the select further down finds the row of
        // this case alone.
        ++key;
        if (!c.coluna) {
            EXPECT_EQ(errorText([&] { GravaClausulaIn(key, c.dado); }), "Tipo de dado inválido!") << key;
            continue;
        }
        GravaClausulaIn(key, c.dado);
        const auto r =
            exec(QStringLiteral("SELECT NUMERO, DATA, CARACTER FROM VORTA.CLAUSULA_IN WHERE CHAVE = :K"),
                 {{"K", key}});
        ASSERT_EQ(r.rows.size(), 1) << key;
        const QString col = QString::fromLatin1(c.coluna);
        const int idx = r.columnIndex(col);
        // Exactly one of the three columns may be filled; a value written to a second one would
        // show up in sub-selects of the wrong kind.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(r.rows[0][i].isNull(), i != idx) << key << " column " << i;
        const server::Value v = r.rows[0][idx];
        // Stored as a real number or date, not as text the server could not compute with.
        if (col == "NUMERO") {
            EXPECT_TRUE(v.isNumber()) << key;
            EXPECT_DOUBLE_EQ(v.toDouble(), c.dado.toDouble()) << key;
        } else if (col == "DATA") {
            EXPECT_EQ(v.kind(), server::ValueKind::Date) << key;
            EXPECT_EQ(v.toDateTime(), c.dado.toDateTime()) << key;
        } else {
            EXPECT_EQ(v.toString(), c.dado.toString());
        }
    }
    // Eight of the thirteen cases are accepted, so a count of 8 also proves that the five refused
    // ones left no row behind.
    EXPECT_EQ(exec(QStringLiteral("SELECT COUNT(*) FROM VORTA.CLAUSULA_IN")).rows[0][0].toInt(), 8);
    // Sub-selects filter by key; clearing a key leaves the others.
    GravaClausulaIn(7, QVariant(1));
    // A second call with the same key adds a row and replaces nothing: key 7 now holds 1 and 2,
    // and the sub-select finds both companies.
    GravaClausulaIn(7, QVariant(2));
    EXPECT_EQ(exec(QStringLiteral("SELECT COUNT(*) FROM VORTA_FIS.EMPRESA WHERE CODIGO_EMPRESA IN "
                                  "(SELECT NUMERO FROM VORTA.CLAUSULA_IN WHERE CHAVE = 7)"))
                  .rows[0][0]
                  .toInt(),
              2);
    // Removes both rows of key 7, which brings the count back to the eight from the table of
    // cases.
    ApagaClausulaIn(7);
    EXPECT_EQ(exec(QStringLiteral("SELECT COUNT(*) FROM VORTA.CLAUSULA_IN")).rows[0][0].toInt(), 8);
}

// Walks one query through closed, browse, edit, insert and posted states. In edit the fields are
// compared with the stored record, in insert with null, and a blob counts as changed once it has
// been written.
TEST_F(GlobalsTest, RecordChangedByStateAndKindOfField) {
    exec(QStringLiteral("CREATE TABLE VORTA.T_TESTE (ID NUMBER NOT NULL, NOME VARCHAR2(40), FOTO BLOB, "
                        "CONSTRAINT PK_T PRIMARY KEY (ID))"));
    exec(QStringLiteral("INSERT INTO VORTA.T_TESTE (ID, NOME) VALUES (1, NULL)"));
    EXPECT_FALSE(RegistroAlterado(nullptr));
    Query q(QStringLiteral("Q"));
    q.sql() << QStringLiteral("SELECT ID, NOME, FOTO FROM VORTA.T_TESTE");
    // With cached updates a post stays inside the query, so cancelUpdates() can take the blob back
    // near the end.
    q.setCachedUpdates(true);
    EXPECT_FALSE(RegistroAlterado(&q)); // closed
    q.open();
    EXPECT_FALSE(RegistroAlterado(&q)); // browse

    q.edit();
    q.fieldByName("NOME").setValue(Value(QString(""))); // null to empty text
    // Compared by value, not by text: "1,0" with a decimal comma is the stored 1. Together with
    // null against empty text, two fields have been set and still nothing counts as changed.
    q.fieldByName("ID").setAsString(QStringLiteral("1,0"));
    EXPECT_FALSE(RegistroAlterado(&q));
    q.fieldByName("NOME").setAsString(QStringLiteral("x"));
    EXPECT_TRUE(RegistroAlterado(&q));
    q.cancel();

    q.insert();
    EXPECT_FALSE(RegistroAlterado(&q)); // all null
    q.fieldByName("ID").setAsInteger(2);
    EXPECT_TRUE(RegistroAlterado(&q));
    q.cancel();

    q.edit();
    q.fieldByName("FOTO").setAsBlob(QByteArray("img"));
    q.post();
    EXPECT_EQ(q.state(), DataSetState::Browse);
    EXPECT_TRUE(RegistroAlterado(&q)); // a written blob shows in any state
    q.cancelUpdates();
    EXPECT_FALSE(RegistroAlterado(&q));

    // Open but without a record, so there is nothing to compare; the answer is false and not an
    // error.
    Query empty(QStringLiteral("E"));
    empty.sql() << QStringLiteral("SELECT ID FROM VORTA.T_TESTE WHERE 1 = 0");
    empty.open();
    EXPECT_FALSE(RegistroAlterado(&empty));
}

// Numbers and numeric texts are true when not zero, and the words true and false are taken in any
// case. A null or any other text raises Error, so neither value is chosen silently.
TEST(Iif, ConditionsThatConvertToBoolean) {
    const QVariant a(QStringLiteral("sim")), b(QStringLiteral("não"));
    EXPECT_EQ(Iif(true, a, b), a);
    EXPECT_EQ(Iif(false, a, b), b);
    EXPECT_EQ(Iif(1, a, b), a);
    EXPECT_EQ(Iif(0.0, a, b), b);
    EXPECT_EQ(Iif(QStringLiteral("True"), a, b), a);
    EXPECT_EQ(Iif(QStringLiteral("false"), a, b), b);
    EXPECT_EQ(Iif(QStringLiteral("2"), a, b), a);
    EXPECT_EQ(Iif(QStringLiteral("0"), 10, 20), 20);
    EXPECT_THROW(Iif(QVariant(), a, b), Error);
    EXPECT_THROW(Iif(QStringLiteral("talvez"), a, b), Error);
}

// Prepares a database file whose role password is known, and the two environment variables from
// which SenhaRoleInstalacao can take it. Those variables belong to the whole process, so they are
// set before each test and removed after it.
class AfterConnectTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        file = dir.filePath(QStringLiteral("vorta.db"));
        auto admin = server::Connection::open(file, {true, {}});
        admin->execute(QStringLiteral("BEGIN VORTA.PKG_SEGURANCA.DEFINE_SENHA_ROLE('VORTA_USER', :S); END;"),
                       {{"S", kSenha}});
        admin->execute(
            QStringLiteral("INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (2, 'B')"));
        passwordFile = dir.filePath(QStringLiteral("role_password"));
        writePassword(kSenha);
        qputenv("VORTA_ROLE_PASSWORD_FILE", passwordFile.toUtf8());
        // The direct variable wins over the file, so one inherited from the environment would hide
        // the file this fixture writes.
        qunsetenv("VORTA_ROLE_PASSWORD");
    }
    void TearDown() override {
        qunsetenv("VORTA_ROLE_PASSWORD_FILE");
        qunsetenv("VORTA_ROLE_PASSWORD");
    }
    // Truncates, so a shorter password leaves no tail of the longer one. The line break added at
    // the end must not count as part of the password, and f closes on return, before anyone reads
    // the file.
    void writePassword(const QString& s) {
        QFile f(passwordFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(s.toUtf8() + "\n");
    }

    // Its 29 characters, all capitals and digits, are a form SenhaRoleInstalacao accepts; the
    // tests below vary length and case to reach its refusals.
    static inline const QString kSenha = QStringLiteral("A1B2C3D4E5F6G7H8J9K0L1M2N3P4Q");
    QTemporaryDir dir;
    QString file;
    QString passwordFile;
};

TEST_F(AfterConnectTest, RoleNationalSettingsAndDefaultCompany) {
    ASSERT_EQ(kSenha.size(), 29);
    EXPECT_EQ(SenhaRoleInstalacao(), kSenha);
    // A number selects that company; a text that is not a number, or no such parameter at all,
    // leaves company 1.
    const struct {
        const char* param;
        double company;
    } cases[] = {{"DEFAULT COMPANY=2", 2}, {"DEFAULT COMPANY=abc", 1}, {"LANGUAGE=1", 1}};
    for (const auto& c : cases) {
        // A new Database for each case, so the company chosen by one can't carry over into the
        // next.
        Database db;
        db.setParams({QStringLiteral("SERVER NAME=") + file, QString::fromLatin1(c.param)});
        // Must be set before open(), which runs the hook once the connection stands.
        db.afterConnect = [](Database& d) { Database1AfterConnect(d); };
        db.open();
        EXPECT_EQ(db.connection().session().company, c.company) << c.param;
        EXPECT_EQ(EmpresaAtual(), qint64(c.company)) << c.param;
    }
}

TEST_F(AfterConnectTest, AWrongOrMissingPasswordStopsTheStatements) {
    Database db;
    db.setParams({QStringLiteral("SERVER NAME=") + file, QStringLiteral("DEFAULT COMPANY=2")});
    db.afterConnect = [](Database& d) {
        // Passes the password directly, so neither the file nor the variables play a part here.
        Database1AfterConnect(d, QStringLiteral("ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ"));
    };
    // The hook's exception comes out of open(). The role statement runs before the company one, so
    // its failure leaves company 2 unset while the connection stays up.
    EXPECT_TRUE(errorText([&] { db.open(); }).startsWith("ORA-01979"));
    EXPECT_TRUE(db.connected()); // open, but without the company of the parameters
    EXPECT_NE(db.connection().session().company, 2);

    writePassword(QStringLiteral("curta"));
    EXPECT_TRUE(errorText([] { SenhaRoleInstalacao(); }).startsWith("Senha do papel VORTA_USER inválida"));
    // The variable holding the password itself wins over the file.
    qputenv("VORTA_ROLE_PASSWORD", kSenha.toUtf8());
    // The file still holds "curta", so the right password can only have come from the variable.
    EXPECT_EQ(SenhaRoleInstalacao(), kSenha);
    // The same letters in lower case are refused: the form is checked as it stands and not
    // converted.
    qputenv("VORTA_ROLE_PASSWORD", "a1w0s9p5u9e2y4o5t9l0s3j6k1u8g");
    EXPECT_TRUE(errorText([] { SenhaRoleInstalacao(); }).startsWith("Senha do papel VORTA_USER inválida"));
    // Has to go first, or it would win again and the missing file below would never be looked for.
    qunsetenv("VORTA_ROLE_PASSWORD");
    qputenv("VORTA_ROLE_PASSWORD_FILE", dir.filePath(QStringLiteral("nao_existe")).toUtf8());
    EXPECT_TRUE(
        errorText([] { SenhaRoleInstalacao(); }).startsWith("Senha do papel VORTA_USER não configurada"));
}

} // namespace
