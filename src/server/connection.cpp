// Connection and Engine: opening the database file, the session, the statement cache, execution of
// translated statements, PL/SQL anonymous blocks and the DDL subset of the schema scripts.
#include "connection.h"

#include "engine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <pwd.h>
#include <unistd.h>

namespace vorta::server {

// ---------------------------------------------------------------- values

static bool looksLikeStorageDate(const unsigned char* t, int n) {
    if (n != 19) return false;
    for (int i = 0; i < 19; ++i) {
        bool digit = t[i] >= '0' && t[i] <= '9';
        if (i == 4 || i == 7) {
            if (t[i] != '-') return false;
        } else if (i == 10) {
            if (t[i] != ' ') return false;
        } else if (i == 13 || i == 16) {
            if (t[i] != ':') return false;
        } else if (!digit)
            return false;
    }
    return true;
}

void bindValue(sqlite3_stmt* st, int idx, const Value& v) {
    switch (v.kind()) {
    case ValueKind::Null:
        sqlite3_bind_null(st, idx);
        break;
    case ValueKind::Integer:
        sqlite3_bind_int64(st, idx, v.toInt());
        break;
    case ValueKind::Double:
        sqlite3_bind_double(st, idx, v.toDouble());
        break;
    case ValueKind::Text: {
        QByteArray b = v.toString().toUtf8();
        if (b.isEmpty())
            sqlite3_bind_null(st, idx);
        else
            sqlite3_bind_text(st, idx, b.constData(), b.size(), SQLITE_TRANSIENT);
        break;
    }
    case ValueKind::Date: {
        QByteArray b = dateToStorage(v.toDateTime()).toUtf8();
        sqlite3_bind_text(st, idx, b.constData(), b.size(), SQLITE_TRANSIENT);
        break;
    }
    case ValueKind::Blob: {
        QByteArray b = v.toBlob();
        sqlite3_bind_blob(st, idx, b.constData(), b.size(), SQLITE_TRANSIENT);
        break;
    }
    }
}

Value sqliteToValue(sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        return Value(static_cast<std::int64_t>(sqlite3_value_int64(v)));
    case SQLITE_FLOAT:
        return Value(sqlite3_value_double(v));
    case SQLITE_TEXT: {
        const unsigned char* t = sqlite3_value_text(v);
        int n = sqlite3_value_bytes(v);
        if (looksLikeStorageDate(t, n))
            return Value(storageToDate(QString::fromLatin1(reinterpret_cast<const char*>(t), n)));
        return Value(QString::fromUtf8(reinterpret_cast<const char*>(t), n));
    }
    case SQLITE_BLOB:
        return Value::blob(
            QByteArray(static_cast<const char*>(sqlite3_value_blob(v)), sqlite3_value_bytes(v)));
    default:
        return Value();
    }
}

void resultValue(sqlite3_context* c, const Value& v) {
    switch (v.kind()) {
    case ValueKind::Null:
        sqlite3_result_null(c);
        break;
    case ValueKind::Integer:
        sqlite3_result_int64(c, v.toInt());
        break;
    case ValueKind::Double:
        sqlite3_result_double(c, v.toDouble());
        break;
    case ValueKind::Text: {
        QByteArray b = v.toString().toUtf8();
        if (b.isEmpty())
            sqlite3_result_null(c);
        else
            sqlite3_result_text(c, b.constData(), b.size(), SQLITE_TRANSIENT);
        break;
    }
    case ValueKind::Date: {
        QByteArray b = dateToStorage(v.toDateTime()).toUtf8();
        sqlite3_result_text(c, b.constData(), b.size(), SQLITE_TRANSIENT);
        break;
    }
    case ValueKind::Blob: {
        QByteArray b = v.toBlob();
        sqlite3_result_blob(c, b.constData(), b.size(), SQLITE_TRANSIENT);
        break;
    }
    }
}

TypeHint declTypeHint(const char* decl) {
    if (!decl) return TypeHint::Unknown;
    QByteArray d = QByteArray(decl).toUpper();
    if (d.contains("DATE") || d.contains("TIMESTAMP")) return TypeHint::Date;
    if (d.contains("BLOB") || d.contains("RAW")) return TypeHint::Blob;
    if (d.contains("CHAR") || d.contains("TEXT") || d.contains("CLOB")) return TypeHint::Text;
    if (d.contains("NUM") || d.contains("INT") || d.contains("REAL") || d.contains("FLOA") ||
        d.contains("DEC") || d.contains("DOUB"))
        return TypeHint::Number;
    return TypeHint::Unknown;
}

static ColumnType toColumnType(TypeHint h) {
    switch (h) {
    case TypeHint::Number:
        return ColumnType::Number;
    case TypeHint::Date:
        return ColumnType::Date;
    case TypeHint::Blob:
        return ColumnType::Blob;
    default:
        return ColumnType::Text;
    }
}

Value columnValue(sqlite3_stmt* st, int col, ColumnType type, bool typeKnown) {
    switch (sqlite3_column_type(st, col)) {
    case SQLITE_NULL:
        return Value();
    case SQLITE_INTEGER:
        return Value(static_cast<std::int64_t>(sqlite3_column_int64(st, col)));
    case SQLITE_FLOAT:
        return Value(sqlite3_column_double(st, col));
    case SQLITE_BLOB:
        return Value::blob(QByteArray(static_cast<const char*>(sqlite3_column_blob(st, col)),
                                      sqlite3_column_bytes(st, col)));
    default: {
        const unsigned char* t = sqlite3_column_text(st, col);
        int n = sqlite3_column_bytes(st, col);
        if ((!typeKnown || type == ColumnType::Date) && looksLikeStorageDate(t, n))
            return Value(storageToDate(QString::fromLatin1(reinterpret_cast<const char*>(t), n)));
        if (typeKnown && type == ColumnType::Number) {
            QString s = QString::fromUtf8(reinterpret_cast<const char*>(t), n);
            bool ok = false;
            double d = s.toDouble(&ok);
            if (ok) return Value(d);
            return Value(s);
        }
        return Value(QString::fromUtf8(reinterpret_cast<const char*>(t), n));
    }
    }
}

QString columnTypeName(ColumnType t) {
    switch (t) {
    case ColumnType::Number:
        return "number";
    case ColumnType::Date:
        return "date";
    case ColumnType::Blob:
        return "blob";
    default:
        return "text";
    }
}

int Result::columnIndex(const QString& name) const {
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].name.compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

Params::Params(std::initializer_list<std::pair<QString, Value>> init) {
    for (const auto& p : init)
        set(p.first, p.second);
}
void Params::set(const QString& name, const Value& v) {
    QString n = name.startsWith(':') ? name.mid(1) : name;
    map_.insert(n.toUpper(), v);
}
bool Params::contains(const QString& name) const {
    return map_.contains(name.toUpper());
}
const Value* Params::find(const QString& upperName) const {
    auto it = map_.constFind(upperName);
    if (it == map_.constEnd()) it = map_.constFind(upperName.toUpper());
    return it == map_.constEnd() ? nullptr : &it.value();
}
Value Params::value(const QString& name) const {
    return map_.value(name.toUpper());
}
QStringList Params::names() const {
    return map_.keys();
}

QStringList parameterNames(const QString& sql) {
    QStringList out;
    std::function<void(const Seq&)> walk = [&](const Seq& s) {
        for (const Node& n : s) {
            if (n.type == Tok::Param && !out.contains(n.text.toUpper())) out << n.text.toUpper();
            if (n.type == Tok::Group) walk(n.kids);
        }
    };
    walk(parseSql(sql));
    return out;
}

QString currentOsUser() {
    if (struct passwd* pw = getpwuid(geteuid())) return QString::fromLocal8Bit(pw->pw_name);
    return QString::fromLocal8Bit(qgetenv("USER"));
}

// ---------------------------------------------------------------- engine

static TranslatorContext makeContext(Engine* e) {
    TranslatorContext c;
    c.lookupFunction = [e](const QString& q, QString* name, TypeHint* type) {
        auto it = e->routines.constFind(q.toUpper());
        if (it == e->routines.constEnd() || !it->isFunction) return false;
        if (name) *name = it->sqliteName;
        if (type) *type = it->type;
        return true;
    };
    c.columnType = [e](const QString& col) { return e->columnTypes.value(col.toUpper(), TypeHint::Unknown); };
    c.tableColumns = [e](const QString& table) { return e->tableColumns.value(table.toUpper()); };
    return c;
}

Engine::Engine() : translator(makeContext(this)) {}

Engine::~Engine() {
    clearCache();
    if (db) sqlite3_close_v2(db);
}

void Engine::clearCache() {
    for (Cached* c : cache) {
        sqlite3_finalize(c->stmt);
        delete c;
    }
    cache.clear();
    qDeleteAll(blockCache);
    blockCache.clear();
}

static int oracleCodeFromText(const QString& msg, QString* rest) {
    static const QRegularExpression re(R"(^ORA-(\d{5}): (.*)$)",
                                       QRegularExpression::DotMatchesEverythingOption);
    auto m = re.match(msg);
    if (!m.hasMatch()) return 0;
    *rest = m.captured(2);
    return m.captured(1).toInt();
}

void Engine::fail(int rc, const QString& context) {
    QString msg = QString::fromUtf8(sqlite3_errmsg(db));
    int ext = sqlite3_extended_errcode(db);
    QString rest;
    if (int code = oracleCodeFromText(msg, &rest)) throw Error(code, rest);
    auto oraName = [](QString n) {
        QStringList parts = n.split('.');
        for (QString& p : parts)
            p = unmapTableName(p);
        return parts.join('.');
    };
    if (ext == SQLITE_CONSTRAINT_UNIQUE || ext == SQLITE_CONSTRAINT_PRIMARYKEY)
        throw Error(1, QStringLiteral("unique constraint (%1) violated").arg(oraName(msg.section(": ", 1))));
    if (ext == SQLITE_CONSTRAINT_NOTNULL) {
        QStringList p = oraName(msg.section(": ", 1)).split('.');
        QString q;
        for (const QString& x : p)
            q += (q.isEmpty() ? "" : ".") + QStringLiteral("\"%1\"").arg(x);
        throw Error(1400, QStringLiteral("cannot insert NULL into (%1)").arg(q));
    }
    if (ext == SQLITE_CONSTRAINT_FOREIGNKEY) {
        if (context.startsWith("DELETE", Qt::CaseInsensitive))
            throw Error(2292, QStringLiteral("integrity constraint violated - child record found"));
        throw Error(2291, QStringLiteral("integrity constraint violated - parent key not found"));
    }
    if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
        throw Error(54, QStringLiteral("resource busy and acquire with NOWAIT specified or timeout expired"));
    if (rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT)
        throw Error(1578, QStringLiteral("the database file is damaged or is not a database: %1").arg(path));
    if (rc == SQLITE_READONLY || rc == SQLITE_CANTOPEN || rc == SQLITE_IOERR || rc == SQLITE_FULL ||
        rc == SQLITE_PERM)
        throw Error(1115,
                    QStringLiteral("IO error reading or writing the database file %1: %2").arg(path, msg));
    if (msg.startsWith("no such table"))
        throw Error(942,
                    QStringLiteral("table or view does not exist (%1)").arg(oraName(msg.section(": ", 1))));
    if (msg.startsWith("no such column"))
        throw Error(904, QStringLiteral("\"%1\": invalid identifier").arg(msg.section(": ", 1).toUpper()));
    if (msg.startsWith("no such function") || msg.startsWith("wrong number of arguments"))
        throw Error(904, QStringLiteral("invalid identifier or wrong number of arguments (%1)").arg(msg));
    if (msg.contains("ambiguous column"))
        throw Error(918, QStringLiteral("column ambiguously defined (%1)").arg(msg.section(": ", 1)));
    if (rc == SQLITE_ERROR && (msg.contains("syntax error") || msg == "incomplete input"))
        throw Error(933, QStringLiteral("SQL command not properly ended (%1)").arg(msg));
    throw Error(600, QStringLiteral("internal error code, arguments: [%1]").arg(msg));
}

void Engine::exec(const QString& sql) {
    char* err = nullptr;
    int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        sqlite3_free(err);
        fail(rc, sql);
    }
}

QList<QList<Value>> Engine::query(const QString& sql, const QList<Value>& args) {
    sqlite3_stmt* st = nullptr;
    QByteArray b = sql.toUtf8();
    int rc = sqlite3_prepare_v2(db, b.constData(), b.size(), &st, nullptr);
    if (rc != SQLITE_OK) fail(rc, sql);
    for (int i = 0; i < args.size(); ++i)
        bindValue(st, i + 1, args[i]);
    QList<QList<Value>> rows;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        QList<Value> r;
        for (int c = 0; c < sqlite3_column_count(st); ++c)
            r << columnValue(st, c, ColumnType::Text, false);
        rows << r;
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) fail(rc, sql);
    return rows;
}

QDateTime Engine::now() const {
    QDateTime n = QDateTime::currentDateTime().addSecs(session.clockOffsetSeconds);
    return QDateTime(n.date(), QTime(n.time().hour(), n.time().minute(), n.time().second()));
}

qint64 Engine::nextval(const QString& seqIn) {
    QString seq = seqIn.toUpper();
    auto rows = query("UPDATE VORTA_SYS_SEQUENCES SET NEXT_VALUE = NEXT_VALUE + INCREMENT_BY WHERE NAME = ?1 "
                      "RETURNING NEXT_VALUE - INCREMENT_BY",
                      {Value(seq)});
    if (rows.isEmpty()) throw Error(2289, QStringLiteral("sequence does not exist (%1)").arg(seq));
    qint64 v = rows[0][0].toInt();
    currval[seq] = v;
    return v;
}

void Engine::loadColumnTypes() {
    columnTypes.clear();
    tableColumns.clear();
    for (const char* schema : {"main", "temp"}) {
        auto tables = query(
            QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type IN ('table','view')").arg(schema));
        for (const auto& t : tables) {
            sqlite3_stmt* st = nullptr;
            QByteArray q =
                QStringLiteral("PRAGMA %1.table_info(\"%2\")").arg(schema, t[0].toString()).toUtf8();
            if (sqlite3_prepare_v2(db, q.constData(), q.size(), &st, nullptr) != SQLITE_OK) continue;
            while (sqlite3_step(st) == SQLITE_ROW) {
                QString col =
                    QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1))).toUpper();
                TypeHint h = declTypeHint(reinterpret_cast<const char*>(sqlite3_column_text(st, 2)));
                if (!columnTypes.contains(col) && h != TypeHint::Unknown) columnTypes.insert(col, h);
                tableColumns[t[0].toString().toUpper()].append({col, h});
            }
            sqlite3_finalize(st);
        }
    }
}

void Engine::createSessionTables() {
    auto rows = query("SELECT DDL FROM VORTA_SYS_GTT ORDER BY SEQ");
    for (const auto& r : rows)
        exec(r[0].toString());
}

// ---------------------------------------------------------------- statements

static Seq stripTrailingSemicolon(Seq s) {
    while (!s.empty() && s.back().type == Tok::Semicolon)
        s.pop_back();
    return s;
}

// BEGIN stmt; stmt; ... END;  ->  the statements.
static std::vector<Seq> splitBlock(const Seq& block) {
    if (block[0].isWord("DECLARE"))
        throw Error(6550, QStringLiteral("PLS-00103: DECLARE sections are not supported by this server"));
    Seq body(block.begin() + 1, block.end());
    while (!body.empty() && body.back().type == Tok::Semicolon)
        body.pop_back();
    if (body.empty() || !body.back().isWord("END"))
        throw Error(6550,
                    QStringLiteral("PLS-00103: Encountered the end of the block where END was expected"));
    body.pop_back();
    std::vector<Seq> stmts(1);
    for (const Node& n : body) {
        if (n.type == Tok::Semicolon)
            stmts.emplace_back();
        else
            stmts.back().push_back(n);
    }
    if (!stmts.back().empty())
        throw Error(6550, QStringLiteral("PLS-00103: Encountered the symbol \"END\" when expecting \";\""));
    stmts.pop_back();
    for (const Seq& s : stmts)
        if (s.empty()) throw Error(6550, QStringLiteral("PLS-00103: Encountered the symbol \";\""));
    return stmts;
}

Result Engine::executeOracle(const QString& sql, const Params& params) {
    if (Cached* c = cache.value(sql)) return run(c, params);
    if (CachedBlock* b = blockCache.value(sql)) return runBlock(*b, params);
    Seq s = parseSql(sql);
    if (s.empty()) throw Error(900, QStringLiteral("invalid SQL statement: empty statement"));
    const QString first = s[0].upper();
    if (first == "BEGIN" || first == "DECLARE") {
        auto b = std::make_unique<CachedBlock>();
        b->stmts = splitBlock(s);
        b->prepared.assign(b->stmts.size(), nullptr);
        if (blockCache.size() > 500) clearCache();
        CachedBlock* raw = b.release();
        blockCache.insert(sql, raw);
        return runBlock(*raw, params);
    }
    s = stripTrailingSemicolon(s);
    if (s.empty()) throw Error(900, QStringLiteral("invalid SQL statement: empty statement"));
    if (first == "COMMIT" && s.size() <= 2) {
        if (clientTx) exec("COMMIT");
        clientTx = false;
        return Result();
    }
    if (first == "ROLLBACK" && s.size() <= 2) {
        if (clientTx) exec("ROLLBACK");
        clientTx = false;
        return Result();
    }
    if (first == "CREATE" || first == "DROP" || first == "TRUNCATE" || first == "COMMENT" ||
        first == "ALTER") {
        executeDdl(s);
        return Result();
    }
    if (first == "SET" && s.size() > 1 && s[1].isWord("ROLE")) {
        executeSetRole(s, params);
        return Result();
    }
    Cached* c = prepare(s);
    if (cache.size() > 2000) clearCache();
    cache.insert(sql, c);
    return run(c, params);
}

Engine::Cached* Engine::prepare(const Seq& stmt) {
    auto c = std::make_unique<Cached>();
    c->t = translator.translate(stmt);
    QByteArray b = c->t.sql.toUtf8();
    int rc = sqlite3_prepare_v3(db, b.constData(), b.size(), SQLITE_PREPARE_PERSISTENT, &c->stmt, nullptr);
    if (rc != SQLITE_OK) fail(rc, c->t.sql);
    return c.release();
}

Result Engine::run(Cached* c, const Params& params) {
    sqlite3_stmt* st = c->stmt;
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    for (int i = 0; i < c->t.params.size(); ++i) {
        const Value* v = params.find(c->t.params[i]);
        if (!v) throw Error(1008, QStringLiteral("not all variables bound (%1)").arg(c->t.params[i]));
        bindValue(st, i + 1, *v);
    }
    Result r;
    r.isQuery = c->t.kind == Translation::Query;
    const int ncol = sqlite3_column_count(st);
    std::vector<ColumnType> types(ncol, ColumnType::Text);
    std::vector<bool> known(ncol, false);
    for (int k = 0; k < ncol; ++k) {
        Column col;
        col.name = QString::fromUtf8(sqlite3_column_name(st, k));
        TypeHint h = declTypeHint(sqlite3_column_decltype(st, k));
        if (h == TypeHint::Unknown && k < c->t.hints.size()) h = c->t.hints[k];
        if (h == TypeHint::Unknown) h = columnTypes.value(col.name.toUpper(), TypeHint::Unknown);
        known[k] = h != TypeHint::Unknown;
        types[k] = toColumnType(h);
        col.type = types[k];
        r.columns << col;
    }
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        QList<Value> row;
        row.reserve(ncol);
        for (int k = 0; k < ncol; ++k) {
            Value v = columnValue(st, k, types[k], known[k]);
            if (!known[k] && !v.isNull()) {
                // Type the column from its first value.
                types[k] = v.kind() == ValueKind::Date   ? ColumnType::Date
                           : v.isNumber()                ? ColumnType::Number
                           : v.kind() == ValueKind::Blob ? ColumnType::Blob
                                                         : ColumnType::Text;
                r.columns[k].type = types[k];
                known[k] = true;
            }
            row << v;
        }
        r.rows << row;
    }
    if (rc != SQLITE_DONE) {
        sqlite3_reset(st);
        fail(rc, c->t.sql);
    }
    r.rowsAffected = r.isQuery ? r.rows.size() : sqlite3_changes(db);
    sqlite3_reset(st);
    return r;
}

// ---------------------------------------------------------------- PL/SQL blocks

Engine::CachedBlock::~CachedBlock() {
    for (Cached* c : prepared)
        if (c) {
            sqlite3_finalize(c->stmt);
            delete c;
        }
}

// The statements of a block are parsed once per text; each keeps its prepared statement.
Result Engine::runBlock(CachedBlock& b, const Params& params) {
    const std::vector<Seq>& stmts = b.stmts;
    auto prepared = [&](size_t i, const Seq& stmt) {
        if (!b.prepared[i]) b.prepared[i] = prepare(stmt);
        return b.prepared[i];
    };
    // The block is atomic up to its own COMMITs: a failure undoes what it did since then.
    const bool ownTx = !clientTx;
    if (ownTx)
        exec("BEGIN");
    else
        exec("SAVEPOINT VORTA_BLOCK");
    bool savepoint = !ownTx;
    try {
        for (const Seq& s : stmts) {
            const QString first = s[0].upper();
            if (first == "NULL" && s.size() == 1) continue;
            if (first == "COMMIT" && s.size() == 1) {
                exec("COMMIT");
                exec("BEGIN");
                savepoint = false;
                continue;
            }
            if (first == "ROLLBACK" && s.size() == 1) {
                exec("ROLLBACK");
                exec("BEGIN");
                savepoint = false;
                continue;
            }
            const size_t index = static_cast<size_t>(&s - &stmts[0]);
            if (first == "SELECT" || first == "INSERT" || first == "UPDATE" || first == "DELETE") {
                run(prepared(index, s), params);
                continue;
            }
            if (first == "BEGIN" || first == "DECLARE" || first == "IF" || first == "FOR" ||
                first == "LOOP" || first == "RAISE" || first == "EXCEPTION")
                throw Error(6550, QStringLiteral("PLS-00103: '%1' is not supported in blocks by this server")
                                      .arg(s[0].text));
            // Procedure call: qualified name with optional arguments.
            QStringList parts;
            size_t k = 0;
            while (k < s.size() && s[k].type == Tok::Ident) {
                parts << s[k].upper();
                if (k + 1 < s.size() && s[k + 1].type == Tok::Dot)
                    k += 2;
                else {
                    ++k;
                    break;
                }
            }
            const QString name = parts.join('.');
            auto rit = routines.constFind(name);
            if (parts.isEmpty() || rit == routines.constEnd())
                throw Error(6550, QStringLiteral("PLS-00201: identifier '%1' must be declared")
                                      .arg(name.isEmpty() ? s[0].text : name));
            QList<Value> args;
            if (k < s.size()) {
                if (s[k].type != Tok::Group || k + 1 != s.size())
                    throw Error(6550,
                                QStringLiteral("PLS-00103: unexpected text after call of %1").arg(name));
                if (!s[k].kids.empty()) {
                    Seq sel{ident("SELECT")};
                    sel.insert(sel.end(), s[k].kids.begin(), s[k].kids.end());
                    Result ar = run(prepared(index, sel), params);
                    if (!ar.rows.isEmpty()) args = ar.rows[0];
                }
            }
            if (args.size() < rit->minArgs || args.size() > rit->maxArgs)
                throw Error(6550,
                            QStringLiteral("PLS-00306: wrong number or types of arguments in call to '%1'")
                                .arg(name));
            rit->fn(*this, args);
        }
    } catch (...) {
        if (ownTx)
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        else if (savepoint) {
            sqlite3_exec(db, "ROLLBACK TO VORTA_BLOCK", nullptr, nullptr, nullptr);
            sqlite3_exec(db, "RELEASE VORTA_BLOCK", nullptr, nullptr, nullptr);
        } else {
            // A COMMIT inside the block ended the savepoint; undo the work since then.
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        }
        throw;
    }
    if (ownTx)
        exec("COMMIT");
    else if (savepoint)
        exec("RELEASE VORTA_BLOCK");
    return Result();
}

Value Engine::callRoutine(const QString& name, const QList<Value>& args) {
    auto it = routines.constFind(name.toUpper());
    if (it == routines.constEnd())
        throw Error(6550, QStringLiteral("PLS-00201: identifier '%1' must be declared").arg(name));
    return it->fn(*this, args);
}

// ---------------------------------------------------------------- DDL

static QString qualifiedName(const Seq& s, size_t& i) {
    if (i >= s.size() || s[i].type != Tok::Ident) throw Error(903, QStringLiteral("invalid table name"));
    if (i + 2 < s.size() && s[i + 1].type == Tok::Dot && isSchemaName(s[i].upper())) {
        QString n = mapTableName(s[i].upper(), s[i + 2].upper());
        i += 3;
        return n;
    }
    return s[i++].upper();
}

void Engine::executeDdl(const Seq& s) {
    size_t i = 1;
    const QString verb = s[0].upper();
    auto word = [&](const char* w) {
        if (i < s.size() && s[i].isWord(w)) {
            ++i;
            return true;
        }
        return false;
    };
    if (verb == "COMMENT") return;
    if (verb == "TRUNCATE") {
        word("TABLE");
        exec("DELETE FROM " + qualifiedName(s, i));
        return;
    }
    if (verb == "DROP") {
        QString kind = i < s.size() ? s[i++].upper() : QString();
        QString name = qualifiedName(s, i);
        if (kind == "SEQUENCE")
            query("DELETE FROM VORTA_SYS_SEQUENCES WHERE NAME = ?1", {Value(unmapTableName(name))});
        else if (kind == "TABLE" || kind == "VIEW" || kind == "INDEX") {
            exec(QStringLiteral("DROP %1 IF EXISTS %2").arg(kind, name));
            query("DELETE FROM VORTA_SYS_GTT WHERE NAME = ?1", {Value(name)});
        } else
            throw Error(950, QStringLiteral("invalid DROP option"));
        clearCache();
        loadColumnTypes();
        return;
    }
    if (verb == "ALTER") throw Error(900, QStringLiteral("invalid SQL statement: ALTER is not supported"));
    // CREATE
    if (word("OR")) word("REPLACE");
    bool gtt = false, unique = false;
    if (word("GLOBAL")) {
        if (!word("TEMPORARY")) throw Error(901, QStringLiteral("invalid CREATE command"));
        gtt = true;
    }
    if (word("UNIQUE")) unique = true;
    if (word("SEQUENCE")) {
        QString name = unmapTableName(qualifiedName(s, i));
        qint64 start = 1, inc = 1;
        while (i < s.size()) {
            if (word("START")) {
                word("WITH");
                start = s[i++].text.toLongLong();
            } else if (word("INCREMENT")) {
                word("BY");
                inc = s[i++].text.toLongLong();
            } else
                ++i; // NOCACHE, MAXVALUE n, ...
        }
        query(
            "INSERT OR REPLACE INTO VORTA_SYS_SEQUENCES (NAME, NEXT_VALUE, INCREMENT_BY) VALUES (?1, ?2, ?3)",
            {Value(name.toUpper()), Value(start), Value(inc)});
        return;
    }
    if (word("INDEX")) {
        QString idx = qualifiedName(s, i);
        if (!word("ON")) throw Error(969, QStringLiteral("missing ON keyword"));
        QString table = qualifiedName(s, i);
        if (i >= s.size() || s[i].type != Tok::Group)
            throw Error(906, QStringLiteral("missing left parenthesis"));
        bool temp =
            !query("SELECT 1 FROM temp.sqlite_master WHERE name = ?1 AND type = 'table'", {Value(table)})
                 .isEmpty();
        QString ddl = QStringLiteral("CREATE %1INDEX %2%3 ON %4 %5")
                          .arg(unique ? "UNIQUE " : "", temp ? "temp." : "", idx, table, render(s[i]));
        exec(ddl);
        if (temp) query("INSERT INTO VORTA_SYS_GTT (NAME, DDL) VALUES (?1, ?2)", {Value(idx), Value(ddl)});
        return;
    }
    if (word("VIEW")) {
        QString name = qualifiedName(s, i);
        if (!word("AS")) throw Error(905, QStringLiteral("missing keyword AS"));
        Seq sel(s.begin() + i, s.end());
        Translation t = translator.translate(sel);
        if (!t.params.isEmpty())
            throw Error(1027, QStringLiteral("bind variables not allowed for data definition operations"));
        exec(QStringLiteral("DROP VIEW IF EXISTS %1").arg(name));
        exec(QStringLiteral("CREATE VIEW %1 AS %2").arg(name, t.sql));
        clearCache();
        loadColumnTypes();
        return;
    }
    if (!word("TABLE")) throw Error(901, QStringLiteral("invalid CREATE command"));
    QString name = qualifiedName(s, i);
    if (i >= s.size() || s[i].type != Tok::Group)
        throw Error(906, QStringLiteral("missing left parenthesis"));
    QStringList defs;
    for (const Seq& d : [&] {
             std::vector<Seq> parts(1);
             for (const Node& n : s[i].kids) {
                 if (n.type == Tok::Comma)
                     parts.emplace_back();
                 else
                     parts.back().push_back(n);
             }
             return parts;
         }()) {
        if (d.empty()) throw Error(904, QStringLiteral("invalid identifier"));
        QStringList out;
        for (size_t k = 0; k < d.size(); ++k) {
            const Node& n = d[k];
            if (n.isWord("REFERENCES")) {
                size_t j = k + 1;
                out << "REFERENCES" << qualifiedName(d, j);
                k = j - 1;
            } else if (n.type == Tok::String && n.text.isEmpty())
                out << "NULL";
            else if (n.isWord("SYSDATE"))
                out << "(ora_sysdate())"; // the session's clock, stored as any other date
            else if (n.isWord("USER") && k > 0 && d[k - 1].isWord("DEFAULT"))
                out << "(ora_user())";
            else if (n.isWord("ENABLE") || n.isWord("DISABLE"))
                continue;
            else
                out << render(n);
        }
        defs << out.join(' ');
    }
    ++i;
    QString ddl = QStringLiteral("CREATE %1TABLE %2 (%3)").arg(gtt ? "TEMP " : "", name, defs.join(", "));
    exec(ddl);
    if (gtt) query("INSERT INTO VORTA_SYS_GTT (NAME, DDL) VALUES (?1, ?2)", {Value(name), Value(ddl)});
    clearCache();
    loadColumnTypes();
}

void Engine::executeSetRole(const Seq& s, const Params& params) {
    // SET ROLE name IDENTIFIED BY password|:param
    if (s.size() < 6 || !s[3].isWord("IDENTIFIED") || !s[4].isWord("BY"))
        throw Error(1924, QStringLiteral("role not granted or does not exist"));
    QString role = s[2].upper();
    QString pw = s[5].type == Tok::Param ? params.value(s[5].text).toString() : s[5].text;
    callRoutine("VORTA.PKG_SEGURANCA.HABILITA_ROLE", {Value(role), Value(pw)});
}

// ---------------------------------------------------------------- Connection

Connection::Connection() : e_(std::make_unique<Engine>()) {}
Connection::~Connection() = default;

static const char* kSystemTables =
    "CREATE TABLE IF NOT EXISTS VORTA_SYS_SEQUENCES (NAME TEXT PRIMARY KEY, NEXT_VALUE INTEGER NOT NULL, "
    "INCREMENT_BY INTEGER NOT NULL DEFAULT 1);"
    "CREATE TABLE IF NOT EXISTS VORTA_SYS_GTT (SEQ INTEGER PRIMARY KEY, NAME TEXT, DDL TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS DUAL (DUMMY VARCHAR2(1));"
    "INSERT INTO DUAL SELECT 'X' WHERE NOT EXISTS (SELECT 1 FROM DUAL);";

std::unique_ptr<Connection> Connection::open(const QString& path, const OpenOptions& opts) {
    std::unique_ptr<Connection> c(new Connection());
    Engine& e = *c->e_;
    e.path = path;
    const bool memory = path == ":memory:";
    const bool exists = !memory && QFileInfo::exists(path);
    if (!memory && !exists && !opts.create)
        throw Error(1034, QStringLiteral("database file not found: %1").arg(path));
    if (!memory && exists && !QFileInfo(path).isFile())
        throw Error(1034, QStringLiteral("not a database file: %1").arg(path));
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    int rc = sqlite3_open_v2(path.toUtf8().constData(), &e.db, flags, nullptr);
    if (rc != SQLITE_OK) {
        QString msg = e.db ? QString::fromUtf8(sqlite3_errmsg(e.db)) : QStringLiteral("out of memory");
        throw Error(1034, QStringLiteral("cannot open the database file %1: %2").arg(path, msg));
    }
    if (!memory && !exists) QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    sqlite3_extended_result_codes(e.db, 1);
    sqlite3_busy_timeout(e.db, 5000);
    try {
        // Reading the header tells a damaged or foreign file apart before anything is written.
        e.exec("PRAGMA foreign_keys = ON; PRAGMA case_sensitive_like = ON;");
        e.query("SELECT count(*) FROM sqlite_master");
        if (!memory) e.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;");
        const bool fresh =
            e.query("SELECT 1 FROM sqlite_master WHERE name = 'VORTA_SYS_SEQUENCES'").isEmpty();
        if (fresh && exists && !e.query("SELECT 1 FROM sqlite_master LIMIT 1").isEmpty())
            throw Error(1034, QStringLiteral("%1 is not a database of this system").arg(path));
        e.registerRoutines();
        e.registerFunctions();
        if (fresh) {
            c->startTransaction();
            e.exec(kSystemTables);
            c->createSchema(QString());
            c->commit();
        } else {
            e.createSessionTables();
        }
        e.loadColumnTypes();
        QString os = opts.osUser.isEmpty() ? currentOsUser() : opts.osUser;
        if (fresh) c->mapOsUser(os, QStringLiteral("VORTA_ADMIN"));
        auto rows = e.query(
            "SELECT M.USUARIO, U.CODIGO_EMPRESA_PADRAO FROM VORTA__USUARIO_SO M LEFT JOIN VORTA__USUARIO U "
            "ON U.USUARIO = M.USUARIO WHERE M.OS_USUARIO = ?1",
            {Value(os)});
        if (rows.isEmpty())
            throw Error(1017,
                        QStringLiteral(
                            "invalid username/password; logon denied (the account %1 has no database user)")
                            .arg(os));
        e.session.user = rows[0][0].toString();
        e.session.company = rows[0][1].isNull() ? 1 : rows[0][1].toDouble();
    } catch (...) {
        if (e.db && !sqlite3_get_autocommit(e.db)) sqlite3_exec(e.db, "ROLLBACK", nullptr, nullptr, nullptr);
        e.clientTx = false;
        throw;
    }
    return c;
}

Result Connection::execute(const QString& sql, const Params& params) {
    return e_->executeOracle(sql, params);
}

bool Connection::inTransaction() const {
    return e_->clientTx;
}

void Connection::startTransaction() {
    if (e_->clientTx) throw Error(600, QStringLiteral("a transaction is already active"));
    e_->exec("BEGIN");
    e_->clientTx = true;
}

void Connection::commit() {
    if (e_->clientTx) e_->exec("COMMIT");
    e_->clientTx = false;
}

void Connection::rollback() {
    if (e_->clientTx) e_->exec("ROLLBACK");
    e_->clientTx = false;
}

Session& Connection::session() {
    return e_->session;
}
const Session& Connection::session() const {
    return e_->session;
}
QString Connection::path() const {
    return e_->path;
}
sqlite3* Connection::handle() const {
    return e_->db;
}

QString Connection::translate(const QString& sql) {
    Seq s = stripTrailingSemicolon(parseSql(sql));
    return e_->translator.translate(s).sql;
}

void Connection::switchUser(const QString& dbUser) {
    const QString u = dbUser.toUpper();
    if (u == e_->session.user) return;
    auto me =
        e_->query("SELECT ADMINISTRADOR FROM VORTA__USUARIO WHERE USUARIO = ?1", {Value(e_->session.user)});
    if (me.isEmpty() || me[0][0].toInt() != 1) throw Error(1031, QStringLiteral("insufficient privileges"));
    auto r = e_->query("SELECT CODIGO_EMPRESA_PADRAO FROM VORTA__USUARIO WHERE USUARIO = ?1", {Value(u)});
    if (r.isEmpty()) throw Error(1918, QStringLiteral("user '%1' does not exist").arg(u));
    e_->session.user = u;
    e_->session.company = r[0][0].isNull() ? 1 : r[0][0].toDouble();
}

void Connection::mapOsUser(const QString& osUser, const QString& dbUser) {
    e_->query("INSERT OR REPLACE INTO VORTA__USUARIO_SO (OS_USUARIO, USUARIO) VALUES (?1, ?2)",
              {Value(osUser), Value(dbUser)});
}

// Splits a script into statements: a statement ends with ';' at the end of a line, a block (BEGIN or
// DECLARE) with a line holding only '/' or with the line that ends its final END;
QStringList splitScript(const QString& text) {
    QStringList out;
    QString cur;
    bool block = false;
    for (const QString& line : text.split('\n')) {
        QString t = line.trimmed();
        if (cur.trimmed().isEmpty()) {
            if (t.isEmpty() || t.startsWith("--")) continue;
            block =
                t.startsWith("BEGIN", Qt::CaseInsensitive) || t.startsWith("DECLARE", Qt::CaseInsensitive);
        }
        if (t == "/") {
            if (!cur.trimmed().isEmpty()) out << cur;
            cur.clear();
            continue;
        }
        cur += line + '\n';
        if (!block && t.endsWith(';') && !t.startsWith("--")) {
            out << cur;
            cur.clear();
        }
    }
    if (!cur.trimmed().isEmpty()) out << cur;
    return out;
}

void Connection::runScript(const QString& text) {
    for (const QString& st : splitScript(text)) {
        try {
            execute(st);
        } catch (const Error& err) {
            QString head = st.trimmed().left(120).replace('\n', ' ');
            throw Error(err.code(), err.message() + QStringLiteral(" [in: %1]").arg(head));
        }
    }
}

void Connection::loadDemo(const QString& demoDir) {
    startTransaction();
    try {
        runScriptsIn(demoDir.isEmpty() ? QStringLiteral(":/vorta/demo") : demoDir);
        mapOsUser(currentOsUser(), QStringLiteral("FINANCEIRO"));
        commit();
    } catch (...) {
        rollback();
        throw;
    }
}

void Connection::createSchema(const QString& schemaDir) {
    runScriptsIn(schemaDir.isEmpty() ? QStringLiteral(":/vorta/schema") : schemaDir);
}

void Connection::runScriptsIn(const QString& dir) {
    QStringList files = QDir(dir).entryList({"*.sql"}, QDir::Files, QDir::Name);
    if (files.isEmpty()) throw Error(1034, QStringLiteral("no scripts found in %1").arg(dir));
    for (const QString& f : files) {
        QFile file(QDir(dir).filePath(f));
        if (!file.open(QIODevice::ReadOnly))
            throw Error(1034, QStringLiteral("cannot read %1").arg(file.fileName()));
        try {
            runScript(QString::fromUtf8(file.readAll()));
        } catch (const Error& err) {
            throw Error(err.code(), QStringLiteral("%1: %2").arg(f, err.message()));
        }
    }
}

} // namespace vorta::server
