// Drawing the laid-out pages: on any painter, as pictures for the preview, into a PDF file and on
// a printer. All of them go through desenhaPagina.
#include "documento.h"

#include <QBuffer>
#include <QFile>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace vorta::reports {

namespace {

// Only the orientation comes from the page; the sheet is A4. The zero margins put the origin at
// the corner of the paper, which is where the layout's millimetres are measured from.
QPageLayout layoutDaPagina(const Pagina& p) {
    return QPageLayout(QPageSize(QPageSize::A4),
                       p.orientacao == Orientacao::Retrato ? QPageLayout::Portrait : QPageLayout::Landscape,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

} // namespace

// The index counts from zero. Positions and sizes are kept in millimetres and multiplied by
// pxPorMm here, so one layout serves every device: at 300 dpi the factor is about 11.81, and 10 mm
// become about 118 pixels. Strokes are drawn in list order, so a later one covers an earlier one.
void desenhaPagina(QPainter& p, const Documento& d, int indice, double pxPorMm) {
    const PaginaPronta& pagina = d.paginas.at(size_t(indice));
    const int total = d.quantidadePaginas();
    auto px = [pxPorMm](const QRectF& r) {
        return QRectF(r.left() * pxPorMm, r.top() * pxPorMm, r.width() * pxPorMm, r.height() * pxPorMm);
    };
    // The font and colour last set are remembered so that runs of similar texts don't set them
    // again. The index -1 and the invalid colour mark nothing as set yet.
    int fonteAtual = -1;
    QColor corAtual;
    p.setPen(Qt::black);
    for (const Traco& t : pagina.tracos) {
        switch (t.tipo) {
        case Traco::Texto: {
            if (t.fonte != fonteAtual) {
                p.setFont(d.fontes.at(t.fonte));
                fonteAtual = t.fonte;
            }
            if (t.cor != corAtual) {
                p.setPen(t.cor);
                corAtual = t.cor;
            }
            // Page numbers depend on the page being drawn and on the total, so their text is made
            // here and aligned inside the area. Other texts already carry their baseline point.
            if (t.sistema == Sistema::Pagina || t.sistema == Sistema::PaginaDeTotal) {
                const QString s = textoSistema(t.sistema, t.texto, indice + 1, total);
                int flags = int(t.alinhamento & Qt::AlignHorizontal_Mask);
                // A text with no vertical alignment is centred in its area.
                flags |= (t.alinhamento & Qt::AlignVertical_Mask)
                             ? int(t.alinhamento & Qt::AlignVertical_Mask)
                             : int(Qt::AlignVCenter);
                p.drawText(px(t.area), flags | Qt::TextSingleLine, s);
            } else {
                p.drawText(QPointF(t.base.x() * pxPorMm, t.base.y() * pxPorMm), t.texto);
            }
            break;
        }
        case Traco::Linha: {
            QPen pen(t.cor);
            // The thickness is in millimetres too: 0.25 mm at 1200 dpi gives a pen of about 11.8
            // units.
            pen.setWidthF(t.espessura * pxPorMm);
            p.setPen(pen);
            p.drawLine(QPointF(t.area.left() * pxPorMm, t.area.top() * pxPorMm),
                       QPointF(t.area.right() * pxPorMm, t.area.bottom() * pxPorMm));
            // The line has replaced the pen, so the remembered colour is dropped. Otherwise a
            // following text in the earlier colour would skip setPen and come out in the line's
            // colour.
            corAtual = QColor();
            break;
        }
        case Traco::Retangulo:
            p.fillRect(px(t.area), t.cor);
            break;
        case Traco::Imagem:
            // An index outside the list draws nothing; a valid picture is stretched to fill its
            // area.
            if (t.imagem >= 0 && t.imagem < d.imagens.size()) p.drawImage(px(t.area), d.imagens.at(t.imagem));
            break;
        case Traco::Figura:
            if (t.imagem >= 0 && t.imagem < d.desenhos.size()) {
                p.save();
                d.desenhos.at(t.imagem)(p, px(t.area), pxPorMm);
                p.restore(); // the pen and font of the texts around it stay as they were
            }
            break;
        }
    }
}

// A page of 210 x 297 mm at 96 dpi gives 794 x 1123 pixels. The minimum of 1 keeps the image from
// being null at tiny sizes.
QImage imagemPagina(const Documento& d, int indice, double dpi) {
    const QSizeF mm = d.pagina.tamanho();
    const double pxPorMm = dpi / 25.4;
    QImage img(qMax(1, qRound(mm.width() * pxPorMm)), qMax(1, qRound(mm.height() * pxPorMm)),
               QImage::Format_RGB32);
    // Dots per metre, 3780 for 96 dpi. Fonts sized in points follow the image's density, so it
    // must match pxPorMm or the texts would not fit the scaled positions.
    const int dpm = qRound(dpi / 0.0254);
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    desenhaPagina(p, d, indice, pxPorMm);
    return img;
}

bool gravaPdf(const Documento& d, QIODevice* destino, QString* erro) {
    QPdfWriter w(destino);
    w.setTitle(d.titulo);
    w.setCreator(QStringLiteral("Vorta Finanças"));
    // Resolution and layout are set before the painter begins, and the scale below is read from
    // the same resolution.
    w.setResolution(1200);
    w.setPageLayout(layoutDaPagina(d.pagina));
    QPainter p;
    if (!p.begin(&w)) {
        if (erro) *erro = QStringLiteral("Não foi possível gerar o PDF.");
        return false;
    }
    const double pxPorMm = w.resolution() / 25.4;
    for (int i = 0; i < d.quantidadePaginas(); ++i) {
        // Beginning the painter already opens the first page.
        if (i > 0) w.newPage();
        desenhaPagina(p, d, i, pxPorMm);
    }
    // Ending the painter writes the closing part of the PDF, so it must come before the caller
    // checks or closes the device.
    p.end();
    return true;
}

bool gravaPdf(const Documento& d, const QString& arquivo, QString* erro) {
    // Written beside the target and renamed at the end, so that a failure never leaves half a file
    // in place of a good one.
    QFile f(arquivo + QStringLiteral(".tmp"));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        if (erro)
            *erro =
                QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(arquivo, f.errorString());
        return false;
    }
    if (!gravaPdf(d, &f, erro)) {
        f.remove();
        return false;
    }
    // Write errors, such as a full disk, may only show once the buffer is flushed, so both the
    // flush and the file's error state are checked before the rename.
    if (!f.flush() || f.error() != QFileDevice::NoError) {
        if (erro)
            *erro =
                QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(arquivo, f.errorString());
        f.remove();
        return false;
    }
    f.close();
    QFile::remove(arquivo);
    if (!f.rename(arquivo)) {
        if (erro)
            *erro =
                QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(arquivo, f.errorString());
        f.remove();
        return false;
    }
    return true;
}

bool imprime(const Documento& d, QPrinter& impressora, QString* erro) {
    impressora.setFullPage(true);
    impressora.setDocName(d.titulo);
    impressora.setPageLayout(layoutDaPagina(d.pagina));
    int primeira = 1;
    int ultima = d.quantidadePaginas();
    // With 10 pages, a range of 3 to 20 prints 3 to 10; an end of 0 means up to the last page.
    if (impressora.printRange() == QPrinter::PageRange && impressora.fromPage() > 0) {
        primeira = qMax(1, impressora.fromPage());
        ultima = qMin(ultima, impressora.toPage() > 0 ? impressora.toPage() : ultima);
    }
    QPainter p;
    if (!p.begin(&impressora)) {
        if (erro)
            *erro =
                QStringLiteral("A impressora \"%1\" não aceitou o relatório.").arg(impressora.printerName());
        return false;
    }
    const double pxPorMm = impressora.resolution() / 25.4;
    for (int n = primeira; n <= ultima; ++n) {
        if (n > primeira && !impressora.newPage()) {
            p.end();
            if (erro)
                *erro = QStringLiteral("A impressora \"%1\" parou no meio do relatório.")
                            .arg(impressora.printerName());
            return false;
        }
        // The total is still that of the whole document, so a partial print keeps its original
        // page numbers.
        desenhaPagina(p, d, n - 1, pxPorMm);
    }
    // A failure may only surface when the job is closed, so the result of end() counts too.
    if (!p.end()) {
        if (erro)
            *erro =
                QStringLiteral("A impressora \"%1\" não concluiu o relatório.").arg(impressora.printerName());
        return false;
    }
    return true;
}

} // namespace vorta::reports
