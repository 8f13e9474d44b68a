// PgEngine: statements, blocks and DDL on the server, with the embedded server's rules: a failing
// statement undoes only itself, a block is atomic up to its own COMMITs, DDL and the security tables
// are for administrators.
#include "engine.h"
#include "pg_engine.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QThread>
#include <algorithm>
#include <functional>
#include <libpq-fe.h>

namespace vorta::server {

namespace {

const char* const kSchemas[] = {"vorta", "vorta_fin", "vorta_fis", "vorta_ger", "vorta_ven", "vorta_rh"};

bool isTypeContext(const Seq& s, size_t i) {
    // A type follows a column name: "NAME TYPE" inside the column list.
    return i > 0 && (s[i - 1].type == Tok::Ident || s[i - 1].type == Tok::QIdent);
}

} // namespace

Result PgEngine::execute(const QString& sql, const Params& params) {
    checkOpen();
    auto block = blockCache_.find(sql);
    if (batching_ && block != blockCache_.end() && queue(*block->second, params)) return Result();
    // Whatever else runs after what was queued.
    flush();
    syncSession();
    if (auto it = cache_.find(sql); it != cache_.end()) return run(*it->second, params);
    if (block != blockCache_.end()) return runBlock(*block->second, params);
    Seq s = parseSql(sql);
    if (s.empty()) throw Error(900, QStringLiteral("invalid SQL statement: empty statement"));
    const QString first = s[0].upper();
    if (first == "BEGIN" || first == "DECLARE") {
        auto b = std::make_unique<CachedBlock>();
        b->stmts = splitBlock(s);
        b->prepared.resize(b->stmts.size());
        b->oneStatementFirst = oneStatementFirst(b->stmts);
        b->statementThenCommit = b->stmts.size() == 2 && blockStep(b->stmts[0]) == BlockStep::Statement &&
                                 blockStep(b->stmts[1]) == BlockStep::Commit;
        if (blockCache_.size() > kBlockCacheLimit) forgetStatements();
        CachedBlock& block = *b;
        blockCache_.emplace(sql, std::move(b));
        return runBlock(block, params);
    }
    s = stripTrailingSemicolon(s);
    if (runControl(s, params)) return Result();
    std::unique_ptr<Cached> c = prepare(s);
    if (cache_.size() > kStatementCacheLimit) forgetStatements();
    Cached& st = *c;
    cache_.emplace(sql, std::move(c));
    return run(st, params);
}

std::unique_ptr<PgEngine::Cached> PgEngine::prepare(const Seq& stmt) {
    auto c = std::make_unique<Cached>();
    c->t = translator_.translate(stmt);
    if (c->t.kind == Translation::Dml) c->writesSecurity = writesSecurityTable(c->t.written);
    return c;
}

// What a statement writes is asked of the server, by the name the translated statement uses and the
// session's search path, so that it is the relation the statement will reach however it was named.
// A view is refused as on the file (PostgreSQL would write the table under it); the server's own
// tables, temporary tables that are not the session tables and the security tables are for
// administrators.
bool PgEngine::writesSecurityTable(const QString& name) {
    const auto r =
        rows(QStringLiteral("SELECT n.nspname::text, c.relname::text, c.relkind::text, "
                            "c.relnamespace = pg_my_temp_schema() FROM pg_class c JOIN pg_namespace "
                            "n ON n.oid = c.relnamespace WHERE c.oid = to_regclass($1)"),
             {Value(name)});
    if (r.isEmpty()) return false; // the statement itself then says that the table does not exist
    const QString schema = r[0][0].toString().toUpper(), table = r[0][1].toString().toUpper();
    const QString kind = r[0][2].toString();
    if (kind != QLatin1String("r") && kind != QLatin1String("p"))
        throw Error(1732, QStringLiteral("data manipulation operation not legal on this view (%1)")
                              .arg(r[0][3].toInt() == 1 || schema == QLatin1String("VORTA_SYS")
                                       ? table
                                       : schema + '.' + table));
    if (r[0][3].toInt() == 1) return !sessionTables_.contains(table);
    if (!isSchemaName(schema)) return true;
    return isSecurityTable(mapTableName(schema, table));
}

Result PgEngine::run(Cached& c, const Params& params) {
    if (c.writesSecurity) requireAdmin();
    QList<Value> args;
    args.reserve(c.t.params.size());
    for (const QString& name : c.t.params) {
        const Value* v = params.find(name);
        if (!v) throw Error(1008, QStringLiteral("not all variables bound (%1)").arg(name));
        args << *v;
    }
    // Inside a transaction a failing statement undoes only itself, as on the embedded server;
    // PostgreSQL would otherwise refuse everything up to the rollback.
    const bool inTx = PQtransactionStatus(pg_) == PQTRANS_INTRANS;
    return toResult(query(c.t.sql, args, inTx, &c.prepared).get(), c.t);
}

Result PgEngine::runBlock(CachedBlock& b, const Params& params) {
    // One statement is atomic by itself: no transaction or savepoint of the block's own.
    if (b.stmts.size() == 1 && blockStep(b.stmts[0]) == BlockStep::Statement) {
        if (!b.prepared[0]) b.prepared[0] = prepare(b.stmts[0]);
        run(*b.prepared[0], params);
        return Result();
    }
    const bool ownTx = PQtransactionStatus(pg_) == PQTRANS_IDLE;
    // Until the block's first COMMIT, whether a failure has anything of the block's to undo.
    const bool undoesItself = !ownTx && b.oneStatementFirst;
    bool committed = false;
    if (ownTx)
        exec(QStringLiteral("BEGIN"));
    else if (!undoesItself)
        exec(QStringLiteral("SAVEPOINT vorta_block"));
    bool savepoint = !ownTx && !undoesItself;
    try {
        for (size_t index = 0; index < b.stmts.size(); ++index) {
            const Seq& s = b.stmts[index];
            switch (blockStep(s)) {
            case BlockStep::Nothing:
                break;
            case BlockStep::Commit:
                committed = true; // a COMMIT that fails leaves the transaction to be started again
                exec(QStringLiteral("COMMIT; BEGIN"));
                savepoint = false;
                break;
            case BlockStep::Rollback:
                exec(QStringLiteral("ROLLBACK; BEGIN"));
                syncedOnce_ = false; // the settings made since went with it
                savepoint = false;
                committed = true;
                break;
            case BlockStep::Statement:
                if (!b.prepared[index]) b.prepared[index] = prepare(s);
                run(*b.prepared[index], params);
                break;
            case BlockStep::Call:
                callFromBlock(b, index, params);
                break;
            }
        }
    } catch (...) {
        // The block's one statement failed before any COMMIT: it has undone itself already.
        if (undoesItself && !committed) throw;
        if (!lost_) {
            if (ownTx)
                PgResultPtr(PQexec(pg_, "ROLLBACK"));
            else if (savepoint)
                PgResultPtr(PQexec(pg_, "ROLLBACK TO SAVEPOINT vorta_block; RELEASE SAVEPOINT vorta_block"));
            else
                PgResultPtr(PQexec(pg_, "ROLLBACK; BEGIN"));
            syncedOnce_ = false;
        }
        throw;
    }
    if (ownTx)
        exec(QStringLiteral("COMMIT"));
    else if (savepoint)
        exec(QStringLiteral("RELEASE SAVEPOINT vorta_block"));
    return Result();
}

// A lock of the transaction on the key's hash (a collision only makes two keys wait for each other),
// tried rather than waited for: the session's lock timeout would otherwise end the wait after 5 s,
// however busy the holder still is, and the session's LockWait could not stop it.
void PgEngine::lockForWrite(const QString& key) {
    checkOpen();
    flush();
    if (!clientTx_) throw Error(600, QStringLiteral("lockForWrite needs a transaction"));
    QElapsedTimer waited;
    waited.start();
    static const int kPauses[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50};
    for (size_t attempt = 0;; ++attempt) {
        const auto r = rows(QStringLiteral("SELECT pg_try_advisory_xact_lock(hashtextextended($1, 0))::int"),
                            {Value(key)});
        if (!r.isEmpty() && r[0][0].toInt() == 1) return;
        bool goOn = true;
        if (lockWait_) {
            try {
                goOn = lockWait_(waited.elapsed());
            } catch (...) {
                goOn = false;
            }
        }
        if (!goOn)
            throw Error(54,
                        QStringLiteral("resource busy and acquire with NOWAIT specified or timeout expired"));
        QThread::msleep(kPauses[std::min(attempt, std::size(kPauses) - 1)]);
    }
}

void PgEngine::callFromBlock(CachedBlock& b, size_t index, const Params& params) {
    const Seq& s = b.stmts[index];
    const BlockCall call = parseBlockCall(s);
    const QString& name = call.name;
    auto rit = routines_.constFind(name);
    if (name.isEmpty() || rit == routines_.constEnd())
        throw Error(6550, QStringLiteral("PLS-00201: identifier '%1' must be declared")
                              .arg(name.isEmpty() ? s[0].text : name));
    QList<Value> args;
    if (call.args) {
        if (!call.args->kids.empty()) {
            if (!b.prepared[index]) {
                Seq sel{ident("SELECT")};
                sel.insert(sel.end(), call.args->kids.begin(), call.args->kids.end());
                b.prepared[index] = prepare(sel);
            }
            Result ar = run(*b.prepared[index], params);
            if (!ar.rows.isEmpty()) args = ar.rows[0];
        }
    }
    if (args.size() < rit->minArgs || args.size() > rit->maxArgs)
        throw Error(
            6550, QStringLiteral("PLS-00306: wrong number or types of arguments in call to '%1'").arg(name));
    callRoutine(*rit, args);
}

void PgEngine::callRoutine(const Routine& r, const QList<Value>& a) {
    if (r.session) {
        if (r.name == "VORTA.PKG_VORTA.SET_EMPRESA") {
            bool ok = false;
            const double c = a[0].toDouble(&ok);
            if (!ok) throw Error(6502, QStringLiteral("PL/SQL: numeric or value error"));
            session_.company = c;
            syncSession();
        } else if (r.name == "VORTA.PKG_SEGURANCA.HABILITA_ROLE") {
            auto h = rows(QStringLiteral("SELECT senha_hash FROM vorta.seguranca_role WHERE role = $1"),
                          {Value(a[0].toString().toUpper())});
            const QString stored = h.isEmpty() ? QString() : h[0][0].toString();
            if (stored.isEmpty() || hashRolePassword(stored.section('$', 0, 0), a[1].toString()) != stored)
                throw Error(1979,
                            QStringLiteral("missing or invalid password for role '%1'").arg(a[0].toString()));
        } else if (r.name == "VORTA_FIS.PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA") {
            exec(QStringLiteral("DELETE FROM pg_temp.vorta_fis__inconsistencia_contabil_pendente"));
        }
        // SET_NLS_PARAMETERS: dates and numbers already travel in the forms it asks for.
        return;
    }
    QStringList marks;
    for (int i = 0; i < a.size(); ++i)
        marks << QStringLiteral("$%1").arg(i + 1);
    query(QStringLiteral("SELECT vorta_sys.%1(%2)").arg(r.sqlName, marks.join(", ")), a);
}

void PgEngine::executeSetRole(const Seq& s, const Params& params) {
    if (s.size() < 6 || !s[3].isWord("IDENTIFIED") || !s[4].isWord("BY"))
        throw Error(1924, QStringLiteral("role not granted or does not exist"));
    const QString pw = s[5].type == Tok::Param ? params.value(s[5].text).toString() : s[5].text;
    callRoutine(routines_.value(QStringLiteral("VORTA.PKG_SEGURANCA.HABILITA_ROLE")),
                {Value(s[2].upper()), Value(pw)});
}

// DDL of the schema scripts, written for PostgreSQL: Oracle types to theirs, USER and SYSDATE to the
// dialect's functions, index names without schema, session-private tables as temporary tables.
void PgEngine::executeDdl(const Seq& stmt) {
    std::function<void(Seq&, bool)> rewrite = [&](Seq& s, bool types) {
        for (size_t i = 0; i < s.size(); ++i) {
            Node& n = s[i];
            if (n.type == Tok::Group) {
                rewrite(n.kids, types);
                continue;
            }
            if (n.type != Tok::Ident) continue;
            const QString u = n.upper();
            if (isSchemaName(u) && i + 2 < s.size() && s[i + 1].type == Tok::Dot &&
                s[i + 2].type == Tok::Ident) {
                const QString mapped = mapTableName(u, s[i + 2].upper());
                if (sessionTables_.contains(mapped)) {
                    n = raw(QStringLiteral("pg_temp.") + mapped.toLower());
                    s.erase(s.begin() + i + 1, s.begin() + i + 3);
                }
                continue;
            }
            if (u == "SYSDATE")
                n = raw(QStringLiteral("ora_sysdate()"));
            else if (u == "USER")
                n = raw(QStringLiteral("ora_user()"));
            else if (u == "CONSTRAINTS" && i > 0 && s[i - 1].isWord("CASCADE"))
                n = raw(QString());
            else if (u == "NOCACHE" || u == "NOORDER")
                n = raw(QString());
            else if (u == "NOCYCLE")
                n = raw(QStringLiteral("NO CYCLE"));
            else if (u == "NOMAXVALUE")
                n = raw(QStringLiteral("NO MAXVALUE"));
            else if (types && isTypeContext(s, i)) {
                if (u == "VARCHAR2" || u == "NVARCHAR2" || u == "CHAR" || u == "NCHAR")
                    n = raw(QStringLiteral("varchar"));
                else if (u == "NUMBER")
                    n = raw(QStringLiteral("numeric"));
                else if (u == "DATE")
                    n = raw(QStringLiteral("timestamp(0)"));
                else if (u == "BLOB" || u == "RAW")
                    n = raw(QStringLiteral("bytea"));
                else if (u == "CLOB")
                    n = raw(QStringLiteral("text"));
            } else if ((u == "CHAR" || u == "BYTE") && i > 0 && s[i - 1].type == Tok::Number) {
                n = raw(QString()); // VARCHAR2(30 CHAR): PostgreSQL counts characters
            }
        }
    };
    Seq s = stmt;
    const QString first = s[0].upper();
    // The same subset of DDL as the embedded server.
    if (first == "COMMENT") return;
    if (first == "ALTER") throw Error(900, QStringLiteral("invalid SQL statement: ALTER is not supported"));
    const bool createTable =
        first == "CREATE" && std::any_of(s.begin(), s.begin() + std::min<size_t>(4, s.size()),
                                         [](const Node& n) { return n.isWord("TABLE"); });
    if (createTable && s.size() > 6 && s[1].isWord("GLOBAL") && s[2].isWord("TEMPORARY")) {
        // CREATE GLOBAL TEMPORARY TABLE schema.name (...) ON COMMIT ...: each session makes its own.
        if (!(s[4].type == Tok::Ident && isSchemaName(s[4].upper()) && s[5].type == Tok::Dot))
            throw Error(903, QStringLiteral("invalid table name"));
        const QString mapped = mapTableName(s[4].upper(), s[6].upper());
        Seq rest(s.begin() + 7, s.end());
        rewrite(rest, true);
        // A temporary table may not refer to permanent ones.
        if (!rest.empty() && rest[0].type == Tok::Group) {
            std::vector<Seq> items = [&] {
                std::vector<Seq> out(1);
                for (const Node& n : rest[0].kids) {
                    if (n.type == Tok::Comma)
                        out.emplace_back();
                    else
                        out.back().push_back(n);
                }
                return out;
            }();
            Seq kept;
            for (const Seq& it : items) {
                const bool fk = std::any_of(it.begin(), it.end(), [](const Node& n) {
                    return n.isWord("REFERENCES") || n.isWord("FOREIGN");
                });
                if (fk) continue;
                if (!kept.empty()) kept.push_back(raw(QStringLiteral(",")));
                kept.insert(kept.end(), it.begin(), it.end());
            }
            // Rows of the session tables are named by ROWID, which PostgreSQL does not have.
            kept.push_back(raw(QStringLiteral(", rowid bigint GENERATED BY DEFAULT AS IDENTITY")));
            rest[0].kids = kept;
        }
        const QString ddl = QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS pg_temp.%1 %2")
                                .arg(mapped.toLower(), render(rest));
        exec(ddl);
        query(QStringLiteral("INSERT INTO vorta_sys.gtt (name, ddl) VALUES ($1, $2)"),
              {Value(mapped), Value(ddl)});
        sessionTables_.insert(mapped);
    } else if (first == "CREATE" && std::any_of(s.begin(), s.begin() + std::min<size_t>(5, s.size()),
                                                [](const Node& n) { return n.isWord("VIEW"); })) {
        size_t v = 0;
        while (!s[v].isWord("VIEW"))
            ++v;
        size_t as = v + 1;
        while (as < s.size() && !s[as].isWord("AS"))
            ++as;
        if (as + 1 >= s.size()) throw Error(905, QStringLiteral("missing keyword AS"));
        Seq name(s.begin() + v + 1, s.begin() + as);
        Seq select(s.begin() + as + 1, s.end());
        const Translation t = translator_.translate(select);
        const QString head = render(Seq(s.begin(), s.begin() + v + 1));
        exec(QStringLiteral("%1 %2 AS %3").arg(head, render(name), t.sql));
    } else if (first == "DROP" && s.size() >= 5 && s[1].isWord("TABLE") && s[2].type == Tok::Ident &&
               isSchemaName(s[2].upper()) &&
               sessionTables_.contains(mapTableName(s[2].upper(), s[4].upper()))) {
        const QString mapped = mapTableName(s[2].upper(), s[4].upper());
        query(QStringLiteral("DELETE FROM vorta_sys.gtt WHERE name = $1"), {Value(mapped)});
        exec(QStringLiteral("DROP TABLE IF EXISTS pg_temp.%1").arg(mapped.toLower()));
        sessionTables_.remove(mapped);
    } else {
        const bool index =
            first == "CREATE" &&
            (s[1].isWord("INDEX") || (s[1].isWord("UNIQUE") && s.size() > 2 && s[2].isWord("INDEX")));
        if (index) {
            // PostgreSQL puts an index in its table's schema and takes no schema in its name.
            const size_t at = s[1].isWord("UNIQUE") ? 3 : 2;
            if (at + 2 < s.size() && s[at].type == Tok::Ident && isSchemaName(s[at].upper()) &&
                s[at + 1].type == Tok::Dot)
                s.erase(s.begin() + at, s.begin() + at + 2);
        }
        rewrite(s, createTable);
        exec(render(s));
        if (createTable) numberRowsByKey(stmt);
    }
    forgetStatements();
    loadColumnTypes();
}

// An INTEGER column that is the whole primary key numbers new rows by itself (the row id of the
// embedded file): a sequence that keeps ahead of the values written by hand.
void PgEngine::numberRowsByKey(const Seq& s) {
    size_t t = 0;
    while (t < s.size() && !s[t].isWord("TABLE"))
        ++t;
    if (t + 4 >= s.size() || !isSchemaName(s[t + 1].upper()) || s[t + 4].type != Tok::Group) return;
    const QString schema = s[t + 1].upper().toLower(), table = s[t + 3].upper().toLower();
    QString key;
    QSet<QString> integers;
    std::vector<Seq> items(1);
    for (const Node& n : s[t + 4].kids) {
        if (n.type == Tok::Comma)
            items.emplace_back();
        else
            items.back().push_back(n);
    }
    for (const Seq& it : items) {
        if (it.size() >= 2 && it[0].type == Tok::Ident && it[1].isWord("INTEGER"))
            integers.insert(it[0].upper());
        for (size_t k = 0; k + 2 < it.size(); ++k)
            if (it[k].isWord("PRIMARY") && it[k + 1].isWord("KEY") && it[k + 2].type == Tok::Group &&
                it[k + 2].kids.size() == 1)
                key = it[k + 2].kids[0].upper();
    }
    if (key.isEmpty() || !integers.contains(key)) return;
    const QString seq = QStringLiteral("%1.%2__%3_seq").arg(schema, table, key.toLower());
    exec(QStringLiteral("CREATE SEQUENCE %1; CREATE TRIGGER %2__numera BEFORE INSERT ON %3.%2 FOR EACH ROW "
                        "EXECUTE FUNCTION vorta_sys.numera_linha('%4', '%1')")
             .arg(seq, table, schema, key.toLower()));
}

// The translations and the statements prepared on the server go together: after DDL (a plan may no
// longer fit) and when the caches are full.
void PgEngine::forgetStatements() {
    flush(); // what is queued points into the cache
    cache_.clear();
    blockCache_.clear();
    exec(QStringLiteral("DEALLOCATE ALL"));
}

void PgEngine::createSessionTables() {
    for (const auto& r : rows(QStringLiteral("SELECT name, ddl FROM vorta_sys.gtt ORDER BY seq"))) {
        exec(r[1].toString());
        sessionTables_.insert(r[0].toString().toUpper());
    }
}

void PgEngine::loadColumnTypes() {
    columnTypes_.clear();
    tableColumns_.clear();
    columnLimits_.clear();
    const auto cols = rows(QStringLiteral(
        "SELECT CASE WHEN c.relnamespace = pg_my_temp_schema() OR n.nspname = 'vorta_sys' THEN "
        "upper(c.relname) "
        "ELSE upper(n.nspname) || '__' || upper(c.relname) END, upper(a.attname), "
        "format_type(a.atttypid, a.atttypmod) FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace "
        "JOIN pg_attribute a ON a.attrelid = c.oid WHERE c.relkind IN ('r', 'v', 'p') AND a.attnum > 0 "
        "AND NOT a.attisdropped AND (n.nspname IN ('vorta', 'vorta_fin', 'vorta_fis', 'vorta_ger', "
        "'vorta_ven', "
        "'vorta_rh', 'vorta_sys') OR (c.relnamespace = pg_my_temp_schema() AND c.relname <> "
        "'vorta_identidade')) ORDER BY c.oid, a.attnum"));
    static const QRegularExpression sized(R"(^(character varying|numeric)\((\d+)(?:,(\d+))?\))");
    for (const auto& r : cols) {
        const QString table = r[0].toString(), col = r[1].toString(), type = r[2].toString();
        TypeHint h = TypeHint::Unknown;
        if (type.startsWith(QLatin1String("timestamp")) || type == "date")
            h = TypeHint::Date;
        else if (type == "bytea")
            h = TypeHint::Blob;
        else if (type.startsWith(QLatin1String("character")) || type == "text")
            h = TypeHint::Text;
        else if (type.startsWith(QLatin1String("numeric")) || type == "integer" || type == "bigint" ||
                 type == "smallint" || type == "double precision")
            h = TypeHint::Number;
        if (!columnTypes_.contains(col) && h != TypeHint::Unknown) columnTypes_.insert(col, h);
        tableColumns_[table].append({col, h});
        if (const auto m = sized.match(type); m.hasMatch()) {
            const QString decl = m.captured(1) == "numeric"
                                     ? QStringLiteral("NUMBER(%1,%2)")
                                           .arg(m.captured(2), m.captured(3).isEmpty() ? "0" : m.captured(3))
                                     : QStringLiteral("VARCHAR2(%1)").arg(m.captured(2));
            const ColumnLimit l = columnLimitOf(decl);
            if (l.kind != ColumnLimit::None) columnLimits_.insert(table + '.' + col, l);
        }
    }
}

// A new database: the schemas, the server's own tables, the dialect's functions and routines, the
// schema scripts and the creator's login, in one transaction: a failure leaves the database empty.
void PgEngine::install(const QString& account) {
    trusted_ = 1;
    startTransaction();
    try {
        QString ddl = QStringLiteral("SET LOCAL check_function_bodies = false;");
        for (const char* schema : kSchemas)
            ddl += QStringLiteral("CREATE SCHEMA IF NOT EXISTS %1;").arg(QLatin1String(schema));
        ddl += QStringLiteral(
            "CREATE SCHEMA IF NOT EXISTS vorta_sys;"
            "CREATE TABLE vorta_sys.gtt (seq serial PRIMARY KEY, name text NOT NULL, ddl text NOT NULL);"
            "CREATE TABLE vorta_sys.dual (dummy varchar(1)); INSERT INTO vorta_sys.dual VALUES ('X');");
        exec(ddl);
        const QDir dir(QStringLiteral(":/vorta/postgresql"));
        const QStringList files = dir.entryList({"*.sql"}, QDir::Files, QDir::Name);
        if (files.isEmpty())
            throw Error(1034, QStringLiteral("the server's routines are missing from this build"));
        for (const QString& f : files) {
            QFile file(dir.filePath(f));
            if (!file.open(QIODevice::ReadOnly)) throw Error(1034, QStringLiteral("cannot read %1").arg(f));
            try {
                exec(QString::fromUtf8(file.readAll()));
            } catch (const Error& err) {
                throw Error(err.code(), QStringLiteral("%1: %2").arg(f, err.message()));
            }
        }
        loadColumnTypes();
        createSchema(QString());
        mapOsUser(account, QStringLiteral("VORTA_ADMIN"));
        commit();
    } catch (...) {
        trusted_ = 0;
        rollback();
        sessionTables_.clear();
        throw;
    }
    trusted_ = 0;
}

// Each missing table comes in a transaction of its own. A role that may not create it leaves the
// database as it is; the statements that need the table then fail with the server's own error.
void PgEngine::upgradeSchema() {
    bool created = false;
    for (const SchemaUpgrade& u : schemaUpgrades()) {
        const QString name =
            QStringLiteral("%1.%2").arg(QLatin1String(u.schema), QLatin1String(u.table)).toLower();
        if (rows(QStringLiteral("SELECT to_regclass($1) IS NULL"), {Value(name)})[0][0].toInt() != 1)
            continue;
        const QString script = schemaScript(u.script);
        ++trusted_;
        startTransaction();
        try {
            runScriptOn(*this, script);
            commit();
            created = true;
        } catch (const Error&) {
            rollback();
        }
        --trusted_;
    }
    if (created) loadColumnTypes();
}

void PgEngine::createSchema(const QString& schemaDir) {
    runScriptsOn(*this, schemaDir.isEmpty() ? QStringLiteral(":/vorta/schema") : schemaDir);
}

} // namespace vorta::server
