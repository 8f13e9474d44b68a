// Test fixture: an in-memory server database attached to a Database named "Data_Base", with a
// small table of our own to read and write.
#pragma once

#include "common/bancos.h"
#include "dataset/database.h"
#include "dataset/query.h"

#include "server/connection.h"

#include <gtest/gtest.h>

namespace vorta::dataset::test {

class DbTest : public ::testing::Test {
protected:
    void SetUp() override {
        conn = vorta::test::bancoDeTeste();
        db = std::make_unique<Database>();
        db->attach(conn.get());
        conn->execute(
            QStringLiteral("CREATE TABLE VORTA.T_TESTE (ID NUMBER NOT NULL, NOME VARCHAR2(40), VALOR NUMBER, "
                           "DATA DATE, FOTO BLOB, CONSTRAINT PK_T PRIMARY KEY (ID))"));
    }
    void TearDown() override {
        db.reset();
        conn.reset();
    }

    void exec(const QString& sql, const server::Params& p = {}) { conn->execute(sql, p); }
    void insertRow(int id, const QString& nome, double valor) {
        exec(QStringLiteral("INSERT INTO VORTA.T_TESTE (ID, NOME, VALOR) VALUES (:ID, :NOME, :VALOR)"),
             {{QStringLiteral("ID"), id}, {QStringLiteral("NOME"), nome}, {QStringLiteral("VALOR"), valor}});
    }
    // "id:nome" for every stored row, in key order.
    QStringList stored() {
        QStringList out;
        const server::Result r =
            conn->execute(QStringLiteral("SELECT ID, NOME FROM VORTA.T_TESTE ORDER BY ID"));
        for (const auto& row : r.rows)
            out << row[0].toString() + QLatin1Char(':') + row[1].toString();
        return out;
    }

    std::unique_ptr<server::Connection> conn;
    std::unique_ptr<Database> db;
};

} // namespace vorta::dataset::test
