// The statement browse's chart through vorta-host: it follows the account and period chosen, hides
// and shows with its tick box, and prints as the first page of the listing when asked for.
#include "mes.h"

#include "common/bancos.h"
#include "common/processo.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using vorta::test::Execucao;

class HostGrafico : public ::testing::Test {
protected:
    void SetUp() override {
        banco = vorta::test::lugarDoBanco(dir.filePath(QStringLiteral("grafico.db")));
        vorta::server::OpenOptions criar;
        criar.create = true;
        auto c = vorta::server::Connection::open(banco, criar);
        c->loadDemo();
        vorta::grafico::test::gravaMes(*c);
    }
    Execucao host(const QStringList& passos) {
        return vorta::test::roda(QStringLiteral(VORTA_HOST_PATH),
                                 {QStringLiteral("--db"), banco, QStringLiteral("--screenshot"),
                                  dir.filePath(QStringLiteral("fotos")), QStringLiteral("--script"),
                                  passos.join(QLatin1Char(';'))});
    }
    QTemporaryDir dir;
    QString banco;
};

TEST_F(HostGrafico, TheChartFollowsThePeriodAndPrintsBeforeTheListing) {
    const Execucao r = host({
        "extrato",
        "confere=Grafico_Saldo=visible",
        "digita=Edit_Conta=56789",
        "digita=AdrockDateTimeEdit1=01/03/2024",
        "digita=AdrockDateTimeEdit2=31/03/2024",
        "confere=DBGrid1=linhas=6",
        "confere=L_GraficoSaldo=Dias com extrato: 6   Conciliados: 3   Sem extrato: 25   Saldo final: 668,85",
        "foto",
        // A shorter period: the chart reads its days again.
        "digita=AdrockDateTimeEdit2=10/03/2024",
        "confere=L_GraficoSaldo=Dias com extrato: 4   Conciliados: 1   Sem extrato: 6   Saldo final: 925,65",
        // Hidden, the chart leaves the room to the list; shown again, it has the period's days.
        "clica=CB_GraficoSaldo",
        "confere=Grafico_Saldo=hidden",
        "digita=AdrockDateTimeEdit1=05/03/2024",
        "clica=CB_GraficoSaldo",
        "confere=Grafico_Saldo=visible",
        "confere=L_GraficoSaldo=Dias com extrato: 2   Conciliados: 0   Sem extrato: 4   Saldo final: 925,65",
        // Printed with the tick, the chart is the listing's first page.
        "clica=B_Print",
        "confere=CB_GraficoSaldo=enabled",
        "clica=CB_GraficoSaldo",
        "clica=B_Visualiza",
        "confere=L_Status=Página 1 de 2",
        "clica=B_Sair",
    });
    EXPECT_EQ(r.status, 0) << r.err.toStdString() << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("F_Preview.png"))) << r.out.toStdString();
}

} // namespace
