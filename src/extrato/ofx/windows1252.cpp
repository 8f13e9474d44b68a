// Windows-1252 decoding and encoding (see windows1252.h).
#include "extrato/ofx/windows1252.h"

namespace vorta::extrato {

namespace {
// 0x80..0x9F; the rest of the code page coincides with Latin-1.
constexpr char16_t kHigh[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
} // namespace

// Latin-1 gives one character per byte, so index i is the same place in text and bytes, and only
// 0x80 to 0x9F need replacing: 0x80 becomes kHigh[0], U+20AC.
QString decodeWindows1252(QByteArrayView bytes) {
    QString text = QString::fromLatin1(bytes);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b >= 0x80 && b < 0xA0) text[i] = QChar(kHigh[b - 0x80]);
    }
    return text;
}

// Adds to what out already holds; on failure the characters before the bad one stay appended.
bool encodeWindows1252(QStringView text, QByteArray& out) {
    out.reserve(out.size() + text.size());
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out.append(static_cast<char>(u));
            continue;
        }
        int found = -1;
        // A position in kHigh is the byte's distance from 0x80: U+2013 is found at 22 and gives
        // 0x96. U+0080 itself is not in the table and fails, as does each half of a surrogate
        // pair.
        for (int k = 0; k < 32; ++k) {
            if (kHigh[k] == u) {
                found = k;
                break;
            }
        }
        if (found < 0) return false;
        out.append(static_cast<char>(0x80 + found));
    }
    return true;
}

} // namespace vorta::extrato
