// The search dialogs on the demo banks: a word search that picks its single row at once, two rows and
// none, the plain list without the search panel, ROWID hidden but counted, literal quotes, title
// clicks that keep the search, cancel, a search the server refuses, the older variant without the
// pick, the multi-selection dialog and the first-generation dialog.
#include "banco.h"
#include "common/telas.h"

#include "framework/pesquisaglobal.h"
#include "framework/pesquisaglobal5.h"

#include "dataset/field.h"
#include "widgets/controls.h"
#include "widgets/dbgrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionViewItem>

using namespace vorta::framework;
using namespace vorta::widgets;
using Telas = vorta::test::Telas<vorta::framework::test::BancoDemo>;

namespace {

// Runs the search dialogs end to end against the demo database. A test registers a handler with
// modal() and then calls Open, which runs the handler while the dialog is up and returns the
// chosen value, or a null one after a cancel. Inside the handlers busca types a search and coluna
// reads the grid back, so the checks see what the user would see. A handler returning mrNone
// leaves the outcome to what it did in the dialog, while mrCancel gives up the choice. The
// expected codes and names are exact rows of the demo tables, or rows the test inserts first.
const QString kBancos = QStringLiteral("SELECT CODIGO_BANCO \"Código\", NOME \"Nome\" FROM VORTA_FIN.BANCO");

class Pesquisa : public Telas {
protected:
    void SetUp() override {
        Telas::SetUp();
        // Built after the base set-up, so the toolkit, the dialog service and the database are
        // there before the form.
        dlg = std::make_unique<TF_PesquisaGlobal5>();
    }
    void TearDown() override {
        // As a member the dialog would otherwise outlive the toolkit and the database that the
        // base takes down next.
        dlg.reset();
        Telas::TearDown();
    }
    // Types the text into the search box and presses Enter there.
    static void busca(TPesquisaBase& d, const QString& texto) {
        d.Word_Search->setFocus();
        // The selection makes the first key replace the previous term; without it a second search
        // would be appended to the first. An empty texto types nothing and so leaves the old term
        // in place.
        d.Word_Search->selectAll();
        vorta::test::teclas(d.Word_Search, texto);
        QTest::keyClick(d.Word_Search, Qt::Key_Return);
    }
    // Reads the texts the grid shows, top row first. c counts from 0 and includes hidden columns,
    // whereas the column numbers given to Open count from 1: with kBancos, 0 here is the Código
    // that Open calls 1.
    static QStringList coluna(TPesquisaBase& d, int c) {
        QStringList l;
        for (int r = 0; r < d.DBGrid1->recordCount(); ++r)
            l << d.DBGrid1->cellText(r, c);
        return l;
    }
    std::unique_ptr<TF_PesquisaGlobal5> dlg;
};

} // namespace

TEST_F(Pesquisa, OneRowFoundIsPickedAtOnce) {
    modal([](Form& f) {
        auto& d = static_cast<TF_PesquisaGlobal5&>(f);
        EXPECT_EQ(d.caption(), "Pesquisa ");
        EXPECT_TRUE(d.Panel1->isVisible());
        EXPECT_EQ(d.ComboBox1->currentText(), "Nome");
        EXPECT_EQ(d.ComboBox2->currentText(), "Contendo");
        EXPECT_TRUE(d.RadioMaiuscula->isChecked());
        EXPECT_EQ(QApplication::focusWidget(), d.Word_Search);
        EXPECT_FALSE(d.B_Localiza->isEnabled());
        busca(d, "unibanco");
        // The single match has already set mrOk inside the Return key press, before the handler
        // returns.
        EXPECT_EQ(d.modalResult(), int(mrOk));
        return int(mrNone);
    });
    // Result column 1 is Código and default search column 2 is Nome. The 3 selects the operator
    // Contendo, as 1 selects Iniciado in the next test.
    EXPECT_EQ(dlg->Open(kBancos, 1, 2, 3, pgWordSearch, "Nome").toString(), "341");
    // The query is closed by the time Open returns, so the result has to be read from the row
    // before that.
    EXPECT_FALSE(dlg->Query.active());
    // The search panel keeps what the user left there.
    EXPECT_EQ(dlg->Word_Search->text(), "unibanco");
}

TEST_F(Pesquisa, TwoRowsStayOnTheFirstAndNoneLeavesItEmpty) {
    modal([](Form& f) {
        auto& d = static_cast<TF_PesquisaGlobal5&>(f);
        busca(d, "banco do");
        EXPECT_EQ(coluna(d, 0), QStringList({"1", "21"}));
        EXPECT_EQ(d.Query.recNo(), 1);
        // mrNone means the dialog is still waiting: with two rows, the first is current but
        // nothing is picked for the user.
        EXPECT_EQ(d.modalResult(), int(mrNone));
        busca(d, "nenhum banco assim");
        EXPECT_EQ(d.Query.recordCount(), 0);
        EXPECT_EQ(d.DBGrid1->recordCount(), 0);
        EXPECT_EQ(d.modalResult(), int(mrNone));
        return int(mrCancel);
    });
    EXPECT_TRUE(dlg->Open(kBancos, 1, 2, 3, pgWordSearch, "Nome").isNull());
    // Open sets the column and operator again; Iniciado finds one bank, which is picked.
    modal([](Form& f) {
        auto& d = static_cast<TF_PesquisaGlobal5&>(f);
        EXPECT_EQ(d.ComboBox2->currentText(), "Iniciado");
        busca(d, "banco b");
        return int(mrNone);
    });
    EXPECT_EQ(dlg->Open(kBancos, 1, 2, 1, pgWordSearch, "Nome").toString(), "237");
}

TEST_F(Pesquisa, PlainListHasNoSearchAndF3DoesNothing) {
    modal([](Form& f) {
        auto& d = static_cast<TF_PesquisaGlobal5&>(f);
        EXPECT_FALSE(d.Panel1->isVisible());
        EXPECT_FALSE(d.B_Localiza->isVisible());
        EXPECT_FALSE(d.Pesquisar1->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), d.DBGrid1);
        // The statement is compared as text, so a search clause added by F3 would show even if it
        // found the same rows.
        const QStringList antes = d.Query.sql().lines();
        QTest::keyClick(d.DBGrid1, Qt::Key_F3);
        EXPECT_EQ(d.Query.sql().lines(), antes);
        // Rows count from 0, so this is the third bank. With result column 2, Open returns its
        // name instead of its code.
        d.DBGrid1->goToRow(2);
        QTest::keyClick(d.DBGrid1, Qt::Key_Return); // OK1
        return int(mrNone);
    });
    EXPECT_EQ(dlg->Open(kBancos, 2, 1, 1, pgSingle, QString()).toString(), "Caixa Econômica Federal");
}

TEST_F(Pesquisa, RowidIsHiddenButCounted) {
    modal([](Form& f) {
        auto& d = static_cast<TF_PesquisaGlobal5&>(f);
        // Hiding ROWID keeps it in the grid, so the column indexes do not shift: 0 is ROWID, 1 is
        // Código and 2 is Nome.
        EXPECT_EQ(d.DBGrid1->columnCount(), 3);
        EXPECT_TRUE(d.DBGrid1->isColumnHidden(0));
        EXPECT_FALSE(d.DBGrid1->isColumnHidden(1));
        QStringList itens;
        for (int i = 0; i < d.ComboBox1->count(); ++i)
            itens << d.ComboBox1->itemText(i);
        EXPECT_EQ(itens, QStringList({"Código", "Nome"}));
        EXPECT_EQ(d.ComboBox1->currentText(), "Nome"); // DefaultField 3 counts ROWID
        busca(d, "sicredi");
        return int(mrNone);
    });
    // Here 2 is Código and 3 is Nome because ROWID is column 1, although the search combo lists
    // only two titles. The default has to be shifted by the hidden column to land on Nome.
    const auto v = dlg->Open("SELECT ROWID, CODIGO_BANCO \"Código\", NOME \"Nome\" FROM VORTA_FIN.BANCO", 2,
                             3, 3, pgWordSearch, QString());
    EXPECT_EQ(v.toString(), "748");
}

TEST_F(Pesquisa, QuoteIsMatchedLiterallyAndTitleClicksKeepTheSearch) {
    exec("INSERT INTO VORTA_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (903, 'Banco D''Ávila_1')");
    exec("INSERT INTO VORTA_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (904, 'Banco D''Ávila_2')");
    exec("INSERT INTO VORTA_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (905, 'Banco DxÁvilax3')");
    // The term D'Ávila_ fits 903 and 904 as typed. Row 905 has an x in place of both the quote and
    // the underscore, so it would appear only if both were taken as wildcards.
    modal([](Form& f) {
        auto& d = static_cast<TF_PesquisaGlobal5&>(f);
        d.RadioIdentico->setChecked(true);
        busca(d, "D'Ávila_");
        EXPECT_EQ(coluna(d, 0), QStringList({"903", "904"}));
        QHeaderView* h = d.DBGrid1->horizontalHeader();
        // One click on Nome, then two on Código. Each click has to replace the ORDER BY of the one
        // before, hence the count of 1, and the second click on the same title adds no DESC.
        for (int c : {1, 0, 0}) {
            QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                              QPoint(h->sectionViewportPosition(c) + 5, 5));
        }
        const QStringList sql = d.Query.sql().lines();
        EXPECT_EQ(sql.count("/* Clausula ORDER BY */"), 1);
        EXPECT_EQ(sql.last(), "ORDER BY \"Código\"");
        // RadioIdentico leaves the column bare, with no case function around it. The term travels
        // as a bind, so its quote needs no doubling, and the ESCAPE lets the underscore stand for
        // itself.
        EXPECT_TRUE(sql.contains("WHERE \"Nome\" LIKE :PESQUISA ESCAPE '\\'"));
        EXPECT_EQ(coluna(d, 0), QStringList({"903", "904"}));
        QTest::keyClick(d.DBGrid1, Qt::Key_Escape);
        return int(mrNone);
    });
    EXPECT_TRUE(dlg->Open(kBancos, 1, 2, 3, pgWordSearch, "Nome").isNull());
    EXPECT_TRUE(dlg->RadioIdentico->isChecked()); // the case choice stays for the next search
}

TEST_F(Pesquisa, ARefusedSearchGoesToTheErrorFormAndKeepsTheList) {
    modal([this](Form& f) {
        auto& d = static_cast<TF_PesquisaGlobal5&>(f);
        d.ComboBox1->setCurrentIndex(0);   // Código, a number column
        d.ComboBox2->setCurrentIndex(4);   // "<"
        d.RadioIdentico->setChecked(true); // the column as it is, not its text in capitals
        busca(d, "abc");
        // Refused in the clerk's words, naming the column by its title.
        EXPECT_EQ(mensagens(), QStringList({"'abc' não é um número válido para o campo 'Código'."}));
        EXPECT_TRUE(d.Query.active());
        // Seven is the full demo list, so the refused search has left the opening rows in place.
        EXPECT_EQ(d.Query.recordCount(), 7);
        EXPECT_TRUE(f.isVisible());
        // Column and operator are still Código and <, so this asks for codes below 200 and shows
        // that the dialog goes on working after a refusal.
        busca(d, "200");
        EXPECT_EQ(coluna(d, 0), QStringList({"1", "21", "104"}));
        return int(mrCancel);
    });
    EXPECT_TRUE(dlg->Open(kBancos, 1, 2, 3, pgWordSearch, QString()).isNull());
}

TEST_F(Pesquisa, ASelectTheServerRefusesFailsBeforeShowing) {
    // No handler is registered, because the select fails while Open is still preparing the list
    // and the exception goes to the caller.
    EXPECT_THROW(dlg->Open("SELECT NADA FROM VORTA_FIN.BANCO", 1, 1, 1, pgWordSearch, QString()),
                 std::exception);
    EXPECT_TRUE(dialogs.records.isEmpty());
    EXPECT_FALSE(dlg->Query.active());
}

TEST_F(Pesquisa, OlderVariantDoesNotPickASingleRow) {
    TF_PesquisaGlobal2 d2;
    // In this variant the first operator is Contendo, so the 1 given to Open below finds "sofisa"
    // in the middle of a name, where TF_PesquisaGlobal5 would take 1 as Iniciado.
    EXPECT_EQ(d2.ComboBox2->itemText(0), "Contendo");
    modal([](Form& f) {
        auto& d = static_cast<TF_PesquisaGlobal2&>(f);
        EXPECT_FALSE(d.B_Pesquisa->isEnabled());
        busca(d, "sofisa");
        EXPECT_EQ(d.modalResult(), int(mrNone));
        EXPECT_EQ(d.Query.recordCount(), 1);
        // The one row found stays unpicked until Enter is pressed in the grid.
        QTest::keyClick(d.DBGrid1, Qt::Key_Return);
        return int(mrNone);
    });
    EXPECT_EQ(d2.Open(kBancos, 2, 2, 1, pgWordSearch).toString(), "Banco Sofisa S.A.");
}

TEST_F(Pesquisa, MultiSelectionReturnsTheMarkedRows) {
    TF_PesquisaGlobal5Report r;
    // The constant 0 in SEL is the mark column, shown as a check box. It counts as column 1, so
    // result field 2 is CODIGO_OBJETO_CUSTO and default field 3 is DESCRICAO.
    r.parametrosPesquisa.Sql =
        "SELECT 0 SEL, O.CODIGO_OBJETO_CUSTO, O.DESCRICAO, O.ATIVO FROM VORTA_GER.OBJETO_CUSTO O";
    r.parametrosPesquisa.ResultField = 2;
    r.parametrosPesquisa.DefaultField = 3;
    r.parametrosPesquisa.utilizaMultiplasSelecao = true;
    // Starting both at -1 makes the EXPECT_GT after Open fail if the handler never runs.
    int ativos = -1, todos = -1;
    QString marcados;
    modal([&](Form& f) {
        auto& d = static_cast<TF_PesquisaGlobal5Report&>(f);
        EXPECT_TRUE(d.CheckAtivos->isChecked());
        ativos = d.Query.recordCount();
        d.CheckInativos->setChecked(true);
        d.B_Localiza->click();
        todos = d.Query.recordCount();
        d.CheckAtivos->setChecked(false);
        d.CheckInativos->setChecked(false);
        d.B_Localiza->click(); // neither situation: a message and nothing else
        EXPECT_EQ(d.Query.recordCount(), todos);
        d.CheckAtivos->setChecked(true);
        d.CheckInativos->setChecked(true);
        d.B_Localiza->click();
        // Marking all the rows and then inverting leaves none marked. From there Space on rows 0
        // and 1 and the click on row 3 mark exactly those three, which is why rows 2 and 4 are
        // expected unchecked.
        d.B_SelecionaTodos->click();
        d.B_InverteSelecao->click();
        // Space flips the current row whatever its column; a click on a box marks that row.
        d.DBGrid1->goToRow(0);
        d.DBGrid1->setSelectedColumn(2);
        QTest::keyClick(d.DBGrid1, Qt::Key_Space);
        d.DBGrid1->goToRow(1);
        QTest::keyClick(d.DBGrid1, Qt::Key_Space);
        QAbstractItemModel* m = d.DBGrid1->model();
        QStyleOptionViewItem opt;
        opt.initFrom(d.DBGrid1->viewport());
        opt.rect = d.DBGrid1->visualRect(m->index(3, 0));
        // The place of the box inside the cell depends on the style, so the style is asked for it.
        // It has to be told that the cell has a check indicator, or the rectangle does not
        // describe one.
        opt.features = QStyleOptionViewItem::HasCheckIndicator;
        const QRect caixa =
            d.DBGrid1->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, d.DBGrid1);
        QTest::mouseClick(d.DBGrid1->viewport(), Qt::LeftButton, {}, caixa.center());
        for (int row = 0; row < 5; ++row) {
            EXPECT_FALSE(m->data(m->index(row, 0), Qt::DisplayRole).isValid()) << "a box, not 1 or 0";
            EXPECT_EQ(m->data(m->index(row, 0), Qt::CheckStateRole).toInt(),
                      row == 2 || row == 4 ? Qt::Unchecked : Qt::Checked)
                << row;
        }
        EXPECT_FALSE(m->flags(m->index(0, 1)) & Qt::ItemIsEditable) << "only the mark changes";
        // The click also made row 3 the current one, so this is its code, compared below with the
        // last value Open returns.
        marcados = d.DBGrid1->currentText("CODIGO_OBJETO_CUSTO");
        d.B_OK->click();
        return int(mrNone);
    });
    // Queued before Open because the message about the two situations comes up while the handler
    // is running.
    dialogs.answer(mrOk);
    const QStringList escolhidos = r.Open();
    EXPECT_EQ(mensagens(), QStringList({"Informe uma das situações, \"Ativo\" ou \"Inativo\" !"}));
    EXPECT_GT(todos, ativos);
    // Fatal on a mismatch, since last() must not be called on an empty list.
    ASSERT_EQ(escolhidos.size(), 3);
    EXPECT_EQ(escolhidos.last(), marcados) << "the clicked row is the fourth";
    // The record is back to its defaults for the next caller.
    EXPECT_TRUE(r.parametrosPesquisa.Sql.isEmpty());
    EXPECT_FALSE(r.parametrosPesquisa.utilizaMultiplasSelecao);
    EXPECT_EQ(r.parametrosPesquisa.ResultField.toInt(), 1);
}

TEST_F(Pesquisa, FirstGenerationDialogSearchesThroughItsParameter) {
    TF_PesquisaGlobal p;
    // The caller supplies the whole statement here. The search goes through its :WordSearch bind,
    // and the order line ends in a comment that states its direction, which the title clicks are
    // expected to keep in step.
    p.Query.sql().setLines(
        {"SELECT CODIGO_ENTIDADE, NOME FROM VORTA_VEN.ENTIDADE WHERE UPPER(NOME) LIKE :WordSearch",
         "ORDER BY NOME DESC /* ORDER DESC */"});
    p.ResultField = 1;
    p.WordSearch = true;
    modal([&](Form& f) {
        auto& d = static_cast<TF_PesquisaGlobal&>(f);
        EXPECT_TRUE(d.Panel1->isVisible());
        const int todas = d.Query.recordCount();
        // The statement compares UPPER(NOME), so the lower-case term has to reach the bind in
        // capitals to find anything.
        d.Word_Search->setText("ltda");
        d.B_Pesquisa->click();
        EXPECT_EQ(d.Query.recordCount(), 5);
        EXPECT_LT(d.Query.recordCount(), todas);
        EXPECT_EQ(d.Query.fieldByName("CODIGO_ENTIDADE").asString(), "1003");
        // Title 1 is NOME, counted from 0. The order starts as DESC, so the first click gives ASC
        // and brings 1005 to the top, and the second returns to DESC. The count stays at 5, so
        // reordering keeps the search.
        d.DBGrid1TitleClick(1);
        EXPECT_EQ(d.Query.sql().lines().last(), "ORDER BY \"NOME\" ASC /* ORDER ASC */");
        EXPECT_EQ(d.Query.fieldByName("CODIGO_ENTIDADE").asString(), "1005");
        d.DBGrid1TitleClick(1);
        EXPECT_EQ(d.Query.sql().lines().last(), "ORDER BY \"NOME\" DESC /* ORDER DESC */");
        EXPECT_EQ(d.Query.recordCount(), 5);
        d.B_OK->click();
        return int(mrNone);
    });
    EXPECT_EQ(p.Open().toString(), "1003");
    // Results can still be read after the dialog has closed. Columns count from 1, and 3 is past
    // the two selected ones, which gives null and no error.
    EXPECT_EQ(p.GetResults(1).toString(), "1003");
    EXPECT_TRUE(p.GetResults(3).isNull());
    EXPECT_TRUE(mensagens().isEmpty());
}

TEST_F(Pesquisa, FirstGenerationDialogMatchesPercentUnderscoreAndQuoteLiterally) {
    admin("CREATE TABLE VORTA.T_PESQUISA (CODIGO NUMBER, NOME VARCHAR2(30))");
    // Most names have a near twin that differs only where the special character stands, such as
    // A_B and AXB. A character read as a wildcard would bring the twin in as well.
    const char* nomes[] = {"10% LTDA", "100 LTDA", "A_B", "AXB", "D'AVILA", "DAVILA", "C\\D"};
    for (int i = 0; i < 7; ++i)
        exec("INSERT INTO VORTA.T_PESQUISA VALUES (:c, :n)",
             {{"c", i + 1}, {"n", QString::fromUtf8(nomes[i])}});
    TF_PesquisaGlobal p;
    p.Query.sql().setLines(
        {"SELECT CODIGO, NOME FROM VORTA.T_PESQUISA WHERE UPPER(NOME) LIKE :WordSearch", "ORDER BY CODIGO"});
    p.WordSearch = true;
    // modo is the item set in RadioGroup1, texto the term, and achados the names expected, in
    // CODIGO order, which is the order of insertion.
    struct Caso {
        int modo;
        QString texto;
        QStringList achados;
    };
    // Taken as wildcards, "0%" would also find 100 LTDA, "a_" and "_b" would also find AXB, and
    // "%" would find all seven rows. Only the empty term is meant to do that.
    const QList<Caso> casos = {
        {0, "0%", {"10% LTDA"}},
        {1, "a_", {"A_B"}},
        {2, "_b", {"A_B"}},
        {0, "d'a", {"D'AVILA"}},
        {0, "%", {"10% LTDA"}},
        {0, "c\\d", {"C\\D"}}, // a backslash is a plain character too
        {0, "", {"10% LTDA", "100 LTDA", "A_B", "AXB", "D'AVILA", "DAVILA", "C\\D"}},
    };
    modal([&](Form& f) {
        auto& d = static_cast<TF_PesquisaGlobal&>(f);
        // The cases share one open dialog, so each search also has to replace the one before it.
        for (const Caso& c : casos) {
            d.RadioGroup1->setItemIndex(c.modo);
            d.Word_Search->setText(c.texto);
            d.B_Pesquisa->click();
            QStringList achados;
            for (d.Query.first(); !d.Query.eof(); d.Query.next())
                achados << d.Query.fieldByName("NOME").asString();
            EXPECT_EQ(achados, c.achados) << c.texto.toStdString();
        }
        // A title click keeps the escape in the statement.
        d.DBGrid1TitleClick(1);
        // The ESCAPE is not in the caller's statement; the dialog adds it. A click that rebuilt
        // the SQL from the original text would lose it and turn % and _ back into wildcards.
        EXPECT_TRUE(d.Query.sql().lines().first().endsWith("LIKE :WordSearch ESCAPE '\\'"));
        return int(mrCancel);
    });
    EXPECT_TRUE(p.Open().isNull());
    EXPECT_TRUE(mensagens().isEmpty());
}

TEST_F(Pesquisa, FirstGenerationDialogRestoresARefusedOrder) {
    admin("CREATE TABLE VORTA.T_PESQUISA (CODIGO NUMBER, NOME VARCHAR2(30))");
    exec("INSERT INTO VORTA.T_PESQUISA VALUES (1, 'UM')");
    TF_PesquisaGlobal p;
    // There is no ORDER BY line, so the title click has to add one and, once refused, take it out
    // again.
    p.Query.sql().setLines({"SELECT CODIGO, NOME FROM VORTA.T_PESQUISA WHERE NOME LIKE :WordSearch"});
    p.WordSearch = true;
    modal([&](Form& f) {
        auto& d = static_cast<TF_PesquisaGlobal&>(f);
        const QStringList antes = d.Query.sql().lines();
        EXPECT_EQ(d.Query.recordCount(), 1);
        admin("DROP TABLE VORTA.T_PESQUISA"); // the server refuses the new order
        // Goes through the grid's signal, as a click on the header would, instead of calling the
        // dialog's method directly.
        emit d.DBGrid1->titleClicked(1);
        EXPECT_EQ(d.Query.sql().lines(), antes);
        return int(mrCancel);
    });
    EXPECT_TRUE(p.Open().isNull());
    // Fatal when empty, because first() needs an element. Only the first message is compared, so
    // others may follow it.
    ASSERT_FALSE(mensagens().isEmpty());
    EXPECT_EQ(mensagens().first(), "Erro no filtro!");
}

// A title with leading blanks is a column of its own and shows its texts; a default column past
// the list is the last one; accented letters typed in either case find the same letters in the
// other case; a comparison on a number column reads a decimal comma.
TEST_F(Pesquisa, BlankTitledColumnAccentsAndCommaNumbers) {
    const QString sql =
        QStringLiteral("SELECT CODIGO_BANCO \"Código\", NOME \"  Nome\" FROM VORTA_FIN.BANCO");
    modal([this](Form& f) {
        auto& d = static_cast<TF_PesquisaGlobal5&>(f);
        EXPECT_EQ(d.ComboBox1->currentText(), "  Nome");
        for (int r = 0; r < d.DBGrid1->recordCount(); ++r)
            EXPECT_FALSE(d.DBGrid1->cellText(r, 1).isEmpty()) << r;
        struct Caso {
            const char* texto;
            QStringList codigos;
        };
        for (const Caso& c : {Caso{"econômica", {"104"}}, Caso{"ECONÔMICA", {"104"}},
                              Caso{"espírito", {"21"}}, Caso{"ITAÚ", {"341"}}, Caso{"itaú", {"341"}}}) {
            busca(d, QString::fromUtf8(c.texto));
            EXPECT_EQ(coluna(d, 0), c.codigos) << c.texto;
            // A single match sets mrOk, so the result is cleared to keep the dialog open for the
            // next search.
            d.setModalResult(mrNone);
        }
        // The same check with the other case choice: a term typed in capitals still has to find
        // the name.
        d.RadioMinuscula->setChecked(true);
        busca(d, QStringLiteral("ESPÍRITO"));
        EXPECT_EQ(coluna(d, 0), QStringList({"21"}));
        d.setModalResult(mrNone);
        d.ComboBox1->setCurrentText("Código");
        d.ComboBox2->setCurrentText(">=");
        // The comma is the decimal sign, so this is 637 exactly, and >= keeps 637 and 748 out of
        // the seven codes.
        busca(d, QStringLiteral("637,0"));
        EXPECT_EQ(coluna(d, 0), QStringList({"637", "748"}));
        d.ComboBox2->setCurrentText("=");
        // The trailing x makes the whole term invalid; the digits before it are not searched on
        // their own.
        busca(d, QStringLiteral("1.234,5x"));
        EXPECT_EQ(coluna(d, 0), QStringList({"637", "748"})); // refused: the list stays
        EXPECT_EQ(mensagens(), QStringList({"'1.234,5x' não é um número válido para o campo 'Código'."}));
        return int(mrCancel);
    });
    EXPECT_TRUE(dlg->Open(sql, 1, 3, 3, pgWordSearch, QString()).isNull());
}
