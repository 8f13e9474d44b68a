// Values the columns can hold: VARCHAR2(n)/CHAR(n) lengths in characters (ORA-12899), NUMBER(p,s)
// rounded to its scale and refused past its precision (ORA-01438), no infinity in a NUMBER column;
// on INSERT ... VALUES, INSERT ... SELECT and UPDATE alike, and a refused value changes nothing.
#include "helpers.h"

#include <limits>

using namespace vorta::server;
using namespace vorta::server::test;

namespace {

struct LimitCase {
    const char* sql;
    Value bound;        // :v
    const char* error;  // expected error prefix, "" when written
    const char* column; // the column read back
    Value stored;       // what it holds afterwards (null when refused: the row stays as set up)
};

class ColumnLimits : public ::testing::TestWithParam<LimitCase> {
protected:
    void SetUp() override {
        db = memoryDb();
        db->execute("create table VORTA.T_LIM (ID NUMBER, C CHAR(1), V VARCHAR2(5), N NUMBER(5,2), "
                    "I NUMBER(3), F NUMBER)");
        db->execute("insert into vorta.t_lim (id, c, v, n, i, f) values (1, 'A', 'abc', 1.5, 7, 2)");
    }
    std::unique_ptr<Connection> db;
};

TEST_P(ColumnLimits, WrittenOrRefused) {
    const LimitCase& c = GetParam();
    const QString col = QString::fromLatin1(c.column);
    const Value before = one(*db, "select " + col + " from vorta.t_lim where id = 1");
    const QString err = errorText([&] { db->execute(c.sql, {{"v", c.bound}}); });
    const Value after = one(*db, "select " + col + " from vorta.t_lim where id = 1");
    if (*c.error) {
        EXPECT_TRUE(err.startsWith(c.error)) << err.toStdString();
        EXPECT_EQ(after, before) << "a refused value changed the row";
    } else {
        EXPECT_EQ(err, QString());
        EXPECT_EQ(after, c.stored) << after.toString().toStdString();
    }
}

const double kInf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Table, ColumnLimits,
    ::testing::Values(
        LimitCase{"update vorta.t_lim set v = :v where id = 1", Value("abcde"), "", "V", Value("abcde")},
        LimitCase{"update vorta.t_lim set v = :v where id = 1", Value("abcdef"),
                  "ORA-12899: value too large for column \"VORTA\".\"T_LIM\".\"V\" (actual: 6, maximum: 5)",
                  "V", Value()},
        // Characters, not bytes: five accented letters fit five places.
        LimitCase{"update vorta.t_lim set v = :v where id = 1", Value("açãoé"), "", "V", Value("açãoé")},
        LimitCase{"update vorta.t_lim set c = 'XYZ' where id = 1", Value(), "ORA-12899", "C", Value()},
        LimitCase{"update vorta.t_lim set v = v || v where id = 1", Value(), "ORA-12899", "V", Value()},
        LimitCase{"insert into vorta.t_lim (id, v) values (1, :v)", Value("abcdef"), "ORA-12899", "V",
                  Value()},
        LimitCase{"insert into vorta.t_lim (id, v) select 1, 'abcdef' from dual", Value(), "ORA-12899", "V",
                  Value()},
        LimitCase{"insert into vorta.t_lim select 1, 'A', :v, 1, 1, 1 from dual", Value("abcdefg"),
                  "ORA-12899", "V", Value()},
        // NUMBER(5,2): rounded to two decimals, at most three integer digits.
        LimitCase{"update vorta.t_lim set n = :v where id = 1", Value(123.456), "", "N", Value(123.46)},
        LimitCase{"update vorta.t_lim set n = :v where id = 1", Value(-999.994), "", "N", Value(-999.99)},
        LimitCase{"update vorta.t_lim set n = :v where id = 1", Value(999.995), "ORA-01438", "N", Value()},
        LimitCase{"update vorta.t_lim set n = '1000' where id = 1", Value(), "ORA-01438", "N", Value()},
        // NUMBER(3): whole numbers.
        LimitCase{"update vorta.t_lim set i = :v where id = 1", Value(12.5), "", "I", Value(13)},
        LimitCase{"update vorta.t_lim set i = i * 1000 where id = 1", Value(), "ORA-01438", "I", Value()},
        LimitCase{"insert into vorta.t_lim (id, i) select 1, 1000 from dual", Value(), "ORA-01438", "I",
                  Value()},
        // NUMBER: any finite number.
        LimitCase{"update vorta.t_lim set f = :v where id = 1", Value(1e300), "", "F", Value(1e300)},
        LimitCase{"update vorta.t_lim set f = :v where id = 1", Value(kInf), "ORA-01426", "F", Value()},
        LimitCase{"update vorta.t_lim set f = :v where id = 1", Value(std::nan("")), "ORA-01426", "F",
                  Value()}));

// The columns of the statements, as a hostile client found them.
TEST(ColumnLimitsOfTheSchema, MemoStateAndAmount) {
    auto db = memoryDb();
    db->loadDemo();
    const QString memo(100 * 1000, QChar('M'));
    EXPECT_TRUE(
        errorText([&] {
            db->execute("insert into vorta_fin.temp_extrato_bancario (banco, historico) values (1, :h)",
                        {{"h", memo}});
        })
            .startsWith("ORA-12899: value too large for column \"VORTA_FIN\".\"TEMP_EXTRATO_BANCARIO\"."
                        "\"HISTORICO\" (actual: 100000, maximum: 4000)"));
    EXPECT_TRUE(
        errorText([&] {
            db->execute(
                "update vorta_fin.extrato_bancario set situacao = 'XYZ' where id_extrato_bancario = 2");
        }).startsWith("ORA-12899"));
    EXPECT_EQ(
        one(*db, "select situacao from vorta_fin.extrato_bancario where id_extrato_bancario = 2").toString(),
        "A");
    EXPECT_TRUE(
        errorText([&] {
            db->execute("update vorta_fin.extrato_bancario_item set valor = :v", {{"v", 12345678901234.56}});
        }).startsWith("ORA-01438"));
    db->execute("update vorta_fin.extrato_bancario_item set valor = :v where id_extrato_bancario = 2",
                {{"v", 9999999999999.99}});
    EXPECT_EQ(one(*db, "select max(valor) from vorta_fin.extrato_bancario_item where id_extrato_bancario = 2")
                  .toDouble(),
              9999999999999.99);
}

} // namespace
