// Framework benchmark: a browse grid over a generated table of 100,000 rows (and of 100, to show that
// opening does not grow with the rows), against the bare query executed and read through
// dataset::Query in the same run. Measures the first paint and a title click that re-sorts through
// the server. Each case is a pair of timed functions, so more cases (the search dialogs) fit in the
// same table. Prints medians and ratios; not part of the tests.
#include "medida.h"

#include "widgets/datasource.h"
#include "widgets/dbgrid.h"

#include "dataset/database.h"
#include "dataset/field.h"
#include "dataset/query.h"
#include "server/connection.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace vorta;
using bench::kRepeats;
using bench::median;
using bench::timed;

namespace {

const QString kTable = QStringLiteral("VORTA.T_BENCH_GRADE");

// A browse statement as the screens write it: the two markers the title click rewrites.
QStringList browseSql(const QString& where) {
    return {QStringLiteral("SELECT ID, NOME, VALOR, DATA, CODIGO"),
            QStringLiteral("FROM ") + kTable,
            QStringLiteral("WHERE ") + where,
            QStringLiteral("/* Clausula WHERE */"),
            QStringLiteral("/* Clausula ORDER BY */"),
            QStringLiteral("ORDER BY ID")};
}

// The title click's rewrite of the statement: everything from the last ORDER BY marker on becomes the
// marker and an ascending ORDER BY on the clicked field.
void orderBy(dataset::Query& q, const QString& field) {
    QStringList lines = q.sql().lines();
    for (qsizetype i = lines.size() - 1; i >= 1; --i)
        if (lines[i].contains(QLatin1String("/* Clausula ORDER BY */"))) {
            lines = lines.mid(0, i);
            break;
        }
    if (!lines.join(QLatin1Char('\n')).contains(QLatin1String("/* Clausula WHERE */")))
        lines << QStringLiteral("/* Clausula WHERE */");
    QString quoted = field;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    lines << QStringLiteral("/* Clausula ORDER BY */") << QStringLiteral("ORDER BY \"%1\"").arg(quoted);
    q.sql().setLines(lines);
    q.open();
}

// What a bare reader of the statement does: execute it and, with `all`, read every field of every
// record.
void readAll(dataset::Query& q, bool all) {
    q.open();
    if (!all) return;
    double sum = 0;
    const int n = q.fieldCount();
    for (q.first(); !q.eof(); q.next())
        for (int i = 0; i < n; ++i)
            sum += q.field(i).asString().size();
    if (sum < 0) std::printf("%f", sum); // keeps the reads
}

// One line of the table. The three are run in turn kRepeats times (so that a busy machine weighs on
// them alike) and their medians compared; `prepare` runs untimed before the measured one.
struct Caso {
    QString name;
    std::function<void(bool readAll)> reference; // the bare query: executed, and with every record read
    std::function<void()> measured;              // through the framework
    std::function<void()> prepare;
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rows = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
    if (rows < 100 || rows > 1000000) {
        std::fprintf(stderr, "uso: bench_framework [LINHAS]  (100 a 1000000; padrão 100000)\n");
        return 2;
    }

    QTemporaryDir dir;
    server::OpenOptions create;
    create.create = true;
    auto conn = server::Connection::open(dir.filePath(QStringLiteral("bench.db")), create);
    dataset::Database db;
    db.attach(conn.get());
    QElapsedTimer setup;
    setup.start();
    conn->execute(QStringLiteral("CREATE TABLE VORTA.T_DIGITO (D NUMBER)"));
    for (int d = 0; d < 10; ++d)
        conn->execute(QStringLiteral("INSERT INTO VORTA.T_DIGITO VALUES (:D)"), {{QStringLiteral("D"), d}});
    conn->execute(QStringLiteral("CREATE TABLE %1 (ID NUMBER PRIMARY KEY, NOME VARCHAR2(40), VALOR NUMBER, "
                                 "DATA DATE, CODIGO VARCHAR2(10))")
                      .arg(kTable));
    conn->execute(
        QStringLiteral(
            "INSERT INTO %1 (ID, NOME, VALOR, DATA, CODIGO) SELECT N, 'CLIENTE ' || MOD(N * 7919, 1000003), "
            "MOD(N * 37, 100000) / 100, TRUNC(SYSDATE) - MOD(N, 365), 'C' || MOD(N, 97) FROM (SELECT "
            "A.D * 100000 + B.D * 10000 + C.D * 1000 + E.D * 100 + F.D * 10 + G.D + 1 N FROM VORTA.T_DIGITO "
            "A, VORTA.T_DIGITO B, VORTA.T_DIGITO C, VORTA.T_DIGITO E, VORTA.T_DIGITO F, VORTA.T_DIGITO G) "
            "WHERE N <= :LINHAS")
            .arg(kTable),
        {{QStringLiteral("LINHAS"), rows}});
    std::printf("bench_framework: %d rows generated in %.0f ms\n\n", rows, setup.nsecsElapsed() / 1e6);

    // One browse window: the grid on its data source, shown offscreen at a usual size.
    dataset::Query main(QStringLiteral("MainTable"));
    widgets::DataSource source;
    source.setDataSet(&main);
    widgets::DBGrid grid;
    grid.setDataSource(&source);
    grid.resize(900, 600);
    grid.show();
    QCoreApplication::processEvents();
    QObject::connect(&grid, &widgets::DBGrid::titleFieldClicked, &grid, [&](const QString& field) {
        orderBy(main, field);
        grid.setSortField(field);
    });
    auto firstPaint = [&](const QString& where) {
        main.close();
        main.sql().setLines(browseSql(where));
        main.open();
        (void)grid.grab(); // paints the visible rows
    };
    auto clickTitle = [&](const QString& field) {
        QHeaderView* h = grid.horizontalHeader();
        const int c = grid.columnOfField(field);
        QTest::mouseClick(h->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(h->sectionViewportPosition(c) + h->sectionSize(c) / 2, h->height() / 2));
        (void)grid.grab();
    };
    auto bare = [&](const QStringList& sql, bool all) {
        dataset::Query q(QStringLiteral("Bare"));
        q.sql().setLines(sql);
        readAll(q, all);
    };
    QStringList sortedSql = browseSql(QStringLiteral("1 = 1"));
    sortedSql.last() = QStringLiteral("ORDER BY \"NOME\"");
    const QString few = QStringLiteral("ID <= 100");

    const std::vector<Caso> casos{
        {QStringLiteral("browse grid, first paint (%1 rows)").arg(rows),
         [&](bool all) { bare(browseSql(QStringLiteral("1 = 1")), all); },
         [&] { firstPaint(QStringLiteral("1 = 1")); },
         {}},
        {QStringLiteral("browse grid, first paint (100 rows)"),
         [&](bool all) { bare(browseSql(few), all); },
         [&] { firstPaint(few); },
         {}},
        {QStringLiteral("title click re-sort by NOME (%1 rows)").arg(rows),
         [&](bool all) { bare(sortedSql, all); }, [&] { clickTitle(QStringLiteral("NOME")); },
         [&] { firstPaint(QStringLiteral("1 = 1")); }},
    };

    std::printf("%-42s %10s %10s %10s %8s %8s\n", "case", "open (ms)", "read (ms)", "grid (ms)", "x open",
                "x read");
    for (const Caso& c : casos) {
        std::vector<double> open, read, got;
        for (int i = 0; i < kRepeats; ++i) {
            open.push_back(timed([&] { c.reference(false); }));
            read.push_back(timed([&] { c.reference(true); }));
            if (c.prepare) c.prepare();
            got.push_back(timed(c.measured));
        }
        const double o = median(open), r = median(read), g = median(got);
        std::printf("%-42s %10.1f %10.1f %10.1f %8.2f %8.2f\n", c.name.toLocal8Bit().constData(), o, r, g,
                    g / o, g / r);
    }
    std::printf("(open: the bare query executed; read: executed and every field of every record read; grid: "
                "the statement set, opened and the grid painted)\n");
    firstPaint(QStringLiteral("1 = 1"));
    std::printf("rows handed to the view by the first paint: %d of %d\n", grid.rowCountShown(),
                grid.recordCount());

    // The grid's own share of opening (the query already open): it must not grow with the rows.
    auto gridShare = [&](const QString& where) {
        main.close();
        main.sql().setLines(browseSql(where));
        main.open();
        source.setDataSet(nullptr);
        std::vector<double> t;
        for (int i = 0; i < kRepeats; ++i) {
            source.setDataSet(nullptr);
            t.push_back(timed([&] {
                source.setDataSet(&main);
                (void)grid.grab();
            }));
        }
        return median(t);
    };
    const double shareMany = gridShare(QStringLiteral("1 = 1"));
    const double shareFew = gridShare(few);
    std::printf("\ngrid's own opening and paint, query already open: %.2f ms (%d rows), %.2f ms (100 rows), "
                "ratio %.2f\n",
                shareMany, rows, shareFew, shareMany / shareFew);
    return 0;
}
