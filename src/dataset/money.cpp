// Cent arithmetic for amounts (see money.h).
#include "money.h"

#include "error.h"
#include "format.h"

#include <QStringList>

namespace vorta::dataset::money {

namespace {

// Cents of a decimal given as integer and fraction digit strings; nothing when it overflows.
std::optional<qint64> centsOf(bool negative, const QString& integer, const QString& fraction) {
    // The Decimal is filled by hand, so the two loops below restore its form without outer zeros.
    // isZero compares with "0" exactly, and leftover leading zeros would also count towards the
    // length limit.
    Decimal d;
    d.negative = negative;
    d.integer = integer.isEmpty() ? QStringLiteral("0") : integer;
    d.fraction = fraction;
    while (d.integer.size() > 1 && d.integer[0] == QLatin1Char('0'))
        d.integer.remove(0, 1);
    while (!d.fraction.isEmpty() && d.fraction.back() == QLatin1Char('0'))
        d.fraction.chop(1);
    const Decimal r = d.rounded(2);
    // Joins integer and cents into one number: "12" and "5" become "1250", "0" and "05" become
    // "005", which reads as 5.
    const QString digits = r.integer + r.fraction.leftJustified(2, QLatin1Char('0'));
    // Eighteen digits, sixteen before the decimal point, stay below the qint64 maximum, so neither
    // the conversion nor the negation can overflow.
    if (digits.size() > 18) return std::nullopt;
    bool ok = false;
    const qint64 mag = digits.toLongLong(&ok);
    if (!ok) return std::nullopt;
    return r.negative ? -mag : mag;
}

bool allDigits(const QString& s) {
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

} // namespace

qint64 toCents(double value) {
    const Decimal d = Decimal::fromDouble(value);
    const auto c = centsOf(d.negative, d.integer, d.fraction);
    if (!c) throw Error(QStringLiteral("Valor fora do limite para centavos: %1").arg(value, 0, 'g', 17));
    return *c;
}

qint64 toCents(const Decimal& value) {
    const auto c = centsOf(value.negative, value.integer, value.fraction);
    if (!c) throw Error(QStringLiteral("Valor fora do limite para centavos: %1").arg(value.toString()));
    return *c;
}

std::optional<qint64> parseCents(const QString& text, QChar decimalSeparator, QChar groupSeparator) {
    QString s = text.trimmed();
    bool negative = false;
    if (s.startsWith(QLatin1Char('-')) || s.startsWith(QLatin1Char('+'))) {
        negative = s[0] == QLatin1Char('-');
        s = s.mid(1);
    }
    // Splits at the first separator; a second one stays in the fraction and is refused by
    // allDigits. "1.234,567" with ',' and '.' becomes "1234" and "567", which rounds to 123457
    // cents.
    const int sep = s.indexOf(decimalSeparator);
    QString integer = sep < 0 ? s : s.left(sep);
    const QString fraction = sep < 0 ? QString() : s.mid(sep + 1);
    if (!groupSeparator.isNull() && integer.contains(groupSeparator)) {
        const QStringList groups = integer.split(groupSeparator);
        for (int i = 0; i < groups.size(); ++i) {
            const int n = groups[i].size();
            // Strict grouping keeps a misplaced separator from changing the amount: "12.34" with
            // '.' as group separator is refused, not read as 1234.
            if (n == 0 || n > 3 || (i > 0 && n != 3)) return std::nullopt;
        }
        integer.remove(groupSeparator);
    }
    if (integer.isEmpty() && fraction.isEmpty()) return std::nullopt;
    if (!allDigits(integer) || !allDigits(fraction)) return std::nullopt;
    return centsOf(negative, integer, fraction);
}

std::optional<qint64> parseImplied(const QString& digits, int impliedDecimals) {
    QString s = digits.trimmed();
    bool negative = false;
    if (s.startsWith(QLatin1Char('-')) || s.startsWith(QLatin1Char('+'))) {
        negative = s[0] == QLatin1Char('-');
        s = s.mid(1);
    }
    if (s.isEmpty() || !allDigits(s) || impliedDecimals < 0) return std::nullopt;
    // Leaves at least one integer digit to split off: "7" with two implied decimals becomes "007",
    // then "0" and "07", which is 7 cents.
    if (s.size() <= impliedDecimals) s = s.rightJustified(impliedDecimals + 1, QLatin1Char('0'));
    // centsOf scales to cents whatever the implied count: "12345" with three decimals is 12.345
    // and gives 1235, with none it gives 1234500.
    return centsOf(negative, s.left(s.size() - impliedDecimals), s.right(impliedDecimals));
}

QString format(qint64 cents, const QString& displayFormat) {
    return formatDecimal(displayFormat, Decimal::fromCents(cents));
}

} // namespace vorta::dataset::money
