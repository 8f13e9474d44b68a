// UpdateSql: the insert, modify and delete statements through which a query writes its cached
// changes. Parameters are bound from the record by field name; a name prefixed OLD_ takes the
// value as read from the database.
#pragma once

#include "types.h"

#include <QString>
#include <QStringList>

namespace vorta::dataset {

class UpdateSql {
public:
    explicit UpdateSql(const QString& name = QString()) : name_(name) {}

    QString name() const { return name_; }
    void setName(const QString& n) { name_ = n; }

    QStringList modifySql() const { return modify_; }
    QStringList insertSql() const { return insert_; }
    QStringList deleteSql() const { return delete_; }
    void setModifySql(const QStringList& l) { modify_ = l; }
    void setInsertSql(const QStringList& l) { insert_ = l; }
    void setDeleteSql(const QStringList& l) { delete_ = l; }

    QStringList sql(UpdateKind kind) const;
    void setSql(UpdateKind kind, const QStringList& lines);

    // A statement made only of blanks and comments: kept so that rows can change locally, and
    // never sent to the server.
    static bool isCommentOnly(const QString& sql);

private:
    QString name_;
    QStringList modify_;
    QStringList insert_;
    QStringList delete_;
};

} // namespace vorta::dataset
