// What a record rule without widgets answers: nothing when it passes, else the message, how it is
// shown, and the field it is about, which the form maps to its control. Shared by the parameters
// record's rules and the statement item's rules.
// Exports TipoMensagem, Falha, Checagem.
#pragma once

#include <QString>

#include <optional>

namespace vorta::module {

enum class TipoMensagem { Aviso, Erro, Simples };

// A rule that failed: the message, its icon, and the field it is about (empty: none).
struct Falha {
    TipoMensagem tipo = TipoMensagem::Aviso;
    QString mensagem;
    QString campo;
};
// No value: the rule passed.
using Checagem = std::optional<Falha>;

} // namespace vorta::module
