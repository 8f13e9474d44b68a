// The module as the host drives it: the hand-over into the parameter list, the language, a second
// DBSync, calls outside the host's order, LibExit with screens open, unloading and loading again.
#include "fixture.h"

#include "dataset/database.h"
#include "dataset/query.h"
#include "widgets/dialogs.h"
#include "widgets/guard.h"
#include "widgets/toolkit.h"
#include "widgets/translation.h"

using namespace vorta;
using vorta::testing::ModuloTest;
using vorta::testing::thrownText;

namespace {

// Drives the loaded module through its exported calls and checks what each one leaves in the
// process: open windows, the "Data_Base" object, the active language and the dialogs recorded in
// script. A test puts rows in with handOver, and the next dbsync reads and deletes them, so the
// rows must be there first. Calls through modulo then open screens or tear the module down. The
// connection, script and modulo come from the fixture and are shared by all steps of a test, so
// each step starts from the state the last one left.
class LifecycleTest : public ModuloTest {
protected:
    // Reads the table itself, sorted by name so that a comparison does not depend on storage
    // order. What is left after a dbsync shows which rows it deleted.
    QStringList sessionRows() {
        QStringList l;
        for (const auto& r : exec(QStringLiteral("SELECT NAME FROM VORTA.VORTA_SESSION ORDER BY NAME")).rows)
            l << r[0].toString();
        return l;
    }
    // The module's own database, seen through the shared data-access layer.
    static dataset::Database* dataBase() { return dataset::Database::find(QStringLiteral("Data_Base")); }
};

TEST_F(LifecycleTest, HandOverBecomesTheParameterListAndItsRowsAreGone) {
    // A row that handOver did not write. It has to survive DBSync and stay out of the parameter
    // list.
    exec(QStringLiteral(
        "INSERT INTO VORTA.VORTA_SESSION (NAME, C_VALUE, N_VALUE) VALUES ('HOST_TELA', 'x', 0)"));
    handOver({{QStringLiteral("USER NAME"), QStringLiteral("FINANCEIRO")},
              {QStringLiteral("LANGUAGE"), QStringLiteral("3")},
              {QStringLiteral("DEFAULT COMPANY"), QStringLiteral("1")},
              {QStringLiteral("SERVER NAME"), QStringLiteral("/srv/vorta.db")}});
    EXPECT_EQ(dataBase(), nullptr) << "no connection object before the first call";
    dbsync();

    dataset::Database* db = dataBase();
    ASSERT_NE(db, nullptr) << "the module's database is not the shared layer's";
    // The module works on the host's own connection: same handle and no ownership, so closing it
    // remains the host's business.
    EXPECT_EQ(db->handle(), conn.get());
    EXPECT_FALSE(db->ownsConnection());
    // Each row becomes one NAME=value line, in the order of the hand-over.
    EXPECT_EQ(db->params(), (QStringList{QStringLiteral("USER NAME=FINANCEIRO"), QStringLiteral("LANGUAGE=3"),
                                         QStringLiteral("DEFAULT COMPANY=1"),
                                         QStringLiteral("SERVER NAME=/srv/vorta.db")}));
    EXPECT_EQ(sessionRows(), QStringList{QStringLiteral("HOST_TELA")});
    ASSERT_NE(widgets::LangDispatcher::find(), nullptr);
    EXPECT_EQ(widgets::LangDispatcher::find()->activeLanguage(), 3);

    // Every form's table follows the module's dispatcher.
    widgets::Form form;
    form.setObjectName(QStringLiteral("F_Teste"));
    auto* table = new widgets::LangTable(&form, QStringLiteral("siLang_F_Teste"));
    // The texts stand in the order of the language numbers: the first is for 1 and the third for
    // 3, so LANGUAGE=3 gives "Test".
    table->addCaption(QStringLiteral("F_Teste"), QStringLiteral("Teste"), QStringLiteral("Prueba"),
                      QStringLiteral("Test"));
    table->addString(QStringLiteral("IDS_0"), QStringLiteral("Listagem "), QStringLiteral("Listado"),
                     QStringLiteral("Report"));
    table->apply();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Test"));
    EXPECT_EQ(table->text(QStringLiteral("IDS_0")), QStringLiteral("Report"));

    // A second DBSync without new rows empties the list and falls back to Portuguese.
    dbsync();
    EXPECT_TRUE(dataBase()->params().isEmpty());
    EXPECT_EQ(widgets::LangDispatcher::find()->activeLanguage(), 1);
    // No apply call comes before this check. The change of language has to reach a table and a
    // form that already exist.
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Teste"));
    // The blank at the end of "Listagem " belongs to the text and must not be trimmed.
    EXPECT_EQ(table->text(QStringLiteral("IDS_0")), QStringLiteral("Listagem "));
    EXPECT_TRUE(script.records.isEmpty()) << records(script).join(QLatin1Char('\n')).toStdString();
}

// Text other than a plain 1, 2 or 3 ends as Portuguese. "3.0" gives 1 although it equals 3 as a
// number, and "7" gives 1 although it is a whole number.
TEST_F(LifecycleTest, LanguageIsTheHandOverNumberOrPortuguese) {
    const struct {
        const char* value; // null: no LANGUAGE row
        int language;
    } cases[] = {{"2", 2}, {"3", 3}, {"1", 1}, {"abc", 1}, {"3.0", 1}, {"", 1}, {"7", 1}, {nullptr, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(none)");
        // A null value writes no LANGUAGE row at all, while the empty string writes a row without
        // text. Both must end at 1.
        if (c.value) handOver({{QStringLiteral("LANGUAGE"), QString::fromUtf8(c.value)}});
        // Two handOver calls before one dbsync add up. This row keeps the hand-over from being
        // empty in the case without LANGUAGE.
        handOver({{QStringLiteral("DEFAULT COMPANY"), QStringLiteral("1")}});
        // The module is not loaded again between the cases, so going from 3 to 1 also shows that a
        // DBSync replaces the language set by the one before.
        dbsync();
        EXPECT_EQ(widgets::LangDispatcher::find()->activeLanguage(), c.language);
    }
}

TEST_F(LifecycleTest, OddHandOverRowsBecomeLinesAsTheyAre) {
    handOver({{QStringLiteral("LANGUAGE"), QString()},
              {QString(), QStringLiteral("sem nome")},
              {QStringLiteral("A=B"), QStringLiteral("c=d")},
              {QStringLiteral("DEFAULT COMPANY"), QStringLiteral("abc")},
              {QStringLiteral("LANGUAGE"), QStringLiteral("3")}});
    // The marker stands inside the name and not at its start, so a delete that looked for it
    // anywhere in the name would take this row by mistake.
    exec(QStringLiteral(
        "INSERT INTO VORTA.VORTA_SESSION (NAME, C_VALUE, N_VALUE) VALUES ('x*BDE*y', 'z', 9)"));
    dbsync();
    // Name and value are joined without escaping. The row "A=B" with "c=d" becomes "A=B=c=d",
    // which no longer shows where the name ended. A null name or value simply leaves its side of
    // the sign empty.
    EXPECT_EQ(
        dataBase()->params(),
        (QStringList{QStringLiteral("LANGUAGE="), QStringLiteral("=sem nome"), QStringLiteral("A=B=c=d"),
                     QStringLiteral("DEFAULT COMPANY=abc"), QStringLiteral("LANGUAGE=3")}));
    // The first LANGUAGE line counts: empty, so Portuguese.
    EXPECT_EQ(widgets::LangDispatcher::find()->activeLanguage(), 1);
    EXPECT_EQ(sessionRows(), QStringList{QStringLiteral("x*BDE*y")}) << "only names starting with *BDE* go";
    EXPECT_TRUE(script.records.isEmpty());
}

TEST_F(LifecycleTest, DBSyncClosesTheQueriesOfTheConnection) {
    dbsync();
    dataset::Query q(QStringLiteral("Q_Tela"));
    q.sql() << QStringLiteral("select 1 x from dual");
    q.open();
    ASSERT_TRUE(q.active());
    dbsync();
    // DBSync closes the query but leaves the object and its SQL, so the next open needs no new
    // set-up.
    EXPECT_FALSE(q.active());
    q.open(); // works again on the re-attached connection
    // The alias is written in lower case in the SQL and found here in upper case.
    EXPECT_EQ(q.fieldByName(QStringLiteral("X")).asInteger(), 1);
}

TEST_F(LifecycleTest, ScreensBeforeDBSyncAreRefusedWithoutLeavingAWindow) {
    for (bool modal : {true, false}) {
        // The exception has to reach the caller, and its text names the call that must come first.
        // An empty result from thrownText would mean that nothing was thrown.
        const QString t = thrownText([&] { modulo->parametro(nullptr, modal); });
        EXPECT_TRUE(t.contains(QStringLiteral("DBSync"))) << t.toStdString();
    }
    EXPECT_TRUE(windows(QStringLiteral("F_ParametroFinanceiro")).isEmpty());
    EXPECT_TRUE(script.records.isEmpty());
    // A null handle is an error of the call too.
    EXPECT_FALSE(thrownText([&] { modulo->dbsync(nullptr, nullptr, nullptr); }).isEmpty());
}

TEST_F(LifecycleTest, LibExitFreesOpenScreensAndTheErrorHandler) {
    dbsync();
    modulo->extrato(nullptr, false);
    ASSERT_EQ(windows(QStringLiteral("F_ExtratoBancario")).size(), 1);
    // The error form is there after DBSync, before any error has happened.
    ASSERT_EQ(windows(QStringLiteral("F_Erro")).size(), 1);
    modulo->libexit();
    // No event loop runs in the test, so objects released with deleteLater go only when these
    // events are sent. Without this line the counts below could still see them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(windows(QStringLiteral("F_ExtratoBancario")).isEmpty());
    EXPECT_TRUE(windows(QStringLiteral("F_Erro")).isEmpty());
    EXPECT_TRUE(windows(QStringLiteral("F_PesquisaGlobal")).isEmpty());
    EXPECT_EQ(windows(QStringLiteral("F_PesquisaGlobal5Report")).size(), 1) << "goes with the library";
    EXPECT_EQ(dataset::Database::find(QStringLiteral("Data_Base")), nullptr);

    // An error of a handler now: the default box, not the freed error form.
    widgets::guarded(nullptr, [] { throw std::runtime_error("falha tardia"); });
    EXPECT_EQ(records(script), QStringList{QStringLiteral("Error: falha tardia [OK]")});

    // Screens are refused; a second LibExit does nothing.
    const QString t = thrownText([&] { modulo->extrato(nullptr, false); });
    // The text names LibExit here and DBSync in a module that was never started, so the host can
    // tell the two states apart.
    EXPECT_TRUE(t.contains(QStringLiteral("LibExit"))) << t.toStdString();
    modulo->libexit();

    // A DBSync starts the module over.
    handOver({{QStringLiteral("LANGUAGE"), QStringLiteral("2")}});
    dbsync();
    EXPECT_EQ(widgets::LangDispatcher::find()->activeLanguage(), 2);
    modulo->parametro(nullptr, false);
    EXPECT_EQ(windows(QStringLiteral("F_ParametroFinanceiro")).size(), 1);
    EXPECT_EQ(windows(QStringLiteral("F_PesquisaGlobal5Report")).size(), 1) << "replaced, not doubled";
}

TEST_F(LifecycleTest, UnloadingFreesEverythingAndTheLibraryLoadsAgain) {
    dbsync();
    modulo->extrato(nullptr, false);
    // No LibExit comes before the unload, so unloading has to free the open screen and the error
    // form by itself.
    modulo->unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const char* name : {"F_ExtratoBancario", "F_Erro", "F_PesquisaGlobal5Report"})
        EXPECT_TRUE(windows(QString::fromLatin1(name)).isEmpty()) << name;
    // The toolkit can still be asked after the module has gone, so state left in it would outlive
    // the module and be met by the next load.
    EXPECT_EQ(widgets::Application::instance(), nullptr);
    EXPECT_FALSE(widgets::toolkitInitialized());

    // make_unique builds the new object before the assignment destroys the old one, which was
    // already unloaded above.
    modulo = std::make_unique<vorta::testing::Modulo>();
    handOver({{QStringLiteral("LANGUAGE"), QStringLiteral("3")}});
    dbsync();
    EXPECT_EQ(widgets::LangDispatcher::find()->activeLanguage(), 3);
    modulo->extrato(nullptr, false);
    EXPECT_EQ(windows(QStringLiteral("F_ExtratoBancario")).size(), 1);
}

TEST_F(LifecycleTest, OnlyTheFourRoutinesAreExported) {
    // These plain names are found only because the exports have C linkage; a C++ function would be
    // listed under a mangled name.
    for (const char* name : {"DBSync", "Ex_ParametroFinanceiro", "Ex_F_ExtratoBancario", "LibExit"})
        EXPECT_NE(dlsym(modulo->handle(), name), nullptr) << name;
    // The module's own C++ entry points stay inside.
    for (const char* name :
         {"_ZN5vorta6module6DBSyncEPv", "_ZN5vorta6module7LibExitEv", "_ZN5vorta6module8carregaEv"})
        EXPECT_EQ(dlsym(modulo->handle(), name), nullptr) << name;
}

} // namespace
