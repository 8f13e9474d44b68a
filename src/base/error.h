// The one base of the system's errors: the text a user or a log is shown, and the kind of failure
// that handlers and tools branch on (never the text); and the exit statuses of the programs.
// Header only, reached through the src/ include path every library has.
#pragma once

#include <QString>

#include <exception>
#include <stdexcept>

namespace vorta {

enum class ErrorKind {
    Server,  // the database server refused or failed ("ORA-nnnnn: ...")
    Data,    // the data-access layer: wrong state, unknown field or parameter, bad value
    Widget,  // the widget layer: toolkit not started, unreadable translation file
    Module,  // the module's lifecycle: called before DBSync, after LibExit, off the UI thread
    Reader,  // a statement file the readers cannot read
    Refusal, // a check of the tools or the import refused the work (rights, account, company)
    Usage,   // a command line that does not say what to do
};

class Error : public std::runtime_error {
public:
    Error(ErrorKind kind, const QString& text)
        : std::runtime_error(text.toStdString()), kind_(kind), text_(text) {}
    ErrorKind kind() const noexcept { return kind_; }
    // The whole text as it is shown.
    QString text() const { return text_; }

private:
    ErrorKind kind_;
    QString text_;
};

// The text of a failure as it is shown: ours by their text, any other exception by what().
inline QString describe(const std::exception& e) {
    if (const auto* ours = dynamic_cast<const Error*>(&e)) return ours->text();
    return QString::fromUtf8(e.what());
}

// The same for a captured exception; empty for one that is not a std::exception (the silent
// cancel of the data-access layer among them), so that callers decide what such a stop says.
inline QString describe(std::exception_ptr e) {
    if (!e) return QString();
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& x) {
        return describe(x);
    } catch (...) {
    }
    return QString();
}

// Exit statuses of vorta-host, vorta-sql and vorta-extrato; each value means one thing in all of them.
enum class ExitStatus : int {
    Ok = 0,
    Failure = 1,          // an error; the message on stderr says which
    Inconsistent = 2,     // import: inconsistencies left to correct, nothing written
    Refused = 3,          // import: a day of the file is already reconciled, nothing written
    NoModule = 4,         // host: the module library cannot be loaded
    ModuleNotStarted = 5, // host: the module did not accept the connection
    NoDatabase = 6,       // the database is missing, empty, not ours or cannot be opened
    Usage = 64,           // the command line is wrong (as sysexits' EX_USAGE)
};

constexpr int exitCode(ExitStatus s) {
    return static_cast<int>(s);
}

} // namespace vorta
