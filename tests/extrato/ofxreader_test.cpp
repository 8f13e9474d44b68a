// Behaviour of the OFX reader: value rules, the fixed-order and free-order transaction walks,
// balances, encodings and the ways a file can fail.
#include "extrato/ofx/kzofxreader.h"
#include "extrato/ofx/ofxsource.h"
#include "extrato/ofx/readererror.h"
#include "extrato/ofx/textutil.h"
#include "extrato/ofx/windows1252.h"
#include "ofxtestutil.h"

#include <QBuffer>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

using namespace vorta::extrato;
using namespace vorta::extrato::test;

namespace {

// The children must end in a line break of their own, otherwise the closing tag lands on the last
// child's line and that value is no longer open-ended.
QByteArray trn(const QByteArray& children) {
    return "<STMTTRN>\n" + children + "</STMTTRN>\n";
}

// A transaction with every line the fixed-order walk reads, so that it does not eat the next one,
// and an identifier of its own (a statement refuses one twice).
QByteArray fullTrn(const char* type, const char* date, const char* amount) {
    // The counter lives as long as the test program, so identifiers stay unique across calls but
    // do not start at T1 in each test. No test may rely on a particular number.
    static int serial = 0;
    // The children follow the order of the fixed walk. The one-letter memo also serves as a
    // marker: the character set tests replace <MEMO>M with their own text.
    return trn(QByteArray("<TRNTYPE>") + type + "\n<DTPOSTED>" + date + "\n<TRNAMT>" + amount + "\n<FITID>T" +
               QByteArray::number(++serial) + "\n<MEMO>M\n");
}

// The mojibake a UTF-8 text becomes when read as Windows-1252.
QString asReadAnsi(const char* utf8) {
    // Each byte of a multi-byte character becomes a character of its own: é is C3 A9 in UTF-8 and
    // comes back as the two characters Ã and ©.
    return decodeWindows1252(QByteArray(utf8));
}

} // namespace

TEST(OfxPrimitives, StrPosCountsOverlappingOccurrences) {
    // Positions count from 1 and 0 means not found. AA occurs in AAAA at 1, 2 and 3, because the
    // search moves on by one character and not by the length of the needle, so a fourth occurrence
    // gives 0. An occurrence number of 0 and an empty needle give 0 as well.
    struct Case {
        const char* needle;
        const char* hay;
        int n;
        int expected;
    } cases[] = {
        {"C", "XXXCCCCCCD", 1, 4}, {"C", "XXXCCCCCCD", 3, 6}, {"D", "XXXCCCCCCD", 1, 10},
        {"D", "XXXC", 1, 0},       {"AA", "AAAA", 2, 2},      {"AA", "AAAA", 3, 3},
        {"AA", "AAAA", 4, 0},      {"C", "CCC", 0, 0},        {"", "CCC", 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TKZOFXReader::StrPos(QString::fromUtf8(c.needle), QString::fromUtf8(c.hay), c.n),
                  c.expected)
            << c.needle << " in " << c.hay << " #" << c.n;
}

TEST(OfxPrimitives, FormataStringUndoesUtf8ReadAsAnsiOnlyWhenAsked) {
    // The repair turns the text back into Windows-1252 bytes and reads those as UTF-8, and it must
    // give the input back when either half fails. JOSÉ that is already right becomes a lone C9,
    // which is not valid UTF-8; Ł has no Windows-1252 byte at all. The format name matches with or
    // without its dash and in either case.
    struct Case {
        QString format;
        QString input;
        QString expected;
    } cases[] = {
        {"UTF-8", asReadAnsi("JOSÉ GONÇALVES"), QString::fromUtf8("JOSÉ GONÇALVES")},
        {"utf8", asReadAnsi("AÇOUGUE SÃO JOÃO"), QString::fromUtf8("AÇOUGUE SÃO JOÃO")},
        // "Á" is C3 81: 0x81 must survive the round trip through the code page.
        {"UTF-8", asReadAnsi("ÁGUA"), QString::fromUtf8("ÁGUA")},
        {"USASCII", asReadAnsi("JOSÉ"), asReadAnsi("JOSÉ")},
        {"", asReadAnsi("JOSÉ"), asReadAnsi("JOSÉ")},
        // Already right, or not representable: the text is not damaged.
        {"UTF-8", QString::fromUtf8("JOSÉ"), QString::fromUtf8("JOSÉ")},
        {"UTF-8", QString::fromUtf8("ŁÓDŹ"), QString::fromUtf8("ŁÓDŹ")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TKZOFXReader::FormataString(c.format, c.input), c.expected) << c.format.toStdString();
}

TEST(OfxValues, AmountsAcceptEitherDecimalSeparatorButNotBoth) {
    // One point or one comma is the decimal separator, whichever it is; a value with both is an
    // error, since the reader does not guess which one marks thousands. Blanks around a closed
    // value are dropped but blanks inside it are not, and an exponent is accepted, so 1e2 is 10000
    // cents.
    struct Case {
        const char* line;
        std::optional<qint64> cents; // nullopt: conversion error
        bool exact = true;
    } cases[] = {
        {"<TRNAMT>-150.25", -15025},
        {"<TRNAMT>-150,25", -15025},
        {"<TRNAMT>-150.25</TRNAMT>", -15025},
        {"<TRNAMT> 35.5 </TRNAMT>", 3550},
        {"<TRNAMT>+200", 20000},
        {"<TRNAMT>1e2", 10000},
        {"<TRNAMT>10.125", 1013, false},
        {"<TRNAMT>1.234,56", std::nullopt},
        {"<TRNAMT>1,234.56", std::nullopt},
        {"<TRNAMT>12 34", std::nullopt},
        {"<TRNAMT>R$ 10,00", std::nullopt},
        {"<TRNAMT>", std::nullopt},
        {"<TRNAMT>-", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const QByteArray file = ofxFile(
            "1", trn("<TRNTYPE>DEBIT\n<DTPOSTED>20240115\n" + QByteArray(c.line) + "\n<FITID>1\n<MEMO>X\n"));
        if (!c.cents) {
            // The reader stands outside the try block because its contents are checked after the
            // exception.
            TKZOFXReader reader;
            try {
                reader.ProcessContent(file, {}, 0);
                ADD_FAILURE() << "accepted";
            } catch (const ReaderError& e) {
                EXPECT_EQ(e.line(), 19);
                EXPECT_TRUE(e.message().contains(QStringLiteral("não é um valor válido")));
            }
            // The transaction met so far stays.
            EXPECT_EQ(reader.Count(), 1);
            continue;
        }
        const OfxRun run = readOfx(file);
        ASSERT_EQ(run.reader->Count(), 1);
        // The type of these transactions is DEBIT throughout, yet 35.5 gives +3550: the sign comes
        // from the amount alone.
        EXPECT_EQ(run.item(0).ValueCents, *c.cents);
        EXPECT_EQ(run.item(0).ValueExact, c.exact);
        // For 10.125 only the cents are rounded, to 1013. Value keeps the amount as written, so a
        // hundred times it is 1012.5, and ValueExact is what tells a caller that the two differ.
        EXPECT_DOUBLE_EQ(run.item(0).Value * 100, c.exact ? static_cast<double>(*c.cents) : 1012.5);
    }
}

TEST(OfxValues, PostingDateKeepsTheDayAndRejectsImpossibleOnes) {
    // The first eight characters are the date. Time and zone after them are ignored, so a zone of
    // -3 does not move the 15th to another day. The eight must form a real calendar date: 20240229
    // passes because 2024 is a leap year, 20230229 does not.
    struct Case {
        const char* value;
        QDate expected; // null: conversion error
    } cases[] = {
        {"20240115120000[-3:BRT]", QDate(2024, 1, 15)},
        {"20240115", QDate(2024, 1, 15)},
        {"20240229", QDate(2024, 2, 29)},
        // Seven digits would take the day from the next character: refused like six.
        {"2024011", QDate()},
        {"202402", QDate()},
        {"2026021 ", QDate()},
        {"20230229", QDate()},
        {"20241301", QDate()},
        {"00000000", QDate()},
        {"2024AB15", QDate()},
        {"", QDate()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const QByteArray file = ofxFile(
            "1", trn("<TRNTYPE>DEBIT\n<DTPOSTED>" + QByteArray(c.value) + "\n<TRNAMT>-1\n<FITID>1\n"));
        if (!c.expected.isValid()) {
            TKZOFXReader reader;
            EXPECT_THROW(reader.ProcessContent(file, {}, 0), ReaderError);
            continue;
        }
        EXPECT_EQ(readOfx(file).item(0).MovDate, c.expected);
    }
    // No date line at all leaves the date empty rather than failing.
    const OfxRun run = readOfx(ofxFile("1", trn("<TRNTYPE>DEBIT\n<MEMO>X\n<TRNAMT>-1\n<FITID>1\n")));
    EXPECT_TRUE(run.item(0).MovDate.isNull());
}

TEST(OfxValues, FitIdDropsDashesOnlyWhenClosedAndNegativeLooking) {
    // A closed value is trimmed first. If it then starts with a dash, all its dashes become blanks
    // and the ends are trimmed again: -12--3 gives 12 and 3 with two blanks between them. An
    // open-ended value keeps its dashes and its leading blanks and loses only the trailing ones.
    struct Case {
        const char* line;
        const char* expected;
    } cases[] = {
        {"<FITID>-2024-001</FITID>", "2024 001"},
        {"<FITID>-2024-001", "-2024-001"},
        {"<FITID>  ABC-1 </FITID>", "ABC-1"},
        {"<FITID> -12--3 </FITID>", "12  3"},
        {"<FITID>   77  ", "   77"},
    };
    for (const Case& c : cases) {
        const OfxRun run = readOfx(ofxFile(
            "1", trn("<TRNTYPE>DEBIT\n<DTPOSTED>20240115\n<TRNAMT>-1\n" + QByteArray(c.line) + "\n")));
        EXPECT_EQ(run.item(0).ID, QString::fromUtf8(c.expected)) << c.line;
    }
}

TEST(OfxAccount, MaskRebuildsNumberAndDigitWhicheverWayTheTagIsWritten) {
    // The mask is laid over the identifier position by position: X skips, C belongs to the number,
    // D is the digit. With XXXCCCCCCCD, 00030001234 loses its first three characters, takes
    // 3000123 from positions 4 to 10 and 4 from position 11, giving 3000123-4. Without a mask a
    // closed value keeps even its outer blanks.
    struct Case {
        const char* mask;
        const char* line;
        const char* expected;
    } cases[] = {
        {"CCCCCCD", "<ACCTID>1234567</ACCTID>", "123456-7"},
        {"", "<ACCTID>1234567</ACCTID>", "1234567"},
        {"XXXCCCCCCD", "<ACCTID>0001234567</ACCTID>", "123456-7"},
        {"XXXCCCCCCD", "<ACCTID>0001234567", "123456-7"},
        {"XXXCCCCCCCD", "<ACCTID>00030001234", "3000123-4"},
        {"XXXCCCCCCCD", "<ACCTID>00030001234</ACCTID>", "3000123-4"},
        // Without a D the identifier stays as cut.
        {"CCCC", "<ACCTID>0001234</ACCTID>", "0001234"},
        {"", "<ACCTID>45678-9", "45678-9"},
        {"", "<ACCTID> 45678-9 </ACCTID>", " 45678-9 "},
    };
    for (const Case& c : cases) {
        // The file holds no transaction and no statement blocks, so the account is read from its
        // own line alone.
        const QByteArray file = "<OFX>\n<BANKID>104\n" + QByteArray(c.line) + "\n</OFX>\n";
        EXPECT_EQ(readOfx(file, QString::fromUtf8(c.mask)).reader->AccountID, QString::fromUtf8(c.expected))
            << c.mask << " " << c.line;
    }
}

TEST(OfxAccount, MaskWithoutAccountStartOrWithDigitFirstIsRefused) {
    // A mask needs a C, and its D may not come before it. Letters count only in upper case, so
    // xxxcccd has no account start either. The message must quote the mask, as it is the caller's
    // setting and not the file that is wrong.
    for (const char* mask : {"XXXXXX", "DCCCCC", "xxxcccd"}) {
        TKZOFXReader reader;
        try {
            reader.ProcessContent("<OFX>\n<ACCTID>1234567\n</OFX>\n", QString::fromUtf8(mask), 0);
            ADD_FAILURE() << mask << " accepted";
        } catch (const ReaderError& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(mask))) << e.what();
        }
    }
}

TEST(OfxMemo, FixedEndCutsByCharacterPosition) {
    const QByteArray memo = "<MEMO>PIX RECEBIDO MARIA SOUZA  0000987654 OUTROS DADOS";
    // The last column kept is the given end minus two, counted from the start of the line: with 30
    // the text runs from column 7 to 28, which is 22 characters. The two blanks of indentation
    // push its start to column 9 and leave 20. An end of 0 turns the cut off, and an end that
    // falls inside the tag gives an empty memo.
    struct Case {
        QByteArray line;
        int end;
        QString expected;
    } cases[] = {
        // Columns 7 to 28.
        {memo, 30, "PIX RECEBIDO MARIA SOU"},
        {memo, 0, "PIX RECEBIDO MARIA SOUZA  0000987654 OUTROS DADOS"},
        // Indented: the cut starts after the tag and still ends at the fixed column.
        {"  " + memo, 30, "PIX RECEBIDO MARIA S"},
        // A closing tag wins over the fixed end.
        {"<MEMO>SAQUE</MEMO> 000123", 8, "SAQUE"},
        {memo, 5, ""},
    };
    for (const Case& c : cases) {
        const OfxRun run = readOfx(
            ofxFile("1", trn("<TRNTYPE>DEBIT\n<DTPOSTED>20240115\n<TRNAMT>-1\n<FITID>1\n" + c.line + "\n")),
            QString(), c.end);
        EXPECT_EQ(run.item(0).Desc, c.expected) << c.line.constData() << " end " << c.end;
    }
}

TEST(OfxMemo, FixedEndCountsCharactersOfAUtf8File) {
    const QByteArray file =
        "\xEF\xBB\xBF" + ofxFile("1", trn("<TRNTYPE>DEBIT\n<DTPOSTED>20240115\n<TRNAMT>-1\n"
                                          "<FITID>1\n<MEMO>ÁÉÍÓÚ67890\n"));
    // An end of 12 keeps columns 7 to 10, four characters. Each of these letters takes two bytes
    // in UTF-8, so a cut by bytes would return only two of them.
    EXPECT_EQ(readOfx(file, QString(), 12).item(0).Desc, QString::fromUtf8("ÁÉÍÓ"));
}

TEST(OfxFixedOrder, ReadsChildrenOnlyWhereExpected) {
    // The walk looks for type, date, user date, amount, identifier, check number, reference, name,
    // payee and memo, in that order. A line in the wrong place is passed over and not looked at
    // again: with the amount before the date, each sits in the other's place and both keep their
    // defaults, while the identifier lines up again. A reference read after a check number
    // overwrites it, so 111 becomes 222.
    struct Case {
        const char* name;
        QByteArray children;
        const char* type;
        QDate date;
        qint64 cents;
        const char* id;
        const char* document;
        const char* desc;
    } cases[] = {
        {"every field",
         "<TRNTYPE>DEBIT\n<DTPOSTED>20240115\n<TRNAMT>-10.00\n<FITID>F1\n<CHECKNUM>000123\n<NAME>JOAO\n<MEMO>"
         "PAGTO\n",
         "DEBIT", QDate(2024, 1, 15), -1000, "F1", "000123", "PAGTO"},
        // The memo is looked for right after the check number, the reference, the name and the payee.
        {"memo before name",
         "<TRNTYPE>DEBIT\n<DTPOSTED>20240115\n<TRNAMT>-10.00\n<FITID>F1\n<CHECKNUM>000123\n<MEMO>PAGTO\n<"
         "NAME>JOAO\n",
         "DEBIT", QDate(2024, 1, 15), -1000, "F1", "000123", "PAGTO"},
        {"memo before identifier is lost with it",
         "<TRNTYPE>DEBIT\n<DTPOSTED>20240115\n<TRNAMT>-10.00\n<MEMO>PAGTO\n<FITID>F1\n<CHECKNUM>000123\n",
         "DEBIT", QDate(2024, 1, 15), -1000, "", "", ""},
        {"user date skipped",
         "<TRNTYPE>CREDIT\n<DTPOSTED>20240115\n<DTUSER>20240114\n<TRNAMT>5\n<FITID>F2\n<MEMO>PIX\n", "CREDIT",
         QDate(2024, 1, 15), 500, "F2", "", "PIX"},
        {"refnum replaces checknum",
         "<TRNTYPE>DEBIT\n<DTPOSTED>20240115\n<TRNAMT>-1\n<FITID>F3\n<CHECKNUM>111\n<REFNUM>222\n<MEMO>M\n",
         "DEBIT", QDate(2024, 1, 15), -100, "F3", "222", "M"},
        {"refnum alone and payee",
         "<TRNTYPE>DEBIT\n<DTPOSTED>20240115\n<TRNAMT>-1\n<FITID>F4\n<REFNUM>333\n<NAME>N\n<PAYEEID>9\n<MEMO>"
         "M\n",
         "DEBIT", QDate(2024, 1, 15), -100, "F4", "333", "M"},
        {"amount before date loses both",
         "<TRNTYPE>DEBIT\n<TRNAMT>-1\n<DTPOSTED>20240115\n<FITID>F5\n<MEMO>M\n", "DEBIT", QDate(), 0, "F5",
         "", "M"},
        {"closing tags",
         "<TRNTYPE>DEBIT</TRNTYPE>\n<DTPOSTED>20240115</DTPOSTED>\n<TRNAMT>-2</TRNAMT>\n"
         "<FITID>F6</FITID>\n<CHECKNUM>7</CHECKNUM>\n<MEMO>TARIFA</MEMO>\n",
         "DEBIT", QDate(2024, 1, 15), -200, "F6", "7", "TARIFA"},
        // Tags are found without regard to case; only a closed value needs upper-case tags.
        {"lower-case tags", "<trntype>DEBIT\n<dtposted>20240115\n<trnamt>-3\n<fitid>F7\n<memo>m\n", "DEBIT",
         QDate(2024, 1, 15), -300, "F7", "", "m"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A second transaction checks that the walk resumes where the first ended.
        const OfxRun run = readOfx(ofxFile(
            "1", trn(c.children) +
                     trn("<TRNTYPE>CREDIT\n<DTPOSTED>20240116\n<TRNAMT>1\n<FITID>NEXT\n<MEMO>NEXT\n")));
        ASSERT_EQ(run.reader->Count(), 2);
        // The expected values of a lost field are the defaults: a null date, 0 cents and empty
        // texts. A failing row therefore shows whether a field was missed or misread.
        const TOFXItem& it = run.item(0);
        EXPECT_EQ(it.MovType, QLatin1String(c.type));
        EXPECT_EQ(it.MovDate, c.date);
        EXPECT_EQ(it.ValueCents, c.cents);
        EXPECT_EQ(it.ID, QLatin1String(c.id));
        EXPECT_EQ(it.Document, QLatin1String(c.document));
        EXPECT_EQ(it.Desc, QLatin1String(c.desc));
        EXPECT_EQ(run.item(1).ID, QLatin1String("NEXT"));
        EXPECT_EQ(run.item(1).Desc, QLatin1String("NEXT"));
    }
}

// One statement as a bank writes it, one tag per line: the reading every other form is held to.
QList<QByteArray> statementLines(const QByteArray& bank, const QList<QByteArray>& firstChildren) {
    // The lines carry no line break, so that each layout can join them in its own way. The list
    // stops right after the first <STMTTRN>, whose children the caller supplies.
    QList<QByteArray> l = {
        "<OFX>",           "<SIGNONMSGSRSV1>", "<SONRS>",           "<STATUS>",
        "<CODE>0",         "<SEVERITY>INFO",   "</STATUS>",         "<DTSERVER>20260210120000[-3:BRT]",
        "<LANGUAGE>POR",   "</SONRS>",         "</SIGNONMSGSRSV1>", "<BANKMSGSRSV1>",
        "<STMTTRNRS>",     "<TRNUID>1",        "<STMTRS>",          "<CURDEF>BRL",
        "<BANKACCTFROM>",  "<BANKID>" + bank,  "<ACCTID>56789-0",   "<ACCTTYPE>CHECKING",
        "</BANKACCTFROM>", "<BANKTRANLIST>",   "<DTSTART>20260201", "<DTEND>20260210",
        "<STMTTRN>"};
    // Only the children of the first transaction vary. The second one is fixed, so it shows
    // whether the walk found its way out of the first.
    l += firstChildren;
    l += {"</STMTTRN>",      "<STMTTRN>",   "<TRNTYPE>CREDIT",    "<DTPOSTED>20260203",
          "<TRNAMT>5.00",    "<FITID>A2",   "<MEMO>PIX RECEBIDO", "</STMTTRN>",
          "</BANKTRANLIST>", "<LEDGERBAL>", "<BALAMT>95.00",      "<DTASOF>20260210",
          "</LEDGERBAL>",    "</STMTRS>",   "</STMTTRNRS>",       "</BANKMSGSRSV1>",
          "</OFX>"};
    return l;
}

// The header ends in an empty line, so a body can be appended directly, even one that has no line
// breaks of its own.
const QByteArray kSgmlHeader = "OFXHEADER:100\nDATA:OFXSGML\nVERSION:102\nSECURITY:NONE\nENCODING:USASCII\n"
                               "CHARSET:1252\nCOMPRESSION:NONE\nOLDFILEUID:NONE\nNEWFILEUID:NONE\n\n";
const QByteArray kXmlHeader = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n<?OFX "
                              "OFXHEADER=\"200\" VERSION=\"211\" SECURITY=\"NONE\" OLDFILEUID=\"NONE\" "
                              "NEWFILEUID=\"NONE\"?>\n";

// The same lines as XML: every element with a value gets its closing tag.
QList<QByteArray> asXml(QList<QByteArray> lines) {
    // The list is passed by value, so the closing tags go into a copy and the caller's lines stay
    // as they were.
    for (QByteArray& l : lines) {
        const qsizetype gt = l.indexOf('>');
        // For <CODE>0 the bracket is at index 5 and the line has 7 characters, so CODE is cut out
        // and </CODE> appended. For <OFX> the bracket is the last character and nothing follows
        // it, so containers stay as they are, as do lines that are closing tags already.
        if (!l.startsWith("</") && gt + 1 < l.size()) l += "</" + l.mid(1, gt - 1) + ">";
    }
    return lines;
}

TEST(OfxLayouts, OtherOrdersAndFilesWithoutLineBreaksReadAsOneTagPerLine) {
    // This order is the one the fixed walk expects. The three lists after it hold the same values
    // and differ only in extra dates and in the place of the identifier.
    const QList<QByteArray> standard = {"<TRNTYPE>DEBIT", "<DTPOSTED>20260202", "<TRNAMT>-10.00",
                                        "<FITID>A1",      "<REFNUM>123",        "<MEMO>TARIFA"};
    const QList<QByteArray> otherDates = {"<TRNTYPE>DEBIT",    "<DTPOSTED>20260202", "<DTUSER>20260201",
                                          "<DTAVAIL>20260202", "<TRNAMT>-10.00",     "<FITID>A1",
                                          "<REFNUM>123",       "<MEMO>TARIFA"};
    const QList<QByteArray> idFirst = {"<TRNTYPE>DEBIT", "<DTPOSTED>20260202", "<FITID>A1",
                                       "<TRNAMT>-10.00", "<REFNUM>123",        "<MEMO>TARIFA"};
    const QList<QByteArray> both = {"<TRNTYPE>DEBIT", "<DTPOSTED>20260202", "<DTUSER>20260201", "<FITID>A1",
                                    "<TRNAMT>-10.00", "<REFNUM>123",        "<MEMO>TARIFA"};
    // The two banks take different walks: 001 reads in fixed order, 021 is bank 21 and reads in
    // free order. Each layout has to work in both.
    for (const QByteArray& bank : {QByteArray("001"), QByteArray("021")}) {
        const QByteArray reference = kSgmlHeader + statementLines(bank, standard).join('\n') + '\n';
        // The plain file is checked against literal values first. Without that, two readings that
        // fail in the same way would still compare equal.
        const OfxRun expected = readOfx(reference);
        ASSERT_EQ(expected.reader->Count(), 2);
        EXPECT_EQ(expected.item(0).ValueCents, -1000);
        EXPECT_EQ(expected.item(0).ID, QLatin1String("A1"));
        EXPECT_EQ(expected.item(0).Document, QLatin1String("123"));
        EXPECT_EQ(expected.item(0).Desc, QLatin1String("TARIFA"));
        const QList<QByteArray> xmlLines = asXml(statementLines(bank, standard));
        // In some rows the header's line breaks are replaced too, so header and body share one
        // line and <OFX> is found in the middle of it. Breaking up lines must also cope with
        // blanks or indentation between the tags.
        struct Case {
            const char* name;
            QByteArray file;
        } cases[] = {
            {"user and availability dates before the amount",
             kSgmlHeader + statementLines(bank, otherDates).join('\n')},
            {"identifier before the amount", kSgmlHeader + statementLines(bank, idFirst).join('\n')},
            {"a date and the identifier before the amount",
             kSgmlHeader + statementLines(bank, both).join('\n')},
            {"SGML body on one line", kSgmlHeader + statementLines(bank, standard).join(QByteArray())},
            {"SGML on one line, CR LF at its end", QByteArray(kSgmlHeader).replace('\n', ' ') +
                                                       statementLines(bank, standard).join(QByteArray()) +
                                                       "\r\n"},
            {"SGML with blanks between the tags", kSgmlHeader + statementLines(bank, idFirst).join("  ")},
            {"XML one element per line, indented", kXmlHeader + xmlLines.join("\n    ")},
            {"XML without line breaks",
             QByteArray(kXmlHeader).replace('\n', QByteArray()) + xmlLines.join(QByteArray())},
            {"XML with the other orders on one line",
             QByteArray(kXmlHeader).replace('\n', QByteArray()) +
                 asXml(statementLines(bank, both)).join(QByteArray())},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " bank " + bank.toStdString());
            const OfxRun run = readOfx(c.file);
            EXPECT_TRUE(run.ok);
            EXPECT_TRUE(run.reader->Complete);
            EXPECT_EQ(run.reader->BankID, expected.reader->BankID);
            EXPECT_EQ(run.reader->AccountID, expected.reader->AccountID);
            // The balances are compared with the reference of the same bank because the banks
            // differ. Bank 21 takes 9500 cents from LEDGERBAL, subtracts the movements of -1000
            // and 500 and starts at 10000. Bank 1 has no <LEDGER> line here, so it ends at 0 and
            // starts at 500.
            EXPECT_EQ(run.reader->FinalBalanceCents, expected.reader->FinalBalanceCents);
            EXPECT_EQ(run.reader->InitialBalanceCents, expected.reader->InitialBalanceCents);
            ASSERT_EQ(run.reader->Count(), 2);
            for (qsizetype i = 0; i < 2; ++i) {
                EXPECT_TRUE(run.item(i).HasValue) << i;
                EXPECT_EQ(run.item(i).MovType, expected.item(i).MovType) << i;
                EXPECT_EQ(run.item(i).MovDate, expected.item(i).MovDate) << i;
                EXPECT_EQ(run.item(i).ValueCents, expected.item(i).ValueCents) << i;
                EXPECT_EQ(run.item(i).ID, expected.item(i).ID) << i;
                EXPECT_EQ(run.item(i).Document, expected.item(i).Document) << i;
                EXPECT_EQ(run.item(i).Desc, expected.item(i).Desc) << i;
            }
        }
    }
}

// A file is one statement document: what would be written twice, or lost, is refused, naming the
// line where it shows and the line it clashes with.
TEST(OfxDocument, WhatIsNotOneWholeStatementIsRefusedNamingItsLines) {
    // ofxFile puts the first body line on line 16 and </OFX> five lines after the body: line 34 here.
    const QByteArray one =
        ofxFile("1", trn("<TRNTYPE>DEBIT\n<DTPOSTED>20260202\n<TRNAMT>-10.00\n<FITID>A1\n"
                         "<MEMO>SAQUE\n") +
                         trn("<TRNTYPE>CREDIT\n<DTPOSTED>20260203\n<TRNAMT>5.00\n<FITID>A2\n"
                             "<MEMO>PIX\n"));
    const QByteArray bank21 =
        ofxFile("21", trn("<TRNTYPE>DEBIT\n<DTPOSTED>20260202\n<TRNAMT>-10.00\n<FITID>A1\n"
                          "</STMTTRN>\n<STMTTRN>\n<TRNAMT>3\n<FITID>A1\n"));
    struct Case {
        const char* name;
        QByteArray file;
        qint64 line;
        const char* says;
    } cases[] = {
        {"a transaction after </OFX>", one + trn("<TRNTYPE>CREDIT\n<DTPOSTED>20260203\n<TRNAMT>777.00\n"), 35,
         "depois do fim do documento (</OFX>, na linha 34)"},
        {"the document twice", one + one, 35, "depois do fim do documento (</OFX>, na linha 34)"},
        {"text after </OFX> on its line", QByteArray(one).replace("</OFX>", "</OFX> FIM"), 34,
         "depois do fim do documento (</OFX>) nesta linha"},
        {"a FITID twice", QByteArray(one).replace("<FITID>A2", "<FITID>A1"), 27,
         "FITID \"A1\" se repete no extrato: já aparece na linha 20"},
        {"a FITID twice, bank 21", bank21, 24, "FITID \"A1\" se repete no extrato: já aparece na linha 20"},
        {"a transaction inside the lines of another",
         ofxFile("1", "<STMTTRN>\n<TRNTYPE>DEBIT\n<DTPOSTED>20260202\n<TRNAMT>-1\n<FITID>X1\n" +
                          trn("<TRNTYPE>CREDIT\n<DTPOSTED>20260202\n<TRNAMT>7\n<FITID>X2\n<MEMO>DENTRO\n") +
                          "<MEMO>FORA\n</STMTTRN>\n"),
         21, "começa dentro da transação aberta na linha 16"},
        {"a transaction after the children of another",
         ofxFile("1", "<STMTTRN>\n<TRNTYPE>DEBIT\n<DTPOSTED>20260202\n<TRNAMT>-1\n<FITID>X1\n<MEMO>FORA\n" +
                          trn("<TRNTYPE>CREDIT\n<DTPOSTED>20260202\n<TRNAMT>7\n<FITID>X2\n<MEMO>DENTRO\n") +
                          "</STMTTRN>\n"),
         22, "começa dentro da transação aberta na linha 16"},
        {"a transaction inside another, bank 21",
         ofxFile("21", "<STMTTRN>\n<TRNTYPE>DEBIT\n" + trn("<TRNAMT>7\n") + "<TRNAMT>-1\n</STMTTRN>\n"), 18,
         "começa dentro da transação aberta na linha 16"},
        {"a document on one line, then another", QByteArray(one).replace('\n', QByteArray()) + "\n" + one, 2,
         "depois do fim do documento"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TKZOFXReader reader;
        try {
            reader.ProcessContent(c.file, {}, 0);
            ADD_FAILURE() << "accepted";
        } catch (const ReaderError& e) {
            EXPECT_EQ(e.line(), c.line);
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.says))) << e.message().toStdString();
        }
    }

    // What a file may have: blanks and the DOS end-of-file byte after </OFX>, the same FITID in two
    // statements, and transactions that never close.
    EXPECT_EQ(readOfx(one + "\n  \t\r\n\x1A").reader->Count(), 2);
    // Both statements have the FITID A1. Identifiers need to be unique only within one statement,
    // so the two transactions of the first and the one of the second are all kept.
    QByteArray twoStatements = one;
    twoStatements.replace("</STMTRS>\n", "</STMTRS>\n<STMTRS>\n<BANKTRANLIST>\n" +
                                             trn("<TRNTYPE>DEBIT\n<DTPOSTED>20260204\n<TRNAMT>-2\n<FITID>A1\n"
                                                 "<MEMO>OUTRA CONTA\n") +
                                             "</BANKTRANLIST>\n</STMTRS>\n");
    EXPECT_EQ(readOfx(twoStatements).reader->Count(), 3);
    // With no closing tag at all, the second <STMTTRN> simply starts the next transaction. The
    // nested cases above are refused although they open in the same way, because there closing
    // tags for both transactions follow.
    const OfxRun unclosed = readOfx(QByteArray(one).replace("</STMTTRN>\n", ""));
    ASSERT_EQ(unclosed.reader->Count(), 2);
    EXPECT_EQ(unclosed.item(1).ValueCents, 500);
}

TEST(OfxFreeOrder, Bank21TakesChildrenInAnyOrder) {
    // The bank is written as 021 and still selects the free-order walk, since it is compared as a
    // number. The value rules are the same as in the fixed order: the closed -9-1 loses its dashes
    // and 12,34 is 1234 cents. The second transaction lacks several children, which must not make
    // the walk run past its end.
    const OfxRun run =
        readOfx(ofxFile("021", trn("<MEMO>PIX RECEBIDO</MEMO>\n<FITID>-9-1</FITID>\n<TRNAMT>12,34\n"
                                   "<DTPOSTED>20240201\n<REFNUM>55\n<TRNTYPE>CREDIT\n") +
                                   trn("<TRNTYPE>DEBIT\n<DTPOSTED>20240202\n<TRNAMT>-1\n")));
    EXPECT_EQ(run.reader->BankID, 21);
    ASSERT_EQ(run.reader->Count(), 2);
    const TOFXItem& it = run.item(0);
    EXPECT_EQ(it.MovType, QLatin1String("CREDIT"));
    EXPECT_EQ(it.MovDate, QDate(2024, 2, 1));
    EXPECT_EQ(it.ValueCents, 1234);
    EXPECT_EQ(it.ID, QLatin1String("9 1"));
    EXPECT_EQ(it.Document, QLatin1String("55"));
    EXPECT_EQ(it.Desc, QLatin1String("PIX RECEBIDO"));
    EXPECT_EQ(run.item(1).MovDate, QDate(2024, 2, 2));
}

TEST(OfxFreeOrder, LineAfterChecknumNameOrPayeeIsNeverExamined) {
    // Each of these tags uses up the line behind it without looking at it. The amount sits there
    // and stays 0, while the memo one line further on is read again.
    for (const char* skipper : {"<CHECKNUM>77", "<NAME>FULANO", "<PAYEEID>3"}) {
        const OfxRun run = readOfx(
            ofxFile("21", trn("<TRNTYPE>DEBIT\n" + QByteArray(skipper) + "\n<TRNAMT>-9\n<MEMO>M</MEMO>\n")));
        EXPECT_EQ(run.item(0).ValueCents, 0) << skipper;
        EXPECT_EQ(run.item(0).Desc, QLatin1String("M")) << skipper;
    }
    // The other dates often come right before the amount: the line after them is examined.
    for (const char* date : {"<DTUSER>20240101", "<DTAVAIL>20240101"}) {
        const OfxRun run = readOfx(
            ofxFile("21", trn("<TRNTYPE>DEBIT\n" + QByteArray(date) + "\n<TRNAMT>-9\n<MEMO>M</MEMO>\n")));
        EXPECT_EQ(run.item(0).ValueCents, -900) << date;
        EXPECT_EQ(run.item(0).Desc, QLatin1String("M")) << date;
    }
}

TEST(OfxFreeOrder, StopsAfterEightExaminedLines) {
    // Eight filler lines: the memo on the ninth is left to the main walk, which ignores it.
    QByteArray children = "<TRNTYPE>DEBIT\n";
    // The type line counts as well: one plus seven fillers makes the eight lines examined, so the
    // memo comes ninth and is lost.
    for (int k = 0; k < 7; ++k)
        children += "<SIC>1\n";
    const OfxRun late = readOfx(ofxFile("21", trn(children + "<MEMO>TARDE</MEMO>\n")));
    EXPECT_EQ(late.item(0).MovType, QLatin1String("DEBIT"));
    EXPECT_EQ(late.item(0).Desc, QString());
    // With six fillers the memo is the eighth line, the last one the walk still examines.
    const OfxRun inTime = readOfx(ofxFile(
        "21", trn("<TRNTYPE>DEBIT\n" + QByteArray("<SIC>1\n").repeated(6) + "<MEMO>A TEMPO</MEMO>\n")));
    EXPECT_EQ(inTime.item(0).Desc, QLatin1String("A TEMPO"));
}

// A file whose bytes are UTF-8 is read as UTF-8, every memo right for every bank; the repair of
// bank 21 serves only a file that is not UTF-8 as a whole, and never touches text read as UTF-8.
TEST(OfxFreeOrder, Utf8TextReadAsUtf8AndRepairedOnlyInAWindows1252File) {
    const QByteArray utf8Memo = "PIX RECEBIDO JOSÉ";
    // The same memo is written once closed and once open-ended, because the repair treats the two
    // forms differently.
    const QByteArray body = trn("<TRNTYPE>CREDIT\n<MEMO>" + utf8Memo + "</MEMO>\n") +
                            trn("<TRNTYPE>CREDIT\n<MEMO>" + utf8Memo + "\n");
    const OfxRun plain = readOfx(ofxFile("21", body, "UTF-8"));
    // FormatLing repeats what the header says, while FileCharset is what the bytes turned out to
    // be. The two agree here, but they part in the mixed file below.
    EXPECT_EQ(plain.reader->FormatLing, QLatin1String("UTF-8"));
    EXPECT_EQ(plain.reader->FileCharset, QLatin1String("utf-8"));
    EXPECT_EQ(plain.item(0).Desc, QString::fromUtf8(utf8Memo));
    EXPECT_EQ(plain.item(1).Desc, QString::fromUtf8(utf8Memo));
    EXPECT_EQ(readOfx(ofxFile("1",
                              trn("<TRNTYPE>C\n<DTPOSTED>20240101\n<TRNAMT>1\n<FITID>1\n<MEMO>" + utf8Memo +
                                  "</MEMO>\n"),
                              "UTF-8"))
                  .item(0)
                  .Desc,
              QString::fromUtf8(utf8Memo));

    // One Windows-1252 byte elsewhere makes the file Windows-1252: then bank 21 repairs the closed
    // and the fixed-end memo, keeps the open-ended one as read, and other banks never repair.
    const QByteArray mixed = body + trn("<TRNTYPE>CREDIT\n<MEMO>CAF\xC9\n");
    const OfxRun ansi = readOfx(ofxFile("21", mixed, "UTF-8"));
    EXPECT_EQ(ansi.reader->FileCharset, QLatin1String("windows-1252"));
    EXPECT_EQ(ansi.item(0).Desc, QString::fromUtf8(utf8Memo));
    EXPECT_EQ(ansi.item(1).Desc, asReadAnsi(utf8Memo));
    EXPECT_EQ(ansi.item(2).Desc, QString::fromUtf8("CAFÉ"));
    // Read as Windows-1252 the line is 24 characters long, as É has become two. An end of 40 is
    // far beyond that and cuts nothing off, so the only effect of the setting is that the
    // open-ended memo is now repaired.
    const OfxRun fixedEnd = readOfx(ofxFile("21", mixed, "UTF-8"), QString(), 40);
    EXPECT_EQ(fixedEnd.item(1).Desc, QString::fromUtf8(utf8Memo));
    // The odd byte sits in the type of a second transaction. It turns the file into Windows-1252
    // without touching the memo under test.
    EXPECT_EQ(readOfx(ofxFile("1",
                              trn("<TRNTYPE>C\n<DTPOSTED>20240101\n<TRNAMT>1\n<FITID>1\n<MEMO>" + utf8Memo +
                                  "</MEMO>\n") +
                                  fullTrn("C\xC9", "20240101", "1"),
                              "UTF-8"))
                  .item(0)
                  .Desc,
              asReadAnsi(utf8Memo));
}

TEST(OfxBalances, InitialBalanceIsLedgerMinusTheMovements) {
    // Full transactions: the fixed-order walk reads up to the memo line whatever it finds.
    const OfxRun other = readOfx(ofxFile("1", "<LEDGER>1000.00\n" + fullTrn("C", "20240101", "200.00") +
                                                  fullTrn("D", "20240101", "-50.00")));
    ASSERT_EQ(other.reader->Count(), 2);
    EXPECT_EQ(other.reader->FinalBalanceCents, 100000);
    EXPECT_EQ(other.reader->InitialBalanceCents, 85000);
    EXPECT_DOUBLE_EQ(other.reader->InitialBalance, 850.0);

    // LEDGERBAL counts for bank 21 only.
    const QByteArray ledgerBal = "<LEDGERBAL>\n<BALAMT>1000.00\n<DTASOF>20240131\n</LEDGERBAL>\n";
    // One movement of 20000 cents is enough to tell the banks apart: bank 21 starts from 100000
    // and gets 80000, bank 1 starts from 0 and gets -20000.
    const QByteArray moves = trn("<TRNTYPE>C\n<DTPOSTED>20240101\n<TRNAMT>200.00\n");
    EXPECT_EQ(readOfx(ofxFile("21", moves + ledgerBal)).reader->InitialBalanceCents, 80000);
    EXPECT_EQ(readOfx(ofxFile("1", moves + ledgerBal)).reader->FinalBalanceCents, 0);
    EXPECT_EQ(readOfx(ofxFile("1", moves + ledgerBal)).reader->InitialBalanceCents, -20000);
}

// The closing balances as the statement states them, for every bank's order; a balance that does
// not read is unknown, never a reason to refuse the file.
TEST(OfxBalances, StatedLedgerAndAvailableBalances) {
    const QByteArray moves = fullTrn("C", "20240101", "200.00");
    // These balances are kept apart from FinalBalance, so bank 1 has them as well. Amount and date
    // are read independently: with abc as the amount the balance is unknown and 0 cents, yet its
    // date stays. An amount of 1.001 is unknown rather than rounded, unlike a transaction's
    // amount, and a <BALAMT> outside a block counts for nothing.
    struct Case {
        const char* name;
        QByteArray bank;
        QByteArray balances;
        bool ledger;
        qint64 ledgerCents;
        QDate ledgerDate;
        bool avail;
        qint64 availCents;
    } cases[] = {
        {"ledger and available", "1",
         "<LEDGERBAL>\n<BALAMT>1234.56\n<DTASOF>20240131120000[-3:BRT]\n</LEDGERBAL>\n"
         "<AVAILBAL>\n<BALAMT>-10,5\n<DTASOF>20240131\n</AVAILBAL>\n",
         true, 123456, QDate(2024, 1, 31), true, -1050},
        {"on one line, closing tags", "1",
         "<LEDGERBAL><BALAMT>7.00</BALAMT><DTASOF>20240130</DTASOF></LEDGERBAL>\n", true, 700,
         QDate(2024, 1, 30), false, 0},
        {"bank 21, date first", "21", "<LEDGERBAL>\n<DTASOF>20240129\n<BALAMT>99.99\n</LEDGERBAL>\n", true,
         9999, QDate(2024, 1, 29), false, 0},
        {"amount that does not read", "1", "<LEDGERBAL>\n<BALAMT>abc\n<DTASOF>20240131\n</LEDGERBAL>\n",
         false, 0, QDate(2024, 1, 31), false, 0},
        {"finer than cents", "1", "<LEDGERBAL>\n<BALAMT>1.001\n</LEDGERBAL>\n", false, 0, QDate(), false, 0},
        {"amount outside a balance block", "1", "<BALAMT>5.00\n", false, 0, QDate(), false, 0},
        {"none", "1", "", false, 0, QDate(), false, 0},
    };
    for (const Case& c : cases) {
        const OfxRun run = readOfx(ofxFile(c.bank, moves + c.balances));
        ASSERT_TRUE(run.ok) << c.name;
        ASSERT_EQ(run.reader->Count(), 1) << c.name;
        EXPECT_EQ(run.reader->LedgerBalance.Known, c.ledger) << c.name;
        EXPECT_EQ(run.reader->LedgerBalance.Cents, c.ledgerCents) << c.name;
        EXPECT_EQ(run.reader->LedgerBalance.AsOf, c.ledgerDate) << c.name;
        EXPECT_EQ(run.reader->AvailBalance.Known, c.avail) << c.name;
        EXPECT_EQ(run.reader->AvailBalance.Cents, c.availCents) << c.name;
    }
    // A second reading of a file without balances forgets the first one's.
    TKZOFXReader reader;
    // The first row states both balances, so either of them would show if it were carried over
    // into the second reading.
    ASSERT_TRUE(reader.ProcessContent(ofxFile("1", moves + cases[0].balances), {}, 0));
    ASSERT_TRUE(reader.ProcessContent(ofxFile("1", moves), {}, 0));
    EXPECT_FALSE(reader.LedgerBalance.Known);
    EXPECT_FALSE(reader.AvailBalance.Known);
}

// 0.10 has no exact binary form, so adding it up ten thousand times as a double would leave a
// small error. Summed as cents it gives exactly 100000.
TEST(OfxBalances, ThousandsOfCentsDoNotDrift) {
    QByteArray body = "<LEDGER>0\n";
    for (int k = 0; k < 10000; ++k)
        body += fullTrn("C", "20240101", "0.10");
    const OfxRun run = readOfx(ofxFile("1", body));
    ASSERT_EQ(run.reader->Count(), 10000);
    EXPECT_TRUE(run.reader->InitialBalanceExact);
    EXPECT_EQ(run.reader->InitialBalanceCents, -100000);
    // This is an exact comparison on purpose: the double must be derived from the total in cents
    // and not added up on its own.
    EXPECT_EQ(run.reader->InitialBalance, -1000.0);
}

TEST(OfxFailures, FileEndingInsideATransactionIsAnError) {
    // The file has every child the fixed walk knows, the user date included, so that cutting it
    // line by line stops the walk at each of its steps.
    const QByteArray full =
        "<OFX>\n<BANKID>1\n<STMTTRN>\n<TRNTYPE>DEBIT\n<DTPOSTED>20240101\n<DTUSER>20240101\n"
        "<TRNAMT>-1\n<FITID>1\n<CHECKNUM>2\n<REFNUM>3\n<NAME>N\n<PAYEEID>P\n<MEMO>M\n";
    const QList<QByteArray> lines = full.split('\n');
    // Cut after the <STMTTRN> line and after each child but the memo.
    for (qsizetype keep = 3; keep < lines.size() - 1; ++keep) {
        const QByteArray cut = lines.mid(0, keep).join('\n') + '\n';
        TKZOFXReader reader;
        try {
            reader.ProcessContent(cut, {}, 0);
            ADD_FAILURE() << "accepted a file cut after line " << keep;
        } catch (const ReaderError& e) {
            EXPECT_EQ(e.line(), 3) << keep;
        }
        // The unfinished transaction is already in the list when the exception comes, so after a
        // failure the items must not be taken as a whole statement.
        EXPECT_EQ(reader.Count(), 1);
    }
    // For bank 21 only the closing tag ends a block. The last tail has both the amount and the
    // date of the balance and still fails without </LEDGERBAL>.
    for (const QByteArray& tail :
         {QByteArray("<STMTTRN>\n<TRNTYPE>D\n"), QByteArray("<LEDGERBAL>\n<BALAMT>1\n"),
          QByteArray("<LEDGERBAL>\n<BALAMT>1\n<DTASOF>2\n")}) {
        TKZOFXReader reader;
        EXPECT_THROW(reader.ProcessContent("<OFX>\n<BANKID>21\n" + tail, {}, 0), ReaderError)
            << tail.constData();
    }
}

TEST(OfxFailures, WithoutOfxLineOrFileThereIsNothing) {
    // Reading begins at <OFX>. Without it even the bank line is passed over, and the result is
    // false rather than an exception.
    const OfxRun noOfx = readOfx("<BANKID>1\n<STMTTRN>\n<TRNTYPE>D\n<DTPOSTED>20240101\n<TRNAMT>-1\n");
    EXPECT_FALSE(noOfx.ok);
    EXPECT_EQ(noOfx.reader->Count(), 0);
    EXPECT_EQ(noOfx.reader->BankID, 0);

    TKZOFXReader reader;
    reader.setOFXFile(QStringLiteral("/nonexistent/extrato.ofx"));
    EXPECT_FALSE(reader.Process({}, 0));
    const QTemporaryDir dir;
    // Setting a property by name also succeeds for a name the class never declared, as Qt then
    // adds a dynamic property. The getter on the next line shows that the declared one was
    // reached.
    reader.setProperty("OFXFile", dir.path());
    EXPECT_EQ(reader.OFXFile(), dir.path());
    // A directory exists but cannot be read as a file, so it has to end like the missing path
    // above: false and no exception.
    EXPECT_FALSE(reader.Process({}, 0));
    EXPECT_THROW(reader.Get(0), ReaderError);
}

TEST(OfxReader, SecondProcessClearsItemsButKeepsAccountValues) {
    const QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("a.ofx"));
    const QString second = dir.filePath(QStringLiteral("b.ofx"));
    {
        // The inner block ends the life of both files, which closes them and writes out their
        // buffers before the reader opens them.
        QFile f(first);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("ENCODING:UTF-8\n<OFX>\n<BANKID>341\n<ACCTID>45678-9\n<ACCTTYPE>CHECKING\n<LEDGER>10\n" +
                fullTrn("D", "20240101", "-1"));
        QFile g(second);
        ASSERT_TRUE(g.open(QIODevice::WriteOnly));
        // The second file has no header, bank, account or ledger line, so every account value seen
        // after it must come from the first.
        g.write("<OFX>\n" + fullTrn("C", "20240102", "2") + fullTrn("C", "20240103", "3"));
    }
    TKZOFXReader reader;
    reader.setOFXFile(first);
    ASSERT_TRUE(reader.Process({}, 0));
    ASSERT_EQ(reader.Count(), 1);
    reader.setOFXFile(second);
    ASSERT_TRUE(reader.Process({}, 0));
    EXPECT_EQ(reader.Count(), 2);
    EXPECT_EQ(reader.Get(1)->ValueCents, 300);
    EXPECT_THROW(reader.Get(2), ReaderError);
    EXPECT_THROW(reader.Get(-1), ReaderError);
    // Bank, account and final balance survive when a file does not state them, so a caller who
    // reuses a reader for another account would see the old ones. The kept 1000 cents also enter
    // the new calculation: 1000 - (200 + 300) = 500. FormatLing, by contrast, is cleared.
    EXPECT_EQ(reader.BankID, 341);
    EXPECT_EQ(reader.AccountID, QLatin1String("45678-9"));
    EXPECT_EQ(reader.AccountType, QLatin1String("CHECKING"));
    EXPECT_EQ(reader.FinalBalanceCents, 1000);
    EXPECT_EQ(reader.InitialBalanceCents, 500);
    EXPECT_EQ(reader.FormatLing, QString());
}

TEST(OfxEncodings, ByteOrderMarkAndLineBreaksGiveTheSameStatement) {
    // The euro sign is one byte, 80, in Windows-1252 and three in UTF-8, so a wrong choice of
    // character set cannot go unnoticed.
    const QString memo = QString::fromUtf8("PIX RECEBIDO JOSÉ CONCEIÇÃO €");
    const QByteArray body =
        "<OFX>\n<BANKID>1\n" + trn("<TRNTYPE>CREDIT\n<DTPOSTED>20240105\n<TRNAMT>1.5\n<FITID>1\n"
                                   "<MEMO>@\n");
    const auto withMemo = [&](const QByteArray& encodedMemo) {
        // replace changes the array it is called on, so it works on a copy and leaves the marker
        // in the body for the next encoding.
        QByteArray b = body;
        return b.replace("@", encodedMemo);
    };
    QByteArray ansi;
    // The encoding fails for text that Windows-1252 cannot hold. Stopping here keeps a bad memo
    // from looking like a fault of the reader.
    ASSERT_TRUE(encodeWindows1252(memo, ansi));
    // An encoder writes the byte order mark only at the start of its output, so each one is used
    // for a single text.
    QStringEncoder le(QStringConverter::Utf16LE, QStringEncoder::Flag::WriteBom);
    QStringEncoder be(QStringConverter::Utf16BE, QStringEncoder::Flag::WriteBom);
    const QString utf16Text = QString::fromUtf8(withMemo(memo.toUtf8()));
    struct Case {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"Windows-1252", withMemo(ansi)},
        {"UTF-8 with mark", "\xEF\xBB\xBF" + withMemo(memo.toUtf8())},
        {"UTF-16LE with mark", le.encode(utf16Text)},
        {"UTF-16BE with mark", be.encode(utf16Text)},
        {"CR LF", withMemo(ansi).replace("\n", "\r\n")},
        {"CR", withMemo(ansi).replace("\n", "\r")},
    };
    for (const Case& c : cases) {
        const OfxRun run = readOfx(c.bytes);
        ASSERT_EQ(run.reader->Count(), 1) << c.name;
        EXPECT_EQ(run.item(0).Desc, memo) << c.name;
        // The memo alone could be right in a file whose other lines are not, so the amount is
        // checked too: 1.5 gives 150 cents.
        EXPECT_EQ(run.item(0).ValueCents, 150) << c.name;
    }
}

// Bytes that are text in no character set the files use are refused, naming their line, from
// memory and from a file alike.
TEST(OfxEncodings, FilesThatAreNoTextAreRefusedNamingTheLine) {
    const QByteArray head = "OFXHEADER:100\nENCODING:USASCII\n\n<OFX>\n<BANKID>1\n";
    struct Case {
        const char* name;
        QByteArray bytes;
        qint64 line;
        const char* says;
    } cases[] = {
        {"broken UTF-8 after a UTF-8 mark", "\xEF\xBB\xBF" + head + "<MEMO>A\xC3Z\n</OFX>\n", 6,
         "não é UTF-8 válido"},
        {"UTF-16 without a mark", QByteArray("<\0O\0F\0X\0>\0\n\0", 12), 1, "caractere de controle"},
        {"binary",
         head +
             QByteArray("\x7F"
                        "ELF\x02\x01\x01\0\0",
                        9) +
             "\n</OFX>\n",
         6, "caractere de controle"},
        {"0x81, which Windows-1252 leaves undefined", head + "<MEMO>A\x81Z\n</OFX>\n", 6, "não define"},
        {"0x8D", head + "<MEMO>A\x8DZ\n</OFX>\n", 6, "não define"},
        {"0x8F", head + "<MEMO>A\x8FZ\n</OFX>\n", 6, "não define"},
        {"0x90", head + "<MEMO>A\x90Z\n</OFX>\n", 6, "não define"},
        {"0x9D", head + "<MEMO>A\x9DZ\n</OFX>\n", 6, "não define"},
    };
    const QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QStringLiteral("x.ofx"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.bytes);
        // Closing writes out the buffered bytes. Without it the reader could find the file empty
        // or cut short.
        f.close();
        TKZOFXReader fromFile;
        fromFile.setOFXFile(path);
        // The first pass reads the file and the second the same bytes from memory. Both have to
        // give the same line and message.
        for (int k = 0; k < 2; ++k) {
            try {
                TKZOFXReader inMemory;
                if (k == 0)
                    fromFile.Process({}, 0);
                else
                    inMemory.ProcessContent(c.bytes, {}, 0);
                ADD_FAILURE() << "accepted";
            } catch (const ReaderError& e) {
                EXPECT_EQ(e.line(), c.line);
                EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.says))) << e.message().toStdString();
            }
        }
    }
}

// The character set comes from the bytes, whatever the header says; the header's own is kept.
TEST(OfxEncodings, CharsetFoundFromTheBytes) {
    // Text is UTF-8 only if all its bytes fit: C7 followed by C3 does not, so AÇÃO written that
    // way is Windows-1252. Plain ASCII fits both and is reported as windows-1252. The replacement
    // works on a fresh transaction, so the rows do not affect each other.
    struct Case {
        const char* name;
        QByteArray file;
        const char* charset;
        const char* memo; // UTF-8
    } cases[] = {
        {"UTF-8 labelled USASCII and 1252",
         ofxFile("1", fullTrn("C", "20240101", "1").replace("<MEMO>M", "<MEMO>AÇÃO")), "utf-8", "AÇÃO"},
        {"real Windows-1252 with accents",
         ofxFile("1", fullTrn("C", "20240101", "1").replace("<MEMO>M", "<MEMO>A\xC7\xC3O")), "windows-1252",
         "AÇÃO"},
        {"UTF-8 with a mark",
         "\xEF\xBB\xBF" + ofxFile("1", fullTrn("C", "20240101", "1").replace("<MEMO>M", "<MEMO>AÇÃO")),
         "utf-8", "AÇÃO"},
        {"plain ASCII", ofxFile("1", fullTrn("C", "20240101", "1")), "windows-1252", "M"},
        {"the other four C1 codes Windows-1252 maps",
         ofxFile("1", fullTrn("C", "20240101", "1").replace("<MEMO>M", "<MEMO>\x80\x8E\x9E\x9F")),
         "windows-1252", "€ŽžŸ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const OfxRun run = readOfx(c.file);
        EXPECT_EQ(run.reader->FileCharset, QLatin1String(c.charset));
        // The header says 1252 in all rows, even where the bytes are UTF-8. The reader reports
        // that label unchanged beside its own finding.
        EXPECT_EQ(run.reader->HeaderCharset, QLatin1String("1252"));
        ASSERT_EQ(run.reader->Count(), 1);
        EXPECT_EQ(run.item(0).Desc, QString::fromUtf8(c.memo));
    }
}

TEST(OfxReader, FileReadInBlocksGivesWhatTheContentGives) {
    // Over a megabyte, so that lines, CR LF pairs and a line longer than a block straddle the
    // blocks the file is read in.
    QByteArray content = "OFXHEADER:100\r\n<OFX>\r\n<BANKID>1\r\n";
    // The loop makes at least 2001 transactions, so the one with the three-megabyte memo is always
    // there, and then goes on until the file reaches five megabytes. Ordinary transactions
    // therefore follow the long line as well.
    for (int k = 0; k <= 2000 || content.size() < (5 << 20); ++k) {
        const QByteArray memo =
            k == 2000 ? QByteArray(3 << 20, 'X') : "PIX RECEBIDO " + QByteArray::number(k);
        content += "<STMTTRN>\r\n<TRNTYPE>CREDIT\r\n<DTPOSTED>20240105\r\n<TRNAMT>" + QByteArray::number(k) +
                   ".01\r\n<FITID>" + QByteArray::number(k) + "\r\n<MEMO>" + memo + "\r\n</STMTTRN>\r\n";
    }
    const QByteArray lfOnly = QByteArray(content).replace("\r\n", "\n");
    const QTemporaryDir dir;
    for (const QByteArray& bytes : {content, lfOnly}) {
        const QString path = dir.filePath(QStringLiteral("big.ofx"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        f.close();
        TKZOFXReader fromFile;
        fromFile.setOFXFile(path);
        ASSERT_TRUE(fromFile.Process({}, 0));
        const OfxRun inMemory = readOfx(bytes);
        // The counts are compared first, since Get throws for an index past the end and the loop
        // below would then break off without saying why.
        ASSERT_EQ(fromFile.Count(), inMemory.reader->Count());
        ASSERT_GT(fromFile.Count(), 2001);
        for (qsizetype i = 0; i < fromFile.Count(); ++i) {
            ASSERT_EQ(fromFile.Get(i)->Desc, inMemory.item(i).Desc) << i;
            ASSERT_EQ(fromFile.Get(i)->ValueCents, inMemory.item(i).ValueCents) << i;
            // A CR LF pair split between two blocks and counted twice would leave the texts right
            // and shift only the line numbers.
            ASSERT_EQ(fromFile.Get(i)->Line, inMemory.item(i).Line) << i;
        }
        EXPECT_EQ(fromFile.Get(2000)->Desc.size(), 3 << 20);
        EXPECT_EQ(fromFile.InitialBalanceCents, inMemory.reader->InitialBalanceCents);
    }
}

TEST(OfxReader, ManyTransactionsKeepTheirPlaceAcrossStorageBlocks) {
    constexpr int kCount = 40000;
    QByteArray body;
    body.reserve(kCount * 90);
    for (int k = 0; k < kCount; ++k)
        body += "<STMTTRN>\n<TRNTYPE>DEBIT\n<DTPOSTED>20240105\n<TRNAMT>-" + QByteArray::number(k) +
                "\n<FITID>" + QByteArray::number(k) + "\n<MEMO>M\n";
    const OfxRun run = readOfx("<OFX>\n<BANKID>1\n" + body);
    ASSERT_EQ(run.reader->Count(), kCount);
    for (int k = 0; k < kCount; ++k) {
        const TOFXItem* it = run.reader->Get(k);
        ASSERT_EQ(it->ID, QString::number(k));
        // The factor is a 64-bit number, as is the sum at the end: the amounts run from 0 to 39999
        // and add up to 79998000000 cents, which does not fit in 32 bits.
        ASSERT_EQ(it->ValueCents, -100LL * k);
        ASSERT_EQ(it->Line, 3 + 6LL * k);
    }
    // All movements are negative and there is no ledger line, so the balance at the start is 0
    // minus their sum and comes out positive.
    EXPECT_EQ(run.reader->InitialBalanceCents, 100LL * kCount * (kCount - 1) / 2);
}

TEST(OfxSource, BlocksOfAnySizeGiveTheSameLinesAndTags) {
    // The texts cover each kind of line break, empty lines, a last line with and without a break,
    // a tag torn apart by a break, several tags on one line, the empty file and a byte order mark.
    const QByteArray texts[] = {
        "a\r\nb\rc\nd",
        "<OFX>\r\n<TRNAMT>1</TRNAMT>\r\r\n\n<MEMO>" + QByteArray(50, 'x') + "<MEMO\r\n>\r\n",
        "x\r",
        "",
        "\r\n\r\n<STMTTRN><stmttrn></STMTTRN>",
        "\xEF\xBB\xBF<OFX>\r\n<MEMO>\xC3\xA9\r\n",
    };
    for (const QByteArray& text : texts) {
        QList<QByteArray> expected;
        // The cursor gets the text without the three bytes of the mark, while the source below
        // gets all of it. The comparison thus also requires the source to drop the mark itself.
        LineCursor cursor(text.startsWith("\xEF\xBB\xBF") ? QByteArrayView(text).sliced(3)
                                                          : QByteArrayView(text));
        for (QByteArrayView line; cursor.next(line);)
            expected << line.toByteArray();
        QList<ofx::TagSet> expectedTags;
        {
            ofx::OfxSource inMemory(text);
            QByteArrayView line;
            ofx::TagSet tags;
            while (inMemory.next(line, tags))
                expectedTags << tags;
        }
        // The tag sets come from the source itself, read from memory, so this ties them to the
        // cursor's count of lines before they serve as the reference.
        ASSERT_EQ(expectedTags.size(), expected.size());
        // With a block of one byte there is a border between any two bytes, so every CR LF pair,
        // tag and multi-byte character is split at least once.
        for (qsizetype block = 1; block <= 20; ++block) {
            // QBuffer works on the array it is pointed to and wants one it may change, so it gets
            // a copy that lives as long as the device.
            QByteArray copy = text;
            QBuffer device(&copy);
            ASSERT_TRUE(device.open(QIODevice::ReadOnly));
            ofx::OfxSource source(device, QStringLiteral("t"), block);
            QList<QByteArray> got;
            QList<ofx::TagSet> gotTags;
            QByteArrayView line;
            ofx::TagSet tags;
            while (source.next(line, tags)) {
                // The line is a view and not a text of its own. Storing a copy keeps the list
                // independent of the source's buffer.
                got << line.toByteArray();
                gotTags << tags;
            }
            // Percent encoding makes the CR and LF of a failing text visible in the output.
            EXPECT_EQ(got, expected) << "block " << block << " text " << text.toPercentEncoding().constData();
            EXPECT_EQ(gotTags, expectedTags) << "block " << block;
        }
    }
}
