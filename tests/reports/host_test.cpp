// "Imprime" of a browse screen in vorta-host, with the module loaded: the grid's listing opens in
// the preview, which pages and shows its status; and the inconsistency view of the default path.
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Execucao {
    int status = -1;
    QString out;
    QString err;
};

Execucao host(const QString& db, const QString& fotos, const QStringList& roteiro) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.remove(QStringLiteral("VORTA_MODULE"));
    p.setProcessEnvironment(env);
    QStringList args{QStringLiteral("--db"), db, QStringLiteral("--demo"), QStringLiteral("--screenshot"),
                     fotos};
    if (!roteiro.isEmpty()) args << QStringLiteral("--script") << roteiro.join(QLatin1Char(';'));
    p.start(QStringLiteral(VORTA_HOST_PATH), args);
    Execucao r;
    if (!p.waitForFinished(90000)) {
        p.kill();
        p.waitForFinished();
        r.err = QStringLiteral("timeout");
        return r;
    }
    r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    r.out = QString::fromLocal8Bit(p.readAllStandardOutput());
    r.err = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
}

TEST(Host, TheBrowsePrintOpensTheListingInThePreview) {
    QTemporaryDir tmp;
    const Execucao r =
        host(tmp.filePath(QStringLiteral("demo.db")), tmp.filePath(QStringLiteral("fotos")),
             {QStringLiteral("clica=B_DemoBancos"), QStringLiteral("clica=B_Print"),
              QStringLiteral("confere=F_Preview=Visualização"),
              QStringLiteral("confere=L_Status=Página 1 de 1"), QStringLiteral("confere=NumEdit1=1"),
              QStringLiteral("confere=AdrockComboBox1=Largura da Página"), QStringLiteral("clica=B_Sair")});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("F_Preview.png"))) << r.out.toStdString();
}

TEST(Host, TheDefaultPathShowsTheInconsistencyView) {
    QTemporaryDir tmp;
    const Execucao r =
        host(tmp.filePath(QStringLiteral("demo.db")), tmp.filePath(QStringLiteral("fotos")), {});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("F_ProcessarContabilizacaoInconsistencia.png")))
        << r.out.toStdString();
}

} // namespace
