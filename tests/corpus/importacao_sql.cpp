// Statement texts of the statement import, line by line as the import routines and the processing form
// hold them.
#include "importacao_sql.h"

namespace corpus {

namespace {

// Columns both selects of the innermost level share, over the staging row t.
const char* const kComuns =
    "       t.banco,\n"
    "       t.agencia || decode(t.digito_agencia,null,'','-') || t.digito_agencia agencia,\n"
    "       t.conta || decode(t.digito_conta, null, '', '-') || t.digito_conta conta,\n"
    "       t.saldo_inicial,\n"
    "       t.total_debito,\n"
    "       t.total_credito,\n"
    "       t.digito_conta,\n"
    "       t.conta numero_conta,\n"
    "       (select a.sequencial_agencia\n"
    "          from vorta_fin.agencia a\n"
    "         where t.banco = a.codigo_banco\n"
    "           and t.agencia = a.codigo_agencia\n"
    "           and nvl(t.digito_agencia,0) = nvl(a.digito,0)) sequencial_agencia,\n"
    "       t.data_lancamento,\n"
    "       t.numero_documento,\n"
    "       t.valor,\n"
    "       t.tipo,\n"
    "       decode(t.tipo,'D','Débito','C','Crédito', t.tipo) desc_tipo,\n"
    "       upper(t.historico) historico,\n";

// An active rule whose text matches the movement's history (exact for 0, prefix for 1).
const char* const kRegraCasa =
    "((hc.forma_busca_hist_bancario = 0 and upper(t.historico) = hc.historico_correspondente)\n"
    "         or (hc.forma_busca_hist_bancario = 1 and upper(t.historico) like "
    "(hc.historico_correspondente||'%')))\n"
    "     and (hc.atualiza_extrato is null or (hc.atualiza_extrato is not null and hc.atualiza_extrato = 1))";

} // namespace

// Builds one query in three levels: two selects joined by union all classify the staged movements,
// a middle level finds the account, and the outer one sums and sorts. Union all pairs columns by
// position, so both halves start with the same shared list, and a column added to one half must be
// added to the other at the same place.
QString classificacao() {
    // The shared list holds accented literals such as 'Débito', so it is decoded explicitly as
    // UTF-8.
    QString comuns = QString::fromUtf8(kComuns);
    // Movements matched by a rule. A prefix rule gives way when an exact rule exists for the same
    // text, so the more specific one wins. Credits take their codes from hbc and ec, debits from
    // hbd and ed. The test on t.tipo drops a match whose movement kind has the opposite type,
    // while a missing kind passes through nvl. ContaDebitoCredito becomes 'N' when an exact rule
    // matches but its bank history for that side has no movement kind.
    QString primeiro =
        "select\n" + comuns +
        "       case when upper(t.historico) = hc.historico_correspondente\n"
        "                 and decode(t.tipo,'C',hbc.codigo_especie_movimento ,hbd.codigo_especie_movimento) "
        "is not null\n"
        "            then 'S'\n"
        "            when hc.forma_busca_hist_bancario = 1\n"
        "                 and upper(t.historico) like (hc.historico_correspondente||'%')\n"
        "            then 'S'\n"
        "            else 'N' end ContaDebitoCredito,\n"
        "       decode(t.tipo,'C',hbc.codigo_historico_bancario,hbd.codigo_historico_bancario) "
        "codigo_historico_bancario,\n"
        "       decode(t.tipo,'C',hbc.codigo_especie_movimento,hbd.codigo_especie_movimento) "
        "codigo_especie_movimento,\n"
        "       decode(t.tipo,'C',hbc.codigo_objeto_custo,hbd.codigo_objeto_custo) codigo_objeto_custo,\n"
        "       decode(t.tipo,'C',hbc.codigo_empenho,hbd.codigo_empenho) codigo_empenho,\n"
        "       decode(t.tipo,'C',ec.tipo,ed.tipo) tipo_especie_movimento,\n"
        "       "
        "decode(decode(t.tipo,'C',ec.tipo,ed.tipo),'D','Débito','C','Crédito',decode(t.tipo,'C',ec.tipo,ed."
        "tipo)) "
        "desc_tipo_especie_movimento,\n"
        "       sum(decode(decode(t.tipo,'C',ec.tipo,ed.tipo),'C',t.valor,0)) over () "
        "total_credito_importado,\n"
        "       sum(decode(decode(t.tipo,'C',ec.tipo,ed.tipo),'D',t.valor,0)) over () "
        "total_debito_importado\n"
        "  from vorta_fin.temp_extrato_bancario t,\n"
        "       vorta_fin.historico_conciliacao_extrato hc,\n"
        "       vorta_fin.historico_bancario hbc,\n"
        "       vorta_fin.historico_bancario hbd,\n"
        "       vorta_fin.especie_movimento ec,\n"
        "       vorta_fin.especie_movimento ed\n"
        " where ((hc.forma_busca_hist_bancario = 0 and upper(t.historico) = hc.historico_correspondente)\n"
        "        or (hc.forma_busca_hist_bancario = 1\n"
        "            and upper(t.historico) like (hc.historico_correspondente||'%')\n"
        "            and not exists (select 1\n"
        "                              from vorta_fin.historico_conciliacao_extrato hc1\n"
        "                             where hc1.forma_busca_hist_bancario = 0\n"
        "                               and upper(t.historico) = hc1.historico_correspondente)))\n"
        "   and t.banco = hc.codigo_banco (+)\n"
        "   and hc.codigo_historico_bancario = hbc.codigo_historico_bancario (+)\n"
        "   and hc.codigo_historico_bancario_deb = hbd.codigo_historico_bancario (+)\n"
        "   and hbc.codigo_especie_movimento = ec.codigo_especie_movimento (+)\n"
        "   and hbd.codigo_especie_movimento = ed.codigo_especie_movimento (+)\n"
        "   and (hc.atualiza_extrato is null or (hc.atualiza_extrato is not null and hc.atualiza_extrato = "
        "1))\n"
        "   and t.tipo = nvl(decode(t.tipo,'C',ec.tipo, ed.tipo),t.tipo)\n"
        "   and hc.historico_correspondente IS NOT NULL\n";
    // Movements for which the bank has no active matching rule. They keep their place in the
    // result with null codes, so they can still be shown and classified. With no movement kind to
    // go by, the totals here are split by the movement's own t.tipo.
    QString segundo = "select\n" + comuns +
                      "       'S' ContaDebitoCredito,\n"
                      "       null codigo_historico_bancario,\n"
                      "       null codigo_especie_movimento,\n"
                      "       null codigo_objeto_custo,\n"
                      "       null codigo_empenho,\n"
                      "       '' tipo_especie_movimento,\n"
                      "       '' desc_tipo_especie_movimento,\n"
                      "       sum(decode(t.tipo,'C',t.valor,0)) over () total_credito_importado,\n"
                      "       sum(decode(t.tipo,'D',t.valor,0)) over () total_debito_importado\n"
                      "  from vorta_fin.temp_extrato_bancario t\n"
                      " where not exists (select 1\n"
                      "                     from vorta_fin.historico_conciliacao_extrato hc\n"
                      "                    where hc.codigo_banco = t.banco\n"
                      "                      and " +
                      QString::fromUtf8(kRegraCasa) + ")\n";
    // The account lookup sits in the middle level because it needs the alias sequencial_agencia,
    // which the innermost select list cannot refer to itself. As a scalar subquery it gives null
    // when no account fits and an error when more than one does; a missing check digit counts as
    // '0'. The outer level merges rows equal in all grouped columns: two movements of 10 and 15
    // with the same document, date, history and codes come out as one row of 25. Every new
    // unaggregated column must also go into the group by.
    return "select /*PRG# 8738*/ t.banco,\n"
           "       t.agencia,\n"
           "       t.conta,\n"
           "       t.saldo_inicial,\n"
           "       t.total_debito,\n"
           "       t.total_credito,\n"
           "       t.sequencial_agencia,\n"
           "       t.sequencial_conta_corrente,\n"
           "       t.data_lancamento,\n"
           "       t.numero_documento,\n"
           "       sum(t.valor) valor,\n"
           "       t.tipo,\n"
           "       t.desc_tipo,\n"
           "       decode(t.ContaDebitoCredito, 'N', decode(t.tipo, 'C', 'Histórico Bancário Crédito',\n"
           "                                                      'D', 'Histórico Bancário Débito', null),\n"
           "              null) ContaDebitoCredito,\n"
           "       t.historico,\n"
           "       t.codigo_especie_movimento,\n"
           "       t.tipo_especie_movimento,\n"
           "       t.desc_tipo_especie_movimento,\n"
           "       t.total_credito_importado,\n"
           "       t.total_debito_importado,\n"
           "       t.codigo_historico_bancario,\n"
           "       t.codigo_objeto_custo,\n"
           "       t.codigo_empenho\n"
           "  from (select t.*,\n"
           "               (select cc.sequencial_conta_corrente\n"
           "                  from vorta_fin.conta_corrente cc\n"
           "                 where cc.sequencial_agencia = t.sequencial_agencia\n"
           "                   and cc.numero_conta = t.numero_conta\n"
           "                   and nvl(cc.digito,'0') = nvl(trim(t.digito_conta),'0')) "
           "sequencial_conta_corrente\n"
           "          from (" +
           primeiro + "                union all\n" + segundo +
           "               ) t) t\n"
           " group by t.banco, t.agencia, t.conta, t.saldo_inicial, t.total_debito, t.total_credito,\n"
           "          t.sequencial_agencia, t.sequencial_conta_corrente, t.data_lancamento, "
           "t.numero_documento,\n"
           "          t.tipo, t.desc_tipo, t.ContaDebitoCredito, t.historico, t.codigo_especie_movimento,\n"
           "          t.tipo_especie_movimento, t.desc_tipo_especie_movimento, t.total_credito_importado,\n"
           "          t.total_debito_importado, t.codigo_historico_bancario, t.codigo_objeto_custo, "
           "t.codigo_empenho\n"
           " order by t.sequencial_conta_corrente, t.data_lancamento";
}

// Empties both staging tables in one PL/SQL block, so movements and errors of an earlier import go
// together. The block has no commit of its own; the deletes stay in the caller's transaction
// unless the connection or a later statement commits.
QString limpaStaging(Layout l) {
    switch (l) {
    case Layout::Febraban:
    case Layout::Bradesco:
        return lines({" BEGIN  ", " DELETE /*PRG# 26216*/ FROM vorta_fin.temp_extrato_bancario; ",
                      " DELETE FROM vorta_fin.temp_erro_extrato_bancario; ", " END; "});
    case Layout::Sofisa:
        return lines({" BEGIN  ", " DELETE /*PRG# 0000*/ FROM vorta_fin.temp_extrato_bancario; ",
                      " DELETE FROM vorta_fin.temp_erro_extrato_bancario; ", " END; "});
    case Layout::Txt:
        return lines({" BEGIN  ", " DELETE FROM vorta_fin.temp_extrato_bancario; ",
                      " DELETE FROM vorta_fin.temp_erro_extrato_bancario; ", " END; "});
    // OFX takes the text after the switch, which also gives the function a result for a value
    // outside the listed layouts.
    case Layout::Ofx:
        break;
    }
    return lines({"BEGIN", "DELETE FROM vorta_fin.temp_extrato_bancario;",
                  "DELETE FROM vorta_fin.temp_erro_extrato_bancario;", "END;"});
}

// Assembles the insert for one movement. Layouts differ in the opening line, in how digits,
// amounts and document numbers are cleaned, and in whether the block commits.
QString insereStaging(Layout l) {
    const bool febraban = l == Layout::Febraban;
    const bool ofx = l == Layout::Ofx;
    QStringList s;
    switch (l) {
    case Layout::Febraban:
    case Layout::Bradesco:
        s << " BEGIN  /*PRG# 26216*/ ";
        break;
    case Layout::Sofisa:
        s << " BEGIN  /*PRG# 0000*/ ";
        break;
    case Layout::Txt:
        s << " BEGIN   ";
        break;
    case Layout::Ofx:
        s << " BEGIN  ";
        break;
    }
    // The column list and the VALUES list are matched by position, so the pieces appended below
    // must stay in this order.
    s << " INSERT INTO vorta_fin.temp_extrato_bancario "
      << "   (banco, "
      << "    agencia, "
      << "    digito_agencia, "
      << "    conta, "
      << "    digito_conta, "
      << "    data_lancamento, "
      << "    valor, "
      << "    tipo, "
      << "    historico, "
      << "    numero_documento, "
      << "    saldo_inicial, "
      << "    total_debito, "
      << "    total_credito) "
      << " VALUES "
      << "   (:banco, "
      << "    :agencia, ";
    // A blank digit is stored as null because classificacao adds the dash only for a non-null
    // digit: agency 1234 with ' ' would otherwise read '1234- '. The placeholder occurs twice in
    // the text but has one entry in the parameters.
    s << (febraban || ofx ? "    decode(:digito_agencia, ' ', null, :digito_agencia), "
                          : "    :digito_agencia, ");
    s << "    :conta, ";
    s << (ofx ? "    decode(:digito_conta, ' ', null, :digito_conta), " : "    :digito_conta, ");
    // OFX amounts lose their sign, so -150 is stored as 150 and the direction rests on tipo alone.
    // The history is trimmed because exact rules compare the whole text, and a stray space would
    // defeat the match.
    s << "    :data_lancamento, " << (ofx ? "    abs(:valor), " : "    :valor, ") << "    :tipo, "
      << "    trim(:historico), ";
    // For OFX a blank document number trims to null in Oracle, and the transaction's id takes its
    // place. That text therefore needs an id parameter, which movimento does not supply. The
    // remaining layouts strip leading zeros, so '000123' is stored as '123'.
    if (febraban)
        s << "    trim(:numero_documento), ";
    else if (ofx)
        s << "    nvl(trim(:numero_documento),trim(:id)), ";
    else
        s << "    ltrim(:numero_documento,0), ";
    // For OFX the debit total is made positive like the amounts, while the opening balance and the
    // credit total are stored as bound.
    s << "    :saldo_inicial, " << (ofx ? "    abs(:total_debito), " : "    :total_debito, ")
      << "    :total_credito); ";
    // With the commit in the block each row is permanent at once, so a failure halfway leaves the
    // earlier rows in staging. For the other layouts the transaction is left to the caller.
    if (febraban || ofx) s << "commit;";
    s << "   END; ";
    return s.join('\n');
}

// Returns every distinct staged date in ascending order, not just one; a caller after the latest
// date has to read to the last row. The layouts differ only in the marker comment.
QString ultimaDataImportada(Layout l) {
    switch (l) {
    case Layout::Febraban:
    case Layout::Bradesco:
        return lines({"SELECT /*PRG# 26216*/ DISTINCT DATA_LANCAMENTO",
                      "FROM VORTA_FIN.TEMP_EXTRATO_BANCARIO", "ORDER BY DATA_LANCAMENTO"});
    case Layout::Sofisa:
        return lines({"SELECT /*PRG# 0000*/ DISTINCT DATA_LANCAMENTO", "FROM VORTA_FIN.TEMP_EXTRATO_BANCARIO",
                      "ORDER BY DATA_LANCAMENTO"});
    case Layout::Txt:
    case Layout::Ofx:
        break;
    }
    return lines({"SELECT DISTINCT DATA_LANCAMENTO", "FROM VORTA_FIN.TEMP_EXTRATO_BANCARIO",
                  "ORDER BY DATA_LANCAMENTO"});
}

// Binds one movement to the insert text, so the keys must match its placeholders. The balance and
// totals come as separate arguments and are repeated on every row, where classificacao reads and
// groups by them. An unset digit is passed as an empty Value.
Params movimento(const Movimento& m, double saldo, double debito, double credito) {
    return Params{{"banco", m.banco},
                  {"agencia", m.agencia},
                  {"digito_agencia", m.digitoAgencia ? Value(m.digitoAgencia) : Value()},
                  {"conta", m.conta},
                  {"digito_conta", m.digitoConta ? Value(m.digitoConta) : Value()},
                  {"data_lancamento", m.data},
                  {"valor", m.valor},
                  {"tipo", m.tipo},
                  {"historico", m.historico},
                  {"numero_documento", m.documento},
                  {"saldo_inicial", saldo},
                  {"total_debito", debito},
                  {"total_credito", credito}};
}

// Clears staging before inserting, since leftover rows would be classified and totalled with the
// new ones. An empty list just leaves staging cleared. Each movement is its own statement, and the
// Febraban text commits after each.
void stage(Connection& c, const QList<Movimento>& ms) {
    c.execute(limpaStaging(Layout::Febraban));
    for (const Movimento& m : ms)
        c.execute(insereStaging(Layout::Febraban), movimento(m));
}

// The block commits, so a recorded error survives a later rollback. On the same session it also
// commits whatever is pending, including staged rows of layouts whose insert does not commit.
QString gravaInconsistencia() {
    return lines({"BEGIN ", "INSERT INTO vorta_fin.temp_erro_extrato_bancario ", "  (erro, ", "   solucao, ",
                  "   tipo , ", "   historico , ", "   numero_documento , ", "   data_movimento) ", "VALUES ",
                  "  (:erro, ", "   :solucao, ", "   :tipo ,   ", "   :historico ,   ",
                  "   :numero_documento ,   ", "   :data_movimento ); ", "   commit; ", "END; "});
}

// The tipo should be one of the letters inconsistencias decodes (B, A, C, E, H, S); another letter
// is stored but listed with a null type. The history is a Value, so it can be passed empty.
Params inconsistencia(const char* erro, const char* solucao, const char* tipo, Value historico,
                      const char* documento, QDate dia) {
    return Params{{"erro", erro},
                  {"solucao", solucao},
                  {"tipo", tipo},
                  {"historico", historico},
                  {"numero_documento", documento},
                  {"data_movimento", dia}};
}

// Fetches the full statement rows of one account on one day. An Oracle DATE includes the time, so
// the bound value must agree with the stored one in that too.
QString verificaConciliado() {
    return lines({"SELECT E.*", "  FROM VORTA_FIN.EXTRATO_BANCARIO E",
                  " WHERE E.DATA_MOVIMENTO = :DATA_MOVIMENTO",
                  "   AND E.SEQUENCIAL_CONTA_CORRENTE = :CONTA"});
}

// Reads values that must already be in CLAUSULA_IN under key 7. The group by has no aggregate and
// serves to remove duplicates.
QString datasConciliadas() {
    return lines({"SELECT E.CARACTER DADOS", "  FROM VORTA.CLAUSULA_IN E", " WHERE E.CHAVE = 7",
                  "   AND E.CARACTER IS NOT NULL", " GROUP BY E.CARACTER", " ORDER BY E.CARACTER"});
}

// Uses the same account and day filter as verificaConciliado but returns only the row ids.
QString extratoDoDia() {
    return lines({"select /*PRG# 8738*/ e.id_extrato_bancario", "  from vorta_fin.extrato_bancario e",
                  " where e.sequencial_conta_corrente = :sequencial_conta_corrente",
                  "   and e.data_movimento = :data_movimento"});
}

// Distinct works on error, solution and type alone, so the same problem recorded for three
// movements shows as one line. The outer select is there so that the sort uses the decoded name.
QString inconsistencias() {
    return lines({"select *", "  from (select /*PRG# 8738*/ distinct erro, solucao,",
                  "               decode(tipo, 'B','Banco', 'A', 'Agência', 'C', 'Conta', 'E', 'Espécie de "
                  "Movimento', "
                  "'H', 'Histórico','S', 'Saldo') tipo",
                  "          from vorta_fin.temp_erro_extrato_bancario)", " order by tipo"});
}

} // namespace corpus
