// The parameters screens driven offscreen on the demo data: a new record with its defaults, a change
// saved in one transaction, a failed save that keeps what was typed, delete, the read-only display
// without the update right, the enabling rules, the key filters, the save pre-checks and the labels of
// the unified chart of accounts.
#include "tela.h"

#include "dataset/field.h"
#include "framework/pesquisaglobal5.h"
#include "widgets/controls.h"
#include "widgets/dbcontrols.h"
#include "widgets/dbgrid.h"
#include <QLabel>

#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>

using namespace vorta;
using namespace vorta::parametros;
using namespace vorta::widgets;
using vorta::parametros::test::Telas;

namespace {

// Drives the browse screen and the detail form it opens modally, checking both the live MainTable
// and the stored rows. A form test opens the screen with abre, queues the function that will act
// on the form and the answers to the boxes it expects, and only then clicks the button. The click
// runs the queued function while the form is open, so the script must be complete beforehand.
// Checks on controls belong inside that function, and checks on stored rows mostly follow the
// click.
class Tela : public Telas {
protected:
    // A date picked in the editor, as the user ends the edit.
    static void data(TF_ParametroFinanceiroDetalhe& d, const char* nome, const QDate& v) {
        // The signal is emitted by hand because setting a value from code is not a user leaving
        // the editor; whatever listens for the end of an edit would otherwise be left out of the
        // test.
        auto* e = d.controle<DBDateEdit>(QString::fromLatin1(nome));
        e->setValue(v);
        emit e->editingFinished();
    }
};

} // namespace

// Only the company and the two dates are entered, so the seven other columns read back at the end
// show what was filled in without the user.
TEST_F(Tela, NewRecordGetsItsDefaultsAndIsStored) {
    abre();
    // Counted before the click, so the later check is for one more row and does not depend on how
    // many the demo data holds.
    const qint64 antes = valor("SELECT COUNT(*) FROM VORTA_FIN.PARAMETROS").toLongLong();
    modal([](Form& f) {
        auto& d = det(f);
        // The company can be typed only while the record is new; ChangeOnEachPageIsStored expects
        // the same edit disabled on an existing one.
        EXPECT_TRUE(d.edit("DBEdit1")->isEnabled());
        EXPECT_TRUE(d.botao("SpeedButton1")->isEnabled());
        EXPECT_TRUE(d.edit("DBEdit1")->hasFocus());
        // The point-of-sale instructions start switched off.
        EXPECT_TRUE(d.edit("edtAlteracaoVencimentoPDV")->isReadOnly());
        EXPECT_FALSE(d.botao("btnAlteracaoVencimentoPDV")->isEnabled());
        EXPECT_TRUE(d.RadioButton1->isChecked());
        // Company 3 has no record yet. Companies 1 and 2 do, and a second one would break the
        // unique index, as the next test does on purpose.
        digita(d.edit("DBEdit1"), "3");
        data(d, "AdrockDBDateTimeEdit1", QDate(2025, 1, 1));
        data(d, "AdrockDBDateTimeEdit3", QDate(2026, 12, 31));
        d.B_Grava->click();
        return int(mrNone);
    });
    tela->B_Novo->click();
    EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join('|').toStdString();
    EXPECT_EQ(valor("SELECT COUNT(*) FROM VORTA_FIN.PARAMETROS").toLongLong(), antes + 1);
    const server::Result r =
        exec("SELECT SEPARADOR_SUFIXO_PARCELA, FORMATO_SUFIXO_PARCELA, INCLUIR_TITULO_PENDENTE_FLUXO, "
             "UTILIZA_COMPENSACAO_FINANCEIRA, BLOQUEAR_ALTERACAO_EXTRATO_IMP, DATA_IDENTIFICACAO_CI, "
             "HABILITA_NAO_APROVAR "
             "FROM VORTA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = 3");
    // This has to stop the test, not just report: rows[0] below would be out of range on an empty
    // result.
    ASSERT_EQ(r.rows.size(), 1);
    QStringList v;
    for (const auto& c : r.rows[0])
        v << c.toString();
    EXPECT_EQ(v, QStringList({"-", "999", "1", "0", "0", "E", "1"}));
}

// The save fails in the database, not in a check of the form, so this covers what happens after
// the write was tried: the form stays open, the field keeps 0.5, and the row already stored for
// company 1 keeps its 0.0333.
TEST_F(Tela, AFailedSaveKeepsTheTypedValuesAndStoresNothing) {
    abre();
    // A second record for company 1 breaks the one-record-per-company index when it is written.
    modal([this](Form& f) {
        auto& d = det(f);
        digita(d.edit("DBEdit1"), "1");
        data(d, "AdrockDBDateTimeEdit1", QDate(2025, 1, 1));
        data(d, "AdrockDBDateTimeEdit3", QDate(2026, 12, 31));
        digita(d.edit("DBEdit_PERCENTUAL_MORA_DIARIA"), "0,5");
        d.B_Grava->click();
        EXPECT_TRUE(f.isVisible());
        // The unsent record stays in the cache, being edited.
        EXPECT_NE(tela->MainTable.state(), dataset::DataSetState::Browse);
        // Typed with a decimal comma, "0,5" must reach the field as the number 0.5. That value is
        // exact in binary, so comparing with plain equality is sound.
        EXPECT_EQ(tela->MainTable.fieldByName("PERCENTUAL_MORA_DIARIA").asFloat(), 0.5);
        return int(mrCancel);
    });
    // Answers are used in the order they are queued: mrOk for the box with the database error,
    // then mrNo for the question on leaving.
    dialogs.answer(mrOk);
    dialogs.answer(mrNo); // leave without saving
    tela->B_Novo->click();
    ASSERT_FALSE(mensagens().isEmpty());
    EXPECT_TRUE(mensagens().first().contains("ORA-00001")) << mensagens().join('|').toStdString();
    EXPECT_EQ(valor("SELECT COUNT(*) FROM VORTA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = 1"), "1");
    EXPECT_EQ(valor("SELECT PERCENTUAL_MORA_DIARIA FROM VORTA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = 1"),
              "0.0333");
}

// Changes one or more values on each of several pages and saves once. Each page is made current
// before its edit is used, because a widget on a hidden page cannot take the keyboard focus.
TEST_F(Tela, ChangeOnEachPageIsStored) {
    abre(2);
    modal([](Form& f) {
        auto& d = det(f);
        EXPECT_FALSE(d.edit("DBEdit1")->isEnabled());
        digita(d.edit("DBEdit_PERCENTUAL_MORA_DIARIA"), "0,25");
        d.PageControl1->setCurrentWidget(d.TabSheet2);
        digita(d.edit("DBEdit_VALOR_LIMITE_COBRANCA"), "12,5");
        d.PageControl1->setCurrentWidget(d.TabSheet4);
        digita(d.edit("DBEdit_DIAS_MINIMO_VENCIMENTO"), "12");
        d.PageControl1->setCurrentWidget(d.TabSheet5);
        digita(d.edit("DBEdit34"), "60");
        d.PageControl1->setCurrentWidget(d.TabSheet9);
        digita(d.edit("DBEdit_PORTA_WEBSERVICE_FLUXO_CAIXA"), "8080");
        d.PageControl1->setCurrentWidget(d.TabSheet3);
        d.controle<DBCheckBox>("DBCheckBox_JUROS_MORA")->click(); // ticked in the demo record
        // Read after 60 was typed into DBEdit34, the edit whose value is stored as
        // CODIGO_BONIFICACAO, so the description has to match that code before the save.
        EXPECT_EQ(d.controle<DBText>("DBText_DESCRICAO_BONIFICACAO")->text(), "Bonificação");
        d.B_Grava->click();
        return int(mrNone);
    });
    tela->B_Altera->click();
    EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join('|').toStdString();
    const server::Result r =
        exec("SELECT PERCENTUAL_MORA_DIARIA, VALOR_LIMITE_COBRANCA, DIAS_MINIMO_VENCIMENTO, "
             "CODIGO_BONIFICACAO, PORTA_WEBSERVICE_FLUXO_CAIXA, JUROS_MORA FROM VORTA_FIN.PARAMETROS WHERE "
             "CODIGO_EMPRESA = 2");
    // value(0) yields an empty row when nothing is found, so the comparison below fails cleanly
    // where rows[0] would be out of range.
    QStringList v;
    for (const auto& c : r.rows.value(0))
        v << c.toString();
    // Same order as the SELECT. The commas typed come back as points ("0,25" as 0.25, "12,5" as
    // 12.5), and JUROS_MORA is 0 because one click unticked a ticked box.
    EXPECT_EQ(v, QStringList({"0.25", "12.5", "12", "60", "8080", "0"}));
}

TEST_F(Tela, DeleteAsksAndRemovesTheRecord) {
    abre(2);
    // The confirmation comes up inside the click, so its answer must already be waiting.
    dialogs.answer(mrYes);
    tela->B_Exclui->click();
    EXPECT_EQ(valor("SELECT COUNT(*) FROM VORTA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = 2"), "0");
    // The demo data has two records; the open table must drop the deleted one as well, not only
    // the database.
    EXPECT_EQ(tela->MainTable.recordCount(), 1);
}

TEST_F(Tela, WithoutTheUpdateRightTheRecordIsOnlyShown) {
    // The right is withdrawn before the screen is created, so it is already gone whenever the
    // screens read it.
    admin("UPDATE VORTA.PERMISSAO_PROGRAMA SET NO_UPDATE = 1 WHERE USUARIO = 'FINANCEIRO' AND PROGRAMA = "
          "'F_PARAMETROFINANCEIRO'");
    abre();
    modal([](Form& f) {
        auto& d = det(f);
        EXPECT_FALSE(d.B_Grava->isEnabled());
        EXPECT_FALSE(d.botao("SpeedButton15")->isEnabled());
        EXPECT_FALSE(d.botao("btnInserirDiaVencimento")->isEnabled());
        EXPECT_TRUE(d.gridDiasVectoFixo->readOnly());
        // No answer is queued for this cancel: nothing was edited, so leaving should not ask about
        // saving.
        return int(mrCancel);
    });
    tela->B_Altera->click();
    EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join('|').toStdString();
}

TEST_F(Tela, KeyFiltersOfSuffixAndCreditPeriod) {
    abre();
    modal([](Form& f) {
        auto& d = det(f);
        DBEdit* sep = d.edit("detSeparadorReceber");
        sep->setFocus();
        // The edit is emptied first, so the text compared is made of the scripted keys alone. It
        // is read before the edit is left, which tests the key filter and not an exit check.
        sep->clear();
        vorta::test::teclas(sep, "A1a");
        EXPECT_EQ(sep->text(), "a");
        DBEdit* fmt = d.edit("detFormatoReceber");
        fmt->setFocus();
        fmt->clear();
        // The x is dropped and the digits on both sides of it stay, giving "99".
        vorta::test::teclas(fmt, "9x9");
        EXPECT_EQ(fmt->text(), "99");
        return int(mrCancel);
    });
    dialogs.answer(mrNo);
    tela->B_Altera->click();
}

// Works through four independent rules on the record of company 1 and then leaves without saving.
// The fields are read from MainTable while the form is open, since the clicks change the record
// being edited and not yet the database.
TEST_F(Tela, EnablingRulesBetweenControls) {
    abre();
    modal([this](Form& f) {
        auto& d = det(f);
        // Company 1 keeps its history start in days: "Anterior à" is ticked, the date edit is off.
        EXPECT_TRUE(d.RadioButton2->isChecked());
        EXPECT_FALSE(d.controle<QWidget>("AdrockDBDateTimeEdit1")->isEnabled());
        EXPECT_TRUE(d.edit("DBEdit33")->isEnabled());
        // Unticking the withdrawal clears the instruction and its description.
        auto* ret = d.controle<DBCheckBox>("chkRetirada");
        // The field must hold a value at this point, or finding it null after the click would
        // prove nothing.
        EXPECT_FALSE(tela->MainTable.fieldByName("CODIGO_INSTRUCAO_BAIXA_BANCO").isNull());
        ret->click();
        EXPECT_TRUE(tela->MainTable.fieldByName("CODIGO_INSTRUCAO_BAIXA_BANCO").isNull());
        EXPECT_TRUE(tela->MainTable.fieldByName("instrucao_cobranca_descricao").isNull());
        EXPECT_TRUE(d.edit("edtRetirada")->isReadOnly());
        // Ticking the box again reopens the edit but does not bring the cleared instruction back.
        ret->click();
        EXPECT_FALSE(d.edit("edtRetirada")->isReadOnly());
        EXPECT_TRUE(d.edit("edtRetirada")->text().isEmpty());
        // Switching off the fixed days closes their list and clears the occurrence.
        d.controle<DBCheckBox>("ckbUtilizaControleVencimentoDiasFixos")->click();
        EXPECT_FALSE(d.botao("btnInserirDiaVencimento")->isEnabled());
        EXPECT_TRUE(tela->MainTable.fieldByName("OCORRENCIA_PAGAR_DIAS_FIXOS").isNull());
        // The credit period follows its tick box.
        auto* cred = d.controle<DBCheckBox>("DBCheckBox56");
        // Brings the box to ticked whatever the demo record holds, so that the next click is sure
        // to untick it.
        if (!cred->isChecked()) cred->click();
        EXPECT_FALSE(d.edit("DBEdit49")->isReadOnly());
        cred->click();
        EXPECT_TRUE(d.edit("DBEdit49")->isReadOnly());
        return int(mrCancel);
    });
    dialogs.answer(mrNo);
    tela->B_Altera->click();
    // The instruction was cleared only in the record being edited; with mrNo on leaving, the
    // stored 2 must survive.
    EXPECT_EQ(valor("SELECT CODIGO_INSTRUCAO_BAIXA_BANCO FROM VORTA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = 1"),
              "2");
}

TEST_F(Tela, WorkflowTextIsRequiredBeforeTheSave) {
    abre();
    modal([](Form& f) {
        auto& d = det(f);
        d.PageControl1->setCurrentWidget(d.TabSheet2);
        DBEdit* e = d.edit("edt_AutoTextoPag");
        EXPECT_TRUE(e->isEnabled());
        // Letters still in the edit when "Grava" is pressed.
        e->setFocus();
        e->selectAll();
        vorta::test::teclas(e, "abc");
        // click() from code does not move the focus, so the save runs while "abc" is still pending
        // in the edit. The letters must not count as a filled field: the message expected is the
        // one for a missing text.
        d.B_Grava->click();
        EXPECT_TRUE(f.isVisible());
        return int(mrCancel);
    });
    dialogs.answer(mrNo);
    tela->B_Altera->click();
    ASSERT_FALSE(mensagens().isEmpty());
    EXPECT_EQ(mensagens().first(),
              "Quando o campo \"Necessita aprovação workflow para liquidação por cancelamento\" no Contas a "
              "Pagar está "
              "ativado, \ré obrigatório informar o campo \"Auto texto quando reprovado\".");
}

TEST_F(Tela, LabelsFollowTheUnifiedChart) {
    // Each round changes the setting first and then builds a new browse screen through abre, so
    // neither the list nor the form carries labels over from the round before.
    for (int plano : {0, 1}) {
        SCOPED_TRACE(plano);
        admin(QStringLiteral("UPDATE VORTA.CONFIG_VORTA SET PLANO_CONTAS_UNIFICADO = %1").arg(plano));
        abre();
        modal([plano](Form& f) {
            auto& d = det(f);
            EXPECT_EQ(d.Label30->text(), plano ? "Conta Contábil para Conversão" : "Empenho para Conversão");
            EXPECT_EQ(d.DBGrid1->column(1).title, plano ? "Conta Contábil" : "Empenho");
            return int(mrCancel);
        });
        tela->B_Altera->click();
    }
}

TEST_F(Tela, RuleFailureShowsThePageAndFocusesTheField) {
    abre();
    modal([](Form& f) {
        auto& d = det(f);
        d.PageControl1->setCurrentWidget(d.TabSheet5);
        digita(d.edit("DBEdit42"), "1");
        // Moves away from the page of the wrong field. Without this, finding TabSheet5 current
        // after the save would not show that the screen switched to it.
        d.PageControl1->setCurrentWidget(d.TabSheet4);
        d.B_Grava->click();
        EXPECT_EQ(d.PageControl1->currentWidget(), d.TabSheet5);
        EXPECT_TRUE(d.edit("DBEdit42")->hasFocus());
        return int(mrCancel);
    });
    dialogs.answer(mrNo);
    tela->B_Altera->click();
    EXPECT_TRUE(mensagens().contains("Código Baixa de Devolução Integral Inválido !"));
    EXPECT_EQ(valor("SELECT CODIGO_BAIXA_DEV_INTEGRAL FROM VORTA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = 1"),
              "4");
}

TEST_F(Tela, HomonymousBankAccountsOpenTheSearchRestrictedToTheNumber) {
    // Adds a second account with the number 45678 before the screen opens, so the number alone no
    // longer identifies one account.
    admin("INSERT INTO VORTA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, SEQUENCIAL_AGENCIA, "
          "CODIGO_EMPRESA, "
          "NUMERO_CONTA, DIGITO, NOME, ATIVA) VALUES (91, 3, 1, 45678, '2', 'Bradesco Homônima', 'S')");
    abre();
    // Starts at -1 so that a search that never opened can be told from one that opened with no
    // rows.
    int linhas = -1;
    modal([this](Form& f) {
        auto& d = det(f);
        d.PageControl1->setCurrentWidget(d.TabSheet2);
        d.pgctrlParams->setCurrentIndex(2);
        // The search form opens from within this call. The second queued function runs and returns
        // before the next line, which is why the chosen account, 91, can be checked right here.
        digita(d.edit("edtContaCorrente"), "45678");
        EXPECT_EQ(tela->MainTable.fieldByName("CONTA_CORRENTE_ACORDO").asInteger(), 91);
        EXPECT_TRUE(tela->MainTable.fieldByName("nome_conta_acordo").asString().startsWith("Agência: "));
        EXPECT_FALSE(d.PesquisarConta);
        return int(mrCancel);
    });
    // Must be queued after the function for the detail form, as the two are used in that order and
    // the cast below does not check which form it receives.
    modal([&linhas](Form& f) {
        auto& p = static_cast<framework::TF_PesquisaGlobal5&>(f);
        linhas = p.DBGrid1->recordCount();
        // The row is found by its name, so the test does not rely on the order in which the search
        // lists the accounts.
        for (int r = 0; r < linhas; ++r)
            if (p.DBGrid1->cellText(r, 1) == "Bradesco Homônima") {
                EXPECT_TRUE(p.DBGrid1->goToRow(r));
            }
        p.B_OK->click();
        return int(mrNone);
    });
    dialogs.answer(mrNo);
    tela->B_Altera->click();
    EXPECT_EQ(linhas, 2);
}

TEST_F(Tela, CommitmentAndRejectionTextLookUps) {
    abre();
    // Messages pile up over the whole function, so each check uses the next index: 0 and 1 for the
    // refused commitments, 2 for the refused save. A size still at 2 means the entry in between
    // was accepted silently.
    modal([this](Form& f) {
        auto& d = det(f);
        d.PageControl2->setCurrentIndex(1);
        // An unknown commitment and one not financial are refused; the focus stays.
        digita(d.edit("DBEdit30"), "999999");
        EXPECT_EQ(mensagens().value(0), "Empenho Desativado!!");
        digita(d.edit("DBEdit30"), "420104");
        EXPECT_EQ(mensagens().value(1), "Empenho não ativado para Financeiro!!");
        digita(d.edit("DBEdit30"), "420102");
        EXPECT_EQ(mensagens().size(), 2);
        EXPECT_EQ(tela->MainTable.fieldByName("DESCRICAO_EMPENHO").asString(), "Energia Elétrica");
        // A text of process 1 passes the exit of the payables rejection text, "0" empties the label.
        d.PageControl1->setCurrentWidget(d.TabSheet2);
        auto* rotulo = d.controle<QLabel>("DBTextAutoTextoPag");
        digita(d.edit("edt_AutoTextoPag"), "0");
        EXPECT_TRUE(rotulo->text().isEmpty());
        digita(d.edit("edt_AutoTextoPag"), "1");
        EXPECT_EQ(rotulo->text(), "Aviso de Inadimplência - Primeiro Aviso");
        EXPECT_EQ(mensagens().size(), 2);
        // ... and the save refuses it: it is not a text of process 9.
        d.B_Grava->click();
        EXPECT_EQ(mensagens().value(2),
                  "O Código do Auto texto informado não é válido para o campo \"Auto texto "
                  "quando reprovado\" do Contas a Pagar .");
        return int(mrCancel);
    });
    // One mrOk for each of the three messages, then mrNo for the question on leaving.
    dialogs.answer(mrOk).answer(mrOk).answer(mrOk).answer(mrNo);
    tela->B_Altera->click();
    EXPECT_EQ(valor("SELECT EMPENHO_CONVERSAO_PAGAR FROM VORTA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = 1"),
              "210101");
}

TEST_F(Tela, HistoryPeriodRadioButtons) {
    // Company 2 keeps its start as a date: "Desde" is ticked with the date edit on. Ticking "Anterior à"
    // clears that date at once, so saving without days is refused with the "Anterior à" message.
    abre(2);
    modal([this](Form& f) {
        auto& d = det(f);
        EXPECT_TRUE(d.RadioButton1->isChecked());
        EXPECT_TRUE(d.controle<QWidget>("AdrockDBDateTimeEdit1")->isEnabled());
        EXPECT_FALSE(d.edit("DBEdit33")->isEnabled());
        d.RadioButton2->click();
        EXPECT_TRUE(tela->MainTable.fieldByName("DATA_INICIO_HISTORICO_CLIENTE").isNull());
        EXPECT_TRUE(d.edit("DBEdit33")->isEnabled());
        // Another page is shown on purpose, so that the return to TabSheet3 can only come from the
        // refused save.
        d.PageControl1->setCurrentWidget(d.TabSheet5);
        d.B_Grava->click();
        EXPECT_EQ(d.PageControl1->currentWidget(), d.TabSheet3);
        EXPECT_TRUE(d.edit("DBEdit33")->hasFocus());
        return int(mrCancel);
    });
    dialogs.answer(mrOk).answer(mrNo);
    tela->B_Altera->click();
    EXPECT_EQ(mensagens().value(0), "O Campo \"Anterior à\" não pode ficar em branco.");
    // The date is formatted in the query, so the comparison does not depend on how a date value is
    // turned into text.
    EXPECT_EQ(
        valor("SELECT TO_CHAR(DATA_INICIO_HISTORICO_CLIENTE, 'DD/MM/YYYY') FROM VORTA_FIN.PARAMETROS WHERE "
              "CODIGO_EMPRESA = 2"),
        "01/01/2024");
}

// The record rules speak of fields; the screen points at each through its control, on its page.
TEST_F(Tela, TheRulesFieldsArePointedAtThroughTheirControls) {
    struct Caso {
        const char *campo, *controle;
        const char *pagina = nullptr, *subpagina = nullptr; // null: not checked
    };
    const Caso casos[] = {
        {"CODIGO_EMPRESA", "DBEdit1"},
        {"DATA_INICIO_HISTORICO_CLIENTE", "AdrockDBDateTimeEdit1", "Geral"},
        {"DIA_INICIO_HISTORICO_CLIENTE", "DBEdit33", "Geral"},
        {"DATA_FIM_HISTORICO_CLIENTE", "AdrockDBDateTimeEdit3", "Geral"},
        {"DIA_FIM_HISTORICO_CLIENTE", "DBEdit40", "Geral"},
        {"CODIGO_BAIXA_DEV_INTEGRAL", "DBEdit42", "Instruções"},
        {"ID_AUTO_TEXTO_INADIMPLENCIA", "edtAutoTextoInadimplencia", "Geral"},
        {"ID_AUTO_TEXTO_REPROVA", "edtAutoTextoQuandoReprovado", "Geral", "Títulos a Receber"},
        {"CODIGO_ESPECIE_TITULO_DIF", "edtEspecieTituloPagamento"},
    };
    abre();
    modal([&](Form& f) {
        auto& d = det(f);
        // A field without a control of its own gives null, so callers have to test the result
        // before using it.
        EXPECT_EQ(d.controleDoCampo(QStringLiteral("CONTA_PA1")), nullptr);
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.campo);
            const QString campo = QString::fromLatin1(c.campo);
            QWidget* w = d.controleDoCampo(campo);
            EXPECT_TRUE(w);
            // An ASSERT cannot be used here, since it returns without a value and this function
            // returns int. Skipping the case avoids using a null pointer and still lets the
            // remaining fields be checked.
            if (!w) continue;
            EXPECT_EQ(w->objectName(), c.controle);
            // From another page, as the rules find the screen.
            d.PageControl1->setCurrentWidget(d.TabSheet5);
            d.foca(campo);
            if (c.pagina) {
                EXPECT_EQ(d.PageControl1->tabText(d.PageControl1->currentIndex()), c.pagina);
            }
            if (c.subpagina) {
                EXPECT_EQ(d.PageControl2->tabText(d.PageControl2->currentIndex()), c.subpagina);
            }
            // Compared with the control's real state and not with true, because a disabled control
            // cannot take the focus. For company 1 the start date is such a case: its page must
            // come up, but temFoco has to say false.
            EXPECT_EQ(d.temFoco(campo), w->hasFocus());
            if (w->isEnabled()) {
                EXPECT_TRUE(w->hasFocus());
            }
        }
        return int(mrCancel);
    });
    tela->B_Altera->click();
}
