// Statements behind the code edits of the financial parameters screens: each search list as the search
// dialog wraps it (with a word search where the edit preselects one), the exit checks' look-ups, and the
// searches and checks of the commitment, closing and factoring forms.
#include "corpus.h"
#include "edicao.h"

using namespace corpus;

namespace {

// The global look-up routine's statement.
QString busca(const char* tabela, const char* campo, const char* chave, const QString& condicao = QString()) {
    // Table, column and key names are pasted into the text, while the value looked up is bound as
    // :1, which the cases pass under the name "1". The arguments come as table, field, key, but
    // the field fills %1 and the table %2. For example, ("VORTA_FIN.INDICE", "DESCRICAO",
    // "CODIGO_INDICE") gives SELECT DESCRICAO FROM VORTA_FIN.INDICE WHERE CODIGO_INDICE = :1.
    QString s = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = :1")
                    .arg(QLatin1String(campo), QLatin1String(tabela), QLatin1String(chave));
    // The parentheses keep an OR inside the condition from escaping the key test, because AND
    // binds tighter than OR in SQL; condicaoConta has such an OR. The condition is added after
    // arg() has run, so its text is not searched for place markers. An empty condition adds
    // nothing, and the look-up then goes by the key alone.
    if (!condicao.isEmpty()) s += QStringLiteral("\nAND (") + condicao + ')';
    return s;
}

// The condition of the ledger-account exit check, formatted for a company.
QString condicaoConta(int empresa) {
    // One arg() call fills both %1 markers with the same company. For company 1 the condition
    // accepts accounts of company 1 itself and of the companies that vorta_fis.filial pairs with 1
    // as codigo_empresa_filial. That second arm is what lets account 420106, held by the branch,
    // be described for company 1.
    return QStringLiteral("(    (codigo_empresa = %1)\n"
                          "  OR (codigo_empresa IN (SELECT e.codigo_empresa\n"
                          "                           FROM vorta_fis.filial e\n"
                          "                          WHERE e.codigo_empresa_filial = %1))\n"
                          ")")
        .arg(empresa);
}

// Ledger accounts of the last level of a company or its branches (the search of the account edits).
QString pesquisaContas(int empresa) {
    // The parentheses around the two company tests are needed because the last-level test follows
    // with AND; without them it would apply to the branch arm alone and parent accounts of the
    // company itself would be listed. The two spaces that open the description title belong to the
    // column name, so a word search on this list has to quote the title with them.
    return QStringLiteral("SELECT CONTA \"Conta Contábil\", DESCRICAO \"  Descrição\"\n"
                          "  FROM VORTA_FIS.CONTA_CONTABIL\n"
                          " WHERE (codigo_empresa = %1\n"
                          "        OR codigo_empresa IN (SELECT e.codigo_empresa FROM vorta_fis.filial e\n"
                          "                               WHERE e.codigo_empresa_filial = %1))\n"
                          "   AND vorta_fis.pkg_conta_contabil.possui_filhos(codigo_conta_contabil) = 0")
        .arg(empresa);
}

// The commitment list, continued under the unified chart of accounts by the company's leaf accounts.
QString pesquisaEmpenho(const char* inner, int empresaUnificado) {
    // The list becomes the inline view X, whose columns are the quoted titles of the inner
    // statement; it must therefore have one called "Código" for the join below. The inner text
    // holds accented titles as UTF-8 bytes, so it is converted with fromUtf8 and not as Latin-1,
    // which would garble them.
    QString s = QStringLiteral(" SELECT X.* FROM( ") + QString::fromUtf8(inner) + QStringLiteral(" )X");
    // Zero means that the unified chart is not in use, and the wrapped list is returned as it is.
    // With a company, a commitment stays only when its code equals the number of a last-level
    // account of that company or its branches. Company 1 keeps the 9 commitments of the plain
    // list, while company 2 keeps 3. The OR stands in parentheses so that the join and the
    // last-level test apply to both of its arms.
    if (empresaUnificado > 0)
        s += QStringLiteral(", vorta_fis.conta_contabil cc\n"
                            "WHERE x.\"Código\" = cc.conta\n"
                            "  AND (cc.codigo_empresa = %1\n"
                            "       OR codigo_empresa IN (SELECT e.codigo_empresa FROM vorta_fis.filial e\n"
                            "                              WHERE e.codigo_empresa_filial = %1))\n"
                            "AND vorta_fis.pkg_conta_contabil.possui_filhos(cc.codigo_conta_contabil) = 0")
                 .arg(empresaUnificado);
    return s;
}

// Both filters matter for what is offered: 420103 is deactivated and 420104 is not of the
// financial kind, so neither belongs to this list. The description title starts with two spaces.
const char* kEmpenhoDetalhe = "SELECT /*PRG #4087*/ CODIGO_EMPENHO \"Código\", DESCRICAO \"  Descrição\" "
                              "FROM VORTA_GER.EMPENHO WHERE ativo = 1 AND tipo_empenho_financeiro = 1";
// Same filters as kEmpenhoDetalhe, but the description title has no leading spaces, so the two
// lists differ in the name of their second column.
const char* kEmpenhoForm = "SELECT CODIGO_EMPENHO \"Código\", DESCRICAO \"Descrição\" "
                           "FROM VORTA_GER.EMPENHO WHERE ATIVO = 1 AND TIPO_EMPENHO_FINANCEIRO = 1";

// Filters on the title of the list and not on the table's column, so it fits lists whose title is
// exactly "Descrição", with no leading spaces. The quotes are required because the title has mixed
// case. Since the column side is put in capitals, the word bound to PESQUISA must be in capitals
// as well, as in %ACORDO%.
const QString kUpper2 = QStringLiteral("Upper(\"Descrição\")");

} // namespace

TEST(Corpus, ParametrosPesquisas) {
    // The description title is written without accents and with two leading spaces. The first case
    // checks it through the column name, because a changed title would alter what the search shows
    // and what a word search must quote.
    const QString instrucao =
        pesquisa("SELECT /*PRG #4087*/ CODIGO_INSTRUCAO_COBRANCA \"Código\", DESCRICAO \"  Descricao\" "
                 "FROM VORTA_FIN.INSTRUCAO_COBRANCA");
    // This text is already wrapped by pesquisa, and palavra then puts the word condition on top of
    // it. The filter receber = 1 makes it the receivables list; the payables case has the same
    // statement with pagar = 1.
    const QString tipoBaixaAcordo = pesquisa("SELECT /*PRG #4087*/ codigo_tipo_baixa \"Código\", descricao "
                                             "\"Descrição\" FROM vorta_fin.tipo_baixa "
                                             "WHERE TIPO IN ('B', 'N') AND receber = 1");
    // The order is part of the inner statement, and the wrapped list must still come in id order.
    // The process is fixed at 1 here, while the rejection check further down asks for process 9
    // and so refuses text 2.
    const QString autoTexto =
        pesquisa(lines({"SELECT ATXT.ID_AUTO_TEXTO \"Código\",", "       ATXT.NOME \"Descrição\",",
                        "       ATXT.ASSUNTO \"Assunto\"", "  FROM VORTA.AUTO_TEXTO ATXT",
                        " WHERE ATXT.ID_PROCESSO_NOTIFICACAO = 1", " ORDER BY ATXT.ID_AUTO_TEXTO ASC"}));
    // Left unwrapped on purpose of use: one case wraps it as it stands, another first appends a
    // condition on c.numero_conta. The text must therefore end inside its WHERE clause, and the
    // condition must be added before pesquisa, since the alias c cannot be reached from outside
    // the wrapped statement.
    const QString contaCorrente =
        lines({"SELECT NUMERO_CONTA \"Número Conta\",", "       c.nome \"Nome\",",
               "       a.nome \"Agência\",", "       C.SEQUENCIAL_CONTA_CORRENTE \"ID\"",
               "  FROM VORTA_FIN.CONTA_CORRENTE c, VORTA_FIN.AGENCIA a",
               " WHERE c.sequencial_agencia = a.sequencial_agencia", "   AND c.ativa = 'S'"});
    // Reads an account by its key together with its agency and bank. The three tables each have a
    // column nome, so the aliases nome_conta, nome_banco and nome_agencia are needed to tell them
    // apart in the result. The last line demands an active account, so key 9 gives no row although
    // the key is looked up directly.
    const QString qConta = lines({
        "select C.sequencial_conta_corrente, C.numero_conta, C.nome nome_conta,",
        "       B.codigo_banco, B.nome nome_banco, A.codigo_agencia, A.nome nome_agencia, "
        "A.sequencial_agencia",
        "  from vorta_fin.conta_corrente C, vorta_fin.agencia A, vorta_fin.banco B",
        " where C.sequencial_conta_corrente = :sequencial_conta_corrente",
        "   and A.sequencial_agencia = C.sequencial_agencia",
        "   and B.codigo_banco = A.codigo_banco",
        "and C.ativa              = 'S'",
    });
    // Has no test on ativa, unlike the list and the account row, so inactive number 11223 still
    // counts as 1. COUNT without grouping returns one row in any event: an unknown number is seen
    // as QTDE 0, not as an empty result. The value separates three situations, none, one or
    // several accounts with the typed number, and the look-up of the key by number is meaningful
    // for exactly one.
    const QString contaCount =
        lines({"SELECT COUNT(1) QTDE", "  FROM VORTA_FIN.CONTA_CORRENTE C, VORTA_FIN.AGENCIA A",
               " WHERE C.SEQUENCIAL_AGENCIA = A.SEQUENCIAL_AGENCIA", "   AND C.NUMERO_CONTA = :CONTA"});
    // Permission is returned as a column, while visibility is a condition. An instruction the user
    // may not use therefore still gives a row, with PERMISSAO_USUARIO 0 as for code 10, whereas
    // one that is not visible, such as 80, gives none. The two refusals can be told apart this
    // way; the search list, by contrast, filters on both.
    const QString instrucaoRetirada = lines(
        {"SELECT tipo_complemento, descricao, complemento tem_complemento, "
         "VORTA_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(CODIGO_INSTRUCAO_COBRANCA) PERMISSAO_USUARIO ",
         "  FROM Vorta_Fin.Instrucao_Cobranca", " WHERE codigo_instrucao_cobranca = :codigo",
         "   AND visivel_titulo_receber    = 1"});
    // Both flags are returned rather than filtered, so the reason for refusing a code stays
    // visible: 420103 gives 0 and 1 (deactivated), 420104 gives 1 and 0 (not for finance), and 999
    // gives no row (unknown).
    const QString empenhoAtivo =
        lines({" Select /*PRG #4087*/ ativo, tipo_empenho_financeiro from vorta_ger.empenho ",
               " where codigo_empenho = :codigo_empenho"});
    // A template: %1 takes the letter of the field that the instruction modifies, inside the SQL
    // quotes. arg() returns a new string and leaves this one unchanged, so both cases can fill it.
    // It has to be filled before pesquisa wraps it. With D the list holds instruction 6, with O it
    // holds 31.
    const QString instrucaoPdv = QStringLiteral(
        "SELECT CODIGO_INSTRUCAO_COBRANCA \"Código\", DESCRICAO \"  Descricao\" FROM "
        "VORTA_FIN.INSTRUCAO_COBRANCA IC "
        "WHERE IC.ATUALIZA_TITULO = 1 AND IC.CAMPO_MODIFICACAO = '%1' AND IC.TIPO_MODIFICACAO = 'U'");

    // A list and the check of a typed code may filter differently, and the cases fix both sides.
    // Cost objects are listed when active, but the check describes code 6 without asking for that.
    // Where busca receives a condition, a code that exists can still be refused by giving no row:
    // write-off 11 fails the full-return condition and instruction 31 fails the one for field D.
    // Copying a list's filter into its check, or dropping one, would change which codes are
    // accepted.
    runCases({
        // Family 1: list and description.
        {.label = "instructions list",
         .sql = instrucao,
         .rows = 19,
         .check = [](Connection&, const Result& r) { EXPECT_EQ(r.columns.value(1).name, "  Descricao"); }},
        {.label = "instruction description",
         .sql = busca("VORTA_FIN.INSTRUCAO_COBRANCA", "DESCRICAO", "CODIGO_INSTRUCAO_COBRANCA"),
         .params = {{"1", "1"}},
         .cells = {{0, "DESCRICAO", "Entrada de Título"}}},
        {.label = "instruction that does not exist",
         .sql = busca("VORTA_FIN.INSTRUCAO_COBRANCA", "DESCRICAO", "CODIGO_INSTRUCAO_COBRANCA"),
         .params = {{"1", "999"}},
         .rows = 0},
        {.label = "companies the user may use",
         .sql = pesquisa(
             "SELECT CODIGO_EMPRESA \"Código\", RAZAO_SOCIAL \"Razão Social\" FROM VORTA_FIS.EMPRESA "
             "WHERE VORTA.PERMISSAO_EMPRESA(EMPRESA.CODIGO_EMPRESA) = 1"),
         .rows = 3,
         .check =
             [](Connection&, const Result& r) {
                 // Company 4 exists, as the list of local companies below has four rows, but
                 // PERMISSAO_EMPRESA drops it here. The next case runs the same statement as
                 // another user and gets two rows, so the result depends on who is connected and
                 // not on the text alone.
                 EXPECT_EQ(column(r, "Código"), QStringList({"1", "2", "3"}));
             }},
        {.label = "companies of the consultation user",
         .sql = pesquisa(
             "SELECT CODIGO_EMPRESA \"Código\", RAZAO_SOCIAL \"Razão Social\" FROM VORTA_FIS.EMPRESA "
             "WHERE VORTA.PERMISSAO_EMPRESA(EMPRESA.CODIGO_EMPRESA) = 1"),
         .rows = 2,
         .user = kConsulta},
        {.label = "title species list",
         .sql = pesquisa(
             "SELECT CODIGO_ESPECIE \"Código\", DESCRICAO \"Descrição\" FROM VORTA_FIN.ESPECIE_TITULO"),
         .rows = 10},
        {.label = "species description by its text code",
         .sql = busca("VORTA_FIN.ESPECIE_TITULO", "DESCRICAO", "CODIGO_ESPECIE"),
         .params = {{"1", "NP"}},
         .cells = {{0, "DESCRICAO", "Nota Promissória"}}},
        {.label = "bank histories list",
         .sql = pesquisa("SELECT codigo_historico_bancario \"Código\", descricao \"Descrição\" FROM "
                         "VORTA_FIN.Historico_Bancario"),
         .rows = 23},
        {.label = "cheque-change history description",
         .sql = busca("vorta_fin.historico_bancario", "descricao", "codigo_historico_bancario"),
         .params = {{"1", "18"}},
         .cells = {{0, "DESCRICAO", "Troco de Cheque"}}},
        {.label = "write-off types list",
         .sql = pesquisa(
             "SELECT CODIGO_TIPO_BAIXA \"Código\", DESCRICAO \"  Descricao\" FROM VORTA_FIN.TIPO_BAIXA"),
         .rows = 12},
        {.label = "legal write-off description",
         .sql = busca("VORTA_FIN.tipo_baixa", "descricao", "codigo_TIPO_BAIXA"),
         .params = {{"1", "5"}},
         .cells = {{0, "DESCRICAO", "Cobrança Jurídica"}}},
        {.label = "full-return write-off types must exist",
         .sql = "Select /*PRG #4087*/ 1 from vorta_fin.tipo_baixa where receber = 0 and pagar = 0 and "
                "gerar_estorno_comissao = 0 ",
         .rows = 1},
        {.label = "full-return write-off list",
         .sql = pesquisa(
             "SELECT codigo_tipo_baixa \"Código\", descricao \"Descrição\" FROM vorta_fin.tipo_baixa "
             "WHERE receber = 0 AND pagar = 0 AND gerar_estorno_comissao = 0"),
         .rows = 1,
         .cells = {{0, "Código", "4"}}},
        {.label = "full-return write-off refused when it reverses commission",
         .sql = busca("VORTA_FIN.tipo_baixa", "DESCRICAO", "codigo_tipo_baixa",
                      "receber = 0 and pagar = 0 and gerar_estorno_comissao = 0"),
         .params = {{"1", "11"}},
         .rows = 0},
        {.label = "advance occurrences",
         .sql = pesquisa("SELECT ID_OCORRENCIA_PAGAR \"Código\", DESCRICAO \"  Descrição\" FROM "
                         "VORTA_FIN.OCORRENCIA_PAGAR"),
         .rows = 5},
        {.label = "budget cost objects, active only",
         .sql = pesquisa("SELECT O.CODIGO_OBJETO_CUSTO \"Código\", O.DESCRICAO \"Objeto de Custo\" FROM "
                         "VORTA_GER.OBJETO_CUSTO O WHERE O.ATIVO = 1"),
         .rows = 5},
        {.label = "budget cost object check has no active filter",
         .sql = busca("VORTA_GER.OBJETO_CUSTO", "DESCRICAO", "CODIGO_OBJETO_CUSTO"),
         .params = {{"1", "6"}},
         .rows = 1},
        {.label = "conversion write-off list",
         .sql = pesquisa(
             "SELECT codigo_tipo_baixa \"Código\", descricao \"Descrição\" FROM vorta_fin.tipo_baixa "
             "WHERE receber = 1 AND tipo = 'V'"),
         .rows = 1},
        {.label = "conversion write-off check refuses a factoring type",
         .sql =
             busca("VORTA_FIN.tipo_baixa", "DESCRICAO", "codigo_tipo_baixa", "receber = 1 and tipo = 'V' "),
         .params = {{"1", "7"}},
         .rows = 0},
        // Family 2: check and refuse.
        {.label = "agreement write-off list, receivables", .sql = tipoBaixaAcordo, .rows = 4},
        {.label = "agreement write-off list, contains on the description",
         .sql = palavra(tipoBaixaAcordo, kUpper2, "LIKE :PESQUISA"),
         .params = {{"PESQUISA", "%ACORDO%"}},
         .rows = 1,
         .cells = {{0, "Código", "8"}}},
        {.label = "agreement write-off list, payables",
         .sql = pesquisa("SELECT /*PRG #4087*/ codigo_tipo_baixa \"Código\", descricao \"Descrição\" FROM "
                         "vorta_fin.tipo_baixa WHERE TIPO IN ('B', 'N') AND pagar = 1"),
         .rows = 4},
        {.label = "agreement history",
         .sql = busca("VORTA_FIN.HISTORICO_BANCARIO", "DESCRICAO", "CODIGO_HISTORICO_BANCARIO"),
         .params = {{"1", "19"}},
         .cells = {{0, "DESCRICAO", "Acordo Comercial - Recebimento"}}},
        {.label = "indices, contains on the description",
         .sql = palavra(
             pesquisa("SELECT codigo_indice \"Código\", descricao \"Descrição\" FROM vorta_fin.indice"),
             kUpper2, "LIKE :PESQUISA"),
         .params = {{"PESQUISA", "%ÍNDICE%"}},
         .rows = 2},
        {.label = "index description",
         .sql = busca("VORTA_FIN.INDICE", "DESCRICAO", "CODIGO_INDICE"),
         .params = {{"1", "3"}},
         .cells = {{0, "DESCRICAO", "Certificado de Depósito Interbancário"}}},
        {.label = "default write-off of duplicate discount",
         .sql = pesquisa("SELECT TB.CODIGO_TIPO_BAIXA \"Código\", TB.DESCRICAO \"Descrição\" FROM "
                         "VORTA_FIN.TIPO_BAIXA TB WHERE TB.TIPO = 'N' AND TB.RECEBER = 1"),
         .rows = 2},
        {.label = "default write-off check",
         .sql =
             busca("VORTA_FIN.TIPO_BAIXA", "DESCRICAO", "CODIGO_TIPO_BAIXA", " TIPO = 'N' AND RECEBER = 1 "),
         .params = {{"1", "1"}},
         .rows = 0},
        {.label = "due-date instruction of point-of-sale members",
         .sql = pesquisa(instrucaoPdv.arg("D")),
         .rows = 1,
         .cells = {{0, "Código", "6"}}},
        {.label = "original due-date instruction",
         .sql = pesquisa(instrucaoPdv.arg("O")),
         .rows = 1,
         .cells = {{0, "Código", "31"}}},
        {.label = "due-date instruction check refuses the original one",
         .sql = busca("VORTA_FIN.INSTRUCAO_COBRANCA", "DESCRICAO", "CODIGO_INSTRUCAO_COBRANCA",
                      "ATUALIZA_TITULO = 1 AND CAMPO_MODIFICACAO = 'D' AND TIPO_MODIFICACAO = 'U'"),
         .params = {{"1", "31"}},
         .rows = 0},
        {.label = "fixed-day occurrences",
         .sql = pesquisa(
             "SELECT OP.ID_OCORRENCIA_PAGAR \"Código\", OP.DESCRICAO \"Descrição\" FROM "
             "VORTA_FIN.OCORRENCIA_PAGAR OP WHERE OP.TIPO_COMPLEMENTO = 'D' AND OP.CAMPO_MODIFICACAO = 'D'"),
         .rows = 2},
        {.label = "fixed-day occurrence check",
         .sql = busca("VORTA_FIN.OCORRENCIA_PAGAR", "DESCRICAO", "ID_OCORRENCIA_PAGAR",
                      "TIPO_COMPLEMENTO = 'D'  AND CAMPO_MODIFICACAO = 'D'"),
         .params = {{"1", "4"}},
         .rows = 0},
        // Family 3: ledger accounts.
        {.label = "leaf accounts of company 1 and its branch",
         .sql = pesquisa(pesquisaContas(1)),
         .rows = 24},
        {.label = "leaf accounts of company 2", .sql = pesquisa(pesquisaContas(2)), .rows = 10},
        {.label = "boleto interest account, contains on the description",
         .sql = palavra(pesquisa(pesquisaContas(1)), "Upper(\"  Descrição\")", "LIKE :PESQUISA"),
         .params = {{"PESQUISA", "%JUROS%"}},
         .rows = 2},
        {.label = "account of the branch described for the company",
         .sql = busca("VORTA_FIS.CONTA_CONTABIL", "DESCRICAO", "CONTA", condicaoConta(1)),
         .params = {{"1", "420106"}},
         .rows = 1,
         .cells = {{0, "DESCRICAO", "Despesas Locais da Filial Campinas"}}},
        {.label = "empty account edit looked up as 0",
         .sql = busca("VORTA_FIS.CONTA_CONTABIL", "DESCRICAO", "CONTA", condicaoConta(1)),
         .params = {{"1", "0"}},
         .rows = 0},
        // Family 4: message texts.
        {.label = "delinquency texts in id order",
         .sql = autoTexto,
         .rows = 3,
         .check =
             [](Connection&, const Result& r) {
                 // Compares the whole column, so both the order and the set of texts must match;
                 // the ORDER BY inside the wrapped statement is what this case is about.
                 EXPECT_EQ(column(r, "Código"), QStringList({"1", "2", "3"}));
             }},
        {.label = "delinquency texts ending with a word",
         .sql = palavra(autoTexto, kUpper2, "LIKE :PESQUISA"),
         .params = {{"PESQUISA", "%AVISO"}},
         .rows = 2},
        {.label = "rejection text check with its process",
         .sql = busca("VORTA.AUTO_TEXTO", "NOME", "ID_AUTO_TEXTO", "ID_PROCESSO_NOTIFICACAO = 9"),
         .params = {{"1", "2"}},
         .rows = 0},
        {.label = "payables rejection text check has no process condition",
         .sql = busca("VORTA.AUTO_TEXTO", "NOME", "ID_AUTO_TEXTO"),
         .params = {{"1", "2"}},
         .rows = 1},
        // Family 5: agreement bank accounts.
        {.label = "active bank accounts", .sql = pesquisa(contaCorrente), .rows = 8},
        {.label = "bank accounts of a typed number",
         .sql = pesquisa(contaCorrente + "\n   AND c.numero_conta = :NUMERO_CONTA"),
         .params = {{"NUMERO_CONTA", "45678"}},
         .rows = 1,
         .cells = {{0, "ID", "2"}}},
        {.label = "count counts an inactive account",
         .sql = contaCount,
         .params = {{"CONTA", "11223"}},
         .cells = {{0, "QTDE", "1"}}},
        {.label = "count of homonymous accounts",
         .setup =
             [](Connection& c) {
                 // Adds a second account with the number 45678, which account 2 already has, so
                 // the count goes from 1 to 2. The agency given must exist, because the count
                 // joins accounts to agencies and a row without a match would not be counted. A
                 // number can thus belong to more than one account, and the key is what identifies
                 // one.
                 c.execute(
                     "INSERT INTO VORTA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, SEQUENCIAL_AGENCIA, "
                     "CODIGO_EMPRESA, NUMERO_CONTA, DIGITO, NOME, ATIVA) VALUES (91, 3, 1, 45678, '2', "
                     "'Bradesco Homônima', 'S')");
             },
         .sql = contaCount,
         .params = {{"CONTA", "45678"}},
         .cells = {{0, "QTDE", "2"}}},
        {.label = "count of an unknown number",
         .sql = contaCount,
         .params = {{"CONTA", "99999"}},
         .cells = {{0, "QTDE", "0"}}},
        {.label = "key of a single account",
         .sql = busca("VORTA_FIN.CONTA_CORRENTE", "SEQUENCIAL_CONTA_CORRENTE", "NUMERO_CONTA"),
         .params = {{"1", "56789"}},
         .cells = {{0, "SEQUENCIAL_CONTA_CORRENTE", "1"}}},
        {.label = "account row",
         .sql = qConta,
         .params = {{"sequencial_conta_corrente", 2}},
         .rows = 1,
         .cells = {{0, "NOME_CONTA", "Itaú Conta Movimento"},
                   {0, "CODIGO_AGENCIA", "912"},
                   {0, "NOME_BANCO", "Itaú Unibanco S.A."}}},
        {.label = "inactive account row is empty",
         .sql = qConta,
         .params = {{"sequencial_conta_corrente", 9}},
         .rows = 0},
        // Single look-ups.
        {.label = "conversion commitments", .sql = pesquisa(pesquisaEmpenho(kEmpenhoDetalhe, 0)), .rows = 9},
        {.label = "conversion commitments under the unified chart, company 1",
         .sql = pesquisa(pesquisaEmpenho(kEmpenhoDetalhe, 1)),
         .rows = 9},
        {.label = "conversion commitments under the unified chart, company 2",
         .sql = pesquisa(pesquisaEmpenho(kEmpenhoDetalhe, 2)),
         .rows = 3},
        {.label = "deactivated commitment, its state and kind",
         .sql = empenhoAtivo,
         .params = {{"codigo_empenho", "420103"}},
         .cells = {{0, "ATIVO", "0"}, {0, "TIPO_EMPENHO_FINANCEIRO", "1"}}},
        {.label = "commitment not for finance",
         .sql = empenhoAtivo,
         .params = {{"codigo_empenho", "420104"}},
         .cells = {{0, "ATIVO", "1"}, {0, "TIPO_EMPENHO_FINANCEIRO", "0"}}},
        {.label = "unknown commitment",
         .sql = empenhoAtivo,
         .params = {{"codigo_empenho", "999"}},
         .rows = 0},
        {.label = "withdrawal instructions visible and allowed to the user",
         .sql = pesquisa("SELECT codigo_instrucao_cobranca \"Código\", descricao \"Descrição\" FROM "
                         "VORTA_FIN.Instrucao_Cobranca WHERE visivel_titulo_receber = 1 AND "
                         "vorta_fin.pkg_instrucao_cobranca.permissao_usuario(codigo_instrucao_cobranca) = 1"),
         .rows = 17},
        {.label = "withdrawal instruction the user may not use",
         .sql = instrucaoRetirada,
         .params = {{"codigo", 10}},
         .rows = 1,
         .cells = {{0, "PERMISSAO_USUARIO", "0"},
                   {0, "DESCRICAO", "Sustar Protesto e Baixar Título"},
                   {0, "TEM_COMPLEMENTO", "0"}}},
        {.label = "withdrawal instruction allowed",
         .sql = instrucaoRetirada,
         .params = {{"codigo", 2}},
         .cells = {{0, "PERMISSAO_USUARIO", "1"}}},
        {.label = "internal instruction is not visible",
         .sql = instrucaoRetirada,
         .params = {{"codigo", 80}},
         .rows = 0},
        {.label = "local companies ordered by code",
         .sql = pesquisa(
             "select e.codigo_empresa \"Código\", e.razao_social \"Razão Social\" from vorta_fis.empresa e",
             "Código"),
         .rows = 4,
         .cells = {{3, "Código", "4"}}},
        {.label = "payment-difference species ordered",
         .sql = pesquisa("SELECT et.codigo_especie \"Código\", et.descricao \"Descrição\" FROM "
                         "vorta_fin.especie_titulo et ORDER BY et.codigo_especie ASC"),
         .rows = 10,
         .cells = {{0, "Código", "BOL"}, {9, "Código", "RC"}}},
        {.label = "duplicate registration species",
         .sql = pesquisa(
             "SELECT codigo_especie \"Código\", descricao \" Descrição\" FROM vorta_fin.especie_titulo"),
         .rows = 10,
         .check = [](Connection&, const Result& r) { EXPECT_EQ(r.columns.value(1).name, " Descrição"); }},
    });
}

TEST(Corpus, ParametrosFormularios) {
    // Offers active entities and sorts by name inside the wrapped statement. The exit check has no
    // such filter, so inactive code 1007 is not in this list but is still accepted when typed. The
    // second title is "Nome", so the word search below has to quote that title in place of
    // kUpper2.
    const QString entidades =
        pesquisa("SELECT CODIGO_ENTIDADE \"Código\", NOME \"Nome\" FROM vorta_ven.entidade e "
                 "WHERE ATIVA = 1 order by nome");
    // Collects one SELECT from dual per entry; joining them with union all gives a single
    // statement and needs no text after the last entry.
    QStringList dias;
    // Stops at 29, so the list has no entry for day 30. One arg() call fills both markers, giving
    // for 5 the number 5 as code and the text '5' as description. The quotes matter: union all
    // needs the same type in a column throughout, and the last entry has words there.
    for (int d = 1; d <= 29; ++d)
        dias << QStringLiteral("select %1 codigo, '%1' descricao from dual").arg(d);
    // Day 31 stands for the last day of the month and is shown in words. It is the thirtieth
    // entry, at index 29, just after day 29 at index 28, which is what the case below checks.
    dias << QStringLiteral("select 31 codigo, 'Último Dia Mês' descricao from dual");
    // NOT EXISTS leaves out the companies already linked to the record that fills %1. The test on
    // ID_PARAMETRO stays inside the subquery, so a link to one record does not hide the company
    // from another. Of the four factoring companies, record 1 has two linked and is offered the
    // other two, while record 2 has no links and is offered four.
    const QString factoring = QStringLiteral(
        " SELECT FCT.CODIGO_FACTORING \"Código\", FCT.RAZAO_SOCIAL \"Nome\" FROM VORTA_FIN.FACTORING FCT "
        "WHERE NOT EXISTS (SELECT 1 FROM VORTA_FIN.DESCONTO_DUPLICATA_FACTORING DP_FACT "
        "WHERE DP_FACT.CODIGO_FACTORING = FCT.CODIGO_FACTORING AND DP_FACT.ID_PARAMETRO = %1)");

    // These forms reuse busca and pesquisaEmpenho, so a change to either helper alters the
    // statements of both tests. The user types an entity code but rows are stored with the entity
    // key, hence the look-up that turns 1003 into 3. The write-off check repeats the condition of
    // its list: type 12 gives no row because it does not meet both TIPO = 'N' and RECEBER = 1.
    runCases({
        {.label = "commitments of the commitment form",
         .sql = pesquisa(pesquisaEmpenho(kEmpenhoForm, 0)),
         .rows = 9},
        {.label = "commitments of the commitment form under the unified chart, company 2",
         .sql = pesquisa(pesquisaEmpenho(kEmpenhoForm, 2)),
         .rows = 3,
         .check =
             [](Connection&, const Result& r) {
                 // Of the nine commitments in the plain list, these three have a code that is also
                 // the number of a last-level account of company 2 or its branches. The comparison
                 // covers the order too.
                 EXPECT_EQ(column(r, "Código"), QStringList({"210101", "410101", "410103"}));
             }},
        {.label = "commitment description",
         .sql = busca("VORTA_GER.EMPENHO", "DESCRICAO", "CODIGO_EMPENHO"),
         .params = {{"1", "420101"}},
         .cells = {{0, "DESCRICAO", "Aluguéis"}}},
        {.label = "day list ends with the last day of the month",
         .sql = dias.join("\nunion all\n"),
         .rows = 30,
         .cells = {{0, "CODIGO", "1"},
                   {28, "DESCRICAO", "29"},
                   {29, "CODIGO", "31"},
                   {29, "DESCRICAO", "Último Dia Mês"}}},
        {.label = "month list",
         .sql = "select 'A' codigo, 'Mês Atual' descricao from dual\nunion all\n"
                "select 'P' codigo, 'Próximo Mês' descricao from dual",
         .rows = 2,
         .cells = {{1, "DESCRICAO", "Próximo Mês"}}},
        {.label = "active entities by name",
         .sql = entidades,
         .rows = 7,
         .cells = {{0, "Nome", "Atacadão São João Eireli"}}},
        {.label = "entities containing a word",
         .sql = palavra(entidades, "Upper(\"Nome\")", "LIKE :PESQUISA"),
         .params = {{"PESQUISA", "%LTDA%"}},
         .rows = 4},
        {.label = "an inactive entity passes the exit check",
         .sql = busca("VORTA_VEN.ENTIDADE", "NOME", "CODIGO_ENTIDADE"),
         .params = {{"1", "1007"}},
         .cells = {{0, "NOME", "Distribuidora Antiga Ltda"}}},
        {.label = "entity key",
         .sql = busca("VORTA_VEN.ENTIDADE", "ID_ENTIDADE", "CODIGO_ENTIDADE"),
         .params = {{"1", "1003"}},
         .cells = {{0, "ID_ENTIDADE", "3"}}},
        {.label = "factoring companies not yet linked",
         .sql = pesquisa(factoring.arg(1)),
         .rows = 2,
         .check =
             [](Connection&, const Result& r) {
                 // Companies 1 and 2 are linked to record 1 and must be missing. Offering one of
                 // them again would lead to an insert that the database refuses as a duplicate.
                 EXPECT_EQ(column(r, "Código"), QStringList({"3", "4"}));
             }},
        {.label = "factoring companies of a record without links",
         .sql = pesquisa(factoring.arg(2)),
         .rows = 4},
        {.label = "write-off types of the factoring form",
         .sql = pesquisa(" SELECT TB.CODIGO_TIPO_BAIXA \"Código\", TB.DESCRICAO \"Descrição\" FROM "
                         "VORTA_FIN.TIPO_BAIXA TB WHERE TB.TIPO = 'N' AND TB.RECEBER = 1"),
         .rows = 2},
        {.label = "factoring name",
         .sql = busca("VORTA_FIN.FACTORING", "RAZAO_SOCIAL", "CODIGO_FACTORING"),
         .params = {{"1", "3"}},
         .cells = {{0, "RAZAO_SOCIAL", "Valor Antecipa Factoring Ltda"}}},
        {.label = "a payables negotiation type is not a factoring write-off",
         .sql =
             busca("VORTA_FIN.TIPO_BAIXA", "DESCRICAO", "CODIGO_TIPO_BAIXA", " TIPO = 'N' AND RECEBER = 1 "),
         .params = {{"1", "12"}},
         .rows = 0},
    });
}
