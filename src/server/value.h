// Value: the small variant that carries data between the server, the data-access layer and the
// tools (null, integer, double, text, date-time, blob), with Oracle-like text conversions.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <optional>
#include <variant>

namespace vorta::server {

// Below this magnitude a double holds every integer exactly (2^53 is about 9.007e15): a whole value
// under it is shown and stored as an integer.
constexpr double kExactIntegerLimit = 9e15;

enum class ValueKind { Null, Integer, Double, Text, Date, Blob };

// An exact decimal number, units x 10^-scale, wide enough for any sum of amounts (38 digits). Sums,
// differences and rounding of amounts go through it, so that cents survive where a double would
// round them away.
struct ExactNumber {
    __int128 units = 0;
    int scale = 0;

    // Plain decimal text ("-12.340", "1e3", ".5"); nothing when it is no number or does not fit.
    static std::optional<ExactNumber> parse(const QString& text);
    // The decimal a double stands for (formatNumber); nothing for infinities, NaN and what does not fit.
    static std::optional<ExactNumber> fromDouble(double d);
    std::optional<ExactNumber> plus(const ExactNumber& o) const;
    ExactNumber negated() const { return {-units, scale}; }
    // Rounded (halves away from zero) or truncated to `digits` decimals; negative digits round
    // to tens, hundreds...
    ExactNumber rounded(int digits, bool truncate = false) const;
    // Without trailing fraction zeros.
    ExactNumber normalized() const;
    bool isIntegral() const { return normalized().scale == 0; }
    QString toString() const;
    double toDouble() const;
};

class Value;

class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}
    Value(int v) : v_(static_cast<std::int64_t>(v)) {}
    Value(long v) : v_(static_cast<std::int64_t>(v)) {}
    Value(long long v) : v_(static_cast<std::int64_t>(v)) {}
    Value(double v) : v_(Real(v)) {}
    Value(const QString& v) : v_(v) {}
    Value(const char* v) : v_(QString::fromUtf8(v)) {}
    // Dates are zone-less wall-clock values; one given in another time spec keeps its fields.
    Value(const QDateTime& v) : v_(v.timeSpec() == Qt::UTC ? v : QDateTime(v.date(), v.time(), Qt::UTC)) {}
    Value(const QDate& v) : v_(QDateTime(v, QTime(0, 0), Qt::UTC)) {}
    static Value blob(const QByteArray& b) {
        Value r;
        r.v_ = b;
        return r;
    }
    // A number known exactly: an integer when it is one (and fits), otherwise a double that also
    // keeps its exact decimal, which toString and exactNumber give back.
    static Value number(const ExactNumber& n);
    // A number text read exactly (as a server sends numeric values); a text Value when it is no number.
    static Value fromNumberText(const QString& text);

    ValueKind kind() const { return static_cast<ValueKind>(v_.index()); }
    bool isNull() const { return kind() == ValueKind::Null; }
    bool isNumber() const { return kind() == ValueKind::Integer || kind() == ValueKind::Double; }

    std::int64_t toInt(bool* ok = nullptr) const;
    double toDouble(bool* ok = nullptr) const;
    // Text form: numbers without exponent and with '.' as separator, dates as "dd/mm/yyyy" (with
    // " hh:mm:ss" when the time is not midnight), null as empty.
    QString toString() const;
    QDateTime toDateTime(bool* ok = nullptr) const;
    QByteArray toBlob() const;
    // The exact decimal of a number: integers as they are, a double as the decimal it was made
    // from (or, for a computed double, the one it stands for), a number text read exactly.
    std::optional<ExactNumber> exactNumber() const;

    bool operator==(const Value& o) const { return v_ == o.v_; }

private:
    // A double with, when known, the exact decimal it was made from (units x 10^-scale).
    struct Real {
        double d = 0;
        std::int64_t units = 0;
        int scale = -1; // -1: no exact decimal kept
        Real() = default;
        Real(double v) : d(v) {}
        bool operator==(const Real& o) const {
            return d == o.d && (scale < 0 || o.scale < 0 || (units == o.units && scale == o.scale));
        }
    };
    std::variant<std::monostate, std::int64_t, Real, QString, QDateTime, QByteArray> v_;
};

// Number text without exponent ("1.5", "100", "-0.01"): the decimal the double stands for. That is
// the shortest text that reads back as the same double, except that binary noise of a computation
// (0.1 + 0.2 is 0.30000000000000004) is dropped: a value within one unit of the double's last place,
// or half a unit of its 16th significant digit, of its 15-digit form shows that form. So amounts of
// 16 digits (19999999999999.98) keep their cents while 0.1 + 0.2 shows 0.3.
QString formatNumber(double d);
// A zone-less date and time, as the server keeps DATE values: held as UTC, so that building one
// never consults the local time zone (which costs a zone look-up per value and shifts or drops
// wall-clock times that fall in a daylight-saving gap).
inline QDateTime naiveDateTime(const QDate& d, const QTime& t = QTime(0, 0)) {
    return QDateTime(d, t, Qt::UTC);
}
// Storage text of a date in the database: "yyyy-MM-dd hh:mm:ss".
QString dateToStorage(const QDateTime& d);
// Parses the storage text (also accepts "yyyy-MM-dd" and a 'T' separator); invalid on failure.
QDateTime storageToDate(const QString& s);
// Parses "dd/mm/yyyy", "dd/mm/yyyy hh:mm:ss", "yyyy-mm-dd", "yyyy-mm-dd hh:mm:ss".
QDateTime parseUserDate(const QString& s);

} // namespace vorta::server
