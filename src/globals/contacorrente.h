// The check of a typed bank account number, shared by the screens that take one: the statement
// browse (the company's accounts) and the parameters' agreement accounts (any company's).
#pragma once

#include "dataset/types.h"

#include <QString>
#include <optional>

namespace vorta::module {

enum class ContaDigitada {
    Vazia,         // nothing typed
    Duplicada,     // the number of more than one account
    Encontrada,    // one account: sequencial holds its key
    SemChave,      // counted once but its key could not be read
    NaoEncontrada, // no account has that number (or the text is no number)
};
struct ResultadoConta {
    ContaDigitada situacao = ContaDigitada::Vazia;
    dataset::Value sequencial;
};

// Runs on the database "Data_Base", among the accounts of empresa or, without it, of every company.
// A failed query reaches the caller: it is never taken for a missing account.
ResultadoConta verificaConta(const QString& texto, std::optional<qint64> empresa);

// The count of the accounts with the number :CONTA (of :CODIGO_EMPRESA when porEmpresa).
QStringList sqlQuantidadeConta(bool porEmpresa);

} // namespace vorta::module
