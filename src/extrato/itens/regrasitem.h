// The rules of a statement item that need no widget: the settings of its bank history code, which of
// its columns they leave open, the history defaults, and the checks run when a column is left and
// before the item is posted. They read and write the item (a dataset::Query in edit or insert state)
// and speak of its fields; a failed check names the field, and the form maps it to its grid column.
// What they need of the screen goes through TelaItem, so that tests run them without a window.
#pragma once

#include "dataset/types.h"
#include "globals/checagem.h"

#include <QList>
#include <QString>
#include <optional>

namespace vorta::dataset {
class Query;
}

namespace vorta::extrato {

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

// The item columns the column rules decide.
enum class ColunaItem { Historico, Documento, Especie, Valor, Empenho, ObjetoCusto, Cliente };
struct EstadoColuna {
    ColunaItem coluna;
    bool somenteLeitura;
};
// The column rules of the current item: the history code's settings (null when they could not be
// read) and the item's origin. A column not in the list keeps the state it has.
QList<EstadoColuna> estadoColunas(const HistoricoBancario* h, const QString& origem);

// The movement type of a history code differs (as text) from the item's.
bool especieDiverge(const QString& especieHistorico, const QString& especieItem);
// The same for the item's movement type and the code's row (none: an empty text).
bool especieDivergeHistorico(dataset::Query& item, double codigo);

// The defaults of the item's history code, when the item is being inserted or its code changed in
// this edit: the movement type (and "." as document) when it has none, the commitment and the cost
// object always (emptied when the code has no settings). False when nothing was due.
bool padroesHistorico(dataset::Query& item);

using module::Checagem;
using module::Falha;
using module::TipoMensagem;

// What the item rules need of the screen.
class TelaItem {
public:
    virtual ~TelaItem() = default;
    // 1: the unified chart of accounts (some rules test for 1, others for not 0).
    virtual int planoContasUnificado() const = 0;
    // The company the statement's account belongs to.
    virtual dataset::Value empresa() const = 0;
    // The state of the statement ("A", "D", "C"; empty without one).
    virtual QString situacao() const = 0;
};

// Leaving a column of an item being edited. An empty history code (or 0) is checked by nothing,
// not even the steps the form takes after a check (historicoVazio).
bool historicoVazio(dataset::Query& item);
// The history code: the statement open, the code known and of the same kind of undefined credit
// as the code before this edit (put back when it is not); then its description and defaults.
Checagem saiHistorico(dataset::Query& item, const TelaItem& tela);
Checagem saiEmpenho(dataset::Query& item);
Checagem saiObjetoCusto(dataset::Query& item, const TelaItem& tela);
Checagem saiCliente(dataset::Query& item);

// The checks before an item is posted, in their order; the first that fails is returned. Under the
// unified chart an account without cost centre empties the item's cost object.
Checagem validaItem(dataset::Query& item, const TelaItem& tela);

} // namespace vorta::extrato
