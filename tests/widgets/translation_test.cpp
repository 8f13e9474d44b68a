// Translation: the dispatcher's languages, per-form tables that follow it (keyed messages, captions
// and hints), and the toolkit localizer's file format with its errors.
#include "qtenv.h"

#include "widgets/controls.h"
#include "widgets/dbgrid.h"
#include "widgets/dialogs.h"
#include "widgets/form.h"
#include "widgets/localizer.h"
#include "widgets/toolkit.h"
#include "widgets/translation.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

using namespace vorta::widgets;

namespace {

// The text has to be a whole number from start to end. Spaces around it and leading zeros are
// allowed, so " 3 " and "03" both give 3, while "3x" and "3.0" give 1 instead of stopping at the
// leading 3. Empty text and numbers outside 1 to 3 also give 1.
TEST(LangDispatcher, LanguageFromTextTakesWholeNumbersOneToThree) {
    const struct {
        const char* text;
        int language;
    } cases[] = {{"1", 1},   {"2", 2},   {"3", 3}, {" 3 ", 3}, {"03", 3}, {"", 1},  {"abc", 1},
                 {"3.0", 1}, {"2,5", 1}, {"0", 1}, {"4", 1},   {"-2", 1}, {"3x", 1}};
    for (const auto& c : cases)
        EXPECT_EQ(LangDispatcher::languageFromText(QString::fromUtf8(c.text)), c.language) << c.text;
}

TEST(LangDispatcher, FindsTheNewestByNameAndRefusesUnknownLanguages) {
    // Expects no live dispatcher, so one left alive by another test of the same program would make
    // this fail.
    EXPECT_EQ(LangDispatcher::find(), nullptr);
    LangDispatcher a;
    {
        LangDispatcher b;
        EXPECT_EQ(LangDispatcher::find(), &b);
        // Neither dispatcher is given a name in this test, yet the lookup by name has to find the
        // newer one too.
        EXPECT_EQ(LangDispatcher::find(QStringLiteral("SILANGDISPATCHER_MAIN")), &b);
    }
    // Leaving the block destroyed b, which must have withdrawn itself, so that the lookup goes
    // back to a and not to a dead object.
    EXPECT_EQ(LangDispatcher::find(), &a);
    a.setActiveLanguage(3);
    EXPECT_EQ(a.activeLanguage(), 3);
    // The language is 3 at this point, so reading 1 afterwards shows that an unknown number
    // selects Portuguese and does not merely leave the former language in place.
    a.setActiveLanguage(7);
    EXPECT_EQ(a.activeLanguage(), 1);
}

class TranslationTest : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test, so this scope opens before the body runs and
    // closes after the body's own forms, dispatchers and localizers are destroyed.
    ToolkitScope toolkit;
};

TEST_F(TranslationTest, TablesFollowTheDispatcherForCaptionsHintsAndKeyedTexts) {
    // Declared before the form so that it is destroyed after the form and the table the form owns.
    // It must also exist before the table is built, since nothing hands it over: the table finds
    // it by itself.
    LangDispatcher dispatcher;
    Form form;
    form.setObjectName(QStringLiteral("F_EntryGrid5"));
    auto* novo = new QPushButton(&form);
    // Object names are the keys that tie a table entry to its control, so they have to match the
    // first argument of addCaption and addHint.
    novo->setObjectName(QStringLiteral("B_Novo"));
    auto* rotulo = new QLabel(&form);
    rotulo->setObjectName(QStringLiteral("L_Titulo"));
    auto* acao = new QAction(&form);
    acao->setObjectName(QStringLiteral("Novo1"));
    auto* table = new LangTable(&form, QStringLiteral("siLang_F_EntryGrid5"));
    // The key is the form's own object name, so this entry goes to the window title.
    table->addCaption(QStringLiteral("F_EntryGrid5"), QStringLiteral("Cadastro"), QStringLiteral("Registro"),
                      QStringLiteral("Register"));
    table->addCaption(QStringLiteral("B_Novo"), QStringLiteral("&Novo"), QStringLiteral("&Nuevo"),
                      QStringLiteral("&New"));
    table->addCaption(QStringLiteral("L_Titulo"), QStringLiteral("Título"), QString(),
                      QStringLiteral("Title"));
    table->addCaption(QStringLiteral("Novo1"), QStringLiteral("&Novo"), QStringLiteral("&Nuevo"),
                      QStringLiteral("&New"));
    table->addHint(QStringLiteral("B_Novo"), QStringLiteral("Cria um novo registro"),
                   QStringLiteral("Crea un registro"), QStringLiteral("Creates a record"));
    table->addString(QStringLiteral("IDS_0"), QStringLiteral("Listagem "), QStringLiteral("Listado"),
                     QStringLiteral("Report"));
    table->addString(QStringLiteral("IDS_1"), QStringLiteral("Só em português"), QString(), QString());
    EXPECT_EQ(table->dispatcher(), &dispatcher);
    // Called only once. In the loop below only the dispatcher changes, so the table has to rewrite
    // captions and hints by itself at each switch.
    table->apply();

    struct Expect {
        int language;
        const char *caption, *button, *label, *hint, *ids0;
    };
    // The order matters for the last row: 9 comes right after English, so Portuguese texts there
    // prove a return to language 1. The space ending "Listagem " must survive as well.
    const Expect cases[] = {
        {1, "Cadastro", "&Novo", "Título", "Cria um novo registro", "Listagem "},
        {2, "Registro", "&Nuevo", "Título", "Crea un registro", "Listado"}, // empty Spanish: Portuguese
        {3, "Register", "&New", "Title", "Creates a record", "Report"},
        {9, "Cadastro", "&Novo", "Título", "Cria um novo registro", "Listagem "},
    };
    for (const Expect& e : cases) {
        SCOPED_TRACE(e.language);
        dispatcher.setActiveLanguage(e.language);
        EXPECT_EQ(form.windowTitle(), QString::fromUtf8(e.caption));
        EXPECT_EQ(novo->text(), QString::fromUtf8(e.button));
        EXPECT_EQ(acao->text(), QString::fromUtf8(e.button));
        EXPECT_EQ(rotulo->text(), QString::fromUtf8(e.label));
        EXPECT_EQ(novo->toolTip(), QString::fromUtf8(e.hint));
        EXPECT_EQ(table->text(QStringLiteral("IDS_0")), QString::fromUtf8(e.ids0));
        EXPECT_EQ(table->text(QStringLiteral("IDS_1")), QStringLiteral("Só em português"));
        // An unknown key gives empty text, not the key itself and not an error.
        EXPECT_EQ(table->text(QStringLiteral("IDS_99")), QString());
    }
}

TEST_F(TranslationTest, TableWithoutDispatcherStaysPortuguese) {
    Form form;
    auto* table = new LangTable(&form, QStringLiteral("siLang_X"));
    table->addString(QStringLiteral("IDS_0"), QStringLiteral("pt"), QStringLiteral("es"),
                     QStringLiteral("en"));
    EXPECT_EQ(table->dispatcher(), nullptr);
    EXPECT_EQ(table->text(QStringLiteral("IDS_0")), QStringLiteral("pt"));
    {
        // The table outlives d, so it must drop its pointer when d is destroyed at the end of the
        // block. The lookup after it would otherwise read a dead object.
        LangDispatcher d;
        table->setDispatcher(&d);
        d.setActiveLanguage(2);
        EXPECT_EQ(table->text(QStringLiteral("IDS_0")), QStringLiteral("es"));
    }
    EXPECT_EQ(table->text(QStringLiteral("IDS_0")), QStringLiteral("pt")); // the dispatcher went
}

// One text mixing the variations the reader must accept: a UTF-8 byte order mark, CRLF and LF line
// ends, a blank line, comments opened by ; or #, spaces around the equals sign, a quoted value, an
// escape and an identifier the toolkit may not know.
const char* const kArquivoBom = "\xEF\xBB\xBF; Textos dos controles\r\n"
                                "[English]\r\n"
                                "BotaoSim=&Yes\r\n"
                                "BotaoNao = &No \r\n"
                                "\r\n"
                                "# o segundo idioma é o usado\n"
                                "[Español]\n"
                                "BotaoSim=&Sí\n"
                                "BotaoNao=&No\n"
                                "GradeSemDados=\"  <Sin datos>  \"\n"
                                "TituloAviso=Aviso\\nimportante\n"
                                "TextoDesconhecido=fica guardado\n";

TEST_F(TranslationTest, LocalizerReadsLanguagesInFileOrderAndSwitchesTheToolkitTexts) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("traducao.ini"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(kArquivoBom);
    // Closing flushes the buffered bytes, so the localizer opening the same path reads the whole
    // text.
    f.close();

    ToolkitLocalizer loc;
    loc.loadFromFile(path);
    EXPECT_EQ(loc.languages(), (QStringList{QStringLiteral("English"), QStringLiteral("Español")}));
    // Indexes count from 0 in file order: English is 0 and Español is 1.
    loc.setLanguageIndex(1);
    EXPECT_EQ(buttonText(mbYes), QStringLiteral("&Sim")); // not active yet
    loc.setActive(true);
    EXPECT_EQ(buttonText(mbYes), QStringLiteral("&Sí"));
    EXPECT_EQ(buttonText(mbNo), QStringLiteral("&No"));
    EXPECT_EQ(buttonText(mbCancel), QStringLiteral("Cancelar")); // not in the file: default
    // The quotes are removed, but the two spaces inside them at each end are kept.
    EXPECT_EQ(toolkitText(QStringLiteral("GradeSemDados")), QStringLiteral("  <Sin datos>  "));
    // The file holds a backslash followed by n, which is read as one line break.
    EXPECT_EQ(typeCaption(MsgType::Warning), QStringLiteral("Aviso\nimportante"));
    // While the localizer is active a change of index takes effect at once, without another
    // setActive.
    loc.setLanguageIndex(0);
    EXPECT_EQ(buttonText(mbYes), QStringLiteral("&Yes"));
    loc.setActive(false);
    EXPECT_EQ(buttonText(mbYes), QStringLiteral("&Sim"));
    // With two languages the valid indexes are 0 and 1. Unlike the dispatcher, which falls back to
    // 1, the localizer throws.
    EXPECT_THROW(loc.setLanguageIndex(2), Error);
}

TEST_F(TranslationTest, LocalizerRefusesFilesOutOfFormatNamingTheLine) {
    // Messages count lines from 1. In the third case "[ a ]" repeats "[A]" because names are
    // trimmed and compared without regard to case, and the message shows the trimmed form.
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"BotaoSim=&Sí\n", "linha 1: texto antes do primeiro idioma"},
        {"[English]\nBotaoSim\n", "linha 2: linha sem '=' fora de um comentário"},
        {"[A]\n[ a ]\n", "linha 2: idioma 'a' repetido"},
        {"[A\n", "linha 1: seção sem ']'"},
        {"[]\n", "linha 1: idioma sem nome"},
        {"[A]\n=x\n", "linha 2: texto sem identificador"},
        {"[A]\nx=a\\qb\n", "linha 2: sequência de escape inválida"},
    };
    for (const auto& c : cases) {
        ToolkitLocalizer loc;
        loc.loadFromText(QStringLiteral("[Antes]\nBotaoSim=x\n"), QStringLiteral("ok"));
        try {
            loc.loadFromText(QString::fromUtf8(c.text), QStringLiteral("t.ini"));
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const Error& e) {
            EXPECT_EQ(e.text(), QStringLiteral("Arquivo de tradução t.ini, ") + QString::fromUtf8(c.message));
        }
        EXPECT_EQ(loc.languages(), QStringList{QStringLiteral("Antes")}); // kept what it had
    }
}

TEST_F(TranslationTest, LocalizerReportsUnreadableFiles) {
    QTemporaryDir dir;
    ToolkitLocalizer loc;
    EXPECT_THROW(loc.loadFromFile(dir.path()), Error); // a folder
    EXPECT_THROW(loc.loadFromFile(dir.filePath(QStringLiteral("nao-existe.ini"))), Error);
    QFile f(dir.filePath(QStringLiteral("latin1.ini")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // F1 and ED are Latin-1 letters that do not form valid UTF-8 here. A hex escape in C++ takes
    // in every hex digit that follows, so these work only because "o" and the line break are not
    // hex digits.
    f.write("[Espa\xF1ol]\nBotaoSim=S\xED\n");
    f.close();
    try {
        loc.loadFromFile(f.fileName());
        ADD_FAILURE() << "accepted a Latin-1 file";
    } catch (const Error& e) {
        EXPECT_TRUE(e.text().contains(QStringLiteral("UTF-8"))) << e.text().toStdString();
    }
}

TEST_F(TranslationTest, FinalizingTheToolkitRestoresItsTexts) {
    ToolkitLocalizer loc;
    loc.loadFromText(QStringLiteral("[A]\nBotaoSim=a\n[B]\nBotaoSim=b\n"), QStringLiteral("x"));
    loc.setLanguageIndex(1);
    loc.setActive(true);
    EXPECT_EQ(buttonText(mbYes), QStringLiteral("b"));
    // The localizer is still alive and active here, and even so the default texts must come back.
    finalizeToolkit();
    EXPECT_EQ(buttonText(mbYes), QStringLiteral("&Sim"));
    // The fixture's scope is still open and closes after this body, so the toolkit is set up again
    // before that.
    initializeToolkit();
}

} // namespace

TEST_F(TranslationTest, GridColumnsWidenToTheirTitlesInEveryLanguage) {
    LangDispatcher dispatcher;
    DBGrid grade;
    const QString titulo = QStringLiteral("Dia Exibição Fluxo Caixa");
    grade.setColumns({GridColumn(QStringLiteral("DIA"), titulo, 40)});
    for (int idioma : {1, 2, 3}) {
        SCOPED_TRACE(idioma);
        dispatcher.setActiveLanguage(idioma);
        // As the language switch of an open form tells its grids.
        emit grade.model()->headerDataChanged(Qt::Horizontal, 0, 0);
        const QString mostrado = grade.model()->headerData(0, Qt::Horizontal).toString();
        // In Spanish and English the heading must differ from the given title, so the width check
        // below is made against text that was really translated.
        if (idioma > 1) {
            EXPECT_NE(mostrado, titulo);
        }
        // Measured with the header's own font on the text shown, so the bound follows whatever
        // font the platform supplies.
        EXPECT_GE(grade.columnWidth(0), grade.horizontalHeader()->fontMetrics().horizontalAdvance(mostrado));
    }
}

TEST_F(TranslationTest, ToolbarButtonsWidenToTheirTranslatedCaption) {
    LangDispatcher dispatcher;
    Form form;
    form.setObjectName(QStringLiteral("F_Botoes"));
    auto* botao = new SpeedButton(QStringLiteral("&Visualiza"), &form);
    botao->setObjectName(QStringLiteral("B_Visualiza"));
    // As a toolbar gives it: a fixed width, recorded as the least it may have.
    botao->setFixedWidth(qMax(75, botao->sizeHint().width()));
    // A fixed width sets minimum and maximum alike, so a longer caption cannot stretch the button
    // by layout alone. Its width has to be set anew at each caption change, with this property as
    // the floor of 75.
    botao->setProperty("larguraMinima", 75);
    auto* table = new LangTable(&form, QStringLiteral("siLang_F_Botoes"));
    table->addCaption(QStringLiteral("B_Visualiza"), QStringLiteral("&Visualiza"),
                      QStringLiteral("&Vista previa del listado"), QStringLiteral("Pre&view"));
    table->apply();
    // Spanish, the longest caption, comes first, so the button has to outgrow the width fixed for
    // "&Visualiza" at the first switch. The shorter captions then test the floor.
    for (int idioma : {2, 3, 1}) {
        SCOPED_TRACE(idioma);
        dispatcher.setActiveLanguage(idioma);
        EXPECT_GE(botao->width(), botao->sizeHint().width());
        EXPECT_GE(botao->width(), 75);
    }
}
