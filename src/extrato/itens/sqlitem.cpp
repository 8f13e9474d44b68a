// The statements the statement item rules send: the history code's settings, the account of a
// commitment, and the checks of the commitment, cost object and client of an item. The form's
// account look-up and history query use the same texts.
#include "sqlitem.h"

namespace vorta::extrato::sql {

// Looks the row up by its code alone. The nine columns match the fields of HistoricoBancario apart
// from existe, which no column holds: it is the absence of a row that tells an unknown code.
QString verificaHistorico() {
    return QStringLiteral(
        "SELECT /*PRG #6420*/ gerar_movimento_bancario, gera_credito_indefinido, permite_alterar_especie, "
        "codigo_especie_movimento, permite_alterar_empenho, codigo_empenho, permite_alterar_objeto_custo, "
        "codigo_objeto_custo, descricao FROM vorta_fin.historico_bancario WHERE codigo_historico_bancario = "
        ":codigo_historico_bancario");
}

// The inner select matches the commitment to an account by the account's conta, for the company
// given or a company that lists it as a branch. possui_objeto_custo is a count, not a flag: three
// linked cost objects give 3. The decode fills codigo_objeto_custo only when that count is exactly
// 1, so none or several leave it null. The outer join (+) then keeps the account's row with an
// empty descricao; a plain join would lose the account. Inside the subselect on filial, the alias
// e hides the commitment's e.
QStringList contaContabil() {
    return {
        QStringLiteral("select /*PRG# 3719*/ Tmp.*, o.descricao"),
        QStringLiteral("  from (select e.codigo_empenho,"),
        QStringLiteral("               c.possui_centro_custo,"),
        QStringLiteral("               (select count(1) from vorta_fis.conta_contabil_objeto_custo co"),
        QStringLiteral("                 where co.codigo_conta_contabil = c.codigo_conta_contabil) "
                       "possui_objeto_custo,"),
        QStringLiteral(
            "               decode((select count(1) from vorta_fis.conta_contabil_objeto_custo co"),
        QStringLiteral(
            "                        where co.codigo_conta_contabil = c.codigo_conta_contabil), 1,"),
        QStringLiteral("                      (select max(co.codigo_objeto_custo) from "
                       "vorta_fis.conta_contabil_objeto_custo co"),
        QStringLiteral(
            "                        where co.codigo_conta_contabil = c.codigo_conta_contabil), NULL) "
            "codigo_objeto_custo,"),
        QStringLiteral("               c.codigo_conta_contabil,"),
        QStringLiteral("               c.conta"),
        QStringLiteral("          from vorta_ger.empenho e, vorta_fis.conta_contabil c"),
        QStringLiteral("         where e.codigo_empenho = c.conta"),
        QStringLiteral("           and e.codigo_empenho = :codigo_empenho"),
        QStringLiteral("           and ((c.codigo_empresa = :codigo_empresa) OR (codigo_empresa IN (SELECT "
                       "e.codigo_empresa FROM vorta_fis.filial e WHERE e.codigo_empresa_filial = "
                       ":codigo_empresa)))) tmp,"),
        QStringLiteral("       vorta_ger.objeto_custo o"),
        QStringLiteral(" where tmp.codigo_objeto_custo = o.codigo_objeto_custo(+)"),
    };
}

// Reads only the movement type, from the same table and key as verificaHistorico; Oracle ignores
// the case of unquoted names.
QString especieDoHistorico() {
    return QStringLiteral("SELECT CODIGO_ESPECIE_MOVIMENTO FROM VORTA_FIN.HISTORICO_BANCARIO WHERE "
                          "CODIGO_HISTORICO_BANCARIO = :CODIGO_HISTORICO_BANCARIO");
}

// ativo is selected, not filtered on, so the caller can tell an unknown commitment (no row) from
// an inactive one (a row with its flag).
QString empenho() {
    return QStringLiteral("Select /*PRG #6420*/ ativo, tipo_empenho_financeiro from vorta_ger.empenho\n"
                          "Where codigo_empenho = :codigo_empenho");
}

// Both joins are inner: a cost object that is not linked to the commitment gives no row, while a
// linked one gives its ativo, whatever that holds.
QString objetoCustoEmpenho() {
    return QStringLiteral(
        "SELECT /*PRG #6420*/ o.ativo from VORTA_ger.objeto_custo o, vorta_ger.empenho_conta e\n"
        " where o.codigo_objeto_custo = :codigo_objeto_custo\n"
        "   and o.codigo_objeto_custo = e.codigo_objeto_custo\n"
        "   and e.codigo_empenho = :codigo_empenho");
}

// The outer joins let through a cost object tied to no commitment: EM.Codigo_Empenho is then null,
// and nvl puts the parameter in its place, so the comparison holds. For commitment 50, an object
// with no account link compares 50 with 50 and gives a row; one whose only link leads to
// commitment 70 compares 70 with 50 and gives none. Inactive objects are filtered out here, unlike
// in objetoCustoEmpenho, so no row can also mean inactive.
QString objetoCustoUnificado() {
    return QStringLiteral(
        "SELECT /*PRG #6420*/ o.ativo\n"
        "  FROM VORTA_GER.Objeto_Custo O, VORTA_FIS.Conta_Contabil_Objeto_Custo E, vorta_ger.empenho EM\n"
        " WHERE O.Codigo_Objeto_Custo = E.Codigo_Objeto_Custo (+)\n"
        "   AND O.Codigo_Objeto_Custo = :codigo_objeto_custo\n"
        "   AND O.Ativo = 1\n"
        "   AND E.Codigo_Conta_Contabil = EM.ID_CONTA_CONTABIL (+)\n"
        "   AND nvl(EM.Codigo_Empenho,:codigo_empenho ) = :codigo_empenho");
}

// Takes the account, not the commitment, and needs a real link between account and object. EXISTS
// keeps one row per object even if the link is repeated. The quoted aliases are the result's
// column names exactly as written, with their case, space and accents, so code that reads them by
// name depends on this text.
QString objetoCustoRateio() {
    return QStringLiteral(
        "SELECT /*PRG #6420*/ O.CODIGO_OBJETO_CUSTO \"Objeto Custo\", O.DESCRICAO \"Descrição\"\n"
        "  FROM VORTA_GER.OBJETO_CUSTO O\n"
        " WHERE O.ATIVO = 1\n"
        "   AND EXISTS (SELECT 1 FROM vorta_fis.conta_contabil_objeto_custo co WHERE co.codigo_objeto_custo "
        "= "
        "o.codigo_objeto_custo AND co.codigo_conta_contabil = :codigo_conta_contabil)\n"
        "   AND O.codigo_objeto_custo = :codigo_objeto_custo");
}

// Puts every condition in the where clause, so a missing row does not say which one failed;
// empenho, which returns the flag and the type, can. The company is matched by the same rule as in
// contaContabil.
QString empenhoDaEmpresa() {
    return QStringLiteral(" SELECT /*PRG #6420*/ E.CODIGO_EMPENHO \n"
                          "   FROM VORTA_GER.EMPENHO E, VORTA_FIS.CONTA_CONTABIL CC\n"
                          "  WHERE E.ATIVO = 1\n"
                          "    AND E.TIPO_EMPENHO_FINANCEIRO = 1\n"
                          "    AND E.CODIGO_EMPENHO = CC.CONTA\n"
                          "    AND ((CC.CODIGO_EMPRESA = :CODIGO_EMPRESA) OR (CODIGO_EMPRESA IN (SELECT "
                          "E.CODIGO_EMPRESA FROM VORTA_FIS.FILIAL E WHERE E.CODIGO_EMPRESA_FILIAL = "
                          ":CODIGO_EMPRESA)))\n"
                          "    AND VORTA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0\n"
                          "    AND E.CODIGO_EMPENHO = :CODIGO_EMPENHO");
}

// Tests existence only: a row means that the client code is registered.
QString cliente() {
    return QStringLiteral(
        " SELECT c.CODIGO_CLIENTE FROM vorta_fin.cliente c \nWhere c.CODIGO_CLIENTE = :CODIGO_CLIENTE");
}

} // namespace vorta::extrato::sql
