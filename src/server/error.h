// Error: a server error carrying an Oracle-style text ("ORA-00001: unique constraint ... violated").
#pragma once

#include <QString>
#include <stdexcept>

namespace vorta::server {

class Error : public std::runtime_error {
public:
    // code is the positive Oracle error number (1 for ORA-00001, 20001 for ORA-20001).
    Error(int code, const QString& message);
    int code() const { return code_; }
    // The full text, "ORA-nnnnn: message".
    QString text() const { return text_; }
    QString message() const { return message_; }

private:
    int code_;
    QString message_;
    QString text_;
};

} // namespace vorta::server
