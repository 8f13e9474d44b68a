// The banks demonstration run by vorta-host on a new demo database, as a script of steps: sort by a
// title, filter with two criteria joined by "E", change a record in the detail form and see it in the
// grid; and the search dialog whose single found bank comes back to the main window. A failed check
// makes the host exit 1.
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/processo.h"

namespace {

using vorta::test::Execucao;
Execucao host(const QString& db, const QString& fotos, const QString& roteiro) {
    return vorta::test::rodaHost(QStringLiteral(VORTA_HOST_PATH), db, fotos, {roteiro});
}

} // namespace

TEST(DemoHost, BrowseSortFilterChangeAndSearch) {
    QTemporaryDir tmp;
    const QString db = tmp.filePath(QStringLiteral("demo.db"));
    const QStringList passos{
        "clica=B_DemoBancos",
        "titulo=DBGrid1=NOME",
        "confere=DBGrid1.CODIGO_BANCO=237",
        "clica=B_Filtro",
        "clica=nbInsert",
        "escolhe=DBComboBox1=CODIGO_BANCO",
        "escolhe=DBComboBox2=MAIOR",
        "digita=DBEdit1=100",
        "clica=nbInsert",
        "escolhe=DBComboBox1=NOME",
        "escolhe=DBComboBox2=CONTENDO",
        "digita=DBEdit1=Banco",
        "confere=DBComboBox3=E",
        "clica=B_OK",
        "confere=DBGrid1=linhas=3",
        "linha=DBGrid1=2",
        "confere=DBGrid1.CODIGO_BANCO=748",
        "clica=B_Altera",
        "digita=DBE_Nome=Banco Cooperativo Sicredi S/A",
        "clica=B_Grava",
        "confere=DBGrid1.NOME=Banco Cooperativo Sicredi S/A",
        "confere=B_Exclui=enabled",
    };
    const Execucao r = host(db, tmp.filePath(QStringLiteral("a")), passos.join(';'));
    EXPECT_EQ(r.status, 0) << r.err.toStdString();

    // The change is stored: a second run sees it, and a check that does not hold fails the run.
    const Execucao busca = host(db, tmp.filePath(QStringLiteral("b")),
                                "clica=B_DemoPesquisa;digita=Word_Search=unibanco;clica=B_Localiza;"
                                "confere=L_DemoResultado=Banco escolhido: 341;"
                                "clica=B_DemoBancos;clica=B_Localiza;digita=Word_Search=s/a;clica=B_Localiza;"
                                "confere=DBGrid1.NOME=Banco Cooperativo Sicredi S/A");
    EXPECT_EQ(busca.status, 0) << busca.err.toStdString();
    const Execucao falha = host(
        db, tmp.filePath(QStringLiteral("c")),
        "clica=B_DemoPesquisa;digita=Word_Search=unibanco;clica=B_Localiza;confere=L_DemoResultado=Banco "
        "escolhido: 237");
    EXPECT_EQ(falha.status, 1);
    EXPECT_TRUE(falha.err.contains(QStringLiteral("341"))) << falha.err.toStdString();
}
