// Which database a tool works on, and its password kept out of what a tool prints. A database is
// the path of an embedded file or a PostgreSQL URL (server::isServerUrl); --db names it, else the
// environment variable VORTA_DB. Header only.
#pragma once

#include "server/connection.h"

#include <QString>
#include <QStringList>

namespace vorta::tools {

// --db when given, else $VORTA_DB; empty when neither is.
inline QString bancoInformado(const QString& opcaoDb) {
    return opcaoDb.isEmpty() ? qEnvironmentVariable("VORTA_DB") : opcaoDb;
}

// texto with the password of banco (a URL) replaced by "***"; a path changes nothing.
inline QString semSenha(const QString& texto, const QString& banco) {
    return server::hidePassword(texto, banco);
}

inline QByteArray semSenha(const QByteArray& texto, const QString& banco) {
    const QStringList senhas = server::urlPasswords(banco);
    if (senhas.isEmpty()) return texto;
    QByteArray out = texto;
    for (const QString& s : senhas)
        out.replace(s.toUtf8(), QByteArrayLiteral("***"));
    return out;
}

} // namespace vorta::tools
