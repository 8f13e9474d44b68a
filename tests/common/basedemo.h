// Fixture of the screen tests: an in-memory database with the demo data, the demo finance user
// logged in on the given program, and a Database on it; statements run as that user or as the
// administrator.
#pragma once

#include "common/administrador.h"
#include "common/bancos.h"
#include "common/vorta_test.h"
#include "dataset/database.h"
#include "server/connection.h"

#include <gtest/gtest.h>
#include <memory>

namespace vorta::test {

class BaseDemo : public ::testing::Test {
protected:
    explicit BaseDemo(QString programa) : programa_(std::move(programa)) {}

    void SetUp() override {
        conn = vorta::test::bancoDeTeste(true);
        if (conn->session().user != QLatin1String("FINANCEIRO"))
            conn->switchUser(QStringLiteral("FINANCEIRO"));
        conn->session().program = programa_;
        db = std::make_unique<dataset::Database>();
        db->attach(conn.get());
    }
    void TearDown() override {
        db.reset();
        conn.reset();
    }
    server::Result exec(const QString& sql, const server::Params& p = {}) { return conn->execute(sql, p); }
    // What only an administrator may run (rights, tables made and dropped for a case).
    server::Result admin(const QString& sql, const server::Params& p = {}) {
        return comoAdministrador(*conn, sql, p);
    }

    std::unique_ptr<server::Connection> conn;
    std::unique_ptr<dataset::Database> db;

private:
    QString programa_;
};

} // namespace vorta::test
