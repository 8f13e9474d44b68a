// Balances that prove a statement whole: what a file says of the account's balance, the account's
// last known closing balance before a day, the notes an import gives when the two disagree or days
// are left without a statement, and the write of the balances beside the statements an import made.
// Exports SaldoArquivo, SaldoAnterior, saldoAnterior, diasUteisEntre, anotaSaldos and gravaSaldos.
#pragma once

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>

#include <functional>
#include <optional>

namespace vorta::dataset {
class Database;
}

namespace vorta::extrato {

class SessaoImportacao;
struct ExtratoGravado;

// What the file read by the last import says of the balance, in cents. The routines fill it; the
// notes and the write read it.
struct SaldoArquivo {
    // The file gives a balance: its closing one (OFX LEDGERBAL, the Febraban batch trailer's) or,
    // in the TXT layout, its opening one, from which the closing one is summed.
    bool informado = false;
    // The closing balance is the file's own (not summed from an opening balance).
    bool doArquivo = false;
    qint64 saldoFinal = 0;
    QDate dataSaldo;                  // DTASOF or the trailer's date; null when the file gives none
    std::optional<qint64> disponivel; // OFX AVAILBAL
    QString formato;                  // ofx, febraban, febraban237, febraban637 or txt
    // Credits less debits of every movement of the file, by day, whatever period is imported.
    QMap<QDate, qint64> liquidoDoDia;

    void soma(const QDate& dia, qint64 centavos) { liquidoDoDia[dia] += centavos; }
    // The balance at the end of the day: the closing balance less the movements of later days.
    qint64 saldoAoFimDe(const QDate& dia) const;
    // The balance before the day's first movement.
    qint64 saldoAntesDe(const QDate& dia) const { return saldoAoFimDe(dia.addDays(-1)); }
    // The file's last day with movements.
    QDate ultimoDia() const { return liquidoDoDia.isEmpty() ? QDate() : liquidoDoDia.lastKey(); }
};

// The account before a day: its last statement (null when none), the last day a statement or the
// balance date of the file behind it covers, and its closing balance when known. A balance is
// known from the latest imported statement with a kept balance, plus the items (credits less
// debits, by their movement type) of every statement after it; an account without one has no
// known balance (its statements entered by hand start from nothing).
struct SaldoAnterior {
    QDate ultimoExtrato;
    QDate ultimoDiaCoberto;
    std::optional<qint64> saldo;
};
SaldoAnterior saldoAnterior(dataset::Database& db, double conta, const QDate& dia);

// Monday to Friday days from de to ate, both included (holidays count: no calendar is kept).
int diasUteisEntre(const QDate& de, const QDate& ate);

// After the staging: the "saldo" note when the file's opening balance before primeiroDia differs
// from the account's last known closing balance, and the "lacuna" note when business days between
// the last statement and primeiroDia have none. Nothing on an account's first import.
void anotaSaldos(SessaoImportacao& dialogo, const QDate& primeiroDia);

// Inside the write's transaction: each statement the write made or filled gets the balance the
// file gives for the end of its day. Nothing when the file gives no balance. depois runs after each
// statement sent ("ApagaSaldo", "GravaSaldo"), as the write's own hook.
void gravaSaldos(SessaoImportacao& dialogo, const QList<ExtratoGravado>& gravados,
                 const std::function<void(const QString&)>& depois = {});

} // namespace vorta::extrato
