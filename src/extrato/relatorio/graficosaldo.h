// The chart of the account's daily closing balance (Qt Charts), the same for the statement browse,
// the printed listing and vorta-extrato: one line per run of days with statements (a day without a
// statement breaks the line), a point on every such day, green and larger on a reconciled day.
// Exports criaGraficoSaldo, desenhaGraficoSaldo and resumoSaldoDiario.
#pragma once

#include "extrato/grafico/saldodiario.h"

#include <QRectF>
#include <QString>

class QChart;
class QPainter;

namespace vorta::extrato {

// A new chart of the days (the caller owns it); its texts in the forms' language. Compact (the
// screen's, under the list): no title, the legend at the right, so the plot keeps the height.
QChart* criaGraficoSaldo(const SaldoDiario& s, bool compacto = false);

// Draws the chart into area (device pixels, pxPorMm to the millimetre) as it would look at that size
// on paper: the chart is laid out at the screen's scale and scaled into the area.
void desenhaGraficoSaldo(QPainter& p, const QRectF& area, double pxPorMm, const SaldoDiario& s);

// The line that sums the chart up, in Portuguese (the forms translate it): days with a statement,
// reconciled days, days without a statement and the last closing balance.
QString resumoSaldoDiario(const SaldoDiario& s);

} // namespace vorta::extrato
