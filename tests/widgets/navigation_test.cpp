// Enter navigation through a form's key preview (edits, multi-line boxes, grids, no focused
// control, per template kind) and exit handlers that keep the focus.
#include "common/bancos.h"
#include "qtenv.h"

#include "widgets/application.h"
#include "widgets/controls.h"
#include "widgets/dbgrid.h"
#include "widgets/enternavigation.h"
#include "widgets/form.h"
#include "widgets/scripteddialogs.h"
#include "widgets/toolkit.h"

#include "dataset/abort.h"
#include "dataset/database.h"
#include "dataset/query.h"
#include "server/connection.h"

#include <QKeyEvent>
#include <QVBoxLayout>

using namespace vorta::widgets;
namespace dataset = vorta::dataset;
namespace server = vorta::server;

namespace {

// Sends Enter to a form that holds edits, a memo, a disabled edit and a grid, and checks where the
// focus ends up. With key preview on, the form sees a key before the focused control and passes it
// to enterNavigation, whose result decides whether the control still gets it. The mode given to
// the constructor selects the rules. The fixture supplies an open one-row query for the grid, and
// its show must run before any focus check.
class TF_Navegacao : public Form {
public:
    explicit TF_Navegacao(EnterMode mode) : mode_(mode) {
        setObjectName(QStringLiteral("F_Navegacao"));
        auto* l = new QVBoxLayout(this);
        // Qt's tab order follows the order of creation, so the order of these blocks is the path
        // Enter takes. Moving one changes the expected results.
        for (const char* n : {"E_Um", "E_Dois"}) {
            auto* e = new Edit(this);
            e->setObjectName(QString::fromLatin1(n));
            l->addWidget(e);
        }
        M_Obs = new Memo(this);
        M_Obs->setObjectName(QStringLiteral("M_Obs"));
        l->addWidget(M_Obs);
        auto* desligado = new Edit(this);
        desligado->setObjectName(QStringLiteral("E_Desligado"));
        // Placed between the memo and the grid, so that leaving the memo has a disabled control to
        // skip.
        desligado->setEnabled(false);
        l->addWidget(desligado);
        Grade = new DBGrid(this);
        Grade->setObjectName(QStringLiteral("Grade"));
        l->addWidget(Grade);
        E_Fim = new Edit(this);
        E_Fim->setObjectName(QStringLiteral("E_Fim"));
        l->addWidget(E_Fim);
        // Without this the form would not be offered the keys first and FormKeyPress would not
        // run.
        setKeyPreview(true);
    }
    Memo* M_Obs;
    DBGrid* Grade;
    Edit* E_Fim;
    // Counts the keys offered to the form, which shows whether one press is delivered twice.
    int teclas = 0;

protected:
    void FormKeyPress(QKeyEvent* e, bool& handled) override {
        ++teclas;
        // True swallows the key; false lets it go on to the control, which is how a memo gets its
        // line break.
        handled = enterNavigation(this, e, mode_);
    }

private:
    EnterMode mode_;
};

class NavigationTest : public ::testing::Test {
protected:
    void SetUp() override {
        conn = vorta::test::bancoDeTeste();
        db = std::make_unique<dataset::Database>();
        db->attach(conn.get());
        q = std::make_unique<dataset::Query>(QStringLiteral("Q_Grade"));
        // One row with three columns: enough to watch the column move and wrap without a second
        // row to step into.
        q->sql() << QStringLiteral("select 1 a, 2 b, 3 c from dual");
        q->open();
        ds = std::make_unique<DataSource>();
        ds->setDataSet(q.get());
    }
    void TearDown() override { ds->setDataSet(nullptr); }

    // Sends Enter to the focused control as the keyboard would; returns whether the control got it.
    QWidget* focused() { return QApplication::focusWidget(); }
    // Delivers the key synchronously, so the focus can be read right after the call. The text "\r"
    // goes with it, as a control that inserts typed text looks at the text as well as the key.
    void enter(QWidget* target) {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(target, &e);
    }
    void show(TF_Navegacao& f) {
        f.Grade->setDataSource(ds.get());
        f.show();
        // focusWidget returns nothing useful until the window is active and the pending events
        // have been handled.
        QApplication::setActiveWindow(&f);
        QCoreApplication::processEvents();
    }

    ToolkitScope toolkit;
    std::unique_ptr<server::Connection> conn;
    std::unique_ptr<dataset::Database> db;
    std::unique_ptr<dataset::Query> q;
    std::unique_ptr<DataSource> ds;
};

TEST_F(NavigationTest, EnterMovesTheFocusInTabOrderSkippingDisabledControls) {
    TF_Navegacao f(EnterMode::Browse);
    show(f);
    auto* um = f.findChild<QWidget*>(QStringLiteral("E_Um"));
    um->setFocus();
    ASSERT_EQ(focused(), um);
    enter(um);
    EXPECT_EQ(focused()->objectName(), QStringLiteral("E_Dois"));
    enter(focused());
    EXPECT_EQ(focused(), f.M_Obs); // Browse: a multi-line box moves on too
    enter(focused());
    EXPECT_EQ(focused(), f.Grade); // the disabled edit is skipped
    // Edit to edit, edit to memo, memo to grid: three presses, so three calls.
    EXPECT_EQ(f.teclas, 3);        // each key seen once by the form
}

TEST_F(NavigationTest, MultiLineBoxesKeepEnterOnlyInDetailForms) {
    for (EnterMode mode : {EnterMode::Browse, EnterMode::Detail, EnterMode::Filter}) {
        TF_Navegacao f(mode);
        show(f);
        f.M_Obs->setFocus();
        f.M_Obs->setPlainText(QStringLiteral("linha"));
        // With the cursor at the end, a break that gets through gives "linha\n" and not one in
        // front of the word.
        f.M_Obs->moveCursor(QTextCursor::End);
        enter(f.M_Obs);
        if (mode == EnterMode::Detail) {
            EXPECT_EQ(focused(), f.M_Obs);
            EXPECT_EQ(f.M_Obs->toPlainText(), QStringLiteral("linha\n"));
        } else {
            EXPECT_EQ(focused(), f.Grade) << int(mode);
            EXPECT_EQ(f.M_Obs->toPlainText(), QStringLiteral("linha"));
        }
    }
}

TEST_F(NavigationTest, EnterInAGridMovesTheColumnAndWrapsFromTheLast) {
    TF_Navegacao f(EnterMode::Detail);
    show(f);
    QCoreApplication::processEvents();
    ASSERT_EQ(f.Grade->rowCountShown(), 1);
    f.Grade->setFocus();
    // Begins with the starting column, so the list has four entries for three presses: 0, then 1,
    // 2 and back to 0.
    QList<int> columns{f.Grade->selectedColumn()};
    for (int i = 0; i < 3; ++i) {
        enter(f.Grade);
        columns << f.Grade->selectedColumn();
    }
    EXPECT_EQ(columns, (QList<int>{0, 1, 2, 0}));
    // Wrapping stays inside the grid; Enter does not carry the focus on to the next control.
    EXPECT_EQ(focused(), f.Grade);
}

TEST_F(NavigationTest, WithoutAFocusedControlOnlyFilterDialogsLetEnterPass) {
    for (EnterMode mode : {EnterMode::Browse, EnterMode::Filter}) {
        TF_Navegacao f(mode);
        show(f);
        // Showing the form may already have focused a control, so it is cleared to reach the case
        // under test.
        if (QWidget* w = focused()) w->clearFocus();
        QKeyEvent e(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // Called directly and not through the form, since the return value itself is what is
        // checked.
        const bool swallowed = enterNavigation(&f, &e, mode);
        EXPECT_EQ(swallowed, mode != EnterMode::Filter);
        if (mode == EnterMode::Browse) {
            // When the key is swallowed with nothing focused, the first control in the tab order
            // receives the focus.
            EXPECT_EQ(focused()->objectName(), QStringLiteral("E_Um"));
        }
    }
}

TEST_F(NavigationTest, AnExitHandlerThatFailsKeepsTheFocus) {
    ScriptedDialogs script;
    // This fixture installs no dialog script of its own, so the test does; otherwise the handler's
    // message would go to the regular dialog service.
    DialogServiceScope scope(script);
    TF_Navegacao f(EnterMode::Browse);
    show(f);
    auto* um = f.findChild<Edit*>(QStringLiteral("E_Um"));
    int chamadas = 0;
    setOnExit(um, [&] {
        ++chamadas;
        if (um->text().isEmpty()) {
            MessageDlg(QStringLiteral("Informe o código."), MsgType::Warning, mbOK);
            // The message has been shown already, so the silent cancel refuses the exit without
            // adding a second box.
            throw dataset::Abort();
        }
    });
    um->setFocus();
    enter(um); // leaves the edit: refused
    // Lets any pending focus events run before the focus is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(focused(), um);
    // One refused exit means one call: giving the focus back must not run the handler again.
    EXPECT_EQ(chamadas, 1);
    EXPECT_EQ(script.describeAll(), QStringList{QStringLiteral("Warning: Informe o código. [OK]")});

    um->setText(QStringLiteral("10"));
    enter(um);
    QCoreApplication::processEvents();
    // With text in the edit the handler returns normally and the move goes through, which brings
    // the calls to two.
    EXPECT_EQ(focused()->objectName(), QStringLiteral("E_Dois"));
    EXPECT_EQ(chamadas, 2);
    EXPECT_TRUE(bool(onExit(um)));
}

} // namespace
