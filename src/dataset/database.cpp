// The named connection of the module's queries (see database.h).
#include "database.h"

#include "error.h"
#include "query.h"

#include <QRegularExpression>

namespace vorta::dataset {

namespace {

// Every live database by name. Not locked: databases and their connections live on one thread, the
// application's (see server/engine.h).
QList<Database*>& registry() {
    // Built on first use, so a Database constructed during static initialization still finds a
    // ready list.
    static QList<Database*> list;
    return list;
}

} // namespace

// Joins the registry at its end, so the list stays in order of creation, which find() relies on.
Database::Database(const QString& name) : name_(name) {
    registry().append(this);
}

// Leaves the registry first, so that find() can no longer return this object while its queries are
// being detached. Members are destroyed after this body, so a connection in own_ is still alive
// here.
Database::~Database() {
    registry().removeAll(this);
    // Queries outlive us only as closed queries without a database.
    Query::forgetDatabase(this);
}

Database* Database::find(const QString& name) {
    const QList<Database*>& list = registry();
    // Walks from the newest to the oldest; once the newest of a shared name is destroyed, the next
    // older one is found again.
    for (int i = list.size() - 1; i >= 0; --i)
        if (list[i]->name_.compare(name, Qt::CaseInsensitive) == 0) return list[i];
    return nullptr;
}

QString Database::paramsText() const {
    QString t;
    for (const QString& l : params_)
        t += l + QLatin1Char('\n');
    return t;
}

void Database::setParams(const QStringList& lines) {
    if (connected())
        throw Error(QStringLiteral("%1: os parâmetros da conexão só podem ser alterados com a conexão "
                                   "fechada")
                        .arg(name_));
    params_ = lines;
}

void Database::setParamsText(const QString& text) {
    // The pair \r\n comes first in the pattern, so a Windows line end counts as one break and not
    // two.
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    QStringList l = text.split(breaks);
    // A final line break leaves an empty last piece: "a=1\nb=2\n" splits into three and two are
    // kept. This makes the text of paramsText() come back as the same list.
    if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
    setParams(l);
}

QString Database::paramValue(const QString& name) const {
    for (const QString& l : params_) {
        // Only the first '=' separates, so "SERVER NAME=a=b" gives "a=b", and blanks in the value
        // are kept. A line without '=' is a name with an empty value; hasParam() tells that from
        // an absent name.
        const int eq = l.indexOf(QLatin1Char('='));
        const QString key = (eq < 0 ? l : l.left(eq)).trimmed();
        if (key.compare(name.trimmed(), Qt::CaseInsensitive) == 0) return eq < 0 ? QString() : l.mid(eq + 1);
    }
    return QString();
}

bool Database::hasParam(const QString& name) const {
    for (const QString& l : params_) {
        const int eq = l.indexOf(QLatin1Char('='));
        if ((eq < 0 ? l : l.left(eq)).trimmed().compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

void Database::attach(server::Connection* handle) {
    if (!handle) throw Error(QStringLiteral("%1: conexão nula não pode ser associada").arg(name_));
    // Queries close while the old connection still exists; only then is it dropped. Resetting own_
    // here, and open() returning early when connected, keep handle_ and own_ from being set
    // together.
    closeDatasets();
    own_.reset();
    handle_ = handle;
}

void Database::detach() {
    closeDatasets();
    handle_ = nullptr;
}

std::unique_ptr<server::Connection> Database::defaultFactory(const Database& db) {
    const QString path = db.paramValue(QStringLiteral("SERVER NAME")).trimmed();
    if (path.isEmpty())
        throw Error(QStringLiteral("%1: o parâmetro SERVER NAME (arquivo ou URL do banco de dados) não foi "
                                   "informado")
                        .arg(db.databaseName()));
    return server::Connection::open(path, {});
}

void Database::open() {
    if (connected()) return;
    std::unique_ptr<server::Connection> c = factory_ ? factory_(*this) : defaultFactory(*this);
    if (!c) throw Error(QStringLiteral("%1: não foi possível abrir a conexão").arg(name_));
    // Stored before the hook runs, so that afterConnect can already use connection() and
    // execute().
    own_ = std::move(c);
    if (afterConnect) afterConnect(*this);
}

void Database::close() {
    closeDatasets();
    own_.reset();
    handle_ = nullptr;
}

server::Connection& Database::connection() const {
    if (handle_) return *handle_;
    if (own_) return *own_;
    throw Error(QStringLiteral("%1: não há conexão com o banco de dados").arg(name_));
}

server::Result Database::execute(const QString& sql, const server::Params& params) {
    return connection().execute(sql, params);
}

bool Database::inTransaction() const {
    // Tests connected() first because connection() throws without one; the answer is then false,
    // while startTransaction(), commit() and rollback() throw.
    return connected() && connection().inTransaction();
}

void Database::startTransaction() {
    connection().startTransaction();
}

void Database::commit() {
    connection().commit();
}

void Database::rollback() {
    connection().rollback();
}

void Database::closeDatasets() {
    // Loops over a copy, so a query that unregisters itself while closing cannot disturb the
    // iteration.
    const QList<Query*> ds = datasets_;
    for (Query* q : ds)
        q->close();
}

void Database::registerDataset(Query* q) {
    if (!datasets_.contains(q)) datasets_.append(q);
}

void Database::unregisterDataset(Query* q) {
    datasets_.removeAll(q);
}

} // namespace vorta::dataset
