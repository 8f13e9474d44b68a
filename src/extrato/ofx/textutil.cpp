// Text helpers shared by the statement readers (see textutil.h).
#include "extrato/ofx/textutil.h"

#include "extrato/ofx/readererror.h"

#include <QFile>
#include <QFileInfo>

#include <cstring>

namespace vorta::extrato {

// Returns a view into the text, so the text must outlive the line. An empty line between two
// breaks is returned and counted; number_ stays put once the text is used up. "a\r\nb\rc" gives a,
// b and c.
bool LineCursor::next(QByteArrayView& line) {
    if (p_ >= end_) return false;
    const auto n = static_cast<size_t>(end_ - p_);
    const char* lf = static_cast<const char*>(std::memchr(p_, '\n', n));
    const char* limit = lf ? lf : end_;
    // The CR is sought only up to the LF found above, so whichever break comes first ends the
    // line.
    const char* cr = static_cast<const char*>(std::memchr(p_, '\r', static_cast<size_t>(limit - p_)));
    const char* stop = cr ? cr : limit;
    line = QByteArrayView(p_, stop - p_);
    ++number_;
    // This test must come first: with no break left, stop equals end_ and may not be read.
    if (stop == end_)
        p_ = end_;
    else if (*stop == '\r' && stop + 1 < end_ && stop[1] == '\n')
        p_ = stop + 2;
    else
        p_ = stop + 1;
    return true;
}

// On success f is left open for the caller to read; each failure throws before that.
void abreArquivoComum(const QString& path, QFile& f) {
    const QFileInfo info(path);
    if (!info.exists()) throw ReaderError(QStringLiteral("O arquivo \"%1\" não existe.").arg(path));
    // Devices and pipes could feed without end.
    if (!info.isFile()) throw ReaderError(QStringLiteral("\"%1\" não é um arquivo comum.").arg(path));
    f.setFileName(path);
    if (!f.open(QIODevice::ReadOnly))
        throw ReaderError(
            QStringLiteral("Não foi possível abrir o arquivo \"%1\": %2").arg(path, f.errorString()));
}

QByteArray readWholeFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) throw ReaderError(QStringLiteral("O arquivo \"%1\" não existe.").arg(path));
    // Devices and pipes could feed without end.
    if (!info.isFile()) throw ReaderError(QStringLiteral("\"%1\" não é um arquivo comum.").arg(path));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ReaderError(
            QStringLiteral("Não foi possível abrir o arquivo \"%1\": %2").arg(path, file.errorString()));
    QByteArray content = file.readAll();
    // readAll has no way to report a failure and may return a partial content, so the error state
    // is what tells a broken read from a short or empty file.
    if (file.error() != QFileDevice::NoError)
        throw ReaderError(
            QStringLiteral("Não foi possível ler o arquivo \"%1\": %2").arg(path, file.errorString()));
    return content;
}

// The result points into the bytes of s. When all are blank, b reaches e and the view is empty.
QByteArrayView trimmedBytes(QByteArrayView s) {
    qsizetype b = 0;
    qsizetype e = s.size();
    // Where char is signed, a byte from 0x80 up would compare as negative and an accented letter
    // at either end would be trimmed as a blank; hence the unsigned cast.
    while (b < e && static_cast<unsigned char>(s[b]) <= ' ')
        ++b;
    while (e > b && static_cast<unsigned char>(s[e - 1]) <= ' ')
        --e;
    return s.sliced(b, e - b);
}

QString trimmedText(const QString& s) {
    qsizetype b = 0;
    qsizetype e = s.size();
    while (b < e && s[b].unicode() <= ' ')
        ++b;
    while (e > b && s[e - 1].unicode() <= ' ')
        --e;
    // With nothing to trim, s itself is returned, which shares its data instead of copying it.
    return (b == 0 && e == s.size()) ? s : s.mid(b, e - b);
}

// An index below 1 moves to the start without shortening count: index 0 with count 3 gives the
// first three characters. For "abcde", index 3 and count 10 give start 2 and n = min(10, 3), so
// "cde".
QString copyText(const QString& s, qint64 index, qint64 count) {
    if (count < 1) return {};
    const qint64 start = index < 1 ? 0 : index - 1;
    if (start >= s.size()) return {};
    const qint64 n = std::min<qint64>(count, s.size() - start);
    return s.mid(start, n);
}

// Checks one character at a time after skipping ASCII runs. Empty input is valid; a text cut in
// the middle of a character is not.
bool isValidUtf8(QByteArrayView bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = p + bytes.size();
    while (p < end) {
        // Runs of ASCII are the common case.
        while (end - p >= 8) {
            quint64 w;
            // memcpy because p may not be aligned for a quint64. The mask tests the top bit of all
            // eight bytes at once; one that is set hands over to the bytewise check below.
            std::memcpy(&w, p, 8);
            if (w & 0x8080808080808080ULL) break;
            p += 8;
        }
        if (p >= end) break;
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        int len;
        unsigned int cp;
        // 0xC0 and 0xC1 could only start overlong forms, 0x80 to 0xBF are continuation bytes, and
        // from 0xF5 up the value would pass 0x10FFFF, so none of them may lead a character.
        if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (end - p < len) return false;
        for (int k = 1; k < len; ++k) {
            if ((p[k] & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (p[k] & 0x3F);
        }
        // The lead byte alone does not rule out overlong forms, surrogates or values past the last
        // code point. E0 80 AF decodes to 0x2F, below 0x800, and F4 90 80 80 to 0x110000; both are
        // refused.
        if ((len == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) ||
            (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)))
            return false;
        p += len;
    }
    return true;
}

} // namespace vorta::extrato
