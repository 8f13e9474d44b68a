// The data grid and its model.
#include "dbgrid.h"

#include "datasource.h"
#include "guard.h"
#include "toolkit.h"

#include "dataset/field.h"
#include "dataset/query.h"

#include <QHeaderView>
#include <QPainter>
#include <QTimer>

namespace vorta::widgets {

using dataset::Query;
using dataset::Value;

GridModel::GridModel(DBGrid* grid) : QAbstractTableModel(grid), grid_(grid) {}

int GridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : grid_->columnCount();
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows_.size()) return {};
    const QList<GridColumn> cols = grid_->effectiveColumns();
    if (index.column() >= cols.size()) return {};
    const GridColumn& c = cols[index.column()];
    const Row& r = rows_[index.row()];
    switch (role) {
    case Qt::DisplayRole:
        return index.column() < r.texts.size() ? r.texts[index.column()] : QString();
    case Qt::TextAlignmentRole:
        return int(c.alignment);
    case Qt::ForegroundRole:
        if (grid_->cellColor_) {
            auto value = [&](const QString& name) {
                const qsizetype i = fieldNames_.indexOf(name.toUpper());
                return i >= 0 && i < r.values.size() ? r.values[i] : Value();
            };
            const QColor color = grid_->cellColor_(c.fieldName, value);
            if (color.isValid()) return color;
        }
        return {};
    default:
        return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation o, int role) const {
    if (o != Qt::Horizontal) return QAbstractTableModel::headerData(section, o, role);
    const QList<GridColumn> cols = grid_->effectiveColumns();
    if (section < 0 || section >= cols.size()) return {};
    if (role == Qt::DisplayRole) return cols[section].title;
    if (role == Qt::TextAlignmentRole) return int(cols[section].titleAlignment);
    return {};
}

void GridModel::setRows(QList<Row> rows, QStringList fieldNames) {
    beginResetModel();
    rows_ = std::move(rows);
    fieldNames_ = std::move(fieldNames);
    endResetModel();
}

void GridModel::updateRow(int row, Row r) {
    if (row < 0 || row >= rows_.size()) return;
    rows_[row] = std::move(r);
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void GridModel::columnsChanged() {
    beginResetModel();
    endResetModel();
}

DBGrid::DBGrid(QWidget* parent) : QTableView(parent), model_(new GridModel(this)) {
    setModel(model_);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->setVisible(false);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &DBGrid::titleClicked);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current, const QModelIndex& previous) {
                if (syncing_ || !current.isValid() || current.row() == previous.row()) return;
                Query* q = source_ ? source_->dataSet() : nullptr;
                if (!q || !q->active()) return;
                const int rec = current.row() + 1;
                if (q->recNo() != rec) guarded(this, [&] { q->setRecNo(rec); });
            });
}

void DBGrid::setDataSource(DataSource* s) {
    if (source_) disconnect(source_, nullptr, this, nullptr);
    source_ = s;
    if (s) {
        connect(s, &DataSource::dataSetChanged, this, &DBGrid::scheduleReload);
        connect(s, &DataSource::recordChanged, this, [this] {
            Query* q = source_ ? source_->dataSet() : nullptr;
            if (q && q->hasCurrentRecord()) {
                const int row = q->recNo() - 1;
                if (row < model_->rowCount())
                    model_->updateRow(row, readCurrentRow());
                else
                    scheduleReload();
            }
            syncCurrentRow();
        });
    }
    reload();
}

void DBGrid::setColumns(const QList<GridColumn>& columns) {
    columns_ = columns;
    model_->columnsChanged();
    for (int i = 0; i < columns_.size(); ++i) {
        if (columns_[i].width > 0) setColumnWidth(i, columns_[i].width);
        setColumnHidden(i, !columns_[i].visible);
    }
    reload();
}

QList<GridColumn> DBGrid::columns() const {
    return columns_;
}

QList<GridColumn> DBGrid::effectiveColumns() const {
    if (!columns_.isEmpty()) return columns_;
    QList<GridColumn> l;
    Query* q = source_ ? source_->dataSet() : nullptr;
    if (q && q->active())
        for (dataset::Field* f : q->fields()) {
            GridColumn c;
            c.fieldName = f->fieldName();
            c.title = f->displayLabel();
            if (f->dataType() == dataset::FieldType::Float || f->dataType() == dataset::FieldType::Integer)
                c.alignment = Qt::AlignRight | Qt::AlignVCenter;
            l.append(c);
        }
    return l;
}

int DBGrid::columnCount() const {
    return int(effectiveColumns().size());
}

int DBGrid::selectedColumn() const {
    return currentIndex().isValid() ? currentIndex().column() : selectedColumn_;
}

void DBGrid::setSelectedColumn(int c) {
    if (c < 0 || c >= columnCount()) return;
    selectedColumn_ = c;
    if (model_->rowCount() == 0) return;
    syncing_ = true;
    setCurrentIndex(model_->index(currentIndex().isValid() ? currentIndex().row() : 0, c));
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

GridModel::Row DBGrid::readCurrentRow() const {
    GridModel::Row r;
    Query* q = source_ ? source_->dataSet() : nullptr;
    if (!q || !q->hasCurrentRecord()) return r;
    for (const GridColumn& c : effectiveColumns()) {
        dataset::Field* f = q->findField(c.fieldName);
        r.texts << (f ? f->displayText() : QString());
    }
    for (int i = 0; i < q->fieldCount(); ++i)
        r.values << q->field(i).value();
    return r;
}

void DBGrid::scheduleReload() {
    if (reloadPending_) return;
    reloadPending_ = true;
    QTimer::singleShot(0, this, [this] {
        if (reloadPending_) guarded(this, [this] { reload(); });
    });
}

void DBGrid::reload() {
    reloadPending_ = false;
    QList<GridModel::Row> rows;
    QStringList names;
    Query* q = source_ ? source_->dataSet() : nullptr;
    if (q && q->active()) {
        for (int i = 0; i < q->fieldCount(); ++i)
            names << q->field(i).fieldName().toUpper();
        if (q->state() != dataset::DataSetState::Browse) {
            // Moving would post or cancel the record being edited: keep the rows, renew the current.
            rows = model_->rows();
            const int row = q->recNo() - 1;
            if (row >= 0 && row < rows.size()) rows[row] = readCurrentRow();
        } else if (!q->isEmpty()) {
            // Walk the rows without letting the query's scroll handler see it, then go back.
            Query::Event scroll = std::exchange(q->afterScroll, {});
            const int saved = q->recNo();
            const bool wasEof = q->eof(), wasBof = q->bof();
            try {
                for (q->first(); !q->eof(); q->next())
                    rows.append(readCurrentRow());
                if (saved > 0) q->setRecNo(saved);
                if (saved == 1 && wasBof) q->first();
                if (wasEof) q->next();
            } catch (...) {
                q->afterScroll = std::move(scroll);
                throw;
            }
            q->afterScroll = std::move(scroll);
        }
    }
    const int column = selectedColumn();
    model_->setRows(std::move(rows), std::move(names));
    for (int i = 0; i < columns_.size(); ++i)
        if (columns_[i].width > 0) setColumnWidth(i, columns_[i].width);
    syncCurrentRow();
    if (model_->rowCount() > 0 && column < columnCount()) {
        syncing_ = true;
        setCurrentIndex(model_->index(currentIndex().isValid() ? currentIndex().row() : 0, column));
        syncing_ = false;
    }
    viewport()->update();
}

void DBGrid::syncCurrentRow() {
    Query* q = source_ ? source_->dataSet() : nullptr;
    if (!q || !q->hasCurrentRecord() || model_->rowCount() == 0) return;
    const int row = q->recNo() - 1;
    if (row < 0 || row >= model_->rowCount()) return;
    syncing_ = true;
    setCurrentIndex(model_->index(row, selectedColumn()));
    syncing_ = false;
}

void DBGrid::paintEvent(QPaintEvent* event) {
    QTableView::paintEvent(event);
    if (model_->rowCount() > 0) return;
    QPainter p(viewport());
    p.setPen(palette().color(QPalette::Disabled, QPalette::Text));
    p.drawText(viewport()->rect().adjusted(0, 8, 0, 0), Qt::AlignHCenter | Qt::AlignTop,
               toolkitText(QStringLiteral("GradeSemDados")));
}

QString DBGrid::cellText(int row, int column) const {
    return model_->data(model_->index(row, column), Qt::DisplayRole).toString();
}

} // namespace vorta::widgets
