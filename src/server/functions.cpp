// The Oracle built-in functions as SQLite functions (ora_*), with Oracle's NULL rules: an empty text
// result is NULL, and numbers and dates turn into text the way the server's national settings say.
#include "engine.h"

#include <QRegularExpression>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace vorta::server {

namespace {

// The engine is the user data that registerFunctions gives to the ora_* functions of its table.
// The routines carry a pair instead and the sum carries nothing, so this must not be called from
// those.
Engine& eng(sqlite3_context* c) {
    return *static_cast<Engine*>(sqlite3_user_data(c));
}

// SQLite hands back an error as text, so the Oracle number travels in the "ORA-nnnnn: " prefix
// until Engine::fail parses it. SQLite copies the text, so the local array may go. This does not
// leave the calling function: each caller returns at once, or a later result would replace the
// error.
void fail(sqlite3_context* c, int code, const QString& msg) {
    QByteArray t = Error(code, msg).text().toUtf8();
    sqlite3_result_error(c, t.constData(), t.size());
}

// A date becomes its day alone, without the time. Callers that want formatNumber for a Double test
// for that kind before coming here.
QString textOf(const Value& v) {
    if (v.kind() == ValueKind::Date) return v.toDateTime().toString("dd/MM/yyyy");
    return v.toString();
}

// Reads numbers and numeric text; a null, a date or other kinds give false. The value in out
// counts only when the result is true.
bool numberOf(const Value& v, double* out) {
    bool ok = false;
    if (v.isNumber()) {
        *out = v.toDouble();
        return true;
    }
    if (v.kind() == ValueKind::Text) {
        *out = v.toDouble(&ok);
        return ok;
    }
    return false;
}

using Fn = void (*)(sqlite3_context*, int, sqlite3_value**);

QList<Value> args(int n, sqlite3_value** a) {
    QList<Value> r;
    r.reserve(n);
    for (int i = 0; i < n; ++i)
        r << sqliteToValue(a[i]);
    return r;
}

// Takes any number of arguments. Doubles go through formatNumber and the rest through textOf, so a
// date is joined as dd/MM/yyyy.
void f_concat(sqlite3_context* c, int n, sqlite3_value** a) {
    QString out;
    for (const Value& v : args(n, a)) {
        if (v.kind() == ValueKind::Double)
            out += formatNumber(v.toDouble());
        else
            out += textOf(v);
    }
    resultValue(c, Value(out));
}

// The kinds decide the comparison: a number on either side makes it numeric, else a date on either
// side makes it a date comparison, else it is text. So 10 against the text "9" compares as numbers
// and gives 1. When the other side cannot be read that way, ok is false and the returned 0 means
// nothing. Nulls are the caller's to handle first.
int compareOracle(const Value& x, const Value& y, bool* ok) {
    *ok = true;
    double dx, dy;
    if (x.isNumber() || y.isNumber()) {
        if (numberOf(x, &dx) && numberOf(y, &dy)) return dx < dy ? -1 : (dx > dy ? 1 : 0);
        *ok = false;
        return 0;
    }
    if (x.kind() == ValueKind::Date || y.kind() == ValueKind::Date) {
        QDateTime a = x.toDateTime(), b = y.toDateTime();
        if (!a.isValid() || !b.isValid()) {
            *ok = false;
            return 0;
        }
        return a < b ? -1 : (a > b ? 1 : 0);
    }
    // By character codes, case and accents included, not by the linguistic collation.
    int r = QString::compare(x.toString(), y.toString());
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

// Equality in which two NULLs are equal, unlike SQL's own "=": NULL with NULL gives 1, NULL with
// anything else 0, and the result itself is never NULL.
void f_deq(sqlite3_context* c, int, sqlite3_value** a) {
    Value x = sqliteToValue(a[0]), y = sqliteToValue(a[1]);
    if (x.isNull() || y.isNull()) {
        sqlite3_result_int(c, x.isNull() && y.isNull());
        return;
    }
    bool ok;
    int r = compareOracle(x, y, &ok);
    if (!ok) return fail(c, 1722, "invalid number");
    sqlite3_result_int(c, r == 0);
}

void f_sysdate(sqlite3_context* c, int, sqlite3_value**) {
    resultValue(c, Value(eng(c).now()));
}
void f_user(sqlite3_context* c, int, sqlite3_value**) {
    resultValue(c, Value(eng(c).session.user));
}

// A C++ exception must not pass through SQLite's C frames, so it is turned into an SQLite error
// here. The bare message goes to fail, which puts the prefix back.
void f_nextval(sqlite3_context* c, int, sqlite3_value** a) {
    try {
        QString name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(a[0])));
        sqlite3_result_int64(c, eng(c).nextval(name));
    } catch (const Error& e) {
        fail(c, e.code(), e.message());
    }
}

// Looks up the value this connection recorded and never advances the sequence. The name is put in
// upper case because the lookup is exact; with no entry yet the answer is ORA-08002.
void f_currval(sqlite3_context* c, int, sqlite3_value** a) {
    QString name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(a[0]))).toUpper();
    auto it = eng(c).currval.find(name);
    if (it == eng(c).currval.end())
        return fail(c, 8002,
                    QStringLiteral("sequence %1.CURRVAL is not yet defined in this session").arg(name));
    sqlite3_result_int64(c, *it);
}

// Cuts a date down to the unit named: for 17/05/2024 14:35:20, MM gives 01/05/2024 00:00, HH24
// gives 17/05/2024 14:00 and MI gives 14:35 of that day. An unknown unit returns an invalid date,
// which f_trunc reports as ORA-01898.
QDateTime truncDate(const QDateTime& d, const QString& fmtIn) {
    QString f = fmtIn.toUpper();
    if (f.isEmpty() || f == "DD" || f == "DDD" || f == "J") return naiveDateTime(d.date(), QTime(0, 0));
    if (f == "MM" || f == "MON" || f == "MONTH")
        return naiveDateTime(QDate(d.date().year(), d.date().month(), 1), QTime(0, 0));
    if (f == "YYYY" || f == "YEAR" || f == "YY" || f == "Y")
        return naiveDateTime(QDate(d.date().year(), 1, 1), QTime(0, 0));
    if (f == "HH" || f == "HH24") return naiveDateTime(d.date(), QTime(d.time().hour(), 0));
    if (f == "MI") return naiveDateTime(d.date(), QTime(d.time().hour(), d.time().minute()));
    return QDateTime();
}

void f_trunc(sqlite3_context* c, int n, sqlite3_value** a) {
    QList<Value> v = args(n, a);
    if (v[0].isNull()) return sqlite3_result_null(c);
    if (v[0].kind() == ValueKind::Date) {
        QDateTime r = truncDate(v[0].toDateTime(), n > 1 ? v[1].toString() : QString());
        if (!r.isValid()) return fail(c, 1898, "too many precision specifiers");
        return resultValue(c, Value(r));
    }
    int digits = n > 1 ? static_cast<int>(v[1].toInt()) : 0;
    // On the decimal digits: TRUNC(9999999999999.99, 1) is 9999999999999.9, never 10000000000000.
    if (const auto exact = v[0].exactNumber())
        return resultValue(c, Value::number(exact->rounded(digits, true)));
    // Values without an exact decimal form are cut in binary: 12.789 at 2 digits becomes 1278.9,
    // then 1278, then 12.78.
    double x;
    if (!numberOf(v[0], &x)) return fail(c, 1722, "invalid number");
    double p = std::pow(10.0, digits);
    double r = std::trunc(x * p) / p;
    // A whole result is returned as an SQLite integer, so that it reads as 12 and not 12.0. From
    // kExactIntegerLimit on it stays a double; the test also keeps the cast within range.
    if (r == std::floor(r) && std::fabs(r) < kExactIntegerLimit)
        sqlite3_result_int64(c, static_cast<qint64>(r));
    else
        sqlite3_result_double(c, r);
}

void f_round(sqlite3_context* c, int n, sqlite3_value** a) {
    QList<Value> v = args(n, a);
    if (v[0].isNull() || (n > 1 && v[1].isNull())) return sqlite3_result_null(c);
    if (v[0].kind() == ValueKind::Date) {
        QDateTime d = v[0].toDateTime();
        QDateTime r = naiveDateTime(d.date(), QTime(0, 0));
        // Noon itself goes up: 17/05 12:00:00 gives 18/05, while 11:59:59 gives 17/05.
        if (d.time() >= QTime(12, 0)) r = r.addDays(1);
        return resultValue(c, Value(r));
    }
    const int digits = n > 1 ? static_cast<int>(v[1].toInt()) : 0;
    if (const auto exact = v[0].exactNumber()) return resultValue(c, Value::number(exact->rounded(digits)));
    double x;
    if (!numberOf(v[0], &x)) return fail(c, 1722, "invalid number");
    double r = roundHalfAway(x, digits);
    if (r == std::floor(r) && std::fabs(r) < kExactIntegerLimit)
        sqlite3_result_int64(c, static_cast<qint64>(r));
    else
        sqlite3_result_double(c, r);
}

// Walks the format once, copying separators and replacing tokens matched without regard to case.
// Longer tokens are tried before their own beginnings (YYYY before YY, HH24 and HH12 before HH);
// otherwise the rest of the token would be read as unknown. Anything unknown sets ok to false, and
// f_to_char raises the error. On the 12-hour clock hours 0 and 12 both show as 12, and 13 as 01.
QString formatDate(const QDateTime& d, const QString& fmt, bool* ok) {
    *ok = true;
    QString out;
    QString f = fmt;
    int i = 0;
    // Moves past the token only when it matches, so a failed attempt leaves the place for the next
    // one.
    auto take = [&](const char* tok) {
        int l = static_cast<int>(strlen(tok));
        if (f.mid(i, l).compare(QLatin1String(tok), Qt::CaseInsensitive) == 0) {
            i += l;
            return true;
        }
        return false;
    };
    // Portuguese abbreviations, in capitals whatever the case of the format.
    static const char* months[] = {"JAN", "FEV", "MAR", "ABR", "MAI", "JUN",
                                   "JUL", "AGO", "SET", "OUT", "NOV", "DEZ"};
    bool fm = false;
    // FM switches the leading zeros off, and a second FM switches them on again: with FMDD/MM the
    // 5th of March is 5/3, with FMDD/FMMM it is 5/03.
    auto pad = [&](int v, int w) {
        return fm ? QString::number(v) : QString::number(v).rightJustified(w, '0');
    };
    while (i < f.size()) {
        if (take("FM"))
            fm = !fm;
        else if (take("YYYY"))
            out += pad(d.date().year(), 4);
        else if (take("YY"))
            out += pad(d.date().year() % 100, 2);
        else if (take("MM"))
            out += pad(d.date().month(), 2);
        else if (take("MON"))
            out += months[d.date().month() - 1];
        else if (take("DD"))
            out += pad(d.date().day(), 2);
        else if (take("HH24"))
            out += pad(d.time().hour(), 2);
        else if (take("HH12") || take("HH"))
            out += pad(d.time().hour() % 12 == 0 ? 12 : d.time().hour() % 12, 2);
        else if (take("MI"))
            out += pad(d.time().minute(), 2);
        else if (take("SS"))
            out += pad(d.time().second(), 2);
        else if (f[i] == '"') {
            // Text between double quotes is copied as it stands, without the quotes; a quote that
            // is never closed makes the format invalid.
            int e = f.indexOf('"', i + 1);
            if (e < 0) {
                *ok = false;
                return QString();
            }
            out += f.mid(i + 1, e - i - 1);
            i = e + 1;
        } else if (QStringLiteral("/-:., ;").contains(f[i]))
            out += f[i++];
        else {
            *ok = false;
            return QString();
        }
    }
    return out;
}

// Oracle number formats: 9, 0, comma/G, period/D, FM, S, and a leading blank for the sign.
QString formatNumberOracle(double x, const QString& fmtIn, bool* ok) {
    *ok = true;
    QString f = fmtIn.toUpper();
    bool fm = false, sign = false;
    // FM is cut before S is looked for, so "FMS999" is accepted. An S anywhere but at the front
    // fails the character check below.
    if (f.startsWith("FM")) {
        fm = true;
        f = f.mid(2);
    }
    if (f.startsWith('S')) {
        sign = true;
        f = f.mid(1);
    }
    // G and D are only other spellings of the comma and the point here: the output uses "," for
    // groups and "." for decimals whatever the national settings.
    f.replace('G', ',').replace('D', '.');
    int dot = f.indexOf('.');
    QString intPart = dot >= 0 ? f.left(dot) : f;
    QString fracPart = dot >= 0 ? f.mid(dot + 1) : QString();
    // A second point also ends up here, inside the fraction part, and is refused.
    for (QChar ch : intPart + fracPart)
        if (ch != '9' && ch != '0' && ch != ',') {
            *ok = false;
            return QString();
        }
    int decimals = fracPart.size();
    QString digits;
    // Works on the absolute value; the sign is put in at the end, when the place of the first
    // digit is known.
    if (const auto exact = ExactNumber::fromDouble(std::fabs(x))) {
        const ExactNumber r = exact->rounded(decimals);
        // The rounded value's digits with exactly `decimals` fraction digits.
        QString t = r.toString();
        const int point = t.indexOf('.');
        const int have = point < 0 ? 0 : int(t.size()) - point - 1;
        // Fills the fraction up to its slots: with two decimals "12.5" becomes "12.50" and "12"
        // becomes "12.00".
        if (decimals > 0) t += (point < 0 ? QStringLiteral(".") : QString()) + QString(decimals - have, '0');
        digits = t;
    } else
        digits = QString::number(roundHalfAway(std::fabs(x), decimals), 'f', decimals);
    QString id = digits.section('.', 0, 0), fd = decimals ? digits.section('.', 1, 1) : QString();
    int nslots = intPart.count('9') + intPart.count('0');
    // A zero before the point takes no slot of its own, so 0.5 shows as .5 under 99.9 and as 0.5
    // under 90.9, where the format asks for the zero.
    if (id == "0") id.clear();
    // A number too wide for its slots shows as "#" across the full width, sign included: 12345
    // under 999.99 gives 3 + 3 + 1 = 7 of them.
    if (id.size() > nslots) return QString(intPart.size() + (decimals ? decimals + 1 : 0) + 1, '#');
    // Fill the integer slots from the right.
    QString res;
    int di = id.size() - 1;
    // From the leftmost 0 of the format rightwards, slots left without a digit show 0 instead of a
    // blank: 42 under 0999 fills as 0042.
    int firstZero = intPart.indexOf('0');
    for (int k = intPart.size() - 1; k >= 0; --k) {
        QChar ch = intPart[k];
        if (ch == ',') {
            // A group comma appears only when a digit or a forced zero stands to its left: 1234
            // under 999,999 keeps it, while 42 under 9,999 gets a blank there.
            bool more = di >= 0 || (firstZero >= 0 && firstZero < k);
            res.prepend(more ? QChar(',') : QChar(' '));
            continue;
        }
        if (di >= 0)
            res.prepend(id[di--]);
        else if (firstZero >= 0 && firstZero <= k)
            res.prepend('0');
        else
            res.prepend(' ');
    }
    // Zero under a format of nines alone would come out blank; its last slot shows 0.
    if (res.trimmed().isEmpty() && decimals == 0) res[res.size() - 1] = '0';
    if (decimals) res += '.' + fd;
    QString signText = x < 0 ? "-" : (sign ? "+" : " ");
    // The sign sits just left of the first digit.
    int firstNonBlank = 0;
    while (firstNonBlank < res.size() && res[firstNonBlank] == ' ')
        ++firstNonBlank;
    // A positive number without S gets a blank here, so positive and negative results have the
    // same width: 42 and -42 both take four places under 999.
    res.insert(firstNonBlank, signText);
    if (fm) res = res.trimmed();
    return res;
}

// A date without a format is written as dd/MM/yyyy. Text without a format passes unchanged, but
// with one it is read as a number first, and ORA-01722 follows when it is none.
void f_to_char(sqlite3_context* c, int n, sqlite3_value** a) {
    QList<Value> v = args(n, a);
    if (v[0].isNull()) return sqlite3_result_null(c);
    QString fmt = n > 1 ? v[1].toString() : QString();
    bool ok = true;
    QString r;
    if (v[0].kind() == ValueKind::Date)
        r = fmt.isEmpty() ? textOf(v[0]) : formatDate(v[0].toDateTime(), fmt, &ok);
    else if (v[0].isNumber() || !fmt.isEmpty()) {
        double x;
        if (!numberOf(v[0], &x)) return fail(c, 1722, "invalid number");
        r = fmt.isEmpty() ? formatNumber(x) : formatNumberOracle(x, fmt, &ok);
    } else
        r = v[0].toString();
    if (!ok) return fail(c, 1821, "date format not recognized");
    resultValue(c, Value(r));
}

// Walks the format (i) and the text (p) side by side. On success err is 0; on failure the date is
// invalid and err holds the Oracle number for the caller to raise. An empty format means
// DD/MM/YYYY.
QDateTime parseDate(const QString& s, const QString& fmtIn, int* err) {
    QString f = fmtIn.isEmpty() ? QStringLiteral("DD/MM/YYYY") : fmtIn.toUpper();
    int y = 1, mo = 1, d = 1, h = 0, mi = 0, se = 0;
    int i = 0, p = 0;
    // Takes up to maxw digits and is content with one, so 5/3/2024 reads under DD/MM/YYYY. No
    // digit at all is a failure.
    auto num = [&](int maxw, int* out) {
        int st = p;
        while (p < s.size() && s[p].isDigit() && p - st < maxw)
            ++p;
        if (p == st) return false;
        *out = s.mid(st, p - st).toInt();
        return true;
    };
    auto take = [&](const char* tok) {
        int l = static_cast<int>(strlen(tok));
        if (f.mid(i, l) == QLatin1String(tok)) {
            i += l;
            return true;
        }
        return false;
    };
    *err = 0;
    while (i < f.size()) {
        // Blanks in the text are skipped before a token or separator, unless the format itself
        // stands at a blank, which then consumes one.
        while (p < s.size() && s[p] == ' ' && f[i] != ' ')
            ++p;
        bool ok = true;
        // FM concerns output only; when reading it is passed over.
        if (take("FM")) continue;
        if (take("YYYY"))
            ok = num(4, &y);
        else if (take("YY")) {
            ok = num(2, &y);
            // Two-digit years all fall in this century: 24 is 2024 and 99 is 2099.
            y += 2000;
        } else if (take("MM"))
            ok = num(2, &mo);
        else if (take("DD"))
            ok = num(2, &d);
        else if (take("HH24") || take("HH"))
            ok = num(2, &h);
        else if (take("MI"))
            ok = num(2, &mi);
        else if (take("SS"))
            ok = num(2, &se);
        else {
            // A separator of the format takes any one character of the text that is not a digit,
            // whichever it is, and takes nothing before a digit. So both 17-05-2024 and 17052024
            // read under DD/MM/YYYY.
            if (p < s.size() && !s[p].isDigit()) ++p;
            ++i;
            continue;
        }
        if (!ok) {
            *err = 1858;
            return QDateTime();
        }
    }
    while (p < s.size() && s[p] == ' ')
        ++p;
    // Text left over is an error rather than ignored: "17/05/2024 10:00" under DD/MM/YYYY gives
    // 1830.
    if (p < s.size()) {
        *err = 1830;
        return QDateTime();
    }
    // The month is tested before the date is built, so that month 13 is reported as a bad month
    // (1843) and 31/04 as a bad day (1847).
    if (mo < 1 || mo > 12) {
        *err = 1843;
        return QDateTime();
    }
    QDate dt(y, mo, d);
    QTime tm(h, mi, se);
    if (!dt.isValid()) {
        *err = 1847;
        return QDateTime();
    }
    if (!tm.isValid()) {
        *err = 1850;
        return QDateTime();
    }
    return naiveDateTime(dt, tm);
}

// A value that is a date already is returned as it is, whatever the format says. Text is trimmed
// before it is parsed.
void f_to_date(sqlite3_context* c, int n, sqlite3_value** a) {
    QList<Value> v = args(n, a);
    if (v[0].isNull()) return sqlite3_result_null(c);
    if (v[0].kind() == ValueKind::Date) return resultValue(c, v[0]);
    int err = 0;
    QDateTime d = parseDate(v[0].toString().trimmed(), n > 1 ? v[1].toString() : QString(), &err);
    if (!d.isValid()) {
        static const QHash<int, QString> msgs = {
            {1858, "a non-numeric character was found where a numeric was expected"},
            {1830, "date format picture ends before converting entire input string"},
            {1843, "not a valid month"},
            {1847, "day of month must be between 1 and last day of month"},
            {1850, "hour must be between 0 and 23"}};
        return fail(c, err ? err : 1858, msgs.value(err, msgs.value(1858)));
    }
    resultValue(c, Value(d));
}

void f_to_date_implicit(sqlite3_context* c, int, sqlite3_value** a) {
    // Fast path: NULL and dates already in their stored form pass untouched.
    const int t0 = sqlite3_value_type(a[0]);
    if (t0 == SQLITE_NULL) return sqlite3_result_null(c);
    // 19 is the length of "yyyy-MM-dd hh:mm:ss". It is tested first, so that the separators at 4,
    // 7 and 10 are read inside the text.
    if (t0 == SQLITE_TEXT && sqlite3_value_bytes(a[0]) == 19) {
        const unsigned char* p = sqlite3_value_text(a[0]);
        if (p[4] == '-' && p[7] == '-' && p[10] == ' ') return sqlite3_result_value(c, a[0]);
    }
    Value v = sqliteToValue(a[0]);
    if (v.isNull() || v.kind() == ValueKind::Date) return resultValue(c, v);
    // Numbers are never taken as dates.
    if (v.kind() != ValueKind::Text) return fail(c, 932, "inconsistent datatypes: expected DATE got NUMBER");
    QString t = v.toString().trimmed();
    int err = 0;
    // A colon in the text is what says that it carries a time; without one the day alone is
    // expected.
    QDateTime d = parseDate(
        t, t.contains(':') ? QStringLiteral("DD/MM/YYYY HH24:MI:SS") : QStringLiteral("DD/MM/YYYY"), &err);
    if (!d.isValid())
        return fail(c, err ? err : 1858, "a non-numeric character was found where a numeric was expected");
    resultValue(c, Value(d));
}

void f_to_number_implicit(sqlite3_context* c, int, sqlite3_value** a) {
    const int t0 = sqlite3_value_type(a[0]);
    if (t0 == SQLITE_NULL || t0 == SQLITE_INTEGER || t0 == SQLITE_FLOAT) return sqlite3_result_value(c, a[0]);
    Value v = sqliteToValue(a[0]);
    if (v.isNull() || v.isNumber()) return resultValue(c, v);
    if (v.kind() != ValueKind::Text) return fail(c, 932, "inconsistent datatypes: expected NUMBER");
    QString t = v.toString().trimmed();
    // The national form with a decimal comma is read too ("1234,5"), as the session's settings say.
    if (t.count(',') == 1 && !t.contains('.')) t.replace(',', '.');
    static const QRegularExpression re(R"(^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$)");
    if (!re.match(t).hasMatch()) return fail(c, 1722, "invalid number");
    double d = t.toDouble();
    // Only text written as a whole number becomes an SQLite integer: "12" does, while "12.0" and
    // "1e3" stay doubles.
    if (d == std::floor(d) && std::fabs(d) < kExactIntegerLimit && !t.contains('.') && !t.contains('e') &&
        !t.contains('E'))
        sqlite3_result_int64(c, static_cast<qint64>(d));
    else
        sqlite3_result_double(c, d);
}

void f_to_number(sqlite3_context* c, int n, sqlite3_value** a) {
    QList<Value> v = args(n, a);
    if (v[0].isNull()) return sqlite3_result_null(c);
    double x;
    if (!numberOf(v[0], &x)) return fail(c, 1722, "invalid number");
    // Here the value decides, not its spelling: the text "12.0" gives the integer 12.
    if (x == std::floor(x) && std::fabs(x) < kExactIntegerLimit)
        sqlite3_result_int64(c, static_cast<qint64>(x));
    else
        sqlite3_result_double(c, x);
}

// Serves RPAD and LPAD. A NULL text or width gives NULL.
void pad(sqlite3_context* c, int n, sqlite3_value** a, bool right) {
    QList<Value> v = args(n, a);
    if (v[0].isNull() || v[1].isNull()) return sqlite3_result_null(c);
    QString s = textOf(v[0]);
    int w = static_cast<int>(v[1].toInt());
    QString p = n > 2 ? v[2].toString() : QStringLiteral(" ");
    // An empty padding must stop here: the loop below would never reach its width with it.
    if (w <= 0 || p.isEmpty()) return sqlite3_result_null(c);
    // Text that is already long enough is cut to the width, and both directions keep its left end:
    // "12345" at width 3 is "123".
    if (s.size() >= w) return resultValue(c, Value(s.left(w)));
    QString fill;
    while (fill.size() < w - s.size())
        fill += p;
    // The padding is repeated whole and may run over, so it is cut to fit: three places filled
    // with "ab" grow to "abab" and end as "aba".
    fill.truncate(w - s.size());
    resultValue(c, Value(right ? s + fill : fill + s));
}
void f_rpad(sqlite3_context* c, int n, sqlite3_value** a) {
    pad(c, n, a, true);
}
void f_lpad(sqlite3_context* c, int n, sqlite3_value** a) {
    pad(c, n, a, false);
}

// The second argument is a set of characters, not a prefix: LTRIM("xyxa", "xy") gives "a". Without
// it blanks are trimmed.
void trimSet(sqlite3_context* c, int n, sqlite3_value** a, bool left, bool right) {
    QList<Value> v = args(n, a);
    if (v[0].isNull() || (n > 1 && v[1].isNull())) return sqlite3_result_null(c);
    QString s = textOf(v[0]);
    QString set = n > 1 ? v[1].toString() : QStringLiteral(" ");
    int b = 0, e = s.size();
    if (left)
        while (b < e && set.contains(s[b]))
            ++b;
    // Stops at b, so text made up entirely of the set ends as an empty range instead of crossing
    // over.
    if (right)
        while (e > b && set.contains(s[e - 1]))
            --e;
    resultValue(c, Value(s.mid(b, e - b)));
}
void f_ltrim(sqlite3_context* c, int n, sqlite3_value** a) {
    trimSet(c, n, a, true, false);
}
void f_rtrim(sqlite3_context* c, int n, sqlite3_value** a) {
    trimSet(c, n, a, false, true);
}
void f_trim(sqlite3_context* c, int n, sqlite3_value** a) {
    trimSet(c, n, a, true, true);
}

// A text argument of ASCII characters only, which reads the same as bytes or as characters: the
// classification of an import calls upper, substr and length for every movement and rule, and
// these take it without building a Value. A stored date ("yyyy-mm-dd hh:mm:ss") is no plain text.
bool plainAscii(sqlite3_value* v, const unsigned char** text, int* size) {
    if (sqlite3_value_type(v) != SQLITE_TEXT) return false;
    const unsigned char* t = sqlite3_value_text(v);
    // The size is asked for after the text, since fetching the text may convert the value and
    // change its byte count.
    const int n = sqlite3_value_bytes(v);
    if (!t || n == 0) return false;
    // A stored date must go the slow way, where textOf turns it into dd/MM/yyyy; taken here,
    // LENGTH would say 19 instead of 10. Only the separators are looked at, as in
    // f_to_date_implicit.
    if (n == 19 && t[4] == '-' && t[7] == '-' && t[10] == ' ') return false;
    for (int i = 0; i < n; ++i)
        if (t[i] >= 0x80) return false;
    *text = t;
    *size = n;
    return true;
}

void f_upper(sqlite3_context* c, int, sqlite3_value** a) {
    const unsigned char* t = nullptr;
    int size = 0;
    if (plainAscii(a[0], &t, &size)) {
        std::string u(reinterpret_cast<const char*>(t), size_t(size));
        for (char& ch : u)
            if (ch >= 'a' && ch <= 'z') ch = char(ch - 'a' + 'A');
        // SQLITE_TRANSIENT makes SQLite copy the bytes, which belong to a local string.
        return sqlite3_result_text(c, u.data(), size, SQLITE_TRANSIENT);
    }
    Value v = sqliteToValue(a[0]);
    if (v.isNull()) return sqlite3_result_null(c);
    resultValue(c, Value(textOf(v).toUpper()));
}
void f_lower(sqlite3_context* c, int, sqlite3_value** a) {
    Value v = sqliteToValue(a[0]);
    if (v.isNull()) return sqlite3_result_null(c);
    resultValue(c, Value(textOf(v).toLower()));
}
// Lowers everything, then raises the first letter after each character that is neither letter nor
// digit: "banco s/a" becomes "Banco S/A". A digit counts as part of the word, so "2a via" becomes
// "2a Via".
void f_initcap(sqlite3_context* c, int, sqlite3_value** a) {
    Value v = sqliteToValue(a[0]);
    if (v.isNull()) return sqlite3_result_null(c);
    QString s = textOf(v).toLower();
    bool start = true;
    for (QChar& ch : s) {
        if (ch.isLetterOrNumber()) {
            if (start) ch = ch.toUpper();
            start = false;
        } else
            start = true;
    }
    resultValue(c, Value(s));
}

// TRANSLATE(text, from, to): each character of from becomes the one at its place in to, or goes
// when to is shorter; the searches fold accents with it, so it must see whole characters.
void f_translate(sqlite3_context* c, int n, sqlite3_value** a) {
    QList<Value> v = args(n, a);
    if (v[0].isNull() || v[1].isNull() || v[2].isNull()) return sqlite3_result_null(c);
    // Compared as whole code points, so that a character outside the 16-bit range still counts as
    // one place in each list.
    const QList<uint> de = textOf(v[1]).toUcs4(), para = textOf(v[2]).toUcs4();
    QList<uint> r;
    for (uint ch : textOf(v[0]).toUcs4()) {
        // The first match wins when from repeats a character. With from "a-" and to "a", the text
        // "a-b" gives "ab": the dash has no partner and is dropped.
        const qsizetype i = de.indexOf(ch);
        if (i < 0)
            r << ch;
        else if (i < para.size())
            r << para[i];
    }
    resultValue(c, Value(QString::fromUcs4(reinterpret_cast<const char32_t*>(r.constData()), r.size())));
}

void f_substr(sqlite3_context* c, int n, sqlite3_value** a) {
    const unsigned char* t = nullptr;
    int size = 0;
    // The short way needs integer positions as well as plain text; anything else goes to the
    // general code below. Both follow the same rules on start and length, so a change to one
    // belongs in the other.
    if (sqlite3_value_type(a[1]) == SQLITE_INTEGER && (n < 3 || sqlite3_value_type(a[2]) == SQLITE_INTEGER) &&
        plainAscii(a[0], &t, &size)) {
        qint64 st = sqlite3_value_int64(a[1]);
        if (st == 0) st = 1;
        // A negative start counts from the end: in BANCO, -2 becomes 5 - 2 + 1 = 4 and gives CO. A
        // start outside the text gives NULL.
        if (st < 0) st = size + st + 1;
        if (st < 1 || st > size) return sqlite3_result_null(c);
        const qint64 len = n > 2 ? sqlite3_value_int64(a[2]) : size;
        if (len < 1) return sqlite3_result_null(c);
        // Bounds the copy by what is left: from place 4 of 5 characters, a length of 10 becomes 2.
        const qint64 count = std::min<qint64>(len, size - (st - 1));
        return sqlite3_result_text(c, reinterpret_cast<const char*>(t) + (st - 1), int(count),
                                   SQLITE_TRANSIENT);
    }
    QList<Value> v = args(n, a);
    if (v[0].isNull() || v[1].isNull() || (n > 2 && v[2].isNull())) return sqlite3_result_null(c);
    QString s = v[0].kind() == ValueKind::Double ? formatNumber(v[0].toDouble()) : textOf(v[0]);
    qint64 st = v[1].toInt();
    if (st == 0) st = 1;
    if (st < 0) st = s.size() + st + 1;
    if (st < 1 || st > s.size()) return sqlite3_result_null(c);
    qint64 len = n > 2 ? v[2].toInt() : s.size();
    if (len < 1) return sqlite3_result_null(c);
    // The length is limited before it is narrowed to int, so a huge one cannot wrap; mid stops at
    // the end of the text by itself.
    resultValue(c, Value(s.mid(static_cast<int>(st - 1), static_cast<int>(std::min<qint64>(len, s.size())))));
}

// Places count from 1, and 0 means not found. A negative start searches backwards from that place
// counted from the end. A start of 0 or an occurrence below 1 finds nothing.
void f_instr(sqlite3_context* c, int n, sqlite3_value** a) {
    QList<Value> v = args(n, a);
    for (const Value& x : v)
        if (x.isNull()) return sqlite3_result_null(c);
    QString s = textOf(v[0]), sub = textOf(v[1]);
    qint64 st = n > 2 ? v[2].toInt() : 1, occ = n > 3 ? v[3].toInt() : 1;
    if (st == 0 || occ < 1) return sqlite3_result_int(c, 0);
    int pos = -1;
    if (st > 0) {
        int from = static_cast<int>(st - 1);
        for (qint64 k = 0; k < occ; ++k) {
            pos = s.indexOf(sub, from);
            if (pos < 0) break;
            // The next search starts one character on, not after the match, so overlapping matches
            // count: the second AA in AAA is at 2.
            from = pos + 1;
        }
    } else {
        int from = s.size() + static_cast<int>(st);
        for (qint64 k = 0; k < occ; ++k) {
            pos = s.lastIndexOf(sub, from);
            if (pos < 0) break;
            from = pos - 1;
            // Stops before a negative start reaches lastIndexOf, which would take it as counted
            // from the end and find the same matches again.
            if (from < 0 && k + 1 < occ) {
                pos = -1;
                break;
            }
        }
    }
    sqlite3_result_int(c, pos + 1);
}

// Plain ASCII has as many characters as bytes. Other values are measured in their text form, so a
// date counts its dd/MM/yyyy.
void f_length(sqlite3_context* c, int, sqlite3_value** a) {
    const unsigned char* t = nullptr;
    int size = 0;
    if (plainAscii(a[0], &t, &size)) return sqlite3_result_int(c, size);
    Value v = sqliteToValue(a[0]);
    if (v.isNull()) return sqlite3_result_null(c);
    QString s = v.kind() == ValueKind::Double ? formatNumber(v.toDouble()) : textOf(v);
    sqlite3_result_int(c, s.size());
}

void f_replace(sqlite3_context* c, int n, sqlite3_value** a) {
    QList<Value> v = args(n, a);
    if (v[0].isNull()) return sqlite3_result_null(c);
    QString s = textOf(v[0]);
    // Nothing to search for leaves the text as it is.
    if (v[1].isNull()) return resultValue(c, Value(s));
    resultValue(c, Value(s.replace(textOf(v[1]), n > 2 ? textOf(v[2]) : QString())));
}

void f_mod(sqlite3_context* c, int, sqlite3_value** a) {
    Value x = sqliteToValue(a[0]), y = sqliteToValue(a[1]);
    if (x.isNull() || y.isNull()) return sqlite3_result_null(c);
    double dx, dy;
    if (!numberOf(x, &dx) || !numberOf(y, &dy)) return fail(c, 1722, "invalid number");
    // Oracle's rule: the remainder of a division by zero is the dividend, not an error.
    if (dy == 0) return resultValue(c, x);
    // The quotient is cut towards zero, so the result takes the sign of the dividend: for -7 and 3
    // it is -7 - 3 * -2 = -1.
    double r = dx - dy * std::trunc(dx / dy);
    if (r == std::floor(r))
        sqlite3_result_int64(c, static_cast<qint64>(r));
    else
        sqlite3_result_double(c, r);
}

// The shared body of CEIL and FLOOR: NULL gives NULL, unreadable text gives ORA-01722, and whole
// results below the limit come back as integers. For -2.5 the ceiling is -2 and the floor -3.
void numeric1(sqlite3_context* c, sqlite3_value** a, double (*f)(double)) {
    Value x = sqliteToValue(a[0]);
    if (x.isNull()) return sqlite3_result_null(c);
    double d;
    if (!numberOf(x, &d)) return fail(c, 1722, "invalid number");
    double r = f(d);
    if (r == std::floor(r) && std::fabs(r) < kExactIntegerLimit)
        sqlite3_result_int64(c, static_cast<qint64>(r));
    else
        sqlite3_result_double(c, r);
}
void f_ceil(sqlite3_context* c, int, sqlite3_value** a) {
    numeric1(c, a, [](double d) { return std::ceil(d); });
}
void f_floor(sqlite3_context* c, int, sqlite3_value** a) {
    numeric1(c, a, [](double d) { return std::floor(d); });
}
void f_power(sqlite3_context* c, int, sqlite3_value** a) {
    Value x = sqliteToValue(a[0]), y = sqliteToValue(a[1]);
    if (x.isNull() || y.isNull()) return sqlite3_result_null(c);
    sqlite3_result_double(c, std::pow(x.toDouble(), y.toDouble()));
}

void f_hextoraw(sqlite3_context* c, int, sqlite3_value** a) {
    Value v = sqliteToValue(a[0]);
    if (v.isNull()) return sqlite3_result_null(c);
    QByteArray hex = v.toString().toLatin1();
    static const QRegularExpression re("^[0-9A-Fa-f]*$");
    // Tested beforehand because fromHex does not fail on bad input: it skips characters that are
    // not hex digits. Each byte takes two digits, hence the even length.
    if (hex.size() % 2 || !re.match(QString::fromLatin1(hex)).hasMatch())
        return fail(c, 1465, "invalid hex number");
    QByteArray b = QByteArray::fromHex(hex);
    sqlite3_result_blob(c, b.constData(), b.size(), SQLITE_TRANSIENT);
}

void f_add_months(sqlite3_context* c, int, sqlite3_value** a) {
    Value d = sqliteToValue(a[0]), m = sqliteToValue(a[1]);
    if (d.isNull() || m.isNull()) return sqlite3_result_null(c);
    QDateTime dt = d.toDateTime();
    if (!dt.isValid()) return fail(c, 1858, "a non-numeric character was found where a numeric was expected");
    // The last day of a month stays the last day: 30/04 plus one month is 31/05, not 30/05. The
    // other way, Qt itself shortens a day the new month lacks. The time of day is kept.
    bool last = dt.date().day() == dt.date().daysInMonth();
    QDate nd = dt.date().addMonths(static_cast<int>(m.toInt()));
    if (last) nd = QDate(nd.year(), nd.month(), nd.daysInMonth());
    resultValue(c, Value(naiveDateTime(nd, dt.time())));
}

// Keeps the time of day: 10/02/2024 08:00 gives 29/02/2024 08:00.
void f_last_day(sqlite3_context* c, int, sqlite3_value** a) {
    Value d = sqliteToValue(a[0]);
    if (d.isNull()) return sqlite3_result_null(c);
    QDateTime dt = d.toDateTime();
    resultValue(c, Value(naiveDateTime(QDate(dt.date().year(), dt.date().month(), dt.date().daysInMonth()),
                                       dt.time())));
}

// The number is taken as one UTF-16 unit: 65 gives A.
void f_chr(sqlite3_context* c, int, sqlite3_value** a) {
    Value v = sqliteToValue(a[0]);
    if (v.isNull()) return sqlite3_result_null(c);
    resultValue(c, Value(QString(QChar(static_cast<char16_t>(v.toInt())))));
}

// Plus and minus where either side may be a date; the middle argument is the operator. Date minus
// date gives days, a date with a number moves by that many days, and the rest is plain arithmetic.
// Two dates cannot be added, nor a date taken from a number.
void f_arith(sqlite3_context* c, int, sqlite3_value** a) {
    Value x = sqliteToValue(a[0]), y = sqliteToValue(a[2]);
    const bool minus = sqlite3_value_text(a[1])[0] == '-';
    if (x.isNull() || y.isNull()) return sqlite3_result_null(c);
    auto addDays = [](const QDateTime& d, double days) {
        // Rounded to whole seconds, the precision dates are stored with: an hour given as 1/24 may
        // fall just short of 3600 seconds in binary and must not lose one.
        return d.addMSecs(static_cast<qint64>(std::llround(days * 86400.0) * 1000));
    };
    if (x.kind() == ValueKind::Date && y.kind() == ValueKind::Date) {
        if (!minus) return fail(c, 975, "date + date not allowed");
        // secsTo counts from y to x, which is x minus y; 36 hours apart gives 1.5.
        return sqlite3_result_double(c, y.toDateTime().secsTo(x.toDateTime()) / 86400.0);
    }
    double d;
    if (x.kind() == ValueKind::Date) {
        if (!numberOf(y, &d)) return fail(c, 1722, "invalid number");
        return resultValue(c, Value(addDays(x.toDateTime(), minus ? -d : d)));
    }
    if (y.kind() == ValueKind::Date) {
        if (minus || !numberOf(x, &d))
            return fail(c, 932, "inconsistent datatypes: expected NUMBER got DATE");
        return resultValue(c, Value(addDays(y.toDateTime(), d)));
    }
    const auto ex = x.exactNumber(), ey = y.exactNumber();
    // Decimals are added exactly when both sides have such a form, so 0.1 plus 0.2 is 0.3. When
    // the sum does not fit that form, the doubles below take over.
    if (ex && ey)
        if (const auto sum = ex->plus(minus ? ey->negated() : *ey))
            return resultValue(c, Value::number(*sum));
    double dx, dy;
    if (!numberOf(x, &dx) || !numberOf(y, &dy)) return fail(c, 1722, "invalid number");
    double r = minus ? dx - dy : dx + dy;
    if (r == std::floor(r) && std::fabs(r) < kExactIntegerLimit)
        sqlite3_result_int64(c, static_cast<qint64>(r));
    else
        sqlite3_result_double(c, r);
}

// The way into a routine of the engine from SQL. Its user data is the pair made in
// registerFunctions. The error's whole text is passed on, since it already has its prefix; going
// through fail would add a second one.
void f_routine(sqlite3_context* c, int n, sqlite3_value** a) {
    auto* r = static_cast<std::pair<Engine*, const Routine*>*>(sqlite3_user_data(c));
    try {
        resultValue(c, r->second->fn(*r->first, args(n, a)));
    } catch (const Error& e) {
        QByteArray t = e.text().toUtf8();
        sqlite3_result_error(c, t.constData(), t.size());
    }
}

// SUM over exact decimals: the built-in sum adds doubles, which lose the cents of totals from 10^13
// on. Each value is taken as the decimal it stands for; the result is that sum's nearest double (an
// integer when every value was one). A sum too wide for the exact form goes on in doubles.
// SQLite's aggregate memory is aligned for 8 bytes only: the 128-bit units travel through memcpy.
struct SumState {
    // SQLite hands out this memory filled with zeros, and that is a valid start: sum 0, exact, no
    // rows. New fields must keep zero as their starting value, as no constructor runs.
    unsigned char units[sizeof(__int128)];
    int scale;
    // Once set it stays set, and the result then comes from approx.
    bool inexact;
    // Makes the result a double even when the total is whole: 0.5 plus 0.5 gives 1.0, not 1.
    bool sawFraction;
    // Kept up from the first row on, so that it covers all of them when the exact sum gives up
    // midway.
    double approx;
    // Rows that are not NULL and are now in the sum; at zero the sum is NULL, not 0.
    qint64 count;
};

// The value as an exact decimal, or nothing when it has no such form. fraction is only ever set
// here, never cleared. A double always sets it, even 2.0, and text sets it unless it reads as a
// whole number.
std::optional<ExactNumber> exactOfSqlite(sqlite3_value* v, bool* fraction) {
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        return ExactNumber{sqlite3_value_int64(v), 0};
    case SQLITE_FLOAT:
        *fraction = true;
        return ExactNumber::fromDouble(sqlite3_value_double(v));
    default: {
        const QString t =
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
        auto n = ExactNumber::parse(t);
        if (!n || !n->isIntegral()) *fraction = true;
        return n;
    }
    }
}

// Adds a row, or takes one out again when a window frame moves on. NULL rows change nothing, not
// even the count.
void sumStep(sqlite3_context* c, sqlite3_value* v, bool remove) {
    auto* s = static_cast<SumState*>(sqlite3_aggregate_context(c, sizeof(SumState)));
    if (!s || sqlite3_value_type(v) == SQLITE_NULL) return;
    s->count += remove ? -1 : 1;
    const double d = sqlite3_value_double(v);
    s->approx += remove ? -d : d;
    bool fraction = false;
    const auto n = exactOfSqlite(v, &fraction);
    if (fraction) s->sawFraction = true;
    // Below the lines on approx on purpose: those must see this row even when the exact sum has
    // been given up.
    if (s->inexact) return;
    ExactNumber sum{0, s->scale};
    std::memcpy(&sum.units, s->units, sizeof(sum.units));
    const auto r = n ? sum.plus(remove ? n->negated() : *n) : std::nullopt;
    if (!r) {
        s->inexact = true;
        return;
    }
    // Stored normalized, because sumResult tells a whole total by its scale being 0.
    const ExactNumber k = r->normalized();
    std::memcpy(s->units, &k.units, sizeof(k.units));
    s->scale = k.scale;
}

void sumResult(sqlite3_context* c, bool final) {
    // The final call asks for 0 bytes, so a group without rows allocates nothing and gets a null
    // pointer, which ends as NULL.
    auto* s = static_cast<SumState*>(sqlite3_aggregate_context(c, final ? 0 : sizeof(SumState)));
    if (!s || s->count <= 0) return sqlite3_result_null(c);
    if (s->inexact) return sqlite3_result_double(c, static_cast<double>(s->approx));
    ExactNumber n{0, s->scale};
    std::memcpy(&n.units, s->units, sizeof(n.units));
    // The range is tested while the total still has 128 bits. A whole total too large for 64 bits
    // is returned as a double instead of failing.
    if (!s->sawFraction && n.scale == 0 && n.units >= std::numeric_limits<qint64>::min() &&
        n.units <= std::numeric_limits<qint64>::max())
        return sqlite3_result_int64(c, static_cast<qint64>(n.units));
    sqlite3_result_double(c, n.toDouble());
}

void f_sum_step(sqlite3_context* c, int, sqlite3_value** a) {
    sumStep(c, a[0], false);
}
// SQLite calls this for a row that leaves a sliding window frame. While the sum is exact, taking a
// value out leaves no rounding residue behind.
void f_sum_inverse(sqlite3_context* c, int, sqlite3_value** a) {
    sumStep(c, a[0], true);
}
// The running value of a window: the state must stay as it is, because more rows may come and go
// after it.
void f_sum_value(sqlite3_context* c) {
    sumResult(c, false);
}
void f_sum_final(sqlite3_context* c) {
    sumResult(c, true);
}

// One character of UTF-8 text at p (of the n bytes left), its length in len; a broken sequence is
// taken byte by byte.
char32_t nextCodePoint(const unsigned char* p, int n, int& len) {
    const unsigned char b = p[0];
    // Tests the bound before the byte, so a sequence cut off by the end of the text is never read
    // past it.
    auto cont = [&](int k) { return k < n && (p[k] & 0xC0) == 0x80; };
    if (b < 0x80) {
        len = 1;
        return b;
    }
    if ((b & 0xE0) == 0xC0 && cont(1)) {
        len = 2;
        // For the bytes C3 A9: 0x03 << 6 is 192, plus 0x29 (41) is 233, the code of é.
        return char32_t(b & 0x1F) << 6 | (p[1] & 0x3F);
    }
    if ((b & 0xF0) == 0xE0 && cont(1) && cont(2)) {
        len = 3;
        return char32_t(b & 0x0F) << 12 | char32_t(p[1] & 0x3F) << 6 | (p[2] & 0x3F);
    }
    if ((b & 0xF8) == 0xF0 && cont(1) && cont(2) && cont(3)) {
        len = 4;
        return char32_t(b & 0x07) << 18 | char32_t(p[1] & 0x3F) << 12 | char32_t(p[2] & 0x3F) << 6 |
               (p[3] & 0x3F);
    }
    // The length is at least 1 on every path, so the comparing loop always moves on.
    len = 1;
    return b;
}

// The letter a Brazilian reader files a character under: capital, without its accent.
char32_t primaryLetter(char32_t c) {
    if (c < 0x80) return c >= 'a' && c <= 'z' ? c - 32 : c;
    // Latin-1 letters U+00C0..U+00FF, by the letter they carry.
    static const char kBase[] = "AAAAAAACEEEEIIIIDNOOOOO*OUUUUYTSAAAAAAACEEEEIIIIDNOOOOO/OUUUUYTY";
    if (c >= 0xC0 && c <= 0xFF) {
        const char b = kBase[c - 0xC0];
        // The two signs among these letters, and the letters ß, Þ and þ, have no single base
        // letter and go on to the general rule.
        if (b != '*' && b != '/' && c != 0xDF && c != 0xDE && c != 0xFE) return char32_t(b);
    }
    // Beyond the table only the case is set aside, not the accent. A character whose capital takes
    // more than one unit, as ß gives SS, stays itself.
    const QString u = QString::fromUcs4(&c, 1).toUpper();
    return u.size() == 1 ? u.at(0).unicode() : c;
}

} // namespace

// Indexes on columns with this collation are stored in its order. Changing how
// compareLinguistically orders any two texts would leave the indexes of existing files out of
// order.
const char* const kLinguisticCollation = "VORTA_PTBR";

// Text in the order a Brazilian reader expects: letters compared without case and accents first, so
// that "Banco do Brasil" stays beside "BANCO SOFISA"; texts that differ only there are then ordered
// by their bytes, so that two texts are equal only when they are the same (keys, rules and
// comparisons keep their exact meaning).
int compareLinguistically(void*, int na, const void* va, int nb, const void* vb) {
    const auto* a = static_cast<const unsigned char*>(va);
    const auto* b = static_cast<const unsigned char*>(vb);
    int i = 0, j = 0;
    while (i < na && j < nb) {
        // A shortcut for two ASCII bytes; it must give what primaryLetter gives, or the order
        // would depend on the neighbouring characters.
        if (a[i] < 0x80 && b[j] < 0x80) {
            char32_t x = a[i], y = b[j];
            if (x >= 'a' && x <= 'z') x -= 32;
            if (y >= 'a' && y <= 'z') y -= 32;
            if (x != y) return x < y ? -1 : 1;
            ++i;
            ++j;
            continue;
        }
        // Each side moves by its own length, since an accented letter takes two bytes where its
        // plain form takes one.
        int la = 1, lb = 1;
        const char32_t x = primaryLetter(nextCodePoint(a + i, na - i, la));
        const char32_t y = primaryLetter(nextCodePoint(b + j, nb - j, lb));
        if (x != y) return x < y ? -1 : 1;
        i += la;
        j += lb;
    }
    // When one text runs out first it comes first: "Banco" stands before "Banco X".
    if (i < na || j < nb) return i < na ? 1 : -1;
    // Here the letters are all equal, and the bytes decide: "Sao" comes before "São" because 0x61
    // is below 0xC3. The byte lengths may still differ, so only the shorter one is compared.
    const int c = std::memcmp(a, b, size_t(std::min(na, nb)));
    if (c != 0) return c < 0 ? -1 : 1;
    return na == nb ? 0 : na < nb ? -1 : 1;
}

double roundHalfAway(double x, int n) {
    // On the decimal the double stands for: 1.005 is 1.01, and 12345678901234.56 keeps its cents.
    if (const auto exact = ExactNumber::fromDouble(x)) return exact->rounded(n).toDouble();
    // For doubles without an exact decimal form. std::round also takes halves away from zero: -2.5
    // becomes -3.
    const double p = std::pow(10.0, n);
    return std::round(x * p) / p;
}

// Needs the open handle and a filled routines table, whose functions it registers at the end.
// Statements that use these names or the collation can be prepared only afterwards.
void Engine::registerFunctions() {
    struct F {
        const char* name;
        // -1 accepts any count. Otherwise SQLite refuses a call with another count before the
        // function runs, which is why the functions read their arguments without checking n.
        int nargs;
        Fn fn;
        // Lets SQLite compute a call with constant arguments once and reuse it. The clock, the
        // user and the sequences must not have it, as their results change between calls with the
        // same arguments.
        bool deterministic;
    };
    static const F fns[] = {
        {"ora_concat", -1, f_concat, true},
        {"ora_deq", 2, f_deq, true},
        {"ora_sysdate", 0, f_sysdate, false},
        {"ora_user", 0, f_user, false},
        {"ora_nextval", 1, f_nextval, false},
        {"ora_currval", 1, f_currval, false},
        {"ora_trunc", 1, f_trunc, true},
        {"ora_trunc", 2, f_trunc, true},
        {"ora_round", 1, f_round, true},
        {"ora_round", 2, f_round, true},
        {"ora_to_char", 1, f_to_char, true},
        {"ora_to_char", 2, f_to_char, true},
        {"ora_to_date", 1, f_to_date, true},
        {"ora_to_date", 2, f_to_date, true},
        {"ora_to_number", 1, f_to_number, true},
        {"ora_to_number", 2, f_to_number, true},
        {"ora_rpad", 2, f_rpad, true},
        {"ora_rpad", 3, f_rpad, true},
        {"ora_lpad", 2, f_lpad, true},
        {"ora_lpad", 3, f_lpad, true},
        {"ora_ltrim", 1, f_ltrim, true},
        {"ora_ltrim", 2, f_ltrim, true},
        {"ora_rtrim", 1, f_rtrim, true},
        {"ora_rtrim", 2, f_rtrim, true},
        {"ora_trim", 1, f_trim, true},
        {"ora_upper", 1, f_upper, true},
        {"ora_lower", 1, f_lower, true},
        {"ora_initcap", 1, f_initcap, true},
        {"ora_translate", 3, f_translate, true},
        {"ora_substr", 2, f_substr, true},
        {"ora_substr", 3, f_substr, true},
        {"ora_instr", 2, f_instr, true},
        {"ora_instr", 3, f_instr, true},
        {"ora_instr", 4, f_instr, true},
        {"ora_length", 1, f_length, true},
        {"ora_replace", 2, f_replace, true},
        {"ora_replace", 3, f_replace, true},
        {"ora_mod", 2, f_mod, true},
        {"ora_ceil", 1, f_ceil, true},
        {"ora_floor", 1, f_floor, true},
        {"ora_power", 2, f_power, true},
        {"ora_hextoraw", 1, f_hextoraw, true},
        {"ora_add_months", 2, f_add_months, true},
        {"ora_last_day", 1, f_last_day, true},
        {"ora_chr", 1, f_chr, true},
        {"ora_arith", 3, f_arith, true},
        {"ora_to_date_implicit", 1, f_to_date_implicit, true},
        {"ora_to_number_implicit", 1, f_to_number_implicit, true},
    };
    registerLimitFunctions();
    registerSharedBlobFunctions();
    sqlite3_create_collation_v2(db, kLinguisticCollation, SQLITE_UTF8, nullptr, compareLinguistically,
                                nullptr);
    // Takes the place of SQLite's own sum, having the same name and argument count. The value and
    // inverse callbacks are what allow it in window frames.
    sqlite3_create_window_function(db, "sum", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, f_sum_step,
                                   f_sum_final, f_sum_value, f_sum_inverse, nullptr);
    for (const F& f : fns)
        sqlite3_create_function_v2(db, f.name, f.nargs,
                                   SQLITE_UTF8 | (f.deterministic ? SQLITE_DETERMINISTIC : 0), this, f.fn,
                                   nullptr, nullptr, nullptr);
    for (auto it = routines.begin(); it != routines.end(); ++it) {
        if (!it->isFunction) continue;
        // Points at the entry inside the hash, so routines must not gain or lose entries after
        // this: a rehash would move the entry away. SQLite owns the pair and deletes it through
        // the last callback when the function is replaced or the connection closes.
        auto* ud = new std::pair<Engine*, const Routine*>(this, &it.value());
        sqlite3_create_function_v2(
            db, it->sqliteName.toUtf8().constData(), -1, SQLITE_UTF8, ud, f_routine, nullptr, nullptr,
            [](void* p) { delete static_cast<std::pair<Engine*, const Routine*>*>(p); });
    }
}

} // namespace vorta::server
