// The laid-out report: what each page draws, in millimetres from the page's top-left corner. One
// layout pass (gera) makes it; the preview, the PDF file and the printer all draw the same pages,
// so the preview shows exactly what prints. Exports Documento, Traco, gera and the drawing and
// output routines.
#pragma once

#include "relatorio.h"

#include <QFont>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <vector>

class QIODevice;
class QPainter;
class QPrinter;

namespace vorta::reports {

// One thing drawn on a page.
struct Traco {
    enum Tipo { Texto, Linha, Retangulo, Imagem, Figura };
    Tipo tipo = Texto;
    QRectF area;  // mm; a line from its top-left to its bottom-right corner
    QPointF base; // text: start of the baseline, mm
    QString texto;
    int fonte = 0;   // index into Documento::fontes
    int imagem = -1; // index into Documento::imagens, or Documento::desenhos for a figure
    QColor cor = Qt::black;
    double espessura = 0.25;
    // Page numbers are written when the page is drawn (the count is known only at the end):
    // texto is then the prefix and area and alinhamento place the result.
    Sistema sistema = Sistema::Nenhum;
    Qt::Alignment alinhamento = Qt::AlignLeft;
};

struct PaginaPronta {
    std::vector<Traco> tracos;
};

struct Documento {
    QString titulo;
    Pagina pagina;
    QList<QFont> fontes;
    QList<QImage> imagens;
    QList<Desenho> desenhos;
    std::vector<PaginaPronta> paginas;

    int quantidadePaginas() const { return int(paginas.size()); }
    // Every text of a page, with page numbers resolved, in drawing order (for checks and tests).
    QStringList textos(int indice) const;
};

// Lays the report out: antesDeImprimir, then the bands over every record of the query (never
// moving its current record). An empty or missing query still gives one page with its headers and
// footers.
Documento gera(Relatorio& relatorio);

// The text of a page-number value on page `numero` (from 1) of `total`.
QString textoSistema(Sistema s, const QString& prefixo, int numero, int total);

// Draws page `indice` (from 0) on a painter whose device has `pxPorMm` pixels per millimetre
// at its origin; fonts follow the device's resolution.
void desenhaPagina(QPainter& p, const Documento& d, int indice, double pxPorMm);

// The page as a picture at `dpi` dots per inch (the preview draws these).
QImage imagemPagina(const Documento& d, int indice, double dpi);

// Writes the document as a PDF file; false with the reason in erro when the file cannot be written.
bool gravaPdf(const Documento& d, const QString& arquivo, QString* erro = nullptr);
// The same into a device (a buffer or a file already open for writing).
bool gravaPdf(const Documento& d, QIODevice* destino, QString* erro = nullptr);

// Prints on a printer set up by the caller (its page range, if any, is honoured); false with the
// reason in erro when the printer refuses.
bool imprime(const Documento& d, QPrinter& impressora, QString* erro = nullptr);

} // namespace vorta::reports
