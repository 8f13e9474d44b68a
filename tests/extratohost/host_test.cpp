// The statement screens through vorta-host scripts on a new demo database, one file of each layout:
// the account chosen in the browse, the file imported through "I&mportar" with one history
// mistyped, the history corrected in the review and the statements written; the browse lists them
// with their item counts, and one of them is removed again through "Desfazer I&mportar". A failed
// check makes the host exit 1; the stored rows are then read from the database file.
#include "common/bancos.h"
#include "server/connection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/processo.h"

namespace {

using vorta::test::Execucao;
Execucao host(const QString& db, const QString& fotos, const QStringList& passos) {
    return vorta::test::rodaHost(QStringLiteral(VORTA_HOST_PATH), db, fotos, passos);
}

double numero(const QString& db, const QString& sql) {
    auto c = vorta::server::Connection::open(db);
    const auto r = c->execute(sql);
    return r.rows.isEmpty() || r.rows[0].isEmpty() ? -1 : r.rows[0][0].toDouble();
}

struct Arquivo {
    const char* nome;
    const char* layout; // the caption of the layout option
    const char* conta;
    const char* de;
    const char* ate;
    const char* dia;    // the tab of the mistyped movement
    int linha;          // its row on that tab
    int itensDoDia;     // items of the first statement written
    int itensDoArquivo; // items of all the statements written
};

void PrintTo(const Arquivo& a, std::ostream* os) {
    *os << a.nome;
}

class ImportacaoPelaTela : public ::testing::TestWithParam<Arquivo> {
protected:
    QTemporaryDir tmp;
    QString db = vorta::test::lugarDoBanco(tmp.filePath(QStringLiteral("demo.db")));
    QString fotos = tmp.filePath(QStringLiteral("fotos"));
};

TEST_P(ImportacaoPelaTela, CorrigeGravaListaEDesfaz) {
    const Arquivo& a = GetParam();
    QFile original(QStringLiteral(VORTA_SAMPLES_DIR "/") + QLatin1String(a.nome));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    QByteArray bytes = original.readAll();
    const QByteArray historico("TARIFA BANCARIA");
    const qsizetype onde = bytes.indexOf(historico);
    ASSERT_GE(onde, 0);
    bytes[onde] = 'X';
    const QString arquivo = tmp.filePath(QLatin1String(a.nome));
    QFile copia(arquivo);
    ASSERT_TRUE(copia.open(QIODevice::WriteOnly));
    copia.write(bytes);
    copia.close();

    const QString de = QLatin1String(a.de), ate = QLatin1String(a.ate);
    const Execucao r =
        host(db, fotos,
             {"extrato", QStringLiteral("digita=Edit_Conta=") + QLatin1String(a.conta),
              QStringLiteral("digita=AdrockDateTimeEdit1=") + de,
              QStringLiteral("digita=AdrockDateTimeEdit2=") + ate, "confere=DBGrid1=linhas=0",
              "confere=B_Importar=I&mportar", "clica=B_Importar",
              QStringLiteral("escolhe=RadioGroup1=") + QString::fromUtf8(a.layout), "arquivo=" + arquivo,
              "clica=b_arquivo", "clica=SpeedButton2", "confere=B_Grava=disabled",
              QStringLiteral("escolhe=TabControl_Data=") + QLatin1String(a.dia),
              QStringLiteral("celula=View_Inconsistencia=%1=historico=TARIFA BANCARIA").arg(a.linha),
              "clica=btnAlterar", "confere=B_Grava=enabled", "clica=B_Grava",
              // Back in the browse: the written statements, the first with its items.
              "confere=DBGrid1=linhas=3", "linha=DBGrid1=1",
              QStringLiteral("confere=DBGrid1.LANCAMENTO=%1").arg(a.itensDoDia),
              "confere=B_Importar=Desfazer I&mportar", "responde=6", "clica=B_Importar",
              "confere=DBGrid1=linhas=2"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();

    const QString daConta = QStringLiteral("from vorta_fin.extrato_bancario e, vorta_fin.conta_corrente c "
                                           "where e.sequencial_conta_corrente = c.sequencial_conta_corrente "
                                           "and c.numero_conta = '%1' and e.origem = 'A' "
                                           "and e.data_movimento between to_date('%2', 'DD/MM/YYYY') "
                                           "and to_date('%3', 'DD/MM/YYYY')")
                                .arg(QLatin1String(a.conta), de, ate);
    EXPECT_EQ(numero(db, "select count(*) " + daConta), 2);
    EXPECT_EQ(
        numero(db, "select count(*) from vorta_fin.extrato_bancario_item i where i.id_extrato_bancario in "
                   "(select e.id_extrato_bancario " +
                       daConta + ")"),
        a.itensDoArquivo - a.itensDoDia);
    // Every movement left was written under a bank history, the corrected one included.
    EXPECT_EQ(
        numero(db, "select count(*) from vorta_fin.extrato_bancario_item i where i.id_extrato_bancario in "
                   "(select e.id_extrato_bancario " +
                       daConta + ") and i.codigo_historico_bancario is null"),
        0);
}

INSTANTIATE_TEST_SUITE_P(Amostras, ImportacaoPelaTela,
                         ::testing::Values(Arquivo{"bb_001.ofx", "OFX", "56789", "01/01/2026", "31/01/2026",
                                                   "05/01/2026", 2, 3, 8},
                                           Arquivo{"febraban_341.ret", "Padrão Febraban", "45678",
                                                   "01/01/2026", "31/01/2026", "12/01/2026", 2, 2, 6},
                                           Arquivo{"txt200_341.txt", "TXT", "45678", "01/01/2026",
                                                   "31/01/2026", "19/01/2026", 1, 2, 6}),
                         [](const auto& info) {
                             return std::string(
                                 QFileInfo(QLatin1String(info.param.nome)).completeSuffix().toLatin1());
                         });

} // namespace
