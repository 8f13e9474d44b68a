// The layout pass: bands over the records into pages of positioned texts, lines and pictures.
#include "documento.h"

#include "dataset/field.h"
#include "dataset/format.h"
#include "dataset/query.h"
#include "widgets/translation.h"

#include <QFontMetricsF>
#include <QHash>
#include <QTextLayout>

#include <cmath>
#include <deque>

namespace vorta::reports {

// Turns a report's bands and records into pages of positioned drawing items. gera hands the report
// and an empty document to a Paginador, whose executa resolves fonts, fields and fixed texts once,
// then walks the records. For each band the height is measured first, wrapping texts, then a page
// break is decided, and then the items are added to the current page. Positions are kept in
// millimetres, while texts are measured in pixels of a high-resolution device and converted. The
// wrapped lines and height of the last measured band are shared between measuring and emitting.
// The small lookups at the top serve code that adjusts a report by name or type.
QFont Fonte::qfont() const {
    QFont f(familia);
    f.setPointSizeF(pontos);
    f.setBold(negrito);
    f.setItalic(italico);
    return f;
}

// Returns the band's own element, so changes through the pointer change the report; the first
// match wins when a name is repeated, and null means none.
Elemento* Banda::elemento(const QString& n) {
    for (Elemento& e : elementos)
        if (e.nome == n) return &e;
    return nullptr;
}

// First band of the type in report order, hidden ones included, or null.
Banda* Relatorio::banda(TipoBanda tipo) {
    for (Banda& b : bandas)
        if (b.tipo == tipo) return &b;
    return nullptr;
}

Banda* Relatorio::banda(const QString& nome) {
    for (Banda& b : bandas)
        if (b.nome == nome) return &b;
    return nullptr;
}

// Searches band by band, so an equal name in an earlier band hides a later one.
Elemento* Relatorio::elemento(const QString& nome) {
    for (Banda& b : bandas)
        if (Elemento* e = b.elemento(nome)) return e;
    return nullptr;
}

// Kinds other than the two page numbers return the prefix unchanged, which lets textos pass
// ordinary texts through here too.
QString textoSistema(Sistema s, const QString& prefixo, int numero, int total) {
    if (s == Sistema::Pagina) return prefixo + QString::number(numero);
    if (s == Sistema::PaginaDeTotal)
        return prefixo + widgets::translateText(QStringLiteral("%1 de %2")).arg(numero).arg(total);
    return prefixo;
}

// indice counts from 0 and the printed number from 1. An index outside the pages makes at() throw.
QStringList Documento::textos(int indice) const {
    QStringList l;
    for (const Traco& t : paginas.at(size_t(indice)).tracos)
        if (t.tipo == Traco::Texto) l << textoSistema(t.sistema, t.texto, indice + 1, quantidadePaginas());
    return l;
}

namespace {

// Texts are measured at the PDF writer's resolution, so that what the layout fits is what prints.
constexpr double kDpiMedida = 1200.0;
// About 0.0212 mm per pixel, so a width of 50.8 mm is 2400 pixels.
constexpr double kMmPorPx = 25.4 / kDpiMedida;
// The smallest share of its size a text may shrink to before it is cut.
constexpr double kMenorFonte = 0.75;

// Keeps one metrics object per distinct font. Its positions match those in Documento::fontes, so
// one Medidas must serve a single document and fonts must be added through fonte alone.
class Medidas {
public:
    // The one-pixel image is never drawn on; it carries the resolution, 1200 / 0.0254 = 47244 dots
    // per metre, to the metrics and the text layout.
    Medidas() : dispositivo_(1, 1, QImage::Format_Mono) {
        const int dpm = qRound(kDpiMedida / 0.0254);
        dispositivo_.setDotsPerMeterX(dpm);
        dispositivo_.setDotsPerMeterY(dpm);
    }
    // Index of the font in the document, with its metrics.
    int fonte(Documento& d, const Fonte& f) {
        // Family, size, bold and italic are what tell two fonts apart; another property added to
        // Fonte would have to join this key.
        const QString chave =
            QStringLiteral("%1|%2|%3|%4").arg(f.familia).arg(f.pontos).arg(f.negrito).arg(f.italico);
        auto it = indices_.constFind(chave);
        if (it != indices_.constEnd()) return *it;
        const QFont q = f.qfont();
        d.fontes.append(q);
        metricas_.emplace_back(q, &dispositivo_);
        const int i = int(d.fontes.size()) - 1;
        indices_.insert(chave, i);
        return i;
    }
    const QFontMetricsF& metricas(int fonte) const { return metricas_.at(size_t(fonte)); }
    // QTextLayout asks for a non-const device, though it is used here for measuring alone.
    QPaintDevice* dispositivo() const { return const_cast<QImage*>(&dispositivo_); }

private:
    QImage dispositivo_;
    QHash<QString, int> indices_;
    std::deque<QFontMetricsF> metricas_; // references stay valid as fonts are added
};

// An element ready for the records: its field resolved once.
struct ElementoPronto {
    // Points into the report, so its bands and elements must not be added or removed during the
    // pass.
    const Elemento* e = nullptr;
    int fonte = 0;
    int imagem = -1;
    int campo = -1; // field index in its query
    const dataset::Query* consulta = nullptr;
    QString fixo; // label, computed value or date text
};

struct BandaPronta {
    const Banda* b = nullptr;
    std::vector<ElementoPronto> elementos;
    int campoGrupo = -1;
};

class Paginador {
public:
    Paginador(Relatorio& r, Documento& d) : r_(r), d_(d) {}

    void executa();

private:
    BandaPronta prepara(const Banda* b);
    QString textoCampo(const ElementoPronto& p, int registro) const;
    // Lines of text as wrapped in largura mm.
    QStringList quebra(const QString& texto, int fonte, double largura) const;
    double altura(const BandaPronta& b, int registro);
    void emite(const BandaPronta& b, int registro, double y);
    void texto(const ElementoPronto& p, const QString& t, const QRectF& area, Qt::Alignment a);
    void novaPagina();
    void fechaPagina();
    void imprimeBanda(const BandaPronta* b, int registro);

    Relatorio& r_;
    Documento& d_;
    Medidas m_;
    // Null when the report has no query or it is not open; the record loop then runs zero times.
    const dataset::Query* q_ = nullptr;
    int registros_ = 0;
    QDateTime emissao_;
    std::vector<BandaPronta> bandas_;
    const BandaPronta* titulo_ = nullptr;
    const BandaPronta* cabecalho_ = nullptr;
    const BandaPronta* colunas_ = nullptr;
    const BandaPronta* cabecalhoGrupo_ = nullptr;
    const BandaPronta* detalhe_ = nullptr;
    const BandaPronta* rodapeGrupo_ = nullptr;
    const BandaPronta* resumo_ = nullptr;
    const BandaPronta* rodape_ = nullptr;
    // Points into d_.paginas, whose growth can move the pages, so novaPagina sets it again after
    // each addition.
    PaginaPronta* pagina_ = nullptr;
    // Where the next band starts, in mm from the top of the page.
    double y_ = 0;
    // Top of the footer, and the lowest point the body should reach.
    double limite_ = 0;
    // Wrapped lines of the band last measured, reused when it is emitted.
    QHash<int, QStringList> linhas_;
    // No band is measured for record -2, so the first emission cannot match by accident.
    int medido_ = -2;
    double alturaMedida_ = 0;
    // True once a body band is on the page. A break is allowed just then, so a band too tall for
    // an empty page does not start new pages for ever.
    bool corpoNaPagina_ = false;
    const BandaPronta* bandaMedida_ = nullptr;
};

// Does the work that is the same for each record once per band. It needs q_ and emissao_ set
// beforehand, and it leaves hidden elements out.
BandaPronta Paginador::prepara(const Banda* b) {
    BandaPronta p;
    p.b = b;
    if (!b) return p;
    for (const Elemento& e : b->elementos) {
        if (!e.visivel) continue;
        ElementoPronto x;
        x.e = &e;
        x.fonte = m_.fonte(d_, e.fonte);
        x.consulta = e.consulta ? e.consulta : q_;
        if (e.tipo == Elemento::Campo && x.consulta && x.consulta->active()) {
            // When the field is not found campo stays -1, and textoCampo then gives an empty text.
            if (const dataset::Field* f = x.consulta->findField(e.campo)) x.campo = f->index();
        }
        if (e.tipo == Elemento::Campo && e.consulta) {
            // Another query's current record: read once.
            x.fixo = e.consulta->hasCurrentRecord() ? textoCampo(x, 0) : QString();
        } else if (e.tipo == Elemento::Rotulo) {
            // Captions follow the forms' language; data never does.
            x.fixo = widgets::translateText(e.valor ? e.valor() : e.texto);
        } else if (e.tipo == Elemento::ValorSistema) {
            // An explicit format wins; otherwise the kind chooses date, time or both. Page-number
            // values pass here too, but emite builds their text itself.
            const QString fmt = !e.formatoData.isEmpty()     ? e.formatoData
                                : e.sistema == Sistema::Data ? QStringLiteral("dd/MM/yyyy")
                                : e.sistema == Sistema::Hora ? QStringLiteral("HH:mm:ss")
                                                             : QStringLiteral("dd/MM/yyyy HH:mm:ss");
            x.fixo = widgets::translateText(e.texto) + emissao_.toString(fmt);
        } else if (e.tipo == Elemento::Imagem && !e.imagem.isNull()) {
            d_.imagens.append(e.imagem);
            x.imagem = int(d_.imagens.size()) - 1;
        } else if (e.tipo == Elemento::Figura && e.desenho) {
            // The drawing is requested once per element; an empty one leaves imagem at -1 and
            // nothing is drawn.
            if (Desenho f = e.desenho()) {
                d_.desenhos.append(std::move(f));
                x.imagem = int(d_.desenhos.size()) - 1;
            }
        }
        p.elementos.push_back(x);
    }
    if (!b->campoGrupo.isEmpty() && q_ && q_->active())
        if (const dataset::Field* f = q_->findField(b->campoGrupo)) p.campoGrupo = f->index();
    return p;
}

// The first rule that applies decides: null gives empty text, then translation, then the number
// format, then the date format, then the field's own display text. An element marked traduz
// therefore ignores its formats.
QString Paginador::textoCampo(const ElementoPronto& p, int registro) const {
    const Elemento& e = *p.e;
    const dataset::Query* q = e.consulta ? e.consulta : q_;
    if (!q || p.campo < 0) return QString();
    const dataset::Value v = e.consulta ? q->fieldValue(p.campo) : q->recordValue(registro, p.campo);
    if (v.isNull()) return QString();
    if (e.traduz) return widgets::translateText(q->field(p.campo).displayText(v));
    if (!e.formato.isEmpty() && v.isNumber()) return dataset::formatValue(e.formato, v);
    if (!e.formatoData.isEmpty() && v.kind() == server::ValueKind::Date)
        return v.toDateTime().toString(e.formatoData);
    // A situation or origin spelled out by the statement prints in the language, as the grids show it.
    return widgets::valueWord(q->field(p.campo).displayText(v));
}

// Always returns at least one line, since splitting an empty text gives one empty paragraph. Blank
// lines inside a text are kept as well.
QStringList Paginador::quebra(const QString& texto, int fonte, double largura) const {
    const QFontMetricsF& fm = m_.metricas(fonte);
    const double px = largura / kMmPorPx;
    QStringList linhas;
    const QStringList paragrafos =
        QString(texto).replace(QLatin1String("\r\n"), QLatin1String("\n")).split('\n');
    for (const QString& par : paragrafos) {
        // Paragraphs that already fit skip the slower text layout.
        if (fm.horizontalAdvance(par) <= px) {
            linhas << par;
            continue;
        }
        // Uses the same font and device as the metrics, so wrapping agrees with the widths
        // measured elsewhere.
        QTextLayout layout(par, d_.fontes.at(fonte), m_.dispositivo());
        QTextOption op;
        // Breaks between words, and inside a word when the word alone is wider than the line.
        op.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(op);
        layout.beginLayout();
        for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
            // The width has to be set before the next createLine, which starts where this line
            // ended.
            l.setLineWidth(px);
            // Trimming drops the space left at the break, which would shift right-aligned or
            // centred lines.
            linhas << par.mid(l.textStart(), l.textLength()).trimmed();
        }
        layout.endLayout();
    }
    return linhas;
}

// Returns the height the band needs for this record, never less than its design height. It
// overwrites the stored lines and height, so measuring another band in between discards them.
double Paginador::altura(const BandaPronta& b, int registro) {
    linhas_.clear();
    bandaMedida_ = &b;
    medido_ = registro;
    double h = b.b->altura;
    alturaMedida_ = h;
    for (size_t i = 0; i < b.elementos.size(); ++i) {
        const ElementoPronto& p = b.elementos[i];
        if (!p.e->quebra) continue;
        const QString t = p.e->tipo == Elemento::Campo && !p.e->consulta ? textoCampo(p, registro) : p.fixo;
        const QStringList l = quebra(t, p.fonte, p.e->area.width());
        // Keyed by the position among the prepared elements, the same index emite uses.
        linhas_.insert(int(i), l);
        const double linha = m_.metricas(p.fonte).lineSpacing() * kMmPorPx;
        // Keeps the space above and below the element. In a 6 mm band with an element from 1 to 5
        // mm, two lines of 3.5 mm need 1 + 7 + 1 = 9 mm.
        const double precisa = p.e->area.top() + double(qMax<qsizetype>(1, l.size())) * linha +
                               (b.b->altura - p.e->area.bottom());
        h = qMax(h, precisa);
    }
    alturaMedida_ = h;
    return h;
}

// Places one line of text in area, shrinking or cutting it to the width; an empty text adds
// nothing to the page.
void Paginador::texto(const ElementoPronto& p, const QString& t, const QRectF& area, Qt::Alignment a) {
    if (t.isEmpty()) return;
    int fonte = p.fonte;
    const double larguraPx = area.width() / kMmPorPx;
    QString s = t;
    double w = m_.metricas(fonte).horizontalAdvance(s);
    // Half a pixel of tolerance, so rounding does not shrink a text that fits.
    if (w > larguraPx + 0.5) {
        // A little too wide (a title, an amount): a smaller type keeps it whole; past that it is cut.
        Fonte menor = p.e->fonte;
        // Rounds down to a quarter point. A 10 pt text of 2600 px in 2400 px gives 9.23, so 9 pt,
        // which is used. At 3400 px it gives 7 pt, below the 7.5 allowed, and the text is cut at
        // 10 pt instead.
        menor.pontos = std::floor(p.e->fonte.pontos * larguraPx / w * 4) / 4;
        if (menor.pontos >= p.e->fonte.pontos * kMenorFonte) {
            fonte = m_.fonte(d_, menor);
            w = m_.metricas(fonte).horizontalAdvance(s);
        }
        // Reached with the smaller type refused, or still too wide after it; the cut goes back to
        // the original size.
        if (w > larguraPx + 0.5) {
            fonte = p.fonte;
            s = m_.metricas(fonte).elidedText(s, Qt::ElideRight, larguraPx);
            w = m_.metricas(fonte).horizontalAdvance(s);
        }
    }
    const QFontMetricsF& fm = m_.metricas(fonte);
    Traco tr;
    tr.tipo = Traco::Texto;
    tr.texto = s;
    tr.fonte = fonte;
    tr.cor = p.e->cor;
    tr.area = area;
    double x = area.left();
    if (a & Qt::AlignRight)
        x = area.right() - w * kMmPorPx;
    else if (a & Qt::AlignHCenter)
        x = area.left() + (area.width() - w * kMmPorPx) / 2;
    // Vertical placement uses the font's full height; without a top or bottom flag the text is
    // centred.
    const double alto = fm.height() * kMmPorPx;
    double y = area.top();
    if (a & Qt::AlignBottom)
        y = area.bottom() - alto;
    else if (!(a & Qt::AlignTop))
        y = area.top() + (area.height() - alto) / 2;
    // The painter needs the baseline, which lies one ascent below the top of the text.
    tr.base = QPointF(x, y + fm.ascent() * kMmPorPx);
    pagina_->tracos.push_back(std::move(tr));
}

// Adds the band's items to the current page at y. Backgrounds go in before contents because items
// are drawn in list order.
void Paginador::emite(const BandaPronta& b, int registro, double y) {
    const double x0 = d_.pagina.margemEsquerda;
    // Reuses the last measurement when it was for this band and record; otherwise it measures now,
    // which also refills the lines needed below.
    const double h = (bandaMedida_ == &b && medido_ == registro) ? alturaMedida_ : altura(b, registro);
    if (b.b->fundo.isValid()) {
        Traco f;
        f.tipo = Traco::Retangulo;
        f.area = QRectF(x0, y, d_.pagina.larguraUtil(), h);
        f.cor = b.b->fundo;
        pagina_->tracos.push_back(f);
    }
    for (size_t i = 0; i < b.elementos.size(); ++i) {
        const ElementoPronto& p = b.elementos[i];
        const Elemento& e = *p.e;
        // Element areas are relative to the left margin and the top of the band.
        QRectF area = e.area.translated(x0, y);
        if (e.fundo.isValid() && e.tipo != Elemento::Linha) {
            Traco f;
            f.tipo = Traco::Retangulo;
            f.area = area;
            f.cor = e.fundo;
            pagina_->tracos.push_back(f);
        }
        switch (e.tipo) {
        case Elemento::Rotulo:
        case Elemento::Campo: {
            const QString t = e.tipo == Elemento::Campo && !e.consulta ? textoCampo(p, registro) : p.fixo;
            const QStringList linhas = e.quebra ? linhas_.value(int(i)) : QStringList();
            // A single line keeps the element's own vertical alignment inside its area.
            if (linhas.size() <= 1) {
                texto(p, t, area, e.alinhamento);
                break;
            }
            const double passo = m_.metricas(p.fonte).lineSpacing() * kMmPorPx;
            // Several lines run down from the top of the area, so the vertical flag is replaced
            // and the horizontal one kept.
            const Qt::Alignment topo = (e.alinhamento & Qt::AlignHorizontal_Mask) | Qt::AlignTop;
            for (qsizetype l = 0; l < linhas.size(); ++l)
                texto(p, linhas[l], QRectF(area.left(), area.top() + double(l) * passo, area.width(), passo),
                      topo);
            break;
        }
        case Elemento::ValorSistema:
            // The total is unknown during layout, so the prefix, area and alignment are stored
            // without passing through texto, which would fix the position too early.
            if (e.sistema == Sistema::Pagina || e.sistema == Sistema::PaginaDeTotal) {
                Traco tr;
                tr.tipo = Traco::Texto;
                tr.texto = widgets::translateText(e.texto);
                tr.sistema = e.sistema;
                tr.fonte = p.fonte;
                tr.cor = e.cor;
                tr.area = area;
                tr.alinhamento = e.alinhamento;
                pagina_->tracos.push_back(tr);
            } else {
                texto(p, p.fixo, area, e.alinhamento);
            }
            break;
        case Elemento::Linha: {
            Traco tr;
            tr.tipo = Traco::Linha;
            tr.cor = e.cor;
            tr.espessura = e.espessura;
            // The longer side decides the direction, with a tie counting as horizontal, so the
            // line stays straight even if its area has some thickness.
            tr.area = area.width() >= area.height()
                          ? QRectF(area.topLeft(), QPointF(area.right(), area.top()))
                          : QRectF(area.topLeft(), QPointF(area.left(), area.bottom()));
            pagina_->tracos.push_back(tr);
            break;
        }
        case Elemento::Retangulo:
            // Drawn above as its fill.
            break;
        case Elemento::Imagem:
        case Elemento::Figura:
            if (p.imagem >= 0) {
                Traco tr;
                tr.tipo = e.tipo == Elemento::Figura ? Traco::Figura : Traco::Imagem;
                tr.area = area;
                tr.imagem = p.imagem;
                pagina_->tracos.push_back(tr);
            }
            break;
        }
    }
}

// Starts a page and prints its headers; the previous page must have been closed first, as
// fechaPagina writes to the current one.
void Paginador::novaPagina() {
    d_.paginas.emplace_back();
    pagina_ = &d_.paginas.back();
    y_ = d_.pagina.margemTopo;
    corpoNaPagina_ = false;
    const double rodape = rodape_ ? rodape_->b->altura : 0;
    // On a 297 mm page with a 10 mm bottom margin and a 12 mm footer, the body ends at 275 mm.
    limite_ = d_.pagina.tamanho().height() - d_.pagina.margemBase - rodape;
    if (titulo_ && d_.paginas.size() == 1) {
        imprimeBanda(titulo_, 1);
        // The title gets a page of its own. The nested call sees two pages, skips the title and
        // prints the headers, so it goes no deeper.
        if (titulo_->b->quebraDepois) {
            fechaPagina();
            novaPagina();
            return;
        }
    }
    if (cabecalho_) imprimeBanda(cabecalho_, 1);
    if (colunas_) imprimeBanda(colunas_, 1);
}

// Call once per page, after its last body band and before novaPagina moves on.
void Paginador::fechaPagina() {
    if (rodape_) emite(*rodape_, 1, limite_);
}

// Emits a band at the current position (headers never break the page).
void Paginador::imprimeBanda(const BandaPronta* b, int registro) {
    const double h = altura(*b, registro);
    emite(*b, registro, y_);
    y_ += h;
}

// Runs the whole pass; the order of the first steps matters, because each prepared band depends on
// the query, page and time set before it.
void Paginador::executa() {
    // Comes first, since the callback may change anything in the report read below.
    if (r_.antesDeImprimir) r_.antesDeImprimir(r_);
    // One moment is taken for the whole document, so its pages cannot show different times.
    emissao_ = r_.emissao.isValid() ? r_.emissao : QDateTime::currentDateTime();
    d_.titulo = r_.titulo;
    d_.pagina = r_.pagina;
    q_ = r_.dados && r_.dados->active() ? r_.dados : nullptr;
    registros_ = q_ ? q_->recordCount() : 0;
    bandas_.reserve(size_t(r_.bandas.size()));
    for (const Banda& b : r_.bandas)
        if (b.visivel) bandas_.push_back(prepara(&b));
    // Takes the first visible band of each type. The pointers lead into bandas_, which must not
    // grow from here on.
    auto achar = [this](TipoBanda t) -> const BandaPronta* {
        for (const BandaPronta& b : bandas_)
            if (b.b->tipo == t) return &b;
        return nullptr;
    };
    titulo_ = achar(TipoBanda::Titulo);
    cabecalho_ = achar(TipoBanda::CabecalhoPagina);
    colunas_ = achar(TipoBanda::CabecalhoColunas);
    cabecalhoGrupo_ = achar(TipoBanda::CabecalhoGrupo);
    detalhe_ = achar(TipoBanda::Detalhe);
    rodapeGrupo_ = achar(TipoBanda::RodapeGrupo);
    resumo_ = achar(TipoBanda::Resumo);
    rodape_ = achar(TipoBanda::RodapePagina);

    // Opened before the records, so a report without any still has a page.
    novaPagina();
    // The group header's field decides when there is a header; the footer's field counts just
    // without one.
    const int campoGrupo = cabecalhoGrupo_ ? cabecalhoGrupo_->campoGrupo
                           : rodapeGrupo_  ? rodapeGrupo_->campoGrupo
                                           : -1;
    // Measures, breaks the page if needed, then prints and moves down. Headers printed by
    // novaPagina do not count as body, so they alone cannot cause a break.
    auto cabe = [this](const BandaPronta* b, int registro) {
        const double h = altura(*b, registro);
        // A band taller than a whole page is printed alone on its page and runs over the footer.
        if (y_ + h > limite_ + 1e-6 && corpoNaPagina_) {
            fechaPagina();
            novaPagina();
            // The footer and headers just printed replaced the stored lines, so the band is
            // measured again before it is emitted.
            altura(*b, registro);
        }
        emite(*b, registro, y_);
        y_ += h;
        corpoNaPagina_ = true;
    };
    dataset::Value grupo;
    for (int r = 1; r <= registros_; ++r) {
        if (campoGrupo >= 0) {
            const dataset::Value v = q_->recordValue(r, campoGrupo);
            // For values A, A, B the header prints at records 1 and 3, and the footer of A between
            // records 2 and 3. The test for r == 1 opens the first group whatever its value.
            if (r == 1 || !(v == grupo)) {
                // The ending group's footer reads its last record, not the one that starts the
                // next group.
                if (r > 1 && rodapeGrupo_) cabe(rodapeGrupo_, r - 1);
                if (cabecalhoGrupo_) cabe(cabecalhoGrupo_, r);
                grupo = v;
            }
        }
        if (detalhe_) cabe(detalhe_, r);
    }
    // No change of value follows the last group, so its footer is printed here.
    if (registros_ > 0 && campoGrupo >= 0 && rodapeGrupo_) cabe(rodapeGrupo_, registros_);
    if (resumo_) cabe(resumo_, registros_ > 0 ? registros_ : 1);
    // Pages are closed as the next one begins; the last has no next and needs its footer now.
    fechaPagina();
}

} // namespace

// The report is not const because antesDeImprimir may edit it.
Documento gera(Relatorio& relatorio) {
    Documento d;
    Paginador(relatorio, d).executa();
    return d;
}

} // namespace vorta::reports
