// QueryModel: the rows of a DataSource's query as a Qt table model. Cells are read from the query's
// records when the view asks for them (nothing is copied), and rows are offered to the view in
// batches as it scrolls, so that a list of any length opens at once. Columns come from the query's
// fields or from column definitions; an editable model writes cells through the query's edit and
// post protocol.
#pragma once

#include "dataset/types.h"
#include "datasource.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QPointer>
#include <functional>

namespace vorta::dataset {
class Field;
class Query;
} // namespace vorta::dataset

namespace vorta::widgets {

// The field named so, blanks included ("  Descrição" is a title of its own), else the field that
// findField finds; null when none.
dataset::Field* campoDaGrade(const dataset::Query& q, const QString& nome);

struct GridColumn {
    GridColumn() = default;
    GridColumn(const QString& field, const QString& caption, int w = 0,
               Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter)
        : fieldName(field), title(caption), width(w), alignment(a) {}

    QString fieldName;
    QString title;
    int width = 0; // 0: the view's default
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    Qt::Alignment titleAlignment = Qt::AlignCenter;
    bool readOnly = false; // never edited, even in an editable grid
    bool visible = true;
    QString displayFormat; // numbers: replaces the field's display format when set
    // Shown as a check box, ticked when the value is 1; in an editable grid a click on the box or
    // Space writes 1 or 0 (a text editor never opens on it).
    bool checkBox = false;
};

class QueryModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The values of the record a cell belongs to, by field name (null for an unknown name).
    using RowReader = std::function<dataset::Value(const QString& fieldName)>;
    // Font colour of a cell; an invalid colour keeps the default.
    using CellColor = std::function<QColor(const QString& fieldName, const RowReader& row)>;

    explicit QueryModel(QObject* parent = nullptr);

    DataSource* dataSource() const { return source_; }
    void setDataSource(DataSource* s);
    // The query of the data source when it is open, else null.
    dataset::Query* activeQuery() const;

    // Without column definitions every field of the query is a column, under its display label,
    // numbers aligned to the right.
    void setColumns(const QList<GridColumn>& columns);
    QList<GridColumn> definedColumns() const { return defined_; }
    // The columns shown now.
    const QList<GridColumn>& columns() const { return columns_; }
    // Changes one column in place (title, read-only, format, ...) without re-reading the rows.
    void setColumn(int i, const GridColumn& c);
    int columnOfField(const QString& fieldName) const; // -1 when no column shows it
    QString fieldNameOf(int column) const;
    dataset::Field* fieldOf(int column) const;

    void setCellColor(CellColor f) { cellColor_ = std::move(f); }
    // Background of every second row (the 2nd, 4th, ...); an invalid colour turns it off.
    void setOddRowColor(const QColor& c);
    QColor oddRowColor() const { return oddRowColor_; }

    // Read-only models (the default) refuse every edit.
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool on);

    // Rows handed to the view per fetch.
    int fetchBatch() const { return batch_; }
    void setFetchBatch(int rows) { batch_ = qMax(1, rows); }
    // Makes rows up to `row` (from 0) available, when the query has them.
    void fetchUpTo(int row);
    // Records of the query (rows not fetched yet included).
    int recordCount() const;
    // Row of the query's current record (-1 without one).
    int currentRow() const { return currentRow_; }

    // The text of a cell's value, for any record of the query (fetched or not); a check-box column
    // gives its value's text although the view paints the box alone.
    QString displayText(int row, int column) const;
    dataset::Value value(int row, int column) const;

    // Re-reads rows and columns (for changes made without an event of the query).
    void refresh();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Moves the query to the row's record, puts it in edit state (when the data source allows)
    // and writes the field; errors go to the handler guard and leave the cell as it was. A check
    // state (Qt::CheckStateRole, check-box columns) writes 1 or 0 and posts the record at once,
    // unless it was already being edited: then the mark joins the pending change.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

signals:
    // The query's current record moved, or entered or left editing.
    void currentRecordChanged();

private:
    void dataSetChanged();
    void recordChanged();
    void buildColumns();
    QString textOf(const GridColumn& c, const dataset::Field* f, const dataset::Value& v) const;
    bool editable(const QModelIndex& index) const;

    QPointer<DataSource> source_;
    QList<GridColumn> defined_;
    QList<GridColumn> columns_;
    QList<int> fieldIndex_; // per column; -1 when the query has no such field
    CellColor cellColor_;
    QColor oddRowColor_{0xF4, 0xF4, 0xF4};
    bool readOnly_ = true;
    int batch_ = 256;
    int fetched_ = 0;
    int currentRow_ = -1;
    bool wasActive_ = false;
    // What the last reset saw, to tell a change of rows from a change of values.
    const dataset::Query* knownQuery_ = nullptr;
    int knownCount_ = 0;
    int knownFields_ = 0;
};

} // namespace vorta::widgets
