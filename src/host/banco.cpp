// Opening the database and writing the hand-over rows.
#include "banco.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>
#include <stdexcept>

namespace vorta::host {

QString semSenha(const QString& texto, const QString& banco) {
    return server::hidePassword(texto, banco);
}

namespace {

// A database on a server: opened as it is when it has the schema; without it (ORA-01034), with
// criarComDemo, the schema and the demo data go in and the session logs in again as the demo user.
std::unique_ptr<server::Connection> abreServidor(const QString& url, bool criarComDemo, QString* aviso) {
    try {
        std::unique_ptr<server::Connection> c = server::Connection::open(url, {});
        if (criarComDemo && aviso)
            *aviso = QStringLiteral("O banco de dados %1 já tem o esquema: aberto como está, sem carregar os "
                                    "dados de demonstração.")
                         .arg(semSenha(url, url));
        return c;
    } catch (const server::Error& e) {
        if (e.code() != 1034) throw;
        if (!criarComDemo)
            throw std::runtime_error(
                QStringLiteral(
                    "O banco de dados %1 não tem o esquema (use --demo para criá-lo com os dados de "
                    "demonstração).")
                    .arg(semSenha(url, url))
                    .toStdString());
    }
    server::OpenOptions o;
    o.create = true;
    std::unique_ptr<server::Connection> c = server::Connection::open(url, o);
    c->loadDemo();
    c.reset();
    return server::Connection::open(url, {});
}

} // namespace

std::unique_ptr<server::Connection> abreBanco(const QString& path, bool criarComDemo, QString* aviso) {
    if (server::isServerUrl(path)) return abreServidor(path, criarComDemo, aviso);
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        throw std::runtime_error(
            QStringLiteral("%1 não é um arquivo de banco de dados.").arg(path).toStdString());
    if (!info.exists()) {
        if (!criarComDemo)
            throw std::runtime_error(
                QStringLiteral("O banco de dados %1 não existe (use --demo para criá-lo com os dados de "
                               "demonstração).")
                    .arg(path)
                    .toStdString());
        if (!QDir().mkpath(info.absolutePath()))
            throw std::runtime_error(
                QStringLiteral("Não foi possível criar a pasta %1.").arg(info.absolutePath()).toStdString());
        server::OpenOptions o;
        o.create = true;
        std::unique_ptr<server::Connection> c;
        try {
            c = server::Connection::open(path, o);
            c->loadDemo();
            // Loading the demo maps this account to the demo finance user: log in again as that user.
            c.reset();
            c = server::Connection::open(path, {});
        } catch (...) {
            c.reset();
            // A half-made database would be taken for a good one next time.
            QFile::remove(path);
            QFile::remove(path + QStringLiteral("-wal"));
            QFile::remove(path + QStringLiteral("-shm"));
            throw;
        }
        return c;
    }
    if (criarComDemo && aviso)
        *aviso =
            QStringLiteral("O arquivo %1 já existe: aberto como está, sem carregar os dados de demonstração.")
                .arg(path);
    return server::Connection::open(path, {});
}

void escreveEntrega(server::Connection& c, int idioma) {
    c.execute(QStringLiteral("delete vorta.vorta_session where name like '*BDE*%'"));
    const QString sql = QStringLiteral(
        "insert into vorta.vorta_session (name, c_value, n_value) values (:nome, :valor, :ordem)");
    const QList<QPair<QString, QString>> linhas{
        {QStringLiteral("USER NAME"), c.session().user},
        {QStringLiteral("LANGUAGE"), QString::number(idioma)},
        {QStringLiteral("DEFAULT COMPANY"), server::formatNumber(c.session().company)},
        {QStringLiteral("SERVER NAME"), c.path()},
    };
    int ordem = 0;
    for (const auto& [nome, valor] : linhas)
        c.execute(sql, {{QStringLiteral("nome"), QStringLiteral("*BDE*") + nome},
                        {QStringLiteral("valor"), valor},
                        {QStringLiteral("ordem"), ++ordem}});
}

} // namespace vorta::host
