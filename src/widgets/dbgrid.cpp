// The data grid.
#include "dbgrid.h"

#include "datasource.h"
#include "exportagrade.h"
#include "guard.h"
#include "toolkit.h"
#include "translation.h"

#include "dataset/field.h"
#include "dataset/query.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QTimer>

namespace vorta::widgets {

using dataset::DataSetState;
using dataset::Query;

// Shows a query's records in a table and keeps the view's current row and the query's current
// record in step. A cell chosen by the user reaches currentChanged(), which moves the query; a
// move of the query comes back through the model to syncCurrentRow(), which moves the cell.
// syncing_ marks moves made by the grid itself, so they are not sent to the query again. Rows
// count from 0 and record numbers from 1. Column widths, hidden columns and the sort mark belong
// to the view, so they are applied again whenever the model is reset.
DBGrid::DBGrid(QWidget* parent) : QTableView(parent), model_(new QueryModel(this)) {
    setModel(model_);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Matches the read-only default; setReadOnly() changes the triggers later.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    const int rowHeight = fontMetrics().height() + 6;
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(rowHeight);
    verticalHeader()->setMinimumSectionSize(rowHeight);
    verticalHeader()->setFixedWidth(14);
    verticalHeader()->setSectionsClickable(false);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        // The header flips its own mark on a click; the mark only changes when the form says so.
        showSortMark();
        emit titleClicked(section);
        emit titleFieldClicked(model_->fieldNameOf(section));
    });
    // A reset makes the header rebuild its sections, which loses widths and hidden flags, so they
    // are set again from the column definitions.
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        applyColumnLayout();
        showSortMark();
    });
    connect(model_, &QueryModel::currentRecordChanged, this, &DBGrid::syncCurrentRow);
    // A title in another language may be longer than the column the form gave it.
    connect(model_, &QAbstractItemModel::headerDataChanged, this,
            [this](Qt::Orientation o, int first, int last) {
                if (o != Qt::Horizontal) return;
                const QList<GridColumn>& cols = model_->columns();
                // Columns are only widened here, so one the user has made wider keeps its width.
                // The range is clipped to the defined columns.
                for (int i = qMax(first, 0); i <= last && i < cols.size(); ++i)
                    if (cols[i].width > 0 && columnWidth(i) < columnWidthFor(cols[i]))
                        setColumnWidth(i, columnWidthFor(cols[i]));
            });

    exportar_ = new QAction(QStringLiteral("E&xportar..."), this);
    exportar_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
    // The shortcut works only while the grid itself has focus, so several grids in one window do
    // not compete for it.
    exportar_->setShortcutContext(Qt::WidgetShortcut);
    addAction(exportar_);
    // The grid usually gets its name after construction, so the action's name follows the signal:
    // a grid named "lista" gives "lista_Exporta".
    connect(this, &QObject::objectNameChanged, exportar_,
            [this](const QString& nome) { exportar_->setObjectName(nome + QStringLiteral("_Exporta")); });
    connectGuarded(exportar_, &QAction::triggered, this, [this] {
        QWidget* janela = window();
        exportaGrade(*this, janela ? janela->windowTitle() : objectName());
    });
}

void DBGrid::contextMenuEvent(QContextMenuEvent* event) {
    // A form that has a popup menu of its own shows it, with this entry added (attachPopupMenu).
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (w->contextMenuPolicy() == Qt::CustomContextMenu) {
            // An ignored event goes on to the parent, and so reaches the ancestor that shows the
            // menu.
            event->ignore();
            return;
        }
        // The window's own policy has been tested by now; the search does not go on into the
        // window that owns it.
        if (w->isWindow()) break;
    }
    QMenu menu(this);
    menu.addAction(exportar_);
    menu.exec(event->globalPos());
}

void DBGrid::setDataSource(DataSource* s) {
    model_->setDataSource(s);
}

void DBGrid::setColumns(const QList<GridColumn>& columns) {
    model_->setColumns(columns);
    // Puts the current cell back on the query's record in case the change of columns lost it.
    syncCurrentRow();
}

int DBGrid::columnWidthFor(const GridColumn& c) const {
    // The forms give widths for the desktop's usual 9-point font; a larger font (a screen at 125 %)
    // widens them in proportion, so that what fitted still fits.
    constexpr double kPontosDasLarguras = 9.0;
    const double pontos = font().pointSizeF();
    // A font sized in pixels reports -1 points and is not scaled, and a font below 9 points does
    // not narrow the column. At 11.25 points the scale is 1.25, so a width of 80 becomes 100.
    const double escala = pontos > 0 ? qMax(1.0, pontos / kPontosDasLarguras) : 1.0;
    // A title is never cut, whatever the font: the column is at least as wide as its title.
    const int titulo =
        horizontalHeader()->fontMetrics().horizontalAdvance(translateText(c.title).trimmed()) + 16;
    return qMax(qRound(c.width * escala), titulo);
}

void DBGrid::setColumn(int i, const GridColumn& c) {
    model_->setColumn(i, c);
    if (i < 0 || i >= columnCount()) return;
    // A width of 0 or less means none was given, and the column keeps the one it has.
    if (c.width > 0) setColumnWidth(i, columnWidthFor(c));
    setColumnHidden(i, !c.visible);
}

void DBGrid::applyColumnLayout() {
    const QList<GridColumn>& cols = model_->columns();
    for (int i = 0; i < cols.size(); ++i) {
        if (cols[i].width > 0) setColumnWidth(i, columnWidthFor(cols[i]));
        setColumnHidden(i, !cols[i].visible);
    }
}

// The model decides which cells can be edited and the triggers decide what opens an editor, so
// both must change together.
void DBGrid::setReadOnly(bool on) {
    model_->setReadOnly(on);
    setEditTriggers(on ? QAbstractItemView::NoEditTriggers
                       : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed);
}

// The current cell decides when there is one; the remembered column serves a grid without rows,
// which cannot have a current cell.
int DBGrid::selectedColumn() const {
    return currentIndex().isValid() ? currentIndex().column() : selectedColumn_;
}

void DBGrid::setSelectedColumn(int c) {
    if (c < 0 || c >= columnCount()) return;
    const int previous = selectedColumn();
    selectedColumn_ = c;
    if (model_->rowCount() == 0) {
        if (previous != c) emit selectedColumnChanged(previous, c);
        return;
    }
    // Without a current cell the query's record gives the row, or row 0 when there is no current
    // record.
    const int row = currentIndex().isValid() ? currentIndex().row() : qMax(model_->currentRow(), 0);
    // Only the column is meant to change, so currentChanged() must not move the query.
    syncing_ = true;
    setCurrentIndex(model_->index(row, c));
    syncing_ = false;
}

void DBGrid::selectNextColumn() {
    const int n = columnCount();
    if (n == 0) return;
    int c = selectedColumn() + 1;
    // Hidden columns are skipped.
    for (int k = 0; k < n; ++k, ++c) {
        if (c >= n) c = 0;
        if (!isColumnHidden(c)) break;
    }
    setSelectedColumn(c);
}

void DBGrid::enterKey(const QKeyEvent* event) {
    // The same key event moves the column once, even if this is called twice for it; a null event
    // is not filtered.
    if (event && event == enterMoved_) return;
    selectNextColumn();
    // The pointer serves only to recognise the event and must not be dereferenced. It is cleared
    // soon because a later event may get the same address.
    enterMoved_ = event;
    // The same key reaches the grid within this round of the event loop, or never.
    QTimer::singleShot(0, this, [this] { enterMoved_ = nullptr; });
}

void DBGrid::setSortField(const QString& fieldName) {
    sortField_ = fieldName;
    showSortMark();
}

void DBGrid::showSortMark() {
    // A field that no column shows gives -1, which hides the mark; the field name is kept, so the
    // mark can return after the columns change.
    const int c = sortField_.isEmpty() ? -1 : model_->columnOfField(sortField_);
    horizontalHeader()->setSortIndicatorShown(c >= 0);
    horizontalHeader()->setSortIndicator(c, Qt::AscendingOrder);
}

void DBGrid::reload() {
    model_->refresh();
}

QString DBGrid::currentText(const QString& fieldName) const {
    const int row = model_->currentRow();
    if (row < 0) return QString();
    const int c = model_->columnOfField(fieldName);
    if (c >= 0) return model_->displayText(row, c);
    // A field of the query that no column shows.
    Query* q = model_->activeQuery();
    const dataset::Field* f = q ? campoDaGrade(*q, fieldName) : nullptr;
    return f ? f->displayText() : QString();
}

bool DBGrid::goToRow(int row) {
    Query* q = model_->activeQuery();
    if (!q || row < 0 || row >= q->recordCount()) return false;
    // Rows are handed to the view on demand, so the target row must be fetched before it can
    // become current.
    model_->fetchUpTo(row);
    return guarded(this, [&] {
        // Record numbers start at 1: row 4 is record 5.
        if (q->recNo() != row + 1) q->setRecNo(row + 1);
    });
}

void DBGrid::syncCurrentRow() {
    const int row = model_->currentRow();
    // A record whose row has not been fetched has no cell to select yet, so the current cell
    // stays.
    if (row < 0 || row >= model_->rowCount() || columnCount() == 0) return;
    // The remembered column may lie beyond the end after the columns were reduced.
    const int column = qBound(0, selectedColumn(), columnCount() - 1);
    if (currentIndex().row() == row && currentIndex().column() == column) return;
    // Keeps currentChanged() from answering a move that came from the query with another move of
    // the query.
    syncing_ = true;
    setCurrentIndex(model_->index(row, column));
    syncing_ = false;
}

void DBGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (!current.isValid()) return;
    if (current.column() != selectedColumn_ || !previous.isValid()) {
        const int before = previous.isValid() ? previous.column() : selectedColumn_;
        selectedColumn_ = current.column();
        if (before != selectedColumn_) emit selectedColumnChanged(before, selectedColumn_);
    }
    // Ends the circle between view and query: a change made by the grid, or one that stays on the
    // query's record, needs no move.
    if (syncing_ || current.row() == model_->currentRow()) return;
    Query* q = model_->activeQuery();
    if (!q) return;
    const int record = current.row() + 1;
    // A refused move (the edited record did not post) puts the grid back on the query's record.
    if (!guarded(this, [&] { q->setRecNo(record); }))
        QTimer::singleShot(0, this, [this] {
            // Runs from the event loop, after the view has finished the change this call is part
            // of.
            syncing_ = false;
            syncCurrentRow();
        });
}

void DBGrid::keyPressEvent(QKeyEvent* event) {
    // Enter on the numeric keypad carries the keypad modifier, which must not make it count as a
    // modified key.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && mods == Qt::NoModifier) {
        // Already moved by the form's Enter navigation for this very key: only forget it.
        if (event == enterMoved_)
            enterMoved_ = nullptr;
        else
            selectNextColumn();
        event->accept();
        return;
    }
    Query* q = model_->activeQuery();
    if (q && !readOnly() && mods == Qt::NoModifier) {
        // A record already being inserted is excluded, so pressing Down repeatedly does not append
        // one new record after another.
        if (event->key() == Qt::Key_Down && allowAppend_ && model_->currentRow() == q->recordCount() - 1 &&
            q->state() != DataSetState::Insert) {
            guarded(this, [&] { q->append(); });
            event->accept();
            return;
        }
        // Escape drops the record's pending changes only when there are some; otherwise the table
        // view handles it.
        if (event->key() == Qt::Key_Escape &&
            (q->state() == DataSetState::Edit || q->state() == DataSetState::Insert)) {
            guarded(this, [&] { q->cancel(); });
            event->accept();
            return;
        }
    }
    QTableView::keyPressEvent(event);
}

void DBGrid::paintEvent(QPaintEvent* event) {
    // The view paints first, as the text would otherwise be covered by its background.
    QTableView::paintEvent(event);
    if (model_->rowCount() > 0) return;
    QPainter p(viewport());
    p.setPen(palette().color(QPalette::Disabled, QPalette::Text));
    p.drawText(viewport()->rect().adjusted(0, 8, 0, 0), Qt::AlignHCenter | Qt::AlignTop,
               toolkitText(QStringLiteral("GradeSemDados")));
}

// With a parent other than the grid this object can outlive it; grid_ is a QPointer, so it then
// becomes null and the accessors return empty results.
GridTableView::GridTableView(DBGrid* grid, QObject* parent) : QObject(parent ? parent : grid), grid_(grid) {}

} // namespace vorta::widgets
