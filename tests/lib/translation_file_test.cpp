// The translation file of the data module, beside the host's executable: its second language
// becomes the toolkit's texts; a file that is there but unusable is reported while the module loads
// and the module goes on without it; no file, no message.
#include "fixture.h"

#include "widgets/dialogs.h"
#include "widgets/toolkit.h"

#include <QDir>
#include <QFile>

using namespace vorta;
using vorta::testing::ModuloTest;

namespace {

// Puts a translation file where the module looks for it and then reads the toolkit's button texts
// and the recorded messages. The module reads the file while it loads, which happens in the first
// dbsync, so a test must write the file before that call. To try another file the module has to be
// dropped and made again, as the last test does for each case.
class TranslationFileTest : public ModuloTest {
protected:
    void SetUp() override {
        path =
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("traducaodevexpress.ini"));
        // Clears what an interrupted run may have left, so each test starts without a file.
        removeFile();
        ModuloTest::SetUp();
    }
    void TearDown() override {
        ModuloTest::TearDown();
        removeFile();
    }
    // One call removes a file and the other an empty folder. The call that does not fit fails
    // without harm, so this also works when nothing is there.
    void removeFile() {
        QFile::remove(path);
        QDir().rmdir(path);
    }
    // f is closed when the function ends, so the bytes are on disk before the module reads them.
    void write(const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QString path;
};

TEST_F(TranslationFileTest, SecondLanguageOfTheFileBecomesTheToolkitsTexts) {
    // The order of the sections decides, not LANGUAGE: with LANGUAGE=3 the Yes button still
    // becomes "&Sí" from the second section.
    write("[English]\nBotaoSim=&Yes\n[Español]\nBotaoSim=&Sí\nBotaoNao=&No\n");
    handOver({{QStringLiteral("LANGUAGE"), QStringLiteral("3")}});
    dbsync();
    EXPECT_TRUE(script.records.isEmpty()) << records(script).join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(widgets::buttonText(widgets::mbYes), QStringLiteral("&Sí"));
    EXPECT_EQ(widgets::buttonText(widgets::mbNo), QStringLiteral("&No"));
    // The file has no line for this button, so its default text stays.
    EXPECT_EQ(widgets::buttonText(widgets::mbOK), QStringLiteral("OK"));
    modulo->libexit();
    EXPECT_EQ(widgets::buttonText(widgets::mbYes), QStringLiteral("&Sim"))
        << "LibExit puts the defaults back";
}

TEST_F(TranslationFileTest, NoFileNoMessage) {
    dbsync();
    EXPECT_TRUE(script.records.isEmpty());
    EXPECT_EQ(widgets::buttonText(widgets::mbYes), QStringLiteral("&Sim"));
}

TEST_F(TranslationFileTest, AnUnusableFileIsReportedAndTheModuleGoesOn) {
    const struct {
        const char* name;
        QByteArray content; // empty: a folder of that name
        // Part of the expected message. In "out of format" the fourth line is "BotaoSim" without a
        // sign, hence "linha 4".
        const char* message;
    } cases[] = {
        {"one language", "[English]\nBotaoSim=&Yes\n", "não tem o idioma de número 2"},
        {"out of format", "[English]\nBotaoSim=&Yes\n[Español]\nBotaoSim\n", "linha 4: linha sem '='"},
        {"not UTF-8", "[English]\n[Espa\xF1ol]\nBotaoSim=S\xED\n", "não está em UTF-8"},
        {"a folder", QByteArray(), "é uma pasta"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The old module goes first, so that the next one loads afresh and reads the new file.
        modulo.reset();
        removeFile();
        script.clear();
        if (c.content.isEmpty())
            ASSERT_TRUE(QDir().mkdir(path));
        else
            write(c.content);
        modulo = std::make_unique<vorta::testing::Modulo>();
        handOver({{QStringLiteral("LANGUAGE"), QStringLiteral("1")}});
        dbsync(); // loads, reports, goes on
        // One load gives exactly one message, and dbsync still returns normally.
        ASSERT_EQ(script.records.size(), 1);
        EXPECT_EQ(script.records[0].type, widgets::MsgType::Error);
        EXPECT_TRUE(script.records[0].text.contains(QString::fromUtf8(c.message)))
            << script.records[0].text.toStdString();
        // Nothing is taken from an unusable file, not even the "&Yes" of its well-formed first
        // section.
        EXPECT_EQ(widgets::buttonText(widgets::mbYes), QStringLiteral("&Sim"));
        script.clear();
        script.modal(widgets::mrOk);
        modulo->parametro(nullptr, true); // the module works
        EXPECT_EQ(records(script),
                  QStringList{QStringLiteral("Modal F_ParametroFinanceiro (TF_ParametroFinanceiro)")});
    }
}

} // namespace
