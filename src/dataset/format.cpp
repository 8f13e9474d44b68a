// Display formats and number texts with Brazilian separators (see format.h).
#include "format.h"

#include <QStringList>
#include <cmath>

namespace vorta::dataset {

namespace {

// Turns numbers into text with ',' decimals and '.' thousands, and reads such text back. Doubles,
// cents, integers and server values first become a Decimal, a sign plus two digit strings, so
// rounding and grouping work on characters alone. formatDecimal splits a format at its semicolons,
// parses the chosen part into a Section and lets applySection merge it with the digits.
// textToFloat goes the opposite way without a Decimal: it checks the typed text, rewrites it in
// machine form and leaves the conversion to Qt.
QString stripLeadingZeros(const QString& s) {
    int i = 0;
    while (i < s.size() - 1 && s[i] == QLatin1Char('0'))
        ++i;
    return s.mid(i);
}

// Unlike stripLeadingZeros this may empty the string: "00" becomes "", the form in which Decimal
// keeps the fraction of a whole number.
QString stripTrailingZeros(QString s) {
    while (!s.isEmpty() && s.back() == QLatin1Char('0'))
        s.chop(1);
    return s;
}

// Adds one unit in the last place of a digit string; returns the carry-out.
bool incrementDigits(QString& digits) {
    // Works from the last digit leftwards: "1299" becomes "1300" and stops at the 2, while "999"
    // becomes "000" and returns true, so the caller has to prepend the 1.
    for (int i = digits.size() - 1; i >= 0; --i) {
        if (digits[i] == QLatin1Char('9')) {
            digits[i] = QLatin1Char('0');
        } else {
            digits[i] = QChar(digits[i].unicode() + 1);
            return false;
        }
    }
    return true;
}

// One parsed section of a display format. Literal text before the first placeholder, point or
// comma goes to prefix; all later literal text goes to suffix, even if it stood between digits.
struct Section {
    QString prefix;
    QString suffix;
    int minInt = 0;  // forced integer digits
    int minFrac = 0; // forced fraction digits
    int maxFrac = 0; // fraction placeholders
    bool thousands = false;
    bool hasNumber = false;
};

// Quotes stay in the pieces because parseSection needs them to tell literals from placeholders; a
// ';' inside quotes does not split. The list has at least one entry, so sections[0] exists even
// for an empty format.
QStringList splitSections(const QString& format) {
    QStringList out;
    QString cur;
    QChar quote;
    for (QChar c : format) {
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
            cur += c;
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
            cur += c;
        } else if (c == QLatin1Char(';')) {
            out << cur;
            cur.clear();
        } else {
            cur += c;
        }
    }
    out << cur;
    return out;
}

// "R$ #,##0.00" gives prefix "R$ ", four integer placeholders with the first '0' at index 3, hence
// minInt 1, then minFrac and maxFrac 2 and thousands on.
Section parseSection(const QString& s) {
    Section sec;
    int intPlaceholders = 0;
    int firstZero = -1; // index among integer placeholders
    bool afterPoint = false;
    int fracCount = 0;
    QChar quote;
    for (QChar c : s) {
        // Inside quotes every character is literal, '0', '.' and the other kind of quote included;
        // the enclosing quotes themselves are dropped.
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                (sec.hasNumber ? sec.suffix : sec.prefix) += c;
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
        } else if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            sec.hasNumber = true;
            if (!afterPoint) {
                // Only the first '0' matters, since it forces every integer position to its right:
                // "0##" yields minInt 3 and prints 7 as "007".
                if (c == QLatin1Char('0') && firstZero < 0) firstZero = intPlaceholders;
                ++intPlaceholders;
            } else {
                ++fracCount;
                // The last '0' decides how many fraction digits are forced: "0.0##" gives minFrac
                // 1 and maxFrac 3, "0.0#0" gives 3 for both.
                if (c == QLatin1Char('0')) sec.minFrac = fracCount;
            }
        } else if (c == QLatin1Char('.')) {
            sec.hasNumber = true;
            afterPoint = true;
        } else if (c == QLatin1Char(',')) {
            sec.hasNumber = true;
            sec.thousands = true;
        } else {
            (sec.hasNumber ? sec.suffix : sec.prefix) += c;
        }
    }
    sec.maxFrac = fracCount;
    sec.minInt = firstZero < 0 ? 0 : intPlaceholders - firstZero;
    return sec;
}

// Expects a magnitude and prints no sign; formatDecimal adds one where needed. With
// "###,###,##0.00", 1234567.5 becomes "1.234.567,50".
QString applySection(const Section& sec, const Decimal& absValue) {
    if (!sec.hasNumber) return sec.prefix + sec.suffix;
    const Decimal r = absValue.rounded(sec.maxFrac);
    // A lone "0" is dropped so that only minInt can bring it back: 0.5 reads ",5" under "#.##" but
    // "0,50" under "0.00".
    QString integer = r.integer == QLatin1String("0") ? QString() : r.integer;
    while (integer.size() < sec.minInt)
        integer.prepend(QLatin1Char('0'));
    if (sec.thousands && integer.size() > 3) {
        QString grouped;
        const int n = integer.size();
        for (int i = 0; i < n; ++i) {
            // A dot goes in wherever the digits still to come are a multiple of three: for seven
            // digits at i = 1 and i = 4.
            if (i > 0 && (n - i) % 3 == 0) grouped += QLatin1Char('.');
            grouped += integer[i];
        }
        integer = grouped;
    }
    QString fraction = r.fraction;
    while (fraction.size() < sec.minFrac)
        fraction += QLatin1Char('0');
    QString out = sec.prefix + integer;
    if (!fraction.isEmpty()) out += QLatin1Char(',') + fraction;
    return out + sec.suffix;
}

} // namespace

Decimal Decimal::fromDouble(double v) {
    if (!std::isfinite(v) || v == 0) return Decimal();
    return fromText(server::formatNumber(v)).value_or(Decimal());
}

std::optional<Decimal> Decimal::fromText(const QString& text) {
    const auto n = server::ExactNumber::parse(text);
    if (!n) return std::nullopt;
    const QString s = n->toString();
    Decimal d;
    d.negative = s.startsWith(QLatin1Char('-'));
    const QString mag = d.negative ? s.mid(1) : s;
    const int point = mag.indexOf(QLatin1Char('.'));
    d.integer = point < 0 ? mag : mag.left(point);
    d.fraction = point < 0 ? QString() : mag.mid(point + 1);
    return d;
}

std::optional<Decimal> Decimal::fromValue(const Value& v) {
    // Must come before the other tests: a NaN or infinity yields a zero Decimal and not "no
    // number", so formatValue still enters its number branch and can print it with floatToText.
    if (v.kind() == server::ValueKind::Double && !std::isfinite(v.toDouble())) return Decimal();
    if (!v.isNumber()) return std::nullopt;
    if (const auto n = v.exactNumber()) return fromText(n->toString());
    return fromDouble(v.toDouble());
}

Decimal Decimal::fromCents(qint64 cents) {
    Decimal d;
    d.negative = cents < 0;
    // Work on the unsigned magnitude so that the most negative value does not overflow.
    const quint64 mag = cents < 0 ? quint64(0) - quint64(cents) : quint64(cents);
    d.integer = QString::number(mag / 100);
    const quint64 c = mag % 100;
    // Padding to two digits before trimming keeps the place value: 1205 cents give "05", while
    // 1250 give "50" and then "5".
    d.fraction = stripTrailingZeros(QStringLiteral("%1").arg(c, 2, 10, QLatin1Char('0')));
    return d;
}

Decimal Decimal::fromInteger(qint64 v) {
    Decimal d;
    d.negative = v < 0;
    // Negating as unsigned keeps the lowest qint64 representable, as in fromCents.
    const quint64 mag = v < 0 ? quint64(0) - quint64(v) : quint64(v);
    d.integer = QString::number(mag);
    return d;
}

Decimal Decimal::rounded(int decimals) const {
    if (decimals < 0) decimals = 0;
    if (fraction.size() <= decimals) return *this;
    Decimal r = *this;
    // The first dropped digit alone decides. For 2.675 at two decimals it is '5', so "267" becomes
    // "268" and is split again into "2" and "68".
    const bool up = fraction[decimals] >= QLatin1Char('5');
    QString kept = integer + fraction.left(decimals);
    // A carry out of the top digit lengthens the number: 9.995 goes from "999" to "000" to "1000",
    // which is 10.
    if (up && incrementDigits(kept)) kept.prepend(QLatin1Char('1'));
    r.integer = stripLeadingZeros(kept.left(kept.size() - decimals));
    if (r.integer.isEmpty()) r.integer = QStringLiteral("0");
    r.fraction = stripTrailingZeros(kept.right(decimals));
    // Keeps zero unsigned, so -0.004 rounded to two decimals is "0" and not "-0".
    if (r.isZero()) r.negative = false;
    return r;
}

bool Decimal::isZero() const {
    return integer == QLatin1String("0") && fraction.isEmpty();
}

QString Decimal::toString() const {
    QString s = negative ? QStringLiteral("-") : QString();
    s += integer;
    if (!fraction.isEmpty()) s += QLatin1Char('.') + fraction;
    return s;
}

QString formatDecimal(const QString& format, const Decimal& value) {
    if (format.isEmpty()) {
        QString s = value.toString();
        s.replace(QLatin1Char('.'), QLatin1Char(','));
        return s;
    }
    const QStringList sections = splitSections(format);
    Decimal absValue = value;
    absValue.negative = false;

    const Section positive = parseSection(sections[0]);
    // Tested at the positive section's precision, before the sign is looked at: -0.004 under
    // "0.00" counts as zero and prints "0,00" without a minus.
    const bool roundsToZero = absValue.rounded(positive.maxFrac).isZero();
    if (roundsToZero) {
        if (sections.size() > 2 && !sections[2].isEmpty())
            return applySection(parseSection(sections[2]), absValue);
        return applySection(positive, absValue);
    }
    if (value.negative) {
        // A negative section brings its own sign marks: -5 under "0.00;(0.00)" prints "(5,00)". An
        // absent or empty one falls back to the positive section with a minus before its prefix.
        if (sections.size() > 1 && !sections[1].isEmpty())
            return applySection(parseSection(sections[1]), absValue);
        return QLatin1Char('-') + applySection(positive, absValue);
    }
    return applySection(positive, absValue);
}

QString formatValue(const QString& format, const Value& value) {
    if (const auto d = Decimal::fromValue(value)) {
        if (format.isEmpty() && value.kind() == server::ValueKind::Double && !std::isfinite(value.toDouble()))
            return floatToText(value.toDouble());
        return formatDecimal(format, *d);
    }
    return value.toString();
}

QString formatFloat(const QString& format, double value) {
    if (format.isEmpty()) return floatToText(value);
    return formatDecimal(format, Decimal::fromDouble(value));
}

QString floatToText(double v) {
    if (std::isnan(v)) return QStringLiteral("NAN");
    if (std::isinf(v)) return v > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    return formatDecimal(QString(), Decimal::fromDouble(v));
}

std::optional<double> textToFloat(const QString& text) {
    QString s = text.trimmed();
    if (s.isEmpty()) return std::nullopt;
    QString sign;
    if (s.startsWith(QLatin1Char('-')) || s.startsWith(QLatin1Char('+'))) {
        if (s[0] == QLatin1Char('-')) sign = QStringLiteral("-");
        s = s.mid(1);
    }
    QString integer, fraction;
    const int comma = s.indexOf(QLatin1Char(','));
    if (comma >= 0) {
        // One ',' at most. It also settles what a dot means: in "1.234,56" it groups thousands,
        // whereas "1.234" alone is read as 1.234.
        if (s.indexOf(QLatin1Char(','), comma + 1) >= 0) return std::nullopt;
        integer = s.left(comma);
        fraction = s.mid(comma + 1);
        if (integer.contains(QLatin1Char('.'))) {
            const QStringList groups = integer.split(QLatin1Char('.'));
            for (int i = 0; i < groups.size(); ++i) {
                const int n = groups[i].size();
                // The first group may have one to three digits and later ones exactly three, so
                // "12.34,5" is refused instead of being read as 1234.5.
                if (n == 0 || n > 3 || (i > 0 && n != 3)) return std::nullopt;
            }
            integer.remove(QLatin1Char('.'));
        }
    } else {
        const int dot = s.indexOf(QLatin1Char('.'));
        if (dot >= 0) {
            if (s.indexOf(QLatin1Char('.'), dot + 1) >= 0) return std::nullopt;
            integer = s.left(dot);
            fraction = s.mid(dot + 1);
        } else {
            integer = s;
        }
    }
    // Either side may be empty, but not both: ",5" is 0.5 and "5," is 5, while "," or a bare sign
    // is no number.
    if (integer.isEmpty() && fraction.isEmpty()) return std::nullopt;
    // isDigit also accepts digits of other scripts, hence the ASCII limit. A second sign, inner
    // blanks and exponents fail here too.
    for (QChar c : integer + fraction)
        if (!c.isDigit() || c.unicode() > 127) return std::nullopt;
    bool ok = false;
    const QString machine = sign + (integer.isEmpty() ? QStringLiteral("0") : integer) +
                            (fraction.isEmpty() ? QString() : QLatin1Char('.') + fraction);
    const double v = machine.toDouble(&ok);
    if (!ok) return std::nullopt;
    return v;
}

} // namespace vorta::dataset
