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
    const char* asFinance; // the error FINANCEIRO gets ("" when allowed)
    const char* asAdmin;   // the error VORTA_ADMIN gets ("" when allowed)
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
        // Ordinary work stays open to both.
        Case{"update vorta_fis.empresa set razao_social = razao_social", "", ""},
        Case{"select usuario from vorta.usuario where usuario = user", "", ""}));

TEST(PrivilegesOfTheApi, OnlyAnAdministratorMapsAccounts) {
    QTemporaryDir dir;
    const QString copy = copyOfDemo(dir.filePath("c.db"));
    OpenOptions o;
    o.osUser = kFinanceAccount;
    auto c = Connection::open(copy, o);
    EXPECT_TRUE(errorText([&] { c->mapOsUser("outro", "VORTA_ADMIN"); }).startsWith("ORA-01031"));
    EXPECT_TRUE(errorText([&] { c->switchUser("VORTA_ADMIN"); }).startsWith("ORA-01031"));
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
