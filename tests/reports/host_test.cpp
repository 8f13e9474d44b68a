// "Imprime" of a browse screen in vorta-host, with the module loaded: the grid's listing opens in
// the preview, which pages and shows its status; and the inconsistency view of the default path.
#include "common/bancos.h"
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/processo.h"

namespace {

using vorta::test::Execucao;
Execucao host(const QString& db, const QString& fotos, const QStringList& roteiro) {
    return vorta::test::rodaHost(QStringLiteral(VORTA_HOST_PATH), db, fotos, roteiro);
}

TEST(Host, TheBrowsePrintOpensTheListingInThePreview) {
    QTemporaryDir tmp;
    const Execucao r =
        host(vorta::test::lugarDoBanco(tmp.filePath(QStringLiteral("demo.db"))),
             tmp.filePath(QStringLiteral("fotos")),
             {QStringLiteral("clica=B_DemoBancos"), QStringLiteral("clica=B_Print"),
              QStringLiteral("confere=F_Preview=Visualização"),
              QStringLiteral("confere=L_Status=Página 1 de 1"), QStringLiteral("confere=NumEdit1=1"),
              QStringLiteral("confere=AdrockComboBox1=Largura da Página"), QStringLiteral("clica=B_Sair")});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("F_Preview.png"))) << r.out.toStdString();
}

TEST(Host, TheDefaultPathShowsTheInconsistencyView) {
    QTemporaryDir tmp;
    const Execucao r = host(vorta::test::lugarDoBanco(tmp.filePath(QStringLiteral("demo.db"))),
                            tmp.filePath(QStringLiteral("fotos")), {});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("F_ProcessarContabilizacaoInconsistencia.png")))
        << r.out.toStdString();
}

} // namespace
