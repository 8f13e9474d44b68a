// The banded report model: a page (A4, orientation, margins in millimetres), bands (title, page
// header, column header, group header and footer, detail, summary, page footer) holding labels,
// data texts bound to the fields of a query, lines, filled rectangles, images, drawings made by the
// caller (charts) and system values (date, time, page N of M). Every position and size is in millimetres from
// the band's top-left corner at the left margin. Exports Relatorio, Banda, Elemento and their enumerations.
#pragma once

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <functional>

class QPainter;

namespace vorta::dataset {
class Query;
}

namespace vorta::reports {

enum class Orientacao { Retrato, Paisagem };

// A4 in the given orientation, margins in millimetres.
struct Pagina {
    Orientacao orientacao = Orientacao::Retrato;
    double margemEsquerda = 10;
    double margemTopo = 10;
    double margemDireita = 10;
    double margemBase = 10;

    QSizeF tamanho() const { return orientacao == Orientacao::Retrato ? QSizeF(210, 297) : QSizeF(297, 210); }
    double larguraUtil() const { return tamanho().width() - margemEsquerda - margemDireita; }
    double alturaUtil() const { return tamanho().height() - margemTopo - margemBase; }
    void margens(double mm) { margemEsquerda = margemTopo = margemDireita = margemBase = mm; }
};

struct Fonte {
    QString familia = QStringLiteral("Arial");
    double pontos = 9;
    bool negrito = false;
    bool italico = false;

    QFont qfont() const;
    static Fonte de(double pontos, bool negrito = false, bool italico = false) {
        Fonte f;
        f.pontos = pontos;
        f.negrito = negrito;
        f.italico = italico;
        return f;
    }
};

enum class Sistema {
    Nenhum,
    Data,          // dd/MM/yyyy of the print
    Hora,          // HH:mm:ss
    DataHora,      // dd/MM/yyyy HH:mm:ss (or formatoData)
    Pagina,        // N
    PaginaDeTotal, // N de M
};

// Draws into a rectangle of the painter's device (pixels, pxPorMm of them to the millimetre); vector
// output stays vector in a PDF.
using Desenho = std::function<void(QPainter& p, const QRectF& area, double pxPorMm)>;

struct Elemento {
    enum Tipo { Rotulo, Campo, Linha, Retangulo, Imagem, ValorSistema, Figura };

    Tipo tipo = Rotulo;
    QString nome;
    QRectF area; // mm; a line runs along the top edge of its area (or the left edge when narrower than tall)
    QString texto; // caption of a label; text in front of a system value
    QString campo; // field of a data text
    // A data text reads the current record of this query instead of the report's row (headers that
    // show another query's row, such as the account of a listing).
    dataset::Query* consulta = nullptr;
    QString formato;     // number format ("#,0.00;-#,0.00") replacing the field's display format
    QString formatoData; // Qt date format of dates and of DataHora
    // A computed caption, read when the report is laid out (after antesDeImprimir).
    std::function<QString()> valor;
    Qt::Alignment alinhamento = Qt::AlignLeft | Qt::AlignVCenter;
    Fonte fonte;
    QColor cor = Qt::black;
    QColor fundo;        // filled behind the text or as the rectangle; invalid: transparent
    bool quebra = false; // wraps inside its width and makes its band taller
    // A data text that holds the program's own Portuguese (messages it stored): printed in the forms'
    // language, like a caption.
    bool traduz = false;
    bool visivel = true;
    Sistema sistema = Sistema::Nenhum;
    QImage imagem; // scaled into the area
    // A figure's drawing, asked for when the report is laid out (after antesDeImprimir), so that it
    // draws the data of that moment on every page it is shown or printed from.
    std::function<Desenho()> desenho;
    double espessura = 0.25; // lines, mm
};

enum class TipoBanda {
    Titulo,           // first page only, above the page header
    CabecalhoPagina,  // every page
    CabecalhoColunas, // every page, after the page header
    CabecalhoGrupo,   // when campoGrupo changes
    Detalhe,          // one per record
    RodapeGrupo,      // before the next group and at the end
    Resumo,           // after the last record
    RodapePagina,     // at the bottom of every page
};

struct Banda {
    TipoBanda tipo = TipoBanda::Detalhe;
    QString nome;
    double altura = 5; // mm; a wrapping element may make a printed band taller
    QColor fundo;      // invalid: transparent
    QString campoGrupo;
    bool visivel = true;
    // The page ends after this band (a title page of its own before the records).
    bool quebraDepois = false;
    QList<Elemento> elementos;

    Elemento& adiciona(const Elemento& e) {
        elementos.append(e);
        return elementos.last();
    }
    Elemento* elemento(const QString& nome);
};

class Relatorio {
public:
    QString titulo = QStringLiteral("Visualização");
    Pagina pagina;
    // The rows of the detail band; none (or a closed query): the report prints its frame alone.
    dataset::Query* dados = nullptr;
    QList<Banda> bandas;
    // Runs before every layout of the report (the preview's and the printer's), before any band.
    std::function<void(Relatorio&)> antesDeImprimir;
    // The date and time the system values show; null: the moment of the layout.
    QDateTime emissao;

    Banda& adiciona(const Banda& b) {
        bandas.append(b);
        return bandas.last();
    }
    // The first band of that kind, or null.
    Banda* banda(TipoBanda tipo);
    Banda* banda(const QString& nome);
    // An element of any band by name, or null.
    Elemento* elemento(const QString& nome);
};

// Units of the grids and of the listings built from them: pixels of a 96 dpi screen.
inline double unidadesParaMm(double unidades) {
    return unidades * 25.4 / 96.0;
}
inline double mmParaUnidades(double mm) {
    return mm * 96.0 / 25.4;
}

} // namespace vorta::reports
