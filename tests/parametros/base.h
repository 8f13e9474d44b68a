// Fixture of the parameters tests: an in-memory database with the demo data, the demo finance user,
// a Database named "Data_Base" on it, and the parameters list open as the browse screen opens it.
#pragma once

#include "common/basedemo.h"
#include "common/vorta_test.h"
#include "dataset/database.h"
#include "dataset/query.h"
#include "server/connection.h"

#include <gtest/gtest.h>
#include <memory>

namespace vorta::parametros::test {

class BaseDemo : public vorta::test::BaseDemo {
protected:
    BaseDemo() : vorta::test::BaseDemo(QStringLiteral("F_PARAMETROFINANCEIRO")) {}
    // One value of the database, as text.
    QString valor(const QString& sql, const server::Params& p = {}) {
        const server::Result r = exec(sql, p);
        return r.rows.isEmpty() ? QStringLiteral("<sem linha>") : r.rows.value(0).value(0).toString();
    }
};

} // namespace vorta::parametros::test
