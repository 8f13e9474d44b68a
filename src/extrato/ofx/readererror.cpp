// Error raised by the statement file readers (see readererror.h).
#include "extrato/ofx/readererror.h"

namespace vorta::extrato {

namespace {
QString withLine(const QString& message, qint64 line) {
    return line > 0 ? QStringLiteral("linha %1: %2").arg(line).arg(message) : message;
}
} // namespace

ReaderError::ReaderError(const QString& message, qint64 line)
    : std::runtime_error(withLine(message, line).toStdString()), message_(message), line_(line) {}

QString ReaderError::fullMessage() const {
    return withLine(message_, line_);
}

} // namespace vorta::extrato
