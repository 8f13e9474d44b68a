// JSON strings for the command-line tools (vorta-sql, vorta-extrato): the one escaper they share.
// Header only.
#pragma once

#include <QByteArray>
#include <QStringView>

#include <algorithm>
#include <functional>

namespace vorta::tools::json {

// Appends s as a JSON string in UTF-8: quote, backslash and the control characters and DEL escaped.
// Encoded straight from UTF-16 into the output, without a UTF-8 copy of each text (a statement has
// millions of short ones); a lone surrogate becomes U+FFFD as QString::toUtf8 makes it. A long text
// goes a piece at a time, handed to flush as it goes, so that a huge memo is never held twice over.
inline void appendString(QByteArray& out, QStringView s,
                         const std::function<void(QByteArray&)>* flush = nullptr) {
    static const char hex[] = "0123456789abcdef";
    constexpr qsizetype kPedaco = 1 << 16;
    out += '"';
    const char16_t* p = s.utf16();
    const qsizetype size = s.size();
    for (qsizetype inicio = 0; inicio < size;) {
        const qsizetype fim = std::min(size, inicio + kPedaco);
        // At most six bytes per unit (an escape), written in place and cut to what was written.
        const qsizetype antes = out.size();
        out.resize(antes + (fim - inicio) * 6 + 6);
        char* d = out.data() + antes;
        qsizetype i = inicio;
        for (; i < fim; ++i) {
            const char16_t u = p[i];
            if (u >= 0x20 && u < 0x7F && u != '"' && u != '\\') {
                *d++ = char(u);
            } else if (u < 0x80) {
                *d++ = '\\';
                switch (u) {
                case '"':
                    *d++ = '"';
                    break;
                case '\\':
                    *d++ = '\\';
                    break;
                case '\n':
                    *d++ = 'n';
                    break;
                case '\r':
                    *d++ = 'r';
                    break;
                case '\t':
                    *d++ = 't';
                    break;
                default:
                    *d++ = 'u';
                    *d++ = '0';
                    *d++ = '0';
                    *d++ = hex[u >> 4];
                    *d++ = hex[u & 15];
                }
            } else if (u < 0x800) {
                *d++ = char(0xC0 | (u >> 6));
                *d++ = char(0x80 | (u & 0x3F));
            } else if (QChar::isHighSurrogate(u) && i + 1 < size && QChar::isLowSurrogate(p[i + 1])) {
                // A pair stays whole even across pieces (the extra room above holds it).
                const char32_t c = QChar::surrogateToUcs4(u, p[++i]);
                *d++ = char(0xF0 | (c >> 18));
                *d++ = char(0x80 | ((c >> 12) & 0x3F));
                *d++ = char(0x80 | ((c >> 6) & 0x3F));
                *d++ = char(0x80 | (c & 0x3F));
            } else {
                const char16_t c = QChar::isSurrogate(u) ? char16_t(0xFFFD) : u;
                *d++ = char(0xE0 | (c >> 12));
                *d++ = char(0x80 | ((c >> 6) & 0x3F));
                *d++ = char(0x80 | (c & 0x3F));
            }
        }
        out.truncate(d - out.constData());
        inicio = i;
        if (flush && *flush && out.size() >= (1 << 20)) (*flush)(out);
    }
    out += '"';
}

inline QByteArray string(QStringView s) {
    QByteArray out;
    out.reserve(s.size() + 2);
    appendString(out, s);
    return out;
}

} // namespace vorta::tools::json
