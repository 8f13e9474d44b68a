// Fixture of the framework tests: an in-memory database with the demo data, the demo finance user
// logged in, a Database named "Data_Base" on it, and the screen's rights set per test.
#pragma once

#include "common/basedemo.h"
#include "common/vorta_test.h"
#include "dataset/database.h"
#include "dataset/query.h"
#include "server/connection.h"

#include <gtest/gtest.h>
#include <memory>

namespace vorta::framework::test {

class BancoDemo : public vorta::test::BaseDemo {
protected:
    BancoDemo() : vorta::test::BaseDemo(QStringLiteral("F_DEMOBANCO")) {}

    // The user's rights on the demo screen (1 denies).
    void direitos(int noInsert, int noUpdate, int noDelete) {
        admin(QStringLiteral("DELETE FROM VORTA.PERMISSAO_PROGRAMA WHERE USUARIO = 'FINANCEIRO' AND "
                             "PROGRAMA = 'F_DEMOBANCO'"));
        admin(QStringLiteral("INSERT INTO VORTA.PERMISSAO_PROGRAMA (USUARIO, PROGRAMA, NO_INSERT, NO_UPDATE, "
                             "NO_DELETE) VALUES ('FINANCEIRO', 'F_DEMOBANCO', :I, :U, :D)"),
              {{QStringLiteral("I"), noInsert},
               {QStringLiteral("U"), noUpdate},
               {QStringLiteral("D"), noDelete}});
    }
    // "codigo:nome" of every stored bank, by code.
    QStringList bancos() {
        QStringList out;
        for (const auto& r :
             exec(QStringLiteral("SELECT CODIGO_BANCO, NOME FROM VORTA_FIN.BANCO ORDER BY 1")).rows)
            out << r[0].toString() + QLatin1Char(':') + r[1].toString();
        return out;
    }
};

} // namespace vorta::framework::test
