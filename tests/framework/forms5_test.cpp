// The small templates: Escape closes a single-purpose form, Enter moves through its controls but
// leaves a memo its new line and turns a grid's last column into the first; TFilter5 moves out of a
// memo, and its OK runs a pending exit handler before the dialog closes; the consult template's
// find button completes the pending edit.
#include "banco.h"
#include "common/telas.h"

#include "framework/forms5.h"

#include "dataset/query.h"
#include "widgets/controls.h"
#include "widgets/datasource.h"
#include "widgets/dbgrid.h"

#include <QPrintDialog>
#include <QVBoxLayout>

using namespace vorta::framework;
using namespace vorta::widgets;
using Telas = vorta::test::Telas<vorta::framework::test::BancoDemo>;

namespace {

// Drives three small form templates with real key presses and clicks, then checks where the focus,
// the text and the modal result end up. ComControles puts an Edit, a Memo, a second Edit and a
// grid on whichever template is its base, so the tests share one set of controls. The fixture
// keeps a query of one row and three columns open, and prepara binds the grid to it and shows the
// form. Each test holds its form as a local, so the form is gone before TearDown detaches the data
// source.
template <class Base> class ComControles : public Base {
public:
    // Qt's default focus chain follows the order in which the children are created. The tests
    // expect Enter to go from E_Um to M_Obs and from M_Obs to E_Dois, so keep this order.
    ComControles() {
        auto* l = new QVBoxLayout(this->Client());
        E_Um = new Edit(this->Client());
        E_Um->setObjectName("E_Um");
        M_Obs = new Memo(this->Client());
        M_Obs->setObjectName("M_Obs");
        E_Dois = new Edit(this->Client());
        E_Dois->setObjectName("E_Dois");
        Grade = new DBGrid(this->Client());
        Grade->setObjectName("Grade");
        for (QWidget* w : {static_cast<QWidget*>(E_Um), static_cast<QWidget*>(M_Obs),
                           static_cast<QWidget*>(E_Dois), static_cast<QWidget*>(Grade)})
            l->addWidget(w);
    }
    Edit* E_Um;
    Memo* M_Obs;
    Edit* E_Dois;
    DBGrid* Grade;
};

class Forms5 : public Telas {
protected:
    void SetUp() override {
        Telas::SetUp();
        q.sql() << "select 1 a, 2 b, 3 c from dual";
        q.open();
        ds.setDataSet(&q);
    }
    void TearDown() override {
        // q and ds are members and outlive this call, so the link is cut while the toolkit and the
        // database still exist.
        ds.setDataSet(nullptr);
        Telas::TearDown();
    }
    template <class F> void prepara(F& f) {
        f.Grade->setDataSource(&ds);
        f.show();
        // Without an active window QApplication::focusWidget() is null, and the focus checks would
        // fail for the wrong reason.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
    }
    vorta::dataset::Query q{"Q_Grade"};
    DataSource ds;
};

} // namespace

TEST_F(Forms5, SingleFormEnterAndEscape) {
    ComControles<TF_Single_Form5> f;
    prepara(f);
    EXPECT_EQ(f.caption(), "<Inserir um Título>");
    EXPECT_EQ(f.B_Sair->text(), "&Sair");
    EXPECT_EQ(f.B_Sair->toolTip(), "Fechar a tela");
    f.E_Um->setFocus();
    QTest::keyClick(f.E_Um, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.M_Obs);
    vorta::test::teclas(f.M_Obs, "um");
    QTest::keyClick(f.M_Obs, Qt::Key_Return);
    vorta::test::teclas(f.M_Obs, "dois");
    EXPECT_EQ(f.M_Obs->lines(), QStringList({"um", "dois"}));
    EXPECT_EQ(QApplication::focusWidget(), f.M_Obs);
    f.Grade->setFocus();
    // Columns count from 0, so 2 is C, the last of A, B and C, and Enter has to wrap to 0.
    f.Grade->setSelectedColumn(2);
    QTest::keyClick(f.Grade, Qt::Key_Return);
    EXPECT_EQ(f.Grade->selectedColumn(), 0);
    QTest::keyClick(f.Grade, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
}

TEST_F(Forms5, FilterTemplateLeavesMemosAndRunsExitBeforeOk) {
    ComControles<TFilter5> f;
    prepara(f);
    int saidas = 0;
    QString visto;
    setOnExit(f.E_Dois, [&] {
        ++saidas;
        visto = f.E_Dois->text();
    });
    f.M_Obs->setFocus();
    QTest::keyClick(f.M_Obs, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.E_Dois);
    EXPECT_TRUE(f.M_Obs->toPlainText().isEmpty());
    modal([&](Form& m) {
        auto& d = static_cast<ComControles<TFilter5>&>(m);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
        d.E_Dois->setFocus();
        vorta::test::teclas(d.E_Dois, "pendente");
        d.SpeedButton2->click();
        // Checked as soon as click() returns, so the exit handler has to run during the click and
        // not while the dialog closes.
        EXPECT_EQ(saidas, 1);
        // mrNone leaves the outcome to the button, which is why showModal still gives mrOk below.
        return int(mrNone);
    });
    EXPECT_EQ(f.showModal(), int(mrOk));
    EXPECT_EQ(visto, "pendente");
    modal([](Form& m) {
        static_cast<TFilter5&>(m).SpeedButton1->click();
        return int(mrNone);
    });
    EXPECT_EQ(f.showModal(), int(mrCancel));
}

TEST_F(Forms5, ConsultTemplateButtonsAndFind) {
    ComControles<TF_Consult_Form5> f;
    prepara(f);
    EXPECT_EQ(f.B_Sair->toolTip(), "Fechar a janela");
    EXPECT_FALSE(f.b_grafico->isVisible());
    EXPECT_TRUE(f.b_detalhe->isVisible());
    EXPECT_EQ(f.b_imprime->toolTip(), "Imprimir os dados da consulta");
    // The printer dialog is there for the screen, found by its name and not shown by the template.
    EXPECT_EQ(f.findChild<QPrintDialog*>("PrintDialog1"), f.PrintDialog1);
    EXPECT_FALSE(f.PrintDialog1->isVisible());
    int saidas = 0;
    setOnExit(f.E_Um, [&] { ++saidas; });
    f.E_Um->setFocus();
    f.B_Localiza->click();
    EXPECT_EQ(saidas, 1);
    f.ligaTitulo(f.Grade);
    // Index 1 is the second column, whose unquoted alias b the server names B.
    f.CliqueTitulo(f.Grade, 1);
    EXPECT_EQ(q.sql().lines().last(), "ORDER BY \"B\"");
    EXPECT_TRUE(q.active());
}
