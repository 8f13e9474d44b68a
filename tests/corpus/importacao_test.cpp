// Statements of the import dialog and the check pass: the dialog's own queries, the classification of
// staged movements against the history rules, and the check pass's shared steps (inconsistency rows,
// reconciled days, the last staged day and the existing statement of a day).
#include "corpus.h"
#include "importacao_sql.h"

using namespace corpus;

namespace {

// QDate takes year, month and day, so this is 5 January 2026, which the classification prints as
// 05/01/2026. Day and month differ on both dates, so swapping them would show in the checks.
const QDate kDia5(2026, 1, 5);
const QDate kDia6(2026, 1, 6);

// Movements of account 1 (bank 1, branch 1234-5, account 56789-0) on two days.
const QList<Movimento> kCenario = {
    {1, 1234, "5", 56789, "0", kDia5, 100, "C", "pix recebido fulano", "D1"},
    {1, 1234, "5", 56789, "0", kDia5, 50, "C", "PIX RECEBIDO FULANO", "D1"},
    {1, 1234, "5", 56789, "0", kDia5, 12.5, "D", "TARIFA BANCARIA", "D2"},
    {1, 1234, "5", 56789, "0", kDia6, 30, "D", "COMPRA CARTAO", "D3"},
    {1, 1234, "5", 56789, "0", kDia6, 5, "C", "TARIFA BANCARIA", "D4"},
    {1, 1234, "5", 56789, "0", kDia6, 7, "D", "PIX RECEBIDO X", "D5"},
};

// Gives stage the one-argument form that a case's setup field needs, so a case can name it
// directly.
void cenario(Connection& c) {
    stage(c, kCenario);
}

// Builds a setup function that runs later, when runCases reaches the case. The lambda therefore
// captures both parameters by value; references to them would dangle by then. An empty list, as in
// so({}), stages no movement.
std::function<void(Connection&)> so(QList<Movimento> ms, std::function<void(Connection&)> extra = {}) {
    return [ms, extra](Connection& c) {
        // Calling an empty std::function throws, hence the test. Whatever extra adds, such as a
        // rule, is in place before the movements are staged.
        if (extra) extra(c);
        stage(c, ms);
    };
}

// Adds one history rule next to those the test database already holds. credito and debito are the
// history codes for the two directions, and Value() leaves a direction without a code. Both
// callers pass forma 0 together with a text equal to the movement's whole history, which is the
// exact match.
void regra(Connection& c, int id, int banco, const char* texto, int forma, Value credito, Value debito,
           Value ativa) {
    c.execute(
        "INSERT INTO VORTA_FIN.HISTORICO_CONCILIACAO_EXTRATO (ID_HISTORICO_CONCILIACAO, CODIGO_BANCO, "
        "HISTORICO_CORRESPONDENTE, FORMA_BUSCA_HIST_BANCARIO, CODIGO_HISTORICO_BANCARIO, "
        "CODIGO_HISTORICO_BANCARIO_DEB, ATUALIZA_EXTRATO) VALUES (:i, :b, :t, :f, :c, :d, :a)",
        {{"i", id}, {"b", banco}, {"t", texto}, {"f", forma}, {"c", credito}, {"d", debito}, {"a", ativa}});
}

// The row of the classification for a document.
int doc(const Result& r, const char* numero) {
    // Looking a row up by document keeps the checks independent of the order within a day. This
    // needs at most one result row per document, which holds for kCenario because its two D1
    // movements are merged. The numbers are plain ASCII, so Latin-1 conversion leaves them
    // unchanged.
    return findRow(r, "NUMERO_DOCUMENTO", QString::fromLatin1(numero));
}

} // namespace

// Each case sets just the fields it needs. C++ requires designated initialisers to follow the
// declaration order of the struct, so a new field must be put in its place: label, setup, sql,
// params, then the expectations.
TEST(Corpus, ImportacaoDialogo) {
    runCases({
        {.label = "connection probe of the import", .sql = "select /*PRG# 8738*/  1 from dual", .rows = 1},
        {.label = "inconsistencies: distinct rows ordered by the translated type",
         .setup =
             [](Connection& c) {
                 // This insert and the next have equal parameters, so the distinct query must fold
                 // them into one: six inserts give five rows.
                 c.execute(gravaInconsistencia(),
                           inconsistencia("Histórico Bancário não configurado no Sistema!", "x", "H", Value(),
                                          "D3", kDia6));
                 c.execute(gravaInconsistencia(),
                           inconsistencia("Histórico Bancário não configurado no Sistema!", "x", "H", Value(),
                                          "D3", kDia6));
                 // The types go in as H, H, A, E, S, C, so a query that returned the rows in
                 // insertion order would fail the check below.
                 c.execute(gravaInconsistencia(), inconsistencia("Agência não configurada no Sistema!", "y",
                                                                 "A", Value(), "D1", kDia5));
                 c.execute(gravaInconsistencia(), inconsistencia("Espécie de Movimento Inválida!", "z", "E",
                                                                 "COMPRA CARTAO", "D3", kDia6));
                 c.execute(gravaInconsistencia(), inconsistencia("Saldo", "w", "S", Value(), "D1", kDia5));
                 c.execute(gravaInconsistencia(), inconsistencia("Conta Corrente não configurada no Sistema!",
                                                                 "v", "C", Value(), "D1", kDia5));
             },
         .sql = inconsistencias(),
         .rows = 5,
         .check =
             [](Connection&, const Result& r) {
                 // The stored letters come back as words: A as Agência, C as Conta, E as Espécie
                 // de Movimento, H as Histórico and S as Saldo. Comparing the whole column checks
                 // the translation and the order together.
                 EXPECT_EQ(column(r, "TIPO"),
                           QStringList({"Agência", "Conta", "Espécie de Movimento", "Histórico", "Saldo"}));
             }},
        {.label = "support site of the text layout document",
         .sql = "SELECT SITE_SUPORTE FROM VORTA.CONFIG_VORTA",
         .cells = {{0, "SITE_SUPORTE", "https://suporte.vorta.example/"}}},
    });
}

TEST(Corpus, ImportacaoProcessamento) {
    const QString classif = classificacao();
    runCases({
        {.label = "classification: grouped movements and their settings",
         .setup = cenario,
         .sql = classif,
         .rows = 5,
         .check =
             [](Connection&, const Result& r) {
                 // Six staged movements give five rows: D1 and D2 on the first day, D3, D4 and D5
                 // on the second. Only the order of the days is fixed here, so the checks that
                 // follow find their rows by document.
                 EXPECT_EQ(
                     column(r, "DATA_LANCAMENTO"),
                     QStringList({"05/01/2026", "05/01/2026", "06/01/2026", "06/01/2026", "06/01/2026"}));
                 const int d1 = doc(r, "D1");
                 // The two D1 movements share day, direction and document, and their histories
                 // differ only in letter case. They are grouped into one row with 100 + 50 = 150,
                 // and the history comes out in upper case.
                 EXPECT_EQ(cell(r, d1, "VALOR"), "150");
                 EXPECT_EQ(cell(r, d1, "HISTORICO"), "PIX RECEBIDO FULANO");
                 // The setup adds no rule, so this code comes from a rule already in the test
                 // database. Changing that rule's text or codes changes what this case expects.
                 EXPECT_EQ(cell(r, d1, "CODIGO_HISTORICO_BANCARIO"), "3");
                 EXPECT_EQ(cell(r, d1, "CODIGO_ESPECIE_MOVIMENTO"), "CRE");
                 EXPECT_EQ(cell(r, d1, "TIPO_ESPECIE_MOVIMENTO"), "C");
                 EXPECT_EQ(cell(r, d1, "DESC_TIPO_ESPECIE_MOVIMENTO"), "Crédito");
                 EXPECT_EQ(cell(r, d1, "DESC_TIPO"), "Crédito");
                 // Null here goes with a code that was found. D5 below has null in both columns,
                 // so this column alone does not tell whether a movement was classified.
                 EXPECT_EQ(cell(r, d1, "CONTADEBITOCREDITO"), "<null>");
                 // Number and check digit are joined with a hyphen. Without a digit there is no
                 // hyphen either: branch 912 of the switched-off rule case comes back as plain
                 // 912.
                 EXPECT_EQ(cell(r, d1, "AGENCIA"), "1234-5");
                 EXPECT_EQ(cell(r, d1, "CONTA"), "56789-0");
                 EXPECT_EQ(cell(r, d1, "SEQUENCIAL_AGENCIA"), "1");
                 EXPECT_EQ(cell(r, d1, "SEQUENCIAL_CONTA_CORRENTE"), "1");
                 // The totals reach beyond the row's own value: D1 is a credit of 150, yet its row
                 // also carries the 12.5 debited by D2 on the same day.
                 EXPECT_EQ(cell(r, d1, "TOTAL_CREDITO_IMPORTADO"), "150");
                 EXPECT_EQ(cell(r, d1, "TOTAL_DEBITO_IMPORTADO"), "12.5");
                 const int d2 = doc(r, "D2");
                 EXPECT_EQ(cell(r, d2, "CODIGO_HISTORICO_BANCARIO"), "1");
                 EXPECT_EQ(cell(r, d2, "CODIGO_EMPENHO"), "410103");
                 EXPECT_EQ(cell(r, d2, "CODIGO_OBJETO_CUSTO"), "4");
                 EXPECT_EQ(cell(r, d2, "TIPO_ESPECIE_MOVIMENTO"), "D");
                 const int d3 = doc(r, "D3");
                 // No rule fits COMPRA CARTAO, but the movement stays in the result with its
                 // settings null instead of being dropped.
                 EXPECT_EQ(cell(r, d3, "CODIGO_HISTORICO_BANCARIO"), "<null>");
                 EXPECT_EQ(cell(r, d3, "TIPO_ESPECIE_MOVIMENTO"), "<null>");
                 EXPECT_EQ(cell(r, d3, "CONTADEBITOCREDITO"), "<null>");
                 // Unlike D1's row, this one carries only its own 30. The credit of 5 from D4 and
                 // the debit of 7 from D5 fall on the same day but are not added in.
                 EXPECT_EQ(cell(r, d3, "TOTAL_DEBITO_IMPORTADO"), "30");
                 EXPECT_EQ(cell(r, d3, "TOTAL_CREDITO_IMPORTADO"), "0");
                 const int d4 = doc(r, "D4");
                 // D4 has the same text as D2 but is a credit. The debit got code 1; the credit
                 // gets no code, and this column names the side concerned.
                 EXPECT_EQ(cell(r, d4, "CONTADEBITOCREDITO"), "Histórico Bancário Crédito");
                 EXPECT_EQ(cell(r, d4, "CODIGO_HISTORICO_BANCARIO"), "<null>");
                 const int d5 = doc(r, "D5");
                 EXPECT_EQ(cell(r, d5, "CONTADEBITOCREDITO"), "<null>");
                 EXPECT_EQ(cell(r, d5, "CODIGO_HISTORICO_BANCARIO"), "<null>");
                 EXPECT_EQ(cell(r, d5, "TIPO"), "D");
             }},
        {.label = "classification of an empty staging table", .setup = so({}), .sql = classif, .rows = 0},
        {.label = "an exact rule wins over a prefix rule",
         .setup = so({{1, 1234, "5", 56789, "0", kDia5, 9, "C", "PIX RECEBIDO ESTORNO", "E1"}},
                     [](Connection& c) { regra(c, 500, 1, "PIX RECEBIDO ESTORNO", 0, 17, Value(), 1); }),
         .sql = classif,
         .rows = 1,
         .cells = {{0, "CODIGO_HISTORICO_BANCARIO", "17"}, {0, "CONTADEBITOCREDITO", "<null>"}}},
        {.label = "a movement against the direction of its rule's history is in neither select",
         .setup = so({{1, 1234, "5", 56789, "0", kDia5, 9, "C", "DEVOLUCAO TED", "E2"},
                      {1, 1234, "5", 56789, "0", kDia5, 3, "D", "SAQUE", "E3"}},
                     [](Connection& c) { regra(c, 501, 1, "DEVOLUCAO TED", 0, 6, Value(), 1); }),
         .sql = classif,
         .rows = 1,
         .cells = {{0, "NUMERO_DOCUMENTO", "E3"}, {0, "CODIGO_HISTORICO_BANCARIO", "14"}}},
        {.label = "a switched-off rule counts as no rule",
         .setup = so({{341, 912, nullptr, 45678, "9", kDia5, 40, "C", "ESTORNO TARIFA", "I1"}}),
         .sql = classif,
         .rows = 1,
         .cells = {{0, "CODIGO_HISTORICO_BANCARIO", "<null>"},
                   {0, "SEQUENCIAL_AGENCIA", "2"},
                   {0, "SEQUENCIAL_CONTA_CORRENTE", "2"},
                   {0, "AGENCIA", "912"},
                   {0, "CONTA", "45678-9"},
                   {0, "TOTAL_CREDITO_IMPORTADO", "40"}}},
        {.label = "a rule whose switch is empty is active",
         .setup = so({{21, 120, nullptr, 2233445, "6", kDia5, 200, "D", "SAQUE", "B1"}}),
         .sql = classif,
         .cells = {{0, "CODIGO_HISTORICO_BANCARIO", "14"}, {0, "SEQUENCIAL_CONTA_CORRENTE", "5"}}},
        {.label = "unregistered branch and unregistered account",
         .setup = so({{1, 9999, "1", 56789, "0", kDia5, 1, "D", "SAQUE", "X1"},
                      {1, 1234, "5", 11111, "0", kDia5, 1, "D", "SAQUE", "X2"}}),
         .sql = classif,
         .rows = 2,
         .check =
             [](Connection&, const Result& r) {
                 // The account number 56789-0 is registered, but under another branch. An account
                 // is resolved within its branch, so an unknown branch leaves both keys null.
                 EXPECT_EQ(cell(r, doc(r, "X1"), "SEQUENCIAL_AGENCIA"), "<null>");
                 EXPECT_EQ(cell(r, doc(r, "X1"), "SEQUENCIAL_CONTA_CORRENTE"), "<null>");
                 // Here the branch is found and keeps its key; only account 11111 is unknown. The
                 // two keys must therefore be tested separately.
                 EXPECT_EQ(cell(r, doc(r, "X2"), "SEQUENCIAL_AGENCIA"), "1");
                 EXPECT_EQ(cell(r, doc(r, "X2"), "SEQUENCIAL_CONTA_CORRENTE"), "<null>");
             }},
        {.label = "rows without a registered account come after the registered ones",
         .setup = so({{1, 9999, "1", 56789, "0", kDia5, 1, "D", "SAQUE", "X1"},
                      {1, 1234, "5", 56789, "0", kDia6, 2, "D", "SAQUE", "X4"}}),
         .sql = classif,
         .rows = 2,
         .cells = {{0, "NUMERO_DOCUMENTO", "X4"},
                   {0, "SEQUENCIAL_CONTA_CORRENTE", "1"},
                   {1, "SEQUENCIAL_CONTA_CORRENTE", "<null>"}}},
        {.label = "an account digit with blanks matches",
         .setup = so({{1, 1234, "5", 56789, " 0 ", kDia5, 1, "D", "SAQUE", "X3"}}),
         .sql = classif,
         .cells = {{0, "SEQUENCIAL_CONTA_CORRENTE", "1"}}},
        {.label = "inconsistency row written and committed by its block",
         .setup = [](Connection& c) { c.startTransaction(); },
         .sql = gravaInconsistencia(),
         .params = inconsistencia("Espécie de Movimento Inválida!", "A Espécie ...", "E", "COMPRA CARTAO",
                                  "D3", kDia6),
         .check =
             [](Connection& c, const Result&) {
                 // This must come before the rollback. A block that committed the caller's
                 // transaction would also leave its row behind, so the row alone would not show
                 // that the block commits separately from the transaction opened in the setup.
                 EXPECT_TRUE(c.inTransaction());
                 c.rollback();
                 Result r = q(c, "SELECT * FROM VORTA_FIN.TEMP_ERRO_EXTRATO_BANCARIO");
                 // ASSERT leaves the check at once, so the reads of row 0 below cannot run on an
                 // empty result. The select has no filter, so the case also relies on the table
                 // being empty at its start.
                 ASSERT_EQ(r.rows.size(), 1);
                 EXPECT_EQ(cell(r, 0, "HISTORICO"), "COMPRA CARTAO");
                 EXPECT_EQ(cell(r, 0, "DATA_MOVIMENTO"), "06/01/2026");
             }},
        {.label = "statement of a staged day that is reconciled",
         .sql = verificaConciliado(),
         .params = {{"DATA_MOVIMENTO", QDate(2025, 12, 1)}, {"CONTA", 1.0}},
         .rows = 1,
         .cells = {{0, "SITUACAO", "C"}, {0, "ID_EXTRATO_BANCARIO", "1"}}},
        {.label = "no statement on a staged day",
         .sql = verificaConciliado(),
         .params = {{"DATA_MOVIMENTO", kDia5}, {"CONTA", 1.0}},
         .rows = 0},
        {.label = "reconciled days read back once each, sorted as text",
         .setup =
             [](Connection& c) {
                 // The repeated 15/01/2024 must come back once. As text, 01/02/2024 sorts before
                 // 15/01/2024 although it is the later date, which tells text order from date
                 // order.
                 for (const char* d : {"15/01/2024", "01/02/2024", "15/01/2024"})
                     c.execute(
                         "INSERT INTO VORTA.CLAUSULA_IN ( CHAVE , CARACTER ) VALUES ( :CHAVE , :DADOS )",
                         {{"CHAVE", 7}, {"DADOS", d}});
                 // A row under another key must stay out of the result. The case binds no
                 // parameter, so the query itself has to limit the rows to key 7.
                 c.execute("INSERT INTO VORTA.CLAUSULA_IN ( CHAVE , CARACTER ) VALUES ( :CHAVE , :DADOS )",
                           {{"CHAVE", 8}, {"DADOS", "31/12/2023"}});
             },
         .sql = datasConciliadas(),
         .rows = 2,
         .cells = {{0, "DADOS", "01/02/2024"}, {1, "DADOS", "15/01/2024"}}},
        {.label = "last staged day",
         .setup = cenario,
         .sql = ultimaDataImportada(Layout::Ofx),
         .rows = 2,
         .cells = {{1, "DATA_LANCAMENTO", "06/01/2026"}}},
        {.label = "existing statement of the last day",
         .sql = extratoDoDia(),
         .params = {{"sequencial_conta_corrente", 1.0}, {"data_movimento", QDate(2025, 12, 2)}},
         .rows = 1,
         .cells = {{0, "ID_EXTRATO_BANCARIO", "2"}}},
        {.label = "reconciled-day list cleared before the walk",
         .sql = "DELETE VORTA.CLAUSULA_IN WHERE CHAVE = :Chave",
         .params = {{"Chave", 7}},
         .affected = 0},
    });
}
