// vorta-host as a user runs it (offscreen): a new demo database and the scripted screenshots of the
// main window, both screens, the clock warning, the error form and the inconsistency list; and bad
// input (database, module, options) ending in a message and an exit status.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Execucao {
    int status = -1;
    bool crashed = false;
    QString out, err;
};

Execucao host(const QStringList& args) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.remove(QStringLiteral("VORTA_MODULE"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(VORTA_HOST_PATH), args);
    Execucao r;
    if (!p.waitForFinished(90000)) {
        p.kill();
        p.waitForFinished();
        r.err = QStringLiteral("timeout");
        return r;
    }
    r.crashed = p.exitStatus() != QProcess::NormalExit;
    r.status = p.exitCode();
    r.out = QString::fromLocal8Bit(p.readAllStandardOutput());
    r.err = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
}

QStringList pngs(const QString& dir) {
    return QDir(dir).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
}

TEST(Host, ScreenshotsOfTheScriptedPathOnANewDemoDatabase) {
    QTemporaryDir tmp;
    const QString db = tmp.filePath(QStringLiteral("x.db"));
    const QString shots = tmp.filePath(QStringLiteral("fotos"));
    const Execucao r =
        host({QStringLiteral("--db"), db, QStringLiteral("--demo"), QStringLiteral("--screenshot"), shots});
    ASSERT_FALSE(r.crashed) << r.err.toStdString();
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(QFile::exists(db));
    EXPECT_EQ(pngs(shots), (QStringList{QStringLiteral("01-JanelaPrincipal.png"),
                                        QStringLiteral("02-F_ExtratoBancario.png"),
                                        QStringLiteral("03-F_ParametroFinanceiro.png"),
                                        QStringLiteral("04-MessageBox.png"), QStringLiteral("05-F_Erro.png"),
                                        QStringLiteral("06-F_ProcessarContabilizacaoInconsistencia.png")}));
    const QImage erro(QDir(shots).filePath(QStringLiteral("05-F_Erro.png")));
    EXPECT_EQ(erro.size(), QSize(479, 208)) << "the borderless error form, exactly its client area";
    const QImage principal(QDir(shots).filePath(QStringLiteral("01-JanelaPrincipal.png")));
    EXPECT_GT(principal.width(), 300);
    EXPECT_EQ(r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size(), 6) << "one line per picture";

    // The database now exists: a second run opens it as it is (the demo is not loaded twice).
    const QString shots2 = tmp.filePath(QStringLiteral("fotos2"));
    const Execucao again =
        host({QStringLiteral("--db"), db, QStringLiteral("--demo"), QStringLiteral("--screenshot"), shots2,
              QStringLiteral("--script"), QStringLiteral("idioma=3;extrato-modal")});
    EXPECT_EQ(again.status, 0) << again.err.toStdString();
    EXPECT_TRUE(again.err.contains(QStringLiteral("já existe"))) << again.err.toStdString();
    EXPECT_EQ(pngs(shots2), (QStringList{QStringLiteral("01-JanelaPrincipal.png"),
                                         QStringLiteral("02-F_ExtratoBancario.png")}));
}

TEST(Host, BadInputEndsInAMessageAndAnExitStatus) {
    QTemporaryDir tmp;
    const QString lixo = tmp.filePath(QStringLiteral("lixo.db"));
    {
        QFile f(lixo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
    }
    const QString novo = tmp.filePath(QStringLiteral("novo.db"));
    ASSERT_EQ(host({QStringLiteral("--db"), novo, QStringLiteral("--demo"), QStringLiteral("--screenshot"),
                    tmp.filePath(QStringLiteral("f")), QStringLiteral("--script"), QStringLiteral("extrato")})
                  .status,
              0);
    const struct {
        const char* name;
        QStringList args;
        int status;
        const char* message;
    } cases[] = {
        {"missing database",
         {QStringLiteral("--db"), tmp.filePath(QStringLiteral("nao.db"))},
         3,
         "não existe"},
        {"a folder", {QStringLiteral("--db"), tmp.path()}, 3, "não é um arquivo"},
        {"not a database", {QStringLiteral("--db"), lixo}, 3, "Não foi possível abrir o banco de dados"},
        {"module missing",
         {QStringLiteral("--db"), novo, QStringLiteral("--module"), tmp.filePath(QStringLiteral("x.so"))},
         4,
         "Não foi possível carregar o módulo financeiro"},
        {"not a module",
         {QStringLiteral("--db"), novo, QStringLiteral("--module"), lixo},
         4,
         "Não foi possível carregar o módulo financeiro"},
        {"language", {QStringLiteral("--language"), QStringLiteral("9")}, 2, "Idioma inválido"},
        {"script step",
         {QStringLiteral("--db"), novo, QStringLiteral("--screenshot"), tmp.path(),
          QStringLiteral("--script"), QStringLiteral("voar")},
         2,
         "Passo desconhecido"},
        {"script alone",
         {QStringLiteral("--script"), QStringLiteral("extrato")},
         2,
         "só vale junto com --screenshot"},
        {"unknown option", {QStringLiteral("--banco")}, 2, "Opção desconhecida"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Execucao r = host(c.args);
        EXPECT_FALSE(r.crashed);
        EXPECT_EQ(r.status, c.status) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << r.err.toStdString();
    }
    EXPECT_FALSE(QFile::exists(tmp.filePath(QStringLiteral("nao.db")))) << "nothing created without --demo";
}

} // namespace
