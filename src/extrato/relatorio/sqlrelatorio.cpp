// Statement texts of the statement browse and its reports.
#include "sqlrelatorio.h"

namespace vorta::extrato {

// Holds the SQL texts and column lists that the statement browse, its reports and its exports
// share. The balance text wraps the plain statement list, and the export fields of the list are
// derived from its columns, so a change in either base carries over. Texts are kept as lists of
// lines because callers work by line: the two marker comments that end the list texts show where
// conditions and ordering go, and saldoDaLista compares the lines to detect a filter. Renaming a
// field here means renaming it in the report columns too.
QStringList textoListaExtratos() {
    // The inner query groups by ES.TIPO too, so a statement with both kinds yields two rows, which
    // the outer sums merge. Three debits of 100 in total and two credits of 250 give (3, 100, 0)
    // and (2, 0, 250), then 5 entries, 100 and 250. The outer joins keep a statement without
    // items, with 0 in all three. SELECT * around it lets conditions after the marker name the
    // summed columns.
    return {
        QStringLiteral("SELECT *"),
        QStringLiteral(
            "  FROM (SELECT ID_EXTRATO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, DATA_CRIACAO, USUARIO_CRIACAO,"),
        QStringLiteral(
            "               DATA_MOVIMENTO, SITUACAO, ORIGEM, DATA_CONCILIACAO, USUARIO_CONCILIACAO,"),
        QStringLiteral("               DESCRICAO_SITUACAO,"),
        QStringLiteral("               SUM(LANCAMENTO) LANCAMENTO,"),
        QStringLiteral("               SUM(VALOR_DEBITO) VALOR_DEBITO,"),
        QStringLiteral("               SUM(VALOR_CREDITO) VALOR_CREDITO,"),
        QStringLiteral("               CODIGO_BANCO, NOME_BANCO, CODIGO_AGENCIA, NOME_AGENCIA, NUMERO_CONTA, "
                       "DIGITO, NOME_CONTA,"),
        QStringLiteral(
            "               DECODE(NVL(ORIGEM,'M'), 'M', 'Manual', 'A', 'Automático') DESC_ORIGEM"),
        QStringLiteral("          FROM (SELECT EX.ID_EXTRATO_BANCARIO,"),
        QStringLiteral("                       EX.SEQUENCIAL_CONTA_CORRENTE,"),
        QStringLiteral("                       EX.DATA_CRIACAO,"),
        QStringLiteral("                       EX.USUARIO_CRIACAO,"),
        QStringLiteral("                       EX.DATA_MOVIMENTO,"),
        QStringLiteral("                       EX.SITUACAO,"),
        QStringLiteral("                       EX.ORIGEM,"),
        QStringLiteral("                       EX.DATA_CONCILIACAO,"),
        QStringLiteral("                       EX.USUARIO_CONCILIACAO,"),
        QStringLiteral(
            "                       DECODE(EX.SITUACAO,'A','Aberto','D','Divergente','C','Conciliado') "
            "DESCRICAO_SITUACAO,"),
        QStringLiteral("                       COUNT(DISTINCT IT.ID_EXTRATO_BANCARIO_ITEM) LANCAMENTO,"),
        QStringLiteral("                       DECODE(ES.TIPO,'D',SUM(IT.VALOR) ,0) VALOR_DEBITO,"),
        QStringLiteral("                       DECODE(ES.TIPO,'C',SUM(IT.VALOR) ,0) VALOR_CREDITO,"),
        QStringLiteral("                       BA.CODIGO_BANCO,"),
        QStringLiteral("                       BA.NOME NOME_BANCO,"),
        QStringLiteral("                       AG.CODIGO_AGENCIA,"),
        QStringLiteral("                       AG.NOME NOME_AGENCIA,"),
        QStringLiteral("                       CC.NUMERO_CONTA,"),
        QStringLiteral("                       CC.DIGITO,"),
        QStringLiteral("                       CC.NOME NOME_CONTA"),
        QStringLiteral("                  FROM VORTA_FIN.BANCO BA,"),
        QStringLiteral("                       VORTA_FIN.AGENCIA AG,"),
        QStringLiteral("                       VORTA_FIN.CONTA_CORRENTE CC,"),
        QStringLiteral("                       VORTA_FIN.ESPECIE_MOVIMENTO ES,"),
        QStringLiteral("                       VORTA_FIN.EXTRATO_BANCARIO_ITEM IT,"),
        QStringLiteral("                       VORTA_FIN.EXTRATO_BANCARIO EX"),
        QStringLiteral("                 WHERE BA.CODIGO_BANCO = AG.CODIGO_BANCO"),
        QStringLiteral("                   AND AG.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA"),
        QStringLiteral("                   AND CC.SEQUENCIAL_CONTA_CORRENTE = EX.SEQUENCIAL_CONTA_CORRENTE"),
        QStringLiteral(
            "                   AND ES.CODIGO_ESPECIE_MOVIMENTO (+) = IT.CODIGO_ESPECIE_MOVIMENTO"),
        QStringLiteral("                   AND EX.ID_EXTRATO_BANCARIO = IT.ID_EXTRATO_BANCARIO (+)"),
        QStringLiteral("                   AND EX.DATA_MOVIMENTO BETWEEN :DATA_INICIAL AND :DATA_FINAL"),
        QStringLiteral("                   AND EX.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE"),
        QStringLiteral("                 GROUP BY EX.ID_EXTRATO_BANCARIO, EX.SEQUENCIAL_CONTA_CORRENTE, "
                       "EX.DATA_CRIACAO,"),
        QStringLiteral(
            "                          EX.USUARIO_CRIACAO, EX.DATA_MOVIMENTO, EX.SITUACAO, EX.ORIGEM,"),
        QStringLiteral("                          EX.DATA_CONCILIACAO, EX.USUARIO_CONCILIACAO, ES.TIPO,"),
        QStringLiteral("                          BA.CODIGO_BANCO, BA.NOME, AG.CODIGO_AGENCIA, AG.NOME,"),
        QStringLiteral("                          CC.NUMERO_CONTA, CC.DIGITO, CC.NOME)"),
        QStringLiteral("         GROUP BY ID_EXTRATO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, DATA_CRIACAO, "
                       "USUARIO_CRIACAO,"),
        QStringLiteral(
            "                  DATA_MOVIMENTO, SITUACAO, ORIGEM, DATA_CONCILIACAO, USUARIO_CONCILIACAO,"),
        QStringLiteral(
            "                  DESCRICAO_SITUACAO, CODIGO_BANCO, NOME_BANCO, CODIGO_AGENCIA, NOME_AGENCIA,"),
        QStringLiteral("                  NUMERO_CONTA, DIGITO, NOME_CONTA"),
        QStringLiteral("         ORDER BY DATA_MOVIMENTO)"),
        QStringLiteral("/* Clausula WHERE */"),
        QStringLiteral("/* Clausula ORDER BY */"),
    };
}

// Adds SALDO and the period totals to the plain list. GRUPO counts the kept balances up to each
// statement, so it rises by one at each. Take net movements of 100, 50 and -30, with 500 kept on
// the second: the groups are 0, 1, 1. The first balance is 0 - 0 + 100 = 100, the second 500 - 50
// + 50 = 500, the third 500 - 50 + 20 = 470. The kept statement's own movement is subtracted
// because the kept balance already includes it.
QStringList textoListaExtratosComSaldo() {
    QStringList lista = textoListaExtratos();
    // The base list must end with the WHERE marker and then the ORDER BY marker; they are taken
    // off from the end, in reverse order, and put back after the wrapping.
    const QString ordem = lista.takeLast();
    const QString onde = lista.takeLast();
    // Indentation only, but saldoDaLista compares the lines exactly, so it counts as part of the
    // text.
    for (QString& l : lista)
        l.prepend(QStringLiteral("                        "));
    // Each statement's balance in one pass over the account's history (running sums, not a sum per
    // row): statements are grouped from each balance an import kept; in its group a statement's
    // balance is the kept one plus the items after it, and before the first kept one the items
    // from the start.
    QStringList t = {
        QStringLiteral("SELECT P.*"),
        QStringLiteral("  FROM (SELECT T.*,"),
        QStringLiteral("               SUM(T.VALOR_DEBITO) OVER () TOTAL_DEBITO_PERIODO,"),
        QStringLiteral("               SUM(T.VALOR_CREDITO) OVER () TOTAL_CREDITO_PERIODO,"),
        QStringLiteral("               SUM(T.VALOR_CREDITO - T.VALOR_DEBITO) OVER () TOTAL_LIQUIDO_PERIODO"),
        QStringLiteral("          FROM (SELECT L.*, G.SALDO"),
        QStringLiteral("                  FROM (SELECT H.ID_EXTRATO_BANCARIO,"),
        QStringLiteral("                               NVL(MAX(H.GUARDADO) OVER (PARTITION BY H.GRUPO), 0)"),
        QStringLiteral(
            "                               - NVL(MAX(CASE WHEN H.GUARDADO IS NOT NULL THEN H.LIQUIDO END)"),
        QStringLiteral("                                     OVER (PARTITION BY H.GRUPO), 0)"),
        QStringLiteral("                               + SUM(H.LIQUIDO) OVER (PARTITION BY H.GRUPO"),
        QStringLiteral(
            "                                     ORDER BY H.DATA_MOVIMENTO, H.ID_EXTRATO_BANCARIO) SALDO"),
        QStringLiteral("                          FROM (SELECT A.*,"),
        QStringLiteral(
            "                                       COUNT(A.GUARDADO) OVER (ORDER BY A.DATA_MOVIMENTO,"),
        QStringLiteral(
            "                                                                A.ID_EXTRATO_BANCARIO) GRUPO"),
        QStringLiteral(
            "                                  FROM (SELECT EX.ID_EXTRATO_BANCARIO, EX.DATA_MOVIMENTO,"),
        QStringLiteral("                                               NVL(N.LIQUIDO, 0) LIQUIDO, "
                       "S.SALDO_FINAL GUARDADO"),
        QStringLiteral("                                          FROM VORTA_FIN.EXTRATO_BANCARIO EX,"),
        QStringLiteral("                                               (SELECT IT.ID_EXTRATO_BANCARIO,"),
        QStringLiteral(
            "                                                       SUM(DECODE(ES.TIPO, 'C', IT.VALOR, 'D', "
            "-IT.VALOR, 0)) LIQUIDO"),
        QStringLiteral(
            "                                                  FROM VORTA_FIN.EXTRATO_BANCARIO_ITEM IT,"),
        QStringLiteral(
            "                                                       VORTA_FIN.ESPECIE_MOVIMENTO ES,"),
        QStringLiteral(
            "                                                       VORTA_FIN.EXTRATO_BANCARIO EI"),
        QStringLiteral("                                                 WHERE ES.CODIGO_ESPECIE_MOVIMENTO = "
                       "IT.CODIGO_ESPECIE_MOVIMENTO"),
        QStringLiteral("                                                   AND EI.ID_EXTRATO_BANCARIO = "
                       "IT.ID_EXTRATO_BANCARIO"),
        QStringLiteral(
            "                                                   AND EI.SEQUENCIAL_CONTA_CORRENTE = "
            ":SEQUENCIAL_CONTA_CORRENTE"),
        QStringLiteral(
            "                                                 GROUP BY IT.ID_EXTRATO_BANCARIO) N,"),
        QStringLiteral("                                               VORTA_FIN.EXTRATO_BANCARIO_SALDO S"),
        QStringLiteral("                                         WHERE EX.SEQUENCIAL_CONTA_CORRENTE = "
                       ":SEQUENCIAL_CONTA_CORRENTE"),
        QStringLiteral("                                           AND N.ID_EXTRATO_BANCARIO (+) = "
                       "EX.ID_EXTRATO_BANCARIO"),
        QStringLiteral("                                           AND S.ID_EXTRATO_BANCARIO (+) = "
                       "EX.ID_EXTRATO_BANCARIO) A) H) G,"),
        QStringLiteral("                       ("),
    };
    // The plain list becomes L, limited to the period. G above reads the account's whole history
    // with no date limit, so the first balance of the period carries the movements before it. Its
    // windows order by date and then id, which gives two statements of one day separate balances.
    t << lista;
    // The markers come back outside P, so a filter acts after balances and totals are computed.
    // With debits of 100 and 40 in the period, a filter that leaves the first row still shows
    // TOTAL_DEBITO_PERIODO as 140.
    t << QStringLiteral("                       ) L")
      << QStringLiteral(" WHERE G.ID_EXTRATO_BANCARIO = L.ID_EXTRATO_BANCARIO) T) P") << onde << ordem;
    return t;
}

// Each entry gives field, title, width, right alignment and decimals; the last two may be left
// out. SALDO exists in the balance text but not in the plain one, so these columns need
// textoListaExtratosComSaldo.
QList<ColunaLista> colunasListaExtratos() {
    return {
        {QStringLiteral("DESC_ORIGEM"), QStringLiteral("Origem"), 85},
        {QStringLiteral("DATA_MOVIMENTO"), QStringLiteral("Data"), 80},
        {QStringLiteral("LANCAMENTO"), QStringLiteral("Lançamentos"), 90, true},
        {QStringLiteral("VALOR_DEBITO"), QStringLiteral("Total Débito"), 86, true, 2},
        {QStringLiteral("VALOR_CREDITO"), QStringLiteral("Total Crédito"), 90, true, 2},
        {QStringLiteral("SALDO"), QStringLiteral("Saldo"), 100, true, 2},
        {QStringLiteral("DESCRICAO_SITUACAO"), QStringLiteral("Situação"), 80},
        {QStringLiteral("DATA_CRIACAO"), QStringLiteral("Data Criação"), 135},
        {QStringLiteral("USUARIO_CRIACAO"), QStringLiteral("Usuário Criação"), 110},
        // Wide enough for the time of day.
        {QStringLiteral("DATA_CONCILIACAO"), QStringLiteral("Dt Conciliação"), 135},
        {QStringLiteral("USUARIO_CONCILIACAO"), QStringLiteral("Usuário Conciliação"), 130},
    };
}

// Derived from the browse's columns, so an export keeps their order, titles and decimals; width
// and alignment are dropped.
QList<exportacao::Campo> camposListaExtratos() {
    QList<exportacao::Campo> r;
    for (const ColunaLista& c : colunasListaExtratos())
        r.append({c.campo, c.titulo, c.casas});
    return r;
}

// Follows the columns of ConferenciaExtrato in the same order, but is a separate list: a column
// changed there has to be changed here as well. The fields come from textoItensExtrato.
QList<exportacao::Campo> camposConferencia() {
    return {
        {QStringLiteral("CODIGO_HISTORICO_BANCARIO"), QStringLiteral("Histórico")},
        {QStringLiteral("DESCRICAO_HIST_BANCARIO"), QStringLiteral("Descrição")},
        {QStringLiteral("DOCUMENTO"), QStringLiteral("Documento")},
        {QStringLiteral("CODIGO_ESPECIE_MOVIMENTO"), QStringLiteral("Espécie")},
        {QStringLiteral("VALOR"), QStringLiteral("Valor"), 2},
        {QStringLiteral("CODIGO_EMPENHO"), QStringLiteral("Conta Contábil")},
        {QStringLiteral("DESCRICAO_EMPENHO"), QStringLiteral("Descrição")},
        {QStringLiteral("CODIGO_OBJETO_CUSTO"), QStringLiteral("Objeto")},
        {QStringLiteral("DESCRICAO_OBJETOCUSTO"), QStringLiteral("Descrição")},
    };
}

// The joins are inner and the account must be active, so an inactive one returns no row.
// contadigito joins number and digit: 123 with digit 4 gives 123-4, and with a null digit just
// 123.
QStringList textoContaCorrente() {
    return {
        QStringLiteral("select C.sequencial_conta_corrente,"),
        QStringLiteral("       C.numero_conta,"),
        QStringLiteral("       C.nome nome_conta,"),
        QStringLiteral("       C.numero_conta||decode(c.digito,null,'','-'||c.digito) contadigito,"),
        QStringLiteral("       B.codigo_banco,"),
        QStringLiteral("       B.nome nome_banco,"),
        QStringLiteral("       A.codigo_agencia,"),
        QStringLiteral("       A.nome nome_agencia,"),
        QStringLiteral("       A.sequencial_agencia"),
        QStringLiteral("  from vorta_fin.conta_corrente C, vorta_fin.agencia A, vorta_fin.banco B"),
        QStringLiteral(" where C.sequencial_conta_corrente = :sequencial_conta_corrente"),
        QStringLiteral("   and A.sequencial_agencia = C.sequencial_agencia"),
        QStringLiteral("   and B.codigo_banco = A.codigo_banco"),
        QStringLiteral("   and C.ativa = 'S'"),
    };
}

// History, empenho and cost object are outer joined, so an item without them is still listed, with
// null descriptions. The join to especie_movimento is inner: an item needs a matching row there to
// appear.
QStringList textoItensExtrato() {
    return {
        QStringLiteral("select /*prg #6420*/ ext.*"),
        QStringLiteral(
            "  from (select i.id_extrato_bancario_item, i.id_extrato_bancario, i.codigo_historico_bancario,"),
        QStringLiteral("               h.descricao descricao_hist_bancario, i.documento, i.valor, "
                       "i.id_movimento_gerado,"),
        QStringLiteral("               i.codigo_especie_movimento, i.codigo_objeto_custo, o.descricao "
                       "descricao_objetocusto,"),
        QStringLiteral("               i.codigo_empenho, e.descricao descricao_empenho, em.compensacao"),
        QStringLiteral(
            "          from vorta_ger.empenho e, vorta_ger.objeto_custo o, vorta_fin.historico_bancario h,"),
        QStringLiteral("               vorta_fin.especie_movimento em, vorta_fin.extrato_bancario_item i"),
        QStringLiteral("         where e.codigo_empenho(+) = i.codigo_empenho"),
        QStringLiteral("           and o.codigo_objeto_custo(+) = i.codigo_objeto_custo"),
        QStringLiteral("           and h.codigo_historico_bancario(+) = i.codigo_historico_bancario"),
        QStringLiteral("           and em.codigo_especie_movimento = i.codigo_especie_movimento"),
        QStringLiteral("           and i.id_extrato_bancario = :id_extrato_bancario"),
        QStringLiteral("         order by i.id_extrato_bancario, i.id_extrato_bancario_item) ext"),
    };
}

// Lists the companies that have a parametros row and pass the permission function. The name is
// prefixed with the code in two digits, where to_char leaves a blank for the sign: code 7 gives "(
// 07) " before the name. Sorting uses this combined text, so the order is by code and not by name.
// A null blocking parameter is read as 0.
QStringList textoEmpresas() {
    return {
        QStringLiteral(
            "select * from( select empresa.codigo_empresa, '('||to_char(empresa.codigo_empresa,'09')||') "
            "'||empresa.razao_social razao_social, nvl(parametros.bloquear_alteracao_extrato_imp,0) "
            "bloquear_alteracao_extrato_imp from vorta_fis.empresa, vorta_fin.parametros where "
            "parametros.codigo_empresa = empresa.codigo_empresa and "
            "vorta.permissao_empresa(empresa.codigo_empresa) = 1 )order by razao_social"),
    };
}

} // namespace vorta::extrato
