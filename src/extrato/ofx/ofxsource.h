// The lines of an OFX file with the tags each contains. The byte-order mark decides the text's
// encoding; a plain (Windows-1252) file is read in blocks, so a large statement never sits whole
// in memory. Internal to the OFX reader; exports OfxSource.
#pragma once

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

    // Whether the text is UTF-8 (the file had a byte-order mark) rather than Windows-1252.
    bool utf8() const { return utf8_; }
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
    bool utf8_ = false;
};

} // namespace vorta::extrato::ofx
