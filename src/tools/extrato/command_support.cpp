// Shared pieces of the import and undo subcommands (see command_support.h).
#include "tools/extrato/command_support.h"

#include "tools/banco.h"
#include "tools/json.h"

#include "dataset/database.h"
#include "dataset/money.h"
#include "dataset/query.h"
#include "server/connection.h"
#include "server/error.h"

#include <QFileInfo>

namespace vorta::extrato::tool {

// Gives the subcommands an open database, the user's rights in it and the text they print.
// abreBanco comes first, because direitosExtrato runs its query through the connection and
// Database it returns. A database that cannot be used is raised as BancoIndisponivel with the
// password masked, and falha later turns that type into its own exit status. The remaining
// functions build messages and JSON from text and from amounts in cents.
BancoComando abreBanco(const QString& banco) {
    const bool servidor = server::isServerUrl(banco);
    if (!servidor && !QFileInfo(banco).isFile())
        throw BancoIndisponivel(QStringLiteral("O banco de dados \"%1\" não existe.").arg(banco));
    BancoComando b;
    try {
        b.conexao = server::Connection::open(banco);
    } catch (const server::Error& e) {
        // ORA-01034: an empty file, another system's database, or one that cannot be opened;
        // ORA-01578: a file that is not a database at all (or is damaged from its first page).
        // On a server, also: no server answering (ORA-12541), no such database (ORA-12514) and a
        // login refused (ORA-01017).
        const QString texto = tools::semSenha(e.text(), banco);
        if (e.code() == 1034 || e.code() == 1578) throw BancoIndisponivel(texto);
        if (servidor && (e.code() == 12541 || e.code() == 12514 || e.code() == 1017))
            throw BancoIndisponivel(texto);
        // Other codes keep their server::Error type, so falha reports them as a plain Failure.
        throw;
    }
    b.db = std::make_unique<dataset::Database>(QStringLiteral("Data_Base"));
    // attach receives a raw pointer, so the connection must outlive the Database. BancoComando
    // declares conexao before db, and members are destroyed in reverse order.
    b.db->attach(b.conexao.get());
    return b;
}

DireitosExtrato direitosExtrato(BancoComando& banco) {
    // Must be set before the query runs, so that the rights are read under the screen's program
    // name.
    banco.conexao->session().program = QStringLiteral("F_EXTRATOBANCARIO");
    dataset::Query q(QStringLiteral("Q_Direitos"), banco.db.get());
    q.sql() << "SELECT NVL(vorta.pkg_vorta.get_NO_INSERT,0) NO_INSERT, NVL(vorta.pkg_vorta.get_NO_UPDATE,0) "
               "NO_UPDATE, NVL(vorta.pkg_vorta.get_NO_DELETE,0) NO_DELETE, USER USUARIO from DUAL";
    q.open();
    DireitosExtrato d;
    // The flags are denials: 1 takes the right away, and NVL turns a null into 0, which leaves it
    // in place.
    d.semInclusao = q.fieldByName(QStringLiteral("NO_INSERT")).asInteger() == 1;
    d.semExclusao = q.fieldByName(QStringLiteral("NO_DELETE")).asInteger() == 1;
    d.usuario = q.fieldByName(QStringLiteral("USUARIO")).asString();
    return d;
}

QString operacaoNaoPermitida(const QString& usuario, const QString& acao) {
    return QStringLiteral("Operação não permitida! Usuário: \"%1\", não tem permissão para %2 extratos "
                          "bancários.  Por favor, verifique")
        .arg(usuario, acao);
}

int falha(std::exception_ptr e, QString& texto) {
    texto = vorta::describe(e);
    if (texto.isEmpty()) texto = QStringLiteral("erro desconhecido");
    try {
        // Rethrowing is how the type behind an exception_ptr is found, so e must not be null. The
        // catch-all swallows every other type, and control goes on to the Failure status below.
        std::rethrow_exception(e);
    } catch (const BancoIndisponivel&) {
        return vorta::exitCode(vorta::ExitStatus::NoDatabase);
    } catch (...) {
    }
    return vorta::exitCode(vorta::ExitStatus::Failure);
}

QByteArray jsonTexto(const QString& s) {
    return tools::json::string(s);
}

QByteArray jsonValor(qint64 centavos) {
    const bool negativo = centavos < 0;
    // Unsigned subtraction gives the magnitude even of the lowest qint64. The sign is written
    // apart because -5 cents has a whole part of 0: the result is -0.05.
    const quint64 a = negativo ? quint64(0) - quint64(centavos) : quint64(centavos);
    return (negativo ? QByteArray("-") : QByteArray()) + QByteArray::number(a / 100) + '.' +
           QByteArray::number(a % 100).rightJustified(2, '0');
}

QByteArray jsonMensagens(const QList<Mensagem>& mensagens) {
    QByteArray out = "[";
    for (qsizetype i = 0; i < mensagens.size(); ++i) {
        // The comma goes before each item but the first, so an empty list gives "[]".
        if (i) out += ',';
        out += "{\"icon\":" + jsonTexto(nomeIcone(mensagens[i].icone)) +
               ",\"text\":" + jsonTexto(mensagens[i].texto) + '}';
    }
    return out + ']';
}

QString textoValor(qint64 centavos) {
    return dataset::money::format(centavos);
}

} // namespace vorta::extrato::tool
