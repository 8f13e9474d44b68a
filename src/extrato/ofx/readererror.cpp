// Error raised by the statement file readers (see readererror.h).
#include "extrato/ofx/readererror.h"

namespace vorta::extrato {

namespace {
// Puts the line number in before the message, so a "%1" inside the message, say from a file name,
// is never taken for a placeholder. A line of 0 or below leaves the message bare.
QString withLine(const QString& message, qint64 line) {
    return line > 0 ? QStringLiteral("linha %1: %2").arg(line).arg(message) : message;
}
} // namespace

ReaderError::ReaderError(const QString& message, qint64 line, ReaderFault fault)
    : vorta::Error(vorta::ErrorKind::Reader, withLine(message, line)), message_(message), line_(line),
      fault_(fault) {}

ReaderError ReaderError::invalidStructure(qint64 line) {
    return ReaderError(QStringLiteral("Estrutura do arquivo inválida!"), line, ReaderFault::InvalidStructure);
}

} // namespace vorta::extrato
