// Errors of the module's handlers: the default box before DBSync, the error form after it (server
// wording, the technical text on the clipboard, OK), the accounting-inconsistency flow for
// CTB_ONLINE anywhere in the text, and the silent cancel that shows nothing and asks the server
// nothing.
#include "fixture.h"

#include "dataset/abort.h"
#include "dataset/database.h"
#include "dataset/error.h"
#include "server/error.h"
#include "widgets/controls.h"
#include "widgets/dbgrid.h"
#include "widgets/guard.h"
#include "widgets/toolkit.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace vorta;
using vorta::testing::ModuloTest;

namespace {

// Each test raises an exception inside a real guarded click and then reads what the scripted
// dialogs recorded, while the table helpers seed and count rows through the fixture's own
// connection, not through the module.
class ErrorsTest : public ModuloTest {
protected:
    // A handler of a form, connected through the guard as every handler of the module.
    void clickThrowing(std::function<void()> raise) {
        // The form is never shown; it only supplies the context object of the guarded connection.
        // The tests read the records as soon as this method returns, so they rely on the handler
        // having run inside click().
        widgets::Form form;
        form.setObjectName(QStringLiteral("F_Tela"));
        auto* b = new QPushButton(&form);
        widgets::connectGuarded(b, &QPushButton::clicked, &form, [raise] { raise(); });
        b->click();
    }
    // The table name is pasted into the SQL because an identifier cannot be a bind value. count(*)
    // returns one row even for an empty table, so rows[0][0] exists.
    int count(const char* table) {
        return int(
            exec(QStringLiteral("select count(*) from %1").arg(QLatin1String(table))).rows[0][0].toInt());
    }
    // Seeds n rows for company 1, the one the fixture inserts, with distinct keys and documents:
    // pending(2) gives keys 100 and 101 with DOC0 and DOC1.
    void pending(int n) {
        for (int i = 0; i < n; ++i)
            exec(QStringLiteral(
                     "insert into vorta_fis.inconsistencia_contabil_pendente (codigo_empresa, data, "
                     "chave, especie, documento, descricao_erro) values (1, sysdate, :c, 'EXT', :d, "
                     "'Conta contábil não informada')"),
                 {{QStringLiteral("c"), 100 + i}, {QStringLiteral("d"), QStringLiteral("DOC%1").arg(i)}});
    }
};

// Two lines meant for the user followed by one line of server trace, so a test can tell which part
// was shown and which was kept back.
const char kRaw[] = "Saldo insuficiente na conta 1234-5\nProcure o gerente da agência.\n"
                    "ORA-06512: at \"VORTA_FIN.PKG_EXTRATO\", line 10";

// Without a dbsync() call the guard has only the default box: the full text appears, trace line
// included, behind a prefix built from the code, 20001 giving "ORA-20001: ".
TEST_F(ErrorsTest, BeforeDBSyncAHandlerErrorGoesToTheDefaultBox) {
    widgets::guarded(nullptr, [] { throw server::Error(20001, QString::fromUtf8(kRaw)); });
    ASSERT_EQ(script.records.size(), 1);
    EXPECT_EQ(script.records[0].type, widgets::MsgType::Error);
    EXPECT_EQ(script.records[0].text, QStringLiteral("ORA-20001: ") + QString::fromUtf8(kRaw));
}

TEST_F(ErrorsTest, AfterDBSyncAHandlerErrorIsShownByTheErrorFormInTheServerWording) {
    dbsync();
    QString memo, clipboard;
    QSize size;
    bool frameless = false, readOnly = false;
    // The callback runs while the module has the form open. The checks come after the click has
    // returned, so everything they need is copied into locals here.
    script.modal([&](widgets::Form& f) {
        size = f.size();
        frameless = f.windowFlags().testFlag(Qt::FramelessWindowHint);
        auto* m = f.findChild<widgets::Memo*>(QStringLiteral("Memo1"));
        memo = m->toPlainText();
        readOnly = m->isReadOnly();
        f.findChild<QAction*>(QStringLiteral("Copiarinformaestcnicas1"))->trigger();
        clipboard = QGuiApplication::clipboard()->text();
        // The callback returns mrNone, so the mrOk expected below has to come from this button
        // closing the form.
        f.findChild<QToolButton*>(QStringLiteral("SpeedButton1"))->click();
        return int(widgets::mrNone);
    });
    clickThrowing([] { throw server::Error(20001, QString::fromUtf8(kRaw)); });

    EXPECT_EQ(records(script), QStringList{QStringLiteral("Modal F_Erro (TF_Erro)")});
    EXPECT_EQ(script.records[0].result, widgets::mrOk);
    EXPECT_EQ(script.records[0].caption, QStringLiteral("Mensagem"));
    EXPECT_EQ(size, QSize(479, 208));
    EXPECT_TRUE(frameless);
    EXPECT_TRUE(readOnly);
    // The trace line and the line break before it are gone from the memo, leaving the two user
    // lines.
    EXPECT_EQ(memo, QStringLiteral("Saldo insuficiente na conta 1234-5\nProcure o gerente da agência."));
    // The clipboard holds both versions: the shown text, two empty lines, then the prefixed raw
    // text with its trace line and a final line break.
    EXPECT_EQ(clipboard, QStringLiteral("****** Mensagem Exibida ******\n"
                                        "Saldo insuficiente na conta 1234-5\n"
                                        "Procure o gerente da agência.\n"
                                        "\n"
                                        "\n"
                                        "****** Mensagem Técnica ******\n"
                                        "ORA-20001: ") +
                             QString::fromUtf8(kRaw) + QLatin1Char('\n'));

    // The next error replaces the text; a message the server has no wording for passes through.
    script.modal([&](widgets::Form& f) {
        auto* m = f.findChild<widgets::Memo*>(QStringLiteral("Memo1"));
        memo = m->toPlainText();
        // Enter is the shortcut of "Fechar", also with the focus in the text.
        QApplication::setActiveWindow(&f);
        // The text has the focus and receives the key itself, so the form closes with mrOk only if
        // the shortcut wins over the memo's own handling of Return.
        m->setFocus();
        QTest::keyClick(m, Qt::Key_Return);
        return int(widgets::mrNone);
    });
    clickThrowing([] { throw dataset::Error(QStringLiteral("Q_Conta: o campo 'CONTA' não existe")); });
    EXPECT_EQ(memo, QStringLiteral("Q_Conta: o campo 'CONTA' não existe"));
    // The script was not cleared, so index 0 is still the first form and this one is index 1.
    // value() yields a default record if the form never opened, where operator[] would be out of
    // range.
    EXPECT_EQ(script.records.value(1).result, widgets::mrOk);
    EXPECT_FALSE(script.anyUnexpected());
}

TEST_F(ErrorsTest, AnErrorWhileTheErrorFormIsOpenStillReachesTheUser) {
    dbsync();
    // The second failure is raised from inside the callback, while the first form is still open.
    // It must come out as a plain box, recorded after the form that was opened first.
    script.modal([&](widgets::Form&) {
        clickThrowing([] { throw std::runtime_error("segunda falha"); });
        return int(widgets::mrOk);
    });
    clickThrowing([] { throw server::Error(1, QStringLiteral("unique constraint (X) violated")); });
    EXPECT_EQ(records(script), (QStringList{QStringLiteral("Modal F_Erro (TF_Erro)"),
                                            QStringLiteral("Error: segunda falha [OK]")}));
}

TEST_F(ErrorsTest, CtbOnlineAnywhereListsTheInconsistenciesInsteadOfTheErrorForm) {
    dbsync();
    // The marker stands alone, in the middle after a prefix, and in parentheses near the end, so
    // matching only the start or the whole text would fail.
    const QString texts[] = {
        QStringLiteral("CTB_ONLINE"),
        QStringLiteral("ORA-20001: CTB_ONLINE - lote 7 com inconsistências"),
        QStringLiteral("ORA-20999: falha na contabilização (CTB_ONLINE) do lote 7"),
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        // Empties the records so that index 0 is this pass's dialog.
        script.clear();
        pending(2);
        // Starts at -1 so that a callback that never ran is not mistaken for an empty list.
        int rows = -1;
        QString total;
        script.modal([&](widgets::Form& f) {
            QCoreApplication::processEvents();
            rows = f.findChild<widgets::DBGrid*>(QStringLiteral("cxGrid1"))->rowCountShown();
            total = f.findChild<QLabel*>(QStringLiteral("L_Total"))->text();
            return int(widgets::mrCancel);
        });
        // A widgets::Error carries no server code, so the text alone has to select this flow.
        clickThrowing([text] { throw widgets::Error(text); });
        // Deferred deletions normally wait for the event loop, which does not run here. Without
        // this flush a closed list could still be among the top-level windows checked below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(records(script), QStringList{QStringLiteral("Modal F_ProcessarContabilizacaoInconsistencia "
                                                              "(TF_ProcessarContabilizacaoInconsistencia)")});
        EXPECT_EQ(script.records.value(0).caption, QStringLiteral("Inconsistências Contábeis"));
        EXPECT_EQ(rows, 2);
        EXPECT_EQ(total, QStringLiteral("Total:2"));
        EXPECT_EQ(count("vorta_fis.inconsistencia_contabilizacao"), 0) << "cleared after the list";
        // Both tables must be empty before the next pass adds its two rows, or its total would no
        // longer be 2.
        EXPECT_EQ(count("vorta_fis.inconsistencia_contabil_pendente"), 0);
        EXPECT_TRUE(windows(QStringLiteral("F_ProcessarContabilizacaoInconsistencia")).isEmpty());
    }
    // A lower-case marker is not the accounting failure.
    script.clear();
    // A fixed result is enough here, as only the kind of form opened matters.
    script.modal(widgets::mrOk);
    clickThrowing([] { throw widgets::Error(QStringLiteral("ctb_online")); });
    EXPECT_EQ(records(script), QStringList{QStringLiteral("Modal F_Erro (TF_Erro)")});
}

TEST_F(ErrorsTest, CtbOnlineWithNothingRecordedShowsNothingAtAll) {
    dbsync();
    // No rows were seeded, and the records must stay empty: neither the list, nor the error form,
    // nor a box.
    clickThrowing([] { throw server::Error(20001, QStringLiteral("CTB_ONLINE")); });
    EXPECT_TRUE(script.records.isEmpty()) << records(script).join(QLatin1Char('\n')).toStdString();
}

TEST_F(ErrorsTest, CtbOnlineClearsTheRecordedInconsistenciesAlsoWhenTheListFails) {
    dbsync();
    pending(3);
    // The list names the current company when it is created: without that company it fails.
    exec(QStringLiteral("delete vorta_fis.empresa"));
    clickThrowing([] { throw server::Error(20001, QStringLiteral("CTB_ONLINE")); });
    ASSERT_EQ(script.records.size(), 1);
    EXPECT_EQ(script.records[0].kind, widgets::DialogRecord::Message);
    // The original error comes first and the failure of the list follows after a blank line. Only
    // the start is compared because the rest is the failure's own wording.
    EXPECT_TRUE(script.records[0].text.startsWith(
        QStringLiteral("ORA-20001: CTB_ONLINE\n\n(Falha ao exibir o erro: ")))
        << script.records[0].text.toStdString();
    EXPECT_EQ(count("vorta_fis.inconsistencia_contabilizacao"), 0);
    EXPECT_EQ(count("vorta_fis.inconsistencia_contabil_pendente"), 0);
}

TEST_F(ErrorsTest, TheSilentCancelShowsNothingAndAsksTheServerNothing) {
    dbsync();
    // Take the connection away from the module: any server call of the error form would now fail
    // and show up as a box.
    dataset::Database::find(QStringLiteral("Data_Base"))->detach();
    clickThrowing([] { throw dataset::Abort(); });
    EXPECT_TRUE(script.records.isEmpty()) << records(script).join(QLatin1Char('\n')).toStdString();

    // The probe works: a real error does reach the server call, which fails visibly.
    clickThrowing([] { throw server::Error(20001, QStringLiteral("x")); });
    // Still exactly one record, so the cancel before it added none.
    ASSERT_EQ(script.records.size(), 1);
    EXPECT_TRUE(script.records[0].text.contains(QStringLiteral("Falha ao exibir o erro")));
}

} // namespace
