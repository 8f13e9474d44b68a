// Query: text, parameters, opening, fields and navigation (editing and the change cache are in
// query_edit.cpp).
#include "query.h"

#include "database.h"
#include "error.h"
#include "format.h"
#include "updatesql.h"

#include "server/connection.h"

namespace vorta::dataset {

namespace {

// Runs a query's SQL text on its database, keeps the complete result in memory and moves a cursor
// over it. open builds fields_ and rows_ from the server result, after which cur_ marks the
// current row and bof_ and eof_ record attempts to pass the ends. Rows marked deleted stay in
// rows_, so navigation and record numbers have to skip them. In edit and insert state values come
// from buffer_ instead of the row, and the cursor moves call checkBrowseMode before they look for
// their target. Changing the text or the database closes the query.
FieldType typeOf(server::ColumnType t) {
    switch (t) {
    case server::ColumnType::Text:
        return FieldType::String;
    case server::ColumnType::Number:
        return FieldType::Float;
    case server::ColumnType::Date:
        return FieldType::DateTime;
    case server::ColumnType::Blob:
        return FieldType::Blob;
    }
    return FieldType::Unknown;
}

// Every live query, for finding a database's datasets. Not locked: queries, like their connection, are
// created, used and destroyed on the thread that owns the database (see server/engine.h).
QList<Query*>& liveQueries() {
    // Built inside the first Query constructor, so it outlives even a Query with static storage,
    // whose destructor still has to remove itself.
    static QList<Query*> list;
    return list;
}

} // namespace

Query::Query(const QString& name, Database* database)
    : name_(name), database_(database), sql_([this] { sqlChanged(); }) {
    liveQueries().append(this);
}

// Closes without events, so no handler runs on a query that is being destroyed.
Query::~Query() {
    liveQueries().removeAll(this);
    closeInternal(false);
    if (openedOn_) openedOn_->unregisterDataset(this);
}

QString Query::label() const {
    return name_.isEmpty() ? QStringLiteral("Query") : name_;
}

// An explicitly set database wins; otherwise the name is looked up on each call, so the answer can
// change between calls.
Database* Query::database() const {
    return database_ ? database_ : Database::find(databaseName_);
}

void Query::setDatabase(Database* db) {
    if (db == database_) return;
    // Closes while the old database is still set, so handlers of the close events see the one the
    // records came from.
    close();
    database_ = db;
}

Database& Query::requireDatabase() const {
    Database* db = database();
    if (!db)
        throw Error(QStringLiteral("%1: banco de dados '%2' não encontrado").arg(label(), databaseName_));
    return *db;
}

void Query::requireActive(const char* operation) const {
    if (!active())
        throw Error(
            QStringLiteral("%1: a consulta está fechada (%2)").arg(label(), QString::fromUtf8(operation)));
}

// Has to run while db is still alive, because closeInternal calls unregisterDataset on it.
// openedOn_ and database_ are tested separately: a query that found its database by name has only
// the first set. Closing without events also keeps handlers from creating or destroying queries
// while the list is walked.
void Query::forgetDatabase(Database* db) {
    for (Query* q : liveQueries()) {
        if (q->openedOn_ == db) {
            q->closeInternal(false);
            q->openedOn_ = nullptr;
        }
        if (q->database_ == db) q->database_ = nullptr;
    }
}

// ---- text and parameters -------------------------------------------------------------------

void Query::sqlChanged() {
    // Only marks the parameters as stale; the text is parsed when they are next needed, so several
    // changes in a row cost one parse.
    paramsDirty_ = true;
    close();
}

// Rebuilds params_ in the order of the names while reusing each Param whose name persists, so its
// value, type and address survive. Going from ":a, :b" to ":B, :c" keeps b, creates c and destroys
// a, so pointers to a become invalid.
void Query::syncParams() const {
    if (!paramsDirty_) return;
    const QStringList names = server::parameterNames(sql_.text());
    std::vector<std::unique_ptr<Param>> next;
    next.reserve(names.size());
    for (const QString& n : names) {
        std::unique_ptr<Param> p;
        for (auto& old : params_) {
            // Entries already moved into next are null, hence the check before the name is read.
            if (old && old->name().compare(n, Qt::CaseInsensitive) == 0) {
                p = std::move(old);
                break;
            }
        }
        next.push_back(p ? std::move(p) : std::make_unique<Param>(n));
    }
    params_ = std::move(next);
    paramsDirty_ = false;
}

int Query::paramCount() const {
    syncParams();
    return int(params_.size());
}

Param& Query::param(int i) {
    syncParams();
    // at throws std::out_of_range for a bad index, a negative one included, because it converts to
    // a huge unsigned number.
    return *params_.at(i);
}

const Param& Query::param(int i) const {
    syncParams();
    return *params_.at(i);
}

QList<Param*> Query::params() const {
    syncParams();
    QList<Param*> l;
    for (const auto& p : params_)
        l.append(p.get());
    return l;
}

Param* Query::findParam(const QString& name) {
    QString n = name.trimmed();
    if (n.startsWith(QLatin1Char(':'))) n = n.mid(1);
    syncParams();
    for (const auto& p : params_)
        if (p->name().compare(n, Qt::CaseInsensitive) == 0) return p.get();
    return nullptr;
}

Param& Query::paramByName(const QString& name) {
    if (Param* p = findParam(name)) return *p;
    throw Error(QStringLiteral("%1: parâmetro '%2' não encontrado").arg(label(), name));
}

server::Params Query::bindParams() const {
    syncParams();
    server::Params p;
    for (const auto& param : params_)
        p.set(param->name(), param->value());
    return p;
}

// ---- open, close, execute ------------------------------------------------------------------

void Query::open() {
    // Does nothing on an open query, so new parameter values take effect only after close and
    // another open.
    if (active()) return;
    // Fires before the database, the text and the parameters are read, so a handler can still
    // change all three.
    fire(beforeOpen);
    Database& db = requireDatabase();
    if (sql_.text().trimmed().isEmpty())
        throw Error(QStringLiteral("%1: a instrução SQL está vazia").arg(label()));
    server::Result r = db.connection().execute(sql_.text(), bindParams());
    if (!r.isQuery)
        throw Error(QStringLiteral("%1: a instrução não retorna registros; use execSql").arg(label()));

    // Reached only once the statement has succeeded; a failure before this leaves the query
    // closed.
    fields_.clear();
    fieldIndex_.clear();
    for (int i = 0; i < r.columns.size(); ++i) {
        const server::Column& c = r.columns[i];
        fields_.push_back(std::make_unique<Field>(this, i, c.name, typeOf(c.type)));
        const QString key = c.name.toUpper();
        // With duplicate column names the first one is found by name; the others are reachable
        // only through fields().
        if (!fieldIndex_.contains(key)) fieldIndex_.insert(key, i);
    }
    const int n = r.columns.size();
    rows_.clear();
    rows_.reserve(r.rows.size());
    for (QList<Value>& values : r.rows) {
        Row row;
        // Gives every row exactly one value per column, so that column indexes fit all rows.
        values.resize(n);
        // The copy for original must be taken before values is moved from in the next line.
        row.original = values;
        row.values = std::move(values);
        row.blobModified = QList<bool>(n, false);
        rows_.push_back(std::move(row));
    }
    buffer_.clear();
    bufferBlob_.clear();
    modified_ = false;
    cur_ = rows_.empty() ? -1 : 0;
    deleted_ = 0;
    bof_ = true;
    eof_ = rows_.empty();
    // Set once rows, fields and cursor are complete, and before the events, so afterOpen handlers
    // find a usable query.
    state_ = DataSetState::Browse;
    if (openedOn_ && openedOn_ != &db) openedOn_->unregisterDataset(this);
    openedOn_ = &db;
    db.registerDataset(this);

    fire(afterOpen);
    // Checked again because an afterOpen handler may have closed the query or moved the cursor.
    if (hasCurrentRecord()) fire(afterScroll);
}

void Query::close() {
    closeInternal(true);
}

// Drops edits in progress without storing them and destroys the Field objects, so Field pointers
// do not survive a close. A second call returns at once.
void Query::closeInternal(bool events) {
    if (!active()) return;
    // Fires while records and fields still exist; afterClose comes when they are gone.
    if (events) fire(beforeClose);
    state_ = DataSetState::Inactive;
    rows_.clear();
    fields_.clear();
    fieldIndex_.clear();
    buffer_.clear();
    bufferBlob_.clear();
    modified_ = false;
    cur_ = -1;
    deleted_ = 0;
    bof_ = eof_ = true;
    if (openedOn_) {
        openedOn_->unregisterDataset(this);
        openedOn_ = nullptr;
    }
    if (events) fire(afterClose);
}

// Leaves an open result, its cursor and its state alone; only rowsAffected_ changes.
int Query::execSql() {
    Database& db = requireDatabase();
    if (sql_.text().trimmed().isEmpty())
        throw Error(QStringLiteral("%1: a instrução SQL está vazia").arg(label()));
    const server::Result r = db.connection().execute(sql_.text(), bindParams());
    rowsAffected_ = r.rowsAffected;
    return rowsAffected_;
}

// ---- fields --------------------------------------------------------------------------------

QList<Field*> Query::fields() const {
    QList<Field*> l;
    for (const auto& f : fields_)
        l.append(f.get());
    return l;
}

QStringList Query::fieldNames() const {
    QStringList l;
    for (const auto& f : fields_)
        l.append(f->fieldName());
    return l;
}

Field* Query::findField(const QString& name) const {
    // Trimmed and upper-cased like the keys built in open, which makes the lookup
    // case-insensitive.
    const auto it = fieldIndex_.constFind(name.trimmed().toUpper());
    return it == fieldIndex_.constEnd() ? nullptr : fields_[*it].get();
}

Field& Query::fieldByName(const QString& name) const {
    if (Field* f = findField(name)) return *f;
    if (!active())
        throw Error(
            QStringLiteral("%1: campo '%2' não encontrado (a consulta está fechada)").arg(label(), name));
    throw Error(QStringLiteral("%1: campo '%2' não encontrado").arg(label(), name));
}

Value Query::fieldValue(int i) const {
    // QList::value returns a default Value for an index out of range, so a wrong index reads as
    // null here instead of failing.
    if (state_ == DataSetState::Edit || state_ == DataSetState::Insert) return buffer_.value(i);
    if (cur_ >= 0 && cur_ < int(rows_.size())) return rows_[cur_].values.value(i);
    return Value();
}

Value Query::fieldOldValue(int i) const {
    // Goes past buffer_ on purpose: the value read from the database stays available while the
    // record is being edited.
    if (cur_ >= 0 && cur_ < int(rows_.size())) return rows_[cur_].original.value(i);
    return Value();
}

bool Query::fieldBlobModified(int i) const {
    if (state_ == DataSetState::Edit || state_ == DataSetState::Insert) return bufferBlob_.value(i);
    if (cur_ >= 0 && cur_ < int(rows_.size())) return rows_[cur_].blobModified.value(i);
    return false;
}

// Mirrors fieldBlobModified: the flag belongs to the buffer while editing and to the row
// otherwise. Without a current row nothing happens.
void Query::setFieldBlobModified(int i, bool m) {
    if (state_ == DataSetState::Edit || state_ == DataSetState::Insert) {
        bufferBlob_[i] = m;
    } else if (cur_ >= 0 && cur_ < int(rows_.size())) {
        rows_[cur_].blobModified[i] = m;
    }
}

void Query::setFieldValue(int i, const Value& v) {
    if (state_ != DataSetState::Edit && state_ != DataSetState::Insert)
        throw Error(QStringLiteral("%1: o campo '%2' só pode ser alterado em edição ou inclusão (estado: %3)")
                        .arg(label(), fields_.at(i)->fieldName(), stateName(state_)));
    buffer_[i] = v;
    if (fields_.at(i)->isBlob()) bufferBlob_[i] = true;
    // Set on every write, even when the new value equals the old one.
    modified_ = true;
}

// ---- navigation ----------------------------------------------------------------------------

int Query::firstVisible() const {
    // Starting at -1 makes row 0 the first candidate; lastVisible likewise starts one past the
    // last row.
    return nextVisible(-1);
}

int Query::lastVisible() const {
    return prevVisible(int(rows_.size()));
}

int Query::nextVisible(int i) const {
    for (int j = i + 1; j < int(rows_.size()); ++j)
        if (rows_[j].status != UpdateStatus::Deleted) return j;
    return -1;
}

int Query::prevVisible(int i) const {
    // The clamp keeps a position beyond the end from indexing outside rows_.
    for (int j = qMin(i, int(rows_.size())) - 1; j >= 0; --j)
        if (rows_[j].status != UpdateStatus::Deleted) return j;
    return -1;
}

void Query::scrolledTo(int row) {
    cur_ = row;
    // An empty result moves cur_ to -1 without an event, so afterScroll handlers can count on a
    // row index that is not negative.
    if (cur_ >= 0) fire(afterScroll);
}

int Query::recordCount() const {
    // deleted_ must equal the number of rows with status Deleted; recNo and rowOfRecord also take
    // their shortcuts from it.
    return active() ? int(rows_.size()) - deleted_ : 0;
}

bool Query::hasCurrentRecord() const {
    return active() && cur_ >= 0 && cur_ < int(rows_.size()) && rows_[cur_].status != UpdateStatus::Deleted;
}

int Query::recNo() const {
    if (!hasCurrentRecord()) return 0;
    if (deleted_ == 0) return cur_ + 1;
    // Counts visible rows up to the cursor: with the second of three rows deleted, the third (cur_
    // 2) is record 2.
    int n = 0;
    for (int j = 0; j <= cur_; ++j)
        if (rows_[j].status != UpdateStatus::Deleted) ++n;
    return n;
}

// The inverse of recNo: maps a record number starting at 1 to an index in rows_, or -1 when there
// is no such record. In the same example record 2 gives index 2.
int Query::rowOfRecord(int n) const {
    if (!active() || n < 1) return -1;
    if (deleted_ == 0) return n <= int(rows_.size()) ? n - 1 : -1;
    int k = 0;
    for (int j = 0; j < int(rows_.size()); ++j) {
        if (rows_[j].status == UpdateStatus::Deleted) continue;
        if (++k == n) return j;
    }
    return -1;
}

Value Query::recordValue(int n, int field) const {
    const int row = rowOfRecord(n);
    if (row < 0) return Value();
    // The record being edited shows its unsaved values, so a list of records agrees with what its
    // fields return.
    if (row == cur_ && (state_ == DataSetState::Edit || state_ == DataSetState::Insert))
        return buffer_.value(field);
    return rows_[row].values.value(field);
}

void Query::first() {
    requireActive("first");
    checkBrowseMode();
    const int f = firstVisible();
    bof_ = true;
    // On an empty result both ends are true at once, so a loop that runs until eof does not start.
    eof_ = f < 0;
    scrolledTo(f);
}

void Query::last() {
    requireActive("last");
    checkBrowseMode();
    const int l = lastVisible();
    eof_ = true;
    bof_ = l < 0;
    scrolledTo(l);
}

void Query::next() {
    requireActive("next");
    checkBrowseMode();
    const int n = nextVisible(cur_);
    if (n < 0) {
        // The cursor stays on the last record and only the flag changes, without afterScroll. A
        // loop over the records therefore has to test eof after each next.
        eof_ = true;
        return;
    }
    bof_ = eof_ = false;
    scrolledTo(n);
}

void Query::prior() {
    requireActive("prior");
    checkBrowseMode();
    // Without a current row the search starts behind the last one, so prior lands on the last
    // visible record.
    const int p = prevVisible(cur_ < 0 ? int(rows_.size()) : cur_);
    if (p < 0) {
        bof_ = true;
        return;
    }
    bof_ = eof_ = false;
    scrolledTo(p);
}

// Walks with a local position and fires afterScroll once for the whole move. On the fourth of five
// records, moveBy(3) reaches the fifth, sets eof_ and returns 1; backward moves return a negative
// count.
int Query::moveBy(int distance) {
    requireActive("moveBy");
    checkBrowseMode();
    int moved = 0;
    int at = cur_;
    while (distance > 0) {
        const int n = nextVisible(at);
        if (n < 0) {
            eof_ = true;
            break;
        }
        at = n;
        ++moved;
        --distance;
        // Each successful step clears the flags, so only a step that finds no row leaves one set.
        bof_ = eof_ = false;
    }
    while (distance < 0) {
        const int p = prevVisible(at);
        if (p < 0) {
            bof_ = true;
            break;
        }
        at = p;
        --moved;
        ++distance;
        bof_ = eof_ = false;
    }
    if (moved != 0) scrolledTo(at);
    return moved;
}

void Query::setRecNo(int n) {
    requireActive("recNo");
    checkBrowseMode();
    const int row = rowOfRecord(n);
    if (row < 0) throw Error(QStringLiteral("%1: registro %2 inexistente").arg(label()).arg(n));
    bof_ = eof_ = false;
    scrolledTo(row);
}

// The order of the tests matters: nulls match only nulls, then numbers and dates compare by value,
// where the options have no effect. Everything else compares as user text.
bool Query::matches(const Value& v, const Value& key, LocateOptions o) const {
    if (key.isNull()) return v.isNull();
    if (v.isNull()) return false;
    if (v.isNumber() && key.isNumber()) return v.toDouble() == key.toDouble();
    if (v.isNumber() && key.kind() == server::ValueKind::Text) {
        // A text key for a number is read as typed by a user, so "1.234,50" finds 1234.5; a text
        // that is no number matches nothing.
        const auto d = textToFloat(key.toString());
        return d && *d == v.toDouble();
    }
    if (v.kind() == server::ValueKind::Date && key.kind() == server::ValueKind::Date)
        return v.toDateTime() == key.toDateTime();
    const QString a = Field::textOf(v);
    const QString b = Field::textOf(key);
    const Qt::CaseSensitivity cs = o.caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
    return o.partialKey ? a.startsWith(b, cs) : a.compare(b, cs) == 0;
}

bool Query::locate(const QString& keyFields, const QList<Value>& values, LocateOptions options) {
    requireActive("locate");
    const QStringList names = keyFields.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // Checked, like the field names below, before checkBrowseMode, so a wrong call throws without
    // touching an edit in progress.
    if (names.size() != values.size())
        throw Error(QStringLiteral("%1: locate com %2 campos e %3 valores")
                        .arg(label())
                        .arg(names.size())
                        .arg(values.size()));
    QList<int> idx;
    for (const QString& n : names)
        idx.append(fieldByName(n).index());
    checkBrowseMode();
    // Searches from the first row, not from the cursor, so repeating a call finds the same record
    // again.
    for (int j = 0; j < int(rows_.size()); ++j) {
        if (rows_[j].status == UpdateStatus::Deleted) continue;
        bool all = true;
        for (int k = 0; k < idx.size() && all; ++k)
            all = matches(rows_[j].values.value(idx[k]), values[k], options);
        if (all) {
            bof_ = eof_ = false;
            scrolledTo(j);
            return true;
        }
    }
    // Without a match the cursor, bof_ and eof_ keep their values and afterScroll does not fire.
    return false;
}

bool Query::locate(const QString& keyField, const Value& value, LocateOptions options) {
    return locate(keyField, QList<Value>{value}, options);
}

} // namespace vorta::dataset
