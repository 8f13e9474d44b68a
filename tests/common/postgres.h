// A database of its own on the tests' PostgreSQL cluster (scripts/pgcluster, started by the ctest
// fixture "postgres", found through VORTA_TEST_PG_DIR), dropped when the object goes. The database is
// EMPTY: a test puts the schema in with server::Connection::open(url(), {create = true}) (and the demo
// data with loadDemo()), as `vorta-sql --init --demo` does. A cluster that is not there fails the test
// with the reason (DIR/erro), never skips it.
#pragma once

#include "common/bancos.h"

#include <gtest/gtest.h>

namespace vorta::test {

class BancoPostgres {
public:
    BancoPostgres() : url_(novoBancoPg(QStringLiteral("template0"))), nome_(nomeDoBanco(url_)) {}
    ~BancoPostgres() {
        // FORCE: a session a failed test left open does not keep the database alive.
        try {
            apagaBancoPg(url_);
        } catch (const std::exception& e) {
            ADD_FAILURE() << "a base de testes " << nome_.toStdString() << " ficou no cluster: " << e.what();
        }
    }
    BancoPostgres(const BancoPostgres&) = delete;
    BancoPostgres& operator=(const BancoPostgres&) = delete;

    // The database's URL: the cluster's credentials, this database's name.
    const QString& url() const { return url_; }
    const QString& nome() const { return nome_; }

private:
    QString url_;
    QString nome_;
};

} // namespace vorta::test
