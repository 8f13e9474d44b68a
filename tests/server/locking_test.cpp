// Locking with real processes on a real file: imports of vorta-extrato started together queue for
// the write lock instead of failing, one import of an account and day wins, a writer held past the
// busy timeout is reported as such, and a read-only database says so.
#include "helpers.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <sqlite3.h>

using namespace vorta::server;
using namespace vorta::server::test;

namespace {

struct Import {
    QString account, layout, file, company = "1";
};

class Locking : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("vorta.db");
        OpenOptions o;
        o.create = true;
        o.osUser = "locking-admin";
        auto c = Connection::open(path, o);
        c->loadDemo(); // maps this process's account to FINANCEIRO, as the tools log in
        // The eighth account (company 2) gets the BB sample under its own number.
        QFile bb(sample("bb_001.ofx"));
        ASSERT_TRUE(bb.open(QIODevice::ReadOnly));
        QFile agro(dir.filePath("agro.ofx"));
        ASSERT_TRUE(agro.open(QIODevice::WriteOnly));
        agro.write(bb.readAll().replace("<ACCTID>56789-0", "<ACCTID>77001-2"));
    }
    static QString sample(const QString& name) { return QStringLiteral(VORTA_SAMPLES "/") + name; }

    QProcess* start(const Import& i) {
        auto* p = new QProcess();
        procs.emplace_back(p);
        p->start(VORTA_EXTRATO_TOOL, {"import", "--db", path, "--account", i.account, "--company", i.company,
                                      "--layout", i.layout, i.file, "--write", "--format", "json"});
        EXPECT_TRUE(p->waitForStarted());
        return p;
    }
    static void finish(QProcess* p) { EXPECT_TRUE(p->waitForFinished(60000)); }
    qint64 count(const QString& sql) {
        OpenOptions o;
        o.osUser = "locking-admin";
        return one(*Connection::open(path, o), sql).toInt();
    }

    QTemporaryDir dir;
    QString path;
    std::vector<std::unique_ptr<QProcess>> procs;
};

const char* kImported = "Arquivo Importado com Sucesso!";

TEST_F(Locking, EightImportsOfDifferentAccountsAtOnceAreAllWritten) {
    const QList<Import> imports = {{"56789", "ofx", sample("bb_001.ofx")},
                                   {"45678", "ofx", sample("itau_341.ofx")},
                                   {"123456", "febraban", sample("bradesco_237.ret")},
                                   {"3000123", "ofx", sample("caixa_104.ofx")},
                                   {"2233445", "ofx", sample("banestes_021.ofx")},
                                   {"998877", "febraban", sample("sofisa_637.ret")},
                                   {"12345", "ofx", sample("sicredi_748.ofx")},
                                   {"77001", "ofx", dir.filePath("agro.ofx"), "2"}};
    QList<QProcess*> running;
    for (const Import& i : imports)
        running << start(i);
    for (int k = 0; k < running.size(); ++k) {
        finish(running[k]);
        const QString out = QString::fromUtf8(running[k]->readAllStandardOutput());
        EXPECT_EQ(running[k]->exitCode(), 0) << imports[k].account.toStdString() << ": " << out.toStdString()
                                             << running[k]->readAllStandardError().toStdString();
        EXPECT_TRUE(out.contains(kImported)) << out.toStdString();
    }
    // Three days per file, one header per day and account; every movement of every file.
    EXPECT_EQ(count("select count(*) from vorta_fin.extrato_bancario where id_extrato_bancario > 1000"), 24);
    EXPECT_EQ(count("select count(distinct sequencial_conta_corrente) from vorta_fin.extrato_bancario "
                    "where id_extrato_bancario > 1000"),
              8);
    EXPECT_EQ(count("select count(*) from vorta_fin.extrato_bancario_item i, vorta_fin.extrato_bancario e "
                    "where i.id_extrato_bancario = e.id_extrato_bancario and e.id_extrato_bancario > 1000"),
              8 + 6 + 5 + 6 + 5 + 4 + 5 + 8);
}

TEST_F(Locking, TwoImportsOfOneAccountAndDayOneWrittenTheOtherRefused) {
    const Import bb{"56789", "ofx", sample("bb_001.ofx")};
    QProcess* a = start(bb);
    QProcess* b = start(bb);
    finish(a);
    finish(b);
    const QList<int> codes = {a->exitCode(), b->exitCode()};
    ASSERT_TRUE(codes.contains(0) && codes.contains(3)) << codes[0] << " " << codes[1];
    QProcess* refused = codes[0] == 3 ? a : b;
    const QString out = QString::fromUtf8(refused->readAllStandardOutput());
    EXPECT_TRUE(out.contains("Já Existe Extrato Bancário para essa Data e Conta!")) << out.toStdString();
    EXPECT_EQ(count("select count(*) from vorta_fin.extrato_bancario where id_extrato_bancario > 1000"), 3);
    EXPECT_EQ(count("select count(*) from vorta_fin.extrato_bancario_item where id_extrato_bancario > 1000"),
              8);
}

// Another session's write transaction: the import waits for it rather than fail at once.
TEST_F(Locking, AnImportWaitsForAWriterThatFinishesInTime) {
    OpenOptions o;
    o.osUser = "locking-admin";
    auto holder = Connection::open(path, o);
    holder->startTransaction();
    holder->execute("update vorta_fis.empresa set razao_social = razao_social");
    QProcess* p = start({"56789", "ofx", sample("bb_001.ofx")});
    EXPECT_FALSE(p->waitForFinished(1500))
        << "the import did not wait: " << p->readAllStandardOutput().toStdString();
    holder->commit();
    finish(p);
    EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardOutput().toStdString();
    EXPECT_EQ(count("select count(*) from vorta_fin.extrato_bancario where id_extrato_bancario > 1000"), 3);
}

// Held past the busy timeout: the import says the file is busy, not that a sequence is missing.
TEST_F(Locking, AWriterHeldPastTheTimeoutIsReportedAsBusy) {
    OpenOptions o;
    o.osUser = "locking-admin";
    auto holder = Connection::open(path, o);
    holder->startTransaction();
    holder->execute("update vorta_fis.empresa set razao_social = razao_social");
    QProcess* p = start({"56789", "ofx", sample("bb_001.ofx")});
    finish(p);
    holder->rollback();
    const QString all = QString::fromUtf8(p->readAllStandardOutput() + p->readAllStandardError());
    EXPECT_NE(p->exitCode(), 0);
    EXPECT_TRUE(all.contains("ORA-00054")) << all.toStdString();
    EXPECT_FALSE(all.contains("não existe")) << all.toStdString();
    EXPECT_EQ(count("select count(*) from vorta_fin.extrato_bancario where id_extrato_bancario > 1000"), 0);
}

// A database that cannot be written (here made so by SQLite itself: the tests may run as root, whom
// file permissions do not stop) gives the I/O error, for sequences too.
TEST(ReadOnly, WritesAndSequencesSayTheFileCannotBeWritten) {
    auto c = memoryDb();
    sqlite3_exec(c->handle(), "PRAGMA query_only = 1", nullptr, nullptr, nullptr);
    EXPECT_TRUE(errorText([&] {
                    c->execute("update vorta_fis.empresa set razao_social = 'X'");
                }).startsWith("ORA-01115"));
    const QString seq =
        errorText([&] { c->execute("select vorta_fin.sq_extrato_bancario.nextval from dual"); });
    EXPECT_TRUE(seq.startsWith("ORA-01115")) << seq.toStdString();
}

} // namespace
