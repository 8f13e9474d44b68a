// The read subcommand of vorta-extrato: runs one statement reader over a file and prints what it
// saw (see commands.h).
#include "tools/extrato/commands.h"

#include "extrato/layouts/febrabanreader.h"
#include "extrato/layouts/txtreader.h"
#include "extrato/ofx/kzofxreader.h"
#include "extrato/ofx/readererror.h"
#include "tools/extrato/readerjson.h"

#include <QFileInfo>

#include <optional>

namespace vorta::extrato::tool {

// Reads one statement file with the reader its layout calls for and renders the result as JSON or
// as a listing. parse checks the arguments, then runRead goes to readOfx or readLayout, which
// differ in when output may start: OFX items are collected until the reader is done, while records
// of the other layouts are rendered as they are handed on. A ReaderError from either becomes a
// message and exit status 1.
const char* const usageRead = "vorta-extrato read ARQUIVO --layout ofx|febraban|febraban237|febraban637|txt\n"
                              "                   [--mask FORMATO] [--memo-end N] [--format json|text]\n";

namespace {

// Filled by parse. An empty mask and a memoEnd of 0 are also what the OFX reader gets when the
// options are not given.
struct Options {
    QString file;
    QString layout;
    QString mask;
    int memoEnd = 0;
    bool text = false;
};

// Fills o, or returns the complaint.
std::optional<QString> parse(const QStringList& args, Options& o) {
    // These remember that the options appeared, which the values cannot tell: "--memo-end 0"
    // leaves memoEnd just as it started.
    bool maskGiven = false;
    bool memoGiven = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        // Moves the loop's own i on to the value, so the loop skips it afterwards. Gives nothing
        // when the option was the last argument.
        const auto value = [&]() -> std::optional<QString> {
            if (i + 1 >= args.size()) return std::nullopt;
            return args[++i];
        };
        if (a == QLatin1String("--layout") || a == QLatin1String("--mask") ||
            a == QLatin1String("--memo-end") || a == QLatin1String("--format")) {
            const auto v = value();
            if (!v) return QStringLiteral("falta o valor de %1").arg(a);
            if (a == QLatin1String("--layout")) {
                o.layout = *v;
            } else if (a == QLatin1String("--mask")) {
                o.mask = *v;
                maskGiven = true;
            } else if (a == QLatin1String("--memo-end")) {
                bool ok = false;
                // ok is also false for a number too large for an int; a negative one converts and
                // is refused by the second test.
                o.memoEnd = v->toInt(&ok);
                if (!ok || o.memoEnd < 0)
                    return QStringLiteral("--memo-end espera um número inteiro não negativo, não \"%1\"")
                        .arg(*v);
                memoGiven = true;
            } else if (*v == QLatin1String("json") || *v == QLatin1String("text")) {
                o.text = *v == QLatin1String("text");
            } else {
                return QStringLiteral("--format espera json ou text, não \"%1\"").arg(*v);
            }
        } else if (a.startsWith(QLatin1String("--"))) {
            return QStringLiteral("opção desconhecida %1").arg(a);
        } else if (o.file.isEmpty()) {
            o.file = a;
        } else {
            return QStringLiteral("argumento a mais: %1").arg(a);
        }
    }
    if (o.file.isEmpty()) return QStringLiteral("informe o arquivo");
    static const QStringList layouts = {QStringLiteral("ofx"), QStringLiteral("febraban"),
                                        QStringLiteral("febraban237"), QStringLiteral("febraban637"),
                                        QStringLiteral("txt")};
    if (o.layout.isEmpty()) return QStringLiteral("informe --layout");
    if (!layouts.contains(o.layout)) return QStringLiteral("layout desconhecido \"%1\"").arg(o.layout);
    // Has to wait until the loop is over, since --layout may come after --mask or --memo-end.
    if ((maskGiven || memoGiven) && o.layout != QLatin1String("ofx"))
        return QStringLiteral("--mask e --memo-end valem só para --layout ofx");
    return std::nullopt;
}

// An answer of false from Process is not a failure here: it is printed as the "ok" member or in
// the first line of the listing, and the exit status stays 0.
void readOfx(const Options& o, QByteArray& out, const Escoamento& flush) {
    // A missing file is a failure here, though the reader itself only answers false.
    const QFileInfo info(o.file);
    if (!info.exists()) throw ReaderError(QStringLiteral("O arquivo \"%1\" não existe.").arg(o.file));
    if (!info.isFile()) throw ReaderError(QStringLiteral("\"%1\" não é um arquivo comum.").arg(o.file));
    TKZOFXReader reader;
    reader.setOFXFile(o.file);
    // The listing is made from the items the reader holds after Process, so it needs no hook.
    if (o.text) {
        const bool ok = reader.Process(o.mask, o.memoEnd);
        out += ofxText(reader, ok);
        return;
    }
    // Nothing is written before the reader is done, so a file that fails prints nothing.
    OfxJson json;
    // Set before Process, which hands the items on while it runs. json is captured by reference
    // and must live until Process returns.
    reader.EachItem = [&](const TOFXItem& it) { json.item(it); };
    const bool ok = reader.Process(o.mask, o.memoEnd);
    // The members printed ahead of the items, such as the final balance, are taken from the reader
    // after Process; that is why json keeps the items back until now.
    json.fim(reader, ok, out, flush);
}

void readLayout(const Options& o, QByteArray& out, const Escoamento& flush) {
    // Picks the reader by layout. The last line needs no test, because parse has already refused
    // other names and febraban is the one left.
    const auto le = [&](const std::function<void(const ExtratoArquivo&, const MovimentoArquivo&)>& cada) {
        if (o.layout == QLatin1String("txt")) return leArquivoTxt(o.file, cada);
        if (o.layout == QLatin1String("febraban237"))
            return leArquivoFebraban(o.file, VarianteFebraban::Bradesco237, cada);
        if (o.layout == QLatin1String("febraban637"))
            return leArquivoFebraban(o.file, VarianteFebraban::Sofisa637, cada);
        return leArquivoFebraban(o.file, VarianteFebraban::Generico, cada);
    };
    if (o.text) {
        // An empty function asks for no record to be handed on; arquivoText walks the movements of
        // the returned extrato instead.
        out += arquivoText(le({}));
        return;
    }
    // Each record is written as the reader hands it on; a reader given cada converts everything
    // before it hands anything on, so nothing is printed for a file that fails.
    ArquivoJson json(out, flush);
    const ExtratoArquivo extrato =
        le([&](const ExtratoArquivo& e, const MovimentoArquivo& m) { json.registro(e, m); });
    // Needed even when no record came: it then writes the whole document with an empty array, and
    // otherwise closes the one begun by the first record.
    json.fim(extrato);
}

} // namespace

// With an empty flush the whole output stays in out for the caller.
int runRead(const QStringList& args, QByteArray& out, QByteArray& err) {
    return runRead(args, out, err, {});
}

// The complaint and the usage text go to err before any file is opened. With a flush, out may be
// handed on several times, so afterwards it holds just what flush left in it.
int runRead(const QStringList& args, QByteArray& out, QByteArray& err, const Escoamento& flush) {
    Options o;
    if (const auto complaint = parse(args, o)) {
        err += "vorta-extrato read: " + complaint->toUtf8() + "\nuso: " + usageRead;
        return vorta::exitCode(vorta::ExitStatus::Usage);
    }
    try {
        if (o.layout == QLatin1String("ofx"))
            readOfx(o, out, flush);
        else
            readLayout(o, out, flush);
        return vorta::exitCode(vorta::ExitStatus::Ok);
    } catch (const ReaderError& e) {
        err += "erro: " + e.fullMessage().toUtf8() + '\n';
        return vorta::exitCode(vorta::ExitStatus::Failure);
    }
}

} // namespace vorta::extrato::tool
