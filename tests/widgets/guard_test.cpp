// The handler guard and the application object's exception slot: what reaches the handler, the
// silent cancel, the default box without a handler, and a handler that fails itself.
#include "qtenv.h"

#include "widgets/application.h"
#include "widgets/guard.h"
#include "widgets/scripteddialogs.h"
#include "widgets/toolkit.h"

#include "dataset/abort.h"
#include "dataset/error.h"
#include "server/error.h"

#include <QLineEdit>
#include <QPushButton>
#include <functional>

using namespace vorta::widgets;
namespace dataset = vorta::dataset;
namespace server = vorta::server;

namespace {

// Checks what becomes of an exception thrown inside a guarded handler. Connected signals or direct
// calls to guarded run code that throws; the exception goes to the handler set on the current
// Application or, without one, to a default message box. The dialogs are recorded by the script,
// so each test can tell a handled error from one that was shown. Application objects register
// themselves as current while they live, so their scope decides which handler applies.
struct Throwing {
    const char* name;
    std::function<void()> raise;
    QString text; // what the handler receives; empty: the handler is not called at all
};

class GuardTest : public ::testing::Test {
protected:
    ToolkitScope toolkit;
    ScriptedDialogs script;
    DialogServiceScope scope{script};
};

// Sends one exception of each kind through a real button click and compares the text and the
// sender given to the handler.
TEST_F(GuardTest, ErrorsOfAClickReachTheExceptionHandlerWithTheirText) {
    // The server error gets its number as a prefix, while the others keep their text. The thrown
    // int is no std::exception and carries no message, so a fixed text stands in for it.
    const Throwing cases[] = {
        {"server", [] { throw server::Error(20001, QStringLiteral("Saldo insuficiente")); },
         QStringLiteral("ORA-20001: Saldo insuficiente")},
        {"dataset", [] { throw dataset::Error(QStringLiteral("Q_Conta: campo 'X' não existe")); },
         QStringLiteral("Q_Conta: campo 'X' não existe")},
        {"widgets", [] { throw Error(QStringLiteral("Controle inválido")); },
         QStringLiteral("Controle inválido")},
        {"std", [] { throw std::runtime_error("falha de E/S"); }, QStringLiteral("falha de E/S")},
        {"unknown", [] { throw 42; }, QStringLiteral("Erro desconhecido.")},
        {"abort", [] { throw dataset::Abort(); }, QString()},
    };
    for (const Throwing& c : cases) {
        SCOPED_TRACE(c.name);
        // A new object for each case, so no handler survives from the one before.
        Application app;
        QStringList seen;
        QObject* seenSender = nullptr;
        app.setOnException([&](QObject* sender, std::exception_ptr e) {
            seen << errorText(e);
            seenSender = sender;
        });
        QPushButton button;
        // Copied so that the connected lambda holds its own function and no reference to the table
        // entry.
        std::function<void()> raise = c.raise;
        connectGuarded(&button, &QPushButton::clicked, &button, [raise] { raise(); });
        button.click(); // an escaping exception would end the test program here
        if (c.text.isEmpty()) {
            EXPECT_TRUE(seen.isEmpty());
        } else {
            EXPECT_EQ(seen, QStringList{c.text});
            // The handler is told which object emitted the signal, not merely that something
            // failed.
            EXPECT_EQ(seenSender, &button);
        }
        // With a handler set, no box may appear in addition, and the silent cancel shows none
        // either.
        EXPECT_TRUE(script.records.isEmpty()) << script.describeAll().join(QLatin1Char('\n')).toStdString();
    }
}

TEST_F(GuardTest, WithoutHandlerTheDefaultBoxShowsTheErrorAndTheSilentCancelNothing) {
    // Before any application object exists and with one that has no handler.
    for (bool withApplication : {false, true}) {
        SCOPED_TRACE(withApplication);
        // Drops the box recorded in the first pass, so that the count of one holds for each pass
        // alone.
        script.clear();
        std::unique_ptr<Application> app(withApplication ? new Application : nullptr);
        EXPECT_FALSE(
            guarded(nullptr, [] { throw server::Error(1, QStringLiteral("unique constraint violated")); }));
        // The cancel still returns false, as the work was not completed; it differs from an error
        // only in showing nothing.
        EXPECT_FALSE(guarded(nullptr, [] { throw dataset::Abort(); }));
        EXPECT_TRUE(guarded(nullptr, [] {}));
        // Three guarded calls, one box: just the server error is shown. Its number 1 is padded to
        // five digits, giving ORA-00001.
        ASSERT_EQ(script.records.size(), 1);
        EXPECT_EQ(script.records[0].describe(),
                  QStringLiteral("Error: ORA-00001: unique constraint violated [OK]"));
        EXPECT_EQ(script.records[0].caption, QStringLiteral("Erro"));
    }
}

// The handler runs inside the guard as well, so an exception leaving it is caught and shown
// together with the first error instead of replacing it.
TEST_F(GuardTest, AHandlerThatFailsLeavesBothTextsInTheDefaultBox) {
    Application app;
    app.setOnException([](QObject*, std::exception_ptr) {
        throw server::Error(3114, QStringLiteral("not connected to ORACLE"));
    });
    guarded(nullptr, [] { throw dataset::Error(QStringLiteral("Falha ao gravar")); });
    ASSERT_EQ(script.records.size(), 1);
    EXPECT_EQ(
        script.records[0].text,
        QStringLiteral("Falha ao gravar\n\n(Falha ao exibir o erro: ORA-03114: not connected to ORACLE)"));

    // A handler that ends with the silent cancel has said what it had to say.
    script.clear();
    app.setOnException([](QObject*, std::exception_ptr) { throw dataset::Abort(); });
    // The original error stays unshown too: a cancel from the handler suppresses the default box
    // altogether.
    guarded(nullptr, [] { throw dataset::Error(QStringLiteral("x")); });
    EXPECT_TRUE(script.records.isEmpty());
}

TEST_F(GuardTest, HandlersReceiveTheSignalArguments) {
    Application app;
    QLineEdit edit;
    QStringList texts;
    connectGuarded(&edit, &QLineEdit::textChanged, &edit, [&](const QString& t) {
        // Recorded before the throw, so both texts appear in the list and the failure on the
        // second shows up only among the errors.
        texts << t;
        if (t == QLatin1String("erro")) throw Error(QStringLiteral("texto recusado"));
    });
    QStringList errors;
    app.setOnException([&](QObject*, std::exception_ptr e) { errors << errorText(e); });
    edit.setText(QStringLiteral("abc"));
    edit.setText(QStringLiteral("erro"));
    EXPECT_EQ(texts, (QStringList{QStringLiteral("abc"), QStringLiteral("erro")}));
    EXPECT_EQ(errors, QStringList{QStringLiteral("texto recusado")});
}

TEST_F(GuardTest, TheApplicationObjectFreesWhatItOwnsAndTheNewestIsCurrent) {
    // These pointers turn null when the widget is deleted, which lets the test see deletions it
    // does not perform.
    QPointer<QWidget> a, b;
    {
        Application first;
        EXPECT_EQ(Application::instance(), &first);
        {
            // The inner object takes over as current and gives the place back to the outer one
            // when it is destroyed.
            Application second;
            EXPECT_EQ(Application::instance(), &second);
        }
        EXPECT_EQ(Application::instance(), &first);
        a = new QWidget;
        b = new QWidget;
        first.adopt(a);
        first.adopt(b);
        EXPECT_EQ(first.forms(), (QList<QWidget*>{a.data(), b.data()}));
        // Deletes at once: the pointer is null on the next line with no event loop run in between,
        // and the other widget is left alone.
        first.destroyOwned(a);
        EXPECT_TRUE(a.isNull());
        EXPECT_FALSE(b.isNull());
    }
    // The widget still adopted went with the application object when its scope ended.
    EXPECT_TRUE(b.isNull());
    EXPECT_EQ(Application::instance(), nullptr);
}

} // namespace
