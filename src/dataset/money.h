// Amounts in cents: exact reading of amount texts, rounding of doubles to cents on their decimal
// digits, and sums kept as integers so that thousands of movements never drift.
#pragma once

#include "format.h"

#include <QString>
#include <QtGlobal>
#include <optional>

namespace vorta::dataset::money {

// The value rounded to cents, halves away from zero, on its 15 significant decimal digits
// (2.675 gives 268, 0.1 + 0.2 gives 30). Throws Error when the value does not fit.
qint64 toCents(double value);
// The exact decimal rounded to cents, halves away from zero. Throws Error when it does not fit.
qint64 toCents(const Decimal& value);

// Reads an amount text exactly: optional sign, digits, `decimalSeparator` and any number of
// fraction digits (rounded to cents, halves away from zero). With groupSeparator set, groups of
// three digits separated by it are accepted before the decimal separator. Blanks around are
// ignored. Nothing on anything else, an empty text included.
std::optional<qint64> parseCents(const QString& text, QChar decimalSeparator, QChar groupSeparator = QChar());

// Amounts whose last `impliedDecimals` digits are the fraction ("000000012345" with 2 gives
// 12345 cents). Digits only, with an optional leading sign.
std::optional<qint64> parseImplied(const QString& digits, int impliedDecimals = 2);

inline double toDouble(qint64 cents) {
    return double(cents) / 100.0;
}

// Text of an amount in a display format such as "###,###,##0.00", computed without doubles.
QString format(qint64 cents, const QString& displayFormat = QStringLiteral("###,###,##0.00"));

// A running total of amounts, each rounded to cents as it is added.
class Sum {
public:
    void add(double value) { cents_ += toCents(value); }
    void addCents(qint64 cents) { cents_ += cents; }
    qint64 cents() const { return cents_; }
    double value() const { return toDouble(cents_); }

private:
    qint64 cents_ = 0;
};

} // namespace vorta::dataset::money
