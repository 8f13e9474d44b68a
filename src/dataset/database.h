// Database: the named connection the module's queries use ("Data_Base"). It either works on a
// host's connection handle (attach/detach) or opens a connection by itself from its parameter
// list of name=value lines, running its after-connect hook; it forwards the transaction calls
// and closes the queries that use it when the connection changes.
#pragma once

#include "server/connection.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace vorta::dataset {

class Query;

class Database {
public:
    using ConnectionFactory = std::function<std::unique_ptr<server::Connection>(const Database&)>;

    explicit Database(const QString& name = QStringLiteral("Data_Base"));
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // The live database of that name (case-insensitive), the newest when several share it.
    static Database* find(const QString& name);

    QString databaseName() const { return name_; }

    // Parameter list: one "name=value" line per setting.
    QStringList params() const { return params_; }
    QString paramsText() const;
    // Only while the database is not connected: the list belongs to the connection in use.
    void setParams(const QStringList& lines);
    void setParamsText(const QString& text);
    // Value of the first line whose name matches (case-insensitive, blanks around the name
    // ignored); empty when absent.
    QString paramValue(const QString& name) const;
    bool hasParam(const QString& name) const;

    // Works on a connection someone else owns. Closes the queries of this database first.
    void attach(server::Connection* handle);
    // Leaves the host's connection (closing the queries); nothing happens to the connection.
    void detach();
    server::Connection* handle() const { return handle_; }

    // Opens a connection of its own through the factory (by default: the database file named by
    // the parameter "SERVER NAME"), then runs afterConnect. A failing afterConnect propagates and
    // leaves the connection open.
    void open();
    // Closes the queries, then drops its own connection or leaves the host's.
    void close();
    bool connected() const { return handle_ != nullptr || own_ != nullptr; }
    bool ownsConnection() const { return own_ != nullptr; }

    void setConnectionFactory(ConnectionFactory f) { factory_ = std::move(f); }
    static std::unique_ptr<server::Connection> defaultFactory(const Database& db);

    // Runs after open() has connected by itself, never after attach().
    std::function<void(Database&)> afterConnect;

    // The connection in use; throws Error when not connected.
    server::Connection& connection() const;
    server::Result execute(const QString& sql, const server::Params& params = {});

    bool inTransaction() const;
    void startTransaction();
    void commit();
    void rollback();

    // Queries that opened on this database; closed on every change of connection.
    QList<Query*> datasets() const { return datasets_; }
    void closeDatasets();
    void registerDataset(Query* q);
    void unregisterDataset(Query* q);

private:
    QString name_;
    QStringList params_;
    server::Connection* handle_ = nullptr;
    std::unique_ptr<server::Connection> own_;
    ConnectionFactory factory_;
    QList<Query*> datasets_;
};

} // namespace vorta::dataset
