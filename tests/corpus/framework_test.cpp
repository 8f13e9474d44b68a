// Statements of the form templates: the criteria table and the rights query of the browse and detail
// templates, the filter dialog's rewrite of a browse list, and the search dialog's wrapper and word
// search over a caller's select.
#include "corpus.h"
#include "edicao.h"
#include "extrato_sql.h"

using namespace corpus;

namespace {

// The text has no bind, so the answer depends on the session program put in by setup and on the
// user the case runs as. NVL turns a missing right into 0, so a screen without a rights row still
// gives one row of zeros.
const QString kDireitos = QStringLiteral(
    "SELECT NVL(vorta.pkg_vorta.get_NO_INSERT,0) NO_INSERT, NVL(vorta.pkg_vorta.get_NO_UPDATE,0) NO_UPDATE, "
    "NVL(vorta.pkg_vorta.get_NO_DELETE,0) NO_DELETE from DUAL");

// Makes a setup step that puts the program name into the session before the statement runs. The
// lambda keeps the bare pointer, not the text, so the argument has to outlive the case; the string
// literals passed here do.
std::function<void(Connection&)> programa(const char* p) {
    return [p](Connection& c) { c.session().program = QString::fromLatin1(p); };
}

// The December statements of account 1: ids 1 (C), 2 (A, imported), 3 (D), 4 (A, no items).
Params dezembro() {
    // Both end days belong to the range. There is no FILTRO_n value in it; cases with criteria add
    // theirs through com.
    return extratoPeriodo(1, QDate(2025, 12, 1), QDate(2025, 12, 4));
}

// Takes the params by value and returns the extended copy, so a set held by the caller stays as it
// was. The names have to match the placeholders written in the criteria: "> :FILTRO_1" needs a
// FILTRO_1 here.
Params com(Params p, std::initializer_list<std::pair<QString, Value>> extra) {
    for (const auto& [k, v] : extra)
        p.set(k, v);
    return p;
}

} // namespace

// The rights cases run one statement under different programs and users, so a change in the
// expected cells comes from the session and not from the SQL.
TEST(Corpus, TemplateDireitos) {
    runCases({
        {.label = "criteria table: five typed text columns and no row",
         .sql = lines({"select  rpad(' ',2) conector,", "rpad(' ',30) campo,", "rpad(' ',15) operador,",
                       "rpad(' ',40) valor1,", "rpad(' ',40) valor2", "from dual", "where 1 = 0"}),
         .rows = 0,
         .check =
             [](Connection&, const Result& r) {
                 // The names are compared as one ordered list, so a swapped, missing or extra
                 // column fails. The aliases are written in lower case without quotes, and Oracle
                 // reports such names in upper case: conector becomes CONECTOR.
                 QStringList names;
                 for (const auto& c : r.columns) {
                     names << c.name;
                     EXPECT_EQ(c.type, vorta::server::ColumnType::Text) << c.name.toStdString();
                 }
                 EXPECT_EQ(names, QStringList({"CONECTOR", "CAMPO", "OPERADOR", "VALOR1", "VALOR2"}));
             }},
        {.label = "rights of the finance user",
         .setup = programa("F_EXTRATOBANCARIO"),
         .sql = kDireitos,
         .rows = 1,
         .cells = {{0, "NO_INSERT", "0"}, {0, "NO_UPDATE", "0"}, {0, "NO_DELETE", "0"}}},
        {.label = "rights of the consultation user",
         .setup = programa("F_PARAMETROFINANCEIRO"),
         .sql = kDireitos,
         .cells = {{0, "NO_INSERT", "1"}, {0, "NO_UPDATE", "1"}, {0, "NO_DELETE", "1"}},
         .check =
             [](Connection&, const Result& r) {
                 // The cells above are written as text, where a number 1 and a string '1' look
                 // alike; this loop checks that the values arrive as numbers.
                 for (const Value& v : r.rows.value(0)) {
                     EXPECT_TRUE(v.isNumber());
                     EXPECT_EQ(v.toInt(), 1);
                 }
             },
         .user = kConsulta},
        {.label = "rights on a screen without a rights row",
         .setup = programa("F_OUTRA_TELA"),
         .sql = kDireitos,
         .cells = {{0, "NO_INSERT", "0"}, {0, "NO_UPDATE", "0"}, {0, "NO_DELETE", "0"}},
         .user = kConsulta},
    });
}

// Criteria reach the statement as condition text plus binds, so a case needs the period params and
// a value for each placeholder it writes. The expected ids follow from the December rows: SITUACAO
// in C and D leaves 1 and 3, while C or LANCAMENTO 0 leaves 1 and 4, the one without items.
TEST(Corpus, FiltroGlobal) {
    // The nested calls below feed filtro its own output. There the second criterion reuses the
    // name FILTRO_1 with the text "A", so the number condition of the first has to be gone from
    // the statement by then.
    const QString main = extratoMainTable();
    // A criterion holds the connector, the column and the rest of the condition with its
    // placeholder. The first has an empty connector, as nothing stands before it to join.
    const QList<Criterio> maior{{"", "VALOR_DEBITO", "> :FILTRO_1"}};
    // With 1000 and %ado%, the first condition alone leaves ids 1 and 2, and the second keeps the
    // one row whose text is Conciliado.
    const QList<Criterio> maiorContendo{{"", "VALOR_DEBITO", "> :FILTRO_1"},
                                        {"AND", "DESCRICAO_SITUACAO", "LIKE :FILTRO_2"}};
    runCases({
        {.label = "stored list",
         .sql = main,
         .params = dezembro(),
         .rows = 4,
         .cells = {{0, "ID_EXTRATO_BANCARIO", "1"}, {3, "ID_EXTRATO_BANCARIO", "4"}}},
        {.label = "test statement: criteria plus AND 1 = 0, typed columns",
         .sql = filtroTeste(main, maiorContendo),
         .params = com(dezembro(), {{"FILTRO_1", 100.0}, {"FILTRO_2", "%ado%"}}),
         .rows = 0,
         .check =
             [](Connection&, const Result& r) {
                 // This has to be an ASSERT: it leaves the lambda when the column is missing,
                 // before the next line would use a negative index.
                 ASSERT_GE(r.columnIndex("VALOR_DEBITO"), 0);
                 EXPECT_EQ(r.columns[r.columnIndex("VALOR_DEBITO")].type, vorta::server::ColumnType::Number);
                 EXPECT_EQ(r.columns[r.columnIndex("DATA_MOVIMENTO")].type, vorta::server::ColumnType::Date);
                 EXPECT_EQ(r.columns[r.columnIndex("DESC_ORIGEM")].type, vorta::server::ColumnType::Text);
             }},
        {.label = "test statement without criteria",
         .sql = filtroTeste(main, {}),
         .params = dezembro(),
         .rows = 0},
        {.label = "MAIOR on a number column",
         .sql = filtro(main, maior),
         .params = com(dezembro(), {{"FILTRO_1", 1000.0}}),
         .rows = 2,
         .cells = {{0, "ID_EXTRATO_BANCARIO", "1"}, {1, "ID_EXTRATO_BANCARIO", "2"}}},
        {.label = "MAIOR and CONTENDO joined by E",
         .sql = filtro(main, maiorContendo),
         .params = com(dezembro(), {{"FILTRO_1", 1000.0}, {"FILTRO_2", "%ado%"}}),
         .rows = 1,
         .cells = {{0, "DESCRICAO_SITUACAO", "Conciliado"}}},
        {.label = "IGUAL on a date column",
         .sql = filtro(main, {{"", "DATA_MOVIMENTO", "= :FILTRO_1"}}),
         .params = com(dezembro(), {{"FILTRO_1", QDate(2025, 12, 2)}}),
         .rows = 1,
         .cells = {{0, "ID_EXTRATO_BANCARIO", "2"}, {0, "DESC_ORIGEM", "Automático"}}},
        {.label = "DENTRO with two items",
         .sql = filtro(main, {{"", "SITUACAO", "IN (:FILTRO_1, :FILTRO_2)"}}),
         .params = com(dezembro(), {{"FILTRO_1", "C"}, {"FILTRO_2", "D"}}),
         .rows = 2,
         .cells = {{0, "ID_EXTRATO_BANCARIO", "1"}, {1, "ID_EXTRATO_BANCARIO", "3"}}},
        {.label = "NULO",
         .sql = filtro(main, {{"", "DATA_CONCILIACAO", "IS NULL"}}),
         .params = dezembro(),
         .rows = 3},
        {.label = "ENTRE on a number column",
         .sql = filtro(main, {{"", "LANCAMENTO", "BETWEEN :FILTRO_1 AND :FILTRO_2"}}),
         .params = com(dezembro(), {{"FILTRO_1", 2.0}, {"FILTRO_2", 3.0}}),
         .rows = 2},
        {.label = "OU connector",
         .sql = filtro(main, {{"", "SITUACAO", "= :FILTRO_1"}, {"OR", "LANCAMENTO", "= :FILTRO_2"}}),
         .params = com(dezembro(), {{"FILTRO_1", "C"}, {"FILTRO_2", 0.0}}),
         .rows = 2,
         .cells = {{0, "ID_EXTRATO_BANCARIO", "1"}, {1, "ID_EXTRATO_BANCARIO", "4"}}},
        {.label = "a value with a quote is matched literally",
         .sql = filtro(main, {{"", "DESCRICAO_SITUACAO", "= :FILTRO_1"}}),
         .params = com(dezembro(), {{"FILTRO_1", "O'Aberto"}}),
         .rows = 0},
        {.label = "DENTRO with a text item on a number column is refused by the server",
         .sql = filtro(main, {{"", "LANCAMENTO", "IN (:FILTRO_1)"}}),
         .params = com(dezembro(), {{"FILTRO_1", "abc"}}),
         .error = "ORA-01722"},
        {.label = "filter after a title click keeps the ORDER BY at the end",
         .sql = filtro(cliqueTitulo(main, "VALOR_CREDITO"), {{"", "SITUACAO", "<> :FILTRO_1"}}),
         .params = com(dezembro(), {{"FILTRO_1", "C"}}),
         .rows = 3,
         .check =
             [](Connection&, const Result& r) {
                 // Id 1, the C statement, is filtered out, and the rest stand as 4, 3, 2: the
                 // order set by the title click, not that of the stored list, which has 1 first
                 // and 4 last.
                 EXPECT_EQ(column(r, "ID_EXTRATO_BANCARIO"), QStringList({"4", "3", "2"}));
             }},
        {.label = "a second filter replaces the first",
         .sql = filtro(filtro(main, maior), {{"", "ORIGEM", "= :FILTRO_1"}}),
         .params = com(dezembro(), {{"FILTRO_1", "A"}}),
         .rows = 1,
         .cells = {{0, "ID_EXTRATO_BANCARIO", "2"}}},
        {.label = "OK without criteria restores the stored list",
         .sql = filtro(filtro(main, maior), {}),
         .params = dezembro(),
         .rows = 4},
    });
}

// Upper or Lower is applied to the column on the server, but the bound text is used as it comes,
// so it must already be in that case: %ITAÚ% finds account 2, while %ITAú% finds nothing because
// of its small ú.
TEST(Corpus, PesquisaGlobal) {
    const QString contas = pesquisa(extratoPesquisaConta(1));
    // The active-flag case passes its extra condition inside the operator text. Since %% matches
    // any description that is not null, ATIVO = 0 alone narrows the result to the single row 6.
    const QString report = pesquisaReport(
        "SELECT 0 SEL, O.CODIGO_OBJETO_CUSTO, O.DESCRICAO, O.ATIVO FROM VORTA_GER.OBJETO_CUSTO O");
    runCases({
        {.label = "wrapped caller select",
         .sql = contas,
         .rows = 7,
         .check =
             [](Connection&, const Result& r) {
                 QStringList names;
                 for (const auto& c : r.columns)
                     names << c.name;
                 // Quoted aliases come back letter for letter instead of in upper case, so the
                 // search expressions must quote them the same way, as in Upper("Nome").
                 EXPECT_EQ(names, QStringList({"Número Conta", "Nome", "Agência", "ID"}));
             }},
        {.label = "initial order by a column alias",
         .sql = pesquisa(extratoPesquisaConta(1), " Agência "),
         .check =
             [](Connection&, const Result& r) {
                 // The alias is passed with a blank on each side and still works as the order
                 // column. The ids come out unsorted, which shows that the rows do not simply
                 // follow the ID.
                 EXPECT_EQ(column(r, "ID"), QStringList({"2", "3", "1", "6", "4", "7", "5"}));
             }},
        {.label = "Maiúsculas, Contendo",
         .sql = palavra(contas, "Upper(\"Nome\")", "LIKE :PESQUISA"),
         .params = {{"PESQUISA", "%MOVIMENTO%"}},
         .rows = 5},
        {.label = "Maiúsculas: an accented capital matches the upper-cased column",
         .sql = palavra(contas, "Upper(\"Nome\")", "LIKE :PESQUISA"),
         .params = {{"PESQUISA", "%ITAÚ%"}},
         .rows = 1,
         .cells = {{0, "ID", "2"}}},
        {.label = "Maiúsculas: a small accented letter does not match",
         .sql = palavra(contas, "Upper(\"Nome\")", "LIKE :PESQUISA"),
         .params = {{"PESQUISA", "%ITAú%"}},
         .rows = 0},
        {.label = "Minúsculas, Iniciado",
         .sql = palavra(contas, "Lower(\"Nome\")", "LIKE :PESQUISA"),
         .params = {{"PESQUISA", "bradesco%"}},
         .rows = 1,
         .cells = {{0, "ID", "3"}}},
        {.label = "Idêntico, Finalizado, case sensitive",
         .sql = palavra(contas, "\"Nome\"", "LIKE :PESQUISA"),
         .params = {{"PESQUISA", "%Conta Garantida"}},
         .rows = 1,
         .cells = {{0, "ID", "6"}}},
        {.label = "Idêntico is case sensitive",
         .sql = palavra(contas, "\"Nome\"", "LIKE :PESQUISA"),
         .params = {{"PESQUISA", "%conta garantida"}},
         .rows = 0},
        {.label = "= with a text value on a number column",
         .sql = palavra(contas, "\"ID\"", "= :PESQUISA"),
         .params = {{"PESQUISA", "3"}},
         .rows = 1},
        {.label = "< with a text that is not a number on a number column",
         .sql = palavra(contas, "\"ID\"", "< :PESQUISA"),
         .params = {{"PESQUISA", "abc"}},
         .error = "ORA-01722"},
        {.label = "a quote in the search text",
         .sql = palavra(contas, "Upper(\"Nome\")", "LIKE :PESQUISA"),
         .params = {{"PESQUISA", "%D'ÁVILA%"}},
         .rows = 0},
        {.label = "title click after a word search keeps the search",
         .sql = cliqueTitulo(palavra(contas, "Upper(\"Nome\")", "LIKE :PESQUISA"), "Número Conta"),
         .params = {{"PESQUISA", "%MOVIMENTO%"}},
         .check =
             [](Connection&, const Result& r) {
                 // Five of the seven accounts remain, as many as the same search gives without the
                 // click; ids 3 and 6 stay out.
                 EXPECT_EQ(column(r, "ID"), QStringList({"7", "2", "1", "5", "4"}));
             }},
        {.label = "a second word search replaces the first",
         .sql = palavra(palavra(contas, "Upper(\"Nome\")", "LIKE :PESQUISA"), "Upper(\"Agência\")",
                        "LIKE :PESQUISA"),
         .params = {{"PESQUISA", "%CENTRO%"}},
         .rows = 3},
        {.label = "account search restricted to a typed number",
         .sql = pesquisa(extratoPesquisaConta(1, "45678")),
         .rows = 1,
         .cells = {{0, "Nome", "Itaú Conta Movimento"}}},
        {.label = "first-generation dialog: search parameter and a descending order",
         .sql = "SELECT CODIGO_ENTIDADE, NOME FROM VORTA_VEN.ENTIDADE WHERE UPPER(NOME) LIKE :WordSearch\n"
                "ORDER BY NOME DESC /* ORDER DESC */",
         .params = {{"WordSearch", "%LTDA%"}},
         .rows = 5,
         .cells = {{0, "CODIGO_ENTIDADE", "1003"},
                   {3, "CODIGO_ENTIDADE", "1007"},
                   {4, "CODIGO_ENTIDADE", "1005"}}},
        {.label = "multi-selection wrapper with the active-flag condition",
         .sql = palavra(report, "Upper(\"DESCRICAO\")", "LIKE :PESQUISA AND ATIVO = 0 "),
         .params = {{"PESQUISA", "%%"}},
         .rows = 1,
         .cells = {{0, "CODIGO_OBJETO_CUSTO", "6"}, {0, "SEL", "0"}}},
    });
}
