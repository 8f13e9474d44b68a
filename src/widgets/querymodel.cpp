// The table model over a query.
#include "querymodel.h"

#include "datasource.h"
#include "dbcontrols.h"
#include "guard.h"
#include "toolkit.h"
#include "translation.h"

#include "dataset/field.h"
#include "dataset/format.h"
#include "dataset/query.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QSet>

namespace vorta::widgets {

using dataset::DataSetState;
using dataset::Field;
using dataset::FieldType;
using dataset::Query;
using dataset::Value;

// Presents the records of an open query to Qt views as table rows, reading each cell from the
// query when it is asked for. The data source's signals drive it: dataSetChanged chooses between a
// repaint and a full reset, while recordChanged repaints the row left and the row reached. Both
// keep fetched_ and currentRow_ in step with the query, and buildColumns fills columns_ and
// fieldIndex_ in parallel for all cell access. Rows count from 0 and records from 1, so row 4 is
// record 5. Edits come back through setData, which relies on flags and editable to refuse what may
// not be written.
Field* campoDaGrade(const Query& q, const QString& nome) {
    for (Field* f : q.fields())
        if (f->fieldName().compare(nome, Qt::CaseInsensitive) == 0) return f;
    return q.findField(nome);
}

namespace {

// Decides the right alignment of columns built from fields; a column definition brings its own
// alignment.
bool isNumber(FieldType t) {
    return t == FieldType::Float || t == FieldType::Integer;
}

// A check-box cell is ticked by the value 1 (a number, or its text).
bool marcado(const Value& v) {
    // Null is unticked. A number ticks when it equals 1, while a text must read exactly "1" once
    // trimmed: " 1 " ticks, "1.0" does not.
    if (v.isNull()) return false;
    if (v.isNumber()) return v.toDouble() == 1;
    return v.toString().trimmed() == QLatin1String("1");
}

} // namespace

QueryModel::QueryModel(QObject* parent) : QAbstractTableModel(parent) {}

void QueryModel::setDataSource(DataSource* s) {
    // Drops all connections from the old source to this model, the destroyed handler included, so
    // setting the same source again does not make each signal arrive twice.
    if (source_) disconnect(source_, nullptr, this, nullptr);
    source_ = s;
    if (s) {
        connect(s, &DataSource::dataSetChanged, this, &QueryModel::dataSetChanged);
        connect(s, &DataSource::recordChanged, this, &QueryModel::recordChanged);
        // QPointer is already null when destroyed is emitted, so activeQuery finds nothing here
        // and dataSetChanged empties the model.
        connect(s, &QObject::destroyed, this, [this] {
            wasActive_ = false;
            knownQuery_ = nullptr;
            dataSetChanged();
        });
    }
    // Forgetting the known query rules out the repaint path of dataSetChanged, so a new source
    // always causes a reset.
    wasActive_ = false;
    knownQuery_ = nullptr;
    dataSetChanged();
}

// A query that is closed counts as no query, so callers have one null case to handle.
Query* QueryModel::activeQuery() const {
    Query* q = source_ ? source_->dataSet() : nullptr;
    return q && q->active() ? q : nullptr;
}

// The number of columns may change, which a view accepts only inside a reset. The rows fetched so
// far are kept.
void QueryModel::setColumns(const QList<GridColumn>& columns) {
    beginResetModel();
    defined_ = columns;
    buildColumns();
    endResetModel();
}

// Must run inside a model reset, as it does in both callers. Definitions keep their columns even
// while no query is open; without definitions a closed query leaves the model with no columns.
void QueryModel::buildColumns() {
    Query* q = activeQuery();
    columns_.clear();
    fieldIndex_.clear();
    if (!defined_.isEmpty()) {
        columns_ = defined_;
        for (const GridColumn& c : std::as_const(columns_)) {
            const Field* f = q ? campoDaGrade(*q, c.fieldName) : nullptr;
            // One entry per column, in the same order. For definitions NOME and X over a query
            // with the fields CODIGO, NOME this gives 1 and -1; the -1 column stays visible with
            // empty cells.
            fieldIndex_ << (f ? f->index() : -1);
        }
        return;
    }
    if (!q) return;
    for (Field* f : q->fields()) {
        GridColumn c;
        c.fieldName = f->fieldName();
        c.title = f->displayLabel();
        if (isNumber(f->dataType())) c.alignment = Qt::AlignRight | Qt::AlignVCenter;
        columns_ << c;
        fieldIndex_ << f->index();
    }
}

void QueryModel::setColumn(int i, const GridColumn& c) {
    if (i < 0 || i >= columns_.size()) return;
    // Columns that came from the fields become definitions at the first change. Otherwise the next
    // reset would build them from the fields again and lose it.
    if (defined_.isEmpty()) defined_ = columns_;
    defined_[i] = c;
    columns_[i] = c;
    const Query* q = activeQuery();
    const Field* f = q ? campoDaGrade(*q, c.fieldName) : nullptr;
    // The new definition may name another field, so the index is looked up again.
    fieldIndex_[i] = f ? f->index() : -1;
    emit headerDataChanged(Qt::Horizontal, i, i);
    if (fetched_ > 0) emit dataChanged(index(0, i), index(fetched_ - 1, i));
}

// The first pass respects blanks, so that "  Total" and "Total" can be two different columns. The
// second ignores outer blanks and runs only when the first finds nothing.
int QueryModel::columnOfField(const QString& fieldName) const {
    for (int i = 0; i < columns_.size(); ++i)
        if (columns_[i].fieldName.compare(fieldName, Qt::CaseInsensitive) == 0) return i;
    for (int i = 0; i < columns_.size(); ++i)
        if (columns_[i].fieldName.trimmed().compare(fieldName.trimmed(), Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QString QueryModel::fieldNameOf(int column) const {
    return column >= 0 && column < columns_.size() ? columns_[column].fieldName : QString();
}

// The returned field belongs to the query. The index is checked again against the present field
// count because it dates from the last buildColumns.
Field* QueryModel::fieldOf(int column) const {
    Query* q = activeQuery();
    if (!q || column < 0 || column >= fieldIndex_.size() || fieldIndex_[column] < 0) return nullptr;
    return fieldIndex_[column] < q->fieldCount() ? &q->field(fieldIndex_[column]) : nullptr;
}

void QueryModel::setOddRowColor(const QColor& c) {
    oddRowColor_ = c;
    if (fetched_ > 0) emit dataChanged(index(0, 0), index(fetched_ - 1, columnCount() - 1));
}

void QueryModel::setReadOnly(bool on) {
    if (on == readOnly_) return;
    readOnly_ = on;
    if (fetched_ > 0) emit dataChanged(index(0, 0), index(fetched_ - 1, columnCount() - 1));
}

int QueryModel::recordCount() const {
    Query* q = activeQuery();
    return q ? q->recordCount() : 0;
}

// Only ever adds rows. With 256 rows fetched and 1000 records, row 299 gives want = 300 and
// inserts rows 256 to 299; a row past the end is cut to the record count, and one already present
// does nothing.
void QueryModel::fetchUpTo(int row) {
    const int n = recordCount();
    const int want = qMin(row + 1, n);
    if (want <= fetched_) return;
    beginInsertRows(QModelIndex(), fetched_, want - 1);
    // The count must change between the begin and end calls, because the view asks rowCount again
    // once the insertion ends.
    fetched_ = want;
    endInsertRows();
}

// A valid parent is a cell, and cells of a table have no rows below them.
bool QueryModel::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && fetched_ < recordCount();
}

void QueryModel::fetchMore(const QModelIndex& parent) {
    if (parent.isValid()) return;
    // fetchUpTo takes a row number, not a count, hence the -1: 256 fetched rows and a batch of 256
    // ask for row 511, which makes 512 rows.
    fetchUpTo(fetched_ + batch_ - 1);
}

void QueryModel::refresh() {
    knownQuery_ = nullptr; // everything is read again
    // Keeping this true for an open query makes the reset preserve the number of rows already
    // fetched instead of going back to the first batch.
    wasActive_ = activeQuery() != nullptr;
    dataSetChanged();
}

void QueryModel::dataSetChanged() {
    Query* q = activeQuery();
    const int n = q ? q->recordCount() : 0;
    // A post or a cancelled edit keeps the rows where they are: the cells are read again, and a view
    // in the middle of handling a click keeps its indexes.
    if (q && wasActive_ && q == knownQuery_ && n == knownCount_ && q->fieldCount() == knownFields_) {
        currentRow_ = q->recNo() - 1;
        // The current record may lie beyond the fetched rows; its row has to exist before the view
        // is told about it.
        if (currentRow_ >= fetched_) fetchUpTo(currentRow_);
        if (fetched_ > 0) {
            emit dataChanged(index(0, 0), index(fetched_ - 1, qMax(columnCount() - 1, 0)));
            // The row marks depend on the query's state, so they change when an edit starts or
            // ends even if no cell does.
            emit headerDataChanged(Qt::Vertical, 0, fetched_ - 1);
        }
        emit currentRecordChanged();
        return;
    }
    // Stays 0 without an open query, which empties the model. After 600 fetched rows, a record
    // added to 1000 keeps min(1001, max(600, 256)) = 600 rows, while a query just opened starts
    // with 256.
    int fetched = 0;
    if (q) {
        // A query that opens again starts from its first rows; one that only gained or lost
        // records keeps what the view had already seen.
        fetched = wasActive_ ? qMin(n, qMax(fetched_, qMin(n, batch_))) : qMin(n, batch_);
        // The current record must have a row as well: opening at record 300 of 1000 fetches 300
        // rows although the batch is 256.
        fetched = qMax(fetched, qMin(n, q->recNo()));
    }
    beginResetModel();
    // All the state, columns included, is replaced before endResetModel, since views read the
    // model again as soon as that is called.
    wasActive_ = q != nullptr;
    knownQuery_ = q;
    knownCount_ = n;
    knownFields_ = q ? q->fieldCount() : 0;
    fetched_ = fetched;
    currentRow_ = q ? q->recNo() - 1 : -1;
    buildColumns();
    endResetModel();
    emit currentRecordChanged();
}

void QueryModel::recordChanged() {
    Query* q = activeQuery();
    // Kept so that the row being left loses its mark and is painted again along with the new one.
    const int previous = currentRow_;
    currentRow_ = q ? q->recNo() - 1 : -1;
    if (currentRow_ >= fetched_) fetchUpTo(currentRow_);
    const int last = columnCount() - 1;
    for (int row : {previous, currentRow_}) {
        // Either row may be missing: -1 when there was no current record, or beyond the rows
        // fetched.
        if (row < 0 || row >= fetched_) continue;
        emit dataChanged(index(row, 0), index(row, qMax(last, 0)));
        emit headerDataChanged(Qt::Vertical, row, row);
    }
    emit currentRecordChanged();
}

int QueryModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : fetched_;
}

int QueryModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(columns_.size());
}

// Gives a null value when no query is open or the column has no field. The row is not compared
// with fetched_, so records the view has not reached can be read too.
Value QueryModel::value(int row, int column) const {
    Query* q = activeQuery();
    if (!q || column < 0 || column >= fieldIndex_.size() || fieldIndex_[column] < 0) return Value();
    return q->recordValue(row + 1, fieldIndex_[column]);
}

// The column's format applies to numbers alone; a text value in such a column still goes through
// the field's own displayText. Without a field or a value the text is empty.
QString QueryModel::textOf(const GridColumn& c, const Field* f, const Value& v) const {
    if (!f || v.isNull()) return QString();
    if (!c.displayFormat.isEmpty() && v.isNumber()) {
        if (v.kind() == server::ValueKind::Integer)
            return dataset::formatDecimal(c.displayFormat, dataset::Decimal::fromInteger(v.toInt()));
        return dataset::formatValue(c.displayFormat, v);
    }
    return f->displayText(v);
}

QString QueryModel::displayText(int row, int column) const {
    if (column < 0 || column >= columns_.size()) return QString();
    QString text;
    // A value the field cannot format (text in a number column) shows as it is.
    const Value v = value(row, column);
    try {
        text = textOf(columns_[column], fieldOf(column), v);
    } catch (const std::exception&) {
        text = Field::textOf(v);
    }
    return text;
}

QVariant QueryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= fetched_ || index.column() >= columns_.size()) return {};
    const GridColumn& c = columns_[index.column()];
    switch (role) {
    case Qt::DisplayRole:
        // Without a display text the view paints the box alone.
        if (c.checkBox) return {};
        return valueWord(displayText(index.row(), index.column()));
    case Qt::CheckStateRole:
        // Any valid value for this role makes Qt draw a check box, so other columns must return an
        // invalid one.
        if (!c.checkBox) return {};
        return int(marcado(value(index.row(), index.column())) ? Qt::Checked : Qt::Unchecked);
    case Qt::EditRole:
        // The editor gets the value's plain text, without the column's display format.
        return Field::textOf(value(index.row(), index.column()));
    case Qt::TextAlignmentRole:
        return int(c.alignment);
    case Qt::BackgroundRole:
        // Row 1 is the second row shown, so the odd indexes carry the colour.
        if (oddRowColor_.isValid() && index.row() % 2 == 1) return oddRowColor_;
        return {};
    case Qt::ForegroundRole:
        if (cellColor_) {
            Query* q = activeQuery();
            if (!q) return {};
            const int record = index.row() + 1;
            // Lets the hook look at other fields of the same record, for instance to colour a name
            // by its balance. It holds a bare query pointer, so it must not be kept after the
            // call.
            const RowReader row = [q, record](const QString& name) {
                const Field* f = campoDaGrade(*q, name);
                return f ? q->recordValue(record, f->index()) : Value();
            };
            QColor color;
            // A failing hook must not break painting: the cell keeps the default colour.
            try {
                color = cellColor_(c.fieldName, row);
            } catch (...) {
                color = QColor();
            }
            if (color.isValid()) return color;
        }
        return {};
    default:
        return {};
    }
}

QVariant QueryModel::headerData(int section, Qt::Orientation o, int role) const {
    if (o == Qt::Vertical) {
        // The record indicator: the current row, marked by its state.
        if (role == Qt::DisplayRole) {
            if (section != currentRow_) return QString();
            const Query* q = activeQuery();
            if (q && q->state() == DataSetState::Insert) return QStringLiteral("*");
            if (q && q->state() == DataSetState::Edit) return QStringLiteral("I");
            return QStringLiteral("\u25BA");
        }
        if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
        return {};
    }
    if (section < 0 || section >= columns_.size()) return {};
    // Translated at each read; columns_ keeps the title as it was given.
    if (role == Qt::DisplayRole) return translateText(columns_[section].title);
    if (role == Qt::TextAlignmentRole) return int(columns_[section].titleAlignment);
    return {};
}

bool QueryModel::editable(const QModelIndex& index) const {
    if (readOnly_ || index.column() >= columns_.size() || columns_[index.column()].readOnly) return false;
    const Query* q = activeQuery();
    // Cells can be edited only when the query works with cached updates and the column has a field
    // to write to.
    if (!q || !q->cachedUpdates() || !fieldOf(index.column())) return false;
    // Without auto-edit only a record already being edited takes typing.
    return !(source_ && !source_->autoEdit() &&
             (q->state() == DataSetState::Browse || index.row() != currentRow_));
}

Qt::ItemFlags QueryModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    const Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (!editable(index)) return f;
    // A check-box column never gets ItemIsEditable, which is what keeps a text editor from opening
    // on it.
    return f | (columns_[index.column()].checkBox ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable);
}

bool QueryModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // Each role needs its own flag, so a check state sent to a text column, or a text sent to a
    // check-box column, is refused.
    const Qt::ItemFlag needed = role == Qt::CheckStateRole ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable;
    if ((role != Qt::EditRole && role != Qt::CheckStateRole) || !(flags(index) & needed)) return false;
    Query* q = activeQuery();
    Field* f = fieldOf(index.column());
    if (!q || !f) return false;
    const int row = index.row();
    const bool ok = guarded(this, [&] {
        // The field writes act on the current record, so the query must stand on the edited row
        // first.
        if (q->recNo() != row + 1) q->setRecNo(row + 1);
        if (role == Qt::CheckStateRole) {
            // A mark is a whole change by itself; one made inside a pending edit waits for it.
            const bool sozinho = q->state() == DataSetState::Browse;
            if (sozinho) q->edit();
            f->setAsInteger(value.toInt() == Qt::Checked ? 1 : 0);
            if (sozinho) q->post();
            return;
        }
        // Unlike a lone mark, a typed value is not posted here: the record stays in edit state.
        if (q->state() == DataSetState::Browse) q->edit();
        // The order of the cases matters. A double also converts to qlonglong, so it is tested
        // first or 2.5 would lose its fraction; bool is kept out of the integer case and is
        // written as text.
        if (value.isNull() || value.typeId() == QMetaType::QString)
            escreveDigitado(*f, value.toString(),
                            index.column() < columns_.size() ? columns_[index.column()].title.trimmed()
                                                             : QString());
        else if (value.typeId() == QMetaType::QDate)
            f->setAsDateTime(value.toDate().startOfDay());
        else if (value.typeId() == QMetaType::QDateTime)
            f->setAsDateTime(value.toDateTime());
        else if (value.typeId() == QMetaType::Double)
            f->setAsFloat(value.toDouble());
        else if (value.canConvert<qlonglong>() && value.typeId() != QMetaType::Bool)
            f->setAsInteger(value.toLongLong());
        else
            f->setAsString(value.toString());
    });
    // Other controls on the same data source show the new value too.
    if (source_) source_->notifyRecordChanged();
    // Done after a failed write too, so that the cell shows what the query holds and not what was
    // typed.
    if (currentRow_ >= 0 && currentRow_ < fetched_)
        emit dataChanged(this->index(currentRow_, 0), this->index(currentRow_, columnCount() - 1));
    return ok;
}

} // namespace vorta::widgets
