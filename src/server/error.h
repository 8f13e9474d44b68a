// Error: a server error carrying an Oracle-style text ("ORA-00001: unique constraint ... violated").
#pragma once

#include "base/error.h"

namespace vorta::server {

class Error : public vorta::Error {
public:
    // code is the positive Oracle error number (1 for ORA-00001, 20001 for ORA-20001).
    Error(int code, const QString& message);
    int code() const { return code_; }
    // The message without its "ORA-nnnnn: " prefix; text() is the whole.
    QString message() const { return message_; }

private:
    int code_;
    QString message_;
};

} // namespace vorta::server
