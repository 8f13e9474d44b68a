// The chart of the account's daily closing balance.
#include "graficosaldo.h"

#include "dataset/format.h"
#include "widgets/translation.h"

#include <QCategoryAxis>
#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QScatterSeries>
#include <QValueAxis>

#include <cmath>

namespace vorta::extrato {

namespace {

const QColor kLinha(0x1F, 0x4E, 0x9A);
const QColor kConciliado(0x1B, 0x8A, 0x3A);
// Most labels the day axis shows: a month shows every third or fourth day.
constexpr int kMaisRotulosDias = 11;

QString tr(const char* pt) {
    return widgets::translateText(QString::fromUtf8(pt));
}

QString dinheiro(qint64 centavos) {
    return dataset::formatValue(QStringLiteral("###,###,##0.00"), dataset::Value(double(centavos) / 100.0));
}

} // namespace

QChart* criaGraficoSaldo(const SaldoDiario& s, bool compacto) {
    auto* c = new QChart;
    if (!compacto) c->setTitle(tr("Saldo diário da conta"));
    QFont f = c->titleFont();
    f.setBold(true);
    f.setPointSizeF(11);
    c->setTitleFont(f);
    c->setAnimationOptions(QChart::NoAnimation);
    c->setBackgroundRoundness(0);
    c->setDropShadowEnabled(false);
    c->setMargins(QMargins(4, 4, 4, 4));
    c->setLocalizeNumbers(true);
    c->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    c->legend()->setAlignment(compacto ? Qt::AlignRight : Qt::AlignBottom);

    // The x axis counts days from the start of the period, so that a gap is a stretch of days with
    // nothing drawn, exactly as long as it lasted.
    auto* eixoX = new QCategoryAxis;
    eixoX->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    const int n = int(s.dias.size());
    const int passo = qMax(1, int(std::ceil(double(n) / kMaisRotulosDias)));
    // Past a year the day and month alone would repeat.
    const QString formato = n > 366 ? QStringLiteral("dd/MM/yy") : QStringLiteral("dd/MM");
    for (int i = 0; i < n; i += passo)
        eixoX->append(s.dias[i].dia.toString(formato), i);
    eixoX->setRange(-0.5, qMax(0.5, n - 0.5));
    eixoX->setGridLineVisible(false);
    c->addAxis(eixoX, Qt::AlignBottom);

    auto* eixoY = new QValueAxis;
    const double menor = s.minimo() ? double(*s.minimo()) / 100.0 : 0.0;
    const double maior = s.maximo() ? double(*s.maximo()) / 100.0 : 0.0;
    const double folga = maior > menor ? (maior - menor) * 0.08 : qMax(1.0, std::abs(maior) * 0.1);
    eixoY->setRange(menor - folga, maior + folga);
    eixoY->applyNiceNumbers();
    eixoY->setLabelFormat(QStringLiteral("%.2f"));
    c->addAxis(eixoY, Qt::AlignLeft);

    const auto anexa = [&](QAbstractSeries* serie) {
        c->addSeries(serie);
        serie->attachAxis(eixoX);
        serie->attachAxis(eixoY);
    };
    QPen caneta(kLinha);
    caneta.setWidthF(2);
    bool primeira = true;
    for (const QList<DiaSaldo>& trecho : s.trechos()) {
        auto* linha = new QLineSeries;
        linha->setName(tr("Saldo"));
        linha->setPen(caneta);
        for (const DiaSaldo& d : trecho)
            linha->append(double(s.de.daysTo(d.dia)), d.valor());
        anexa(linha);
        // One entry in the legend for all the pieces of the line.
        if (!primeira)
            for (QLegendMarker* m : c->legend()->markers(linha))
                m->setVisible(false);
        primeira = false;
    }
    auto* abertos = new QScatterSeries;
    abertos->setName(tr("Dia não conciliado"));
    abertos->setMarkerSize(7);
    abertos->setColor(kLinha);
    abertos->setBorderColor(kLinha);
    auto* conciliados = new QScatterSeries;
    conciliados->setName(tr("Dia conciliado"));
    conciliados->setMarkerSize(11);
    conciliados->setColor(kConciliado);
    conciliados->setBorderColor(Qt::white);
    for (const DiaSaldo& d : s.dias)
        if (d.temExtrato())
            (d.conciliado ? conciliados : abertos)->append(double(s.de.daysTo(d.dia)), d.valor());
    anexa(abertos);
    anexa(conciliados);
    return c;
}

void desenhaGraficoSaldo(QPainter& p, const QRectF& area, double pxPorMm, const SaldoDiario& s) {
    // Laid out at the screen's 96 dots to the inch, then scaled: the texts keep their size on paper.
    const double px96PorMm = 96.0 / 25.4;
    const QSizeF logico(area.width() / pxPorMm * px96PorMm, area.height() / pxPorMm * px96PorMm);
    QGraphicsScene cena;
    QChart* c = criaGraficoSaldo(s);
    cena.addItem(c); // the scene owns it
    c->setGeometry(QRectF(QPointF(0, 0), logico));
    if (c->layout()) c->layout()->activate();
    cena.setSceneRect(QRectF(QPointF(0, 0), logico));
    p.setRenderHint(QPainter::Antialiasing);
    cena.render(&p, area, cena.sceneRect(), Qt::IgnoreAspectRatio);
}

QString resumoSaldoDiario(const SaldoDiario& s) {
    const std::optional<qint64> ultimo = s.ultimo();
    return QStringLiteral("Dias com extrato: %1   Conciliados: %2   Sem extrato: %3   Saldo final: %4")
        .arg(s.diasComExtrato())
        .arg(s.diasConciliados())
        .arg(int(s.dias.size()) - s.diasComExtrato())
        .arg(ultimo ? dinheiro(*ultimo) : QStringLiteral("-"));
}

} // namespace vorta::extrato
