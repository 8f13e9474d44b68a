// Statements of the lists kept beside a financial parameters record: each list's read statement, its
// update object (insert, modify and delete keyed on the old key), the checks run before a row is
// posted, the searches that add rows, and the server block that copies closing exceptions.
#include "corpus.h"
#include "edicao.h"

using namespace corpus;

namespace {

const QString kEmpenhos = lines({
    "SELECT /*PRG #4087*/ PE.ID_PARAMETROS_EMPENHO,",
    "       PE.ID_PARAMETRO,",
    "       PE.DIAS_MINIMO_VENCIMENTO,",
    "       PE.CODIGO_EMPENHO,",
    "       E.DESCRICAO DESCRICAO_EMPENHO",
    "  FROM VORTA_FIN.PARAMETROS_EMPENHO PE, VORTA_FIN.PARAMETROS P, VORTA_GER.EMPENHO E",
    " WHERE P.ID_PARAMETRO = :ID_PARAMETRO",
    "AND P.ID_PARAMETRO = PE.ID_PARAMETRO",
    "AND E.CODIGO_EMPENHO = PE.CODIGO_EMPENHO",
});

const QString kDiasFixos = lines({"SELECT * ", "  FROM VORTA_FIN.PARAMETROS_DIAS_FIXOS_VECTO",
                                  " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA", " ORDER BY DIA_VECTO"});

const QString kUsuarios =
    lines({"select u.id_usuarios_autoriza_vecto, u.id_parametro, u.usuario",
           "  from vorta_fin.usuarios_autoriza_vencimento u", " where u.id_parametro = :id_parametro"});

// The computed columns shared by the closing schedules and exceptions.
const char* const kFechamentoColunas[] = {
    "SELECT /*PRG #4087*/ F.*,",
    "       decode(F.tipo, 'FC', 'Frete Compra', 'FV', 'Frete Venda', 'CC', 'Comissão Compra', 'CV', "
    "'Comissão Venda','') descricao_tipo,",
    "       F.dia_inicial_periodo || ' a ' ||",
    "       decode(F.dia_final_periodo, 30, 'Último Dia Mês', F.dia_final_periodo) periodo_fechamento,",
    "       decode(F.dia_exibir_fluxo, 30, 'Último Dia Mês', F.dia_exibir_fluxo) || '/' ||",
    "       decode(F.mes_exibir_fluxo, 'A', 'Mês Atual', 'P', 'Próximo Mês') data_exibir_fluxo",
};

QString fechamentos() {
    QStringList l;
    for (const char* s : kFechamentoColunas)
        l << QString::fromUtf8(s);
    l << "  FROM vorta_fin.fechamento_comissao_frete F"
      << " WHERE F.codigo_empresa = :codigo_empresa"
      << "and f.id_entidade is null";
    return l.join('\n');
}

QString excecoes() {
    QStringList l;
    for (const char* s : kFechamentoColunas)
        l << QString::fromUtf8(s);
    l.last() += ',';
    l << "       e.codigo_entidade, e.nome, 0 selecionado"
      << "  FROM vorta_fin.fechamento_comissao_frete F, vorta_ven.entidade e"
      << " WHERE e.id_entidade = f.id_entidade"
      << "   AND F.codigo_empresa = :codigo_empresa"
      << "ORDER BY E.CODIGO_ENTIDADE , F.TIPO , F.DIA_INICIAL_PERIODO";
    return l.join('\n');
}

const QString kFactoring = lines({
    "SELECT DP_FAC.*,",
    "       FCT.RAZAO_SOCIAL NOME_FACTORING,",
    "       TB.DESCRICAO DESCRICAO_TIPO_BAIXA ",
    "  FROM VORTA_FIN.DESCONTO_DUPLICATA_FACTORING DP_FAC, VORTA_FIN.PARAMETROS P, VORTA_FIN.TIPO_BAIXA TB,",
    "       VORTA_FIN.FACTORING FCT",
    " WHERE DP_FAC.ID_PARAMETRO = P.ID_PARAMETRO",
    "   AND DP_FAC.TIPO_BAIXA = TB.CODIGO_TIPO_BAIXA",
    "   AND DP_FAC.CODIGO_FACTORING = FCT.CODIGO_FACTORING",
    "   AND DP_FAC.ID_PARAMETRO = :ID_PARAMETRO",
});

const QString kValidaFechamento = lines({
    "select f.*  ",
    "  from vorta_fin.fechamento_comissao_frete F",
    " where f.codigo_empresa = :codigo_empresa",
    "   and TIPO = :tipo",
    "and nvl(id_entidade,0) = nvl(:id_entidade,0)",
    "   and f.id_fechamento_comissao_frete <> :id_fechamento_comissao_frete",
    "   and (:dia_inicial between f.dia_inicial_periodo and f.dia_final_periodo",
    "        or :dia_diafinal between f.dia_inicial_periodo and f.dia_final_periodo",
    "        or (:dia_inicial < f.dia_inicial_periodo and f.dia_final_periodo < :dia_diafinal))",
});

Params validaFechamento(int empresa, const char* tipo, Value entidade, int id, int ini, int fim) {
    return Params{{"codigo_empresa", empresa},          {"tipo", tipo},       {"id_entidade", entidade},
                  {"id_fechamento_comissao_frete", id}, {"dia_inicial", ini}, {"dia_diafinal", fim}};
}

// The copy of a closing row to an entity, with its own commit.
const QString kCopiarExcecao = QStringLiteral(
    "BEGIN VORTA_FIN.PKG_FECHAMENTO_COMISSAO_FRETE.COPIA_EXCECAO(:ID_FECHAMENTO_COMISSAO_FRETE, "
    ":ID_ENTIDADE, :ID_ENTIDADE); COMMIT; END;");

Result exceptionsOf(Connection& c, int empresa) {
    return q(c, excecoes(), {{"codigo_empresa", empresa}});
}

} // namespace

TEST(Corpus, ParametrosListas) {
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
                 ASSERT_GE(i, 0);
                 EXPECT_EQ(cell(r, i, "DESCRICAO_EMPENHO"), "Aluguéis");
                 EXPECT_EQ(cell(r, i, "DIAS_MINIMO_VENCIMENTO"), "5");
             }},
        {.label = "commitments re-sorted by a title click",
         .sql = cliqueTitulo(kEmpenhos, "DIAS_MINIMO_VENCIMENTO"),
         .params = {{"ID_PARAMETRO", 1}},
         .check =
             [](Connection&, const Result& r) {
                 EXPECT_EQ(column(r, "CODIGO_EMPENHO"), QStringList({"410103", "420102", "420101"}));
             }},
        {.label = "rows of a record not stored yet are not listed",
         .setup =
             [](Connection& c) {
                 c.execute("INSERT INTO VORTA_FIN.PARAMETROS_EMPENHO (ID_PARAMETROS_EMPENHO, ID_PARAMETRO, "
                           "CODIGO_EMPENHO, DIAS_MINIMO_VENCIMENTO) VALUES (101, 150, 420101, 2)");
             },
         .sql = kEmpenhos,
         .params = {{"ID_PARAMETRO", 150}},
         .rows = 0},
        {.label = "commitment insert",
         .sql =
             "INSERT INTO VORTA_FIN.PARAMETROS_EMPENHO (ID_PARAMETROS_EMPENHO, ID_PARAMETRO, CODIGO_EMPENHO, "
             "DIAS_MINIMO_VENCIMENTO) VALUES (:ID_PARAMETROS_EMPENHO, :ID_PARAMETRO, :CODIGO_EMPENHO, "
             ":DIAS_MINIMO_VENCIMENTO)",
         .params = {{"ID_PARAMETROS_EMPENHO", 101},
                    {"ID_PARAMETRO", 2},
                    {"CODIGO_EMPENHO", 410103},
                    {"DIAS_MINIMO_VENCIMENTO", 4}},
         .affected = 1,
         .check =
             [](Connection& c, const Result&) {
                 EXPECT_EQ(cell(q(c, kEmpenhos, {{"ID_PARAMETRO", 2}}), 0, "DESCRICAO_EMPENHO"),
                           "Tarifas Bancárias");
             }},
        {.label = "commitment modify",
         .sql = "UPDATE VORTA_FIN.PARAMETROS_EMPENHO SET ID_PARAMETRO = :ID_PARAMETRO, CODIGO_EMPENHO = "
                ":CODIGO_EMPENHO, DIAS_MINIMO_VENCIMENTO = :DIAS_MINIMO_VENCIMENTO WHERE "
                "ID_PARAMETROS_EMPENHO = "
                ":OLD_ID_PARAMETROS_EMPENHO",
         .params = {{"ID_PARAMETRO", 1},
                    {"CODIGO_EMPENHO", 420102},
                    {"DIAS_MINIMO_VENCIMENTO", 10},
                    {"OLD_ID_PARAMETROS_EMPENHO", 2}},
         .affected = 1},
        {.label = "commitment delete",
         .sql = "DELETE FROM VORTA_FIN.PARAMETROS_EMPENHO WHERE ID_PARAMETROS_EMPENHO = "
                ":OLD_ID_PARAMETROS_EMPENHO",
         .params = {{"OLD_ID_PARAMETROS_EMPENHO", 3}},
         .affected = 1,
         .check =
             [](Connection& c, const Result&) {
                 EXPECT_EQ(q(c, kEmpenhos, {{"ID_PARAMETRO", 1}}).rows.size(), 2);
             }},
        // Fixed due days.
        {.label = "fixed days in day order",
         .sql = kDiasFixos,
         .params = {{"CODIGO_EMPRESA", 1}},
         .rows = 3,
         .check =
             [](Connection&, const Result& r) {
                 EXPECT_EQ(column(r, "DIA_VECTO"), QStringList({"5", "15", "25"}));
             }},
        {.label = "a repeated day is found",
         .sql = "SELECT ID_PARAMETROS_DIAS_FIXOS_VECTO FROM VORTA_FIN.PARAMETROS_DIAS_FIXOS_VECTO WHERE "
                "CODIGO_EMPRESA = :CODIGO_EMPRESA AND DIA_VECTO = :DIA_VECTO AND "
                "ID_PARAMETROS_DIAS_FIXOS_VECTO <> "
                ":ID_PARAMETROS_DIAS_FIXOS_VECTO",
         .params = {{"CODIGO_EMPRESA", 1}, {"DIA_VECTO", 15}, {"ID_PARAMETROS_DIAS_FIXOS_VECTO", 101}},
         .rows = 1,
         .cells = {{0, "ID_PARAMETROS_DIAS_FIXOS_VECTO", "2"}}},
        {.label = "the row itself is no repetition",
         .sql = "SELECT ID_PARAMETROS_DIAS_FIXOS_VECTO FROM VORTA_FIN.PARAMETROS_DIAS_FIXOS_VECTO WHERE "
                "CODIGO_EMPRESA = :CODIGO_EMPRESA AND DIA_VECTO = :DIA_VECTO AND "
                "ID_PARAMETROS_DIAS_FIXOS_VECTO <> "
                ":ID_PARAMETROS_DIAS_FIXOS_VECTO",
         .params = {{"CODIGO_EMPRESA", 1}, {"DIA_VECTO", 15}, {"ID_PARAMETROS_DIAS_FIXOS_VECTO", 2}},
         .rows = 0},
        {.label = "fixed day insert",
         .sql = "INSERT INTO VORTA_FIN.PARAMETROS_DIAS_FIXOS_VECTO (ID_PARAMETROS_DIAS_FIXOS_VECTO, "
                "CODIGO_EMPRESA, "
                "DIA_VECTO) VALUES (:ID_PARAMETROS_DIAS_FIXOS_VECTO, :CODIGO_EMPRESA, :DIA_VECTO)",
         .params = {{"ID_PARAMETROS_DIAS_FIXOS_VECTO", 101}, {"CODIGO_EMPRESA", 1}, {"DIA_VECTO", 31}},
         .affected = 1,
         .check =
             [](Connection& c, const Result&) {
                 EXPECT_EQ(column(q(c, kDiasFixos, {{"CODIGO_EMPRESA", 1}}), "DIA_VECTO"),
                           QStringList({"5", "15", "25", "31"}));
             }},
        {.label = "the same day twice for a company",
         .sql = "INSERT INTO VORTA_FIN.PARAMETROS_DIAS_FIXOS_VECTO (ID_PARAMETROS_DIAS_FIXOS_VECTO, "
                "CODIGO_EMPRESA, "
                "DIA_VECTO) VALUES (:ID_PARAMETROS_DIAS_FIXOS_VECTO, :CODIGO_EMPRESA, :DIA_VECTO)",
         .params = {{"ID_PARAMETROS_DIAS_FIXOS_VECTO", 101}, {"CODIGO_EMPRESA", 1}, {"DIA_VECTO", 25}},
         .error = "ORA-00001"},
        {.label = "fixed day delete",
         .sql = "DELETE FROM VORTA_FIN.PARAMETROS_DIAS_FIXOS_VECTO WHERE ID_PARAMETROS_DIAS_FIXOS_VECTO = "
                ":OLD_ID_PARAMETROS_DIAS_FIXOS_VECTO",
         .params = {{"OLD_ID_PARAMETROS_DIAS_FIXOS_VECTO", 1}},
         .affected = 1},
        // Authorised users.
        {.label = "authorised users",
         .sql = kUsuarios,
         .params = {{"id_parametro", 1}},
         .rows = 1,
         .cells = {{0, "USUARIO", "FINANCEIRO"}}},
        {.label = "employees who are database users and not yet authorised",
         .sql = pesquisa("SELECT f.codigo_funcionario \"Codigo\", u.username \"Usuário\", f.nome \"Nome\" "
                         "FROM all_users u, vorta_rh.funcionario f WHERE u.username = f.username "
                         "AND f.username IS NOT NULL AND NOT EXISTS (SELECT 1 FROM "
                         "vorta_fin.usuarios_autoriza_vencimento a WHERE a.usuario = f.username AND "
                         "a.id_parametro = 1)"),
         .rows = 2,
         .check =
             [](Connection&, const Result& r) {
                 QStringList u = column(r, "Usuário");
                 u.sort();
                 EXPECT_EQ(u, QStringList({"CONSULTA", "VORTA_ADMIN"}));
             }},
        {.label = "authorised user insert",
         .sql =
             "INSERT INTO VORTA_FIN.USUARIOS_AUTORIZA_VENCIMENTO (ID_USUARIOS_AUTORIZA_VECTO, ID_PARAMETRO, "
             "USUARIO) VALUES (:ID_USUARIOS_AUTORIZA_VECTO, :ID_PARAMETRO, :USUARIO)",
         .params = {{"ID_USUARIOS_AUTORIZA_VECTO", 101}, {"ID_PARAMETRO", 1}, {"USUARIO", "CONSULTA"}},
         .affected = 1,
         .check =
             [](Connection& c, const Result&) {
                 EXPECT_EQ(q(c, kUsuarios, {{"id_parametro", 1}}).rows.size(), 2);
             }},
        {.label = "authorised user delete",
         .sql = "DELETE FROM VORTA_FIN.USUARIOS_AUTORIZA_VENCIMENTO WHERE ID_USUARIOS_AUTORIZA_VECTO = "
                ":OLD_ID_USUARIOS_AUTORIZA_VECTO",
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
                 const int row = findRow(r, "ID_FECHAMENTO_COMISSAO_FRETE", "1");
                 EXPECT_EQ(cell(r, row, "DESCRICAO_TIPO"), "Frete Compra");
                 EXPECT_EQ(cell(r, row, "PERIODO_FECHAMENTO"), "1 a 15");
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
                 c.execute("DELETE FROM VORTA_FIN.FECHAMENTO_COMISSAO_FRETE WHERE "
                           "ID_FECHAMENTO_COMISSAO_FRETE = 2");
             },
         .sql = kValidaFechamento,
         .params = validaFechamento(1, "FC", Value(0), 0, 0, 20),
         .rows = 1},
        {.label = "adjacent periods do not overlap",
         .setup =
             [](Connection& c) {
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
         .sql =
             "INSERT INTO VORTA_FIN.FECHAMENTO_COMISSAO_FRETE (ID_FECHAMENTO_COMISSAO_FRETE, CODIGO_EMPRESA, "
             "TIPO, DIA_INICIAL_PERIODO, DIA_FINAL_PERIODO, DIA_EXIBIR_FLUXO, MES_EXIBIR_FLUXO) VALUES "
             "(:ID_FECHAMENTO_COMISSAO_FRETE, :CODIGO_EMPRESA, :TIPO, :DIA_INICIAL_PERIODO, "
             ":DIA_FINAL_PERIODO, "
             ":DIA_EXIBIR_FLUXO, :MES_EXIBIR_FLUXO)",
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
                 Result r = q(c, fechamentos(), {{"codigo_empresa", 2}});
                 const int row = findRow(r, "ID_FECHAMENTO_COMISSAO_FRETE", "101");
                 EXPECT_EQ(cell(r, row, "DESCRICAO_TIPO"), "Comissão Venda");
                 EXPECT_EQ(cell(r, row, "DATA_EXIBIR_FLUXO"), "31/Próximo Mês");
             }},
        {.label = "closing exception modify writes the entity",
         .sql =
             "UPDATE VORTA_FIN.FECHAMENTO_COMISSAO_FRETE SET CODIGO_EMPRESA = :CODIGO_EMPRESA, TIPO = :TIPO, "
             "DIA_INICIAL_PERIODO = :DIA_INICIAL_PERIODO, DIA_FINAL_PERIODO = :DIA_FINAL_PERIODO, "
             "DIA_EXIBIR_FLUXO = :DIA_EXIBIR_FLUXO, MES_EXIBIR_FLUXO = :MES_EXIBIR_FLUXO, ID_ENTIDADE = "
             ":ID_ENTIDADE WHERE ID_FECHAMENTO_COMISSAO_FRETE = :OLD_ID_FECHAMENTO_COMISSAO_FRETE",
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
                 EXPECT_EQ(cell(exceptionsOf(c, 1), 0, "CODIGO_ENTIDADE"), "1004");
                 EXPECT_EQ(cell(exceptionsOf(c, 1), 1, "CODIGO_ENTIDADE"), "1005");
             }},
        {.label = "an exception for an entity that does not exist",
         .sql = "UPDATE VORTA_FIN.FECHAMENTO_COMISSAO_FRETE SET ID_ENTIDADE = :ID_ENTIDADE WHERE "
                "ID_FECHAMENTO_COMISSAO_FRETE = :OLD_ID_FECHAMENTO_COMISSAO_FRETE",
         .params = {{"ID_ENTIDADE", 99}, {"OLD_ID_FECHAMENTO_COMISSAO_FRETE", 6}},
         .error = "ORA-02291"},
        {.label = "copy of an exception to another entity",
         .sql = kCopiarExcecao,
         .params = {{"ID_FECHAMENTO_COMISSAO_FRETE", 6}, {"ID_ENTIDADE", 5}},
         .check =
             [](Connection& c, const Result&) {
                 Result r = exceptionsOf(c, 1);
                 ASSERT_EQ(r.rows.size(), 3);
                 EXPECT_EQ(cell(r, 2, "CODIGO_ENTIDADE"), "1005");
                 EXPECT_EQ(cell(r, 2, "ID_FECHAMENTO_COMISSAO_FRETE"), "101");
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
                 ASSERT_GE(i, 0);
                 EXPECT_EQ(cell(r, i, "DESCRICAO_TIPO_BAIXA"), "Desconto de Duplicata em Factoring");
             }},
        {.label = "factoring already linked",
         .sql = lines({"SELECT 1", "  FROM VORTA_FIN.FACTORING FCT",
                       " WHERE CODIGO_FACTORING = :CODIGO_FACTORING",
                       "   AND EXISTS (SELECT 1 FROM VORTA_FIN.DESCONTO_DUPLICATA_FACTORING DP_FACT",
                       "                WHERE DP_FACT.CODIGO_FACTORING = FCT.CODIGO_FACTORING",
                       "                  AND DP_FACT.ID_PARAMETRO = :ID_PARAMETRO)"}),
         .params = {{"CODIGO_FACTORING", 2}, {"ID_PARAMETRO", 1}},
         .rows = 1},
        {.label = "factoring not linked",
         .sql = lines({"SELECT 1", "  FROM VORTA_FIN.FACTORING FCT",
                       " WHERE CODIGO_FACTORING = :CODIGO_FACTORING",
                       "   AND EXISTS (SELECT 1 FROM VORTA_FIN.DESCONTO_DUPLICATA_FACTORING DP_FACT",
                       "                WHERE DP_FACT.CODIGO_FACTORING = FCT.CODIGO_FACTORING",
                       "                  AND DP_FACT.ID_PARAMETRO = :ID_PARAMETRO)"}),
         .params = {{"CODIGO_FACTORING", 3}, {"ID_PARAMETRO", 1}},
         .rows = 0},
        {.label = "factoring exception insert",
         .sql = "INSERT INTO VORTA_FIN.DESCONTO_DUPLICATA_FACTORING (ID_DESCONTO_DUPLICATA_FACTORIN, "
                "ID_PARAMETRO, "
                "CODIGO_FACTORING, TIPO_BAIXA) VALUES (:ID_DESCONTO_DUPLICATA_FACTORIN, :ID_PARAMETRO, "
                ":CODIGO_FACTORING, :TIPO_BAIXA)",
         .params = {{"ID_DESCONTO_DUPLICATA_FACTORIN", 101},
                    {"ID_PARAMETRO", 1},
                    {"CODIGO_FACTORING", 3},
                    {"TIPO_BAIXA", 2}},
         .affected = 1,
         .check =
             [](Connection& c, const Result&) {
                 EXPECT_EQ(q(c, kFactoring, {{"ID_PARAMETRO", 1}}).rows.size(), 3);
             }},
        {.label = "a factoring company linked twice",
         .sql = "INSERT INTO VORTA_FIN.DESCONTO_DUPLICATA_FACTORING (ID_DESCONTO_DUPLICATA_FACTORIN, "
                "ID_PARAMETRO, "
                "CODIGO_FACTORING, TIPO_BAIXA) VALUES (:ID_DESCONTO_DUPLICATA_FACTORIN, :ID_PARAMETRO, "
                ":CODIGO_FACTORING, :TIPO_BAIXA)",
         .params = {{"ID_DESCONTO_DUPLICATA_FACTORIN", 101},
                    {"ID_PARAMETRO", 1},
                    {"CODIGO_FACTORING", 2},
                    {"TIPO_BAIXA", 7}},
         .error = "ORA-00001"},
        {.label = "factoring exception modify",
         .sql = "UPDATE VORTA_FIN.DESCONTO_DUPLICATA_FACTORING SET ID_PARAMETRO = :ID_PARAMETRO, "
                "CODIGO_FACTORING = "
                ":CODIGO_FACTORING, TIPO_BAIXA = :TIPO_BAIXA WHERE ID_DESCONTO_DUPLICATA_FACTORIN = "
                ":OLD_ID_DESCONTO_DUPLICATA_FACTORIN",
         .params = {{"ID_PARAMETRO", 1},
                    {"CODIGO_FACTORING", 2},
                    {"TIPO_BAIXA", 2},
                    {"OLD_ID_DESCONTO_DUPLICATA_FACTORIN", 2}},
         .affected = 1},
        {.label = "factoring exception delete",
         .sql = "DELETE FROM VORTA_FIN.DESCONTO_DUPLICATA_FACTORING WHERE ID_DESCONTO_DUPLICATA_FACTORIN = "
                ":OLD_ID_DESCONTO_DUPLICATA_FACTORIN",
         .params = {{"OLD_ID_DESCONTO_DUPLICATA_FACTORIN", 1}},
         .affected = 1},
        {.label = "keys of new rows",
         .sql = "SELECT Vorta_Fin.SQ_Parametros_Empenho.NEXTVAL SEQUENCIAL FROM DUAL",
         .cells = {{0, "SEQUENCIAL", "101"}},
         .check =
             [](Connection& c, const Result&) {
                 for (const char* s :
                      {"VORTA_FIN.SQ_PARAMETROS_DIAS_FIXOS_VECTO", "VORTA_FIN.SQ_USUARIOS_AUTORIZA_VECTO",
                       "vorta_fin.sq_fechamento_comissao_frete", "VORTA_FIN.SQ_DESCONTO_DUPLICATA_FACTORIN"})
                     EXPECT_EQ(cell(q(c, QStringLiteral("SELECT %1.NEXTVAL SEQUENCIAL FROM DUAL")
                                             .arg(QLatin1String(s))),
                                    0, "SEQUENCIAL"),
                               "101")
                         << s;
             }},
    });
}
