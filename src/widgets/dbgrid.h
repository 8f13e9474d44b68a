// DBGrid: a read-only grid over the rows of a DataSource's query, with column definitions (field,
// title, width, alignment), a title-click signal, a per-cell font colour hook and a selected column.
// The grid keeps a copy of the rows, taken when control is back in the event loop after the data
// changed; the current row follows the query's current record and a click moves the query.
#pragma once

#include "dataset/types.h"
#include "datasource.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QPointer>
#include <QTableView>
#include <functional>

namespace vorta::widgets {

class DataSource;

struct GridColumn {
    QString fieldName;
    QString title;
    int width = 0; // 0: as the header needs
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    Qt::Alignment titleAlignment = Qt::AlignCenter;
    bool readOnly = true;
    bool visible = true;
};

class DBGrid;

class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GridModel(DBGrid* grid);
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;

    struct Row {
        QStringList texts;            // per grid column
        QList<dataset::Value> values; // per field of the query
    };
    void setRows(QList<Row> rows, QStringList fieldNames);
    void updateRow(int row, Row r);
    const QList<Row>& rows() const { return rows_; }
    QStringList fieldNames() const { return fieldNames_; }
    void columnsChanged();

private:
    DBGrid* grid_;
    QList<Row> rows_;
    QStringList fieldNames_;
};

class DBGrid : public QTableView {
    Q_OBJECT
public:
    // Font colour of a cell from the row's values by field name; invalid colour: the default.
    using CellColor = std::function<QColor(const QString& fieldName,
                                           const std::function<dataset::Value(const QString&)>& row)>;

    explicit DBGrid(QWidget* parent = nullptr);

    DataSource* dataSource() const { return source_; }
    void setDataSource(DataSource* s);

    // Without columns the grid shows every field of the query under its display label.
    void setColumns(const QList<GridColumn>& columns);
    QList<GridColumn> columns() const;
    GridColumn& column(int i) { return columns_[i]; }
    int columnCount() const;
    void setCellColor(CellColor f) { cellColor_ = std::move(f); }

    // The selected column; Enter moves it one to the right and from the last back to the first.
    int selectedColumn() const;
    void setSelectedColumn(int c);
    void selectNextColumn();

    // Copies the rows again now (normally done when control is back in the event loop).
    void reload();
    // Number of rows shown.
    int rowCountShown() const { return model_->rowCount(); }
    QString cellText(int row, int column) const;

signals:
    // A click on a column title (the column's index).
    void titleClicked(int column);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    friend class GridModel;
    void scheduleReload();
    void syncCurrentRow();
    QList<GridColumn> effectiveColumns() const;
    GridModel::Row readCurrentRow() const;

    QPointer<DataSource> source_;
    QList<GridColumn> columns_;
    GridModel* model_;
    CellColor cellColor_;
    bool reloadPending_ = false;
    bool syncing_ = false;
    int selectedColumn_ = 0;
};

} // namespace vorta::widgets
