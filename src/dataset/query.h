// Query: a statement of the module on a Database, as screens and routines use it. Its SQL is a
// list of lines that may be edited at run time (parameter values survive by name); it opens into
// typed fields over a result, navigates, edits records in a local change cache and writes that
// cache through an UpdateSql (insert, modify, delete statements with OLD_ parameters). Events run
// in the classic order: before/after open, close, insert (new record in between), edit, post,
// cancel, delete, and after scroll.
#pragma once

#include "field.h"
#include "param.h"
#include "sqllines.h"
#include "types.h"

#include "server/connection.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace vorta::dataset {

class Database;
class UpdateSql;

struct LocateOptions {
    bool caseInsensitive = false;
    bool partialKey = false; // text keys match the beginning of the field's text
};

class Query {
public:
    using Event = std::function<void(Query&)>;

    // Without a database pointer the query looks its database up by name ("Data_Base") when it
    // opens or executes.
    explicit Query(const QString& name = QString(), Database* database = nullptr);
    ~Query();
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    QString name() const { return name_; }
    void setName(const QString& n) { name_ = n; }
    QString databaseName() const { return databaseName_; }
    void setDatabaseName(const QString& n) { databaseName_ = n; }
    Database* database() const;
    void setDatabase(Database* db);

    // Changing the text closes the query and re-reads the parameter names; values of parameters
    // whose names remain are kept.
    SqlLines& sql() { return sql_; }
    const SqlLines& sql() const { return sql_; }

    // Parameters in order of first use in the text, read again from the text after a change the
    // first time they are needed (the text may be incomplete while lines are being added).
    int paramCount() const;
    Param& param(int i);
    const Param& param(int i) const;
    QList<Param*> params() const;
    // Case-insensitive; an unknown name is an Error naming the query and the parameter.
    Param& paramByName(const QString& name);
    Param* findParam(const QString& name);

    // Runs the statement and shows its rows. Does nothing when already open.
    void open();
    // Discards the rows, the fields and any change not yet written.
    void close();
    bool active() const { return state_ != DataSetState::Inactive; }
    void setActive(bool a) { a ? open() : close(); }
    // Runs a statement that returns no rows (DML, PL/SQL blocks); returns the rows affected.
    int execSql();
    int rowsAffected() const { return rowsAffected_; }

    DataSetState state() const { return state_; }

    // Fields exist while the query is open; references to them are invalid after close().
    int fieldCount() const { return int(fields_.size()); }
    Field& field(int i) const { return *fields_.at(i); }
    QList<Field*> fields() const;
    QStringList fieldNames() const;
    // Case-insensitive; a missing field is an Error naming the query and the field.
    Field& fieldByName(const QString& name) const;
    Field* findField(const QString& name) const;

    // Navigation. Moving away from a record being edited posts it when it was changed and
    // cancels it otherwise.
    void first();
    void next();
    void prior();
    void last();
    int moveBy(int distance);
    bool eof() const { return !active() || eof_; }
    bool bof() const { return !active() || bof_; }
    int recordCount() const;
    bool isEmpty() const { return recordCount() == 0; }
    bool hasCurrentRecord() const;
    int recNo() const; // 1-based, 0 without a record
    void setRecNo(int n);
    // A field of any record without moving to it (grids read the rows they paint this way):
    // records count from 1 as recNo does; the record being edited gives its edit buffer; null
    // outside the records.
    Value recordValue(int recNo, int field) const;
    // keyFields separated by ';', one value per field. Moves only when a record matches.
    bool locate(const QString& keyFields, const QList<Value>& values, LocateOptions options = {});
    bool locate(const QString& keyField, const Value& value, LocateOptions options = {});

    // Editing (cached updates only). Edit on an empty result inserts.
    void edit();
    void insert();
    void append();
    void post();
    void cancel();
    void remove();
    // A field was written since the record entered edit or insert state (defaults written by
    // onNewRecord do not count).
    bool modified() const { return modified_; }
    void checkBrowseMode();

    // Cached updates: post and delete change a local cache; applyUpdates writes it through the
    // update object, commitUpdates clears it, cancelUpdates brings back the stored values.
    bool cachedUpdates() const { return cachedUpdates_; }
    void setCachedUpdates(bool on);
    UpdateSql* updateObject() const { return updateObject_; }
    void setUpdateObject(UpdateSql* u) { updateObject_ = u; }
    // Posts a record being edited, then sends every cached change in the order it was made,
    // inside the open transaction or, without one, inside a transaction of its own. On failure
    // nothing of the cache changes and the failing record is back in edit state with its values.
    void applyUpdates();
    void commitUpdates();
    void cancelUpdates();
    bool updatesPending() const;
    UpdateStatus updateStatus() const;

    int tag() const { return tag_; }
    void setTag(int t) { tag_ = t; }

    Event beforeOpen, afterOpen, beforeClose, afterClose, afterScroll;
    Event beforeInsert, onNewRecord, afterInsert;
    Event beforeEdit, afterEdit, beforePost, afterPost, beforeCancel, afterCancel;
    Event beforeDelete, afterDelete;

    // For Field and Database.
    Value fieldValue(int i) const;
    Value fieldOldValue(int i) const;
    void setFieldValue(int i, const Value& v);
    bool fieldBlobModified(int i) const;
    void setFieldBlobModified(int i, bool m);
    // Every query that uses or used db forgets it (closing, without events, those open on it).
    static void forgetDatabase(Database* db);

private:
    struct Row {
        QList<Value> values;   // current values (cached changes included)
        QList<Value> original; // as read from the database; nulls for a new record
        QList<bool> blobModified;
        UpdateStatus status = UpdateStatus::Unmodified;
        quint64 seq = 0; // order of the change in the cache
    };

    QString label() const;
    Database& requireDatabase() const;
    void requireActive(const char* operation) const;
    void requireCached(const char* operation) const;
    void fire(const Event& e) {
        if (e) e(*this);
    }
    void sqlChanged();
    void syncParams() const;
    server::Params bindParams() const;
    void closeInternal(bool events);
    void beginInsert(bool atEnd);
    int firstVisible() const;
    int lastVisible() const;
    int nextVisible(int i) const;
    int prevVisible(int i) const;
    void scrolledTo(int row);
    void applyRow(Database& db, const Row& row);
    void backToEdit(int row);
    bool matches(const Value& fieldValue, const Value& key, LocateOptions o) const;
    int rowOfRecord(int recNo) const;

    QString name_;
    QString databaseName_ = QStringLiteral("Data_Base");
    Database* database_ = nullptr; // explicit database
    Database* openedOn_ = nullptr; // where we are registered while open
    SqlLines sql_;
    mutable std::vector<std::unique_ptr<Param>> params_;
    mutable bool paramsDirty_ = false;
    std::vector<std::unique_ptr<Field>> fields_;
    QHash<QString, int> fieldIndex_; // upper-case name -> index

    DataSetState state_ = DataSetState::Inactive;
    std::vector<Row> rows_;
    int cur_ = -1;
    int deleted_ = 0; // rows marked deleted in the cache: without any, record n is row n - 1
    bool bof_ = true;
    bool eof_ = true;
    QList<Value> buffer_;
    QList<bool> bufferBlob_;
    bool modified_ = false;
    int preInsertRow_ = -1;
    quint64 seq_ = 0;
    int rowsAffected_ = 0;

    bool cachedUpdates_ = false;
    UpdateSql* updateObject_ = nullptr;
    int tag_ = 0;
};

} // namespace vorta::dataset
