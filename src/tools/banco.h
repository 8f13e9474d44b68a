// Which database a tool works on, and its password kept out of what a tool prints. A database is
// the path of an embedded file or a PostgreSQL URL (server::isServerUrl); --db names it, else the
// environment variable VORTA_DB. Header only.
#pragma once

#include "server/connection.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <algorithm>

namespace vorta::tools {

// --db when given, else $VORTA_DB; empty when neither is.
inline QString bancoInformado(const QString& opcaoDb) {
    return opcaoDb.isEmpty() ? qEnvironmentVariable("VORTA_DB") : opcaoDb;
}

// The password of a URL as it may stand in a text: as written (percent-encoded) and decoded, from
// the user part and from a "password" query item. None for a path.
inline QStringList senhasDaUrl(const QString& banco) {
    QStringList senhas;
    if (!server::isServerUrl(banco)) return senhas;
    const qsizetype inicio = banco.indexOf(QLatin1String("://")) + 3;
    qsizetype fim = banco.size();
    for (const QChar c : {QLatin1Char('/'), QLatin1Char('?'), QLatin1Char('#')}) {
        const qsizetype p = banco.indexOf(c, inicio);
        if (p >= 0 && p < fim) fim = p;
    }
    const QString autoridade = banco.mid(inicio, fim - inicio);
    const qsizetype arroba = autoridade.lastIndexOf(QLatin1Char('@'));
    if (arroba >= 0) {
        const QString usuario = autoridade.left(arroba);
        const qsizetype doisPontos = usuario.indexOf(QLatin1Char(':'));
        if (doisPontos >= 0) senhas << usuario.mid(doisPontos + 1);
    }
    const qsizetype interrogacao = banco.indexOf(QLatin1Char('?'));
    if (interrogacao >= 0)
        for (const QString& item : banco.mid(interrogacao + 1).split(QLatin1Char('&')))
            if (item.startsWith(QLatin1String("password="), Qt::CaseInsensitive)) senhas << item.mid(9);
    QStringList todas;
    for (const QString& s : std::as_const(senhas)) {
        const QString decodificada = QUrl::fromPercentEncoding(s.toUtf8());
        for (const QString& v : {s, decodificada})
            if (!v.isEmpty() && !todas.contains(v)) todas << v;
    }
    // The longest first, so that a decoded form inside an encoded one is not left half replaced.
    std::sort(todas.begin(), todas.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    return todas;
}

// texto with the password of banco (a URL) replaced by "***"; a path changes nothing.
inline QString semSenha(QString texto, const QString& banco) {
    for (const QString& s : senhasDaUrl(banco))
        texto.replace(s, QStringLiteral("***"));
    return texto;
}

inline QByteArray semSenha(const QByteArray& texto, const QString& banco) {
    const QStringList senhas = senhasDaUrl(banco);
    if (senhas.isEmpty()) return texto;
    QByteArray out = texto;
    for (const QString& s : senhas)
        out.replace(s.toUtf8(), QByteArrayLiteral("***"));
    return out;
}

} // namespace vorta::tools
