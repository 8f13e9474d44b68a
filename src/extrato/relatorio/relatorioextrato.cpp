// The statement listing and the conference report.
#include "relatorioextrato.h"

#include "graficosaldo.h"
#include "sqlrelatorio.h"

#include "dataset/database.h"
#include "dataset/field.h"
#include "dataset/query.h"
#include "globals/globals.h"
#include "reports/elementos.h"
#include "reports/relatoriodefault5.h"

#include "base/error.h"

#include <QVariant>

namespace vorta::extrato {

using namespace reports;

namespace {

// Builds the two printed reports of the statement browse and feeds them from its queries. Each
// constructor fixes the page, adds the bands and installs a before-print hook; the hook then fills
// by name the elements that were created empty, so those names must match. The listing also
// carries a hidden chart page, whose days are read in its hook and kept in serie_ for the period,
// the drawing and the summary. RelatoriosExtrato joins both reports over the shared queries and
// opens the account and item queries they read. The queries are held by reference and must outlive
// the reports.
constexpr double kMargem = 6.35;
const QString kFormatoValor = QStringLiteral("#,0.00;-#,0.00");
const QString kFormatoEmissao = QStringLiteral("dd/MM/yyyy HH:mm");
const QColor kPrata(0xC0, 0xC0, 0xC0);

// One column of a listing, in millimetres. The constructor lets the brace lists below stop after
// the width; a wrapped text column has to pass false and an empty format first to reach the last
// argument.
struct Coluna {
    Coluna(const QString& t, const QString& c, double l, bool d = false, const QString& f = QString(),
           bool q = false)
        : titulo(t), campo(c), largura(l), direita(d), formato(f), quebra(q) {}
    QString titulo;
    QString campo;
    double largura;
    bool direita = false;
    QString formato;
    bool quebra = false;
};

// Column titles and detail texts side by side, 1.2 mm apart.
void colunas(Banda& titulos, Banda& detalhe, const QList<Coluna>& cs, const Fonte& fTitulo,
             const Fonte& fDetalhe, double yTitulos) {
    // x runs from the left margin: with widths 16 and 20 the columns start at 0, 17.2 and 38.4 mm.
    // Nothing here checks the page width, so the widths plus the gaps must fit it.
    double x = 0;
    for (const Coluna& c : cs) {
        const Qt::Alignment a = (c.direita ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        // Names come from the field and not from the title, since the conference report has three
        // columns titled "Descrição".
        titulos.adiciona(rotulo(QStringLiteral("Titulo_") + c.campo, c.titulo,
                                QRectF(x, yTitulos, c.largura, 5), fTitulo, a));
        // The text takes the detail band's full height, so that height must be set before colunas
        // is called.
        Elemento d = campo(QStringLiteral("Campo_") + c.campo, c.campo,
                           QRectF(x, 0, c.largura, detalhe.altura), fDetalhe, a, c.formato);
        d.quebra = c.quebra;
        detalhe.adiciona(d);
        x += c.largura + 1.2;
    }
}

// Sets the three values that each band needs; background, visibility and page break stay at their
// defaults until the caller changes them.
Banda banda(TipoBanda tipo, const QString& nome, double altura) {
    Banda b;
    b.tipo = tipo;
    b.nome = nome;
    b.altura = altura;
    return b;
}

} // namespace

// Orientation and margins come before the usable width, from which the right-hand elements are
// placed: 297 - 2 x 6.35 = 284.3 mm. MainTable and Q_Conta are kept by address.
ListagemExtrato::ListagemExtrato(dataset::Query& MainTable, dataset::Query& Q_Conta) {
    relatorio.titulo = QStringLiteral("Listagem Lançamento de Extrato Bancário");
    relatorio.pagina.orientacao = Orientacao::Paisagem;
    relatorio.pagina.margens(kMargem);
    relatorio.dados = &MainTable;
    const double w = relatorio.pagina.larguraUtil();
    const Fonte f9 = Fonte::de(9);
    const Fonte f9n = Fonte::de(9, true);

    Banda cab = banda(TipoBanda::CabecalhoPagina, QStringLiteral("ppHeaderBand1"), 31);
    cab.adiciona(rotulo(QStringLiteral("ppLabelTitulo"), relatorio.titulo, QRectF(w / 2, 1, w / 2, 8),
                        Fonte::de(14, true), Qt::AlignRight | Qt::AlignVCenter));
    struct Linha {
        QString rotulo, codigo, nome, sufixo;
    };
    // Each entry gives a label, the code and name fields of Q_Conta, and the ending that makes the
    // label and dash names distinct.
    const QList<Linha> conta = {
        {QStringLiteral("Banco:"), QStringLiteral("CODIGO_BANCO"), QStringLiteral("NOME_BANCO"),
         QStringLiteral("Banco")},
        {QStringLiteral("Agência:"), QStringLiteral("CODIGO_AGENCIA"), QStringLiteral("NOME_AGENCIA"),
         QStringLiteral("Agencia")},
        {QStringLiteral("Conta:"), QStringLiteral("NUMERO_CONTA"), QStringLiteral("NOME_CONTA"),
         QStringLiteral("Conta")},
    };
    // The bank, branch and account lines, read from Q_Conta; sufixo tells the chart page's apart.
    auto linhasDaConta = [&](Banda& b, const QString& sufixo) {
        // Three rows at 10, 15 and 20 mm, ending at 25: inside the 31 mm page header and above the
        // rule at 27 mm on the chart page.
        double y = 10;
        for (const Linha& l : conta) {
            b.adiciona(
                rotulo(QStringLiteral("ppLabel") + sufixo + l.sufixo, l.rotulo, QRectF(0, y, 18, 5), f9n));
            Elemento codigo = campo(QStringLiteral("ppDBText") + sufixo + l.codigo, l.codigo,
                                    QRectF(18, y, 22, 5), f9, Qt::AlignRight | Qt::AlignVCenter);
            // The report's own data is MainTable; without this the field would be read from the
            // statement list. Q_Conta must therefore be open on the same account, which abreConta
            // does.
            codigo.consulta = &Q_Conta;
            b.adiciona(codigo);
            b.adiciona(rotulo(QStringLiteral("ppLabelTraco") + sufixo + l.sufixo, QStringLiteral("-"),
                              QRectF(41, y, 3, 5), f9, Qt::AlignCenter));
            Elemento nome =
                campo(QStringLiteral("ppDBText") + sufixo + l.nome, l.nome, QRectF(45, y, 150, 5), f9);
            nome.consulta = &Q_Conta;
            b.adiciona(nome);
            y += 5;
        }
    };
    // With the empty suffix the bank code is named ppDBTextCODIGO_BANCO; the chart page's is
    // ppDBTextGraficoCODIGO_BANCO, so a lookup by name can tell them apart.
    linhasDaConta(cab, QString());
    relatorio.adiciona(cab);

    Banda titulos = banda(TipoBanda::CabecalhoColunas, QStringLiteral("ppColumnHeaderBand1"), 6.5);
    titulos.fundo = kPrata;
    Banda detalhe = banda(TipoBanda::Detalhe, QStringLiteral("ppDetailBand1"), 4.8);
    // The ten widths add up to 268 mm and the nine gaps to 10.8, so the last column ends at 278.8
    // of 284.3 mm. Widening a column by more than 5.5 mm in total runs past the margin.
    colunas(
        titulos, detalhe,
        {{QStringLiteral("Origem"), QStringLiteral("ORIGEM"), 16},
         {QStringLiteral("Data"), QStringLiteral("DATA_MOVIMENTO"), 20},
         {QStringLiteral("Lançamento"), QStringLiteral("LANCAMENTO"), 24, true},
         {QStringLiteral("Total Débito"), QStringLiteral("VALOR_DEBITO"), 28, true, kFormatoValor},
         {QStringLiteral("Total Crédito"), QStringLiteral("VALOR_CREDITO"), 28, true, kFormatoValor},
         {QStringLiteral("Situação"), QStringLiteral("DESCRICAO_SITUACAO"), 22},
         {QStringLiteral("Data Criação"), QStringLiteral("DATA_CRIACAO"), 33},
         {QStringLiteral("Usuário Criação"), QStringLiteral("USUARIO_CRIACAO"), 32, false, QString(), true},
         {QStringLiteral("Dt."), QStringLiteral("DATA_CONCILIACAO"), 33},
         {QStringLiteral("Usuário"), QStringLiteral("USUARIO_CONCILIACAO"), 32, false, QString(), true}},
        Fonte::de(10, true), f9, 0.75);
    relatorio.adiciona(titulos);
    relatorio.adiciona(detalhe);

    Banda rodape = banda(TipoBanda::RodapePagina, QStringLiteral("ppFooterBand1"), 7);
    rodape.adiciona(linha(QStringLiteral("ppLineRodape"), 0.5, w));
    rodape.adiciona(rotulo(QStringLiteral("ppLabelSistema"), QStringLiteral("BRELWICK SOFTWARE"),
                           QRectF(0, 1.5, 50, 5), Fonte::de(8, true)));
    rodape.adiciona(rotulo(QStringLiteral("ppLabelUsuario"), QStringLiteral("Usuário: "),
                           QRectF(55, 1.5, 80, 5), Fonte::de(8)));
    rodape.adiciona(sistema(QStringLiteral("ppSystemVariableEmissao"), Sistema::DataHora,
                            QRectF(140, 1.5, 60, 5), Fonte::de(8), Qt::AlignLeft | Qt::AlignVCenter,
                            QStringLiteral("Emissão: "), kFormatoEmissao));
    rodape.adiciona(sistema(QStringLiteral("ppSystemVariablePagina"), Sistema::PaginaDeTotal,
                            QRectF(w - 45, 1.5, 45, 5), Fonte::de(8), Qt::AlignRight | Qt::AlignVCenter,
                            QStringLiteral("Página ")));
    relatorio.adiciona(rodape);

    // The chart's page: its title, the account, the period, the chart and the line that sums it up.
    Banda grafico =
        banda(TipoBanda::Titulo, QStringLiteral("ppTitleBandGrafico"), relatorio.pagina.alturaUtil() - 8);
    // The chart band is part of each listing but starts hidden; incluiGrafico switches it. The
    // break after it sends the listing to the next page.
    grafico.visivel = false;
    grafico.quebraDepois = true;
    grafico.adiciona(rotulo(QStringLiteral("ppLabelTituloGrafico"), QStringLiteral("Saldo Diário da Conta"),
                            QRectF(w / 2, 1, w / 2, 8), Fonte::de(14, true),
                            Qt::AlignRight | Qt::AlignVCenter));
    linhasDaConta(grafico, QStringLiteral("Grafico"));
    Elemento periodo = rotulo(QStringLiteral("ppLabelPeriodoGrafico"), QString(), QRectF(w / 2, 20, w / 2, 5),
                              f9n, Qt::AlignRight | Qt::AlignVCenter);
    // Computed when asked for, not here: serie_ is still empty in the constructor and gets its
    // days in ppReport1BeforePrint.
    periodo.valor = [this] {
        return QStringLiteral("Período: %1 a %2")
            .arg(serie_.de.toString(QStringLiteral("dd/MM/yyyy")),
                 serie_.ate.toString(QStringLiteral("dd/MM/yyyy")));
    };
    grafico.adiciona(periodo);
    grafico.adiciona(linha(QStringLiteral("ppLineGrafico"), 27, w));
    Elemento figura;
    figura.tipo = Elemento::Figura;
    figura.nome = QStringLiteral("ppFiguraGrafico");
    // The figure fills what is left between the rule and the summary line. With 197.3 mm of usable
    // height the band has 189.3, the figure runs from 29 to 181.3 and the summary starts at 182.3.
    figura.area = QRectF(0, 29, w, grafico.altura - 29 - 8);
    // The drawing takes its own copy of the days, so one already handed out keeps them when a
    // later layout refills serie_.
    figura.desenho = [this]() -> Desenho {
        return [s = serie_](QPainter& p, const QRectF& area, double pxPorMm) {
            desenhaGraficoSaldo(p, area, pxPorMm, s);
        };
    };
    grafico.adiciona(figura);
    Elemento resumo = rotulo(QStringLiteral("ppLabelResumoGrafico"), QString(),
                             QRectF(0, grafico.altura - 7, w, 5), f9, Qt::AlignLeft | Qt::AlignVCenter);
    resumo.valor = [this] { return resumoSaldoDiario(serie_); };
    grafico.adiciona(resumo);
    relatorio.adiciona(grafico);

    usuario = [] { return module::UsuarioBanco(); };
    // The default source goes back to MainTable at each call, so it sees the parameters and rows
    // of that moment. A caller may replace it, as with usuario.
    saldoDiario = [&MainTable] { return saldoDaLista(MainTable); };
    relatorio.antesDeImprimir = [this](Relatorio&) { ppReport1BeforePrint(); };
}

// Runs before the listing is laid out. The days have to be read here, ahead of the chart page's
// closures, which take everything from serie_.
void ListagemExtrato::ppReport1BeforePrint() {
    relatorio.elemento(QStringLiteral("ppLabelUsuario"))->texto =
        QStringLiteral("Usuário: ") + (usuario ? usuario() : QString());
    // With the chart off, or without a source, serie_ is emptied and no balance is read, so a
    // plain listing costs no extra query and serie() does not return the days of an earlier
    // layout.
    serie_ = comGrafico() && saldoDiario ? saldoDiario() : SaldoDiario();
}

// The band's own visivel is the one record of the choice; comGrafico reads it back, so there is no
// second flag to keep in step.
void ListagemExtrato::incluiGrafico(bool sim) {
    relatorio.banda(QStringLiteral("ppTitleBandGrafico"))->visivel = sim;
}

// Walks the bands by name and answers false when the chart band is not there.
bool ListagemExtrato::comGrafico() const {
    for (const Banda& b : relatorio.bandas)
        if (b.nome == QLatin1String("ppTitleBandGrafico")) return b.visivel;
    return false;
}

// Picks the cheaper of two sources for the days: the rows already open in MainTable, or a new
// reading of the same account and period through its database.
SaldoDiario saldoDaLista(dataset::Query& MainTable) {
    dataset::Param* conta = MainTable.findParam(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"));
    dataset::Param* de = MainTable.findParam(QStringLiteral("DATA_INICIAL"));
    dataset::Param* ate = MainTable.findParam(QStringLiteral("DATA_FINAL"));
    dataset::Database* db = MainTable.database();
    // A query without one of these parameters, with a null in one, or without a database has no
    // account and period to chart; the result is an empty series, not an error.
    if (!conta || !de || !ate || !db || conta->isNull() || de->isNull() || ate->isNull())
        return SaldoDiario();
    // Unfiltered, the list holds every statement of the period with the balance: no second reading.
    QStringList aberto = MainTable.sql().lines();
    QStringList original = textoListaExtratosComSaldo();
    // Cuts a text at the ORDER BY marker. Lines after the marker only sort and are ignored; a
    // condition placed between the WHERE and ORDER BY markers stays in and makes the texts differ.
    // A text without the marker is compared whole.
    const auto ateOrdem = [](QStringList& l) {
        const qsizetype i = l.indexOf(QStringLiteral("/* Clausula ORDER BY */"));
        if (i >= 0) l = l.mid(0, i);
    };
    ateOrdem(aberto);
    ateOrdem(original);
    // The comparison is line by line, so the open text must come from textoListaExtratosComSaldo,
    // spacing included. A closed query has no rows to use and goes to the second reading.
    if (MainTable.active() && aberto == original)
        return saldoDaConsulta(MainTable, de->asDateTime().date(), ate->asDateTime().date());
    // Uses the unfiltered text with the parameters MainTable holds, so a filter in the browse does
    // not remove days from the chart.
    return leSaldoDiario(*db, textoListaExtratosComSaldo(), conta->asFloat(), de->asDateTime().date(),
                         ate->asDateTime().date());
}

// Bank and branch come from the caller's texts, the rest from the current row. On a closed or
// empty list the date, account and situation stay empty while company, bank and branch are still
// filled.
CabecalhoConferencia cabecalhoDaLista(const dataset::Query& MainTable, const QString& razaoSocial,
                                      const QString& banco, const QString& bancoDescricao,
                                      const QString& agencia, const QString& agenciaDescricao) {
    CabecalhoConferencia c;
    c.empresa = razaoSocial;
    c.banco = banco + QStringLiteral(" - ") + bancoDescricao;
    c.agencia = agencia + QStringLiteral(" - ") + agenciaDescricao;
    if (MainTable.active() && MainTable.hasCurrentRecord()) {
        // A field that the query does not have gives an empty text.
        auto texto = [&](const char* campo) {
            const dataset::Field* f = MainTable.findField(QString::fromLatin1(campo));
            return f ? f->asString() : QString();
        };
        c.data = texto("DATA_MOVIMENTO");
        c.contaCorrente = texto("NUMERO_CONTA") + QStringLiteral(" - ") + texto("DIGITO");
        c.situacao = texto("DESCRICAO_SITUACAO");
    }
    return c;
}

// The column titles sit in the page header itself, so this report has no separate title band. The
// header's values and the logo are created empty and filled before printing.
ConferenciaExtrato::ConferenciaExtrato(dataset::Query& Q_ExtratoBancario) {
    relatorio.titulo = QStringLiteral("Conferência Extrato Bancário");
    relatorio.pagina.orientacao = Orientacao::Paisagem;
    relatorio.pagina.margens(kMargem);
    relatorio.dados = &Q_ExtratoBancario;
    const double w = relatorio.pagina.larguraUtil();
    const Fonte fi = Fonte::de(9, false, true);

    Banda cab = banda(TipoBanda::CabecalhoPagina, QStringLiteral("ppHeaderBand2"), 45);
    Elemento logo;
    logo.tipo = Elemento::Imagem;
    logo.nome = QStringLiteral("ppImageLogo");
    logo.area = QRectF(0, 0, 30, 15);
    cab.adiciona(logo);
    cab.adiciona(rotulo(QStringLiteral("ppLabelTitulo"), relatorio.titulo, QRectF(w / 2, 3, w / 2, 9),
                        Fonte::de(14, true), Qt::AlignRight | Qt::AlignVCenter));
    cab.adiciona(linha(QStringLiteral("ppLine1"), 16.5, w));
    struct Par {
        QString rotulo, nome;
    };
    const QList<Par> esquerda = {{QStringLiteral("Empresa:"), QStringLiteral("Empresa")},
                                 {QStringLiteral("Data:"), QStringLiteral("Data")},
                                 {QStringLiteral("Conta Corrente:"), QStringLiteral("ContaCorrente")}};
    const QList<Par> direita = {{QStringLiteral("Banco:"), QStringLiteral("Banco")},
                                {QStringLiteral("Agência:"), QStringLiteral("Agencia")},
                                {QStringLiteral("Situação:"), QStringLiteral("Situacao")}};
    // Three rows at 18, 23.5 and 29 mm, the last ending at 34, above the rule at 35.5. Both lists
    // must keep three entries, and each nome must match a name passed to poe in the before-print
    // step.
    for (int i = 0; i < 3; ++i) {
        const double y = 18 + i * 5.5;
        cab.adiciona(rotulo(QStringLiteral("ppLabel") + esquerda[i].nome, esquerda[i].rotulo,
                            QRectF(0, y, 26, 5), fi));
        cab.adiciona(
            rotulo(QStringLiteral("ppValor") + esquerda[i].nome, QString(), QRectF(27, y, 120, 5), fi));
        cab.adiciona(rotulo(QStringLiteral("ppLabel") + direita[i].nome, direita[i].rotulo,
                            QRectF(152, y, 18, 5), fi));
        cab.adiciona(
            rotulo(QStringLiteral("ppValor") + direita[i].nome, QString(), QRectF(171, y, w - 171, 5), fi));
    }
    cab.adiciona(linha(QStringLiteral("ppLine2"), 35.5, w));
    Banda detalhe = banda(TipoBanda::Detalhe, QStringLiteral("ppDetailBand2"), 4.2);
    // Titles go into cab at 38 mm and end at 43 of its 45. The nine widths make 274 mm and the
    // eight gaps 9.6, so the row ends at 283.6 of 284.3 mm: there is almost no room to widen a
    // column.
    colunas(
        cab, detalhe,
        {{QStringLiteral("Histórico"), QStringLiteral("CODIGO_HISTORICO_BANCARIO"), 16, true},
         {QStringLiteral("Descrição"), QStringLiteral("DESCRICAO_HIST_BANCARIO"), 48, false, QString(), true},
         {QStringLiteral("Documento"), QStringLiteral("DOCUMENTO"), 34, false, QString(), true},
         {QStringLiteral("Espécie"), QStringLiteral("CODIGO_ESPECIE_MOVIMENTO"), 14},
         {QStringLiteral("Valor"), QStringLiteral("VALOR"), 26, true, kFormatoValor},
         {QStringLiteral("Conta Contábil"), QStringLiteral("CODIGO_EMPENHO"), 24, true},
         {QStringLiteral("Descrição"), QStringLiteral("DESCRICAO_EMPENHO"), 48, false, QString(), true},
         {QStringLiteral("Objeto"), QStringLiteral("CODIGO_OBJETO_CUSTO"), 16, true},
         {QStringLiteral("Descrição"), QStringLiteral("DESCRICAO_OBJETOCUSTO"), 48, false, QString(), true}},
        Fonte::de(8, true), Fonte::de(8), 38);
    relatorio.adiciona(cab);
    relatorio.adiciona(detalhe);

    Banda rodape = banda(TipoBanda::RodapePagina, QStringLiteral("ppFooterBand2"), 7);
    const Fonte f8 = Fonte::de(8);
    rodape.adiciona(linha(QStringLiteral("ppLineRodape"), 0.5, w));
    rodape.adiciona(rotulo(QStringLiteral("ppLabelSistema"), QStringLiteral("BRELWICK SOFTWARE"),
                           QRectF(0, 1.5, 50, 5), Fonte::de(8, true)));
    rodape.adiciona(rotulo(QStringLiteral("ppLabelUsuarioTitulo"), QStringLiteral("Usuário:"),
                           QRectF(55, 1.5, 13, 5), f8));
    rodape.adiciona(rotulo(QStringLiteral("ppLabelUsuario"), QString(), QRectF(68, 1.5, 70, 5), f8));
    rodape.adiciona(sistema(QStringLiteral("ppSystemVariableEmissao"), Sistema::DataHora,
                            QRectF(140, 1.5, 60, 5), f8, Qt::AlignLeft | Qt::AlignVCenter,
                            QStringLiteral("Emissão: "), kFormatoEmissao));
    rodape.adiciona(sistema(QStringLiteral("ppSystemVariablePagina"), Sistema::PaginaDeTotal,
                            QRectF(w - 45, 1.5, 45, 5), f8, Qt::AlignRight | Qt::AlignVCenter,
                            QStringLiteral("Página ")));
    relatorio.adiciona(rodape);

    usuario = [] { return module::UsuarioBanco(); };
    relatorio.antesDeImprimir = [this](Relatorio&) { ppReportConferenciaBeforePrint(); };
}

// Runs before each print: the logo is loaded at most once, while the header and the user are taken
// afresh, so they follow the browse's current statement.
void ConferenciaExtrato::ppReportConferenciaBeforePrint() {
    Elemento* logo = relatorio.elemento(QStringLiteral("ppImageLogo"));
    if (logo && logo->visivel && !logotipoCarregado_) {
        // Set before the attempt, so a logo that is absent or fails to decode is not tried again.
        // While the logo element is hidden the flag stays false, and the loading waits for the
        // first print that shows it.
        logotipoCarregado_ = true;
        try {
            if (const std::optional<QImage> img = logotipoDecodificado()) logo->imagem = *img;
        } catch (...) {
            // The image stays empty.
        }
    }
    // Without a source the six values are written as empty texts, which also clears those of an
    // earlier print.
    const CabecalhoConferencia c = cabecalho ? cabecalho() : CabecalhoConferencia();
    auto poe = [this](const char* nome, const QString& valor) {
        relatorio.elemento(QStringLiteral("ppValor") + QString::fromLatin1(nome))->texto = valor;
    };
    poe("Empresa", c.empresa);
    poe("Data", c.data);
    poe("ContaCorrente", c.contaCorrente);
    poe("Banco", c.banco);
    poe("Agencia", c.agencia);
    poe("Situacao", c.situacao);
    relatorio.elemento(QStringLiteral("ppLabelUsuario"))->texto = usuario ? usuario() : QString();
}

// Both reports keep addresses of these queries, so the queries must live longer than this object.
RelatoriosExtrato::RelatoriosExtrato(dataset::Query& mainTable, dataset::Query& qConta,
                                     dataset::Query& qExtratoBancario,
                                     std::function<CabecalhoConferencia()> cabecalho)
    : MainTable(mainTable), Q_Conta(qConta), Q_ExtratoBancario(qExtratoBancario),
      ppReport1(mainTable, qConta), ppReportConferencia(qExtratoBancario) {
    ppReportConferencia.cabecalho = std::move(cabecalho);
}

// Without a current row, or with a null id, the parameter is cleared; in textoItensExtrato the
// comparison with null matches no row, so the items come back empty rather than those of the
// previous statement.
void RelatoriosExtrato::Q_ExtratoBancarioBeforeOpen(dataset::Query& q) {
    dataset::Param& p = q.paramByName(QStringLiteral("id_extrato_bancario"));
    const dataset::Field* id = MainTable.active() && MainTable.hasCurrentRecord()
                                   ? MainTable.findField(QStringLiteral("ID_EXTRATO_BANCARIO"))
                                   : nullptr;
    if (id && !id->isNull())
        p.setAsFloat(id->asFloat());
    else
        p.clear();
}

// Q_Conta is closed first, so after a failed conversion it stays closed and does not show the
// previous account.
void RelatoriosExtrato::abreConta(const QVariant& SequencialContaCorrente) {
    Q_Conta.close();
    bool ok = false;
    const double conta = SequencialContaCorrente.toDouble(&ok);
    // Both tests are needed: a typed null can convert to 0 with ok true, and a text that is not a
    // number is not null but leaves ok false.
    if (SequencialContaCorrente.isNull() || !ok)
        throw vorta::Error(
            ErrorKind::Data,
            QStringLiteral("Não foi possível converter a variante do tipo (Null) no tipo (Double)."));
    Q_Conta.paramByName(QStringLiteral("sequencial_conta_corrente")).setAsFloat(conta);
    Q_Conta.open();
}

// Close, bind, open, in this order: the new id takes effect when the query is opened again.
void RelatoriosExtrato::abreItens() {
    Q_ExtratoBancario.close();
    Q_ExtratoBancarioBeforeOpen(Q_ExtratoBancario);
    Q_ExtratoBancario.open();
}

} // namespace vorta::extrato
