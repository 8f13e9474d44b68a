// Statements of the layout import routines (staging blocks of each text layout and of OFX, the OFX
// account settings and account matching) and of the review and write of an import (day tabs, movements
// with their inconsistency mark, the history correction, totals, headers, file and items).
#include "corpus.h"
#include "extrato_sql.h"
#include "importacao_sql.h"

#include <QFile>

using namespace corpus;

namespace {

// Two consecutive January days, later than the December statements of account 1, so a header
// written for either meets no existing one. The case that wants a clash uses 2 December instead.
const QDate kDia5(2026, 1, 5);
const QDate kDia6(2026, 1, 6);

// Varies what the OFX block treats specially and fixes the rest: bank, day, history and an opening
// balance of 0. The branch and the digits may be null. The id is bound apart from the movement,
// and the block falls back on it when the document is blank.
Params ofx(Value agencia, const char* digitoAgencia, double conta, const char* digitoConta, double valor,
           const char* tipo, const char* documento, const char* id, double totalDebito, double totalCredito) {
    Movimento m{104,   agencia, digitoAgencia,     conta,    digitoConta, kDia5,
                valor, tipo,    "TARIFA BANCARIA", documento};
    Params p = movimento(m, 0, totalDebito, totalCredito);
    p.set("id", id);
    return p;
}

// Has no ORDER BY, so a case may read row 0 only after staging a single movement; with the five of
// kCenario just the row count is used. It runs on the case's own connection and so also sees rows
// not yet committed.
Result staged(Connection& c) {
    return q(c, "SELECT * FROM VORTA_FIN.TEMP_EXTRATO_BANCARIO");
}

// Looks for the account through four selects joined by UNION: by number and digit, by number
// alone, and twice by branch and account run together. UNION drops equal rows, so an account found
// by several of them is returned once. A null :agencia_conta makes the last two match nothing.
const QString kContaCorrente = [] {
    // Shared by the four selects, so they return the same columns, as UNION needs. Bank 0 makes
    // the DECODE compare a.codigo_banco with itself, which lifts the bank condition.
    const QString cols =
        QStringLiteral("select a.codigo_agencia, a.digito, c.digito digito_conta, c.numero_conta\n"
                       "  from vorta_fin.conta_corrente c, vorta_fin.agencia a\n"
                       " where c.sequencial_agencia = a.sequencial_agencia\n"
                       "   and a.codigo_banco = decode(:codigo_banco,0,a.codigo_banco,:codigo_banco)\n");
    // DECODE treats two nulls as equal, so a null branch compares the column with itself and
    // restricts nothing. The condition goes into the two selects by number; the concatenated ones
    // do without it.
    const QString agencia = QStringLiteral("   and a.sequencial_agencia = decode(:sequencial_agencia, null, "
                                           "a.sequencial_agencia, :sequencial_agencia)\n");
    // The "--" lines are SQL comments and need their own line break, or they would swallow the
    // select after them. Branch 1234-5 with account 56789-0 gives 12345567890 in the third select;
    // the fourth accepts 1234567890, without the branch digit, and also 12345567890. A missing
    // digit counts as 00, except the branch digit in the last comparison, which counts as 0.
    return QStringLiteral("--conta e digito da conta\n") + cols + "   and c.numero_conta = :numero_conta\n" +
           "   and nvl(c.digito,'0') = nvl(trim(:digito_conta),'0')\n" + agencia + "union\n" +
           "--para os bancos que nao mandam o digito da conta no arquivo\n" + cols +
           "   and c.numero_conta = :numero_conta\n" + agencia + "union\n" +
           "--para os bancos que concatenam agencia e conta com 2 digitos\n" + cols +
           "   and vorta.so_numero(a.codigo_agencia||nvl(a.digito,'00')||c.numero_conta||nvl(c.digito,'00')) "
           "= "
           ":agencia_conta\n" +
           "union\n" + "--para os bancos que concatenam agencia e conta\n" + cols +
           "   and (vorta.so_numero(a.codigo_agencia||c.numero_conta||nvl(c.digito,'00')) = "
           ":agencia_conta\n" +
           "        or "
           "vorta.so_numero(a.codigo_agencia||NVL(a.digito,0)||c.numero_conta||nvl(c.digito,'00')) = "
           ":agencia_conta)";
}();

// Value() binds a null. For the digit that means '0' in the first select, for the branch no
// restriction, and for agencia_conta no match by concatenation. As a double, numero can hold a
// run-together value such as 12345567890, which is too large for a 32-bit int.
Params matching(int banco, double numero, Value digito, Value sequencialAgencia, Value agenciaConta) {
    return Params{{"codigo_banco", banco},
                  {"numero_conta", numero},
                  {"digito_conta", digito},
                  {"sequencial_agencia", sequencialAgencia},
                  {"agencia_conta", agenciaConta}};
}

// Movements of account 1 over two days, one of them without a rule (document D3).
const QList<Movimento> kCenario = {
    {1, 1234, "5", 56789, "0", kDia5, 100, "C", "PIX RECEBIDO FULANO", "D1"},
    {1, 1234, "5", 56789, "0", kDia5, 50.125, "C", "PIX RECEBIDO FULANO", "D1"},
    {1, 1234, "5", 56789, "0", kDia5, 12.5, "D", "TARIFA BANCARIA", "D2"},
    {1, 1234, "5", 56789, "0", kDia6, 30, "D", "COMPRA CARTAO", "D3"},
    {1, 1234, "5", 56789, "0", kDia6, 5, "C", "DEPOSITO EM DINHEIRO", "D4"},
};

// Setup step that stages kCenario. Its amounts add up to 42.5 debit (12.5 + 30) and 155.125 credit
// (100 + 50.125 + 5), and the two D1 rows differ only in amount. Expected values below rest on
// this, so changing a movement means changing them too.
void cenario(Connection& c) {
    stage(c, kCenario);
}

// The mark looks at errors with the movement's document and day. One on the movement's own history
// gives E, one on another history gives I, none gives N; an error without a history counts for
// neither, as COUNT skips nulls. When a rule matches the movement, NOT EXISTS removes the errors,
// yet the aggregate still returns a row, with a null sum and a count of 0, which ends in N. A rule
// matches by equality (0) or by prefix (1).
const QString kMovimentos = lines({
    "select t.banco, t.conta, t.digito_conta, t.data_lancamento, t.valor, t.tipo,",
    "       decode(tipo,'D','Débito','C','Crédito', tipo) desc_tipo,",
    "       t.historico, t.numero_documento,",
    "       (select decode(nvl(sum(decode(e.historico, t.historico, 1, 0)), 0), 0,",
    "                      decode(count(e.historico), 0, 'N', 'I'), 'E')",
    "          from vorta_fin.temp_erro_extrato_bancario e",
    "         where e.numero_documento = t.numero_documento",
    "           and e.data_movimento = t.data_lancamento",
    "           and not exists (select 1",
    "                             from vorta_fin.historico_conciliacao_extrato hc",
    "                            where hc.codigo_banco = t.banco",
    "                              and ((hc.forma_busca_hist_bancario = 0 and upper(t.historico) = "
    "hc.historico_correspondente)",
    "                                or (hc.forma_busca_hist_bancario = 1 and upper(t.historico) like "
    "(hc.historico_correspondente||'%')))",
    "                              and (hc.atualiza_extrato is null or (hc.atualiza_extrato is not null and "
    "hc.atualiza_extrato = 1)))) inconsistencia",
    "  from vorta_fin.temp_extrato_bancario t",
    " where t.data_lancamento = :data_movimento",
});

// The old values pick the rows, not a key, so equal movements are corrected together. Both D1 rows
// share document, history, day, account and bank, hence 2 affected rows; their different amounts
// are not compared.
const QString kCorrigeHistorico = lines({
    "update vorta_fin.temp_extrato_bancario",
    "   set historico = :historico",
    " where numero_documento = :old_numero_documento",
    "   and historico = :old_historico",
    "   and data_lancamento = :old_data_lancamento",
    "   and conta = :old_conta",
    "   and banco = :old_banco",
});

// Account and bank are fixed to those of kCenario. The old history must be given exactly as
// staged, or the update reaches no row.
Params correcao(const char* novo, const char* doc, const char* antigo, QDate dia) {
    return Params{{"historico", novo},          {"old_numero_documento", doc}, {"old_historico", antigo},
                  {"old_data_lancamento", dia}, {"old_conta", 56789.0},        {"old_banco", 1.0}};
}

// TRUNC removes the time, so two headers for one account and day cannot differ by the hour and the
// second is refused. The block has no COMMIT, which leaves that decision to the caller's
// transaction.
const QString kGravaExtrato =
    lines({" begin ", " insert into VORTA_FIN.EXTRATO_BANCARIO ", "   (ID_EXTRATO_BANCARIO,  ",
           "    SEQUENCIAL_CONTA_CORRENTE, ", "    DATA_MOVIMENTO,  ", "    SITUACAO, ", "    ORIGEM) ",
           " values ", "   (:ID_EXTRATO_BANCARIO, ", "    :SEQUENCIAL_CONTA_CORRENTE, ",
           "    TRUNC(:DATA_MOVIMENTO),  ", "    'A', ", "    'A' ); ", " end; "});

// Has to run after the header insert: as an update, it changes nothing and raises no error when
// the row is not there.
const QString kGravaArquivo =
    lines({"UPDATE VORTA_FIN.EXTRATO_BANCARIO ", "   SET ARQUIVO_IMPORTADO  = :ARQUIVO_IMPORTADO",
           " WHERE ID_EXTRATO_BANCARIO = :ID_EXTRATO_BANCARIO"});

// The caller sends 0 for a missing CODIGO_EMPENHO or CODIGO_OBJETO_CUSTO, and DECODE stores it as
// NULL. The amount is rounded here, after grouping: 100 + 50.125 = 150.125 is stored as 150.13.
// Like the header block, it does not commit.
const QString kGravaItem = lines({
    " begin ",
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
    " end; ",
});

// Takes a QDateTime so that a case can hand in a time of day and check that the block drops it.
Params cabecalho(int id, int conta, const QDateTime& dia) {
    return Params{{"ID_EXTRATO_BANCARIO", id}, {"SEQUENCIAL_CONTA_CORRENTE", conta}, {"DATA_MOVIMENTO", dia}};
}

// Gives an empty array when the sample cannot be opened, so a comparison with it needs a check for
// emptiness first.
QByteArray arquivoOfx() {
    QFile f(QStringLiteral(VORTA_SOURCE_DIR "/data/samples/bb_001.ofx"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes the statements of the classified movements as the processing form does: one header per day
// with the imported file, one item per classified row.
void gravaImportacao(Connection& c) {
    // The rows come grouped: the five movements of kCenario give four, two for each day. The
    // function neither opens nor commits a transaction; that is left to the caller.
    const Result rows = q(c, classificacao());
    int id = 0;
    QString dia;
    for (int i = 0; i < rows.rows.size(); ++i) {
        // A header is started when the day differs from the previous row's, so rows of one day
        // have to be next to each other; a day that came back later would ask for a second header
        // and be refused. dia starts empty, so row 0 opens the first one.
        if (cell(rows, i, "DATA_LANCAMENTO") != dia) {
            dia = cell(rows, i, "DATA_LANCAMENTO");
            // The id is fetched ahead of the insert because the header, the file update and the
            // day's items bind the same one.
            id = int(q(c, "SELECT VORTA_FIN.SQ_EXTRATO_BANCARIO.NEXTVAL SEQUENCIAL FROM DUAL")
                         .rows.value(0)
                         .value(0)
                         .toInt());
            q(c, kGravaExtrato,
              cabecalho(id, 1, rows.rows[i][rows.columnIndex("DATA_LANCAMENTO")].toDateTime()));
            // The whole file goes into each day's header, so a two-day import stores it twice.
            q(c, kGravaArquivo,
              {{"ARQUIVO_IMPORTADO", Value::blob(arquivoOfx())}, {"ID_EXTRATO_BANCARIO", id}});
        }
        // For CODIGO_EMPENHO and CODIGO_OBJETO_CUSTO, kGravaItem turns this 0 back into NULL.
        // VALOR and CODIGO_HISTORICO_BANCARIO have no such DECODE, so their 0 is stored as it is.
        auto num = [&](const char* col) {
            const Value v = rows.rows[i][rows.columnIndex(col)];
            return v.isNull() ? Value(0) : v;
        };
        q(c, kGravaItem,
          {{"ID_EXTRATO_BANCARIO", id},
           {"CODIGO_HISTORICO_BANCARIO", num("CODIGO_HISTORICO_BANCARIO")},
           {"DOCUMENTO", rows.rows[i][rows.columnIndex("NUMERO_DOCUMENTO")]},
           {"VALOR", num("VALOR")},
           {"CODIGO_ESPECIE_MOVIMENTO", rows.rows[i][rows.columnIndex("CODIGO_ESPECIE_MOVIMENTO")]},
           {"CODIGO_EMPENHO", num("CODIGO_EMPENHO")},
           {"CODIGO_OBJETO_CUSTO", num("CODIGO_OBJETO_CUSTO")},
           {"ORIGEM", "A"}});
    }
}

} // namespace

// Whether a block commits is found by opening a transaction in setup and rolling back in the
// check: the staged row survives only if the block committed. Each case needs an empty staging
// table at its start, as the Febraban one leaves a committed row and the Bradesco one then counts
// zero.
TEST(Corpus, ImportacaoLayouts) {
    const Movimento bradesco{
        237, 3456, " ", 123456, "1", kDia5, 1500.5, "C", "  TED RECEBIDA JOAO   ", "0000012345"};
    runCases({
        {.label = "generic Febraban staging: blank branch digit, trimmed history and document, committed",
         .setup = [](Connection& c) { c.startTransaction(); },
         .sql = insereStaging(Layout::Febraban),
         .params = movimento(
             {1, 1234, " ", 56789, "0", kDia5, 123.45, "D", "  TARIFA BANCARIA  ", "  000123ABC   "}, -5000,
             200, 300),
         .check =
             [](Connection& c, const Result&) {
                 // Rolled back before reading, so the row below can be there only through the
                 // block's own commit.
                 c.rollback();
                 Result r = staged(c);
                 ASSERT_EQ(r.rows.size(), 1);
                 // The branch digit was sent as one blank and is stored as null here, while the
                 // Bradesco block keeps the blank.
                 EXPECT_EQ(cell(r, 0, "DIGITO_AGENCIA"), "<null>");
                 EXPECT_EQ(cell(r, 0, "HISTORICO"), "TARIFA BANCARIA");
                 EXPECT_EQ(cell(r, 0, "NUMERO_DOCUMENTO"), "000123ABC");
                 EXPECT_EQ(cell(r, 0, "SALDO_INICIAL"), "-5000");
                 EXPECT_EQ(cell(r, 0, "VALOR"), "123.45");
                 EXPECT_EQ(cell(r, 0, "DATA_LANCAMENTO"), "05/01/2026");
             }},
        {.label = "Bradesco staging: leading zeros off, no commit of its own",
         .setup = [](Connection& c) { c.startTransaction(); },
         .sql = insereStaging(Layout::Bradesco),
         .params = movimento(bradesco),
         .check =
             [](Connection& c, const Result&) {
                 // Read before the rollback, since this row exists only inside the open
                 // transaction.
                 Result r = staged(c);
                 EXPECT_EQ(cell(r, 0, "NUMERO_DOCUMENTO"), "12345");
                 EXPECT_EQ(cell(r, 0, "DIGITO_AGENCIA"), " ");
                 EXPECT_EQ(cell(r, 0, "HISTORICO"), "TED RECEBIDA JOAO");
                 c.rollback();
                 EXPECT_EQ(staged(c).rows.size(), 0);
             }},
        {.label = "Sofisa staging: a document of zeros only becomes empty",
         .sql = insereStaging(Layout::Sofisa),
         .params =
             [&] {
                 Movimento m = bradesco;
                 m.banco = 637;
                 // With the leading zeros off, nothing is left of ten zeros, and Oracle treats an
                 // empty string as null.
                 m.documento = "0000000000";
                 return movimento(m);
             }(),
         .check = [](Connection& c,
                     const Result&) { EXPECT_EQ(cell(staged(c), 0, "NUMERO_DOCUMENTO"), "<null>"); }},
        {.label = "TXT staging keeps the history's case",
         .sql = insereStaging(Layout::Txt),
         .params = movimento({1, 1234, "5", 56789, "0", kDia6, 42, "D", "Tarifa Bancaria ", "000042"}),
         .check =
             [](Connection& c, const Result&) {
                 Result r = staged(c);
                 EXPECT_EQ(cell(r, 0, "HISTORICO"), "Tarifa Bancaria");
                 EXPECT_EQ(cell(r, 0, "NUMERO_DOCUMENTO"), "42");
             }},
        {.label = "Febraban staging tables emptied",
         .setup = cenario,
         .sql = limpaStaging(Layout::Febraban),
         .check = [](Connection& c, const Result&) { EXPECT_EQ(staged(c).rows.size(), 0); }},
        {.label = "Sofisa staging tables emptied",
         .setup =
             [](Connection& c) {
                 // Both tables are filled because this case checks the error table, where the
                 // other two emptying cases of this test check the staging table.
                 cenario(c);
                 c.execute(gravaInconsistencia(), inconsistencia("e", "s", "B", Value(), "D1", kDia5));
             },
         .sql = limpaStaging(Layout::Sofisa),
         .check =
             [](Connection& c, const Result&) {
                 EXPECT_EQ(q(c, "SELECT 1 FROM VORTA_FIN.TEMP_ERRO_EXTRATO_BANCARIO").rows.size(), 0);
             }},
        {.label = "TXT staging tables emptied",
         .setup = cenario,
         .sql = limpaStaging(Layout::Txt),
         .check = [](Connection& c, const Result&) { EXPECT_EQ(staged(c).rows.size(), 0); }},
        {.label = "last day with the Febraban comment",
         .setup = cenario,
         .sql = ultimaDataImportada(Layout::Febraban),
         .rows = 2,
         .cells = {{0, "DATA_LANCAMENTO", "05/01/2026"}}},
        {.label = "last day with the Sofisa comment",
         .setup = cenario,
         .sql = ultimaDataImportada(Layout::Sofisa),
         .rows = 2,
         .cells = {{1, "DATA_LANCAMENTO", "06/01/2026"}}},
    });
}

// The account cases give one statement different parts of an account. In the concatenated ones
// numero_conta carries the whole run-together value and fits no account by number, so the hit
// comes from the last two selects.
TEST(Corpus, ImportacaoOFX) {
    const QString formato = lines({"SELECT C.FORMATO_CONTA_ARQUIVO_OFX,",
                                   "NVL(C.POSICAO_FINAL_TAG_MEMO_OFX,0) POSICAO_FINAL_TAG_MEMO_OFX",
                                   "  FROM VORTA_FIN.CONTA_CORRENTE C",
                                   " WHERE C.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE"});
    // A code that is not a movement type, such as DIR, gives no row instead of a null direction,
    // so a caller has to handle an empty result.
    const QString especie = QStringLiteral("SELECT TIPO FROM VORTA_FIN.ESPECIE_MOVIMENTO WHERE "
                                           "CODIGO_ESPECIE_MOVIMENTO = :CODIGO_ESPECIE_MOVIMENTO");
    runCases({
        {.label = "account mask",
         .sql = formato,
         .params = {{"SEQUENCIAL_CONTA_CORRENTE", 4.0}},
         .rows = 1,
         .cells = {{0, "FORMATO_CONTA_ARQUIVO_OFX", "XXXCCCCCCCD"}, {0, "POSICAO_FINAL_TAG_MEMO_OFX", "0"}}},
        {.label = "memo end position",
         .sql = formato,
         .params = {{"SEQUENCIAL_CONTA_CORRENTE", 7.0}},
         .cells = {{0, "FORMATO_CONTA_ARQUIVO_OFX", "<null>"}, {0, "POSICAO_FINAL_TAG_MEMO_OFX", "40"}}},
        {.label = "direction of a deposited cheque",
         .sql = especie,
         .params = {{"CODIGO_ESPECIE_MOVIMENTO", "CH"}},
         .rows = 1,
         .cells = {{0, "TIPO", "C"}}},
        {.label = "direct deposits and debits have no movement type",
         .sql = especie,
         .params = {{"CODIGO_ESPECIE_MOVIMENTO", "DIR"}},
         .rows = 0},
        {.label = "OFX staging: absolute amounts, the id as document, blank digits empty, committed",
         .setup = [](Connection& c) { c.startTransaction(); },
         .sql = insereStaging(Layout::Ofx),
         .params = ofx(Value(), nullptr, 3000123, " ", -35, "D", "   ", "  FIT0001 ", -120, 80),
         .check =
             [](Connection& c, const Result&) {
                 c.rollback();
                 Result r = staged(c);
                 ASSERT_EQ(r.rows.size(), 1);
                 // Amount and debit total were sent as -35 and -120 and are stored without the
                 // sign; the direction is carried by the type, "D".
                 EXPECT_EQ(cell(r, 0, "VALOR"), "35");
                 // The document was three blanks, so the trimmed id takes its place. In the next
                 // case a real document wins and FIT0002 is left out.
                 EXPECT_EQ(cell(r, 0, "NUMERO_DOCUMENTO"), "FIT0001");
                 EXPECT_EQ(cell(r, 0, "TOTAL_DEBITO"), "120");
                 EXPECT_EQ(cell(r, 0, "TOTAL_CREDITO"), "80");
                 EXPECT_EQ(cell(r, 0, "DIGITO_CONTA"), "<null>");
                 EXPECT_EQ(cell(r, 0, "AGENCIA"), "<null>");
             }},
        {.label = "OFX staging keeps the document when there is one",
         .sql = insereStaging(Layout::Ofx),
         .params = ofx(1567, " ", 3000123, "4", 35, "C", " 850123 ", "FIT0002", 0, 35),
         .check =
             [](Connection& c, const Result&) {
                 Result r = staged(c);
                 EXPECT_EQ(cell(r, 0, "NUMERO_DOCUMENTO"), "850123");
                 EXPECT_EQ(cell(r, 0, "DIGITO_AGENCIA"), "<null>");
                 EXPECT_EQ(cell(r, 0, "DIGITO_CONTA"), "4");
             }},
        {.label = "OFX staging tables emptied",
         .setup = cenario,
         .sql = limpaStaging(Layout::Ofx),
         .check = [](Connection& c, const Result&) { EXPECT_EQ(staged(c).rows.size(), 0); }},
        {.label = "account by number and digit",
         .sql = kContaCorrente,
         .params = matching(748, 12345, "6", 7, Value()),
         .rows = 1,
         .cells = {{0, "CODIGO_AGENCIA", "726"},
                   {0, "DIGITO", "<null>"},
                   {0, "DIGITO_CONTA", "6"},
                   {0, "NUMERO_CONTA", "12345"}}},
        {.label = "account by number of a file without the digit",
         .sql = kContaCorrente,
         .params = matching(341, 45678, Value(), 2, "0123"),
         .rows = 1,
         .cells = {{0, "DIGITO_CONTA", "9"}}},
        {.label = "account of a padded Sicredi identifier",
         .sql = kContaCorrente,
         .params = matching(748, 12345, "6", 7, "0726"),
         .rows = 1},
        {.label = "account of concatenated branch, digit and account",
         .sql = kContaCorrente,
         .params = matching(1, 12345567890.0, Value(), 1, "12345567890"),
         .rows = 1,
         .cells = {{0, "NUMERO_CONTA", "56789"}, {0, "DIGITO", "5"}}},
        {.label = "account of concatenated branch and account",
         .sql = kContaCorrente,
         .params = matching(1, 1234567890.0, Value(), Value(), "1234567890"),
         .rows = 1,
         .cells = {{0, "NUMERO_CONTA", "56789"}}},
        {.label = "bank 0 matches any bank",
         .sql = kContaCorrente,
         .params = matching(0, 998877, "1", Value(), Value()),
         .rows = 1,
         .cells = {{0, "CODIGO_AGENCIA", "1"}}},
        {.label = "homonymous accounts told apart by the dialog's branch",
         .setup =
             [](Connection& c) {
                 // Gives number 45678 a second account, in branch 3. With bank 0 and no digit the
                 // number fits both, and only the restriction to branch 2 brings the result down
                 // to one row.
                 c.execute(
                     "INSERT INTO VORTA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, SEQUENCIAL_AGENCIA, "
                     "CODIGO_EMPRESA, NUMERO_CONTA, DIGITO, NOME, ATIVA) VALUES (91, 3, 1, 45678, '2', "
                     "'Bradesco Homônima', 'S')");
             },
         .sql = kContaCorrente,
         .params = matching(0, 45678, Value(), 2, Value()),
         .rows = 1,
         .cells = {{0, "CODIGO_AGENCIA", "912"}}},
        {.label = "no account",
         .sql = kContaCorrente,
         .params = matching(1, 5, Value(), Value(), "5"),
         .rows = 0},
    });
}

TEST(Corpus, ImportacaoRevisao) {
    // Oracle hands out ROWNUM before an ORDER BY of the same select, so the sort sits in the inner
    // query and the numbering in the outer one. Merged into one level, the tabs could be numbered
    // out of day order.
    const QString dias = lines({"select tabela.data_lancamento data, rownum TabIndex",
                                "  from (select data_lancamento from vorta_fin.temp_extrato_bancario",
                                "         group by data_lancamento order by data_lancamento) tabela"});
    // The window count puts the number of rows beside each of them, and grouping by it gives a
    // single group. It also makes an empty table return no row, where sums without GROUP BY would
    // return one row of nulls.
    const QString totais =
        lines({"select sum(decode(tipo,'D',valor,0)) total_debito,",
               "       sum(decode(tipo,'C',valor,0)) total_credito,", "       qtde_lancamento",
               "  from (select t.tipo, t.valor, count(1)over() qtde_lancamento",
               "          from vorta_fin.temp_extrato_bancario t)", " group by qtde_lancamento"});
    // Builds a setup step that stages kCenario and records three errors. The history passed in
    // decides the mark of D3: its own, COMPRA CARTAO, gives E, and OUTRO HISTORICO gives I.
    auto erroE = [](const char* historico) {
        return [historico](Connection& c) {
            cenario(c);
            // This error has a null history, so by itself it would leave D3 at N.
            c.execute(gravaInconsistencia(), inconsistencia("Histórico Bancário não configurado no Sistema!",
                                                            "s", "H", Value(), "D3", kDia6));
            c.execute(gravaInconsistencia(),
                      inconsistencia("Espécie de Movimento Inválida!", "s", "E", historico, "D3", kDia6));
            // An error on D2's own history would mean E, but TARIFA BANCARIA matches a rule, so
            // the mark expected for D2 is N.
            c.execute(gravaInconsistencia(), inconsistencia("Espécie de Movimento Inválida!", "s", "E",
                                                            "TARIFA BANCARIA", "D2", kDia5));
        };
    };
    runCases({
        {.label = "one tab per staged day, numbered from 1",
         .setup = cenario,
         .sql = dias,
         .rows = 2,
         .cells = {{0, "DATA", "05/01/2026"},
                   {0, "TABINDEX", "1"},
                   {1, "DATA", "06/01/2026"},
                   {1, "TABINDEX", "2"}}},
        {.label = "movements of a day marked E by an error on their own history",
         .setup = erroE("COMPRA CARTAO"),
         .sql = kMovimentos,
         .params = {{"data_movimento", kDia6}},
         .rows = 2,
         .check =
             [](Connection&, const Result& r) {
                 // kMovimentos has no ORDER BY, so the rows are looked up by document and not by
                 // position.
                 EXPECT_EQ(cell(r, findRow(r, "NUMERO_DOCUMENTO", "D3"), "INCONSISTENCIA"), "E");
                 EXPECT_EQ(cell(r, findRow(r, "NUMERO_DOCUMENTO", "D4"), "INCONSISTENCIA"), "N");
                 EXPECT_EQ(cell(r, findRow(r, "NUMERO_DOCUMENTO", "D3"), "DESC_TIPO"), "Débito");
             }},
        {.label = "movement marked I by an error on another history",
         .setup = erroE("OUTRO HISTORICO"),
         .sql = kMovimentos,
         .params = {{"data_movimento", kDia6}},
         .check =
             [](Connection&, const Result& r) {
                 EXPECT_EQ(cell(r, findRow(r, "NUMERO_DOCUMENTO", "D3"), "INCONSISTENCIA"), "I");
             }},
        {.label = "a movement that matches a rule is never marked",
         .setup = erroE("COMPRA CARTAO"),
         .sql = kMovimentos,
         .params = {{"data_movimento", kDia5}},
         .rows = 3,
         .check =
             [](Connection&, const Result& r) {
                 EXPECT_EQ(cell(r, findRow(r, "NUMERO_DOCUMENTO", "D2"), "INCONSISTENCIA"), "N");
             }},
        {.label = "history correction reaches every equal staged row",
         .setup = cenario,
         .sql = kCorrigeHistorico,
         .params = correcao("TRANSFERENCIA RECEBIDA MARIA", "D1", "PIX RECEBIDO FULANO", kDia5),
         .affected = 2,
         .check =
             [](Connection& c, const Result&) {
                 // Classifying again after the update shows that the new text, not the old one,
                 // now selects the rule.
                 Result r = q(c, classificacao());
                 EXPECT_EQ(cell(r, findRow(r, "NUMERO_DOCUMENTO", "D1"), "CODIGO_HISTORICO_BANCARIO"), "15");
             }},
        {.label = "a corrected history takes its rule's settings",
         .setup = cenario,
         .sql = kCorrigeHistorico,
         .params = correcao("TARIFA BANCARIA", "D3", "COMPRA CARTAO", kDia6),
         .affected = 1,
         .check =
             [](Connection& c, const Result&) {
                 // D3 had no rule before the correction. With the text of D2 it gets code 1 and
                 // direction D from that rule.
                 Result r = q(c, classificacao());
                 const int d3 = findRow(r, "NUMERO_DOCUMENTO", "D3");
                 EXPECT_EQ(cell(r, d3, "CODIGO_HISTORICO_BANCARIO"), "1");
                 EXPECT_EQ(cell(r, d3, "TIPO_ESPECIE_MOVIMENTO"), "D");
             }},
        {.label = "totals of the staging table",
         .setup = cenario,
         .sql = totais,
         .rows = 1,
         .cells = {{0, "TOTAL_DEBITO", "42.5"},
                   {0, "TOTAL_CREDITO", "155.125"},
                   {0, "QTDE_LANCAMENTO", "5"}}},
        {.label = "totals of an empty staging table", .sql = totais, .rows = 0},
        {.label = "re-check empties the error table and commits",
         .setup =
             [](Connection& c) {
                 // Recorded before the transaction opens, so the rollback in the check cannot be
                 // what removes it. If the block did not commit, that rollback would bring the row
                 // back.
                 c.execute(gravaInconsistencia(), inconsistencia("e", "s", "H", Value(), "D1", kDia5));
                 c.startTransaction();
             },
         .sql = lines({" BEGIN  ", " DELETE FROM vorta_fin.temp_erro_extrato_bancario; ", " COMMIT; END; "}),
         .check =
             [](Connection& c, const Result&) {
                 c.rollback();
                 EXPECT_EQ(q(c, "SELECT 1 FROM VORTA_FIN.TEMP_ERRO_EXTRATO_BANCARIO").rows.size(), 0);
             }},
        {.label = "imported header: open, automatic, the day without time",
         .sql = kGravaExtrato,
         .params = cabecalho(1001, 1, dt(2026, 1, 5, 10, 20)),
         .check =
             [](Connection& c, const Result&) {
                 // Looked up by the bare day although the header was sent with 10:20, so a hit
                 // shows that the time was dropped.
                 Result r = q(c, verificaConciliado(), {{"DATA_MOVIMENTO", kDia5}, {"CONTA", 1.0}});
                 ASSERT_EQ(r.rows.size(), 1);
                 EXPECT_EQ(cell(r, 0, "SITUACAO"), "A");
                 EXPECT_EQ(cell(r, 0, "ORIGEM"), "A");
                 EXPECT_EQ(cell(r, 0, "ID_EXTRATO_BANCARIO"), "1001");
             }},
        {.label = "the imported file stored with the header",
         .setup = [](Connection& c) { c.execute(kGravaExtrato, cabecalho(1001, 1, dt(2026, 1, 5))); },
         .sql = kGravaArquivo,
         .params = {{"ARQUIVO_IMPORTADO", Value::blob(arquivoOfx())}, {"ID_EXTRATO_BANCARIO", 1001}},
         .affected = 1,
         .check =
             [](Connection& c, const Result&) {
                 const QByteArray b = arquivoOfx();
                 // Checked first because with an unreadable sample the comparison below would be
                 // against an empty array and prove nothing.
                 ASSERT_FALSE(b.isEmpty());
                 Result r = q(c, "SELECT ARQUIVO_IMPORTADO FROM VORTA_FIN.EXTRATO_BANCARIO WHERE "
                                 "ID_EXTRATO_BANCARIO = 1001");
                 EXPECT_EQ(r.rows.value(0).value(0).toBlob(), b);
             }},
        {.label = "imported item: the grouped sum rounded, zero codes stored empty",
         .setup = [](Connection& c) { c.execute(kGravaExtrato, cabecalho(1001, 1, dt(2026, 1, 5))); },
         .sql = kGravaItem,
         .params = {{"ID_EXTRATO_BANCARIO", 1001},
                    {"CODIGO_HISTORICO_BANCARIO", 3},
                    {"DOCUMENTO", "D1"},
                    {"VALOR", 150.125},
                    {"CODIGO_ESPECIE_MOVIMENTO", "CRE"},
                    {"CODIGO_EMPENHO", 0},
                    {"CODIGO_OBJETO_CUSTO", 4},
                    {"ORIGEM", "A"}},
         .check =
             [](Connection& c, const Result&) {
                 Result r =
                     q(c, "SELECT * FROM VORTA_FIN.EXTRATO_BANCARIO_ITEM WHERE ID_EXTRATO_BANCARIO = 1001");
                 ASSERT_EQ(r.rows.size(), 1);
                 // Drawn from the sequence inside the block, so the value holds only while nothing
                 // earlier in the case takes a NEXTVAL.
                 EXPECT_EQ(cell(r, 0, "ID_EXTRATO_BANCARIO_ITEM"), "10001");
                 EXPECT_EQ(cell(r, 0, "VALOR"), "150.13");
                 EXPECT_EQ(cell(r, 0, "CODIGO_EMPENHO"), "<null>");
                 EXPECT_EQ(cell(r, 0, "CODIGO_OBJETO_CUSTO"), "4");
                 EXPECT_EQ(cell(r, 0, "ORIGEM"), "A");
             }},
        {.label = "the write in one transaction: a day that already has a statement undoes it all",
         .setup = [](Connection& c) { c.startTransaction(); },
         .sql = kGravaExtrato,
         .params = cabecalho(1001, 1, dt(2026, 1, 5)),
         .check =
             [](Connection& c, const Result&) {
                 // Id 1002 is new, so the refusal comes from account 1 already having a statement
                 // on 2 December.
                 EXPECT_TRUE(
                     errorOf(c, kGravaExtrato, cabecalho(1002, 1, dt(2025, 12, 2))).startsWith("ORA-00001"));
                 // In Oracle a failed statement undoes only itself: header 1001 is still pending,
                 // and it takes the explicit rollback to remove it.
                 EXPECT_TRUE(c.inTransaction());
                 c.rollback();
                 EXPECT_EQ(
                     q(c, verificaConciliado(), {{"DATA_MOVIMENTO", kDia5}, {"CONTA", 1.0}}).rows.size(), 0);
             }},
        {.label = "written import listed by the browse as automatic and open",
         .setup =
             [](Connection& c) {
                 cenario(c);
                 c.startTransaction();
             },
         .sql = "select /*PRG# 8738*/  1 from dual",
         .check =
             [](Connection& c, const Result&) {
                 // The case's own statement only selects a constant; the write runs here, on the
                 // staged scenario and inside the transaction opened in setup. The commit after it
                 // is needed because gravaImportacao makes none.
                 gravaImportacao(c);
                 c.commit();
                 Result r = q(c, extratoMainTable(), extratoPeriodo(1, kDia5, kDia6));
                 ASSERT_EQ(r.rows.size(), 2);
                 EXPECT_EQ(column(r, "DESC_ORIGEM"), QStringList({"Automático", "Automático"}));
                 EXPECT_EQ(column(r, "DESCRICAO_SITUACAO"), QStringList({"Aberto", "Aberto"}));
                 // Five movements become four items: on the 5th the two D1 rows count as one
                 // beside D2, and on the 6th there are D3 and D4.
                 EXPECT_EQ(column(r, "LANCAMENTO"), QStringList({"2", "2"}));
                 EXPECT_EQ(cell(r, 0, "VALOR_CREDITO"), "150.13");
                 EXPECT_EQ(cell(r, 0, "VALOR_DEBITO"), "12.5");
                 EXPECT_EQ(cell(r, 1, "VALOR_CREDITO"), "5");
                 // Both new headers must hold the file. The date bound keeps the December
                 // statements out of the count.
                 EXPECT_EQ(
                     q(c,
                       "SELECT 1 FROM VORTA_FIN.EXTRATO_BANCARIO WHERE ARQUIVO_IMPORTADO IS NOT NULL AND "
                       "DATA_MOVIMENTO >= :d",
                       {{"d", kDia5}})
                         .rows.size(),
                     2);
             }},
    });
}
