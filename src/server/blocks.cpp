// PL/SQL anonymous blocks: BEGIN ... END; holding DML, COMMIT, ROLLBACK and calls of the server
// routines, atomic up to their own COMMITs; and SET ROLE.
#include "engine.h"

#include <algorithm>
#include <functional>

namespace vorta::server {

std::vector<Seq> splitBlock(const Seq& block) {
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

QString writtenTable(const Seq& s) {
    size_t i = 0;
    if (s.empty()) return QString();
    if (s[0].isWord("INSERT"))
        i = 2;
    else if (s[0].isWord("UPDATE"))
        i = 1;
    else if (s[0].isWord("DELETE"))
        i = s.size() > 1 && s[1].isWord("FROM") ? 2 : 1;
    else
        return QString();
    if (i >= s.size() || s[i].type != Tok::Ident) return QString();
    if (isSchemaName(s[i].upper()) && i + 2 < s.size() && s[i + 1].type == Tok::Dot)
        return mapTableName(s[i].upper(), s[i + 2].upper());
    return s[i].upper();
}

BlockStep blockStep(const Seq& s) {
    const QString first = s[0].upper();
    if (first == "NULL" && s.size() == 1) return BlockStep::Nothing;
    if (first == "COMMIT" && s.size() == 1) return BlockStep::Commit;
    if (first == "ROLLBACK" && s.size() == 1) return BlockStep::Rollback;
    if (first == "SELECT" || first == "INSERT" || first == "UPDATE" || first == "DELETE")
        return BlockStep::Statement;
    if (first == "BEGIN" || first == "DECLARE" || first == "IF" || first == "FOR" || first == "LOOP" ||
        first == "RAISE" || first == "EXCEPTION")
        throw Error(
            6550, QStringLiteral("PLS-00103: '%1' is not supported in blocks by this server").arg(s[0].text));
    return BlockStep::Call;
}

bool oneStatementFirst(const std::vector<Seq>& stmts) {
    int statements = 0;
    for (const Seq& s : stmts) {
        const BlockStep step = blockStep(s);
        if (step == BlockStep::Commit || step == BlockStep::Rollback) break;
        if (step == BlockStep::Call) return false;
        if (step == BlockStep::Statement) ++statements;
    }
    return statements == 1;
}

BlockCall parseBlockCall(const Seq& s) {
    BlockCall call;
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
    call.name = parts.join('.');
    if (k < s.size()) {
        if (s[k].type != Tok::Group || k + 1 != s.size())
            throw Error(6550, QStringLiteral("PLS-00103: unexpected text after call of %1").arg(call.name));
        call.args = &s[k];
    }
    return call;
}

Engine::Cached* Engine::blockStatement(CachedBlock& b, size_t index, const Seq& stmt) {
    if (!b.prepared[index]) b.prepared[index] = prepare(stmt);
    return b.prepared[index].get();
}

// A call of a server procedure: qualified name with optional arguments, which are evaluated as one
// SELECT of the block (prepared once).
void Engine::callFromBlock(CachedBlock& b, size_t index, const Params& params) {
    const Seq& s = b.stmts[index];
    const BlockCall call = parseBlockCall(s);
    const QString& name = call.name;
    auto rit = routines.constFind(name);
    if (name.isEmpty() || rit == routines.constEnd())
        throw Error(6550, QStringLiteral("PLS-00201: identifier '%1' must be declared")
                              .arg(name.isEmpty() ? s[0].text : name));
    QList<Value> args;
    if (call.args) {
        if (!call.args->kids.empty()) {
            Seq sel{ident("SELECT")};
            sel.insert(sel.end(), call.args->kids.begin(), call.args->kids.end());
            Result ar = run(blockStatement(b, index, sel), params);
            if (!ar.rows.isEmpty()) args = ar.rows[0];
        }
    }
    if (args.size() < rit->minArgs || args.size() > rit->maxArgs)
        throw Error(
            6550, QStringLiteral("PLS-00306: wrong number or types of arguments in call to '%1'").arg(name));
    rit->fn(*this, args);
}

// Whether a block may write the file: then its transaction takes the write lock at once. A block of
// session calls (SET_EMPRESA, SET_NLS_PARAMETERS, ...) needs none, and still runs on a file that
// cannot be written or while another session writes.
bool Engine::blockWrites(const std::vector<Seq>& stmts) const {
    std::function<bool(const Seq&)> nextval = [&](const Seq& q) {
        return std::any_of(q.begin(), q.end(), [&](const Node& n) {
            return n.isWord("NEXTVAL") || (n.type == Tok::Group && nextval(n.kids));
        });
    };
    for (const Seq& s : stmts) {
        const QString first = s[0].upper();
        if (first == "NULL" || first == "COMMIT" || first == "ROLLBACK") continue;
        if (first == "INSERT" || first == "UPDATE" || first == "DELETE" || nextval(s)) return true;
        if (first == "SELECT") continue;
        QStringList parts;
        for (size_t k = 0; k < s.size() && (s[k].type == Tok::Ident || s[k].type == Tok::Dot); ++k)
            if (s[k].type == Tok::Ident) parts << s[k].upper();
        auto it = routines.constFind(parts.join('.'));
        if (it == routines.constEnd() || it->writesFile) return true;
    }
    return false;
}

// The statements of a block are parsed once per text; each keeps its prepared statement.
Result Engine::runBlock(CachedBlock& b, const Params& params) {
    const char* begin = b.writes ? kBeginWrite : "BEGIN";
    // The block is atomic up to its own COMMITs: a failure undoes what it did since then.
    const bool ownTx = !clientTx;
    // Inside a session transaction what follows a COMMIT stays one: it takes no write lock either.
    if (!ownTx && sessionTx) begin = kBeginSession;
    // Until the block's first COMMIT, whether a failure has nothing of the block's left to undo.
    const bool undoesItself = !ownTx && b.oneStatementFirst;
    bool committed = false;
    if (ownTx)
        exec(begin);
    else if (!undoesItself)
        exec("SAVEPOINT VORTA_BLOCK");
    bool savepoint = !ownTx && !undoesItself;
    try {
        for (size_t index = 0; index < b.stmts.size(); ++index) {
            const Seq& s = b.stmts[index];
            switch (blockStep(s)) {
            case BlockStep::Nothing:
                break;
            case BlockStep::Commit:
                committed = true;
                commitWork();
                exec(begin);
                savepoint = false;
                break;
            case BlockStep::Rollback:
                committed = true;
                rollbackWork();
                exec(begin);
                savepoint = false;
                break;
            case BlockStep::Statement:
                run(blockStatement(b, index, s), params);
                break;
            case BlockStep::Call:
                callFromBlock(b, index, params);
                break;
            }
        }
    } catch (...) {
        // The block's one statement failed before any COMMIT: SQLite has undone it already.
        if (undoesItself && !committed) throw;
        if (ownTx)
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        else if (savepoint) {
            sqlite3_exec(db, "ROLLBACK TO VORTA_BLOCK", nullptr, nullptr, nullptr);
            sqlite3_exec(db, "RELEASE VORTA_BLOCK", nullptr, nullptr, nullptr);
        } else {
            // A COMMIT inside the block ended the savepoint; undo the work since then.
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_exec(db, begin, nullptr, nullptr, nullptr);
        }
        throw;
    }
    if (ownTx)
        commitWork();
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

void Engine::executeSetRole(const Seq& s, const Params& params) {
    // SET ROLE name IDENTIFIED BY password|:param
    if (s.size() < 6 || !s[3].isWord("IDENTIFIED") || !s[4].isWord("BY"))
        throw Error(1924, QStringLiteral("role not granted or does not exist"));
    QString role = s[2].upper();
    QString pw = s[5].type == Tok::Param ? params.value(s[5].text).toString() : s[5].text;
    callRoutine("VORTA.PKG_SEGURANCA.HABILITA_ROLE", {Value(role), Value(pw)});
}

} // namespace vorta::server
