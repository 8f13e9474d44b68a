// The chart of the daily balance (its series, not its pixels), the listing with the chart as its
// first page through the print choice, and vorta-extrato relatorio --tipo saldo read back from the
// PDF; on the fixture month of the demo account.
#include "mes.h"

#include "../reports/pdf.h"
#include "../widgets/qtenv.h"
#include "common/bancos.h"
#include "common/processo.h"
#include "common/vorta_test.h"
#include "dataset/database.h"
#include "dataset/query.h"
#include "extrato/relatorio/extratobancariorelatorio.h"
#include "extrato/relatorio/graficosaldo.h"
#include "extrato/relatorio/relatorioextrato.h"
#include "extrato/relatorio/sqlrelatorio.h"
#include "reports/documento.h"
#include "reports/saida.h"
#include "widgets/controls.h"
#include "widgets/toolkit.h"

#include <QApplication>
#include <QChart>
#include <QCheckBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineSeries>
#include <QRadioButton>
#include <QScatterSeries>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace vorta::extrato;
using namespace vorta::grafico::test;
using namespace vorta::reports::test;

// Follows the balance from statements to paper: statements become a SaldoDiario with one entry for
// each day of the period, and from it come both the chart and its summary line. The first test
// feeds hand-made statements; ListagemComGrafico takes them from the opened MainTable and looks at
// the generated document; FerramentaSaldo starts the command-line tool and reads its JSON and PDF.
// The last two rest on the month gravaMes() stores, with 6 statement days, 3 of them reconciled,
// out of 31.
QList<QPointF> pontos(const QXYSeries* s) {
    return s->points();
}

// Balances are given in cents: 10000 is drawn as 100.0, -5050 as -50.5 and 1 as 0.01. Days 1, 2, 5
// and 7 stand at x 0, 1, 4 and 6, and the line breaks wherever a day is missing, so no balance is
// suggested for it.
TEST(Grafico, OneLinePerRunOfDaysAndTheReconciledDaysMarked) {
    QList<ExtratoComSaldo> e;
    // 1 2 . . 5 . 7: three runs; 2 and 7 reconciled.
    e << ExtratoComSaldo{QDate(2024, 3, 1), 1, QStringLiteral("A"), 10000}
      << ExtratoComSaldo{QDate(2024, 3, 2), 2, QStringLiteral("C"), -5050}
      << ExtratoComSaldo{QDate(2024, 3, 5), 3, QStringLiteral("D"), 1}
      << ExtratoComSaldo{QDate(2024, 3, 7), 4, QStringLiteral("C"), 20000};
    // Both ends of the period count: 7 days, of which 4 have a statement and 3 do not, as the
    // summary line says.
    const SaldoDiario s = calculaSaldoDiario(e, QDate(2024, 3, 1), QDate(2024, 3, 7));
    std::unique_ptr<QChart> c(criaGraficoSaldo(s));
    QList<QList<QPointF>> linhas;
    const QScatterSeries* conciliados = nullptr;
    const QScatterSeries* abertos = nullptr;
    for (QAbstractSeries* a : c->series()) {
        if (a->type() == QAbstractSeries::SeriesTypeLine) linhas << pontos(static_cast<QLineSeries*>(a));
        // The two scatter series differ only by name; any that is not "Dia conciliado" is taken as
        // the open days.
        if (a->type() == QAbstractSeries::SeriesTypeScatter)
            (a->name() == QStringLiteral("Dia conciliado") ? conciliados : abertos) =
                static_cast<QScatterSeries*>(a);
    }
    // x counts days from the period's start; y is the balance in reais. No point on a gap, no zero.
    EXPECT_EQ(linhas, (QList<QList<QPointF>>{{{0, 100.0}, {1, -50.5}}, {{4, 0.01}}, {{6, 200.0}}}));
    ASSERT_TRUE(conciliados && abertos);
    // Only situation "C" counts as reconciled, which is days 2 and 7, at x 1 and 6.
    EXPECT_EQ(pontos(conciliados), (QList<QPointF>{{1, -50.5}, {6, 200.0}}));
    EXPECT_EQ(pontos(abertos), (QList<QPointF>{{0, 100.0}, {4, 0.01}}));
    EXPECT_EQ(c->title(), QStringLiteral("Saldo diário da conta"));
    // The final balance is that of the last day with a statement: 20000 cents, written 200,00.
    EXPECT_EQ(resumoSaldoDiario(s),
              QStringLiteral("Dias com extrato: 4   Conciliados: 2   Sem extrato: 3   Saldo final: 200,00"));
}

// The browse's queries on the fixture month: the list opened for account and period as "Localiza"
// opens it.
class ListagemComGrafico : public ::testing::Test {
protected:
    // The order matters: the month is stored before the list is opened, the queries get their
    // database before they run, and the parameters are filled only after the SQL that names them.
    void SetUp() override {
        conn = vorta::test::bancoDeTeste(true);
        gravaMes(*conn);
        if (conn->session().user != QLatin1String("FINANCEIRO"))
            conn->switchUser(QStringLiteral("FINANCEIRO"));
        db.attach(conn.get());
        toolkit = std::make_unique<vorta::widgets::ToolkitScope>();
        // Bound by hand, since db is created without a name by which the queries could find it.
        for (vorta::dataset::Query* q : {&MainTable, &Q_Conta, &Q_Itens})
            q->setDatabase(&db);
        MainTable.sql().setLines(textoListaExtratosComSaldo());
        MainTable.paramByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).setAsFloat(1);
        MainTable.paramByName(QStringLiteral("DATA_INICIAL")).setAsDate(kDe);
        MainTable.paramByName(QStringLiteral("DATA_FINAL")).setAsDate(kAte);
        MainTable.open();
        Q_Conta.sql().setLines(textoContaCorrente());
        Q_Itens.sql().setLines(textoItensExtrato());
        relatorios = std::make_unique<RelatoriosExtrato>(MainTable, Q_Conta, Q_Itens,
                                                         [] { return CabecalhoConferencia(); });
        // A fixed user name, so the report need not ask for one.
        relatorios->ppReport1.usuario = [] { return QStringLiteral("FINANCEIRO"); };
    }
    // The reports go first, as they were built on the queries and under the toolkit scope.
    // Queries, database and connection then follow in reverse order of declaration.
    void TearDown() override {
        relatorios.reset();
        toolkit.reset();
    }
    std::unique_ptr<vorta::server::Connection> conn;
    vorta::dataset::Database db;
    std::unique_ptr<vorta::widgets::ToolkitScope> toolkit;
    vorta::dataset::Query MainTable{QStringLiteral("MainTable")};
    vorta::dataset::Query Q_Conta{QStringLiteral("Q_Conta")};
    vorta::dataset::Query Q_Itens{QStringLiteral("Q_ExtratoBancario")};
    std::unique_ptr<RelatoriosExtrato> relatorios;
};

TEST_F(ListagemComGrafico, TheChartIsTheFirstPageOnlyWhenAskedFor) {
    relatorios->abreConta(1.0);
    // Generated before the chart is asked for: one page, the listing, and no drawing at all.
    vorta::reports::Documento sem = vorta::reports::gera(relatorios->ppReport1.relatorio);
    ASSERT_EQ(sem.quantidadePaginas(), 1);
    EXPECT_TRUE(sem.textos(0).contains(QStringLiteral("Listagem Lançamento de Extrato Bancário")));
    EXPECT_FALSE(sem.textos(0).contains(QStringLiteral("Saldo Diário da Conta")));
    EXPECT_TRUE(sem.desenhos.isEmpty());

    // Changes the same report object, so the second run differs from the first by this switch
    // alone.
    relatorios->ppReport1.incluiGrafico(true);
    const vorta::reports::Documento com = vorta::reports::gera(relatorios->ppReport1.relatorio);
    ASSERT_EQ(com.quantidadePaginas(), 2);
    const QStringList p1 = com.textos(0);
    EXPECT_TRUE(p1.contains(QStringLiteral("Saldo Diário da Conta")));
    EXPECT_TRUE(p1.contains(QStringLiteral("Período: 01/03/2024 a 31/03/2024")));
    // The total takes in the chart's page, so the listing becomes page 2 of 2.
    EXPECT_TRUE(p1.contains(QStringLiteral("Página 1 de 2"))) << p1.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(p1.contains(QStringLiteral("Listagem Lançamento de Extrato Bancário")));
    EXPECT_EQ(com.desenhos.size(), 1);
    const QStringList p2 = com.textos(1);
    EXPECT_TRUE(p2.contains(QStringLiteral("Listagem Lançamento de Extrato Bancário")));
    EXPECT_TRUE(p2.contains(QStringLiteral("Página 2 de 2")));
    // The chart's days are the month's, from the same balances the list shows.
    const SaldoDiario& s = relatorios->ppReport1.serie();
    EXPECT_EQ(s.dias.size(), 31);
    EXPECT_EQ(s.diasComExtrato(), 6);
    EXPECT_EQ(s.diasConciliados(), 3);
    const QMap<QDate, qint64> esperado = saldosEsperados();
    for (const DiaSaldo& d : s.dias) {
        // Days without a statement hold no balance and are skipped; looking them up in the map
        // would give 0, which is not the same as no balance.
        if (d.saldo) {
            EXPECT_EQ(*d.saldo, esperado.value(d.dia)) << d.dia.toString().toStdString();
        }
    }
    EXPECT_TRUE(p1.contains(resumoSaldoDiario(s)));
    // The chart's page draws without a failure at the preview's resolution.
    const QImage img = vorta::reports::imagemPagina(com, 0, 48);
    EXPECT_FALSE(img.isNull());
}

TEST_F(ListagemComGrafico, AFilteredListStillDrawsEveryDayOfThePeriod) {
    // Taken before the filter is added, as the measure for the filtered list below.
    const SaldoDiario semFiltro = saldoDaLista(MainTable);
    QStringList linhas = MainTable.sql().lines();
    // The list's SQL carries this comment line as the place for a filter; the condition has to
    // follow it directly. Account and period keep the values given in SetUp.
    linhas.insert(linhas.indexOf(QStringLiteral("/* Clausula WHERE */")) + 1,
                  QStringLiteral("WHERE SITUACAO = 'C'"));
    MainTable.close();
    MainTable.sql().setLines(linhas);
    MainTable.open();
    // Proves that the filter took hold; without it, the equal series below would show nothing.
    ASSERT_EQ(MainTable.recordCount(), 3) << "the filter keeps the reconciled statements";
    const SaldoDiario filtrada = saldoDaLista(MainTable);
    // The list shows 3 statements, yet the series still has 6 days, so it can't have been built
    // from the visible rows alone.
    EXPECT_EQ(filtrada.diasComExtrato(), 6);
    // Stops here when the lengths differ, since the loop indexes both lists with the same i.
    ASSERT_EQ(filtrada.dias.size(), semFiltro.dias.size());
    for (qsizetype i = 0; i < filtrada.dias.size(); ++i) {
        EXPECT_EQ(filtrada.dias[i].saldo, semFiltro.dias[i].saldo);
        EXPECT_EQ(filtrada.dias[i].conciliado, semFiltro.dias[i].conciliado);
    }
    // The month's last statement is on 29/03, so its balance is the final one although the period
    // runs on to 31/03.
    EXPECT_EQ(semFiltro.ultimo(), saldosEsperados().value(QDate(2024, 3, 29)));
}

TEST_F(ListagemComGrafico, ThePrintChoiceAddsTheChartOnlyWhenTicked) {
    QList<int> paginas;
    // Replaces the printer choice by a function that notes the page count it is given. The
    // previous one is kept and put back at the end, because the lambda refers to the local list.
    const auto antes = vorta::reports::setEscolheImpressora([&](QPrinter&, QWidget*, int n) {
        paginas << n;
        return false; // the printer dialog is cancelled: nothing prints
    });
    {
        TF_ExtratoBancarioRelatorio f(*relatorios);
        f.SequencialContaCorrente = 1.0;
        EXPECT_FALSE(f.CB_GraficoSaldo->isChecked()) << "the listing alone unless asked";
        // The button passed as sender selects printing; the first click offers 1 page, and the
        // second, with the box ticked, offers 2.
        f.B_VisualizaClick(f.B_Imprime);
        f.CB_GraficoSaldo->setChecked(true);
        f.B_VisualizaClick(f.B_Imprime);
        f.RB_Conferencia->setChecked(true);
        EXPECT_FALSE(f.CB_GraficoSaldo->isEnabled()) << "the chart goes with the listing only";
    }
    vorta::reports::setEscolheImpressora(antes);
    EXPECT_EQ(paginas, (QList<int>{1, 2}));
}

// vorta-extrato relatorio --tipo saldo on a database file with the fixture month.
class FerramentaSaldo : public ::testing::Test {
protected:
    // The tool runs as a process of its own and can't see a database in this one's memory, hence a
    // file. The demo data comes first, as the month is stored on its account.
    void SetUp() override {
        banco = vorta::test::lugarDoBanco(dir.filePath(QStringLiteral("saldo.db")));
        vorta::server::OpenOptions criar;
        criar.create = true;
        auto c = vorta::server::Connection::open(banco, criar);
        c->loadDemo();
        gravaMes(*c);
    }
    // Supplies database and account; the caller adds period, kind and output.
    vorta::test::Execucao relatorio(const QStringList& args) {
        return vorta::test::roda(QStringLiteral(VORTA_EXTRATO_PATH),
                                 QStringList{QStringLiteral("relatorio"), QStringLiteral("--db"), banco,
                                             QStringLiteral("--account"), QStringLiteral("56789")} +
                                     args);
    }
    QTemporaryDir dir;
    QString banco;
};

TEST_F(FerramentaSaldo, TheChartIsTheFirstPageOfTheListingInThePdf) {
    const QString pdf = dir.filePath(QStringLiteral("saldo.pdf"));
    const auto r = relatorio({QStringLiteral("--from"), QStringLiteral("01/03/2024"), QStringLiteral("--to"),
                              QStringLiteral("31/03/2024"), QStringLiteral("--tipo"), QStringLiteral("saldo"),
                              QStringLiteral("--pdf"), pdf});
    // Stops on a failed run and shows the tool's error text; otherwise the JSON checks would fail
    // without saying why.
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QJsonObject j = QJsonDocument::fromJson(r.out.toUtf8()).object();
    EXPECT_EQ(j.value(QStringLiteral("pages")).toInt(), 2);
    EXPECT_EQ(j.value(QStringLiteral("rows")).toInt(), 6);
    EXPECT_EQ(j.value(QStringLiteral("days")).toInt(), 31);
    EXPECT_EQ(j.value(QStringLiteral("days_with_statement")).toInt(), 6);
    EXPECT_EQ(j.value(QStringLiteral("reconciled_days")).toInt(), 3);
    const InfoPdf i = infoPdf(pdf);
    EXPECT_EQ(i.paginas, 2);
    EXPECT_TRUE(i.paisagem());
    EXPECT_TRUE(executa(QStringLiteral("pdfinfo"), {pdf})
                    .contains(QRegularExpression(
                        QStringLiteral("Title:\\s+Listagem Lançamento de Extrato Bancário"))));
    // Form feeds part the pages. One after the last page would add an empty piece, so the check
    // asks for at least two.
    const QStringList paginas = textoPdf(pdf).split(QLatin1Char('\f'));
    ASSERT_GE(paginas.size(), 2);
    // Runs of blanks shrink to one, so the summary line is expected below with single blanks and
    // not the three it is written with. Its 25 days without a statement are 31 less 6.
    const QString p1 = paginas[0].simplified();
    // The chart's texts are text in the PDF: its title, its day axis and its legend.
    EXPECT_TRUE(emOrdem(
        p1, {QStringLiteral("Saldo Diário da Conta"), QStringLiteral("Conta: 56789"),
             QStringLiteral("Período: 01/03/2024 a 31/03/2024"), QStringLiteral("Saldo diário da conta"),
             QStringLiteral("01/03"), QStringLiteral("Dia conciliado"),
             QStringLiteral("Dias com extrato: 6 Conciliados: 3 Sem extrato: 25 Saldo final: "),
             QStringLiteral("Página 1 de 2")}))
        << p1.toStdString();
    EXPECT_TRUE(emOrdem(paginas[1].simplified(), {QStringLiteral("Listagem Lançamento de Extrato Bancário"),
                                                  QStringLiteral("01/03/2024"), QStringLiteral("29/03/2024"),
                                                  QStringLiteral("Página 2 de 2")}));
}

// The output path is the very file given to --db. The tool must end with status 1 and say that
// this is a database file.
TEST_F(FerramentaSaldo, TheChartPdfNeverGoesOverTheDatabase) {
    const auto r = relatorio({QStringLiteral("--from"), QStringLiteral("01/03/2024"), QStringLiteral("--to"),
                              QStringLiteral("31/03/2024"), QStringLiteral("--tipo"), QStringLiteral("saldo"),
                              QStringLiteral("--pdf"), banco});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("é um arquivo do banco de dados"))) << r.err.toStdString();
}

} // namespace
