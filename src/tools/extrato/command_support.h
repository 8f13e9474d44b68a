// What the import and undo subcommands share: opening the database as the module's "Data_Base",
// the text of any error they meet, and JSON text pieces. Internal to vorta-extrato.
#pragma once

#include "extrato/importacao/mensagens.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <exception>
#include <memory>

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

// The text of an exception as the error form would show it; empty for an unknown kind.
QString textoExcecao(std::exception_ptr e);

QByteArray jsonTexto(const QString& s);
// Cents as a JSON number with two decimals.
QByteArray jsonValor(qint64 centavos);
QByteArray jsonMensagens(const QList<Mensagem>& mensagens);
// Cents as "1.234,56".
QString textoValor(qint64 centavos);

} // namespace vorta::extrato::tool
