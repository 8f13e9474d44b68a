// Query: edit, insert, post, cancel and delete in the local change cache, and writing the cache
// through the update object.
#include "query.h"

#include "abort.h"
#include "database.h"
#include "error.h"
#include "updatesql.h"

#include "server/connection.h"

#include <algorithm>

namespace vorta::dataset {

// Keeps a query's changes in memory and sends them to the database on request. Edit and insert
// fill a buffer, post moves it into the row with a status and a sequence number, cancel drops it,
// and delete only marks a row that was already stored. applyUpdates takes the changed rows in
// sequence order through the update object's statements but leaves their statuses set, so a
// successful apply has to be followed by commitUpdates. cancelUpdates goes back to the values read
// instead.
void Query::requireCached(const char* operation) const {
    if (!cachedUpdates_)
        throw Error(QStringLiteral("%1: %2 exige atualizações em cache (cachedUpdates)")
                        .arg(label(), QString::fromUtf8(operation)));
}

void Query::setCachedUpdates(bool on) {
    if (on == cachedUpdates_) return;
    if (!on && updatesPending())
        throw Error(QStringLiteral("%1: há alterações em cache pendentes").arg(label()));
    // A record still being edited or inserted has no pending status before its post, so the check
    // above lets it through; it is dropped here, while the cache still exists.
    if (!on && (state_ == DataSetState::Edit || state_ == DataSetState::Insert)) cancel();
    cachedUpdates_ = on;
}

void Query::checkBrowseMode() {
    if (state_ != DataSetState::Edit && state_ != DataSetState::Insert) return;
    if (modified_)
        post();
    else
        cancel();
}

void Query::edit() {
    requireActive("edit");
    if (state_ == DataSetState::Edit || state_ == DataSetState::Insert) return;
    // A result with no current record has nothing to copy, so edit turns into an insert, with the
    // insert events instead of the edit ones.
    if (!hasCurrentRecord()) {
        insert();
        return;
    }
    requireCached("edit");
    fire(beforeEdit);
    // Edits go to this copy and the row keeps its values until post, which is why cancel only has
    // to clear the buffer.
    buffer_ = rows_[cur_].values;
    bufferBlob_ = rows_[cur_].blobModified;
    modified_ = false;
    state_ = DataSetState::Edit;
    fire(afterEdit);
}

void Query::insert() {
    beginInsert(false);
}

void Query::append() {
    beginInsert(true);
}

void Query::beginInsert(bool atEnd) {
    requireActive(atEnd ? "append" : "insert");
    requireCached(atEnd ? "append" : "insert");
    checkBrowseMode();
    fire(beforeInsert);

    const int n = fieldCount();
    Row row;
    row.values = QList<Value>(n);
    row.original = QList<Value>(n);
    row.blobModified = QList<bool>(n, false);
    // Insert takes the current row's index and pushes that row down; append, or an insert without
    // a current record, goes after the last row. With cur_ = 2, insert puts the new row at 2 and
    // the old one moves to 3.
    const int pos = (atEnd || !hasCurrentRecord()) ? int(rows_.size()) : cur_;
    // Stays valid as an index once the new row is erased again: the old row slides back from 3 to
    // 2, and an append never moved it.
    preInsertRow_ = hasCurrentRecord() ? cur_ : -1;
    rows_.insert(rows_.begin() + pos, std::move(row));
    cur_ = pos;
    buffer_ = QList<Value>(n);
    bufferBlob_ = QList<bool>(n, false);
    state_ = DataSetState::Insert;
    bof_ = eof_ = false;
    try {
        fire(onNewRecord);
    } catch (...) {
        // A handler that throws must not leave a half-made row behind, so the row and the buffer
        // go and the query is browsing again before the error travels on.
        rows_.erase(rows_.begin() + pos);
        cur_ = preInsertRow_ >= 0 ? preInsertRow_ : firstVisible();
        buffer_.clear();
        bufferBlob_.clear();
        state_ = DataSetState::Browse;
        bof_ = eof_ = cur_ < 0;
        throw;
    }
    // Defaults of a new record do not make it "modified": left alone, it is discarded.
    modified_ = false;
    fire(afterInsert);
    fire(afterScroll);
}

void Query::post() {
    requireActive("post");
    if (state_ != DataSetState::Edit && state_ != DataSetState::Insert)
        throw Error(QStringLiteral("%1: gravar (post) exige edição ou inclusão (estado: %2)")
                        .arg(label(), stateName(state_)));
    // Runs while the buffer and state are still intact: a handler that throws stops the post and
    // the record stays in edit.
    fire(beforePost);
    Row& row = rows_[cur_];
    if (state_ == DataSetState::Insert) {
        row.status = UpdateStatus::Inserted;
        // Only the first change of a row takes a number. A row inserted as 4 and edited later
        // stays Inserted with 4, so it is still sent as one insert, in its first place.
        row.seq = ++seq_;
    } else if (row.status == UpdateStatus::Unmodified) {
        // Posting an edit that changed neither a value nor a blob leaves the row Unmodified, so no
        // statement is sent for it.
        const bool changed = buffer_ != row.values || bufferBlob_.contains(true);
        if (changed) {
            row.status = UpdateStatus::Modified;
            row.seq = ++seq_;
        }
    }
    row.values = buffer_;
    row.blobModified = bufferBlob_;
    buffer_.clear();
    bufferBlob_.clear();
    modified_ = false;
    state_ = DataSetState::Browse;
    fire(afterPost);
}

void Query::cancel() {
    if (state_ != DataSetState::Edit && state_ != DataSetState::Insert) return;
    fire(beforeCancel);
    if (state_ == DataSetState::Insert) {
        rows_.erase(rows_.begin() + cur_);
        cur_ = preInsertRow_ >= 0 ? preInsertRow_ : lastVisible();
    }
    buffer_.clear();
    bufferBlob_.clear();
    modified_ = false;
    state_ = DataSetState::Browse;
    if (cur_ < 0) bof_ = eof_ = true;
    fire(afterCancel);
}

void Query::remove() {
    requireActive("delete");
    // The new row was never posted, so deleting it is the same as cancelling it, and the delete
    // events do not run.
    if (state_ == DataSetState::Insert) {
        cancel();
        return;
    }
    if (!hasCurrentRecord()) throw Error(QStringLiteral("%1: não há registro para excluir").arg(label()));
    requireCached("delete");
    fire(beforeDelete);
    buffer_.clear();
    bufferBlob_.clear();
    modified_ = false;
    state_ = DataSetState::Browse;

    int at = cur_;
    if (rows_[at].status == UpdateStatus::Inserted) {
        // Never stored: nothing to send.
        rows_.erase(rows_.begin() + at);
        // The following row has slid into the erased place. Stepping back one lets the search for
        // the next visible row start just before it, as it does for a row that is only marked.
        --at;
    } else {
        rows_[at].status = UpdateStatus::Deleted;
        rows_[at].seq = ++seq_;
        ++deleted_;
    }
    int next = nextVisible(at);
    if (next < 0) next = prevVisible(at + 1);
    cur_ = next;
    bof_ = eof_ = cur_ < 0;
    fire(afterDelete);
    if (cur_ >= 0) fire(afterScroll);
}

bool Query::updatesPending() const {
    return std::any_of(rows_.begin(), rows_.end(),
                       [](const Row& r) { return r.status != UpdateStatus::Unmodified; });
}

UpdateStatus Query::updateStatus() const {
    // An unposted new row still carries Unmodified, so the state answers for it.
    if (state_ == DataSetState::Insert) return UpdateStatus::Inserted;
    return hasCurrentRecord() ? rows_[cur_].status : UpdateStatus::Unmodified;
}

namespace {

QString kindName(UpdateKind k) {
    switch (k) {
    case UpdateKind::Insert:
        return QStringLiteral("inclusão");
    case UpdateKind::Modify:
        return QStringLiteral("alteração");
    case UpdateKind::Delete:
        return QStringLiteral("exclusão");
    }
    return QString();
}

bool isBlock(const QString& sql) {
    const QString t = sql.trimmed();
    return t.startsWith(QLatin1String("BEGIN"), Qt::CaseInsensitive) ||
           t.startsWith(QLatin1String("DECLARE"), Qt::CaseInsensitive);
}

} // namespace

// Binds parameters by name: OLD_ID takes field ID from the values as read, ID takes its current
// value. If no field ID exists, OLD_ID is tried as a field name of its own.
void Query::applyRow(Database& db, const Row& row) {
    const UpdateKind kind = row.status == UpdateStatus::Inserted   ? UpdateKind::Insert
                            : row.status == UpdateStatus::Modified ? UpdateKind::Modify
                                                                   : UpdateKind::Delete;
    const QString sql = updateObject_->sql(kind).join(QLatin1Char('\n'));
    const QString updName =
        updateObject_->name().isEmpty() ? QStringLiteral("UpdateSql") : updateObject_->name();
    if (sql.trimmed().isEmpty())
        throw Error(QStringLiteral("%1: o objeto de atualização %2 não tem instrução de %3")
                        .arg(label(), updName, kindName(kind)));
    // A statement holding only comments skips this kind of change without an error, whereas an
    // empty one is refused above.
    if (UpdateSql::isCommentOnly(sql)) return;

    server::Params params;
    for (const QString& name : server::parameterNames(sql)) {
        const Field* f = nullptr;
        bool old = false;
        if (name.startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive)) {
            f = findField(name.mid(4));
            old = f != nullptr;
        }
        if (!f) f = findField(name);
        if (!f)
            throw Error(
                QStringLiteral("%1: o parâmetro :%2 da instrução de %3 de %4 não corresponde a nenhum "
                               "campo")
                    .arg(label(), name, kindName(kind), updName));
        params.set(name, old ? row.original.value(f->index()) : row.values.value(f->index()));
    }
    const server::Result r = db.connection().execute(sql, params);
    // A statement that touched no row wrote nothing: the record changed or vanished meanwhile.
    if (!isBlock(sql) && r.rowsAffected == 0)
        throw Error(
            QStringLiteral("%1: a %2 não atingiu nenhum registro (o registro foi alterado ou excluído "
                           "por outro usuário?)")
                .arg(label(), kindName(kind)));
}

// Does nothing for -1 or for a deleted row, which cannot be edited.
void Query::backToEdit(int row) {
    if (row < 0 || row >= int(rows_.size()) || rows_[row].status == UpdateStatus::Deleted) return;
    try {
        if (cur_ != row) {
            bof_ = eof_ = false;
            scrolledTo(row);
        }
        edit();
    } catch (...) {
        // The apply error is the one the caller needs to see.
    }
}

void Query::applyUpdates() {
    requireActive("applyUpdates");
    requireCached("applyUpdates");
    if (state_ == DataSetState::Edit || state_ == DataSetState::Insert) post();

    std::vector<int> pending;
    for (int i = 0; i < int(rows_.size()); ++i)
        if (rows_[i].status != UpdateStatus::Unmodified) pending.push_back(i);
    if (pending.empty()) return;
    if (!updateObject_)
        throw Error(QStringLiteral("%1: não há objeto de atualização (UpdateSql) para gravar as alterações")
                        .arg(label()));
    // Send order follows the changes, not the row positions: if row 5 was deleted first and row 2
    // changed next, the delete goes out first.
    std::sort(pending.begin(), pending.end(), [this](int a, int b) { return rows_[a].seq < rows_[b].seq; });

    Database& db = requireDatabase();
    // In a transaction opened by the caller, commit and rollback stay with the caller, also after
    // a failure.
    const bool ownTransaction = !db.inTransaction();
    if (ownTransaction) db.startTransaction();
    int failing = -1;
    try {
        for (int i : pending) {
            failing = i;
            applyRow(db, rows_[i]);
        }
        // From here an error comes from the commit and belongs to no single record, so none is put
        // back into edit.
        failing = -1;
        if (ownTransaction) db.commit();
    } catch (...) {
        if (ownTransaction) {
            try {
                if (db.inTransaction()) db.rollback();
            } catch (...) {
            }
        }
        backToEdit(failing);
        throw;
    }
}

void Query::commitUpdates() {
    requireActive("commitUpdates");
    int keep = cur_;
    // Runs from the end so that erasing a row does not shift those still to be visited. keep
    // follows the current row: at 3, erasing row 1 makes it 2.
    for (int i = int(rows_.size()) - 1; i >= 0; --i) {
        Row& r = rows_[i];
        if (r.status == UpdateStatus::Deleted) {
            rows_.erase(rows_.begin() + i);
            if (keep > i)
                --keep;
            else if (keep == i)
                keep = -2; // current row gone: choose again below
            continue;
        }
        if (r.status != UpdateStatus::Unmodified) {
            // The written values become the stored ones, so OLD_ parameters of a later change
            // compare against them.
            r.original = r.values;
            r.status = UpdateStatus::Unmodified;
            r.blobModified.fill(false);
        }
    }
    deleted_ = 0;
    if (keep == -2 || keep >= int(rows_.size())) keep = int(rows_.size()) - 1;
    cur_ = keep;
    if (cur_ < 0) bof_ = eof_ = true;
}

void Query::cancelUpdates() {
    requireActive("cancelUpdates");
    cancel();
    const int current = cur_;
    int keep = current;
    for (int i = int(rows_.size()) - 1; i >= 0; --i) {
        Row& r = rows_[i];
        if (r.status == UpdateStatus::Inserted) {
            rows_.erase(rows_.begin() + i);
            if (keep > i)
                --keep;
            else if (keep == i)
                keep = -2;
            continue;
        }
        r.values = r.original;
        r.status = UpdateStatus::Unmodified;
        r.blobModified.fill(false);
    }
    deleted_ = 0;
    if (keep == -2) keep = qMin(current, int(rows_.size()) - 1);
    // With every row deleted there was no current record; as the rows come back, the first one
    // becomes current.
    cur_ = rows_.empty() ? -1 : qMax(keep, 0);
    bof_ = eof_ = rows_.empty();
}

} // namespace vorta::dataset
