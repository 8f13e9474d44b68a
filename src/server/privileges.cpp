// Privileges: DDL only for administrators, and the tables that decide who may do what written only
// by administrators or by the server's own routines. What a statement writes is learnt from SQLite
// while it is prepared (the authorizer sees every table an INSERT, UPDATE or DELETE touches, however
// the statement names it); the check runs each time the statement runs, for the session's user then.
#include "engine.h"

namespace vorta::server {

namespace {

// Records the tables of the main file that a statement writes (temporary tables are the session's own).
int authorize(void* p, int action, const char* a1, const char*, const char* database, const char* trigger) {
    auto* e = static_cast<Engine*>(p);
    if (!e->writesSeen || !a1 || !database || qstrcmp(database, "main") != 0) return SQLITE_OK;
    if (action == SQLITE_INSERT || action == SQLITE_UPDATE || action == SQLITE_DELETE) {
        const QString table = QString::fromUtf8(a1).toUpper();
        e->writesSeen->tables.insert(table);
        if (isSecurityTable(table) && !isOwnTrigger(trigger)) e->writesSeen->security = true;
    }
    return SQLITE_OK;
}

} // namespace

bool isSecurityTable(const QString& sqliteName) {
    static const QSet<QString> tables = {
        "VORTA__USUARIO",           "VORTA__USUARIO_SO",     "VORTA__PERMISSAO_PROGRAMA",
        "VORTA__PERMISSAO_EMPRESA", "VORTA__SEGURANCA_ROLE", "VORTA_FIN__PERMISSAO_INSTRUCAO_COBRANCA",
        "VORTA_SYS_SEQUENCES",      "VORTA_SYS_GTT",         "VORTA_SYS_BLOBS"};
    return tables.contains(sqliteName.toUpper());
}

void Engine::installAuthorizer() {
    sqlite3_set_authorizer(db, authorize, this);
}

bool Engine::sessionIsAdmin() {
    if (session.user.isEmpty()) return false;
    auto r = query("SELECT ADMINISTRADOR FROM VORTA__USUARIO WHERE USUARIO = ?1", {Value(session.user)});
    return !r.isEmpty() && r[0][0].toInt() == 1;
}

void Engine::requireAdmin() {
    if (trusted > 0 || sessionIsAdmin()) return;
    throw Error(1031, QStringLiteral("insufficient privileges"));
}

} // namespace vorta::server
