// The statement browse driven as a user would: what it shows when it opens, the account check
// (another company's number, a number two accounts share, a cancelled search), the buttons by row
// state and rights, the list's counts and totals over inclusive periods, a new statement through
// the detail form, deleting, removing an imported statement and undoing a reconciliation.
#include "fixture.h"

#include "extrato/importar/extratobancarioimportar.h"
#include "extrato/relatorio/extratobancariorelatorio.h"
#include "framework/controlesfiltro.h"
#include "framework/filtroglobal2.h"
#include "framework/pesquisaglobal5.h"
#include "globals/globals.h"
#include "widgets/controls.h"
#include "widgets/dbcontrols.h"
#include "widgets/dbgrid.h"
#include "widgets/dialogs.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

using namespace vorta::extrato;
using namespace vorta::widgets;
using vorta::extrato::test::TelasExtrato;
namespace t = vorta::extrato::test;

namespace {

// Adds to the screen fixture the December listing most list tests start from, and readers for what
// the user sees: cell texts, the account labels and the default button of the questions.
class Browse : public TelasExtrato {
protected:
    // The account 56789 of company 1 listed over December 2025.
    void dezembro() {
        // The account goes in before the period, so that the list is read for an account. The
        // result is four statements, the first to the fourth of December in rows 0 to 3.
        abre();
        digitaConta(QStringLiteral("56789"));
        periodo(t::kDez1, t::kDez31);
    }
    QString celula(int linha, const char* campo) {
        // Returns the text as displayed, so amounts are compared in their Brazilian format, such
        // as "2.396,65". The column is looked up by field name and does not depend on the grid's
        // column order.
        return tela->DBGrid1->cellText(linha, tela->DBGrid1->columnOfField(QString::fromLatin1(campo)));
    }
    // Every question with Yes and No asked so far defaults to No: Enter does not destroy.
    bool padraoNao() const {
        // Stays false when no question was asked, so a test cannot pass because the question never
        // came up.
        bool alguma = false;
        for (const auto& r : dialogs.records)
            if (r.kind == DialogRecord::Message && r.buttons.contains(mbYes)) {
                alguma = true;
                // The default must be exactly No; one question with another default is enough to
                // fail.
                if (r.defaultButton != MsgButtons(mbNo)) return false;
            }
        return alguma;
    }
    // The order must match kSemConta and kConta56789, which are compared with this list as a
    // whole.
    QStringList labels() {
        return {tela->L_ContaCorrente->text(), tela->L_Banco->text(), tela->L_BancoDescricao->text(),
                tela->L_Agencia->text(), tela->L_AgenciaDescricao->text()};
    }
};

const QStringList kSemConta = {"-", "-", "-", "-", "-"};
const QStringList kConta56789 = {"BB Conta Movimento", "1", "Banco do Brasil S.A.", "1234",
                                 "Agência Centro São Paulo"};

} // namespace

TEST_F(Browse, OpensOnTheCurrentCompanyWithoutAccountOverYesterdayAndToday) {
    abre();
    EXPECT_EQ(tela->caption(), "Lançamento de Extrato Bancário");
    EXPECT_EQ(tela->objectName(), "F_ExtratoBancario");
    // The global form pointer must lead to the instance the test has opened.
    EXPECT_EQ(F_ExtratoBancario.data(), tela.get());
    EXPECT_EQ(tela->DBLookupComboBox1->currentText(), "( 01) VORTA DISTRIBUIDORA DE ALIMENTOS LTDA");
    EXPECT_EQ(tela->empresaSelecionada().toInt(), 1);
    EXPECT_EQ(tela->Edit_Conta->text(), "");
    // The typing starts in the account.
    EXPECT_EQ(QApplication::focusWidget(), tela->Edit_Conta);
    EXPECT_EQ(labels(), kSemConta);
    // Today comes from the same module function that the other tests use for the expected dates,
    // not from the test machine's own clock.
    const QDate hoje = vorta::module::DataHoraServidor().date();
    EXPECT_EQ(tela->AdrockDateTimeEdit1->value(), hoje.addDays(-1));
    EXPECT_EQ(tela->AdrockDateTimeEdit2->value(), hoje);
    EXPECT_EQ(tela->DBGrid1->recordCount(), 0);
    // Without an account none of these can work, the main search included, so all eight must be
    // off.
    for (const char* b : {"B_Novo", "Novo1", "B_Altera", "B_Exclui", "B_Print", "B_DesfazerConciliacao",
                          "B_Importar", "B_Pesquisa_Principal"})
        EXPECT_FALSE(habilitado(tela.get(), b)) << b;
    // No account is a null value, not a zero.
    EXPECT_TRUE(tela->Sequencial_Conta_Corrente.isNull());
    // The flag stands for a check still owed to the account; changing the company sets it, and
    // picking an account from the search leaves it off.
    EXPECT_FALSE(tela->PesquisarConta);
}

// Three outcomes of leaving the account edit, in sequence on one form: a valid number selects the
// account, a number of another company is refused, and an empty edit clears the selection. The
// second starts from the account chosen by the first.
TEST_F(Browse, ATypedAccountIsCheckedAgainstTheCompany) {
    abre();
    digitaConta(QStringLiteral("56789"));
    EXPECT_EQ(tela->Sequencial_Conta_Corrente.toInt(), 1);
    EXPECT_EQ(labels(), kConta56789);
    EXPECT_TRUE(habilitado(tela.get(), "B_Novo"));
    EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join('|').toStdString();

    // Company 2's account: refused, the edit emptied, the account already chosen stays.
    digitaConta(QStringLiteral("77001"));
    EXPECT_EQ(mensagens(),
              QStringList{"Conta não encontrada ou não pertence a esta empresa! Por favor, verifique!"});
    EXPECT_EQ(dialogs.records.last().type, MsgType::Error);
    EXPECT_EQ(tela->Edit_Conta->text(), "");
    // After a refusal the screen is in between: the edit is empty and nothing new can be entered,
    // though the key and the labels still belong to account 56789.
    EXPECT_FALSE(habilitado(tela.get(), "B_Novo"));
    EXPECT_EQ(tela->Sequencial_Conta_Corrente.toInt(), 1);
    EXPECT_EQ(labels(), kConta56789);

    // Leaving the emptied edit clears the selection.
    digitaConta(QString());
    EXPECT_TRUE(tela->Sequencial_Conta_Corrente.isNull());
    EXPECT_EQ(labels(), kSemConta);

    // A quote in the text is only a character of the number.
    dialogs.records.clear();
    digitaConta(QStringLiteral("1' OR '1'='1"));
    EXPECT_EQ(mensagens(),
              QStringList{"Conta não encontrada ou não pertence a esta empresa! Por favor, verifique!"});
    EXPECT_TRUE(tela->Sequencial_Conta_Corrente.isNull());
}

TEST_F(Browse, ChangingTheCompanyRevalidatesTheAccountAtTheNextExit) {
    abre();
    digitaConta(QStringLiteral("56789"));
    tela->selecionaEmpresa(2);
    // Setting a combo box from code does not send Qt's activated signal, which is reserved for a
    // choice by the user, so the test sends it to run the screen's handler.
    emit tela->DBLookupComboBox1->activated(tela->DBLookupComboBox1->currentIndex());
    EXPECT_TRUE(tela->PesquisarConta);
    EXPECT_EQ(tela->Sequencial_Conta_Corrente.toInt(), 1); // nothing reset yet
    // onExit yields the edit's exit handler, and the second pair of parentheses runs it. The
    // number has not been retyped: 56789 is now refused because company 2 has been selected.
    vorta::widgets::onExit(tela->Edit_Conta)();
    EXPECT_EQ(mensagens(),
              QStringList{"Conta não encontrada ou não pertence a esta empresa! Por favor, verifique!"});
}

// The inserted account 91 has the same number as account 2 of the same company, so the number
// alone no longer says which account is meant.
TEST_F(Browse, ANumberTwoAccountsShareOpensTheSearchRestrictedToIt) {
    admin(
        QStringLiteral("INSERT INTO VORTA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, SEQUENCIAL_AGENCIA, "
                       "CODIGO_EMPRESA, NUMERO_CONTA, DIGITO, NOME, ATIVA) VALUES (91, 3, 1, 45678, '2', "
                       "'Bradesco Homônima', 'S')"));
    abre();
    // Stays -1 if the search never opens, which the count below would then show.
    int linhas = -1;
    // The handler has to be registered before the number is typed, because the search opens, and
    // blocks, inside digitaConta.
    modal([&](Form& f) {
        auto& p = static_cast<vorta::framework::TF_PesquisaGlobal5&>(f);
        linhas = p.Query.recordCount();
        // Picks the added account; taking the original account 2 would not show that the choice is
        // what counts.
        EXPECT_TRUE(p.Query.locate(QStringLiteral("ID"), 91));
        p.B_OK->click();
        // The click on B_OK has already closed the form with its result, so the handler adds none.
        // Handlers that press no button return mrCancel instead.
        return int(mrNone);
    });
    digitaConta(QStringLiteral("45678"));
    EXPECT_EQ(linhas, 2);
    EXPECT_EQ(tela->Sequencial_Conta_Corrente.toInt(), 91);
    EXPECT_EQ(tela->L_ContaCorrente->text(), "Bradesco Homônima");
    EXPECT_EQ(tela->Edit_Conta->text(), "45678");
    EXPECT_FALSE(tela->v_conta_duplicada);
    EXPECT_FALSE(tela->PesquisarConta); // the pick needs no second check
    EXPECT_TRUE(habilitado(tela.get(), "B_Novo"));
    EXPECT_TRUE(mensagens().isEmpty());
}

TEST_F(Browse, ACancelledSearchLeavesABlankThatTheNextExitReports) {
    abre();
    digitaConta(QStringLiteral("56789"));
    // No handler is needed here: the next modal form is simply answered with Cancel.
    dialogs.modal(mrCancel);
    tela->b_Conta->click();
    // A single blank, not an empty edit. The difference matters at the next exit: an empty edit
    // clears the selection, while the blank is looked up as a number and reported as not found.
    EXPECT_EQ(tela->Edit_Conta->text(), " ");
    EXPECT_EQ(labels(), kSemConta);
    EXPECT_FALSE(habilitado(tela.get(), "B_Novo"));
    EXPECT_FALSE(habilitado(tela.get(), "B_Importar"));
    // The key of the former account survives the cancelled search although the labels are back to
    // dashes, so the key alone does not tell that an account is shown.
    EXPECT_EQ(tela->Sequencial_Conta_Corrente.toInt(), 1);
    vorta::widgets::onExit(tela->Edit_Conta)();
    EXPECT_EQ(mensagens(),
              QStringList{"Conta não encontrada ou não pertence a esta empresa! Por favor, verifique!"});
}

TEST_F(Browse, ListsItemCountsAndTotalsOverInclusivePeriods) {
    dezembro();
    // The cells below are read by row number, so the test stops here if the list is not the
    // expected one.
    ASSERT_EQ(tela->DBGrid1->recordCount(), 4);
    EXPECT_EQ(celula(0, "LANCAMENTO"), "3");
    EXPECT_EQ(celula(0, "VALOR_DEBITO"), "2.396,65");
    EXPECT_EQ(celula(0, "VALOR_CREDITO"), "1.500,00");
    EXPECT_EQ(celula(1, "DESC_ORIGEM"), "Automático");
    EXPECT_EQ(celula(2, "DESCRICAO_SITUACAO"), "Divergente");
    // The text colour tells the state: reconciled, open, divergent.
    auto cor = [this](int linha) {
        // The colour is asked from the model as the view would ask for it, through the first
        // column of the row.
        return tela->DBGrid1->model()
            ->data(tela->DBGrid1->model()->index(linha, 0), Qt::ForegroundRole)
            .value<QColor>();
    };
    EXPECT_EQ(cor(0), QColor(Qt::darkGreen));
    EXPECT_EQ(cor(1), QColor(Qt::blue));
    EXPECT_EQ(cor(2), QColor(Qt::red));
    // A statement without items.
    EXPECT_EQ(celula(3, "LANCAMENTO"), "0");
    EXPECT_EQ(celula(3, "VALOR_DEBITO"), "0,00");
    EXPECT_EQ(celula(3, "VALOR_CREDITO"), "0,00");

    struct Caso {
        QDate de, ate;
        int linhas;
    };
    // Both ends count: the 2nd to the 3rd gives two statements and the 4th to the 4th gives one. A
    // period whose end lies before its start gives an empty list.
    for (const Caso& c :
         {Caso{t::kDez2, t::kDez3, 2}, Caso{t::kDez4, t::kDez4, 1}, Caso{t::kDez4, t::kDez1, 0}}) {
        periodo(c.de, c.ate);
        EXPECT_EQ(tela->DBGrid1->recordCount(), c.linhas) << c.de.toString().toStdString();
    }

    // Items of a missing movement type count but go into neither total.
    exec(QStringLiteral(
        "INSERT INTO VORTA_FIN.EXTRATO_BANCARIO_ITEM (ID_EXTRATO_BANCARIO_ITEM, ID_EXTRATO_BANCARIO, "
        "CODIGO_HISTORICO_BANCARIO, DOCUMENTO, VALOR, CODIGO_ESPECIE_MOVIMENTO) VALUES (901, 4, 1, "
        "'X', 20, 'ZZZ')"));
    // Setting the period again reads the list anew, which is what brings in the inserted item.
    // Statement 4 had none, so its count goes from 0 to 1 while its debit total stays at zero, as
    // type ZZZ has no side to add to.
    periodo(t::kDez4, t::kDez4);
    EXPECT_EQ(celula(0, "LANCAMENTO"), "1");
    EXPECT_EQ(celula(0, "VALOR_DEBITO"), "0,00");
}

// Combines three sets of rights with the four December rows. A button is enabled when both the
// row's state and the right allow it, and the table holds the row's part alone.
TEST_F(Browse, RowStateAndRightsDecideTheButtons) {
    struct Caso {
        int noInsert, noDelete;
    };
    for (const Caso& d : {Caso{0, 0}, Caso{0, 1}, Caso{1, 0}}) {
        SCOPED_TRACE(
            QStringLiteral("NO_INSERT %1 NO_DELETE %2").arg(d.noInsert).arg(d.noDelete).toStdString());
        // The rights are set before dezembro opens the form, and the form is discarded at the end
        // of the round, so every round opens with its own rights.
        direitos(d.noInsert, 1, d.noDelete); // NO_UPDATE never disables Altera
        dezembro();
        EXPECT_EQ(habilitado(tela.get(), "B_Novo"), d.noInsert == 0);
        // What a row allows to a user with full rights. A null importar means that the button's
        // caption is not looked at, which is the case for the reconciled row, where the button is
        // off.
        struct Linha {
            int n;
            const char* altera;
            bool exclui, desfaz;
            const char* importar;
            bool importa;
        };
        // 1 reconciled, 2 imported and open, 3 divergent, 4 manual and open.
        for (const Linha& l : {Linha{1, "Det&alhes", false, true, nullptr, false},
                               Linha{2, "&Altera", true, false, "Desfazer I&mportar", true},
                               Linha{3, "&Altera", true, true, "I&mportar", true},
                               Linha{4, "&Altera", true, false, "I&mportar", true}}) {
            // The table counts rows from 1, the grid from 0.
            ASSERT_TRUE(tela->DBGrid1->goToRow(l.n - 1));
            EXPECT_EQ(tela->B_Altera->text(), l.altera) << l.n;
            EXPECT_TRUE(habilitado(tela.get(), "B_Altera")) << l.n;
            // With NO_DELETE 1 the open rows 2 to 4 must have this button off as well, and the
            // reconciled row 1 is off under any rights. The menu entry Exclui1 follows the same
            // rule.
            EXPECT_EQ(habilitado(tela.get(), "B_Exclui"), l.exclui && d.noDelete == 0) << l.n;
            EXPECT_EQ(habilitado(tela.get(), "Exclui1"), l.exclui && d.noDelete == 0) << l.n;
            EXPECT_EQ(habilitado(tela.get(), "B_DesfazerConciliacao"), l.desfaz) << l.n;
            if (l.importar) {
                EXPECT_EQ(tela->B_Importar->text(), l.importar) << l.n;
            }
            EXPECT_EQ(habilitado(tela.get(), "B_Importar"), l.importa) << l.n;
            // Checked again on every row, because entering a new statement depends on the right
            // and not on the row.
            EXPECT_EQ(habilitado(tela.get(), "B_Novo"), d.noInsert == 0) << l.n;
        }
        tela.reset();
    }
}

TEST_F(Browse, TheImportButtonAfterAListing) {
    abre();
    digitaConta(QStringLiteral("56789"));
    // A period without statements offers the import.
    periodo(QDate(2024, 1, 1), QDate(2024, 1, 31));
    EXPECT_EQ(tela->B_Importar->text(), "I&mportar");
    EXPECT_TRUE(habilitado(tela.get(), "B_Importar"));
    // A listing with statements leaves it off until the user moves.
    periodo(t::kDez3, t::kDez4);
    EXPECT_FALSE(habilitado(tela.get(), "B_Importar"));
    // The period of two days was chosen so that there is a second row to move to; the move is what
    // turns the button on.
    ASSERT_TRUE(tela->DBGrid1->goToRow(1));
    EXPECT_TRUE(habilitado(tela.get(), "B_Importar"));
    // The width follows the caption, which changes between importing and undoing, but does not go
    // below 57.
    EXPECT_EQ(tela->B_Importar->width(), qMax(57, tela->B_Importar->sizeHint().width()));

    // The import dialog gets the selected account, with the bank code as the screen shows it; the
    // list is read again when it closes.
    QString banco;
    double conta = 0;
    modal([&](Form& f) {
        auto* d = qobject_cast<vorta::extrato::TF_ExtratoBancarioImportar*>(&f);
        // The check is followed by a plain if because GoogleTest's fatal assertions return without
        // a value, which a handler returning int does not allow.
        EXPECT_TRUE(d) << f.objectName().toStdString();
        if (d) {
            banco = d->conta().L_Banco;
            conta = d->conta().Sequencial_Conta_Corrente;
        }
        // Closes the list behind the dialog's back. Without this it would still be open afterwards
        // and the last expectation would hold even if nothing had been read again.
        tela->MainTable.close();
        return int(vorta::widgets::mrCancel);
    });
    tela->B_Importar->click();
    EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join('|').toStdString();
    EXPECT_EQ(banco, tela->L_Banco->text());
    EXPECT_EQ(conta, tela->Sequencial_Conta_Corrente.toDouble());
    EXPECT_TRUE(tela->MainTable.active()) << "reopened when the dialog closed";
}

TEST_F(Browse, TitleClickSortsThroughTheServer) {
    dezembro();
    // Runs the title's handler directly with the column's index, in place of a mouse click on the
    // header.
    tela->CliqueTitulo(tela->DBGrid1, tela->DBGrid1->columnOfField(QStringLiteral("VALOR_DEBITO")));
    QStringList ids;
    for (int i = 0; i < tela->DBGrid1->recordCount(); ++i)
        ids << celula(i, "VALOR_DEBITO");
    // The order is by amount and not by the text shown: as text "2.396,65" would come before
    // "780,00".
    EXPECT_EQ(ids, QStringList({"0,00", "780,00", "2.396,65", "4.203,27"}));
}

TEST_F(Browse, NewStatementThroughTheDetailForm) {
    abre();
    digitaConta(QStringLiteral("56789"));
    const QDate ontem = vorta::module::DataHoraServidor().date().addDays(-1);
    // The handler plays the user inside the detail form: it checks the proposed values and saves
    // them unchanged, so the row read back below shows the defaults of a new statement.
    modal([&](Form& f) {
        auto& d = static_cast<TF_ExtratoBancarioDetalhe&>(f);
        EXPECT_EQ(d.caption(), "Detalhes Lançamento de Extrato Bancário");
        EXPECT_EQ(d.DBText_NumeroConta->text(), "56789");
        EXPECT_EQ(d.DBText_NomeBanco->text(), "Banco do Brasil S.A.");
        EXPECT_FALSE(d.AdrockDBDateTimeEdit1->isReadOnly());
        EXPECT_EQ(d.AdrockDBDateTimeEdit1->value(), ontem);
        EXPECT_EQ(d.AdrockDBRadioGroup1->itemIndex(), 0);
        EXPECT_FALSE(d.AdrockDBRadioGroup1->isEnabled());
        // A successful save closes the form, so nothing more is needed to get back to the browse.
        d.B_Grava->click();
        return int(mrNone);
    });
    tela->B_Novo->click();
    EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join('|').toStdString();
    // The new statement is recognised by an id above 8. Demo statements added to this account must
    // stay at or below that, or the single row expected here becomes several.
    const vorta::server::Result r = exec(QStringLiteral(
        "SELECT SITUACAO, ORIGEM, TO_CHAR(DATA_MOVIMENTO, 'DD/MM/YYYY HH24:MI') FROM "
        "VORTA_FIN.EXTRATO_BANCARIO WHERE SEQUENCIAL_CONTA_CORRENTE = 1 AND ID_EXTRATO_BANCARIO > 8"));
    ASSERT_EQ(r.rows.size(), 1);
    EXPECT_EQ(r.rows[0][0].toString(), "A");
    EXPECT_EQ(r.rows[0][1].toString(), "M");
    // The day is stored without a time of day; the inclusive periods of the list rely on days, so
    // the minutes are checked too.
    EXPECT_EQ(r.rows[0][2].toString(), ontem.toString(QStringLiteral("dd/MM/yyyy")) + " 00:00");
    // The list was read again for the period (yesterday to today).
    EXPECT_EQ(tela->DBGrid1->recordCount(), 1);
}

TEST_F(Browse, AStatementDayThatExistsIsRefusedAndNothingIsWritten) {
    abre();
    digitaConta(QStringLiteral("56789"));
    const qint64 antes = valor(QStringLiteral("SELECT COUNT(*) FROM VORTA_FIN.EXTRATO_BANCARIO")).toInt();
    modal([&](Form& f) {
        auto& d = static_cast<TF_ExtratoBancarioDetalhe&>(f);
        // This day already has a statement of the account, the second row of the December list.
        passo(QStringLiteral("digita=AdrockDBDateTimeEdit1=02/12/2025"));
        d.B_Grava->click(); // refused by the database: the form stays, the row back in edit
        EXPECT_TRUE(d.isVisible());
        // The rejected row is still pending in the form, so the entry can be corrected instead of
        // being lost.
        EXPECT_NE(d.MainTable->state(), vorta::dataset::DataSetState::Browse);
        // The answer is queued before the click, since the question about unsaved changes is asked
        // and answered inside it.
        dialogs.answer(mrNo); // leave without saving
        d.B_Sair->click();
        return int(mrNone);
    });
    tela->B_Novo->click();
    // ORA-00001 is Oracle's unique constraint error. It is searched for within the joined messages
    // because the question on leaving the form is recorded as well.
    EXPECT_TRUE(mensagens().join('|').contains("ORA-00001")) << mensagens().join('|').toStdString();
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM VORTA_FIN.EXTRATO_BANCARIO")).toInt(), antes);
}

TEST_F(Browse, DeleteAsksAndRemovesTheHeader) {
    dezembro();
    // Row 3 is statement 4, which is open and has no items, so the header can be removed by
    // itself.
    ASSERT_TRUE(tela->DBGrid1->goToRow(3));
    dialogs.answer(mrNo);
    tela->B_Exclui->click();
    EXPECT_EQ(
        valor(QStringLiteral("SELECT COUNT(*) FROM VORTA_FIN.EXTRATO_BANCARIO WHERE ID_EXTRATO_BANCARIO = 4"))
            .toInt(),
        1);
    dialogs.answer(mrYes);
    tela->B_Exclui->click();
    // One question per click, the first answered No and the second Yes, and no other message in
    // between or after.
    EXPECT_EQ(mensagens(), QStringList({"Deseja excluir registro?", "Deseja excluir registro?"}));
    EXPECT_TRUE(padraoNao());
    EXPECT_EQ(
        valor(QStringLiteral("SELECT COUNT(*) FROM VORTA_FIN.EXTRATO_BANCARIO WHERE ID_EXTRATO_BANCARIO = 4"))
            .toInt(),
        0);
    EXPECT_EQ(tela->DBGrid1->recordCount(), 3);
}

TEST_F(Browse, RemovingAnImportedStatementGoesThroughTheServer) {
    // One entry per statement day written, so the sample file gives account 1 three statements.
    ASSERT_EQ(gravaImportado(1, QStringLiteral("bb_001.ofx")).size(), 3);
    abre();
    digitaConta(QStringLiteral("56789"));
    periodo(QDate(2026, 1, 1), QDate(2026, 1, 31));
    ASSERT_EQ(tela->DBGrid1->recordCount(), 3);
    // Right after the listing the button waits for a move.
    EXPECT_FALSE(habilitado(tela.get(), "B_Importar"));
    ASSERT_TRUE(tela->DBGrid1->goToRow(1));
    // Moving away and back is what counts as a move: the list already stands on row 0, so going
    // there directly would leave the button off.
    ASSERT_TRUE(tela->DBGrid1->goToRow(0));
    EXPECT_EQ(tela->B_Importar->text(), "Desfazer I&mportar");
    // The day and the id are read before the removal, as the row is gone from the list afterwards
    // and both are needed for the checks.
    const QString dia = celula(0, "DATA_MOVIMENTO");
    const int id = int(tela->MainTable.fieldByName(QStringLiteral("ID_EXTRATO_BANCARIO")).asInteger());

    dialogs.answer(mrNo);
    tela->B_Importar->click();
    // A No leaves the list as it was; the same question is then asked again for the Yes.
    EXPECT_EQ(tela->DBGrid1->recordCount(), 3);

    dialogs.answer(mrYes);
    tela->B_Importar->click();
    const QString pergunta =
        "Deseja desfazer a importação do arquivo de extrato bancário do dia : " + dia + " ?";
    EXPECT_EQ(mensagens(), QStringList({pergunta, pergunta, "Exclusão do extrato bancário concluído! "}));
    EXPECT_TRUE(padraoNao());
    EXPECT_EQ(valor(QStringLiteral(
                        "SELECT COUNT(*) FROM VORTA_FIN.EXTRATO_BANCARIO WHERE ID_EXTRATO_BANCARIO = :i"),
                    {{QStringLiteral("i"), id}})
                  .toInt(),
              0);
    // The items must go together with the header, so their table is counted separately for the
    // same id.
    EXPECT_EQ(
        valor(QStringLiteral(
                  "SELECT COUNT(*) FROM VORTA_FIN.EXTRATO_BANCARIO_ITEM WHERE ID_EXTRATO_BANCARIO = :i"),
              {{QStringLiteral("i"), id}})
            .toInt(),
        0);
    EXPECT_EQ(tela->DBGrid1->recordCount(), 2);
}

TEST_F(Browse, UndoingAReconciliation) {
    dezembro();
    ASSERT_TRUE(tela->DBGrid1->goToRow(0));
    // Makes sure that the first row is a reconciled one, as the undo has nothing to do on the
    // others in state "A".
    ASSERT_EQ(tela->MainTable.fieldByName(QStringLiteral("SITUACAO")).asString(), "C");
    dialogs.answer(mrNo);
    tela->B_DesfazerConciliacao->click();
    EXPECT_EQ(
        valor(QStringLiteral("SELECT SITUACAO FROM VORTA_FIN.EXTRATO_BANCARIO WHERE ID_EXTRATO_BANCARIO = 1"))
            .toString(),
        "C");
    dialogs.answer(mrYes);
    tela->B_DesfazerConciliacao->click();
    EXPECT_EQ(mensagens(), QStringList({"Deseja desfazer a conciliação?", "Deseja desfazer a conciliação?"}));
    EXPECT_TRUE(padraoNao());
    // Checks just that the state is no longer "C", without fixing which one it turns into.
    EXPECT_NE(
        valor(QStringLiteral("SELECT SITUACAO FROM VORTA_FIN.EXTRATO_BANCARIO WHERE ID_EXTRATO_BANCARIO = 1"))
            .toString(),
        "C");
    // The undo must finish its own transaction; one left open would keep the change pending on the
    // shared connection.
    EXPECT_FALSE(db->inTransaction());
    // The list was read again and shows the new state.
    ASSERT_TRUE(tela->DBGrid1->goToRow(0));
    // A reconciled row shows "Det&alhes" here, so the caption proves that the refreshed row is
    // seen as editable.
    EXPECT_EQ(tela->B_Altera->text(), "&Altera");
}

TEST_F(Browse, TheTemplateFilterNarrowsTheList) {
    dezembro();
    modal([](Form& f) {
        auto& d = static_cast<vorta::framework::TF_FiltroGlobal2&>(f);
        // The filter is itself a table of conditions, and a condition row has to be inserted
        // before its fields can be filled.
        d.DBNavigator1->nbInsert->click();
        // Chooses by visible text and then sends activated, which setCurrentIndex does not do by
        // itself. The assertion may be fatal here because this lambda returns nothing; it leaves
        // escolhe but not the surrounding handler.
        auto escolhe = [](vorta::framework::DBComboBox* c, const QString& texto) {
            const int i = c->findText(texto);
            ASSERT_GE(i, 0) << texto.toStdString();
            c->setCurrentIndex(i);
            emit c->activated(i);
        };
        escolhe(d.DBComboBox1, QStringLiteral("SITUACAO"));
        escolhe(d.DBComboBox2, QStringLiteral("IGUAL"));
        d.DBEdit1->setFocus();
        QTest::keyClicks(d.DBEdit1, QStringLiteral("A"));
        // Tab leaves the edit so that the typed value is taken over. The click on B_OK below is
        // made from code and does not move the focus by itself.
        QTest::keyClick(d.DBEdit1, Qt::Key_Tab);
        d.B_OK->click();
        return int(mrNone);
    });
    tela->B_Filtro->click();
    EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join('|').toStdString();
    // Of the four December statements the 2nd and the 4th are in state "A"; the filter is added to
    // the account and period instead of replacing them.
    ASSERT_EQ(tela->DBGrid1->recordCount(), 2);
    EXPECT_EQ(celula(0, "DATA_MOVIMENTO"), "02/12/2025");
    EXPECT_EQ(celula(1, "DATA_MOVIMENTO"), "04/12/2025");
}

TEST_F(Browse, PrintOpensTheChoiceOverTheScreensQueries) {
    dezembro();
    QVariant conta;
    int itens = -1;
    modal([&](Form& f) {
        auto* r = qobject_cast<vorta::extrato::TF_ExtratoBancarioRelatorio*>(&f);
        EXPECT_TRUE(r) << f.objectName().toStdString();
        if (r) conta = r->SequencialContaCorrente;
        // The conference report reads the items of the statement of the current row.
        tela->Q_ExtratoBancario.close();
        // Reopened inside the dialog so that the query reads the items for the row the browse
        // stands on, which is the first one after the listing.
        tela->Q_ExtratoBancario.open();
        itens = tela->Q_ExtratoBancario.recordCount();
        return int(vorta::widgets::mrCancel);
    });
    tela->B_Print->click();
    EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join('|').toStdString();
    EXPECT_EQ(conta.toDouble(), tela->Sequencial_Conta_Corrente.toDouble());
    // The same three items that the list shows as LANCAMENTO for row 0.
    EXPECT_EQ(itens, 3);
    EXPECT_EQ(tela->Grid, tela->DBGrid1);
}

TEST_F(Browse, F3InTheAccountEditOpensTheCompanysAccounts) {
    abre();
    int linhas = -1;
    modal([&](Form& f) {
        auto& p = static_cast<vorta::framework::TF_PesquisaGlobal5&>(f);
        linhas = p.Query.recordCount();
        EXPECT_TRUE(p.Query.locate(QStringLiteral("ID"), 2));
        p.B_OK->click();
        return int(mrNone);
    });
    tela->Edit_Conta->setFocus();
    // The key goes directly to the edit, and the search opens and closes within this call, so the
    // handler above has run by the time the expectations are reached.
    QTest::keyClick(tela->Edit_Conta, Qt::Key_F3);
    EXPECT_EQ(linhas, 7); // the active accounts of company 1
    EXPECT_EQ(tela->Edit_Conta->text(), "45678");
    EXPECT_EQ(tela->Sequencial_Conta_Corrente.toInt(), 2);
    EXPECT_TRUE(habilitado(tela.get(), "B_Novo"));
}

// Takes each sample file through its whole life: written for its account, found in the list with
// the right count and totals, and one of its days removed again where the list has a second row.
TEST_F(Browse, EveryLayoutWrittenIsListedWithItsCountsAndCanBeRemoved) {
    struct Caso {
        const char* amostra;
        int conta;
        const char* numero;
    };
    // conta is the account's key used for writing and numero is what the user types to find it.
    // Account 2 takes three of the samples, so their statements have to fit side by side in one
    // list.
    const Caso casos[] = {{"bb_001.ofx", 1, "56789"},         {"febraban_341.ret", 2, "45678"},
                          {"bradesco_237.ret", 3, "123456"},  {"sofisa_637.ret", 6, "998877"},
                          {"txt200_341.txt", 2, "45678"},     {"caixa_104.ofx", 4, "3000123"},
                          {"banestes_021.ofx", 5, "2233445"}, {"itau_341.ofx", 2, "45678"},
                          {"sicredi_748.ofx", 7, "12345"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.amostra);
        const QList<QPair<QDate, int>> gravados = gravaImportado(c.conta, QString::fromLatin1(c.amostra));
        ASSERT_FALSE(gravados.isEmpty());
        abre();
        digitaConta(QString::fromLatin1(c.numero));
        // A sample's days must lie in January 2026; a day outside would not be in the list and the
        // locate below would fail.
        periodo(QDate(2026, 1, 1), QDate(2026, 1, 31));
        // Taken from the grid and not from gravados, because for account 2 the list can also hold
        // days of an earlier sample.
        const int linhas = tela->DBGrid1->recordCount();
        for (const auto& [dia, itens] : gravados) {
            ASSERT_TRUE(tela->MainTable.locate(QStringLiteral("DATA_MOVIMENTO"), vorta::server::Value(dia)))
                << dia.toString().toStdString();
            EXPECT_EQ(tela->DBGrid1->currentText(QStringLiteral("LANCAMENTO")), QString::number(itens));
            EXPECT_EQ(tela->DBGrid1->currentText(QStringLiteral("DESC_ORIGEM")), "Automático");
            // Adds up the items directly from the tables, by the D or C of their movement type, as
            // a second opinion on the totals of the list. NVL turns a statement without items into
            // zeros instead of nulls.
            const vorta::server::Result t = exec(
                QStringLiteral(
                    "SELECT NVL(SUM(DECODE(E.TIPO,'D',I.VALOR,0)),0), "
                    "NVL(SUM(DECODE(E.TIPO,'C',I.VALOR,0)),0) "
                    "FROM VORTA_FIN.EXTRATO_BANCARIO_ITEM I, VORTA_FIN.ESPECIE_MOVIMENTO E WHERE "
                    "E.CODIGO_ESPECIE_MOVIMENTO = I.CODIGO_ESPECIE_MOVIMENTO AND I.ID_EXTRATO_BANCARIO = :I"),
                {{QStringLiteral("I"),
                  tela->MainTable.fieldByName(QStringLiteral("ID_EXTRATO_BANCARIO")).value()}});
            EXPECT_DOUBLE_EQ(tela->MainTable.fieldByName(QStringLiteral("VALOR_DEBITO")).asFloat(),
                             t.rows[0][0].toDouble());
            EXPECT_DOUBLE_EQ(tela->MainTable.fieldByName(QStringLiteral("VALOR_CREDITO")).asFloat(),
                             t.rows[0][1].toDouble());
        }
        // An imported day is removed again from the browse, once the user has moved to its row (a single
        // row cannot be moved to: the button stays off).
        tela->DBGrid1->goToRow(0);
        // The move away and back needs two rows, so a sample with a single day can be checked only
        // for the button staying off.
        if (linhas == 1) {
            EXPECT_FALSE(habilitado(tela.get(), "B_Importar"));
        } else {
            ASSERT_TRUE(tela->DBGrid1->goToRow(1));
            ASSERT_TRUE(tela->DBGrid1->goToRow(0));
            EXPECT_EQ(tela->B_Importar->text(), "Desfazer I&mportar");
            dialogs.answer(mrYes);
            tela->B_Importar->click();
            // One click removes one day, not the whole file: the list gets shorter by exactly one.
            EXPECT_EQ(tela->DBGrid1->recordCount(), linhas - 1);
        }
        // The form is discarded so that the next sample begins on a newly opened browse without an
        // account.
        tela.reset();
    }
}
