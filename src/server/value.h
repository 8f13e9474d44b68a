// Value: the small variant that carries data between the server, the data-access layer and the
// tools (null, integer, double, text, date-time, blob), with Oracle-like text conversions.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <variant>

namespace vorta::server {

// Below this magnitude a double holds every integer exactly (2^53 is about 9.007e15): a whole value
// under it is shown and stored as an integer.
constexpr double kExactIntegerLimit = 9e15;

enum class ValueKind { Null, Integer, Double, Text, Date, Blob };

class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}
    Value(int v) : v_(static_cast<std::int64_t>(v)) {}
    Value(long v) : v_(static_cast<std::int64_t>(v)) {}
    Value(long long v) : v_(static_cast<std::int64_t>(v)) {}
    Value(double v) : v_(v) {}
    Value(const QString& v) : v_(v) {}
    Value(const char* v) : v_(QString::fromUtf8(v)) {}
    Value(const QDateTime& v) : v_(v) {}
    Value(const QDate& v) : v_(QDateTime(v, QTime(0, 0))) {}
    static Value blob(const QByteArray& b) {
        Value r;
        r.v_ = b;
        return r;
    }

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

    bool operator==(const Value& o) const { return v_ == o.v_; }

private:
    std::variant<std::monostate, std::int64_t, double, QString, QDateTime, QByteArray> v_;
};

// Number text without exponent, shortest form that round-trips ("1.5", "100", "-0.01").
QString formatNumber(double d);
// Storage text of a date in the database: "yyyy-MM-dd hh:mm:ss".
QString dateToStorage(const QDateTime& d);
// Parses the storage text (also accepts "yyyy-MM-dd" and a 'T' separator); invalid on failure.
QDateTime storageToDate(const QString& s);
// Parses "dd/mm/yyyy", "dd/mm/yyyy hh:mm:ss", "yyyy-mm-dd", "yyyy-mm-dd hh:mm:ss".
QDateTime parseUserDate(const QString& s);

} // namespace vorta::server
