// The report frame with logo, title and footer.
#include "relatoriodefault5.h"

#include "elementos.h"

#include "globals/globals.h"

#include <QPainter>

namespace vorta::reports {

// Draws the built-in logo that stands in the header until a company logo replaces it. Its 360 by
// 180 pixels have the same 2:1 shape as the 32 by 16 mm logo area.
QImage imagemProjeto() {
    QImage img(360, 180, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so it is cleared first; the corners outside the rounded
    // rectangle stay transparent.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0x00, 0x00, 0x80));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(4, 4, 352, 172), 24, 24);
    QFont f(QStringLiteral("Arial"));
    // A size in pixels keeps the lettering in proportion to the picture whatever its resolution.
    f.setPixelSize(84);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, 360, 180), Qt::AlignCenter, QStringLiteral("VORTA"));
    return img;
}

// Missing, empty and undecodable data all give nullopt, so the caller has a single case for
// keeping the present picture.
std::optional<QImage> logotipoDecodificado() {
    const std::optional<QByteArray> bytes = module::LogotipoEmpresa();
    if (!bytes || bytes->isEmpty()) return std::nullopt;
    QImage img;
    if (!img.loadFromData(*bytes) || img.isNull()) return std::nullopt;
    return img;
}

TF_Relatorio_Default5::TF_Relatorio_Default5() {
    relatorio.titulo = QStringLiteral("Visualização");
    relatorio.pagina.margens(10);
    // Portrait A4 with 10 mm margins leaves 210 - 20 = 190 mm. The positions below are computed
    // once from this width, so a later change of the page does not move them.
    const double w = relatorio.pagina.larguraUtil();

    Banda cabecalho;
    cabecalho.tipo = TipoBanda::CabecalhoPagina;
    cabecalho.nome = QStringLiteral("QRBand2");
    cabecalho.altura = 19;
    Elemento logo;
    logo.tipo = Elemento::Imagem;
    logo.nome = QStringLiteral("QRImage1");
    logo.area = QRectF(0, 0, 32, 16);
    logo.imagem = imagemProjeto();
    cabecalho.adiciona(logo);
    // Starts 4 mm after the logo and is w - 36 = 154 mm wide, so the right-aligned title ends at
    // the right margin.
    cabecalho.adiciona(rotulo(QStringLiteral("QRLabel1"), QStringLiteral("Título do Relatório"),
                              QRectF(36, 3, w - 36, 10), Fonte::de(14, true),
                              Qt::AlignRight | Qt::AlignVCenter));
    cabecalho.adiciona(linha(QStringLiteral("QRShape2"), 17.5, w));
    relatorio.adiciona(cabecalho);

    Banda rodape;
    rodape.tipo = TipoBanda::RodapePagina;
    rodape.nome = QStringLiteral("QRBand4");
    rodape.altura = 7;
    const Fonte f8 = Fonte::de(8);
    rodape.adiciona(linha(QStringLiteral("ShapeRodape"), 0.5, w));
    rodape.adiciona(rotulo(QStringLiteral("QRLabel4"), QStringLiteral(" VORTA - Sistemas Corporativos"),
                           QRectF(0, 1.5, 70, 5), f8));
    rodape.adiciona(
        rotulo(QStringLiteral("QRLabel5"), QStringLiteral("Emissão:"), QRectF(92, 1.5, 14, 5), f8));
    rodape.adiciona(sistema(QStringLiteral("QRSysData1"), Sistema::DataHora, QRectF(106, 1.5, 32, 5), f8));
    rodape.adiciona(
        rotulo(QStringLiteral("QRLabel6"), QStringLiteral("Página:"), QRectF(w - 30, 1.5, 12, 5), f8));
    // Takes the last 18 mm, from 172 to 190, directly after the label that covers 160 to 172.
    rodape.adiciona(sistema(QStringLiteral("QRSysData2"), Sistema::Pagina, QRectF(w - 18, 1.5, 18, 5), f8,
                            Qt::AlignRight | Qt::AlignVCenter));
    relatorio.adiciona(rodape);

    // The hook captures this, so the object must stay in place while the report can be laid out.
    // Assigning another hook drops the logo loading unless it is called from there.
    relatorio.antesDeImprimir = [this](Relatorio&) { carregaLogotipo(); };
}

// Runs before each layout but tries to load the logo once. A hidden logo returns before the flag
// is set, so it can still load if made visible later.
void TF_Relatorio_Default5::carregaLogotipo() {
    Elemento& img = QRImage1();
    if (!img.visivel || logotipoCarregado_) return;
    // Set before the attempt, so a failed load is not repeated at the next layout.
    logotipoCarregado_ = true;
    try {
        if (const std::optional<QImage> logo = logotipoDecodificado()) img.imagem = *logo;
    } catch (...) {
        // No logo: the design picture stays.
    }
}

// Turns the accessor's name into the search string, so it must equal the nome given in the
// constructor, and the element must still be in a band because the result is dereferenced
// directly. The reference points into a list; do not keep it across added elements or bands.
#define VORTA_ELEMENTO(nome)                                                                                 \
    Elemento& TF_Relatorio_Default5::nome() {                                                                \
        return *relatorio.elemento(QStringLiteral(#nome));                                                   \
    }
VORTA_ELEMENTO(QRImage1)
VORTA_ELEMENTO(QRLabel1)
VORTA_ELEMENTO(QRShape2)
VORTA_ELEMENTO(QRLabel4)
VORTA_ELEMENTO(QRLabel5)
VORTA_ELEMENTO(QRSysData1)
VORTA_ELEMENTO(QRLabel6)
VORTA_ELEMENTO(QRSysData2)
VORTA_ELEMENTO(ShapeRodape)
#undef VORTA_ELEMENTO

Banda& TF_Relatorio_Default5::QRBand2() {
    return *relatorio.banda(QStringLiteral("QRBand2"));
}

// Looked up by nome, like the elements, so the band's name must stay as the constructor set it.
Banda& TF_Relatorio_Default5::QRBand4() {
    return *relatorio.banda(QStringLiteral("QRBand4"));
}

} // namespace vorta::reports
