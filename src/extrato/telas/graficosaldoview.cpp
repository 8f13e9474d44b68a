// The statement browse's chart of the daily balance.
#include "graficosaldoview.h"

#include "extrato/relatorio/graficosaldo.h"
#include "widgets/translation.h"

namespace vorta::extrato {

GraficoSaldo::GraficoSaldo(QWidget* parent) : QChartView(parent) {
    setRenderHint(QPainter::Antialiasing);
    setMinimumHeight(170);
    mostra(SaldoDiario());
    // The chart's texts are made in the language of the moment: a new language makes them again.
    if (widgets::LangDispatcher* d = widgets::LangDispatcher::find())
        connect(d, &widgets::LangDispatcher::languageChanged, this, [this] { mostra(serie_); });
}

void GraficoSaldo::mostra(const SaldoDiario& s) {
    serie_ = s;
    QChart* anterior = chart();
    setChart(criaGraficoSaldo(s, true));
    delete anterior; // the view gives the old chart back to its caller
}

} // namespace vorta::extrato
