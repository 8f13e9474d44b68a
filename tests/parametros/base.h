// Fixture of the parameters tests: an in-memory database with the demo data, the demo finance user,
// a Database named "Data_Base" on it, and the parameters list open as the browse screen opens it.
#pragma once

#include "common/administrador.h"
#include "common/vorta_test.h"
#include "dataset/database.h"
#include "dataset/query.h"
#include "server/connection.h"

#include <gtest/gtest.h>
#include <memory>

namespace vorta::parametros::test {

class BaseDemo : public ::testing::Test {
protected:
    void SetUp() override {
        conn = server::Connection::open(QStringLiteral(":memory:"));
        conn->loadDemo();
        if (conn->session().user != QLatin1String("FINANCEIRO"))
            conn->switchUser(QStringLiteral("FINANCEIRO"));
        conn->session().program = QStringLiteral("F_PARAMETROFINANCEIRO");
        db = std::make_unique<dataset::Database>();
        db->attach(conn.get());
    }
    void TearDown() override {
        db.reset();
        conn.reset();
    }
    server::Result exec(const QString& sql, const server::Params& p = {}) { return conn->execute(sql, p); }
    server::Result admin(const QString& sql, const server::Params& p = {}) {
        return vorta::test::comoAdministrador(*conn, sql, p);
    }
    // One value of the database, as text.
    QString valor(const QString& sql, const server::Params& p = {}) {
        const server::Result r = exec(sql, p);
        return r.rows.isEmpty() ? QStringLiteral("<sem linha>") : r.rows.value(0).value(0).toString();
    }

    std::unique_ptr<server::Connection> conn;
    std::unique_ptr<dataset::Database> db;
};

} // namespace vorta::parametros::test
