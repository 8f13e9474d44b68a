// Fields of a query's result (see field.h).
#include "field.h"

#include "error.h"
#include "format.h"
#include "money.h"
#include "query.h"

#include <cmath>

namespace vorta::dataset {

// Keeps only the query and the column index, not a value: reads and writes go through the query,
// so a Field shows whatever its current record holds.
Field::Field(Query* query, int index, const QString& name, FieldType type)
    : query_(query), index_(index), name_(name), type_(type) {}

Value Field::value() const {
    return query_->fieldValue(index_);
}

Value Field::oldValue() const {
    return query_->fieldOldValue(index_);
}

QString Field::textOf(const Value& v) {
    switch (v.kind()) {
    case server::ValueKind::Null:
        return QString();
    case server::ValueKind::Integer:
        return QString::number(v.toInt());
    case server::ValueKind::Double:
        // The empty format asks for the plain text of the number, without a display mask.
        return formatValue(QString(), v);
    case server::ValueKind::Text:
    case server::ValueKind::Date:
        return v.toString();
    case server::ValueKind::Blob:
        return QString::fromUtf8(v.toBlob());
    }
    return QString();
}

// Null reads as 0. Text is tried with textToFloat() first, then with the value's own conversion,
// and the error is thrown only when both fail.
double Field::asFloat() const {
    const Value v = value();
    if (v.isNull()) return 0;
    if (v.isNumber()) return v.toDouble();
    if (v.kind() == server::ValueKind::Text) {
        if (auto d = textToFloat(v.toString())) return *d;
    }
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok)
        throw Error(QStringLiteral("%1: o valor '%2' do campo '%3' não é um número válido")
                        .arg(query_->name(), textOf(v), name_));
    return d;
}

qint64 Field::asInteger() const {
    const Value v = value();
    if (v.isNull()) return 0;
    // Returned directly, since a detour through double would lose digits beyond 2^53.
    if (v.kind() == server::ValueKind::Integer) return v.toInt();
    const double d = asFloat();
    // Rounds to the nearest integer, halves away from zero: 2.5 gives 3 and -2.5 gives -3.
    return static_cast<qint64>(std::llround(d));
}

qint64 Field::asCents() const {
    const Value v = value();
    if (v.isNull()) return 0;
    if (v.kind() == server::ValueKind::Integer) {
        const qint64 i = v.toInt();
        // The limit keeps the multiplication below from overflowing: 90,000,000,000,000,000 times
        // 100 is 9.0e18, just under the qint64 maximum of about 9.22e18.
        if (i > 90'000'000'000'000'000LL || i < -90'000'000'000'000'000LL)
            throw Error(QStringLiteral("%1: o valor do campo '%2' excede o limite de valores monetários")
                            .arg(query_->name(), name_));
        return i * 100;
    }
    if (v.kind() == server::ValueKind::Double) return money::toCents(*Decimal::fromValue(v));
    // Text and the remaining kinds go through asFloat(), so content that is no number throws the
    // same error there.
    return money::toCents(asFloat());
}

// Null gives an invalid QDateTime. Other kinds try the value's own conversion first and
// parseUserDate() second, and throw if neither yields a valid date.
QDateTime Field::asDateTime() const {
    const Value v = value();
    if (v.isNull()) return QDateTime();
    if (v.kind() == server::ValueKind::Date) return v.toDateTime();
    bool ok = false;
    QDateTime d = v.toDateTime(&ok);
    if (!ok || !d.isValid()) {
        d = server::parseUserDate(v.toString());
        if (!d.isValid())
            throw Error(QStringLiteral("%1: o valor '%2' do campo '%3' não é uma data válida")
                            .arg(query_->name(), textOf(v), name_));
    }
    return d;
}

// Brings a value to the field's type before it is stored. Null passes for every type, blank text
// clears number and date fields, and what cannot be converted throws an error naming the query and
// the field.
Value Field::convert(const Value& v) const {
    if (v.isNull()) return v;
    // Builds the error without throwing it, so that each case shows its own throw and visibly ends
    // there.
    const auto bad = [&](const QString& what) {
        return Error(QStringLiteral("%1: '%2' não é %3 válido para o campo '%4'")
                         .arg(query_->name(), textOf(v), what, name_));
    };
    switch (type_) {
    case FieldType::Integer:
    case FieldType::Float:
        if (v.isNumber()) return v;
        if (v.kind() == server::ValueKind::Text) {
            if (v.toString().trimmed().isEmpty()) return Value();
            if (auto d = textToFloat(v.toString())) {
                // Text in an Integer field is rounded, so 2.5 becomes 3. In a Float field a whole
                // number below kExactIntegerLimit is stored as an integer, so 10.0 becomes 10,
                // while 2.5 stays a double.
                if (type_ == FieldType::Integer ||
                    (std::floor(*d) == *d && std::fabs(*d) < server::kExactIntegerLimit))
                    return Value(static_cast<std::int64_t>(std::llround(*d)));
                return Value(*d);
            }
        }
        throw bad(QStringLiteral("um número"));
    case FieldType::DateTime:
        if (v.kind() == server::ValueKind::Date) return v;
        if (v.kind() == server::ValueKind::Text) {
            if (v.toString().trimmed().isEmpty()) return Value();
            const QDateTime d = server::parseUserDate(v.toString().trimmed());
            if (d.isValid()) return Value(d);
        }
        throw bad(QStringLiteral("uma data"));
    case FieldType::String:
        // Empty text is stored as null, as Oracle does, so a string field does not distinguish the
        // two. Text of blanks only is kept as it is.
        if (v.kind() == server::ValueKind::Text) return v.toString().isEmpty() ? Value() : v;
        return Value(textOf(v));
    case FieldType::Blob:
        if (v.kind() == server::ValueKind::Blob) return v.toBlob().isEmpty() ? Value() : v;
        if (v.kind() == server::ValueKind::Text) return Value::blob(v.toString().toUtf8());
        throw bad(QStringLiteral("um conteúdo binário"));
    case FieldType::Unknown:
        break;
    }
    return v;
}

// The other setters and clear() end here, so convert() is applied to every value written through a
// Field.
void Field::setValue(const Value& v) {
    query_->setFieldValue(index_, convert(v));
}

void Field::setAsString(const QString& v) {
    setValue(Value(v));
}

void Field::setAsFloat(double v) {
    setValue(Value(v));
}

void Field::setAsInteger(qint64 v) {
    setValue(Value(static_cast<std::int64_t>(v)));
}

void Field::setAsDateTime(const QDateTime& v) {
    // An invalid date clears the field instead of raising an error.
    setValue(v.isValid() ? Value(v) : Value());
}

void Field::setAsBlob(const QByteArray& v) {
    setValue(Value::blob(v));
}

void Field::clear() {
    setValue(Value());
}

// The flag exists for blob fields only: other types answer false, and setModified() ignores them.
bool Field::modified() const {
    return isBlob() && query_->fieldBlobModified(index_);
}

void Field::setModified(bool m) {
    if (isBlob()) query_->setFieldBlobModified(index_, m);
}

QString Field::displayText() const {
    return displayText(value());
}

QString Field::displayText(const Value& v) const {
    if (v.isNull()) return QString();
    // The mask applies to number fields only; without one, or for other types, the text is that of
    // textOf().
    if (!displayFormat_.isEmpty() && (type_ == FieldType::Float || type_ == FieldType::Integer)) {
        // Integers are formatted as Decimal and not as double, so large values keep all their
        // digits. This test must precede isNumber().
        if (v.kind() == server::ValueKind::Integer)
            return formatDecimal(displayFormat_, Decimal::fromInteger(v.toInt()));
        if (v.isNumber()) return formatValue(displayFormat_, v);
        if (v.kind() == server::ValueKind::Text) {
            if (auto d = textToFloat(v.toString())) return formatFloat(displayFormat_, *d);
        }
        // Last attempt for text that textToFloat() did not accept and for other kinds; a failure
        // throws instead of showing a wrong number.
        bool ok = false;
        const double d = v.toDouble(&ok);
        if (!ok)
            throw Error(QStringLiteral("%1: o valor '%2' do campo '%3' não é um número válido")
                            .arg(query_->name(), textOf(v), name_));
        return formatFloat(displayFormat_, d);
    }
    return textOf(v);
}

} // namespace vorta::dataset
