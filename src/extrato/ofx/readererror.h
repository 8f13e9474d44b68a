// Error raised by the statement file readers: a Portuguese message and, when the fault sits on a
// line of the file, that line's number; and what kind of fault it is, for callers that treat one
// apart. Exports vorta::extrato::ReaderFault and vorta::extrato::ReaderError.
#pragma once

#include "base/error.h"

#include <QString>

namespace vorta::extrato {

enum class ReaderFault {
    Other,
    // A line whose length is not the layout's: the import tells it by the layout's own message.
    InvalidStructure,
};

class ReaderError : public vorta::Error {
public:
    explicit ReaderError(const QString& message, qint64 line = 0, ReaderFault fault = ReaderFault::Other);
    // "Estrutura do arquivo inválida!" on that line.
    static ReaderError invalidStructure(qint64 line);

    const QString& message() const { return message_; }
    // 1-based line of the file, 0 when the error is not about one line.
    qint64 line() const { return line_; }
    // "linha N: message", or the message alone when there is no line; the same as text().
    QString fullMessage() const { return text(); }
    ReaderFault fault() const { return fault_; }

private:
    QString message_;
    qint64 line_;
    ReaderFault fault_;
};

} // namespace vorta::extrato
