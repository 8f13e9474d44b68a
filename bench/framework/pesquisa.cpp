// Search dialog benchmark: F_PesquisaGlobal5 over a generated table of 100,000 rows (and of 100),
// against the bare statement executed and read through dataset::Query in the same run: the dialog's
// first paint, a word search and a title click that re-sorts through the server. Prints medians and
// ratios; not part of the tests.
#include "medida.h"

#include "framework/clausulas.h"
#include "framework/pesquisaglobal5.h"

#include "dataset/database.h"
#include "dataset/field.h"
#include "dataset/query.h"
#include "server/connection.h"
#include "widgets/controls.h"
#include "widgets/dbgrid.h"
#include "widgets/scripteddialogs.h"
#include "widgets/toolkit.h"

#include <QApplication>
#include <QComboBox>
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

const QString kTable = QStringLiteral("VORTA.T_BENCH_PESQUISA");

// The quoted aliases become the column names of the result: "Nome" is the name later given to the
// search, the ordering and the grid's column lookup, so renaming it here means renaming it there
// too. The two-argument arg() replaces both places in one pass, so a percent sign inside the
// condition is not taken for a placeholder.
QString callerSql(const QString& where) {
    return QStringLiteral("SELECT ID \"Código\", NOME \"Nome\", CODIGO \"Grupo\" FROM %1 WHERE %2")
        .arg(kTable, where);
}

// The bare statement: executed and, with `all`, every field of every record read.
void bare(const QStringList& sql, const QString& param, bool all) {
    // A new query object for each run, so its construction and destruction count in the time the
    // callers take.
    dataset::Query q(QStringLiteral("Bare"));
    q.sql().setLines(sql);
    // An empty param means the statement has no PESQUISA parameter to bind, as with the wrapped
    // statement before a word is applied.
    if (!param.isEmpty()) q.paramByName(QStringLiteral("PESQUISA")).setAsString(param);
    q.open();
    if (!all) return;
    double sum = 0;
    const int n = q.fieldCount();
    for (q.first(); !q.eof(); q.next())
        for (int i = 0; i < n; ++i)
            sum += q.field(i).asString().size();
    // A sum of sizes is never negative, so nothing is printed; the test only makes the result
    // used, so that the reading loop cannot be dropped as dead code.
    if (sum < 0) std::printf("%f", sum);
}

// Milliseconds of the three steps inside the dialog, one entry in each vector per call of mede;
// each table size has its own instance.
struct Medidas {
    std::vector<double> paint, search, sort;
};

} // namespace

int main(int argc, char** argv) {
    // Must come before QApplication, which picks its platform while being constructed. A platform
    // already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rows = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
    // Text that is not a number converts to 0 and is refused here too. At least 100 rows are
    // needed for the "ID <= 100" case to have its 100, and the digit join below yields at most
    // 1,000,000.
    if (rows < 100 || rows > 1000000) {
        std::fprintf(stderr, "uso: bench_pesquisa [LINHAS]  (100 a 1000000; padrão 100000)\n");
        return 2;
    }
    widgets::ToolkitScope toolkit;
    widgets::ScriptedDialogs dialogs;
    widgets::DialogServiceScope scope(dialogs);

    // Declared before the connection and the database, so it is destroyed after them and the
    // directory is removed only once they are gone.
    QTemporaryDir dir;
    server::OpenOptions create;
    create.create = true;
    auto conn = server::Connection::open(dir.filePath(QStringLiteral("bench.db")), create);
    dataset::Database db;
    db.attach(conn.get());
    conn->execute(QStringLiteral("CREATE TABLE VORTA.T_DIGITO (D NUMBER)"));
    for (int d = 0; d < 10; ++d)
        conn->execute(QStringLiteral("INSERT INTO VORTA.T_DIGITO VALUES (:D)"), {{QStringLiteral("D"), d}});
    conn->execute(
        QStringLiteral("CREATE TABLE %1 (ID NUMBER PRIMARY KEY, NOME VARCHAR2(40), CODIGO VARCHAR2(10))")
            .arg(kTable));
    // Six copies of the digit table give each N from 1 to 1,000,000 once: digits 0,0,0,0,4,2 make
    // 42 + 1 = 43. The factor 7919 scatters the names against the ID order without repeating any:
    // N = 1 gives CLIENTE 7919, N = 1000 gives 7919000 mod 1000003, CLIENTE 918979.
    conn->execute(
        QStringLiteral("INSERT INTO %1 (ID, NOME, CODIGO) SELECT N, 'CLIENTE ' || MOD(N * 7919, 1000003), "
                       "'C' || MOD(N, 97) FROM (SELECT A.D * 100000 + B.D * 10000 + C.D * 1000 + E.D * 100 "
                       "+ F.D * 10 + G.D + 1 N FROM VORTA.T_DIGITO A, VORTA.T_DIGITO B, VORTA.T_DIGITO C, "
                       "VORTA.T_DIGITO E, VORTA.T_DIGITO F, VORTA.T_DIGITO G) WHERE N <= :LINHAS")
            .arg(kTable),
        {{QStringLiteral("LINHAS"), rows}});
    std::printf("bench_pesquisa: %d rows generated\n\n", rows);

    // One dialog serves all rounds and both row counts, so its construction stays out of the
    // timings.
    framework::TF_PesquisaGlobal5 dlg;
    dlg.resize(800, 600);
    // Typed in lower case while the generated names are in capitals, so finding rows depends on
    // the search handling case.
    const QString palavra = QStringLiteral("cliente 9");

    // One Open: the first paint timed from the call to the painted grid, then a word search and a
    // title click inside the dialog, each until the grid is painted again.
    auto mede = [&](const QString& where, Medidas& m, int* achadas) {
        QElapsedTimer clock;
        // The script is registered before Open and runs while the dialog is up; it reads the clock
        // that is started only after this registration.
        dialogs.modal([&](widgets::Form& f) {
            auto& d = static_cast<framework::TF_PesquisaGlobal5&>(f);
            (void)d.grab();
            m.paint.push_back(clock.nsecsElapsed() / 1e6);
            // The choice and the word are set outside the timed part, which covers only the button
            // click and the repaint.
            d.ComboBox2->setCurrentIndex(0); // Iniciado
            d.Word_Search->setText(palavra);
            m.search.push_back(timed([&] {
                d.B_Localiza->click();
                (void)d.DBGrid1->grab();
            }));
            // Taken after the search and before the sort, so it counts the rows the word found;
            // callers that don't need it pass null.
            if (achadas) *achadas = d.DBGrid1->recordCount();
            QHeaderView* h = d.DBGrid1->horizontalHeader();
            const int c = d.DBGrid1->columnOfField(QStringLiteral("Nome"));
            // The click lands 5 pixels inside the left edge of the title. The word is still
            // applied, so this sorts the found rows, and its reference is the searched statement
            // with an ordering, not the whole table.
            m.sort.push_back(timed([&] {
                QTest::mouseClick(h->viewport(), Qt::LeftButton, Qt::NoModifier,
                                  QPoint(h->sectionViewportPosition(c) + 5, h->height() / 2));
                (void)d.DBGrid1->grab();
            }));
            return int(widgets::mrCancel);
        });
        clock.start();
        dlg.Open(callerSql(where), 1, 2, 1, framework::pgWordSearch, QString());
    };

    // The references are built in the dialog's order of use: wrapped, then with the word applied,
    // then sorted. They go through the framework's own functions, and busca.valor is what gets
    // bound to PESQUISA.
    const QStringList wrapped = framework::envolvePesquisa(callerSql(QStringLiteral("1 = 1")), QString());
    const framework::PalavraChave busca =
        framework::aplicaPalavra(wrapped, QStringLiteral("Nome"), framework::Caixa::Maiusculas,
                                 QStringLiteral("Iniciado"), palavra, QStringLiteral("PESQUISA"));
    const QStringList ordenada = framework::ordenaPesquisa(busca.sql, QStringLiteral("Nome"));

    Medidas muitas, poucas;
    std::vector<double> openAll, readAll, openSearch, readSearch, openSort, readSort, openFew, readFew;
    int achadas = 0;
    // Every round runs the references and the dialog in turn, so a load on the machine that comes
    // and goes weighs on both sides.
    for (int i = 0; i < kRepeats; ++i) {
        openAll.push_back(timed([&] { bare(wrapped, QString(), false); }));
        readAll.push_back(timed([&] { bare(wrapped, QString(), true); }));
        openSearch.push_back(timed([&] { bare(busca.sql, busca.valor, false); }));
        readSearch.push_back(timed([&] { bare(busca.sql, busca.valor, true); }));
        openSort.push_back(timed([&] { bare(ordenada, busca.valor, false); }));
        readSort.push_back(timed([&] { bare(ordenada, busca.valor, true); }));
        const QStringList few = framework::envolvePesquisa(callerSql(QStringLiteral("ID <= 100")), QString());
        openFew.push_back(timed([&] { bare(few, QString(), false); }));
        readFew.push_back(timed([&] { bare(few, QString(), true); }));
        mede(QStringLiteral("1 = 1"), muitas, &achadas);
        mede(QStringLiteral("ID <= 100"), poucas, nullptr);
    }

    std::printf("%-44s %10s %10s %10s %8s %8s\n", "case", "open (ms)", "read (ms)", "dialog(ms)", "x open",
                "x read");
    // Ratios are taken between medians, not per round: a dialog at 30 ms against 20 ms open and 60
    // ms read prints 1.50 and 0.50.
    auto linha = [](const QString& nome, const std::vector<double>& o, const std::vector<double>& r,
                    const std::vector<double>& g) {
        const double mo = median(o), mr = median(r), mg = median(g);
        std::printf("%-44s %10.1f %10.1f %10.1f %8.2f %8.2f\n", nome.toLocal8Bit().constData(), mo, mr, mg,
                    mg / mo, mg / mr);
    };
    linha(QStringLiteral("search dialog, first paint (%1 rows)").arg(rows), openAll, readAll, muitas.paint);
    linha(QStringLiteral("search dialog, first paint (100 rows)"), openFew, readFew, poucas.paint);
    linha(QStringLiteral("word search, %1 rows found").arg(achadas), openSearch, readSearch, muitas.search);
    linha(QStringLiteral("title click re-sort of the found rows"), openSort, readSort, muitas.sort);
    std::printf("(open: the bare statement executed; read: executed and every field of every record read; "
                "dialog: through the search dialog until its grid is painted)\n");
    return 0;
}
