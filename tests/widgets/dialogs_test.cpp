// Forms and the message/modal service: nested modal runs driven by the script, the Qt service's own
// loop with a close handler that refuses, real message boxes with the toolkit's buttons, and the
// close actions of modeless forms.
#include "qtenv.h"

#include "widgets/dialogs.h"
#include "widgets/form.h"
#include "widgets/scripteddialogs.h"
#include "widgets/toolkit.h"

#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

using namespace vorta::widgets;

namespace {

// A form whose button opens a nested modal form or asks a question, and that can refuse to close.
class TF_Teste : public Form {
    Q_OBJECT
public:
    // The object name is what the scripted service later reports, as in "Modal F_Fora (TF_Teste)",
    // so each test gives its form a distinct one.
    explicit TF_Teste(const QString& name) {
        setObjectName(name);
        setCaption(name);
        B_Ok = new QPushButton(QStringLiteral("OK"), this);
        B_Ok->setObjectName(QStringLiteral("B_Ok"));
        connect(B_Ok, &QPushButton::clicked, this, [this] { setModalResult(mrOk); });
    }
    QPushButton* B_Ok;
    int recusas = 0; // closes still to refuse
    QStringList eventos;

protected:
    void FormShow() override { eventos << QStringLiteral("show"); }
    // Each attempt to close is logged, refused or not. While recusas is above zero the attempt
    // uses up one refusal and answers None, which keeps the form open. After that the action
    // chosen in acao applies.
    void FormClose(CloseAction& action) override {
        eventos << QStringLiteral("close");
        if (recusas > 0) {
            --recusas;
            action = CloseAction::None;
        } else {
            action = acao;
        }
    }

public:
    CloseAction acao = CloseAction::Hide;
};

class DialogsTest : public ::testing::Test {
protected:
    // A fixture member, so the toolkit is up before a test body builds its forms and goes down
    // only after the forms on the body's stack are gone.
    ToolkitScope toolkit;
};

// Uses no fixture, because DialogsTest would bring the toolkit up. The finalize call also covers a
// toolkit already running in this process.
TEST(FormWithoutToolkit, CannotBeCreated) {
    finalizeToolkit();
    EXPECT_THROW(TF_Teste(QStringLiteral("F_X")), Error);
}

TEST_F(DialogsTest, ScriptDrivesNestedModalFormsAndRecordsWhatWasShown) {
    ScriptedDialogs script;
    DialogServiceScope scope(script);
    TF_Teste outer(QStringLiteral("F_Fora"));
    int innerResult = -1, answer = -1;
    // Steps are queued before showModal() and taken in the order the dialogs open: this lambda for
    // outer, mrIgnore for inner, mrNo for the question. Inner and the question open while the
    // lambda is still running, so their steps have to be in the queue by then.
    script.modal([&](Form& f) {
        EXPECT_EQ(&f, &outer);
        EXPECT_TRUE(f.isVisible());
        TF_Teste inner(QStringLiteral("F_Dentro"));
        innerResult = inner.showModal();
        answer = MessageDlg(QStringLiteral("Deseja excluir registro?"), MsgType::Confirmation, mbYes | mbNo);
        outer.B_Ok->click();  // ends the outer run with OK
        return int(mrCancel); // ignored: the run already has its result
    });
    script.modal(mrIgnore);
    script.answer(mrNo);

    EXPECT_EQ(outer.showModal(), mrOk);
    EXPECT_EQ(innerResult, mrIgnore);
    EXPECT_EQ(answer, mrNo);
    EXPECT_FALSE(outer.isVisible());
    EXPECT_FALSE(outer.modalRunning());
    // One show and one close: the nested run leaves no trace here, since inner keeps its own list.
    EXPECT_EQ(outer.eventos, (QStringList{QStringLiteral("show"), QStringLiteral("close")}));
    EXPECT_EQ(
        script.describeAll(),
        (QStringList{QStringLiteral("Modal F_Fora (TF_Teste)"), QStringLiteral("Modal F_Dentro (TF_Teste)"),
                     QStringLiteral("Confirmation: Deseja excluir registro? [Yes No]")}));
    // Records follow the order of opening, not of closing, so outer is 0, inner is 1 and the
    // question is 2.
    EXPECT_EQ(script.records[2].caption, QStringLiteral("Confirmação"));
    EXPECT_FALSE(script.anyUnexpected());
    EXPECT_EQ(script.pendingSteps(), 0);
}

TEST_F(DialogsTest, UnscriptedDialogsAreAnsweredByDefaultAndMarked) {
    ScriptedDialogs script;
    DialogServiceScope scope(script);
    TF_Teste f(QStringLiteral("F_Sem"));
    // With nothing queued the scripted service still returns instead of blocking: cancel for a
    // form, and OK for a message offering OK and Cancel.
    EXPECT_EQ(f.showModal(), mrCancel);
    EXPECT_EQ(MessageDlg(QStringLiteral("?"), MsgType::Warning, mbOK | mbCancel), mrOk);
    // Fatal on purpose, because the next lines index both records.
    ASSERT_EQ(script.records.size(), 2);
    EXPECT_TRUE(script.records[0].unexpected);
    EXPECT_TRUE(script.records[1].unexpected);
}

TEST_F(DialogsTest, QtServiceLoopEndsOnlyWhenTheCloseHandlerAgrees) {
    // No DialogServiceScope here, so showModal() blocks in the Qt service's real loop and only the
    // timer can end it.
    TF_Teste f(QStringLiteral("F_Recusa"));
    f.recusas = 1;
    int tentativas = 0;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, &f, [&] {
        // A tick outside the run must not count as an attempt or leave a result behind.
        if (!f.modalRunning()) return;
        ++tentativas;
        f.setModalResult(mrOk);
    });
    timer.start();
    EXPECT_EQ(f.showModal(), mrOk);
    timer.stop();
    // With recusas at 1, the first tick's mrOk meets a refusal and the second tick's mrOk is
    // accepted, hence 2.
    EXPECT_EQ(tentativas, 2); // the first result was refused, the run went on
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.windowModality(), Qt::NonModal);

    // Closing a modal form is its cancel.
    QTimer::singleShot(10, &f, [&] { f.close(); });
    // The same form runs a second time. It has no refusals left, so the one close() is enough to
    // end the run.
    EXPECT_EQ(f.showModal(), mrCancel);
}

TEST_F(DialogsTest, QtServiceShowsToolkitButtonsAndReturnsTheChosenOne) {
    QString caption;
    QStringList buttons;
    // Armed before MessageDlg() because that call blocks; the lambda runs inside the box's own
    // loop, when the box is the active modal widget.
    QTimer::singleShot(20, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        caption = box->windowTitle();
        for (QAbstractButton* b : box->buttons())
            buttons << b->text();
        // Found by object name, as the visible text is translated and carries an accelerator mark.
        box->findChild<QAbstractButton*>(QStringLiteral("BotaoNo"))->click();
    });
    EXPECT_EQ(MessageDlg(QStringLiteral("Dados alterados. Deseja gravar o registro?"), MsgType::Confirmation,
                         mbYes | mbNo | mbCancel),
              mrNo);
    EXPECT_EQ(caption, QStringLiteral("Confirmação"));
    // The order of buttons in a message box depends on the platform's style, so the texts are
    // sorted before they are compared.
    buttons.sort();
    EXPECT_EQ(buttons,
              (QStringList{QStringLiteral("&Não"), QStringLiteral("&Sim"), QStringLiteral("Cancelar")}));

    // Escape is Cancel when there is one.
    QTimer::singleShot(20, [] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        // Sent straight to the box, so the result does not hang on which widget has the keyboard
        // focus.
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(box, &esc);
    });
    EXPECT_EQ(MessageDlg(QStringLiteral("?"), MsgType::Confirmation, mbYes | mbNo | mbCancel), mrCancel);
}

TEST_F(DialogsTest, ModelessCloseFollowsTheCloseAction) {
    struct Case {
        CloseAction action;
        bool visible, alive;
    };
    for (const Case& c : {Case{CloseAction::Hide, false, true}, Case{CloseAction::None, true, true},
                          Case{CloseAction::Free, false, false}}) {
        // QPointer turns null when the form is destroyed, which lets the test ask whether it is
        // alive without touching freed memory.
        QPointer<TF_Teste> f = new TF_Teste(QStringLiteral("F_Modeless"));
        f->acao = c.action;
        f->show();
        f->close();
        // No event loop runs in this test, so a deletion posted with deleteLater() would stay
        // pending. This delivers such deletions now, before the form is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(!f.isNull(), c.alive);
        if (f) {
            EXPECT_EQ(f->isVisible(), c.visible);
            // The form has no parent, so one that survived its close is the test's to delete.
            delete f.data();
        }
    }
}

} // namespace

#include "dialogs_test.moc"
