// Query: SQL as editable lines, parameters by name that survive a change of text, fields and
// their types (also of an empty result), navigation, locate, display texts and the errors that
// name the query and the field.
#include "fixture.h"

#include "common/vorta_test.h"
#include "dataset/error.h"

using namespace vorta::dataset;
using vorta::dataset::test::DbTest;

namespace {

// Runs queries over a small table that SetUp fills with three rows, ID 1 to 3, before each test. A
// test puts lines into the SQL of its own query, sets parameters by name where the text has them,
// opens it, and then looks at fields, cursor position or error text. The expected counts, names
// and scroll sequences follow from those three rows, so a change in SetUp moves the results of
// several tests at once. Tests that need dates write them with an update before opening.
class QueryTest : public DbTest {
protected:
    void SetUp() override {
        // The base set-up comes before the inserts, which rely on what the fixture provides.
        DbTest::SetUp();
        insertRow(1, QStringLiteral("Ana"), 10.5);
        insertRow(2, QStringLiteral("Bruno"), 20);
        // Three decimals and two thousands groups on purpose: the format test expects 1.234.567,89
        // as text and 123456789 as cents from this amount.
        insertRow(3, QStringLiteral("Carla"), 1234567.891);
    }
};

TEST_F(QueryTest, EmptyResultStillHasTypedFields) {
    Query q(QStringLiteral("Q_Teste"));
    q.sql() << QStringLiteral("SELECT ID, NOME, VALOR, DATA, FOTO, ID+1 PROXIMO, rpad(' ',30) campo")
            << QStringLiteral("FROM VORTA.T_TESTE WHERE 1 = 0");
    q.open();
    // With no record to stand on, the cursor is at both ends at once, so a loop on eof runs zero
    // times.
    EXPECT_TRUE(q.isEmpty());
    EXPECT_TRUE(q.eof());
    EXPECT_TRUE(q.bof());
    EXPECT_EQ(q.recordCount(), 0);
    // The alias is written campo but comes back as CAMPO, because Oracle folds unquoted names to
    // upper case.
    EXPECT_EQ(q.fieldNames(), QStringList({"ID", "NOME", "VALOR", "DATA", "FOTO", "PROXIMO", "CAMPO"}));
    // A numeric column is reported as Float even when it holds whole numbers; other tests read the
    // same ID with asInteger.
    EXPECT_EQ(q.fieldByName("ID").dataType(), FieldType::Float);
    // Field names are found whatever their case, here nome for NOME and Data for DATA.
    EXPECT_EQ(q.fieldByName("nome").dataType(), FieldType::String);
    EXPECT_EQ(q.fieldByName("Data").dataType(), FieldType::DateTime);
    EXPECT_EQ(q.fieldByName("FOTO").dataType(), FieldType::Blob);
    EXPECT_EQ(q.fieldByName("PROXIMO").dataType(), FieldType::Float);
    EXPECT_EQ(q.fieldByName("CAMPO").dataType(), FieldType::String);
    // Reading a field of an empty result gives null, 0 and "".
    EXPECT_TRUE(q.fieldByName("VALOR").isNull());
    EXPECT_EQ(q.fieldByName("VALOR").asFloat(), 0);
    EXPECT_EQ(q.fieldByName("NOME").asString(), "");
}

TEST_F(QueryTest, ParameterValuesSurviveAnEditOfTheText) {
    Query q(QStringLiteral("MainTable"));
    q.sql() << QStringLiteral("SELECT ID, NOME FROM VORTA.T_TESTE") << QStringLiteral("WHERE ID >= :ID_MIN")
            << QStringLiteral("/* Clausula WHERE */") << QStringLiteral("/* Clausula ORDER BY */")
            << QStringLiteral("ORDER BY ID");
    ASSERT_EQ(q.paramCount(), 1);
    // Parameter lookup ignores case too: id_min reaches :ID_MIN.
    q.paramByName(QStringLiteral("id_min")).setAsInteger(2);
    q.open();
    EXPECT_EQ(q.recordCount(), 2);
    EXPECT_EQ(q.fieldByName("ID").asInteger(), 2);

    // Re-sorting rewrites the lines after the ORDER BY marker: the query closes, the value stays.
    QStringList lines = q.sql().lines();
    // The marker is at index 3, so mid(0, 3) keeps the SELECT, the WHERE and the first comment.
    // The marker must be in the text: indexOf would otherwise give -1, and mid would then return
    // the whole list.
    lines = lines.mid(0, lines.indexOf(QStringLiteral("/* Clausula ORDER BY */")));
    lines << QStringLiteral("/* Clausula ORDER BY */") << QStringLiteral("ORDER BY \"NOME\" DESC");
    q.sql().setLines(lines);
    EXPECT_FALSE(q.active());
    q.open();
    EXPECT_EQ(q.recordCount(), 2);
    // ID_MIN is still 2, leaving Bruno and Carla; descending by name puts Carla first.
    EXPECT_EQ(q.fieldByName("NOME").asString(), "Carla");

    // A new parameter joins in order of use; the old one keeps its value and type.
    q.sql().insert(2, QStringLiteral("AND NOME <> :NOME"));
    ASSERT_EQ(q.paramCount(), 2);
    EXPECT_EQ(q.param(0).name(), "ID_MIN");
    EXPECT_EQ(q.param(0).asInteger(), 2);
    EXPECT_EQ(q.param(0).dataType(), FieldType::Integer);
    EXPECT_FALSE(q.param(1).bound());
    // The name may carry its leading colon.
    q.paramByName(QStringLiteral(":NOME")).setAsString(QStringLiteral("Carla"));
    q.open();
    // ID >= 2 leaves Bruno and Carla, and the new condition takes Carla out.
    EXPECT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.fieldByName("NOME").asString(), "Bruno");

    // A parameter that leaves the text is gone; coming back it starts unbound.
    q.sql().removeAt(1);
    // findParam answers nullptr for an unknown name, whereas paramByName throws, as the error test
    // shows.
    EXPECT_EQ(q.findParam(QStringLiteral("ID_MIN")), nullptr);
    q.sql().insert(1, QStringLiteral("WHERE ID >= :ID_MIN"));
    EXPECT_FALSE(q.paramByName(QStringLiteral("ID_MIN")).bound());
}

TEST_F(QueryTest, TextBuiltLineByLineMayBeIncompleteOnTheWay) {
    Query q;
    q.sql() << QStringLiteral("SELECT * FROM (") << QStringLiteral("  SELECT ID, NOME FROM VORTA.T_TESTE")
            << QStringLiteral("  WHERE ID IN (:A,") << QStringLiteral("             :B)")
            << QStringLiteral(") ORDER BY ID");
    // Parameters are collected across line breaks, so a list split over two lines still gives A
    // and B.
    EXPECT_EQ(q.paramCount(), 2);
    q.paramByName("A").setAsInteger(1);
    q.paramByName("B").setAsInteger(3);
    q.open();
    EXPECT_EQ(q.recordCount(), 2);

    // A text that stays broken fails when it is used, with the server's error.
    q.sql().add(QStringLiteral("AND ("));
    // The edit has to close the open result, or this call would have no reason to send the new
    // text. The error type is the server's, not the dataset's own.
    EXPECT_THROW(q.open(), vorta::server::Error);
}

TEST_F(QueryTest, UnsetParametersBindNullAndRepeatedNamesOneValue) {
    Query q;
    q.sql() << QStringLiteral("SELECT ID FROM VORTA.T_TESTE WHERE ID = :K OR (:K IS NULL AND ID = 3)");
    EXPECT_EQ(q.paramCount(), 1);
    q.open();
    ASSERT_EQ(q.recordCount(), 1);
    // K is unset and binds null: ID = NULL holds for no row, so the second branch picks ID 3.
    EXPECT_EQ(q.fieldByName("ID").asInteger(), 3);
    // Closing first makes the next open run again with the new value.
    q.close();
    q.paramByName("K").setAsFloat(1);
    q.open();
    EXPECT_EQ(q.fieldByName("ID").asInteger(), 1);
}

TEST_F(QueryTest, NavigationFollowsTheClassicCursor) {
    Query q;
    q.sql() << QStringLiteral("SELECT ID, NOME FROM VORTA.T_TESTE ORDER BY ID");
    QList<int> scrolled;
    // Hooked up before open, because opening already reports the first record.
    q.afterScroll = [&](Query& s) { scrolled << int(s.fieldByName("ID").asInteger()); };
    q.open();
    EXPECT_EQ(scrolled, QList<int>({1}));
    EXPECT_TRUE(q.bof());
    EXPECT_FALSE(q.eof());
    QList<int> seen;
    // The third call to next finds no further record: it sets eof, stays on record 3 and fires no
    // scroll event.
    while (!q.eof()) {
        seen << int(q.fieldByName("ID").asInteger());
        q.next();
    }
    EXPECT_EQ(seen, QList<int>({1, 2, 3}));
    EXPECT_EQ(q.recNo(), 3); // eof keeps the last record current
    q.prior();
    EXPECT_EQ(q.fieldByName("ID").asInteger(), 2);
    EXPECT_FALSE(q.eof());
    q.first();
    // Already on the first record, so nothing moves and nothing is added to scrolled.
    q.prior();
    EXPECT_TRUE(q.bof());
    EXPECT_EQ(q.recNo(), 1);
    q.last();
    EXPECT_TRUE(q.eof());
    EXPECT_EQ(q.fieldByName("NOME").asString(), "Carla");
    q.setRecNo(2);
    EXPECT_EQ(q.fieldByName("NOME").asString(), "Bruno");
    // From record 2 of 3 only one step is possible; moveBy returns the steps really taken.
    EXPECT_EQ(q.moveBy(5), 1);
    EXPECT_EQ(q.recNo(), 3);
    // In order: open gives 1, the loop 2 and 3, prior 2, first 1, last 3, setRecNo 2, moveBy 3. A
    // move of several records counts as one event.
    EXPECT_EQ(scrolled, QList<int>({1, 2, 3, 2, 1, 3, 2, 3}));
}

TEST_F(QueryTest, LocateByOneOrSeveralFields) {
    Query q;
    q.sql() << QStringLiteral("SELECT ID, NOME, VALOR FROM VORTA.T_TESTE ORDER BY ID");
    q.open();
    // The first option ignores case and the second accepts a beginning of the text; without
    // options the match is exact, so carla fails below.
    EXPECT_TRUE(q.locate(QStringLiteral("NOME"), Value("carla"), {true, false}));
    EXPECT_EQ(q.recNo(), 3);
    EXPECT_FALSE(q.locate(QStringLiteral("NOME"), Value("carla")));
    EXPECT_EQ(q.recNo(), 3); // not found: no move
    EXPECT_TRUE(q.locate(QStringLiteral("NOME"), Value("Br"), {false, true}));
    // Found although it lies before the current record 3, so the search is not limited to what
    // follows the cursor.
    EXPECT_EQ(q.recNo(), 2);
    // Values pair with the field names by position, and the text 10.5 matches the number 10.5.
    EXPECT_TRUE(q.locate(QStringLiteral("ID;VALOR"), {Value(1), Value("10.5")}));
    EXPECT_EQ(q.recNo(), 1);
    EXPECT_THROW(q.locate(QStringLiteral("ID;NADA"), {Value(1), Value(2)}), Error);
}

TEST_F(QueryTest, FieldValuesTextsAndDisplayFormats) {
    exec(QStringLiteral("UPDATE VORTA.T_TESTE SET DATA = :D WHERE ID = 1"),
         {{QStringLiteral("D"), QDateTime(QDate(2026, 1, 5), QTime(14, 30))}});
    exec(QStringLiteral("UPDATE VORTA.T_TESTE SET DATA = :D WHERE ID = 2"),
         {{QStringLiteral("D"), QDate(2026, 1, 6)}});
    Query q;
    q.sql() << QStringLiteral("SELECT ID, NOME, VALOR, DATA FROM VORTA.T_TESTE ORDER BY ID");
    q.open();
    // The references are taken once and reused after each next: a field reads whatever record is
    // current.
    Field& valor = q.fieldByName("VALOR");
    Field& data = q.fieldByName("DATA");
    EXPECT_EQ(valor.asString(), "10,5");
    EXPECT_EQ(data.asString(), "05/01/2026 14:30:00");
    EXPECT_EQ(data.asDateTime(), QDateTime(QDate(2026, 1, 5), QTime(14, 30)));
    // The pattern uses comma for thousands and point for decimals, while the output uses the
    // Brazilian signs: 10.5 becomes 10,50.
    valor.setDisplayFormat(QStringLiteral("###,###,##0.00"));
    EXPECT_EQ(valor.displayText(), "10,50");
    EXPECT_EQ(valor.displayLabel(), "VALOR");
    valor.setDisplayLabel(QStringLiteral("Valor"));
    EXPECT_EQ(valor.displayLabel(), "Valor");
    q.next();
    // A date stored without a time prints without one, unlike row 1 with its 14:30:00.
    EXPECT_EQ(data.asString(), "06/01/2026");
    EXPECT_EQ(valor.displayText(), "20,00");
    q.next();
    EXPECT_EQ(valor.displayText(), "1.234.567,89");
    EXPECT_EQ(valor.asCents(), 123456789);
    EXPECT_EQ(q.fieldByName("ID").asInteger(), 3);
    // The two updates above touch rows 1 and 2 only, so row 3 still has no date.
    EXPECT_TRUE(data.isNull());
    EXPECT_EQ(data.displayText(), "");
}

TEST_F(QueryTest, ErrorsNameTheQueryAndTheField) {
    Query q(QStringLiteral("Q_Item"));
    q.sql() << QStringLiteral("SELECT ID FROM VORTA.T_TESTE");
    const auto message = [](const std::function<void()>& f) { return vorta::test::errorText(f); };
    EXPECT_EQ(message([&] { q.fieldByName("VALOR"); }),
              "Q_Item: campo 'VALOR' não encontrado (a consulta está fechada)");
    q.open();
    EXPECT_EQ(message([&] { q.fieldByName("VALOR"); }), "Q_Item: campo 'VALOR' não encontrado");
    EXPECT_EQ(message([&] { q.paramByName("X"); }), "Q_Item: parâmetro 'X' não encontrado");
    // The query is open but not being edited. Just the beginning of the message is fixed here.
    EXPECT_TRUE(message([&] { q.post(); }).startsWith("Q_Item: gravar (post) exige edição ou inclusão"));
    EXPECT_TRUE(message([&] {
                    q.fieldByName("ID").setAsInteger(5);
                }).startsWith("Q_Item: o campo 'ID' só pode ser alterado em edição ou inclusão"));
    EXPECT_TRUE(message([&] { q.edit(); }).contains("cachedUpdates"));

    Query dml(QStringLiteral("Q_Dml"));
    dml.sql() << QStringLiteral("UPDATE VORTA.T_TESTE SET NOME = NOME");
    EXPECT_EQ(message([&] { dml.open(); }), "Q_Dml: a instrução não retorna registros; use execSql");
    // Each row counts as updated although its name stays the same, hence 3.
    EXPECT_EQ(dml.execSql(), 3);

    Query nowhere(QStringLiteral("Q_Outro"));
    nowhere.setDatabaseName(QStringLiteral("Outro_Banco"));
    nowhere.sql() << QStringLiteral("SELECT 1 FROM DUAL");
    // An unknown database name is accepted when set and refused on open.
    EXPECT_EQ(message([&] { nowhere.open(); }), "Q_Outro: banco de dados 'Outro_Banco' não encontrado");
}

TEST_F(QueryTest, ServerErrorsReachTheCallerUnchanged) {
    Query q;
    // SetUp has already inserted ID 1, so this insert breaks the unique key.
    q.sql() << QStringLiteral("INSERT INTO VORTA.T_TESTE (ID, NOME) VALUES (1, 'dup')");
    try {
        q.execSql();
        FAIL() << "no error";
    } catch (const vorta::server::Error& e) {
        EXPECT_EQ(e.code(), 1);
        EXPECT_TRUE(e.text().startsWith("ORA-00001")) << e.text().toStdString();
    }
}

} // namespace
