// Value conversions and the date/number text forms shared by the server and its clients.
#include "value.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace vorta::server {

namespace {

// Converts values between exact decimals, doubles, text and dates. Number text goes through
// ExactNumber::parse into Value::number, which picks an integer or a double that carries its
// decimal; toString and exactNumber read that decimal back when it was kept. A double without one
// goes through formatNumber, which fromDouble also uses, so shown text and exact arithmetic agree.
// Decimals that do not fit come back as an empty optional, and unreadable dates as an invalid
// QDateTime, so callers must test the result.
constexpr int kMaxScale = 36;

// 10^n for n in 0..38.
__int128 powerOfTen(int n) {
    // 10^38 is the largest power of ten an __int128 holds (its maximum is about 1.7 x 10^38),
    // hence the limit on n.
    __int128 p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

bool timesPowerOfTen(__int128 u, int n, __int128* out) {
    // Zero can be scaled by any power; anything else times more than 10^38 cannot fit. The result
    // is true on success, the reverse of what the overflow builtin returns.
    if (n > 38) return u == 0 ? (*out = 0, true) : false;
    return !__builtin_mul_overflow(u, powerOfTen(n), out);
}

// Digits and decimal exponent of a double's scientific text ("d.ddde+XX", any number of digits).
void splitScientific(const QString& e, QString* digits, int* exponent) {
    const int ePos = e.indexOf(QLatin1Char('e'));
    *digits = e.left(ePos);
    // The sign goes too, so callers pass it to plainText separately: "-1.25e-03" gives digits
    // "125" and exponent -3.
    digits->remove(QLatin1Char('.'));
    digits->remove(QLatin1Char('-'));
    *exponent = e.mid(ePos + 1).toInt();
}

// Plain text of digits d1d2d3... with the decimal point after d1 moved by `exponent`.
QString plainText(bool negative, QString digits, int exponent) {
    while (digits.size() > 1 && digits.endsWith(QLatin1Char('0')))
        digits.chop(1);
    // The number of digits before the decimal point. For digits "125", exponent -3 gives 0.00125,
    // exponent 1 gives 12.5 and exponent 4 gives 12500.
    const int point = exponent + 1;
    QString s;
    if (point <= 0)
        s = QStringLiteral("0.") + QString(-point, QLatin1Char('0')) + digits;
    else if (point >= digits.size())
        s = digits + QString(point - digits.size(), QLatin1Char('0'));
    else
        s = digits.left(point) + QLatin1Char('.') + digits.mid(point);
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.'))) s.chop(1);
    }
    if (negative && s != QLatin1String("0")) s.prepend(QLatin1Char('-'));
    return s;
}

} // namespace

std::optional<ExactNumber> ExactNumber::parse(const QString& text) {
    static const QRegularExpression re(
        QStringLiteral(R"(^\s*([+-]?)(\d*)(?:\.(\d*))?(?:[eE]([+-]?\d{1,4}))?\s*$)"));
    const auto m = re.match(text);
    if (!m.hasMatch()) return std::nullopt;
    QString integer = m.captured(2), fraction = m.captured(3);
    // Every part of the pattern is optional, so blank text, a lone sign or a single point also
    // match and are turned away here.
    if (integer.isEmpty() && fraction.isEmpty()) return std::nullopt;
    // Trailing fraction zeros go before the 38-digit check, so they neither use up digits nor
    // raise the scale: "12.340" becomes units 1234, scale 2.
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    QString digits = integer + fraction;
    int i = 0;
    while (i < digits.size() && digits[i] == QLatin1Char('0'))
        ++i;
    digits = digits.mid(i);
    if (digits.size() > 38) return std::nullopt;
    ExactNumber n;
    for (QChar c : digits)
        n.units = n.units * 10 + (c.unicode() - '0');
    n.scale = int(fraction.size()) - m.captured(4).toInt();
    // A negative scale is folded into units, so a parsed number has a scale of 0 or more: "1.5e3"
    // has units 15 and scale 1 - 3 = -2, and becomes 1500 with scale 0.
    if (n.scale < 0) {
        if (!timesPowerOfTen(n.units, -n.scale, &n.units)) return std::nullopt;
        n.scale = 0;
    }
    if (n.scale > kMaxScale) return std::nullopt;
    if (m.captured(1) == QLatin1String("-")) n.units = -n.units;
    return n;
}

std::optional<ExactNumber> ExactNumber::fromDouble(double d) {
    if (!std::isfinite(d)) return std::nullopt;
    // Going through the text drops binary noise: 0.1 + 0.2 is read as 0.3, units 3 and scale 1.
    return parse(formatNumber(d));
}

std::optional<ExactNumber> ExactNumber::plus(const ExactNumber& o) const {
    ExactNumber a = *this, b = o;
    // Brings both to the larger scale, which loses no digits: 1.5 + 0.25 becomes 150 + 25 at scale
    // 2, or 1.75. Overflow gives nothing rather than a wrapped sum.
    if (a.scale < b.scale) std::swap(a, b);
    if (!timesPowerOfTen(b.units, a.scale - b.scale, &b.units)) return std::nullopt;
    ExactNumber r;
    r.scale = a.scale;
    if (__builtin_add_overflow(a.units, b.units, &r.units)) return std::nullopt;
    return r;
}

ExactNumber ExactNumber::rounded(int digits, bool truncate) const {
    if (digits >= scale) return *this;
    // Number of decimal digits to remove. 12.345 to 2 digits drops one: 12345 / 10 is 1234 with
    // rest 5, which rounds up to 12.35.
    const int drop = scale - digits;
    ExactNumber r;
    r.scale = std::max(digits, 0);
    if (drop > 38) return r; // every digit is gone, and less than half a unit is left
    const __int128 p = powerOfTen(drop);
    __int128 q = units / p;
    __int128 rest = units % p;
    if (rest < 0) rest = -rest;
    // Same as 2 * rest >= p, but doubling could overflow when p is 10^38. The direction comes from
    // units because q may already be 0, as when -0.5 rounds to -1.
    if (!truncate && rest >= p - rest) q += units < 0 ? -1 : 1;
    r.units = q;
    // Negative digits put the removed zeros back: 1250 at -2 gives q = 13 and then 1300, with
    // scale 0.
    if (digits < 0 && !timesPowerOfTen(q, -digits, &r.units)) r.units = q; // cannot happen below 10^38
    return r;
}

ExactNumber ExactNumber::normalized() const {
    ExactNumber r = *this;
    // Stops at scale 0, so the zeros of a whole number stay: 12.00 becomes 12, while 100 is
    // unchanged.
    while (r.scale > 0 && r.units % 10 == 0) {
        r.units /= 10;
        --r.scale;
    }
    if (r.units == 0) r.scale = 0;
    return r;
}

QString ExactNumber::toString() const {
    const ExactNumber n = normalized();
    // Negating as unsigned is defined even for the lowest __int128, whose magnitude has no signed
    // counterpart.
    unsigned __int128 mag = n.units < 0 ? -static_cast<unsigned __int128>(n.units) : n.units;
    QString digits;
    do {
        digits.prepend(QChar(char16_t('0' + int(mag % 10))));
        mag /= 10;
    } while (mag);
    if (n.scale > 0) {
        // Pads so that a digit stands before the point: units 5 with scale 2 becomes "005" and
        // then "0.05".
        if (digits.size() <= n.scale) digits.prepend(QString(n.scale - digits.size() + 1, QLatin1Char('0')));
        digits.insert(digits.size() - n.scale, QLatin1Char('.'));
    }
    if (n.units < 0) digits.prepend(QLatin1Char('-'));
    return digits;
}

double ExactNumber::toDouble() const {
    // Reading the decimal text rounds once; converting units and then dividing by a power of ten
    // could round twice.
    return toString().toDouble();
}

Value Value::number(const ExactNumber& exact) {
    const ExactNumber n = exact.normalized();
    if (n.scale == 0 && n.units > -static_cast<__int128>(kExactIntegerLimit) &&
        n.units < static_cast<__int128>(kExactIntegerLimit))
        return Value(static_cast<std::int64_t>(n.units));
    Real r(n.toDouble());
    // The decimal is kept only if units fit 64 bits. 9007199254740993 is over the integer limit
    // and d cannot hold it, yet units still give every digit back. Otherwise scale stays -1 and
    // just the double is left.
    if (n.scale <= 18 && n.units >= std::numeric_limits<std::int64_t>::min() &&
        n.units <= std::numeric_limits<std::int64_t>::max()) {
        r.units = static_cast<std::int64_t>(n.units);
        r.scale = n.scale;
    }
    Value v;
    v.v_ = r;
    return v;
}

Value Value::fromNumberText(const QString& text) {
    if (const auto n = ExactNumber::parse(text)) return number(*n);
    bool ok = false;
    // Reached by numbers that ExactNumber cannot hold, such as 1e-40, whose scale of 40 exceeds
    // kMaxScale; they keep only the double's precision.
    const double d = text.trimmed().toDouble(&ok);
    if (!ok) return Value(text);
    if (d == std::floor(d) && std::fabs(d) < kExactIntegerLimit) return Value(static_cast<std::int64_t>(d));
    return Value(d);
}

std::optional<ExactNumber> Value::exactNumber() const {
    switch (kind()) {
    case ValueKind::Integer:
        return ExactNumber{std::get<std::int64_t>(v_), 0};
    case ValueKind::Double: {
        const Real& r = std::get<Real>(v_);
        if (r.scale >= 0) return ExactNumber{r.units, r.scale};
        return ExactNumber::fromDouble(r.d);
    }
    case ValueKind::Text: {
        const QString s = std::get<QString>(v_).trimmed();
        if (auto n = ExactNumber::parse(s)) return n;
        // A single comma with no point is read as the decimal separator: "12,5" is 12.5, but
        // "1.234,56" gives nothing.
        if (s.count(QLatin1Char(',')) == 1 && !s.contains(QLatin1Char('.')))
            return ExactNumber::parse(QString(s).replace(QLatin1Char(','), QLatin1Char('.')));
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

std::int64_t Value::toInt(bool* ok) const {
    if (ok) *ok = true;
    switch (kind()) {
    case ValueKind::Integer:
        return std::get<std::int64_t>(v_);
    case ValueKind::Double:
        // llround takes halves away from zero, so 2.5 gives 3 and -2.5 gives -3.
        return static_cast<std::int64_t>(std::llround(std::get<Real>(v_).d));
    case ValueKind::Text: {
        bool k = false;
        double d = std::get<QString>(v_).trimmed().toDouble(&k);
        if (ok) *ok = k;
        return k ? static_cast<std::int64_t>(std::llround(d)) : 0;
    }
    default:
        if (ok) *ok = false;
        return 0;
    }
}

double Value::toDouble(bool* ok) const {
    if (ok) *ok = true;
    switch (kind()) {
    case ValueKind::Integer:
        return static_cast<double>(std::get<std::int64_t>(v_));
    case ValueKind::Double:
        return std::get<Real>(v_).d;
    case ValueKind::Text: {
        bool k = false;
        QString s = std::get<QString>(v_).trimmed();
        double d = s.toDouble(&k);
        // Second try with a decimal comma. "1.234,56" turns into "1.234.56" and still fails, which
        // sets ok to false and returns 0.
        if (!k) d = QString(s).replace(',', '.').toDouble(&k);
        if (ok) *ok = k;
        return k ? d : 0.0;
    }
    default:
        if (ok) *ok = false;
        return 0.0;
    }
}

QString Value::toString() const {
    switch (kind()) {
    case ValueKind::Null:
        return QString();
    case ValueKind::Integer:
        return QString::number(std::get<std::int64_t>(v_));
    case ValueKind::Double: {
        const Real& r = std::get<Real>(v_);
        if (r.scale >= 0) return ExactNumber{r.units, r.scale}.toString();
        return formatNumber(r.d);
    }
    case ValueKind::Text:
        return std::get<QString>(v_);
    case ValueKind::Date: {
        const QDateTime& d = std::get<QDateTime>(v_);
        if (d.time() == QTime(0, 0)) return d.toString("dd/MM/yyyy");
        return d.toString("dd/MM/yyyy hh:mm:ss");
    }
    case ValueKind::Blob:
        return QString::fromLatin1(std::get<QByteArray>(v_).toHex());
    }
    return QString();
}

QDateTime Value::toDateTime(bool* ok) const {
    QDateTime r;
    if (kind() == ValueKind::Date)
        r = std::get<QDateTime>(v_);
    else if (kind() == ValueKind::Text) {
        // The fixed-width storage form goes first; looser text such as "5/3/2024" is left to
        // parseUserDate. Kinds other than date and text give an invalid result.
        r = storageToDate(std::get<QString>(v_));
        if (!r.isValid()) r = parseUserDate(std::get<QString>(v_));
    }
    if (ok) *ok = r.isValid();
    return r;
}

QByteArray Value::toBlob() const {
    if (kind() == ValueKind::Blob) return std::get<QByteArray>(v_);
    if (kind() == ValueKind::Text) return std::get<QString>(v_).toUtf8();
    return QByteArray();
}

QString formatNumber(double d) {
    if (std::isnan(d) || std::isinf(d)) return QString::number(d);
    // Also turns -0.0 into "0", since the cast to an integer loses the sign.
    if (d == std::floor(d) && std::fabs(d) < kExactIntegerLimit)
        return QString::number(static_cast<qint64>(d));
    QString shortest;
    int exponent = 0;
    splitScientific(QString::number(d, 'e', QLocale::FloatingPointShortest), &shortest, &exponent);
    if (shortest.size() <= 15) return plainText(d < 0, shortest, exponent);
    QString fifteen;
    int exponent15 = 0;
    // 14 decimals after the leading digit make 15 significant digits. Rounding can carry into a
    // new power of ten (9.999999999999999 becomes 1.0e+01), so this form keeps its own exponent.
    const QString sci15 = QString::number(d, 'e', 14);
    splitScientific(sci15, &fifteen, &exponent15);
    const double a = std::fabs(d);
    const double noise = std::fabs(std::fabs(sci15.toDouble()) - a);
    const double ulp = std::nextafter(a, HUGE_VAL) - a;
    const double halfSixteenth = 0.5 * std::pow(10.0, exponent - 15);
    // For 0.1 + 0.2 the gap to 0.3 is one ulp, so "0.3" is shown. For 19999999999999.98 the
    // 15-digit form is 20000000000000, a gap of about 0.02 against a limit of 0.005, so the
    // shortest text stays.
    if (noise <= std::max(ulp, halfSixteenth)) return plainText(d < 0, fifteen, exponent15);
    return plainText(d < 0, shortest, exponent);
}

QString dateToStorage(const QDateTime& d) {
    // Every field has a fixed width because storageToDate reads them by position; milliseconds are
    // dropped.
    return d.toString("yyyy-MM-dd hh:mm:ss");
}

QDateTime storageToDate(const QString& s) {
    if (s.size() == 19 && s[4] == '-' && s[7] == '-' && (s[10] == ' ' || s[10] == 'T')) {
        QDate dt(s.mid(0, 4).toInt(), s.mid(5, 2).toInt(), s.mid(8, 2).toInt());
        QTime tm(s.mid(11, 2).toInt(), s.mid(14, 2).toInt(), s.mid(17, 2).toInt());
        if (dt.isValid() && tm.isValid() && s[13] == ':' && s[16] == ':') return naiveDateTime(dt, tm);
        return QDateTime();
    }
    if (s.size() == 10 && s[4] == '-' && s[7] == '-') {
        QDate dt(s.mid(0, 4).toInt(), s.mid(5, 2).toInt(), s.mid(8, 2).toInt());
        if (dt.isValid()) return naiveDateTime(dt);
    }
    return QDateTime();
}

QDateTime parseUserDate(const QString& in) {
    // Day comes first, so 03/04/2024 is 3 April. Both patterns number hour, minute and second as
    // groups 4 to 6, which lets the code below read the time the same way for either.
    static const QRegularExpression br(
        R"(^(\d{1,2})/(\d{1,2})/(\d{4})(?:\s+(\d{1,2}):(\d{2})(?::(\d{2}))?)?$)");
    static const QRegularExpression iso(
        R"(^(\d{4})-(\d{1,2})-(\d{1,2})(?:[ T](\d{1,2}):(\d{2})(?::(\d{2}))?)?$)");
    QString s = in.trimmed();
    auto m = br.match(s);
    int y, mo, d;
    if (m.hasMatch()) {
        d = m.captured(1).toInt();
        mo = m.captured(2).toInt();
        y = m.captured(3).toInt();
    } else {
        m = iso.match(s);
        if (!m.hasMatch()) return QDateTime();
        y = m.captured(1).toInt();
        mo = m.captured(2).toInt();
        d = m.captured(3).toInt();
    }
    QDate dt(y, mo, d);
    QTime tm(m.captured(4).isEmpty() ? 0 : m.captured(4).toInt(),
             m.captured(5).isEmpty() ? 0 : m.captured(5).toInt(),
             m.captured(6).isEmpty() ? 0 : m.captured(6).toInt());
    // The patterns check only the shape: 31/02/2024 matches but is no calendar date, so it ends
    // here.
    if (!dt.isValid() || !tm.isValid()) return QDateTime();
    return naiveDateTime(dt, tm);
}

} // namespace vorta::server
