// What a column can hold, checked where a value is written: VARCHAR2(n)/CHAR(n) lengths in
// characters (ORA-12899), NUMBER(p,s) rounded to its scale and refused past its precision
// (ORA-01438), and no infinity or NaN in any NUMBER column (ORA-01426).
#include "engine.h"

#include <cmath>

namespace vorta::server {

namespace {

void fail(sqlite3_context* c, int code, const QString& msg) {
    QByteArray t = Error(code, msg).text().toUtf8();
    sqlite3_result_error(c, t.constData(), t.size());
}

QString label(sqlite3_value* v) {
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)));
}

// Characters of UTF-8 text: every byte that does not continue a sequence starts one.
qint64 characters(const unsigned char* t, int n) {
    qint64 count = 0;
    for (int i = 0; i < n; ++i)
        if ((t[i] & 0xC0) != 0x80) ++count;
    return count;
}

// ora_check_length(value, n, label)
void checkLength(sqlite3_context* c, int, sqlite3_value** a) {
    const int type = sqlite3_value_type(a[0]);
    if (type == SQLITE_NULL || type == SQLITE_BLOB) {
        sqlite3_result_value(c, a[0]);
        return;
    }
    const qint64 max = sqlite3_value_int64(a[1]);
    const qint64 n = type == SQLITE_TEXT ? characters(sqlite3_value_text(a[0]), sqlite3_value_bytes(a[0]))
                                         : formatNumber(sqlite3_value_double(a[0])).size();
    if (n > max) {
        fail(c, 12899,
             QStringLiteral("value too large for column %1 (actual: %2, maximum: %3)")
                 .arg(label(a[2]))
                 .arg(n)
                 .arg(max));
        return;
    }
    sqlite3_result_value(c, a[0]);
}

// ora_check_number(value, precision, scale, label)
void checkNumber(sqlite3_context* c, int, sqlite3_value** a) {
    const Value v = sqliteToValue(a[0]);
    double d = 0;
    if (v.isNumber())
        d = v.toDouble();
    else if (v.kind() == ValueKind::Text) {
        bool ok = false;
        d = v.toDouble(&ok);
        if (!ok) { // not a number: the column's affinity decides, as before
            sqlite3_result_value(c, a[0]);
            return;
        }
    } else {
        sqlite3_result_value(c, a[0]);
        return;
    }
    if (!std::isfinite(d)) {
        fail(c, 1426, QStringLiteral("numeric overflow (%1)").arg(label(a[3])));
        return;
    }
    const int precision = sqlite3_value_int(a[1]);
    const int scale = sqlite3_value_int(a[2]);
    if (precision <= 0) { // NUMBER without precision: any finite number as given
        resultValue(c, v.kind() == ValueKind::Text ? Value(d) : v);
        return;
    }
    const double r = roundHalfAway(d, scale);
    if (std::fabs(r) >= std::pow(10.0, precision - scale)) {
        fail(c, 1438,
             QStringLiteral("value larger than specified precision allowed for this column %1")
                 .arg(label(a[3])));
        return;
    }
    if (r == std::floor(r) && std::fabs(r) < kExactIntegerLimit)
        sqlite3_result_int64(c, static_cast<sqlite3_int64>(r));
    else
        sqlite3_result_double(c, r);
}

} // namespace

void Engine::registerLimitFunctions() {
    sqlite3_create_function_v2(db, "ora_check_length", 3, SQLITE_UTF8 | SQLITE_DETERMINISTIC, this,
                               checkLength, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "ora_check_number", 4, SQLITE_UTF8 | SQLITE_DETERMINISTIC, this,
                               checkNumber, nullptr, nullptr, nullptr);
}

} // namespace vorta::server
