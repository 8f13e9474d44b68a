// Statement texts of the import (see sqlimportacao.h). Blanks inside the lines are kept as the
// routines have always sent them.
#include "extrato/importacao/sqlimportacao.h"

#include "extrato/importacao/etapasimportacao.h"

namespace vorta::extrato::sql {

namespace {

// The columns every staged movement shows in both halves of the classification.
QStringList colunasComuns() {
    // The last line ends in a comma, so the caller has to append at least one more column. Both
    // halves of the union start with this list, which keeps their columns in the same order.
    // Oracle's decode treats two nulls as equal: agency 1234 with digit 5 gives "1234-5", and with
    // no digit plain "1234". The bare numero_conta and digito_conta stay beside the formatted
    // conta because the enclosing select needs them to look up the account. The agency subquery
    // must find at most one row, or the whole statement fails.
    return {
        "                select t.banco,",
        "                       t.agencia || decode(t.digito_agencia,null,'','-') || t.digito_agencia "
        "agencia,",
        "                       t.conta || decode(t.digito_conta, null, '', '-') || t.digito_conta conta,",
        "                       t.saldo_inicial,",
        "                       t.total_debito,",
        "                       t.total_credito,",
        "                       t.digito_conta,",
        "                       t.conta numero_conta,",
        "                       (select a.sequencial_agencia",
        "                          from vorta_fin.agencia a",
        "                         where t.banco = a.codigo_banco",
        "                           and t.agencia = a.codigo_agencia",
        "                           and nvl(t.digito_agencia,0) = nvl(a.digito,0)) sequencial_agencia,",
        "                       t.data_lancamento,",
        "                       t.numero_documento,",
        "                       t.valor,",
        "                       t.tipo,",
        "                       decode(t.tipo,'D','Débito','C','Crédito', t.tipo) desc_tipo,",
        "                       upper(t.historico) historico,",
    };
}

// An active rule of the movement's bank whose text matches its history, exactly or as a prefix. A
// prefix is compared as text, not as a LIKE pattern, so that "%" and "_" in a rule are plain
// characters.
QStringList regraAtiva(const QString& recuo) {
    // The fragment refers to the staged movement as t, so it only works inside a select where t is
    // vorta_fin.temp_extrato_bancario. Only the movement's side is put in upper case: a rule
    // stored as "Tarifa" matches nothing, while "TARIFA" matches "Tarifa mensal" through its first
    // 6 characters. A rule with a null text never matches, since its length and the comparison are
    // null too.
    QStringList linhas = {
        "select 1",
        "  from vorta_fin.historico_conciliacao_extrato hc",
        " where hc.codigo_banco = t.banco",
        "   and ((hc.forma_busca_hist_bancario = 0",
        "         and upper(t.historico) = hc.historico_correspondente)",
        "     or (hc.forma_busca_hist_bancario = 1",
        "         and substr(upper(t.historico), 1, length(hc.historico_correspondente)) = "
        "hc.historico_correspondente))",
        "   and (hc.atualiza_extrato is null",
        "     or (hc.atualiza_extrato is not null and hc.atualiza_extrato = 1))",
    };
    // The indent only lines the fragment up with the statement around it; leading blanks do not
    // change the SQL.
    for (QString& l : linhas)
        l.prepend(recuo);
    return linhas;
}

// Builds the one-row insert that the OFX and text routines share. The QString parameters are whole
// lines of the VALUES list, not bare values: each must bring its own trailing comma and stand for
// exactly one column, because the values are matched to the column list by position. A history of
// blanks only is stored as null, as Oracle's trim returns null for it.
QStringList insereTemporaria(const QString& begin, const QString& digitoAgencia, const QString& digitoConta,
                             const QString& valor, const QString& documento, const QString& totalDebito,
                             bool commit) {
    QStringList l = {begin,
                     " INSERT INTO vorta_fin.temp_extrato_bancario ",
                     "   (banco, ",
                     "    agencia, ",
                     "    digito_agencia, ",
                     "    conta, ",
                     "    digito_conta, ",
                     "    data_lancamento, ",
                     "    valor, ",
                     "    tipo, ",
                     "    historico, ",
                     "    numero_documento, ",
                     "    saldo_inicial, ",
                     "    total_debito, ",
                     "    total_credito) ",
                     " VALUES ",
                     "   (:banco, ",
                     "    :agencia, ",
                     digitoAgencia,
                     "    :conta, ",
                     digitoConta,
                     "    :data_lancamento, ",
                     valor,
                     "    :tipo, ",
                     "    trim(:historico), ",
                     documento,
                     "    :saldo_inicial, ",
                     totalDebito,
                     "    :total_credito); "};
    // The commit sits inside the block, so each row is final once its insert has run, and a later
    // row that fails does not undo it. Without it the rows stay in the caller's transaction, and
    // the caller has to end it.
    if (commit) l << "commit;";
    l << "   END; ";
    return l;
}

} // namespace

// insereTemporariaTexto spells the same comments out in its own BEGIN lines, so a change here does
// not reach the insert.
QString comentarioPrograma(LayoutTexto layout) {
    switch (layout) {
    case LayoutTexto::Febraban:
    case LayoutTexto::Bradesco:
        return QStringLiteral("/*PRG# 26216*/");
    case LayoutTexto::Sofisa:
        return QStringLiteral("/*PRG# 0000*/");
    // Leaves the switch for the empty string below. The callers test it with isEmpty() and then
    // use a text with no slot for a comment.
    case LayoutTexto::Txt:
        break;
    }
    return QString();
}

// Both deletes run as one block without a WHERE: if the second fails, Oracle undoes the first as
// well. Nothing is committed here, so the rows are only gone for good when the caller's
// transaction ends in a commit.
QStringList apagaTemporariasOfx() {
    return {"BEGIN", "DELETE FROM vorta_fin.temp_extrato_bancario;",
            "DELETE FROM vorta_fin.temp_erro_extrato_bancario;", "END;"};
}

QStringList apagaTemporariasTexto(LayoutTexto layout) {
    const QString comentario = comentarioPrograma(layout);
    // The two texts are kept apart because filling %1 with an empty comment would leave a double
    // blank after DELETE and change the text that is sent.
    const QString primeiro =
        comentario.isEmpty()
            ? QStringLiteral(" DELETE FROM vorta_fin.temp_extrato_bancario; ")
            : QStringLiteral(" DELETE %1 FROM vorta_fin.temp_extrato_bancario; ").arg(comentario);
    return {" BEGIN  ", primeiro, " DELETE FROM vorta_fin.temp_erro_extrato_bancario; ", " END; "};
}

// Amount and debit total lose their sign here, so the direction rests on :tipo alone: a debit of
// -150.00 is stored as 150.00. The opening balance and the credit total are stored as bound. A
// digit of one blank becomes null, which the later nvl comparisons treat like a missing digit. A
// blank document number falls back to :id, so that the movement still has something to be matched
// by. Each row is committed by itself.
QStringList insereTemporariaOfx() {
    return insereTemporaria(" BEGIN  ", "    decode(:digito_agencia, ' ', null, :digito_agencia), ",
                            "    decode(:digito_conta, ' ', null, :digito_conta), ", "    abs(:valor), ",
                            "    nvl(trim(:numero_documento),trim(:id)), ", "    abs(:total_debito), ", true);
}

// The text layouts store amounts as bound, without abs, so the caller must already pass them in
// the form the table is to hold.
QStringList insereTemporariaTexto(LayoutTexto layout) {
    QString begin;
    switch (layout) {
    case LayoutTexto::Febraban:
    case LayoutTexto::Bradesco:
        begin = QStringLiteral(" BEGIN  /*PRG# 26216*/ ");
        break;
    case LayoutTexto::Sofisa:
        begin = QStringLiteral(" BEGIN  /*PRG# 0000*/ ");
        break;
    case LayoutTexto::Txt:
        begin = QStringLiteral(" BEGIN   ");
        break;
    }
    // This flag decides three things at once. Febraban turns a blank agency digit into null, only
    // trims the document number and commits each row. The other three layouts store the agency
    // digit as bound, strip leading zeros from the document and leave the commit to the caller.
    // Document "000123" is thus staged as "000123" for Febraban and as "123" for the others;
    // "0000" becomes null for the others, since nothing is left after ltrim.
    const bool generico = layout == LayoutTexto::Febraban;
    return insereTemporaria(begin,
                            generico
                                ? QStringLiteral("    decode(:digito_agencia, ' ', null, :digito_agencia), ")
                                : QStringLiteral("    :digito_agencia, "),
                            "    :digito_conta, ", "    :valor, ",
                            generico ? QStringLiteral("    trim(:numero_documento), ")
                                     : QStringLiteral("    ltrim(:numero_documento,0), "),
                            "    :total_debito, ", generico);
}

// TIPO is the same column that the classification decodes as D or C, so it gives the direction of
// the espécie. An unknown code returns no row.
QStringList especieMovimento() {
    return {"SELECT TIPO FROM VORTA_FIN.ESPECIE_MOVIMENTO WHERE CODIGO_ESPECIE_MOVIMENTO = "
            ":CODIGO_ESPECIE_MOVIMENTO"};
}

// NVL turns an unset position into 0, so the reader gets a number whenever the account exists.
// FORMATO_CONTA_ARQUIVO_OFX has no such default and can come back null.
QStringList formatoConta() {
    return {"SELECT C.FORMATO_CONTA_ARQUIVO_OFX,",
            "NVL(C.POSICAO_FINAL_TAG_MEMO_OFX,0) POSICAO_FINAL_TAG_MEMO_OFX",
            "FROM VORTA_FIN.CONTA_CORRENTE C",
            "WHERE C.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE"};
}

// Looks an account up in four ways at once and joins the results with union, so an account found
// by several branches comes back once. Different accounts can still come back together: for 12345
// with digit 6, the first branch finds only 12345-6, while the second, which ignores the digit,
// also finds 12345-7. The rows do not tell which branch found them. A :codigo_banco of 0 stands
// for any bank and a null :sequencial_agencia for any agency. A null :agencia_conta makes the last
// two branches return nothing.
QStringList contaCorrente() {
    // Shared by the four branches, because a union needs the same columns in each. It ends inside
    // the WHERE clause, so what follows must start with "and".
    const QStringList cabeca = {
        "select a.codigo_agencia,",
        "       a.digito,",
        "       c.digito digito_conta,",
        "       c.numero_conta",
        "  from vorta_fin.conta_corrente c,",
        "       vorta_fin.agencia a",
        " where c.sequencial_agencia = a.sequencial_agencia",
        "   and a.codigo_banco = decode(:codigo_banco,0,a.codigo_banco,:codigo_banco)",
    };
    QStringList l;
    // The "--" lines are SQL comments that run to the end of their line. The list therefore has to
    // be joined with line breaks; joined with blanks, the first comment would swallow the rest of
    // the statement. For agency 123 without digit and account 4567-8, the third branch passes
    // "1230045678" to so_numero, and the fourth passes "12345678" and "123045678".
    l << "--conta e digito da conta" << cabeca << "   and c.numero_conta = :numero_conta"
      << "   and nvl(c.digito,'0') = nvl(trim(:digito_conta),'0')"
      << "   and a.sequencial_agencia = decode(:sequencial_agencia, null, a.sequencial_agencia, "
         ":sequencial_agencia)"
      << "union"
      << "--para os bancos que nao mandam o digito da conta no arquivo" << cabeca
      << "   and c.numero_conta = :numero_conta"
      << "   and a.sequencial_agencia = decode(:sequencial_agencia, null, a.sequencial_agencia, "
         ":sequencial_agencia)"
      << "union"
      << "--para os bancos que concatenam agencia e conta com 2 digitos" << cabeca
      << "   and vorta.so_numero(a.codigo_agencia||nvl(a.digito,'00')||c.numero_conta||nvl(c.digito,'00')) = "
         ":agencia_conta"
      << "union"
      << "--para os bancos que concatenam agencia e conta" << cabeca
      << "   and (vorta.so_numero(a.codigo_agencia||c.numero_conta||nvl(c.digito,'00')) = :agencia_conta"
      << "     or vorta.so_numero(a.codigo_agencia||NVL(a.digito,0)||c.numero_conta||nvl(c.digito,'00')) = "
         ":agencia_conta)";
    return l;
}

// Reads no table of the application, so it returns its one row whenever the connection can run a
// select.
QStringList database() {
    return {"select /*PRG# 8738*/  1 from dual"};
}

QStringList tempExtratoBancario() {
    // The statement has three layers. The innermost is a union of classified and unmatched
    // movements, the middle one adds the account's key, and this outer one sums valor over rows
    // alike in all other columns: two rows of 10 and 15 with the same day, document, type and
    // history come out as one of 25. ContaDebitoCredito becomes a text only for 'N', naming the
    // credit or debit bank history by the movement's type; otherwise it is null.
    QStringList l = {
        "select /*PRG# 8738*/ t.banco,",
        "       t.agencia,",
        "       t.conta,",
        "       t.saldo_inicial,",
        "       t.total_debito,",
        "       t.total_credito,",
        "       t.sequencial_agencia,",
        "       t.sequencial_conta_corrente,",
        "       t.data_lancamento,",
        "       t.numero_documento,",
        "       sum(t.valor) valor,",
        "       t.tipo,",
        "       t.desc_tipo,",
        "       decode(t.ContaDebitoCredito, 'N', decode(t.tipo, 'C', 'Histórico Bancário Crédito',",
        "                                                       'D', 'Histórico Bancário Débito', null),",
        "              null) ContaDebitoCredito,",
        "       t.historico,",
        "       t.codigo_especie_movimento,",
        "       t.tipo_especie_movimento,",
        "       t.desc_tipo_especie_movimento,",
        "       t.total_credito_importado,",
        "       t.total_debito_importado,",
        "       t.codigo_historico_bancario,",
        "       t.codigo_objeto_custo,",
        "       t.codigo_empenho",
        "  from (select t.*,",
        "               (select cc.sequencial_conta_corrente",
        "                  from vorta_fin.conta_corrente cc",
        "                 where cc.sequencial_agencia = t.sequencial_agencia",
        "                   and cc.numero_conta = t.numero_conta",
        "                   and nvl(cc.digito,'0') = nvl(trim(t.digito_conta),'0')) "
        "sequencial_conta_corrente",
        "          from (",
    };
    // Movements whose history matches an active rule of their bank. One rule classifies each: an
    // active exact rule of the bank wins over its prefix rules, and among prefix rules the longest
    // wins, so that no movement comes out twice. A rule whose espécie has the other direction
    // still classifies the movement: the check pass then reports it instead of leaving it out.
    l << colunasComuns();
    // 'N' is only reached by an exact rule whose bank history, for the movement's direction, has
    // no espécie; a prefix rule always gives 'S'. With rules "TAR" and "TARIFA", the movement
    // "TARIFA MENSAL" keeps only the row of "TARIFA", as 6 characters beat 3; an active exact rule
    // "TARIFA MENSAL" would remove both. Inactive rules do not displace others. Bank histories and
    // espécies are outer joined, so a rule with only one of the two histories still returns the
    // movement, with null codes where nothing was found.
    l << QStringList{
        "                       case",
        "                         when upper(t.historico) = hc.historico_correspondente",
        "                          and decode(t.tipo,'C',hbc.codigo_especie_movimento "
        ",hbd.codigo_especie_movimento) "
        "is not null then 'S'",
        "                         when hc.forma_busca_hist_bancario = 1",
        "                          and substr(upper(t.historico), 1, length(hc.historico_correspondente)) = "
        "hc.historico_correspondente then 'S'",
        "                         else 'N'",
        "                       end ContaDebitoCredito,",
        "                       "
        "decode(t.tipo,'C',hbc.codigo_historico_bancario,hbd.codigo_historico_bancario) "
        "codigo_historico_bancario,",
        "                       decode(t.tipo,'C',hbc.codigo_especie_movimento,hbd.codigo_especie_movimento) "
        "codigo_especie_movimento,",
        "                       decode(t.tipo,'C',hbc.codigo_objeto_custo,hbd.codigo_objeto_custo) "
        "codigo_objeto_custo,",
        "                       decode(t.tipo,'C',hbc.codigo_empenho,hbd.codigo_empenho) codigo_empenho,",
        "                       decode(t.tipo,'C',ec.tipo,ed.tipo) tipo_especie_movimento,",
        "                       decode(decode(t.tipo,'C',ec.tipo,ed.tipo),'D','Débito','C','Crédito',",
        "                              decode(t.tipo,'C',ec.tipo,ed.tipo)) desc_tipo_especie_movimento,",
        "                       sum(decode(decode(t.tipo,'C',ec.tipo,ed.tipo),'C',t.valor,0)) over () "
        "total_credito_importado,",
        "                       sum(decode(decode(t.tipo,'C',ec.tipo,ed.tipo),'D',t.valor,0)) over () "
        "total_debito_importado",
        "                  from vorta_fin.temp_extrato_bancario t,",
        "                       vorta_fin.historico_conciliacao_extrato hc,",
        "                       vorta_fin.historico_bancario hbc,",
        "                       vorta_fin.historico_bancario hbd,",
        "                       vorta_fin.especie_movimento ec,",
        "                       vorta_fin.especie_movimento ed",
        "                 where ((hc.forma_busca_hist_bancario = 0",
        "                         and upper(t.historico) = hc.historico_correspondente)",
        "                     or (hc.forma_busca_hist_bancario = 1",
        "                         and substr(upper(t.historico), 1, length(hc.historico_correspondente)) = "
        "hc.historico_correspondente",
        "                         and not exists (select 1",
        "                                           from vorta_fin.historico_conciliacao_extrato hc1",
        "                                          where hc1.codigo_banco = hc.codigo_banco",
        "                                            and hc1.forma_busca_hist_bancario = 0",
        "                                            and upper(t.historico) = hc1.historico_correspondente",
        "                                            and (hc1.atualiza_extrato is null",
        "                                              or hc1.atualiza_extrato = 1))",
        "                         and not exists (select 1",
        "                                           from vorta_fin.historico_conciliacao_extrato hc2",
        "                                          where hc2.codigo_banco = hc.codigo_banco",
        "                                            and hc2.forma_busca_hist_bancario = 1",
        "                                            and length(hc2.historico_correspondente) > "
        "length(hc.historico_correspondente)",
        "                                            and substr(upper(t.historico), 1, "
        "length(hc2.historico_correspondente)) = hc2.historico_correspondente",
        "                                            and (hc2.atualiza_extrato is null",
        "                                              or hc2.atualiza_extrato = 1))))",
        "                   and t.banco = hc.codigo_banco (+)",
        "                   and hc.codigo_historico_bancario = hbc.codigo_historico_bancario (+)",
        "                   and hc.codigo_historico_bancario_deb = hbd.codigo_historico_bancario (+)",
        "                   and hbc.codigo_especie_movimento = ec.codigo_especie_movimento (+)",
        "                   and hbd.codigo_especie_movimento = ed.codigo_especie_movimento (+)",
        "                   and (hc.atualiza_extrato is null",
        "                     or (hc.atualiza_extrato is not null and hc.atualiza_extrato = 1))",
        "                   and hc.historico_correspondente IS NOT NULL",
        "                union all",
    };
    // Movements that no active rule of their bank matches.
    l << colunasComuns();
    // These columns must follow the order of the first half. The halves are joined with union all
    // because two identical movements are both real: a plain union would drop one of two equal
    // fees of 10, and the sum would be 10 instead of 20. The over () totals cover only the rows of
    // their own half, and here they go by the movement's type, as there is no espécie.
    l << QStringList{
        "                       'S' ContaDebitoCredito,",
        "                       null codigo_historico_bancario,",
        "                       null codigo_especie_movimento,",
        "                       null codigo_objeto_custo,",
        "                       null codigo_empenho,",
        "                       '' tipo_especie_movimento,",
        "                       '' desc_tipo_especie_movimento,",
        "                       sum(decode(t.tipo,'C',t.valor,0)) over () total_credito_importado,",
        "                       sum(decode(t.tipo,'D',t.valor,0)) over () total_debito_importado",
        "                  from vorta_fin.temp_extrato_bancario t",
        "                 where not exists (",
    };
    // This negates the matching conditions written out in the first half. Change the two together,
    // and regraMovimento with them, or a movement could land in both halves or in neither.
    l << regraAtiva(QStringLiteral("                                   "));
    // The first line closes the not exists and the two nested selects. The imported totals are
    // constant within each half, so having them in the group by splits no group. The order keeps
    // the rows of one account and day next to each other; movements whose account was not found
    // have a null key and come last.
    l << QStringList{
        "                                  )) t) t",
        " group by t.banco, t.agencia, t.conta, t.saldo_inicial, t.total_debito, t.total_credito,",
        "          t.sequencial_agencia, t.sequencial_conta_corrente, t.data_lancamento, t.numero_documento,",
        "          t.tipo, t.desc_tipo, t.ContaDebitoCredito, t.historico, t.codigo_especie_movimento,",
        "          t.tipo_especie_movimento, t.desc_tipo_especie_movimento, t.total_credito_importado,",
        "          t.total_debito_importado, t.codigo_historico_bancario, t.codigo_objeto_custo, "
        "t.codigo_empenho",
        " order by t.sequencial_conta_corrente, t.data_lancamento",
    };
    return l;
}

// gravaExtrato stores the day with TRUNC and this compares for equality, so :data_movimento must
// be bound without a time of day, or a statement it wrote is not found.
QStringList extratoBancario() {
    return {"select /*PRG# 8738*/ e.id_extrato_bancario", "  from vorta_fin.extrato_bancario e",
            " where e.sequencial_conta_corrente = :sequencial_conta_corrente",
            "   and e.data_movimento = :data_movimento"};
}

// The distinct covers only error, solution and type, so an error recorded for ten movements is
// shown once. A type outside the decoded letters comes out as null. The sort is on the decoded
// words, not the letters.
QStringList inconsistencias() {
    return {
        "select *",
        "  from (select /*PRG# 8738*/ distinct erro,",
        "               solucao,",
        "               decode(tipo, 'B','Banco', 'A', 'Agência', 'C', 'Conta', 'E', 'Espécie de Movimento', "
        "'H', 'Histórico','S', 'Saldo') tipo",
        "          from vorta_fin.temp_erro_extrato_bancario)",
        " order by tipo"};
}

// The commit ends the whole open transaction, not just this insert: rows staged without a commit
// become final with it, and so does any other pending work. Document and day are what
// movimentoExtrato later uses to tie the error to its movement, so an error saved without them
// marks no movement.
QStringList gravaInconsistencia() {
    return {"BEGIN ",
            "INSERT INTO vorta_fin.temp_erro_extrato_bancario ",
            "  (erro, ",
            "   solucao, ",
            "   tipo , ",
            "   historico , ",
            "   numero_documento , ",
            "   data_movimento) ",
            "VALUES ",
            "  (:erro, ",
            "   :solucao, ",
            "   :tipo ,   ",
            "   :historico ,   ",
            "   :numero_documento ,   ",
            "   :data_movimento ); ",
            "   commit; ",
            "END; "};
}

// Uses the same key as extratoBancario but returns the whole row. SITUACAO is not filtered, so a
// statement in any situation is found.
QStringList verificaConciliado() {
    return {"SELECT E.*", "FROM VORTA_FIN.EXTRATO_BANCARIO E", "WHERE E.DATA_MOVIMENTO = :DATA_MOVIMENTO",
            "AND E.SEQUENCIAL_CONTA_CORRENTE = :CONTA"};
}

// The key is written into the text instead of being bound, and no quotes are added, so the
// constant must be a valid SQL literal as it stands. The group by without an aggregate only
// removes repeated values.
QStringList datasConciliadas() {
    return {"SELECT E.CARACTER DADOS",
            "  FROM VORTA.CLAUSULA_IN E",
            QStringLiteral(" WHERE E.CHAVE = %1").arg(kChaveDatasConciliadas),
            "   AND E.CARACTER IS NOT NULL",
            " GROUP BY E.CARACTER",
            " ORDER BY E.CARACTER"};
}

// Returns all staged days in ascending order, not just the last one, so the caller finds the last
// day in the final row. With nothing staged there is no row at all.
QStringList ultimaDataImportada(const QString& comentario) {
    return {comentario.isEmpty() ? QStringLiteral("SELECT DISTINCT DATA_LANCAMENTO")
                                 : QStringLiteral("SELECT %1 DISTINCT DATA_LANCAMENTO").arg(comentario),
            "FROM VORTA_FIN.TEMP_EXTRATO_BANCARIO", "ORDER BY DATA_LANCAMENTO"};
}

// The sort has to stay in the inner select: Oracle assigns rownum before an order by of the same
// level, so the numbers would otherwise not follow the days. Staged days 3, 4 and 6 of a month get
// TabIndex 1, 2 and 3.
QStringList dataInconsistencias() {
    return {"select tabela.data_lancamento data,", "       rownum TabIndex",
            "  from (select data_lancamento",      "          from vorta_fin.temp_extrato_bancario",
            "         group by data_lancamento",   "         order by data_lancamento) tabela"};
}

QStringList movimentoExtrato() {
    // inconsistencia takes the strongest match among the errors recorded for the same document and
    // day: 'E' when an error carries this very history, 'I' when one carries another history, and
    // 'N' when the errors have no history or there are none, as max is then null. id_movimento is
    // the rowid that alteraMovimentoExtrato expects back.
    QStringList l = {
        "select t.banco,",
        "       t.conta,",
        "       t.digito_conta,",
        "       t.data_lancamento,",
        "       t.valor,",
        "       t.tipo,",
        "       decode(tipo,'D','Débito','C','Crédito', tipo) desc_tipo,",
        "       t.historico,",
        "       t.numero_documento,",
        "       t.rowid id_movimento,",
        "       (select decode(max(case when e.historico = t.historico then 2",
        "                               when e.historico is not null then 1",
        "                               else 0 end), 2, 'E', 1, 'I', 'N')",
        "          from vorta_fin.temp_erro_extrato_bancario e",
        "         where e.numero_documento = t.numero_documento",
        "           and e.data_movimento = t.data_lancamento",
        "           and not exists (",
    };
    // The test reads the current history of t, not the one saved with the error. Once a movement
    // is changed to a text that an active rule matches, its mark turns to 'N' at the next read,
    // even though the error row is still there.
    l << regraAtiva(QStringLiteral("                   "));
    l << QStringList{"                          )) inconsistencia",
                     "  from vorta_fin.temp_extrato_bancario t",
                     " where t.data_lancamento = :data_movimento"};
    return l;
}

// Changes exactly one movement, found by the rowid read in movimentoExtrato; others with the same
// text keep theirs. The history is stored as bound, without the trim of the staging insert, and
// the commit is left to the caller.
QStringList alteraMovimentoExtrato() {
    return {"update vorta_fin.temp_extrato_bancario", "   set historico = :historico",
            " where rowid = :old_id_movimento"};
}

// The inner select puts the row count on each row, and grouping by that constant leaves one result
// row: debits of 10 and 5 and a credit of 20 give 15, 20 and 3. With nothing staged the group by
// returns no row rather than zeros, so the caller must handle that. A movement of another type
// counts in qtde_lancamento but in neither sum.
QStringList total() {
    return {"select sum(decode(t.tipo,'D',t.valor,0)) total_debito,",
            "       sum(decode(t.tipo,'C',t.valor,0)) total_credito,",
            "       t.qtde_lancamento",
            "  from (select tipo, valor, count(1)over() qtde_lancamento",
            "          from vorta_fin.temp_extrato_bancario) t",
            " group by t.qtde_lancamento"};
}

// Clears only the recorded errors and keeps the staged movements, unlike the apagaTemporarias
// texts. The commit also makes final whatever else is pending in the session.
QStringList apagaErros() {
    return {" BEGIN  ", " DELETE FROM vorta_fin.temp_erro_extrato_bancario; ", " COMMIT; END; "};
}

// The caller supplies the id, since gravaItemExtrato and arquivoImportado need the same one
// afterwards. There is no commit here or in the item insert, so a statement and its items can
// still be rolled back together.
QStringList gravaExtrato() {
    return {" begin ",
            " insert into VORTA_FIN.EXTRATO_BANCARIO ",
            "   (ID_EXTRATO_BANCARIO,  ",
            "    SEQUENCIAL_CONTA_CORRENTE, ",
            "    DATA_MOVIMENTO,  ",
            "    SITUACAO, ",
            "    ORIGEM) ",
            " values ",
            "   (:ID_EXTRATO_BANCARIO, ",
            "    :SEQUENCIAL_CONTA_CORRENTE, ",
            "    TRUNC(:DATA_MOVIMENTO),  ",
            "    'A', ",
            "    'A' ); ",
            " end; "};
}

// Runs after gravaExtrato with the same id. If the row does not exist yet, the update changes
// nothing and raises no error.
QStringList arquivoImportado() {
    return {"UPDATE VORTA_FIN.EXTRATO_BANCARIO ", "   SET ARQUIVO_IMPORTADO  = :ARQUIVO_IMPORTADO",
            " WHERE ID_EXTRATO_BANCARIO = :ID_EXTRATO_BANCARIO"};
}

// For empenho and objeto de custo, 0 stands for "none" and is stored as null; the other codes are
// stored as bound. The item's own id comes from the sequence, so the caller never sees it. Each
// amount is rounded by itself, 12.346 to 12.35, and movimentosAgrupadosDoDia rounds in the same
// way.
QStringList gravaItemExtrato() {
    return {" begin ",
            " insert into VORTA_FIN.EXTRATO_BANCARIO_ITEM ",
            "   (ID_EXTRATO_BANCARIO_ITEM, ",
            "    ID_EXTRATO_BANCARIO, ",
            "    CODIGO_HISTORICO_BANCARIO, ",
            "    DOCUMENTO, ",
            "    VALOR, ",
            "    CODIGO_ESPECIE_MOVIMENTO, ",
            "    CODIGO_EMPENHO, ",
            "    CODIGO_OBJETO_CUSTO,",
            "    ORIGEM  ) ",
            " values ",
            "   (VORTA_FIN.SQ_EXTRATO_BANCARIO_ITEM.NEXTVAL, ",
            "    :ID_EXTRATO_BANCARIO, ",
            "    :CODIGO_HISTORICO_BANCARIO, ",
            "    :DOCUMENTO, ",
            "    round(:VALOR,2), ",
            "    :CODIGO_ESPECIE_MOVIMENTO, ",
            "    DECODE(:CODIGO_EMPENHO,0,NULL,:CODIGO_EMPENHO), ",
            "    DECODE(:CODIGO_OBJETO_CUSTO,0,NULL,:CODIGO_OBJETO_CUSTO),",
            "    :ORIGEM ); ",
            " end; "};
}

// The review's own reading of what the check recorded, day by day.
QStringList motivosInconsistencias() {
    // Unlike inconsistencias, this keeps each recorded row with its history, document and day, so
    // a reason can be tied to a staged movement. Errors saved without a day belong to no single
    // day and are left out.
    return {"select erro, historico, numero_documento, data_movimento",
            "  from vorta_fin.temp_erro_extrato_bancario", " where data_movimento is not null"};
}

// Only the first row is the rule that applies; the rest are matching rules that lost. For "TARIFA
// MENSAL" an exact rule sorts first, as form 0 comes before 1, then "TARIFA", then "TAR". This is
// the precedence that tempExtratoBancario builds with its not exists tests, so the two must change
// together. No row means that the movement counts as unmatched.
QStringList regraMovimento() {
    return {"select hc.historico_correspondente, hc.forma_busca_hist_bancario, hc.codigo_banco",
            "  from vorta_fin.historico_conciliacao_extrato hc",
            " where hc.codigo_banco = :banco",
            "   and (hc.atualiza_extrato is null or hc.atualiza_extrato = 1)",
            "   and ((hc.forma_busca_hist_bancario = 0",
            "         and upper(:historico) = hc.historico_correspondente)",
            "     or (hc.forma_busca_hist_bancario = 1",
            "         and substr(upper(:historico), 1, length(hc.historico_correspondente)) = "
            "hc.historico_correspondente))",
            " order by hc.forma_busca_hist_bancario, length(hc.historico_correspondente) desc"};
}

// The outer join keeps items that have no espécie; they come back as a group with a null tipo
// instead of vanishing from the count and the sum.
QStringList itensGravados() {
    return {"select e.tipo, count(*) itens, sum(i.valor) valor",
            "  from vorta_fin.extrato_bancario_item i,",
            "       vorta_fin.especie_movimento e",
            " where i.id_extrato_bancario = :id_extrato_bancario",
            "   and i.codigo_especie_movimento = e.codigo_especie_movimento (+)",
            " group by e.tipo"};
}

QStringList movimentosAgrupadosDoDia() {
    return {"select g.tipo, count(*) itens, sum(g.valor) valor",
            "  from (select t.tipo, round(sum(t.valor),2) valor",
            "          from vorta_fin.temp_extrato_bancario t",
            "         where t.data_lancamento = :data_lancamento",
            "         group by t.banco, t.agencia, t.digito_agencia, t.conta, t.digito_conta, t.tipo,",
            "                  t.numero_documento, upper(t.historico)) g",
            " group by g.tipo"};
}

// The removal is final once the block succeeds, as it commits itself together with any other
// pending work. If the procedure raises an error, the commit is not reached.
QStringList excluiExtratoBancario() {
    return {"BEGIN", "  vorta_fin.pkg_extrato_bancario.exclui_extrato_bancario(:id_extrato_bancario);",
            "  COMMIT;", "END;"};
}

} // namespace vorta::extrato::sql
