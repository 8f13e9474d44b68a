// The statement texts of the statement browse and its detail form.
#include "sqlextrato.h"

namespace vorta::extrato::sql {

// TRUNC drops the time of day, so a movement dated 15:20 is stored as midnight of that day. The
// key comes in as a parameter; the statement draws none itself.
QStringList insereExtrato() {
    return {
        QStringLiteral("insert into VORTA_FIN.EXTRATO_BANCARIO"),
        QStringLiteral("(ID_EXTRATO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, DATA_MOVIMENTO, SITUACAO, ORIGEM, "
                       "DATA_CONCILIACAO, USUARIO_CONCILIACAO)"),
        QStringLiteral("values"),
        QStringLiteral(
            "(:ID_EXTRATO_BANCARIO, :SEQUENCIAL_CONTA_CORRENTE, TRUNC(:DATA_MOVIMENTO), :SITUACAO, "
            ":ORIGEM, :DATA_CONCILIACAO, :USUARIO_CONCILIACAO)")};
}

// The row is found by the OLD_ key, a parameter kept apart from the values being set. The key
// itself is not among the columns changed.
QStringList alteraExtrato() {
    return {
        QStringLiteral("update VORTA_FIN.EXTRATO_BANCARIO"),
        QStringLiteral("   set SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE, SITUACAO = :SITUACAO, "
                       "ORIGEM = :ORIGEM,"),
        QStringLiteral(
            "       DATA_CONCILIACAO = :DATA_CONCILIACAO, USUARIO_CONCILIACAO = :USUARIO_CONCILIACAO"),
        QStringLiteral(" where ID_EXTRATO_BANCARIO = :OLD_ID_EXTRATO_BANCARIO")};
}

QStringList excluiExtrato() {
    return {QStringLiteral(
        "delete from VORTA_FIN.EXTRATO_BANCARIO where ID_EXTRATO_BANCARIO = :OLD_ID_EXTRATO_BANCARIO")};
}

// Lists the active accounts of one company with their agencies; the join drops an account that has
// no agency. A null numeroDuplicado leaves the number filter out, while 12'3 is compared as
// '12''3'. The company is filled in before the typed text is added, so a percent sign in that text
// cannot be taken for its place marker.
QString pesquisaConta(qint64 empresa, const QString& numeroDuplicado) {
    QString s = QStringLiteral("SELECT NUMERO_CONTA \"Número Conta\",\n"
                               "       c.nome \"Nome\",\n"
                               "       a.nome \"Agência\",\n"
                               "       C.SEQUENCIAL_CONTA_CORRENTE \"ID\"\n"
                               "  FROM VORTA_FIN.CONTA_CORRENTE c, VORTA_FIN.AGENCIA a\n"
                               " WHERE c.sequencial_agencia = a.sequencial_agencia\n"
                               "   AND c.ativa = 'S'\n"
                               "   AND c.codigo_empresa = %1")
                    .arg(empresa);
    // The typed text goes into the statement as a literal: its quotes are doubled.
    if (!numeroDuplicado.isNull())
        s += QStringLiteral("\n   AND c.numero_conta = '%1'")
                 .arg(QString(numeroDuplicado).replace(QLatin1Char('\''), QStringLiteral("''")));
    return s;
}

// The block commits by itself, so the caller cannot roll the deletion back afterwards, and other
// pending work of the same session is committed with it. If the procedure raises an error, the
// COMMIT is not reached.
QString excluiExtratoImportado() {
    return QStringLiteral(
        "BEGIN\n  vorta_fin.pkg_extrato_bancario.exclui_extrato_bancario(:id_extrato_bancario);\n"
        "  COMMIT;\nEND;");
}

// O is the given statement and E the imported, not reconciled statements of the same account and
// file. The given one is among the results if it meets those conditions itself. A null
// ARQUIVO_IMPORTADO equals nothing in SQL, so such a statement finds no rows, not even its own.
QString extratosDoMesmoArquivo() {
    return QStringLiteral("SELECT E.ID_EXTRATO_BANCARIO, E.DATA_MOVIMENTO\n"
                          "  FROM VORTA_FIN.EXTRATO_BANCARIO E, VORTA_FIN.EXTRATO_BANCARIO O\n"
                          " WHERE O.ID_EXTRATO_BANCARIO = :id_extrato_bancario\n"
                          "   AND E.SEQUENCIAL_CONTA_CORRENTE = O.SEQUENCIAL_CONTA_CORRENTE\n"
                          "   AND E.ORIGEM = 'A'\n"
                          "   AND E.SITUACAO <> 'C'\n"
                          "   AND E.ARQUIVO_IMPORTADO = O.ARQUIVO_IMPORTADO\n"
                          " ORDER BY E.DATA_MOVIMENTO");
}

// Builds one call per statement, with parameters numbered from 1: n = 2 gives :id_1 and :id_2, and
// the caller must bind exactly that many. The single COMMIT comes after the last call, so an error
// in one of them skips it. With n = 0 the block only commits.
QString excluiExtratosImportados(int n) {
    QString s = QStringLiteral("BEGIN\n");
    for (int i = 1; i <= n; ++i)
        s += QStringLiteral("  vorta_fin.pkg_extrato_bancario.exclui_extrato_bancario(:id_%1);\n").arg(i);
    return s + QStringLiteral("  COMMIT;\nEND;");
}

// Unlike the deletion blocks, this one has no COMMIT of its own.
QString desfazConciliacao() {
    return QStringLiteral(
        "BEGIN\n  vorta_fin.pkg_extrato_bancario_item.desfazer_conciliacao(:id_extrato_bancario);\nEND;");
}

// Both joins are inner, so an item whose history or movement type has no match does not appear in
// the grid. A null ORIGEM is read as M, which is why code that tests the origin needs no null
// case. DESCRICAO, COMPENSACAO and DESC_ORIGEM are joined or computed for display and are absent
// from the insert and update below. The FILTRO mark is a plain SQL comment as it stands; it sits
// after the last condition, so a condition put in its place must begin with AND.
QStringList itens() {
    return {
        QStringLiteral("SELECT /*PRG #6420*/ *"),
        QStringLiteral("  FROM (SELECT I.ID_EXTRATO_BANCARIO_ITEM,"),
        QStringLiteral("               I.ID_EXTRATO_BANCARIO,"),
        QStringLiteral("               I.CODIGO_HISTORICO_BANCARIO,"),
        QStringLiteral("               I.DOCUMENTO,"),
        QStringLiteral("               I.VALOR,"),
        QStringLiteral("               I.ID_MOVIMENTO_GERADO,"),
        QStringLiteral("               I.CODIGO_ESPECIE_MOVIMENTO,"),
        QStringLiteral("               I.CODIGO_OBJETO_CUSTO,"),
        QStringLiteral("               I.CODIGO_EMPENHO,"),
        QStringLiteral("               H.DESCRICAO,"),
        QStringLiteral("               EM.COMPENSACAO,"),
        QStringLiteral("               NVL(I.ORIGEM,'M') ORIGEM,"),
        QStringLiteral(
            "               DECODE(NVL(I.ORIGEM,'M'), 'M', 'Manual', 'A', 'Automático') DESC_ORIGEM,"),
        QStringLiteral("               I.CODIGO_CLIENTE"),
        QStringLiteral("          FROM VORTA_FIN.HISTORICO_BANCARIO H, VORTA_FIN.ESPECIE_MOVIMENTO EM, "
                       "VORTA_FIN.EXTRATO_BANCARIO_ITEM I"),
        QStringLiteral("         WHERE H.CODIGO_HISTORICO_BANCARIO = I.CODIGO_HISTORICO_BANCARIO"),
        QStringLiteral("           AND EM.CODIGO_ESPECIE_MOVIMENTO = I.CODIGO_ESPECIE_MOVIMENTO"),
        QStringLiteral("           AND I.ID_EXTRATO_BANCARIO = :ID_EXTRATO_BANCARIO"),
        QStringLiteral("           /*FILTRO*/"),
        QStringLiteral("         ORDER BY I.ID_EXTRATO_BANCARIO_ITEM)"),
    };
}

// The value is rounded to cents on its way in, so 10.006 is stored as 10.01. ORIGEM is not in the
// list: if the column is left null, itens() shows the item as Manual.
QStringList insereItem() {
    return {
        QStringLiteral("INSERT /*PRG #6420*/ INTO VORTA_FIN.EXTRATO_BANCARIO_ITEM"),
        QStringLiteral(
            "  (ID_EXTRATO_BANCARIO_ITEM, ID_EXTRATO_BANCARIO, CODIGO_HISTORICO_BANCARIO, DOCUMENTO, "
            "VALOR,"),
        QStringLiteral("   CODIGO_ESPECIE_MOVIMENTO, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, CODIGO_CLIENTE)"),
        QStringLiteral("VALUES"),
        QStringLiteral("  (:ID_EXTRATO_BANCARIO_ITEM, :ID_EXTRATO_BANCARIO, :CODIGO_HISTORICO_BANCARIO, "
                       ":DOCUMENTO, round(:VALOR,2),"),
        QStringLiteral(
            "   :CODIGO_ESPECIE_MOVIMENTO, :CODIGO_EMPENHO, :CODIGO_OBJETO_CUSTO, :CODIGO_CLIENTE)")};
}

// Rounds as the insert does, so that an edit cannot bring in more decimals. The row must match
// both the item and its statement.
QStringList alteraItem() {
    return {QStringLiteral("UPDATE /*PRG #6420*/ VORTA_FIN.EXTRATO_BANCARIO_ITEM"),
            QStringLiteral("   SET CODIGO_HISTORICO_BANCARIO = :CODIGO_HISTORICO_BANCARIO,"),
            QStringLiteral("       DOCUMENTO = :DOCUMENTO,"),
            QStringLiteral("       VALOR = round(:VALOR,2),"),
            QStringLiteral("       CODIGO_ESPECIE_MOVIMENTO = :CODIGO_ESPECIE_MOVIMENTO,"),
            QStringLiteral("       CODIGO_EMPENHO = :CODIGO_EMPENHO,"),
            QStringLiteral("       CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO,"),
            QStringLiteral("       CODIGO_CLIENTE = :CODIGO_CLIENTE"),
            QStringLiteral(" WHERE ID_EXTRATO_BANCARIO_ITEM = :OLD_ID_EXTRATO_BANCARIO_ITEM"),
            QStringLiteral("   AND ID_EXTRATO_BANCARIO = :OLD_ID_EXTRATO_BANCARIO")};
}

// Asks for the same two keys as the update, so an item is deleted only within its own statement.
QStringList excluiItem() {
    return {QStringLiteral("DELETE /*PRG #6420*/ FROM VORTA_FIN.EXTRATO_BANCARIO_ITEM"),
            QStringLiteral(" WHERE ID_EXTRATO_BANCARIO_ITEM = :OLD_ID_EXTRATO_BANCARIO_ITEM"),
            QStringLiteral("   AND ID_EXTRATO_BANCARIO = :OLD_ID_EXTRATO_BANCARIO")};
}

// The quoted aliases are the column names of the result, with their exact case and accents. The
// code comes first; the look-up stores the chosen value in the item as the history code.
QString pesquisaHistorico() {
    return QStringLiteral(
        "SELECT /*PRG #6420*/ Codigo_Historico_Bancario \"Código\", Descricao \"Descrição\" "
        "FROM VORTA_FIN.HISTORICO_BANCARIO");
}

QString pesquisaEspecie() {
    return QStringLiteral(
        "SELECT Codigo_Especie_Movimento \"Código\", Tipo \"D/C\" FROM VORTA_FIN.ESPECIE_MOVIMENTO");
}

// Offers the active commitments of financial type 1. The inner query is named X so that the
// unified plan can be joined to it through the quoted alias, which must be spelled the same in
// both places.
QString pesquisaEmpenho(bool unificado, qint64 empresa) {
    QString s =
        QStringLiteral(" SELECT X.* FROM( SELECT e.codigo_empenho \"Código\", e.descricao \"Descrição\" "
                       "FROM VORTA_GER.EMPENHO e WHERE e.ativo = 1 AND e.tipo_empenho_financeiro = 1 )X");
    // Under the unified plan a commitment must also be an account of the company, or of a company
    // that lists it as a branch in filial, and possui_filhos must be 0. The one arg call fills
    // both %1 markers.
    if (unificado)
        s += QStringLiteral(", vorta_fis.conta_contabil cc\nWHERE x.\"Código\" = cc.conta\n  AND "
                            "((cc.codigo_empresa = %1) OR (codigo_empresa IN (SELECT e.codigo_empresa FROM "
                            "vorta_fis.filial e WHERE e.codigo_empresa_filial = %1)))\nAND "
                            "vorta_fis.pkg_conta_contabil.possui_filhos(cc.codigo_conta_contabil) = 0")
                 .arg(empresa);
    return s;
}

// With commitment 120 and no unified plan, only cost objects tied to 120 in empenho_conta are
// listed. With the unified plan and contaRateio 0, all active ones are. With contaRateio 45, only
// those linked to account 45 remain, provided that account belongs to commitment 120.
QString pesquisaObjetoCusto(bool unificado, qint64 empenho, qint64 contaRateio) {
    QString s = QStringLiteral(
        "SELECT O.codigo_objeto_custo \"Código\", O.descricao \"Descrição\" FROM VORTA_GER.OBJETO_CUSTO O");
    if (empenho != 0 && !unificado)
        s += QStringLiteral(", vorta_ger.empenho_conta E WHERE O.Ativo = 1 AND O.codigo_objeto_custo = "
                            "E.codigo_objeto_custo AND E.codigo_empenho = %1")
                 .arg(empenho);
    else
        s += QStringLiteral(" WHERE O.Ativo = 1");
    // Both branches above end inside a WHERE clause, so this condition can start with AND. The E
    // inside the subquery is its own empenho and hides the outer alias.
    if (empenho != 0 && contaRateio != 0)
        s += QStringLiteral(
                 " AND EXISTS (SELECT 1 FROM vorta_fis.conta_contabil_objeto_custo co, "
                 "vorta_fis.conta_contabil cc, vorta_ger.empenho E WHERE co.codigo_objeto_custo = "
                 "O.codigo_objeto_custo AND e.codigo_empenho = cc.conta AND co.codigo_conta_contabil = "
                 "cc.codigo_conta_contabil AND co.codigo_conta_contabil = %1 AND E.Codigo_Empenho = %2)")
                 .arg(contaRateio)
                 .arg(empenho);
    return s;
}

// The code is the second column here, and the look-up passes 2 where those with the code first
// pass 1. Keep the column order and that number in step.
QString pesquisaCliente() {
    return QStringLiteral(
        "SELECT /*PRG # 6359*/ c.razao_social \"Razão Social\", c.codigo_cliente \"Código\" "
        "FROM vorta_fin.cliente c");
}

} // namespace vorta::extrato::sql
