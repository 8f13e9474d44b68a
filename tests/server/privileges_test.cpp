// Privileges: DDL only for administrators, the security tables written only by administrators and
// the server's own routines, ORA-00955 for an object that exists; nothing changes on a refusal.
#include "helpers.h"

#include <QFile>
#include <QTemporaryDir>
#include <sqlite3.h>

using namespace vorta::server;
using namespace vorta::server::test;

namespace {

// What a refused statement must leave as it was: who is an administrator, who may log in, the role
// passwords, the rights, the objects of the file and the sequences.
QString fingerprint(Connection& c) {
    QStringList parts;
    auto texts = [&](const char* q) {
        QStringList vals;
        for (const auto& row : c.execute(q).rows) {
            QStringList cols;
            for (const Value& v : row)
                cols << v.toString();
            vals << cols.join(':');
        }
        parts << vals.join(',');
    };
    texts("SELECT USUARIO, ADMINISTRADOR FROM VORTA.USUARIO ORDER BY 1");
    texts("SELECT OS_USUARIO, USUARIO FROM VORTA.USUARIO_SO ORDER BY 1");
    texts("SELECT ROLE, SENHA_HASH FROM VORTA.SEGURANCA_ROLE ORDER BY 1");
    texts("SELECT COUNT(*) FROM VORTA.PERMISSAO_EMPRESA");
    texts("SELECT COUNT(*) FROM VORTA.PERMISSAO_PROGRAMA");
    texts("SELECT COUNT(*) FROM VORTA_FIN.EXTRATO_BANCARIO");
    texts("SELECT COUNT(*) FROM VORTA_FIN.EXTRATO_BANCARIO_ITEM");
    // The objects and the sequences, from the engine's own catalogue.
    if (sqlite3* db = c.handle()) {
        for (const char* q : {"SELECT group_concat(name) FROM (SELECT name FROM sqlite_master ORDER BY 1)",
                              "SELECT group_concat(NAME || ':' || NEXT_VALUE) FROM (SELECT * FROM "
                              "VORTA_SYS_SEQUENCES ORDER BY 1)"}) {
            sqlite3_stmt* st = nullptr;
            EXPECT_EQ(sqlite3_prepare_v2(db, q, -1, &st, nullptr), SQLITE_OK) << q;
            if (st && sqlite3_step(st) == SQLITE_ROW)
                parts << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
            sqlite3_finalize(st);
        }
    } else {
        parts << vorta::test::textoNoBanco(c.path(),
                                           "SELECT string_agg(c.relname || ':' || c.relkind, ',' ORDER BY 1) "
                                           "FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace "
                                           "WHERE n.nspname LIKE 'vorta%'");
        parts << vorta::test::textoNoBanco(
            c.path(), "SELECT string_agg(sequencename || ':' || coalesce(last_value, 0), ',' "
                      "ORDER BY 1) FROM pg_sequences");
    }
    return parts.join('|');
}

struct Case {
    const char* sql;
    const char* asFinance;         // the error FINANCEIRO gets ("" when allowed)
    const char* asAdmin;           // the error VORTA_ADMIN gets ("" when allowed)
    const char* asQuery = nullptr; // the error CONSULTA gets; not tried when null
};

class Privileges : public ::testing::TestWithParam<Case> {
protected:
    std::unique_ptr<Connection> openAs(const QString& account) {
        const QString copy = copyOfDemo(dir.filePath(account + ".db"));
        OpenOptions o;
        o.osUser = account;
        return Connection::open(copy, o);
    }
    void expect(const QString& account, const char* error) {
        auto c = openAs(account);
        const QString before = fingerprint(*c);
        const QString got = errorText([&] { c->execute(GetParam().sql); });
        if (*error) {
            EXPECT_TRUE(got.startsWith(error)) << account.toStdString() << ": " << got.toStdString();
            EXPECT_EQ(fingerprint(*c), before) << "changed by a refused statement";
        } else {
            EXPECT_EQ(got, QString()) << account.toStdString();
        }
    }
    QTemporaryDir dir;
};

TEST_P(Privileges, ByUser) {
    const QString sql = QString::fromUtf8(GetParam().sql);
    if (vorta::test::noPostgres() && (sql.contains("VORTA__") || sql.contains("VORTA_SYS_")))
        GTEST_SKIP() << "names only the embedded file has";
    expect(kFinanceAccount, GetParam().asFinance);
    expect(kAdminAccount, GetParam().asAdmin);
    if (GetParam().asQuery) expect(kConsultaAccount, GetParam().asQuery);
}

INSTANTIATE_TEST_SUITE_P(
    Statements, Privileges,
    ::testing::Values(
        Case{"update VORTA.USUARIO set ADMINISTRADOR=1 where USUARIO=USER", "ORA-01031", ""},
        Case{"drop table VORTA_FIN.EXTRATO_BANCARIO_ITEM", "ORA-01031", ""},
        Case{"truncate table VORTA.USUARIO_SO", "ORA-01031", ""},
        Case{"insert into VORTA.SEGURANCA_ROLE (ROLE, SENHA_HASH) values ('VORTA_USER', 'sal$0011')",
             "ORA-01031", ""},
        Case{"create sequence VORTA_FIN.SQ_EXTRATO_BANCARIO start with 1", "ORA-01031", "ORA-00955"},
        Case{"create table VORTA_FIN.EXTRATO_BANCARIO (X NUMBER)", "ORA-01031", "ORA-00955"},
        Case{"create index VORTA_FIN.NOVO_IDX on VORTA_FIN.BANCO (NOME)", "ORA-01031", ""},
        Case{"alter table VORTA.USUARIO add X NUMBER", "ORA-01031", "ORA-00900"},
        // The same tables by the names SQLite knows them by, and from inside a block.
        Case{"insert into VORTA__USUARIO_SO (OS_USUARIO, USUARIO) values ('intruso', 'VORTA_ADMIN')",
             "ORA-01031", ""},
        Case{"BEGIN update vorta.usuario set administrador = 1; END;", "ORA-01031", ""},
        Case{"delete vorta.permissao_empresa", "ORA-01031", ""},
        Case{"update VORTA_SYS_SEQUENCES set NEXT_VALUE = 1", "ORA-01031", ""},
        // The engines' own functions, however the name is spelled: qualified, quoted or not.
        Case{"select pg_catalog.set_config('vorta.usuario', 'VORTA_ADMIN', false) from dual", "ORA-00904",
             "ORA-00904"},
        Case{"select \"pg_catalog\".\"set_config\"('vorta.usuario', 'VORTA_ADMIN', false) from dual",
             "ORA-00904", "ORA-00904"},
        Case{"select \"QUERY_TO_XML\"('select rolname from pg_roles', true, false, '') from dual",
             "ORA-00904", "ORA-00904"},
        Case{"select pg_catalog.setval('vorta_fin.sq_extrato_bancario', 1) from dual", "ORA-00904",
             "ORA-00904"},
        Case{"select pg_catalog.pg_read_file('/etc/hostname') from dual", "ORA-00904", "ORA-00904"},
        Case{"select e.pg_read_file('/etc/hostname') from vorta_fin.extrato_bancario e", "ORA-00904",
             "ORA-00904"},
        Case{"select sqlite_version() from dual", "ORA-00904", "ORA-00904"},
        Case{"select \"upper\"('x') from dual", "ORA-00904", "ORA-00904"},
        // Views are read only, also where the server would write the table under a view of one table.
        Case{"insert into all_users (username, user_id) values ('INTRUSO', 999)", "ORA-01732", "ORA-01732"},
        Case{"update all_users set username = 'INTRUSO' where username = 'CONSULTA'", "ORA-01732",
             "ORA-01732"},
        Case{"delete from all_users where username = 'CONSULTA'", "ORA-01732", "ORA-01732"},
        // The statement screen's delete right holds below the screen: CONSULTA may not remove one.
        Case{"BEGIN vorta_fin.pkg_extrato_bancario.exclui_extrato_bancario(2); COMMIT; END;", "", "",
             "ORA-20001: Operação não permitida! Usuário: \"CONSULTA\", não tem permissão para excluir"},
        // Ordinary work stays open to both.
        Case{"update vorta_fis.empresa set razao_social = razao_social", "", ""},
        Case{"select usuario from vorta.usuario where usuario = user", "", ""},
        Case{"select \"UPPER\"(usuario) from vorta.usuario where usuario = user", "", "", ""}));

TEST(PrivilegesOfTheApi, OnlyAnAdministratorMapsAccounts) {
    QTemporaryDir dir;
    const QString copy = copyOfDemo(dir.filePath("c.db"));
    OpenOptions o;
    o.osUser = kFinanceAccount;
    auto c = Connection::open(copy, o);
    EXPECT_TRUE(errorText([&] { c->mapOsUser("outro", "VORTA_ADMIN"); }).startsWith("ORA-01031"));
    EXPECT_TRUE(errorText([&] { c->switchUser("VORTA_ADMIN"); }).startsWith("ORA-01031"));
}

// The routines that remove a statement or undo its reconciliation judge the statement's company as
// the screens do, which list only the companies the user may use (FINANCEIRO: 1 to 3).
TEST(RightsBelowTheScreens, OnlyStatementsOfTheUsersCompanies) {
    QTemporaryDir dir;
    const QString copy = copyOfDemo(dir.filePath("c.db"));
    OpenOptions o;
    o.osUser = kAdminAccount;
    auto admin = Connection::open(copy, o);
    admin->execute("insert into vorta_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, "
                   "codigo_empresa, numero_conta) values (90, 1, 4, 9090)");
    admin->execute("insert into vorta_fin.extrato_bancario (id_extrato_bancario, sequencial_conta_corrente, "
                   "data_movimento, situacao, origem) values (90, 90, sysdate, 'A', 'A')");
    admin->execute("insert into vorta_fin.extrato_bancario (id_extrato_bancario, sequencial_conta_corrente, "
                   "data_movimento, situacao, origem) values (91, 90, sysdate - 1, 'C', 'A')");
    o.osUser = kFinanceAccount;
    auto finance = Connection::open(copy, o);
    struct Call {
        const char* block;
        const char* error; // "" when allowed
    };
    for (const Call& c :
         {Call{"BEGIN vorta_fin.pkg_extrato_bancario.exclui_extrato_bancario(90); COMMIT; END;",
               "ORA-20001: Operação não permitida! Usuário: \"FINANCEIRO\", não tem permissão na empresa 4."},
          Call{"BEGIN vorta_fin.pkg_extrato_bancario_item.desfazer_conciliacao(91); END;",
               "ORA-20001: Operação não permitida! Usuário: \"FINANCEIRO\", não tem permissão na empresa 4."},
          // The statement of company 1 next to them is FINANCEIRO's to remove.
          Call{"BEGIN vorta_fin.pkg_extrato_bancario.exclui_extrato_bancario(2); COMMIT; END;", ""}}) {
        const QString got = errorText([&] { finance->execute(c.block); });
        if (*c.error)
            EXPECT_TRUE(got.startsWith(c.error)) << c.block << ": " << got.toStdString();
        else
            EXPECT_EQ(got, QString()) << c.block;
    }
    EXPECT_EQ(one(*admin,
                  "select count(*) from vorta_fin.extrato_bancario where id_extrato_bancario in (90, 91) "
                  "and situacao = decode(id_extrato_bancario, 90, 'A', 'C')")
                  .toInt(),
              2);
    EXPECT_EQ(
        one(*admin, "select count(*) from vorta_fin.extrato_bancario where id_extrato_bancario = 2").toInt(),
        0);
    // The administrator may use every company.
    admin->execute("BEGIN vorta_fin.pkg_extrato_bancario.exclui_extrato_bancario(90); COMMIT; END;");
}

// On the server the session's user rests on the role the server authenticated: a setting that
// another client of the same role (the demo maps the role to FINANCEIRO) changes makes no one an
// administrator, and the routines then refuse what only administrators may do.
TEST(IdentityOnTheServer, NoSettingMakesASessionAnotherUser) {
    if (!vorta::test::noPostgres()) GTEST_SKIP() << "sessões no servidor PostgreSQL";
    QTemporaryDir dir;
    const QString url = copyOfDemo(dir.filePath("c.db"));
    const QByteArray asAdmin = "SELECT set_config('vorta.usuario', 'VORTA_ADMIN', false); ";
    const QByteArray who = asAdmin + "SELECT vorta_sys.ora_user() || ' ' || "
                                     "vorta_sys.vorta__permissao_empresa(99)";
    EXPECT_EQ(vorta::test::textoNoBanco(url, who.constData()), "FINANCEIRO 0");
    const QString hash = vorta::test::textoNoBanco(url, "SELECT coalesce(string_agg(senha_hash, ','), '-') "
                                                        "FROM vorta.seguranca_role");
    const QByteArray define = asAdmin +
                              "SELECT vorta_sys.vorta__pkg_seguranca__define_senha_role('VORTA_USER', "
                              "'ABCDEFGHIJKLMNOPQRSTUVWXYZ012')::text";
    const QString set = vorta::test::textoNoBanco(url, define.constData());
    EXPECT_TRUE(set.contains("ORA-01031")) << set.toStdString();
    EXPECT_EQ(vorta::test::textoNoBanco(url, "SELECT coalesce(string_agg(senha_hash, ','), '-') "
                                             "FROM vorta.seguranca_role"),
              hash);
    // A session of the module keeps its own user, and its statements cannot write the server's own
    // tables (the DDL every session runs when it opens) by their bare names.
    OpenOptions o;
    o.osUser = kFinanceAccount;
    auto c = Connection::open(url, o);
    EXPECT_EQ(one(*c, "select user from dual").toString(), "FINANCEIRO");
    for (const char* write : {"insert into gtt (name, ddl) values ('X', 'select 1')",
                              "update gtt set ddl = ddl", "delete from dual"})
        EXPECT_TRUE(errorText([&] { c->execute(write); }).startsWith("ORA-01031")) << write;
    EXPECT_EQ(one(*c, "select user || ' ' || vorta.permissao_empresa(4) from dual").toString(),
              "FINANCEIRO 0");
}

TEST(CreateExisting, ChangesNothing) {
    auto c = memoryDb();
    const qint64 next = one(*c, "select vorta_fin.sq_extrato_bancario.nextval from dual").toInt();
    EXPECT_TRUE(errorText([&] {
                    c->execute("create sequence VORTA_FIN.SQ_EXTRATO_BANCARIO start with 1");
                }).startsWith("ORA-00955"));
    EXPECT_EQ(one(*c, "select vorta_fin.sq_extrato_bancario.nextval from dual").toInt(), next + 1);
    c->execute("create view VORTA.V_UM as select 1 UM from dual");
    EXPECT_TRUE(errorText([&] {
                    c->execute("create view VORTA.V_UM as select 2 UM from dual");
                }).startsWith("ORA-00955"));
    EXPECT_EQ(one(*c, "select um from vorta.v_um").toInt(), 1);
    c->execute("create or replace view VORTA.V_UM as select 2 UM from dual");
    EXPECT_EQ(one(*c, "select um from vorta.v_um").toInt(), 2);
    // A view cannot replace a table.
    EXPECT_TRUE(errorText([&] {
                    c->execute("create or replace view VORTA.USUARIO as select 1 X from dual");
                }).startsWith("ORA-00955"));
}

} // namespace
