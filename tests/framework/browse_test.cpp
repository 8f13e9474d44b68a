// The browse template on the banks demo screen: rights and toolbar states on an empty and a full
// list, title clicks through the server, the filter dialog with its criteria kept and forgotten,
// rejected statements that leave the list as it was, and the menu's shortcuts.
#include "banco.h"
#include "common/telas.h"

#include "framework/controlesfiltro.h"
#include "framework/demobancos.h"
#include "framework/filtroglobal2.h"
#include "framework/listagem.h"

#include "dataset/field.h"
#include "widgets/dbcontrols.h"
#include "widgets/dbgrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>

using namespace vorta::framework;
using namespace vorta::widgets;
using Telas = vorta::test::Telas<vorta::framework::test::BancoDemo>;

namespace {

// Exercises the browse template through the banks screen with real clicks and keys, then reads the
// outcome from the main table's rows, its SQL lines and the recorded dialogs. The form is built in
// SetUp but not shown, so a test can still change rights or SQL before mostra() opens the list.
// Sorting and filtering both rewrite the SQL lines of MainTable, which is why many tests compare
// the text as well as the rows. A dialog's handler is queued with modal() before the click that
// opens it, since that click returns after the dialog has closed.
class Browse : public Telas {
protected:
    // The base fixture comes first because the form works on the database it provides.
    void SetUp() override {
        Telas::SetUp();
        tela = std::make_unique<TF_DemoBanco>();
    }
    // The form goes before the base fixture, so it does not outlive the database it uses.
    void TearDown() override {
        tela.reset();
        Telas::TearDown();
    }
    void mostra() {
        tela->show();
        QApplication::processEvents();
    }
    // Walks the whole table and then returns to the record it started on, so reading the codes
    // does not move the browse's current row. An empty table has no position to restore.
    QStringList codigos() {
        QStringList l;
        auto& q = tela->MainTable;
        const int volta = q.recNo();
        for (q.first(); !q.eof(); q.next())
            l << q.fieldByName("CODIGO_BANCO").asString();
        if (volta > 0) q.setRecNo(volta);
        return l;
    }
    // Mouse events for a header go to its viewport. The point is five pixels inside the section's
    // left edge and halfway down.
    void clicaTitulo(int coluna) {
        QHeaderView* h = tela->DBGrid1->horizontalHeader();
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                          QPoint(h->sectionViewportPosition(coluna) + 5, h->height() / 2));
    }
    // Adds a criterion in the open filter dialog.
    static void criterio(TF_FiltroGlobal2& f, const QString& campo, const QString& op, const QString& v1,
                         const QString& v2 = QString(), const QString& conector = QString()) {
        // The new criterion row must exist before the controls are filled, since they edit the
        // current row.
        f.DBNavigator1->nbInsert->click();
        // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user,
        // so it is emitted by hand to run the dialog's handlers. A failed ASSERT here leaves the
        // lambda alone; the rest of criterio still runs.
        auto escolhe = [](DBComboBox* c, const QString& t) {
            const int i = c->findText(t);
            ASSERT_GE(i, 0) << t.toStdString();
            c->setCurrentIndex(i);
            emit c->activated(i);
        };
        escolhe(f.DBComboBox1, campo);
        escolhe(f.DBComboBox2, op);
        // Without a connector the dialog's own default stays, which is "E".
        if (!conector.isEmpty()) escolhe(f.DBComboBox3, conector);
        // Selecting everything makes the typed text replace the old value, and Tab leaves the edit
        // as a user would, so the value reaches the criterion. An empty value is skipped and its
        // edit is never entered.
        for (auto [e, v] : {std::pair{f.DBEdit1, v1}, std::pair{f.DBEdit2, v2}}) {
            if (v.isEmpty()) continue;
            e->setFocus();
            e->selectAll();
            vorta::test::teclas(e, v);
            QTest::keyClick(e, Qt::Key_Tab);
        }
    }

    std::unique_ptr<TF_DemoBanco> tela;
};

} // namespace

TEST_F(Browse, RightsAndRowsDecideTheToolbar) {
    struct Caso {
        int i, u, d;
        bool vazio;
        bool novo, altera, exclui, imprime;
    };
    // The first three numbers deny insert, update and delete when 1. New follows the insert right
    // even on an empty list, while change, delete and print need rows. Denying update leaves the
    // change button enabled: 0,1,0 on a full list expects all four.
    const QList<Caso> casos{
        {0, 0, 0, false, true, true, true, true},  {0, 0, 1, false, true, true, false, true},
        {1, 0, 0, false, false, true, true, true}, {1, 0, 0, true, false, false, false, false},
        {0, 1, 0, false, true, true, true, true},  {0, 0, 0, true, true, false, false, false},
    };
    for (const Caso& c : casos) {
        // The rights are stored before the form is created and shown, and each case gets a new
        // form so no button state carries over.
        direitos(c.i, c.u, c.d);
        tela = std::make_unique<TF_DemoBanco>();
        // Replaces just the first SQL line with a query that returns no rows, leaving the lines
        // after it in place.
        if (c.vazio)
            tela->MainTable.sql().set(0, "SELECT CODIGO_BANCO, NOME FROM VORTA_FIN.BANCO WHERE 1 = 0");
        mostra();
        const QString nome =
            QStringLiteral("%1%2%3 %4").arg(c.i).arg(c.u).arg(c.d).arg(c.vazio ? "vazio" : "cheio");
        EXPECT_EQ(habilitado(tela.get(), "B_Novo"), c.novo) << nome.toStdString();
        EXPECT_EQ(habilitado(tela.get(), "Novo1"), c.novo) << nome.toStdString();
        EXPECT_EQ(habilitado(tela.get(), "B_Altera"), c.altera) << nome.toStdString();
        EXPECT_EQ(habilitado(tela.get(), "Altera1"), c.altera) << nome.toStdString();
        EXPECT_EQ(habilitado(tela.get(), "B_Exclui"), c.exclui) << nome.toStdString();
        EXPECT_EQ(habilitado(tela.get(), "Exclui1"), c.exclui) << nome.toStdString();
        EXPECT_EQ(habilitado(tela.get(), "B_Print"), c.imprime) << nome.toStdString();
        EXPECT_EQ(habilitado(tela.get(), "Imprime1"), c.imprime) << nome.toStdString();
    }
    // A later open with rows brings the buttons back (delete only with the right).
    direitos(0, 0, 1);
    tela = std::make_unique<TF_DemoBanco>();
    // One parameterised query serves both states: code 999 matches no bank and 341 matches one.
    // The second value takes effect through the close and reopen, not through a new show.
    tela->MainTable.sql().set(0, "SELECT CODIGO_BANCO, NOME FROM VORTA_FIN.BANCO WHERE CODIGO_BANCO = :C");
    tela->MainTable.paramByName("C").setAsInteger(999);
    mostra();
    EXPECT_FALSE(tela->B_Altera->isEnabled());
    tela->MainTable.close();
    tela->MainTable.paramByName("C").setAsInteger(341);
    tela->MainTable.open();
    EXPECT_TRUE(tela->B_Altera->isEnabled());
    EXPECT_TRUE(tela->Altera1->isEnabled());
    // Rows have come back, but delete is still denied, so this button must not follow the others.
    EXPECT_FALSE(tela->B_Exclui->isEnabled());
    EXPECT_FALSE(tela->B_Pesquisa_Principal->isVisibleTo(tela.get()));
}

TEST_F(Browse, ARightsFailureStopsTheShowBeforeTheList) {
    // Without this table the rights cannot be read. The show must end there with a single error
    // and the main table still closed.
    admin("DROP TABLE VORTA.PERMISSAO_PROGRAMA");
    mostra();
    EXPECT_FALSE(tela->MainTable.active());
    ASSERT_EQ(dialogs.records.size(), 1);
    EXPECT_EQ(dialogs.records[0].type, MsgType::Error);
}

TEST_F(Browse, TitleClicksSortThroughTheServer) {
    mostra();
    // A second click on the same title neither reverses the order nor adds another clause: one
    // ascending ORDER BY remains.
    clicaTitulo(1);
    clicaTitulo(1);
    const QStringList sql = tela->MainTable.sql().lines();
    // mid(1) skips the SELECT line, leaving the section markers and the new clause.
    EXPECT_EQ(sql.mid(1),
              QStringList({"/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY \"NOME\""}));
    EXPECT_EQ(codigos().first(), "237"); // Banco Bradesco S.A.
    EXPECT_EQ(tela->DBGrid1->sortField(), "NOME");
    clicaTitulo(0);
    EXPECT_EQ(tela->MainTable.sql().lines().last(), "ORDER BY \"CODIGO_BANCO\"");
    EXPECT_EQ(sql.count("/* Clausula ORDER BY */"), 1);
    // Codes sort as numbers: 21 comes before 104, where text order would put 104 first.
    EXPECT_EQ(codigos(), QStringList({"1", "21", "104", "237", "341", "637", "748"}));
}

TEST_F(Browse, ASortTheServerRefusesKeepsTheStatementAsItWas) {
    // A table of its own can be dropped after the list is loaded without touching the banks.
    admin("CREATE TABLE VORTA.T_ORDEM (CODIGO_BANCO NUMBER, NOME VARCHAR2(60))");
    exec("INSERT INTO VORTA.T_ORDEM VALUES (1, 'um')");
    tela->MainTable.sql().set(0, "SELECT CODIGO_BANCO, NOME FROM VORTA.T_ORDEM");
    mostra();
    ASSERT_EQ(codigos(), QStringList({"1"}));
    const QStringList antes = tela->MainTable.sql().lines();
    admin("DROP TABLE VORTA.T_ORDEM"); // the server refuses the re-sort
    clicaTitulo(1);
    EXPECT_EQ(tela->MainTable.sql().lines(), antes);
    ASSERT_EQ(dialogs.records.size(), 1);
    EXPECT_EQ(dialogs.records[0].type, MsgType::Error);
    // ORA-00942 is Oracle's error for a table or view that does not exist, so the failure shown is
    // the one provoked by the drop.
    EXPECT_TRUE(mensagens()[0].contains("ORA-00942")) << mensagens()[0].toStdString();
    // The grid must not mark a sorted column when the sort did not take place.
    EXPECT_EQ(tela->DBGrid1->sortField(), "");
}

TEST_F(Browse, FilterWithTwoCriteriaJoinedByE) {
    mostra();
    modal([](Form& f) {
        auto& d = static_cast<TF_FiltroGlobal2&>(f);
        EXPECT_EQ(d.caption(), "Filtro");
        criterio(d, "CODIGO_BANCO", "MAIOR", "100");
        criterio(d, "NOME", "CONTENDO", "Banco");
        EXPECT_EQ(d.Q_Criterio.recordCount(), 2);
        d.B_OK->click();
        // mrNone adds no result of its own; the dialog closes through the button clicked above.
        return int(mrNone);
    });
    tela->B_Filtro->click();
    EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join('|').toStdString();
    // Both conditions must hold: bank 1 has a matching name but a code below 100, while 104 and
    // 341 pass the code and fail the name.
    EXPECT_EQ(codigos(), QStringList({"237", "637", "748"}));
    const QStringList sql = tela->MainTable.sql().lines();
    // Values travel as numbered parameters, not inside the text, and the WHERE section goes
    // between the SELECT and the stored order. The second line begins with the connector.
    EXPECT_EQ(sql,
              QStringList({"SELECT CODIGO_BANCO, NOME FROM VORTA_FIN.BANCO", "/* Clausula WHERE */", "WHERE ",
                           "  \"CODIGO_BANCO\" > :FILTRO_1", "AND  \"NOME\" LIKE :FILTRO_2 ESCAPE '\\'",
                           "/* Clausula ORDER BY */", "ORDER BY CODIGO_BANCO"}));

    // The criteria come back on the next filter; a cancelled one keeps them as they were.
    int oferecidos = -1;
    modal([&](Form& f) {
        auto& d = static_cast<TF_FiltroGlobal2&>(f);
        oferecidos = d.Q_Criterio.recordCount();
        // Deletes one criterion and then cancels. The form's own set must still hold two, so edits
        // in the dialog may reach it only through OK.
        d.DBNavigator1->nbDelete->click();
        d.B_Cancela->click();
        return int(mrNone);
    });
    tela->B_Filtro->click();
    EXPECT_EQ(oferecidos, 2);
    EXPECT_EQ(tela->Q_Criterio_Filtro2.recordCount(), 2);
    EXPECT_EQ(codigos(), QStringList({"237", "637", "748"}));

    // OK without criteria: the stored list again, with its order.
    modal([](Form& f) {
        auto& d = static_cast<TF_FiltroGlobal2&>(f);
        // The count is read again after each delete, so the loop ends when no criterion is left.
        while (d.Q_Criterio.recordCount() > 0)
            d.DBNavigator1->nbDelete->click();
        d.B_OK->click();
        return int(mrNone);
    });
    tela->B_Filtro->click();
    // The WHERE marker has to go along with its conditions, otherwise the text would differ from
    // the stored statement.
    EXPECT_EQ(tela->MainTable.sql().lines(),
              QStringList({"SELECT CODIGO_BANCO, NOME FROM VORTA_FIN.BANCO", "/* Clausula ORDER BY */",
                           "ORDER BY CODIGO_BANCO"}));
    EXPECT_EQ(codigos().size(), 7);
    EXPECT_EQ(tela->Q_Criterio_Filtro2.recordCount(), 0);
}

TEST_F(Browse, CriteriaAreForgottenWhenTheFormCloses) {
    mostra();
    modal([](Form& f) {
        auto& d = static_cast<TF_FiltroGlobal2&>(f);
        criterio(d, "NOME", "INICIADO", "Banco");
        d.B_OK->click();
        return int(mrNone);
    });
    tela->B_Filtro->click();
    EXPECT_EQ(codigos(), QStringList({"1", "237", "637", "748"}));
    // The same form object is closed and shown again, so the criteria must be dropped by the close
    // itself and not by destroying the form.
    tela->close();
    mostra();
    int oferecidos = -1;
    modal([&](Form& f) {
        oferecidos = static_cast<TF_FiltroGlobal2&>(f).Q_Criterio.recordCount();
        return int(mrCancel);
    });
    // Goes through the menu item this time, which must open the same dialog as the toolbar button.
    tela->Filtro1->trigger();
    EXPECT_EQ(oferecidos, 0);
}

TEST_F(Browse, RejectedCriteriaLeaveTheListAsItWas) {
    mostra();
    struct Caso {
        QString campo, op, v1, v2, mensagem;
    };
    // Each case fails on a numeric field for its own reason: a range without its upper value, a
    // list with a word among the numbers, and a number with a trailing letter.
    const QList<Caso> casos{
        {"CODIGO_BANCO", "ENTRE", "1", "", "Erro no Critério de Seleção!"},
        {"CODIGO_BANCO", "DENTRO", "1, abc", "", "Erro no Critério de Seleção!"},
        {"CODIGO_BANCO", "MAIOR", "1.234,5x", "", "Erro no Critério de Seleção!"},
    };
    // Taken once, before the loop, so a change left by any rejected case also shows up in the
    // cases after it.
    const QStringList antes = tela->MainTable.sql().lines();
    for (const Caso& c : casos) {
        // Emptied per case, as the check below expects exactly one message.
        dialogs.records.clear();
        modal([&](Form& f) {
            auto& d = static_cast<TF_FiltroGlobal2&>(f);
            criterio(d, c.campo, c.op, c.v1, c.v2);
            d.B_OK->click();
            return int(mrNone);
        });
        tela->B_Filtro->click();
        EXPECT_EQ(mensagens(), QStringList({c.mensagem})) << c.op.toStdString();
        EXPECT_EQ(tela->MainTable.sql().lines(), antes);
        EXPECT_EQ(codigos().size(), 7);
        EXPECT_EQ(tela->Q_Criterio_Filtro2.recordCount(), 0); // a failed filter keeps no criteria
    }
}

TEST_F(Browse, QuoteInAFilterValueIsMatchedLiterally) {
    // The quote is doubled here because this is an SQL literal; the dialog further down gets the
    // name with a single quote, as a user would type it.
    exec("INSERT INTO VORTA_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (903, 'Banco D''Ávila')");
    mostra();
    modal([](Form& f) {
        auto& d = static_cast<TF_FiltroGlobal2&>(f);
        criterio(d, "NOME", "IGUAL", "Banco D'Ávila");
        d.B_OK->click();
        return int(mrNone);
    });
    tela->B_Filtro->click();
    EXPECT_EQ(codigos(), QStringList({"903"}));
}

TEST_F(Browse, OperatorChoiceClearsValuesAndLocksTheSecond) {
    mostra();
    modal([](Form& f) {
        auto& d = static_cast<TF_FiltroGlobal2&>(f);
        criterio(d, "CODIGO_BANCO", "ENTRE", "1", "300");
        EXPECT_EQ(d.Q_Criterio.fieldByName("VALOR2").asString().trimmed(), "300");
        EXPECT_EQ(d.Q_Criterio.fieldByName("CONECTOR").asString().trimmed(), "E");
        const int maior = d.DBComboBox2->findText("MAIOR");
        // Changing from a two-value operator to MAIOR must clear the second value and keep the
        // first. NULO takes no value at all, so the first is cleared as well.
        d.DBComboBox2->setCurrentIndex(maior);
        emit d.DBComboBox2->activated(maior);
        EXPECT_TRUE(d.Q_Criterio.fieldByName("VALOR2").isNull());
        EXPECT_EQ(d.Q_Criterio.fieldByName("VALOR1").asString().trimmed(), "1");
        // The click matters: the edit's lock is checked after the user has tried to enter it.
        QTest::mouseClick(d.DBEdit2, Qt::LeftButton);
        EXPECT_TRUE(d.DBEdit2->isReadOnly());
        const int nulo = d.DBComboBox2->findText("NULO");
        d.DBComboBox2->setCurrentIndex(nulo);
        emit d.DBComboBox2->activated(nulo);
        EXPECT_TRUE(d.Q_Criterio.fieldByName("VALOR1").isNull());
        QTest::mouseClick(d.DBEdit1, Qt::LeftButton);
        EXPECT_TRUE(d.DBEdit1->isReadOnly());
        return int(mrCancel);
    });
    tela->B_Filtro->click();
    // Proves that the handler ran; the checks inside it would otherwise be skipped without a
    // failure.
    EXPECT_EQ(dialogs.pendingSteps(), 0);
}

TEST_F(Browse, FilterHeadingsStandWholeOverTheirEditors) {
    mostra();
    modal([](Form& f) {
        auto& d = static_cast<TF_FiltroGlobal2&>(f);
        // Lets pending layout work finish before positions are measured.
        QApplication::processEvents();
        const QPair<QLabel*, QWidget*> pares[] = {
            {d.Label1, d.DBComboBox1}, {d.Label2, d.DBComboBox2}, {d.Label3, d.DBEdit1}};
        for (const auto& [rotulo, editor] : pares) {
            SCOPED_TRACE(rotulo->text().toStdString());
            QWidget* linha = rotulo->parentWidget();
            // The text's whole height inside the heading row, which is above the editor.
            EXPECT_GE(rotulo->y(), 0);
            // The text is centred vertically in its label, so its lower edge lies at half of label
            // height plus font height. With y 2, height 20 and font height 14 that is 2 + 17 = 19,
            // which the row must be tall enough to hold.
            EXPECT_LE(rotulo->y() + (rotulo->height() + rotulo->fontMetrics().height()) / 2, linha->height());
            // Label and editor have different parents, so both are mapped to the dialog before
            // they are compared.
            EXPECT_EQ(rotulo->mapTo(&d, QPoint(0, 0)).x(), editor->mapTo(&d, QPoint(0, 0)).x());
            EXPECT_LE(linha->mapTo(&d, QPoint(0, linha->height())).y(), editor->mapTo(&d, QPoint(0, 0)).y());
        }
        return int(mrCancel);
    });
    tela->B_Filtro->click();
    EXPECT_EQ(dialogs.pendingSteps(), 0);
}

TEST_F(Browse, DateCriterionReadsDayMonthYear) {
    // Adds a date column with the same value in all seven rows, so a matching criterion keeps the
    // whole list.
    tela->MainTable.sql().set(0, "SELECT CODIGO_BANCO, NOME, TO_DATE('31/12/2024','DD/MM/YYYY') DATA FROM "
                                 "VORTA_FIN.BANCO");
    // Clears the columns set up for the original query before the one with DATA is opened.
    tela->DBGrid1->setColumns({});
    mostra();
    // Both passes end with seven rows, one because they all match and one because the filter is
    // refused, so the message is what tells them apart. The form is shared: the second pass adds
    // its criterion to the one kept from the first.
    for (const auto& [valor, linhas, mensagem] :
         {std::tuple{QString("31/12/2024"), 7, QString()},
          std::tuple{QString("2024-12-31"), 7, QString("Data Inválida!\n\rFormato válido : DD/MM/AAAA")}}) {
        dialogs.records.clear();
        modal([&](Form& f) {
            auto& d = static_cast<TF_FiltroGlobal2&>(f);
            criterio(d, "DATA", "IGUAL", valor);
            d.B_OK->click();
            return int(mrNone);
        });
        tela->B_Filtro->click();
        EXPECT_EQ(codigos().size(), linhas);
        EXPECT_EQ(mensagens(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
    }
}

TEST_F(Browse, PrintListsTheFirstOfGridTableViewAndBandedViewThatIsSet) {
    mostra();
    auto* tabela = new GridTableView(tela->DBGrid1);
    auto* bandas = new GridBandedTableView(tela->DBGrid1);
    QList<GradeListada> entregues;
    QStringList titulos;
    // The callback is registered globally and captures this test's local lists by reference.
    setListagem([&](QWidget* form, const GradeListada& g, const QString& titulo) {
        EXPECT_EQ(form, tela.get());
        entregues << g;
        titulos << titulo;
    });
    // Unregisters the callback on any way out, including a failed ASSERT. Being declared after the
    // lists, it is destroyed before them, so the callback never refers to lists that are gone.
    struct Desfaz {
        ~Desfaz() { setListagem({}); }
    } desfaz;
    struct Caso {
        bool grid, tabela, bandas;
        int esperado; // 0 nothing, 1 the grid, 2 the table view, 3 the banded view
    };
    // The grid wins over the table view, and the table view over the banded one. With the grid
    // unset and both views set, for example, the table view (2) is handed over.
    const Caso casos[] = {{false, false, false, 0}, {true, true, true, 1},  {false, true, true, 2},
                          {false, false, true, 3},  {true, false, true, 1}, {false, true, false, 2}};
    for (const Caso& c : casos) {
        tela->Grid = c.grid ? tela->DBGrid1 : nullptr;
        tela->cxGridTV = c.tabela ? tabela : nullptr;
        tela->cxGridBandTV = c.bandas ? bandas : nullptr;
        entregues.clear();
        tela->B_Print->click();
        // The loop variable refers to the array element itself, so subtracting the array's start
        // gives the case index for the failure text.
        const int caso = int(&c - casos);
        if (c.esperado == 0) {
            EXPECT_TRUE(entregues.isEmpty()) << caso;
            continue;
        }
        ASSERT_EQ(entregues.size(), 1) << caso;
        const GradeListada& g = entregues[0];
        // The two kinds that were not chosen must arrive as null, so a listing can tell which one
        // to print.
        EXPECT_EQ(g.grid, c.esperado == 1 ? tela->DBGrid1 : nullptr) << caso;
        EXPECT_EQ(g.tabela, c.esperado == 2 ? tabela : nullptr) << caso;
        EXPECT_EQ(g.bandas, c.esperado == 3 ? bandas : nullptr) << caso;
    }
    EXPECT_EQ(titulos.value(0), "Listagem Bancos");
    // A view lists the grid that shows it.
    EXPECT_EQ(bandas->dataSource(), tela->DBGrid1->dataSource());
    EXPECT_EQ(tabela->columns().size(), tela->DBGrid1->columnCount());
    EXPECT_TRUE(dialogs.records.isEmpty());
}

TEST_F(Browse, PrintWithoutAListingSaysSoAndWithoutAGridDoesNothing) {
    mostra();
    // Having nothing to print is silent; having a grid but no registered listing produces a
    // message with the title.
    tela->Grid = nullptr;
    tela->B_Print->click();
    EXPECT_TRUE(dialogs.records.isEmpty());
    tela->Grid = tela->DBGrid1;
    tela->Imprime1->trigger();
    ASSERT_EQ(mensagens().size(), 1);
    EXPECT_TRUE(mensagens()[0].contains("Listagem Bancos")) << mensagens()[0].toStdString();
}

TEST_F(Browse, ToolbarButtonsShowTheirPictureAndTheirWholeCaption) {
    mostra();
    const auto botoes = tela->ToolBar1->findChildren<SpeedButton*>();
    ASSERT_EQ(botoes.size(), 8);
    for (const SpeedButton* b : botoes) {
        EXPECT_FALSE(b->icon().isNull()) << b->objectName().toStdString();
        EXPECT_EQ(b->toolButtonStyle(), Qt::ToolButtonTextBesideIcon) << b->objectName().toStdString();
        // A button narrower than its size hint would cut its caption, and 65 is the least width
        // even for short captions.
        EXPECT_GE(b->width(), b->sizeHint().width()) << b->objectName().toStdString();
        EXPECT_GE(b->width(), 65) << b->objectName().toStdString();
    }
}

TEST_F(Browse, MenuShortcutsAndEnterWorkInTheWholeForm) {
    mostra();
    tela->activateWindow();
    // Shortcuts are delivered in the active window, so the keys below depend on this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(tela.get()));
    tela->DBGrid1->setFocus();
    QStringList abertos;
    // Three handlers are queued, one for each key press that opens a form, and they record the
    // names in opening order.
    for (int i = 0; i < 3; ++i)
        dialogs.modal([&](Form& f) {
            abertos << f.objectName();
            return int(mrCancel);
        });
    QTest::keyClick(tela->DBGrid1, Qt::Key_F, Qt::ControlModifier);
    QTest::keyClick(tela->DBGrid1, Qt::Key_Insert);
    QTest::keyClick(tela->DBGrid1, Qt::Key_Return, Qt::AltModifier);
    EXPECT_EQ(abertos, QStringList({"F_FiltroGlobal2", "F_DemoBancoDetalhe", "F_DemoBancoDetalhe"}));
    EXPECT_EQ(tela->MainTable.recordCount(), 7); // the new record was cancelled with the form
    tela->DBGrid1->setFocus();
    tela->DBGrid1->setSelectedColumn(1);
    QTest::keyClick(tela->DBGrid1, Qt::Key_Return);
    // Enter in the grid moves between columns: from NOME, column 1, it goes round to column 0.
    EXPECT_EQ(tela->DBGrid1->selectedColumn(), 0);
}
