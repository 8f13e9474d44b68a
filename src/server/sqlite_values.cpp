// Values between SQLite and the server: binding and reading typed values (dates travel as
// "yyyy-MM-dd hh:mm:ss" text), result column types, parameters by name.
#include "engine.h"

#include <functional>

namespace vorta::server {

// Tests the shape of "2024-01-31 08:30:00": exactly 19 bytes, dashes at 4 and 7, a space at 10,
// colons at 13 and 16, digits elsewhere. It does not check ranges, so month 99 also passes. The
// length test comes first, so t is not read unless it holds 19 bytes.
static bool looksLikeStorageDate(const unsigned char* t, int n) {
    if (n != 19) return false;
    for (int i = 0; i < 19; ++i) {
        bool digit = t[i] >= '0' && t[i] <= '9';
        if (i == 4 || i == 7) {
            if (t[i] != '-') return false;
        } else if (i == 10) {
            if (t[i] != ' ') return false;
        } else if (i == 13 || i == 16) {
            if (t[i] != ':') return false;
        } else if (!digit)
            return false;
    }
    return true;
}

// idx counts from 1, as SQLite numbers its parameters. The byte arrays here are locals that die at
// the end of their case, so SQLITE_TRANSIENT is needed to make SQLite take its own copy before the
// statement runs.
void bindValue(sqlite3_stmt* st, int idx, const Value& v) {
    switch (v.kind()) {
    case ValueKind::Null:
        sqlite3_bind_null(st, idx);
        break;
    case ValueKind::Integer:
        sqlite3_bind_int64(st, idx, v.toInt());
        break;
    case ValueKind::Double:
        sqlite3_bind_double(st, idx, v.toDouble());
        break;
    case ValueKind::Text: {
        QByteArray b = v.toString().toUtf8();
        // Empty text is bound as NULL, following Oracle, where '' is NULL. resultValue does the
        // same, so parameters and function results agree.
        if (b.isEmpty())
            sqlite3_bind_null(st, idx);
        else
            sqlite3_bind_text(st, idx, b.constData(), b.size(), SQLITE_TRANSIENT);
        break;
    }
    case ValueKind::Date: {
        QByteArray b = dateToStorage(v.toDateTime()).toUtf8();
        sqlite3_bind_text(st, idx, b.constData(), b.size(), SQLITE_TRANSIENT);
        break;
    }
    case ValueKind::Blob: {
        QByteArray b = v.toBlob();
        sqlite3_bind_blob(st, idx, b.constData(), b.size(), SQLITE_TRANSIENT);
        break;
    }
    }
}

// No declared type is available here, so the storage class and the shape of the text decide: any
// text that looks like a stored date becomes a Date, even if it was meant as plain text.
Value sqliteToValue(sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        return Value(static_cast<std::int64_t>(sqlite3_value_int64(v)));
    case SQLITE_FLOAT:
        return Value(sqlite3_value_double(v));
    case SQLITE_TEXT: {
        const unsigned char* t = sqlite3_value_text(v);
        // The length is asked for after the text: sqlite3_value_text may convert the value to
        // UTF-8, and the byte count must be that of the converted form.
        int n = sqlite3_value_bytes(v);
        // Latin-1 is enough for the date, since the shape test has let through only ASCII
        // characters.
        if (looksLikeStorageDate(t, n))
            return Value(storageToDate(QString::fromLatin1(reinterpret_cast<const char*>(t), n)));
        return Value(QString::fromUtf8(reinterpret_cast<const char*>(t), n));
    }
    case SQLITE_BLOB:
        return Value::blob(
            QByteArray(static_cast<const char*>(sqlite3_value_blob(v)), sqlite3_value_bytes(v)));
    default:
        return Value();
    }
}

// Mirrors bindValue case by case for the result of an SQL function; a change to how one kind is
// stored has to be made in both.
void resultValue(sqlite3_context* c, const Value& v) {
    switch (v.kind()) {
    case ValueKind::Null:
        sqlite3_result_null(c);
        break;
    case ValueKind::Integer:
        sqlite3_result_int64(c, v.toInt());
        break;
    case ValueKind::Double:
        sqlite3_result_double(c, v.toDouble());
        break;
    case ValueKind::Text: {
        QByteArray b = v.toString().toUtf8();
        if (b.isEmpty())
            sqlite3_result_null(c);
        else
            sqlite3_result_text(c, b.constData(), b.size(), SQLITE_TRANSIENT);
        break;
    }
    case ValueKind::Date: {
        QByteArray b = dateToStorage(v.toDateTime()).toUtf8();
        sqlite3_result_text(c, b.constData(), b.size(), SQLITE_TRANSIENT);
        break;
    }
    case ValueKind::Blob: {
        QByteArray b = v.toBlob();
        sqlite3_result_blob(c, b.constData(), b.size(), SQLITE_TRANSIENT);
        break;
    }
    }
}

// Matches fragments of the declared type, and the first match wins, so the order of the tests
// matters when a name holds several. VARCHAR2(20) is Text through CHAR, and DECIMAL(10,2) is
// Number through DEC. A null decl, which SQLite gives for an expression column, is Unknown.
TypeHint declTypeHint(const char* decl) {
    if (!decl) return TypeHint::Unknown;
    QByteArray d = QByteArray(decl).toUpper();
    if (d.contains("DATE") || d.contains("TIMESTAMP")) return TypeHint::Date;
    if (d.contains("BLOB") || d.contains("RAW")) return TypeHint::Blob;
    if (d.contains("CHAR") || d.contains("TEXT") || d.contains("CLOB")) return TypeHint::Text;
    if (d.contains("NUM") || d.contains("INT") || d.contains("REAL") || d.contains("FLOA") ||
        d.contains("DEC") || d.contains("DOUB"))
        return TypeHint::Number;
    return TypeHint::Unknown;
}

// Unknown becomes Text here and can no longer be told from a real text column; columnValue
// therefore takes a separate typeKnown flag.
ColumnType toColumnType(TypeHint h) {
    switch (h) {
    case TypeHint::Number:
        return ColumnType::Number;
    case TypeHint::Date:
        return ColumnType::Date;
    case TypeHint::Blob:
        return ColumnType::Blob;
    default:
        return ColumnType::Text;
    }
}

// The storage class of the cell decides first; type and typeKnown matter only for text. An integer
// stored in a date column therefore comes back as an integer.
Value columnValue(sqlite3_stmt* st, int col, ColumnType type, bool typeKnown) {
    switch (sqlite3_column_type(st, col)) {
    case SQLITE_NULL:
        return Value();
    case SQLITE_INTEGER:
        return Value(static_cast<std::int64_t>(sqlite3_column_int64(st, col)));
    case SQLITE_FLOAT:
        return Value(sqlite3_column_double(st, col));
    case SQLITE_BLOB:
        return Value::blob(QByteArray(static_cast<const char*>(sqlite3_column_blob(st, col)),
                                      sqlite3_column_bytes(st, col)));
    default: {
        const unsigned char* t = sqlite3_column_text(st, col);
        int n = sqlite3_column_bytes(st, col);
        // With a known Text column, "2024-01-31 08:30:00" stays a string; with a known Date column
        // or an unknown type it becomes a Date. This is stricter than sqliteToValue, which has no
        // column type to go by.
        if ((!typeKnown || type == ColumnType::Date) && looksLikeStorageDate(t, n))
            return Value(storageToDate(QString::fromLatin1(reinterpret_cast<const char*>(t), n)));
        if (typeKnown && type == ColumnType::Number) {
            // A number kept as text is read exactly, beyond what a double holds.
            return Value::fromNumberText(QString::fromUtf8(reinterpret_cast<const char*>(t), n));
        }
        return Value(QString::fromUtf8(reinterpret_cast<const char*>(t), n));
    }
    }
}

QString columnTypeName(ColumnType t) {
    switch (t) {
    case ColumnType::Number:
        return "number";
    case ColumnType::Date:
        return "date";
    case ColumnType::Blob:
        return "blob";
    default:
        return "text";
    }
}

// Ignores case and returns the first match when two columns share a name, or -1 when there is
// none.
int Result::columnIndex(const QString& name) const {
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].name.compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

Params::Params(std::initializer_list<std::pair<QString, Value>> init) {
    for (const auto& p : init)
        set(p.first, p.second);
}
void Params::set(const QString& name, const Value& v) {
    // One leading colon is dropped and the name upper-cased, so ":id" and "Id" both land under
    // "ID". The lookups below do not strip a colon and expect the name without it.
    QString n = name.startsWith(':') ? name.mid(1) : name;
    map_.insert(n.toUpper(), v);
}
bool Params::contains(const QString& name) const {
    return map_.contains(name.toUpper());
}
// Tries the name as given first, which spares an upper-cased copy when the caller already has one.
// nullptr means the parameter is absent, which value() cannot tell from one set to Null. The
// pointer leads into map_, so do not keep it across a call to set.
const Value* Params::find(const QString& upperName) const {
    auto it = map_.constFind(upperName);
    if (it == map_.constEnd()) it = map_.constFind(upperName.toUpper());
    return it == map_.constEnd() ? nullptr : &it.value();
}
Value Params::value(const QString& name) const {
    return map_.value(name.toUpper());
}
QStringList Params::names() const {
    return map_.keys();
}

// Walks the token tree depth first, so names come out upper-cased, once each, in order of first
// appearance: "a = :x AND b IN (:Y, :X)" gives X, Y.
QStringList parameterNames(const QString& sql) {
    QStringList out;
    std::function<void(const Seq&)> walk = [&](const Seq& s) {
        for (const Node& n : s) {
            if (n.type == Tok::Param && !out.contains(n.text.toUpper())) out << n.text.toUpper();
            if (n.type == Tok::Group) walk(n.kids);
        }
    };
    walk(parseSql(sql));
    return out;
}

} // namespace vorta::server
