// The server as the tools meet it, run as processes on real files: no database made by accident,
// a damaged file never reported as a success and checked on demand, secrets read from a file and
// numbers that JSON can hold.
#include "helpers.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <sqlite3.h>
#include <sys/stat.h>

using namespace vorta::server;
using namespace vorta::server::test;

namespace {

struct Outcome {
    int status = -1;
    QString out, err;
};

Outcome run(const QString& program, const QStringList& args) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    p.start(program, args);
    EXPECT_TRUE(p.waitForStarted());
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(60000));
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

int mode(const QString& path) {
    struct stat st {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    return st.st_mode & 0777;
}

const QString kSql = VORTA_SQL_TOOL;
const QString kExtrato = VORTA_EXTRATO_TOOL;
const QString kHost = VORTA_HOST_TOOL;
const QString kSample = VORTA_SAMPLES "/bb_001.ofx";

class Tools : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        db = dir.filePath("vorta.db");
        const Outcome r = run(kSql, {"--db", db, "--init", "--demo"});
        ASSERT_EQ(r.status, 0) << r.err.toStdString();
    }
    // Overwrites the cell pointers of a table's root page: damage that only a read of that table, or
    // the engine's check, comes across.
    void damage(const char* table) {
        sqlite3* h = nullptr;
        ASSERT_EQ(sqlite3_open(db.toUtf8().constData(), &h), SQLITE_OK);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(h,
                           "SELECT rootpage, (SELECT page_size FROM pragma_page_size) FROM sqlite_master "
                           "WHERE name = ?1",
                           -1, &st, nullptr);
        sqlite3_bind_text(st, 1, table, -1, SQLITE_STATIC);
        ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
        const qint64 offset = (sqlite3_column_int64(st, 0) - 1) * sqlite3_column_int64(st, 1) + 8;
        sqlite3_finalize(st);
        sqlite3_exec(h, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
        sqlite3_close(h);
        QFile f(db);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.seek(offset);
        f.write(QByteArray(200, '\xff'));
    }
    qint64 items() {
        const Outcome r =
            run(kSql, {"--db", db, "-e", "select count(*) N from vorta_fin.extrato_bancario_item"});
        return r.out.section('\n', 1, 1).toLongLong();
    }
    QTemporaryDir dir;
    QString db;
};

TEST_F(Tools, DamagedFileNeverReportsSuccessAndTheCheckSaysWhere) {
    EXPECT_EQ(run(kSql, {"--db", db, "--check"}).out, "ok\n");
    const qint64 before = items();
    damage("VORTA_FIS__CONTA_CONTABIL");
    const Outcome imp =
        run(kExtrato, {"import", "--db", db, "--account", "56789", "--layout", "ofx", kSample, "--write"});
    EXPECT_NE(imp.status, 0);
    EXPECT_TRUE((imp.out + imp.err).contains("ORA-01578")) << (imp.out + imp.err).toStdString();
    EXPECT_FALSE(imp.out.contains("Sucesso")) << imp.out.toStdString();
    EXPECT_EQ(items(), before);
    const Outcome chk = run(kSql, {"--db", db, "--check"});
    EXPECT_EQ(chk.status, 1);
    EXPECT_TRUE(chk.err.contains("ORA-01578")) << chk.err.toStdString();
    EXPECT_TRUE(chk.err.contains("[VORTA_FIS.CONTA_CONTABIL]")) << chk.err.toStdString();
}

// A missing or empty file is an error in every tool and stays as it was; only --init creates, 0600.
TEST_F(Tools, NoDatabaseByAccident) {
    const QString empty = dir.filePath("vazio.db");
    QFile(empty).open(QIODevice::WriteOnly);
    const QString missing = dir.filePath("nao.db");
    for (const QString& file : {empty, missing}) {
        const QList<QPair<QString, QStringList>> uses = {
            {kSql, {"--db", file, "-e", "select 1 from dual"}},
            {kSql, {"--db", file, "--demo"}},
            {kExtrato, {"import", "--db", file, "--account", "56789", "--layout", "ofx", kSample}},
            {kHost, {"--db", file, "--screenshot", dir.filePath("telas")}}};
        for (const auto& [tool, args] : uses) {
            const Outcome r = run(tool, args);
            EXPECT_NE(r.status, 0) << tool.toStdString() << " " << file.toStdString();
            EXPECT_TRUE(r.err.contains(QFileInfo(file).fileName())) << r.err.toStdString();
        }
        EXPECT_EQ(QFileInfo::exists(file), file == empty);
    }
    EXPECT_EQ(QFileInfo(empty).size(), 0);
    EXPECT_NE(run(kSql, {"--db", empty, "--init"}).status, 0);
    EXPECT_EQ(QFileInfo(empty).size(), 0);
    EXPECT_EQ(mode(db), 0600);
    EXPECT_EQ(run(kSql, {"--db", missing, "--init"}).status, 0);
    EXPECT_EQ(mode(missing), 0600);
}

// A database is a file or a server's URL: ":memory:" or a SQLite URI would be a fresh database of the
// tool's own, its caller the administrator.
TEST_F(Tools, OnlyAFileOrAServerIsADatabase) {
    const QList<QStringList> uses = {
        {"--db", ":memory:"},
        {"--db", ":memory:", "--init"},
        {"--db", "file::memory:"},
        {"--db", "file:" + db + "?mode=memory"},
    };
    for (const QStringList& use : uses) {
        const Outcome r = run(kSql, use + QStringList{"-e", "select user from dual"});
        EXPECT_EQ(r.status, 6) << use.join(' ').toStdString();
        EXPECT_FALSE(r.out.contains("VORTA_ADMIN")) << r.out.toStdString();
        EXPECT_TRUE(r.err.contains(use[1])) << r.err.toStdString();
    }
}

// The role password comes from a file, never the command line, and only the passwords the module can
// use are accepted.
TEST_F(Tools, RolePasswordFromAFile) {
    // A database of its own, whose creator (this account) is the administrator.
    const QString adm = dir.filePath("adm.db");
    ASSERT_EQ(run(kSql, {"--db", adm, "--init"}).status, 0);
    const QString pw = dir.filePath("senha");
    auto define = [&](const QByteArray& secret) {
        QFile f(pw);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(secret + "\n");
        f.close();
        return run(kSql, {"--db", adm, "-p", "s:r=VORTA_USER", "-p", "s:s=@" + pw, "-e",
                          "BEGIN VORTA.PKG_SEGURANCA.DEFINE_SENHA_ROLE(:r, :s); END;"});
    };
    EXPECT_NE(define("segredo").status, 0);
    const Outcome ok = define("A1B2C3D4E5F6G7H8J9K0L1M2N3P4Q");
    ASSERT_EQ(ok.status, 0) << ok.err.toStdString();
    EXPECT_EQ(
        run(kSql, {"--db", adm, "-p", "s:s=@" + pw, "-e", "SET ROLE VORTA_USER IDENTIFIED BY :s"}).status, 0);
    EXPECT_NE(run(kSql, {"--db", adm, "-p", "s:s=@" + pw + "x", "-e", "select 1 from dual"}).status, 0);
}

TEST_F(Tools, JsonCarriesAmountsWithAllTheirDigits) {
    const struct {
        QStringList args;
        const char* json;
    } cases[] = {
        {{"-e", "select round(12345678901234.56, 2) X from dual"}, "{\"X\":12345678901234.56}\n"},
        {{"-e", "select 9999999999999.99 + 9999999999999.99 X from dual"}, "{\"X\":19999999999999.98}\n"},
        {{"-p", "n:x=19999999999999.98", "-e", "select :x X from dual"}, "{\"X\":19999999999999.98}\n"},
        {{"-e", "select 0.1 + 0.2 X from dual"}, "{\"X\":0.3}\n"},
    };
    for (const auto& c : cases) {
        const Outcome r = run(kSql, QStringList{"--db", db, "--format", "json"} + c.args);
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        EXPECT_EQ(r.out, QString::fromLatin1(c.json)) << c.args.join(' ').toStdString();
    }
}

TEST_F(Tools, NumbersJsonCannotHoldAreRefused) {
    for (const char* v : {"inf", "-inf", "nan", "1e999"}) {
        const Outcome r = run(
            kSql, {"--db", db, "--format", "json", "-p", QString("n:x=") + v, "-e", "select :x X from dual"});
        EXPECT_EQ(r.status, 64) << v; // a bad command line
        EXPECT_EQ(r.out, QString()) << v;
        EXPECT_TRUE(r.err.contains("número inválido")) << r.err.toStdString();
    }
    EXPECT_EQ(run(kSql, {"--db", db, "--format", "json", "-p", "n:x=2.5", "-e", "select :x X from dual"}).out,
              "{\"X\":2.5}\n");
}

} // namespace
