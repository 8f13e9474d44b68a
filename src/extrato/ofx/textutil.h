// Text helpers shared by the statement readers: splitting a file into lines, trimming, and the
// 1-based copy that the readers' column rules are written in.
// Exports LineCursor, readWholeFile, trimmedBytes, trimmedText, copyText, isValidUtf8.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>

namespace vorta::extrato {

// Walks the lines of a text held in memory. CR, LF and CR LF each end a line; a last line
// without a break counts, a break at the very end does not start another line.
class LineCursor {
public:
    explicit LineCursor(QByteArrayView text) : p_(text.data()), end_(text.data() + text.size()) {}

    bool next(QByteArrayView& line);
    // 1-based number of the line last returned.
    qint64 lineNumber() const { return number_; }

private:
    const char* p_;
    const char* end_;
    qint64 number_ = 0;
};

// Opens a regular file for reading into f; ReaderError when it is missing, not a regular file or
// cannot be opened.
void abreArquivoComum(const QString& path, QFile& f);

// The whole content of a regular file; ReaderError when it is missing or cannot be read.
QByteArray readWholeFile(const QString& path);

// Without the characters up to blank (control characters and space) at both ends.
QByteArrayView trimmedBytes(QByteArrayView s);
QString trimmedText(const QString& s);

// Up to count characters from the 1-based position index: an index before the start counts from
// the start, a count that reaches past the end stops there, and a count below 1 gives nothing.
QString copyText(const QString& s, qint64 index, qint64 count);

bool isValidUtf8(QByteArrayView bytes);

} // namespace vorta::extrato
