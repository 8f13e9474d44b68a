// The PostgreSQL cluster the benchmark runs on: one given by its maintenance-database URL, or a
// throwaway one started here (initdb and pg_ctl as the postgres account, Unix socket only, fsync on)
// and stopped at the end. Native statements go through libpq, outside the system's own server layer.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace vorta::bench {

class Cluster {
public:
    Cluster() = default;
    ~Cluster();
    Cluster(const Cluster&) = delete;
    Cluster& operator=(const Cluster&) = delete;

    // Uses a running cluster.
    void use(const QString& maintenanceUrl);
    // Starts a new one in a fresh folder under /tmp; throws with initdb's or pg_ctl's output.
    void start(int port);
    // Stops a cluster started here and removes its folder; nothing for one that was given.
    void stop();

    QString url() const { return url_; }
    bool started() const { return !folder_.isEmpty(); }
    QString folder() const { return folder_; }
    // The URL of another database of the cluster.
    QString urlOf(const QString& database) const;

    // Runs statements on the maintenance database (or on the named one); throws with the server's text.
    void command(const QString& sql, const QString& database = QString()) const;
    QList<QStringList> rows(const QString& sql, const QString& database = QString()) const;

    // Reference for the staging figure: rows/s of a hand-written bound INSERT of the same 13 columns
    // into a temporary table, one PQexecParams per row inside one transaction; with savepoints, each
    // row also between SAVEPOINT and RELEASE (two more round trips).
    double nativeInserts(const QString& database, int rows, bool savepoints) const;
    // The same rows into the same kind of table by one COPY in one transaction: rows/s.
    double nativeCopy(const QString& database, int rows) const;

private:
    QString url_;
    QString folder_; // of a cluster started here
    QString binDir_;
};

} // namespace vorta::bench
