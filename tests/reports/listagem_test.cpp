// The listing of a browse grid: columns in grid order and width, numbers to the right and texts to
// the left, the turn to landscape with the footer moved, and a column too wide even for landscape
// narrowed (its texts wrapping) instead of left out; table and banded views list like the grid.
#include "pdf.h"

#include "../framework/banco.h"
#include "common/telas.h"

#include "reports/documento.h"
#include "reports/listagem5.h"
#include "widgets/datasource.h"
#include "widgets/dbgrid.h"

#include <QTemporaryDir>

using namespace vorta::reports;
using namespace vorta::reports::test;
using Telas = vorta::test::Telas<vorta::framework::test::BancoDemo>;
using vorta::widgets::GridColumn;

namespace {

// Fixture with one open query on the banks, reached by the grid through a data source. Each test
// only sets columns on the grid, builds a fresh TF_Listagem5 from it and looks at the bands, the
// laid-out Documento or the PDF.
class Listagem : public Telas {
protected:
    void SetUp() override {
        Telas::SetUp();
        q.sql() << "SELECT CODIGO_BANCO, NOME FROM VORTA_FIN.BANCO ORDER BY 1";
        q.open();
        ds.setDataSet(&q);
        grid.setDataSource(&ds);
    }
    // The links are cut from the outside in, grid first and then data source, before the base
    // class tears down what the query runs on.
    void TearDown() override {
        grid.setDataSource(nullptr);
        ds.setDataSet(nullptr);
        Telas::TearDown();
    }
    // Reads the titles in the order the elements were added to the header band, so it checks which
    // columns were listed and their order at once.
    QStringList titulos(TF_Listagem5& l) {
        QStringList t;
        for (const Elemento& e : l.ColumnHeaderBand1().elementos)
            t << e.texto;
        return t;
    }
    // Each call writes the same l.pdf, so a path returned earlier then leads to the newer
    // document. A failed write is reported but does not stop the test.
    QString pdf(const Documento& d) {
        const QString f = dir.filePath(QStringLiteral("l.pdf"));
        EXPECT_TRUE(gravaPdf(d, f));
        return f;
    }

    // Members are destroyed in reverse order: the grid goes before the data source it points to,
    // and that before the query.
    vorta::dataset::Query q{QStringLiteral("MainTable")};
    vorta::widgets::DataSource ds;
    vorta::widgets::DBGrid grid;
    QTemporaryDir dir;
};

struct Caso {
    const char* nome;
    QList<GridColumn> colunas;
    bool paisagem;
    // Holds field names, not titles: in the last case both columns of NOME could match, and one
    // entry is expected.
    QStringList estreitadas;
};

// Right edges worked out: 1 + 60 + 10 + 647 = 718 still fits in portrait, while 648 gives 719 and
// turns the page. 1 + 100 + 10 + 1200 = 1311 passes even 1047, so NOME is narrowed. In the last
// case the third column would start at 1 + 1000 + 10 + 30 + 10 = 1051, already outside the
// landscape band, and must still be listed.
TEST_F(Listagem, PortraitLandscapeAndColumnsTooWideForThePage) {
    auto c = [](const char* campo, const char* titulo, int largura) {
        return GridColumn(QString::fromLatin1(campo), QString::fromUtf8(titulo), largura);
    };
    // A portrait band is 718 grid units wide, a landscape one 1047; the first column starts at 1 and
    // the next ones 10 after the previous.
    const Caso casos[] = {
        {"fits in portrait", {c("CODIGO_BANCO", "Código", 60), c("NOME", "Nome", 300)}, false, {}},
        {"ends on the portrait edge", {c("CODIGO_BANCO", "Código", 60), c("NOME", "Nome", 647)}, false, {}},
        {"one unit past the portrait edge",
         {c("CODIGO_BANCO", "Código", 60), c("NOME", "Nome", 648)},
         true,
         {}},
        {"too wide even for landscape",
         {c("CODIGO_BANCO", "Código", 100), c("NOME", "Nome do Banco", 1200)},
         true,
         {QStringLiteral("NOME")}},
        {"no room left for the last column",
         {c("NOME", "Nome", 1000), c("CODIGO_BANCO", "Código", 30), c("NOME", "Razão", 400)},
         true,
         {QStringLiteral("NOME")}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        grid.setColumns(caso.colunas);
        TF_Listagem5 l;
        // The footer areas are copied before CriaRelatorio, because that call moves them when it
        // turns the page.
        const QRectF data = l.QRLabel5().area;
        const QRectF pagina = l.QRSysData2().area;
        l.CriaRelatorio(&grid);
        l.QRLabel1().texto = QStringLiteral("Listagem Bancos");
        EXPECT_EQ(l.relatorio.pagina.orientacao == Orientacao::Paisagem, caso.paisagem);
        EXPECT_EQ(l.colunasEstreitadas(), caso.estreitadas);
        QStringList esperados;
        for (const GridColumn& g : caso.colunas)
            esperados << g.title;
        EXPECT_EQ(titulos(l), esperados) << "every column, in grid order";
        const double largura = l.relatorio.pagina.larguraUtil();
        // Titles and values are separate elements in separate bands, so both bands must end inside
        // the printable width. The 1e-6 absorbs rounding in the sums.
        for (const Banda* b : {&l.ColumnHeaderBand1(), &l.DetailBand1()})
            for (const Elemento& e : b->elementos)
                EXPECT_LE(e.area.right(), largura + 1e-6) << e.nome.toStdString();
        // In portrait the footer must not move at all; in landscape the date and the page number
        // move by the same distance.
        const double deslocado = caso.paisagem ? unidadesParaMm(328) : 0;
        EXPECT_NEAR(l.QRLabel5().area.left() - data.left(), deslocado, 1e-9);
        EXPECT_NEAR(l.QRSysData2().area.left() - pagina.left(), deslocado, 1e-9);
        EXPECT_LE(l.QRSysData2().area.right(), largura + 1e-6);

        const QString f = pdf(gera(l.relatorio));
        EXPECT_EQ(infoPdf(f).paisagem(), caso.paisagem);
        const QString texto = textoPdf(f).simplified();
        EXPECT_TRUE(texto.contains(QStringLiteral("Listagem Bancos")));
        // Long names may wrap in a narrowed column, but every word of them is there.
        for (const QString& palavra :
             {QStringLiteral("Banestes"), QStringLiteral("Espírito"), QStringLiteral("Santo"),
              QStringLiteral("Sicredi"), QStringLiteral("748")})
            EXPECT_TRUE(texto.contains(palavra)) << palavra.toStdString();
    }
}

// Left edge of the text drawn for a value.
double esquerda(const Documento& d, const QString& texto) {
    // The text must match whole, and the first match on the first page wins, so "1" does not find
    // "237" or a longer text holding a 1.
    for (const Traco& t : d.paginas[0].tracos)
        if (t.tipo == Traco::Texto && t.texto == texto) return t.base.x();
    ADD_FAILURE() << "no " << texto.toStdString();
    return -1;
}

TEST_F(Listagem, NumbersToTheRightTextsToTheLeftInEveryKindOfView) {
    grid.setColumns({GridColumn(QStringLiteral("CODIGO_BANCO"), QStringLiteral("Código"), 80),
                     GridColumn(QStringLiteral("NOME"), QStringLiteral("Nome"), 300)});
    vorta::widgets::GridTableView tabela(&grid);
    // The same checks run on the grid itself and then on a table view over it, so both must give
    // the same alignment.
    for (int vista = 0; vista < 2; ++vista) {
        SCOPED_TRACE(vista);
        TF_Listagem5 l;
        if (vista == 0)
            l.CriaRelatorio(&grid);
        else
            l.CriaRelatorio(&tabela);
        const Documento d = gera(l.relatorio);
        // "1" ends where "237" ends: it starts further right.
        EXPECT_GT(esquerda(d, QStringLiteral("1")), esquerda(d, QStringLiteral("237")) + 1.0);
        // Two names of different lengths share their left edge only if the column is left-aligned.
        EXPECT_NEAR(esquerda(d, QStringLiteral("Banco do Brasil S.A.")),
                    esquerda(d, QStringLiteral("Caixa Econômica Federal")), 1e-9);
        EXPECT_LT(esquerda(d, QStringLiteral("237")), esquerda(d, QStringLiteral("Banco do Brasil S.A.")));
    }
}

TEST_F(Listagem, HiddenColumnsAndHiddenBandsAreNotListedAndAGridWithoutQueryListsNothing) {
    // Both NOME columns read the same field, so only the titles tell whether the hidden one was
    // dropped and the visible one kept.
    GridColumn oculta(QStringLiteral("NOME"), QStringLiteral("Oculta"), 100);
    oculta.visible = false;
    grid.setColumns({GridColumn(QStringLiteral("CODIGO_BANCO"), QStringLiteral("Código"), 80), oculta,
                     GridColumn(QStringLiteral("NOME"), QStringLiteral("Nome"), 200)});
    TF_Listagem5 l;
    l.CriaRelatorio(&grid);
    EXPECT_EQ(titulos(l), (QStringList{QStringLiteral("Código"), QStringLiteral("Nome")}));

    grid.setColumns({GridColumn(QStringLiteral("CODIGO_BANCO"), QStringLiteral("Código"), 80),
                     GridColumn(QStringLiteral("NOME"), QStringLiteral("Nome"), 200)});
    vorta::widgets::GridBandedTableView bandas(&grid);
    // Column 0 goes to the visible band and column 1 to the hidden one. Column 1 is itself
    // visible, so only its band can keep it off the listing.
    bandas.setBands({{QStringLiteral("Chave"), true}, {QStringLiteral("Dados"), false}});
    bandas.setColumnBand(0, 0);
    bandas.setColumnBand(1, 1);
    TF_Listagem5 b;
    b.CriaRelatorio(&bandas);
    EXPECT_EQ(titulos(b), QStringList{QStringLiteral("Código")});

    // This grid never gets a data source: CriaRelatorio must cope with that, leaving the report
    // without data and the header band empty.
    vorta::widgets::DBGrid vazia;
    TF_Listagem5 n;
    n.CriaRelatorio(&vazia);
    EXPECT_EQ(n.relatorio.dados, nullptr);
    EXPECT_TRUE(n.ColumnHeaderBand1().elementos.isEmpty());
}

} // namespace
