// The statement detail form: items written one by one (added, changed and deleted at once), the
// history code's defaults and refusals, the empty value, the locks on imported items and on a
// reconciled statement, and the read-only display without the update right.
#include "fixture.h"

#include "dataset/abort.h"
#include "dataset/field.h"
#include "framework/pesquisaglobal5.h"
#include "widgets/dbcontrols.h"
#include "widgets/dbgrid.h"
#include "widgets/dialogs.h"
#include "widgets/scriptdriver.h"

#include <QAction>
#include <QLineEdit>
#include <QTest>

using namespace vorta::extrato;
using namespace vorta::widgets;
using vorta::extrato::test::TelasExtrato;
namespace t = vorta::extrato::test;
using Det = TF_ExtratoBancarioDetalhe;

namespace {

// The detail form opens modally from the list screen, so a test hands its checks to a handler that
// runs while the form is open and leaves by B_Sair. What it expects inside the handler concerns
// the form's dataset and grid; what it expects afterwards concerns the rows left in the database
// and the refreshed list.
class Detalhe : public TelasExtrato {
protected:
    // Opens statement n (1 to 4 of December 2025, account 56789) in the detail form and hands it to h.
    void abreExtrato(int n, std::function<void(Det&)> h) {
        // Builds a new list screen on each call, so a test that changes a parameter or right does
        // so before calling this.
        abre();
        digitaConta(QStringLiteral("56789"));
        periodo(t::kDez1, t::kDez31);
        // Grid rows count from zero, so statement 4 is row 3 of the December list.
        ASSERT_TRUE(tela->DBGrid1->goToRow(n - 1));
        // The handler has to be registered before the click below, which opens the form. The cast
        // is unchecked and holds because B_Altera opens the detail form.
        modal([h](Form& f) {
            h(static_cast<Det&>(f));
            return int(mrNone);
        });
        tela->B_Altera->click();
    }
    // Counts rows in the table, not in the form's dataset, so an item still being inserted is not
    // included.
    int itens(int extrato) {
        return int(valor(QStringLiteral("SELECT COUNT(*) FROM VORTA_FIN.EXTRATO_BANCARIO_ITEM WHERE "
                                        "ID_EXTRATO_BANCARIO = :e"),
                         {{QStringLiteral("e"), extrato}})
                       .toInt());
    }
    // Reads the current record of the item dataset as text, so numbers compare as strings such as
    // "410103" and an empty field gives "".
    static QString campo(Det& d, const char* c) {
        return d.Q_Item.fieldByName(QString::fromLatin1(c)).asString();
    }
};

} // namespace

TEST_F(Detalhe, AnAddedItemIsStoredAtOnceAndLeavingKeepsIt) {
    abreExtrato(4, [this](Det& d) {
        EXPECT_TRUE(d.AdrockDBDateTimeEdit1->isReadOnly()); // a saved statement keeps its day
        d.b_Adiciona->click();
        // The steps below fill the pending item, so they make sense only in the insert state.
        ASSERT_EQ(d.Q_Item.state(), vorta::dataset::DataSetState::Insert);
        EXPECT_EQ(campo(d, "ORIGEM"), "M");
        EXPECT_EQ(campo(d, "DESC_ORIGEM"), "Manual");
        // The step names the grid, the row, the column and the value. Its rows count from 1,
        // unlike goToRow, which counts from 0.
        passo(QStringLiteral("celula=grd_Item=1=CODIGO_HISTORICO_BANCARIO=22"));
        // Leaving the history column brought the code's description and defaults.
        EXPECT_EQ(campo(d, "DESCRICAO"), "Lançamento Manual");
        EXPECT_EQ(campo(d, "CODIGO_ESPECIE_MOVIMENTO"), "DEB");
        EXPECT_EQ(campo(d, "DOCUMENTO"), ".");
        // The comma is the decimal separator. The third decimal is deliberate: 150,255 has to come
        // back from the table as 150.26.
        passo(QStringLiteral("celula=grd_Item=1=VALOR=150,255"));
        d.b_Adiciona->click(); // posts the first item, starts a second
        // One, not two: the first item is already stored while the second exists only in the
        // dataset.
        EXPECT_EQ(itens(4), 1);
        d.B_Sair->click();
    });
    // Leaving dropped the untouched second item and kept the first.
    EXPECT_EQ(itens(4), 1);
    EXPECT_EQ(valor(QStringLiteral(
                        "SELECT VALOR FROM VORTA_FIN.EXTRATO_BANCARIO_ITEM WHERE ID_EXTRATO_BANCARIO = 4"))
                  .toDouble(),
              150.26);
    EXPECT_FALSE(mensagens().join('|').contains("Deseja gravar")) << mensagens().join('|').toStdString();
    // The list shows the new item.
    ASSERT_TRUE(tela->DBGrid1->goToRow(3));
    EXPECT_EQ(tela->DBGrid1->currentText(QStringLiteral("LANCAMENTO")), "1");
}

TEST_F(Detalhe, HistoryDefaultsAndRefusals) {
    abreExtrato(4, [this](Det& d) {
        d.b_Adiciona->click();
        // A code with default commitment and cost object.
        passo(QStringLiteral("celula=grd_Item=1=CODIGO_HISTORICO_BANCARIO=1"));
        // Checked before the next code is typed, so that the empty fields further down prove a
        // clearing and not defaults that never came.
        EXPECT_EQ(campo(d, "CODIGO_EMPENHO"), "410103");
        EXPECT_EQ(campo(d, "CODIGO_OBJETO_CUSTO"), "4");
        EXPECT_EQ(campo(d, "CODIGO_ESPECIE_MOVIMENTO"), "FEE");
        // A code that does not exist.
        d.grd_Item->setSelectedColumn(Det::cHistorico);
        passo(QStringLiteral("celula=grd_Item=1=CODIGO_HISTORICO_BANCARIO=99"));
        EXPECT_EQ(mensagens().value(0), "Histórico Bancário inexistente !");
        // The refusal also takes away what code 1 had filled in, so no commitment or cost object
        // stays behind from a code that is no longer there.
        EXPECT_EQ(campo(d, "CODIGO_EMPENHO"), "");
        EXPECT_EQ(campo(d, "CODIGO_OBJETO_CUSTO"), "");
        // The cursor stays on the history column for another try.
        EXPECT_EQ(d.grd_Item->selectedColumn(), int(Det::cHistorico));
        d.B_Sair->click();
    });
    // Leaving cancels the insert, so the refused item never reaches the table.
    EXPECT_EQ(itens(4), 0);
}

TEST_F(Detalhe, AStoredItemCannotSwitchBetweenUndefinedCreditAndNot) {
    // Item 8 of statement 3 has code 10; 3 generates an undefined credit.
    const int antes =
        int(valor(QStringLiteral("SELECT GERA_CREDITO_INDEFINIDO FROM VORTA_FIN.HISTORICO_BANCARIO WHERE "
                                 "CODIGO_HISTORICO_BANCARIO = 10"))
                .toInt());
    // The refusal depends on the two codes differing in this flag. If the test data gave code 10
    // the flag as well, the switch to 3 would no longer be the case under test.
    ASSERT_EQ(antes, 0);
    abreExtrato(3, [this](Det& d) {
        ASSERT_TRUE(d.grd_Item->goToRow(0));
        d.b_Modifica->click();
        // The edit state matters: this refusal compares the new code with the one the stored item
        // already has.
        ASSERT_EQ(d.Q_Item.state(), vorta::dataset::DataSetState::Edit);
        passo(QStringLiteral("celula=grd_Item=1=CODIGO_HISTORICO_BANCARIO=3"));
        EXPECT_EQ(mensagens().value(0),
                  "O Histórico não pode ser alterado pois o novo historico Gera Crédito "
                  "Indefinido, divergindo do anterior! Faça um novo lançamento");
        // The old code is back in the dataset, and the next check makes sure the refused code's
        // description did not stay behind with it.
        EXPECT_EQ(campo(d, "CODIGO_HISTORICO_BANCARIO"), "10");
        EXPECT_NE(campo(d, "DESCRICAO"), "PIX Recebido");
        d.B_Sair->click();
    });
    // Reads item 8 by its own key, to show that the stored row kept code 10 after the form closed.
    EXPECT_EQ(
        valor(QStringLiteral("SELECT CODIGO_HISTORICO_BANCARIO FROM VORTA_FIN.EXTRATO_BANCARIO_ITEM WHERE "
                             "ID_EXTRATO_BANCARIO_ITEM = 8"))
            .toInt(),
        10);
}

TEST_F(Detalhe, AnEmptyValueIsRefused) {
    abreExtrato(4, [this](Det& d) {
        d.b_Adiciona->click();
        passo(QStringLiteral("celula=grd_Item=1=CODIGO_HISTORICO_BANCARIO=22"));
        // Posts the dataset directly. Code 22 fills other fields but no value, so the check on the
        // value stops the post by throwing Abort.
        EXPECT_THROW(d.Q_Item.post(), vorta::dataset::Abort);
        // Compares the whole list, so a second message would fail the test too.
        EXPECT_EQ(mensagens(), QStringList{"Valor inválido. !"});
        // The refusal moves the cursor to the column that has to be filled.
        EXPECT_EQ(d.grd_Item->selectedColumn(), int(Det::cValor));
        d.B_Sair->click();
    });
    EXPECT_EQ(itens(4), 0);
}

TEST_F(Detalhe, DeletingAnItemIsImmediateAndAnEmptyListWarns) {
    abreExtrato(4, [this](Det& d) {
        // Statement 4 starts without items, so there is nothing to delete and the form answers
        // with a warning.
        d.b_Exclui->click();
        ASSERT_EQ(dialogs.records.last().kind, DialogRecord::Message);
        EXPECT_EQ(dialogs.records.last().text, "Não existe nenhum registro para ser excluído!");
        EXPECT_EQ(dialogs.records.last().caption, ".:: Advertência ::.");
        EXPECT_EQ(dialogs.records.last().type, MsgType::Warning);
        d.B_Sair->click();
    });
    // Removes the warning of the first half; otherwise the check for no messages below would find
    // it.
    dialogs.records.clear();
    abreExtrato(3, [this](Det& d) {
        ASSERT_EQ(d.Q_Item.recordCount(), 2);
        d.b_Exclui->click();
        // The row is gone from the table while the form is still open, so the deletion does not
        // wait for a save.
        EXPECT_EQ(itens(3), 1);
        EXPECT_TRUE(mensagens().isEmpty()); // no question
        d.B_Sair->click();
    });
    // Leaving does not bring the deleted item back.
    EXPECT_EQ(itens(3), 1);
}

TEST_F(Detalhe, ImportedItemsAreLocked) {
    abreExtrato(2, [](Det& d) {
        ASSERT_TRUE(d.grd_Item->goToRow(0));
        // Imported items carry "A", where an item added by hand carries "M". The column locks
        // below depend on the current record, hence the move to a row first.
        EXPECT_EQ(campo(d, "ORIGEM"), "A");
        for (auto c : {Det::cDocumento, Det::cEspecie, Det::cValor})
            EXPECT_TRUE(d.colunaSomenteLeitura(c)) << c;
        // The history code stays open on an imported item as long as the block flag is off.
        EXPECT_FALSE(d.colunaSomenteLeitura(Det::cHistorico));
        EXPECT_TRUE(d.b_Adiciona->isEnabled());
        d.B_Sair->click();
    });
    // With the company's block flag the history and the add and delete buttons lock too.
    admin(QStringLiteral(
        "UPDATE VORTA_FIN.PARAMETROS SET BLOQUEAR_ALTERACAO_EXTRATO_IMP = 1 WHERE CODIGO_EMPRESA = 1"));
    // Destroys the first screen before abreExtrato builds another, so the second pass starts with
    // the flag already stored.
    tela.reset();
    abreExtrato(2, [](Det& d) {
        ASSERT_TRUE(d.grd_Item->goToRow(0));
        EXPECT_TRUE(d.colunaSomenteLeitura(Det::cHistorico));
        EXPECT_FALSE(d.b_Adiciona->isEnabled());
        EXPECT_FALSE(d.b_Exclui->isEnabled());
        // The Adiciona1 and Exclui1 entries have to lock with the buttons, or the same actions
        // would stay reachable through them.
        EXPECT_FALSE(d.Adiciona1->isEnabled());
        EXPECT_FALSE(d.Exclui1->isEnabled());
        d.B_Sair->click();
    });
}

TEST_F(Detalhe, AReconciledStatementIsOnlyShown) {
    abre();
    digitaConta(QStringLiteral("56789"));
    // A period of one day leaves only the reconciled statement in the list, so no row has to be
    // chosen.
    periodo(t::kDez1, t::kDez1);
    // The button's caption already tells that the statement can be viewed but not changed.
    ASSERT_EQ(tela->B_Altera->text(), "Det&alhes");
    // The checks sit inside the handler, so a form that never opened would let them pass unseen.
    // This flag proves that the handler ran.
    bool visto = false;
    modal([&](Form& f) {
        auto& d = static_cast<Det&>(f);
        visto = true;
        EXPECT_EQ(d.Q_Item.recordCount(), 3);
        // The casts give the braced list a single element type, which the loop needs when the
        // buttons' classes differ.
        for (QWidget* w : {static_cast<QWidget*>(d.b_Adiciona), static_cast<QWidget*>(d.b_Modifica),
                           static_cast<QWidget*>(d.b_Exclui), static_cast<QWidget*>(d.B_Grava),
                           static_cast<QWidget*>(d.B_Novo)})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        EXPECT_TRUE(d.grd_Item->readOnly());
        d.B_Sair->click();
        return int(mrNone);
    });
    tela->B_Altera->click();
    EXPECT_TRUE(visto);
}

TEST_F(Detalhe, WithoutTheUpdateRightTheItemsAreReadOnly) {
    // The arguments are denials: 1 in the second place takes the update right away, while insert
    // and delete stay allowed. Even so, adding an item is locked in this form.
    direitos(0, 1, 0);
    abreExtrato(3, [](Det& d) {
        // Lets events still queued from the opening run before the locks are read.
        QApplication::processEvents();
        EXPECT_TRUE(d.grd_Item->readOnly());
        EXPECT_FALSE(d.b_Adiciona->isEnabled());
        EXPECT_FALSE(d.B_Grava->isEnabled());
        d.B_Sair->click();
    });
    EXPECT_EQ(itens(3), 2);
}

TEST_F(Detalhe, F3LooksUpTheFocusedColumn) {
    abreExtrato(4, [this](Det& d) {
        d.b_Adiciona->click();
        // A new item starts on the history column, which decides what F3 looks up.
        ASSERT_EQ(d.grd_Item->selectedColumn(), int(Det::cHistorico));
        QString lista;
        // Nested inside the detail form's own handler: the lookup opens as a second modal form, so
        // its handler must be in place before the key is pressed.
        modal([&](Form& f) {
            auto& p = static_cast<vorta::framework::TF_PesquisaGlobal5&>(f);
            lista = p.Query.sql().text();
            EXPECT_TRUE(p.Query.locate(QStringLiteral("Código"), 4));
            p.B_OK->click();
            return int(mrNone);
        });
        QTest::keyClick(d.grd_Item, Qt::Key_F3);
        EXPECT_TRUE(lista.contains("VORTA_FIN.HISTORICO_BANCARIO")) << lista.toStdString();
        // The picked code behaves like a typed one: description and movement kind follow, and the
        // cursor moves on to the document column.
        EXPECT_EQ(campo(d, "CODIGO_HISTORICO_BANCARIO"), "4");
        EXPECT_EQ(campo(d, "DESCRICAO"), "PIX Enviado");
        EXPECT_EQ(campo(d, "CODIGO_ESPECIE_MOVIMENTO"), "DEB");
        EXPECT_EQ(d.grd_Item->selectedColumn(), int(Det::cDocumento));
        // The client column is closed to a code without undefined credit: F3 there does nothing.
        d.grd_Item->setSelectedColumn(Det::cCliente);
        // An unchanged count of dialog records shows that the key opened no lookup and raised no
        // message.
        const int antes = int(dialogs.records.size());
        QTest::keyClick(d.grd_Item, Qt::Key_F3);
        EXPECT_EQ(int(dialogs.records.size()), antes);
        d.B_Sair->click();
    });
    EXPECT_EQ(itens(4), 0); // leaving cancels the item being inserted
}

TEST_F(Detalhe, PostChecksTheCommitmentAndTheApportionment) {
    // One attempt to post an item on statement 4. An invalid objeto leaves the cost object field
    // untouched. For example, with plano 1 and commitment 420101, object 2 is stored, while object
    // 4 is refused with the apportionment message.
    struct Caso {
        int plano;
        int empenho;
        QVariant objeto;
        QString mensagem; // empty: stored
        QString objetoGravado;
    };
    const QString naoPermitido =
        "Empenho não permitido!\rO Histórico informado gera Movimento Bancário porém o "
        "Empenho não permite essa geração.";
    const Caso casos[] = {
        {0, 420105, QVariant(), naoPermitido, ""},
        {1, 420101, 2, "", "2"},
        {1, 420101, 4, "Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ",
         ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("plano %1 empenho %2 objeto %3")
                         .arg(c.plano)
                         .arg(c.empenho)
                         .arg(c.objeto.toString())
                         .toStdString());
        admin(QStringLiteral("UPDATE VORTA.CONFIG_VORTA SET PLANO_CONTAS_UNIFICADO = :P"),
              {{QStringLiteral("P"), c.plano}});
        // The second case stores an item. Without this delete the third would start with one row
        // and its expected count of 0 would fail.
        exec(QStringLiteral("DELETE FROM VORTA_FIN.EXTRATO_BANCARIO_ITEM WHERE ID_EXTRATO_BANCARIO = 4"));
        dialogs.records.clear();
        tela.reset();
        abreExtrato(4, [&](Det& d) {
            // The same column changes its title with the chart of accounts setting, which also
            // shows that the new screen took up the value written above.
            EXPECT_EQ(d.grd_Item->column(Det::cEmpenho).title,
                      c.plano ? QString("Conta Contábil") : QString("Empenho"));
            d.b_Adiciona->click();
            passo(QStringLiteral("celula=grd_Item=1=CODIGO_HISTORICO_BANCARIO=22"));
            // Set on the dataset after the history code, so the defaults that code brings cannot
            // overwrite the values under test.
            d.Q_Item.fieldByName(QStringLiteral("VALOR")).setAsFloat(10);
            d.Q_Item.fieldByName(QStringLiteral("CODIGO_EMPENHO")).setAsFloat(c.empenho);
            if (c.objeto.isValid())
                d.Q_Item.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).setAsFloat(c.objeto.toDouble());
            // A refused post throws Abort. It is swallowed here because the result is judged
            // below, by the messages and the stored rows.
            try {
                d.Q_Item.post();
            } catch (const vorta::dataset::Abort&) {
            }
            d.B_Sair->click();
        });
        if (c.mensagem.isEmpty()) {
            EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join('|').toStdString();
            EXPECT_EQ(itens(4), 1);
            EXPECT_EQ(
                valor(QStringLiteral("SELECT CODIGO_OBJETO_CUSTO FROM VORTA_FIN.EXTRATO_BANCARIO_ITEM WHERE "
                                     "ID_EXTRATO_BANCARIO = 4"))
                    .toString(),
                c.objetoGravado);
        } else {
            EXPECT_EQ(mensagens().value(0), c.mensagem);
            EXPECT_EQ(itens(4), 0);
        }
    }
}

TEST_F(Detalhe, TheCellButtonLooksUpWithoutLosingThePick) {
    abreExtrato(4, [this](Det& d) {
        d.b_Adiciona->click();
        const QModelIndex celula = d.grd_Item->model()->index(0, Det::cHistorico);
        d.grd_Item->setCurrentIndex(celula);
        // Opens the cell's editor, which takes the focus; that is how the next line finds it.
        d.grd_Item->edit(celula);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_TRUE(editor);
        // Text typed but not yet committed. It must not overwrite the code picked in the lookup
        // when the editor closes.
        editor->setText(QStringLiteral("9"));
        auto* botao = editor->findChild<QAction*>(QStringLiteral("b_Pesquisa"));
        ASSERT_TRUE(botao);
        modal([](Form& f) {
            auto& p = static_cast<vorta::framework::TF_PesquisaGlobal5&>(f);
            EXPECT_TRUE(p.Query.locate(QStringLiteral("Código"), 4));
            p.B_OK->click();
            return int(mrNone);
        });
        // Triggered only after the lookup's handler is registered.
        botao->trigger();
        // Retries for a while, since the pick may reach the field only after further events have
        // run.
        QTRY_COMPARE(campo(d, "CODIGO_HISTORICO_BANCARIO"), QStringLiteral("4"));
        EXPECT_EQ(campo(d, "DESCRICAO"), "PIX Enviado");
        // With the editor closed, the typed 9 can no longer be written over the picked 4.
        EXPECT_FALSE(d.grd_Item->isEditing());
        d.B_Sair->click();
    });
}

// Goes through B_Novo instead of abreExtrato, because the statement does not exist yet.
TEST_F(Detalhe, TheFirstAddStoresANewHeaderThatLeavingKeeps) {
    abre();
    digitaConta(QStringLiteral("56789"));
    const QString conta =
        QStringLiteral("SELECT COUNT(*) FROM VORTA_FIN.EXTRATO_BANCARIO WHERE SEQUENCIAL_CONTA_CORRENTE = 1");
    // Headers are counted relative to this number, so the test does not depend on how many the
    // account already has.
    const qint64 antes = valor(conta).toInt();
    modal([&](Form& f) {
        auto& d = static_cast<Det&>(f);
        EXPECT_FALSE(d.AdrockDBDateTimeEdit1->isReadOnly());
        d.b_Adiciona->click();
        EXPECT_EQ(valor(conta).toInt(), antes + 1);         // committed before any item
        EXPECT_TRUE(d.AdrockDBDateTimeEdit1->isReadOnly()); // its day no longer changes
        EXPECT_EQ(d.Q_Item.state(), vorta::dataset::DataSetState::Insert);
        d.B_Sair->click();
        return int(mrNone);
    });
    tela->B_Novo->click();
    // The header outlives the cancelled item: the count stays one higher although nothing was
    // added to the statement.
    EXPECT_EQ(valor(conta).toInt(), antes + 1);
    EXPECT_EQ(tela->DBGrid1->recordCount(), 1);
    // The new statement is listed with no items, where the first test sees "1" after storing one.
    EXPECT_EQ(tela->DBGrid1->currentText(QStringLiteral("LANCAMENTO")), "0");
}
