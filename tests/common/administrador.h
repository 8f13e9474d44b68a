// What only an administrator may run (rights, tables made and dropped for a case), run on a test's
// connection as the administrator and then back as the user it had.
#pragma once

#include "server/connection.h"

namespace vorta::test {

inline server::Result comoAdministrador(server::Connection& conn, const QString& sql,
                                        const server::Params& p = {}) {
    const QString usuario = conn.session().user;
    conn.session().user = QStringLiteral("VORTA_ADMIN");
    try {
        server::Result r = conn.execute(sql, p);
        conn.session().user = usuario;
        return r;
    } catch (...) {
        conn.session().user = usuario;
        throw;
    }
}

} // namespace vorta::test
