// The look-ups of the statement detail's item grid: history, movement type, commitment (or
// accounting account), cost object and client, each through the module's search dialog.
#include "extratobancariodetalhe.h"

#include "regrasextrato.h"
#include "sqlextrato.h"

#include "extrato/itens/itemdetalhe.h"

#include "framework/pesquisaglobal5.h"

#include "dataset/field.h"
#include "globals/globals.h"
#include "widgets/datasource.h"
#include "widgets/dbgrid.h"

namespace vorta::extrato {

using namespace item;

// ---- look-ups ---------------------------------------------------------------------------------

void TF_ExtratoBancarioDetalhe::view_ItemCODIGO_HISTORICO_BANCARIOPropertiesButtonClick() {
    // The value goes straight into Q_Item, past the grid's own editor, so the grid's and the
    // column's locks have to be tested here. Each look-up starts with this same guard.
    if (!itemEmEdicao() || grd_Item->readOnly() || colunaSomenteLeitura(cHistorico)) return;
    const QString s = situacao();
    // A reconciled statement, situation C, stops here even when the column itself is open.
    if (s != QLatin1String("A") && s != QLatin1String("D")) return;
    const Value v = pesquisa().Open(sql::pesquisaHistorico(), 1, 2, 3, framework::pgWordSearch, QString());
    // A null answer leaves the item exactly as it was, in this and the other look-ups.
    if (v.isNull()) return;
    Q_Item.fieldByName(kHistorico).setValue(v);
    // DESCRICAO belongs to the history table and the item statements never write it. It is filled
    // here so that the row agrees with its new code without reading the items again.
    Q_Item.fieldByName(QStringLiteral("DESCRICAO"))
        .setValue(module::BuscaCampo(QStringLiteral("VORTA_FIN.HISTORICO_BANCARIO"),
                                     QStringLiteral("DESCRICAO"), kHistorico, QString(), v));
    // Runs after the code is set, because the defaults depend on the item's history, and before
    // the notification, so that one refresh covers them too.
    AplicaPadroesHistorico();
    DS_Item->notifyRecordChanged();
    focaColuna(cDocumento);
}

void TF_ExtratoBancarioDetalhe::view_ItemCODIGO_ESPECIE_MOVIMENTOPropertiesButtonClick() {
    if (!itemEmEdicao() || grd_Item->readOnly() || colunaSomenteLeitura(cEspecie)) return;
    // The history decides whether the type may change: without a known history there is nothing to
    // look up, and one that forbids the change also locks the column.
    const HistoricoBancario h = leHistorico(Q_Item.fieldByName(kHistorico).value());
    if (!h.existe) return;
    if (h.permiteAlterarEspecie != 1) {
        somenteLeitura(cEspecie, true);
        return;
    }
    // Items of origin A keep their type even when the history allows another.
    if (Q_Item.fieldByName(kOrigem).asString() == QLatin1String("A")) return;
    somenteLeitura(cEspecie, false);
    const Value v = pesquisa().Open(sql::pesquisaEspecie(), 1, 1, 1, framework::pgWordSearch, QString());
    if (v.isNull()) return;
    Q_Item.fieldByName(kEspecie).setAsString(v.toString());
    DS_Item->notifyRecordChanged();
    focaColuna(cValor);
}

void TF_ExtratoBancarioDetalhe::view_ItemCODIGO_EMPENHOPropertiesButtonClick() {
    if (!itemEmEdicao() || grd_Item->readOnly() || colunaSomenteLeitura(cEmpenho)) return;
    const Value v = pesquisa().Open(sql::pesquisaEmpenho(plano_contas_unificado == 1, empresa().toInt()), 1,
                                    1, 1, framework::pgWordSearch, QString());
    if (v.isNull()) return;
    Q_Item.fieldByName(kEmpenho).setValue(v);
    DS_Item->notifyRecordChanged();
    focaColuna(cObjetoCusto);
}

void TF_ExtratoBancarioDetalhe::view_ItemCODIGO_OBJETO_CUSTOPropertiesButtonClick() {
    if (!itemEmEdicao() || grd_Item->readOnly() || colunaSomenteLeitura(cObjetoCusto)) return;
    const Value empenho = Q_Item.fieldByName(kEmpenho).value();
    // Zero stands for no commitment and makes pesquisaObjetoCusto leave its commitment filters
    // out.
    const qint64 codigoEmpenho = empenho.isNull() ? 0 : inteiroDe(empenho);
    qint64 contaRateio = 0;
    if (!empenho.isNull()) {
        abreContaContabil(Q_Item.fieldByName(kEmpenho).asString());
        // The account narrows the search only under the unified plan and when possui_objeto_custo
        // is above 1: with 2 and account 45, contaRateio becomes 45; with 1 it stays 0.
        if (plano_contas_unificado == 1 && !Q_ContaContabil.isEmpty() &&
            Q_ContaContabil.fieldByName(QStringLiteral("possui_objeto_custo")).asInteger() > 1)
            contaRateio = Q_ContaContabil.fieldByName(QStringLiteral("codigo_conta_contabil")).asInteger();
    }
    const Value v =
        pesquisa().Open(sql::pesquisaObjetoCusto(plano_contas_unificado != 0, codigoEmpenho, contaRateio), 1,
                        1, 1, framework::pgWordSearch, QString());
    if (v.isNull()) return;
    Q_Item.fieldByName(kObjeto).setValue(v);
    DS_Item->notifyRecordChanged();
    focaColuna(cCliente);
}

void TF_ExtratoBancarioDetalhe::view_ItemCODIGO_CLIENTEPropertiesButtonClick() {
    if (!itemEmEdicao() || grd_Item->readOnly() || colunaSomenteLeitura(cCliente)) return;
    const Value v = pesquisa().Open(sql::pesquisaCliente(), 2, 1, 1, framework::pgWordSearch, QString());
    if (v.isNull()) return;
    Q_Item.fieldByName(kCliente).setValue(v);
    DS_Item->notifyRecordChanged();
    // This is the grid's last column, so the focus stays and only Q_Item's tag is set.
    arma();
}

} // namespace vorta::extrato
