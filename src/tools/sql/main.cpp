// vorta-sql: runs statements and blocks against the embedded server, in the manner of sqlplus:
// creates a database, loads the demo data, binds typed parameters and prints results as TSV or JSON.
#include "server/connection.h"
#include "tools/banco.h"
#include "tools/json.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <cmath>
#include <cstdio>

using namespace vorta::server;
using vorta::exitCode;
using vorta::ExitStatus;

namespace {

const char* kUsage =
    "uso: vorta-sql --db BANCO [--init] [--demo] [--user NOME] [-p TIPO:NOME=VALOR]... "
    "[--format tsv|json]\n"
    "               [--describe] [-e COMANDO]... [-f SCRIPT]...\n"
    "       vorta-sql --db BANCO --check\n"
    "  --db BANCO    arquivo do banco ou URL de um servidor PostgreSQL "
    "(postgresql://usuario:senha@maquina:porta/base);\n"
    "                sem --db, vale a variável de ambiente VORTA_DB\n"
    "  --init        cria o banco (o arquivo não pode existir; numa URL, põe o esquema na base vazia)\n"
    "                e mapeia a conta do sistema a um administrador\n"
    "  --demo        carrega os dados de demonstração\n"
    "  --user NOME   age como o usuário NOME (somente administradores)\n"
    "  -p T:N=V      parâmetro: T = s texto, n número, d data (dd/mm/aaaa ou aaaa-mm-dd "
    "[hh:mm:ss]), b blob (arquivo);\n"
    "                -p NOME= associa nulo; V = @ARQUIVO lê o valor da primeira linha do arquivo\n"
    "                (@- da entrada padrão; @@ no início para um valor que começa com @)\n"
    "  --format      tsv (padrão) ou json (um objeto por linha)\n"
    "  --describe    antes das linhas, uma linha NOME<TAB>TIPO por coluna\n"
    "  --translate   mostra o texto traduzido para o SQLite em vez de executar (diagnóstico)\n"
    "  --check       verifica a integridade do arquivo e diz o que está errado\n";

QString jsonString(const QString& s) {
    return QString::fromUtf8(vorta::tools::json::string(s));
}

QString cellText(const Value& v, bool json) {
    switch (v.kind()) {
    case ValueKind::Null:
        return json ? "null" : "";
    case ValueKind::Integer:
        return v.toString();
    case ValueKind::Double:
        // JSON has no infinity or NaN: such a value (stored before the server refused them) is a string.
        if (!std::isfinite(v.toDouble())) return json ? jsonString(v.toString()) : v.toString();
        return v.toString();
    case ValueKind::Date: {
        QString d = v.toDateTime().toString("yyyy-MM-ddTHH:mm:ss");
        return json ? jsonString(d) : d;
    }
    case ValueKind::Blob: {
        QString h = QString::fromLatin1(v.toBlob().toHex());
        return json ? jsonString(h) : h;
    }
    default: {
        QString s = v.toString();
        if (json) return jsonString(s);
        return s.replace('\t', ' ').replace('\n', ' ');
    }
    }
}

struct Step {
    bool file;
    QString text;
};

struct Options {
    QString db, user, format = "tsv";
    bool init = false, demo = false, describe = false, translate = false, check = false;
    Params params;
    QList<Step> steps;
};

[[noreturn]] void usage(const QString& msg) {
    fprintf(stderr, "vorta-sql: %s\n%s", msg.toLocal8Bit().constData(), kUsage);
    exit(exitCode(ExitStatus::Usage));
}

// A value given as @FILE: the first line of the file (@- standard input), so that a secret never
// stands on a command line; @@ escapes a value that starts with @.
QString valueText(const QString& v, const QString& option) {
    if (!v.startsWith('@')) return v;
    if (v.startsWith(QLatin1String("@@"))) return v.mid(1);
    QFile f;
    const QString name = v.mid(1);
    const bool ok =
        name == "-" ? f.open(stdin, QIODevice::ReadOnly) : (f.setFileName(name), f.open(QIODevice::ReadOnly));
    if (!ok) usage(QStringLiteral("não foi possível ler %1 em %2").arg(name, option));
    QByteArray line = f.readLine();
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return QString::fromUtf8(line);
}

void addParam(Params& params, const QString& p) {
    int eq = p.indexOf('=');
    if (eq < 0) usage(QStringLiteral("parâmetro sem '=': %1").arg(p));
    QString lhs = p.left(eq), raw = p.mid(eq + 1);
    QString type, name = lhs;
    if (lhs.size() > 2 && lhs[1] == ':') {
        type = lhs.left(1);
        name = lhs.mid(2);
    }
    if (name.isEmpty()) usage(QStringLiteral("parâmetro sem nome: %1").arg(p));
    if (type == "b") {
        QFile f(raw);
        if (!f.open(QIODevice::ReadOnly)) usage(QStringLiteral("não foi possível ler %1").arg(raw));
        params.set(name, Value::blob(f.readAll()));
        return;
    }
    const QString val = valueText(raw, lhs);
    if (val.isEmpty())
        params.set(name, Value());
    else if (type == "s" || type.isEmpty())
        params.set(name, Value(val));
    else if (type == "n") {
        bool ok = false;
        double d = val.toDouble(&ok);
        if (!ok || !std::isfinite(d)) usage(QStringLiteral("número inválido em %1").arg(p));
        const auto inteiro = static_cast<qint64>(d);
        params.set(name, d == static_cast<double>(inteiro) ? Value(inteiro) : Value(d));
    } else if (type == "d") {
        QDateTime d = parseUserDate(val);
        if (!d.isValid()) usage(QStringLiteral("data inválida em %1").arg(p));
        params.set(name, Value(d));
    } else
        usage(QStringLiteral("tipo de parâmetro desconhecido em %1").arg(p));
}

Options parseArgs(const QStringList& a) {
    Options o;
    for (int i = 0; i < a.size(); ++i) {
        const QString& opt = a[i];
        auto next = [&]() -> QString {
            if (i + 1 >= a.size()) usage(QStringLiteral("falta o valor de %1").arg(opt));
            return a[++i];
        };
        if (opt == "--db")
            o.db = next();
        else if (opt == "--init")
            o.init = true;
        else if (opt == "--demo")
            o.demo = true;
        else if (opt == "--user")
            o.user = next();
        else if (opt == "--format") {
            o.format = next();
            if (o.format != "tsv" && o.format != "json") usage("formato deve ser tsv ou json");
        } else if (opt == "--describe")
            o.describe = true;
        else if (opt == "--translate")
            o.translate = true;
        else if (opt == "--check")
            o.check = true;
        else if (opt == "-e")
            o.steps << Step{false, next()};
        else if (opt == "-f")
            o.steps << Step{true, next()};
        else if (opt == "-p")
            addParam(o.params, next());
        else if (opt == "-h" || opt == "--help") {
            fputs(kUsage, stdout);
            exit(exitCode(ExitStatus::Ok));
        } else
            usage(QStringLiteral("opção desconhecida: %1").arg(opt));
    }
    o.db = vorta::tools::bancoInformado(o.db);
    if (o.db.isEmpty()) usage("informe --db BANCO (ou defina VORTA_DB)");
    if (o.check && (o.init || o.demo || !o.steps.isEmpty()))
        usage("--check não se combina com --init, --demo, -e ou -f");
    return o;
}

void printResult(QTextStream& out, const Result& r, const Options& o) {
    if (o.describe)
        for (const Column& c : r.columns)
            out << c.name << '\t' << columnTypeName(c.type) << '\n';
    if (o.format == "tsv") {
        QStringList h;
        for (const Column& c : r.columns)
            h << c.name;
        out << h.join('\t') << '\n';
        for (const auto& row : r.rows) {
            QStringList cells;
            for (const Value& v : row)
                cells << cellText(v, false);
            out << cells.join('\t') << '\n';
        }
    } else {
        for (const auto& row : r.rows) {
            QStringList kv;
            for (int k = 0; k < row.size(); ++k)
                kv << jsonString(r.columns[k].name) + ":" + cellText(row[k], true);
            out << '{' << kv.join(',') << "}\n";
        }
    }
    out.flush();
}

void runSteps(Connection& conn, QTextStream& out, const Options& o) {
    for (const Step& s : o.steps) {
        QStringList stmts;
        if (s.file) {
            QFile f(s.text);
            if (!f.open(QIODevice::ReadOnly))
                throw Error(1034, QStringLiteral("não foi possível ler %1").arg(s.text));
            stmts = splitScript(QString::fromUtf8(f.readAll()));
        } else
            stmts << s.text;
        for (const QString& st : stmts) {
            if (o.translate) {
                out << conn.translate(st) << '\n';
                continue;
            }
            // Only the parameters a statement uses are bound to it.
            Params used;
            for (const QString& n : parameterNames(st))
                if (o.params.contains(n)) used.set(n, o.params.value(n));
            Result r = conn.execute(st, used);
            if (r.isQuery) printResult(out, r, o);
        }
    }
}

// The engine's full check: "ok", or what is wrong and a failure status.
int check(Connection& conn, QTextStream& out) {
    const QStringList problems = conn.checkIntegrity();
    if (problems.isEmpty()) {
        out << "ok\n";
        return exitCode(ExitStatus::Ok);
    }
    out.flush();
    fprintf(stderr, "ORA-01578: o arquivo %s está danificado:\n", conn.path().toLocal8Bit().constData());
    for (const QString& p : problems)
        fprintf(stderr, "  %s\n", p.toLocal8Bit().constData());
    return exitCode(ExitStatus::Failure);
}

// --init on a server as on a file: only into a database without the schema. Opening without
// creating tells: ORA-01034 is a database without it; any other error stops --init as well.
void refuseServerWithSchema(const Options& o) {
    try {
        Connection::open(o.db, {});
    } catch (const Error& e) {
        if (e.code() == 1034) return;
        throw;
    }
    throw Error(1034, QStringLiteral("a base %1 já tem o esquema; --init cria um banco novo")
                          .arg(vorta::tools::semSenha(o.db, o.db)));
}

// An error for stderr: never with the password of a URL.
void printError(const Error& e, const Options& o) {
    fprintf(stderr, "%s\n", vorta::tools::semSenha(e.text(), o.db).toLocal8Bit().constData());
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const Options o = parseArgs(app.arguments().mid(1));
    QTextStream out(stdout);
    std::unique_ptr<Connection> conn;
    try {
        // A database is a file or a server. ":memory:" would be a fresh database of this process alone,
        // made with its caller as the administrator.
        if (o.db == QLatin1String(":memory:"))
            throw Error(1034,
                        QStringLiteral("\"%1\" não é um arquivo de banco de dados nem a URL de um servidor")
                            .arg(o.db));
        // On a server there is no file: the server says whether the database already has a schema.
        if (o.init && !isServerUrl(o.db) && QFile::exists(o.db))
            throw Error(1034, QStringLiteral("o arquivo %1 já existe; --init cria um banco novo").arg(o.db));
        if (o.init && isServerUrl(o.db)) refuseServerWithSchema(o);
        OpenOptions oo;
        oo.create = o.init;
        conn = Connection::open(o.db, oo);
    } catch (const Error& e) {
        printError(e, o);
        return exitCode(ExitStatus::NoDatabase);
    }
    try {
        if (o.check) return check(*conn, out);
        if (o.demo) conn->loadDemo();
        if (!o.user.isEmpty()) conn->switchUser(o.user);
        runSteps(*conn, out, o);
    } catch (const Error& e) {
        out.flush();
        printError(e, o);
        return exitCode(ExitStatus::Failure);
    }
    return exitCode(ExitStatus::Ok);
}
