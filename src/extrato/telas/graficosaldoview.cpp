// The statement browse's chart of the daily balance.
#include "graficosaldoview.h"

#include "extrato/relatorio/graficosaldo.h"

namespace vorta::extrato {

GraficoSaldo::GraficoSaldo(QWidget* parent) : QChartView(parent) {
    setRenderHint(QPainter::Antialiasing);
    setMinimumHeight(170);
    mostra(SaldoDiario());
}

void GraficoSaldo::mostra(const SaldoDiario& s) {
    serie_ = s;
    QChart* anterior = chart();
    setChart(criaGraficoSaldo(s, true));
    delete anterior; // the view gives the old chart back to its caller
}

} // namespace vorta::extrato
