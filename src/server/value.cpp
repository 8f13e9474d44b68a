// Value conversions and the date/number text forms shared by the server and its clients.
#include "value.h"

#include <QRegularExpression>
#include <cmath>

namespace vorta::server {

std::int64_t Value::toInt(bool* ok) const {
    if (ok) *ok = true;
    switch (kind()) {
    case ValueKind::Integer:
        return std::get<std::int64_t>(v_);
    case ValueKind::Double:
        return static_cast<std::int64_t>(std::llround(std::get<double>(v_)));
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
        return std::get<double>(v_);
    case ValueKind::Text: {
        bool k = false;
        QString s = std::get<QString>(v_).trimmed();
        double d = s.toDouble(&k);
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
    case ValueKind::Double:
        return formatNumber(std::get<double>(v_));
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
    if (d == std::floor(d) && std::fabs(d) < kExactIntegerLimit)
        return QString::number(static_cast<qint64>(d));
    // 15 significant digits hide binary noise (0.1 + 0.2 prints 0.3), as a decimal number would.
    // The decimals follow from the exponent of the 15-digit form; log10 rounds up just below a power
    // of ten (9999999999999.99 would lose its cents).
    const QString sci = QString::number(d, 'e', 14);
    const int exponent = sci.mid(sci.indexOf('e') + 1).toInt();
    QString s = QString::number(d, 'f', std::max(0, 14 - exponent));
    if (s.contains('.')) {
        while (s.endsWith('0'))
            s.chop(1);
        if (s.endsWith('.')) s.chop(1);
    }
    if (s == "-0") s = "0";
    return s;
}

QString dateToStorage(const QDateTime& d) {
    return d.toString("yyyy-MM-dd hh:mm:ss");
}

QDateTime storageToDate(const QString& s) {
    if (s.size() == 19 && s[4] == '-' && s[7] == '-' && (s[10] == ' ' || s[10] == 'T')) {
        QDate dt(s.mid(0, 4).toInt(), s.mid(5, 2).toInt(), s.mid(8, 2).toInt());
        QTime tm(s.mid(11, 2).toInt(), s.mid(14, 2).toInt(), s.mid(17, 2).toInt());
        if (dt.isValid() && tm.isValid() && s[13] == ':' && s[16] == ':') return QDateTime(dt, tm);
        return QDateTime();
    }
    if (s.size() == 10 && s[4] == '-' && s[7] == '-') {
        QDate dt(s.mid(0, 4).toInt(), s.mid(5, 2).toInt(), s.mid(8, 2).toInt());
        if (dt.isValid()) return QDateTime(dt, QTime(0, 0));
    }
    return QDateTime();
}

QDateTime parseUserDate(const QString& in) {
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
    if (!dt.isValid() || !tm.isValid()) return QDateTime();
    return QDateTime(dt, tm);
}

} // namespace vorta::server
