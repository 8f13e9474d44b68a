// What the concurrency tests share: the demo database on either backend (a temporary SQLite file or
// a database of its own on the tests' PostgreSQL cluster), vorta-extrato runs started side by side
// with the database named by VORTA_DB, and generated OFX statements.
#pragma once

#include "common/postgres.h"
#include "common/vorta_test.h"
#include "server/connection.h"

#include <QDate>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace vorta::test {

enum class Backend { SQLite, PostgreSQL };

inline void PrintTo(Backend b, std::ostream* os) {
    *os << (b == Backend::SQLite ? "SQLite" : "PostgreSQL");
}

inline std::string nomeBackend(const ::testing::TestParamInfo<Backend>& i) {
    return i.param == Backend::SQLite ? "SQLite" : "PostgreSQL";
}

// One finished run of vorta-extrato.
struct ExecucaoExtrato {
    int status = -1; // -1: did not finish in time; -2: crashed
    QJsonObject json;
    QString erro;

    QStringList mensagens() const {
        QStringList l;
        for (const QJsonValue& m : json[QStringLiteral("messages")].toArray())
            l << m.toObject()[QStringLiteral("text")].toString();
        return l;
    }
    int itensGravados() const {
        int n = 0;
        for (const QJsonValue& g : json[QStringLiteral("written")].toArray())
            n += g.toObject()[QStringLiteral("items")].toInt();
        return n;
    }
    QList<qint64> idsGravados() const {
        QList<qint64> ids;
        for (const QJsonValue& g : json[QStringLiteral("written")].toArray())
            ids << g.toObject()[QStringLiteral("id")].toInteger();
        return ids;
    }
    std::string descreve() const {
        return "status " + std::to_string(status) + ", stderr: " + erro.toStdString() +
               ", stdout: " + QJsonDocument(json).toJson(QJsonDocument::Compact).toStdString();
    }
};

// vorta-extrato started on a database (VORTA_DB, so that a URL's password is on no command line);
// its output goes to a file, so that a long review never blocks it on a full pipe.
class Extrato {
public:
    Extrato(const QString& banco, const QStringList& args, const QString& saida) : saida_(saida) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("VORTA_DB"), banco);
        env.remove(QStringLiteral("VORTA_MODULE"));
        p_.setProcessEnvironment(env);
        p_.setStandardOutputFile(saida);
        p_.start(QStringLiteral(VORTA_EXTRATO_TOOL), args);
    }
    bool terminou() { return p_.state() == QProcess::NotRunning || p_.waitForFinished(0); }
    ExecucaoExtrato espera(int limiteMs = 240000) {
        ExecucaoExtrato r;
        if (!p_.waitForFinished(limiteMs) && p_.state() != QProcess::NotRunning) {
            p_.kill();
            p_.waitForFinished();
            r.erro = QStringLiteral("não terminou a tempo");
            return r;
        }
        r.status = p_.exitStatus() == QProcess::NormalExit ? p_.exitCode() : -2;
        r.erro = QString::fromUtf8(p_.readAllStandardError());
        QFile f(saida_);
        if (f.open(QIODevice::ReadOnly)) r.json = QJsonDocument::fromJson(f.readAll()).object();
        return r;
    }

private:
    QProcess p_;
    QString saida_;
};

// The demo database on the case's backend, and an administrator's session on it.
class BancoDemo : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        if (GetParam() == Backend::SQLite) {
            banco = dir.filePath(QStringLiteral("vorta.db"));
        } else {
            pg = std::make_unique<BancoPostgres>();
            banco = pg->url();
        }
        server::OpenOptions o;
        o.create = true;
        admin = server::Connection::open(banco, o);
        admin->loadDemo();
    }
    void TearDown() override { admin.reset(); }

    // A session of the demo finance user, as a tool opens it.
    std::unique_ptr<server::Connection> sessao() { return server::Connection::open(banco); }
    qint64 numero(const QString& sql, const server::Params& p = {}) {
        const server::Result r = admin->execute(sql, p);
        return r.rows.isEmpty() ? -1 : qint64(r.rows[0][0].toDouble());
    }
    QString arquivo(const QString& nome, const QByteArray& conteudo) {
        const QString caminho = dir.filePath(nome);
        QFile f(caminho);
        if (!f.open(QIODevice::WriteOnly) || f.write(conteudo) != conteudo.size())
            ADD_FAILURE() << "não foi possível gravar " << caminho.toStdString();
        return caminho;
    }
    std::unique_ptr<Extrato> importa(const QString& conta, const QString& layout, const QString& arquivo,
                                     const QString& nomeSaida) {
        return std::make_unique<Extrato>(banco,
                                         QStringList{QStringLiteral("import"), QStringLiteral("--account"),
                                                     conta, QStringLiteral("--layout"), layout, arquivo,
                                                     QStringLiteral("--write")},
                                         dir.filePath(nomeSaida));
    }

    QTemporaryDir dir;
    std::unique_ptr<BancoPostgres> pg;
    QString banco;
    std::unique_ptr<server::Connection> admin;
};

inline QString amostra(const char* nome) {
    return QStringLiteral(VORTA_SAMPLES "/") + QString::fromLatin1(nome);
}

// An OFX statement of bank 001 for acctId: movements spread over dias days from inicio, with
// histories that the demo's rules of bank 1 classify (nothing left to correct).
inline QByteArray ofxGerado(const QString& acctId, const QDate& inicio, int dias, int movimentos) {
    struct Modelo {
        const char* tipo;
        const char* memo;
        bool credito;
    };
    static const Modelo kModelos[] = {
        {"DEBIT", "TARIFA BANCARIA", false},
        {"CREDIT", "PIX RECEBIDO CLIENTE %1", true},
        {"DEBIT", "SAQUE", false},
        {"DEBIT", "IOF", false},
        {"CREDIT", "DEPOSITO EM DINHEIRO", true},
    };
    QByteArray out =
        "OFXHEADER:100\r\nDATA:OFXSGML\r\nVERSION:102\r\nENCODING:USASCII\r\nCHARSET:1252\r\n\r\n"
        "<OFX>\r\n<BANKMSGSRSV1>\r\n<STMTTRNRS>\r\n<STMTRS>\r\n<CURDEF>BRL\r\n<BANKACCTFROM>\r\n"
        "<BANKID>001\r\n<ACCTID>" +
        acctId.toLatin1() + "\r\n<ACCTTYPE>CHECKING\r\n</BANKACCTFROM>\r\n<BANKTRANLIST>\r\n";
    for (int i = 0; i < movimentos; ++i) {
        const Modelo& m = kModelos[i % 5];
        QString memo = QString::fromLatin1(m.memo);
        if (memo.contains(QLatin1String("%1"))) memo = memo.arg(i);
        const qint64 centavos = 100 + (qint64(i) * 7919) % 500000;
        QByteArray valor = QByteArray::number(centavos / 100) + '.' +
                           QByteArray::number(centavos % 100).rightJustified(2, '0');
        if (!m.credito) valor.prepend('-');
        out += "<STMTTRN>\r\n<TRNTYPE>" + QByteArray(m.tipo) + "\r\n<DTPOSTED>" +
               inicio.addDays(i * dias / movimentos).toString(QStringLiteral("yyyyMMdd")).toLatin1() +
               "\r\n<TRNAMT>" + valor + "\r\n<FITID>" + QByteArray::number(500000 + i) + "\r\n<MEMO>" +
               memo.toLatin1() + "\r\n</STMTTRN>\r\n";
    }
    out += "</BANKTRANLIST>\r\n</STMTRS>\r\n</STMTTRNRS>\r\n</BANKMSGSRSV1>\r\n</OFX>\r\n";
    return out;
}

// An OFX statement of bank 001 for acctId with, for each day given, that many movements. A movement
// depends only on its day and its place in the day, so two files that share a day hold the same
// movements on it (the same bank download seen twice); each is an item of its own (one document each).
struct DiaGerado {
    QDate dia;
    int movimentos = 0;
    // The amounts of the day in cents, by direction, as the items written must add up.
    qint64 creditos() const { return soma(true); }
    qint64 debitos() const { return soma(false); }

    static qint64 centavos(const QDate& dia, int i) {
        return 100 + (dia.dayOfYear() * 131 + qint64(i) * 7919) % 90000;
    }
    static bool credito(int i) { return i % 3 == 1; }

private:
    qint64 soma(bool c) const {
        qint64 t = 0;
        for (int i = 0; i < movimentos; ++i)
            if (credito(i) == c) t += centavos(dia, i);
        return t;
    }
};

inline QByteArray ofxPorDia(const QString& acctId, const QList<DiaGerado>& dias) {
    QByteArray out =
        "OFXHEADER:100\r\nDATA:OFXSGML\r\nVERSION:102\r\nENCODING:USASCII\r\nCHARSET:1252\r\n\r\n"
        "<OFX>\r\n<BANKMSGSRSV1>\r\n<STMTTRNRS>\r\n<STMTRS>\r\n<CURDEF>BRL\r\n<BANKACCTFROM>\r\n"
        "<BANKID>001\r\n<ACCTID>" +
        acctId.toLatin1() + "\r\n<ACCTTYPE>CHECKING\r\n</BANKACCTFROM>\r\n<BANKTRANLIST>\r\n";
    for (const DiaGerado& d : dias) {
        const QByteArray dia = d.dia.toString(QStringLiteral("yyyyMMdd")).toLatin1();
        for (int i = 0; i < d.movimentos; ++i) {
            const qint64 centavos = DiaGerado::centavos(d.dia, i);
            QByteArray valor = QByteArray::number(centavos / 100) + '.' +
                               QByteArray::number(centavos % 100).rightJustified(2, '0');
            const bool credito = DiaGerado::credito(i);
            if (!credito) valor.prepend('-');
            const QByteArray id = dia + QByteArray::number(i).rightJustified(5, '0');
            out += "<STMTTRN>\r\n<TRNTYPE>" + QByteArray(credito ? "CREDIT" : "DEBIT") + "\r\n<DTPOSTED>" +
                   dia + "\r\n<TRNAMT>" + valor + "\r\n<FITID>" + id + "\r\n<CHECKNUM>" + id + "\r\n<MEMO>" +
                   (credito ? "PIX RECEBIDO CLIENTE " + id : QByteArray("TARIFA BANCARIA")) +
                   "\r\n</STMTTRN>\r\n";
        }
    }
    out += "</BANKTRANLIST>\r\n</STMTRS>\r\n</STMTTRNRS>\r\n</BANKMSGSRSV1>\r\n</OFX>\r\n";
    return out;
}

} // namespace vorta::test
