// What the import and undo subcommands share: opening the database as the module's "Data_Base",
// the exit status and text of any error they meet, and JSON text pieces. Internal to vorta-extrato.
#pragma once

#include "base/error.h"
#include "extrato/importacao/mensagens.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <exception>
#include <memory>
#include <optional>

namespace vorta::server {
class Connection;
}
namespace vorta::dataset {
class Database;
}

namespace vorta::extrato::tool {

// The database named on the command line (or by VORTA_DB) is missing or is not one of this system's
// (an empty or foreign file, a server that does not answer or has no such database): the tools exit
// with ExitStatus::NoDatabase.
class BancoIndisponivel : public vorta::Error {
public:
    explicit BancoIndisponivel(const QString& texto) : vorta::Error(vorta::ErrorKind::Server, texto) {}
};

// An existing database (a file, never created here, or a PostgreSQL URL), attached to a Database
// named "Data_Base". Throws BancoIndisponivel when there is none to open.
struct BancoComando {
    std::unique_ptr<server::Connection> conexao;
    std::unique_ptr<dataset::Database> db;
};
BancoComando abreBanco(const QString& banco);

// The statement screen's rights for the session's user, read as the screen reads them (with the
// session's program set to the screen's), and the user's name.
struct DireitosExtrato {
    bool semInclusao = false;
    bool semExclusao = false;
    QString usuario;
};
DireitosExtrato direitosExtrato(BancoComando& banco);
// "Operação não permitida! ..." for a user without the right to acao ("incluir", "excluir").
QString operacaoNaoPermitida(const QString& usuario, const QString& acao);

// The exit status of a subcommand stopped by e, and in texto what the user is told.
int falha(std::exception_ptr e, QString& texto);

QByteArray jsonTexto(const QString& s);
// Cents as a JSON number with two decimals.
QByteArray jsonValor(qint64 centavos);
QByteArray jsonMensagens(const QList<Mensagem>& mensagens);
// Cents as "1.234,56".
QString textoValor(qint64 centavos);

} // namespace vorta::extrato::tool
