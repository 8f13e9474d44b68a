// The lines of an OFX file with the tags each contains. The file's bytes decide its character set
// (see charset.h); a file without a byte-order mark is read in blocks, so a large statement never
// sits whole in memory. Internal to the OFX reader; exports OfxSource.
#pragma once

#include "extrato/ofx/charset.h"
#include "extrato/ofx/ofxtags.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QString>

namespace vorta::extrato::ofx {

class OfxSource {
public:
    // Over a whole file's content in memory, which must outlive the source.
    explicit OfxSource(QByteArrayView content);
    // Over an open file (name is for messages), read block bytes at a time; ReaderError when it
    // cannot be read.
    OfxSource(QIODevice& file, const QString& name, qsizetype block = 1 << 20);

    // The file's character set; UTF-16 is carried on as UTF-8, so the text is UTF-8 unless the
    // file is Windows-1252.
    Charset charset() const { return charset_; }
    bool utf8() const { return charset_ != Charset::Windows1252; }
    bool nonAscii() const { return nonAscii_; }
    // The next line, valid until the following call; false after the last one.
    bool next(QByteArrayView& line, TagSet& tags);

private:
    void decode(QByteArrayView content);
    void refill();

    QIODevice* file_ = nullptr;
    QString name_;
    QByteArray block_;
    QByteArray owned_;
    QByteArrayView text_;
    qsizetype pos_ = 0;
    qsizetype len_ = 0;
    bool atEnd_ = true;
    Charset charset_ = Charset::Windows1252;
    bool nonAscii_ = false;
};

} // namespace vorta::extrato::ofx
