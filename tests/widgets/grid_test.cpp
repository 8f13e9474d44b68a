// The data grid over a real query: rows fetched on demand as the view scrolls, the current row and
// the query's record following each other, titles, the sort mark, shading and the colour hook read
// from the painted record, and editing cells (check boxes included) through the query's edit and
// post protocol.
#include "common/bancos.h"
#include "qtenv.h"

#include "widgets/controls.h"
#include "widgets/datasource.h"
#include "widgets/dbgrid.h"
#include "widgets/scripteddialogs.h"
#include "widgets/toolkit.h"

#include "dataset/database.h"
#include "dataset/field.h"
#include "dataset/query.h"
#include "dataset/updatesql.h"
#include "server/connection.h"

#include <QApplication>
#include <QFont>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

using namespace vorta::widgets;
namespace dataset = vorta::dataset;
namespace server = vorta::server;

namespace {

// Runs the grid against tables created on a real connection. Every test gets a fresh fixture that
// links connection, database, query, data source and grid in that order, and openMany,
// openAccounts or the test itself then supplies the SQL and opens the query. The tests push from
// one side, such as a key, a click, a model call or a query move, and check the effect on the
// other. Query records count from 1 and grid rows from 0, so record n is row n - 1 while no row is
// hidden. The dialogs go to the script, which records them and supplies file names.
class GridTest : public ::testing::Test {
protected:
    void SetUp() override {
        conn = vorta::test::bancoDeTeste();
        db = std::make_unique<dataset::Database>();
        // The database gets a bare pointer while the fixture keeps ownership, which is why conn is
        // declared before db: members die in reverse order, so the connection outlives its user.
        db->attach(conn.get());
        conn->execute(QStringLiteral("create table vorta.t_dig (d number)"));
        // Ten rows are enough: openMany joins this table with itself four times, which gives 10 *
        // 10 * 10 * 10 = 10,000 records without 10,000 inserts.
        for (int d = 0; d < 10; ++d)
            conn->execute(QStringLiteral("insert into vorta.t_dig values (:d)"), {{QStringLiteral("d"), d}});
        conn->execute(QStringLiteral("create table vorta.t_conta (id number primary key, nome varchar2(30), "
                                     "saldo number)"));
        const char* names[] = {"Caixa", "Banco do Brasil", "Itaú", "Bradesco"};
        // Each balance serves a check: the negative one triggers the colour hook, 1234.5 is large
        // enough to need a thousands separator, and 0 must still print its decimals. Changing one
        // means changing the expected texts below.
        const double saldos[] = {100, -25.5, 0, 1234.5};
        for (int i = 0; i < 4; ++i)
            conn->execute(QStringLiteral("insert into vorta.t_conta values (:i, :n, :s)"),
                          {{QStringLiteral("i"), i + 1},
                           {QStringLiteral("n"), QString::fromUtf8(names[i])},
                           {QStringLiteral("s"), saldos[i]}});
        q = std::make_unique<dataset::Query>(QStringLiteral("Q_Grade"));
        // Counts every scroll the query reports, the ones caused by opening included, so a test
        // has to compare with a count taken earlier and not with zero.
        q->afterScroll = [this](dataset::Query&) { ++scrolls; };
        ds = std::make_unique<DataSource>();
        ds->setDataSet(q.get());
        grid.setDataSource(ds.get());
        grid.resize(400, 300);
    }
    // Unhooks the query while query, data source and grid are all still alive, before the members
    // start to be destroyed.
    void TearDown() override { ds->setDataSet(nullptr); }

    // 10,000 numbered rows.
    void openMany() {
        // The four digits build each number from 0 to 9999 exactly once and the order is
        // ascending, so row r shows the value r: digits 7, 0, 0, 0 give 7000, which is record 7001
        // and row 7000. The text is appended to the query's SQL, so a query used before must have
        // its lines cleared first.
        q->sql() << QStringLiteral("select a.d * 1000 + b.d * 100 + c.d * 10 + e.d n from vorta.t_dig a, "
                                   "vorta.t_dig b, vorta.t_dig c, vorta.t_dig e order by 1");
        q->open();
    }
    // Opens the four accounts with cached updates: a post stays in the query's cache and the table
    // changes only when the updates are applied. Appends to the SQL, as openMany does.
    void openAccounts() {
        q->sql() << QStringLiteral("select id, nome, saldo from vorta.t_conta order by id");
        q->setCachedUpdates(true);
        // Only an update statement is supplied, so this setup serves for applying edits; the test
        // that inserts and deletes stops at the cache.
        upd.setModifySql({QStringLiteral("update vorta.t_conta set nome = :nome, saldo = :saldo where id = "
                                         ":old_id")});
        q->setUpdateObject(&upd);
        q->open();
    }
    // Reads the table straight through the connection, past the query and its cache, so it shows
    // what was really written. Numbers appear in plain form, with a decimal point and no grouping,
    // such as "BB=-25.5".
    QStringList stored() {
        QStringList l;
        for (const auto& r :
             conn->execute(QStringLiteral("select nome, saldo from vorta.t_conta order by id")).rows)
            l << r[0].toString() + QLatin1Char('=') + r[1].toString();
        return l;
    }

    ToolkitScope toolkit;
    ScriptedDialogs script;
    // Needs script to exist already, so it must stay declared after it.
    DialogServiceScope scope{script};
    std::unique_ptr<server::Connection> conn;
    std::unique_ptr<dataset::Database> db;
    std::unique_ptr<dataset::Query> q;
    std::unique_ptr<DataSource> ds;
    dataset::UpdateSql upd;
    // Declared after the data source, the query and the toolkit scope, so it is destroyed before
    // all three.
    DBGrid grid;
    int scrolls = 0;
};

// Compares two counts: recordCount is the size of the whole result, rowCountShown what the model
// has taken in so far. Batch sizes come from fetchBatch, so the test holds for any batch small
// enough to leave rows unfetched where it expects some.
TEST_F(GridTest, RowsAreFetchedAsTheViewNeedsThemWithoutMovingTheQuery) {
    openMany();
    grid.show();
    // Taken after opening and showing, so that only scrolls caused by painting and reading cells
    // would make a difference.
    const int scrollsBefore = scrolls;
    QCoreApplication::processEvents();
    (void)grid.grab(); // paints the first rows
    EXPECT_EQ(grid.recordCount(), 10000);
    EXPECT_EQ(grid.rowCountShown(), grid.queryModel()->fetchBatch()) << "opening reads one batch only";
    EXPECT_EQ(grid.cellText(9999, 0), QStringLiteral("9999")) << "any record can be read, fetched or not";
    EXPECT_EQ(scrolls, scrollsBefore) << "reading rows must not look like scrolling";
    EXPECT_EQ(q->recNo(), 1);

    // Scrolling to the end of what was fetched brings the next batch.
    QScrollBar* bar = grid.verticalScrollBar();
    // The bar spans only the rows the view knows about, so its maximum is the end of the first
    // batch and not record 10,000.
    bar->setValue(bar->maximum());
    QCoreApplication::processEvents();
    EXPECT_EQ(grid.rowCountShown(), 2 * grid.queryModel()->fetchBatch());

    // The query jumps far ahead: the grid fetches up to it and shows it as current.
    q->setRecNo(7001);
    // The lower bound says the current record is among the rows, the upper one that the jump did
    // not pull in the whole result. The exact count depends on the batch size and is left open.
    EXPECT_GE(grid.rowCountShown(), 7001);
    EXPECT_LT(grid.rowCountShown(), 10000);
    EXPECT_EQ(grid.currentIndex().row(), 7000);
    EXPECT_EQ(grid.currentText(QStringLiteral("N")), QStringLiteral("7000"));
    // Going to the last record forces the remaining rows in, after which the model must report
    // that nothing is left to fetch.
    q->last();
    EXPECT_EQ(grid.rowCountShown(), 10000);
    EXPECT_FALSE(grid.queryModel()->canFetchMore(QModelIndex()));

    // Opening again starts over from the first batch.
    q->close();
    // Closing has to drop the rows at once; otherwise the check after reopening could pass on rows
    // kept from before.
    EXPECT_EQ(grid.rowCountShown(), 0);
    q->open();
    EXPECT_EQ(grid.rowCountShown(), grid.queryModel()->fetchBatch());
    EXPECT_EQ(grid.currentIndex().row(), 0);
}

// Reads most of the appearance from the model's roles instead of from pixels. No columns are set,
// so the grid takes fields and titles from the query: column 0 is ID, 1 is NOME and 2 is SALDO.
TEST_F(GridTest, CurrentRowTitlesSortMarkShadingAndColourHook) {
    openAccounts();
    q->fieldByName(QStringLiteral("SALDO")).setDisplayFormat(QStringLiteral("###,###,##0.00"));
    // The hook sees the values of the record painted, not of the current one.
    grid.setCellColor([](const QString& field, const QueryModel::RowReader& row) {
        // The name cell is coloured by a different field of the same record, which is why the hook
        // is given a row reader and not just the cell's own value.
        if (field == QLatin1String("NOME") && row(QStringLiteral("SALDO")).toDouble() < 0)
            return QColor(Qt::red);
        // An invalid colour means no opinion: the model then returns no foreground at all, as
        // checked for row 0, whose balance is 100.
        return QColor();
    });
    grid.show();
    QCoreApplication::processEvents();
    QAbstractItemModel* m = grid.model();
    EXPECT_EQ(m->headerData(2, Qt::Horizontal).toString(), QStringLiteral("SALDO"));
    // The pattern uses a comma for groups and a point for decimals, while the output follows
    // Brazilian usage: 1234.5 becomes 1.234,50.
    EXPECT_EQ(grid.cellText(3, 2), QStringLiteral("1.234,50"));
    // Row 1 is Banco do Brasil with -25.5, the one negative balance. The current record is still
    // the first, with 100, so a hook reading the current record would leave this cell uncoloured.
    EXPECT_EQ(m->data(m->index(1, 1), Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    EXPECT_FALSE(m->data(m->index(0, 1), Qt::ForegroundRole).isValid());
    // Shading alternates: row 0 has no background of its own and row 1 gets the light grey.
    EXPECT_FALSE(m->data(m->index(0, 0), Qt::BackgroundRole).isValid());
    EXPECT_EQ(m->data(m->index(1, 0), Qt::BackgroundRole).value<QColor>(), QColor(0xF4, 0xF4, 0xF4));
    EXPECT_EQ(m->data(m->index(2, 2), Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));

    // Both ways, with the record indicator on the current row.
    q->setRecNo(3);
    EXPECT_EQ(grid.currentIndex().row(), 2);
    // The marker sits in the vertical header of the current row alone; row 0, current until the
    // move, must have lost it.
    EXPECT_EQ(m->headerData(2, Qt::Vertical).toString(), QStringLiteral("\u25BA"));
    EXPECT_EQ(m->headerData(0, Qt::Vertical).toString(), QString());
    // The other direction: selecting a cell in row 1 has to take the query to record 2.
    grid.setCurrentIndex(m->index(1, 1));
    EXPECT_EQ(q->recNo(), 2);
    // The field is asked for in lower case here and in upper case elsewhere, so the lookup must
    // ignore case.
    EXPECT_EQ(grid.currentText(QStringLiteral("nome")), QStringLiteral("Banco do Brasil"));
    // goToRow counts from 0: row 3 is the account with ID 4. Row 4 lies past the end, so the call
    // reports false.
    EXPECT_TRUE(grid.goToRow(3));
    EXPECT_EQ(q->fieldByName(QStringLiteral("ID")).asInteger(), 4);
    EXPECT_FALSE(grid.goToRow(4));

    // A title click only reports; the mark moves when the form says so, and survives a reopen.
    QSignalSpy fields(&grid, &DBGrid::titleFieldClicked);
    const QHeaderView* header = grid.horizontalHeader();
    // A point a few pixels inside the second title, NOME, and halfway down; close enough to the
    // left edge to be inside the section whatever its width, yet off the border.
    const QPoint title(header->sectionViewportPosition(1) + 5, header->height() / 2);
    QTest::mouseClick(grid.horizontalHeader()->viewport(), Qt::LeftButton, {}, title);
    ASSERT_EQ(fields.size(), 1);
    EXPECT_EQ(fields[0][0].toString(), QStringLiteral("NOME"));
    EXPECT_FALSE(header->isSortIndicatorShown());
    grid.setSortField(QStringLiteral("NOME"));
    q->close();
    q->open();
    EXPECT_TRUE(header->isSortIndicatorShown());
    EXPECT_EQ(header->sortIndicatorSection(), 1);
    QTest::mouseClick(grid.horizontalHeader()->viewport(), Qt::LeftButton, {}, title);
    // Qt's header reverses the order by itself when a marked title is clicked. The first click
    // could not show that, as no mark was visible then, so the title is clicked a second time.
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::AscendingOrder) << "the header must not flip the mark itself";
}

// Walks one record through the whole protocol: a typed value puts the query in edit, a row change
// posts it into the cache, and applying writes it to the table. The steps build on each other, so
// the expected states depend on their order.
TEST_F(GridTest, TypedCellsWriteThroughTheQueryAndPostWhenTheRowChanges) {
    openAccounts();
    // Titles differ from the field names on purpose, so the refusal message below can prove that
    // it uses the title.
    GridColumn id{QStringLiteral("ID"), QStringLiteral("Código")};
    id.readOnly = true;
    GridColumn nome{QStringLiteral("NOME"), QStringLiteral("Nome")};
    GridColumn saldo{QStringLiteral("SALDO"), QStringLiteral("Saldo")};
    grid.setColumns({id, nome, saldo});
    grid.setReadOnly(false);
    grid.show();
    // Keys reach an editor only if the window is active and the grid has the focus; without this
    // the editor could not be found through focusWidget.
    QApplication::setActiveWindow(&grid);
    grid.setFocus();
    QCoreApplication::processEvents();
    QAbstractItemModel* m = grid.model();
    EXPECT_FALSE(m->flags(m->index(1, 0)) & Qt::ItemIsEditable);
    EXPECT_TRUE(m->flags(m->index(1, 1)) & Qt::ItemIsEditable);

    // F2 on a cell of the second row, type, Enter: the query is on that record, in edit.
    grid.setCurrentIndex(m->index(1, 1));
    QTest::keyClick(&grid, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    // Selecting the old text first makes the typing replace it; otherwise the result would depend
    // on where the cursor starts.
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("BB"));
    QTest::keyClick(editor, Qt::Key_Return);
    // Enter hands the value to the field but does not post: the record stays in edit until the row
    // changes.
    EXPECT_EQ(q->state(), dataset::DataSetState::Edit);
    EXPECT_EQ(q->recNo(), 2);
    EXPECT_EQ(grid.cellText(1, 1), QStringLiteral("BB"));
    // The row header shows the state of the current record as well as its position: "I" while it
    // is edited, "*" for a new one and the triangle when browsing.
    EXPECT_EQ(m->headerData(1, Qt::Vertical).toString(), QStringLiteral("I"));

    // A text that is no number is refused naming the column by its title; the field keeps its value.
    EXPECT_FALSE(m->setData(m->index(1, 2), QStringLiteral("abc")));
    ASSERT_EQ(script.records.size(), 1);
    EXPECT_TRUE(script.records[0].text.contains(QStringLiteral("'Saldo'")))
        << script.records[0].text.toStdString();
    // The failed conversion must not clear or zero the field, and the balance is still the one
    // inserted in SetUp.
    EXPECT_EQ(q->fieldByName(QStringLiteral("SALDO")).asFloat(), -25.5);
    EXPECT_FALSE(m->setData(m->index(1, 0), QStringLiteral("9"))) << "read-only column";

    // Moving to another row posts the record into the cache, without resetting the rows under the
    // view that is handling the move; applying writes it.
    QSignalSpy resets(m, &QAbstractItemModel::modelReset);
    // Row 1 is still in edit, so this single call must post record 2 and then move to record 3. A
    // model reset in between would invalidate the indexes the view is using for the move.
    grid.setCurrentIndex(m->index(2, 1));
    EXPECT_EQ(resets.size(), 0);
    EXPECT_EQ(q->state(), dataset::DataSetState::Browse);
    EXPECT_EQ(q->recNo(), 3);
    EXPECT_TRUE(q->updatesPending());
    // The text is read with the same conventions as the display: the point groups and the comma
    // separates decimals, so 1.000,25 is stored as 1000.25.
    EXPECT_TRUE(m->setData(m->index(3, 2), QStringLiteral("1.000,25")));
    EXPECT_EQ(q->recNo(), 4) << "editing a cell moves the query to its record";
    // The test does not post the last change itself, yet 1000.25 is expected in the table below,
    // so applying has to take in the record still being edited.
    q->applyUpdates();
    q->commitUpdates();
    EXPECT_EQ(stored(), (QStringList{"Caixa=100", "BB=-25.5", "Itaú=0", "Bradesco=1000.25"}));

    // Enter outside an editor moves to the next column, from the last back to the first.
    grid.setCurrentIndex(m->index(2, 1));
    QList<int> columns;
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(&grid, Qt::Key_Return);
        columns << grid.selectedColumn();
    }
    // Starts in column 1, so three presses go to 2, wrap to 0 and come back to 1. The record check
    // after it shows that wrapping does not step to the next row.
    EXPECT_EQ(columns, (QList<int>{2, 0, 1}));
    EXPECT_EQ(q->recNo(), 3);

    // A read-only grid refuses everything.
    grid.setReadOnly(true);
    // NOME is an editable column, so this refusal comes from the grid's own setting, and the query
    // must not have been put in edit by the attempt.
    EXPECT_FALSE(m->setData(m->index(0, 1), QStringLiteral("X")));
    EXPECT_EQ(q->state(), dataset::DataSetState::Browse);
}

// Both halves change the number of rows from the query's side, and the grid has to keep its rows
// and the records in step. Nothing is applied, so the table itself stays as it was.
TEST_F(GridTest, AppendingByTheGridAndDeletedRowsOfTheCache) {
    openAccounts();
    grid.setReadOnly(false);
    grid.setAllowAppend(true);
    grid.show();
    QCoreApplication::processEvents();
    // Down adds a record only from the last row; anywhere else it would simply move.
    q->last();
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(q->state(), dataset::DataSetState::Insert);
    // Four accounts plus the new record, which takes row 4 and becomes current.
    EXPECT_EQ(grid.rowCountShown(), 5);
    EXPECT_EQ(grid.currentIndex().row(), 4);
    EXPECT_EQ(grid.model()->headerData(4, Qt::Vertical).toString(), QStringLiteral("*"));
    // Escape abandons the untouched new record, and its row must vanish with it.
    QTest::keyClick(&grid, Qt::Key_Escape);
    EXPECT_EQ(q->state(), dataset::DataSetState::Browse);
    EXPECT_EQ(grid.rowCountShown(), 4);

    q->setRecNo(2);
    q->remove(); // marked in the cache: the rows after it move up
    EXPECT_EQ(grid.rowCountShown(), 3);
    // Record 2 was Banco do Brasil; with it gone, Itaú moves from row 2 to row 1 and becomes
    // current.
    EXPECT_EQ(grid.cellText(1, 1), QStringLiteral("Itaú"));
    EXPECT_EQ(grid.currentIndex().row(), 1);
    // Row 2 now stands for Bradesco, formerly row 3. Selecting it proves that the mapping from row
    // to record skips the deleted one in this direction too.
    grid.setCurrentIndex(grid.model()->index(2, 1));
    EXPECT_EQ(q->fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("Bradesco"));
}

// Unlike typed text, a mark is posted at once when the record was not being edited. The test
// follows a click, the space key, a mark within an open edit and finally a read-only grid.
TEST_F(GridTest, CheckBoxColumnsAreMarkedByClickAndSpaceThroughTheQuery) {
    // SEL is computed by the select and is no column of the table. The marks therefore live in the
    // query's cache only, and the test never applies them.
    q->sql() << QStringLiteral("select id, nome, case when id = 2 then 1 else 0 end sel from vorta.t_conta "
                               "order by id");
    q->setCachedUpdates(true);
    q->setUpdateObject(&upd);
    q->open();
    GridColumn sel{QStringLiteral("SEL"), QStringLiteral("Sel"), 40};
    sel.checkBox = true;
    grid.setColumns({sel, GridColumn{QStringLiteral("NOME"), QStringLiteral("Nome"), 150}});
    grid.setReadOnly(false);
    grid.show();
    QApplication::setActiveWindow(&grid);
    grid.setFocus();
    QCoreApplication::processEvents();
    QAbstractItemModel* m = grid.model();
    // Collects the state of the boxes from top to bottom, so that each check covers all rows and
    // would notice a mark landing on the wrong record.
    auto marcas = [&] {
        QList<int> l;
        for (int r = 0; r < m->rowCount(); ++r)
            l << m->data(m->index(r, 0), Qt::CheckStateRole).toInt();
        return l;
    };
    // The box alone is painted; the value's text stays readable for checks and scripts.
    EXPECT_FALSE(m->data(m->index(1, 0), Qt::DisplayRole).isValid());
    // The display role is empty so that no "1" is drawn beside the box, but cellText still returns
    // the value.
    EXPECT_EQ(grid.cellText(1, 0), QStringLiteral("1"));
    EXPECT_EQ(marcas(), (QList<int>{Qt::Unchecked, Qt::Checked, Qt::Unchecked, Qt::Unchecked}));
    EXPECT_TRUE(m->flags(m->index(0, 0)) & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(m->flags(m->index(0, 0)) & Qt::ItemIsEditable) << "no text editor on a box";
    EXPECT_FALSE(m->flags(m->index(0, 1)) & Qt::ItemIsUserCheckable);

    // A click on the box of the first row marks it and posts the record into the cache.
    QStyleOptionViewItem opt;
    // Asks the style where it draws the box instead of assuming a position. The cell's rectangle
    // and the check indicator feature must be set first, since the answer is computed from them,
    // in viewport coordinates.
    opt.initFrom(grid.viewport());
    opt.rect = grid.visualRect(m->index(0, 0));
    opt.features = QStyleOptionViewItem::HasCheckIndicator;
    const QRect caixa = grid.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, &grid);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, caixa.center());
    EXPECT_EQ(q->recNo(), 1);
    // Back in browse straight after the click, with an update pending: the mark was posted without
    // a row change.
    EXPECT_EQ(q->state(), dataset::DataSetState::Browse);
    EXPECT_EQ(q->fieldByName(QStringLiteral("SEL")).asInteger(), 1);
    EXPECT_TRUE(q->updatesPending());

    // Space on the second row's box clears it.
    grid.setCurrentIndex(m->index(1, 0));
    QTest::keyClick(&grid, Qt::Key_Space);
    EXPECT_EQ(q->recNo(), 2);
    EXPECT_EQ(q->state(), dataset::DataSetState::Browse);
    // Row 0 keeps the mark from the click, while row 1, checked by the query itself, is now clear.
    EXPECT_EQ(marcas(), (QList<int>{Qt::Checked, Qt::Unchecked, Qt::Unchecked, Qt::Unchecked}));

    // A mark made while the record has a typed change pending joins that change: cancelling the
    // edit takes both back.
    EXPECT_TRUE(m->setData(m->index(2, 1), QStringLiteral("Outro")));
    // The typed name already has the record in edit, so the mark must not post it; posting here
    // would leave cancel with nothing to undo.
    EXPECT_TRUE(m->setData(m->index(2, 0), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(q->state(), dataset::DataSetState::Edit);
    q->cancel();
    // Only row 2 is rolled back. The marks on rows 0 and 1 were posted earlier and survive the
    // cancel.
    EXPECT_EQ(marcas(), (QList<int>{Qt::Checked, Qt::Unchecked, Qt::Unchecked, Qt::Unchecked}));
    EXPECT_EQ(grid.cellText(2, 1), QStringLiteral("Itaú"));

    // A read-only grid shows the boxes but changes none.
    grid.setReadOnly(true);
    EXPECT_FALSE(m->flags(m->index(3, 0)) & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(m->setData(m->index(3, 0), Qt::Checked, Qt::CheckStateRole));
    grid.setCurrentIndex(m->index(3, 0));
    // Space goes through the grid's key handling, a different way in from the direct setData
    // above, so both are tried.
    QTest::keyClick(&grid, Qt::Key_Space);
    EXPECT_EQ(marcas(), (QList<int>{Qt::Checked, Qt::Unchecked, Qt::Unchecked, Qt::Unchecked}));
    EXPECT_EQ(q->state(), dataset::DataSetState::Browse);
}

} // namespace

namespace {

// Splits a file into lines and fields. The first three bytes are dropped unread, before decoding,
// so the file must begin with a three-byte mark: without one, "Conta" would come back as "ta".
// Quoting is not handled, so it suits values without semicolons or line breaks. A file that cannot
// be opened gives an empty list, which fails the caller's comparison.
QList<QStringList> linhasCsv(const QString& arquivo) {
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QList<QStringList> r;
    for (const QString& l :
         QString::fromUtf8(f.readAll().mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        r << l.split(QLatin1Char(';'));
    return r;
}

} // namespace

// Exports twice: a few formatted columns first, to check the content, then a result only partly
// fetched, to check that no record is missed.
TEST_F(GridTest, ExportWritesTheShownColumnsOfEveryRecordFetchedOrNot) {
    QTemporaryDir dir;
    openAccounts();
    GridColumn id(QStringLiteral("ID"), QStringLiteral("Id"));
    // The hidden column must be absent from both the title line and the data.
    id.visible = false;
    GridColumn saldo(QStringLiteral("SALDO"), QStringLiteral("Saldo"));
    saldo.displayFormat = QStringLiteral("###,###,##0.00");
    grid.setColumns({id, {QStringLiteral("NOME"), QStringLiteral("Conta")}, saldo});
    // The action's name is built from the grid's, so the grid has to be named before the action is
    // asked for.
    grid.setObjectName(QStringLiteral("Grade"));
    ASSERT_EQ(grid.acaoExportar()->objectName(), QStringLiteral("Grade_Exporta"));
    // Queues the answer to the file dialog, so it must come before the trigger that opens it.
    script.file(dir.filePath(QStringLiteral("contas.csv")));
    grid.acaoExportar()->trigger();
    // The decimals follow the column's format but the grouping is left out: the pattern gives
    // 1.234,50 on screen, while the file holds 1234,50.
    EXPECT_EQ(linhasCsv(dir.filePath(QStringLiteral("contas.csv"))),
              (QList<QStringList>{{"Conta", "Saldo"},
                                  {"Caixa", "100,00"},
                                  {"Banco do Brasil", "-25,50"},
                                  {"Itaú", "0,00"},
                                  {"Bradesco", "1234,50"}}));

    q->close();
    // openMany appends its select, so the old text has to go first. The columns are cleared as
    // well, since they name fields the new query does not have.
    q->sql().setLines({});
    grid.setColumns({});
    openMany();
    // Guards the purpose of the second half: were all rows fetched already, the export would prove
    // nothing about the unfetched ones.
    ASSERT_LT(grid.rowCountShown(), 10000);
    script.file(dir.filePath(QStringLiteral("muitas.csv")));
    grid.acaoExportar()->trigger();
    const QList<QStringList> l = linhasCsv(dir.filePath(QStringLiteral("muitas.csv")));
    // One title line plus 10,000 records, so record n is at index n: l[1] holds 0 and l[10000]
    // holds 9999. It must be an assertion that stops, as those indexes are read next.
    ASSERT_EQ(l.size(), 10001);
    EXPECT_EQ(l[1], QStringList{QStringLiteral("0")});
    EXPECT_EQ(l[10000], QStringList{QStringLiteral("9999")});
    EXPECT_EQ(q->recNo(), 1) << "the query stays on its record";
    EXPECT_FALSE(script.anyUnexpected());
}

// Builds a form with its own grid, without data, because the fixture's grid has no parent form.
// The menu request is raised by emitting the signal, so no real right click is needed.
TEST_F(GridTest, TheFormsPopupMenuOverAGridOffersItsExport) {
    QWidget form;
    auto* layout = new QVBoxLayout(&form);
    auto* grade = new DBGrid(&form);
    layout->addWidget(grade);
    auto* menu = new QMenu(&form);
    QAction* novo = menu->addAction(QStringLiteral("&Novo"));
    attachPopupMenu(&form, menu, &form);
    form.resize(300, 200);
    form.show();
    // The positions mapped below make sense only once the window is on screen and laid out.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // The request carries a position in the form's coordinates, so the grid's centre is converted
    // by way of the screen.
    const QPoint sobre =
        form.mapFromGlobal(grade->viewport()->mapToGlobal(grade->viewport()->rect().center()));
    emit form.customContextMenuRequested(sobre);
    auto* aberto = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(aberto);
    // The popup over the grid combines both sources: the form's own entry and the grid's export.
    EXPECT_TRUE(aberto->actions().contains(novo));
    EXPECT_TRUE(aberto->actions().contains(grade->acaoExportar()));
    // Has to be closed before the next request, or activePopupWidget could still return this one.
    aberto->close();
    // Away from the grid: the form's menu as it is.
    emit form.customContextMenuRequested(QPoint(-1, -1));
    aberto = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(aberto);
    EXPECT_EQ(aberto, menu);
    // The form's menu must not have kept the export action from the first popup.
    EXPECT_FALSE(aberto->actions().contains(grade->acaoExportar()));
    aberto->close();
}

TEST_F(GridTest, ColumnWidthsGrowWithALargerFont) {
    // Widths are given for the 9-point font; at 125 % every value that fitted must still fit.
    struct Caso {
        double pontos;
        int largura; // at least
    };
    // 11.25 is 9 * 1.25, so 80 becomes 100. At 7 points plain scaling would give about 62, but the
    // given width is the minimum and stays 80. The extra pixel accepted below leaves room for
    // rounding.
    for (const Caso& c : {Caso{9.0, 80}, Caso{11.25, 100}, Caso{7.0, 80}}) {
        SCOPED_TRACE(c.pontos);
        DBGrid grade;
        QFont fonte = grade.font();
        fonte.setPointSizeF(c.pontos);
        // The font is set before the columns, so that their widths are worked out from it.
        grade.setFont(fonte);
        grade.setColumns({GridColumn(QStringLiteral("DATA"), QStringLiteral("Data"), 80)});
        EXPECT_GE(grade.columnWidth(0), c.largura);
        EXPECT_LE(grade.columnWidth(0), c.largura + 1);
    }
}
