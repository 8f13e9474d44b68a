// JSON text for the command-line tools: strings escaped over their UTF-8 bytes, long texts written a
// piece at a time so that a huge memo is never held twice over. Header only.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>

#include <algorithm>
#include <functional>

namespace vorta::tools::json {

// Appends UTF-8 bytes with the JSON escapes: quote, backslash, and the control characters and DEL
// as \uXXXX (the common ones by their short forms).
inline void appendEscaped(QByteArray& out, QByteArrayView utf8) {
    for (const char c : utf8) {
        const auto b = static_cast<unsigned char>(c);
        switch (b) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (b < 0x20 || b == 0x7F) {
                static const char hex[] = "0123456789abcdef";
                const char e[6] = {'\\', 'u', '0', '0', hex[b >> 4], hex[b & 15]};
                out.append(e, 6);
            } else {
                out += c;
            }
        }
    }
}

// Appends s as a JSON string. With a flush, a long text is converted a piece at a time and flush may
// write out and empty `out` once it holds a megabyte.
inline void appendString(QByteArray& out, QStringView s,
                         const std::function<void(QByteArray&)>* flush = nullptr) {
    out += '"';
    constexpr qsizetype kPiece = 1 << 16;
    for (qsizetype start = 0; start < s.size();) {
        qsizetype n = std::min(kPiece, s.size() - start);
        // A surrogate pair stays in one piece.
        if (start + n < s.size() && s.at(start + n - 1).isHighSurrogate()) --n;
        appendEscaped(out, s.sliced(start, n).toUtf8());
        start += n;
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
