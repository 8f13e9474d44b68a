// PgEngine: opening a session on the server, the login, the session context, running translated
// statements with their values, results and errors in the embedded server's terms.
#include "pg_engine.h"

#include "engine.h"

#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>
#include <cmath>
#include <libpq-fe.h>

namespace vorta::server {

// Runs translated SQL on a PostgreSQL server through libpq and hands results and errors back in
// the terms of the embedded Oracle-style engine. open connects, fills the lookup maps the
// translator reads, and settles which database user the session acts as; the session context then
// reaches the server through syncSession. Statements with values go through query, which turns
// them into text or binary parameters, optionally prepares them and optionally wraps them in a
// savepoint, while exec sends plain command text. Rows that commit one by one can wait in queued_
// until flush sends them in one pipeline, so commit, rollback and the destructor flush first.
// Failures end in fail, which throws the matching ORA code and sets lost_ when the connection is
// gone; checkOpen refuses work from then on.
void PgResultFree::operator()(pg_result* r) const {
    PQclear(r);
}

namespace {

// Reads a pipeline's results up to and including its sync point.
void drainToSync(PGconn* pg) {
    // PQgetResult also returns null between the results of two queries, so the caller must have
    // read each query up to its null first. Stopping at the sync marker leaves the connection
    // ready to leave pipeline mode.
    while (PGresult* r = PQgetResult(pg)) {
        const bool sync = PQresultStatus(r) == PGRES_PIPELINE_SYNC;
        PQclear(r);
        if (sync) break;
    }
}

// Type oids of the values we read and bind (pg_type.h).
constexpr Oid kBool = 16, kBytea = 17, kInt8 = 20, kInt2 = 21, kInt4 = 23, kText = 25, kFloat4 = 700,
              kFloat8 = 701, kDate = 1082, kTimestamp = 1114, kTimestampTz = 1184, kNumeric = 1700;

// An unqualified name is taken from the first schema here that has it, so an object in vorta_sys
// hides one of the same name further along. Changing the order can change which object a statement
// reaches.
const char* const kSearchPath =
    "vorta_sys, vorta, vorta_fin, vorta_fis, vorta_ger, vorta_ven, vorta_rh, public";

// numeric arrives as exact text: it stays exact (a total of 19999999999999.98 keeps its cents).
Value numberFromText(const QByteArray& t) {
    return Value::fromNumberText(QString::fromUtf8(t));
}

// The server's own type wins and the hint counts only for the remaining oids: a numeric hinted as
// Date stays Number, while a text hinted as Date becomes Date and is parsed later by valueOf.
ColumnType typeOfOid(Oid t, TypeHint hint) {
    switch (t) {
    case kBool:
    case kInt2:
    case kInt4:
    case kInt8:
    case kFloat4:
    case kFloat8:
    case kNumeric:
        return ColumnType::Number;
    case kDate:
    case kTimestamp:
    case kTimestampTz:
        return ColumnType::Date;
    case kBytea:
        return ColumnType::Blob;
    default:
        // A text a function gives back stands for what the statement says the item is.
        return hint == TypeHint::Unknown ? ColumnType::Text : toColumnType(hint);
    }
}

// Booleans, bytea and dates are decoded by oid alone; what is left follows the column type chosen
// by typeOfOid. The order matters for text columns: number first, then the empty string as NULL,
// then an attempt at a date.
Value valueOf(const pg_result* r, int row, int col, Oid oid, ColumnType type) {
    if (PQgetisnull(r, row, col)) return Value();
    const char* p = PQgetvalue(r, row, col);
    // fromRawData copies nothing: t points into the result's memory and is valid only while r has
    // not been cleared.
    const QByteArray t = QByteArray::fromRawData(p, PQgetlength(r, row, col));
    switch (oid) {
    case kBool:
        // Booleans arrive as "t" or "f" and become 1 or 0, which is why callers such as open and
        // sessionIsAdmin compare toInt() with 1.
        return Value(t == "t" ? 1 : 0);
    case kBytea:
        return Value::blob(t.startsWith("\\x") ? QByteArray::fromHex(t.mid(2)) : QByteArray(t));
    case kTimestamp:
    case kTimestampTz:
    case kDate:
        // Nineteen characters are exactly date and time to the second: "2024-03-05
        // 14:07:09.123+00" becomes "2024-03-05 14:07:09", without fraction or zone. A plain date
        // has ten and passes whole. This relies on the ISO DateStyle that open sets.
        return Value(storageToDate(QString::fromLatin1(t.left(19))));
    default:
        break;
    }
    if (type == ColumnType::Number) return numberFromText(t);
    QString s = QString::fromUtf8(t);
    if (s.isEmpty()) return Value(); // '' is NULL
    if (type == ColumnType::Date) {
        QDateTime d = storageToDate(s);
        // The storage format is tried before the formats a user may type. Text that fits neither
        // is returned as text, so no content is lost to a wrong hint.
        if (!d.isValid()) d = parseUserDate(s);
        return d.isValid() ? Value(d) : Value(s);
    }
    return Value(s);
}

// Names come back as the dialect wrote them: the letters swapped back (see postgresQuoted).
QString columnName(const char* n) {
    QString s = QString::fromUtf8(n);
    // Each letter changes case on its own, so "nome" becomes "NOME" and "Total" becomes "tOTAL";
    // digits and underscores stay. Applying it twice gives an ASCII name back unchanged.
    for (QChar& c : s)
        c = c.isUpper() ? c.toLower() : c.isLower() ? c.toUpper() : c;
    return s;
}

QString upperSchemaName(const char* schema, const char* object) {
    return QStringLiteral("%1.%2").arg(QString::fromUtf8(schema ? schema : "").toUpper(),
                                       QString::fromUtf8(object ? object : "").toUpper());
}

} // namespace

// The result is meant for messages. An address that cannot be parsed gives a fixed text instead of
// the input, because the password could not be located in it.
QString urlWithoutPassword(const QString& url) {
    QUrl u(url);
    if (!u.isValid()) return QStringLiteral("postgresql://…");
    u.setPassword(QString());
    QUrlQuery q(u);
    // A connection URL can carry the password as a query parameter as well as beside the user
    // name, so it is removed from both places; the other parameters remain.
    if (q.hasQueryItem(QStringLiteral("password"))) {
        q.removeAllQueryItems(QStringLiteral("password"));
        u.setQuery(q);
    }
    return u.toString();
}

// The lambdas capture this and read the maps only when the translator calls them, so what open
// loads after construction is visible to them. It also ties the translator to this object's
// address.
PgEngine::PgEngine()
    : translator_([this] {
          TranslatorContext c;
          c.target = Target::Postgres;
          c.lookupFunction = [this](const QString& q, QString* name, TypeHint* type) {
              // Keys are upper case, hence the toUpper. A procedure is reported as not found
              // because it cannot stand in an expression, and either output pointer may be null
              // when the caller does not need it.
              auto it = routines_.constFind(q.toUpper());
              if (it == routines_.constEnd() || !it->isFunction) return false;
              if (name) *name = it->sqlName;
              if (type) *type = it->type;
              return true;
          };
          c.columnType = [this](const QString& col) {
              return columnTypes_.value(col.toUpper(), TypeHint::Unknown);
          };
          c.tableColumns = [this](const QString& table) { return tableColumns_.value(table.toUpper()); };
          c.columnLimit = [this](const QString& table, const QString& column) {
              // Limits are keyed as TABLE.COLUMN in upper case; a column without an entry yields
              // the default value.
              return columnLimits_.value(table.toUpper() + '.' + column.toUpper());
          };
          c.sessionTable = [this](const QString& table) { return sessionTables_.contains(table.toUpper()); };
          return c;
      }()) {}

PgEngine::~PgEngine() {
    // Queued rows were handed over as committed: they reach the server before the session ends.
    try {
        // A lost session is skipped because flush could only throw there. Errors are swallowed
        // since an exception must not leave a destructor.
        if (pg_ && !lost_) flush();
    } catch (const Error&) {
    }
    // libpq wants PQfinish even for a connection attempt that failed, which is the case when open
    // throws right after PQconnectdb. Work still uncommitted at this point is discarded by the
    // server.
    if (pg_) PQfinish(pg_);
}

std::unique_ptr<Backend> openServer(const QString& url, const OpenOptions& opts) {
    return PgEngine::open(url, opts);
}

// The steps depend on each other: the settings must precede the first read of dates, the routines
// must be known before anything is translated, and the schema must exist before the account is
// looked up in it. The unique_ptr closes the connection whenever a step throws.
std::unique_ptr<PgEngine> PgEngine::open(const QString& url, const OpenOptions& opts) {
    std::unique_ptr<PgEngine> e(new PgEngine());
    e->shownUrl_ = urlWithoutPassword(url);
    e->pg_ = PQconnectdb(url.toUtf8().constData());
    if (!e->pg_) throw Error(12541, QStringLiteral("TNS:no listener (%1)").arg(e->shownUrl_));
    if (PQstatus(e->pg_) != CONNECTION_OK) {
        // A failed connection yields a message but no SQLSTATE, so the cause is told from its
        // words. Anything that is neither a refused login nor a missing database becomes ORA-12541
        // with the server's text attached.
        const QString why = QString::fromUtf8(PQerrorMessage(e->pg_)).trimmed();
        if (why.contains(QLatin1String("password")) || why.contains(QLatin1String("authentication")))
            throw Error(1017,
                        QStringLiteral("invalid username/password; logon denied (%1)").arg(e->shownUrl_));
        if (why.contains(QLatin1String("database")) && why.contains(QLatin1String("does not exist")))
            throw Error(12514,
                        QStringLiteral("a base de dados de %1 não existe no servidor").arg(e->shownUrl_));
        throw Error(12541,
                    QStringLiteral("não foi possível conectar ao servidor %1: %2").arg(e->shownUrl_, why));
    }
    // Routines: their names and kinds are the embedded server's; their bodies live in vorta_sys.
    {
        // This temporary engine serves only to list the routines; what is needed is copied into
        // routines_ before it goes out of scope.
        Engine catalogue;
        catalogue.registerRoutines();
        for (auto it = catalogue.routines.cbegin(); it != catalogue.routines.cend(); ++it) {
            Routine r;
            r.name = it.key();
            // PostgreSQL would read a dot as schema and name, so the package becomes a prefix:
            // "PKG.CALC" is called as "pkg__calc".
            r.sqlName = QString(it.key()).replace('.', "__").toLower();
            r.type = it->type;
            r.isFunction = it->isFunction;
            r.session = !it->isFunction && !it->writesFile;
            r.minArgs = it->minArgs;
            r.maxArgs = it->maxArgs;
            e->routines_.insert(r.name, r);
        }
    }
    // valueOf depends on the ISO DateStyle when it cuts timestamps. The lock timeout ends a wait
    // after five seconds with SQLSTATE 55P03, which fail reports as ORA-00054.
    e->exec(QStringLiteral("SET client_min_messages = warning; SET DateStyle = ISO, YMD; "
                           "SET IntervalStyle = postgres; SET lock_timeout = '5s'; SET search_path = %1")
                .arg(QLatin1String(kSearchPath)));
    // session_user is the role that authenticated and does not follow SET ROLE, unlike
    // current_user. It always has its row in pg_roles, so the first row can be read without a
    // test.
    const auto role =
        e->rows(QStringLiteral("SELECT rolname::text, rolsuper FROM pg_roles WHERE rolname = session_user"));
    e->login_ = role[0][0].toString();
    // The login is the role the server authenticated. Only a superuser, who can change anything in
    // the database anyway, may name another account to log in as (the tests' OS accounts).
    QString account = e->login_;
    if (!opts.osUser.isEmpty() && opts.osUser != e->login_) {
        if (role[0][1].toInt() != 1)
            throw Error(1017,
                        QStringLiteral("invalid username/password; logon denied (the role %1 may not log "
                                       "in as %2)")
                            .arg(e->login_, opts.osUser));
        account = opts.osUser;
    }
    // to_regclass gives NULL for a missing table where a direct query would raise an error, so a
    // database without the schema can be recognised quietly.
    const bool fresh =
        e->rows(QStringLiteral("SELECT to_regclass('vorta_sys.gtt') IS NULL"))[0][0].toInt() == 1;
    if (fresh && !opts.create)
        throw Error(1034,
                    QStringLiteral("%1 is not a database of this system (no schema)").arg(e->shownUrl_));
    if (fresh) {
        e->install(account);
    } else {
        e->createSessionTables();
        e->loadColumnTypes();
        e->upgradeSchema();
    }
    // The left join keeps an account whose user row is missing; its company is then NULL and falls
    // back to 1. Only an account without a mapping returns no row and is refused.
    auto who =
        e->rows(QStringLiteral("SELECT m.usuario, u.codigo_empresa_padrao FROM vorta.usuario_so m "
                               "LEFT JOIN vorta.usuario u ON u.usuario = m.usuario WHERE m.os_usuario = $1"),
                {Value(account)});
    if (who.isEmpty())
        throw Error(1017, QStringLiteral(
                              "invalid username/password; logon denied (the account %1 has no database user)")
                              .arg(account));
    e->session_.user = who[0][0].toString();
    e->session_.company = who[0][1].isNull() ? 1 : who[0][1].toDouble();
    return e;
}

// lost_ stays set after fail has seen the connection break, so later statements stop here with
// ORA-03114 rather than being sent on a session whose transaction is gone.
void PgEngine::checkOpen() const {
    if (lost_ || PQstatus(pg_) != CONNECTION_OK)
        throw Error(3114, QStringLiteral("not connected to ORACLE (a conexão com o servidor %1 foi perdida)")
                              .arg(shownUrl_));
}

// The text goes by the simple protocol, which takes several statements separated by semicolons but
// no parameters. Only the last result comes back, and the first error stops the rest. A null
// result counts as a fatal error.
PgResultPtr PgEngine::exec(const QString& sql) {
    checkOpen();
    PgResultPtr r(PQexec(pg_, sql.toUtf8().constData()));
    const ExecStatusType st = r ? PQresultStatus(r.get()) : PGRES_FATAL_ERROR;
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) fail(r.get(), sql);
    return r;
}

// Entries start out as untyped NULLs, and a continue leaves them so. For the values 5 and '' the
// result is texts "5" and empty, nulls 0 and 1, types 1700 and 0. Type 0 lets the server infer the
// type from the statement, which is also how text is sent.
PgEngine::Binds PgEngine::bindsOf(const QList<Value>& args) {
    const int n = args.size();
    Binds b;
    b.texts.resize(n);
    b.nulls.assign(n, 1);
    b.lengths.assign(n, 0);
    b.formats.assign(n, 0);
    b.types.assign(n, 0);
    for (int i = 0; i < n; ++i) {
        const Value& v = args[i];
        switch (v.kind()) {
        case ValueKind::Null:
            continue;
        case ValueKind::Integer:
            // Integers are declared numeric just like doubles, so 5 in one run and 5.5 in the next
            // keep the same types and the prepared statement can be reused.
            b.texts[i] = QByteArray::number(static_cast<qlonglong>(v.toInt()));
            b.types[i] = kNumeric;
            break;
        case ValueKind::Double:
            // Infinity and NaN are refused before anything is sent. The message counts parameters
            // from 1.
            if (!std::isfinite(v.toDouble()))
                throw Error(1426, QStringLiteral("numeric overflow (parameter %1)").arg(i + 1));
            b.texts[i] = v.toString().toUtf8();
            b.types[i] = kNumeric;
            break;
        case ValueKind::Text:
            b.texts[i] = v.toString().toUtf8();
            if (b.texts[i].isEmpty()) continue; // '' is NULL
            break;
        case ValueKind::Date:
            b.texts[i] = dateToStorage(v.toDateTime()).toUtf8();
            b.types[i] = kTimestamp;
            break;
        case ValueKind::Blob:
            b.texts[i] = v.toBlob();
            b.types[i] = kBytea;
            // Format 1 sends the bytes as they are, without escaping. Zero bytes may occur, so
            // here the server depends on the length set below.
            b.formats[i] = 1;
            break;
        }
        b.nulls[i] = 0;
        b.lengths[i] = b.texts[i].size();
    }
    return b;
}

// With guarded set, the statement runs inside its own savepoint and a failure leaves the
// surrounding transaction usable. With prepared given, the server-side statement is reused while
// the parameter types match. The returned result is a success; every failure leaves through fail.
PgResultPtr PgEngine::query(const QString& sql, const QList<Value>& args, bool guarded, Prepared* prepared) {
    checkOpen();
    const int n = args.size();
    Binds binds = bindsOf(args);
    std::vector<const char*> values(n, nullptr);
    // A null pointer is how libpq is told of SQL NULL, so an empty blob still arrives as an empty
    // value. The pointers refer to binds.texts, which has to outlive the send, including the
    // second one below.
    for (int i = 0; i < n; ++i)
        if (!binds.nulls[i]) values[i] = binds.texts[i].constData();
    std::vector<int>& lengths = binds.lengths;
    std::vector<int>& formats = binds.formats;
    std::vector<Oid>& types = binds.types;
    const QByteArray text = sql.toUtf8();
    // A statement of the client is parsed and planned once per connection and types of its values.
    const bool prepare = prepared && (prepared->name.isEmpty() || prepared->types != types);
    QByteArray name = prepared ? prepared->name : QByteArray();
    auto send = [&] {
        if (prepared && prepare) {
            // The counter gives each preparation a new name, because a name already prepared on
            // the connection cannot be prepared again with other types.
            name = QByteArray("vorta_") + QByteArray::number(++statements_);
            if (!guarded) {
                PgResultPtr p(PQprepare(pg_, name.constData(), text.constData(), n, types.data()));
                // A failed preparation is returned like a failed statement, so that the retry for
                // undetermined types below sees its SQLSTATE too.
                if (!p || PQresultStatus(p.get()) != PGRES_COMMAND_OK) return p;
            }
        }
        if (!guarded)
            return PgResultPtr(prepared ? PQexecPrepared(pg_, name.constData(), n, values.data(),
                                                         lengths.data(), formats.data(), 0)
                                        : PQexecParams(pg_, text.constData(), n, types.data(), values.data(),
                                                       lengths.data(), formats.data(), 0));
        Statement st{text,         name,          prepared && prepare, n,
                     types.data(), values.data(), lengths.data(),      formats.data()};
        return sendGuarded(st);
    };
    // A failed statement inside a transaction is undone alone, back to its savepoint.
    auto undo = [&] {
        if (guarded && !lost_ && PQstatus(pg_) == CONNECTION_OK)
            exec(QStringLiteral("ROLLBACK TO SAVEPOINT vorta_stmt; RELEASE SAVEPOINT vorta_stmt"));
    };
    PgResultPtr r = send();
    ExecStatusType st = r ? PQresultStatus(r.get()) : PGRES_FATAL_ERROR;
    // A second attempt makes sense only where the failure left a usable state: behind a savepoint,
    // or outside a transaction. In an unguarded transaction the server would refuse whatever
    // follows.
    if (st == PGRES_FATAL_ERROR && r && (guarded || PQtransactionStatus(pg_) == PQTRANS_IDLE)) {
        // A text value whose type nothing in the statement tells (":x IS NULL" alone) is a text.
        const char* state = PQresultErrorField(r.get(), PG_DIAG_SQLSTATE);
        if (state && qstrcmp(state, "42P18") == 0) {
            // The savepoint must be rolled back before sending again, since the failed statement
            // has put the transaction into its aborted state.
            undo();
            for (int i = 0; i < n; ++i)
                if (types[i] == 0) types[i] = kText;
            r = send();
            st = r ? PQresultStatus(r.get()) : PGRES_FATAL_ERROR;
        }
    }
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) {
        // The savepoint is undone before the throw, so the caller receives the error with its
        // transaction still usable. r keeps its own copy of the error fields and can be read
        // afterwards.
        undo();
        fail(r.get(), sql);
    }
    // Name and types are recorded only after success; after a failure the previous entry still
    // describes a statement the server knows.
    if (prepared && prepare) {
        prepared->name = name;
        prepared->types = types;
    }
    return r;
}

// The savepoint, the statement and the savepoint's release in one round trip (libpq's pipeline);
// the statement's own result, or the savepoint's failure. A failed statement leaves the savepoint
// for the caller to roll back to.
void PgEngine::endBatch() {
    // Cleared before the flush, which can throw, so the batch is over even when one of its rows
    // fails.
    batching_ = false;
    flush();
}

// Returns false whenever the row cannot be deferred, and the caller then runs it the usual way.
// The statement must have run once already, since only its prepared name is sent. An error of a
// queued row appears at a later flush, possibly during a call for another row.
bool PgEngine::queue(CachedBlock& b, const Params& params) {
    if (!b.statementThenCommit || !clientTx_ || lost_ || !b.prepared[0]) return false;
    Cached& c = *b.prepared[0];
    if (c.writesSecurity || c.prepared.name.isEmpty() || PQtransactionStatus(pg_) != PQTRANS_INTRANS)
        return false;
    // Queued statements travel without a syncSession, so the server must already hold exactly the
    // current user, company, program and clock offset.
    if (!syncedOnce_ || synced_.user != session_.user || synced_.company != session_.company ||
        synced_.program != session_.program || synced_.clockOffsetSeconds != session_.clockOffsetSeconds)
        return false;
    QList<Value> args;
    args.reserve(c.t.params.size());
    for (const QString& name : c.t.params) {
        const Value* v = params.find(name);
        if (!v) return false; // refused the usual way
        args << *v;
    }
    Binds binds = bindsOf(args);
    // Other types would prepare the statement again, which the usual way does.
    if (binds.types != c.prepared.types) return false;
    // The queue stores a pointer to the cached statement, so that entry must stay alive and in
    // place until flush has run.
    queued_.push_back({&c, std::move(binds)});
    constexpr size_t kQueueLimit = 200; // results stay well within the socket's buffers
    if (queued_.size() >= kQueueLimit) flush();
    return true;
}

void PgEngine::flush() {
    if (queued_.empty()) return;
    std::vector<Queued> items;
    // The queue is emptied before anything can throw, so a later flush, such as the one in
    // rollback, does not send the same rows twice.
    items.swap(queued_);
    checkOpen();
    constexpr int kPerItem = 5; // SAVEPOINT, the statement, RELEASE, COMMIT, BEGIN
    // The null entry marks where the prepared statement goes. Each row commits on its own and
    // BEGIN opens the next transaction, so three rows make fifteen queries and one sync, and the
    // client's transaction is open again at the end.
    const char* const kSteps[kPerItem] = {"SAVEPOINT vorta_stmt", nullptr, "RELEASE SAVEPOINT vorta_stmt",
                                          "COMMIT", "BEGIN"};
    bool sent = PQenterPipelineMode(pg_) == 1;
    for (size_t k = 0; sent && k < items.size(); ++k) {
        const Queued& q = items[k];
        const int n = int(q.binds.texts.size());
        std::vector<const char*> values(n, nullptr);
        for (int i = 0; i < n; ++i)
            if (!q.binds.nulls[i]) values[i] = q.binds.texts[i].constData();
        for (int step = 0; sent && step < kPerItem; ++step)
            sent = kSteps[step]
                       ? PQsendQueryParams(pg_, kSteps[step], 0, nullptr, nullptr, nullptr, nullptr, 0) == 1
                       : PQsendQueryPrepared(pg_, q.c->prepared.name.constData(), n, values.data(),
                                             q.binds.lengths.data(), q.binds.formats.data(), 0) == 1;
    }
    sent = sent && PQpipelineSync(pg_) == 1;
    PgResultPtr failed;
    int failedStep = -1;
    size_t failedItem = 0;
    if (sent) {
        // Reading repeats the order of sending, and each query's results end with a null, so the
        // loop counters identify the query. If the third row's statement fails, failedItem is 2
        // and failedStep is 1. The skipped queries after it report as aborted, not as fatal, so
        // the first error is the one kept.
        for (size_t k = 0; k < items.size(); ++k)
            for (int step = 0; step < kPerItem; ++step)
                while (PGresult* r = PQgetResult(pg_)) {
                    if (!failed && PQresultStatus(r) == PGRES_FATAL_ERROR) {
                        failed.reset(r);
                        failedStep = step;
                        failedItem = k;
                    } else {
                        PQclear(r);
                    }
                }
        drainToSync(pg_);
    }
    // libpq leaves pipeline mode only when all results have been read, hence the drain before it.
    PQexitPipelineMode(pg_);
    // If sending broke off midway, it is unknown what the server received. A null result makes
    // fail mark the connection as lost.
    if (!sent) fail(nullptr, QString());
    if (!failed) return;
    if (failedStep == 1) {
        // The statement failed: undone back to its savepoint, the transaction goes on.
        exec(QStringLiteral("ROLLBACK TO SAVEPOINT vorta_stmt; RELEASE SAVEPOINT vorta_stmt"));
    } else {
        // A failure outside the statement, for example a deferred constraint at COMMIT, leaves no
        // savepoint to return to. A new transaction is opened because clientTx_ stays true, and
        // the context is marked for sending again as the rollback may have undone it.
        PgResultPtr(PQexec(pg_, "ROLLBACK; BEGIN"));
        syncedOnce_ = false;
    }
    fail(failed.get(), items[failedItem].c->t.sql);
}

// The optional preparation travels in the same round trip: the statement may refer to the name
// before the server has confirmed it, because the server works in order.
PgResultPtr PgEngine::sendGuarded(const Statement& s) {
    if (!PQenterPipelineMode(pg_)) return nullptr;
    const bool named = !s.name.isEmpty();
    bool sent = PQsendQueryParams(pg_, "SAVEPOINT vorta_stmt", 0, nullptr, nullptr, nullptr, nullptr, 0);
    if (sent && s.prepare) sent = PQsendPrepare(pg_, s.name.constData(), s.sql.constData(), s.n, s.types);
    sent =
        sent &&
        (named ? PQsendQueryPrepared(pg_, s.name.constData(), s.n, s.values, s.lengths, s.formats, 0)
               : PQsendQueryParams(pg_, s.sql.constData(), s.n, s.types, s.values, s.lengths, s.formats, 0));
    sent = sent &&
           PQsendQueryParams(pg_, "RELEASE SAVEPOINT vorta_stmt", 0, nullptr, nullptr, nullptr, nullptr, 0) &&
           PQpipelineSync(pg_);
    // The statement's result is the one before the release.
    const int queries = s.prepare ? 4 : 3, statement = queries - 2;
    PgResultPtr out;
    if (sent) {
        for (int q = 0; q < queries; ++q) {
            while (PGresult* r = PQgetResult(pg_)) {
                const ExecStatusType st = PQresultStatus(r);
                // The first fatal error is kept even if it precedes the statement, so a failed
                // preparation is reported itself and not as the aborted statement that follows.
                if (!out && (q == statement || st == PGRES_FATAL_ERROR))
                    out.reset(r);
                else
                    PQclear(r);
            }
        }
        // The sync point, then nothing.
        drainToSync(pg_);
    }
    PQexitPipelineMode(pg_);
    return out;
}

// Columns are typed by oid alone, without hints, so a date stored as text stays text. A statement
// that finds nothing gives an empty list, which callers must test before reading the first row.
QList<QList<Value>> PgEngine::rows(const QString& sql, const QList<Value>& args) {
    PgResultPtr r = query(sql, args);
    QList<QList<Value>> out;
    const int nc = PQnfields(r.get());
    for (int i = 0; i < PQntuples(r.get()); ++i) {
        QList<Value> row;
        for (int c = 0; c < nc; ++c) {
            const Oid oid = PQftype(r.get(), c);
            row << valueOf(r.get(), i, c, oid, typeOfOid(oid, TypeHint::Unknown));
        }
        out << row;
    }
    return out;
}

// Does not return. The order of the tests matters: a broken connection first, then errors that
// already carry an ORA number, then the SQLSTATE.
void PgEngine::fail(pg_result* r, const QString& context) {
    if (!r || PQstatus(pg_) != CONNECTION_OK) {
        lost_ = true;
        throw Error(3113, QStringLiteral("end-of-file on communication channel (a conexão com o servidor %1 "
                                         "foi perdida; a transação em curso foi desfeita)")
                              .arg(shownUrl_));
    }
    const QString state = QString::fromLatin1(PQresultErrorField(r, PG_DIAG_SQLSTATE));
    const QString msg = QString::fromUtf8(PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY));
    static const QRegularExpression ora(R"(^ORA-(\d{5}): (.*)$)",
                                        QRegularExpression::DotMatchesEverythingOption);
    // Routines on the server can raise "ORA-20001: texto", which becomes code 20001 with the
    // message "texto". This must precede the SQLSTATE tests, whose codes would replace the number.
    // The message may span several lines.
    if (auto m = ora.match(msg); m.hasMatch()) throw Error(m.captured(1).toInt(), m.captured(2));
    const char* schema = PQresultErrorField(r, PG_DIAG_SCHEMA_NAME);
    const char* constraint = PQresultErrorField(r, PG_DIAG_CONSTRAINT_NAME);
    if (state == "23505") {
        // Named by table and columns, as the embedded server names it: "Key (a, b)=(...) already exists."
        const QString detail = QString::fromUtf8(PQresultErrorField(r, PG_DIAG_MESSAGE_DETAIL));
        const QString table = QString::fromUtf8(PQresultErrorField(r, PG_DIAG_TABLE_NAME)).toUpper();
        // "Key (empresa, codigo)=(1, 7) already exists." on vorta.cliente gives
        // VORTA.CLIENTE.EMPRESA, VORTA.CLIENTE.CODIGO. A detail in another form, such as an index
        // over lower(nome), does not match, and the constraint's name is used.
        static const QRegularExpression key(R"(^Key \(([^)]*)\)=)");
        QStringList cols;
        if (const auto m = key.match(detail); m.hasMatch())
            for (const QString& c : m.captured(1).split(',', Qt::SkipEmptyParts))
                cols << QStringLiteral("%1.%2.%3")
                            .arg(QString::fromUtf8(schema).toUpper(), table, c.trimmed().toUpper());
        throw Error(1, QStringLiteral("unique constraint (%1) violated")
                           .arg(cols.isEmpty() ? upperSchemaName(schema, constraint)
                                               : cols.join(QLatin1String(", "))));
    }
    if (state == "23502") {
        const QString t = QString::fromUtf8(PQresultErrorField(r, PG_DIAG_TABLE_NAME)).toUpper();
        const QString c = QString::fromUtf8(PQresultErrorField(r, PG_DIAG_COLUMN_NAME)).toUpper();
        throw Error(1400,
                    QStringLiteral("cannot insert NULL into (\"%1\".\"%2\".\"%3\")")
                        .arg(QString::fromUtf8(schema).toUpper(), unmapTableName(t).section('.', -1), c));
    }
    if (state == "23503") {
        // One SQLSTATE covers both directions of a foreign key. The start of the message tells a
        // parent that still has children from a child without its parent.
        if (msg.startsWith(QLatin1String("update or delete on table")))
            throw Error(2292, QStringLiteral("integrity constraint (%1) violated - child record found")
                                  .arg(upperSchemaName(schema, constraint)));
        throw Error(2291, QStringLiteral("integrity constraint (%1) violated - parent key not found")
                              .arg(upperSchemaName(schema, constraint)));
    }
    if (state == "42P01") throw Error(942, QStringLiteral("table or view does not exist (%1)").arg(msg));
    if (state == "42703") {
        // The server quotes a bare column but writes a qualified one as c.nome without quotes.
        // Both forms match, and only the last part is reported: NOME.
        static const QRegularExpression col(R"re(column "?([^" ]+)"? does not exist)re");
        const auto m = col.match(msg);
        throw Error(904, QStringLiteral("\"%1\": invalid identifier")
                             .arg(m.hasMatch() ? m.captured(1).section('.', -1).toUpper() : msg));
    }
    if (state == "42883")
        throw Error(904, QStringLiteral("invalid identifier or wrong number of arguments (%1)").arg(msg));
    if (state == "42702") throw Error(918, QStringLiteral("column ambiguously defined (%1)").arg(msg));
    if (state == "42P07" || state == "42710" || state == "42809")
        throw Error(955, QStringLiteral("name is already used by an existing object (%1)").arg(msg));
    if (state == "42501") throw Error(1031, QStringLiteral("insufficient privileges (%1)").arg(msg));
    if (state == "22P02" || state == "22018") {
        // The same SQLSTATE stands for any text that cannot be converted, so the type named in the
        // message decides between a bad date and a bad number.
        if (msg.contains(QLatin1String("timestamp")) || msg.contains(QLatin1String("date")))
            throw Error(1861, QStringLiteral("literal does not match format string (%1)").arg(msg));
        throw Error(1722, QStringLiteral("invalid number"));
    }
    if (state == "22007" || state == "22008")
        throw Error(1861, QStringLiteral("literal does not match format string (%1)").arg(msg));
    if (state == "22001") throw Error(12899, QStringLiteral("value too large for column (%1)").arg(msg));
    if (state == "22003")
        throw Error(1438, QStringLiteral("value larger than specified precision allowed for this column"));
    if (state == "22012") throw Error(1476, QStringLiteral("divisor is equal to zero"));
    if (state == "55P03")
        throw Error(54, QStringLiteral("resource busy and acquire with NOWAIT specified or timeout expired"));
    if (state == "40P01") throw Error(60, QStringLiteral("deadlock detected while waiting for resource"));
    if (state == "40001") throw Error(8177, QStringLiteral("can't serialize access for this transaction"));
    if (state == "57014") throw Error(1013, QStringLiteral("user requested cancel of current operation"));
    // Class 08 is connection failures, and codes beginning with 57P include a server shutdown. The
    // session is marked as lost even if the socket still looks open.
    if (state.startsWith(QLatin1String("08")) || state.startsWith(QLatin1String("57P"))) {
        lost_ = true;
        throw Error(3113, QStringLiteral("end-of-file on communication channel (%1)").arg(msg));
    }
    if (state == "42601") throw Error(933, QStringLiteral("SQL command not properly ended (%1)").arg(msg));
    Q_UNUSED(context);
    throw Error(600, QStringLiteral("internal error code, arguments: [%1] [%2]").arg(state, msg));
}

// The session context travels to the server, where the routines read it, when it changed. The user
// is no setting: the server derives it from the authenticated role, and only the routine that checks
// that role lets the session act as another user (data/postgresql/02_rotinas.sql).
void PgEngine::syncSession() {
    if (syncedOnce_ && synced_.user == session_.user && synced_.company == session_.company &&
        synced_.program == session_.program && synced_.clockOffsetSeconds == session_.clockOffsetSeconds)
        return;
    // An empty program is sent as one blank because bindsOf turns '' into NULL. The false argument
    // makes the settings last for the session and not just the transaction, though a rollback of
    // the transaction that made them still undoes them.
    query(
        QStringLiteral("SELECT vorta_sys.rotina_assume_usuario($1), set_config('vorta.empresa', $2, false), "
                       "set_config('vorta.programa', $3, false), set_config('vorta.relogio', $4, false)"),
        {Value(session_.user), Value(formatNumber(session_.company)),
         Value(session_.program.isEmpty() ? QStringLiteral(" ") : session_.program.toUpper()),
         Value(QString::number(session_.clockOffsetSeconds))});
    // Reached only if the query succeeded, so a failed attempt is repeated on the next call.
    synced_ = session_;
    syncedOnce_ = true;
}

// Asks the database on each call, so a changed right takes effect at once. A user without a row
// counts as no administrator.
bool PgEngine::sessionIsAdmin() {
    auto r = rows(QStringLiteral("SELECT administrador FROM vorta.usuario WHERE usuario = $1"),
                  {Value(session_.user)});
    return !r.isEmpty() && r[0][0].toInt() == 1;
}

void PgEngine::requireAdmin() {
    if (trusted_ || sessionIsAdmin()) return;
    throw Error(1031, QStringLiteral("insufficient privileges"));
}

void PgEngine::startTransaction() {
    if (clientTx_) throw Error(600, QStringLiteral("a transaction is already active"));
    exec(QStringLiteral("BEGIN"));
    // Set only after BEGIN has succeeded; a failed start leaves the engine outside a transaction.
    clientTx_ = true;
}

void PgEngine::commit() {
    // If a queued row fails here, the exception leaves clientTx_ set, and the caller can still
    // decide to roll back.
    flush();
    if (!clientTx_) return;
    // Cleared before the COMMIT is sent, because the server ends the transaction even when the
    // commit fails.
    clientTx_ = false;
    exec(QStringLiteral("COMMIT"));
}

void PgEngine::rollback() {
    // What was queued would have been sent and committed before whatever made the caller give up.
    try {
        // An error of a queued row is dropped because the caller is already giving up. The flush
        // may have found the connection lost, which is why lost_ is tested before ROLLBACK.
        flush();
    } catch (const Error&) {
    }
    batching_ = false;
    const bool was = clientTx_;
    clientTx_ = false;
    // The settings made inside the transaction went with it.
    syncedOnce_ = false;
    if (was && !lost_) exec(QStringLiteral("ROLLBACK"));
}

// Sends nothing to the server; text that parseSql cannot read is reported through its exception.
QString PgEngine::translate(const QString& sql) {
    Seq s = stripTrailingSemicolon(parseSql(sql));
    return translator_.translate(s).sql;
}

// Changes only the local session; the server learns of it at the next syncSession. The right is
// checked for the user acting now, before the new name is looked up, and a user without a default
// company gets company 1.
void PgEngine::switchUser(const QString& dbUser) {
    const QString u = dbUser.toUpper();
    if (u == session_.user) return;
    if (!sessionIsAdmin()) throw Error(1031, QStringLiteral("insufficient privileges"));
    auto r = rows(QStringLiteral("SELECT codigo_empresa_padrao FROM vorta.usuario WHERE usuario = $1"),
                  {Value(u)});
    if (r.isEmpty()) throw Error(1918, QStringLiteral("user '%1' does not exist").arg(u));
    session_.user = u;
    session_.company = r[0][0].isNull() ? 1 : r[0][0].toDouble();
}

// An account has at most one user: mapping it again replaces the earlier entry instead of failing
// on the duplicate.
void PgEngine::mapOsUser(const QString& osUser, const QString& dbUser) {
    requireAdmin();
    query(QStringLiteral("INSERT INTO vorta.usuario_so (os_usuario, usuario) VALUES ($1, $2) "
                         "ON CONFLICT (os_usuario) DO UPDATE SET usuario = EXCLUDED.usuario"),
          {Value(osUser), Value(dbUser)});
}

Result PgEngine::toResult(pg_result* r, const Translation& t) {
    Result out;
    out.isQuery = t.kind == Translation::Query;
    const int nc = PQnfields(r);
    std::vector<Oid> oids(nc);
    std::vector<ColumnType> types(nc);
    for (int c = 0; c < nc; ++c) {
        oids[c] = PQftype(r, c);
        Column col;
        col.name = columnName(PQfname(r, c));
        // The translator may give fewer hints than there are columns. The type known for the
        // column's name is then used, which works because columnName has turned the server's
        // lower-case name back into the upper-case key.
        TypeHint h = c < t.hints.size() ? t.hints[c] : TypeHint::Unknown;
        if (h == TypeHint::Unknown) h = columnTypes_.value(col.name, TypeHint::Unknown);
        types[c] = typeOfOid(oids[c], h);
        col.type = types[c];
        out.columns << col;
    }
    const int nr = PQntuples(r);
    out.rows.reserve(nr);
    for (int i = 0; i < nr; ++i) {
        QList<Value> row;
        row.reserve(nc);
        for (int c = 0; c < nc; ++c)
            row << valueOf(r, i, c, oids[c], types[c]);
        out.rows << std::move(row);
    }
    // PQcmdTuples gives text, empty for commands that count no rows, and toInt turns that into 0.
    if (!out.isQuery) out.rowsAffected = QByteArray(PQcmdTuples(r)).toInt();
    return out;
}

} // namespace vorta::server
