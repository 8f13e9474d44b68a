// DBGrid: the data grid over a DataSource's query (a QueryModel): column definitions (field,
// title, width, alignment, display format, read-only), a record indicator, shading of every second
// row, a title click that reports the column (the form re-sorts through the server and may show the
// sort mark), a per-cell font colour hook, a selected column that Enter moves, and editing that
// writes through the query. The current row and the query's current record follow each other.
#pragma once

#include "dataset/types.h"
#include "querymodel.h"

#include <QHash>
#include <QPointer>
#include <QTableView>
#include <functional>

namespace vorta::widgets {

class DataSource;

class DBGrid : public QTableView {
    Q_OBJECT
public:
    using CellColor = QueryModel::CellColor;

    explicit DBGrid(QWidget* parent = nullptr);

    DataSource* dataSource() const { return model_->dataSource(); }
    void setDataSource(DataSource* s);
    QueryModel* queryModel() const { return model_; }

    // Without columns the grid shows every field of the query under its display label.
    void setColumns(const QList<GridColumn>& columns);
    // The columns shown now (the defined ones, or one per field).
    QList<GridColumn> columns() const { return model_->columns(); }
    const GridColumn& column(int i) const { return model_->columns().at(i); }
    // Changes one defined column (title, read-only, width, ...).
    void setColumn(int i, const GridColumn& c);
    int columnCount() const { return int(model_->columns().size()); }
    int columnOfField(const QString& fieldName) const { return model_->columnOfField(fieldName); }
    void setCellColor(CellColor f) { model_->setCellColor(std::move(f)); }
    void setOddRowColor(const QColor& c) { model_->setOddRowColor(c); }

    // Read-only grids (the default) edit nothing; an editable grid edits the columns that are not
    // read-only, on a query with cached updates, typing or F2 starting the edit.
    bool readOnly() const { return model_->readOnly(); }
    void setReadOnly(bool on);
    // Down on the last row appends a record (editable grids only).
    bool allowAppend() const { return allowAppend_; }
    void setAllowAppend(bool on) { allowAppend_ = on; }

    // The selected column; Enter moves it one to the right and from the last back to the first.
    int selectedColumn() const;
    void setSelectedColumn(int c);
    void selectNextColumn();
    QString selectedFieldName() const { return model_->fieldNameOf(selectedColumn()); }
    // Enter navigation calls this for a key it passes on to the grid, which then does not move a
    // second time for the same key.
    void enterKey(const QKeyEvent* event);

    // The sort mark shown on the title of a field (empty: none). The grid does not sort itself.
    QString sortField() const { return sortField_; }
    void setSortField(const QString& fieldName);

    // A cell editor is open.
    bool isEditing() const { return state() == EditingState; }

    // Re-reads rows and columns now (after a change made without an event of the query).
    void reload();
    // Rows handed to the view so far (fetched on demand) and records of the query.
    int rowCountShown() const { return model_->rowCount(); }
    int recordCount() const { return model_->recordCount(); }
    // Text of a cell of any record, fetched or not.
    QString cellText(int row, int column) const { return model_->displayText(row, column); }
    // Text of the current record in a field's column.
    QString currentText(const QString& fieldName) const;
    // Makes record `row` (from 0) current, moving the query; false when refused or out of range.
    bool goToRow(int row);

signals:
    // A click on a column title (the column's index, and the field it shows).
    void titleClicked(int column);
    void titleFieldClicked(const QString& fieldName);
    // The selected column changed (previous may be -1).
    void selectedColumnChanged(int previous, int current);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    int columnWidthFor(const GridColumn& c) const;
    void syncCurrentRow();
    void applyColumnLayout();
    void showSortMark();

    QueryModel* model_;
    bool syncing_ = false;
    int selectedColumn_ = 0;
    bool allowAppend_ = false;
    QString sortField_;
    const QKeyEvent* enterMoved_ = nullptr;
};

// A table view of the grid toolkit, as screens built on it name it: the data grid that shows it, whose
// columns and data source are the view's. Printing lists a view like a grid.
class GridTableView : public QObject {
    Q_OBJECT
public:
    explicit GridTableView(DBGrid* grid, QObject* parent = nullptr);

    DBGrid* grid() const { return grid_; }
    DataSource* dataSource() const { return grid_ ? grid_->dataSource() : nullptr; }
    // The grid's columns, in order, hidden ones included (GridColumn::visible tells).
    QList<GridColumn> columns() const { return grid_ ? grid_->columns() : QList<GridColumn>(); }

private:
    QPointer<DBGrid> grid_;
};

// A banded table view: the columns of its grid grouped under captioned bands.
class GridBandedTableView : public GridTableView {
    Q_OBJECT
public:
    struct Band {
        QString caption;
        bool visible = true;
    };

    using GridTableView::GridTableView;

    QList<Band> bands() const { return bands_; }
    void setBands(const QList<Band>& bands) { bands_ = bands; }
    // Band (index into bands()) of a grid column; -1 when the column belongs to none.
    int columnBand(int column) const { return bandOf_.value(column, -1); }
    void setColumnBand(int column, int band) { bandOf_[column] = band; }

private:
    QList<Band> bands_;
    QHash<int, int> bandOf_;
};

} // namespace vorta::widgets
