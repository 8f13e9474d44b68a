// The database of vorta-sql, vorta-extrato and vorta-host: --db, else VORTA_DB; and a PostgreSQL
// URL's password, in any of its spellings, never in what they print when the server cannot be
// reached.
#include "common/vorta_test.h"
#include "server/connection.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vorta::test {
namespace {

struct Saida {
    int status = -1;
    QString out, err;
};

// A tool run offscreen; VORTA_DB set to vortaDb, or removed when it is null.
Saida roda(const char* programa, const QStringList& args, const QString& vortaDb) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.remove(QStringLiteral("VORTA_MODULE"));
    if (vortaDb.isNull())
        env.remove(QStringLiteral("VORTA_DB"));
    else
        env.insert(QStringLiteral("VORTA_DB"), vortaDb);
    p.setProcessEnvironment(env);
    p.start(QString::fromUtf8(programa), args);
    Saida s;
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        s.err = QStringLiteral("não terminou a tempo");
        return s;
    }
    s.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    s.out = QString::fromUtf8(p.readAllStandardOutput());
    s.err = QString::fromUtf8(p.readAllStandardError());
    return s;
}

class BancoDasFerramentas : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        pasta_ = new QTemporaryDir;
        ASSERT_TRUE(pasta_->isValid());
        demo_ = pasta_->filePath(QStringLiteral("demo.db"));
        server::OpenOptions o;
        o.create = true;
        server::Connection::open(demo_, o)->loadDemo();
    }
    static void TearDownTestSuite() {
        delete pasta_;
        pasta_ = nullptr;
    }
    static QString caminho(const QString& nome) { return pasta_->filePath(nome); }

    static QTemporaryDir* pasta_;
    static QString demo_;
};
QTemporaryDir* BancoDasFerramentas::pasta_ = nullptr;
QString BancoDasFerramentas::demo_;

const QStringList kContas{"-e", "select count(*) n from vorta_fin.conta_corrente"};

TEST_F(BancoDasFerramentas, VortaDbNomeiaOBancoQuandoNaoHaDb) {
    Saida s = roda(VORTA_SQL_TOOL, kContas, demo_);
    EXPECT_EQ(s.status, 0) << s.err.toStdString();
    EXPECT_EQ(s.out, "N\n9\n");

    // --db wins over the environment.
    s = roda(VORTA_SQL_TOOL, QStringList{"--db", demo_} + kContas, caminho("nao_existe.db"));
    EXPECT_EQ(s.status, 0) << s.err.toStdString();
    EXPECT_EQ(s.out, "N\n9\n");

    // Neither: bad usage, as before.
    s = roda(VORTA_SQL_TOOL, kContas, QString());
    EXPECT_EQ(s.status, 64);
    EXPECT_TRUE(s.err.contains(QLatin1String("informe --db"))) << s.err.toStdString();
    s = roda(VORTA_SQL_TOOL, kContas, QStringLiteral(""));
    EXPECT_EQ(s.status, 64);

    // --init through VORTA_DB creates the file once.
    const QString novo = caminho("novo.db");
    s = roda(VORTA_SQL_TOOL, {"--init"}, novo);
    EXPECT_EQ(s.status, 0) << s.err.toStdString();
    EXPECT_TRUE(QFile::exists(novo));
    s = roda(VORTA_SQL_TOOL, {"--init"}, novo);
    EXPECT_EQ(s.status, 6);
    EXPECT_TRUE(s.err.contains(QStringLiteral("já existe"))) << s.err.toStdString();
}

TEST_F(BancoDasFerramentas, VortaDbNosSubcomandosDoExtratoENoHost) {
    const QString amostra = QStringLiteral(VORTA_SAMPLES "/bb_001.ofx");
    // A review without writing reads the demo named by the environment.
    Saida s = roda(VORTA_EXTRATO_TOOL,
                   {"import", "--account", "56789", "--layout", "ofx", amostra, "--format", "text"}, demo_);
    EXPECT_EQ(s.status, 0) << s.err.toStdString();
    EXPECT_TRUE(s.out.contains(QStringLiteral("Lançamentos: 8"))) << s.out.toStdString();

    // A missing file named by the environment is the database each subcommand and the host refuse.
    const QString falta = caminho("falta.db");
    const QList<QStringList> subcomandos{
        {"import", "--account", "56789", "--layout", "ofx", amostra},
        {"undo", "--id", "1"},
        {"relatorio", "--account", "56789", "--from", "01/12/2025", "--to", "31/12/2025", "--tipo",
         "listagem", "--pdf", caminho("r.pdf")},
    };
    for (const QStringList& args : subcomandos) {
        s = roda(VORTA_EXTRATO_TOOL, args, falta);
        EXPECT_EQ(s.status, 6) << args.join(' ').toStdString() << ": " << s.err.toStdString();
        EXPECT_TRUE(s.err.contains(falta)) << args.join(' ').toStdString() << ": " << s.err.toStdString();
        // Without either: bad usage.
        s = roda(VORTA_EXTRATO_TOOL, args, QString());
        EXPECT_EQ(s.status, 64) << args.join(' ').toStdString();
    }
    s = roda(VORTA_HOST_TOOL, {"--screenshot", caminho("fotos")}, falta);
    EXPECT_EQ(s.status, 6) << s.err.toStdString();
    EXPECT_TRUE(s.err.contains(falta)) << s.err.toStdString();
    EXPECT_FALSE(QFile::exists(falta));
}

// A server that is not there: a socket folder without a socket, or a closed TCP port.
struct UrlSemServidor {
    const char* nome;
    QString url;
    QStringList senhas; // every spelling that must not be printed
};
void PrintTo(const UrlSemServidor& u, std::ostream* os) {
    *os << u.nome;
}

class SenhaNaoAparece : public BancoDasFerramentas, public ::testing::WithParamInterface<UrlSemServidor> {};

TEST_P(SenhaNaoAparece, NasFalhasDeConexao) {
    const UrlSemServidor& c = GetParam();
    const QString url = QString(c.url).replace(QLatin1String("@PASTA@"), caminho("sem_socket"));
    QDir().mkpath(caminho("sem_socket"));
    struct Caso {
        const char* programa;
        QStringList args;
        bool porAmbiente;
    };
    const QString amostra = QStringLiteral(VORTA_SAMPLES "/bb_001.ofx");
    const QList<Caso> casos{
        {VORTA_SQL_TOOL, QStringList{"--db", url} + kContas, false},
        {VORTA_SQL_TOOL, kContas, true},
        {VORTA_SQL_TOOL, {"--db", url, "--init", "--demo"}, false},
        {VORTA_EXTRATO_TOOL,
         {"import", "--db", url, "--account", "56789", "--layout", "ofx", amostra, "--write"},
         false},
        {VORTA_EXTRATO_TOOL, {"undo", "--id", "1"}, true},
        {VORTA_EXTRATO_TOOL,
         {"relatorio", "--db", url, "--account", "56789", "--from", "01/12/2025", "--to", "31/12/2025",
          "--tipo", "listagem", "--pdf", caminho("r.pdf")},
         false},
        {VORTA_HOST_TOOL, {"--db", url, "--screenshot", caminho("fotos")}, false},
        {VORTA_HOST_TOOL, {"--demo", "--screenshot", caminho("fotos")}, true},
    };
    for (const Caso& k : casos) {
        const Saida s = roda(k.programa, k.args, k.porAmbiente ? url : QString());
        const std::string onde = std::string(k.programa) + " " + k.args.join(' ').toStdString();
        EXPECT_EQ(s.status, 6) << onde << ": " << s.err.toStdString();
        EXPECT_FALSE(s.err.trimmed().isEmpty()) << onde;
        for (const QString& senha : c.senhas) {
            EXPECT_FALSE(s.err.contains(senha)) << onde << ": " << s.err.toStdString();
            EXPECT_FALSE(s.out.contains(senha)) << onde << ": " << s.out.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Urls, SenhaNaoAparece,
    ::testing::Values(
        UrlSemServidor{"no_usuario",
                       "postgresql://vorta:SenhaSecreta123@/postgres?host=@PASTA@&port=5999",
                       {"SenhaSecreta123"}},
        UrlSemServidor{"na_consulta",
                       "postgres://vorta@/postgres?host=@PASTA@&port=5999&password=SenhaSecreta123",
                       {"SenhaSecreta123"}},
        UrlSemServidor{"codificada",
                       "postgresql://vorta:Senha%40Secreta%3A9@127.0.0.1:1/postgres?connect_timeout=5",
                       {"Senha%40Secreta%3A9", "Senha@Secreta:9"}}),
    [](const ::testing::TestParamInfo<UrlSemServidor>& i) { return std::string(i.param.nome); });

} // namespace
} // namespace vorta::test
