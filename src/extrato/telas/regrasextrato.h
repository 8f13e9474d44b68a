// The rules of the statement screens that need no widget: which buttons a statement row allows,
// the import button after a listing, and which item columns a bank history code leaves editable. The
// check of a typed account number is the module's (globals/contacorrente.h).
#pragma once

#include "dataset/types.h"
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

// Settings of a bank history code as the item rules read them.
struct HistoricoBancario {
    bool existe = false;
    int gerarMovimentoBancario = 0;
    int geraCreditoIndefinido = 0;
    int permiteAlterarEspecie = 0;
    int permiteAlterarEmpenho = 0;
    int permiteAlterarObjetoCusto = 0;
    dataset::Value codigoEspecieMovimento, codigoEmpenho, codigoObjetoCusto;
    QString descricao;
};
// Reads the code's row (none: existe false). Errors reach the caller.
HistoricoBancario leHistorico(const dataset::Value& codigo);

// Which item columns are read-only.
struct ColunasItem {
    bool especie = true, empenho = true, objetoCusto = true, cliente = true;
    bool documento = false, valor = false;
};
ColunasItem colunasItem(const HistoricoBancario& h, const QString& origem);

// The movement type of a history code differs (as text) from the item's.
bool especieDiverge(const QString& especieHistorico, const QString& especieItem);

} // namespace vorta::extrato
