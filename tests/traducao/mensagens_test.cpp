// Keyed messages and message boxes in each language: a form's table gives its texts by key, the
// catalogue translates a keyed text the table has only in Portuguese and a message with data in it,
// and the toolkit's buttons follow; amounts and dates in a message stay as they are.
#include "qtenv.h"

#include "widgets/dialogs.h"
#include "widgets/form.h"
#include "widgets/scripteddialogs.h"
#include "widgets/toolkit.h"
#include "widgets/translation.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

using namespace vorta::widgets;

namespace {

class Mensagens : public ::testing::Test {
protected:
    ToolkitScope toolkit;
    LangDispatcher dispatcher;
};

TEST_F(Mensagens, AKeyedMessageInEachLanguage) {
    Form form;
    form.setObjectName(QStringLiteral("F_ExtratoBancario"));
    auto* table = new LangTable(&form, QStringLiteral("siLang_F_ExtratoBancario"));
    // Only the Portuguese text: the catalogue has the others.
    table->addString(QStringLiteral("IDS_0"), QStringLiteral("Deseja desfazer a conciliação?"), QString(),
                     QString());
    ScriptedDialogs dialogs;
    DialogServiceScope scope(dialogs);
    const struct {
        int language;
        const char *text, *yes;
    } cases[] = {
        {1, "Deseja desfazer a conciliação?", "&Sim"},
        {2, "¿Desea deshacer la conciliación?", "&Sí"},
        {3, "Undo the reconciliation?", "&Yes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        dispatcher.setActiveLanguage(c.language);
        dialogs.answer(mrYes);
        EXPECT_EQ(MessageDlg(table->text(QStringLiteral("IDS_0")), MsgType::Confirmation, mbYes | mbNo),
                  mrYes);
        ASSERT_FALSE(dialogs.records.isEmpty());
        EXPECT_EQ(dialogs.records.last().text, QString::fromUtf8(c.text));
        EXPECT_EQ(buttonText(mbYes), QString::fromUtf8(c.yes));
    }
}

TEST_F(Mensagens, MessagesWithDataKeepTheDataAsItIs) {
    const struct {
        int language;
        const char *portuguese, *translated;
    } cases[] = {
        {2, "Conta corrente 0045678-9 não cadastrada.", "Cuenta corriente 0045678-9 no registrada."},
        {3, "Conta corrente 0045678-9 não cadastrada.", "Bank account 0045678-9 is not registered."},
        // Amounts and dates stay Brazilian in every language.
        {3,
         "Os itens gravados no dia 05/01/2026 não conferem com os lançamentos do arquivo: 3 esperado(s) a "
         "05/01/2026 somando 1.234,56, 2 gravado(s) somando 1.000,00.",
         "The items saved on 05/01/2026 do not match the file's entries: 3 expected on 05/01/2026 adding up "
         "to "
         "1.234,56, 2 saved adding up to 1.000,00."},
        // A part that is a text of its own is translated too.
        {3, "Erro: Entidade não localizada!", "Error: Entity not found!"},
        // Two messages, one a line.
        {2, "Processo Cancelado!\nArquivo Inexistente !", "¡Proceso cancelado!\n¡Archivo inexistente!"},
        // What the catalogue does not have is data.
        {3, "BANCO DO BRASIL S/A", "BANCO DO BRASIL S/A"},
        {2, "1.234,56", "1.234,56"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.portuguese);
        EXPECT_EQ(translateText(QString::fromUtf8(c.portuguese), c.language),
                  QString::fromUtf8(c.translated));
        EXPECT_EQ(translateText(QString::fromUtf8(c.portuguese), 1), QString::fromUtf8(c.portuguese));
    }
}

TEST_F(Mensagens, TheWalkTranslatesAFormAndFindsWhatIsLeft) {
    Form form;
    form.setObjectName(QStringLiteral("F_Teste"));
    form.setWindowTitle(QStringLiteral("Lançamento de Extrato Bancário"));
    auto* novo = new QPushButton(QStringLiteral("&Novo"), &form);
    novo->setToolTip(QStringLiteral("Cria um novo registro"));
    auto* paginas = new QTabWidget(&form);
    paginas->addTab(new QWidget, QStringLiteral("Geral"));
    auto* esquecido = new QLabel(QStringLiteral("Texto que ninguém traduziu"), &form);
    esquecido->setObjectName(QStringLiteral("L_Esquecido"));
    auto* dado = new QLabel(QStringLiteral("0045678-9"), &form);
    form.show();

    dispatcher.setActiveLanguage(3);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Bank statement entry"));
    EXPECT_EQ(novo->text(), QStringLiteral("&New"));
    EXPECT_EQ(novo->toolTip(), QStringLiteral("Creates a new record"));
    EXPECT_EQ(paginas->tabText(0), QStringLiteral("General"));
    EXPECT_EQ(dado->text(), QStringLiteral("0045678-9"));
    EXPECT_EQ(untranslatedTexts(&form, 3),
              QStringList{QStringLiteral("L_Esquecido.text: Texto que ninguém traduziu")});

    // A text the code puts there later is Portuguese until the next walk, which a handler's end runs.
    novo->setText(QStringLiteral("&Altera"));
    EXPECT_EQ(untranslatedTexts(&form, 3).size(), 2);
    retranslateWindowOf(novo);
    EXPECT_EQ(novo->text(), QStringLiteral("&Edit"));

    dispatcher.setActiveLanguage(2);
    EXPECT_EQ(novo->text(), QStringLiteral("&Editar"));
    dispatcher.setActiveLanguage(1);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Lançamento de Extrato Bancário"));
    EXPECT_EQ(novo->text(), QStringLiteral("&Altera"));
    EXPECT_EQ(paginas->tabText(0), QStringLiteral("Geral"));
    EXPECT_TRUE(untranslatedTexts(&form, 1).isEmpty());
}

} // namespace
