// Statements of the module's shared services: the session hand-over and connection setup, the global
// routines' one-line look-ups, and the error form's wording and accounting-inconsistency blocks.
#include "corpus.h"

using namespace corpus;

namespace {

// Inserts five rows whose N_VALUE runs 2, 1, 3, 0, 4, so insertion order differs from the order
// the hand-over query asks for. Three names begin with *BDE* and two do not, which gives both the
// select and the delete something to leave out.
void handOverRows(Connection& c) {
    const char* ins = "INSERT INTO VORTA.VORTA_SESSION (NAME, C_VALUE, N_VALUE) VALUES (:n, :c, :v)";
    c.execute(ins, {{"n", "*BDE*LANGUAGE"}, {"c", "3"}, {"v", 2}});
    c.execute(ins, {{"n", "*BDE*USER NAME"}, {"c", "FINANCEIRO"}, {"v", 1}});
    // The value is null here, and the query must still return the row: the hand-over cases count
    // it among their three.
    c.execute(ins, {{"n", "*BDE*DEFAULT COMPANY"}, {"c", Value()}, {"v", 3}});
    c.execute(ins, {{"n", "HOST_ONLY"}, {"c", "x"}, {"v", 0}});
    // The name contains *BDE* but does not begin with it. In LIKE the asterisks are ordinary
    // characters and only the percent sign is a wildcard, so the pattern '*BDE*%' must not match
    // this row.
    c.execute(ins, {{"n", "X*BDE*LANGUAGE"}, {"c", "1"}, {"v", 4}});
}

// Takes no parameter: the company is the one held for the connection. The result therefore depends
// on whether SET_EMPRESA has run on it before; without that, the user's default company 1 comes
// back.
const QString kGetEmpresa = QStringLiteral("select VORTA.PKG_VORTA.Get_Empresa EMPRESA from dual");

} // namespace

TEST(Corpus, SessaoDataModule) {
    runCases({
        {.label = "hand-over rows in n_value order, only the *BDE* names",
         .setup = handOverRows,
         .sql = "select * from vorta.vorta_session where name like '*BDE*%' order by n_value",
         .rows = 3,
         .cells = {{0, "NAME", "*BDE*USER NAME"},
                   {0, "C_VALUE", "FINANCEIRO"},
                   {1, "NAME", "*BDE*LANGUAGE"},
                   {1, "C_VALUE", "3"},
                   {2, "NAME", "*BDE*DEFAULT COMPANY"},
                   {2, "C_VALUE", "<null>"}}},
        {.label = "hand-over delete keeps the host's other rows",
         .setup = handOverRows,
         .sql = "delete vorta.vorta_session where name like '*BDE*%'",
         .affected = 3,
         .check =
             [](Connection& c, const Result&) {
                 // Of the five rows three are deleted, leaving N_VALUE 0 and 4. Ordering by that
                 // column makes the comparison with a fixed list reliable.
                 Result r = q(c, "select name from vorta.vorta_session order by n_value");
                 EXPECT_EQ(column(r, "NAME"), QStringList({"HOST_ONLY", "X*BDE*LANGUAGE"}));
             }},
        {.label = "role enabled with the installation's password",
         .sql = QStringLiteral("SET ROLE VORTA_USER IDENTIFIED BY ") + kRolePassword},
        {.label = "role refused with another password",
         .sql = "SET ROLE VORTA_USER IDENTIFIED BY VORTAROLE2026CORPUS0000000000",
         .error = "ORA-01979"},
        {.label = "national settings block", .sql = "BEGIN VORTA.SET_NLS_PARAMETERS; END;"},
        {.label = "company of the connection set by the block",
         .sql = "BEGIN VORTA.PKG_VORTA.SET_EMPRESA(:empresa); END;",
         .params = {{"empresa", 2.0}},
         .check =
             [](Connection& c, const Result&) {
                 // The check has to use the connection that ran the block, because the company is
                 // kept there. It was bound as the floating-point value 2.0 and must read back as
                 // a plain 2.
                 EXPECT_EQ(cell(q(c, kGetEmpresa), 0, "EMPRESA"), "2");
                 // Here the company is taken inside the WHERE clause by the package function,
                 // which shows that other statements see the value the block has set without
                 // binding it again.
                 EXPECT_EQ(cell(q(c, "select RAZAO_SOCIAL NOME from VORTA_FIS.EMPRESA WHERE "
                                     "Codigo_Empresa=VORTA.PKG_VORTA.Get_Empresa"),
                                0, "NOME"),
                           "Vorta Comércio Agrícola S.A.");
             }},
    });
}

TEST(Corpus, RotinasGlobais) {
    const QString nomeEmpresa =
        QStringLiteral("select RAZAO_SOCIAL NOME from VORTA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa");
    // The company is not a parameter but comes from the connection. To read the logo of company 2
    // a case must first call SET_EMPRESA in its setup; otherwise it gets the logo of company 1.
    const QString logotipo = lines(
        {"SELECT LOGOTIPO FROM VORTA_FIS.EMPRESA", " WHERE CODIGO_EMPRESA = VORTA.PKG_VORTA.GET_EMPRESA"});
    // The key is bound as :1 and the extra condition follows on a second line. Type 8 passes the
    // condition; type 9 is filtered out, which looks to the caller just like a key that does not
    // exist.
    const QString buscaTipoBaixa =
        lines({"SELECT DESCRICAO FROM VORTA_FIN.TIPO_BAIXA WHERE CODIGO_TIPO_BAIXA = :1",
               "AND (TIPO IN ('B' ,'N' ) AND RECEBER = 1)"});
    // The function is selected from the configuration table, so the number of rows follows that
    // table and not the title. A format that cannot be applied still gives one row, with a null in
    // it.
    const QString formata = QStringLiteral(
        "select vorta_fin.pkg_titulo_receber.formatanumerotituloreceber(:p_codigo_empresa, :p_numero_titulo, "
        ":p_parcela, :p_separador, :p_formato) retorno from vorta.config_vorta");
    // Company, title and instalment are fixed at 1, so the cases differ only in separator and
    // format. With "-" and "999" the result is 1-1; with "/" and "009" the instalment is padded to
    // three digits, giving 1/001.
    auto formataParams = [](const char* sep, const char* fmt) {
        return Params{{"p_codigo_empresa", 1.0},
                      {"p_numero_titulo", "1"},
                      {"p_parcela", 1.0},
                      {"p_separador", sep},
                      {"p_formato", fmt}};
    };
    // The three insert texts differ in the target column, while the cases bind DADOS as text for
    // each of them. The column thus decides the conversion. The first piece is a QString because
    // two plain literals cannot be joined with +.
    const QString clausulaNumero = QStringLiteral("INSERT INTO VORTA.CLAUSULA_IN ( CHAVE , ") + "NUMERO ) " +
                                   "VALUES ( :CHAVE , :DADOS )";
    // No blank stands between the closing bracket and VALUES. SQL does not need one there, and the
    // case keeps the statement in that exact form.
    const QString clausulaData =
        QStringLiteral("INSERT INTO VORTA.CLAUSULA_IN ( CHAVE , ") + "DATA )" + "VALUES ( :CHAVE , :DADOS )";
    const QString clausulaTexto = QStringLiteral("INSERT INTO VORTA.CLAUSULA_IN ( CHAVE , ") + "CARACTER ) " +
                                  "VALUES ( :CHAVE , :DADOS )";

    // The cases count on not seeing one another's changes: the sequence case expects a fixed first
    // number, and the last case counts all rows of CLAUSULA_IN although earlier ones insert there.
    runCases({
        {.label = "DataHoraServidor: a date under the alias as written",
         .sql = "SELECT SYSDATE \"Data\" FROM DUAL",
         .rows = 1,
         .check =
             [](Connection&, const Result& r) {
                 ASSERT_EQ(r.columns.size(), 1);
                 // The alias is in double quotes, so the server keeps its mixed case. An unquoted
                 // alias would come back as DATA, and a caller looking for the exact name would
                 // miss it.
                 EXPECT_EQ(r.columns[0].name, "Data");
                 EXPECT_EQ(r.columns[0].type, vorta::server::ColumnType::Date);
                 // A server DATE also carries the time of day, so the value is read as a date and
                 // time. value(0) gives a default for a missing row or cell instead of reading out
                 // of bounds.
                 const QDateTime v = r.rows.value(0).value(0).toDateTime();
                 // Server and test read their clocks at different moments, so up to 60 seconds are
                 // allowed in either direction; qAbs covers both signs.
                 EXPECT_LE(qAbs(v.secsTo(QDateTime::currentDateTime())), 60);
             }},
        {.label = "DataHoraServidor follows the server clock",
         .setup = [](Connection& c) { c.session().clockOffsetSeconds = 3 * 3600 + 60; },
         .sql = "SELECT SYSDATE \"Data\" FROM DUAL",
         .check =
             [](Connection&, const Result& r) {
                 const QDateTime v = r.rows.value(0).value(0).toDateTime();
                 // The offset is 3 * 3600 + 60 = 10860 seconds, far above the 60 seconds allowed,
                 // so a server that ignored it would fail here.
                 EXPECT_LE(qAbs(v.secsTo(QDateTime::currentDateTime().addSecs(3 * 3600 + 60))), 60);
             }},
        {.label = "EmpresaAtual: the user's default company",
         .sql = kGetEmpresa,
         .rows = 1,
         .cells = {{0, "EMPRESA", "1"}}},
        {.label = "UsuarioBanco: the database user under the alias USER",
         .sql = "select user \"USER\" from dual",
         .rows = 1,
         .cells = {{0, "USER", "FINANCEIRO"}},
         .check = [](Connection&, const Result& r) { EXPECT_EQ(r.columns.value(0).name, "USER"); }},
        {.label = "UsuarioBanco as another user",
         .sql = "select user \"USER\" from dual",
         .cells = {{0, "USER", "CONSULTA"}},
         .user = kConsulta},
        {.label = "NomeEmpresa: a float company code",
         .sql = nomeEmpresa,
         .params = {{"empresa", 2.0}},
         .rows = 1,
         .cells = {{0, "NOME", "Vorta Comércio Agrícola S.A."}}},
        {.label = "NomeEmpresa: no such company",
         .sql = nomeEmpresa,
         .params = {{"empresa", 99.0}},
         .rows = 0},
        {.label = "LogotipoEmpresa: company 1 keeps a PNG",
         .sql = logotipo,
         .rows = 1,
         .check =
             [](Connection&, const Result& r) {
                 // A PNG begins with byte 0x89 followed by the letters PNG. The hex escape ends
                 // before the P, which is not a hex digit. On failure the first eight bytes are
                 // printed in hex, since raw image data would be unreadable.
                 const QByteArray b = r.rows.value(0).value(0).toBlob();
                 EXPECT_TRUE(b.startsWith("\x89PNG")) << b.left(8).toHex().toStdString();
             }},
        {.label = "LogotipoEmpresa: company 2 has none",
         .setup =
             [](Connection& c) {
                 // Switches the connection to company 2 before the logo query, which has no
                 // parameter for it. The row exists and only its logo is null, so one row is
                 // expected, not none.
                 c.execute("BEGIN VORTA.PKG_VORTA.SET_EMPRESA(:empresa); END;", {{"empresa", 2}});
             },
         .sql = logotipo,
         .rows = 1,
         .cells = {{0, "LOGOTIPO", "<null>"}}},
        {.label = "ProximoSequencial: first value above the demo keys, then the next",
         .sql = "SELECT VORTA_FIN.SQ_PARAMETROS.NEXTVAL SEQUENCIAL FROM DUAL",
         .rows = 1,
         .cells = {{0, "SEQUENCIAL", "101"}},
         .check =
             [](Connection& c, const Result&) {
                 // The case's own statement has already taken 101, so this call must give 102.
                 // Each NEXTVAL uses up a number for good, so one more call before either
                 // statement would shift both expected values.
                 EXPECT_EQ(cell(q(c, "SELECT VORTA_FIN.SQ_PARAMETROS.NEXTVAL SEQUENCIAL FROM DUAL"), 0,
                                "SEQUENCIAL"),
                           "102");
             }},
        {.label = "ProximoSequencial: statement sequence",
         .sql = "SELECT VORTA_FIN.SQ_EXTRATO_BANCARIO.NEXTVAL SEQUENCIAL FROM DUAL",
         .cells = {{0, "SEQUENCIAL", "1001"}}},
        {.label = "ProximoSequencial: a sequence that does not exist",
         .sql = "SELECT VORTA_FIN.SQ_NAO_EXISTE.NEXTVAL SEQUENCIAL FROM DUAL",
         .error = "ORA-02289"},
        {.label = "BuscaCampo: key bound as text against a number column",
         .sql = "SELECT RAZAO_SOCIAL FROM VORTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :1",
         .params = {{"1", "3"}},
         .rows = 1,
         .cells = {{0, "RAZAO_SOCIAL", "VORTA DISTRIBUIDORA DE ALIMENTOS LTDA - FILIAL CAMPINAS"}}},
        {.label = "BuscaCampo: condition on its own line",
         .sql = buscaTipoBaixa,
         .params = {{"1", "8"}},
         .rows = 1,
         .cells = {{0, "DESCRICAO", "Acordo Comercial - Receber"}}},
        {.label = "BuscaCampo: the condition excludes a payables type",
         .sql = buscaTipoBaixa,
         .params = {{"1", "9"}},
         .rows = 0},
        {.label = "BuscaCampo: no row",
         .sql = "SELECT RAZAO_SOCIAL FROM VORTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :1",
         .params = {{"1", "77"}},
         .rows = 0},
        {.label = "LeConfig: unified chart switched off",
         .sql = "SELECT plano_contas_unificado FROM VORTA.CONFIG_VORTA",
         .rows = 1,
         .cells = {{0, "PLANO_CONTAS_UNIFICADO", "0"}}},
        {.label = "LeConfig: support site",
         .sql = "SELECT SITE_SUPORTE FROM VORTA.CONFIG_VORTA",
         .cells = {{0, "SITE_SUPORTE", "https://suporte.vorta.example/"}}},
        {.label = "FormataNumeroTitulo: default suffix",
         .sql = formata,
         .params = formataParams("-", "999"),
         .rows = 1,
         .cells = {{0, "RETORNO", "1-1"}}},
        {.label = "FormataNumeroTitulo: zero-padded format",
         .sql = formata,
         .params = formataParams("/", "009"),
         .cells = {{0, "RETORNO", "1/001"}}},
        {.label = "FormataNumeroTitulo: a format the server cannot apply gives nothing",
         .sql = formata,
         .params = formataParams("-", "9A"),
         .rows = 1,
         .cells = {{0, "RETORNO", "<null>"}}},
        {.label = "GravaClausulaIn: number",
         .sql = clausulaNumero,
         .params = {{"CHAVE", 5}, {"DADOS", "1500"}},
         .affected = 1,
         .check =
             [](Connection& c, const Result&) {
                 // DADOS was bound as the text "1500". Finding the row by the number 1500 shows
                 // that it was stored, and the type check below shows that it comes back as a
                 // number and not as text.
                 Result r = q(c, "SELECT NUMERO FROM VORTA.CLAUSULA_IN WHERE CHAVE = 5 AND NUMERO = 1500");
                 ASSERT_EQ(r.rows.size(), 1);
                 EXPECT_TRUE(r.rows[0][0].isNumber());
             }},
        {.label = "GravaClausulaIn: date text read under the national settings",
         .sql = clausulaData,
         .params = {{"CHAVE", 6}, {"DADOS", "15/01/2024"}},
         .affected = 1,
         .check =
             [](Connection& c, const Result&) {
                 // The text must be read day first, as the national settings say; 15 cannot be a
                 // month. Comparing with a bound QDate keeps the check itself free of any text
                 // conversion.
                 Result r = q(c, "SELECT DATA FROM VORTA.CLAUSULA_IN WHERE CHAVE = 6 AND DATA = :d",
                              {{"d", QDate(2024, 1, 15)}});
                 EXPECT_EQ(r.rows.size(), 1);
             }},
        {.label = "GravaClausulaIn: text",
         .sql = clausulaTexto,
         .params = {{"CHAVE", 7}, {"DADOS", "15/01/2024"}},
         .affected = 1,
         .check =
             [](Connection& c, const Result&) {
                 // The same kind of date text goes into the text column here and must come back
                 // character for character, with no conversion on the way.
                 EXPECT_EQ(
                     cell(q(c, "SELECT CARACTER FROM VORTA.CLAUSULA_IN WHERE CHAVE = 7"), 0, "CARACTER"),
                     "15/01/2024");
             }},
        {.label = "ApagaClausulaIn: only the key's rows",
         .setup =
             [](Connection& c) {
                 // Two rows under key 7 and one under key 8: the delete must report two rows
                 // affected and leave one.
                 for (int k : {7, 7, 8})
                     c.execute(
                         "INSERT INTO VORTA.CLAUSULA_IN ( CHAVE , CARACTER ) VALUES ( :CHAVE , :DADOS )",
                         {{"CHAVE", k}, {"DADOS", "01/12/2025"}});
             },
         .sql = "DELETE VORTA.CLAUSULA_IN WHERE CHAVE = :Chave",
         .params = {{"Chave", 7}},
         .affected = 2,
         .check =
             [](Connection& c, const Result&) {
                 // The count has no key filter, so rows left by any earlier case would break it.
                 // The single row expected is the one under key 8.
                 EXPECT_EQ(q(c, "SELECT CHAVE FROM VORTA.CLAUSULA_IN").rows.size(), 1);
             }},
    });
}

TEST(Corpus, MensagemErro) {
    const QString mensagem = QStringLiteral("select vorta.pkg_erro.mensagem_erro(:1) mensagem from dual");
    // The later date is inserted first, so the list query has to do the sorting. The lambda is
    // kept in a variable because two cases need the same rows, one directly as its setup and one
    // inside a longer setup.
    auto pendentes = [](Connection& c) {
        const char* ins =
            "INSERT INTO VORTA_FIS.INCONSISTENCIA_CONTABIL_PENDENTE (CODIGO_EMPRESA, DATA, CHAVE, "
            "ESPECIE, DOCUMENTO, DESCRICAO_ERRO) VALUES (1, :d, :k, :e, :doc, :err)";
        // 300 characters exceed the 250 that the list query cuts to, so the shortened and the full
        // text can be told apart.
        c.execute(ins, {{"d", QDate(2025, 12, 2)},
                        {"k", 20},
                        {"e", "TITULO"},
                        {"doc", "NF 10"},
                        {"err", QString(300, 'x')}});
        c.execute(ins, {{"d", QDate(2025, 12, 1)},
                        {"k", 10},
                        {"e", "EXTRATO"},
                        {"doc", "EX 1"},
                        {"err", "Conta contábil sem parametrização"}});
    };
    const QString grava =
        joined({"BEGIN", "  VORTA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;", "END;"});
    // One block does both steps: the package procedure runs first, then the recorded rows are
    // deleted. The server accepts DELETE without FROM, and the case keeps that spelling.
    const QString zera = joined({"BEGIN", "  VORTA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;",
                                 "  DELETE VORTA_FIS.INCONSISTENCIA_CONTABILIZACAO;", "END;"});
    // Returns the full text through i.* and a copy cut to 250 characters as DESCRICAO. The star
    // needs the table alias because another column follows it. Rows come by date and then by
    // species.
    const QString lista =
        QStringLiteral("select i.*, substr(i.descricao_erro, 1, 250) descricao from "
                       "vorta_fis.inconsistencia_contabilizacao i order by i.data, i.especie");

    runCases({
        {.label = "wording of a known server error",
         .sql = mensagem,
         .params = {{"1", "ORA-00001: unique constraint (VORTA_FIN.PK_PARAMETROS) violated"}},
         .rows = 1,
         .cells = {{0, "MENSAGEM", "Registro já cadastrado! Já existe um registro com esta mesma chave."}}},
        {.label = "wording of the error a real duplicate raises",
         .sql = mensagem,
         .params = {{"1", "x"}},
         .check =
             [mensagem](Connection& c, const Result&) {
                 // The wording is tested on an error the server really raises, not on a typed one.
                 // Bank 1 already exists, so the insert violates its key. The case's own query
                 // with "x" has no expected result and only leads to this check.
                 const QString raw =
                     errorOf(c, "INSERT INTO VORTA_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (1, 'X')");
                 // If the insert failed for another reason, its text would be passed on and the
                 // wording check would mislead. Stopping here prints the raw error instead.
                 ASSERT_TRUE(raw.startsWith("ORA-00001")) << raw.toStdString();
                 EXPECT_EQ(cell(q(c, mensagem, {{"1", raw}}), 0, "MENSAGEM"),
                           "Registro já cadastrado! Já existe um registro com esta mesma chave.");
             }},
        {.label = "a user error keeps its own text",
         .sql = mensagem,
         .params = {{"1",
                     "ORA-20001: Fechamento de Comissão já cadastrado para este período, empresa, entidade e "
                     "tipo!!"}},
         .cells = {{0, "MENSAGEM",
                    "Fechamento de Comissão já cadastrado para este período, empresa, entidade e tipo!!"}}},
        {.label = "grava_inconsistencia records the pending rows",
         .setup = pendentes,
         .sql = grava,
         .check =
             [lista](Connection& c, const Result&) {
                 Result r = q(c, lista);
                 ASSERT_EQ(r.rows.size(), 2);
                 // TITULO was inserted first but is dated one day later, so EXTRATO must lead.
                 // This order is also what the row numbers 0 and 1 in the next checks depend on.
                 EXPECT_EQ(column(r, "ESPECIE"), QStringList({"EXTRATO", "TITULO"}));
                 // Row 1 holds the 300-character text: the cut column has 250 of them, while the
                 // original column keeps all 300.
                 EXPECT_EQ(cell(r, 1, "DESCRICAO"), QString(250, 'x'));
                 EXPECT_EQ(cell(r, 1, "DESCRICAO_ERRO").size(), 300);
                 EXPECT_EQ(cell(r, 0, "DATA"), "01/12/2025");
             }},
        {.label = "inconsistency list empty when nothing was recorded",
         .sql = lista,
         .rows = 0,
         .check =
             [](Connection&, const Result& r) {
                 // With no rows there are no cells to read, so the check looks at the columns.
                 // They must be described even for an empty result, both the computed DESCRICAO
                 // and one that comes from i.*.
                 EXPECT_GE(r.columnIndex("DESCRICAO"), 0);
                 EXPECT_GE(r.columnIndex("CODIGO_EMPRESA"), 0);
             }},
        {.label = "zera_inconsistencia and the delete without FROM",
         .setup =
             [pendentes, grava](Connection& c) {
                 // The rows must be pending before grava can record them, and recorded before zera
                 // has anything to clear. Without these two calls, in this order, the empty tables
                 // below would prove nothing.
                 pendentes(c);
                 c.execute(grava);
             },
         .sql = zera,
         .check =
             [lista](Connection& c, const Result&) {
                 EXPECT_EQ(q(c, lista).rows.size(), 0);
                 // The block's own DELETE names only the recorded table. That the pending table is
                 // empty as well is therefore the work of the package procedures.
                 EXPECT_EQ(q(c, "select 1 from VORTA_FIS.INCONSISTENCIA_CONTABIL_PENDENTE").rows.size(), 0);
             }},
    });
}
