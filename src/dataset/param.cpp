// Query parameters (see param.h).
#include "param.h"

#include "error.h"

#include <QFile>

namespace vorta::dataset {

// Names field types and dataset states for display, and stores the values given to a Param. The
// setters share three fields, value_, type_ and bound_; a setter named after a type imposes that
// type, while setValue only fills in a missing one. Whichever is used, bound_ turns true and stays
// so.
QString fieldTypeName(FieldType t) {
    switch (t) {
    case FieldType::String:
        return QStringLiteral("String");
    case FieldType::Integer:
        return QStringLiteral("Integer");
    case FieldType::Float:
        return QStringLiteral("Float");
    case FieldType::DateTime:
        return QStringLiteral("DateTime");
    case FieldType::Blob:
        return QStringLiteral("Blob");
    case FieldType::Unknown:
        break;
    }
    return QStringLiteral("Unknown");
}

// The words are Portuguese because they go into messages for the user, such as the one
// Query::setFieldValue throws outside edit and insert.
QString stateName(DataSetState s) {
    switch (s) {
    case DataSetState::Browse:
        return QStringLiteral("navegação");
    case DataSetState::Edit:
        return QStringLiteral("edição");
    case DataSetState::Insert:
        return QStringLiteral("inclusão");
    case DataSetState::Inactive:
        break;
    }
    return QStringLiteral("inativo");
}

void Param::setValue(const Value& v) {
    value_ = v;
    bound_ = true;
    // A type already known is kept, and the value is not converted to it. An inferred type sticks
    // as well: after an integer, a text leaves the type at Integer.
    if (type_ != FieldType::Unknown) return;
    switch (v.kind()) {
    case server::ValueKind::Integer:
        type_ = FieldType::Integer;
        break;
    case server::ValueKind::Double:
        type_ = FieldType::Float;
        break;
    case server::ValueKind::Text:
        type_ = FieldType::String;
        break;
    case server::ValueKind::Date:
        type_ = FieldType::DateTime;
        break;
    case server::ValueKind::Blob:
        type_ = FieldType::Blob;
        break;
    // Null says nothing about the type, so it stays Unknown and the next value that is not null
    // can still set it.
    case server::ValueKind::Null:
        break;
    }
}

void Param::setAsString(const QString& v) {
    type_ = FieldType::String;
    value_ = Value(v);
    bound_ = true;
}

void Param::setAsFloat(double v) {
    type_ = FieldType::Float;
    value_ = Value(v);
    bound_ = true;
}

void Param::setAsInteger(qint64 v) {
    type_ = FieldType::Integer;
    value_ = Value(static_cast<std::int64_t>(v));
    bound_ = true;
}

void Param::setAsDate(const QDate& v) {
    type_ = FieldType::DateTime;
    // An invalid date becomes null but still counts as bound; setAsDateTime does the same.
    value_ = v.isValid() ? Value(v) : Value();
    bound_ = true;
}

void Param::setAsDateTime(const QDateTime& v) {
    type_ = FieldType::DateTime;
    value_ = v.isValid() ? Value(v) : Value();
    bound_ = true;
}

void Param::setAsBlob(const QByteArray& v) {
    type_ = FieldType::Blob;
    value_ = Value::blob(v);
    bound_ = true;
}

void Param::loadFromFile(const QString& path) {
    QFile f(path);
    // Throws before anything is assigned, so a failed read leaves the previous value, type and
    // bound_ as they were.
    if (!f.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("Parâmetro %1: não foi possível ler o arquivo '%2': %3")
                        .arg(name_, path, f.errorString()));
    setAsBlob(f.readAll());
}

void Param::clear() {
    value_ = Value();
    bound_ = true;
}

} // namespace vorta::dataset
