// Error: Oracle-style server error texts.
#include "error.h"

namespace vorta::server {

// Pads the number to five digits, so code 1 gives "ORA-00001: ...", the form that Engine::fail
// reads back.
static QString oraText(int code, const QString& message) {
    return QStringLiteral("ORA-%1: %2").arg(code, 5, 10, QChar('0')).arg(message);
}

Error::Error(int code, const QString& message)
    : vorta::Error(ErrorKind::Server, oraText(code, message)), code_(code), message_(message) {}

} // namespace vorta::server
