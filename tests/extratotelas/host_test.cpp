// The statement screens through vorta-host and its scripted steps, on a fresh demo database: an
// imported statement written by vorta-extrato is listed and removed from the browse, a
// reconciliation is undone, and a statement with an item is entered by hand through the detail form.
#include "common/bancos.h"
#include <QDate>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/processo.h"

namespace {

using vorta::test::Execucao;
using vorta::test::roda;

class HostExtrato : public ::testing::Test {
protected:
    void SetUp() override {
        banco = vorta::test::lugarDoBanco(dir.filePath(QStringLiteral("x.db")));
        const Execucao r =
            roda(QStringLiteral(VORTA_SQL_PATH),
                 {QStringLiteral("--db"), banco, QStringLiteral("--init"), QStringLiteral("--demo")});
        ASSERT_EQ(r.status, 0) << r.err.toStdString();
    }
    Execucao host(const QStringList& passos) {
        return roda(QStringLiteral(VORTA_HOST_PATH),
                    {QStringLiteral("--db"), banco, QStringLiteral("--screenshot"),
                     dir.filePath(QStringLiteral("fotos")), QStringLiteral("--script"),
                     passos.join(QLatin1Char(';'))});
    }
    QTemporaryDir dir;
    QString banco;
};

} // namespace

TEST_F(HostExtrato, AnImportedStatementIsListedAndRemoved) {
    const Execucao imp =
        roda(QStringLiteral(VORTA_EXTRATO_PATH),
             {QStringLiteral("import"), QStringLiteral("--db"), banco, QStringLiteral("--account"),
              QStringLiteral("56789"), QStringLiteral("--layout"), QStringLiteral("ofx"),
              QStringLiteral(VORTA_SAMPLES_DIR "/bb_001.ofx"), QStringLiteral("--write")});
    ASSERT_EQ(imp.status, 0) << imp.err.toStdString() << imp.out.toStdString();
    const Execucao r =
        host({"extrato", "digita=Edit_Conta=56789", "digita=AdrockDateTimeEdit1=01/01/2026",
              "digita=AdrockDateTimeEdit2=31/01/2026", "confere=DBGrid1=linhas=3",
              "confere=DBGrid1.DESC_ORIGEM=Automático", "confere=B_Importar=disabled", "linha=DBGrid1=2",
              "linha=DBGrid1=1", "confere=B_Importar=Desfazer Importar", "responde=6", "responde=1",
              "clica=B_Importar", "confere=DBGrid1=linhas=2", "confere=DBGrid1.DATA_MOVIMENTO=06/01/2026"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
}

TEST_F(HostExtrato, AReconciliationIsUndone) {
    const Execucao r =
        host({"extrato", "digita=Edit_Conta=56789", "digita=AdrockDateTimeEdit1=01/12/2025",
              "digita=AdrockDateTimeEdit2=01/12/2025", "confere=DBGrid1.DESCRICAO_SITUACAO=Conciliado",
              "confere=B_Altera=Detalhes", "responde=6", "clica=B_DesfazerConciliacao",
              "confere=B_Altera=Altera", "confere=B_Exclui=enabled"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
}

TEST_F(HostExtrato, AStatementWithAnItemEnteredByHand) {
    const Execucao r = host({"extrato", "digita=Edit_Conta=56789", "clica=B_Novo", "clica=b_Adiciona",
                             "celula=grd_Item=1=CODIGO_HISTORICO_BANCARIO=22",
                             "confere=grd_Item.DESCRICAO=Lançamento Manual", "celula=grd_Item=1=VALOR=99,90",
                             "clica=B_Grava", "confere=DBGrid1=linhas=1", "confere=DBGrid1.LANCAMENTO=1",
                             "confere=DBGrid1.VALOR_DEBITO=99,90", "confere=DBGrid1.DESC_ORIGEM=Manual"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
}
