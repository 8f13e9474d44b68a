// Lines of an OFX file, decoded and read in blocks (see ofxsource.h).
#include "extrato/ofx/ofxsource.h"

#include "extrato/ofx/readererror.h"
#include "extrato/ofx/textutil.h"

#include <QStringDecoder>

#include <algorithm>
#include <cstring>
#include <string_view>

namespace vorta::extrato::ofx {

namespace {

bool startsWith(QByteArrayView content, std::string_view bom) {
    return content.size() >= static_cast<qsizetype>(bom.size()) &&
           std::memcmp(content.data(), bom.data(), bom.size()) == 0;
}

bool hasByteOrderMark(QByteArrayView content) {
    return startsWith(content, "\xEF\xBB\xBF") || startsWith(content, "\xFF\xFE") ||
           startsWith(content, "\xFE\xFF");
}

QString readError(const QString& name, const QIODevice& file) {
    return QStringLiteral("Não foi possível ler o arquivo \"%1\": %2").arg(name, file.errorString());
}

} // namespace

OfxSource::OfxSource(QByteArrayView content) {
    decode(content);
}

OfxSource::OfxSource(QIODevice& file, const QString& name, qsizetype block) : name_(name) {
    block_.resize(std::max<qsizetype>(block, 4));
    const qint64 n = file.read(block_.data(), block_.size());
    if (n < 0) throw ReaderError(readError(name_, file));
    block_.truncate(n);
    if (hasByteOrderMark(block_)) {
        // Unicode files are rare and small: they are decoded whole.
        const QByteArray rest = file.readAll();
        if (rest.isEmpty() && !file.atEnd()) throw ReaderError(readError(name_, file));
        block_ += rest;
        decode(block_);
        return;
    }
    // The character set needs the whole file: one pass over it, then the reading starts again
    // after the first block.
    CharsetScan scan;
    scan.feed(block_);
    {
        QByteArray piece(std::max<qsizetype>(block, 4), Qt::Uninitialized);
        for (;;) {
            const qint64 k = file.read(piece.data(), piece.size());
            if (k < 0) throw ReaderError(readError(name_, file));
            if (k == 0) break;
            scan.feed(QByteArrayView(piece.constData(), k));
        }
    }
    charset_ = scan.finish();
    nonAscii_ = scan.nonAscii();
    if (!file.seek(n)) throw ReaderError(readError(name_, file));
    file_ = &file;
    len_ = block_.size();
    atEnd_ = n == 0;
    block_.resize(std::max<qsizetype>(block, std::max<qsizetype>(len_, 4)));
}

// A UTF-8 file is carried on as it is, a UTF-16 one as UTF-8, so that every value is cut from bytes
// the same way.
void OfxSource::decode(QByteArrayView content) {
    CharsetScan scan;
    scan.feed(content);
    charset_ = scan.finish();
    nonAscii_ = scan.nonAscii();
    if (charset_ == Charset::Utf16) {
        QStringDecoder decoder(startsWith(content, "\xFF\xFE") ? QStringConverter::Utf16LE
                                                               : QStringConverter::Utf16BE);
        const QString text = decoder.decode(content.sliced(2));
        if (decoder.hasError())
            throw ReaderError(
                QStringLiteral("O arquivo começa com a marca de UTF-16, mas não é UTF-16 válido."));
        owned_ = text.toUtf8();
        text_ = owned_;
        nonAscii_ = false;
        for (const QChar ch : text)
            if (ch.unicode() >= 0x80) nonAscii_ = true;
    } else if (startsWith(content, "\xEF\xBB\xBF")) {
        text_ = content.sliced(3);
    } else {
        text_ = content;
    }
    len_ = text_.size();
}

bool OfxSource::next(QByteArrayView& line, TagSet& tags) {
    for (;;) {
        const char* base = file_ ? block_.constData() : text_.data();
        const char* p = base + pos_;
        switch (nextTaggedLine(p, base + len_, atEnd_, line, tags)) {
        case LineScan::Line:
            pos_ = p - base;
            return true;
        case LineScan::End:
            return false;
        case LineScan::NeedMore:
            refill();
            break;
        }
    }
}

// Keeps the unfinished line, moved to the front, and reads the next block after it; a line longer
// than the block makes the block grow.
void OfxSource::refill() {
    const qsizetype rest = len_ - pos_;
    if (pos_ > 0 && rest > 0)
        std::memmove(block_.data(), block_.constData() + pos_, static_cast<size_t>(rest));
    pos_ = 0;
    len_ = rest;
    if (len_ == block_.size()) block_.resize(block_.size() * 2);
    const qint64 n = file_->read(block_.data() + len_, block_.size() - len_);
    if (n < 0) throw ReaderError(readError(name_, *file_));
    if (n == 0) atEnd_ = true;
    len_ += n;
}

} // namespace vorta::extrato::ofx
