// The Oracle dialect over SQLite: each case states what Oracle answers for a statement.
#include "helpers.h"

using namespace vorta::server;
using namespace vorta::server::test;

namespace {

// Runs SQL through the server's connection and compares the rows, column types and error texts
// with the Oracle answer for the same statement. Google Test builds a new fixture object for each
// test, and SetUp fills its database with four small tables, so changes made by one test are not
// seen by the next. The expected ids, counts and sums follow from those seed rows, and changing a
// row means reworking them. Many tests loop over a table of cases, and the result helper below
// turns a column into text so that whole lists can be compared at once.
class Dialect : public ::testing::Test {
protected:
    void SetUp() override {
        db = memoryDb();
        // Tables come before the rows that fill them. The rows are chosen to differ: movement 1
        // alone has a time of day, movement 3 alone has bank 2 and so no rule, ATIVA takes the
        // values 1, 0 and NULL, and code 12 leads to 'XX', which has no row in T_ESP.
        for (const char* s : {
                 "CREATE TABLE VORTA.T_MOV (ID NUMBER, BANCO NUMBER, HIST VARCHAR2(40), VALOR NUMBER(15,2), "
                 "TIPO CHAR(1), DATA DATE)",
                 "CREATE TABLE VORTA.T_REGRA (BANCO NUMBER, HIST VARCHAR2(40), COD NUMBER, ATIVA NUMBER)",
                 "CREATE TABLE VORTA.T_HIST (COD NUMBER, ESP VARCHAR2(5))",
                 "CREATE TABLE VORTA.T_ESP (ESP VARCHAR2(5), TIPO CHAR(1))",
                 "INSERT INTO VORTA.T_MOV VALUES (1, 1, 'PIX RECEBIDO', 10.5, 'C', TO_DATE('05/01/2026 "
                 "10:30:00','DD/MM/YYYY HH24:MI:SS'))",
                 "INSERT INTO VORTA.T_MOV VALUES (2, 1, 'TARIFA', 2.25, 'D', "
                 "TO_DATE('05/01/2026','DD/MM/YYYY'))",
                 "INSERT INTO VORTA.T_MOV VALUES (3, 2, 'PIX RECEBIDO', 7, 'C', "
                 "TO_DATE('06/01/2026','DD/MM/YYYY'))",
                 "INSERT INTO VORTA.T_MOV VALUES (4, 1, 'IOF', 0.1, 'D', TO_DATE('07/01/2026','DD/MM/YYYY'))",
                 "INSERT INTO VORTA.T_REGRA VALUES (1, 'PIX RECEBIDO', 10, 1)",
                 "INSERT INTO VORTA.T_REGRA VALUES (1, 'TARIFA', 11, 0)",
                 "INSERT INTO VORTA.T_REGRA VALUES (1, 'IOF', 12, NULL)",
                 "INSERT INTO VORTA.T_HIST VALUES (10, 'CRE')",
                 "INSERT INTO VORTA.T_HIST VALUES (12, 'XX')",
                 "INSERT INTO VORTA.T_ESP VALUES ('CRE', 'C')",
             })
            db->execute(s);
    }
    std::unique_ptr<Connection> db;
};

// Turns one column into a list of texts in row order. NULL becomes "<null>", which keeps it apart
// from an empty text in a comparison. The index c counts from 0 and must be a column that the
// query selects.
QStringList column(const Result& r, int c = 0) {
    QStringList out;
    for (const auto& row : r.rows)
        out << (row[c].isNull() ? QStringLiteral("<null>") : row[c].toString());
    return out;
}

// Movement 2 has a rule with ATIVA 0 and movement 3 has no rule, so both keep their row with
// NULLs. Movement 4 has ATIVA NULL, which nvl turns into 1, so its rule 12 still joins.
TEST_F(Dialect, OuterJoinChainKeepsFiltersOnTheOptionalSide) {
    // The filter on the optional side belongs to the join: an inactive rule gives NULLs, not a lost row.
    Result r = db->execute(
        "select t.id, hc.cod, hb.esp, e.tipo from vorta.t_mov t, vorta.t_regra hc, vorta.t_hist hb, "
        "vorta.t_esp e where t.banco = hc.banco (+) and t.hist = hc.hist (+) "
        "and nvl(hc.ativa (+), 1) = 1 and hc.cod = hb.cod (+) and hb.esp = e.esp (+) order by t.id");
    ASSERT_EQ(r.rows.size(), 4);
    EXPECT_EQ(column(r, 1), QStringList({"10", "<null>", "<null>", "12"}));
    EXPECT_EQ(column(r, 2), QStringList({"CRE", "<null>", "<null>", "XX"}));
    // The chain can stop at any link: movement 4 finds rule 12 and text 'XX', but no T_ESP row for
    // 'XX', so only this last column is NULL for it.
    EXPECT_EQ(column(r, 3), QStringList({"C", "<null>", "<null>", "<null>"}));
    // A plain condition on the optional table stays a filter of the whole result.
    Result f = db->execute("select t.id from vorta.t_mov t, vorta.t_regra hc where t.banco = hc.banco (+) "
                           "and t.hist = hc.hist (+) and hc.cod is not null order by t.id");
    // Without the ATIVA condition the inactive rule of movement 2 joins as well. Only movement 3,
    // which has no rule at all, is dropped by the filter.
    EXPECT_EQ(column(f), QStringList({"1", "2", "4"}));
}

TEST_F(Dialect, OuterJoinErrors) {
    // Each table is marked optional to the other, so neither could be the side that keeps its
    // rows.
    EXPECT_TRUE(errorText([&] {
                    db->execute("select 1 from vorta.t_mov a, vorta.t_regra b where a.banco (+) = b.banco "
                                "and b.cod (+) = a.id");
                }).startsWith("ORA-01416"));
    // An outer join mark inside an OR is refused too, even when the other branch is a plain
    // condition.
    EXPECT_TRUE(errorText([&] {
                    db->execute("select 1 from vorta.t_mov a where a.id (+) = 1 or a.id = 2");
                }).startsWith("ORA-01719"));
}

TEST_F(Dialect, ValuesOfExpressions) {
    // Each expression is evaluated alone over dual and compared by its text form, so number
    // formatting is part of what is tested. For example, round(1.005, 2) must give 1.01 although
    // the nearest double lies just under 1.005, and round(-2.5) goes away from zero to -3. In
    // to_char(5, '09') the leading blank is the place of the sign, hence "( 05)". decode treats
    // two NULLs as equal, unlike the = operator.
    struct Case {
        const char* expr;
        const char* expected; // text form; "<null>" for NULL
    } cases[] = {
        {"decode(null, null, 'igual', 'diferente')", "igual"},
        {"decode(1, null, 'nulo', 1, 'um', 'outro')", "um"},
        {"decode('X', 'Y', 1)", "<null>"},
        {"nvl('', 'vazio')", "vazio"},
        {"nvl(trim('   '), 'branco')", "branco"},
        {"'a' || null || 'b'", "ab"},
        {"null || ''", "<null>"},
        {"'(' || to_char(5, '09') || ')'", "( 05)"},
        {"to_char(1234.5, 'FM999G999D00')", "1,234.50"},
        {"to_char(-3, '990')", "  -3"},
        {"to_char(to_date('05/01/2026 14:07:09', 'DD/MM/YYYY HH24:MI:SS'), 'DD/MM/YYYY HH24:MI')",
         "05/01/2026 14:07"},
        {"rpad('ab', 5, '*') || '|'", "ab***|"},
        {"rpad('abcdef', 3)", "abc"},
        {"ltrim('000120', '0')", "120"},
        {"substr('BANCO', 2, 3)", "ANC"},
        {"substr('BANCO', -2)", "CO"},
        {"upper('ação')", "AÇÃO"},
        {"round(1.005, 2)", "1.01"},
        {"round(-2.5)", "-3"},
        {"trunc(-2.7)", "-2"},
        {"abs(-4)", "4"},
        {"length('')", "<null>"},
        {"1 || 2", "12"},
        {"0.1 + 0.2 || ''", "0.3"},
        {"9999999999999.99 || ''", "9999999999999.99"},
        {"instr('A-B-C', '-', 1, 2)", "4"},
    };
    for (const Case& c : cases) {
        Value v = one(*db, QStringLiteral("select %1 from dual").arg(c.expr));
        // The expected texts hold accented letters such as "AÇÃO" in UTF-8, so they are decoded as
        // UTF-8 before comparing. The expression is printed on failure because the loop gives no
        // other hint of which case broke.
        EXPECT_EQ(v.isNull() ? QStringLiteral("<null>") : v.toString(), QString::fromUtf8(c.expected))
            << c.expr;
    }
}

TEST_F(Dialect, EmptyTextIsNullInBindsLiteralsAndResults) {
    // The three inserts reach NULL by different paths: a bound empty string, an empty literal, and
    // a function whose result is empty.
    db->execute("insert into vorta.t_mov (id, hist) values (9, :h)", {{"h", Value(QString())}});
    db->execute("insert into vorta.t_mov (id, hist) values (10, '')");
    db->execute("insert into vorta.t_mov (id, hist) values (11, trim('  '))");
    EXPECT_EQ(one(*db, "select count(*) from vorta.t_mov where id >= 9 and hist is null").toInt(), 3);
    // The three rows just added have a NULL text, yet none matches, because a comparison with ''
    // is a comparison with NULL and is not true for any row.
    EXPECT_EQ(one(*db, "select count(*) from vorta.t_mov where hist = ''").toInt(), 0);
}

// SQLite's own LIKE ignores the case of ASCII letters by default, so the search for 'pix%' would
// find two rows if the dialect left it as it is.
TEST_F(Dialect, LikeIsCaseSensitive) {
    EXPECT_EQ(one(*db, "select count(*) from vorta.t_mov where hist like 'PIX%'").toInt(), 2);
    EXPECT_EQ(one(*db, "select count(*) from vorta.t_mov where hist like 'pix%'").toInt(), 0);
    EXPECT_EQ(
        one(*db, "select count(*) from vorta.t_mov where hist like (:p || '%')", {{"p", "TAR"}}).toInt(), 1);
}

// As a session that compares text linguistically: an ORDER BY files case and accents after the
// letters, and a search over UPPER or LOWER of a text takes a letter with or without its accent;
// equality and a LIKE of the text itself stay exact (rules and keys depend on it).
TEST_F(Dialect, TextSortsAsABrazilianReadsAndCaseSearchesIgnoreAccents) {
    db->execute("CREATE TABLE VORTA.T_NOME (ID NUMBER, NOME VARCHAR2(40))");
    const char* nomes[] = {"Banco Sofisa", "banco Itaú", "BANCO DO NORDESTE",    "Banco do Brasil",
                           "Éden",         "Eden",       "Depósito em Dinheiro", "Deposito Bloqueado",
                           "ZETA",         "Ágil"};
    // The ids follow the order of the array, from 1 to 10, which is neither the alphabetical order
    // nor its reverse, so a query that ignored its ORDER BY would be noticed.
    int id = 0;
    for (const char* n : nomes)
        db->execute("insert into vorta.t_nome values (:i, :n)",
                    {{"i", Value(++id)}, {"n", QString::fromUtf8(n)}});
    // Letters decide first: "Deposito Bloqueado" comes before "Depósito em Dinheiro" because b is
    // before e, whatever the accent on the o. Only when the letters are equal does the accent
    // count, which puts "Eden" before "Éden". In a byte order "Ágil" would come after "ZETA".
    EXPECT_EQ(column(db->execute("select nome from vorta.t_nome order by nome")),
              QStringList({"Ágil", "Banco do Brasil", "BANCO DO NORDESTE", "banco Itaú", "Banco Sofisa",
                           "Deposito Bloqueado", "Depósito em Dinheiro", "Eden", "Éden", "ZETA"}));
    // Only the first row is checked going down; the whole list is printed if it is not "ZETA".
    EXPECT_EQ(column(db->execute("select nome from vorta.t_nome order by nome desc")).first(), "ZETA")
        << column(db->execute("select nome from vorta.t_nome order by nome desc"))
               .join(QLatin1Char('|'))
               .toStdString();

    struct Busca {
        const char *sql, *padrao;
        QStringList achados;
    };
    // The second case varies the spelling of the function, quotes the column and adds ESCAPE, and
    // it must still be taken as an accent-blind search. With NOT LIKE '%E%' the name "Éden" is
    // left out of the answer because its É counts as an E. The last two cases have no UPPER or
    // LOWER, so they find the exact spelling only.
    const Busca buscas[] = {
        {"upper(nome) like :p", "DEPOSITO%", {"Depósito em Dinheiro", "Deposito Bloqueado"}},
        {"Upper(\"NOME\") LIKE :p ESCAPE '\\'", "DEPÓSITO%", {"Depósito em Dinheiro", "Deposito Bloqueado"}},
        {"lower(nome) like :p", "%itau%", {"banco Itaú"}},
        {"upper(nome) not like :p", "%E%", {"Banco Sofisa", "Banco do Brasil", "banco Itaú", "Ágil"}},
        {"nome like :p", "Deposito%", {"Deposito Bloqueado"}},
        {"nome = :p", "Eden", {"Eden"}},
    };
    for (const Busca& b : buscas) {
        SCOPED_TRACE(b.sql);
        QStringList achados =
            column(db->execute(QStringLiteral("select nome from vorta.t_nome where %1 order by id")
                                   .arg(QString::fromUtf8(b.sql)),
                               {{"p", QString::fromUtf8(b.padrao)}}));
        QStringList esperados = b.achados;
        // Both lists are sorted the same way because the expected names are not written in id
        // order, and only which names are found matters here.
        achados.sort();
        esperados.sort();
        EXPECT_EQ(achados, esperados);
    }
}

// In the last check the bound text "0" must match the number 0 inside decode, so the conversion is
// not limited to comparison operators.
TEST_F(Dialect, NumbersAndTextCompareAsOracleDoes) {
    EXPECT_EQ(one(*db, "select count(*) from vorta.t_mov where banco = '1'").toInt(), 3);
    EXPECT_EQ(one(*db, "select count(*) from vorta.t_mov where banco = :b", {{"b", "2"}}).toInt(), 1);
    EXPECT_EQ(one(*db, "select count(*) from vorta.t_mov where valor > :v", {{"v", Value(5)}}).toInt(), 2);
    EXPECT_EQ(one(*db, "select decode(:x, 0, 'zero', 'outro') from dual", {{"x", "0"}}).toString(), "zero");
}

TEST_F(Dialect, DatesKeepTheirTimeAndCompareWithBoundDates) {
    QDateTime d(QDate(2026, 1, 5), QTime(0, 0));
    // The bound value is midnight of 5 January. Only movement 2 is at midnight; movement 1 is at
    // 10:30 on that day and joins the count once trunc removes its time.
    EXPECT_EQ(one(*db, "select count(*) from vorta.t_mov where data = :d", {{"d", Value(d)}}).toInt(), 1);
    EXPECT_EQ(one(*db, "select count(*) from vorta.t_mov where trunc(data) = :d", {{"d", Value(d)}}).toInt(),
              2);
    Value v = one(*db, "select data from vorta.t_mov where id = 1");
    ASSERT_EQ(v.kind(), ValueKind::Date);
    EXPECT_EQ(v.toDateTime(), QDateTime(QDate(2026, 1, 5), QTime(10, 30)));
    // BETWEEN includes both ends, so movement 2 at 00:00:00 is counted along with movement 1.
    EXPECT_EQ(one(*db, "select count(*) from vorta.t_mov where data between :a and :b",
                  {{"a", Value(d)}, {"b", Value(QDateTime(QDate(2026, 1, 5), QTime(23, 59, 59)))}})
                  .toInt(),
              2);
}

TEST_F(Dialect, TextAssignedToADateColumnIsReadAsADate) {
    // CLAUSULA_IN is not created in SetUp, so this test relies on it being there in the database
    // that memoryDb returns. The odd spacing, with VALUES right after the parenthesis, must parse
    // as well.
    db->execute("INSERT INTO VORTA.CLAUSULA_IN ( CHAVE , DATA )VALUES ( :CHAVE , :DADOS )",
                {{"CHAVE", Value(6)}, {"DADOS", "15/01/2024"}});
    // An insert without a column list has to match each value to its column by position to know
    // that the sixth is a date. This text has a time, which must be kept; the one bound in the
    // next statement has none and reads as midnight.
    db->execute("insert into vorta.t_mov values (20, 1, 'X', 1, 'C', '16/01/2024 08:00:00')");
    db->execute("update vorta.t_mov set data = :d where id = 2", {{"d", "17/01/2024"}});
    EXPECT_EQ(
        one(*db, "select count(*) from vorta.clausula_in where data = :d", {{"d", Value(QDate(2024, 1, 15))}})
            .toInt(),
        1);
    EXPECT_EQ(one(*db, "select data from vorta.t_mov where id = 20").toDateTime(),
              QDateTime(QDate(2024, 1, 16), QTime(8, 0)));
    EXPECT_EQ(one(*db, "select data from vorta.t_mov where id = 2").toDateTime(),
              QDateTime(QDate(2024, 1, 17), QTime(0, 0)));
    EXPECT_TRUE(errorText([&] {
                    db->execute("update vorta.t_mov set data = '31/02/2024' where id = 2");
                }).startsWith("ORA-01847"));
    // Only the start of the code is compared, so any error in the ORA-018 range passes for text
    // that is no date at all.
    EXPECT_TRUE(errorText([&] {
                    db->execute("update vorta.t_mov set data = 'amanhã' where id = 2");
                }).startsWith("ORA-018"));
}

TEST_F(Dialect, TextAssignedToANumberColumnMustReadAsANumber) {
    // The comma is read as the decimal mark, so "1234,5" is stored as 1234.5 and adding 1 gives
    // 1235.5. The id is bound as text too and must be found later as the number 30.
    db->execute("insert into vorta.t_mov (id, valor) values (:id, :v)", {{"id", "30"}, {"v", "1234,5"}});
    db->execute("update vorta.t_mov set valor = :v where id = 1", {{"v", "-0.75"}});
    EXPECT_DOUBLE_EQ(one(*db, "select valor + 1 from vorta.t_mov where id = 30").toDouble(), 1235.5);
    EXPECT_DOUBLE_EQ(one(*db, "select valor from vorta.t_mov where id = 1").toDouble(), -0.75);
    EXPECT_TRUE(errorText([&] {
                    db->execute("insert into vorta.t_mov (id) values ('12abc')");
                }).startsWith("ORA-01722"));
    // A dot and a comma together are refused: either may be the decimal mark, but no thousands
    // mark is accepted.
    EXPECT_TRUE(errorText([&] {
                    db->execute("update vorta.t_mov set valor = :v", {{"v", "1.234,5"}});
                }).startsWith("ORA-01722"));
}

// The condition 1 = 0 leaves no rows, so the types cannot be taken from values and must be worked
// out from the expressions inside the view.
TEST_F(Dialect, InlineViewsKeepTheTypesOfTheirColumns) {
    Result r =
        db->execute("select * from (select sum(valor) v, count(1) n, max(data) d, decode(tipo,'C','x') t "
                    "from vorta.t_mov group by tipo) where 1 = 0");
    QStringList types;
    for (const Column& c : r.columns)
        types << columnTypeName(c.type);
    EXPECT_EQ(types, QStringList({"number", "number", "date", "text"}));
    // The first branch of the union selects bare NULLs, which have no type to offer, so number and
    // date have to come from the second branch.
    Result u = db->execute(
        "select x.n, x.d from (select null n, null d from dual union all select id, data from vorta.t_mov) x "
        "where 1 = 0");
    EXPECT_EQ(u.columns[0].type, ColumnType::Number);
    EXPECT_EQ(u.columns[1].type, ColumnType::Date);
}

TEST_F(Dialect, TextComparedWithANumberColumnIsReadAsANumber) {
    // The counts show whether numbers or texts were compared. With valor > '2.5' the matches are
    // 10.5 and 7; as texts '10.5' sorts before '2.5' and only one row would be left. A text column
    // such as hist is compared as text, so "zzz" raises no error there. The last two cases reach
    // the column through a quoted alias of an inline view, where its number type must still be
    // known.
    struct Case {
        const char* sql;
        const char* value;
        int count; // -1: ORA-01722
    } cases[] = {
        {"select count(*) from vorta.t_mov where valor < :v", "abc", -1},
        {"select count(*) from vorta.t_mov where valor in ('abc', '7')", nullptr, -1},
        {"select count(*) from vorta.t_mov t where t.valor between :v and 100", "1,5", 3},
        {"select count(*) from vorta.t_mov where :v = id", "2", 1},
        {"select count(*) from vorta.t_mov where valor > '2.5'", nullptr, 2},
        {"select count(*) from vorta.t_mov where hist < :v", "zzz", 4},
        {"delete vorta.t_mov where id = :v", "x", -1},
        {"select * from (select t.id \"ID\" from vorta.t_mov t) where \"ID\" < :v", "abc", -1},
        {"select count(*) from (select count(*) n from vorta.t_mov group by tipo) where \"N\" in (:v)", "2",
         2},
    };
    for (const Case& c : cases) {
        Params p;
        // A null value means that the statement has no :v, so nothing is bound for it.
        if (c.value) p.set("v", Value(QString::fromUtf8(c.value)));
        if (c.count < 0) {
            EXPECT_TRUE(errorText([&] { db->execute(c.sql, p); }).startsWith("ORA-01722")) << c.sql;
        } else {
            EXPECT_EQ(one(*db, c.sql, p).toInt(), c.count) << c.sql;
        }
    }
}

// The same conversion when neither side is a column: literals, bound values and expressions.
TEST_F(Dialect, TextComparedWithANumberLiteralOrExpressionIsReadAsANumber) {
    // Conversion happens only if one side is a number: '10' = '10.0' compares two texts and is
    // false, while '01' = 1 is true. Blanks around the digits are ignored, as in 10 = ' 10 '. A
    // concatenation is text, so 'a' || '1' becomes 'a1' and fails to convert.
    struct Case {
        const char* sql;
        const char* value;
        int result; // -1: ORA-01722
    } cases[] = {
        {"select case when 10 = '10' then 1 else 0 end from dual", nullptr, 1},
        {"select case when '10' = 10 then 1 else 0 end from dual", nullptr, 1},
        {"select count(*) from dual where 'x' = 1", nullptr, -1},
        {"select count(*) from dual where 1 = 'x'", nullptr, -1},
        // As numbers 2 < 10; as texts '2' > '10'.
        {"select count(*) from dual where 2 > '10'", nullptr, 0},
        {"select count(*) from dual where '2' < 10", nullptr, 1},
        {"select count(*) from dual where '10' = '10.0'", nullptr, 0},
        {"select count(*) from dual where :v = 1", "01", 1},
        {"select count(*) from dual where :v = 1", "um", -1},
        {"select count(*) from dual where length('abc') = '3'", nullptr, 1},
        {"select count(*) from dual where to_char(5) = 5.0", nullptr, 1},
        {"select count(*) from dual where 'a' || '1' = 1", nullptr, -1},
        {"select count(*) from dual where 'x' = 'x' and 10 = ' 10 '", nullptr, 1},
        {"select count(*) from vorta.t_mov where valor + 0 > '2.5'", nullptr, 2},
        {"select count(*) from dual where -1 = '-1'", nullptr, 1},
    };
    for (const Case& c : cases) {
        Params p;
        if (c.value) p.set("v", Value(QString::fromUtf8(c.value)));
        if (c.result < 0) {
            EXPECT_TRUE(errorText([&] { db->execute(c.sql, p); }).startsWith("ORA-01722")) << c.sql;
        } else {
            EXPECT_EQ(one(*db, c.sql, p).toInt(), c.result) << c.sql;
        }
    }
}

// BANCO and HIST exist only in T_REGRA, and ESP and TIPO only in T_ESP, which is what lets each
// reference find its table. Movement 3 drops out because the join to the rules is a plain one.
TEST_F(Dialect, AliasesDifferingOnlyInCaseResolveByColumn) {
    // E and e are one alias to Oracle; each column names the table that has it.
    Result r = db->execute(
        "select m.id, e.ESP from vorta.t_mov m, vorta.t_regra E, vorta.t_esp e where m.banco = E.BANCO "
        "and m.hist = E.HIST and m.tipo = e.TIPO (+) order by m.id");
    EXPECT_EQ(column(r), QStringList({"1", "2", "4"}));
    EXPECT_EQ(column(r, 1), QStringList({"CRE", "<null>", "<null>"}));
}

// SQLite takes NULL as smaller than any value, which gives the opposite order in both directions,
// so the dialect has to place NULLs itself. An explicit NULLS FIRST overrides the default.
TEST_F(Dialect, NullsSortLastGoingUpAndFirstGoingDown) {
    const char* q = "select x from (select null x from dual union all select 1 x from dual)";
    EXPECT_EQ(column(db->execute(QString(q) + " order by x")), QStringList({"1", "<null>"}));
    EXPECT_EQ(column(db->execute(QString(q) + " order by x desc")), QStringList({"<null>", "1"}));
    EXPECT_EQ(column(db->execute(QString(q) + " order by x nulls first")), QStringList({"<null>", "1"}));
}

TEST_F(Dialect, DateArithmeticInDays) {
    Value v = one(*db, "select data - 1 from vorta.t_mov where id = 2");
    ASSERT_EQ(v.kind(), ValueKind::Date);
    EXPECT_EQ(v.toDateTime(), QDateTime(QDate(2026, 1, 4), QTime(0, 0)));
    // A date minus a number is a date, but a date minus a date is a number of days. With no rows
    // returned, the types must follow from the operands.
    Result empty = db->execute("select data - 1 d, data - data n from vorta.t_mov where 1 = 0");
    EXPECT_EQ(empty.columns[0].type, ColumnType::Date);
    EXPECT_EQ(empty.columns[1].type, ColumnType::Number);
    // Fractions of a day are hours: 0.5 added to midnight gives 12:00.
    EXPECT_EQ(one(*db, "select t.data + 0.5 from vorta.t_mov t where t.id = 2").toDateTime(),
              QDateTime(QDate(2026, 1, 5), QTime(12, 0)));
    EXPECT_DOUBLE_EQ(
        one(*db, "select a.data - b.data from vorta.t_mov a, vorta.t_mov b where a.id = 4 and b.id = 2")
            .toDouble(),
        2.0);
    // 100000 days is about 273 years, so the four rows pass whatever the clock of the machine
    // says.
    EXPECT_EQ(one(*db, "select count(*) from vorta.t_mov where data >= trunc(sysdate) - 100000").toInt(), 4);
    EXPECT_EQ(one(*db, "select 10 - 2 * 3 from dual").toInt(), 4);
}

TEST_F(Dialect, SequencesGiveIncreasingValues) {
    db->execute("CREATE SEQUENCE VORTA.SQ_TESTE START WITH 41");
    EXPECT_EQ(one(*db, "select vorta.sq_teste.nextval from dual").toInt(), 41);
    EXPECT_EQ(one(*db, "SELECT VORTA.SQ_TESTE.NEXTVAL SEQUENCIAL FROM DUAL").toInt(), 42);
    // currval repeats the last number given without moving the sequence, so the insert below gets
    // 43. That is also the largest id, as the seed rows stop at 4.
    EXPECT_EQ(one(*db, "select vorta.sq_teste.currval from dual").toInt(), 42);
    db->execute("insert into vorta.t_mov (id) values (vorta.sq_teste.nextval)");
    EXPECT_EQ(one(*db, "select max(id) from vorta.t_mov").toInt(), 43);
    EXPECT_TRUE(
        errorText([&] { db->execute("select vorta.sq_nada.nextval from dual"); }).startsWith("ORA-02289"));
}

// Three distinct days remain after grouping. rownum is applied outside the ordered view, so 1 must
// fall on the latest day, 7 January.
TEST_F(Dialect, RownumOverAnOrderedSubqueryAndAsLimit) {
    Result r = db->execute(
        "select tabela.data_lancamento data, rownum TabIndex from (select trunc(data) data_lancamento "
        "from vorta.t_mov group by trunc(data) order by trunc(data) desc) tabela");
    ASSERT_EQ(r.rows.size(), 3);
    EXPECT_EQ(r.columns[1].name, "TABINDEX");
    EXPECT_EQ(r.rows[0][0].toDateTime().date(), QDate(2026, 1, 7));
    EXPECT_EQ(column(r, 1), QStringList({"1", "2", "3"}));
    EXPECT_EQ(db->execute("select id from vorta.t_mov where rownum <= 2").rows.size(), 2);
    EXPECT_EQ(db->execute("select id from vorta.t_mov where rownum = 1").rows.size(), 1);
}

TEST_F(Dialect, AmountsOfTenTrillionAndMoreKeepTheirCents) {
    // NUMBER(15,2) holds up to 9,999,999,999,999.99: sums, differences, rounding and comparisons of
    // such amounts need 16 and 17 significant digits, beyond what 15-digit doubles tell apart.
    db->execute("CREATE TABLE VORTA.T_VAL (ID NUMBER, VALOR NUMBER(15,2))");
    // Seven rows hold the largest amount and row 3 holds minus one cent. Leaving out row 3 gives 7
    // x 9999999999999.99 = 69999999999999.93, while ids 1 to 3 give 19999999999999.97, where the
    // single cent must still show.
    for (const char* row :
         {"1, 9999999999999.99", "2, 9999999999999.99", "3, -0.01", "4, 9999999999999.99",
          "5, 9999999999999.99", "6, 9999999999999.99", "7, 9999999999999.99", "8, 9999999999999.99"})
        db->execute(QStringLiteral("INSERT INTO VORTA.T_VAL VALUES (%1)").arg(QLatin1String(row)));
    struct Case {
        const char* sql;
        const char* expected;
    } cases[] = {
        {"select sum(valor) from vorta.t_val where id <= 2", "19999999999999.98"},
        {"select sum(valor) from vorta.t_val where id <= 3", "19999999999999.97"},
        {"select sum(valor) from vorta.t_val where id <> 3", "69999999999999.93"},
        {"select max(s) from (select sum(valor) over () s from vorta.t_val where id <= 2)",
         "19999999999999.98"},
        {"select sum(valor) || '' from vorta.t_val where id <= 2", "19999999999999.98"},
        {"select sum(valor) - 9999999999999.99 from vorta.t_val where id <> 3", "59999999999999.94"},
        {"select a.valor + b.valor from vorta.t_val a, vorta.t_val b where a.id = 1 and b.id = 2",
         "19999999999999.98"},
        {"select -a.valor - b.valor from vorta.t_val a, vorta.t_val b where a.id = 1 and b.id = 2",
         "-19999999999999.98"},
        {"select count(*) from (select sum(valor) s from vorta.t_val where id <> 3) "
         "where s = 69999999999999.93",
         "1"},
        {"select to_char(sum(valor), 'FM999G999G999G999G990D00') from vorta.t_val where id <= 2",
         "19,999,999,999,999.98"},
        {"select round(12345678901234.56, 2) from dual", "12345678901234.56"},
        {"select round(-12345678901234.56, 2) from dual", "-12345678901234.56"},
        {"select trunc(12345678901234.56, 2) from dual", "12345678901234.56"},
        {"select trunc(19999999999999.99, 1) from dual", "19999999999999.9"},
    };
    for (const Case& c : cases) {
        const Value v = one(*db, QString::fromLatin1(c.sql));
        // The comparison is made on text because every digit counts. Near 70 trillion,
        // neighbouring doubles are about 0.008 apart, and EXPECT_DOUBLE_EQ, which allows four such
        // steps, would accept a result three cents off.
        EXPECT_EQ(v.toString(), QString::fromLatin1(c.expected)) << c.sql;
    }
}

TEST_F(Dialect, AnalyticSumsOverTheWholeResult) {
    // OVER () adds up the whole result without grouping it, so the four rows stay and each carries
    // the same totals: credits 10.5 + 7 = 17.5 and a count of 4. The missing blank in
    // "count(1)over()" must not matter.
    Result r = db->execute("select id, sum(decode(tipo, 'C', valor, 0)) over () cred, count(1)over() qtde "
                           "from vorta.t_mov order by id");
    ASSERT_EQ(r.rows.size(), 4);
    for (const auto& row : r.rows) {
        EXPECT_DOUBLE_EQ(row[1].toDouble(), 17.5);
        EXPECT_EQ(row[2].toInt(), 4);
    }
}

TEST_F(Dialect, ColumnNamesAndTypesEvenWhenEmpty) {
    Result r = db->execute(
        "select t.id, t.hist historico, t.data \"Data\", sysdate, nvl(t.valor, 0) v, t.hist || 'x', "
        "trunc(t.data) dia, count(1) over () n from vorta.t_mov t where 1 = 0");
    ASSERT_TRUE(r.rows.isEmpty());
    QStringList names;
    QStringList types;
    for (const Column& c : r.columns) {
        names << c.name;
        types << columnTypeName(c.type);
    }
    // Unquoted names come back in upper case and a quoted alias keeps its spelling. An expression
    // without an alias is named by its own text, in upper case and without blanks, including the
    // literal inside it.
    EXPECT_EQ(names, QStringList({"ID", "HISTORICO", "Data", "SYSDATE", "V", "T.HIST||'X'", "DIA", "N"}));
    EXPECT_EQ(types, QStringList({"number", "text", "date", "date", "number", "text", "date", "number"}));
    // The star has to be expanded from the table definition, as there is no row to show the
    // columns.
    Result star = db->execute("select e.* from vorta.t_esp e where 1 = 0");
    ASSERT_EQ(star.columns.size(), 2);
    EXPECT_EQ(star.columns[0].name, "ESP");
}

TEST_F(Dialect, BareTableNameAndDeleteWithoutFrom) {
    // The table has no alias, so its bare name must work as a qualifier even though FROM gives it
    // with its schema.
    EXPECT_EQ(one(*db, "select count(*) from VORTA.T_MOV where T_MOV.BANCO = 1").toInt(), 3);
    db->execute("DELETE VORTA.T_MOV WHERE BANCO = :b", {{"b", Value(2)}});
    EXPECT_EQ(one(*db, "select count(*) from vorta.t_mov").toInt(), 3);
    // The alias also stands before the column being set, and UPPER has to raise the accented á,
    // which SQLite's built-in function leaves alone.
    db->execute("update vorta.t_mov m set m.hist = upper(:h) where m.id = 4", {{"h", "iof diário"}});
    EXPECT_EQ(one(*db, "select hist from vorta.t_mov where id = 4").toString(), "IOF DIÁRIO");
}

TEST_F(Dialect, CommentsParametersAndUnion) {
    // One value bound as "B" serves both uses of :b, whatever the case. It keeps bank 1 and leaves
    // out id 1, so 2 and 4 remain, and 99 comes from the second branch.
    Result r =
        db->execute("SELECT /*PRG# 8738*/ id -- comentário\n from vorta.t_mov where banco = :b and id <> :b "
                    "union all select 99 from dual order by 1",
                    {{"B", Value(1)}});
    EXPECT_EQ(column(r), QStringList({"2", "4", "99"}));
    EXPECT_EQ(one(*db, "select count(*) from vorta.t_mov where id = :1", {{"1", Value(2)}}).toInt(), 1);
    // Names are returned in upper case, once each, in order of first appearance. The colon inside
    // the quoted text does not start a parameter.
    EXPECT_EQ(parameterNames("select :a, :B, :a, :1 from dual where x = ':c'"), QStringList({"A", "B", "1"}));
}

TEST_F(Dialect, RefusesWhatItDoesNotUnderstand) {
    // The code depends on where parsing or name lookup stops: a dangling GROUP gives ORA-00900
    // right after the table but ORA-00933 after a WHERE condition. The last case parses, and fails
    // because its parameter has no value.
    struct Case {
        const char* sql;
        const char* code;
    } cases[] = {
        {"select 1 from dual where", "ORA-00936"},
        {"select 'abc from dual", "ORA-00900"},
        {"select (1 from dual", "ORA-00900"},
        {"select 1 from dual group", "ORA-00900"},
        {"select 1 from dual where 1 = 1 group", "ORA-00933"},
        {"merge into vorta.t_mov using dual on (1=1)", "ORA-00900"},
        {"select nada from vorta.t_mov", "ORA-00904"},
        {"select 1 from vorta.nao_existe", "ORA-00942"},
        {"select 1 from dual where dummy = :naoligado", "ORA-01008"},
    };
    for (const Case& c : cases) {
        QString err = errorText([&] { db->execute(c.sql); });
        EXPECT_TRUE(err.startsWith(c.code)) << c.sql << " -> " << err.toStdString();
    }
    QString pos = errorText([&] { db->execute("select 1 from dual where"); });
    // Positions count from 1: "select 1 from dual " takes 19 characters, so 20 is the start of
    // WHERE, the word left without a condition.
    EXPECT_TRUE(pos.contains("position 20")) << pos.toStdString();
}

TEST_F(Dialect, ConstraintErrorsCarryOracleTexts) {
    db->execute("CREATE TABLE VORTA.T_PK (ID NUMBER NOT NULL, NOME VARCHAR2(10) NOT NULL, CONSTRAINT PK_T_PK "
                "PRIMARY KEY (ID))");
    db->execute("insert into vorta.t_pk values (1, 'a')");
    // The row with id 1 inserted above makes this a duplicate key. Only the start of the message
    // is compared, so what follows the table name may vary.
    EXPECT_TRUE(errorText([&] {
                    db->execute("insert into vorta.t_pk values (1, 'b')");
                }).startsWith("ORA-00001: unique constraint (VORTA.T_PK"));
    // The empty text counts as NULL, so it breaks the NOT NULL rule of NOME. Here the whole
    // message is compared, with schema, table and column each in quotes.
    EXPECT_EQ(errorText([&] { db->execute("insert into vorta.t_pk values (2, '')"); }),
              "ORA-01400: cannot insert NULL into (\"VORTA\".\"T_PK\".\"NOME\")");
}

} // namespace
