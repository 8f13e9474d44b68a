// The imported file kept once: every header of an import returns the whole file while the database
// holds its bytes once; they are freed with the last header that uses them, and a rollback or a
// failed statement leaves nothing of them behind.
#include "helpers.h"

#include <QCryptographicHash>
#include <QDate>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <sqlite3.h>

using namespace vorta::server;
using namespace vorta::server::test;

namespace {

// The header and the file as the import writes them, one header per day.
const QString kGravaExtrato =
    " begin \n insert into VORTA_FIN.EXTRATO_BANCARIO \n   (ID_EXTRATO_BANCARIO,  \n"
    "    SEQUENCIAL_CONTA_CORRENTE, \n    DATA_MOVIMENTO,  \n    SITUACAO, \n"
    "    ORIGEM) \n values \n   (:ID_EXTRATO_BANCARIO, \n"
    "    :SEQUENCIAL_CONTA_CORRENTE, \n    TRUNC(:DATA_MOVIMENTO),  \n    'A', \n"
    "    'A' ); \n end; ";
const QString kArquivoImportado =
    "UPDATE VORTA_FIN.EXTRATO_BANCARIO \n   SET ARQUIVO_IMPORTADO  = :ARQUIVO_IMPORTADO\n"
    " WHERE ID_EXTRATO_BANCARIO = :ID_EXTRATO_BANCARIO";

QByteArray fileOf(int size, quint32 seed) {
    QByteArray b(size, Qt::Uninitialized);
    QRandomGenerator g(seed);
    for (char& ch : b)
        ch = char(g.bounded(256));
    return b;
}

qint64 pragma(Connection& c, const char* name) {
    sqlite3_stmt* st = nullptr;
    const QByteArray sql = QByteArray("PRAGMA ") + name;
    EXPECT_EQ(sqlite3_prepare_v2(c.handle(), sql.constData(), -1, &st, nullptr), SQLITE_OK);
    qint64 v = -1;
    if (sqlite3_step(st) == SQLITE_ROW) v = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
    return v;
}

// Pages in use: the file's pages without the free ones.
qint64 pagesUsed(Connection& c) {
    return pragma(c, "page_count") - pragma(c, "freelist_count");
}

qint64 keptFiles(Connection& c) {
    return one(c, "select count(*) from VORTA_SYS_BLOBS").toInt();
}

// Writes a header's file straight into the SQLite file, under the server: the step's result code.
int writeUnderneath(Connection& c, int id, const QByteArray& value) {
    sqlite3_stmt* st = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(c.handle(),
                                 "UPDATE VORTA_FIN__EXTRATO_BANCARIO SET ARQUIVO_IMPORTADO = ?1 "
                                 "WHERE ID_EXTRATO_BANCARIO = ?2",
                                 -1, &st, nullptr),
              SQLITE_OK);
    sqlite3_bind_blob(st, 1, value.constData(), int(value.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(st, 2, id);
    const int rc = sqlite3_step(st);
    sqlite3_finalize(st);
    return rc;
}

class SharedFile : public ::testing::Test {
protected:
    std::unique_ptr<Connection> openAs(const QString& account) {
        const QString copy = dir.filePath("shared.db");
        if (!QFile::exists(copy)) {
            EXPECT_TRUE(QFile::copy(demoTemplate(), copy));
        }
        OpenOptions o;
        o.osUser = account;
        return Connection::open(copy, o);
    }
    // One header per day from the first id on, each given the file, in one transaction.
    void import(Connection& c, int firstId, int days, const QByteArray& file, int account = 1) {
        c.startTransaction();
        for (int d = 0; d < days; ++d) {
            const int id = firstId + d;
            c.execute(kGravaExtrato,
                      {{"ID_EXTRATO_BANCARIO", id},
                       {"SEQUENCIAL_CONTA_CORRENTE", account},
                       {"DATA_MOVIMENTO", QDate(2026, 3, 1).addDays(firstId / 1000 * 30 + d)}});
            c.execute(kArquivoImportado,
                      {{"ARQUIVO_IMPORTADO", Value::blob(file)}, {"ID_EXTRATO_BANCARIO", id}});
        }
        c.commit();
    }
    QByteArray fileOfHeader(Connection& c, int id) {
        return one(c,
                   "SELECT ARQUIVO_IMPORTADO FROM VORTA_FIN.EXTRATO_BANCARIO WHERE ID_EXTRATO_BANCARIO = :id",
                   {{"id", id}})
            .toBlob();
    }
    QTemporaryDir dir;
};

TEST_F(SharedFile, EveryHeaderReturnsTheWholeFileByEveryQuery) {
    auto c = openAs(kFinanceAccount);
    struct Case {
        int size;
        int firstId;
    };
    // Below, at and well above the size from which the bytes are shared.
    for (const Case k : {Case{10, 1000}, Case{1023, 2000}, Case{1024, 3000}, Case{300000, 4000}}) {
        const QByteArray file = fileOf(k.size, quint32(k.size));
        import(*c, k.firstId, 3, file);
        for (int id = k.firstId; id < k.firstId + 3; ++id)
            EXPECT_EQ(fileOfHeader(*c, id), file) << k.size << " header " << id;
        for (const char* sql :
             {"select * from vorta_fin.extrato_bancario where id_extrato_bancario between :a and :b",
              "select e.id_extrato_bancario, nvl(e.arquivo_importado, null) arq from "
              "vorta_fin.extrato_bancario e, "
              "vorta_fin.conta_corrente c where c.sequencial_conta_corrente = e.sequencial_conta_corrente "
              "and e.id_extrato_bancario between :a and :b",
              "select arquivo_importado from (select * from vorta_fin.extrato_bancario) x "
              "where id_extrato_bancario between :a and :b"}) {
            Result r = c->execute(sql, {{"a", k.firstId}, {"b", k.firstId + 2}});
            const int col = r.columnIndex(r.columnIndex("ARQ") >= 0 ? "ARQ" : "ARQUIVO_IMPORTADO");
            ASSERT_GE(col, 0) << sql;
            EXPECT_EQ(r.columns[col].type, ColumnType::Blob) << sql;
            ASSERT_EQ(r.rows.size(), 3) << sql;
            for (const auto& row : r.rows)
                EXPECT_EQ(row[col].toBlob(), file) << k.size << ": " << sql;
        }
    }
    // Only the large files are kept aside, each once.
    EXPECT_EQ(keptFiles(*c), 2);
    // A value that merely looks like a reference is a value like any other.
    const QByteArray lookalike =
        QByteArray("\0VORTA-BLOB-REF\0", 16) + fileOf(32, 7); // the size and marker of a reference
    import(*c, 5000, 1, lookalike);
    EXPECT_EQ(fileOfHeader(*c, 5000), lookalike);
}

TEST_F(SharedFile, TheDatabaseGrowsByOneFilePerImportWhateverTheDays) {
    auto c = openAs(kFinanceAccount);
    const qint64 pageSize = pragma(*c, "page_size");
    const int size = 400000;
    const qint64 filePages = size / pageSize;
    qint64 before = pagesUsed(*c);
    import(*c, 1000, 20, fileOf(size, 1));
    const qint64 twentyDays = pagesUsed(*c) - before;
    EXPECT_GE(twentyDays, filePages);
    EXPECT_LT(twentyDays, filePages * 12 / 10)
        << "pages for 20 days of one file of " << filePages << " pages";
    // Another import of another file: once more, by about its size.
    before = pagesUsed(*c);
    import(*c, 2000, 2, fileOf(size, 2), 2);
    const qint64 twoDays = pagesUsed(*c) - before;
    EXPECT_GE(twoDays, filePages);
    EXPECT_LT(twoDays, filePages * 12 / 10);
    EXPECT_EQ(keptFiles(*c), 2);
    EXPECT_TRUE(c->checkIntegrity().isEmpty());
}

TEST_F(SharedFile, TheBytesGoWithTheLastHeaderThatUsesThem) {
    auto admin = openAs(kAdminAccount);
    auto c = openAs(kFinanceAccount);
    const QByteArray file = fileOf(200000, 3);
    import(*c, 1000, 5, file);
    // A copy made by a statement shares the bytes too.
    c->execute(
        "insert into vorta_fin.extrato_bancario (id_extrato_bancario, sequencial_conta_corrente, "
        "data_movimento, situacao, origem, arquivo_importado) select 1100, 2, data_movimento, 'A', 'A', "
        "arquivo_importado from vorta_fin.extrato_bancario where id_extrato_bancario = 1000");
    const qint64 freeBefore = pragma(*c, "freelist_count");
    // Each way a header lets go of its file: the undo routine, DELETE, an UPDATE to NULL or to another
    // value; the last user rewritten with its own value keeps it.
    const char* steps[] = {
        "BEGIN vorta_fin.pkg_extrato_bancario.exclui_extrato_bancario(1000); END;",
        "delete vorta_fin.extrato_bancario where id_extrato_bancario = 1001",
        "update vorta_fin.extrato_bancario set arquivo_importado = null where id_extrato_bancario = 1002",
        "update vorta_fin.extrato_bancario set arquivo_importado = hextoraw('00') where id_extrato_bancario "
        "= 1003",
        "delete from vorta_fin.extrato_bancario where id_extrato_bancario = 1004",
        "update vorta_fin.extrato_bancario set arquivo_importado = arquivo_importado "
        "where id_extrato_bancario = 1100",
    };
    for (const char* sql : steps) {
        c->execute(sql);
        EXPECT_EQ(keptFiles(*c), 1) << "freed too soon by: " << sql;
        EXPECT_EQ(fileOfHeader(*c, 1100), file) << sql;
    }
    c->execute("delete from vorta_fin.extrato_bancario where id_extrato_bancario = 1100");
    EXPECT_EQ(keptFiles(*c), 0);
    EXPECT_GE(pragma(*c, "freelist_count") - freeBefore, 200000 / pragma(*c, "page_size"));

    // Dropping the table lets go of what its rows kept; a table made again shares as before.
    import(*c, 2000, 2, file);
    admin->execute("drop table vorta_fin.extrato_bancario_item");
    admin->execute("drop table vorta_fin.extrato_bancario_saldo");
    admin->execute("drop table vorta_fin.extrato_bancario");
    EXPECT_EQ(keptFiles(*admin), 0);
    admin->execute(
        "create table vorta_fin.extrato_bancario (id_extrato_bancario number, arquivo_importado blob)");
    admin->execute("insert into vorta_fin.extrato_bancario values (1, :f)", {{"f", Value::blob(file)}});
    admin->execute(
        "insert into vorta_fin.extrato_bancario select 2, arquivo_importado from vorta_fin.extrato_bancario");
    EXPECT_EQ(keptFiles(*admin), 1);
    EXPECT_EQ(
        one(*admin, "select arquivo_importado from vorta_fin.extrato_bancario where id_extrato_bancario = 2")
            .toBlob(),
        file);
}

TEST_F(SharedFile, NothingIsLeftByARollbackOrAFailedStatement) {
    auto c = openAs(kFinanceAccount);
    const QByteArray file = fileOf(300000, 4);
    const qint64 before = pagesUsed(*c);
    // The client's transaction rolled back.
    c->startTransaction();
    c->execute(kGravaExtrato, {{"ID_EXTRATO_BANCARIO", 1000},
                               {"SEQUENCIAL_CONTA_CORRENTE", 1},
                               {"DATA_MOVIMENTO", QDate(2026, 3, 1)}});
    c->execute(kArquivoImportado, {{"ARQUIVO_IMPORTADO", Value::blob(file)}, {"ID_EXTRATO_BANCARIO", 1000}});
    EXPECT_EQ(keptFiles(*c), 1);
    c->rollback();
    EXPECT_EQ(keptFiles(*c), 0);
    EXPECT_EQ(pagesUsed(*c), before);
    // A statement that fails after taking the file (the other column is too long) stores nothing.
    import(*c, 2000, 1, QByteArray("x"));
    EXPECT_TRUE(errorText([&] {
                    c->execute(
                        "update vorta_fin.extrato_bancario set arquivo_importado = :f, situacao = 'XX' "
                        "where id_extrato_bancario = 2000",
                        {{"f", Value::blob(file)}});
                }).startsWith("ORA-12899"));
    EXPECT_EQ(keptFiles(*c), 0);
    // A block undone by its failing last statement.
    EXPECT_THROW(c->execute("BEGIN update vorta_fin.extrato_bancario set arquivo_importado = :f "
                            "where id_extrato_bancario = 2000; insert into vorta_fin.extrato_bancario "
                            "(id_extrato_bancario) values (null); END;",
                            {{"f", Value::blob(file)}}),
                 Error);
    EXPECT_EQ(keptFiles(*c), 0);
    EXPECT_EQ(fileOfHeader(*c, 2000), QByteArray("x"));
    // And the same file written for good afterwards is whole.
    c->execute(kArquivoImportado, {{"ARQUIVO_IMPORTADO", Value::blob(file)}, {"ID_EXTRATO_BANCARIO", 2000}});
    EXPECT_EQ(fileOfHeader(*c, 2000), file);
    EXPECT_EQ(keptFiles(*c), 1);
}

TEST_F(SharedFile, TheSideTableIsTheServersOwn) {
    auto c = openAs(kFinanceAccount);
    import(*c, 1000, 2, fileOf(5000, 5));
    for (const char* sql : {"delete from VORTA_SYS_BLOBS", "update VORTA_SYS_BLOBS set BLOB_REFS = 0",
                            "BEGIN delete VORTA_SYS_BLOBS; END;"})
        EXPECT_TRUE(errorText([&] { c->execute(sql); }).startsWith("ORA-01031")) << sql;
    EXPECT_EQ(one(*c, "select BLOB_REFS from VORTA_SYS_BLOBS").toInt(), 2);
}

// A file made before the values were shared gets the side table on its next opening; what its rows
// hold stays readable, and new files are shared.
TEST_F(SharedFile, AnOlderFileIsUpgradedOnOpening) {
    const QByteArray inline_ = fileOf(5000, 6);
    {
        auto c = openAs(kAdminAccount);
        c->execute(kGravaExtrato, {{"ID_EXTRATO_BANCARIO", 1000},
                                   {"SEQUENCIAL_CONTA_CORRENTE", 1},
                                   {"DATA_MOVIMENTO", QDate(2026, 3, 1)}});
        char* err = nullptr;
        ASSERT_EQ(sqlite3_exec(c->handle(),
                               "DROP TRIGGER VORTA_SYS_BLOB_VORTA_FIN__EXTRATO_BANCARIO_ARQUIVO_IMPORTADO_I;"
                               "DROP TRIGGER VORTA_SYS_BLOB_VORTA_FIN__EXTRATO_BANCARIO_ARQUIVO_IMPORTADO_U;"
                               "DROP TRIGGER VORTA_SYS_BLOB_VORTA_FIN__EXTRATO_BANCARIO_ARQUIVO_IMPORTADO_D;"
                               "DROP TABLE VORTA_SYS_BLOBS;",
                               nullptr, nullptr, &err),
                  SQLITE_OK)
            << err;
        EXPECT_EQ(writeUnderneath(*c, 1000, inline_), SQLITE_DONE);
    }
    auto c = openAs(kFinanceAccount);
    EXPECT_EQ(fileOfHeader(*c, 1000), inline_);
    const QByteArray file = fileOf(5000, 7);
    import(*c, 2000, 3, file);
    EXPECT_EQ(keptFiles(*c), 1);
    EXPECT_EQ(fileOfHeader(*c, 2002), file);
}

// What a reference looks like: a client may write the same 48 bytes as a value of its own.
QByteArray lookalikeOf(const QByteArray& file) {
    return QByteArray("\0VORTA-BLOB-REF\0", 16) + QCryptographicHash::hash(file, QCryptographicHash::Sha256);
}

// A header written by hand with the reference of a file not stored yet, then the file imported: the
// hand-made value stays itself and every count follows the rows, so undoing days frees nothing early.
TEST_F(SharedFile, AValueShapedLikeAReferenceIsItsOwnValue) {
    auto c = openAs(kFinanceAccount);
    const QByteArray file = fileOf(3622, 21);
    const QByteArray lookalike = lookalikeOf(file);
    c->execute(
        QStringLiteral("insert into vorta_fin.extrato_bancario (id_extrato_bancario, "
                       "sequencial_conta_corrente, data_movimento, situacao, origem, arquivo_importado) "
                       "values (900, 1, to_date('01/03/2026','DD/MM/YYYY'), 'A', 'A', hextoraw('%1'))")
            .arg(QString::fromLatin1(lookalike.toHex())));
    EXPECT_EQ(fileOfHeader(*c, 900), lookalike);
    import(*c, 1000, 3, file);
    EXPECT_EQ(fileOfHeader(*c, 900), lookalike);
    EXPECT_EQ(keptFiles(*c), 2); // the file and the hand-made value
    c->execute("delete from vorta_fin.extrato_bancario where id_extrato_bancario = 900");
    c->execute("BEGIN vorta_fin.pkg_extrato_bancario.exclui_extrato_bancario(1000); END;");
    c->execute("BEGIN vorta_fin.pkg_extrato_bancario.exclui_extrato_bancario(1001); END;");
    EXPECT_EQ(fileOfHeader(*c, 1002), file);
    EXPECT_EQ(keptFiles(*c), 1);
    c->execute("delete from vorta_fin.extrato_bancario where id_extrato_bancario = 1002");
    EXPECT_EQ(keptFiles(*c), 0);
}

// A whole header copied with a star from a table that holds a look-alike: the copy holds the value.
TEST_F(SharedFile, ACopyByStarKeepsTheValuesItCopies) {
    auto c = openAs(kAdminAccount);
    const QByteArray file = fileOf(5000, 22);
    const QByteArray lookalike = lookalikeOf(file);
    c->execute(
        "create table vorta_fin.extrato_copia (id_extrato_bancario number, sequencial_conta_corrente number, "
        "data_movimento date, situacao char(1), origem char(1), data_criacao date, usuario_criacao "
        "varchar2(30), data_conciliacao date, usuario_conciliacao varchar2(30), arquivo_importado blob)");
    c->execute("insert into vorta_fin.extrato_copia (id_extrato_bancario, sequencial_conta_corrente, "
               "data_movimento, situacao, origem, arquivo_importado) values (900, 1, "
               "to_date('01/03/2026','DD/MM/YYYY'), 'A', 'A', :f)",
               {{"f", Value::blob(lookalike)}});
    import(*c, 1000, 2, file);
    c->execute("insert into vorta_fin.extrato_bancario select * from vorta_fin.extrato_copia");
    EXPECT_EQ(fileOfHeader(*c, 900), lookalike);
    // And back: the copy of a header gets the file, not its reference.
    c->execute("insert into vorta_fin.extrato_copia select * from vorta_fin.extrato_bancario "
               "where id_extrato_bancario = 1000");
    EXPECT_EQ(
        one(*c, "select arquivo_importado from vorta_fin.extrato_copia where id_extrato_bancario = 1000")
            .toBlob(),
        file);
    c->execute("delete from vorta_fin.extrato_bancario where id_extrato_bancario in (900, 1000)");
    EXPECT_EQ(fileOfHeader(*c, 1001), file);
    EXPECT_EQ(keptFiles(*c), 1);
}

// A reference written past the server (straight into the file) with no bytes behind it is refused
// rather than counted on its way out only.
TEST_F(SharedFile, AReferenceWithoutBytesCannotBeWrittenUnderneath) {
    auto c = openAs(kAdminAccount);
    import(*c, 1000, 1, QByteArray("x"));
    const QByteArray forged = lookalikeOf(fileOf(2000, 23));
    EXPECT_EQ(writeUnderneath(*c, 1000, forged), SQLITE_CONSTRAINT_TRIGGER);
    EXPECT_STREQ(sqlite3_errmsg(c->handle()), "ORA-22275: invalid LOB locator specified");
    EXPECT_EQ(fileOfHeader(*c, 1000), QByteArray("x"));
}

// A file as the previous layout left it: a hand-made reference counted nowhere, and one with no
// bytes behind it. Opening it takes the counts again from the rows; what each row read stays.
TEST_F(SharedFile, AFileWithTheOlderCountsIsRepairedOnOpening) {
    const QByteArray file = fileOf(3622, 24);
    const QByteArray loose = lookalikeOf(fileOf(3622, 25));
    {
        auto c = openAs(kAdminAccount);
        char* err = nullptr;
        // The triggers as they were: a reference without bytes was let through uncounted.
        const QString add =
            "INSERT INTO VORTA_SYS_BLOBS (BLOB_HASH, BLOB_BYTES, BLOB_REFS) SELECT H, B, 0 FROM (SELECT H, "
            "vorta_blob_pending(H) B FROM (SELECT vorta_blob_hash(NEW.ARQUIVO_IMPORTADO) H) WHERE NOT EXISTS "
            "(SELECT 1 FROM VORTA_SYS_BLOBS WHERE BLOB_HASH = H)) WHERE B IS NOT NULL; UPDATE "
            "VORTA_SYS_BLOBS "
            "SET BLOB_REFS = BLOB_REFS + 1 WHERE BLOB_HASH = vorta_blob_hash(NEW.ARQUIVO_IMPORTADO);";
        const QString release =
            "UPDATE VORTA_SYS_BLOBS SET BLOB_REFS = BLOB_REFS - 1 WHERE BLOB_HASH = "
            "vorta_blob_hash(OLD.ARQUIVO_IMPORTADO); DELETE FROM VORTA_SYS_BLOBS WHERE BLOB_HASH = "
            "vorta_blob_hash(OLD.ARQUIVO_IMPORTADO) AND BLOB_REFS <= 0;";
        const QString t = "VORTA_SYS_BLOB_VORTA_FIN__EXTRATO_BANCARIO_ARQUIVO_IMPORTADO_";
        const QString older =
            QStringLiteral(
                "DROP TRIGGER %1I; DROP TRIGGER %1U; DROP TRIGGER %1D;"
                "CREATE TRIGGER %1I AFTER INSERT ON VORTA_FIN__EXTRATO_BANCARIO WHEN "
                "vorta_blob_hash(NEW.ARQUIVO_IMPORTADO) IS NOT NULL BEGIN %2 END;"
                "CREATE TRIGGER %1U AFTER UPDATE OF ARQUIVO_IMPORTADO ON VORTA_FIN__EXTRATO_BANCARIO "
                "BEGIN %2 %3 END;"
                "CREATE TRIGGER %1D AFTER DELETE ON VORTA_FIN__EXTRATO_BANCARIO WHEN "
                "vorta_blob_hash(OLD.ARQUIVO_IMPORTADO) IS NOT NULL BEGIN %3 END;")
                .arg(t, add, release);
        ASSERT_EQ(sqlite3_exec(c->handle(), older.toUtf8().constData(), nullptr, nullptr, &err), SQLITE_OK)
            << err;
        import(*c, 900, 1, QByteArray("x"));
        import(*c, 2900, 1, QByteArray("y"), 2);
        for (const auto& [id, value] : {std::pair{900, lookalikeOf(file)}, std::pair{2900, loose}}) {
            EXPECT_EQ(writeUnderneath(*c, id, value), SQLITE_DONE);
        }
        import(*c, 1000, 3, file);
        // Four rows name the file, three are counted.
        EXPECT_EQ(one(*c, "select BLOB_REFS from VORTA_SYS_BLOBS").toInt(), 3);
    }
    auto c = openAs(kFinanceAccount);
    EXPECT_EQ(one(*c, "select BLOB_REFS from VORTA_SYS_BLOBS where BLOB_HASH = :h",
                  {{"h", Value::blob(QCryptographicHash::hash(file, QCryptographicHash::Sha256))}})
                  .toInt(),
              4);
    EXPECT_EQ(fileOfHeader(*c, 900), file); // as it read before
    EXPECT_EQ(fileOfHeader(*c, 2900), loose);
    c->execute("delete from vorta_fin.extrato_bancario where id_extrato_bancario = 900");
    c->execute("BEGIN vorta_fin.pkg_extrato_bancario.exclui_extrato_bancario(1000); END;");
    c->execute("BEGIN vorta_fin.pkg_extrato_bancario.exclui_extrato_bancario(1001); END;");
    EXPECT_EQ(fileOfHeader(*c, 1002), file);
    c->execute("delete from vorta_fin.extrato_bancario where id_extrato_bancario in (1002, 2900)");
    EXPECT_EQ(keptFiles(*c), 0);
    EXPECT_TRUE(c->checkIntegrity().isEmpty());
}

} // namespace

// The stored file as statements see it, on either backend: every expression, comparison and update
// of the column works on the file's bytes, exactly as on the same bytes given as a value.
class StoredFileValue : public ::testing::Test {
protected:
    void SetUp() override {
        OpenOptions o;
        o.osUser = kFinanceAccount;
        c = Connection::open(copyOfDemo(dir.filePath("v.db")), o);
        c->startTransaction();
        for (int d = 0; d < 3; ++d) {
            c->execute(kGravaExtrato, {{"ID_EXTRATO_BANCARIO", 1000 + d},
                                       {"SEQUENCIAL_CONTA_CORRENTE", 1},
                                       {"DATA_MOVIMENTO", QDate(2026, 3, 1).addDays(d)}});
            c->execute(kArquivoImportado,
                       {{"ARQUIVO_IMPORTADO", Value::blob(file)}, {"ID_EXTRATO_BANCARIO", 1000 + d}});
        }
        c->commit();
    }
    QTemporaryDir dir;
    const QByteArray file = fileOf(3622, 31);
    std::unique_ptr<Connection> c;
};

// The dialect's text functions over a BLOB are the file's own: on a server they take no bytea.
class SharedFileValue : public StoredFileValue {};

TEST_F(SharedFileValue, ExpressionsSeeTheBytes) {
    struct Case {
        const char* expr; // X stands for the value
    };
    const Case cases[] = {{"length(X)"},    {"substr(X, 1, 16)"},    {"X || hextoraw('0A')"},
                          {"nvl(X, null)"}, {"decode(X, :f, 1, 0)"}, {"case when X = :f then 1 else 0 end"}};
    for (const Case& k : cases) {
        const QString onValue = QString::fromLatin1(k.expr).replace('X', ":f");
        const QString onColumn = QString::fromLatin1(k.expr).replace('X', "e.arquivo_importado");
        const Value expected = one(*c, "select " + onValue + " from dual", {{"f", Value::blob(file)}});
        for (const QString& sql :
             {"select " + onColumn + " from vorta_fin.extrato_bancario e where e.id_extrato_bancario = 1001",
              "select " + QString(onColumn).replace("e.", "x.") +
                  " from (select * from vorta_fin.extrato_bancario) x where x.id_extrato_bancario = 1001"}) {
            const Value got = one(*c, sql, {{"f", Value::blob(file)}});
            EXPECT_EQ(got.toString(), expected.toString()) << sql.toStdString();
            EXPECT_EQ(got.toBlob(), expected.toBlob()) << sql.toStdString();
        }
    }
    EXPECT_EQ(one(*c, "select length(arquivo_importado) from vorta_fin.extrato_bancario "
                      "where id_extrato_bancario = 1000")
                  .toInt(),
              one(*c, "select length(:f) from dual", {{"f", Value::blob(file)}}).toInt());
    EXPECT_NE(one(*c, "select length(arquivo_importado) from vorta_fin.extrato_bancario "
                      "where id_extrato_bancario = 1000")
                  .toInt(),
              96);
}

TEST_F(StoredFileValue, TheFileComparesEqualToItsBytes) {
    const Params f{{"f", Value::blob(file)}};
    EXPECT_EQ(
        one(*c, "select count(*) from vorta_fin.extrato_bancario where arquivo_importado = :f", f).toInt(),
        3);
    EXPECT_EQ(one(*c,
                  "select count(*) from vorta_fin.extrato_bancario e where exists (select 1 from dual "
                  "where e.arquivo_importado = :f)",
                  f)
                  .toInt(),
              3);
    EXPECT_EQ(
        c->execute("update vorta_fin.extrato_bancario set situacao = 'D' where arquivo_importado = :f", f)
            .rowsAffected,
        3);
    EXPECT_EQ(c->execute("delete from vorta_fin.extrato_bancario where arquivo_importado = :f "
                         "and id_extrato_bancario = 1002",
                         f)
                  .rowsAffected,
              1);
}

TEST_F(SharedFileValue, AnUpdateFromTheColumnWorksOnTheBytes) {
    const QByteArray expected =
        one(*c, "select :f || hextoraw('0A') from dual", {{"f", Value::blob(file)}}).toBlob();
    ASSERT_GT(expected.size(), file.size());
    c->execute(
        "update vorta_fin.extrato_bancario set arquivo_importado = arquivo_importado || hextoraw('0A') "
        "where id_extrato_bancario = 1000");
    EXPECT_EQ(
        one(*c, "select arquivo_importado from vorta_fin.extrato_bancario where id_extrato_bancario = 1000")
            .toBlob(),
        expected);
    // The other days keep the file.
    EXPECT_EQ(
        one(*c, "select arquivo_importado from vorta_fin.extrato_bancario where id_extrato_bancario = 1001")
            .toBlob(),
        file);
}
