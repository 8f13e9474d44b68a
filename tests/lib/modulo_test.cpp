// The module's lifecycle code linked directly: the module-wide screen references, the clock rule at
// its edges, and the technical text of the error form.
#include "../widgets/qtenv.h"
#include "common/bancos.h"

#include "module/erro.h"
#include "module/modulo.h"
#include "module/telas.h"
#include "server/connection.h"
#include "widgets/controls.h"
#include "widgets/scripteddialogs.h"
#include "widgets/toolkit.h"

using namespace vorta;
using namespace vorta::module;

namespace {

// Calls the module's functions inside the test program, so the tests can read the references that
// abreTela sets and that LibExit and descarrega clear. Those references are global and would stay
// for the next test, which is why the screen test ends with the full tear-down. The clock rule
// needs none of this state: it takes the server's time and the local times before and after the
// question.
TEST(Modulo, ClockRuleAllowsExactlyThreeHoursEitherWay) {
    const QDateTime local(QDate(2025, 12, 10), QTime(14, 0, 0, 400));
    const QDateTime depois = local.addMSecs(300);
    const struct {
        qint64 seconds;
        bool diverges;
    } cases[] = {{0, false},
                 {3 * 3600, false},
                 {-3 * 3600, false},
                 {3 * 3600 + 1, true},
                 {-3 * 3600 - 1, true},
                 {3 * 3600 + 60, true},
                 {-3 * 3600 - 60, true},
                 {-10 * 3600, true}};
    for (const auto& c : cases) {
        // The server reads whole seconds.
        QDateTime servidor = local.addSecs(c.seconds);
        // Cutting the 400 ms shifts the result: for -3 hours the server says 11:00:00.000, which
        // is 3:00:00.4 behind local and must still be allowed.
        servidor.setTime(QTime(servidor.time().hour(), servidor.time().minute(), servidor.time().second()));
        EXPECT_EQ(relogioDivergente(servidor, local, depois), c.diverges) << c.seconds;
    }
    // Crossing a second while the server answers does not make exactly 3 hours diverge.
    const QDateTime antes(QDate(2025, 12, 10), QTime(13, 59, 59, 990));
    const QDateTime apos(QDate(2025, 12, 10), QTime(14, 0, 0, 20));
    // 17:00:00 is 3:00:01 ahead of antes in whole seconds but exactly 3 hours ahead of apos. One
    // local time within the limit is enough.
    EXPECT_FALSE(relogioDivergente(QDateTime(QDate(2025, 12, 10), QTime(17, 0, 0)), antes, apos));
    // The other way round antes is the one that fits: 13:59:59 less 10:59:59 is exactly 3 hours.
    EXPECT_FALSE(relogioDivergente(QDateTime(QDate(2025, 12, 10), QTime(10, 59, 59)), antes, apos));
}

TEST(Modulo, ReferencesDesignateTheNewestScreenAndForgetAFreedOne) {
    auto conn = vorta::test::bancoDeTeste();
    widgets::ScriptedDialogs script;
    widgets::DialogServiceScope scope(script);
    DBSync(conn.get());
    abreTela(Tela::ExtratoBancario, false);
    // A QPointer turns null when its object is freed, so it can show that opening a second screen
    // leaves the first one alive.
    QPointer<TelaExtratoBancario> primeiro = F_ExtratoBancario;
    abreTela(Tela::ExtratoBancario, false);
    ASSERT_TRUE(primeiro);
    EXPECT_NE(F_ExtratoBancario.data(), primeiro.data());
    primeiro->close();
    EXPECT_TRUE(F_ExtratoBancario->isVisible());

    // The handler is given before abreTela, because a modal call returns only after the handler
    // has run.
    script.modal([](widgets::Form& f) {
        EXPECT_EQ(&f, F_ParametroFinanceiro.data());
        return int(widgets::mrOk);
    });
    abreTela(Tela::ParametroFinanceiro, true);
    EXPECT_TRUE(F_ParametroFinanceiro.isNull()) << "freed after the modal run";
    LibExit();
    EXPECT_TRUE(F_ExtratoBancario.isNull());
    EXPECT_TRUE(F_Erro.isNull());
    EXPECT_TRUE(DataModule_Library.isNull());
    descarrega();
    EXPECT_TRUE(Application.isNull());
}

TEST(Modulo, TechnicalInformationKeepsEveryLineOfBothTexts) {
    // Declared before the form, so it is set up first and destroyed last.
    widgets::ToolkitScope toolkit;
    TF_Erro erro;
    const struct {
        QStringList memo;
        QString tecnica, esperado;
    } cases[] = {
        {{QStringLiteral("Linha 1"), QStringLiteral("Linha 2")},
         QStringLiteral("ORA-20001: Linha 1"),
         QStringLiteral(
             "****** Mensagem Exibida ******\nLinha 1\nLinha 2\n\n\n****** Mensagem Técnica ******\n"
             "ORA-20001: Linha 1\n")},
        {{},
         QStringLiteral("texto cru"),
         QStringLiteral("****** Mensagem Exibida ******\n\n\n****** Mensagem Técnica ******\ntexto cru\n")},
    };
    for (const auto& c : cases) {
        erro.Memo1->setLines(c.memo);
        erro.sMensagemTecnica = c.tecnica;
        // Each memo line ends with its own line break and two blank lines follow the block. With
        // an empty memo only the two blank lines are left under the heading.
        EXPECT_EQ(erro.informacoesTecnicas(), c.esperado);
    }
}

} // namespace
