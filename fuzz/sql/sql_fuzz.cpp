// Fuzz target of the SQL translator: any text is either translated and run, or refused with a server
// error; never a crash. Each input runs on a database of its own holding the schema, so that a
// finding reproduces alone and memory does not grow across inputs.
#include "server/connection.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

using namespace vorta::server;

namespace {

// The schema is built once into a file; every input starts on a fresh copy of its bytes.
const QByteArray& schemaImage() {
    static const QByteArray image = [] {
        QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/vorta-fuzz-sql-XXXXXX"));
        const QString path = dir.filePath(QStringLiteral("schema.db"));
        {
            OpenOptions o;
            o.create = true;
            auto c = Connection::open(path, o);
            c->execute(QStringLiteral("select 1 from dual"));
        }
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) std::abort();
        return f.readAll();
    }();
    return image;
}

std::unique_ptr<Connection> freshDatabase(const QString& path) {
    QFile::remove(path);
    for (const char* suffix : {"-wal", "-shm"})
        QFile::remove(path + QString::fromLatin1(suffix));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(schemaImage()) != schemaImage().size()) std::abort();
    f.close();
    return Connection::open(path, OpenOptions());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/vorta-fuzz-sql-XXXXXX"));
    std::unique_ptr<Connection> db = freshDatabase(dir.filePath(QStringLiteral("input.db")));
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
