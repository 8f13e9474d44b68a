// Error raised by the statement file readers: a Portuguese message and, when the fault sits on a
// line of the file, that line's number. Exports vorta::extrato::ReaderError.
#pragma once

#include <QString>

#include <stdexcept>

namespace vorta::extrato {

class ReaderError : public std::runtime_error {
public:
    explicit ReaderError(const QString& message, qint64 line = 0);

    const QString& message() const { return message_; }
    // 1-based line of the file, 0 when the error is not about one line.
    qint64 line() const { return line_; }
    // "linha N: message", or the message alone when there is no line.
    QString fullMessage() const;

private:
    QString message_;
    qint64 line_;
};

} // namespace vorta::extrato
