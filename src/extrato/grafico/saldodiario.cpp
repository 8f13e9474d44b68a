// The account's daily closing balance over a period.
#include "saldodiario.h"

#include "dataset/field.h"
#include "dataset/query.h"

#include <algorithm>
#include <cmath>

namespace vorta::extrato {

// Walks the days once, keeping a flag for whether a run is open. Days with statements on the 1st,
// 2nd and 4th give two runs, one of two days and one of a single day; without any statements the
// list is empty.
QList<QList<DiaSaldo>> SaldoDiario::trechos() const {
    QList<QList<DiaSaldo>> r;
    bool aberto = false;
    for (const DiaSaldo& d : dias) {
        if (!d.temExtrato()) {
            aberto = false;
            continue;
        }
        // A closed run gets its new list here, which also guarantees that last() below has a list
        // to work on.
        if (!aberto) r.append(QList<DiaSaldo>());
        r.last().append(d);
        aberto = true;
    }
    return r;
}

int SaldoDiario::diasComExtrato() const {
    return int(std::count_if(dias.begin(), dias.end(), [](const DiaSaldo& d) { return d.temExtrato(); }));
}

int SaldoDiario::diasConciliados() const {
    return int(std::count_if(dias.begin(), dias.end(), [](const DiaSaldo& d) { return d.conciliado; }));
}

// Days without a balance are skipped rather than read as zero, so a gap cannot become the minimum.
// The result is empty when no day has a balance.
std::optional<qint64> SaldoDiario::minimo() const {
    std::optional<qint64> m;
    for (const DiaSaldo& d : dias)
        if (d.saldo && (!m || *d.saldo < *m)) m = d.saldo;
    return m;
}

std::optional<qint64> SaldoDiario::maximo() const {
    std::optional<qint64> m;
    for (const DiaSaldo& d : dias)
        if (d.saldo && (!m || *d.saldo > *m)) m = d.saldo;
    return m;
}

// Searches from the end, so gaps after the last statement are passed over.
std::optional<qint64> SaldoDiario::ultimo() const {
    for (auto it = dias.rbegin(); it != dias.rend(); ++it)
        if (it->saldo) return it->saldo;
    return std::nullopt;
}

// The list is taken by value because it is sorted here. The days are laid out first, as gaps, and
// the statements are then written over them.
SaldoDiario calculaSaldoDiario(QList<ExtratoComSaldo> extratos, const QDate& de, const QDate& ate) {
    SaldoDiario s;
    s.de = de;
    s.ate = ate;
    // The result still carries the dates asked for, with an empty list of days.
    if (!de.isValid() || !ate.isValid() || de > ate) return s;
    // The day's closing balance is that of its last statement, in the list's order (day, then key).
    std::sort(extratos.begin(), extratos.end(), [](const ExtratoComSaldo& a, const ExtratoComSaldo& b) {
        // The key breaks the tie within a day. The loop below depends on this order, because the
        // last statement written to a day decides its balance.
        return a.dia != b.dia ? a.dia < b.dia : a.id < b.id;
    });
    // Both ends count: from the 1st to the 31st is a distance of 30 and makes 31 days.
    s.dias.reserve(de.daysTo(ate) + 1);
    for (QDate d = de; d <= ate; d = d.addDays(1)) {
        DiaSaldo x;
        x.dia = d;
        s.dias.append(x);
    }
    for (const ExtratoComSaldo& e : extratos) {
        // This test keeps the index below in range; a date outside the period would point outside
        // the list.
        if (!e.dia.isValid() || e.dia < de || e.dia > ate) continue;
        // There is one entry per calendar day, so the distance from de is the position: with de on
        // the 1st, the 5th is at index 4.
        DiaSaldo& d = s.dias[de.daysTo(e.dia)];
        // The day's first statement sets the flag and later ones can just lower it: situations C,
        // A, C give true, false, false. It has to run before the counter goes up, since a count of
        // 0 is what marks the first statement.
        d.conciliado = (d.extratos == 0 || d.conciliado) && e.situacao == QLatin1String("C");
        ++d.extratos;
        d.saldo = e.saldo;
    }
    return s;
}

// Takes the field positions once and reads the rows by number from 1. The time of DATA_MOVIMENTO
// is dropped, so that statements of the same day fall together.
SaldoDiario saldoDaConsulta(const dataset::Query& q, const QDate& de, const QDate& ate) {
    const int fDia = q.fieldByName(QStringLiteral("DATA_MOVIMENTO")).index();
    const int fId = q.fieldByName(QStringLiteral("ID_EXTRATO_BANCARIO")).index();
    const int fSituacao = q.fieldByName(QStringLiteral("SITUACAO")).index();
    const int fSaldo = q.fieldByName(QStringLiteral("SALDO")).index();
    QList<ExtratoComSaldo> extratos;
    const int n = q.recordCount();
    extratos.reserve(n);
    for (int r = 1; r <= n; ++r) {
        ExtratoComSaldo e;
        e.dia = q.recordValue(r, fDia).toDateTime().date();
        e.id = q.recordValue(r, fId).toInt();
        e.situacao = q.recordValue(r, fSituacao).toString();
        // The server's balance is exact to the cent; a double may carry it a hair off.
        e.saldo = std::llround(q.recordValue(r, fSaldo).toDouble() * 100.0);
        extratos.append(e);
    }
    return calculaSaldoDiario(std::move(extratos), de, ate);
}

// The query lives just for this call; the returned days hold their own values and do not depend on
// it.
SaldoDiario leSaldoDiario(dataset::Database& db, const QStringList& texto, double conta, const QDate& de,
                          const QDate& ate) {
    dataset::Query q(QStringLiteral("Q_SaldoDiario"), &db);
    q.sql().setLines(texto);
    q.paramByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).setAsFloat(conta);
    q.paramByName(QStringLiteral("DATA_INICIAL")).setAsDate(de);
    q.paramByName(QStringLiteral("DATA_FINAL")).setAsDate(ate);
    q.open();
    return saldoDaConsulta(q, de, ate);
}

} // namespace vorta::extrato
