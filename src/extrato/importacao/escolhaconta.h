// The choice the statement screen makes before an import: the company must be one it offers and
// the account number must name exactly one active current account of that company. Shared by the
// screens and vorta-extrato so that both refuse alike.
// Exports empresaIndisponivel, confereEmpresa and escolheConta.
#pragma once

#include "extrato/importacao/sessaoimportacao.h"

#include <QString>

#include <optional>

namespace vorta::dataset {
class Database;
}

namespace vorta::extrato {

// Why the statement screen would not offer the company (no financial parameters, or not allowed to
// the user); nothing when it would.
std::optional<QString> empresaIndisponivel(dataset::Database& db, qint64 empresa);

// Throws vorta::Error (ErrorKind::Refusal) with empresaIndisponivel's text.
void confereEmpresa(dataset::Database& db, qint64 empresa);

// The active account of the company with that number (digits, without the check digit). A number
// of no account, of several accounts (listed, never chosen between) or of an inactive one throws
// vorta::Error (ErrorKind::Refusal) saying which.
ContaImportacao escolheConta(dataset::Database& db, const QString& numero, qint64 empresa);

} // namespace vorta::extrato
