// Param: one named parameter of a query, with its declared type and value. Typed setters convert
// the value to the type the statement expects; a parameter never set binds NULL.
#pragma once

#include "types.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace vorta::dataset {

class Param {
public:
    explicit Param(const QString& name) : name_(name) {}

    QString name() const { return name_; }
    FieldType dataType() const { return type_; }
    void setDataType(FieldType t) { type_ = t; }

    // The value as it will be bound. A value set with setValue takes its type from its kind when
    // no type was declared.
    Value value() const { return value_; }
    void setValue(const Value& v);
    bool isNull() const { return value_.isNull(); }
    // True once a value (null included) has been given.
    bool bound() const { return bound_; }

    void setAsString(const QString& v);
    void setAsFloat(double v);
    void setAsInteger(qint64 v);
    void setAsDate(const QDate& v);
    void setAsDateTime(const QDateTime& v);
    void setAsBlob(const QByteArray& v);
    // Reads the whole file as a blob value; throws Error when it cannot be read.
    void loadFromFile(const QString& path);
    // Null value; the declared type stays.
    void clear();

    QString asString() const { return value_.toString(); }
    double asFloat() const { return value_.toDouble(); }
    qint64 asInteger() const { return value_.toInt(); }
    QDateTime asDateTime() const { return value_.toDateTime(); }
    QByteArray asBlob() const { return value_.toBlob(); }

private:
    QString name_;
    FieldType type_ = FieldType::Unknown;
    Value value_;
    bool bound_ = false;
};

} // namespace vorta::dataset
