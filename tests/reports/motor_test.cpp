// The report engine: pages laid out once and drawn the same into PDF; rows flowing over pages in
// order with page numbers; an empty report still printing its frame; a memo growing its row; the
// report's query left where it was; the company logo, or the design picture when it cannot be read;
// a figure on a title page of its own; and a PDF file that cannot be written.
#include "pdf.h"

#include "../framework/banco.h"
#include "common/telas.h"

#include "reports/documento.h"
#include "reports/elementos.h"
#include "reports/relatoriodefault5.h"

#include <QBuffer>
#include <QDir>
#include <QPainter>
#include <QTemporaryDir>

using namespace vorta::reports;
using namespace vorta::reports::test;
using Telas = vorta::test::Telas<vorta::framework::test::BancoDemo>;

namespace {

// Fixture that runs the engine on a small table of its own: linhasDeTeste fills it, abre opens the
// query, relatorio builds the bands, gera turns them into a Documento and pdf writes that out.
// Rows must be inserted before the query is opened.
class Motor : public Telas {
protected:
    void SetUp() override {
        Telas::SetUp();
        admin(QStringLiteral("CREATE TABLE VORTA.T_LINHAS (N NUMBER, TEXTO VARCHAR2(400), VALOR NUMBER)"));
    }
    // Row i gets N = i and VALOR = i * 1000.5, so row 9 holds 9004.5 and row 10 holds 10005. An
    // empty texto selects the numbered default text, while a given one is repeated in every row.
    void linhasDeTeste(int n, const QString& texto = QString()) {
        for (int i = 1; i <= n; ++i)
            admin(QStringLiteral("INSERT INTO VORTA.T_LINHAS VALUES (:N, :T, :V)"),
                  {{QStringLiteral("N"), i},
                   {QStringLiteral("T"), texto.isEmpty() ? QStringLiteral("Linha ação %1").arg(i) : texto},
                   {QStringLiteral("V"), i * 1000.5}});
    }
    // Ordering by N makes the record number equal to N, which the page and order checks count on.
    // A test that needs other columns writes its own SQL instead of calling this.
    void abre() {
        q.sql() << "SELECT N, TEXTO, VALOR FROM VORTA.T_LINHAS ORDER BY N";
        q.open();
    }
    // Header, column titles, one row per record (N, TEXTO, VALOR), a summary and a footer.
    Relatorio relatorio(bool memo = false) {
        Relatorio r;
        r.titulo = QStringLiteral("Teste");
        // The report only points to the fixture's query, so it must be laid out while the fixture
        // lives.
        r.dados = &q;
        Banda cab;
        cab.tipo = TipoBanda::CabecalhoPagina;
        // Band heights and element areas are in millimetres. The fixed parts take 12 + 6 at the
        // top and 6 at the foot of each page, each row 5 and the summary 6; the page counts in the
        // tests come from these numbers.
        cab.altura = 12;
        cab.adiciona(rotulo(QStringLiteral("Titulo"), QStringLiteral("Relatório de Conferência"),
                            QRectF(0, 0, 190, 8), Fonte::de(14, true), Qt::AlignRight | Qt::AlignVCenter));
        r.adiciona(cab);
        Banda colunas;
        colunas.tipo = TipoBanda::CabecalhoColunas;
        colunas.altura = 6;
        colunas.adiciona(
            rotulo(QStringLiteral("TN"), QStringLiteral("Número"), QRectF(0, 0, 20, 6), Fonte::de(9, true)));
        colunas.adiciona(rotulo(QStringLiteral("TT"), QStringLiteral("Descrição"), QRectF(25, 0, 60, 6),
                                Fonte::de(9, true)));
        r.adiciona(colunas);
        Banda d;
        d.tipo = TipoBanda::Detalhe;
        d.altura = 5;
        d.adiciona(campo(QStringLiteral("N"), QStringLiteral("N"), QRectF(0, 0, 20, 5), Fonte::de(9),
                         Qt::AlignRight | Qt::AlignVCenter));
        Elemento t =
            campo(QStringLiteral("TEXTO"), QStringLiteral("TEXTO"), QRectF(25, 0, 60, 5), Fonte::de(9));
        // With quebra on, the text wraps and the row grows; with it off, the text stays on one
        // line and is cut to its 60 mm.
        t.quebra = memo;
        d.adiciona(t);
        // The mask has one section for positive values and one for negative ones, with two
        // decimals: 9004.5 prints as 9.004,50.
        d.adiciona(campo(QStringLiteral("VALOR"), QStringLiteral("VALOR"), QRectF(90, 0, 40, 5), Fonte::de(9),
                         Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("#,0.00;-#,0.00")));
        r.adiciona(d);
        Banda resumo;
        resumo.tipo = TipoBanda::Resumo;
        resumo.altura = 6;
        resumo.adiciona(rotulo(QStringLiteral("Fim"), QStringLiteral("Fim da relação"), QRectF(0, 0, 60, 6),
                               Fonte::de(9)));
        r.adiciona(resumo);
        Banda rodape;
        rodape.tipo = TipoBanda::RodapePagina;
        rodape.altura = 6;
        // The prefix goes before the page number and the total, as in "Página 1 de 3". The total
        // depends on the whole layout, so the text can't be final while pages are still being
        // added.
        rodape.adiciona(sistema(QStringLiteral("Pagina"), Sistema::PaginaDeTotal, QRectF(140, 0, 50, 6),
                                Fonte::de(8), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Página ")));
        r.adiciona(rodape);
        return r;
    }
    // Every call overwrites the same r.pdf, so read one document's file before writing the next.
    QString pdf(const Documento& d) {
        const QString f = dir.filePath(QStringLiteral("r.pdf"));
        QString erro;
        EXPECT_TRUE(gravaPdf(d, f, &erro)) << erro.toStdString();
        return f;
    }

    vorta::dataset::Query q{QStringLiteral("Q_Linhas")};
    QTemporaryDir dir;
};

// Without rows only the detail band drops out. The texts come in drawing order, with the summary
// before the page footer.
TEST_F(Motor, AnEmptyReportPrintsOnePageWithItsHeadersAndFooter) {
    abre();
    Relatorio r = relatorio();
    const Documento d = gera(r);
    ASSERT_EQ(d.quantidadePaginas(), 1);
    EXPECT_EQ(d.textos(0), (QStringList{QStringLiteral("Relatório de Conferência"), QStringLiteral("Número"),
                                        QStringLiteral("Descrição"), QStringLiteral("Fim da relação"),
                                        QStringLiteral("Página 1 de 1")}));
    const QString f = pdf(d);
    EXPECT_EQ(infoPdf(f).paginas, 1);
    EXPECT_FALSE(infoPdf(f).paisagem());
    EXPECT_TRUE(emOrdem(textoPdf(f), {QStringLiteral("Relatório de Conferência"), QStringLiteral("Número"),
                                      QStringLiteral("Descrição"), QStringLiteral("Página 1 de 1")}));
}

// The page body is 297 - 20 - 24 = 253 mm, so 50 rows take 250 and a 51st doesn't fit. The last
// page has 40 rows, 200 mm, which leaves room for the 6 mm summary.
TEST_F(Motor, RowsFlowOverThePagesInOrderWithTheirNumbersAndTheSummaryAtTheEnd) {
    linhasDeTeste(140);
    abre();
    // A record in the middle is chosen on purpose: a layout that left the query on the first or
    // the last row would show up.
    q.setRecNo(7);
    Relatorio r = relatorio();
    const Documento d = gera(r);
    EXPECT_EQ(q.recNo(), 7) << "the layout never moves the query";
    // 297 - 20 mm of margins, 12 + 6 of headers and 6 of footer: 50 rows of 5 mm a page, and the
    // summary after the last 40.
    ASSERT_EQ(d.quantidadePaginas(), 3);
    const QString f = pdf(d);
    const InfoPdf info = infoPdf(f);
    EXPECT_EQ(info.paginas, 3);
    // A form feed separates the pages in the extracted text, so each page can be checked on its
    // own.
    const QStringList paginas = textoPdf(f).split(QLatin1Char('\f'));
    QStringList ordem;
    for (int p = 0; p < 3; ++p) {
        SCOPED_TRACE(p);
        EXPECT_TRUE(paginas[p].contains(QStringLiteral("Relatório de Conferência")));
        EXPECT_TRUE(paginas[p].contains(QStringLiteral("Página %1 de 3").arg(p + 1)));
        EXPECT_EQ(paginas[p].contains(QStringLiteral("Fim da relação")), p == 2);
    }
    // The space after the number keeps "Linha ação 1 " from matching row 10 or 140.
    for (int i = 1; i <= 140; ++i)
        ordem << QStringLiteral("Linha ação %1 ").arg(i);
    EXPECT_TRUE(emOrdem(textoPdf(f), ordem));
    // Numbers right-aligned in their column: the values end at the same place.
    const QStringList l = linhas(paginas[0]);
    // Rows 9 and 10 are compared because their values differ by one digit: 9.004,50 and 10.005,00
    // share a right edge only when aligned to the right.
    const qsizetype a = l.indexOf(QRegularExpression(QStringLiteral(".*Linha ação 9 .*")));
    const qsizetype b = l.indexOf(QRegularExpression(QStringLiteral(".*Linha ação 10 .*")));
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    EXPECT_TRUE(l[a].trimmed().endsWith(QStringLiteral("9.004,50")));
    EXPECT_TRUE(l[b].trimmed().endsWith(QStringLiteral("10.005,00")));
    EXPECT_EQ(l[a].trimmed().size() + l[a].size() - l[a].trimmed().size(), l[b].size())
        << "right edges differ";
    EXPECT_TRUE(emOrdem(textoPdf(f), {QStringLiteral("Linha ação 140"), QStringLiteral("Fim da relação")}));
}

TEST_F(Motor, GroupBandsOpenAndCloseEachGroupOfRows) {
    linhasDeTeste(7);
    // The expression puts rows 1 to 3 in group 1, 4 to 6 in group 2 and 7 alone in group 3.
    // Ordering by N keeps each group's rows together, which the group bands need, as they open and
    // close when the value changes.
    q.sql() << "SELECT N, TEXTO, VALOR, TRUNC((N - 1) / 3) + 1 GRUPO FROM VORTA.T_LINHAS ORDER BY N";
    q.open();
    Relatorio r = relatorio();
    Banda cabecalho;
    cabecalho.tipo = TipoBanda::CabecalhoGrupo;
    cabecalho.campoGrupo = QStringLiteral("GRUPO");
    cabecalho.altura = 6;
    cabecalho.adiciona(
        rotulo(QStringLiteral("G"), QStringLiteral("Grupo"), QRectF(0, 0, 15, 6), Fonte::de(9, true)));
    cabecalho.adiciona(
        campo(QStringLiteral("GV"), QStringLiteral("GRUPO"), QRectF(15, 0, 10, 6), Fonte::de(9, true)));
    r.adiciona(cabecalho);
    Banda rodape;
    rodape.tipo = TipoBanda::RodapeGrupo;
    rodape.campoGrupo = QStringLiteral("GRUPO");
    rodape.altura = 6;
    rodape.adiciona(
        rotulo(QStringLiteral("F"), QStringLiteral("Fim do grupo"), QRectF(0, 0, 40, 6), Fonte::de(9)));
    r.adiciona(rodape);
    const QStringList t = gera(r).textos(0);
    // Joining with a bar lets one string check neighbours too: "Grupo|1|1|Linha ação 1|" is the
    // label, the group's value, N and the text, with nothing in between.
    const QString junto = t.join(QLatin1Char('|'));
    EXPECT_TRUE(
        emOrdem(junto, {QStringLiteral("Grupo|1|1|Linha ação 1|"), QStringLiteral("|3|Linha ação 3|"),
                        QStringLiteral("Fim do grupo|Grupo|2|4|"), QStringLiteral("Fim do grupo|Grupo|3|7|"),
                        QStringLiteral("Fim do grupo|Fim da relação")}))
        << junto.toStdString();
    // The last group has one row and no group after it, yet it must be closed as well, before the
    // summary.
    EXPECT_EQ(t.count(QStringLiteral("Fim do grupo")), 3);
}

TEST_F(Motor, AMemoGrowsItsRowAndKeepsAllItsText) {
    // Long enough to need several lines in a 60 mm column at 9 points, and within the 400
    // characters of TEXTO. Both rows hold the same text, so only N tells them apart.
    const QString longo = QStringLiteral(
        "Conta contábil do histórico bancário não informada para a espécie de movimento e o lote "
        "não tem contrapartida na filial escolhida");
    linhasDeTeste(2, longo);
    abre();
    Relatorio semQuebra = relatorio(false);
    const Documento cortado = gera(semQuebra);
    Relatorio comQuebra = relatorio(true);
    const Documento d = gera(comQuebra);
    // The whole text, word for word, once per row.
    const QString texto = textoPdf(pdf(d)).simplified();
    EXPECT_EQ(texto.count(QStringLiteral("Conta contábil")), 2);
    EXPECT_EQ(texto.count(QStringLiteral("na filial escolhida")), 2);
    int palavras = 0;
    for (const QString& p : longo.split(QLatin1Char(' ')))
        palavras += texto.contains(p) ? 1 : 0;
    EXPECT_EQ(palavras, longo.split(QLatin1Char(' ')).size());
    // The second row starts below the last line of the first.
    auto y = [&](const Documento& doc, const QString& comeco, bool ultimo) {
        double r = ultimo ? -1 : 1e9;
        for (const Traco& t : doc.paginas[0].tracos)
            if (t.tipo == Traco::Texto && t.texto.startsWith(comeco))
                r = ultimo ? qMax(r, t.base.y()) : qMin(r, t.base.y());
        return r;
    };
    double segunda = 1e9;
    // Only the N field of the second row is exactly "2"; its value prints as 2.001,00 and the
    // footer has other words around its numbers.
    for (const Traco& t : d.paginas[0].tracos)
        if (t.tipo == Traco::Texto && t.texto == QStringLiteral("2")) segunda = t.base.y();
    double ultimaLinhaDaPrimeira = -1;
    // The 0.01 keeps texts on the second row's own baseline from counting as lines of the first.
    for (const Traco& t : d.paginas[0].tracos)
        if (t.tipo == Traco::Texto && t.base.y() < segunda - 0.01)
            ultimaLinhaDaPrimeira = qMax(ultimaLinhaDaPrimeira, t.base.y());
    // A row that had not grown would put the second one 5 mm below, so more than 8 proves extra
    // height.
    EXPECT_GT(segunda - y(d, QStringLiteral("Conta contábil"), false), 8.0) << "the first row grew";
    EXPECT_LT(ultimaLinhaDaPrimeira, segunda);
    // Without wrapping the text is cut to its column with an ellipsis.
    EXPECT_LT(y(cortado, QStringLiteral("Conta contábil"), true), 40);
    bool reticencias = false;
    for (const Traco& t : cortado.paginas[0].tracos)
        reticencias = reticencias || t.texto.endsWith(QChar(0x2026));
    EXPECT_TRUE(reticencias);
}

// The header width goes from 90 down to 20 mm in half-millimetre steps, passing through each
// outcome: the title at full size, shrunk, and cut. The flags at the end make sure that shrinking
// and cutting were both met, so the checks in the loop did run.
TEST_F(Motor, AnOverlongTextShrinksALittleAndIsCutOnlyWhenMuchTooLong) {
    abre();
    bool encolhido = false;
    bool cortado = false;
    for (double largura = 90; largura >= 20; largura -= 0.5) {
        Relatorio r = relatorio();
        // Changes the element inside the report itself, which is why each width starts from a new
        // report.
        r.banda(TipoBanda::CabecalhoPagina)->elemento(QStringLiteral("Titulo"))->area.setWidth(largura);
        const Documento d = gera(r);
        const Traco* t = nullptr;
        for (const Traco& x : d.paginas[0].tracos)
            if (x.tipo == Traco::Texto && !t) t = &x; // the header comes first
        ASSERT_TRUE(t);
        const double pontos = d.fontes[t->fonte].pointSizeF();
        if (t->texto == QStringLiteral("Relatório de Conferência")) {
            // The text may shrink to three quarters of its size, here 10.5 points, and no further.
            EXPECT_GE(pontos, 14 * 0.75);
            encolhido = encolhido || pontos < 14;
        } else {
            EXPECT_TRUE(t->texto.endsWith(QChar(0x2026))) << t->texto.toStdString();
            // Once shrinking to that limit isn't enough, the size goes back to 14 and the text is
            // shortened instead, so a cut text is never also a small one.
            EXPECT_EQ(pontos, 14) << "cut at its own size";
            cortado = true;
        }
    }
    EXPECT_TRUE(encolhido);
    EXPECT_TRUE(cortado);
}

// gravaPdf does not create missing folders: it returns false and fills erro with a message for the
// user.
TEST_F(Motor, APdfPathThatCannotBeWrittenSaysSo) {
    abre();
    Relatorio r = relatorio();
    const Documento d = gera(r);
    QString erro;
    EXPECT_FALSE(gravaPdf(d, dir.filePath(QStringLiteral("nao/existe/r.pdf")), &erro));
    EXPECT_TRUE(erro.startsWith(QStringLiteral("Não foi possível gravar o arquivo"))) << erro.toStdString();
    // A folder where the file should be: nothing is written and the folder stays.
    const QString pasta = dir.filePath(QStringLiteral("pasta.pdf"));
    QDir().mkpath(pasta);
    EXPECT_FALSE(gravaPdf(d, pasta, &erro));
    EXPECT_TRUE(QFileInfo(pasta).isDir());
}

TEST_F(Motor, LandscapePagesAreA4TurnedAndSystemValuesShowThePrintTime) {
    abre();
    Relatorio r = relatorio();
    r.pagina.orientacao = Orientacao::Paisagem;
    // A fixed print time makes the text predictable. The mask has no seconds, so 23:59:58 must
    // print as 23:59 and not round up to the next day.
    r.emissao = QDateTime(QDate(2025, 12, 31), QTime(23, 59, 58));
    // The new text takes the first 60 mm of the footer and the page number starts at 140, so they
    // don't overlap.
    r.banda(TipoBanda::RodapePagina)
        ->adiciona(sistema(QStringLiteral("Emissao"), Sistema::DataHora, QRectF(0, 0, 60, 6), Fonte::de(8),
                           Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Emissão: "),
                           QStringLiteral("dd/MM/yyyy HH:mm")));
    const QString f = pdf(gera(r));
    const InfoPdf i = infoPdf(f);
    EXPECT_TRUE(i.paisagem());
    // The long side of A4 is 297 mm, and 297 / 25.4 * 72 gives 841.9 points.
    EXPECT_NEAR(i.largura, 841.9, 1.0);
    EXPECT_TRUE(textoPdf(f).contains(QStringLiteral("Emissão: 31/12/2025 23:59")));
}

TEST_F(Motor, TheLogoIsTheCompanysOnceAndTheDesignPictureWhenItCannotBeRead) {
    const QImage projeto = imagemProjeto();
    // Replaces the logo of the session's company. Empty bytes bind a default Value instead of a
    // blob.
    auto logo = [this](const QByteArray& bytes) {
        admin(QStringLiteral("UPDATE VORTA_FIS.EMPRESA SET LOGOTIPO = :L WHERE CODIGO_EMPRESA = "
                             "VORTA.PKG_VORTA.GET_EMPRESA"),
              {{QStringLiteral("L"),
                bytes.isEmpty() ? vorta::server::Value() : vorta::server::Value::blob(bytes)}});
    };
    // These bytes are text and can't be decoded as a picture, which forces the fallback to the
    // design picture.
    logo(QByteArrayLiteral("isto não é uma figura"));
    {
        TF_Relatorio_Default5 r;
        const Documento d = gera(r.relatorio);
        // True even though the design picture is used: it tells that the logo was looked up, not
        // that the company's picture was found.
        EXPECT_TRUE(r.logotipoCarregado());
        ASSERT_EQ(d.imagens.size(), 1);
        EXPECT_EQ(d.imagens[0], projeto);
        EXPECT_EQ(d.quantidadePaginas(), 1) << "no data: the frame alone";
    }
    // The 40 by 20 size is what identifies the company's logo in the checks below, so it must
    // differ from the design picture's.
    QImage vermelho(40, 20, QImage::Format_RGB32);
    vermelho.fill(Qt::red);
    QByteArray png;
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    vermelho.save(&b, "PNG");
    logo(png);
    // A new report is needed here, as the one above had already read its logo.
    TF_Relatorio_Default5 r;
    Documento d = gera(r.relatorio);
    ASSERT_EQ(d.imagens.size(), 1);
    EXPECT_EQ(d.imagens[0].size(), QSize(40, 20));
    // Read once per report: a logo changed meanwhile is not seen by the same report.
    logo(QByteArray());
    d = gera(r.relatorio);
    EXPECT_EQ(d.imagens[0].size(), QSize(40, 20));
}

} // namespace

namespace {

// A title band that is a page of its own, with a figure: the figure is asked for once per layout and
// draws into its area in the device's pixels, wherever the page is drawn; the rows start on page 2.
TEST_F(Motor, AFigureOnATitlePageOfItsOwnDrawsIntoItsAreaOnEveryDevice) {
    linhasDeTeste(3);
    abre();
    Relatorio r = relatorio();
    Banda titulo;
    titulo.tipo = TipoBanda::Titulo;
    titulo.altura = 100;
    // The break after the band leaves the rest of page 1 empty except for the page footer; the
    // page header, the column titles and the rows begin on page 2.
    titulo.quebraDepois = true;
    titulo.adiciona(rotulo(QStringLiteral("Capa"), QStringLiteral("Capa do relatório"), QRectF(0, 0, 100, 8),
                           Fonte::de(12, true)));
    Elemento figura;
    figura.tipo = Elemento::Figura;
    figura.nome = QStringLiteral("Figura");
    figura.area = QRectF(10, 20, 50, 30);
    int pedidos = 0;
    QList<QPair<QRectF, double>> desenhos;
    // There are two levels: the layout calls the outer function, counted in pedidos, and keeps the
    // inner one it returns, which runs at each drawing and records its area and scale. Both
    // capture local variables by reference, so the document must not be drawn after this test's
    // variables are gone.
    figura.desenho = [&]() -> Desenho {
        ++pedidos;
        return [&](QPainter& p, const QRectF& area, double pxPorMm) {
            desenhos.append({area, pxPorMm});
            p.fillRect(area, Qt::red);
        };
    };
    titulo.adiciona(figura);
    // The title is put before the bands that relatorio already added, so that it opens the report.
    r.bandas.prepend(titulo);
    const Documento d = gera(r);
    EXPECT_EQ(pedidos, 1);
    ASSERT_EQ(d.quantidadePaginas(), 2);
    EXPECT_EQ(d.textos(0),
              (QStringList{QStringLiteral("Capa do relatório"), QStringLiteral("Página 1 de 2")}));
    EXPECT_EQ(d.textos(1).first(), QStringLiteral("Relatório de Conferência"));
    EXPECT_TRUE(d.textos(1).contains(QStringLiteral("3")));

    // At 25.4 dpi a millimetre is a pixel: the area is the element's, moved by the margins (10 mm).
    const QImage img = imagemPagina(d, 0, 25.4);
    // One drawing after one rendered page also shows that the layout itself draws nothing.
    ASSERT_EQ(desenhos.size(), 1);
    // The element's 10 and 20 plus the margin of 10 give 20 and 30; its size stays 50 by 30.
    EXPECT_EQ(desenhos[0].first, QRectF(20, 30, 50, 30));
    EXPECT_DOUBLE_EQ(desenhos[0].second, 1.0);
    // The figure covers 20 to 70 across and 30 to 60 down, so (45, 45) is inside and (15, 45) is
    // to its left, on blank paper.
    EXPECT_EQ(img.pixelColor(45, 45), QColor(Qt::red));
    EXPECT_EQ(img.pixelColor(15, 45), QColor(Qt::white));
    // The PDF draws it too, at the writer's resolution, and the second page has none.
    const QString f = pdf(d);
    // Exactly one more drawing for the two pages of the PDF: the figure is not repeated on page 2.
    ASSERT_EQ(desenhos.size(), 2);
    // At 1200 dots per inch a millimetre is about 47.24 pixels, so a figure must use the scale it
    // is given and not assume one.
    EXPECT_NEAR(desenhos[1].second, 1200 / 25.4, 1e-9);
    EXPECT_EQ(infoPdf(f).paginas, 2);

    // Hidden, the title band takes no page.
    r.bandas.first().visivel = false;
    // The page break goes away with the hidden band, and the three rows fit on a single page.
    EXPECT_EQ(gera(r).quantidadePaginas(), 1);
}

} // namespace
