// Statements of the financial parameters record and its screens: the browse list with its joined
// descriptions (stored, re-sorted and filtered), the update object, the record rules' queries and the
// detail screen's message-text check.
#include "corpus.h"
#include "edicao.h"

#include "parametros/regras/sqlparametros.h"

using namespace corpus;
using namespace vorta::parametros;

namespace {

// The browse row of a company, read from a copy of the demo data, as the parameters of the update
// object (every field under its own name, the key also as OLD_ID_PARAMETRO).
Params rowParams(int empresa) {
    // The browse list runs on this function's own DemoDb, so reading the row does not touch the
    // connection that a case later gets for its statement.
    DemoDb db;
    Result r = q(*db, parametrosMainTable());
    Params p;
    // The row is looked up by company, not by position, so the helper does not depend on the
    // list's sort order.
    const int row = findRow(r, "CODIGO_EMPRESA", QString::number(empresa));
    // A company without a parameters record gives an empty set that lacks even OLD_ID_PARAMETRO,
    // so callers must pass one that the demo data holds.
    if (row < 0) return p;
    // The whole browse row is copied, joined descriptions included. The update therefore finds
    // both the stored columns and entry columns such as BONIFICACAO under the names the list gives
    // them.
    for (int c = 0; c < r.columns.size(); ++c)
        p.set(r.columns[c].name, r.rows[row][c]);
    // The update finds its row by the old key, while ID_PARAMETRO stays a parameter of its own.
    // For company 1 both hold 1 until a case changes one of them.
    p.set("OLD_ID_PARAMETRO", p.value("ID_PARAMETRO"));
    return p;
}

// The stored row of a record, straight from the table.
Result stored(Connection& c, int idParametro) {
    // Reads the table without the browse list's joins, so a check sees the code that was really
    // written, such as CODIGO_BONIFICACAO, and not a description or entry column derived from it.
    return q(c, "SELECT * FROM VORTA_FIN.PARAMETROS WHERE ID_PARAMETRO = :id", {{"id", idParametro}});
}

// A new record as the screen starts it: every written column null, then the defaults of a new record.
Params novoRegistro() {
    Params p;
    // Every written column gets a null first, so that a column without a default still has a
    // parameter. VALOR_LIMITE_COBRANCA, for example, has no default below and goes to the insert
    // as null, and the stored row is then expected to hold 0.
    for (const QString& c : parametrosColunasGravadas())
        p.set(c, Value());
    // The insert takes the bonus from this entry column and stores it as CODIGO_BONIFICACAO, so
    // the name is prepared next to the stored columns. The default of 60 below then replaces the
    // null.
    p.set("BONIFICACAO", Value());
    // The key 101 equals the first sequence value that ParametrosRegras expects on the demo data,
    // and company 3 has no record there yet. Two entries exercise conversions on write: the null
    // FORMATO_SUFIXO_PARCELA is expected back as 999, and 7.9 in VENCIMENTO_COMISSAO_A_LIBERAR as
    // 7.
    const std::pair<const char*, Value> defaults[] = {
        {"ID_PARAMETRO", 101},
        {"CODIGO_EMPRESA", 3},
        {"OBRIGATORIO_OBJETO_CUSTO", 0},
        {"HABILITA_NAO_APROVAR", 1},
        {"PAG_ACRESCIMO1_MULTA", 1},
        {"PAG_ACRESCIMO2_MORA", 1},
        {"PAG_ACRESCIMO2_OUTROS", 1},
        {"PAG_DESCONTO1_DESCONTO_ATE", 1},
        {"PAG_DESCONTO2_ABATIMENTO", 1},
        {"REC_ACRESCIMO1_MULTA", 1},
        {"REC_ACRESCIMO2_MORA", 1},
        {"REC_DESCONTO1_DESCONTO_ATE", 1},
        {"REC_ABATE_COMISSAO_DESC2", 1},
        {"ALTERA_TITULO_PAGAR", 1},
        {"APROVA_TITULO_VENCIDO", 1},
        {"INCLUIR_TITULO_PENDENTE_FLUXO", 1},
        {"BLOQUEAR_ALTERACAO_EXTRATO_IMP", 0},
        {"DATA_INICIO_OCORRENCIA_PAGAR", QDate(2026, 1, 12)},
        {"DATA_IDENTIFICACAO_CI", "E"},
        {"TIPO_DESCONTO_COBRANCA", "D"},
        {"FORMA_SALDO_SEM_CHEQUE_PRE", "V"},
        {"TIPO_ACRESCIMO_COBRANCA", "A"},
        {"SEPARADOR_SUFIXO_PARCELA", ""},
        {"FORMATO_SUFIXO_PARCELA", Value()},
        {"BONIFICACAO", 60},
        {"VENCIMENTO_COMISSAO_A_LIBERAR", 7.9},
    };
    // This pass must follow the null pass. In the opposite order the nulls would wipe out defaults
    // such as D in TIPO_DESCONTO_COBRANCA.
    for (const auto& [k, v] : defaults)
        p.set(k, v);
    return p;
}

} // namespace

// The expectations rely on each case starting from unchanged demo data. The insert case ends with
// three listed records, yet the later delete of record 2 expects one left, which holds only if the
// inserted record is gone by then.
TEST(Corpus, ParametrosFinanceiros) {
    const QString main = parametrosMainTable();
    // Starting from the complete row of company 1 lets the update write back the columns that are
    // not changed here. The checks on dates, percentages and codes further down depend on those
    // untouched values.
    Params alterado = rowParams(1);
    // Only the entry column changes. The set still carries CODIGO_BONIFICACAO as it was read, so
    // finding 61 in the table proves that the statement takes the bonus from BONIFICACAO.
    alterado.set("BONIFICACAO", 61);
    alterado.set("OBJETO_CUSTO_ORCAMENTO", 2);
    alterado.set("CODIGO_ESPECIE_COBRANCA", 0);
    // The fraction tells truncation from rounding: 10.7 must be stored as 10, where rounding would
    // give 11.
    alterado.set("VENCIMENTO_COMISSAO_A_LIBERAR", 10.7);
    alterado.set("SEPARADOR_SUFIXO_PARCELA", "");
    // A null format must not reach the table as null, since the write replaces it with 999.
    alterado.set("FORMATO_SUFIXO_PARCELA", Value());
    // A null limit is stored as 0, so a later read cannot tell "no limit entered" from a limit of
    // zero.
    alterado.set("VALOR_LIMITE_COBRANCA", Value());
    alterado.set("CODIGO_ESPECIE_COBRANCA", 0);
    // This column is the counterexample to the replaced nulls: an emptied account code must stay
    // null, and the browse list then shows no account for it.
    alterado.set("PAG_ACRESCIMO1", Value());

    // Parameter sets are built while this list is constructed, before any case runs. What a setup
    // step writes therefore cannot influence the values in alterado.
    runCases({
        {.label = "browse list: one row per company with its descriptions",
         .sql = main,
         .rows = 2,
         .cells = {{0, "CODIGO_EMPRESA", "1"},
                   {0, "RAZAO_SOCIAL", "VORTA DISTRIBUIDORA DE ALIMENTOS LTDA"},
                   {0, "CODIGO_ESPECIE", "CH"},
                   {0, "DESCRICAO_ESPECIE_CHEQUE", "Cheque"},
                   {0, "NOME_BANCO", "Banco do Brasil S.A."},
                   {0, "DESCRICAO_HISTORICO", "Lançamento Manual"},
                   {0, "NUMERO_CONTA", "56789"},
                   {0, "CONTA_PA1", "410105"},
                   {0, "DESCRICAO_PA1", "Multas Pagas"},
                   {0, "CONTA_RD2", "410106"},
                   {0, "NUMERO_CONTA_CHEQUE", "45678"},
                   {0, "BONIFICACAO", "60"},
                   {0, "DESCRICAO_BONIFICACAO", "Bonificação"},
                   {0, "DESCRICAO_EMPENHO", "Fornecedores - Conversão de Títulos"},
                   {0, "CODIGO_ESPECIE_TITULO_DIF", "DIF"},
                   {0, "NUMERO_CONTA_JUROS_BOLETO", "310101"},
                   {0, "INSTRUCAO_COBRANCA_DESCRICAO", "Pedido de Baixa"},
                   {0, "DESC_INST_COBRANCA_ABATIMENTO", "Concessão de Abatimento"},
                   {0, "DESCRICAO_AUTO_TEXTO_INAD", "Aviso de Inadimplência - Primeiro Aviso"},
                   {0, "NUMERO_CONTA_ACORDO", "56789"},
                   {0, "NOME_CONTA_ACORDO", "Agência: 1234 BB Conta Movimento"},
                   {0, "NOME_CONTA_AC_PAGAR", "Agência: 912 Itaú Conta Movimento"},
                   {0, "DESC_OCORRENCIA_DIAS_FIXOS", "Prorrogação para Dia Fixo de Vencimento"},
                   {1, "CODIGO_EMPRESA", "2"},
                   {1, "RAZAO_SOCIAL", "Vorta Comércio Agrícola S.A."},
                   {1, "CONTA_PA1", "410105"},
                   {1, "CONTA_PD2", "<null>"},
                   {1, "NOME_CONTA_ACORDO", "<null>"},
                   {1, "SEPARADOR_SUFIXO_PARCELA", "/"},
                   {1, "DATA_INICIO_HISTORICO_CLIENTE", "01/01/2024"}},
         .check =
             [](Connection&, const Result& r) {
                 // P.* first, then the joined columns in their order.
                 const int first = r.columnIndex("RAZAO_SOCIAL");
                 // The offsets below count from this column, so a wrong start ends the check at
                 // once. The bound also confirms that more than 100 columns of the record come
                 // before the first joined one.
                 ASSERT_GT(first, 100);
                 EXPECT_EQ(r.columns.value(first + 1).name, "DESCRICAO_ESPECIE_CHEQUE");
                 // Sample positions near the start catch a joined column that was inserted,
                 // dropped or moved, which lookups by name in the cells would not notice.
                 EXPECT_EQ(r.columns.value(first + 10).name, "DESCRICAO_PA1");
                 EXPECT_EQ(r.columns.last().name, "NOME_CONTA_AC_PAGAR");
                 // The count includes RAZAO_SOCIAL itself, so the last joined column sits at first
                 // + 74. Adding a description to the browse list means raising this number.
                 EXPECT_EQ(r.columns.size() - first, 75);
             }},
        {.label = "a dangling code is listed with an empty description",
         .setup =
             [](Connection& c) {
                 // Neither code has a matching row, so the joins must keep the record without its
                 // descriptions. The instruction code still reads 999 because it comes from the
                 // record itself, while BONIFICACAO turns null because it comes from the joined
                 // side.
                 c.execute("UPDATE VORTA_FIN.PARAMETROS SET CODIGO_INSTRUCAO_COBRANCA = 999, "
                           "CODIGO_BONIFICACAO = 998 WHERE ID_PARAMETRO = 2");
             },
         .sql = main,
         .rows = 2,
         .cells = {{1, "CODIGO_INSTRUCAO_COBRANCA", "999"},
                   {1, "INSTRUCAO_COBRANCA", "<null>"},
                   {1, "BONIFICACAO", "<null>"}}},
        {.label = "an agreement account on an agency coded 0 has no composed name",
         .setup =
             [](Connection& c) {
                 // The rows are built from the outside in: the agency first, then the account that
                 // points to it, then the record that points to the account. The agency's code of
                 // 0 is what the case is about; its key is 90.
                 c.execute(
                     "INSERT INTO VORTA_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, CODIGO_AGENCIA, NOME) "
                     "VALUES (90, 1, 0, 'Agência Virtual')");
                 c.execute(
                     "INSERT INTO VORTA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, SEQUENCIAL_AGENCIA, "
                     "CODIGO_EMPRESA, NUMERO_CONTA, DIGITO, NOME, ATIVA) VALUES (90, 90, 2, 5500, '1', "
                     "'Conta Virtual', 'S')");
                 // Record 2 has no composed agreement name in the plain demo data either, so the
                 // null alone would prove nothing. The account number 5500 in the same row shows
                 // that the join did reach the new account.
                 c.execute(
                     "UPDATE VORTA_FIN.PARAMETROS SET CONTA_CORRENTE_ACORDO = 90 WHERE ID_PARAMETRO = 2");
             },
         .sql = main,
         .cells = {{1, "NUMERO_CONTA_ACORDO", "5500"}, {1, "NOME_CONTA_ACORDO", "<null>"}}},
        {.label = "title click re-sorts by a column of the record",
         .sql = cliqueTitulo(main, "DIAS_VENCIMENTO_FUTURO_PAGAR"),
         .rows = 2,
         .cells = {{0, "CODIGO_EMPRESA", "2"}, {1, "CODIGO_EMPRESA", "1"}}},
        {.label = "filter on a flag of the record",
         .sql = filtro(main, {{"", "BLOQUEAR_ALTERACAO_EXTRATO_IMP", "= :FILTRO_1"}}),
         .params = {{"FILTRO_1", 1.0}},
         .rows = 1,
         .cells = {{0, "CODIGO_EMPRESA", "2"}}},
        {.label = "modify: bonus from the entry column, TRUNC and NVL on write",
         .sql = parametrosUpdate(),
         .params = alterado,
         .affected = 1,
         .check =
             [](Connection& c, const Result&) {
                 // The row is read back through the connection that ran the update, so the check
                 // sees the change in the same database.
                 Result s = stored(c, 1);
                 EXPECT_EQ(cell(s, 0, "CODIGO_BONIFICACAO"), "61");
                 EXPECT_EQ(cell(s, 0, "OBJETO_CUSTO_ORCAMENTO"), "2");
                 // The parameter was 10.7; the whole part is kept.
                 EXPECT_EQ(cell(s, 0, "VENCIMENTO_COMISSAO_A_LIBERAR"), "10");
                 EXPECT_EQ(cell(s, 0, "SEPARADOR_SUFIXO_PARCELA"), "-");
                 EXPECT_EQ(cell(s, 0, "FORMATO_SUFIXO_PARCELA"), "999");
                 EXPECT_EQ(cell(s, 0, "VALOR_LIMITE_COBRANCA"), "0");
                 EXPECT_EQ(cell(s, 0, "PAG_ACRESCIMO1"), "<null>");
                 // The screen's tick box is written with the record (the demo row has 1).
                 EXPECT_EQ(cell(s, 0, "CODIGO_ESPECIE_COBRANCA"), "0");
                 // Written back as read.
                 EXPECT_EQ(cell(s, 0, "DATA_INICIO_OCORRENCIA_PAGAR"), "01/01/2025");
                 // Truncation must stay limited to the columns that call for it. Applied here, it
                 // would turn 0.0333 into 0.
                 EXPECT_EQ(cell(s, 0, "PERCENTUAL_MORA_DIARIA"), "0.0333");
                 // The stored value is the account's sequence key, 2, and not the account number
                 // 45678 that the browse list shows for the same account.
                 EXPECT_EQ(cell(s, 0, "SEQ_CONTA_CORRENTE_CHEQUE"), "2");
                 EXPECT_EQ(cell(s, 0, "ID_AUTO_TEXTO"), "3");
                 // The list is run again after the update because its descriptions come from
                 // joins. They have to follow the new codes: bonus 61 and cost object 2 each bring
                 // their own text.
                 Result l = q(c, parametrosMainTable());
                 EXPECT_EQ(cell(l, 0, "DESCRICAO_BONIFICACAO"),
                           "Quebra de Peso e Classificação sem Envio ao Banco");
                 EXPECT_EQ(cell(l, 0, "DESC_OBJETO_CUSTO_ORCAMENTO"), "Comercial");
                 // With PAG_ACRESCIMO1 emptied, the join finds no account, so 410105 from the
                 // first case disappears while the row itself stays listed.
                 EXPECT_EQ(cell(l, 0, "CONTA_PA1"), "<null>");
             }},
        {.label = "modify of a key that is no longer there",
         .sql = parametrosUpdate(),
         .params =
             [&] {
                 // Works on a copy, because the preceding case needs alterado with its real old
                 // key.
                 Params p = alterado;
                 // ID_PARAMETRO still holds 1, a key that exists. Zero affected rows therefore
                 // shows that the row is searched by OLD_ID_PARAMETRO, and that a vanished record
                 // is reported by the count and not by an error.
                 p.set("OLD_ID_PARAMETRO", 77);
                 return p;
             }(),
         .affected = 0},
        {.label = "insert of a new record keeps every default in its own column",
         .sql = parametrosInsert(),
         .params = novoRegistro(),
         .affected = 1,
         .check =
             [](Connection& c, const Result&) {
                 // Searching by 101 already proves that the key reached its own column. Key and
                 // company differ on purpose here, so swapped parameters would show up in the next
                 // check.
                 Result s = stored(c, 101);
                 EXPECT_EQ(cell(s, 0, "CODIGO_EMPRESA"), "3");
                 // No default is given for this flag, so its null parameter is stored as 0.
                 // BLOQUEAR_ALTERACAO_EXTRATO_IMP below also ends as 0, but from an explicit
                 // default.
                 EXPECT_EQ(cell(s, 0, "UTILIZA_COMPENSACAO_FINANCEIRA"), "0");
                 EXPECT_EQ(cell(s, 0, "BLOQUEAR_ALTERACAO_EXTRATO_IMP"), "0");
                 EXPECT_EQ(cell(s, 0, "UTILIZA_EMPRESA_LOCAL_CC"), "0");
                 EXPECT_EQ(cell(s, 0, "VALOR_LIMITE_COBRANCA"), "0");
                 EXPECT_EQ(cell(s, 0, "SEPARADOR_SUFIXO_PARCELA"), "-");
                 EXPECT_EQ(cell(s, 0, "FORMATO_SUFIXO_PARCELA"), "999");
                 EXPECT_EQ(cell(s, 0, "CODIGO_BONIFICACAO"), "60");
                 // 7.9 loses its fraction, as in the modify case, so both statements have to apply
                 // the same truncation.
                 EXPECT_EQ(cell(s, 0, "VENCIMENTO_COMISSAO_A_LIBERAR"), "7");
                 EXPECT_EQ(cell(s, 0, "HABILITA_NAO_APROVAR"), "1");
                 // Day and month are told apart by this value: QDate(2026, 1, 12) is 12 January
                 // and reads back day first.
                 EXPECT_EQ(cell(s, 0, "DATA_INICIO_OCORRENCIA_PAGAR"), "12/01/2026");
                 EXPECT_EQ(cell(s, 0, "TIPO_DESCONTO_COBRANCA"), "D");
                 Result l = q(c, parametrosMainTable());
                 // The checks below index the third row, so the check stops here if the list does
                 // not hold exactly three.
                 ASSERT_EQ(l.rows.size(), 3);
                 EXPECT_EQ(cell(l, 2, "RAZAO_SOCIAL"),
                           "VORTA DISTRIBUIDORA DE ALIMENTOS LTDA - FILIAL CAMPINAS");
                 // This closes the round trip: 60 went in through the entry column, was stored as
                 // CODIGO_BONIFICACAO, and the join returns it as BONIFICACAO.
                 EXPECT_EQ(cell(l, 2, "BONIFICACAO"), "60");
             }},
        {.label = "insert of a second record for a company",
         .sql = parametrosInsert(),
         .params =
             [] {
                 Params p = novoRegistro();
                 // The key 101 is still free, so the unique violation ORA-00001 can only come from
                 // the company, which already has its record.
                 p.set("CODIGO_EMPRESA", 1);
                 return p;
             }(),
         .error = "ORA-00001"},
        {.label = "delete a record without dependent rows",
         .sql = parametrosDelete(),
         .params = {{"OLD_ID_PARAMETRO", 2}},
         .affected = 1,
         .check = [](Connection& c,
                     const Result&) { EXPECT_EQ(q(c, parametrosMainTable()).rows.size(), 1); }},
        {.label = "delete a record its factoring exceptions depend on",
         .sql = parametrosDelete(),
         .params = {{"OLD_ID_PARAMETRO", 1}},
         .error = "ORA-02292"},
    });
}

// Each statement is written once and run with several parameter sets, usually one that satisfies
// the rule and one that breaks it. For many rules the answer is simply whether a row comes back.
TEST(Corpus, ParametrosRegras) {
    // The same company parameter serves both branches of the OR: accounts of the company itself
    // and accounts reached through the branch table. Account 420106 is found for company 1 but not
    // for company 2. POSSUI_FILHOS is returned and not filtered, so account 4101 still yields a
    // row, with 1, and whoever uses the result has to judge the level.
    const QString validaConta = lines({
        "select c.codigo_conta_contabil,",
        "       vorta_fis.pkg_conta_contabil.possui_filhos(c.codigo_conta_contabil) possui_filhos",
        "  from vorta_fis.conta_contabil c",
        " where c.conta = :numero_conta",
        "   and (codigo_empresa = :codigo_empresa",
        "        or codigo_empresa in (select e.codigo_empresa",
        "                                from vorta_fis.filial e",
        "                               where e.codigo_empresa_filial = :codigo_empresa))",
    });
    // The three flags are part of the condition, so an unsuitable type looks just like an unknown
    // one: type 4 gives its description, type 11 gives no row.
    const QString devIntegral =
        lines({"select descricao from vorta_fin.tipo_baixa", " where receber = 0 and pagar = 0",
               "   and gerar_estorno_comissao = 0 and codigo_tipo_baixa = :codigo"});
    // A commitment is matched to an account through equal numbers, CODIGO_EMPENHO against CONTA.
    // Unlike the settlement account query, this one filters on POSSUI_FILHOS = 0 itself, so a
    // parent account gives no row. An inactive commitment such as 420103 is dropped in the same
    // way.
    const QString empenhoConta = lines({
        "SELECT E.CODIGO_EMPENHO",
        "  FROM VORTA_GER.EMPENHO E, VORTA_FIS.CONTA_CONTABIL CC",
        " WHERE E.CODIGO_EMPENHO = CC.CONTA",
        "   AND E.ATIVO = 1",
        "   AND E.TIPO_EMPENHO_FINANCEIRO = 1",
        "   AND (CC.CODIGO_EMPRESA = :CODIGO_EMPRESA",
        "        OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM VORTA_FIS.FILIAL F",
        "                                  WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))",
        "   AND VORTA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0",
        "   AND E.CODIGO_EMPENHO = :CODIGO_EMPENHO",
    });
    // The process number is written into the text while the message id stays a parameter. Text 10
    // shows the effect: autoTexto(1) finds nothing for it, autoTexto(9) returns its name.
    auto autoTexto = [](int processo) {
        return lines({"SELECT ATXT.NOME FROM VORTA.AUTO_TEXTO ATXT"}) +
               QStringLiteral(
                   "\n WHERE ATXT.ID_PROCESSO_NOTIFICACAO = %1\n   AND ATXT.ID_AUTO_TEXTO = :ID_AUTO_TEXTO")
                   .arg(processo);
    };
    // The quoted alias keeps its accent and mixed case, whereas Oracle returns unquoted names in
    // upper case, hence RECEBER and TIPO in the cells. The type is not filtered: type 9 comes back
    // with RECEBER 0, and the decision rests on the returned values.
    const QString tipoBaixaConversao =
        lines({"SELECT codigo_tipo_baixa \"Código\", receber, tipo", "  FROM vorta_fin.tipo_baixa",
               " WHERE codigo_tipo_baixa = :codigo_tipo_baixa"});
    // The parameter is numbered, so the cases bind it under the name "1". The typed code is turned
    // into the species key: CH gives 3, DIF gives 8, and XX gives no row.
    const QString especie = QStringLiteral(
        "SELECT SEQUENCIAL_ESPECIE_TITULO FROM VORTA_FIN.ESPECIE_TITULO WHERE CODIGO_ESPECIE = :1");
    const QString ocorrencia = lines({"SELECT * ", "FROM VORTA_FIN.OCORRENCIA_PAGAR OC",
                                      "WHERE OC.ID_OCORRENCIA_PAGAR = :ID_OCORRENCIA_PAGAR"});
    // Having no rows is a normal state here: company 1 has three fixed days, company 2 has none.
    const QString diasFixos = lines({"SELECT * ", "FROM VORTA_FIN.PARAMETROS_DIAS_FIXOS_VECTO",
                                     "WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"});
    // This is an inner join, so a company without sales parameters and one whose instruction code
    // is empty or unknown both give no row.
    const QString instrucaoVenda =
        lines({"select p.codigo_instrucao_cancelamento, c.descricao ",
               "  from vorta_ven.parametros p, vorta_fin.instrucao_cobranca c",
               " where p.codigo_empresa = :codigo_empresa",
               "   and p.codigo_instrucao_cancelamento = c.codigo_instrucao_cobranca"});
    // The side is a column name, which cannot be bound as a parameter, so it is placed in the
    // text. Both conditions must hold: type 9 fails for RECEBER because that flag is 0 although
    // its TIPO is B, and type 3 fails for PAGAR because its TIPO is V.
    auto acordo = [](const char* lado) {
        return QStringLiteral("SELECT DESCRICAO FROM VORTA_FIN.TIPO_BAIXA WHERE CODIGO_TIPO_BAIXA = :1\n"
                              "AND (TIPO IN ('B' ,'N' ) AND %1 = 1)")
            .arg(QLatin1String(lado));
    };
    // The table in the FROM clause only supplies the row on which the function is called, so the
    // single expected row depends on that table holding one. The case checks that a number was
    // formatted, not its exact text.
    const QString formata = QStringLiteral(
        "select vorta_fin.pkg_titulo_receber.formatanumerotituloreceber(:p_codigo_empresa, :p_numero_titulo, "
        ":p_parcela, :p_separador, :p_formato) retorno from vorta.config_vorta");
    // Here the process is a parameter too, and the constant 1 makes it a pure existence test. For
    // process 9, text 11 gives a row and text 1 gives none.
    const QString autoTextoValido = lines({"SELECT 1 FROM VORTA.AUTO_TEXTO ATXT ",
                                           " WHERE ATXT.ID_PROCESSO_NOTIFICACAO = :ID_PROCESSO_NOTIFICACAO",
                                           "   AND ATXT.ID_AUTO_TEXTO = :ID_AUTO_TEXTO"});

    // The first case expects 101 from the sequence, so nothing may have drawn a value from it
    // earlier in the same database.
    runCases({
        {.label = "new record key",
         .sql = "SELECT VORTA_FIN.SQ_PARAMETROS.NEXTVAL SEQUENCIAL FROM DUAL",
         .cells = {{0, "SEQUENCIAL", "101"}}},
        {.label = "cheque species by its typed code",
         .sql = especie,
         .params = {{"1", "CH"}},
         .rows = 1,
         .cells = {{0, "SEQUENCIAL_ESPECIE_TITULO", "3"}}},
        {.label = "payment-difference species",
         .sql = especie,
         .params = {{"1", "DIF"}},
         .cells = {{0, "SEQUENCIAL_ESPECIE_TITULO", "8"}}},
        {.label = "unknown species", .sql = especie, .params = {{"1", "XX"}}, .rows = 0},
        {.label = "settlement account of the company, last level",
         .sql = validaConta,
         .params = {{"numero_conta", 410103.0}, {"codigo_empresa", 1.0}},
         .rows = 1,
         .cells = {{0, "CODIGO_CONTA_CONTABIL", "28"}, {0, "POSSUI_FILHOS", "0"}}},
        {.label = "settlement account with children",
         .sql = validaConta,
         .params = {{"numero_conta", 4101.0}, {"codigo_empresa", 1.0}},
         .cells = {{0, "CODIGO_CONTA_CONTABIL", "25"}, {0, "POSSUI_FILHOS", "1"}}},
        {.label = "settlement account of a branch counts for the company",
         .sql = validaConta,
         .params = {{"numero_conta", 420106.0}, {"codigo_empresa", 1.0}},
         .rows = 1,
         .cells = {{0, "CODIGO_CONTA_CONTABIL", "201"}}},
        {.label = "settlement account of another company",
         .sql = validaConta,
         .params = {{"numero_conta", 420106.0}, {"codigo_empresa", 2.0}},
         .rows = 0},
        {.label = "full-return write-off type",
         .sql = devIntegral,
         .params = {{"codigo", 4}},
         .rows = 1,
         .cells = {{0, "DESCRICAO", "Devolução Integral de Mercadoria"}}},
        {.label = "a return type that reverses commission is refused",
         .sql = devIntegral,
         .params = {{"codigo", 11}},
         .rows = 0},
        {.label = "commitment as a leaf account of the company",
         .sql = empenhoConta,
         .params = {{"CODIGO_EMPRESA", 1}, {"CODIGO_EMPENHO", 210101}},
         .rows = 1},
        {.label = "commitment as an account of a branch",
         .sql = empenhoConta,
         .params = {{"CODIGO_EMPRESA", 1}, {"CODIGO_EMPENHO", 420106}},
         .rows = 1},
        {.label = "deactivated commitment has no account",
         .sql = empenhoConta,
         .params = {{"CODIGO_EMPRESA", 1}, {"CODIGO_EMPENHO", 420103}},
         .rows = 0},
        {.label = "commitment without an account in the company",
         .sql = empenhoConta,
         .params = {{"CODIGO_EMPRESA", 2}, {"CODIGO_EMPENHO", 420101}},
         .rows = 0},
        {.label = "sample title number with the record's suffix",
         .sql = formata,
         .params = {{"p_codigo_empresa", 2.0},
                    {"p_numero_titulo", "1"},
                    {"p_parcela", 1.0},
                    {"p_separador", "/"},
                    {"p_formato", "99"}},
         .rows = 1,
         .check = [](Connection&, const Result& r) { EXPECT_FALSE(r.rows.value(0).value(0).isNull()); }},
        {.label = "delinquency text of process 1",
         .sql = autoTexto(1),
         .params = {{"ID_AUTO_TEXTO", 2}},
         .rows = 1,
         .cells = {{0, "NOME", "Aviso de Inadimplência - Último Aviso"}}},
        {.label = "a process-9 text is not a delinquency text",
         .sql = autoTexto(1),
         .params = {{"ID_AUTO_TEXTO", 10}},
         .rows = 0},
        {.label = "rejection text of process 9",
         .sql = autoTexto(9),
         .params = {{"ID_AUTO_TEXTO", 10}},
         .cells = {{0, "NOME", "Título a Receber Manual Reprovado"}}},
        {.label = "conversion write-off type",
         .sql = tipoBaixaConversao,
         .params = {{"codigo_tipo_baixa", 3}},
         .rows = 1,
         .cells = {{0, "Código", "3"}, {0, "RECEBER", "1"}, {0, "TIPO", "V"}},
         .check = [](Connection&, const Result& r) { EXPECT_EQ(r.columns.value(0).name, "Código"); }},
        {.label = "write-off type not for receivables",
         .sql = tipoBaixaConversao,
         .params = {{"codigo_tipo_baixa", 9}},
         .cells = {{0, "RECEBER", "0"}, {0, "TIPO", "B"}}},
        {.label = "occurrence of the fixed-day control",
         .sql = ocorrencia,
         .params = {{"ID_OCORRENCIA_PAGAR", 2}},
         .rows = 1,
         .cells = {{0, "CAMPO_MODIFICACAO", "D"}}},
        {.label = "unknown occurrence", .sql = ocorrencia, .params = {{"ID_OCORRENCIA_PAGAR", 9}}, .rows = 0},
        {.label = "fixed days of the company",
         .sql = diasFixos,
         .params = {{"CODIGO_EMPRESA", 1}},
         .rows = 3},
        {.label = "company without fixed days",
         .sql = diasFixos,
         .params = {{"CODIGO_EMPRESA", 2}},
         .rows = 0},
        {.label = "withdrawal instruction of the sales parameters",
         .sql = instrucaoVenda,
         .params = {{"codigo_empresa", 1.0}},
         .rows = 1,
         .cells = {{0, "CODIGO_INSTRUCAO_CANCELAMENTO", "2"}, {0, "DESCRICAO", "Pedido de Baixa"}}},
        {.label = "company without sales parameters",
         .sql = instrucaoVenda,
         .params = {{"codigo_empresa", 3.0}},
         .rows = 0},
        {.label = "agreement write-off type, receivables",
         .sql = acordo("RECEBER"),
         .params = {{"1", "8"}},
         .rows = 1,
         .cells = {{0, "DESCRICAO", "Acordo Comercial - Receber"}}},
        {.label = "a payables type for receivables",
         .sql = acordo("RECEBER"),
         .params = {{"1", "9"}},
         .rows = 0},
        {.label = "agreement write-off type, payables",
         .sql = acordo("PAGAR"),
         .params = {{"1", "12"}},
         .rows = 1,
         .cells = {{0, "DESCRICAO", "Negociação de Dívida com Fornecedor"}}},
        {.label = "a conversion type is no agreement type",
         .sql = acordo("PAGAR"),
         .params = {{"1", "3"}},
         .rows = 0},
        {.label = "detail screen: rejection text of process 9 is valid",
         .sql = autoTextoValido,
         .params = {{"ID_PROCESSO_NOTIFICACAO", 9}, {"ID_AUTO_TEXTO", 11}},
         .rows = 1},
        {.label = "detail screen: a delinquency text is no rejection text",
         .sql = autoTextoValido,
         .params = {{"ID_PROCESSO_NOTIFICACAO", 9}, {"ID_AUTO_TEXTO", 1}},
         .rows = 0},
    });
}
