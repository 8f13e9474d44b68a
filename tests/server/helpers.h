// Test helpers: a fresh in-memory database and one-value queries.
#pragma once

#include "common/vorta_test.h"
#include "server/connection.h"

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

} // namespace vorta::server::test
