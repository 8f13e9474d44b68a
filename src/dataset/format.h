// Number texts as a Brazilian finance user reads and types them: display formats in the style of
// "###,###,##0.00" with ',' as decimal and '.' as thousands separator, plain number texts, and the
// exact decimal form (Decimal) that formatting and cent arithmetic share.
#pragma once

#include "types.h"

#include <QString>
#include <optional>

namespace vorta::dataset {

// An exact decimal number kept as digit strings, so that rounding happens on the decimal digits a
// person sees and never on binary fractions.
struct Decimal {
    bool negative = false;
    QString integer = QStringLiteral("0"); // no leading zeros, "0" for zero
    QString fraction;                      // no trailing zeros

    // The decimal the double stands for (server::formatNumber): the shortest text that reads back
    // as it, without the binary noise of a computation such as 0.30000000000000004, so that
    // 19999999999999.98 keeps its cents. Non-finite values give zero.
    static Decimal fromDouble(double v);
    // Machine text such as "-1234.5" or "1e3"; nothing when it is no number.
    static std::optional<Decimal> fromText(const QString& text);
    // A number value exactly as the server gave it (an exact decimal when it kept one); nothing
    // when the value is no number.
    static std::optional<Decimal> fromValue(const Value& v);
    static Decimal fromCents(qint64 cents);
    static Decimal fromInteger(qint64 v);
    // Rounded to `decimals` fraction digits, halves away from zero.
    Decimal rounded(int decimals) const;
    bool isZero() const;
    // Machine text with '.' as decimal point ("-1234.5").
    QString toString() const;
};

// Formats like the classic FormatFloat: sections "positive;negative;zero", '0' forced digit, '#'
// optional digit, the first '.' places the decimal separator, a ',' anywhere turns thousands
// grouping on, text in quotes and other characters are copied. Output uses ',' for decimals and
// '.' for thousands. An empty format gives floatToText.
QString formatFloat(const QString& format, double value);
QString formatDecimal(const QString& format, const Decimal& value);
// A number value in a display format, from its exact decimal; other values as their text.
QString formatValue(const QString& format, const Value& value);

// Plain text of a number for a user: up to 15 significant digits, ',' as decimal separator, no
// thousands separator ("1234,5", "-0,01", "100").
QString floatToText(double v);

// Reads a number typed by a user. With a ',' the text is Brazilian ("1.234,56": dots must group
// thousands); without one a '.' is the decimal point ("1234.56"). Blanks around are ignored.
std::optional<double> textToFloat(const QString& text);

} // namespace vorta::dataset
