// The two screen exports: the server/local clock rule of modal requests (exactly 3 hours still shows
// the screen, 3 hours and a minute does not, either way round), modeless requests that never compare,
// several modeless screens side by side, and the modal screen freed afterwards.
#include "fixture.h"

#include "dataset/database.h"

using namespace vorta;
using vorta::testing::ModuloTest;

namespace {

// Requests both screens through the exported calls and compares the windows and recorded dialogs
// with what is expected. The session's clockOffsetSeconds moves the server's clock, so the local
// one is never touched. A modal request creates its instance, compares the clocks and only then
// shows the screen or a warning. Handlers and answers must therefore be in script before the call,
// and the windows are looked at after it.
class ScreensTest : public ModuloTest {
protected:
    void SetUp() override {
        ModuloTest::SetUp();
        dbsync();
    }
};

// Written the way records gives a message box: its type, its text and, in brackets, its button.
const QString kAviso =
    QStringLiteral("Warning: Data/hora do servidor é muito diferente do computador local. [OK]");

TEST_F(ScreensTest, ModalRequestsCompareTheServerAndLocalClocks) {
    // The refused cases lie a whole minute past the limit, which leaves room for the time that
    // passes during the call.
    const qint64 h3 = 3 * 3600;
    const struct {
        bool parametros; // else extrato
        qint64 offset;
        bool shown;
    } cases[] = {
        {true, 0, true},         {true, h3, true},  {true, -h3, true},        {true, h3 + 60, false},
        {true, -h3 - 60, false}, {false, h3, true}, {false, -h3 - 60, false}, {false, 10 * 3600, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(
            QStringLiteral("%1 %2").arg(c.parametros ? "parametros" : "extrato").arg(c.offset).toStdString());
        // The cases share one script, so the records of the previous case must go before the exact
        // comparisons below.
        script.clear();
        conn->session().clockOffsetSeconds = c.offset;
        const QString name =
            c.parametros ? QStringLiteral("F_ParametroFinanceiro") : QStringLiteral("F_ExtratoBancario");
        const QString cls =
            c.parametros ? QStringLiteral("TF_ParametroFinanceiro") : QStringLiteral("TF_ExtratoBancario");
        const QString caption = c.parametros ? QStringLiteral("Parâmetros Financeiro")
                                             : QStringLiteral("Lançamento de Extrato Bancário");
        bool visibleInside = false;
        if (c.shown)
            script.modal([&](widgets::Form& f) {
                // Read while the modal run is going on, since the window no longer exists once the
                // call has returned.
                visibleInside = f.isVisible() && f.modalRunning();
                return int(widgets::mrOk);
            });
        else
            script.answer(widgets::mrOk);
        if (c.parametros)
            modulo->parametro(nullptr, true);
        else
            modulo->extrato(nullptr, true);
        // Runs pending deferred deletions, so that the window check at the end of the case sees
        // only what really stays.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        if (c.shown) {
            // Exactly one record: the screen ran and no warning came before it.
            EXPECT_EQ(records(script), QStringList{QStringLiteral("Modal %1 (%2)").arg(name, cls)});
            EXPECT_EQ(script.records.value(0).caption, caption);
            EXPECT_TRUE(visibleInside);
        } else {
            // The warning is the only record, so no modal run followed it.
            EXPECT_EQ(records(script), QStringList{kAviso});
        }
        EXPECT_FALSE(script.anyUnexpected());
        // This holds for the refused requests too: the instance created before the comparison must
        // not stay behind.
        EXPECT_TRUE(windows(name).isEmpty()) << "a modal screen is freed once it closes";
    }
}

TEST_F(ScreensTest, ModelessRequestsNeverCompareTheClocks) {
    // Ten hours is far past the limit that stops a modal request. The sign is turned before the
    // second screen, so both directions are covered.
    conn->session().clockOffsetSeconds = 10 * 3600;
    modulo->extrato(nullptr, false);
    conn->session().clockOffsetSeconds = -10 * 3600;
    modulo->parametro(nullptr, false);
    // An empty list means that there was neither a warning nor a modal run.
    EXPECT_TRUE(script.records.isEmpty()) << records(script).join(QLatin1Char('\n')).toStdString();
    const QList<QWidget*> e = windows(QStringLiteral("F_ExtratoBancario"));
    const QList<QWidget*> p = windows(QStringLiteral("F_ParametroFinanceiro"));
    ASSERT_EQ(e.size(), 1);
    ASSERT_EQ(p.size(), 1);
    EXPECT_TRUE(e[0]->isVisible());
    EXPECT_EQ(e[0]->windowTitle(), QStringLiteral("Lançamento de Extrato Bancário"));
    EXPECT_TRUE(p[0]->isVisible());
    EXPECT_EQ(p[0]->windowTitle(), QStringLiteral("Parâmetros Financeiro"));
}

TEST_F(ScreensTest, TwoModelessScreensLiveSideBySideAndClosingOneHidesIt) {
    modulo->extrato(nullptr, false);
    modulo->extrato(nullptr, false);
    QList<QWidget*> w = windows(QStringLiteral("F_ExtratoBancario"));
    ASSERT_EQ(w.size(), 2);
    // Which of the two windows comes first does not matter: one is closed and the other must be
    // unaffected. The QPointers would turn null if either were freed.
    QPointer<QWidget> first = w[0], second = w[1];
    EXPECT_NE(first, second);
    first->close();
    // Without this a deletion still waiting in the queue would go unnoticed, and the check that
    // the closed screen stays would prove nothing.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(first) << "a closed modeless screen stays in memory";
    EXPECT_FALSE(first->isVisible());
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->isVisible());
    modulo->extrato(nullptr, false);
    // Three windows: the closed one, the one still open and the new one. A new request does not
    // take up the hidden screen again.
    EXPECT_EQ(windows(QStringLiteral("F_ExtratoBancario")).size(), 3);
}

TEST_F(ScreensTest, AFailingServerClockPropagatesToTheHost) {
    // The module's database has lost the host's connection.
    dataset::Database::find(QStringLiteral("Data_Base"))->detach();
    // The request is modal because only that kind reads the server's clock, and so needs the
    // connection detached above.
    const QString t = vorta::testing::thrownText([&] { modulo->parametro(nullptr, true); });
    EXPECT_TRUE(t.contains(QStringLiteral("não há conexão"))) << t.toStdString();
    EXPECT_TRUE(script.records.isEmpty());
    // The instance already created stays with the application object, not shown.
    const QList<QWidget*> w = windows(QStringLiteral("F_ParametroFinanceiro"));
    ASSERT_EQ(w.size(), 1);
    EXPECT_FALSE(w[0]->isVisible());
}

} // namespace
