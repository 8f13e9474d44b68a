// The undo subcommand of vorta-extrato (see undo_command.h).
#include "tools/extrato/undo_command.h"

#include "dataset/database.h"
#include "dataset/query.h"
#include "extrato/importacao/desfazimportacao.h"
#include "extrato/importacao/escolhaconta.h"
#include "tools/banco.h"
#include "tools/extrato/command_support.h"

#include <optional>

namespace vorta::extrato::tool {

// Checks the command line, then opens the database and looks up the statement's day and company
// before asking DesfazImportacao to remove it. A refusal or an exception leaves its text in one
// error string, which goes to err, while the messages gathered on the way go to out as JSON or
// text. The exit code is success only when the removal reported true.
const char* const usageUndo = "vorta-extrato undo --db BANCO --id ID [--format json|text]\n";

namespace {

struct Opcoes {
    QString banco;
    qint64 id = 0;
    bool texto = false;
};

std::optional<QString> interpreta(const QStringList& args, Opcoes& o) {
    bool temId = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a != QLatin1String("--db") && a != QLatin1String("--id") && a != QLatin1String("--format"))
            return QStringLiteral("argumento desconhecido %1").arg(a);
        if (i + 1 >= args.size()) return QStringLiteral("falta o valor de %1").arg(a);
        // The value is taken whatever it looks like, so "--db --id 7" makes "--id" the database
        // and then refuses "7" as an unknown argument. A repeated option keeps its last value.
        const QString v = args[++i];
        if (a == QLatin1String("--db")) {
            o.banco = v;
        } else if (a == QLatin1String("--id")) {
            bool ok = false;
            o.id = v.toLongLong(&ok);
            // "12x" fails the conversion, while "0" and "-3" convert but are refused here.
            if (!ok || o.id <= 0) return QStringLiteral("--id espera o número do extrato, não \"%1\"").arg(v);
            temId = true;
        } else if (v == QLatin1String("json") || v == QLatin1String("text")) {
            o.texto = v == QLatin1String("text");
        } else {
            return QStringLiteral("--format espera json ou text, não \"%1\"").arg(v);
        }
    }
    o.banco = tools::bancoInformado(o.banco);
    if (o.banco.isEmpty()) return QStringLiteral("informe --db (ou defina VORTA_DB)");
    if (!temId) return QStringLiteral("informe --id");
    return std::nullopt;
}

} // namespace

int runUndo(const QStringList& args, QByteArray& out, QByteArray& err) {
    Opcoes o;
    if (const auto queixa = interpreta(args, o)) {
        err += "vorta-extrato undo: " + queixa->toUtf8() + "\nuso: " + usageUndo;
        return vorta::exitCode(vorta::ExitStatus::Usage);
    }
    // Declared outside the try, so that messages recorded before an exception are still printed.
    MensageiroRegistro mensagens(RespostaMensagem::Sim);
    QString erro;
    QString dia;
    bool removido = false;
    // The refusals below set only the error text and rely on this starting value for their exit
    // code.
    int status = vorta::exitCode(vorta::ExitStatus::Failure);
    try {
        BancoComando banco = abreBanco(o.banco);
        const DireitosExtrato direitos = direitosExtrato(banco);
        dataset::Query q(QStringLiteral("Q_Extrato"), banco.db.get());
        q.sql() << "SELECT E.DATA_MOVIMENTO, C.CODIGO_EMPRESA FROM VORTA_FIN.EXTRATO_BANCARIO E, "
                   "VORTA_FIN.CONTA_CORRENTE C WHERE E.ID_EXTRATO_BANCARIO = :ID "
                   "AND C.SEQUENCIAL_CONTA_CORRENTE = E.SEQUENCIAL_CONTA_CORRENTE";
        q.paramByName(QStringLiteral("ID")).setAsFloat(double(o.id));
        q.open();
        std::optional<QString> empresa;
        if (!q.isEmpty())
            empresa =
                empresaIndisponivel(*banco.db, q.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asInteger());
        // The missing right is tested first, so that user gets the same refusal whether or not the
        // statement exists.
        if (direitos.semExclusao) {
            erro = operacaoNaoPermitida(direitos.usuario, QStringLiteral("excluir"));
        } else if (q.isEmpty()) {
            erro = QStringLiteral("O extrato bancário %1 não existe.").arg(o.id);
        } else if (empresa) {
            // The screen never lists a statement of a company it does not offer.
            erro = *empresa;
        } else {
            // Copied out before the query closes, because both the removal and the JSON below need
            // the day.
            dia = q.fieldByName(QStringLiteral("DATA_MOVIMENTO")).asString();
            q.close();
            removido = DesfazImportacao(*banco.db, mensagens, double(o.id), dia);
        }
    } catch (...) {
        status = falha(std::current_exception(), erro);
    }
    if (!erro.isEmpty()) err += "erro: " + erro.toUtf8() + '\n';
    if (o.texto) {
        QString t;
        for (const Mensagem& m : mensagens.mensagens())
            t += QStringLiteral("[%1] %2\n").arg(nomeIcone(m.icone), m.texto);
        out += t.toUtf8();
    } else {
        // Removing statement 7 of 05/03/2024 gives "removed":{"id":7,"day":"2024-03-05"}; any
        // other outcome gives null, with the messages still listed.
        out +=
            "{\"messages\":" + jsonMensagens(mensagens.mensagens()) + ",\"removed\":" +
            (removido
                 ? "{\"id\":" + QByteArray::number(o.id) + ",\"day\":" +
                       jsonTexto(QDate::fromString(dia, QStringLiteral("dd/MM/yyyy")).toString(Qt::ISODate)) +
                       '}'
                 : QByteArray("null")) +
            "}\n";
    }
    // A removal that returns false without throwing ends as a failure with no "erro:" line, so
    // only the messages can tell why.
    return removido ? vorta::exitCode(vorta::ExitStatus::Ok) : status;
}

} // namespace vorta::extrato::tool
