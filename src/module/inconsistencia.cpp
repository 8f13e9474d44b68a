// The accounting inconsistency list and its report.
#include "inconsistencia.h"

#include "globals/globals.h"
#include "reports/elementos.h"
#include "reports/saida.h"
#include "widgets/controls.h"
#include "widgets/datasource.h"
#include "widgets/dbgrid.h"
#include "widgets/guard.h"
#include "widgets/toolkit.h"

#include "dataset/format.h"

#include <QLabel>
#include <QVBoxLayout>

namespace vorta::module {

using namespace reports;

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget* parent)
    : TF_Single_Form5(parent) {
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    setCaption(QStringLiteral("Inconsistências Contábeis"));
    resize(820, 420);
    Separador = framework::criaDivisor(barra(), QStringLiteral("Separador"));
    B_Imprime = framework::criaBotao(barra(), QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"),
                                     QStringLiteral("Imprimir o relatório"));

    auto* layout = new QVBoxLayout(Client());
    layout->setContentsMargins(0, 0, 0, 0);
    // DESCRICAO is the error text cut to 250 characters for the grid; i.* still brings the whole
    // DESCRICAO_ERRO, which the report prints.
    Q_Inconsistencia.sql() << QStringLiteral("select i.*, substr(i.descricao_erro, 1, 250) descricao from "
                                             "vorta_fis.inconsistencia_contabilizacao i "
                                             "order by i.data, i.especie");
    DS_Inconsistencia = new widgets::DataSource(this);
    DS_Inconsistencia->setObjectName(QStringLiteral("DS_Inconsistencia"));
    DS_Inconsistencia->setAutoEdit(false);
    cxGrid1 = new widgets::DBGrid(Client());
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    // Builds one grid column; the company and key columns ask for right alignment, the others keep
    // the default.
    auto col = [](const char* field, const QString& title, int width, bool right = false) {
        widgets::GridColumn c;
        c.fieldName = QString::fromLatin1(field);
        c.title = title;
        c.width = width;
        if (right) c.alignment = Qt::AlignRight | Qt::AlignVCenter;
        return c;
    };
    cxGrid1->setColumns(
        {col("CODIGO_EMPRESA", QStringLiteral("Empresa"), 70, true), col("DATA", QStringLiteral("Data"), 90),
         col("CHAVE", QStringLiteral("Chave"), 80, true), col("ESPECIE", QStringLiteral("Espécie"), 80),
         col("DOCUMENTO", QStringLiteral("Documento"), 110),
         col("DESCRICAO", QStringLiteral("Descrição"), 360)});
    layout->addWidget(cxGrid1, 1);
    // The grid's footer: the number of rows under the company column.
    L_Total = new QLabel(Client());
    L_Total->setObjectName(QStringLiteral("L_Total"));
    L_Total->setContentsMargins(8, 2, 8, 4);
    layout->addWidget(L_Total);

    widgets::connectGuarded(B_Imprime, &QToolButton::clicked, this, [this] { B_ImprimeClick(); });
    // Connected before FormCreate attaches and opens the query, so the total can follow the first
    // load as well as later ones.
    connect(DS_Inconsistencia, &widgets::DataSource::dataSetChanged, this, [this] { atualizaTotal(); });
    criaRelatorio();
    // Comes last because it uses the data source, the grid and the label. A virtual call made
    // inside a constructor runs this class's own version, even when a derived class overrides it.
    FormCreate();
}

TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia() {
    // Q_Inconsistencia is a member and is destroyed right after this body, while the data source
    // is a child object that lives until the QObject base is destroyed. Detaching first keeps it
    // from pointing at a dead query.
    DS_Inconsistencia->setDataSet(nullptr);
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate() {
    DS_Inconsistencia->setDataSet(&Q_Inconsistencia);
    cxGrid1->setDataSource(DS_Inconsistencia);
    // The company and period texts are taken once, at creation; RelatorioBeforePrint copies them
    // into the report at print time.
    sEmpresaContabil = NomeEmpresa(double(EmpresaAtual()));
    const QString fmt = widgets::shortDateFormat();
    // Both ends of the period are the server's current date, not the range of dates found in the
    // rows.
    sPeriodoContabil = DataHoraServidor().date().toString(fmt) + QStringLiteral(" a ") +
                       DataHoraServidor().date().toString(fmt);
    Q_Inconsistencia.open();
}

void TF_ProcessarContabilizacaoInconsistencia::atualizaTotal() {
    // A closed query counts as zero rows, so the label is also valid when the change signal comes
    // from closing.
    const int n = Q_Inconsistencia.active() ? Q_Inconsistencia.recordCount() : 0;
    L_Total->setText(QStringLiteral("Total:") + dataset::formatFloat(QStringLiteral(",0"), n));
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick() {
    imprimeComDialogo(this, Relatorio);
}

void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint() {
    // The names must match those given in criaRelatorio, since the element found is used directly.
    Relatorio.elemento(QStringLiteral("ppValorEmpresa"))->texto = sEmpresaContabil;
    Relatorio.elemento(QStringLiteral("ppValorPeriodo"))->texto = sPeriodoContabil;
}

void TF_ProcessarContabilizacaoInconsistencia::criaRelatorio() {
    Relatorio.titulo = QStringLiteral("Relação Inconsistências Contabilização");
    // The margins must be set before larguraUtil is read: every position below is computed from
    // that usable width w.
    Relatorio.pagina.margens(10);
    Relatorio.dados = &Q_Inconsistencia;
    const double w = Relatorio.pagina.larguraUtil();
    const Fonte fi = Fonte::de(9, false, true);
    const Fonte f8 = Fonte::de(8);

    Banda cab;
    cab.tipo = TipoBanda::CabecalhoPagina;
    cab.nome = QStringLiteral("ppHeaderBand1");
    cab.altura = 33;
    // The title takes the right two thirds of the line: with w = 190 it starts at about 63.3 and
    // ends at 190.
    cab.adiciona(rotulo(QStringLiteral("ppLabelTitulo"), Relatorio.titulo, QRectF(w / 3, 1, 2 * w / 3, 9),
                        Fonte::de(14, true), Qt::AlignRight | Qt::AlignVCenter));
    cab.adiciona(linha(QStringLiteral("ppLine1"), 12, w));
    cab.adiciona(
        rotulo(QStringLiteral("ppLabelEmpresa"), QStringLiteral("Empresa:"), QRectF(0, 14, 17, 5), fi));
    // Created empty and filled by RelatorioBeforePrint. It starts where its caption ends, at 17,
    // and runs to the right edge.
    cab.adiciona(rotulo(QStringLiteral("ppValorEmpresa"), QString(), QRectF(17, 14, w - 17, 5), fi));
    cab.adiciona(
        rotulo(QStringLiteral("ppLabelPeriodo"), QStringLiteral("Período:"), QRectF(0, 19.5, 17, 5), fi));
    cab.adiciona(rotulo(QStringLiteral("ppValorPeriodo"), QString(), QRectF(17, 19.5, w - 17, 5), fi));
    cab.adiciona(linha(QStringLiteral("ppLine2"), 26, w));
    cab.adiciona(linha(QStringLiteral("ppLine3"), 32.5, w));

    Banda detalhe;
    detalhe.tipo = TipoBanda::Detalhe;
    detalhe.nome = QStringLiteral("ppDetailBand1");
    detalhe.altura = 4.5;
    struct Coluna {
        const char* titulo;
        const char* campo;
        double largura;
        bool direita;
        bool memo;
    };
    // A width of 0 means "the rest of the line", so that column has to be the last. Only the
    // description is marked as a memo, because its text can need several lines.
    const Coluna colunas[] = {{"Empresa", "CODIGO_EMPRESA", 15, true, false},
                              {"Data", "DATA", 30, false, false},
                              {"Chave", "CHAVE", 18, true, false},
                              {"Espécie", "ESPECIE", 16, false, false},
                              {"Documento", "DOCUMENTO", 26, false, false},
                              {"Descrição", "DESCRICAO_ERRO", 0, false, true}};
    double x = 0;
    for (const Coluna& c : colunas) {
        // The fixed columns, each followed by a gap of 2, start at 0, 17, 49, 69 and 87 and leave
        // x = 115; with w = 190 the description gets 75.
        const double largura = c.largura > 0 ? c.largura : w - x;
        const Qt::Alignment a = (c.direita ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        const QString campo = QString::fromLatin1(c.campo);
        // The column titles belong to the page header, so they repeat on each page; from 26.75 to
        // 31.75 they sit between ppLine2 at 26 and ppLine3 at 32.5. Titles hold accented letters
        // and are read as UTF-8.
        cab.adiciona(rotulo(QStringLiteral("ppTitulo_") + campo, QString::fromUtf8(c.titulo),
                            QRectF(x, 26.75, largura, 5), f8, a));
        // Top-aligned, so that every text of a row grown by its memo starts on the memo's first line.
        Elemento e = reports::campo(QStringLiteral("ppDBText_") + campo, campo, QRectF(x, 0.5, largura, 4),
                                    f8, (a & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
        // Lets the description wrap instead of being held to one line, which is what makes a row
        // grow.
        e.quebra = c.memo;
        detalhe.adiciona(e);
        x += largura + 2;
    }
    // Added only now because the loop above was still putting column titles into the header band.
    Relatorio.adiciona(cab);
    Relatorio.adiciona(detalhe);

    Banda rodape;
    rodape.tipo = TipoBanda::RodapePagina;
    rodape.nome = QStringLiteral("ppFooterBand1");
    rodape.altura = 7;
    rodape.adiciona(linha(QStringLiteral("ppLineRodape"), 0.5, w));
    rodape.adiciona(rotulo(QStringLiteral("ppLabelSistema"),
                           QStringLiteral("Vorta - Sistemas Corporativos - RB"), QRectF(0, 1.5, 70, 5), f8));
    rodape.adiciona(sistema(QStringLiteral("ppSystemVariableData"), Sistema::Data, QRectF(85, 1.5, 45, 5), f8,
                            Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Emissão: ")));
    // Anchored to the right edge: with w = 190 it covers 160 to 190, clear of the date, which ends
    // at 130. A usable width under 160 would make the two overlap.
    rodape.adiciona(sistema(QStringLiteral("ppSystemVariablePagina"), Sistema::Pagina,
                            QRectF(w - 30, 1.5, 30, 5), f8, Qt::AlignRight | Qt::AlignVCenter,
                            QStringLiteral("Pag.: ")));
    Relatorio.adiciona(rodape);
    // The hook fills the labels just before printing. It captures the form, which owns Relatorio
    // as a member, and ignores the report passed in.
    Relatorio.antesDeImprimir = [this](reports::Relatorio&) { RelatorioBeforePrint(); };
}

} // namespace vorta::module
