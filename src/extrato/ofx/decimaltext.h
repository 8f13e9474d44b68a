// Conversions of the numbers and dates written in statement files: decimal numbers read exactly
// (so amounts keep whole cents), integers and calendar dates.
// Exports Decimal, Amount, parseDecimal, parseInteger, makeDate, shortestText.
#pragma once

#include <QByteArrayView>
#include <QDate>
#include <QString>

#include <optional>
#include <string_view>

namespace vorta::extrato {

// A decimal number as written: value = mantissa * 10^exponent when the digits fit 64 bits.
struct Decimal {
    double value = 0;
    qint64 mantissa = 0;
    int exponent = 0;
    bool mantissaFits = true;

    // value * 10^power when that is a whole number that fits 64 bits.
    std::optional<qint64> scaled(int power) const;
};

// Text of a number: optional blanks, an optional sign, digits with at most one decimal separator
// (any character of separators), an optional exponent, optional blanks. Anything else, no digit,
// or a value out of the double range gives nothing.
std::optional<Decimal> parseDecimal(QByteArrayView text, std::string_view separators);

// Money: the double the callers bind, and whole cents, exact when the text had no finer fraction.
struct Amount {
    double value = 0;
    qint64 cents = 0;
    bool exact = true;

    static Amount fromCents(qint64 cents);
    // d is the amount in units (reais) or already in cents.
    static Amount fromUnits(const Decimal& d);
    static Amount fromCentsField(const Decimal& d);
    Amount negated() const;
    // Sum that stays exact while both sides are; falls back to doubles otherwise.
    Amount plus(const Amount& other) const;
    // "123.45" when exact, the shortest double text otherwise.
    QString toText() const;
};

// The largest amount a statement item holds (NUMBER(15,2)), and its text for messages. An amount
// read from a file beyond it is refused, so that it is never rounded or cut on the way.
constexpr qint64 kItemLimitCents = 999999999999999;
inline const QString kItemLimitText = QStringLiteral("9.999.999.999.999,99");
bool withinItemLimit(const Amount& a);

// Integer text: optional leading blanks, an optional sign, decimal digits and nothing else.
std::optional<qint64> parseInteger(QByteArrayView text);

// The calendar date, or a null date when no such day exists (years 1..9999).
QDate makeDate(qint64 year, qint64 month, qint64 day);

// Shortest text of a double that reads back to the same value.
QString shortestText(double value);

} // namespace vorta::extrato
