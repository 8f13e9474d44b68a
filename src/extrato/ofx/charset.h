// The character set a statement file really uses, found from its bytes rather than from what its
// header says: a byte-order mark decides; without one, bytes that are valid UTF-8 and hold
// non-ASCII characters are UTF-8, anything else is Windows-1252. Bytes that are text in neither
// (control bytes of binary files or of UTF-16 without a mark, the five codes Windows-1252 leaves
// undefined, broken UTF-8 after a UTF-8 mark) are refused, naming their line.
// Exports Charset, charsetName, CharsetScan.
#pragma once

#include <QByteArrayView>
#include <QString>

namespace vorta::extrato {

enum class Charset { Windows1252, Utf8, Utf16 };

// "windows-1252", "utf-8" or "utf-16".
QString charsetName(Charset c);

// Fed the file's bytes in order, in pieces of any size; finish() decides and raises ReaderError
// for a file that is no text. The byte-order mark, if any, is in the first piece.
class CharsetScan {
public:
    void feed(QByteArrayView bytes);
    Charset finish() const;
    // Whether some byte is not ASCII.
    bool nonAscii() const { return nonAscii_; }

private:
    void refuse(const QString& what, qint64 line) const;

    bool started_ = false;
    bool utf8Mark_ = false;
    bool utf16Mark_ = false;
    qint64 line_ = 1;
    bool nonAscii_ = false;
    // UTF-8 state: continuation bytes still expected and the bounds of the next one.
    int pending_ = 0;
    unsigned char low_ = 0x80;
    unsigned char high_ = 0xBF;
    bool utf8Valid_ = true;
    qint64 utf8BadLine_ = 0;
    qint64 badControlLine_ = 0;    // first control byte that is no text
    qint64 undefined1252Line_ = 0; // first byte Windows-1252 leaves undefined
};

} // namespace vorta::extrato
