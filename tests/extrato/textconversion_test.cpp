// The text conversions under every reader: the Windows-1252 table, exact decimal numbers and
// amounts, line splitting and the 1-based copy.
#include "extrato/ofx/decimaltext.h"
#include "extrato/ofx/textutil.h"
#include "extrato/ofx/windows1252.h"

#include <QStringDecoder>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace vorta::extrato;

// Encoding the decoded text must give back the same 256 bytes, so no two bytes may decode to the
// same character, not even the five that Windows-1252 leaves unassigned.
TEST(Windows1252, AgreesWithIcuAndRoundTripsEveryByte) {
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    const QString decoded = decodeWindows1252(all);
    // Stops the test on a wrong length, since the checks below index as far as 0xE7.
    ASSERT_EQ(decoded.size(), 256);
    EXPECT_EQ(decoded[0x80], QChar(0x20AC));
    EXPECT_EQ(decoded[0x9F], QChar(0x0178));
    EXPECT_EQ(decoded[0xE7], QChar(0x00E7));
    QByteArray back;
    ASSERT_TRUE(encodeWindows1252(decoded, back));
    EXPECT_EQ(back, all);
    QByteArray none;
    // U+0141 has no byte in Windows-1252, so the encoder must report failure rather than put in a
    // substitute.
    EXPECT_FALSE(encodeWindows1252(QString::fromUtf8("Ł"), none));

    QStringDecoder icu("windows-1252");
    // Comes last because Qt may lack this converter; the checks above have already run and still
    // count when the rest is skipped.
    if (!icu.isValid()) GTEST_SKIP() << "no ICU code page to compare with";
    EXPECT_EQ(decoded, icu.decode(all));
}

TEST(DecimalText, ParsesExactlyOrRefuses) {
    struct Case {
        const char* text;
        const char* separators;
        bool valid;
        double value;
        // Also empty for valid numbers that have no exact count of cents: 0.001 needs a third
        // decimal, and the 23-digit number exceeds qint64.
        std::optional<qint64> cents; // scaled by 100
    } cases[] = {
        {"123.45", ".,", true, 123.45, 12345},
        {"123,45", ".,", true, 123.45, 12345},
        {"  -0.05 ", ".,", true, -0.05, -5},
        {"+7", ".,", true, 7, 700},
        {".5", ".,", true, 0.5, 50},
        {"5.", ".,", true, 5, 500},
        {"1.5E3", ".,", true, 1500, 150000},
        {"2e-2", ".,", true, 0.02, 2},
        {"0.001", ".,", true, 0.001, std::nullopt},
        {"000000000000012345", ",", true, 12345, 1234500},
        {"99999999999999999999999", ",", true, 1e23, std::nullopt},
        {"123.45", ",", false, 0, std::nullopt},
        {"1.234,56", ".,", false, 0, std::nullopt},
        {"", ".,", false, 0, std::nullopt},
        {"   ", ",", false, 0, std::nullopt},
        {".", ".,", false, 0, std::nullopt},
        {"1e", ".,", false, 0, std::nullopt},
        {"1e999", ".,", false, 0, std::nullopt},
        {"12a", ".,", false, 0, std::nullopt},
        {"\t1", ".,", false, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto d = parseDecimal(QByteArray(c.text), c.separators);
        ASSERT_EQ(d.has_value(), c.valid);
        if (!d) continue;
        // Allows a difference of a few units in the last place;
        // DoubleIsTheNearestToTheWrittenNumber makes the strict comparison.
        EXPECT_DOUBLE_EQ(d->value, c.value);
        EXPECT_EQ(d->scaled(2), c.cents);
    }
}

TEST(DecimalText, AmountsPrintExactCentsAndSumWithoutDrift) {
    EXPECT_EQ(Amount::fromCents(-15025).toText(), QLatin1String("-150.25"));
    EXPECT_EQ(Amount::fromCents(5).toText(), QLatin1String("0.05"));
    // The magnitude of this minimum is one more than qint64 can hold, so printing cannot simply
    // negate the cents.
    EXPECT_EQ(Amount::fromCents(std::numeric_limits<qint64>::min()).toText(),
              QLatin1String("-92233720368547758.08"));
    // 10.125 is not a whole number of cents, and its third decimal must survive printing.
    EXPECT_EQ(Amount::fromUnits(*parseDecimal("10.125", ".")).toText(), QLatin1String("10.125"));

    Amount sum;
    // 0.10 has no exact double, so adding doubles could drift; 100000 times 10 cents is exactly
    // 1000000 cents.
    for (int k = 0; k < 100000; ++k)
        sum = sum.plus(Amount::fromUnits(*parseDecimal("0.10", ".")));
    EXPECT_TRUE(sum.exact);
    EXPECT_EQ(sum.cents, 1000000);
    EXPECT_EQ(sum.value, 10000.0);

    // Overflow falls back to doubles instead of wrapping.
    const Amount big = Amount::fromCents(std::numeric_limits<qint64>::max());
    const Amount over = big.plus(Amount::fromCents(1));
    EXPECT_FALSE(over.exact);
    // The sum is about 9.22e16 units, whereas a wrapped one would be negative.
    EXPECT_GT(over.value, 9.2e16);
    EXPECT_FALSE(Amount::fromCents(std::numeric_limits<qint64>::min()).negated().exact);
}

TEST(DecimalText, IntegersAndDates) {
    // Leading zeros do not mean octal, which would give 225. Unlike parseDecimal, parseInteger
    // refuses a trailing blank.
    EXPECT_EQ(parseInteger(" 0341"), 341);
    EXPECT_EQ(parseInteger("-12"), -12);
    EXPECT_EQ(parseInteger("12 "), std::nullopt);
    EXPECT_EQ(parseInteger(""), std::nullopt);
    EXPECT_EQ(parseInteger("99999999999999999999"), std::nullopt);
    EXPECT_EQ(makeDate(2024, 2, 29), QDate(2024, 2, 29));
    EXPECT_FALSE(makeDate(2023, 2, 29).isValid());
    EXPECT_FALSE(makeDate(0, 1, 1).isValid());
    // QDate itself accepts the year 10000, so this limit is makeDate's own.
    EXPECT_FALSE(makeDate(10000, 1, 1).isValid());
    EXPECT_FALSE(makeDate(2024, 0, 1).isValid());
}

// CR LF counts as one line end but LF CR as two, hence the empty second line of "a\n\r". A final
// line end adds no further line, and a NUL byte is ordinary content.
TEST(TextUtil, LinesEndAtCrLfOrBoth) {
    struct Case {
        QByteArray text;
        QList<QByteArray> lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\n", {"a"}},
        {"a\r\nb\rc\nd", {"a", "b", "c", "d"}},
        {"a\n\r", {"a", ""}},
        {"\n\n", {"", ""}},
        {"a\r\n\r\n", {"a", ""}},
        {QByteArray("a\0b\n", 4), {QByteArray("a\0b", 3)}},
    };
    for (const Case& c : cases) {
        LineCursor cursor(c.text);
        QList<QByteArray> got;
        QByteArrayView line;
        while (cursor.next(line))
            got << line.toByteArray();
        EXPECT_EQ(got, c.lines) << c.text.toPercentEncoding().constData();
        // After the loop the number equals the count of lines returned, so it is 0 for empty text.
        EXPECT_EQ(cursor.lineNumber(), c.lines.size());
    }
}

// A start below 1 moves to 1 without using up the count: start -5 with count 2 still gives "AB".
TEST(TextUtil, CopyCountsFromOneAndClampsLikeTheColumnRules) {
    const QString s = QStringLiteral("ABCDEF");
    EXPECT_EQ(copyText(s, 2, 3), QLatin1String("BCD"));
    EXPECT_EQ(copyText(s, 0, 2), QLatin1String("AB"));
    EXPECT_EQ(copyText(s, -5, 2), QLatin1String("AB"));
    EXPECT_EQ(copyText(s, 5, 100), QLatin1String("EF"));
    EXPECT_EQ(copyText(s, 7, 1), QString());
    EXPECT_EQ(copyText(s, 2, 0), QString());
    EXPECT_EQ(copyText(s, 2, -3), QString());
    EXPECT_EQ(trimmedText(QStringLiteral("\t x \r")), QLatin1String("x"));
    EXPECT_TRUE(isValidUtf8("plain ascii text, long enough for the fast path"));
    // Sequences of two, three and four bytes.
    EXPECT_TRUE(isValidUtf8("\xC3\xA7\xE2\x82\xAC\xF0\x9F\x98\x80"));
    // In order: a lone lead byte, an overlong NUL, a surrogate, a code point above U+10FFFF, a
    // cut-off sequence, and a byte that UTF-8 never uses.
    for (const char* bad : {"\xC3", "\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE2\x82", "a\xFF"})
        EXPECT_FALSE(isValidUtf8(bad)) << QByteArray(bad).toHex().constData();
}

TEST(DecimalText, DoubleIsTheNearestToTheWrittenNumber) {
    // Short numbers take a fast path; it must round exactly as a full conversion does.
    quint64 state = 7;
    // The fixed seed makes each run repeat the same numbers; the shift drops the low bits, the
    // least random in such a generator.
    const auto next = [&] {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return state >> 11;
    };
    for (int k = 0; k < 20000; ++k) {
        const quint64 digits = next() % 100000000000000000ULL;
        const int decimals = static_cast<int>(next() % 25);
        QByteArray text = QByteArray::number(digits);
        if (decimals > 0) {
            // Padding leaves at least one digit before the point: 7 with 3 decimals becomes
            // "0007", then "0.007".
            text = text.rightJustified(decimals + 1, '0');
            text.insert(text.size() - decimals, '.');
        }
        const auto d = parseDecimal(text, ".");
        ASSERT_TRUE(d.has_value()) << text.constData();
        // Compares with plain equality, so a result one unit off in the last place fails.
        EXPECT_EQ(d->value, std::strtod(text.constData(), nullptr)) << text.constData();
    }
}
