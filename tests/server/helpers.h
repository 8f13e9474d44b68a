// Test helpers: a fresh in-memory database and one-value queries.
#pragma once

#include "common/vorta_test.h"
#include "server/connection.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vorta::server::test {

inline std::unique_ptr<Connection> memoryDb() {
    OpenOptions o;
    o.create = true;
    return Connection::open(":memory:", o);
}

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

// The demo database, made once per test program; each case works on its own copy.
inline const QString& demoTemplate() {
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString p = dir.filePath(QStringLiteral("demo.db"));
        OpenOptions o;
        o.create = true;
        o.osUser = kAdminAccount;
        auto c = Connection::open(p, o);
        c->loadDemo();
        c->mapOsUser(kFinanceAccount, QStringLiteral("FINANCEIRO"));
        return p;
    }();
    return path;
}

} // namespace vorta::server::test
