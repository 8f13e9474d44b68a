// Statements of the lists kept beside a financial parameters record: each list's read statement, its
// update object (insert, modify and delete keyed on the old key), the checks run before a row is
// posted, the searches that add rows, and the server block that copies closing exceptions.
#include "corpus.h"
#include "edicao.h"

#include "globals/globals.h"
#include "parametros/regras/sqlparametros.h"

using namespace corpus;
using namespace vorta::parametros;

namespace {

// The texts as the screen sends them: its lines joined by line breaks.
QString texto(const QStringList& l) {
    // The break goes between lines only, so the text has none at its end, and an empty list gives
    // an empty string.
    return l.join('\n');
}

// These constants are filled during static initialisation, in the order written, so the functions
// called here must not count on namespace-scope objects of another source being set by then.
const QString kEmpenhos = texto(sqlEmpenhos());
const QString kDiasFixos = texto(sqlDiasFixos());
const QString kUsuarios = texto(sqlUsuarios());
const QString kFactoring = texto(sqlFactoring());
// Takes the six values that validaFechamento binds and returns the closings that share a day with
// the given period, so no row means that the period is free.
const QString kValidaFechamento = texto(sqlValidaFechamento());
// Needs the key of the row being posted beside the company and day, because that row must not
// count as its own repetition: day 15 finds row 2 when the key is 101, but nothing when the key is
// 2.
const QString kDiaRepetido = texto(sqlDiaFixoRepetido());
const QString kFactoringCadastrado = texto(sqlFactoringCadastrado());

// Reads the closings of one company, bound as codigo_empresa. The text is built again at each
// call, unlike the constants above.
QString fechamentos() {
    return texto(sqlFechamentos());
}

// Counterpart of fechamentos() for the closings that belong to an entity; exceptionsOf runs it
// after a change to see the result.
QString excecoes() {
    return texto(sqlExcecoes());
}

// The modify, insert and delete statements of an update object.
QString modifica(const UpdateTextos& u) {
    // The row is found by its old key, bound with the prefix OLD_, while the unprefixed parameters
    // carry the new values. Commitment 2, for instance, is reached through
    // OLD_ID_PARAMETROS_EMPENHO = 2 and its own key is not among the values written.
    return texto(u.modify);
}
QString insere(const UpdateTextos& u) {
    // The caller supplies the key of the new row, so it has to be drawn from the list's sequence
    // beforehand; the cases here bind 101.
    return texto(u.insert);
}
QString exclui(const UpdateTextos& u) {
    // Needs the old key and nothing else, so the cases bind a single OLD_ parameter.
    return texto(u.remove);
}

// Binds the overlap check. A zero id stands for a new row; otherwise it is the key of the row to
// leave out of the comparison. Entity 0 or null means a schedule without an entity. The last three
// arguments are plain ints, so swapping the id with a day still compiles: (1, "FC", Value(0), 2,
// 16, 31) checks days 16 to 31 and skips row 2.
Params validaFechamento(int empresa, const char* tipo, Value entidade, int id, int ini, int fim) {
    // The keys have to be the placeholder names of the statement, including dia_diafinal, which
    // differs in form from dia_inicial.
    return Params{{"codigo_empresa", empresa},          {"tipo", tipo},       {"id_entidade", entidade},
                  {"id_fechamento_comissao_frete", id}, {"dia_inicial", ini}, {"dia_diafinal", fim}};
}

// This one comes as a single text rather than a list of lines, so it does not pass through
// texto(). It is a block and returns no rows, which is why its cases look at the exceptions
// afterwards.
const QString kCopiarExcecao = sqlCopiarExcecao();

// Reads the exceptions of a company anew at each call. They come ordered by entity code, type and
// first day, and the checks below rely on that when they address rows by index.
Result exceptionsOf(Connection& c, int empresa) {
    return q(c, excecoes(), {{"codigo_empresa", empresa}});
}

} // namespace

TEST(Corpus, ParametrosListas) {
    // The expected numbers hold only if each case starts from the same stored data, whatever an
    // earlier one changed. The user insert expects 1 + 1 = 2 rows and the delete after it expects
    // 1 - 1 = 0, not 1. The key 101 can be used again and again for the same reason. A new case
    // should count from the initial rows, not from the result of its neighbour.
    runCases({
        // Commitments.
        {.label = "commitments of the record",
         .sql = kEmpenhos,
         .params = {{"ID_PARAMETRO", 1}},
         .rows = 3,
         // The list has no order of its own: the row is found by its key.
         .check =
             [](Connection&, const Result& r) {
                 const int i = findRow(r, "CODIGO_EMPENHO", "420101");
                 // ASSERT leaves the lambda here when the row is missing, so cell() is not called
                 // with a negative index.
                 ASSERT_GE(i, 0);
                 // The description is not among the values the insert statement sends; the read
                 // statement supplies it from the commitment code.
                 EXPECT_EQ(cell(r, i, "DESCRICAO_EMPENHO"), "Aluguéis");
                 EXPECT_EQ(cell(r, i, "DIAS_MINIMO_VENCIMENTO"), "5");
             }},
        {.label = "commitments re-sorted by a title click",
         .sql = cliqueTitulo(kEmpenhos, "DIAS_MINIMO_VENCIMENTO"),
         .params = {{"ID_PARAMETRO", 1}},
         .check =
             [](Connection&, const Result& r) {
                 // The order follows the days and not the codes: 420101, whose 5 days are checked
                 // in the first case, comes last although its code lies between the other two.
                 EXPECT_EQ(column(r, "CODIGO_EMPENHO"), QStringList({"410103", "420102", "420101"}));
             }},
        {.label = "rows of a record not stored yet are not listed",
         .setup =
             [](Connection& c) {
                 // The row is stored under ID_PARAMETRO 150 and the list is then read for the same
                 // 150, so the expected 0 rows show the read statement leaving the row out, not an
                 // empty table.
                 c.execute("INSERT INTO VORTA_FIN.PARAMETROS_EMPENHO (ID_PARAMETROS_EMPENHO, ID_PARAMETRO, "
                           "CODIGO_EMPENHO, DIAS_MINIMO_VENCIMENTO) VALUES (101, 150, 420101, 2)");
             },
         .sql = kEmpenhos,
         .params = {{"ID_PARAMETRO", 150}},
         .rows = 0},
        {.label = "commitment insert",
         .sql = insere(updEmpenhos()),
         .params = {{"ID_PARAMETROS_EMPENHO", 101},
                    {"ID_PARAMETRO", 2},
                    {"CODIGO_EMPENHO", 410103},
                    {"DIAS_MINIMO_VENCIMENTO", 4}},
         .affected = 1,
         .check =
             [](Connection& c, const Result&) {
                 // Reading through kEmpenhos shows that code 410103 was stored and finds its text.
                 // Row 0 is taken without a search, so this relies on the new row coming first for
                 // record 2.
                 EXPECT_EQ(cell(q(c, kEmpenhos, {{"ID_PARAMETRO", 2}}), 0, "DESCRICAO_EMPENHO"),
                           "Tarifas Bancárias");
             }},
        {.label = "commitment modify",
         .sql = modifica(updEmpenhos()),
         .params = {{"ID_PARAMETRO", 1},
                    {"CODIGO_EMPENHO", 420102},
                    {"DIAS_MINIMO_VENCIMENTO", 10},
                    {"OLD_ID_PARAMETROS_EMPENHO", 2}},
         .affected = 1},
        {.label = "commitment delete",
         .sql = exclui(updEmpenhos()),
         .params = {{"OLD_ID_PARAMETROS_EMPENHO", 3}},
         .affected = 1,
         .check =
             [](Connection& c, const Result&) {
                 // Record 1 starts with three commitments, and the old key removes one of them.
                 EXPECT_EQ(q(c, kEmpenhos, {{"ID_PARAMETRO", 1}}).rows.size(), 2);
             }},
        // Fixed due days.
        {.label = "fixed days in day order",
         .sql = kDiasFixos,
         .params = {{"CODIGO_EMPRESA", 1}},
         .rows = 3,
         .check =
             [](Connection&, const Result& r) {
                 // The days must sort as numbers; sorted as text they would come as 15, 25, 5.
                 EXPECT_EQ(column(r, "DIA_VECTO"), QStringList({"5", "15", "25"}));
             }},
        {.label = "a repeated day is found",
         .sql = kDiaRepetido,
         .params = {{"CODIGO_EMPRESA", 1}, {"DIA_VECTO", 15}, {"ID_PARAMETROS_DIAS_FIXOS_VECTO", 101}},
         .rows = 1,
         .cells = {{0, "ID_PARAMETROS_DIAS_FIXOS_VECTO", "2"}}},
        {.label = "the row itself is no repetition",
         .sql = kDiaRepetido,
         .params = {{"CODIGO_EMPRESA", 1}, {"DIA_VECTO", 15}, {"ID_PARAMETROS_DIAS_FIXOS_VECTO", 2}},
         .rows = 0},
        {.label = "fixed day insert",
         .sql = insere(updDiasFixos()),
         .params = {{"ID_PARAMETROS_DIAS_FIXOS_VECTO", 101}, {"CODIGO_EMPRESA", 1}, {"DIA_VECTO", 31}},
         .affected = 1,
         .check =
             [](Connection& c, const Result&) {
                 // The list is read again in day order, so the new 31 must stand at the end, after
                 // 25.
                 EXPECT_EQ(column(q(c, kDiasFixos, {{"CODIGO_EMPRESA", 1}}), "DIA_VECTO"),
                           QStringList({"5", "15", "25", "31"}));
             }},
        {.label = "the same day twice for a company",
         .sql = insere(updDiasFixos()),
         .params = {{"ID_PARAMETROS_DIAS_FIXOS_VECTO", 101}, {"CODIGO_EMPRESA", 1}, {"DIA_VECTO", 25}},
         .error = "ORA-00001"},
        {.label = "fixed day delete",
         .sql = exclui(updDiasFixos()),
         .params = {{"OLD_ID_PARAMETROS_DIAS_FIXOS_VECTO", 1}},
         .affected = 1},
        // Authorised users.
        {.label = "authorised users",
         .sql = kUsuarios,
         .params = {{"id_parametro", 1}},
         .rows = 1,
         .cells = {{0, "USUARIO", "FINANCEIRO"}}},
        {.label = "employees who are database users and not yet authorised",
         .sql = pesquisa(sqlUsuariosAutorizaveis(1)),
         .rows = 2,
         .check =
             [](Connection&, const Result& r) {
                 QStringList u = column(r, "Usuário");
                 // Sorting the names first makes the comparison independent of the order in which
                 // the search returns them. FINANCEIRO must be missing, since it is already
                 // authorised for record 1.
                 u.sort();
                 EXPECT_EQ(u, QStringList({"CONSULTA", "VORTA_ADMIN"}));
             }},
        {.label = "authorised user insert",
         .sql = insere(updUsuarios()),
         .params = {{"ID_USUARIOS_AUTORIZA_VECTO", 101}, {"ID_PARAMETRO", 1}, {"USUARIO", "CONSULTA"}},
         .affected = 1,
         .check =
             [](Connection& c, const Result&) {
                 EXPECT_EQ(q(c, kUsuarios, {{"id_parametro", 1}}).rows.size(), 2);
             }},
        {.label = "authorised user delete",
         .sql = exclui(updUsuarios()),
         .params = {{"OLD_ID_USUARIOS_AUTORIZA_VECTO", 1}},
         .affected = 1,
         .check =
             [](Connection& c, const Result&) {
                 EXPECT_EQ(q(c, kUsuarios, {{"id_parametro", 1}}).rows.size(), 0);
             }},
        // Closing schedules and exceptions.
        {.label = "closing schedules with their texts",
         .sql = fechamentos(),
         .params = {{"codigo_empresa", 1}},
         .rows = 5,
         .check =
             [](Connection&, const Result& r) {
                 // The row is located by its key, so the texts below do not depend on the order of
                 // the five schedules.
                 const int row = findRow(r, "ID_FECHAMENTO_COMISSAO_FRETE", "1");
                 EXPECT_EQ(cell(r, row, "DESCRICAO_TIPO"), "Frete Compra");
                 EXPECT_EQ(cell(r, row, "PERIODO_FECHAMENTO"), "1 a 15");
                 // Joins the day and the month of the cash-flow date: day 20 with the current
                 // month here, and day 10 with the next month for schedule 3 below.
                 EXPECT_EQ(cell(r, row, "DATA_EXIBIR_FLUXO"), "20/Mês Atual");
                 EXPECT_EQ(cell(r, findRow(r, "ID_FECHAMENTO_COMISSAO_FRETE", "5"), "DESCRICAO_TIPO"),
                           "Comissão Venda");
                 EXPECT_EQ(cell(r, findRow(r, "ID_FECHAMENTO_COMISSAO_FRETE", "3"), "DATA_EXIBIR_FLUXO"),
                           "10/Próximo Mês");
             }},
        {.label = "closing exceptions by entity code, type and first day",
         .sql = excecoes(),
         .params = {{"codigo_empresa", 1}},
         .rows = 2,
         .cells = {{0, "CODIGO_ENTIDADE", "1003"},
                   {0, "NOME", "Transportes Rodovia Sul Ltda"},
                   {0, "SELECIONADO", "0"},
                   {0, "PERIODO_FECHAMENTO", "1 a 10"},
                   {1, "CODIGO_ENTIDADE", "1004"},
                   {1, "DESCRICAO_TIPO", "Frete Venda"}}},
        {.label = "overlap: a period across two schedules",
         .sql = kValidaFechamento,
         .params = validaFechamento(1, "FC", Value(0), 0, 10, 20),
         .rows = 2},
        {.label = "overlap: a period wholly inside another",
         .sql = kValidaFechamento,
         .params = validaFechamento(1, "FV", Value(0), 0, 5, 8),
         .rows = 1},
        {.label = "overlap: a period around another",
         .setup =
             [](Connection& c) {
                 // Without this delete, schedule 2 would be found as well and the count would be
                 // 2. What remains is schedule 1, days 1 to 15. The period 0 to 20 encloses it and
                 // neither of its ends falls inside, so a check that tested just the new period's
                 // ends would miss it.
                 c.execute("DELETE FROM VORTA_FIN.FECHAMENTO_COMISSAO_FRETE WHERE "
                           "ID_FECHAMENTO_COMISSAO_FRETE = 2");
             },
         .sql = kValidaFechamento,
         .params = validaFechamento(1, "FC", Value(0), 0, 0, 20),
         .rows = 1},
        {.label = "adjacent periods do not overlap",
         .setup =
             [](Connection& c) {
                 // With schedule 2 gone, the neighbour is schedule 1, which ends on day 15. The
                 // new period starts on 16, so they share no day and the check must return
                 // nothing.
                 c.execute("DELETE FROM VORTA_FIN.FECHAMENTO_COMISSAO_FRETE WHERE "
                           "ID_FECHAMENTO_COMISSAO_FRETE = 2");
             },
         .sql = kValidaFechamento,
         .params = validaFechamento(1, "FC", Value(0), 0, 16, 30),
         .rows = 0},
        {.label = "the row being changed does not overlap itself",
         .sql = kValidaFechamento,
         .params = validaFechamento(1, "FC", Value(0), 2, 16, 31),
         .rows = 0},
        {.label = "an exception is checked against the entity's rows only",
         .sql = kValidaFechamento,
         .params = validaFechamento(1, "FC", Value(3), 0, 5, 8),
         .rows = 1,
         .cells = {{0, "ID_FECHAMENTO_COMISSAO_FRETE", "6"}}},
        {.label = "a null entity counts as none",
         .sql = kValidaFechamento,
         .params = validaFechamento(1, "CC", Value(), 0, 2, 3),
         .rows = 1},
        {.label = "closing schedule insert leaves the entity empty",
         .sql = insere(updFechamentos(false)),
         .params = {{"ID_FECHAMENTO_COMISSAO_FRETE", 101},
                    {"CODIGO_EMPRESA", 2},
                    {"TIPO", "CV"},
                    {"DIA_INICIAL_PERIODO", 1},
                    {"DIA_FINAL_PERIODO", 15},
                    {"DIA_EXIBIR_FLUXO", 31},
                    {"MES_EXIBIR_FLUXO", "P"}},
         .affected = 1,
         .check =
             [](Connection& c, const Result&) {
                 // The row was inserted without ID_ENTIDADE, as updFechamentos(false) has no such
                 // parameter, and it has to appear in the list of schedules of company 2.
                 Result r = q(c, fechamentos(), {{"codigo_empresa", 2}});
                 const int row = findRow(r, "ID_FECHAMENTO_COMISSAO_FRETE", "101");
                 EXPECT_EQ(cell(r, row, "DESCRICAO_TIPO"), "Comissão Venda");
                 // The last day of the month is stored as 31 and read as such.
                 EXPECT_EQ(cell(r, row, "DATA_EXIBIR_FLUXO"), "Último Dia Mês/Próximo Mês");
             }},
        {.label = "closing exception modify writes the entity",
         .sql = modifica(updFechamentos(true)),
         .params = {{"CODIGO_EMPRESA", 1},
                    {"TIPO", "FC"},
                    {"DIA_INICIAL_PERIODO", 1},
                    {"DIA_FINAL_PERIODO", 10},
                    {"DIA_EXIBIR_FLUXO", 15},
                    {"MES_EXIBIR_FLUXO", "A"},
                    {"ID_ENTIDADE", 5},
                    {"OLD_ID_FECHAMENTO_COMISSAO_FRETE", 6}},
         .affected = 1,
         .check =
             [](Connection& c, const Result&) {
                 // Exception 6 belonged to entity 1003 and stood first. Once it is moved to entity
                 // key 5, code 1005, it sorts behind 1004, so the two rows change places.
                 EXPECT_EQ(cell(exceptionsOf(c, 1), 0, "CODIGO_ENTIDADE"), "1004");
                 EXPECT_EQ(cell(exceptionsOf(c, 1), 1, "CODIGO_ENTIDADE"), "1005");
             }},
        {.label = "an exception for an entity that does not exist",
         .sql = modifica(updFechamentos(true)),
         .params = {{"CODIGO_EMPRESA", 1},
                    {"TIPO", "FC"},
                    {"DIA_INICIAL_PERIODO", 1},
                    {"DIA_FINAL_PERIODO", 10},
                    {"DIA_EXIBIR_FLUXO", 15},
                    {"MES_EXIBIR_FLUXO", "A"},
                    {"ID_ENTIDADE", 99},
                    {"OLD_ID_FECHAMENTO_COMISSAO_FRETE", 6}},
         .error = "ORA-02291"},
        {.label = "copy of an exception to another entity",
         .sql = kCopiarExcecao,
         .params = {{"ID_FECHAMENTO_COMISSAO_FRETE", 6}, {"ID_ENTIDADE", 5}},
         .check =
             [](Connection& c, const Result&) {
                 Result r = exceptionsOf(c, 1);
                 // Two exceptions existed and the copy adds one. ASSERT guards the reads of index
                 // 2 below.
                 ASSERT_EQ(r.rows.size(), 3);
                 // The copy is last because 1005 sorts after 1003 and 1004.
                 EXPECT_EQ(cell(r, 2, "CODIGO_ENTIDADE"), "1005");
                 // No key is bound for the new row: the block draws it itself, and 101 is the next
                 // value.
                 EXPECT_EQ(cell(r, 2, "ID_FECHAMENTO_COMISSAO_FRETE"), "101");
                 // The period comes from the source, exception 6, since the block receives nothing
                 // but the source key and the target entity.
                 EXPECT_EQ(cell(r, 2, "PERIODO_FECHAMENTO"), "1 a 10");
             }},
        {.label = "copy onto an overlapping closing of the entity",
         .sql = kCopiarExcecao,
         .params = {{"ID_FECHAMENTO_COMISSAO_FRETE", 1}, {"ID_ENTIDADE", 3}},
         .error =
             "ORA-20001: Fechamento de Comissão já cadastrado para este período, empresa, entidade e tipo!!"},
        {.label = "the copy commits of its own",
         .setup = [](Connection& c) { c.startTransaction(); },
         .sql = kCopiarExcecao,
         .params = {{"ID_FECHAMENTO_COMISSAO_FRETE", 6}, {"ID_ENTIDADE", 8}},
         .check =
             [](Connection& c, const Result&) {
                 // Undoes whatever is still open in the transaction started by the setup. The copy
                 // must survive this, giving 2 + 1 = 3 rows, so a caller cannot take it back with
                 // a rollback.
                 c.rollback();
                 EXPECT_EQ(exceptionsOf(c, 1).rows.size(), 3);
             }},
        {.label = "copy to entity 0 checks against every entity",
         .sql = kCopiarExcecao,
         .params = {{"ID_FECHAMENTO_COMISSAO_FRETE", 7}, {"ID_ENTIDADE", 0}},
         .error = "ORA-20001"},
        // Factoring exceptions.
        {.label = "factoring exceptions",
         .sql = kFactoring,
         .params = {{"ID_PARAMETRO", 1}},
         .rows = 2,
         .check =
             [](Connection&, const Result& r) {
                 const int i = findRow(r, "NOME_FACTORING", "Fomento Paulista Factoring Ltda");
                 // Stops before cell() when the company is not in the list, as the row index would
                 // then be negative.
                 ASSERT_GE(i, 0);
                 EXPECT_EQ(cell(r, i, "DESCRICAO_TIPO_BAIXA"), "Desconto de Duplicata em Factoring");
             }},
        {.label = "factoring already linked",
         .sql = kFactoringCadastrado,
         .params = {{"CODIGO_FACTORING", 2}, {"ID_PARAMETRO", 1}},
         .rows = 1},
        {.label = "factoring not linked",
         .sql = kFactoringCadastrado,
         .params = {{"CODIGO_FACTORING", 3}, {"ID_PARAMETRO", 1}},
         .rows = 0},
        {.label = "factoring exception insert",
         .sql = insere(updFactoring()),
         .params = {{"ID_DESCONTO_DUPLICATA_FACTORIN", 101},
                    {"ID_PARAMETRO", 1},
                    {"CODIGO_FACTORING", 3},
                    {"TIPO_BAIXA", 2}},
         .affected = 1,
         .check =
             [](Connection& c, const Result&) {
                 // Record 1 had two factoring companies, 1 and 2 being linked by its rows, and the
                 // insert adds company 3.
                 EXPECT_EQ(q(c, kFactoring, {{"ID_PARAMETRO", 1}}).rows.size(), 3);
             }},
        {.label = "a factoring company linked twice",
         .sql = insere(updFactoring()),
         .params = {{"ID_DESCONTO_DUPLICATA_FACTORIN", 101},
                    {"ID_PARAMETRO", 1},
                    {"CODIGO_FACTORING", 2},
                    {"TIPO_BAIXA", 7}},
         .error = "ORA-00001"},
        {.label = "factoring exception modify",
         .sql = modifica(updFactoring()),
         .params = {{"ID_PARAMETRO", 1},
                    {"CODIGO_FACTORING", 2},
                    {"TIPO_BAIXA", 2},
                    {"OLD_ID_DESCONTO_DUPLICATA_FACTORIN", 2}},
         .affected = 1},
        {.label = "factoring exception delete",
         .sql = exclui(updFactoring()),
         .params = {{"OLD_ID_DESCONTO_DUPLICATA_FACTORIN", 1}},
         .affected = 1},
        {.label = "keys of new rows",
         .sql = vorta::module::sqlProximoSequencial(kSeqEmpenhos),
         .cells = {{0, "SEQUENCIAL", "101"}},
         .check =
             [](Connection& c, const Result&) {
                 // The other four sequences must stand at 101 too. EXPECT does not end the loop,
                 // so one run reports each sequence that differs, and the streamed name tells
                 // which it was.
                 for (const char* s : {kSeqDiasFixos, kSeqUsuarios, kSeqFechamentos, kSeqFactoring})
                     EXPECT_EQ(
                         cell(q(c, vorta::module::sqlProximoSequencial(QLatin1String(s))), 0, "SEQUENCIAL"),
                         "101")
                         << s;
             }},
    });
}
