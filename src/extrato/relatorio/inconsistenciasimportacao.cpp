// The import's inconsistency report (see inconsistenciasimportacao.h).
#include "inconsistenciasimportacao.h"

#include "dataset/query.h"
#include "globals/globals.h"
#include "reports/elementos.h"
#include "reports/preview.h"

namespace vorta::extrato {

using reports::Banda;
using reports::Fonte;
using reports::Sistema;
using reports::TipoBanda;

namespace {

// Lays out the import's inconsistency report and shows it in a modal preview. The constructor
// builds the bands over the caller's query and leaves two texts empty, the user's name and the
// count. The before-print hook fills both by element name, so the names used in the two places
// must agree. The query is held by reference and has to outlive the report. The show function owns
// the report and the preview, and frees the preview on an exception too.
constexpr double kColunaSolucao = 98.4;

} // namespace

// The margins are set before the usable width is read, because the rules, the grey bar and the
// right-aligned texts are all placed from w: 210 - 2 x 6.35 = 197.3 mm on A4 portrait.
InconsistenciasImportacao::InconsistenciasImportacao(dataset::Query& Q_Inconsistencias)
    : q_(Q_Inconsistencias) {
    relatorio.pagina.margens(6.35);
    relatorio.dados = &q_;
    const double w = relatorio.pagina.larguraUtil();
    const Fonte f8 = Fonte::de(8);
    const Fonte f8b = Fonte::de(8, true);

    Banda cab;
    cab.tipo = TipoBanda::CabecalhoPagina;
    cab.nome = QStringLiteral("ppHeaderBand1");
    cab.altura = 16;
    cab.adiciona(reports::rotulo(QStringLiteral("ppLabelTitulo"),
                                 QStringLiteral("Relatório de Inconsistências"), QRectF(0, 1, w, 7),
                                 Fonte::de(12, true)));
    cab.adiciona(reports::linha(QStringLiteral("ppLine1"), 9, w));
    cab.adiciona(
        reports::rotulo(QStringLiteral("ppLabelErro"), QStringLiteral("Erro"), QRectF(0, 10.5, 40, 5), f8b));
    // The title shares kColunaSolucao with the solution text of the detail band, so moving the
    // column keeps both aligned.
    cab.adiciona(reports::rotulo(QStringLiteral("ppLabelSolucao"), QStringLiteral("Solução"),
                                 QRectF(kColunaSolucao, 10.5, 40, 5), f8b));
    relatorio.adiciona(cab);

    Banda grupo;
    grupo.tipo = TipoBanda::CabecalhoGrupo;
    grupo.nome = QStringLiteral("ppGroupHeaderBand1");
    grupo.campoGrupo = QStringLiteral("TIPO");
    grupo.altura = 5.5;
    reports::Elemento barra;
    barra.tipo = reports::Elemento::Retangulo;
    barra.nome = QStringLiteral("ppShapeTipo");
    barra.area = QRectF(0, 0.5, w, 4.5);
    barra.fundo = QColor(0xE0, 0xE0, 0xE0);
    grupo.adiciona(barra);
    grupo.adiciona(reports::rotulo(QStringLiteral("ppLabelTipo"), QStringLiteral("Tipo:"),
                                   QRectF(1, 0.5, 10, 4.5), f8b));
    // The type, error and solution are the import's own texts: they follow the language.
    reports::Elemento tipo = reports::campo(QStringLiteral("ppDBTextTipo"), QStringLiteral("TIPO"),
                                            QRectF(11, 0.5, w - 12, 4.5), f8b);
    tipo.traduz = true;
    grupo.adiciona(tipo);
    relatorio.adiciona(grupo);

    Banda detalhe;
    detalhe.tipo = TipoBanda::Detalhe;
    detalhe.nome = QStringLiteral("ppDetailBand1");
    detalhe.altura = 3.5;
    // The error text ends at 92.3 mm and the solution starts at 98.4, a gap of 6.1 mm; the
    // solution ends at 98.4 + 96.8 = 195.2, inside the 197.3 mm of usable width.
    const Qt::Alignment justificado = Qt::AlignJustify | Qt::AlignTop;
    reports::Elemento erro = reports::campo(QStringLiteral("ppDBMemoErro"), QStringLiteral("ERRO"),
                                            QRectF(0, 0.3, 92.3, 3), Fonte::de(6), justificado);
    erro.quebra = true;
    erro.traduz = true;
    detalhe.adiciona(erro);
    reports::Elemento solucao =
        reports::campo(QStringLiteral("ppDBMemoSolucao"), QStringLiteral("SOLUCAO"),
                       QRectF(kColunaSolucao, 0.3, 96.8, 3), Fonte::de(6), justificado);
    solucao.quebra = true;
    solucao.traduz = true;
    detalhe.adiciona(solucao);
    relatorio.adiciona(detalhe);

    Banda resumo;
    resumo.tipo = TipoBanda::Resumo;
    resumo.nome = QStringLiteral("ppSummaryBand1");
    resumo.altura = 7;
    // Created without text; RB_InconsistenciasBeforePrint writes the count here.
    resumo.adiciona(
        reports::rotulo(QStringLiteral("ppLabelQuantidade"), QString(), QRectF(0, 1.5, w, 5), f8b));
    relatorio.adiciona(resumo);

    Banda rodape;
    rodape.tipo = TipoBanda::RodapePagina;
    rodape.nome = QStringLiteral("ppFooterBand1");
    rodape.altura = 7;
    rodape.adiciona(reports::linha(QStringLiteral("ppLineRodape"), 0.5, w));
    rodape.adiciona(reports::rotulo(QStringLiteral("ppLabelUsuario"), QStringLiteral("Usuário:"),
                                    QRectF(0, 1.5, 14, 5), f8));
    rodape.adiciona(reports::rotulo(QStringLiteral("ppUsuarioNome"), QString(), QRectF(14, 1.5, 70, 5), f8));
    rodape.adiciona(reports::sistema(QStringLiteral("ppSystemVariableEmissao"), Sistema::DataHora,
                                     QRectF(w - 50, 1.5, 50, 5), f8, Qt::AlignRight | Qt::AlignVCenter,
                                     QStringLiteral("Emissão: "), QStringLiteral("dd/MM/yyyy HH:mm")));
    relatorio.adiciona(rodape);

    usuario = [] { return module::UsuarioBanco(); };
    // The hook captures this, so the object must stay where it was built; the class is not
    // copyable.
    relatorio.antesDeImprimir = [this](reports::Relatorio&) { RB_InconsistenciasBeforePrint(); };
}

// Runs before each print, so both texts follow the query and the user as they are then. An unset
// usuario leaves the name empty.
void InconsistenciasImportacao::RB_InconsistenciasBeforePrint() {
    relatorio.elemento(QStringLiteral("ppUsuarioNome"))->texto = usuario ? usuario() : QString();
    // The count of ERRO values, read without moving the query.
    int quantidade = 0;
    // A closed query gives 0 without being asked for its fields.
    if (q_.active()) {
        // The column index is looked up once and reused for each record; records are numbered from
        // 1 to recordCount. Of three records, one with a null ERRO, the count is 2.
        const int erro = q_.fieldByName(QStringLiteral("ERRO")).index();
        for (int r = 1, n = q_.recordCount(); r <= n; ++r)
            if (!q_.recordValue(r, erro).isNull()) ++quantidade;
    }
    relatorio.elemento(QStringLiteral("ppLabelQuantidade"))->texto =
        QStringLiteral("Número de inconsistências encontradas: ") + QString::number(quantidade);
}

// The report is a local declared before the preview and destroyed after it, so the preview never
// outlives the report it shows.
void mostraInconsistenciasImportacao(QWidget* dono, dataset::Query& Q_Inconsistencias) {
    InconsistenciasImportacao rb(Q_Inconsistencias);
    auto* f = new reports::TF_Preview(dono);
    try {
        f->Execute(rb.relatorio);
    } catch (...) {
        // Execute may throw; the preview is freed before the exception goes on to the caller.
        delete f;
        throw;
    }
    delete f;
}

} // namespace vorta::extrato
