// vorta-extrato: headless statement tools. Dispatches to one subcommand per file; a new one is a
// function in commands.h and a row in the table below.
#include "base/error.h"
#include "tools/banco.h"
#include "tools/extrato/commands.h"
#include "tools/extrato/import_command.h"
#include "tools/extrato/relatorio_command.h"
#include "tools/extrato/undo_command.h"

#include <QString>
#include <QStringList>

#include <cstdio>
#include <cstring>

namespace {

struct Command {
    const char* name;
    int (*run)(const QStringList&, QByteArray&, QByteArray&);
    const char* const* usage;
};

const Command kCommands[] = {
    {"read", &vorta::extrato::tool::runRead, &vorta::extrato::tool::usageRead},
    {"import", &vorta::extrato::tool::runImport, &vorta::extrato::tool::usageImport},
    {"undo", &vorta::extrato::tool::runUndo, &vorta::extrato::tool::usageUndo},
    {"relatorio", &vorta::extrato::tool::runRelatorio, &vorta::extrato::tool::usageRelatorio},
};

void write(FILE* f, const QByteArray& bytes) {
    if (!bytes.isEmpty()) std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), f);
}

// The database a subcommand was given (--db, else VORTA_DB), so that its password never reaches
// stderr, whatever text carried it there.
QString bancoDos(const QStringList& args) {
    const qsizetype i = args.indexOf(QStringLiteral("--db"));
    return vorta::tools::bancoInformado(i >= 0 && i + 1 < args.size() ? args[i + 1] : QString());
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 2) {
        for (const Command& c : kCommands) {
            if (std::strcmp(argv[1], c.name) != 0) continue;
            QStringList args;
            for (int i = 2; i < argc; ++i)
                args << QString::fromLocal8Bit(argv[i]);
            QByteArray out;
            QByteArray err;
            // read writes its JSON as it renders it: a large statement is never held whole.
            const int status = c.run == kCommands[0].run
                                   ? vorta::extrato::tool::runRead(args, out, err,
                                                                   [](QByteArray& piece) {
                                                                       write(stdout, piece);
                                                                       piece.clear();
                                                                   })
                                   : c.run(args, out, err);
            write(stdout, out);
            write(stderr, vorta::tools::semSenha(err, bancoDos(args)));
            return status;
        }
    }
    QByteArray usage = "uso:\n";
    for (const Command& c : kCommands)
        usage += QByteArray("  ") + *c.usage;
    write(stderr, usage);
    return vorta::exitCode(vorta::ExitStatus::Usage);
}
