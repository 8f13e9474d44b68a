// Statement corpus runner: builds the demo database once per run and hands each case a file copy,
// so that cases which write never see each other's changes.
#include "corpus.h"
#include "common/bancos.h"
#include "edicao.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <atomic>
#include <cstdio>

namespace corpus {

namespace {

// Both sides of the login depend on this one rule: prepareDemo maps the account to the user, and
// DemoDb opens its connection with the same text, so FINANCEIRO is corpus-financeiro in both
// places.
QString osAccount(const QString& user) {
    return QStringLiteral("corpus-") + user.toLower();
}

// The demo rows, a login for each demo user and the role password.
void prepareDemo(Connection* c) {
    c->loadDemo();
    c->mapOsUser(osAccount(kAdmin), kAdmin);
    c->mapOsUser(osAccount(kFinanceiro), kFinanceiro);
    c->mapOsUser(osAccount(kConsulta), kConsulta);
    c->execute(QStringLiteral("BEGIN VORTA.PKG_SEGURANCA.DEFINE_SENHA_ROLE('VORTA_USER', :senha); END;"),
               Params{{"SENHA", Value(kRolePassword)}});
}

// The demo database, built once: a file, or a template database on the test cluster.
const QString& templatePath() {
    // Declared before path because the initialiser below puts demo.db in it. Both are statics of
    // the function, so the first DemoDb pays for the build and the directory, which also receives
    // the SQLite case copies, lasts until the process ends.
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/vorta-corpus-XXXXXX"));
    static QString path = [] {
        vorta::server::OpenOptions o;
        o.create = true;
        o.osUser = osAccount(kAdmin);
        if (vorta::test::noPostgres())
            return vorta::test::modeloPg(QStringLiteral("corpus"), o, [](Connection& c) { prepareDemo(&c); });
        const QString p = dir.filePath(QStringLiteral("demo.db"));
        // The connection is a temporary that closes at the end of this statement, before DemoDb
        // can copy the file. That matters because the copy takes demo.db alone, without any -wal
        // file that an open connection may keep beside it.
        prepareDemo(Connection::open(p, o).get());
        return p;
    }();
    return path;
}

// Ascending as the server sorts: numbers by value, texts by code point, nulls last.
bool inOrder(const Value& a, const Value& b) {
    // Testing b first makes two nulls count as in order. Numbers need their own branch: 9 before
    // 10 is right by value, but as texts "10" sorts before "9".
    if (b.isNull()) return true;
    if (a.isNull()) return false;
    if (a.isNumber() && b.isNumber()) return a.toDouble() <= b.toDouble();
    return a.toString() <= b.toString();
}

// A search list is also run as the search dialog re-sorts it by a title click on its first column.
void titleClickOfSearch(Connection& c, const Case& k, const Result& stored) {
    // The prefix is the one pesquisa writes, with the line break right after the parenthesis;
    // other statements, those of pesquisaReport included, are left alone.
    if (!k.sql.startsWith(QStringLiteral("SELECT * FROM (\n")) || stored.columns.isEmpty()) return;
    SCOPED_TRACE("re-sorted by a title click on " + stored.columns[0].name.toStdString());
    const Result r = q(c, cliqueTitulo(k.sql, stored.columns[0].name), k.params);
    // A new order must neither lose nor add rows. A mismatch leaves only this function, and the
    // next case still runs.
    ASSERT_EQ(r.rows.size(), stored.rows.size());
    for (int i = 1; i < r.rows.size(); ++i)
        EXPECT_TRUE(inOrder(r.rows[i - 1][0], r.rows[i][0]))
            << text(r.rows[i - 1][0]).toStdString() << " before " << text(r.rows[i][0]).toStdString();
}

} // namespace

QString lines(std::initializer_list<const char*> parts) {
    QStringList l;
    for (const char* p : parts)
        l << QString::fromUtf8(p);
    return l.join('\n');
}

QString joined(std::initializer_list<const char*> parts) {
    QString s;
    for (const char* p : parts)
        s += QString::fromUtf8(p);
    return s;
}

// Throws when the copy or the login fails, so a constructed object always holds an open
// connection.
DemoDb::DemoDb(const QString& user) {
    // Gives each copy in the shared directory its own name: case1.db, case2.db and so on.
    static std::atomic<int> n{0};
    const QString tpl = templatePath();
    if (vorta::test::noPostgres()) {
        path_ = vorta::test::novoBancoPg(tpl);
    } else {
        path_ = QFileInfo(tpl).dir().filePath(QStringLiteral("case%1.db").arg(++n));
        // QFile::copy refuses to overwrite an existing file.
        QFile::remove(path_);
        if (!QFile::copy(tpl, path_)) throw std::runtime_error("cannot copy the demo database");
    }
    vorta::server::OpenOptions o;
    o.osUser = osAccount(user);
    conn_ = Connection::open(path_, o);
}

DemoDb::~DemoDb() {
    // The session must end before its database goes: PostgreSQL does not drop a database that
    // still has connections, and SQLite may hold the files open.
    conn_.reset();
    if (vorta::test::noPostgres()) {
        vorta::test::apagaBancoPg(path_);
        return;
    }
    // The empty suffix is the database itself. The other two exist only in WAL mode, and removing
    // a missing file merely returns false.
    for (const char* suffix : {"", "-wal", "-shm"})
        QFile::remove(path_ + QString::fromLatin1(suffix));
}

QString text(const Value& v) {
    if (v.isNull()) return QStringLiteral("<null>");
    if (v.kind() == vorta::server::ValueKind::Blob)
        return QStringLiteral("<blob %1 bytes>").arg(v.toBlob().size());
    return v.toString();
}

QString cell(const Result& r, int row, const QString& column) {
    const int c = r.columnIndex(column);
    // The column is tested before the row, so a misspelt name is reported even when the result is
    // empty.
    if (c < 0) return QStringLiteral("<no column %1>").arg(column);
    if (row < 0 || row >= r.rows.size()) return QStringLiteral("<no row>");
    return text(r.rows[row][c]);
}

QStringList column(const Result& r, const QString& name) {
    QStringList out;
    for (int i = 0; i < r.rows.size(); ++i)
        out << cell(r, i, name);
    return out;
}

// Compares through cell, so searching for "<null>" finds the first row where the column is null.
int findRow(const Result& r, const QString& col, const QString& value) {
    for (int i = 0; i < r.rows.size(); ++i)
        if (cell(r, i, col) == value) return i;
    return -1;
}

// The failure is recorded without stopping the caller, which goes on with a result of no rows;
// test the size before indexing into it.
Result q(Connection& c, const QString& sql, const Params& p) {
    try {
        return c.execute(sql, p);
    } catch (const Error& e) {
        ADD_FAILURE() << "server error: " << e.text().toStdString() << "\n  in: " << sql.toStdString();
    }
    return Result();
}

// A statement that runs keeps its effects on the case's copy, as nothing is rolled back here.
QString errorOf(Connection& c, const QString& sql, const Params& p) {
    try {
        c.execute(sql, p);
    } catch (const Error& e) {
        return e.text();
    }
    return QString();
}

QDateTime dt(int y, int m, int d, int h, int mi, int s) {
    return QDateTime(QDate(y, m, d), QTime(h, mi, s));
}

// VORTA_CORPUS_CASE=TEXT runs only the cases whose label holds TEXT, so that one case can be run
// (and debugged) alone; VORTA_CORPUS_LIST=1 prints the label of every case as it runs.
bool chosen(const Case& k) {
    // Read once per process, so later changes to the environment have no effect. An unset or empty
    // filter selects every case.
    static const QString filtro = qEnvironmentVariable("VORTA_CORPUS_CASE");
    static const bool lista = qEnvironmentVariableIsSet("VORTA_CORPUS_LIST");
    const bool sim = filtro.isEmpty() || k.label.contains(filtro, Qt::CaseInsensitive);
    if (sim && lista) std::printf("[ corpus   ] %s\n", k.label.toUtf8().constData());
    return sim;
}

// VORTA_CORPUS_DUMP=DIR writes each case's statement to DIR, named by its label: the seeds of the
// SQL fuzz target.
void dump(const Case& k) {
    static const QString pasta = qEnvironmentVariable("VORTA_CORPUS_DUMP");
    if (pasta.isEmpty()) return;
    QString nome = k.label.toLower();
    // Each run of other characters becomes one underscore, accented letters included: "Título /
    // Cód. 2" gives t_tulo_c_d_2. Labels must differ within the first 80 characters of that form
    // to get separate files.
    nome.replace(QRegularExpression(QStringLiteral("[^a-z0-9]+")), QStringLiteral("_"));
    QFile f(QDir(pasta).filePath(QStringLiteral("corpus_%1").arg(nome.left(80))));
    if (f.open(QIODevice::WriteOnly)) f.write(k.sql.toUtf8());
}

void runCases(const QList<Case>& cases) {
    for (const Case& k : cases) {
        // Comes before dump, so the case filter also limits which statements are written out.
        if (!chosen(k)) continue;
        dump(k);
        SCOPED_TRACE(k.label.toStdString());
        std::unique_ptr<DemoDb> db;
        try {
            db = std::make_unique<DemoDb>(k.user);
        } catch (const std::exception& e) {
            ADD_FAILURE() << "cannot open the demo copy: " << e.what();
            // Ends the whole list, whereas a failed setup skips only its own case.
            return;
        }
        // The first star reaches the DemoDb, the second its Connection. The reference is valid
        // until db is destroyed at the end of this pass.
        Connection& c = **db;
        if (k.setup) {
            try {
                k.setup(c);
            } catch (const Error& e) {
                ADD_FAILURE() << "setup failed: " << e.text().toStdString();
                continue;
            }
        }
        Result r;
        try {
            r = c.execute(k.sql, k.params);
        } catch (const Error& e) {
            if (!k.error.isEmpty()) {
                // Only the start has to match, so a case can give just the error code and leave
                // out the message after it.
                EXPECT_TRUE(e.text().startsWith(k.error))
                    << "expected " << k.error.toStdString() << "\n  got " << e.text().toStdString();
            } else {
                ADD_FAILURE() << "server refused: " << e.text().toStdString()
                              << "\n  in: " << k.sql.toStdString();
            }
            continue;
        }
        if (!k.error.isEmpty()) {
            ADD_FAILURE() << "expected the error " << k.error.toStdString() << " but the statement ran";
            continue;
        }
        // Zero is a real expectation, that the query returns nothing; only negative values skip
        // the test.
        if (k.rows >= 0) {
            EXPECT_EQ(r.rows.size(), k.rows);
        }
        if (k.affected >= 0) {
            EXPECT_EQ(r.rowsAffected, k.affected);
        }
        for (const Cell& x : k.cells)
            EXPECT_EQ(cell(r, x.row, x.column), x.text) << "row " << x.row << ", " << x.column.toStdString();
        if (k.check) k.check(c, r);
        // Runs after k.check on the same copy, so a check that changes the listed rows would also
        // change what the re-sorted list returns.
        titleClickOfSearch(c, k, r);
    }
}

} // namespace corpus
