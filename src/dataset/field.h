// Field: one column of a query's result, read and written through the query's current record.
// Old value (as read from the database), new value, typed accessors, display format and label,
// and the modified flag of blob fields.
#pragma once

#include "types.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace vorta::dataset {

class Query;

class Field {
public:
    Field(Query* query, int index, const QString& name, FieldType type);

    Query& query() const { return *query_; }
    int index() const { return index_; }
    QString fieldName() const { return name_; }
    FieldType dataType() const { return type_; }
    bool isBlob() const { return type_ == FieldType::Blob; }

    // Value of the current record (the edit buffer while editing); null without a record.
    Value value() const;
    // Value as read from the database for the current record; null for a new record.
    Value oldValue() const;
    bool isNull() const { return value().isNull(); }

    // Text as a user reads it: numbers with ',' decimals, dates "dd/mm/yyyy[ hh:mm:ss]", null "".
    QString asString() const { return textOf(value()); }
    double asFloat() const;
    qint64 asInteger() const;
    QDateTime asDateTime() const;
    QByteArray asBlob() const { return value().toBlob(); }
    // The value rounded to cents (money::toCents); 0 for null.
    qint64 asCents() const;

    // Writes need the query in edit or insert state; values are converted to the field's type
    // (a text typed into a number field is read with Brazilian separators). An empty text is null.
    void setValue(const Value& v);
    void setAsString(const QString& v);
    void setAsFloat(double v);
    void setAsInteger(qint64 v);
    void setAsDateTime(const QDateTime& v);
    void setAsBlob(const QByteArray& v);
    void clear();

    // Blob fields remember that they were written until the change is stored or discarded.
    bool modified() const;
    void setModified(bool m);

    QString displayFormat() const { return displayFormat_; }
    void setDisplayFormat(const QString& f) { displayFormat_ = f; }
    QString displayLabel() const { return displayLabel_.isEmpty() ? name_ : displayLabel_; }
    void setDisplayLabel(const QString& l) { displayLabel_ = l; }
    // asString, or for numbers with a display format the formatted text.
    QString displayText() const;
    // The same text for a value of this field in another record.
    QString displayText(const Value& v) const;

    // The user text of any value as this field shows it (used to compare old and new values).
    static QString textOf(const Value& v);

private:
    Value convert(const Value& v) const;

    Query* query_;
    int index_;
    QString name_;
    FieldType type_;
    QString displayFormat_;
    QString displayLabel_;
};

} // namespace vorta::dataset
