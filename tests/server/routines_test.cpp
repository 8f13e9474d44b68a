// The server routines the module calls: company context, rights, error wording, numbering and the
// statement packages.
#include "helpers.h"

#include <QTemporaryDir>

using namespace vorta::server;
using namespace vorta::server::test;

namespace {

// GoogleTest builds a new fixture for each test, so no row or session setting carries over from
// one test to the next. Two sessions share one database: what adminDb writes outside a transaction
// must be visible to db at its next query, and several tests rely on that.
class Routines : public ::testing::Test {
protected:
    // An administrator sets the rights up on a file; OPER, who is not one, is the session under test.
    void SetUp() override {
        // A fatal failure here ends SetUp and GoogleTest then skips the test body, so no test runs
        // with a null db.
        ASSERT_TRUE(dir.isValid());
        OpenOptions o;
        o.create = true;
        o.osUser = "routines-admin";
        adminDb = Connection::open(lugarDoBanco(dir.filePath("routines.db")), o);
        // This local name hides the member db until SetUp ends, which is why the last line has to
        // write this->db to set the session under test.
        auto& db = adminDb;
        db->execute(
            "insert into vorta_fis.empresa (codigo_empresa, razao_social) values (1, 'PRIMEIRA LTDA')");
        db->execute(
            "insert into vorta_fis.empresa (codigo_empresa, razao_social) values (2, 'SEGUNDA LTDA')");
        db->execute("insert into vorta_fin.banco (codigo_banco, nome) values (341, 'ITAU')");
        db->execute("insert into vorta_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia) values "
                    "(1, 341, 912)");
        // Account 1 belongs to company 1. The statement tests hang their rows on this account, so
        // OPER's right to company 1 is what lets them through.
        db->execute("insert into vorta_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, "
                    "codigo_empresa, "
                    "numero_conta) values (1, 1, 1, 45678)");
        db->execute("insert into vorta.usuario (usuario, nome, codigo_empresa_padrao, administrador) values "
                    "('OPER', 'Operador', 1, 0)");
        // OPER works with the company of the account (the statement routines check it).
        db->execute("insert into vorta.permissao_empresa (usuario, codigo_empresa) values ('OPER', 1)");
        // The mapping has to exist before the second open, because that session finds its user
        // through the OS account. It goes through the administrator's session, as others get
        // ORA-01031.
        db->mapOsUser("routines-oper", "OPER");
        OpenOptions oper;
        oper.osUser = "routines-oper";
        // The path must be the same as in the first open so that both sessions reach one database.
        // The create option is left out because the database already exists.
        this->db = Connection::open(lugarDoBanco(dir.filePath("routines.db")), oper);
    }
    // Declared before the connections, so it is destroyed after them and the directory is removed
    // only once both are closed.
    QTemporaryDir dir;
    std::unique_ptr<Connection> adminDb;
    std::unique_ptr<Connection> db;
};

TEST_F(Routines, CompanyContextOfTheSession) {
    // The starting 1 matches the codigo_empresa_padrao given to OPER in SetUp.
    EXPECT_EQ(one(*db, "select VORTA.PKG_VORTA.Get_Empresa EMPRESA from dual").toInt(), 1);
    // Company 3 has no row in empresa and OPER has no right to it, yet the call succeeds: choosing
    // a company does not check rights. The value is bound as the double 3.0 and must read back as
    // the integer 3.
    db->execute("BEGIN VORTA.PKG_VORTA.SET_EMPRESA(:empresa); END;", {{"empresa", Value(3.0)}});
    EXPECT_EQ(one(*db, "select vorta.pkg_vorta.get_empresa() from dual").toInt(), 3);
    // The SQL routine and the C++ session object must show the same company.
    EXPECT_EQ(db->session().company, 3);
    db->execute("BEGIN VORTA.SET_NLS_PARAMETERS; END;");
}

TEST_F(Routines, RightsPerUserAndProgram) {
    // The program name is set on the client's session object, and the three flags are looked up by
    // user and program. With no row for the pair the flag is 0, meaning nothing is forbidden.
    db->session().program = "F_EXTRATOBANCARIO";
    EXPECT_EQ(one(*db, "select vorta.pkg_vorta.get_NO_INSERT from dual").toInt(), 0);
    adminDb->execute(
        "insert into vorta.permissao_programa (usuario, programa, no_insert, no_update, no_delete) "
        "values ('OPER', 'F_EXTRATOBANCARIO', 1, 0, 1)");
    Result r = db->execute("select vorta.pkg_vorta.get_NO_INSERT i, vorta.pkg_vorta.get_NO_UPDATE u, "
                           "vorta.pkg_vorta.get_NO_DELETE d from dual");
    EXPECT_EQ(r.rows[0][0].toInt(), 1);
    EXPECT_EQ(r.rows[0][1].toInt(), 0);
    EXPECT_EQ(r.rows[0][2].toInt(), 1);
    // The row just added is for another program, so the flag falls back to 0 here although
    // no_delete is 1 there.
    db->session().program = "F_PARAMETROFINANCEIRO";
    EXPECT_EQ(one(*db, "select vorta.pkg_vorta.get_NO_DELETE from dual").toInt(), 0);
}

TEST_F(Routines, CompanyAndBillingPermissions) {
    // A right is the mere presence of a row: company 2 now gives 1, while company 5, without one,
    // gives 0.
    adminDb->execute("insert into vorta.permissao_empresa (usuario, codigo_empresa) values ('OPER', 2)");
    EXPECT_EQ(one(*db, "select vorta.permissao_empresa(2) from dual").toInt(), 1);
    EXPECT_EQ(one(*db, "select vorta.permissao_empresa(5) from dual").toInt(), 0);
    EXPECT_EQ(one(*db, "select vorta_fin.pkg_instrucao_cobranca.permissao_usuario(9) from dual").toInt(), 0);
    db->execute("insert into vorta_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao) values (9, "
                "'Protestar')");
    // OPER can add the instruction, but that alone grants nothing; the answer for 9 turns from 0
    // to 1 with this row.
    adminDb->execute(
        "insert into vorta_fin.permissao_instrucao_cobranca (usuario, codigo_instrucao_cobranca) "
        "values ('OPER', 9)");
    EXPECT_EQ(one(*db, "select vorta_fin.pkg_instrucao_cobranca.permissao_usuario(9) from dual").toInt(), 1);
}

TEST_F(Routines, ErrorWording) {
    struct Case {
        QString raw;
        QString expected;
    } cases[] = {
        {"ORA-20001: Fechamento já cadastrado!!\nORA-06512: at line 5", "Fechamento já cadastrado!!"},
        {"ORA-09999: algo estranho", "algo estranho"},
        {"texto sem código", "texto sem código"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            one(*db, "select vorta.pkg_erro.mensagem_erro(:1) mensagem from dual", {{"1", c.raw}}).toString(),
            c.expected);
    // Clears any message already held for 2292, so the one inserted next is the only candidate.
    // The code is matched as a number: ORA-02292 in the text finds the row 2292.
    db->execute("delete vorta.mensagem_erro where codigo_erro = 2292");
    db->execute("insert into vorta.mensagem_erro (codigo_erro, mensagem) values (2292, 'Registro possui "
                "dependentes!')");
    EXPECT_EQ(one(*db, "select vorta.pkg_erro.mensagem_erro(:1) mensagem from dual",
                  {{"1", "ORA-02292: integrity constraint (X.FK) violated - child record found"}})
                  .toString(),
              "Registro possui dependentes!");
}

TEST_F(Routines, DigitsAndTitleNumbers) {
    // The result has to stay text, since the leading zero is kept. Input without a digit gives
    // null, not an empty number.
    EXPECT_EQ(one(*db, "select vorta.so_numero('0123/4567-8') from dual").toString(), "012345678");
    EXPECT_TRUE(one(*db, "select vorta.so_numero('abc') from dual").isNull());
    struct Case {
        const char* numero;
        int parcela;
        const char* sep;
        const char* formato;
        const char* expected;
    } cases[] = {
        {"123", 2, "/", "999", "123/2"}, {"1", 1, "-", "009", "1-001"}, {"77", 12, " ", "99", "77 12"},
        {"77", 120, "-", "99", ""},      {"77", 1, "-", "9A9", ""},
    };
    // The format works as in Oracle's TO_CHAR: 9 drops leading zeros and 0 keeps them, so parcel 1
    // with 009 gives 001. Parcel 120 does not fit 99, and 9A9 is no number format; both give an
    // empty result instead of an error.
    for (const Case& c : cases) {
        Value v = one(*db,
                      "select vorta_fin.pkg_titulo_receber.formatanumerotituloreceber(:p_codigo_empresa, "
                      ":p_numero_titulo, "
                      ":p_parcela, :p_separador, :p_formato) retorno from dual",
                      {{"p_codigo_empresa", Value(1)},
                       {"p_numero_titulo", c.numero},
                       {"p_parcela", Value(c.parcela)},
                       {"p_separador", c.sep},
                       {"p_formato", c.formato}});
        // A null value passes as "" too, because Qt compares a null QString equal to an empty one.
        EXPECT_EQ(v.toString(), QString(c.expected)) << c.formato;
    }
}

TEST_F(Routines, StatementRemovalAndUndoOfReconciliation) {
    // The id also serves as the number of days back, so each statement of the account falls on a
    // day of its own. Each gets one item with the same id.
    auto seed = [&](int id, const char* situacao, const char* origem) {
        db->execute("insert into vorta_fin.extrato_bancario (id_extrato_bancario, sequencial_conta_corrente, "
                    "data_movimento, "
                    "situacao, origem) values (:id, 1, sysdate - :id, :s, :o)",
                    {{"id", Value(id)}, {"s", situacao}, {"o", origem}});
        db->execute("insert into vorta_fin.extrato_bancario_item (id_extrato_bancario_item, "
                    "id_extrato_bancario, valor, origem) "
                    "values (:id, :id, 10, :o)",
                    {{"id", Value(id)}, {"o", origem}});
    };
    // Only statement 1 can be removed at once. Statement 2 is held by its situacao C, and
    // statement 3 by its origem M, although its situacao is A.
    seed(1, "A", "A");
    seed(2, "C", "A");
    seed(3, "A", "M");
    const char* del =
        "BEGIN vorta_fin.pkg_extrato_bancario.exclui_extrato_bancario(:id_extrato_bancario); COMMIT; END;";
    db->execute(del, {{"id_extrato_bancario", Value(1)}});
    // The items must go along with their statement.
    EXPECT_EQ(one(*db, "select count(*) from vorta_fin.extrato_bancario_item where id_extrato_bancario = 1")
                  .toInt(),
              0);
    EXPECT_EQ(
        one(*db, "select count(*) from vorta_fin.extrato_bancario where id_extrato_bancario = 1").toInt(), 0);
    EXPECT_TRUE(errorText([&] {
                    db->execute(del, {{"id_extrato_bancario", Value(2)}});
                }).startsWith("ORA-20001"));
    EXPECT_TRUE(errorText([&] {
                    db->execute(del, {{"id_extrato_bancario", Value(3)}});
                }).startsWith("ORA-20001"));
    // Both refusals must leave the items in place, one for each statement.
    EXPECT_EQ(
        one(*db, "select count(*) from vorta_fin.extrato_bancario_item where id_extrato_bancario in (2, 3)")
            .toInt(),
        2);

    // Undoing the reconciliation puts situacao back from C to A, and the removal that was refused
    // above then succeeds with the same call.
    db->execute("BEGIN vorta_fin.pkg_extrato_bancario_item.desfazer_conciliacao(:id_extrato_bancario); END;",
                {{"id_extrato_bancario", Value(2)}});
    EXPECT_EQ(
        one(*db, "select situacao from vorta_fin.extrato_bancario where id_extrato_bancario = 2").toString(),
        "A");
    db->execute(del, {{"id_extrato_bancario", Value(2)}});
    EXPECT_EQ(
        one(*db, "select count(*) from vorta_fin.extrato_bancario where id_extrato_bancario = 2").toInt(), 0);
}

TEST_F(Routines, AccountingInconsistenciesAreRecordedAndCleared) {
    db->execute("insert into vorta_fis.inconsistencia_contabil_pendente (codigo_empresa, data, chave, "
                "especie, documento, "
                "descricao_erro) values (1, sysdate, '1', 'EXT', '10', 'Conta sem plano')");
    // Copies the pending row into inconsistencia_contabilizacao, hence the count of 1.
    db->execute("BEGIN  VORTA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;");
    EXPECT_EQ(one(*db, "select count(*) from vorta_fis.inconsistencia_contabilizacao").toInt(), 1);
    // The block mixes a routine call with a plain DELETE written without FROM, so it also checks
    // that both forms run inside one block.
    db->execute("BEGIN  VORTA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  DELETE "
                "VORTA_FIS.INCONSISTENCIA_CONTABILIZACAO;END;");
    EXPECT_EQ(one(*db, "select count(*) from vorta_fis.inconsistencia_contabilizacao").toInt(), 0);
}

TEST_F(Routines, RolePasswordIsCheckedAgainstItsHash) {
    EXPECT_TRUE(errorText([&] {
                    db->execute("SET ROLE VORTA_USER IDENTIFIED BY :senha", {{"senha", "X"}});
                }).startsWith("ORA-01979"));
    // Only an administrator sets it.
    EXPECT_TRUE(errorText([&] {
                    // The password ABC would also fail the format rule tested below, so ORA-01031
                    // shows that the caller's rights are judged before the password is.
                    db->execute("BEGIN VORTA.PKG_SEGURANCA.DEFINE_SENHA_ROLE(:r, :s); END;",
                                {{"r", "VORTA_USER"}, {"s", "ABC"}});
                }).startsWith("ORA-01031"));
    // A separate database, whose session may set the password; the fixture's own database is not
    // touched.
    auto admin = memoryDb();
    admin->execute("BEGIN VORTA.PKG_SEGURANCA.DEFINE_SENHA_ROLE(:r, :s); END;",
                   {{"r", "VORTA_USER"}, {"s", "A1B2C3D4E5F6G7H8J9K0L1M2N3P4Q"}});
    // The stored text must not contain the password itself. The query has no filter, so it also
    // expects a single row in the table.
    EXPECT_FALSE(one(*admin, "select senha_hash from vorta.seguranca_role")
                     .toString()
                     .contains("A1B2C3D4E5F6G7H8J9K0L1M2N3P4Q"));
    admin->execute("SET ROLE VORTA_USER IDENTIFIED BY :senha", {{"senha", "A1B2C3D4E5F6G7H8J9K0L1M2N3P4Q"}});
    EXPECT_TRUE(errorText([&] {
                    admin->execute("SET ROLE VORTA_USER IDENTIFIED BY :senha", {{"senha", "errada"}});
                }).startsWith("ORA-01979"));
    // Only the passwords the module can use: 29 capital letters and digits.
    for (const char* bad :
         {"segredo", "A1B2C3", "a1b2c3d4e5f6g7h8j9k0l1m2n3p4q", "A1B2C3D4E5F6G7H8J9K0L1M2N3P4Q5"})
        EXPECT_TRUE(errorText([&] {
                        // The four values fail in different ways: short and in small letters, too
                        // short at 6, small letters at the right length of 29, and one character
                        // too long at 30.
                        admin->execute("BEGIN VORTA.PKG_SEGURANCA.DEFINE_SENHA_ROLE(:r, :s); END;",
                                       {{"r", "VORTA_USER"}, {"s", bad}});
                    }).startsWith("ORA-20001"))
            << bad;
}

} // namespace
