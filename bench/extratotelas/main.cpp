// Statement browse benchmark: an account with 100,000 statements (two items each) on a demo
// database file; the browse lists one year of it (from the listing button to the painted grid, and
// from a new form to the painted list), against the bare list statement executed and read through
// dataset::Query in the same run. Prints medians and ratios; not part of the tests.
#include "framework/medida.h"

#include "extrato/relatorio/sqlrelatorio.h"
#include "extrato/telas/extratobancario.h"

#include "dataset/database.h"
#include "dataset/field.h"
#include "dataset/query.h"
#include "server/connection.h"
#include "widgets/controls.h"
#include "widgets/dbgrid.h"
#include "widgets/scripteddialogs.h"
#include "widgets/toolkit.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <vector>

using namespace vorta;
using bench::kRepeats;
using bench::median;
using bench::timed;

namespace {

// One generated statement falls on each day, so the period holds 366 of them, 2000 being a leap
// year.
const QDate kInicio(2000, 1, 1), kFim(2000, 12, 31);

// The bare list: executed and every field of every record read.
int bare() {
    // The query is handed no connection here; main calls this only after its dataset::Database is
    // attached.
    dataset::Query q(QStringLiteral("Bare"));
    q.sql().setLines(extrato::textoListaExtratos());
    // Account 1 is the one main generates the statements for.
    q.paramByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).setAsFloat(1);
    q.paramByName(QStringLiteral("DATA_INICIAL")).setAsDate(kInicio);
    q.paramByName(QStringLiteral("DATA_FINAL")).setAsDate(kFim);
    q.open();
    double soma = 0;
    const int n = q.fieldCount();
    for (q.first(); !q.eof(); q.next())
        for (int i = 0; i < n; ++i)
            soma += q.field(i).asString().size();
    // A sum of lengths cannot be negative, so this prints nothing; it gives soma a use, which
    // keeps the reads above from being optimized away.
    if (soma < 0) std::printf("%f", soma);
    return q.recordCount();
}

} // namespace

int main(int argc, char** argv) {
    // Must run before QApplication is constructed, which is when Qt picks its platform plugin; a
    // value already set wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Text that is not a number becomes 0 and is then refused by the range check.
    const int extratos = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
    if (extratos < 1000 || extratos > 200000) {
        std::fprintf(stderr, "uso: bench_extratotelas [EXTRATOS]  (1000 a 200000; padrão 100000)\n");
        return 2;
    }
    widgets::ToolkitScope toolkit;
    widgets::ScriptedDialogs dialogs;
    widgets::DialogServiceScope scope(dialogs);

    // Declared before the connection, so it is destroyed after it: the directory is removed only
    // once the database is closed.
    QTemporaryDir dir;
    server::OpenOptions criar;
    criar.create = true;
    auto conn = server::Connection::open(dir.filePath(QStringLiteral("bench.db")), criar);
    conn->loadDemo();
    conn->execute(QStringLiteral("CREATE TABLE VORTA.T_DIGITO (D NUMBER)"));
    for (int d = 0; d < 10; ++d)
        conn->execute(QStringLiteral("INSERT INTO VORTA.T_DIGITO VALUES (:D)"), {{QStringLiteral("D"), d}});
    // Six digits cross-joined give N from 1 to 1,000,000 without gaps; digits 0, 9, 9, 9, 9, 9
    // give N = 100000. The WHERE added by each INSERT cuts this to the wanted count.
    const QString numeros = QStringLiteral(
        "(SELECT A.D * 100000 + B.D * 10000 + C.D * 1000 + E.D * 100 + F.D * 10 + G.D + 1 N FROM "
        "VORTA.T_DIGITO "
        "A, VORTA.T_DIGITO B, VORTA.T_DIGITO C, VORTA.T_DIGITO E, VORTA.T_DIGITO F, VORTA.T_DIGITO G) X");
    // One statement a day from 1750 on (the year 2000 inside), two items each.
    conn->startTransaction();
    // N = 1 is 01/01/1750, N = 91311 is 01/01/2000 and N = 91676 is 31/12/2000, so the default
    // count covers the whole listed year. Situations cycle D, C, A and origins alternate A, M.
    conn->execute(
        QStringLiteral("INSERT INTO VORTA_FIN.EXTRATO_BANCARIO (ID_EXTRATO_BANCARIO, "
                       "SEQUENCIAL_CONTA_CORRENTE, DATA_MOVIMENTO, SITUACAO, ORIGEM) SELECT 100000 + N, 1, "
                       "TO_DATE('31/12/1749','DD/MM/YYYY') + N, DECODE(MOD(N, 3), 0, 'A', 1, 'D', 'C'), "
                       "DECODE(MOD(N, 2), 0, 'M', 'A') FROM ") +
            numeros + QStringLiteral(" WHERE N <= :Q"),
        {{QStringLiteral("Q"), extratos}});
    // Ids step by two, so the passes never collide: N = 1 gets 1000002 and 1000003, N = 2 gets
    // 1000004 and 1000005.
    for (int k = 0; k < 2; ++k)
        conn->execute(
            QStringLiteral("INSERT INTO VORTA_FIN.EXTRATO_BANCARIO_ITEM (ID_EXTRATO_BANCARIO_ITEM, "
                           "ID_EXTRATO_BANCARIO, CODIGO_HISTORICO_BANCARIO, DOCUMENTO, VALOR, "
                           "CODIGO_ESPECIE_MOVIMENTO, ORIGEM) SELECT 1000000 + N * 2 + :K, 100000 + N, 22, "
                           "'B' || N, MOD(N, 997) + 0.25, DECODE(:K, 0, 'DEB', 'CRE'), 'M' FROM ") +
                numeros + QStringLiteral(" WHERE N <= :Q"),
            {{QStringLiteral("Q"), extratos}, {QStringLiteral("K"), k}});
    conn->commit();
    if (conn->session().user != QLatin1String("FINANCEIRO")) conn->switchUser(QStringLiteral("FINANCEIRO"));
    conn->session().program = QStringLiteral("F_EXTRATOBANCARIO");
    dataset::Database db;
    db.attach(conn.get());

    extrato::TF_ExtratoBancario tela;
    tela.show();
    QApplication::processEvents();
    tela.Edit_Conta->setText(QStringLiteral("56789"));
    // Setting the text does not move the focus, so the exit handler is called by hand.
    widgets::onExit(tela.Edit_Conta)();
    tela.AdrockDateTimeEdit1->setValue(kInicio);
    tela.AdrockDateTimeEdit2->setValue(kFim);

    std::vector<double> tBare, tLista, tAbre;
    int linhas = 0, linhasTela = 0;
    // The three measurements alternate within each round, so a slow spell of the machine touches
    // them all.
    for (int i = 0; i < kRepeats; ++i) {
        tBare.push_back(timed([&] { linhas = bare(); }));
        // grab() renders the grid at once, which puts the painting inside the measured time.
        tLista.push_back(timed([&] {
            tela.B_Localiza->click();
            (void)tela.DBGrid1->grab();
        }));
        linhasTela = tela.DBGrid1->recordCount();
        // The form lives inside the lambda, so its construction and destruction are both timed.
        tAbre.push_back(timed([&] {
            extrato::TF_ExtratoBancario nova;
            nova.show();
            QApplication::processEvents();
            nova.Edit_Conta->setText(QStringLiteral("56789"));
            widgets::onExit(nova.Edit_Conta)();
            nova.AdrockDateTimeEdit1->setValue(kInicio);
            nova.AdrockDateTimeEdit2->setValue(kFim);
            nova.B_Localiza->click();
            (void)nova.DBGrid1->grab();
        }));
    }
    const double b = median(tBare), l = median(tLista), a = median(tAbre);
    // Both row counts come from the last round; they are printed side by side to be compared, not
    // checked.
    std::printf("bench_extratotelas: %d statements of the account, %d of them in 2000 (screen: %d)\n\n",
                extratos, linhas, linhasTela);
    std::printf("bare list statement (open + read all)   %9.2f ms\n", b);
    // A ratio of 1.20 means 12 ms on the screen against 10 ms for the bare list.
    std::printf("browse: Localiza to painted grid       %9.2f ms   ratio %.2f\n", l, l / b);
    std::printf("browse: new form to painted list       %9.2f ms   ratio %.2f\n", a, a / b);
    return 0;
}
