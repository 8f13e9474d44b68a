// vorta-sql: runs statements and blocks against the embedded server, in the manner of sqlplus:
// creates a database, loads the demo data, binds typed parameters and prints results as TSV or JSON.
#include "server/connection.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <cstdio>

using namespace vorta::server;

namespace {

const char* kUsage =
    "uso: vorta-sql --db ARQUIVO [--init] [--demo] [--user NOME] [-p TIPO:NOME=VALOR]... "
    "[--format tsv|json]\n"
    "               [--describe] [-e COMANDO]... [-f SCRIPT]...\n"
    "  --init        cria o banco (o arquivo não pode existir) e mapeia a conta do sistema "
    "a um administrador\n"
    "  --demo        carrega os dados de demonstração\n"
    "  --user NOME   age como o usuário NOME (somente administradores)\n"
    "  -p T:N=V      parâmetro: T = s texto, n número, d data (dd/mm/aaaa ou aaaa-mm-dd "
    "[hh:mm:ss]), b blob (arquivo);\n"
    "                -p NOME= associa nulo\n"
    "  --format      tsv (padrão) ou json (um objeto por linha)\n"
    "  --describe    antes das linhas, uma linha NOME<TAB>TIPO por coluna\n"
    "  --translate   mostra o texto traduzido para o SQLite em vez de executar (diagnóstico)\n";

QString jsonString(const QString& s) {
    QString o = "\"";
    for (QChar c : s) {
        switch (c.unicode()) {
        case '"':
            o += "\\\"";
            break;
        case '\\':
            o += "\\\\";
            break;
        case '\n':
            o += "\\n";
            break;
        case '\r':
            o += "\\r";
            break;
        case '\t':
            o += "\\t";
            break;
        default:
            if (c.unicode() < 0x20)
                o += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar('0'));
            else
                o += c;
        }
    }
    return o + "\"";
}

QString cellText(const Value& v, bool json) {
    switch (v.kind()) {
    case ValueKind::Null:
        return json ? "null" : "";
    case ValueKind::Integer:
    case ValueKind::Double:
        return json ? v.toString() : v.toString();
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

[[noreturn]] void usage(const QString& msg) {
    fprintf(stderr, "vorta-sql: %s\n%s", msg.toLocal8Bit().constData(), kUsage);
    exit(1);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList a = app.arguments().mid(1);
    QString db, user, format = "tsv";
    bool init = false, demo = false, describe = false, translate = false;
    Params params;
    QList<Step> steps;
    for (int i = 0; i < a.size(); ++i) {
        const QString& o = a[i];
        auto next = [&]() -> QString {
            if (i + 1 >= a.size()) usage(QStringLiteral("falta o valor de %1").arg(o));
            return a[++i];
        };
        if (o == "--db")
            db = next();
        else if (o == "--init")
            init = true;
        else if (o == "--demo")
            demo = true;
        else if (o == "--user")
            user = next();
        else if (o == "--format") {
            format = next();
            if (format != "tsv" && format != "json") usage("formato deve ser tsv ou json");
        } else if (o == "--describe")
            describe = true;
        else if (o == "--translate")
            translate = true;
        else if (o == "-e")
            steps << Step{false, next()};
        else if (o == "-f")
            steps << Step{true, next()};
        else if (o == "-p") {
            QString p = next();
            int eq = p.indexOf('=');
            if (eq < 0) usage(QStringLiteral("parâmetro sem '=': %1").arg(p));
            QString lhs = p.left(eq), val = p.mid(eq + 1);
            QString type, name = lhs;
            if (lhs.size() > 2 && lhs[1] == ':') {
                type = lhs.left(1);
                name = lhs.mid(2);
            }
            if (name.isEmpty()) usage(QStringLiteral("parâmetro sem nome: %1").arg(p));
            if (val.isEmpty() && type != "b")
                params.set(name, Value());
            else if (type == "s" || type.isEmpty())
                params.set(name, Value(val));
            else if (type == "n") {
                bool ok = false;
                double d = val.toDouble(&ok);
                if (!ok) usage(QStringLiteral("número inválido em %1").arg(p));
                params.set(name, d == static_cast<qint64>(d) ? Value(static_cast<qint64>(d)) : Value(d));
            } else if (type == "d") {
                QDateTime d = parseUserDate(val);
                if (!d.isValid()) usage(QStringLiteral("data inválida em %1").arg(p));
                params.set(name, Value(d));
            } else if (type == "b") {
                QFile f(val);
                if (!f.open(QIODevice::ReadOnly)) usage(QStringLiteral("não foi possível ler %1").arg(val));
                params.set(name, Value::blob(f.readAll()));
            } else
                usage(QStringLiteral("tipo de parâmetro desconhecido em %1").arg(p));
        } else if (o == "-h" || o == "--help") {
            fputs(kUsage, stdout);
            return 0;
        } else
            usage(QStringLiteral("opção desconhecida: %1").arg(o));
    }
    if (db.isEmpty()) usage("informe --db ARQUIVO");
    QTextStream out(stdout);
    try {
        if (init && db != ":memory:" && QFile::exists(db))
            throw Error(1034, QStringLiteral("o arquivo %1 já existe; --init cria um banco novo").arg(db));
        OpenOptions oo;
        oo.create = init || db == ":memory:";
        auto conn = Connection::open(db, oo);
        if (demo) conn->loadDemo();
        if (!user.isEmpty()) conn->switchUser(user);
        for (const Step& s : steps) {
            QStringList stmts;
            if (s.file) {
                QFile f(s.text);
                if (!f.open(QIODevice::ReadOnly))
                    throw Error(1034, QStringLiteral("não foi possível ler %1").arg(s.text));
                stmts = splitScript(QString::fromUtf8(f.readAll()));
            } else
                stmts << s.text;
            for (const QString& st : stmts) {
                if (translate) {
                    out << conn->translate(st) << '\n';
                    continue;
                }
                // Only the parameters a statement uses are bound to it.
                Params used;
                for (const QString& n : parameterNames(st))
                    if (params.contains(n)) used.set(n, params.value(n));
                Result r = conn->execute(st, used);
                if (!r.isQuery) continue;
                if (describe)
                    for (const Column& c : r.columns)
                        out << c.name << '\t' << columnTypeName(c.type) << '\n';
                if (format == "tsv") {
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
        }
    } catch (const Error& e) {
        out.flush();
        fprintf(stderr, "%s\n", e.text().toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
