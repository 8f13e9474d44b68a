// Every form of the module through vorta-host at Spanish and English: the host's `traducao` step makes
// each picture fail on a text still in Portuguese (names, codes and data excepted). And a second
// DBSync with another language switches the screen already open.
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/processo.h"

namespace {

using vorta::test::Execucao;

// One walk through the module: a label for the test and the host script that drives it. In a
// script, semicolons separate the steps and equals signs separate a step from its arguments.
struct Forma {
    // Becomes part of the GoogleTest name, so it must be unique in the table and hold just
    // letters, digits and underscores.
    const char* nome;
    const char* passos; // after "traducao"
};

// Each path opens its forms; every window that appears is pictured and checked.
const Forma kFormas[] = {
    {"ExtratoBrowse", "extrato;digita=Edit_Conta=56789;digita=AdrockDateTimeEdit1=01/12/2025;"
                      "digita=AdrockDateTimeEdit2=31/12/2025;linha=DBGrid1=2;foto"},
    {"ExtratoDetalhe", "extrato;digita=Edit_Conta=56789;clica=B_Novo;foto"},
    {"ExtratoPesquisaConta", "extrato;clica=b_Conta;foto"},
    {"ExtratoFiltro", "extrato;digita=Edit_Conta=56789;clica=B_Filtro;foto"},
    {"ExtratoImpressaoPreview",
     "extrato;digita=Edit_Conta=56789;digita=AdrockDateTimeEdit1=01/12/2025;"
     "digita=AdrockDateTimeEdit2=31/12/2025;clica=B_Print;foto;clica=B_Visualiza;foto"},
    {"ExtratoImportacaoRevisao", "extrato;digita=Edit_Conta=56789;digita=AdrockDateTimeEdit1=01/03/2026;"
                                 "digita=AdrockDateTimeEdit2=31/03/2026;clica=B_Importar;foto;"
                                 "escolhe=RadioGroup1=OFX;arquivo=" VORTA_SAMPLES_DIR "/bb_001.ofx;"
                                 "clica=b_arquivo;clica=SpeedButton2;foto"},
    {"ParametrosDetalhe", "parametros;foto;clica=B_Altera;foto;escolhe=PageControl1=Liquidação Títulos;foto;"
                          "escolhe=PageControl1=Vencimentos;foto;escolhe=PageControl1=Instruções;foto;"
                          "escolhe=PageControl1=Fluxo de Caixa;foto"},
    {"ErroEInconsistencias",
     "erro=ORA-00001: unique constraint (VORTA_FIN.PK_EXTRATO_BANCARIO) violated;inconsistencias"},
    {"AvisoDoRelogio", "relogio=11400;extrato-modal"},
    {"DemoBancos", "clica=B_DemoBancos;foto;clica=B_Localiza;foto"},
};

// GoogleTest finds this by argument lookup when it prints a parameter; without it a failure would
// show the struct as raw bytes.
void PrintTo(const Forma& f, std::ostream* os) {
    *os << f.nome;
}

class Traducao : public ::testing::TestWithParam<std::tuple<Forma, int>> {
protected:
    // GoogleTest builds a new fixture for each parameter, so every walk gets its own demo.db and
    // its own fotos directory, and the count of pictures below can't include another walk's.
    QTemporaryDir tmp;
};

TEST_P(Traducao, NoPortugueseLeftButData) {
    const auto& [forma, idioma] = GetParam();
    const QString db = tmp.filePath(QStringLiteral("demo.db"));
    const Execucao r = vorta::test::roda(
        QStringLiteral(VORTA_HOST_PATH),
        {QStringLiteral("--db"), db, QStringLiteral("--demo"), QStringLiteral("--language"),
         QString::number(idioma), QStringLiteral("--screenshot"), tmp.filePath(QStringLiteral("fotos")),
         QStringLiteral("--script"), QStringLiteral("traducao;") + QString::fromUtf8(forma.passos)});
    // A crash stops the test at once, since the error text and the status below mean little after
    // one.
    ASSERT_FALSE(r.crashed) << r.err.toStdString();
    // Checked before the status so that a leftover text is reported with the host's own list of
    // what it found.
    EXPECT_FALSE(r.err.contains(QStringLiteral("sem tradução"))) << r.err.toStdString();
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    // More than the main window was pictured, so the walk met the module's forms.
    EXPECT_GT(QDir(tmp.filePath(QStringLiteral("fotos"))).entryList({QStringLiteral("*.png")}).size(), 1)
        << r.out.toStdString();
}

// Ten forms by two languages give twenty tests; 2 is Spanish and 3 is English, so the first form
// runs as ExtratoBrowse_Espanhol and ExtratoBrowse_Ingles.
INSTANTIATE_TEST_SUITE_P(Formas, Traducao,
                         ::testing::Combine(::testing::ValuesIn(kFormas), ::testing::Values(2, 3)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).nome) +
                                    (std::get<1>(info.param) == 2 ? "_Espanhol" : "_Ingles");
                         });

// The first confere runs before any idioma step and pins the Portuguese starting point; the last
// ones go back to language 1, so the original texts must survive two translations. The exit status
// is the sole verdict, so a confere that doesn't match has to show up there.
TEST(TraducaoHost, ASecondDBSyncSwitchesTheOpenScreen) {
    QTemporaryDir tmp;
    const Execucao r = vorta::test::rodaHost(
        QStringLiteral(VORTA_HOST_PATH), tmp.filePath(QStringLiteral("demo.db")),
        tmp.filePath(QStringLiteral("fotos")),
        {"extrato", "confere=B_Localiza=Localiza", "idioma=2", "confere=B_Localiza=Buscar",
         "confere=F_ExtratoBancario=Registro de extracto bancario", "idioma=3", "confere=B_Localiza=Find",
         "confere=F_ExtratoBancario=Bank statement entry", "idioma=1", "confere=B_Localiza=Localiza",
         "confere=F_ExtratoBancario=Lançamento de Extrato Bancário"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
}

} // namespace
