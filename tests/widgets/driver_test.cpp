// The script driver on real forms: every step on the controls it addresses by name (with the
// handlers, exit handlers and shortcuts they trigger), checks that pass and fail, the errors that
// stop a script, and a whole script run through real modal windows and message boxes.
#include "common/bancos.h"
#include "qtenv.h"

#include "widgets/controls.h"
#include "widgets/datasource.h"
#include "widgets/dbgrid.h"
#include "widgets/form.h"
#include "widgets/guard.h"
#include "widgets/scriptdriver.h"
#include "widgets/scripteddialogs.h"
#include "widgets/toolkit.h"

#include "dataset/abort.h"
#include "dataset/database.h"
#include "dataset/field.h"
#include "dataset/query.h"
#include "server/connection.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QThread>
#include <QVBoxLayout>

using namespace vorta::widgets;
namespace dataset = vorta::dataset;
namespace server = vorta::server;

namespace {

// Waits for the script's end however busy the machine is: the test's own time limit is CTest's.
// The spy may have caught it already, inside a call that ran the event loop.
void waitFinished(QSignalSpy& done) {
    // WaitForMoreEvents sleeps until something arrives instead of spinning. The spy is tested
    // first, so a signal already caught never leads to a wait for an event that may not come.
    while (done.isEmpty())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// One control of each kind the driver can address, with counters and lists that let a test see
// which handlers ran. The object names given here are the names the script steps use.
class TF_Conta : public Form {
public:
    explicit TF_Conta(dataset::Query* q) {
        setObjectName(QStringLiteral("F_Conta"));
        setCaption(QStringLiteral("Contas"));
        auto* l = new QVBoxLayout(this);
        // Adding a widget to the form's layout also makes it a child of the form, which then owns
        // it. The order of the calls matters: Tab is expected to go from E_Codigo to E_Nome, the
        // next one added.
        auto add = [&](QWidget* w, const char* name) {
            w->setObjectName(QString::fromLatin1(name));
            l->addWidget(w);
            return w;
        };
        E_Codigo = static_cast<Edit*>(add(new Edit, "E_Codigo"));
        E_Nome = static_cast<Edit*>(add(new Edit, "E_Nome"));
        DT_Data = static_cast<DateEdit*>(add(new DateEdit, "DT_Data"));
        CB_Tipo = static_cast<QComboBox*>(add(new QComboBox, "CB_Tipo"));
        // One item has an accelerator mark and one has none, so the tests can name an option with
        // or without the '&'.
        CB_Tipo->addItems({QStringLiteral("Débito"), QStringLiteral("&Crédito")});
        RG_Situacao = static_cast<RadioGroup*>(add(new RadioGroup, "RG_Situacao"));
        RG_Situacao->setItems({QStringLiteral("&Aberto"), QStringLiteral("&Conciliado")});
        Lista = static_cast<QListWidget*>(add(new QListWidget, "Lista"));
        Lista->addItems({QStringLiteral("Banco do Brasil"), QStringLiteral("Itaú")});
        Abas = static_cast<QTabWidget*>(add(new QTabWidget, "Abas"));
        Abas->addTab(new QWidget, QStringLiteral("&Geral"));
        Abas->addTab(new QWidget, QStringLiteral("&Itens"));
        Grade = static_cast<DBGrid*>(add(new DBGrid, "Grade"));
        // ds is a member of the form, while the query comes from outside and stays the caller's.
        // The grid reaches the rows through ds.
        ds.setDataSet(q);
        Grade->setDataSource(&ds);
        Grade->setReadOnly(false);
        L_Total = static_cast<QLabel*>(add(new QLabel(QStringLiteral("Total:4")), "L_Total"));
        B_Grava = static_cast<QPushButton*>(add(new QPushButton(QStringLiteral("&Grava")), "B_Grava"));
        B_Exclui = static_cast<QPushButton*>(add(new QPushButton(QStringLiteral("&Exclui")), "B_Exclui"));
        // Stays disabled for the whole test, giving the steps a button that must refuse a click
        // and must read as "disabled".
        B_Exclui->setEnabled(false);
        menu = new QMenu(this);
        // Shares its caption with B_Exclui. Only the object name tells the two apart, so
        // clica=Exclui1 reaches the menu item and not the disabled button.
        Exclui1 = menu->addAction(QStringLiteral("&Exclui"));
        Exclui1->setObjectName(QStringLiteral("Exclui1"));
        Exclui1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
        attachPopupMenu(Grade, menu, this);
        connectGuarded(B_Grava, &QPushButton::clicked, this, [this] { ++gravou; });
        connect(Exclui1, &QAction::triggered, this, [this] { ++excluiu; });
        connect(Grade, &DBGrid::titleFieldClicked, this, [this](const QString& f) { titulos << f; });
        // Counts each exit attempt, including those it refuses. For the text "0" it shows the
        // warning first and then throws Abort, and the focus stays in E_Codigo. The message must
        // come before the throw, since nothing after the throw runs.
        setOnExit(E_Codigo, [this] {
            ++saidas;
            if (E_Codigo->text() == QLatin1String("0")) {
                MessageDlg(QStringLiteral("Código inválido."), MsgType::Warning, mbOK);
                throw dataset::Abort();
            }
        });
        resize(500, 600);
    }
    // The query belongs to the fixture and outlives the form. It is let go here, in the
    // destructor's body, while the data source and the grid both still exist: members such as ds
    // are destroyed next, and the child widgets only later, by the base class.
    ~TF_Conta() override { ds.setDataSet(nullptr); }

    Edit* E_Codigo;
    Edit* E_Nome;
    DateEdit* DT_Data;
    QComboBox* CB_Tipo;
    RadioGroup* RG_Situacao;
    QListWidget* Lista;
    QTabWidget* Abas;
    DBGrid* Grade;
    QLabel* L_Total;
    QPushButton* B_Grava;
    QPushButton* B_Exclui;
    QMenu* menu;
    QAction* Exclui1;
    DataSource ds;
    // Times B_Grava was clicked, Exclui1 was triggered and E_Codigo was left.
    int gravou = 0, excluiu = 0, saidas = 0;
    // Field names of the grid titles clicked, in order.
    QStringList titulos;
};

class DriverTest : public ::testing::Test {
protected:
    // Builds a table of four rows and opens a query on it. The connection is attached to the
    // database before the query opens, and the rows are inserted before that too, so the query
    // sees all four.
    void SetUp() override {
        conn = vorta::test::bancoDeTeste();
        db = std::make_unique<dataset::Database>();
        db->attach(conn.get());
        conn->execute(
            QStringLiteral("create table vorta.t_conta (id number, nome varchar2(30), saldo number)"));
        const char* names[] = {"Caixa", "Banco do Brasil", "Itaú", "Bradesco"};
        // Ids run from 1 to 4 and balances from 0 to 30 in tens, so row 4 is Bradesco with 30. The
        // checks on the grid rely on these values.
        for (int i = 0; i < 4; ++i)
            conn->execute(QStringLiteral("insert into vorta.t_conta values (:i, :n, :s)"),
                          {{QStringLiteral("i"), i + 1},
                           {QStringLiteral("n"), QString::fromUtf8(names[i])},
                           {QStringLiteral("s"), i * 10}});
        q = std::make_unique<dataset::Query>(QStringLiteral("Q_Conta"));
        // The order by makes the row number equal the id, which the steps that address a row by
        // number depend on.
        q->sql() << QStringLiteral("select id, nome, saldo from vorta.t_conta order by id");
        q->setCachedUpdates(true);
        q->open();
        // Collects what the driver reports, so that tests can compare the exact messages.
        driver.setReport([this](const QString& t) { reported << t; });
    }

    ToolkitScope toolkit;
    // Members are destroyed in reverse order: the query goes first, then the database, then the
    // connection, to which the database was given only a bare pointer. Keep this order when adding
    // members.
    std::unique_ptr<server::Connection> conn;
    std::unique_ptr<dataset::Database> db;
    std::unique_ptr<dataset::Query> q;
    ScriptDriver driver;
    QStringList reported;
};

// The steps run one after another on the same form and query, and each leaves state that later
// ones use. Moving or removing a step can therefore break checks far below it.
TEST_F(DriverTest, StepsActOnTheNamedControlsOfTheActiveWindow) {
    ScriptedDialogs script;
    DialogServiceScope scope(script);
    TF_Conta f(q.get());
    f.show();
    QCoreApplication::processEvents();
    // Fatal, because each step below looks its control up by name in the active window.
    ASSERT_EQ(driver.activeWindow(), &f);

    // Typing ends with Tab: the exit handler runs and the focus moves on.
    EXPECT_TRUE(driver.run(QStringLiteral("digita=E_Codigo=12")));
    EXPECT_EQ(f.E_Codigo->text(), QStringLiteral("12"));
    EXPECT_EQ(f.saidas, 1);
    // The focus went to the next control because the exit handler let "12" pass.
    EXPECT_EQ(QApplication::focusWidget(), f.E_Nome);
    EXPECT_TRUE(driver.run(QStringLiteral("digita=E_Nome=Conta = Poupança")));
    // Only the first two '=' separate parts: the step, then the control. What follows, here "Conta
    // = Poupança", is kept whole, spaces included.
    EXPECT_EQ(f.E_Nome->text(), QStringLiteral("Conta = Poupança")) << "the text may hold '=' and accents";
    EXPECT_TRUE(driver.run(QStringLiteral("digita=DT_Data=31/12/2024")));
    EXPECT_EQ(f.DT_Data->value(), QDate(2024, 12, 31));

    // A refused exit keeps the focus: the next typing elsewhere is an error naming where it stayed.
    EXPECT_TRUE(driver.run(QStringLiteral("digita=E_Codigo=0")));
    // Gives pending events a turn before the warning and the focus are looked at. The step itself
    // returned true: the typing worked, and the refusal shows only when a later step needs the
    // focus elsewhere.
    QCoreApplication::processEvents();
    EXPECT_EQ(script.describeAll().last(), QStringLiteral("Warning: Código inválido. [OK]"));
    EXPECT_FALSE(driver.run(QStringLiteral("digita=E_Nome=x")));
    EXPECT_EQ(reported.value(0), QStringLiteral("O foco não chegou a 'E_Nome' (ficou em 'E_Codigo')."));
    // Clears the expected error from the list; the driver's own count of failures keeps it, as the
    // end of the test shows.
    reported.clear();
    // Puts back a code that the exit handler accepts. With "0" still there, each later step that
    // moves the focus out of E_Codigo would be refused again.
    f.E_Codigo->setText(QStringLiteral("12"));

    EXPECT_TRUE(driver.run(QStringLiteral("escolhe=CB_Tipo=Crédito")));
    // The item is stored as "&Crédito" and the step said "Crédito": the accelerator mark does not
    // matter when an option is looked up.
    EXPECT_EQ(f.CB_Tipo->currentIndex(), 1);
    EXPECT_TRUE(driver.run(QStringLiteral("escolhe=RG_Situacao=Conciliado")));
    EXPECT_EQ(f.RG_Situacao->itemIndex(), 1);
    EXPECT_TRUE(driver.run(QStringLiteral("escolhe=Abas=&Itens")));
    // The reverse case, with the mark written in the step as well.
    EXPECT_EQ(f.Abas->currentIndex(), 1);
    EXPECT_TRUE(driver.run(QStringLiteral("escolhe=Lista=Itaú")));
    EXPECT_EQ(f.Lista->currentRow(), 1);

    EXPECT_TRUE(driver.run(QStringLiteral("clica=B_Grava")));
    EXPECT_EQ(f.gravou, 1);
    EXPECT_TRUE(driver.run(QStringLiteral("clica=Exclui1")));
    EXPECT_TRUE(driver.run(QStringLiteral("tecla=Ctrl+Del"))) << "a shortcut of the form's popup menu";
    // One from the click on the menu item and one from its shortcut.
    EXPECT_EQ(f.excluiu, 2);

    // Grid steps: row, cell, title.
    EXPECT_TRUE(driver.run(QStringLiteral("linha=Grade=3")));
    // Rows count from 1, both in the step and in recNo().
    EXPECT_EQ(q->recNo(), 3);
    EXPECT_TRUE(driver.run(QStringLiteral("celula=Grade=2=NOME=BB")));
    EXPECT_EQ(q->recNo(), 2);
    // The celula step moves to row 2 and writes the field, but leaves the record in edit. It is
    // the move to another row that posts it.
    EXPECT_EQ(q->state(), dataset::DataSetState::Edit);
    EXPECT_EQ(q->fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("BB"));
    EXPECT_TRUE(driver.run(QStringLiteral("linha=Grade=4"))); // posts the edit
    EXPECT_EQ(q->state(), dataset::DataSetState::Browse);
    EXPECT_TRUE(driver.run(QStringLiteral("titulo=Grade=SALDO")));
    EXPECT_EQ(f.titulos, QStringList{QStringLiteral("SALDO")});

    // Answers given ahead reach the message service; files too.
    EXPECT_TRUE(driver.run(QStringLiteral("responde=7")));
    EXPECT_TRUE(driver.run(QStringLiteral("arquivo=/tmp/extrato.ofx")));
    // The 7 given to responde= is the number of mrNo. It waited in the queue until this call,
    // which returns at once without showing a box.
    EXPECT_EQ(MessageDlg(QStringLiteral("Excluir?"), MsgType::Confirmation, mbYes | mbNo), int(mrNo));
    EXPECT_EQ(OpenFileDialog(QStringLiteral("Importar")), QStringLiteral("/tmp/extrato.ofx"));
    // The answer and the file name were both used up, and no step remained for a dialog that never
    // opened.
    EXPECT_EQ(script.pendingSteps(), 0);

    // Checks that hold.
    const char* passing[] = {"confere=L_Total=Total:4",
                             "confere=E_Codigo=12",
                             "confere=CB_Tipo=&Crédito",
                             "confere=B_Grava=&Grava",
                             "confere=B_Exclui=disabled",
                             "confere=B_Grava=enabled",
                             "confere=Abas=visible",
                             "confere=Grade=linhas=4",
                             "confere=Grade.NOME=Bradesco",
                             "confere=Grade.SALDO=30",
                             "confere=RG_Situacao=&Conciliado",
                             "confere=F_Conta=Contas",
                             "confere=DT_Data=31/12/2024"};
    // The expected values are what the steps above left behind. The grid is still on row 4, so
    // NOME reads Bradesco and SALDO reads 30. E_Codigo holds the "12" set by hand, and F_Conta is
    // the form itself, compared by its caption.
    for (const char* step : passing)
        EXPECT_TRUE(driver.run(QString::fromUtf8(step))) << step;
    // A step that cannot run counts as a failure just like a check that does not hold, so the
    // refused typing in E_Nome gives 1 and everything since has added none.
    EXPECT_EQ(driver.failures(), 1)
        << driver.errors().join(QLatin1Char('\n')).toStdString(); // the focus error
}

TEST_F(DriverTest, ClickOnARadioButtonOrCheckBoxStretchedByItsLayoutTakes) {
    // A click counts only on the mark or the text; the middle of a wide row is neither.
    Form f;
    // The layout stretches each button to nearly the full 600 pixels, far wider than its text.
    f.resize(600, 120);
    auto* l = new QVBoxLayout(&f);
    auto* listagem = new QRadioButton(QStringLiteral("Listagem"), &f);
    listagem->setObjectName(QStringLiteral("RB_Listagem"));
    auto* conferencia = new QRadioButton(QStringLiteral("Conferência"), &f);
    conferencia->setObjectName(QStringLiteral("RB_Conferencia"));
    auto* marca = new QCheckBox(QStringLiteral("Ativa"), &f);
    marca->setObjectName(QStringLiteral("CK_Ativa"));
    l->addWidget(listagem);
    l->addWidget(conferencia);
    l->addWidget(marca);
    // Starting with the other option checked makes the click visible on both: one is turned on and
    // its sibling off.
    listagem->setChecked(true);
    f.show();
    QCoreApplication::processEvents();
    // The condition the test rests on. In a narrow button the middle could fall on the text, and a
    // click there would prove nothing.
    ASSERT_GT(conferencia->width(), 400);
    EXPECT_TRUE(driver.run(QStringLiteral("clica=RB_Conferencia")));
    EXPECT_TRUE(conferencia->isChecked());
    // Radio buttons with the same parent exclude each other, so this one is cleared by the click
    // on its sibling.
    EXPECT_FALSE(listagem->isChecked());
    EXPECT_TRUE(driver.run(QStringLiteral("clica=CK_Ativa")));
    EXPECT_TRUE(marca->isChecked());
    EXPECT_TRUE(reported.isEmpty()) << reported.join('\n').toStdString();
}

// Runs each bad step against a fresh form and compares the whole message. The steps share one
// form, yet none of them moves the record or changes a value, so their order does not matter.
TEST_F(DriverTest, FailedChecksAndStepsThatCannotRunNameWhatWentWrong) {
    ScriptedDialogs script;
    DialogServiceScope scope(script);
    TF_Conta f(q.get());
    f.show();
    // The text behind the 1&2 case: in an edit the '&' is an ordinary character, so "1&2" must not
    // pass for "12" as it would if accelerator marks were dropped. Setting the text from code does
    // not leave the control, so no exit handler is involved.
    f.E_Codigo->setText(QStringLiteral("12"));
    QCoreApplication::processEvents();
    // The expected text is compared in full, so rewording a driver message means changing it here
    // too. Checks on the grid read row 1, where the query stands after opening, which is why NOME
    // is found as Caixa.
    const struct {
        const char* step;
        bool runs; // a failed check runs (and counts); the others stop a script
        const char* message;
    } cases[] = {
        {"confere=L_Total=Total:5", true, "confere=L_Total: esperado 'Total:5', encontrado 'Total:4'"},
        {"confere=B_Exclui=enabled", true, "confere=B_Exclui: esperado 'enabled', encontrado 'disabled'"},
        {"confere=Grade=linhas=3", true, "confere=Grade: esperado '3', encontrado '4'"},
        {"confere=E_Codigo=1&2", true, "confere=E_Codigo: esperado '1&2', encontrado '12'"},
        {"confere=Grade.NOME=Itaú", true, "confere=Grade.NOME: esperado 'Itaú', encontrado 'Caixa'"},
        {"voar=alto", false, "Passo desconhecido no roteiro: 'voar=alto'."},
        {"clica=B_Nada", false, "'B_Nada' não está na janela ativa (F_Conta)."},
        {"clica=L_Total", false, "'L_Total' não é um botão nem um item de menu."},
        {"clica=B_Exclui", false, "O botão 'B_Exclui' está desabilitado."},
        {"digita=CB_Tipo=x", false, "A lista 'CB_Tipo' não aceita digitação (use escolhe=)."},
        {"escolhe=CB_Tipo=Misto", false, "'Misto' não é uma opção de 'CB_Tipo' (opções: Débito, &Crédito)."},
        {"digita=DT_Data=31/13/2024", false,
         "'31/13/2024' não é uma data válida para 'DT_Data' (dd/MM/yyyy)."},
        {"linha=Grade=9", false, "A grade 'Grade' não tem a linha 9 (tem 4)."},
        {"celula=Grade=1=XX=1", false, "A grade 'Grade' não tem a coluna 'XX'."},
        {"titulo=Grade=XX", false, "A grade 'Grade' não mostra a coluna 'XX'."},
        {"confere=Grade.XX=1", false, "A grade 'Grade' não tem o campo 'XX'."},
        {"tecla=Ctrl+Voar", false, "Passo inválido no roteiro: 'tecla=Ctrl+Voar' (tecla desconhecida)."},
        {"responde=Sim", false,
         "Passo inválido no roteiro: 'responde=Sim' (use o resultado do botão: 1 OK, 2 "
         "Cancelar, 6 Sim, 7 Não)."},
        {"linha=Grade=0", false,
         "Passo inválido no roteiro: 'linha=Grade=0' (use linha=GRADE=N, N a partir de 1)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        // Emptied for each case, so the comparison also proves that a step reports exactly one
        // message.
        reported.clear();
        EXPECT_EQ(driver.run(QString::fromUtf8(c.step)), c.runs);
        EXPECT_EQ(reported, QStringList{QString::fromUtf8(c.message)});
    }
    // The count grows by one for each case, whether run() returned true for a failed check or
    // false for a step that could not run. Clearing the reported list does not reset it.
    EXPECT_EQ(driver.failures(), int(std::size(cases)));

    // A read-only column or grid refuses the cell.
    f.Grade->setReadOnly(true);
    EXPECT_FALSE(driver.run(QStringLiteral("celula=Grade=1=NOME=x")));
    // The refusal comes before anything is written: the field of row 1 keeps its value.
    EXPECT_EQ(q->fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("Caixa"));
}

// A form opened modally through the Qt service, with buttons that open a question and close it.
class TF_Modal : public Form {
public:
    // Without Q_OBJECT the class has no meta-object of its own, so its class name reads as "Form"
    // wherever it is taken from there.
    TF_Modal() {
        setObjectName(QStringLiteral("F_Modal"));
        setCaption(QStringLiteral("Modal"));
        auto* l = new QVBoxLayout(this);
        E_Dentro = new Edit(this);
        E_Dentro->setObjectName(QStringLiteral("E_Dentro"));
        l->addWidget(E_Dentro);
        // The same string serves as caption and object name. The loop keeps no pointers, so the
        // connections below find the buttons again by name.
        for (const char* n : {"B_Pergunta", "B_OK"}) {
            auto* b = new QPushButton(QString::fromLatin1(n), this);
            b->setObjectName(QString::fromLatin1(n));
            l->addWidget(b);
        }
        connectGuarded(findChild<QPushButton*>(QStringLiteral("B_Pergunta")), &QPushButton::clicked, this,
                       [this] {
                           // Blocks inside the click handler until the question is answered, then
                           // keeps the result. The list thus holds one number per question, in the
                           // order they were asked.
                           respostas << MessageDlg(QStringLiteral("Gravar?"), MsgType::Confirmation,
                                                   mbYes | mbNo | mbCancel);
                       });
        connectGuarded(findChild<QPushButton*>(QStringLiteral("B_OK")), &QPushButton::clicked, this,
                       [this] { setModalResult(mrOk); });
    }
    Edit* E_Dentro;
    QList<int> respostas;
};

// The main window of the script tests. Its button runs a TF_Modal and then writes all that
// happened in it to L_Resultado, where a confere= step or the test can read it.
class TF_Principal : public Form {
public:
    TF_Principal() {
        setObjectName(QStringLiteral("F_Principal"));
        auto* l = new QVBoxLayout(this);
        auto* abre = new QPushButton(QStringLiteral("Abre"), this);
        abre->setObjectName(QStringLiteral("B_Abre"));
        l->addWidget(abre);
        L_Resultado = new QLabel(this);
        L_Resultado->setObjectName(QStringLiteral("L_Resultado"));
        l->addWidget(L_Resultado);
        connectGuarded(abre, &QPushButton::clicked, this, [this] {
            // A new form for each click, so text and answers from an earlier run never carry over.
            // It lives until the handler ends, which allows its fields to be read after
            // showModal() returns.
            TF_Modal m;
            const int r = m.showModal();
            // The result comes first, then the typed text, then the answers, joined by spaces: OK
            // with "abc" and the answers 7 and 2 gives "1 abc 7 2". A cancel with nothing typed
            // gives "2 ", where the trailing space comes from the empty text.
            QStringList s{QString::number(r), m.E_Dentro->text()};
            for (int x : m.respostas)
                s << QString::number(x);
            L_Resultado->setText(s.join(QLatin1Char(' ')));
        });
    }
    QLabel* L_Resultado;
};

// No scripted service is installed, so the windows and boxes are real and each one blocks in a
// nested event loop. The script has to go on from inside those loops, while the click that opened
// the window has not returned.
TEST_F(DriverTest, AScriptGoesOnInsideRealModalWindowsAndClosesWhatIsLeft) {
    TF_Principal f;
    f.show();
    QStringList pictures;
    driver.setPicture([&](QWidget* w) { pictures << w->objectName(); });
    driver.setStepDelay(20);
    // Made before start(), so the signal cannot be missed.
    QSignalSpy done(&driver, &ScriptDriver::finished);
    // Inside the modal form: type, a question answered No, one left unanswered (closed with its
    // escape button, Cancel), a picture, OK; then the result is checked on the main form.
    driver.start({QStringLiteral("clica=B_Abre"), QStringLiteral("digita=E_Dentro=abc"),
                  QStringLiteral("responde=7"), QStringLiteral("clica=B_Pergunta"),
                  QStringLiteral("clica=B_Pergunta"), QStringLiteral("foto"), QStringLiteral("clica=B_OK"),
                  QStringLiteral("confere=L_Resultado=1 abc 7 2"), QStringLiteral("clica=B_Abre")});
    waitFinished(done);
    // The signal's first argument is the number of failures. Zero also means that the check for "1
    // abc 7 2" held: responde=7 served the first question only, and the second was closed as
    // Cancel, 2.
    EXPECT_EQ(done[0][0].toInt(), 0) << driver.errors().join(QLatin1Char('\n')).toStdString();
    // The last step opens the modal form again with nothing left to do in it: closed as a cancel.
    EXPECT_EQ(f.L_Resultado->text(), QStringLiteral("2 "));
    // Five windows are pictured as they appear: the main form, the modal form, two message boxes,
    // and the modal form opened again by the last step. The foto step adds the F_Modal after the
    // boxes. Coming back to a window already seen adds nothing.
    EXPECT_EQ(pictures,
              (QStringList{"F_Principal", "F_Modal", "MessageBox", "MessageBox", "F_Modal", "F_Modal"}));
    // The window opened by the last step must not outlive the script.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// A form whose show handler lets the event loop run before it fills itself, as the browse
// screens do before they open their list.
class TF_Lento : public Form {
public:
    TF_Lento() {
        setObjectName(QStringLiteral("F_Lento"));
        L_Linhas = new QLabel(QStringLiteral("vazio"), this);
    }
    QLabel* L_Linhas;

protected:
    void FormShow() override {
        // As on a busy machine: the script's next step is due by the time the loop runs in here.
        QThread::msleep(60);
        // Lets due timers fire while the label still reads "vazio". A driver that took its picture
        // here would catch the form half filled.
        QCoreApplication::processEvents();
        L_Linhas->setText(QStringLiteral("4 linhas"));
    }
};

TEST_F(DriverTest, TheAutomaticPictureOfAFormWaitsForItsShowHandler) {
    QStringList vistos;
    driver.setPicture([&](QWidget* w) {
        // The class has no Q_OBJECT, so qobject_cast cannot be used with it; dynamic_cast does the
        // job and passes over any other window.
        if (auto* f = dynamic_cast<TF_Lento*>(w)) vistos << f->L_Linhas->text();
    });
    // Shorter than the 60 ms pause in the show handler, so a step falls due while the handler is
    // still running.
    driver.setStepDelay(20);
    QSignalSpy done(&driver, &ScriptDriver::finished);
    TF_Lento f;
    // Started before the form is shown, so that the script is already under way when the show
    // handler runs.
    driver.start({QStringLiteral("confere=L_Linhas=4 linhas")});
    f.show();
    waitFinished(done);
    // The comparison proves two things: the form was pictured once only, and not before its
    // handler had filled the label.
    EXPECT_EQ(vistos, QStringList{QStringLiteral("4 linhas")});
}

// The first step opens the modal form and the second names a control it does not have. That ends
// the script, so the click on B_OK is dropped and the driver has to close the open window itself
// for the first click to return.
TEST_F(DriverTest, AStepThatCannotRunStopsTheScriptAndTheModalWindowsClose) {
    TF_Principal f;
    f.show();
    driver.setStepDelay(20);
    QSignalSpy done(&driver, &ScriptDriver::finished);
    driver.start(
        {QStringLiteral("clica=B_Abre"), QStringLiteral("clica=B_Fantasma"), QStringLiteral("clica=B_OK")});
    waitFinished(done);
    // Only the step that could not run counts; closing the window it left open is not a failure.
    EXPECT_EQ(done[0][0].toInt(), 1);
    EXPECT_EQ(reported, QStringList{QStringLiteral("'B_Fantasma' não está na janela ativa (F_Modal).")});
    EXPECT_EQ(f.L_Resultado->text(), QStringLiteral("2 ")) << "closed as a cancel, B_OK never ran";
}

// Here the test calls run() directly instead of starting a timed script. The scripted service
// calls the lambda from within showModal(), so its steps run nested inside the outer clica=B_Abre,
// on the same driver.
TEST_F(DriverTest, TestsDriveFormsThatTheScriptedServiceRunsModally) {
    ScriptedDialogs script;
    DialogServiceScope scope(script);
    TF_Principal f;
    f.show();
    script.modal([this](Form& m) {
        // During the run the modal form takes the place of the main form as the window where names
        // are looked up.
        EXPECT_EQ(driver.activeWindow(), &m);
        EXPECT_TRUE(driver.run(QStringLiteral("digita=E_Dentro=abc")));
        // Queued before the click, since the question is asked and answered within the click
        // itself. The 6 is Yes and comes back as the last number in L_Resultado.
        EXPECT_TRUE(driver.run(QStringLiteral("responde=6")));
        EXPECT_TRUE(driver.run(QStringLiteral("clica=B_Pergunta")));
        EXPECT_TRUE(driver.run(QStringLiteral("clica=B_OK")));
        // The click on B_OK has already set the result, so the lambda has none of its own to give.
        return int(mrNone);
    });
    // Returns only after the modal form has closed and the label has been written, so the next
    // step can check it without waiting.
    EXPECT_TRUE(driver.run(QStringLiteral("clica=B_Abre")));
    EXPECT_TRUE(driver.run(QStringLiteral("confere=L_Resultado=1 abc 6")));
    EXPECT_EQ(driver.failures(), 0) << driver.errors().join(QLatin1Char('\n')).toStdString();
    // The class reads as Form, not TF_Modal, because TF_Modal does not declare Q_OBJECT. Adding
    // the macro would change this text.
    EXPECT_EQ(script.describeAll(), (QStringList{QStringLiteral("Modal F_Modal (Form)"),
                                                 QStringLiteral("Confirmation: Gravar? [Yes No Cancel]")}));
}

} // namespace
