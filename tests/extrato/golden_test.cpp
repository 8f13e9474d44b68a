// vorta-extrato read over the sample statements and bank-shaped files, compared byte for byte
// with the expected output beside them. VORTA_UPDATE_GOLDEN=1 rewrites the expected files.
#include "tools/extrato/commands.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using vorta::extrato::tool::runRead;

namespace {

// Feeds statement files to the read command and holds its output against stored files. Each table
// entry gives the input, the options and the expected file, and the suffix of that file decides
// what counts: .err means status 1 with the text on stderr, anything else status 0 with the text
// on stdout. The parameterised test runs once for each entry and names itself after the expected
// file. Two further tests call the command directly, for wrong usage and for files that cannot be
// read.
struct Golden {
    const char* dir; // "samples" or "data"
    const char* input;
    QStringList args;
    const char* expected; // under tests data; .err: the file must fail with this stderr
};

// Any folder name other than "samples" falls to the test data, so a misspelt one shows up as an
// input that cannot be read.
QString inputPath(const Golden& g) {
    return QDir(QString::fromUtf8(qstrcmp(g.dir, "samples") == 0 ? EXTRATO_SAMPLES : EXTRATO_TEST_DATA))
        .filePath(QString::fromUtf8(g.input));
}

// The same input may appear several times with other options, but each entry needs its own
// expected file name, because the test names are made from it.
const Golden kGoldens[] = {
    {"samples", "bb_001.ofx", {"--layout", "ofx"}, "samples/bb_001.json"},
    {"samples", "bb_001.ofx", {"--layout", "ofx", "--format", "text"}, "samples/bb_001.txt"},
    {"samples", "itau_341.ofx", {"--layout", "ofx"}, "samples/itau_341.json"},
    {"samples", "caixa_104.ofx", {"--layout", "ofx", "--mask", "XXXCCCCCCCD"}, "samples/caixa_104.json"},
    {"samples", "banestes_021.ofx", {"--layout", "ofx"}, "samples/banestes_021.json"},
    {"samples", "sicredi_748.ofx", {"--layout", "ofx", "--memo-end", "40"}, "samples/sicredi_748.json"},
    {"samples", "febraban_341.ret", {"--layout", "febraban"}, "samples/febraban_341.json"},
    {"samples", "bradesco_237.ret", {"--layout", "febraban237"}, "samples/bradesco_237.json"},
    {"samples", "sofisa_637.ret", {"--layout", "febraban637"}, "samples/sofisa_637.json"},
    {"samples", "txt200_341.txt", {"--layout", "txt"}, "samples/txt200_341.json"},
    {"samples", "txt200_341.txt", {"--layout", "txt", "--format", "text"}, "samples/txt200_341.txt"},
    {"data", "santander_033_utf8bom.ofx", {"--layout", "ofx"}, "santander_033_utf8bom.json"},
    {"data", "inter_077_utf16le.ofx", {"--layout", "ofx"}, "inter_077_utf16le.json"},
    // Quotes, backslashes, a tab, and characters of two, three and four UTF-8 bytes in the memos.
    {"data", "santander_033_escapes.ofx", {"--layout", "ofx"}, "santander_033_escapes.json"},
    {"data", "caixa_104_ofx2.ofx", {"--layout", "ofx", "--mask", "XXXCCCCCCCD"}, "caixa_104_ofx2.json"},
    {"data", "sicoob_756_truncated.ofx", {"--layout", "ofx"}, "sicoob_756_truncated.err"},
    {"data", "bb_001_thousands.ofx", {"--layout", "ofx"}, "bb_001_thousands.err"},
    // UTF-8 bytes under a header that says otherwise, and an accented name in each character set.
    {"data", "bb_001_utf8_mislabelled.ofx", {"--layout", "ofx"}, "bb_001_utf8_mislabelled.json"},
    {"data", "febraban_341_utf8_name.ret", {"--layout", "febraban"}, "febraban_341_utf8_name.json"},
    {"data", "febraban_341_1252_name.ret", {"--layout", "febraban"}, "febraban_341_1252_name.json"},
    {"data", "febraban_341_blank_line.ret", {"--layout", "febraban"}, "febraban_341_blank_line.err"},
    {"data", "txt200_bad_date.txt", {"--layout", "txt"}, "txt200_bad_date.err"},
    // A text layout read as another fails on the first line instead of inventing records.
    {"samples", "txt200_341.txt", {"--layout", "febraban"}, "txt200_as_febraban.err"},
};

} // namespace

class GoldenTest : public testing::TestWithParam<Golden> {};

TEST_P(GoldenTest, ReadPrintsExactlyTheExpectedOutput) {
    const Golden& g = GetParam();
    QByteArray out;
    QByteArray err;
    // The input path goes first and the options after it; both streams are captured in memory.
    const int status = runRead(QStringList{inputPath(g)} + g.args, out, err);
    const QString expectedPath =
        QDir(QString::fromUtf8(EXTRATO_TEST_DATA)).filePath(QString::fromUtf8(g.expected));
    const bool failing = expectedPath.endsWith(QLatin1String(".err"));
    const QByteArray& produced = failing ? err : out;

    // The variable counts as set whatever its value, even 0. The file is rewritten before the
    // comparison below, which then passes on the new output; the status and the empty other stream
    // are still checked.
    if (qEnvironmentVariableIsSet("VORTA_UPDATE_GOLDEN")) {
        QDir().mkpath(QFileInfo(expectedPath).path());
        // Living in this block, the file is closed and flushed at its end, before it is opened
        // again for reading.
        QFile f(expectedPath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(produced);
    }
    EXPECT_EQ(status, failing ? 1 : 0) << err.constData();
    // The stream that is not compared must stay silent: no output beside an error, and no warning
    // beside a good read.
    EXPECT_TRUE((failing ? out : err).isEmpty()) << (failing ? out : err).constData();
    QFile expected(expectedPath);
    ASSERT_TRUE(expected.open(QIODevice::ReadOnly)) << expectedPath.toStdString() << " missing";
    EXPECT_EQ(produced.toStdString(), expected.readAll().toStdString());
}

// GoogleTest takes only letters, digits and underscores in these names, and they must be unique.
// The folder is cut off and dots are replaced: samples/bb_001.json becomes bb_001_json.
INSTANTIATE_TEST_SUITE_P(Files, GoldenTest, testing::ValuesIn(kGoldens), [](const auto& info) {
    QString name = QString::fromUtf8(info.param.expected).section(QLatin1Char('/'), -1);
    name.replace(QLatin1Char('.'), QLatin1Char('_'));
    return name.toStdString();
});

TEST(ReadCommand, BadUsageExitsWithTwoAndPrintsNothingOnStdout) {
    // A file that exists, so that a refusal comes from the arguments and not from a missing input.
    const QString sample = QDir(QString::fromUtf8(EXTRATO_SAMPLES)).filePath(QStringLiteral("bb_001.ofx"));
    // The cases run from no arguments at all, through a missing layout or missing option value, to
    // unknown values, an unknown option and a second input file.
    const QList<QStringList> cases = {
        {},
        {sample},
        {sample, "--layout"},
        {sample, "--layout", "cnab400"},
        {sample, "--layout", "txt", "--mask", "CCD"},
        {sample, "--layout", "ofx", "--memo-end", "-1"},
        {sample, "--layout", "ofx", "--memo-end", "x"},
        {sample, "--layout", "ofx", "--format", "xml"},
        {sample, "--layout", "ofx", "--verbose"},
        {sample, sample, "--layout", "ofx"},
    };
    for (const QStringList& args : cases) {
        QByteArray out;
        QByteArray err;
        // Wrong usage returns 64, distinct from the 1 of a file that cannot be read, and the usage
        // text goes to stderr.
        EXPECT_EQ(runRead(args, out, err), 64) << args.join(' ').toStdString();
        EXPECT_TRUE(out.isEmpty());
        EXPECT_TRUE(err.contains("uso:")) << err.constData();
    }
}

TEST(ReadCommand, MissingOrUnreadableFileFailsWithOne) {
    const QTemporaryDir dir;
    for (const QString& layout : {QStringLiteral("ofx"), QStringLiteral("txt"), QStringLiteral("febraban")}) {
        // Two ways to fail: a path that does not exist, and a folder, which exists but cannot be
        // read as a file.
        for (const QString& path : {dir.filePath(QStringLiteral("none.ofx")), dir.path()}) {
            QByteArray out;
            QByteArray err;
            // Each layout has to report this the same way, with status 1 and a message starting
            // with erro.
            EXPECT_EQ(runRead({path, QStringLiteral("--layout"), layout}, out, err), 1) << path.toStdString();
            EXPECT_TRUE(out.isEmpty());
            EXPECT_TRUE(err.startsWith("erro: ")) << err.constData();
        }
    }
    // A readable file without <OFX> is not a failure: the reader says so in "ok".
    const QString plain = dir.filePath(QStringLiteral("plain.ofx"));
    QFile f(plain);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a statement\n");
    // Closed before the command opens the same path, so that the text is on disk.
    f.close();
    QByteArray out;
    QByteArray err;
    // The status tells whether the file could be read, not whether it held a statement; a caller
    // has to look at "ok" for that.
    EXPECT_EQ(runRead({plain, QStringLiteral("--layout"), QStringLiteral("ofx")}, out, err), 0);
    EXPECT_TRUE(out.contains("\"ok\": false"));
}
