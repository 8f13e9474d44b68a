// Statements of the bank statement screens: the browse's company list, account row and statement list
// (stored, re-sorted, filtered), its update object and server blocks; the items' list, update object,
// history and account checks and look-up lists; and the conference report's item list.
#include "corpus.h"
#include "edicao.h"
#include "extrato_sql.h"

using namespace corpus;

namespace {

// Account 1 has four statements in these days: 1 reconciled, 2 open, 3 divergent and 4 without
// items. Row counts, row positions and the re-sort order below depend on this range, so widening
// it means checking them again.
Params dezembro() {
    return extratoPeriodo(1, QDate(2025, 12, 1), QDate(2025, 12, 4));
}

// The DECODE adds the dash only when there is a digit: 56789 with digit 0 gives 56789-0, while a
// null digit gives the bare number instead of one ending in a dash. The joins are inner and the
// account must be active, so an inactive key returns no row at all, not a row with a flag.
const QString kQConta = lines({
    "select C.sequencial_conta_corrente,",
    "       C.numero_conta,",
    "       C.nome nome_conta,",
    "       C.numero_conta||decode(c.digito,null,'','-'||c.digito) contadigito,",
    "       B.codigo_banco,",
    "       B.nome nome_banco,",
    "       A.codigo_agencia,",
    "       A.nome nome_agencia,",
    "       A.sequencial_agencia",
    "  from vorta_fin.conta_corrente C, vorta_fin.agencia A, vorta_fin.banco B",
    " where C.sequencial_conta_corrente = :sequencial_conta_corrente",
    "   and A.sequencial_agencia = C.sequencial_agencia",
    "   and B.codigo_banco = A.codigo_banco",
    "   and C.ativa = 'S'",
});

// TRUNC on the server drops the time of day. The list depends on it: its upper bound is the final
// day at midnight, so a statement stored with 14:30 would fall outside its own day. It also makes
// two statements of the same account and day equal in date whatever their times, which the
// duplicate case relies on.
const QString kInsertCabecalho = lines({
    "insert into VORTA_FIN.EXTRATO_BANCARIO",
    "(ID_EXTRATO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, DATA_MOVIMENTO, SITUACAO, ORIGEM, DATA_CONCILIACAO, "
    "USUARIO_CONCILIACAO)",
    "values",
    "(:ID_EXTRATO_BANCARIO, :SEQUENCIAL_CONTA_CORRENTE, TRUNC(:DATA_MOVIMENTO), :SITUACAO, :ORIGEM, "
    ":DATA_CONCILIACAO, :USUARIO_CONCILIACAO)",
});

Params novoCabecalho(int id, int conta, const QDateTime& dia) {
    // A new manual statement: open, origin M and not yet reconciled, so both reconciliation
    // columns are bound as null. The day may carry a time, since the insert truncates it. The
    // names must match the placeholders of kInsertCabecalho one for one.
    return Params{{"ID_EXTRATO_BANCARIO", id},
                  {"SEQUENCIAL_CONTA_CORRENTE", conta},
                  {"DATA_MOVIMENTO", dia},
                  {"SITUACAO", "A"},
                  {"ORIGEM", "M"},
                  {"DATA_CONCILIACAO", Value()},
                  {"USUARIO_CONCILIACAO", Value()}};
}

// History and movement type are inner joins, so an item with a null or unknown history, or an
// unknown type, is not listed, although the statement list still counts it. The FILTRO marker sits
// inside the subquery, before its ORDER BY, so a criterion placed there can use the alias I. The
// order by item key is what lets the cases address rows by position. A null origin is shown as M,
// Manual.
const QString kItens = lines({
    "SELECT /*PRG #6420*/ *",
    "  FROM (SELECT I.ID_EXTRATO_BANCARIO_ITEM,",
    "               I.ID_EXTRATO_BANCARIO,",
    "               I.CODIGO_HISTORICO_BANCARIO,",
    "               I.DOCUMENTO,",
    "               I.VALOR,",
    "               I.ID_MOVIMENTO_GERADO,",
    "               I.CODIGO_ESPECIE_MOVIMENTO,",
    "               I.CODIGO_OBJETO_CUSTO,",
    "               I.CODIGO_EMPENHO,",
    "               H.DESCRICAO,",
    "               EM.COMPENSACAO,",
    "               NVL(I.ORIGEM,'M') ORIGEM,",
    "               DECODE(NVL(I.ORIGEM,'M'), 'M', 'Manual', 'A', 'Automático') DESC_ORIGEM,",
    "               I.CODIGO_CLIENTE",
    "          FROM VORTA_FIN.HISTORICO_BANCARIO H, VORTA_FIN.ESPECIE_MOVIMENTO EM, "
    "VORTA_FIN.EXTRATO_BANCARIO_ITEM I",
    "         WHERE H.CODIGO_HISTORICO_BANCARIO = I.CODIGO_HISTORICO_BANCARIO",
    "           AND EM.CODIGO_ESPECIE_MOVIMENTO = I.CODIGO_ESPECIE_MOVIMENTO",
    "           AND I.ID_EXTRATO_BANCARIO = :ID_EXTRATO_BANCARIO",
    "           /*FILTRO*/",
    "         ORDER BY I.ID_EXTRATO_BANCARIO_ITEM)",
});

// ORIGEM is not among the columns, so an item typed by hand is stored with a null origin and
// becomes Manual only when kItens reads it. The amount is rounded by the server, not by the
// caller, so 10.125 may be bound as it is.
const QString kInsertItem =
    "INSERT /*PRG #6420*/ INTO VORTA_FIN.EXTRATO_BANCARIO_ITEM\n"
    "  (ID_EXTRATO_BANCARIO_ITEM, ID_EXTRATO_BANCARIO, CODIGO_HISTORICO_BANCARIO, DOCUMENTO, VALOR,\n"
    "   CODIGO_ESPECIE_MOVIMENTO, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, CODIGO_CLIENTE)\n"
    "VALUES\n"
    "  (:ID_EXTRATO_BANCARIO_ITEM, :ID_EXTRATO_BANCARIO, :CODIGO_HISTORICO_BANCARIO, :DOCUMENTO, "
    "round(:VALOR,2),\n"
    "   :CODIGO_ESPECIE_MOVIMENTO, :CODIGO_EMPENHO, :CODIGO_OBJETO_CUSTO, :CODIGO_CLIENTE)";
// The row is found by the OLD_ keys, and neither key column is in the SET list, so an edit cannot
// move an item to another statement. Both keys must match: a right item number with the wrong
// statement updates 0 rows and raises no error, so the affected count is the one sign of a miss.
const QString kUpdateItem = "UPDATE /*PRG #6420*/ VORTA_FIN.EXTRATO_BANCARIO_ITEM\n"
                            "   SET CODIGO_HISTORICO_BANCARIO = :CODIGO_HISTORICO_BANCARIO,\n"
                            "       DOCUMENTO = :DOCUMENTO,\n"
                            "       VALOR = round(:VALOR,2),\n"
                            "       CODIGO_ESPECIE_MOVIMENTO = :CODIGO_ESPECIE_MOVIMENTO,\n"
                            "       CODIGO_EMPENHO = :CODIGO_EMPENHO,\n"
                            "       CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO,\n"
                            "       CODIGO_CLIENTE = :CODIGO_CLIENTE\n"
                            " WHERE ID_EXTRATO_BANCARIO_ITEM = :OLD_ID_EXTRATO_BANCARIO_ITEM\n"
                            "   AND ID_EXTRATO_BANCARIO = :OLD_ID_EXTRATO_BANCARIO";
// Like the update, this needs the item and its statement to match, so a key pair that does not
// belong together deletes nothing.
const QString kDeleteItem = "DELETE /*PRG #6420*/ FROM VORTA_FIN.EXTRATO_BANCARIO_ITEM\n"
                            " WHERE ID_EXTRATO_BANCARIO_ITEM = :OLD_ID_EXTRATO_BANCARIO_ITEM\n"
                            "   AND ID_EXTRATO_BANCARIO = :OLD_ID_EXTRATO_BANCARIO";

Params item(int id, int extrato, int hist, const char* doc, double valor, const char* especie, Value empenho,
            Value objeto, Value cliente) {
    // Binds for the insert and, with the two OLD_ keys added, for the update. The last three codes
    // are Value so that they can be null; hist is a plain int, which is why the item without a
    // history is built in itensOrfaos instead. VALOR goes in unrounded, as both statements round
    // it.
    return Params{{"ID_EXTRATO_BANCARIO_ITEM", id},
                  {"ID_EXTRATO_BANCARIO", extrato},
                  {"CODIGO_HISTORICO_BANCARIO", hist},
                  {"DOCUMENTO", doc},
                  {"VALOR", valor},
                  {"CODIGO_ESPECIE_MOVIMENTO", especie},
                  {"CODIGO_EMPENHO", empenho},
                  {"CODIGO_OBJETO_CUSTO", objeto},
                  {"CODIGO_CLIENTE", cliente}};
}

// Items whose codes no longer match a register row (the demo has none).
void itensOrfaos(Connection& c) {
    // Statement 4 is fixed in the text because it has no items of its own, so the cases see just
    // these three. Their amounts 10, 20 and 30 differ so that a total shows which items entered
    // it: the list expects debit 10, credit 30 and a count of 3.
    const char* ins =
        "INSERT INTO VORTA_FIN.EXTRATO_BANCARIO_ITEM (ID_EXTRATO_BANCARIO_ITEM, ID_EXTRATO_BANCARIO, "
        "CODIGO_HISTORICO_BANCARIO, DOCUMENTO, VALOR, CODIGO_ESPECIE_MOVIMENTO, CODIGO_EMPENHO, "
        "CODIGO_OBJETO_CUSTO, ORIGEM) VALUES (:id, 4, :h, :doc, :v, :e, :emp, :o, 'M')";
    // History, commitment and cost object are unknown, but the type is valid. The item adds 10 to
    // the debits and appears in the conference report with null descriptions, while kItens drops
    // it for lack of a history row.
    c.execute(
        ins,
        {{"id", 901}, {"h", 999}, {"doc", "ORFAO-H"}, {"v", 10.0}, {"e", "DEB"}, {"emp", 999999}, {"o", 99}});
    // An unknown movement type: the item is counted by the statement list, its 20 goes to neither
    // total, and both item lists leave it out because they join the type without (+).
    c.execute(ins, {{"id", 902},
                    {"h", 1},
                    {"doc", "ORFAO-E"},
                    {"v", 20.0},
                    {"e", "ZZZ"},
                    {"emp", Value()},
                    {"o", Value()}});
    // A null history, not merely an unknown one. The type CRE is valid, so its 30 counts as credit
    // and the report prints it, while kItens does not list it.
    c.execute(ins, {{"id", 903},
                    {"h", Value()},
                    {"doc", "SEM-H"},
                    {"v", 30.0},
                    {"e", "CRE"},
                    {"emp", Value()},
                    {"o", Value()}});
}

// A second account with the number of account 2, in another branch of company 1 (the demo has none).
void contaHomonima(Connection& c) {
    // Shares number 45678 with account 2. It must be active and of company 1 for the account
    // search to return it beside account 2; the count would find it even if inactive. Both cases
    // then expect 2, where the same number gives one account without this setup.
    c.execute("INSERT INTO VORTA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, SEQUENCIAL_AGENCIA, "
              "CODIGO_EMPRESA, "
              "NUMERO_CONTA, DIGITO, NOME, ATIVA) VALUES (91, 3, 1, 45678, '2', 'Bradesco Homônima', 'S')");
}

// Three permission flags, each followed by the default code it governs: movement type, commitment
// and cost object. History 1, for example, proposes commitment 410103 and cost object 4. An
// unknown history gives no row, so the reader must tell that apart from a row with null defaults.
const QString kVerifica =
    "SELECT /*PRG #6420*/ gerar_movimento_bancario, gera_credito_indefinido, permite_alterar_especie, "
    "codigo_especie_movimento, permite_alterar_empenho, codigo_empenho, permite_alterar_objeto_custo, "
    "codigo_objeto_custo, descricao FROM vorta_fin.historico_bancario WHERE codigo_historico_bancario = "
    ":codigo_historico_bancario";

// possui_objeto_custo is a count, not a flag. The cost object is proposed only when that count is
// exactly 1: commitment 410104 has one and gets 4, Financeiro; 420101 has three and gets null. The
// (+) on the outer join keeps the account row when no object is proposed, and MAX holds the
// subquery to a single value however many objects exist. The company condition also accepts
// accounts of a company that has the given one as a branch in FILIAL.
const QString kContaContabil = lines({
    "select /*PRG# 3719*/ Tmp.*, o.descricao",
    "  from (select e.codigo_empenho,",
    "               c.possui_centro_custo,",
    "               (select count(1) from vorta_fis.conta_contabil_objeto_custo co",
    "                 where co.codigo_conta_contabil = c.codigo_conta_contabil) possui_objeto_custo,",
    "               decode((select count(1) from vorta_fis.conta_contabil_objeto_custo co",
    "                        where co.codigo_conta_contabil = c.codigo_conta_contabil), 1,",
    "                      (select max(co.codigo_objeto_custo) from vorta_fis.conta_contabil_objeto_custo co",
    "                        where co.codigo_conta_contabil = c.codigo_conta_contabil), NULL) "
    "codigo_objeto_custo,",
    "               c.codigo_conta_contabil,",
    "               c.conta",
    "          from vorta_ger.empenho e, vorta_fis.conta_contabil c",
    "         where e.codigo_empenho = c.conta",
    "           and e.codigo_empenho = :codigo_empenho",
    "           and ((c.codigo_empresa = :codigo_empresa) OR (codigo_empresa IN (SELECT e.codigo_empresa "
    "FROM "
    "vorta_fis.filial e WHERE e.codigo_empresa_filial = :codigo_empresa)))) tmp,",
    "       vorta_ger.objeto_custo o",
    " where tmp.codigo_objeto_custo = o.codigo_objeto_custo(+)",
});

// Checks the pair through EMPENHO_CONTA. It does not filter on ATIVO but returns it, so an
// inactive cost object still gives a row and the flag must be read. No row means the object is not
// linked to the commitment.
const QString kObjetoCusto0 = lines(
    {"SELECT /*PRG #6420*/ o.ativo from VORTA_ger.objeto_custo o, vorta_ger.empenho_conta e",
     " where o.codigo_objeto_custo = :codigo_objeto_custo",
     "   and o.codigo_objeto_custo = e.codigo_objeto_custo", "   and e.codigo_empenho = :codigo_empenho"});
// Checks the pair through the accounts' apportionment table, and here only active objects pass.
// The outer join with NVL treats an account tied to no commitment as a match, and so an active
// object without any apportionment row passes too. An object whose accounts all belong to other
// commitments is dropped. One object can give several rows, as object 4 with 410104 gives 2, so
// what matters is whether a row exists, not how many.
const QString kObjetoCusto1 = lines({
    "SELECT /*PRG #6420*/ o.ativo",
    "  FROM VORTA_GER.Objeto_Custo O, VORTA_FIS.Conta_Contabil_Objeto_Custo E, vorta_ger.empenho EM",
    " WHERE O.Codigo_Objeto_Custo = E.Codigo_Objeto_Custo (+)",
    "   AND O.Codigo_Objeto_Custo = :codigo_objeto_custo",
    "   AND O.Ativo = 1",
    "   AND E.Codigo_Conta_Contabil = EM.ID_CONTA_CONTABIL (+)",
    "   AND nvl(EM.Codigo_Empenho,:codigo_empenho ) = :codigo_empenho",
});

// EXISTS keeps this to one row per cost object even if the account lists it more than once. A null
// cost object matches nothing, since a comparison with null is never true, so an item without one
// gets the same empty answer as an object that is not allowed.
const QString kObjetoRateio = lines({
    "SELECT /*PRG #6420*/ O.CODIGO_OBJETO_CUSTO \"Objeto Custo\", O.DESCRICAO \"Descrição\"",
    "  FROM VORTA_GER.OBJETO_CUSTO O",
    " WHERE O.ATIVO = 1",
    "   AND EXISTS (SELECT 1 FROM vorta_fis.conta_contabil_objeto_custo co WHERE co.codigo_objeto_custo = "
    "o.codigo_objeto_custo AND co.codigo_conta_contabil = :codigo_conta_contabil)",
    "   AND O.codigo_objeto_custo = :codigo_objeto_custo",
});

// A row comes back only if the commitment is active, enabled for finance and tied to an account of
// the company, or of one that has it as a branch, and that account has no child accounts. An empty
// result does not tell which condition failed. The name CODIGO_EMPRESA is used twice in the text
// for the same value.
const QString kEmpenhoConta = lines({
    " SELECT /*PRG #6420*/ E.CODIGO_EMPENHO ",
    "   FROM VORTA_GER.EMPENHO E, VORTA_FIS.CONTA_CONTABIL CC",
    "  WHERE E.ATIVO = 1",
    "    AND E.TIPO_EMPENHO_FINANCEIRO = 1",
    "    AND E.CODIGO_EMPENHO = CC.CONTA",
    "    AND ((CC.CODIGO_EMPRESA = :CODIGO_EMPRESA) OR (CODIGO_EMPRESA IN (SELECT E.CODIGO_EMPRESA FROM "
    "VORTA_FIS.FILIAL E WHERE E.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA)))",
    "    AND VORTA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0",
    "    AND E.CODIGO_EMPENHO = :CODIGO_EMPENHO",
});

QString objetosDoEmpenho(const char* restricao) {
    // The restriction is joined straight after the alias O, so it must bring its own leading space
    // or comma. It may also extend the FROM list, as the case with ", vorta_ger.empenho_conta E
    // WHERE ..." does, and it can refer to O but not to the quoted aliases.
    return QStringLiteral("SELECT O.codigo_objeto_custo \"Código\", O.descricao \"Descrição\" FROM "
                          "VORTA_GER.OBJETO_CUSTO O") +
           QString::fromUtf8(restricao);
}

} // namespace

TEST(Corpus, ExtratoBancario) {
    const QString main = extratoMainTable();
    // The format '09' leaves a blank for the sign, so company 1 reads "( 01) ..." and the expected
    // texts contain that space. The sort is on this composed text, which puts the company number
    // ahead of the name. A null blocking parameter is read as 0, and a company without a
    // parameters row is not listed.
    const QString empresas =
        "select * from( select empresa.codigo_empresa, '('||to_char(empresa.codigo_empresa,'09')||') "
        "'||empresa.razao_social razao_social, nvl(parametros.bloquear_alteracao_extrato_imp,0) "
        "bloquear_alteracao_extrato_imp from vorta_fis.empresa, vorta_fin.parametros where "
        "parametros.codigo_empresa = empresa.codigo_empresa and "
        "vorta.permissao_empresa(empresa.codigo_empresa) = "
        "1 )order by razao_social";
    // Counts accounts by number within one company, whatever their active flag. IN holds a single
    // placeholder, so it compares with one number. A result of 2 means that the number alone does
    // not identify the account, and 0 also covers a number that exists only in another company.
    const QString contaCount =
        "SELECT COUNT(1) QTDE FROM VORTA_FIN.CONTA_CORRENTE C, VORTA_FIN.AGENCIA A WHERE "
        "C.SEQUENCIAL_AGENCIA = "
        "A.SEQUENCIAL_AGENCIA AND C.NUMERO_CONTA IN (:CONTA) AND C.CODIGO_EMPRESA = :CODIGO_EMPRESA";

    // The expected numbers assume that a case starts from the seeded data, not from what an
    // earlier one left. The delete case removes statement 4, for example, yet the later removal of
    // statement 2 still expects 3 of the 4 December rows. A change needed by a case therefore
    // belongs in its setup, and a later look at the effect in its check. Designated initializers
    // must follow the order in which the fields are declared, so setup stays before sql.
    runCases({
        {.label = "companies with parameters the user may use",
         .sql = empresas,
         .rows = 2,
         .cells = {{0, "CODIGO_EMPRESA", "1"},
                   {0, "RAZAO_SOCIAL", "( 01) VORTA DISTRIBUIDORA DE ALIMENTOS LTDA"},
                   {0, "BLOQUEAR_ALTERACAO_EXTRATO_IMP", "0"},
                   {1, "RAZAO_SOCIAL", "( 02) Vorta Comércio Agrícola S.A."},
                   {1, "BLOQUEAR_ALTERACAO_EXTRATO_IMP", "1"}}},
        {.label = "account row with its digit",
         .sql = kQConta,
         .params = {{"sequencial_conta_corrente", 1}},
         .rows = 1,
         .cells = {{0, "CONTADIGITO", "56789-0"},
                   {0, "NOME_BANCO", "Banco do Brasil S.A."},
                   {0, "CODIGO_AGENCIA", "1234"},
                   {0, "SEQUENCIAL_AGENCIA", "1"}}},
        {.label = "account without a digit",
         .setup =
             [](Connection& c) {
                 // Clears the digit so that the null branch of the DECODE in kQConta is taken; the
                 // expected text is then the number alone, with no dash.
                 c.execute(
                     "UPDATE VORTA_FIN.CONTA_CORRENTE SET DIGITO = NULL WHERE SEQUENCIAL_CONTA_CORRENTE = 5");
             },
         .sql = kQConta,
         .params = {{"sequencial_conta_corrente", 5}},
         .cells = {{0, "CONTADIGITO", "2233445"}}},
        {.label = "inactive account yields no row",
         .sql = kQConta,
         .params = {{"sequencial_conta_corrente", 9}},
         .rows = 0},
        {.label = "statement list: items counted and summed by direction",
         .sql = main,
         .params = dezembro(),
         .rows = 4,
         .cells = {{0, "ID_EXTRATO_BANCARIO", "1"},
                   {0, "LANCAMENTO", "3"},
                   {0, "VALOR_DEBITO", "2396.65"},
                   {0, "VALOR_CREDITO", "1500"},
                   {0, "DESCRICAO_SITUACAO", "Conciliado"},
                   {0, "DESC_ORIGEM", "Manual"},
                   {0, "USUARIO_CONCILIACAO", "FINANCEIRO"},
                   {1, "LANCAMENTO", "4"},
                   {1, "VALOR_DEBITO", "4203.27"},
                   {1, "VALOR_CREDITO", "8912.48"},
                   {1, "DESC_ORIGEM", "Automático"},
                   {1, "DESCRICAO_SITUACAO", "Aberto"},
                   {2, "DESCRICAO_SITUACAO", "Divergente"},
                   {3, "LANCAMENTO", "0"},
                   {3, "VALOR_DEBITO", "0"},
                   {3, "VALOR_CREDITO", "0"},
                   {3, "DATA_MOVIMENTO", "04/12/2025"},
                   {0, "NUMERO_CONTA", "56789"},
                   {0, "DIGITO", "0"},
                   {0, "NOME_AGENCIA", "Agência Centro São Paulo"}}},
        {.label = "statement list with each statement's balance and the period's totals",
         .sql = extratoMainTableComSaldo(),
         .params = extratoPeriodo(1, QDate(2025, 12, 2), QDate(2025, 12, 31)),
         .rows = 3,
         // The balance carries the first of December, before the period; the totals do not.
         .cells = {{0, "SALDO", "3812.56"},
                   {1, "SALDO", "6032.56"},
                   {2, "SALDO", "6032.56"},
                   {0, "TOTAL_DEBITO_PERIODO", "4983.27"},
                   {2, "TOTAL_CREDITO_PERIODO", "11912.48"},
                   {1, "TOTAL_LIQUIDO_PERIODO", "6929.21"},
                   {2, "DATA_MOVIMENTO", "04/12/2025"}}},
        {.label = "statement list when the browse opens without parameters",
         .sql = main,
         .params = {{"DATA_INICIAL", Value()},
                    {"DATA_FINAL", Value()},
                    {"SEQUENCIAL_CONTA_CORRENTE", Value()}},
         .rows = 0},
        {.label = "both ends of the period are inclusive",
         .sql = main,
         .params = extratoPeriodo(1, QDate(2025, 12, 2), QDate(2025, 12, 3)),
         .rows = 2},
        {.label = "a start after the end lists nothing",
         .sql = main,
         .params = extratoPeriodo(1, QDate(2025, 12, 4), QDate(2025, 12, 1)),
         .rows = 0},
        {.label = "items with a missing movement type count but add to no total",
         .setup = itensOrfaos,
         .sql = main,
         .params = extratoPeriodo(1, QDate(2025, 12, 4), QDate(2025, 12, 4)),
         .rows = 1,
         .cells = {{0, "LANCAMENTO", "3"}, {0, "VALOR_DEBITO", "10"}, {0, "VALOR_CREDITO", "30"}}},
        {.label = "statement list re-sorted by a title click",
         .sql = cliqueTitulo(main, "VALOR_DEBITO"),
         .params = dezembro(),
         .check =
             [](Connection&, const Result& r) {
                 // Compares the whole order, since the point is the sort and not single values.
                 // The debits are 0 for statement 4, 780 for 3, 2396.65 for 1 and 4203.27 for 2.
                 // The date order of the stored text would give 1, 2, 3, 4.
                 EXPECT_EQ(column(r, "ID_EXTRATO_BANCARIO"), QStringList({"4", "3", "1", "2"}));
             }},
        {.label = "statement list filtered by the situation",
         .sql = filtro(main, {{"", "SITUACAO", "IN (:FILTRO_1, :FILTRO_2)"}}),
         .params =
             [] {
                 // The criteria add their own placeholders to a text that still needs the period
                 // and the account, so the two values join the usual set. Their names must match
                 // those written in the IN condition. C and D select statements 1 and 3.
                 Params p = dezembro();
                 p.set("FILTRO_1", "C");
                 p.set("FILTRO_2", "D");
                 return p;
             }(),
         .rows = 2},
        {.label = "account count ignores the active flag",
         .sql = contaCount,
         .params = {{"CONTA", "11223"}, {"CODIGO_EMPRESA", 1.0}},
         .cells = {{0, "QTDE", "1"}}},
        {.label = "a number two accounts of the company share",
         .setup = contaHomonima,
         .sql = contaCount,
         .params = {{"CONTA", "45678"}, {"CODIGO_EMPRESA", 1.0}},
         .cells = {{0, "QTDE", "2"}}},
        {.label = "account search restricted to the shared number",
         .setup = contaHomonima,
         .sql = pesquisa(extratoPesquisaConta(1, "45678")),
         .rows = 2},
        {.label = "account of another company",
         .sql = contaCount,
         .params = {{"CONTA", "77001"}, {"CODIGO_EMPRESA", 1.0}},
         .cells = {{0, "QTDE", "0"}}},
        {.label = "key of the typed account with a quoted company condition",
         .sql = "SELECT SEQUENCIAL_CONTA_CORRENTE FROM VORTA_FIN.CONTA_CORRENTE WHERE NUMERO_CONTA = :1\n"
                "AND (codigo_empresa = '1')",
         .params = {{"1", "45678"}},
         .rows = 1,
         .cells = {{0, "SEQUENCIAL_CONTA_CORRENTE", "2"}}},
        {.label = "account search of the company", .sql = pesquisa(extratoPesquisaConta(1)), .rows = 7},
        {.label = "account search of company 2",
         .sql = pesquisa(extratoPesquisaConta(2)),
         .rows = 1,
         .cells = {{0, "Número Conta", "77001"}}},
        {.label = "new statement key",
         .sql = "SELECT VORTA_FIN.SQ_EXTRATO_BANCARIO.NEXTVAL SEQUENCIAL FROM DUAL",
         .cells = {{0, "SEQUENCIAL", "1001"}}},
        {.label = "insert of a manual statement stores the day without time",
         .sql = kInsertCabecalho,
         .params = novoCabecalho(1001, 1, dt(2025, 12, 5, 14, 30)),
         .affected = 1,
         .check =
             [](Connection& c, const Result&) {
                 // Searching just the fifth of December shows that the time was dropped: with
                 // 14:30 kept, the row would lie after the upper bound and the list would come
                 // back empty.
                 Result r =
                     q(c, extratoMainTable(), extratoPeriodo(1, QDate(2025, 12, 5), QDate(2025, 12, 5)));
                 // An assertion that stops the check, because the lines after it read row 0.
                 ASSERT_EQ(r.rows.size(), 1);
                 EXPECT_EQ(cell(r, 0, "DATA_MOVIMENTO"), "05/12/2025");
                 EXPECT_NE(cell(r, 0, "DATA_CRIACAO"), "<null>"); // filled by the database
                 // The new statement has no items, and the outer join on them still lists it with
                 // a count of 0.
                 EXPECT_EQ(cell(r, 0, "LANCAMENTO"), "0");
                 EXPECT_EQ(cell(r, 0, "DESC_ORIGEM"), "Manual");
             }},
        {.label = "a second statement for the same account and day",
         .sql = kInsertCabecalho,
         .params = novoCabecalho(1001, 1, dt(2025, 12, 2, 9, 0)),
         .error = "ORA-00001"},
        {.label = "update of the header",
         .sql = "update VORTA_FIN.EXTRATO_BANCARIO\n"
                "   set SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE, SITUACAO = :SITUACAO, ORIGEM "
                "= :ORIGEM,\n"
                "       DATA_CONCILIACAO = :DATA_CONCILIACAO, USUARIO_CONCILIACAO = :USUARIO_CONCILIACAO\n"
                " where ID_EXTRATO_BANCARIO = :OLD_ID_EXTRATO_BANCARIO",
         .params = {{"SEQUENCIAL_CONTA_CORRENTE", 1},
                    {"SITUACAO", "A"},
                    {"ORIGEM", Value()},
                    {"DATA_CONCILIACAO", Value()},
                    {"USUARIO_CONCILIACAO", Value()},
                    {"OLD_ID_EXTRATO_BANCARIO", 4}},
         .affected = 1,
         .check =
             [](Connection& c, const Result&) {
                 // Reads both forms of the origin: the update stores null, the raw column stays
                 // null, and the description falls back to Manual through NVL.
                 Result r =
                     q(c, extratoMainTable(), extratoPeriodo(1, QDate(2025, 12, 4), QDate(2025, 12, 4)));
                 EXPECT_EQ(cell(r, 0, "DESC_ORIGEM"), "Manual");
                 EXPECT_EQ(cell(r, 0, "ORIGEM"), "<null>");
             }},
        {.label = "delete of a header without items",
         .sql = "delete from VORTA_FIN.EXTRATO_BANCARIO where ID_EXTRATO_BANCARIO = :OLD_ID_EXTRATO_BANCARIO",
         .params = {{"OLD_ID_EXTRATO_BANCARIO", 4}},
         .affected = 1},
        {.label = "delete of a header with items is refused by its items",
         .sql = "delete from VORTA_FIN.EXTRATO_BANCARIO where ID_EXTRATO_BANCARIO = :OLD_ID_EXTRATO_BANCARIO",
         .params = {{"OLD_ID_EXTRATO_BANCARIO", 3}},
         .error = "ORA-02292"},
        {.label = "removal of an imported statement by the server",
         .sql = "BEGIN\n  vorta_fin.pkg_extrato_bancario.exclui_extrato_bancario(:id_extrato_bancario);\n  "
                "COMMIT;\nEND;",
         .params = {{"id_extrato_bancario", 2}},
         .check =
             [](Connection& c, const Result&) {
                 // The list alone would not show items left behind, as it starts from the headers.
                 // The items table is therefore queried as well. The block commits by itself, so a
                 // rollback on this connection could not take the removal back.
                 EXPECT_EQ(q(c, extratoMainTable(), dezembro()).rows.size(), 3);
                 EXPECT_EQ(q(c, "SELECT 1 FROM VORTA_FIN.EXTRATO_BANCARIO_ITEM WHERE ID_EXTRATO_BANCARIO = 2")
                               .rows.size(),
                           0);
             }},
        {.label = "undo of a reconciliation inside the client's transaction",
         .setup = [](Connection& c) { c.startTransaction(); },
         .sql =
             "BEGIN\n  vorta_fin.pkg_extrato_bancario_item.desfazer_conciliacao(:id_extrato_bancario);\nEND;",
         .params = {{"id_extrato_bancario", 1}},
         .check =
             [](Connection& c, const Result&) {
                 // Unlike the removal block above, this one has no COMMIT. The transaction opened
                 // in setup must still be running afterwards, which shows that the procedure did
                 // not end it and that the client decides.
                 EXPECT_TRUE(c.inTransaction());
                 c.commit();
                 // Row 0 is statement 1, the earliest in the period, which is reconciled (C) in
                 // the seeded data. The check asks only that it is no longer C, without fixing the
                 // new situation.
                 Result r = q(c, extratoMainTable(), dezembro());
                 EXPECT_NE(cell(r, 0, "SITUACAO"), "C");
             }},
    });
}

TEST(Corpus, ExtratoBancarioItem) {
    // The cases go from the item list and its changes to the lookups made while an item is typed,
    // and then to the search dialogs. In those, palavra compares Upper of a quoted alias, so the
    // bound word must be in capitals, as in %TARIFA%. The alias can be used there because pesquisa
    // has wrapped the select and the condition stands outside it. In the direction case, C% is
    // matched against the D/C column, not against the code.
    runCases({
        {.label = "items of an imported statement",
         .sql = kItens,
         .params = {{"ID_EXTRATO_BANCARIO", 2}},
         .rows = 4,
         .cells = {{0, "ID_EXTRATO_BANCARIO_ITEM", "4"},
                   {0, "DESCRICAO", "TED Recebida"},
                   {0, "ORIGEM", "A"},
                   {0, "DESC_ORIGEM", "Automático"},
                   {1, "VALOR", "3.27"},
                   {1, "CODIGO_EMPENHO", "410104"},
                   {3, "DOCUMENTO", "000482"}}},
        {.label = "cheque item carries the clearing flag",
         .sql = kItens,
         .params = {{"ID_EXTRATO_BANCARIO", 3}},
         .rows = 2,
         .cells = {{1, "CODIGO_ESPECIE_MOVIMENTO", "CHE"}, {1, "COMPENSACAO", "1"}}},
        {.label = "items without history or with unknown codes are not listed",
         .setup = itensOrfaos,
         .sql = kItens,
         .params = {{"ID_EXTRATO_BANCARIO", 4}},
         .rows = 0},
        {.label = "items filtered at the marker",
         .sql = QString(kItens).replace("/*FILTRO*/", "/*FILTRO*/ AND I.CODIGO_ESPECIE_MOVIMENTO = :ESPECIE"),
         .params = {{"ID_EXTRATO_BANCARIO", 2}, {"ESPECIE", "DEB"}},
         .rows = 2},
        {.label = "new item key",
         .sql = "SELECT VORTA_FIN.SQ_EXTRATO_BANCARIO_ITEM.NEXTVAL SEQUENCIAL FROM DUAL",
         .cells = {{0, "SEQUENCIAL", "10001"}}},
        {.label = "item insert rounds half away from zero and leaves the origin empty",
         .sql = kInsertItem,
         .params = item(10001, 4, 22, "AJ02", 10.125, "DEB", 420101, 1, Value()),
         .affected = 1,
         .check =
             [](Connection& c, const Result&) {
                 // Statement 4 has no seeded items, so row 0 is the new one. It is listed only
                 // because history 22 and type DEB exist. 10.125 becomes 10.13, where rounding
                 // halves to the even digit would give 10.12.
                 Result r = q(c, kItens, {{"ID_EXTRATO_BANCARIO", 4}});
                 ASSERT_EQ(r.rows.size(), 1);
                 EXPECT_EQ(cell(r, 0, "VALOR"), "10.13");
                 EXPECT_EQ(cell(r, 0, "ORIGEM"), "M");
                 EXPECT_EQ(cell(r, 0, "DESC_ORIGEM"), "Manual");
                 // kItens replaces a null origin with M, so it cannot show what was stored. The
                 // column is read straight from the table to see that the insert left it null.
                 EXPECT_EQ(cell(q(c, "SELECT ORIGEM FROM VORTA_FIN.EXTRATO_BANCARIO_ITEM WHERE "
                                     "ID_EXTRATO_BANCARIO_ITEM = 10001"),
                                0, "ORIGEM"),
                           "<null>");
             }},
        {.label = "item insert of a negative amount",
         .sql = kInsertItem,
         .params = item(10001, 4, 22, "AJ03", -2.125, "DEB", Value(), Value(), Value()),
         .affected = 1,
         .check =
             [](Connection& c, const Result&) {
                 // The negative half tells the rounding rules apart: away from zero gives -2.13,
                 // while rounding halves upward would give -2.12.
                 EXPECT_EQ(cell(q(c, kItens, {{"ID_EXTRATO_BANCARIO", 4}}), 0, "VALOR"), "-2.13");
             }},
        {.label = "item modify",
         .sql = kUpdateItem,
         .params =
             [] {
                 // The update text has no placeholder for the new key columns, so the two zeros
                 // passed to item reach no column. The row is chosen by the OLD_ keys added below:
                 // item 17 of statement 8.
                 Params p = item(0, 0, 23, "DOC5501", 2750.5, "CRE", Value(), Value(), 4);
                 p.set("OLD_ID_EXTRATO_BANCARIO_ITEM", 17);
                 p.set("OLD_ID_EXTRATO_BANCARIO", 8);
                 return p;
             }(),
         .affected = 1,
         .check =
             [](Connection& c, const Result&) {
                 // kItens sorts by item key and item 17 is the second of statement 8, hence row 1
                 // in the checks.
                 Result r = q(c, kItens, {{"ID_EXTRATO_BANCARIO", 8}});
                 EXPECT_EQ(cell(r, 1, "CODIGO_HISTORICO_BANCARIO"), "23");
                 EXPECT_EQ(cell(r, 1, "VALOR"), "2750.5");
                 EXPECT_EQ(cell(r, 1, "CODIGO_CLIENTE"), "4");
             }},
        {.label = "item modify addressed to another statement changes nothing",
         .sql = kUpdateItem,
         .params =
             [] {
                 // The same item 17, now paired with statement 7. The item exists, so a WHERE on
                 // the item key alone would change it; the expected 0 shows that the statement key
                 // takes part.
                 Params p = item(0, 0, 23, "X", 1.0, "CRE", Value(), Value(), Value());
                 p.set("OLD_ID_EXTRATO_BANCARIO_ITEM", 17);
                 p.set("OLD_ID_EXTRATO_BANCARIO", 7);
                 return p;
             }(),
         .affected = 0},
        {.label = "item delete",
         .sql = kDeleteItem,
         .params = {{"OLD_ID_EXTRATO_BANCARIO_ITEM", 13}, {"OLD_ID_EXTRATO_BANCARIO", 6}},
         .affected = 1},
        {.label = "history settings",
         .sql = kVerifica,
         .params = {{"codigo_historico_bancario", 22}},
         .rows = 1,
         .cells = {{0, "PERMITE_ALTERAR_ESPECIE", "1"},
                   {0, "CODIGO_ESPECIE_MOVIMENTO", "DEB"},
                   {0, "DESCRICAO", "Lançamento Manual"},
                   {0, "GERA_CREDITO_INDEFINIDO", "0"}}},
        {.label = "history with its default commitment and cost object",
         .sql = kVerifica,
         .params = {{"codigo_historico_bancario", 1}},
         .cells = {{0, "CODIGO_EMPENHO", "410103"},
                   {0, "CODIGO_OBJETO_CUSTO", "4"},
                   {0, "PERMITE_ALTERAR_EMPENHO", "1"}}},
        {.label = "unknown history",
         .sql = kVerifica,
         .params = {{"codigo_historico_bancario", 99}},
         .rows = 0},
        {.label = "movement type of a history",
         .sql = "SELECT CODIGO_ESPECIE_MOVIMENTO FROM VORTA_FIN.HISTORICO_BANCARIO WHERE "
                "CODIGO_HISTORICO_BANCARIO = "
                ":CODIGO_HISTORICO_BANCARIO",
         .params = {{"CODIGO_HISTORICO_BANCARIO", 21}},
         .cells = {{0, "CODIGO_ESPECIE_MOVIMENTO", "CH"}}},
        {.label = "account of a commitment with a single cost object",
         .sql = kContaContabil,
         .params = {{"codigo_empenho", 410104}, {"codigo_empresa", 1}},
         .rows = 1,
         .cells = {{0, "CODIGO_CONTA_CONTABIL", "29"},
                   {0, "POSSUI_CENTRO_CUSTO", "1"},
                   {0, "POSSUI_OBJETO_CUSTO", "1"},
                   {0, "CODIGO_OBJETO_CUSTO", "4"},
                   {0, "DESCRICAO", "Financeiro"}}},
        {.label = "account with several cost objects",
         .sql = kContaContabil,
         .params = {{"codigo_empenho", 420101}, {"codigo_empresa", 1}},
         .rows = 1,
         .cells = {{0, "POSSUI_OBJETO_CUSTO", "3"},
                   {0, "CODIGO_OBJETO_CUSTO", "<null>"},
                   {0, "DESCRICAO", "<null>"}}},
        {.label = "account without cost center",
         .sql = kContaContabil,
         .params = {{"codigo_empenho", 420105}, {"codigo_empresa", 1}},
         .cells = {{0, "POSSUI_CENTRO_CUSTO", "0"}, {0, "POSSUI_OBJETO_CUSTO", "0"}}},
        {.label = "account of the branch",
         .sql = kContaContabil,
         .params = {{"codigo_empenho", 420106}, {"codigo_empresa", 1}},
         .rows = 1,
         .cells = {{0, "CODIGO_CONTA_CONTABIL", "201"}, {0, "DESCRICAO", "Filial Campinas"}}},
        {.label = "commitment without account in the company",
         .sql = kContaContabil,
         .params = {{"codigo_empenho", 420101}, {"codigo_empresa", 2}},
         .rows = 0},
        {.label = "cost object of the commitment",
         .sql = kObjetoCusto0,
         .params = {{"codigo_objeto_custo", 1}, {"codigo_empenho", 420101}},
         .rows = 1,
         .cells = {{0, "ATIVO", "1"}}},
        {.label = "cost object not of the commitment",
         .sql = kObjetoCusto0,
         .params = {{"codigo_objeto_custo", 4}, {"codigo_empenho", 420101}},
         .rows = 0},
        {.label = "cost object through the apportionment table",
         .sql = kObjetoCusto1,
         .params = {{"codigo_objeto_custo", 4}, {"codigo_empenho", 410104}},
         .rows = 2},
        {.label = "cost object of other accounts only",
         .sql = kObjetoCusto1,
         .params = {{"codigo_objeto_custo", 5}, {"codigo_empenho", 410104}},
         .rows = 0},
        {.label = "inactive cost object",
         .sql = kObjetoCusto1,
         .params = {{"codigo_objeto_custo", 6}, {"codigo_empenho", 410104}},
         .rows = 0},
        {.label = "cost object allowed for the account",
         .sql = kObjetoRateio,
         .params = {{"codigo_conta_contabil", 34}, {"codigo_objeto_custo", 2}},
         .rows = 1,
         .cells = {{0, "Objeto Custo", "2"}}},
        {.label = "cost object not in the apportionment table",
         .sql = kObjetoRateio,
         .params = {{"codigo_conta_contabil", 34}, {"codigo_objeto_custo", 4}},
         .rows = 0},
        {.label = "item without cost object finds nothing",
         .sql = kObjetoRateio,
         .params = {{"codigo_conta_contabil", 34}, {"codigo_objeto_custo", Value()}},
         .rows = 0},
        {.label = "commitment visible for the company's finance",
         .sql = kEmpenhoConta,
         .params = {{"CODIGO_EMPRESA", 1}, {"CODIGO_EMPENHO", 420106}},
         .rows = 1},
        {.label = "commitment not enabled for finance",
         .sql = kEmpenhoConta,
         .params = {{"CODIGO_EMPRESA", 1}, {"CODIGO_EMPENHO", 420104}},
         .rows = 0},
        {.label = "commitment check",
         .sql = "Select /*PRG #6420*/ ativo, tipo_empenho_financeiro from vorta_ger.empenho\n"
                "Where codigo_empenho = :codigo_empenho",
         .params = {{"codigo_empenho", 420103}},
         .cells = {{0, "ATIVO", "0"}}},
        {.label = "bank movements refused by the commitment",
         .sql = "SELECT permite_movimento_bancario FROM vorta_ger.empenho WHERE codigo_empenho = :1",
         .params = {{"1", "420105"}},
         .cells = {{0, "PERMITE_MOVIMENTO_BANCARIO", "0"}}},
        {.label = "client check",
         .sql =
             " SELECT c.CODIGO_CLIENTE FROM vorta_fin.cliente c \nWhere c.CODIGO_CLIENTE = :CODIGO_CLIENTE",
         .params = {{"CODIGO_CLIENTE", 9}},
         .rows = 0},
        {.label = "history look-up containing a word",
         .sql = palavra(
             pesquisa("SELECT /*PRG #6420*/ Codigo_Historico_Bancario \"Código\", Descricao \"Descrição\" "
                      "FROM VORTA_FIN.HISTORICO_BANCARIO"),
             "Upper(\"Descrição\")", "LIKE :PESQUISA"),
         .params = {{"PESQUISA", "%TARIFA%"}},
         .rows = 3},
        {.label = "movement types by direction",
         .sql = palavra(
             pesquisa(
                 "SELECT Codigo_Especie_Movimento \"Código\", Tipo \"D/C\" FROM VORTA_FIN.ESPECIE_MOVIMENTO"),
             "Upper(\"D/C\")", "LIKE :PESQUISA"),
         .params = {{"PESQUISA", "C%"}},
         .rows = 5},
        {.label = "commitments of the item look-up",
         .sql =
             pesquisa(" SELECT X.* FROM( SELECT e.codigo_empenho \"Código\", e.descricao \"Descrição\" FROM "
                      "VORTA_GER.EMPENHO e WHERE e.ativo = 1 AND e.tipo_empenho_financeiro = 1 )X"),
         .rows = 9},
        {.label = "commitments of the item look-up under the unified chart, company 2",
         .sql = pesquisa(
             " SELECT X.* FROM( SELECT e.codigo_empenho \"Código\", e.descricao \"Descrição\" FROM "
             "VORTA_GER.EMPENHO e WHERE e.ativo = 1 AND e.tipo_empenho_financeiro = 1 )X, "
             "vorta_fis.conta_contabil cc\nWHERE x.\"Código\" = cc.conta\n  AND ((cc.codigo_empresa = 2) OR "
             "(codigo_empresa IN (SELECT e.codigo_empresa FROM vorta_fis.filial e WHERE "
             "e.codigo_empresa_filial = 2)))\nAND "
             "vorta_fis.pkg_conta_contabil.possui_filhos(cc.codigo_conta_contabil) = 0"),
         .rows = 3},
        {.label = "active cost objects", .sql = pesquisa(objetosDoEmpenho(" WHERE O.Ativo = 1")), .rows = 5},
        {.label = "cost objects of a commitment",
         .sql = pesquisa(
             objetosDoEmpenho(", vorta_ger.empenho_conta E WHERE O.Ativo = 1 AND O.codigo_objeto_custo = "
                              "E.codigo_objeto_custo AND E.codigo_empenho = 420102")),
         .rows = 4},
        {.label = "cost objects of the account's apportionment",
         .sql = pesquisa(objetosDoEmpenho(
             " WHERE O.Ativo = 1 AND EXISTS (SELECT 1 FROM vorta_fis.conta_contabil_objeto_custo co, "
             "vorta_fis.conta_contabil cc, vorta_ger.empenho E WHERE co.codigo_objeto_custo = "
             "O.codigo_objeto_custo "
             "AND e.codigo_empenho = cc.conta AND co.codigo_conta_contabil = cc.codigo_conta_contabil AND "
             "co.codigo_conta_contabil = 34 AND E.Codigo_Empenho = 420101)")),
         .rows = 3},
        {.label = "clients, the key in the second column",
         .sql = pesquisa(
             "SELECT /*PRG # 6359*/ c.razao_social \"Razão Social\", c.codigo_cliente \"Código\" FROM "
             "vorta_fin.cliente c"),
         .rows = 5},
    });
}

TEST(Corpus, RelatorioExtrato) {
    // Commitment, cost object and history are outer joins here, so an item whose codes match no
    // register row still prints, with null descriptions. The movement type is an inner join and
    // drops an item of unknown type. This differs from kItens, where a missing history also
    // removes the item: with the orphan items in statement 4 the report gives two rows and kItens
    // none. The order by item key fixes the positions used in the cases.
    const QString conferencia = lines({
        "select /*prg #6420*/ ext.*",
        "  from (select i.id_extrato_bancario_item, i.id_extrato_bancario, i.codigo_historico_bancario,",
        "               h.descricao descricao_hist_bancario, i.documento, i.valor, i.id_movimento_gerado,",
        "               i.codigo_especie_movimento, i.codigo_objeto_custo, o.descricao "
        "descricao_objetocusto,",
        "               i.codigo_empenho, e.descricao descricao_empenho, em.compensacao",
        "          from vorta_ger.empenho e, vorta_ger.objeto_custo o, vorta_fin.historico_bancario h,",
        "               vorta_fin.especie_movimento em, vorta_fin.extrato_bancario_item i",
        "         where e.codigo_empenho(+) = i.codigo_empenho",
        "           and o.codigo_objeto_custo(+) = i.codigo_objeto_custo",
        "           and h.codigo_historico_bancario(+) = i.codigo_historico_bancario",
        "           and em.codigo_especie_movimento = i.codigo_especie_movimento",
        "           and i.id_extrato_bancario = :id_extrato_bancario",
        "         order by i.id_extrato_bancario, i.id_extrato_bancario_item) ext",
    });
    // With the orphan items, rows 0 and 1 are ORFAO-H and SEM-H; ORFAO-E is missing because of its
    // type ZZZ. Statement 4 without that setup gives no item rows, and the account header comes
    // from kQConta, a separate statement, so it does not depend on there being items. In the first
    // case row 0 has a null commitment description and is still listed.
    runCases({
        {.label = "conference items with their descriptions",
         .sql = conferencia,
         .params = {{"id_extrato_bancario", 1}},
         .rows = 3,
         .cells = {{1, "DESCRICAO_HIST_BANCARIO", "Tarifa Bancária"},
                   {1, "DESCRICAO_EMPENHO", "Tarifas Bancárias"},
                   {1, "DESCRICAO_OBJETOCUSTO", "Financeiro"},
                   {2, "VALOR", "2350.75"},
                   {0, "DESCRICAO_EMPENHO", "<null>"}}},
        {.label = "items with dangling codes print without descriptions, unknown types do not print",
         .setup = itensOrfaos,
         .sql = conferencia,
         .params = {{"id_extrato_bancario", 4}},
         .rows = 2,
         .cells = {{0, "DOCUMENTO", "ORFAO-H"},
                   {0, "DESCRICAO_HIST_BANCARIO", "<null>"},
                   {0, "DESCRICAO_EMPENHO", "<null>"},
                   {0, "DESCRICAO_OBJETOCUSTO", "<null>"},
                   {1, "DOCUMENTO", "SEM-H"}}},
        {.label = "a statement without items prints its header only",
         .sql = conferencia,
         .params = {{"id_extrato_bancario", 4}},
         .rows = 0},
        {.label = "listing of the account header",
         .sql = kQConta,
         .params = {{"sequencial_conta_corrente", 2.0}},
         .cells = {{0, "CONTADIGITO", "45678-9"}}},
    });
}
