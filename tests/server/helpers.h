// Test helpers: a fresh in-memory database and one-value queries.
#pragma once

#include "common/bancos.h"
#include "common/vorta_test.h"
#include "server/connection.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vorta::server::test {

// A fresh database with the schema: in memory, or a database of its own on the test cluster.
inline std::unique_ptr<Connection> memoryDb() {
    OpenOptions o;
    o.create = true;
    if (vorta::test::noPostgres())
        return Connection::open(
            vorta::test::novoBancoPg(vorta::test::modeloPg(QStringLiteral("vazio"), o, {})));
    return Connection::open(":memory:", o);
}

using vorta::test::lugarDoBanco;

inline Value one(Connection& c, const QString& sql, const Params& p = {}) {
    Result r = c.execute(sql, p);
    EXPECT_EQ(r.rows.size(), 1) << sql.toStdString();
    if (r.rows.isEmpty() || r.rows[0].isEmpty()) return Value();
    return r.rows[0][0];
}

using vorta::test::errorText;

// OS accounts of the demo template: its creator, mapped to the administrator, and the finance user.
inline const QString kAdminAccount = QStringLiteral("tests-admin");
inline const QString kFinanceAccount = QStringLiteral("tests-financeiro");
inline const QString kConsultaAccount = QStringLiteral("tests-consulta"); // CONSULTA may only look

// The demo database, made once per test program; each case works on its own copy (copyOfDemo).
inline const QString& demoTemplate() {
    if (vorta::test::noPostgres()) {
        static const QString name = [] {
            OpenOptions o;
            o.osUser = kAdminAccount;
            return vorta::test::modeloPg(QStringLiteral("servidor_demo"), o, [](Connection& c) {
                c.loadDemo();
                c.mapOsUser(kFinanceAccount, QStringLiteral("FINANCEIRO"));
                c.mapOsUser(kConsultaAccount, QStringLiteral("CONSULTA"));
            });
        }();
        return name;
    }
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString p = dir.filePath(QStringLiteral("demo.db"));
        OpenOptions o;
        o.create = true;
        o.osUser = kAdminAccount;
        auto c = Connection::open(p, o);
        c->loadDemo();
        c->mapOsUser(kFinanceAccount, QStringLiteral("FINANCEIRO"));
        c->mapOsUser(kConsultaAccount, QStringLiteral("CONSULTA"));
        return p;
    }();
    return path;
}

// A copy of the demo database where the test keeps it (see place).
inline QString copyOfDemo(const QString& file) {
    if (!vorta::test::noPostgres()) {
        EXPECT_TRUE(QFile::copy(demoTemplate(), file));
        return file;
    }
    static QHash<QString, QString> urls;
    auto it = urls.constFind(file);
    if (it == urls.constEnd()) it = urls.insert(file, vorta::test::novoBancoPg(demoTemplate()));
    return *it;
}

} // namespace vorta::server::test
