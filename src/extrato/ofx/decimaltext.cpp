// Number and date conversions of the statement readers (see decimaltext.h).
#include "extrato/ofx/decimaltext.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace vorta::extrato {

namespace {

// Turns the number and date text of a statement into values without losing cents. Parsing yields a
// double and, when the digits fit 64 bits, an integer mantissa with a power of ten. Amounts take
// their whole cents from that pair and are marked inexact when it gives none, with cents then
// rounded from the double. Sums stay in integers while both sides are exact. Text that does not
// convert gives an empty optional or a null date; nothing here throws an error of its own.
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// 10^n for n in 0..18.
constexpr qint64 kPow10[19] = {1,
                               10,
                               100,
                               1000,
                               10000,
                               100000,
                               1000000,
                               10000000,
                               100000000,
                               1000000000,
                               10000000000,
                               100000000000,
                               1000000000000,
                               10000000000000,
                               100000000000000,
                               1000000000000000,
                               10000000000000000,
                               100000000000000000,
                               1000000000000000000};

std::optional<qint64> roundedCents(double value) {
    const double c = std::round(value * 100.0);
    // Written as a negated test so that NaN is refused too. The bound lies below 2^63 (about
    // 9.22e18), which keeps the cast defined.
    if (!(std::fabs(c) < 9.0e18)) return std::nullopt;
    return static_cast<qint64>(c);
}

} // namespace

// Never rounds. 12.5 is 125 * 10^-1, so scaled(2) shifts by 1 and gives 1250; 1.234 is 1234 *
// 10^-3, and 1234 % 10 leaves 4, so there is no result.
std::optional<qint64> Decimal::scaled(int power) const {
    // Must come before the zero test: parseDecimal leaves the mantissa at 0 when the digits do not
    // fit.
    if (!mantissaFits) return std::nullopt;
    if (mantissa == 0) return 0;
    const long long shift = static_cast<long long>(exponent) + power;
    if (shift >= 0) {
        // A nonzero mantissa times 10^19 passes 64 bits; likewise no nonzero 64-bit mantissa
        // divides evenly by 10^19, hence the limit of -18 below.
        if (shift > 18) return std::nullopt;
        qint64 r;
        if (__builtin_mul_overflow(mantissa, kPow10[shift], &r)) return std::nullopt;
        return r;
    }
    if (shift < -18) return std::nullopt;
    const qint64 div = kPow10[-shift];
    if (mantissa % div != 0) return std::nullopt;
    return mantissa / div;
}

// Thousands separators are not understood: with ".,", "1.234,56" stops at the comma and gives
// nothing, while "1.234" is one and a fraction.
std::optional<Decimal> parseDecimal(QByteArrayView text, std::string_view separators) {
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end && *p == ' ')
        ++p;
    while (end > p && end[-1] == ' ')
        --end;

    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }

    // Significant digits go to a canonical "[-]d...de<exp>" text for the double (on the stack when
    // short), and to the mantissa while it fits.
    char small[96];
    std::string large;
    char* canonical = small;
    // The 24 spare characters hold the sign, the 'e' and the exponent's digits.
    const size_t capacity = static_cast<size_t>(end - p) + 24;
    if (capacity > sizeof small) {
        large.resize(capacity);
        canonical = large.data();
    }
    size_t length = 0;
    if (negative) canonical[length++] = '-';
    qint64 mantissa = 0;
    bool fits = true;
    long long exponent = 0;
    int digits = 0;
    bool seenSeparator = false;
    bool significant = false;
    // For "-0,050" the three digits after the comma bring the exponent to -3, the zeros before the
    // 5 are dropped, and the mantissa ends at 50: -50 * 10^-3.
    for (; p < end; ++p) {
        const char c = *p;
        if (isDigit(c)) {
            ++digits;
            if (seenSeparator) --exponent;
            if (c == '0' && !significant) continue;
            significant = true;
            canonical[length++] = c;
            // After an overflow the mantissa is meaningless and no longer touched; the canonical
            // text still collects every digit for the double.
            if (fits && (__builtin_mul_overflow(mantissa, qint64(10), &mantissa) ||
                         __builtin_add_overflow(mantissa, qint64(c - '0'), &mantissa)))
                fits = false;
        } else if (separators.find(c) != std::string_view::npos && !seenSeparator) {
            seenSeparator = true;
        } else {
            break;
        }
    }
    if (digits == 0) return std::nullopt;

    if (p < end && (*p == 'e' || *p == 'E')) {
        ++p;
        bool expNegative = false;
        if (p < end && (*p == '+' || *p == '-')) {
            expNegative = *p == '-';
            ++p;
        }
        if (p == end || !isDigit(*p)) return std::nullopt;
        // Capped at 10^9 so that a long run of exponent digits cannot overflow; the range test
        // further down refuses such a value unless the number is zero.
        long long e = 0;
        for (; p < end && isDigit(*p); ++p)
            e = std::min<long long>(e * 10 + (*p - '0'), 1000000000LL);
        exponent += expNegative ? -e : e;
    }
    if (p != end) return std::nullopt;

    Decimal d;
    // Zero returns before the exponent is looked at, so "0e999999999" is a plain zero. The sign
    // survives only in the double.
    if (!significant) {
        d.value = negative ? -0.0 : 0.0;
        return d;
    }
    if (std::fabs(static_cast<double>(exponent)) > 1e8) return std::nullopt;
    double value = 0;
    constexpr qint64 kExactInDouble = qint64(1) << 53;
    if (fits && mantissa < kExactInDouble && exponent >= -22 && exponent <= 22) {
        // Both factors are exact doubles, so one multiplication or division rounds correctly.
        static constexpr double kPowers[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                               1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                               1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
        const auto m = static_cast<double>(mantissa);
        value = exponent >= 0 ? m * kPowers[exponent] : m / kPowers[-exponent];
        if (negative) value = -value;
    } else {
        canonical[length++] = 'e';
        const auto exp = std::to_chars(canonical + length, canonical + capacity, exponent);
        // A result too large or too small for a double, such as 1e400, comes back as a range error
        // and gives nothing.
        const auto res = std::from_chars(canonical, exp.ptr, value);
        if (res.ec != std::errc()) return std::nullopt;
    }
    if (!std::isfinite(value)) return std::nullopt;
    d.value = value;
    d.mantissaFits = fits && exponent >= std::numeric_limits<int>::min() / 2 &&
                     exponent <= std::numeric_limits<int>::max() / 2;
    if (d.mantissaFits) {
        d.mantissa = negative ? -mantissa : mantissa;
        d.exponent = static_cast<int>(exponent);
    }
    return d;
}

Amount Amount::fromCents(qint64 cents) {
    return Amount{static_cast<double>(cents) / 100.0, cents, true};
}

// "1,50" gives exactly 150 cents. "10,009" has a finer fraction: the value stays 10.009, cents are
// rounded to 1001 and exact is false. When even the rounded cents do not fit, cents is 0, so an
// inexact amount must be judged by its value.
Amount Amount::fromUnits(const Decimal& d) {
    if (const auto c = d.scaled(2)) return Amount{d.value, *c, true};
    const auto c = roundedCents(d.value);
    return Amount{d.value, c.value_or(0), false};
}

// The digits already count cents: "000012345" becomes 123.45.
Amount Amount::fromCentsField(const Decimal& d) {
    if (const auto c = d.scaled(0)) return fromCents(*c);
    const double v = d.value / 100.0;
    const auto c = roundedCents(v);
    return Amount{v, c.value_or(0), false};
}

Amount Amount::negated() const {
    // The lowest 64-bit integer has no positive counterpart, so only the double is kept.
    if (cents == std::numeric_limits<qint64>::min()) return Amount{-value, 0, false};
    return Amount{-value, -cents, exact};
}

// 0.10 plus 0.20 is summed as 10 + 20 = 30 cents, free of binary drift. One inexact term makes the
// total, and every total built on it, inexact.
Amount Amount::plus(const Amount& other) const {
    qint64 sum;
    if (exact && other.exact && !__builtin_add_overflow(cents, other.cents, &sum)) return fromCents(sum);
    const double v = value + other.value;
    const auto c = roundedCents(v);
    return Amount{v, c.value_or(0), false};
}

QString Amount::toText() const {
    if (!exact) return shortestText(value);
    // The sign is kept apart because whole units lose it: -5 cents is 0 units and 05, printed
    // "-0.05".
    const bool negative = cents < 0;
    // Magnitude as unsigned so that the most negative value prints too.
    const quint64 magnitude = negative ? 0 - static_cast<quint64>(cents) : static_cast<quint64>(cents);
    return QStringLiteral("%1%2.%3")
        .arg(negative ? QStringLiteral("-") : QString())
        .arg(magnitude / 100)
        .arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}

bool withinItemLimit(const Amount& a) {
    if (a.exact) return a.cents >= -kItemLimitCents && a.cents <= kItemLimitCents;
    // A finer fraction is rounded to cents when written: it must round within the limit.
    return std::isfinite(a.value) && std::fabs(a.value) < 9999999999999.995;
}

// Unlike parseDecimal, refuses trailing blanks. The digits are gathered as a positive number and
// negated last, so the lowest 64-bit integer is refused as an overflow.
std::optional<qint64> parseInteger(QByteArrayView text) {
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end && *p == ' ')
        ++p;
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    if (p == end) return std::nullopt;
    qint64 v = 0;
    for (; p < end; ++p) {
        if (!isDigit(*p)) return std::nullopt;
        if (__builtin_mul_overflow(v, qint64(10), &v) || __builtin_add_overflow(v, qint64(*p - '0'), &v))
            return std::nullopt;
    }
    return negative ? -v : v;
}

QDate makeDate(qint64 year, qint64 month, qint64 day) {
    // Checked in 64 bits before narrowing to int, so that a huge number cannot wrap into a
    // plausible date. QDate then refuses days such as 30 February.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return {};
    const QDate d(static_cast<int>(year), static_cast<int>(month), static_cast<int>(day));
    return d.isValid() ? d : QDate();
}

QString shortestText(double value) {
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace vorta::extrato
