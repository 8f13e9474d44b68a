// The rules of the statement screens that need no widget: which buttons a statement row allows and
// the import button after a listing. The item rules are extrato/itens/regrasitem.h; the check of a
// typed account number is the module's (globals/contacorrente.h).
#pragma once

#include "dataset/types.h"
#include "extrato/itens/regrasitem.h"
#include "globals/contacorrente.h"

#include <QString>
#include <optional>

namespace vorta::extrato {

inline const QString kCaptionImportar = QStringLiteral("I&mportar");
inline const QString kCaptionDesfazerImportar = QStringLiteral("Desfazer I&mportar");
inline const QString kCaptionAltera = QStringLiteral("&Altera");
inline const QString kCaptionDetalhes = QStringLiteral("Det&alhes");

// Width of the import button for its caption.
int larguraImportar(const QString& caption);

// The buttons a statement row decides.
struct BotoesLinha {
    bool exclui = false;
    QString captionAltera;
    bool desfazerConciliacao = false;
    std::optional<QString> captionImportar; // unset: the caption stays
    bool importar = false;
};
BotoesLinha regrasLinha(const QString& situacao, const QString& origem, bool contaMostrada, bool noDelete);

// The import button right after a listing: unset when it stays as the row rules left it.
struct BotaoImportar {
    std::optional<QString> caption;
    bool habilita = false;
};
std::optional<BotaoImportar> importarAposListar(bool listaVazia, bool contaMostrada);

using module::ContaDigitada;
using module::ResultadoConta;
using module::verificaConta;

} // namespace vorta::extrato
