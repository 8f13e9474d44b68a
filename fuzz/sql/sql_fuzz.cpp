// Fuzz target of the SQL translator: any text is either translated and run, or refused with a server
// error; never a crash. Runs on one in-memory database with the schema.
#include "server/connection.h"

#include <QCoreApplication>
#include <cstdint>

using namespace vorta::server;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static std::unique_ptr<Connection> db = [] {
        OpenOptions o;
        o.create = true;
        return Connection::open(":memory:", o);
    }();
    const QString sql = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<int>(size));
    try {
        db->translate(sql);
    } catch (const Error&) {
    }
    try {
        Params p;
        for (const QString& n : parameterNames(sql))
            p.set(n, Value(QStringLiteral("1")));
        db->execute(sql, p);
    } catch (const Error&) {
    }
    if (db->inTransaction()) db->rollback();
    return 0;
}
