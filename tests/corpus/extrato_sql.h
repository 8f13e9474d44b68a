// Statement texts of the bank statement browse that several corpus groups run: the statement list
// with its three levels and the account search.
#pragma once

#include "corpus.h"

namespace corpus {

// The browse list (parameters DATA_INICIAL, DATA_FINAL, SEQUENCIAL_CONTA_CORRENTE) in its stored form.
inline QString extratoMainTable() {
    // The innermost select groups by ES.TIPO too, so a statement with debits and credits yields
    // two rows, each with one sum and 0 in the other; the middle select adds them into one row per
    // statement. Statement 1 ends with 2396.65 debit and 1500 credit. The (+) on the items keeps a
    // statement without any, with COUNT 0; the (+) on the movement type keeps items of an unknown
    // type, counted but summed to neither side.
    return lines({
        "SELECT *",
        "  FROM (SELECT ID_EXTRATO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, DATA_CRIACAO, USUARIO_CRIACAO,",
        "               DATA_MOVIMENTO, SITUACAO, ORIGEM, DATA_CONCILIACAO, USUARIO_CONCILIACAO,",
        "               DESCRICAO_SITUACAO,",
        "               SUM(LANCAMENTO) LANCAMENTO,",
        "               SUM(VALOR_DEBITO) VALOR_DEBITO,",
        "               SUM(VALOR_CREDITO) VALOR_CREDITO,",
        "               CODIGO_BANCO, NOME_BANCO, CODIGO_AGENCIA, NOME_AGENCIA, NUMERO_CONTA, DIGITO, "
        "NOME_CONTA,",
        "               DECODE(NVL(ORIGEM,'M'), 'M', 'Manual', 'A', 'Automático') DESC_ORIGEM",
        "          FROM (SELECT EX.ID_EXTRATO_BANCARIO,",
        "                       EX.SEQUENCIAL_CONTA_CORRENTE,",
        "                       EX.DATA_CRIACAO,",
        "                       EX.USUARIO_CRIACAO,",
        "                       EX.DATA_MOVIMENTO,",
        "                       EX.SITUACAO,",
        "                       EX.ORIGEM,",
        "                       EX.DATA_CONCILIACAO,",
        "                       EX.USUARIO_CONCILIACAO,",
        "                       DECODE(EX.SITUACAO,'A','Aberto','D','Divergente','C','Conciliado') "
        "DESCRICAO_SITUACAO,",
        "                       COUNT(DISTINCT IT.ID_EXTRATO_BANCARIO_ITEM) LANCAMENTO,",
        "                       DECODE(ES.TIPO,'D',SUM(IT.VALOR) ,0) VALOR_DEBITO,",
        "                       DECODE(ES.TIPO,'C',SUM(IT.VALOR) ,0) VALOR_CREDITO,",
        "                       BA.CODIGO_BANCO,",
        "                       BA.NOME NOME_BANCO,",
        "                       AG.CODIGO_AGENCIA,",
        "                       AG.NOME NOME_AGENCIA,",
        "                       CC.NUMERO_CONTA,",
        "                       CC.DIGITO,",
        "                       CC.NOME NOME_CONTA",
        "                  FROM VORTA_FIN.BANCO BA,",
        "                       VORTA_FIN.AGENCIA AG,",
        "                       VORTA_FIN.CONTA_CORRENTE CC,",
        "                       VORTA_FIN.ESPECIE_MOVIMENTO ES,",
        "                       VORTA_FIN.EXTRATO_BANCARIO_ITEM IT,",
        "                       VORTA_FIN.EXTRATO_BANCARIO EX",
        "                 WHERE BA.CODIGO_BANCO = AG.CODIGO_BANCO",
        "                   AND AG.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA",
        "                   AND CC.SEQUENCIAL_CONTA_CORRENTE = EX.SEQUENCIAL_CONTA_CORRENTE",
        "                   AND ES.CODIGO_ESPECIE_MOVIMENTO (+) = IT.CODIGO_ESPECIE_MOVIMENTO",
        "                   AND EX.ID_EXTRATO_BANCARIO = IT.ID_EXTRATO_BANCARIO (+)",
        "                   AND EX.DATA_MOVIMENTO BETWEEN :DATA_INICIAL AND :DATA_FINAL",
        "                   AND EX.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE",
        "                 GROUP BY EX.ID_EXTRATO_BANCARIO, EX.SEQUENCIAL_CONTA_CORRENTE, EX.DATA_CRIACAO,",
        "                          EX.USUARIO_CRIACAO, EX.DATA_MOVIMENTO, EX.SITUACAO, EX.ORIGEM,",
        "                          EX.DATA_CONCILIACAO, EX.USUARIO_CONCILIACAO, ES.TIPO,",
        "                          BA.CODIGO_BANCO, BA.NOME, AG.CODIGO_AGENCIA, AG.NOME,",
        "                          CC.NUMERO_CONTA, CC.DIGITO, CC.NOME)",
        "         GROUP BY ID_EXTRATO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, DATA_CRIACAO, USUARIO_CRIACAO,",
        "                  DATA_MOVIMENTO, SITUACAO, ORIGEM, DATA_CONCILIACAO, USUARIO_CONCILIACAO,",
        "                  DESCRICAO_SITUACAO, CODIGO_BANCO, NOME_BANCO, CODIGO_AGENCIA, NOME_AGENCIA,",
        "                  NUMERO_CONTA, DIGITO, NOME_CONTA",
        "         ORDER BY DATA_MOVIMENTO)",
        "/* Clausula WHERE */",
        "/* Clausula ORDER BY */",
    });
}

// The browse's list with each statement's balance and the period's totals around it, the markers
// still outermost.
inline QString extratoMainTableComSaldo() {
    // The plain list is nested whole as subquery L, so its columns and binds stay defined in one
    // place. The markers go back on outside P: criteria placed there hide rows but change neither
    // the balances nor the period's totals, which are computed further in.
    QString lista = extratoMainTable();
    // Cuts 44 characters by length alone: 20 for the WHERE marker, 1 for the line break, 23 for
    // the ORDER BY marker. If the ending of extratoMainTable changes, this literal must follow, or
    // the cut leaves part of a marker behind or eats into the select.
    lista.chop(QStringLiteral("/* Clausula WHERE */\n/* Clausula ORDER BY */").size());
    // GRUPO counts the saved balances met so far in date order, so a statement with a saved
    // SALDO_FINAL opens a new group. The balance is the saved value, minus the net of the
    // statement holding it, plus the group's running net. With 100 saved on a statement of net 30
    // and a next one of net 5: 100 - 30 + 30 = 100, then 100 - 30 + 35 = 105. Before the first
    // saved balance the sum starts from 0. G has no date filter, so statements before the period
    // count too.
    return lines(
               {"SELECT P.*",
                "  FROM (SELECT T.*,",
                "               SUM(T.VALOR_DEBITO) OVER () TOTAL_DEBITO_PERIODO,",
                "               SUM(T.VALOR_CREDITO) OVER () TOTAL_CREDITO_PERIODO,",
                "               SUM(T.VALOR_CREDITO - T.VALOR_DEBITO) OVER () TOTAL_LIQUIDO_PERIODO",
                "          FROM (SELECT L.*, G.SALDO",
                "                  FROM (SELECT H.ID_EXTRATO_BANCARIO,",
                "                               NVL(MAX(H.GUARDADO) OVER (PARTITION BY H.GRUPO), 0)",
                "                               - NVL(MAX(CASE WHEN H.GUARDADO IS NOT NULL THEN H.LIQUIDO "
                "END)",
                "                                     OVER (PARTITION BY H.GRUPO), 0)",
                "                               + SUM(H.LIQUIDO) OVER (PARTITION BY H.GRUPO",
                "                                     ORDER BY H.DATA_MOVIMENTO, H.ID_EXTRATO_BANCARIO) "
                "SALDO",
                "                          FROM (SELECT A.*,",
                "                                       COUNT(A.GUARDADO) OVER (ORDER BY A.DATA_MOVIMENTO,",
                "                                                                A.ID_EXTRATO_BANCARIO) "
                "GRUPO",
                "                                  FROM (SELECT EX.ID_EXTRATO_BANCARIO, EX.DATA_MOVIMENTO,",
                "                                               NVL(N.LIQUIDO, 0) LIQUIDO, S.SALDO_FINAL "
                "GUARDADO",
                "                                          FROM VORTA_FIN.EXTRATO_BANCARIO EX,",
                "                                               (SELECT IT.ID_EXTRATO_BANCARIO,",
                "                                                       SUM(DECODE(ES.TIPO, 'C', IT.VALOR, "
                "'D', -IT.VALOR, 0)) LIQUIDO",
                "                                                  FROM VORTA_FIN.EXTRATO_BANCARIO_ITEM IT,",
                "                                                       VORTA_FIN.ESPECIE_MOVIMENTO ES,",
                "                                                       VORTA_FIN.EXTRATO_BANCARIO EI",
                "                                                 WHERE ES.CODIGO_ESPECIE_MOVIMENTO = "
                "IT.CODIGO_ESPECIE_MOVIMENTO",
                "                                                   AND EI.ID_EXTRATO_BANCARIO = "
                "IT.ID_EXTRATO_BANCARIO",
                "                                                   AND EI.SEQUENCIAL_CONTA_CORRENTE = "
                ":SEQUENCIAL_CONTA_CORRENTE",
                "                                                 GROUP BY IT.ID_EXTRATO_BANCARIO) N,",
                "                                               VORTA_FIN.EXTRATO_BANCARIO_SALDO S",
                "                                         WHERE EX.SEQUENCIAL_CONTA_CORRENTE = "
                ":SEQUENCIAL_CONTA_CORRENTE",
                "                                           AND N.ID_EXTRATO_BANCARIO (+) = "
                "EX.ID_EXTRATO_BANCARIO",
                "                                           AND S.ID_EXTRATO_BANCARIO (+) = "
                "EX.ID_EXTRATO_BANCARIO) A) H) G,",
                "                       ("}) +
           QStringLiteral("\n") + lista +
           QStringLiteral("\n                       ) L\n WHERE G.ID_EXTRATO_BANCARIO = "
                          "L.ID_EXTRATO_BANCARIO) T) P\n/* Clausula WHERE */\n/* Clausula ORDER BY */");
}

// One set of binds serves both lists: the text with balances names the account three times, the
// dates just in the nested list. BETWEEN includes both ends, and a start after the end is not
// swapped but lists nothing.
inline Params extratoPeriodo(int conta, QDate inicio, QDate fim) {
    return Params{{"DATA_INICIAL", inicio}, {"DATA_FINAL", fim}, {"SEQUENCIAL_CONTA_CORRENTE", conta}};
}

// The account search of the browse (company written into the text; optionally restricted to the
// typed number, as a quoted literal).
inline QString extratoPesquisaConta(int empresa, const QString& numeroDuplicado = QString()) {
    // The quoted aliases are the column names seen by whatever wraps this select, so their
    // spelling and case matter. Inactive accounts are left out here, while the plain account count
    // in the tests still includes them.
    QString s = lines({"SELECT NUMERO_CONTA \"Número Conta\",", "       c.nome \"Nome\",",
                       "       a.nome \"Agência\",", "       C.SEQUENCIAL_CONTA_CORRENTE \"ID\"",
                       "  FROM VORTA_FIN.CONTA_CORRENTE c, VORTA_FIN.AGENCIA a",
                       " WHERE c.sequencial_agencia = a.sequencial_agencia", "   AND c.ativa = 'S'"}) +
                QStringLiteral("\n   AND c.codigo_empresa = %1").arg(empresa);
    // The test is isNull, not isEmpty: the default QString() searches the whole company, while an
    // empty but non-null string still adds the condition. replace works in place and the argument
    // is const, hence the copy. Quotes are doubled before the value is put in: 12'3 is written as
    // '12''3'.
    if (!numeroDuplicado.isNull())
        s += QStringLiteral("\n   AND c.numero_conta = '%1'")
                 .arg(QString(numeroDuplicado).replace('\'', "''"));
    return s;
}

} // namespace corpus
