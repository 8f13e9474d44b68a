// The table writers on a small fixture that holds what breaks them: separators and quotes inside
// text, a text a spreadsheet would run as a formula, amounts to round, a 16-digit amount, dates with
// and without time, nulls, text in a number column. The CSV is compared byte for byte; the XLSX is
// unpacked and read cell by cell.
#include "common/planilha.h"

#include "base/error.h"
#include "exportacao/exportacao.h"
#include "widgets/exportagrade.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using vorta::dataset::Value;
using namespace vorta::exportacao;

// Exports one table, built afresh by each call of this function, and checks what comes out in both
// formats. The CSV test compares csv() with exact bytes, and the file test then uses csv() as the
// measure of what grava puts on disk. The XLSX test writes to a temporary folder and reads the
// cells back with their number formats. The remaining checks cover the choice of format by suffix,
// a write that cannot succeed, and the number of decimals read out of a display format.
Tabela fixture() {
    Tabela t;
    t.nome = QStringLiteral("Extrato: 12/2025 [teste]");
    // The last value of a column is its number of decimals: Valor is fixed at 2, and -1 leaves the
    // number as it is, so 42 stays 42 and -3.25 keeps its two places.
    t.colunas = {{QStringLiteral("Histórico"), Tipo::Texto, -1},
                 {QStringLiteral("Valor"), Tipo::Numero, 2},
                 {QStringLiteral("Código"), Tipo::Numero, -1},
                 {QStringLiteral("Data"), Tipo::Data, -1},
                 {QStringLiteral("Obs; \"nota\""), Tipo::Texto, -1}};
    t.linhas = {
        {Value(QStringLiteral("Depósito; em \"dinheiro\"")), Value(1234.5), Value(42),
         Value(QDate(2025, 12, 1)), Value(QStringLiteral("=1+1"))},
        {Value(), Value(-0.004), Value(7), Value(QDateTime(QDate(2025, 12, 1), QTime(17, 32, 10))),
         Value(QStringLiteral("-tarifa"))},
        {Value(QStringLiteral("linha\nnova")), Value::fromNumberText(QStringLiteral("19999999999999.98")),
         Value(), Value(), Value(QStringLiteral("@x"))},
        {Value(QStringLiteral("Espírito Santo")), Value(QStringLiteral("abc")), Value(-3.25),
         Value(QDate(2026, 1, 31)), Value()},
    };
    return t;
}

TEST(Csv, BrazilianNumbersDatesSeparatorsAndQuotes) {
    // The file starts with the UTF-8 byte order mark. Fields holding a semicolon, a quote or a
    // line break are quoted, with inner quotes doubled. Texts starting with =, - or @ get an
    // apostrophe so that a spreadsheet takes them as text, while the number -3,25 gets none.
    // -0.004 rounds to 0,00 without a minus sign. Records end in CRLF, but the break inside
    // linha/nova stays a bare LF.
    const QByteArray esperado = "\xEF\xBB\xBF"
                                "Histórico;Valor;Código;Data;\"Obs; \"\"nota\"\"\"\r\n"
                                "\"Depósito; em \"\"dinheiro\"\"\";1234,50;42;01/12/2025;'=1+1\r\n"
                                ";0,00;7;01/12/2025 17:32:10;'-tarifa\r\n"
                                "\"linha\nnova\";19999999999999,98;;;'@x\r\n"
                                "Espírito Santo;abc;-3,25;31/01/2026;\r\n";
    EXPECT_EQ(csv(fixture()), esperado);
}

TEST(Xlsx, CellsAreRealNumbersAndDatesUnderBrazilianFormats) {
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("t.xlsx"));
    grava(fixture(), Formato::Xlsx, arquivo);
    const vorta::test::Xlsx x = vorta::test::leXlsx(arquivo);
    // Stops here when the workbook could not be read, since the rows indexed below would not
    // exist.
    ASSERT_TRUE(x.erro.isEmpty()) << x.erro.toStdString();
    // A sheet name may not hold a colon, a slash or square brackets. Each becomes a space, which
    // with the space beside it gives the double gaps, and the space left at the end is dropped.
    EXPECT_EQ(x.planilha, QStringLiteral("Extrato  12 2025  teste"));
    // One title row and four data rows, so x.linhas[1] is the first row of the fixture.
    ASSERT_EQ(x.linhas.size(), 5);
    QStringList titulos;
    for (const vorta::test::Celula& c : x.linhas[0])
        titulos << c.texto;
    EXPECT_EQ(titulos,
              (QStringList{QStringLiteral("Histórico"), QStringLiteral("Valor"), QStringLiteral("Código"),
                           QStringLiteral("Data"), QStringLiteral("Obs; \"nota\"")}));

    const auto& l1 = x.linhas[1];
    EXPECT_EQ(l1[0].texto, QStringLiteral("Depósito; em \"dinheiro\""));
    EXPECT_TRUE(l1[1].numero);
    EXPECT_EQ(l1[1].valor, 1234.5);
    EXPECT_EQ(l1[1].formato, QStringLiteral("#,##0.00"));
    EXPECT_TRUE(l1[2].numero);
    EXPECT_EQ(l1[2].valor, 42);
    EXPECT_EQ(l1[2].formato, QStringLiteral("General")) << "codes are not grouped";
    EXPECT_TRUE(l1[3].numero);
    // Date cells are numbers too; the format is what tells a plain date from one with a time, as
    // in the next row.
    EXPECT_EQ(l1[3].formato, QStringLiteral("dd/mm/yyyy"));
    EXPECT_EQ(l1[3].data(), QDateTime(QDate(2025, 12, 1), QTime(0, 0)));
    // Strings are never formulas in a workbook: the text goes in as it is.
    EXPECT_FALSE(l1[4].numero);
    EXPECT_EQ(l1[4].texto, QStringLiteral("=1+1"));

    const auto& l2 = x.linhas[2];
    // A null becomes an empty cell, not an empty text or a zero.
    EXPECT_TRUE(l2[0].vazia);
    EXPECT_EQ(l2[1].valor, 0.0) << "rounded to the cents shown";
    EXPECT_EQ(l2[3].formato, QStringLiteral("dd/mm/yyyy hh:mm:ss"));
    EXPECT_EQ(l2[3].data(), QDateTime(QDate(2025, 12, 1), QTime(17, 32, 10)));

    const auto& l3 = x.linhas[3];
    EXPECT_EQ(l3[0].texto, QStringLiteral("linha\nnova"));
    // Compared exactly: a detour through fewer digits would lose the cents of this 16-digit
    // amount.
    EXPECT_EQ(l3[1].valor, 19999999999999.98);
    // Empty cells at the end of a row may be absent from the file, so the size is checked before
    // the cell is touched.
    EXPECT_TRUE(l3.size() < 3 || l3[2].vazia);

    const auto& l4 = x.linhas[4];
    EXPECT_FALSE(l4[1].numero) << "a text in a number column stays text";
    EXPECT_EQ(l4[1].texto, QStringLiteral("abc"));
    EXPECT_EQ(l4[2].valor, -3.25);
    EXPECT_EQ(l4[3].data().date(), QDate(2026, 1, 31));
}

TEST(Arquivo, TheSuffixChoosesTheFormatAndAFailedWriteKeepsTheOldFile) {
    // Case does not matter, a dot in a folder name is not taken for a suffix, and only the last
    // suffix counts: a.csv.txt has no format. Nor does the older .xls.
    const struct {
        const char* nome;
        std::optional<Formato> formato;
    } casos[] = {{"a.csv", Formato::Csv},    {"A.CSV", Formato::Csv}, {"dir.x/a.xlsx", Formato::Xlsx},
                 {"a.Xlsx", Formato::Xlsx},  {"a.xls", std::nullopt}, {"a", std::nullopt},
                 {"a.csv.txt", std::nullopt}};
    for (const auto& c : casos)
        EXPECT_EQ(formatoDoArquivo(QString::fromUtf8(c.nome)), c.formato) << c.nome;

    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("velho.csv"));
    grava(fixture(), Formato::Csv, arquivo);
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray antes = f.readAll();
    f.close();
    EXPECT_EQ(antes, csv(fixture()));
    // A folder in the way of the file: refused, with the name, and nothing left beside it.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("pasta.csv")));
    // ADD_FAILURE does not end the test, so the folder listing below is checked in either case.
    try {
        grava(fixture(), Formato::Csv, dir.filePath(QStringLiteral("pasta.csv")));
        ADD_FAILURE() << "a folder was written over";
    } catch (const vorta::Error& e) {
        EXPECT_TRUE(e.text().contains(QStringLiteral("pasta.csv"))) << e.text().toStdString();
    }
    // Lists files only, so pasta.csv, being a folder, is not in it; a temporary file left by the
    // failed write would be.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("velho.csv")});
}

TEST(Grade, DecimalsOfADisplayFormat) {
    // Decimals are the digit places after the point in the first section, so a second section for
    // negatives adds nothing and quoted text is passed over. "#,###" gives 0, as its comma groups
    // thousands. A format without digit places, empty or a date, gives -1, the value a column uses
    // for no fixed decimals.
    const struct {
        const char* formato;
        int casas;
    } casos[] = {{"###,###,##0.00", 2}, {"#,##0.000", 3},  {"#,###", 0}, {"0", 0},
                 {"#,0.00;-#,0.00", 2}, {"\"R$ \"0.0", 1}, {"", -1},     {"dd/mm/yyyy", -1}};
    for (const auto& c : casos)
        EXPECT_EQ(vorta::widgets::casasDoFormato(QString::fromUtf8(c.formato)), c.casas) << c.formato;
}

} // namespace
