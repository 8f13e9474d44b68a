// The detail template on the banks demo: saving in one transaction, a failing apply then a retry,
// the close question with Yes, No and Cancel, the read-only display without the update right and
// the next new record, the view-only call, deleting with and without the question.
#include "banco.h"
#include "common/telas.h"

#include "framework/demobancos.h"

#include "dataset/field.h"
#include "widgets/dbcontrols.h"
#include "widgets/dbgrid.h"

using namespace vorta::framework;
using namespace vorta::widgets;
using Telas = vorta::test::Telas<vorta::framework::test::BancoDemo>;

namespace {

// Each test starts with the browse form open on bank 341. Form scripts and message answers are
// queued before the click, because the click returns after the modal detail form has closed;
// checks behind it see the final state.
class Detalhe : public Telas {
protected:
    void SetUp() override {
        Telas::SetUp();
        tela = std::make_unique<TF_DemoBanco>();
        tela->show();
        QApplication::processEvents();
        // The buttons act on the current row, so a failed locate must stop the test before it
        // changes another bank.
        ASSERT_TRUE(tela->MainTable.locate("CODIGO_BANCO", 341));
    }
    void TearDown() override {
        // The form goes first, in reverse order of SetUp, so that its open table does not outlive
        // what the base fixture provides.
        tela.reset();
        Telas::TearDown();
    }
    static void digita(DBEdit* e, const QString& texto) {
        e->setFocus();
        // With the whole text selected, the keystrokes replace it instead of adding to it.
        e->selectAll();
        vorta::test::teclas(e, texto);
    }
    // The cast is unchecked and holds as long as the form handed to the script is the detail form.
    static TF_DemoBancoDetalhe& det(Form& f) { return static_cast<TF_DemoBancoDetalhe&>(f); }
    // Reads with its own SELECT and not through MainTable, so a change still held in the table is
    // not mistaken for a stored one.
    QString nome341() {
        return exec("SELECT NOME FROM VORTA_FIN.BANCO WHERE CODIGO_BANCO = 341")
            .rows.value(0)
            .value(0)
            .toString();
    }

    std::unique_ptr<TF_DemoBanco> tela;
};

} // namespace

TEST_F(Detalhe, AlteraSavesAndTheGridShowsIt) {
    modal([](Form& f) {
        EXPECT_EQ(f.objectName(), "F_DemoBancoDetalhe");
        EXPECT_EQ(det(f).DBE_Nome->text(), "Itaú Unibanco S.A.");
        digita(det(f).DBE_Nome, "Itaú Unibanco Holding");
        det(f).B_Grava->click(); // the typed text reaches the field before the save
        return int(mrNone);
    });
    tela->B_Altera->click();
    EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join('|').toStdString();
    EXPECT_EQ(nome341(), "Itaú Unibanco Holding");
    EXPECT_EQ(tela->DBGrid1->currentText("NOME"), "Itaú Unibanco Holding");
    // A change left pending or a transaction left open would carry over into the next save.
    EXPECT_FALSE(tela->MainTable.updatesPending());
    EXPECT_FALSE(conn->inTransaction());
}

TEST_F(Detalhe, AFailingApplyKeepsTheTypedValuesAndARetrySaves) {
    modal([this](Form& f) {
        digita(det(f).DBE_Codigo, "237"); // the code of another bank
        digita(det(f).DBE_Nome, "Itaú Novo");
        det(f).B_Grava->click();
        EXPECT_EQ(mensagens().size(), 1);
        EXPECT_TRUE(mensagens().value(0).contains("ORA-00001")) << mensagens().value(0).toStdString();
        // The table stays in Edit with the typed values, so the user can correct the code without
        // entering the rest again.
        EXPECT_EQ(tela->MainTable.state(), vorta::dataset::DataSetState::Edit);
        EXPECT_EQ(det(f).DBE_Nome->text(), "Itaú Novo");
        EXPECT_EQ(nome341(), "Itaú Unibanco S.A."); // nothing half written
        EXPECT_FALSE(conn->inTransaction());
        EXPECT_EQ(f.modalResult(), int(mrNone)); // still open
        digita(det(f).DBE_Codigo, "341");        // corrected: the change is sent again
        // The retry takes the action instead of the button, and both must save alike.
        det(f).Grava1->trigger();
        return int(mrNone);
    });
    tela->B_Altera->click();
    EXPECT_EQ(nome341(), "Itaú Novo");
    EXPECT_EQ(bancos().size(), 7);
    EXPECT_FALSE(tela->MainTable.updatesPending());
}

TEST_F(Detalhe, CloseQuestionCancelNoAndYes) {
    const QString pergunta = "Dados alterados. Deseja gravar o registro?";
    modal([&](Form& f) {
        digita(det(f).DBE_Nome, "Outro Nome");
        // With a modal result set, closeModal asks about unsaved changes and returns false when
        // the form has to stay.
        f.setModalResult(mrCancel);
        EXPECT_FALSE(f.closeModal()); // Cancel: the form stays
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(det(f).DBE_Nome->text(), "Outro Nome");
        EXPECT_TRUE(f.closeModal()); // No: the change goes
        return int(mrCancel);
    });
    // The answers are used up in order, one for each closeModal call in the script above.
    dialogs.answer(mrCancel).answer(mrNo);
    tela->B_Altera->click();
    EXPECT_EQ(mensagens(), QStringList({pergunta, pergunta}));
    EXPECT_EQ(nome341(), "Itaú Unibanco S.A.");
    EXPECT_EQ(tela->DBGrid1->currentText("NOME"), "Itaú Unibanco S.A.");
    EXPECT_FALSE(tela->MainTable.updatesPending());

    dialogs.records.clear();
    modal([&](Form& f) {
        digita(det(f).DBE_Nome, "Nome Gravado");
        f.close(); // Esc and the window's close button take this way
        return int(mrNone);
    });
    dialogs.answer(mrYes);
    tela->B_Altera->click();
    EXPECT_EQ(mensagens(), QStringList({pergunta}));
    EXPECT_EQ(nome341(), "Nome Gravado");
    // Nothing changed: no question.
    dialogs.records.clear();
    modal([](Form& f) {
        det(f).B_Sair->click();
        return int(mrNone);
    });
    tela->B_Altera->click();
    EXPECT_TRUE(mensagens().isEmpty());
}

TEST_F(Detalhe, ReadOnlyDisplayThenTheNextNewRecord) {
    direitos(0, 1, 0);
    TF_DemoBancoDetalhe d; // one form for the three calls
    d.liga(tela->MainTable);
    bool abriu = false;
    modal([&](Form& f) {
        // Waiting for the active window and its events lets the checks below see the settled
        // button states.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
        QApplication::processEvents();
        // If the form did not open, the checks in this script would be skipped unnoticed; abriu
        // turns that into a failure.
        abriu = true;
        for (const char* n : {"B_Novo", "B_Grava", "Novo1", "Grava1"})
            EXPECT_FALSE(habilitado(&f, n)) << n;
        EXPECT_TRUE(habilitado(&f, "B_Sair"));
        EXPECT_TRUE(habilitado(&f, "Sair1"));
        EXPECT_GT(det(f).savedObjectsCount(), 4);
        // The keystrokes must have no effect: leaving brings no question and the stored name
        // stays.
        digita(det(f).DBE_Nome, "Não pode");
        det(f).B_Sair->click();
        return int(mrNone);
    });
    d.AlteraRegistro(tela->MainTable);
    ASSERT_TRUE(abriu);
    EXPECT_TRUE(mensagens().isEmpty()) << "no question without the update right";
    EXPECT_EQ(nome341(), "Itaú Unibanco S.A.");
    EXPECT_EQ(tela->MainTable.state(), vorta::dataset::DataSetState::Browse);

    // A second read-only display keeps the states from before the first.
    modal([](Form& f) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
        QApplication::processEvents();
        EXPECT_FALSE(habilitado(&f, "B_Grava"));
        return int(mrCancel);
    });
    d.AlteraRegistro(tela->MainTable);

    modal([](Form& f) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
        QApplication::processEvents();
        // The missing update right does not hold back a new record, so all six are enabled again.
        // Had the second display saved the already disabled states, they would come back disabled
        // here.
        for (const char* n : {"B_Novo", "B_Grava", "Novo1", "Grava1", "B_Sair", "Sair1"})
            EXPECT_TRUE(habilitado(&f, n)) << n;
        // Zero means the saved states were given back and forgotten.
        EXPECT_EQ(det(f).savedObjectsCount(), 0);
        digita(det(f).DBE_Codigo, "999");
        digita(det(f).DBE_Nome, "Banco Novo");
        det(f).B_Grava->click();
        return int(mrNone);
    });
    d.NovoRegistro(tela->MainTable);
    EXPECT_TRUE(bancos().contains("999:Banco Novo"));
}

TEST_F(Detalhe, NoInsertRightDisablesNovoInTheDetail) {
    // Denying insert blocks Novo but leaves saving a changed record possible.
    direitos(1, 0, 0);
    modal([](Form& f) {
        EXPECT_FALSE(habilitado(&f, "B_Novo"));
        EXPECT_FALSE(habilitado(&f, "Novo1"));
        EXPECT_TRUE(habilitado(&f, "B_Grava"));
        return int(mrCancel);
    });
    tela->B_Altera->click();
    // No step left over means the queued script ran and its checks took place.
    EXPECT_EQ(dialogs.pendingSteps(), 0);
}

TEST_F(Detalhe, NovoSavesFirstAndAFailingSaveStartsNoRow) {
    modal([this](Form& f) {
        digita(det(f).DBE_Codigo, "910");
        digita(det(f).DBE_Nome, "Primeiro");
        // Novo on an unsaved record stores 910 first and then starts an empty row, hence the
        // Insert state and the blank name.
        det(f).Novo1->trigger();
        EXPECT_TRUE(bancos().contains("910:Primeiro"));
        EXPECT_EQ(tela->MainTable.state(), vorta::dataset::DataSetState::Insert);
        EXPECT_EQ(det(f).DBE_Nome->text(), "");
        digita(det(f).DBE_Codigo, "911"); // no name: the record rule refuses it
        det(f).B_Novo->click();
        EXPECT_EQ(mensagens(), QStringList({"Informe o nome do banco."}));
        // The refused save leaves the record being entered in place, so no fresh row replaces 911.
        EXPECT_EQ(tela->MainTable.state(), vorta::dataset::DataSetState::Insert);
        EXPECT_EQ(det(f).DBE_Codigo->text(), "911");
        return int(mrNone);
    });
    dialogs.answer(mrOk).answer(mrNo); // the record rule's message, then the close question
    tela->B_Novo->click();
    EXPECT_EQ(dialogs.pendingSteps(), 0);
    EXPECT_EQ(bancos().size(), 8);
    EXPECT_FALSE(bancos().contains("911:"));
}

TEST_F(Detalhe, ConsultaGivesEachControlItsOwnStateBack) {
    TF_DemoBancoDetalhe d;
    d.liga(tela->MainTable);
    dialogs.modal(int(mrCancel));
    d.NovoRegistro(tela->MainTable);
    // The two get opposite states, so a restore from one common value would show up below.
    d.B_Novo->setEnabled(true);
    d.Novo1->setEnabled(false);
    modal([](Form& f) {
        for (const char* n : {"B_Novo", "B_Grava", "Novo1", "Grava1"})
            EXPECT_FALSE(habilitado(&f, n)) << n;
        return int(mrCancel);
    });
    d.ConsultaRegistro(tela->MainTable);
    EXPECT_TRUE(d.B_Novo->isEnabled());
    EXPECT_FALSE(d.Novo1->isEnabled());
    EXPECT_TRUE(d.B_Grava->isEnabled());
    EXPECT_EQ(tela->MainTable.state(), vorta::dataset::DataSetState::Browse);
}

TEST_F(Detalhe, ExcluiWithAndWithoutTheQuestion) {
    TF_DemoBancoDetalhe d;
    d.liga(tela->MainTable);
    exec("INSERT INTO VORTA_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (920, 'Sem Agência')");
    // The row was inserted past the open table, which must be reopened to fetch it.
    tela->MainTable.close();
    tela->MainTable.open();
    ASSERT_TRUE(tela->MainTable.locate("CODIGO_BANCO", 920));
    // With false no question is asked and the last argument serves as the answer: mrNo deletes
    // nothing, mrYes further down deletes at once.
    d.ExcluiRegistro(tela->MainTable, false, mrNo);
    EXPECT_TRUE(bancos().contains("920:Sem Agência"));
    dialogs.answer(mrNo);
    tela->B_Exclui->click();
    EXPECT_EQ(mensagens(), QStringList({"Deseja excluir registro?"}));
    EXPECT_TRUE(bancos().contains("920:Sem Agência"));
    d.ExcluiRegistro(tela->MainTable, false, mrYes);
    EXPECT_FALSE(bancos().contains("920:Sem Agência"));
    EXPECT_EQ(tela->MainTable.recordCount(), 7);

    // A delete the server refuses (the bank has branches): the row comes back, nothing is lost.
    ASSERT_TRUE(tela->MainTable.locate("CODIGO_BANCO", 341));
    dialogs.answer(mrYes);
    tela->Exclui1->trigger();
    EXPECT_TRUE(mensagens().last().contains("ORA-")) << mensagens().last().toStdString();
    EXPECT_TRUE(bancos().contains("341:Itaú Unibanco S.A."));
    EXPECT_EQ(tela->MainTable.recordCount(), 7);
    // A refused delete that stayed pending would be sent again with the next save.
    EXPECT_FALSE(tela->MainTable.updatesPending());
    EXPECT_FALSE(conn->inTransaction());
}

TEST_F(Detalhe, YesToTheCloseQuestionWithAFailingSaveKeepsTheFormOpen) {
    modal([&](Form& f) {
        digita(det(f).DBE_Codigo, "237");
        f.setModalResult(mrCancel);
        // Yes starts a save, which fails on the code of another bank, so closeModal returns false
        // and the typed text is kept.
        EXPECT_FALSE(f.closeModal());
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(tela->MainTable.state(), vorta::dataset::DataSetState::Edit);
        EXPECT_EQ(det(f).DBE_Codigo->text(), "237");
        digita(det(f).DBE_Codigo, "341");
        digita(det(f).DBE_Nome, "Itaú de Novo");
        EXPECT_TRUE(f.closeModal());
        return int(mrCancel);
    });
    // In order: Yes to the question, OK to the server's error, Yes to the question asked again
    // after the correction.
    dialogs.answer(mrYes).answer(mrOk).answer(mrYes);
    tela->B_Altera->click();
    ASSERT_EQ(mensagens().size(), 3);
    EXPECT_TRUE(mensagens()[1].contains("ORA-00001")) << mensagens()[1].toStdString();
    EXPECT_EQ(nome341(), "Itaú de Novo");
    EXPECT_FALSE(conn->inTransaction());
}
