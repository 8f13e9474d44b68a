// The character set of a statement file (see charset.h).
#include "extrato/ofx/charset.h"

#include "extrato/ofx/readererror.h"

#include <cstring>

namespace vorta::extrato {

// Works out which character set a file's bytes use in one pass, without keeping the bytes. The
// scan takes the pieces in order and records only facts: the mark seen, the UTF-8 decoding state,
// whether a byte was not ASCII, and the first line of each kind of bad byte. The decision comes at
// the end, from those facts together, because a byte that is wrong in one set may be right in the
// other. It yields a set or raises ReaderError with the line.
QString charsetName(Charset c) {
    switch (c) {
    case Charset::Utf8:
        return QStringLiteral("utf-8");
    case Charset::Utf16:
        return QStringLiteral("utf-16");
    case Charset::Windows1252:
        break;
    }
    return QStringLiteral("windows-1252");
}

namespace {

// Control bytes that plain text never holds; tab, line breaks, form feed and the old end-of-file
// mark are text.
bool controlByte(unsigned char c) {
    return c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != 0x0C && c != 0x1A;
}

bool undefinedIn1252(unsigned char c) {
    return c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D;
}

} // namespace

void CharsetScan::feed(QByteArrayView bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = p + bytes.size();
    if (!started_) {
        started_ = true;
        if (bytes.size() >= 3 && std::memcmp(p, "\xEF\xBB\xBF", 3) == 0) {
            utf8Mark_ = true;
            p += 3;
        } else if (bytes.size() >= 2 &&
                   (std::memcmp(p, "\xFF\xFE", 2) == 0 || std::memcmp(p, "\xFE\xFF", 2) == 0)) {
            utf16Mark_ = true;
        }
    }
    // UTF-16 is checked by its decoder.
    if (utf16Mark_) return;
    for (; p < end; ++p) {
        // Runs of plain ASCII letters and digits are the common case.
        while (end - p >= 8 && pending_ == 0) {
            quint64 w;
            std::memcpy(&w, p, 8);
            // No high bit and no byte below 0x20 (which includes the line breaks to count).
            if ((w & 0x8080808080808080ULL) || ((w - 0x2020202020202020ULL) & ~w & 0x8080808080808080ULL))
                break;
            // All eight bytes are 0x20 to 0x7F, so none can change the line count, the flags or
            // the UTF-8 state. A line feed would have stopped the run: 0x0A - 0x20 gives 0xEA,
            // whose high bit is set.
            p += 8;
        }
        if (p >= end) break;
        const unsigned char c = *p;
        if (c == '\n') ++line_;
        if (c >= 0x80) nonAscii_ = true;
        if (controlByte(c) && badControlLine_ == 0) badControlLine_ = line_;
        // Only noted here, since these codes are also legal UTF-8 continuation bytes: "Á" is C3
        // 81.
        if (undefinedIn1252(c) && undefined1252Line_ == 0) undefined1252Line_ = line_;
        if (!utf8Valid_) continue;
        if (pending_ > 0) {
            // The narrowed bounds hold for the second byte of a sequence only; later ones go back
            // to 80..BF. E0 80 fails because 80 is below A0.
            if (c < low_ || c > high_) {
                utf8Valid_ = false;
                utf8BadLine_ = line_;
                continue;
            }
            --pending_;
            low_ = 0x80;
            high_ = 0xBF;
            continue;
        }
        if (c < 0x80) continue;
        if (c >= 0xC2 && c <= 0xDF) {
            pending_ = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            pending_ = 2;
            if (c == 0xE0) low_ = 0xA0;
            if (c == 0xED) high_ = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            pending_ = 3;
            if (c == 0xF0) low_ = 0x90;
            if (c == 0xF4) high_ = 0x8F;
        } else {
            utf8Valid_ = false;
            utf8BadLine_ = line_;
        }
    }
}

void CharsetScan::refuse(const QString& what, qint64 line) const {
    throw ReaderError(what + QStringLiteral(" O arquivo não é texto em UTF-8 nem em Windows-1252."), line);
}

Charset CharsetScan::finish() const {
    if (utf16Mark_) return Charset::Utf16;
    // A sequence cut off by the end of the file is not valid UTF-8 either.
    const bool utf8 = utf8Valid_ && pending_ == 0;
    if (badControlLine_ > 0)
        refuse(QStringLiteral("Esta linha tem um caractere de controle que um arquivo de texto não tem."),
               badControlLine_);
    if (utf8Mark_) {
        if (!utf8)
            refuse(QStringLiteral(
                       "Esta linha não é UTF-8 válido, embora o arquivo comece com a marca de UTF-8."),
                   utf8BadLine_ > 0 ? utf8BadLine_ : line_);
        return Charset::Utf8;
    }
    // Pure ASCII reads the same in both sets and falls through to Windows-1252.
    if (utf8 && nonAscii_) return Charset::Utf8;
    if (undefined1252Line_ > 0)
        refuse(QStringLiteral("Esta linha tem um byte que o Windows-1252 não define."), undefined1252Line_);
    return Charset::Windows1252;
}

} // namespace vorta::extrato
