// Data-aware controls over a query: the grid's rows, titles and current row (without disturbing the
// query's own scroll handler), and edits, check boxes, radio groups and date editors that show the
// current record and write back into it.
#include "common/bancos.h"
#include "qtenv.h"

#include "widgets/controls.h"
#include "widgets/datasource.h"
#include "widgets/dbcontrols.h"
#include "widgets/dbgrid.h"
#include "widgets/dialogs.h"
#include "widgets/scripteddialogs.h"
#include "widgets/toolkit.h"

#include "dataset/database.h"
#include "dataset/field.h"
#include "dataset/query.h"
#include "server/connection.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSignalSpy>

using namespace vorta::widgets;
namespace dataset = vorta::dataset;
namespace server = vorta::server;

namespace {

// Gives each test a three-row table, a query over it and a data source. The query is left closed,
// so a test can bind its controls first and watch what opening does to them.
class DataControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        conn = vorta::test::bancoDeTeste();
        db = std::make_unique<dataset::Database>();
        db->attach(conn.get());
        conn->execute(
            QStringLiteral("create table vorta.t_teste (id number, nome varchar2(30), ativo char(1), "
                           "valor number, data date)"));
        // Kept as text and converted when bound below. The second row has a negative amount and is
        // the one with ativo "N", which is why the tests step to it to see a control change.
        const char* rows[][4] = {
            {"1", "Banco do Brasil", "S", "1234.5"}, {"2", "Caixa", "N", "-10"}, {"3", "Itaú", "S", "0"}};
        for (auto& r : rows)
            conn->execute(
                QStringLiteral("insert into vorta.t_teste values (:i, :n, :a, :v, to_date('01/12/2025', "
                               "'dd/mm/yyyy'))"),
                {{QStringLiteral("i"), QString::fromUtf8(r[0]).toInt()},
                 {QStringLiteral("n"), QString::fromUtf8(r[1])},
                 {QStringLiteral("a"), QString::fromUtf8(r[2])},
                 {QStringLiteral("v"), QString::fromUtf8(r[3]).toDouble()}});
        q = std::make_unique<dataset::Query>(QStringLiteral("Q_Teste"));
        // The order by makes recNo() equal to the id: record 1 is Banco do Brasil, 2 is Caixa and
        // 3 is Itaú.
        q->sql() << QStringLiteral("select id, nome, ativo, valor, data from vorta.t_teste order by id");
        q->setCachedUpdates(true);
        // Stands for a form's own scroll handler; the count shows whether a control moved the
        // query behind its back.
        q->afterScroll = [this](dataset::Query&) { ++scrolls; };
        ds = new DataSource(&owner);
        ds->setDataSet(q.get());
    }
    // Detaches the source while the query is still alive. The controls are locals of the test
    // body, so they are already gone by now.
    void TearDown() override { ds->setDataSet(nullptr); }

    // Members are destroyed in reverse order, so the toolkit, declared first, outlasts the rest;
    // the query goes before the database, and the database before the connection it holds by raw
    // pointer.
    ToolkitScope toolkit;
    std::unique_ptr<server::Connection> conn;
    std::unique_ptr<dataset::Database> db;
    std::unique_ptr<dataset::Query> q;
    // Parent of ds, which is therefore deleted with it and needs no smart pointer.
    QObject owner;
    DataSource* ds;
    int scrolls = 0;
};

TEST_F(DataControlsTest, GridShowsTheRowsWithFormatsAndFollowsTheCurrentRecord) {
    DBGrid grid;
    GridColumn id, nome, valor;
    id.fieldName = QStringLiteral("ID");
    id.title = QStringLiteral("Código");
    nome.fieldName = QStringLiteral("NOME");
    nome.title = QStringLiteral("Nome");
    valor.fieldName = QStringLiteral("VALOR");
    valor.title = QStringLiteral("Valor");
    valor.alignment = Qt::AlignRight | Qt::AlignVCenter;
    grid.setColumns({id, nome, valor});
    grid.setDataSource(ds);
    q->open();
    // Set before events are processed, so the copy of the rows already carries the formatted text:
    // 1234.5 becomes "1.234,50" and -10 becomes "-10,00".
    q->fieldByName(QStringLiteral("VALOR")).setDisplayFormat(QStringLiteral("###,###,##0.00"));
    q->next();
    // Opening and next() may have counted scrolls of their own, so only the difference from here
    // on matters.
    const int scrollsBefore = scrolls;
    QCoreApplication::processEvents(); // the copy of the rows is taken here
    EXPECT_EQ(scrolls, scrollsBefore) << "reading the rows must not look like scrolling";
    EXPECT_EQ(q->recNo(), 2);

    ASSERT_EQ(grid.rowCountShown(), 3);
    EXPECT_EQ(grid.model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Código"));
    EXPECT_EQ(grid.cellText(0, 1), QStringLiteral("Banco do Brasil"));
    EXPECT_EQ(grid.cellText(0, 2), QStringLiteral("1.234,50"));
    EXPECT_EQ(grid.cellText(1, 2), QStringLiteral("-10,00"));
    // Grid rows count from 0 and recNo() from 1, so record 2 is row 1.
    EXPECT_EQ(grid.currentIndex().row(), 1);

    // The query moves: the grid follows; the grid moves: the query follows.
    q->last();
    // No events are processed in between: the current row must follow at once, unlike the copy of
    // the rows.
    EXPECT_EQ(grid.currentIndex().row(), 2);
    grid.setCurrentIndex(grid.model()->index(0, 1));
    EXPECT_EQ(q->recNo(), 1);

    QSignalSpy titles(&grid, &DBGrid::titleClicked);
    // Emits the header's signal directly in place of a mouse click; section 2 is the Valor column,
    // and the grid must pass that index on.
    emit grid.horizontalHeader()->sectionClicked(2);
    ASSERT_EQ(titles.size(), 1);
    EXPECT_EQ(titles[0][0].toInt(), 2);

    // An edit of the current record shows at once; closing empties the grid.
    q->edit();
    // The current record is 1 since the grid was moved to row 0 above, so the new name has to
    // appear in that row.
    q->fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("BB"));
    q->post();
    QCoreApplication::processEvents();
    EXPECT_EQ(grid.cellText(0, 1), QStringLiteral("BB"));
    q->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(grid.rowCountShown(), 0);
}

// With no setColumns() call the grid takes its columns from the query's five fields. The label is
// "NOME" although the SQL spells it in lower case.
TEST_F(DataControlsTest, GridWithoutColumnsShowsEveryFieldUnderItsLabel) {
    DBGrid grid;
    grid.setDataSource(ds);
    q->open();
    QCoreApplication::processEvents();
    EXPECT_EQ(grid.columnCount(), 5);
    EXPECT_EQ(grid.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("NOME"));
    EXPECT_EQ(grid.cellText(2, 1), QStringLiteral("Itaú"));
}

TEST_F(DataControlsTest, EditsShowTheCurrentRecordAndWriteBackInEditState) {
    DBEdit edit;
    edit.link()->setDataSource(ds);
    edit.link()->setFieldName(QStringLiteral("NOME"));
    DBCheckBox ativo;
    ativo.link()->setDataSource(ds);
    ativo.link()->setFieldName(QStringLiteral("ATIVO"));
    DBRadioGroup grupo;
    grupo.setItems({QStringLiteral("Ativo"), QStringLiteral("Inativo")});
    // Paired with the items by position: a field holding "S" selects index 0, Ativo, and "N"
    // selects index 1, Inativo.
    grupo.setValues({QStringLiteral("S"), QStringLiteral("N")});
    grupo.link()->setDataSource(ds);
    grupo.link()->setFieldName(QStringLiteral("ATIVO"));
    DBDateEdit data;
    data.link()->setDataSource(ds);
    data.link()->setFieldName(QStringLiteral("DATA"));

    EXPECT_EQ(edit.text(), QString()); // closed query
    q->open();
    EXPECT_EQ(edit.text(), QStringLiteral("Banco do Brasil"));
    EXPECT_TRUE(ativo.isChecked());
    EXPECT_EQ(grupo.itemIndex(), 0);
    EXPECT_EQ(data.value(), QDate(2025, 12, 1));
    q->next();
    EXPECT_EQ(edit.text(), QStringLiteral("Caixa"));
    EXPECT_FALSE(ativo.isChecked());
    EXPECT_EQ(grupo.itemIndex(), 1);

    // Typing puts the query in edit state and writes the field.
    edit.setText(QStringLiteral("Caixa Econômica"));
    // Qt's line edit clears the modified flag on setText(), so the test raises it again and emits
    // editingFinished to look like a user who typed and left the field.
    edit.setModified(true);
    emit edit.editingFinished();
    EXPECT_EQ(q->state(), dataset::DataSetState::Edit);
    EXPECT_EQ(q->fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("Caixa Econômica"));
    // The check box needs no closing signal: toggling it writes "S" straight into the field, and
    // the radio group bound to the same field moves with it.
    ativo.setChecked(true);
    EXPECT_EQ(q->fieldByName(QStringLiteral("ATIVO")).asString(), QStringLiteral("S"));
    EXPECT_EQ(grupo.itemIndex(), 0) << "the radio group shows the same field";
    data.clearValue();
    emit data.editingFinished();
    EXPECT_TRUE(q->fieldByName(QStringLiteral("DATA")).isNull());

    // Drops the name, the flag and the cleared date together; each control must return to the
    // stored value of record 2 without being touched.
    q->cancel();
    EXPECT_EQ(edit.text(), QStringLiteral("Caixa"));
    EXPECT_FALSE(ativo.isChecked());
    EXPECT_EQ(data.value(), QDate(2025, 12, 1));

    // Without auto-edit a browse record is not changed.
    ds->setAutoEdit(false);
    // The record is in browse state and its field holds "N", so the toggle must neither start an
    // edit nor stay visible: the box goes back to unchecked.
    ativo.setChecked(true);
    EXPECT_EQ(q->state(), dataset::DataSetState::Browse);
    EXPECT_EQ(q->fieldByName(QStringLiteral("ATIVO")).asString(), QStringLiteral("N"));
    EXPECT_FALSE(ativo.isChecked());
}

} // namespace

// What a clerk types that the field cannot take is refused in the clerk's words: the field is named
// by its title on the screen (a label whose buddy is the edit, the nearest label on its left, a
// title given to the control, the grid column's title), never by the dataset or column name; a
// Brazilian number is taken.
TEST_F(DataControlsTest, ATypedValueIsRefusedNamingTheFieldByItsTitle) {
    ScriptedDialogs script;
    // Routes message boxes to the script for the length of the test, so a refusal is recorded
    // instead of waiting for a click.
    DialogServiceScope scope(script);
    q->open();
    QWidget janela;
    auto* grade = new QGridLayout(&janela);
    auto* rotuloValor = new QLabel(QStringLiteral("&Valor do Lançamento:"), &janela);
    auto* valor = new DBEdit(&janela);
    // The title quoted in the message loses the label's accelerator mark and its closing colon:
    // "&Valor do Lançamento:" is reported as 'Valor do Lançamento'.
    rotuloValor->setBuddy(valor);
    auto* rotuloCodigo = new QLabel(QStringLiteral("Código"), &janela);
    auto* codigo = new DBEdit(&janela);
    auto* dia = new DBEdit(&janela);
    dia->setProperty("titulo", QStringLiteral("Dia do Vencimento"));
    grade->addWidget(rotuloValor, 0, 0);
    grade->addWidget(valor, 0, 1);
    grade->addWidget(rotuloCodigo, 1, 0);
    grade->addWidget(codigo, 1, 1);
    grade->addWidget(dia, 2, 1);
    // valor and dia share the VALOR field on purpose: their messages differ, which proves that the
    // title comes from the control and not from the field.
    for (auto [e, campo] : {std::pair{valor, "VALOR"}, std::pair{codigo, "ID"}, std::pair{dia, "VALOR"}}) {
        e->link()->setDataSource(ds);
        e->link()->setFieldName(QString::fromLatin1(campo));
    }
    // Showing the window makes the layout place the widgets, which gives "nearest label on its
    // left" a real position to work with.
    janela.show();
    DBGrid grid;
    grid.setColumns({GridColumn(QStringLiteral("VALOR"), QStringLiteral("Valor"), 80)});
    grid.setDataSource(ds);
    grid.setReadOnly(false);
    // Lets the grid take its copy of the rows, so that the cell at row 0 exists before the cases
    // write to it.
    QCoreApplication::processEvents();

    // One typed value: how it is entered, the text, and the exact message expected. An empty
    // message means the value must be accepted without any box.
    struct Caso {
        const char* nome;
        std::function<void(const QString&)> digita;
        const char* texto;
        const char* mensagem; // empty: taken
    };
    auto edita = [](DBEdit* e) {
        return [e](const QString& t) {
            e->setText(t);
            e->setModified(true);
            emit e->editingFinished();
        };
    };
    // Writes through the model with the edit role, the way a cell editor commits its text.
    auto celula = [&grid](const QString& t) {
        grid.model()->setData(grid.model()->index(0, 0), t, Qt::EditRole);
    };
    // The order counts: both accepted values go to VALOR of the first record, 1.234,56 and then
    // -0,5, so the last one is what the check after the loop finds.
    const Caso casos[] = {
        {"buddy", edita(valor), "12a,50",
         "'12a,50' não é um número válido para o campo 'Valor do Lançamento'."},
        {"left label", edita(codigo), "abc", "'abc' não é um número válido para o campo 'Código'."},
        {"title property", edita(dia), "1x", "'1x' não é um número válido para o campo 'Dia do Vencimento'."},
        {"grid column", celula, "1,2,3", "'1,2,3' não é um número válido para o campo 'Valor'."},
        {"brazilian number", edita(valor), "1.234,56", ""},
        {"grid brazilian number", celula, "-0,5", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Forgets the earlier boxes, so the size check counts just the ones this case raised.
        script.clear();
        c.digita(QString::fromUtf8(c.texto));
        if (*c.mensagem) {
            ASSERT_EQ(script.records.size(), 1);
            EXPECT_EQ(script.records[0].text, QString::fromUtf8(c.mensagem));
        } else {
            EXPECT_TRUE(script.records.isEmpty()) << script.describeAll().join('\n').toStdString();
        }
    }
    // "-0,5" was read with a decimal comma and reached the field as a number, not just as text in
    // the cell.
    EXPECT_DOUBLE_EQ(q->fieldByName(QStringLiteral("VALOR")).asFloat(), -0.5);
    // Ends the edit that the accepted values began, before the controls and the query are torn
    // down.
    q->cancel();
}
