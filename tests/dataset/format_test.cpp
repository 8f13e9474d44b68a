// Display formats with Brazilian separators, number texts typed by users, and cent arithmetic.
#include "dataset/format.h"
#include "dataset/money.h"

#include <gtest/gtest.h>

using namespace vorta::dataset;

namespace {

// One row of the table below. In the format a comma asks for thousands grouping and a dot marks
// the decimals, while the expected text has them the Brazilian way round: 1234567.891 gives
// 1.234.567,89.
struct FormatCase {
    const char* format;
    double value;
    const char* expected;
};

TEST(FormatFloat, FormatsOfTheScreens) {
    // Semicolons separate the sections for positive, negative and zero values. A negative section
    // supplies its own sign, so -3 with (0.00) gives (3,00). A value that rounds to zero loses its
    // minus, as -0.004 does. A # prints nothing for a digit that is not needed: #,### turns 0 into
    // an empty text, and 0.0# shows 1.5 as 1,5.
    const FormatCase cases[] = {
        {"###,###,##0.00", 1234567.891, "1.234.567,89"},
        {"###,###,##0.00", 0, "0,00"},
        {"###,###,##0.00", 0.005, "0,01"},
        {"###,###,##0.00", -1234.5, "-1.234,50"},
        {"###,###,##0.00", 999.995, "1.000,00"},
        {"###,###,##0.00", 12, "12,00"},
        {"###,###,##0.00", -0.004, "0,00"},
        {"###,###,##0.00", 2.675, "2,68"},
        {"###,###,##0.00", 0.1 + 0.2, "0,30"},
        {"##,###,##0.00", 1234.5, "1.234,50"},
        {"#,###", 1234, "1.234"},
        {"#,###", 0, ""},
        {"#,###", 15, "15"},
        {"#,###", 1234567, "1.234.567"},
        {"#,###", 2.5, "3"},
        {",0.00;-,0.00", 1234.5, "1.234,50"},
        {",0.00;-,0.00", -1234.5, "-1.234,50"},
        {",0.00;-,0.00", 0, "0,00"},
        {",0.00;-,0.00", -0.001, "0,00"},
        {"#,0.00;-#,0.00", -0.5, "-0,50"},
        {"#,0.00;-#,0.00", 1000000, "1.000.000,00"},
        {"0.00;(0.00);'zero'", -3, "(3,00)"},
        {"0.00;(0.00);'zero'", 0, "zero"},
        {"'R$ '#,0.00", 1500, "R$ 1.500,00"},
        {"0.0#", 1.5, "1,5"},
        {"0.0#", 1.257, "1,26"},
        {"000", 7, "007"},
        {"", 1234.5, "1234,5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatFloat(QString::fromUtf8(c.format), c.value), QString::fromUtf8(c.expected))
            << c.format << " with " << c.value;
}

TEST(FormatFloat, RoundsHalfAwayFromZeroOnDecimalDigits) {
    // The double nearest to 1.005 lies slightly below it, so rounding the binary value would give
    // 1.00. Rounding the decimal digits 1.005 gives 1.01.
    EXPECT_EQ(Decimal::fromDouble(1.005).rounded(2).toString(), "1.01");
    EXPECT_EQ(Decimal::fromDouble(-1.005).rounded(2).toString(), "-1.01");
    // Trailing zeros are dropped, so the result is 10 and not 10.00.
    EXPECT_EQ(Decimal::fromDouble(9.995).rounded(2).toString(), "10");
    // Very large and very small values are written out in full, without an exponent.
    EXPECT_EQ(Decimal::fromDouble(1e20).toString(), "100000000000000000000");
    EXPECT_EQ(Decimal::fromDouble(0.000123).toString(), "0.000123");
}

TEST(FormatFloat, AmountsOfSixteenAndMoreDigitsKeepTheirCents) {
    // Totals of NUMBER(15,2) amounts reach 16 and more significant digits; binary noise of small
    // values stays hidden.
    const double maior = 9999999999999.99;
    // No fixed number of digits suits all the cases. The doubled amount needs 16 digits, since 15
    // would round it to 20000000000000. But 4.35 * 100 is 434.99999999999994 in binary and becomes
    // 435 only when cut to 15.
    const struct {
        double value;
        const char* text;
        const char* shown;
    } cases[] = {
        {maior + maior, "19999999999999.98", "19.999.999.999.999,98"},
        {-(maior + maior), "-19999999999999.98", "-19.999.999.999.999,98"},
        {12345678901234.56, "12345678901234.56", "12.345.678.901.234,56"},
        {69999999999999.93, "69999999999999.93", "69.999.999.999.999,93"},
        {0.1 + 0.2, "0.3", "0,30"},
        {1.15 * 3, "3.45", "3,45"},
        {4.35 * 100, "435", "435,00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Decimal::fromDouble(c.value).toString(), QString::fromLatin1(c.text)) << c.text;
        EXPECT_EQ(formatFloat(QStringLiteral("###,###,##0.00"), c.value), QString::fromLatin1(c.shown))
            << c.text;
    }
    EXPECT_EQ(money::toCents(maior + maior), 1999999999999998);
    // A server's exact number beyond a double's digits is shown from its digits.
    const Value exato = Value::fromNumberText(QStringLiteral("109999999999999.89"));
    // The value goes in as a Value made from text, not as a double, so all 17 digits must survive
    // up to the formatted result.
    EXPECT_EQ(formatValue(QStringLiteral("###,###,##0.00"), exato), "109.999.999.999.999,89");
    EXPECT_EQ(money::toCents(*Decimal::fromValue(exato)), 10999999999999989);
}

TEST(TextToFloat, ReadsWhatUsersType) {
    // A lone dot is read as the decimal separator, but once a comma is present the dots are
    // grouping and must stand before three digits. So 1234.56 is accepted and 12.34,5 is not.
    // Outer spaces are ignored and exponents are refused.
    const struct {
        const char* text;
        std::optional<double> expected;
    } cases[] = {
        {"1.234,56", 1234.56}, {"1234,56", 1234.56}, {"1234.56", 1234.56}, {"-0,5", -0.5},
        {" 7 ", 7.0},          {"12.34,5", {}},      {"abc", {}},          {"", {}},
        {"1,2,3", {}},         {"1.2.3", {}},        {"1e5", {}},          {"-", {}},
    };
    for (const auto& c : cases) {
        const auto got = textToFloat(QString::fromUtf8(c.text));
        // ASSERT is needed here because the block below dereferences c.expected, which surely
        // holds a value only when both sides agree.
        ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.text;
        if (got) {
            EXPECT_DOUBLE_EQ(*got, *c.expected) << c.text;
        }
    }
}

TEST(Money, CentsOfDoublesRoundOnTheDigitsPeopleSee) {
    // Halves move away from zero for both signs: 267.5 cents become 268, and -267.5 become -268.
    EXPECT_EQ(money::toCents(2.675), 268);
    EXPECT_EQ(money::toCents(-2.675), -268);
    EXPECT_EQ(money::toCents(0.1 + 0.2), 30);
    EXPECT_EQ(money::toCents(1234567.891), 123456789);
    EXPECT_EQ(money::toCents(0), 0);
    // 1e30 is far beyond what a 64-bit count of cents can hold, and the conversion throws instead
    // of returning a wrapped number.
    EXPECT_THROW(money::toCents(1e30), std::exception);
}

TEST(Money, ParsesAmountTextsExactly) {
    // A group of 0 means that no grouping is accepted, so 1.234,56 parses with a dot as group and
    // fails without one. A third decimal is rounded: 1234.565 gives 123457 and -0,005 gives -1.
    // Digits may be missing on one side of the separator. A number too large for qint64 gives an
    // empty result, not an exception.
    const struct {
        const char* text;
        char dec;
        char group;
        std::optional<qint64> cents;
    } cases[] = {
        {"1.234,56", ',', '.', 123456},
        {"1234,56", ',', '.', 123456},
        {"1234.565", '.', 0, 123457},
        {"-0,005", ',', 0, -1},
        {"12,", ',', 0, 1200},
        {",5", ',', 0, 50},
        {"-150.00", '.', 0, -15000},
        {"1.23.4", ',', '.', {}},
        {"12a", '.', 0, {}},
        {"", '.', 0, {}},
        {"1.234,56", ',', 0, {}},
        {"99999999999999999999", '.', 0, {}},
    };
    for (const auto& c : cases) {
        const auto got = money::parseCents(QString::fromUtf8(c.text), QLatin1Char(c.dec),
                                           c.group ? QChar(QLatin1Char(c.group)) : QChar());
        EXPECT_EQ(got, c.cents) << c.text;
    }
    // The text has no separator and its value is already in cents, so 000000012345 means 123,45.
    // Leading zeros do not count, and a space between digits makes the text invalid.
    EXPECT_EQ(money::parseImplied(QStringLiteral("000000012345")), 12345);
    EXPECT_EQ(money::parseImplied(QStringLiteral("5")), 5);
    EXPECT_EQ(money::parseImplied(QStringLiteral("-000000000150")), -150);
    EXPECT_EQ(money::parseImplied(QStringLiteral("12 45")), std::nullopt);
}

TEST(Money, SumsThousandsOfAmountsWithoutDrift) {
    // Each 0.1 counts as 10 cents, so 100000 additions give exactly 1000000 cents, which is
    // 10.000,00.
    money::Sum sum;
    double naive = 0;
    for (int i = 0; i < 100000; ++i) {
        sum.add(0.1);
        naive += 0.1;
    }
    EXPECT_EQ(sum.cents(), 1000000);
    // The plain double sum does drift: this is what the integer sum protects against.
    EXPECT_NE(naive, 10000.0);
    EXPECT_EQ(money::format(sum.cents()), "10.000,00");
    // Amounts below one unit keep the leading zero and the sign.
    EXPECT_EQ(money::format(-5), "-0,05");
    EXPECT_EQ(money::format(123456789, QStringLiteral("#,0.00;-#,0.00")), "1.234.567,89");
}

} // namespace
