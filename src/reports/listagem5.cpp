// The run-time listing of a grid.
#include "listagem5.h"

#include "dataset/field.h"
#include "dataset/query.h"
#include "widgets/datasource.h"
#include "widgets/dbgrid.h"

namespace vorta::reports {

namespace {
// Grid units (pixels of a 96 dpi screen) of the listing's layout.
constexpr double kAlturaTitulos = 20;
// A starting height: the layout raises the row when a wrapped text needs more lines.
constexpr double kAlturaDetalhe = 17;
// Gap left between the right edge of a column and the next one.
constexpr double kEspaco = 10;
// Left edge of the first column, counted from the left margin.
constexpr double kPrimeira = 1;
// How far the footer's date and page items move when the page turns to landscape.
constexpr double kDeslocamentoRodape = 328;
// A narrowed column keeps at least this much of the page; past it every column shrinks alike.
constexpr double kLarguraMinima = 60;
} // namespace

// Adjusts the inherited frame and adds the title and detail bands still without elements.
// criaColunas fills them later, so both bands must exist, under these names, before it is called.
TF_Listagem5::TF_Listagem5() {
    QRShape2().visivel = false;
    ShapeRodape().visivel = false;
    // A taller header with the title lower.
    QRBand2().altura = 22;
    // moveTop keeps the label's height, so its bottom edge moves down with it.
    QRLabel1().area.moveTop(9);

    Banda titulos;
    titulos.tipo = TipoBanda::CabecalhoColunas;
    titulos.nome = QStringLiteral("ColumnHeaderBand1");
    titulos.altura = unidadesParaMm(kAlturaTitulos);
    relatorio.adiciona(titulos);
    Banda detalhe;
    detalhe.tipo = TipoBanda::Detalhe;
    detalhe.nome = QStringLiteral("DetailBand1");
    detalhe.altura = unidadesParaMm(kAlturaDetalhe);
    relatorio.adiciona(detalhe);
}

// Looks the band up by name on each call and dereferences the result unchecked, so the
// constructor's name and this one must stay the same.
Banda& TF_Listagem5::ColumnHeaderBand1() {
    return *relatorio.banda(QStringLiteral("ColumnHeaderBand1"));
}

Banda& TF_Listagem5::DetailBand1() {
    return *relatorio.banda(QStringLiteral("DetailBand1"));
}

// The footer items move by a relative distance, so a second call would move them again.
// criaColunas calls this just while the page is still portrait, which keeps it to one turn.
void TF_Listagem5::paisagem() {
    relatorio.pagina.orientacao = Orientacao::Paisagem;
    const double d = unidadesParaMm(kDeslocamentoRodape);
    for (Elemento* e : {&QRLabel5(), &QRSysData1(), &QRLabel6(), &QRSysData2()})
        e->area.translate(d, 0);
    // The header keeps the title at the right edge of the wider page.
    const double w = relatorio.pagina.larguraUtil();
    // setRight stretches the label and leaves its left edge in place.
    QRLabel1().area.setRight(w);
}

// Places the columns from left to right, fitting each one before its two elements are made. The
// old elements are cleared first, so another call replaces the columns instead of adding to them.
void TF_Listagem5::criaColunas(dataset::Query* dados, const QList<Coluna>& colunas) {
    if (!dados) return;
    relatorio.dados = dados;
    Banda& titulos = ColumnHeaderBand1();
    Banda& detalhe = DetailBand1();
    titulos.elementos.clear();
    detalhe.elementos.clear();
    estreitadas_.clear();
    // A function and not a stored number, because paisagem changes the usable width halfway
    // through the loop.
    auto larguraBanda = [this] { return mmParaUnidades(relatorio.pagina.larguraUtil()); };

    // Left edge and width of each column placed so far, in grid units.
    QList<double> esquerda;
    QList<double> largura;
    // With a first column 64 wide, the second starts at 1 + 64 + 10 = 75.
    auto proxima = [&] {
        return esquerda.isEmpty() ? kPrimeira : esquerda.last() + largura.last() + kEspaco;
    };
    for (const Coluna& c : colunas) {
        double x = proxima();
        // At least one unit, so a zero or negative width cannot upset the sums and divisions
        // below.
        double w = qMax(1.0, c.largura);
        // Turning the page may be enough; the width is therefore tested again right after.
        if (x + w > larguraBanda() && relatorio.pagina.orientacao == Orientacao::Retrato) paisagem();
        if (x + w > larguraBanda()) {
            estreitadas_ << c.campo;
            const double resto = larguraBanda() - x;
            // With 1000 units of page, a column of 200 starting at 900 is narrowed to 100.
            // Starting at 961 it would keep 39, under the minimum, so all columns shrink instead.
            // A column narrower than 60 that does not fit always goes to the second case.
            if (resto >= qMin(w, kLarguraMinima)) {
                w = resto;
            } else {
                // Not even a narrow column is left: every column gives up the same share.
                double soma = w;
                for (double l : std::as_const(largura))
                    soma += l;
                // One gap per column already placed, which includes the gap before the new one.
                const double espacos = kEspaco * double(largura.size());
                // Gaps keep their size and the widths share the rest. Three columns of 310 and a
                // new one of 200 on 1000 units give (1000 - 1 - 30) / 1130 = 0.8575: the new
                // column starts near 828.5, is 171.5 wide and ends at 1000. The floor of 0.02
                // keeps widths positive when the gaps alone fill the page.
                const double fator = qMax(0.02, (larguraBanda() - kPrimeira - espacos) / soma);
                double pos = kPrimeira;
                for (qsizetype i = 0; i < largura.size(); ++i) {
                    largura[i] *= fator;
                    esquerda[i] = pos;
                    pos += largura[i] + kEspaco;
                    for (Banda* banda : {&titulos, &detalhe}) {
                        // Index i is the same column in both bands, because each pass of the outer
                        // loop adds exactly one element to each.
                        QRectF& r = banda->elementos[i].area;
                        r = QRectF(unidadesParaMm(esquerda[i]), 0, unidadesParaMm(largura[i]), banda->altura);
                    }
                }
                w *= fator;
                // Must come after the loop, which has just rewritten the last edge and width.
                x = proxima();
            }
        }
        esquerda << x;
        largura << w;
        const double xFinal = x;

        const Qt::Alignment a = (c.numero ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        Elemento t;
        t.tipo = Elemento::Rotulo;
        t.nome = QStringLiteral("QRLabel_") + c.campo;
        t.texto = c.titulo;
        t.area = QRectF(unidadesParaMm(xFinal), 0, unidadesParaMm(w), titulos.altura);
        t.fonte = Fonte::de(8, true);
        t.alinhamento = a;
        // Wrapping lets a long title make the whole band taller instead of being cut.
        t.quebra = true;
        titulos.adiciona(t);
        Elemento d;
        d.tipo = Elemento::Campo;
        d.nome = QStringLiteral("QRDBText_") + c.campo;
        d.campo = c.campo;
        d.formato = c.formato;
        // Takes the title's left edge and width, so values stay under their heading.
        d.area = QRectF(t.area.left(), 0, t.area.width(), detalhe.altura);
        d.fonte = Fonte::de(8);
        d.alinhamento = a;
        d.quebra = true;
        detalhe.adiciona(d);
    }
}

// With soVisiveis false, entry i of the result is grid column i; the banded overload depends on
// that match. Without a query the list is empty.
QList<TF_Listagem5::Coluna> TF_Listagem5::colunasDaGrade(widgets::DBGrid* grid, bool soVisiveis) const {
    QList<Coluna> l;
    dataset::Query* q = grid && grid->dataSource() ? grid->dataSource()->dataSet() : nullptr;
    if (!q) return l;
    const QList<widgets::GridColumn> colunas = grid->columns();
    for (qsizetype i = 0; i < colunas.size(); ++i) {
        const widgets::GridColumn& g = colunas[i];
        if (soVisiveis && !g.visible) continue;
        Coluna c;
        c.titulo = g.title;
        c.campo = g.fieldName;
        const int mostrada = grid->columnWidth(int(i));
        // The width set on the column wins, then the width shown on screen, then 64.
        c.largura = g.width > 0 ? g.width : (mostrada > 0 ? mostrada : 64);
        c.formato = g.displayFormat;
        // Field types are looked up in an open query; otherwise numero stays false and the column
        // is aligned left.
        if (q->active())
            if (const dataset::Field* f = q->findField(g.fieldName))
                c.numero = f->dataType() == dataset::FieldType::Integer ||
                           f->dataType() == dataset::FieldType::Float;
        l << c;
    }
    return l;
}

void TF_Listagem5::CriaRelatorio(widgets::DBGrid* Grid) {
    if (!Grid || !Grid->dataSource() || !Grid->dataSource()->dataSet()) return;
    criaColunas(Grid->dataSource()->dataSet(), colunasDaGrade(Grid, true));
}

void TF_Listagem5::CriaRelatorio(widgets::GridTableView* cxGridTV) {
    if (!cxGridTV) return;
    CriaRelatorio(cxGridTV->grid());
}

void TF_Listagem5::CriaRelatorio(widgets::GridBandedTableView* cxGridBDTV) {
    if (!cxGridBDTV || !cxGridBDTV->grid()) return;
    widgets::DBGrid* grid = cxGridBDTV->grid();
    if (!grid->dataSource() || !grid->dataSource()->dataSet()) return;
    // Only the columns of visible bands (a column of no band counts as visible).
    QList<Coluna> colunas;
    // Hidden columns are kept here so that todas and g can share the index i.
    const QList<Coluna> todas = colunasDaGrade(grid, false);
    const QList<widgets::GridColumn> g = grid->columns();
    const auto bandas = cxGridBDTV->bands();
    for (qsizetype i = 0; i < g.size(); ++i) {
        if (!g[i].visible) continue;
        // A negative or out-of-range band number counts as no band, and the column stays.
        const int b = cxGridBDTV->columnBand(int(i));
        if (b >= 0 && b < bandas.size() && !bandas[b].visible) continue;
        colunas << todas[i];
    }
    criaColunas(grid->dataSource()->dataSet(), colunas);
}

} // namespace vorta::reports
