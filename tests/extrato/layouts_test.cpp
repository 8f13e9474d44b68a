// The Febraban 240 readers (generic, 237, 637) and the TXT 200 reader: line shape, balance and
// totals, the columns of each variant, and conversion failures that name their line.
#include "extrato/layouts/febrabanreader.h"
#include "extrato/layouts/txtreader.h"
#include "extrato/ofx/readererror.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <utility>

using namespace vorta::extrato;

namespace {

using Fields = std::initializer_list<std::pair<int, const char*>>;

// A line of the given width, blank but for the fields written at their 1-based columns.
QByteArray fixed(int width, Fields fields) {
    // Starts all blank, so a column that no field names reads as a space.
    QByteArray line(width, ' ');
    for (const auto& [pos, text] : fields) {
        const QByteArray t(text);
        // Column numbers start at 1 and byte indexes at 0: 18 digits at column 151 fill indexes
        // 150 to 167. Fields are written in the order given, so a later one wins where two
        // overlap.
        line.replace(pos - 1, t.size(), t);
    }
    // A text running past the right edge makes replace lengthen the line; this cuts it back to the
    // width.
    line.truncate(width);
    return line;
}

// Batch header, type 1 in column 8: the opening balance in cents in columns 151 to 168 and its D
// or C sign in 169.
QByteArray febHeader(const char* balance, const char* sign) {
    return fixed(240, {{1, "341"}, {4, "0001"}, {8, "1"}, {151, balance}, {169, sign}});
}
// Batch trailer, type 5 in column 8: total debits from column 177 and total credits from 195, 18
// digits each, in cents.
QByteArray febTrailer(const char* debits, const char* credits) {
    return fixed(240, {{1, "341"}, {4, "0001"}, {8, "5"}, {177, debits}, {195, credits}});
}
// Movement record, type 3 with segment E. The date is ddMMyyyy at column 143, the amount in cents
// at 151 and the direction at 169; a test passes further columns in extra.
QByteArray febDetail(const char* date, const char* amount, const char* dc, Fields extra = {}) {
    QByteArray line = fixed(240, {{1, "341"},
                                  {4, "0001"},
                                  {8, "3"},
                                  {14, "E"},
                                  {53, "00912"},
                                  {58, " "},
                                  {59, "000000045678"},
                                  {71, "9"},
                                  {143, date},
                                  {151, amount},
                                  {169, dc}});
    // Written last, so extra can also replace a default, as the test with a letter in the account
    // does at column 59. Nothing cuts the line afterwards: the fields must end by column 240, or
    // the line gets too long.
    for (const auto& [pos, text] : extra) {
        const QByteArray t(text);
        line.replace(pos - 1, t.size(), t);
    }
    return line;
}
// Each line gets the break, the last included, and an empty element becomes an empty line.
QByteArray lines(std::initializer_list<QByteArray> ls, const char* eol = "\r\n") {
    QByteArray out;
    for (const QByteArray& l : ls)
        out += l + eol;
    return out;
}

// The lines followed by the file trailer, which counts every record.
QByteArray febFile(std::initializer_list<QByteArray> ls, const char* eol = "\r\n") {
    // The trailer counts itself: three records give 000004, written at column 24.
    const QByteArray count = QByteArray::number(qsizetype(ls.size()) + 1).rightJustified(6, '0');
    return lines(ls, eol) + fixed(240, {{1, "341"}, {4, "9999"}, {8, "9"}, {24, count.constData()}}) + eol;
}

// TXT balance record, type 1 in column 1: the amount in cents in columns 87 to 104 and the sign in
// 105.
QByteArray txtBalance(const char* amount, const char* sign) {
    return fixed(200, {{1, "1"}, {87, amount}, {105, sign}});
}
// TXT movement record, type 2 in column 1. The date is ddMMyy at column 81, doc is at 75 and the
// second document number, alt, at 195. The history has columns 50 to 74; anything longer is
// overwritten by doc, which is written after it.
QByteArray txtMove(const char* category, const char* date, const char* amount, const char* doc = "123456",
                   const char* alt = "      ", const char* history = "PIX RECEBIDO") {
    return fixed(200, {{1, "2"},
                       {18, "234"},
                       {21, "5"},
                       {22, "0000000000000056789"},
                       {41, "0"},
                       {43, category},
                       {50, history},
                       {75, doc},
                       {81, date},
                       {87, amount},
                       {192, "001"},
                       {195, alt}});
}

// Runs f expecting a ReaderError; gives its line and message.
template <typename F> std::pair<qint64, QString> failure(F f) {
    // Another kind of exception is not caught here and fails the test by itself.
    try {
        f();
    } catch (const ReaderError& e) {
        return {e.line(), e.message()};
    }
    ADD_FAILURE() << "no error";
    return {0, {}};
}

} // namespace

TEST(FebrabanReader, EveryLineMustBe240Long) {
    const QByteArray good = febDetail("05012026", "000000000000012345", "D");
    struct Case {
        const char* name;
        QByteArray file;
        qint64 line;
    } cases[] = {
        {"empty line at the end", lines({good, good}) + "\r\n", 3},
        {"empty line inside", lines({good, "", good}), 2},
        {"239 columns", lines({good, good.left(239)}), 2},
        {"241 columns", lines({good + " "}), 1},
        // Length is checked over the whole file before any detail converts.
        {"bad date before bad length",
         lines({febDetail("99999999", "000000000000000001", "D"), good.left(10)}), 2},
    };
    for (const Case& c : cases) {
        const auto [line, message] = failure([&] { leExtratoFebraban(c.file, VarianteFebraban::Generico); });
        EXPECT_EQ(line, c.line) << c.name;
        EXPECT_EQ(message, QString::fromUtf8("Estrutura do arquivo inválida!")) << c.name;
    }
}

TEST(FebrabanReader, BalanceTotalsAndDetailFields) {
    // Five records, the movement being the third, which is the line number expected for it below.
    const QByteArray file = lines({
        fixed(240, {{1, "341"}, {4, "0000"}, {8, "0"}}),
        febHeader("000000000000500000", "D"),
        febDetail("05012026", "000000000000012345", "C",
                  {{177, "0105"}, {181, "pix recebido jo\xE3o"}, {202, "  000123  "}}),
        febTrailer("000000000000000100", "000000000000012345"),
        fixed(240, {{1, "341"}, {4, "9999"}, {8, "9"}, {24, "000005"}}),
    });
    const ExtratoArquivo e = leExtratoFebraban(file, VarianteFebraban::Generico);
    EXPECT_EQ(e.layout, QLatin1String("febraban"));
    // The amount in the file has no sign of its own; the D in column 169 makes the balance
    // negative.
    EXPECT_EQ(e.saldoInicial.cents, -500000);
    // Taken from the trailer, not added up from the movements: the file states 100 in debits
    // though its one movement is a credit.
    EXPECT_EQ(e.totalDebitos.cents, 100);
    EXPECT_EQ(e.totalCreditos.cents, 12345);
    ASSERT_EQ(e.movimentos.size(), 1u);
    const MovimentoArquivo& m = e.movimentos[0];
    EXPECT_EQ(m.linha, 3);
    // scaled(0) gives the number as a whole value, so leading zeros vanish: 00912 is read as 912.
    EXPECT_EQ(m.banco.scaled(0), 341);
    EXPECT_EQ(m.agencia.scaled(0), 912);
    // Check digits are text, and a blank one stays a single space.
    EXPECT_EQ(m.digitoAgencia, QLatin1String(" "));
    EXPECT_EQ(m.conta.scaled(0), 45678);
    EXPECT_EQ(m.digitoConta, QLatin1String("9"));
    EXPECT_EQ(m.data, QDate(2026, 1, 5));
    EXPECT_EQ(m.valor.cents, 12345);
    EXPECT_DOUBLE_EQ(m.valor.value, 123.45);
    EXPECT_EQ(m.tipo, QLatin1String("C"));
    // This layout leaves the category unset, unlike the TXT one, where it decides the direction.
    EXPECT_FALSE(m.categoria.has_value());
    // Read as Windows-1252 and upper-cased; the document keeps its blanks and zeros.
    EXPECT_EQ(m.historico, QString::fromUtf8("PIX RECEBIDO JOÃO    "));
    // The document runs from column 202 to 240, which is 39 places: the 10 written here and 29
    // blanks.
    EXPECT_EQ(m.documento, QLatin1String("  000123  ") + QString(29, QLatin1Char(' ')));
}

// The batch trailer's closing balance (date 143-150, amount 151-168, sign 169), the last batch's;
// columns left blank or not digits state none and never refuse the file.
TEST(FebrabanReader, TrailerClosingBalance) {
    // Takes the usual trailer with its totals and writes the closing balance columns over it, so
    // the cases differ in those columns alone.
    const auto trailer = [](Fields saldo) {
        QByteArray t = febTrailer("000000000000000100", "000000000000012345");
        for (const auto& [pos, text] : saldo)
            t.replace(pos - 1, qsizetype(strlen(text)), text);
        return t;
    };
    // The known flag says whether the trailer states a closing balance; when it does not, the
    // amount must be 0 and the date null.
    struct Case {
        const char* name;
        QByteArray trailer;
        bool known;
        qint64 cents;
        QDate date;
    } cases[] = {
        {"credit", trailer({{143, "07012026"}, {151, "000000000000136150"}, {169, "C"}}), true, 136150,
         QDate(2026, 1, 7)},
        {"debit", trailer({{143, "31122025"}, {151, "000000000000000001"}, {169, "D"}}), true, -1,
         QDate(2025, 12, 31)},
        {"blank", trailer({}), false, 0, QDate()},
        {"no such day", trailer({{143, "32012026"}, {151, "000000000000000001"}, {169, "C"}}), false, 0,
         QDate()},
        {"sign missing", trailer({{143, "07012026"}, {151, "000000000000000001"}}), false, 0, QDate()},
        {"amount not digits", trailer({{143, "07012026"}, {151, "00000000000000001-"}, {169, "C"}}), false, 0,
         QDate()},
    };
    for (const Case& c : cases) {
        const ExtratoArquivo e =
            leExtratoFebraban(febFile({febHeader("000000000000500000", "D"),
                                       febDetail("05012026", "000000000000012345", "C"), c.trailer}),
                              VarianteFebraban::Generico);
        // Date, amount and sign count together: one bad part drops the other two, so the case
        // without a sign loses its valid date and its amount of 1 as well.
        EXPECT_EQ(e.saldoFinalInformado, c.known) << c.name;
        EXPECT_EQ(e.saldoFinal.cents, c.cents) << c.name;
        EXPECT_EQ(e.dataSaldoFinal, c.date) << c.name;
        // The opening balance comes from the header and stays known whatever the trailer holds.
        EXPECT_TRUE(e.saldoInicialInformado) << c.name;
    }
}

TEST(FebrabanReader, VariantsReadTheirOwnHistoryAndDocumentColumns) {
    // Letters A to Y fill columns 177 to 201, followed by two ten-digit numbers at 202 and 212, so
    // each expected text shows exactly which columns were read.
    const QByteArray detail =
        febDetail("05012026", "000000000000000100", "D",
                  {{177, "ABCDEFGHIJKLMNOPQRSTUVWXY"}, {202, "0000054321"}, {212, "0000012345"}});
    // The generic layout starts the history at column 181, losing ABCD, and takes everything from
    // 202 to 240 as the document. The other two start the history at 177 and read ten places: from
    // 212 for 237, from 202 for 637.
    struct Case {
        VarianteFebraban variante;
        const char* history;
        const char* document;
    } cases[] = {
        {VarianteFebraban::Generico, "EFGHIJKLMNOPQRSTUVWXY", "00000543210000012345                   "},
        {VarianteFebraban::Bradesco237, "ABCDEFGHIJKLMNOPQRSTUVWXY", "0000012345"},
        {VarianteFebraban::Sofisa637, "ABCDEFGHIJKLMNOPQRSTUVWXY", "0000054321"},
    };
    for (const Case& c : cases) {
        // There is no batch header or trailer here: a movement followed by the file trailer is
        // enough to read.
        const ExtratoArquivo e = leExtratoFebraban(febFile({detail}), c.variante);
        ASSERT_EQ(e.movimentos.size(), 1u);
        EXPECT_EQ(e.movimentos[0].historico, QLatin1String(c.history)) << e.layout.toStdString();
        EXPECT_EQ(e.movimentos[0].documento, QLatin1String(c.document)) << e.layout.toStdString();
    }
}

TEST(FebrabanReader, LastBatchCountsAndOtherRecordsAreIgnored) {
    // Two batches in one file, plus a record of type X with text where an amount would be; as its
    // type is not one that is read, those columns are not converted. This file breaks its lines
    // with a bare LF.
    const QByteArray file =
        febFile({febHeader("000000000000000100", "C"), febDetail("05012026", "000000000000000001", "D"),
                 febTrailer("000000000000000001", "000000000000000000"), febHeader("000000000000000200", "C"),
                 febDetail("06012026", "000000000000000002", "C"),
                 febTrailer("000000000000000000", "000000000000000002"),
                 fixed(240, {{8, "X"}, {151, "not a number"}})},
                "\n");
    const ExtratoArquivo e = leExtratoFebraban(file, VarianteFebraban::Bradesco237);
    EXPECT_EQ(e.saldoInicial.cents, 200);
    // The second trailer replaces the totals of the first instead of adding to them, so the debit
    // of 1 in the first batch is not in this figure.
    EXPECT_EQ(e.totalDebitos.cents, 0);
    EXPECT_EQ(e.totalCreditos.cents, 2);
    // Movements, unlike balances and totals, are kept from both batches.
    ASSERT_EQ(e.movimentos.size(), 2u);
    // Header, detail, trailer and header come before it, and they all count as lines.
    EXPECT_EQ(e.movimentos[1].linha, 5);
}

TEST(FebrabanReader, ConversionFailuresNameLineAndColumns) {
    const QByteArray ok = febDetail("05012026", "000000000000000100", "D");
    // The expected column range counts from 1 and includes both ends, as the message prints it.
    struct Case {
        const char* name;
        QByteArray bad;
        const char* columns;
    } cases[] = {
        {"date of zeros", febDetail("00000000", "000000000000000100", "D"), "colunas 143 a 150"},
        {"impossible date", febDetail("31022026", "000000000000000100", "D"), "colunas 143 a 150"},
        {"blank amount", febDetail("05012026", "                  ", "D"), "colunas 151 a 168"},
        {"letters in the account", febDetail("05012026", "000000000000000100", "D", {{59, "00000004567X"}}),
         "colunas 59 a 70"},
        {"balance", febHeader("00000000000000010A", "C"), "colunas 151 a 168"},
        {"trailer", febTrailer("000000000000000001", "0000000000000000.1"), "colunas 195 a 212"},
    };
    for (const Case& c : cases) {
        const auto [line, message] = failure([&] {
            leExtratoFebraban(febFile({ok, c.bad, ok}), VarianteFebraban::Generico);
        });
        EXPECT_EQ(line, 2) << c.name;
        EXPECT_TRUE(message.contains(QLatin1String(c.columns))) << c.name << ": " << message.toStdString();
    }
}

TEST(TxtReader, EveryLineMustBe200Long) {
    const QByteArray move = txtMove("101", "150124", "000000000000000100");
    for (const QByteArray& file : {lines({move, move.left(199)}), lines({move, ""}), lines({move}) + "\n"}) {
        const auto [line, message] = failure([&] { leExtratoTxt(file); });
        EXPECT_EQ(line, 2);
        EXPECT_EQ(message, QString::fromUtf8("Estrutura do arquivo inválida!"));
    }
}

TEST(TxtReader, CategoryGivesTheDirectionAndTotalsCoverEveryMovement) {
    const QByteArray file = lines({
        txtBalance("000000000000731250", "D"),
        txtMove("199", "150124", "000000000000000100", "000000", "880001", "tarifa banc\xE1ria"),
        txtMove("200", "311299", "000000000000002000", "104455", "999999"),
        txtMove("250", "010226", "000000000000030000", "000000", "000000"),
        txtMove("  1", "290224", "000000000000000005"),
        fixed(200, {{1, "9"}}),
    });
    const ExtratoArquivo e = leExtratoTxt(file);
    EXPECT_EQ(e.layout, QLatin1String("txt"));
    EXPECT_EQ(e.saldoInicial.cents, -731250);
    // Debits are 100 + 5 and credits 2000 + 30000. This layout has no trailer with totals, so they
    // are summed from the movements.
    EXPECT_EQ(e.totalDebitos.cents, 105);
    EXPECT_EQ(e.totalCreditos.cents, 32000);
    // The balance record and the closing record of type 9 give no movement.
    ASSERT_EQ(e.movimentos.size(), 4u);
    // Categories up to 199 are debits and those from 200 are credits. A document of zeros gives
    // way to the second number, 880001; 104455 stays although 999999 is there; with zeros in both,
    // 000000 remains. The two-digit year belongs to this century, so 99 means 2099.
    struct Expected {
        qint64 line;
        const char* direction;
        QDate date;
        const char* document;
        qint64 category;
    } expected[] = {
        {2, "D", QDate(2024, 1, 15), "880001", 199},
        {3, "C", QDate(2099, 12, 31), "104455", 200},
        {4, "C", QDate(2026, 2, 1), "000000", 250},
        {5, "D", QDate(2024, 2, 29), "123456", 1},
    };
    for (size_t k = 0; k < 4; ++k) {
        const MovimentoArquivo& m = e.movimentos[k];
        EXPECT_EQ(m.linha, expected[k].line);
        EXPECT_EQ(m.tipo, QLatin1String(expected[k].direction)) << k;
        EXPECT_EQ(m.data, expected[k].date) << k;
        EXPECT_EQ(m.documento, QLatin1String(expected[k].document)) << k;
        // The category is text padded to three columns: two blanks and a 1 read as 1.
        EXPECT_EQ(m.categoria->scaled(0), expected[k].category) << k;
    }
    const MovimentoArquivo& first = e.movimentos[0];
    EXPECT_EQ(first.banco.scaled(0), 1);
    EXPECT_EQ(first.agencia.scaled(0), 234);
    EXPECT_EQ(first.digitoAgencia, QLatin1String("5"));
    EXPECT_EQ(first.conta.scaled(0), 56789);
    EXPECT_EQ(first.digitoConta, QLatin1String("0"));
    // As written, not upper-cased.
    EXPECT_EQ(first.historico, QString::fromUtf8("tarifa bancária          "));
    // The amount stays positive for a debit; the direction is in tipo, so code that sums movements
    // has to look at both.
    EXPECT_EQ(first.valor.cents, 100);
}

TEST(TxtReader, ConversionFailuresNameLineAndColumns) {
    const QByteArray ok = txtMove("101", "150124", "000000000000000100");
    // A category that is all blank is refused, though one padded with blanks is accepted. The bad
    // amount ends in the letter O, not a zero, and a balance record is converted even when it
    // comes after a movement.
    struct Case {
        const char* name;
        QByteArray bad;
        const char* columns;
    } cases[] = {
        {"day 31 of February", txtMove("101", "310224", "000000000000000100"), "colunas 81 a 86"},
        {"blank date", txtMove("101", "      ", "000000000000000100"), "colunas 81 a 86"},
        {"blank category", txtMove("   ", "150124", "000000000000000100"), "colunas 43 a 45"},
        {"letters in the amount", txtMove("101", "150124", "00000000000000010O"), "colunas 87 a 104"},
        {"balance", txtBalance("          ABC     ", "C"), "colunas 87 a 104"},
    };
    for (const Case& c : cases) {
        const auto [line, message] = failure([&] { leExtratoTxt(lines({ok, c.bad})); });
        EXPECT_EQ(line, 2) << c.name;
        EXPECT_TRUE(message.contains(QLatin1String(c.columns))) << c.name << ": " << message.toStdString();
    }
}

// The fixed-width layouts find their character set from the bytes as the OFX reader does: an
// accented name in UTF-8 or in Windows-1252 is read right, cut by byte position; bytes that are no
// text are refused naming their line.
TEST(FixedWidthCharsets, AccentedNamesAndBytesThatAreNoText) {
    const auto arquivo = [](const QByteArray& historico) {
        // Column 181, index 180, is where the generic layout starts its history of 21 bytes. The
        // bytes are put in directly because one case holds a zero byte, at which a field passed as
        // a C string would end.
        QByteArray d = febDetail("05012026", "000000000000000100", "D");
        d.replace(180, historico.size(), historico);
        return febFile({d});
    };
    // Nine bytes but eight characters, as the accented letter takes two in UTF-8.
    const QByteArray utf8 = "PIX JOÃO";
    const ExtratoArquivo u = leExtratoFebraban(arquivo(utf8), VarianteFebraban::Generico);
    EXPECT_EQ(u.charset, QLatin1String("utf-8"));
    // The column is cut by bytes before it is decoded: 21 less 9 leaves 12 blanks. The
    // Windows-1252 text below takes 8 bytes and leaves 13.
    EXPECT_EQ(u.movimentos[0].historico, QString::fromUtf8("PIX JOÃO") + QString(12, QLatin1Char(' ')));
    const ExtratoArquivo w = leExtratoFebraban(arquivo("PIX JO\xC3"
                                                       "O"),
                                               VarianteFebraban::Generico);
    // The byte C3 opens a two-byte UTF-8 sequence, but a plain O follows, so the file is not UTF-8
    // and is read as Windows-1252.
    EXPECT_EQ(w.charset, QLatin1String("windows-1252"));
    EXPECT_EQ(w.movimentos[0].historico, QString::fromUtf8("PIX JOÃO") + QString(13, QLatin1Char(' ')));
    // The first five are the bytes Windows-1252 leaves undefined, and standing alone they are not
    // UTF-8 either. The zero byte is refused like them.
    for (const char b : {'\x81', '\x8D', '\x8F', '\x90', '\x9D', '\0'}) {
        const auto [line, message] =
            failure([&] { leExtratoFebraban(arquivo(QByteArray("PIX ") + b), VarianteFebraban::Generico); });
        EXPECT_EQ(line, 1);
        EXPECT_TRUE(message.contains(QLatin1String("Windows-1252"))) << message.toStdString();
    }
    // The literal is split before the B, which is a hex digit and would otherwise be read as part
    // of the escape.
    const auto [line, message] = failure([] {
        leExtratoTxt(lines({txtMove("101", "150124", "000000000000000100", "123456", "      ",
                                    "A\x90"
                                    "B")}));
    });
    EXPECT_EQ(line, 1);
    EXPECT_TRUE(message.contains(QString::fromUtf8("não define"))) << message.toStdString();
}

// Files of several blocks, with each kind of line break, give every record once, in order, from a
// file as from memory.
TEST(FixedWidthBlocks, ManyBlocksAndEveryLineBreak) {
    const QTemporaryDir dir;
    for (const char* eol : {"\r\n", "\n", "\r"}) {
        QByteArray file = lines({txtBalance("000000000000000000", "C")}, eol);
        // More than a million bytes in all. Amounts run from 1 to 6000, so that a record lost,
        // repeated or out of order shows up as a wrong amount.
        for (int k = 0; k < 6000; ++k)
            file +=
                txtMove("101", "150124", QByteArray::number(k + 1).rightJustified(18, '0').constData()) + eol;
        const QString path = dir.filePath(QStringLiteral("big.txt"));
        QFile f(path);
        // The same path serves all three line breaks, so the previous content is cut off first.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(file);
        // Closed before the reader opens the path, or the tail could still be in the buffer.
        f.close();
        // First the bytes in memory, then the file on disk; both must give the same records.
        for (const ExtratoArquivo& e : {leExtratoTxt(file), leArquivoTxt(path)}) {
            ASSERT_EQ(e.movimentos.size(), 6000u);
            for (size_t k = 0; k < e.movimentos.size(); ++k) {
                // ASSERT rather than EXPECT: one slip would shift the rest and report thousands of
                // failures.
                ASSERT_EQ(e.movimentos[k].linha, qint64(k) + 2);
                ASSERT_EQ(e.movimentos[k].valor.cents, qint64(k) + 1);
            }
            // Category 101 is a debit, so the debits are the sum of 1 to 6000, which is 18003000.
            EXPECT_EQ(e.totalDebitos.cents, qint64(6000) * 6001 / 2);
        }
        // A callback gets the same records, the totals already known.
        qsizetype vistos = 0;
        // The total is checked at every call, the first included, so the whole file has to be
        // summed before any movement is handed out.
        leArquivoTxt(path, [&](const ExtratoArquivo& cabecalho, const MovimentoArquivo& m) {
            EXPECT_EQ(cabecalho.totalDebitos.cents, qint64(6000) * 6001 / 2);
            EXPECT_EQ(m.linha, vistos + 2);
            ++vistos;
        });
        // Needed because the checks inside the callback say nothing if it is not called, or is
        // called too few times.
        EXPECT_EQ(vistos, 6000);
    }
}
