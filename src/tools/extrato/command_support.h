// What the import and undo subcommands share: opening the database as the module's "Data_Base",
// the text of any error they meet, and JSON text pieces. Internal to vorta-extrato.
#pragma once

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

// An existing database file (never created here), attached to a Database named "Data_Base".
struct BancoComando {
    std::unique_ptr<server::Connection> conexao;
    std::unique_ptr<dataset::Database> db;
};
BancoComando abreBanco(const QString& arquivo);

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
// Why the statement screen would not offer the company (no financial parameters, or not allowed to
// the user); nothing when it would.
std::optional<QString> empresaIndisponivel(dataset::Database& db, qint64 empresa);

// The text of an exception as the error form would show it; empty for an unknown kind.
QString textoExcecao(std::exception_ptr e);

QByteArray jsonTexto(const QString& s);
// Cents as a JSON number with two decimals.
QByteArray jsonValor(qint64 centavos);
QByteArray jsonMensagens(const QList<Mensagem>& mensagens);
// Cents as "1.234,56".
QString textoValor(qint64 centavos);

} // namespace vorta::extrato::tool
