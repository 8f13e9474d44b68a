// GraficoSaldo: the statement browse's chart of the account's daily balance, a chart view that
// shows the chart of the days it is given (extrato/relatorio/graficosaldo.h) and keeps them.
// Exports GraficoSaldo.
#pragma once

#include "extrato/grafico/saldodiario.h"

#include <QChartView>

namespace vorta::extrato {

class GraficoSaldo : public QChartView {
    Q_OBJECT
public:
    explicit GraficoSaldo(QWidget* parent = nullptr);

    // Replaces the chart by one of these days.
    void mostra(const SaldoDiario& s);
    // The days shown.
    const SaldoDiario& serie() const { return serie_; }

private:
    SaldoDiario serie_;
};

} // namespace vorta::extrato
