// Subcommands of vorta-extrato. Each takes the arguments after its name and fills the bytes for
// stdout and stderr; the result is the process exit status. Exports runRead and usageRead.
#pragma once

#include <QByteArray>
#include <QStringList>

#include <functional>

namespace vorta::extrato::tool {

// read FILE --layout ofx|febraban|febraban237|febraban637|txt [--mask M] [--memo-end N]
//      [--format json|text]: prints what the reader sees; 1 when the file fails, 2 on bad usage.
int runRead(const QStringList& args, QByteArray& out, QByteArray& err);
// The same, handing stdout on through flush as the JSON is rendered (nothing before the file has
// been read whole, so a failure still prints nothing on stdout).
int runRead(const QStringList& args, QByteArray& out, QByteArray& err,
            const std::function<void(QByteArray&)>& flush);
extern const char* const usageRead;

} // namespace vorta::extrato::tool
