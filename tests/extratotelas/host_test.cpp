// The statement screens through vorta-host and its scripted steps, on a fresh demo database: an
// imported statement written by vorta-extrato is listed and removed from the browse, a
// reconciliation is undone, and a statement with an item is entered by hand through the detail form.
#include "common/bancos.h"
#include <QDate>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/planilha.h"
#include "common/processo.h"

namespace {

using vorta::test::Execucao;
using vorta::test::roda;

// Drives the built command-line programs as separate processes over one database file, so what a
// test proves is what the programs leave in that file, in their exports and in their exit status.
// SetUp creates the demo database, a test may then run the import or report tool, and host() plays
// a list of steps on the screens. The steps run in one host process and depend on their order: an
// answer or a file name comes before the click that asks for it. Checks made by the steps
// themselves reach the test through the exit status.
class HostExtrato : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test goes on with a database
    // that was not created.
    void SetUp() override {
        // The same banco value goes to all the programs of a test; passing the plain path instead
        // could miss whatever location lugarDoBanco chose.
        banco = vorta::test::lugarDoBanco(dir.filePath(QStringLiteral("x.db")));
        const Execucao r =
            roda(QStringLiteral(VORTA_SQL_PATH),
                 {QStringLiteral("--db"), banco, QStringLiteral("--init"), QStringLiteral("--demo")});
        ASSERT_EQ(r.status, 0) << r.err.toStdString();
    }
    // Joins the steps with semicolons into a single script argument. Nothing here escapes a
    // semicolon inside a step, so a step must not contain one. The status is left for the caller
    // to check.
    Execucao host(const QStringList& passos) {
        return roda(QStringLiteral(VORTA_HOST_PATH),
                    {QStringLiteral("--db"), banco, QStringLiteral("--screenshot"),
                     dir.filePath(QStringLiteral("fotos")), QStringLiteral("--script"),
                     passos.join(QLatin1Char(';'))});
    }
    // Holds the exports and pictures too, and is removed with the fixture object, which gtest
    // creates anew for each test.
    QTemporaryDir dir;
    QString banco;
};

} // namespace

// Listing a filled period leaves the import button disabled until the current row changes, which
// is why the script goes to row 2 and back to row 1 before it expects the undo caption. Both
// answers are given ahead of the click that consumes them. Removing one of three statements leaves
// two, with 06/01/2026 as the current row.
TEST_F(HostExtrato, AnImportedStatementIsListedAndRemoved) {
    const Execucao imp =
        roda(QStringLiteral(VORTA_EXTRATO_PATH),
             {QStringLiteral("import"), QStringLiteral("--db"), banco, QStringLiteral("--account"),
              QStringLiteral("56789"), QStringLiteral("--layout"), QStringLiteral("ofx"),
              QStringLiteral(VORTA_SAMPLES_DIR "/bb_001.ofx"), QStringLiteral("--write")});
    // Stops here on failure, because the row counts below depend on the imported statements.
    ASSERT_EQ(imp.status, 0) << imp.err.toStdString() << imp.out.toStdString();
    const Execucao r =
        host({"extrato", "digita=Edit_Conta=56789", "digita=AdrockDateTimeEdit1=01/01/2026",
              "digita=AdrockDateTimeEdit2=31/01/2026", "confere=DBGrid1=linhas=3",
              "confere=DBGrid1.DESC_ORIGEM=Automático", "confere=B_Importar=disabled", "linha=DBGrid1=2",
              "linha=DBGrid1=1", "confere=B_Importar=Desfazer Importar", "responde=6", "responde=1",
              "clica=B_Importar", "confere=DBGrid1=linhas=2", "confere=DBGrid1.DATA_MOVIMENTO=06/01/2026"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
}

// A one-day period puts the reconciled statement on the current row. While reconciled it offers
// only its details; after the undo the same row must offer change and delete, the pair of states
// that regrasLinha gives for "C" and "A". The steps write captions without the ampersand those
// rules carry.
TEST_F(HostExtrato, AReconciliationIsUndone) {
    const Execucao r =
        host({"extrato", "digita=Edit_Conta=56789", "digita=AdrockDateTimeEdit1=01/12/2025",
              "digita=AdrockDateTimeEdit2=01/12/2025", "confere=DBGrid1.DESCRICAO_SITUACAO=Conciliado",
              "confere=B_Altera=Detalhes", "responde=6", "clica=B_DesfazerConciliacao",
              "confere=B_Altera=Altera", "confere=B_Exclui=enabled"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
}

// No period is typed, so the final count of one row also relies on the screen's own starting dates
// leaving out the demo statements of December 2025. Typing history code 22 must fill in the
// description before the amount is entered.
TEST_F(HostExtrato, AStatementWithAnItemEnteredByHand) {
    const Execucao r = host({"extrato", "digita=Edit_Conta=56789", "clica=B_Novo", "clica=b_Adiciona",
                             "celula=grd_Item=1=CODIGO_HISTORICO_BANCARIO=22",
                             "confere=grd_Item.DESCRICAO=Lançamento Manual", "celula=grd_Item=1=VALOR=99,90",
                             "clica=B_Grava", "confere=DBGrid1=linhas=1", "confere=DBGrid1.LANCAMENTO=1",
                             "confere=DBGrid1.VALOR_DEBITO=99,90", "confere=DBGrid1.DESC_ORIGEM=Manual"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
}

// The list shows each statement's balance and the period's totals; "Exportar" of the print choice and
// the grid's own export write the rows the tool writes for the same account and period.
TEST_F(HostExtrato, TheListShowsBalancesAndTotalsAndExportsWhatTheToolWrites) {
    const QString csv = dir.filePath(QStringLiteral("escolha.csv"));
    const QString xlsx = dir.filePath(QStringLiteral("escolha.xlsx"));
    const QString grade = dir.filePath(QStringLiteral("grade.csv"));
    // The totals must agree with each other: 13.412,48 credit less 7.379,92 debit gives 6.032,56,
    // which is also the balance on row 3. Rows count from 1. Each file name serves the next
    // export, and its extension separates the CSV from the workbook although the same button is
    // clicked. B_Sair closes the print choice before the grid's own export runs.
    const Execucao r = host({"extrato",
                             "digita=Edit_Conta=56789",
                             "digita=AdrockDateTimeEdit1=01/12/2025",
                             "digita=AdrockDateTimeEdit2=31/12/2025",
                             "confere=DBGrid1=linhas=4",
                             "confere=DBGrid1.SALDO=-896,65",
                             "confere=L_TotalDebito=7.379,92",
                             "confere=L_TotalCredito=13.412,48",
                             "confere=L_TotalLiquido=6.032,56",
                             "linha=DBGrid1=3",
                             "confere=DBGrid1.SALDO=6.032,56",
                             "foto",
                             "clica=B_Print",
                             QStringLiteral("arquivo=%1").arg(csv),
                             "clica=B_Exportar",
                             QStringLiteral("arquivo=%1").arg(xlsx),
                             "clica=B_Exportar",
                             "clica=B_Sair",
                             QStringLiteral("arquivo=%1").arg(grade),
                             "clica=DBGrid1_Exporta"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString() << r.out.toStdString();

    const QString ferramenta = dir.filePath(QStringLiteral("ferramenta.csv"));
    const Execucao t =
        roda(QStringLiteral(VORTA_EXTRATO_PATH),
             {QStringLiteral("relatorio"), QStringLiteral("--db"), banco, QStringLiteral("--account"),
              QStringLiteral("56789"), QStringLiteral("--from"), QStringLiteral("01/12/2025"),
              QStringLiteral("--to"), QStringLiteral("31/12/2025"), QStringLiteral("--tipo"),
              QStringLiteral("listagem"), QStringLiteral("--csv"), ferramenta});
    ASSERT_EQ(t.status, 0) << t.err.toStdString();
    // Yields an empty array when the file cannot be opened, so two absent files would compare
    // equal; the check that the first one is not empty rules that out.
    const auto bytes = [](const QString& arquivo) {
        QFile f(arquivo);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    ASSERT_FALSE(bytes(csv).isEmpty());
    // Comparing bytes covers encoding, separators and line ends as well as the values.
    EXPECT_EQ(bytes(csv), bytes(ferramenta));
    EXPECT_EQ(bytes(grade), bytes(ferramenta));

    const vorta::test::Csv c = vorta::test::leCsv(csv);
    // One heading line plus the four listed statements; the indexes below depend on it.
    ASSERT_EQ(c.linhas.size(), 5);
    EXPECT_EQ(c.linhas[0][5], QStringLiteral("Saldo"));
    // The CSV drops the thousands point that the grid shows, so 6.032,56 becomes 6032,56.
    EXPECT_EQ(c.linhas[3][5], QStringLiteral("6032,56"));
    // The workbook holds the same rows, amounts and dates as values.
    const vorta::test::Xlsx x = vorta::test::leXlsx(xlsx);
    ASSERT_TRUE(x.erro.isEmpty()) << x.erro.toStdString();
    ASSERT_EQ(x.linhas.size(), c.linhas.size());
    for (int l = 0; l < c.linhas.size(); ++l)
        for (int k = 0; k < c.linhas[l].size(); ++k) {
            const vorta::test::Celula cel = x.linhas[l].value(k);
            const QString texto = c.linhas[l][k];
            SCOPED_TRACE(QStringLiteral("%1,%2: %3").arg(l).arg(k).arg(texto).toStdString());
            // A typed cell is turned back into the CSV's text before comparing. A date text longer
            // than the ten characters of dd/MM/yyyy carries a time as well. A number takes two
            // decimals when the text has a comma, so 6032.56 becomes 6032,56, and none otherwise,
            // so a code of 2 stays "2".
            if (!cel.numero)
                EXPECT_EQ(cel.texto, texto);
            else if (cel.formato.startsWith(QLatin1String("dd/mm/yyyy")))
                EXPECT_EQ(cel.data().toString(texto.size() > 10 ? QStringLiteral("dd/MM/yyyy HH:mm:ss")
                                                                : QStringLiteral("dd/MM/yyyy")),
                          texto);
            else
                EXPECT_EQ(QString::number(cel.valor, 'f', texto.contains(QLatin1Char(',')) ? 2 : 0)
                              .replace(QLatin1Char('.'), QLatin1Char(',')),
                          texto);
        }
}

// Any grid exports what it shows through its own action (by name or Ctrl+Shift+E): the parameters
// list and the items of a statement's detail.
TEST_F(HostExtrato, OtherGridsExportTheirRows) {
    const QString parametros = dir.filePath(QStringLiteral("parametros.csv"));
    const QString parametrosXlsx = dir.filePath(QStringLiteral("parametros.xlsx"));
    const QString itens = dir.filePath(QStringLiteral("itens.csv"));
    // The first export goes through the shortcut and the second through the named action, so both
    // ways are covered on one grid. The parameters screen is left before the statement screen
    // opens.
    const Execucao r =
        host({"parametros", "confere=DBGrid1=linhas=2", "linha=DBGrid1=1",
              "confere=DBGrid1.RAZAO_SOCIAL=VORTA DISTRIBUIDORA DE ALIMENTOS LTDA",
              QStringLiteral("arquivo=%1").arg(parametros), "tecla=Ctrl+Shift+E",
              QStringLiteral("arquivo=%1").arg(parametrosXlsx), "clica=DBGrid1_Exporta", "clica=B_Sair",
              "extrato", "digita=Edit_Conta=56789", "digita=AdrockDateTimeEdit1=01/12/2025",
              "digita=AdrockDateTimeEdit2=31/12/2025", "linha=DBGrid1=2", "clica=B_Altera",
              "confere=grd_Item=linhas=4", "confere=grd_Item.DOCUMENTO=000481",
              QStringLiteral("arquivo=%1").arg(itens), "clica=grd_Item_Exporta"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString() << r.out.toStdString();
    const vorta::test::Csv p = vorta::test::leCsv(parametros);
    EXPECT_TRUE(p.bom);
    EXPECT_EQ(p.linhas, (QList<QStringList>{{"Código", "Empresa"},
                                            {"1", "VORTA DISTRIBUIDORA DE ALIMENTOS LTDA"},
                                            {"2", "Vorta Comércio Agrícola S.A."}}));
    const vorta::test::Xlsx x = vorta::test::leXlsx(parametrosXlsx);
    ASSERT_EQ(x.linhas.size(), 3) << x.erro.toStdString();
    // The code is a number in the workbook, while the CSV comparison above sees it as text.
    EXPECT_TRUE(x.linhas[2].value(0).numero);
    EXPECT_EQ(x.linhas[2].value(0).valor, 2);
    EXPECT_EQ(x.linhas[2].value(1).texto, QStringLiteral("Vorta Comércio Agrícola S.A."));
    const vorta::test::Csv i = vorta::test::leCsv(itens);
    ASSERT_EQ(i.linhas.size(), 5);
    EXPECT_EQ(i.linhas[0][5], QStringLiteral("Valor"));
    // The document keeps its leading zeros, so it has to travel as text, and columns without a
    // value come out as empty strings.
    EXPECT_EQ(i.linhas[1],
              (QStringList{"Automático", "5", "TED Recebida", "000481", "CRE", "8900,00", "", "", ""}));
    EXPECT_EQ(i.linhas[2][5], QStringLiteral("3,27"));
}
