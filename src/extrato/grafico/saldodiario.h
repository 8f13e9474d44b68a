// The account's daily closing balance over a period, as the statement chart draws it: one entry per
// calendar day, the balance of the day's last statement where the account has one (the balance the
// server computes for the statement list), none where it has no statement (a gap in the line, never
// a zero), and whether the day's statements are all reconciled. Widget-free, shared by the browse's
// chart, the printed listing and vorta-extrato. Exports ExtratoComSaldo, DiaSaldo, SaldoDiario,
// calculaSaldoDiario and leSaldoDiario.
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace vorta::dataset {
class Database;
class Query;
} // namespace vorta::dataset

namespace vorta::extrato {

// One statement of the list with the balance at its end.
struct ExtratoComSaldo {
    QDate dia;
    qint64 id = 0;
    QString situacao; // "A", "D", "C"
    qint64 saldo = 0; // cents
};

struct DiaSaldo {
    QDate dia;
    int extratos = 0;            // statements of the day; 0: a gap
    std::optional<qint64> saldo; // cents at the end of the day's last statement
    bool conciliado = false;     // every statement of the day is reconciled

    bool temExtrato() const { return extratos > 0; }
    double valor() const { return saldo ? double(*saldo) / 100.0 : 0.0; }
};

struct SaldoDiario {
    QDate de;
    QDate ate;
    QList<DiaSaldo> dias; // every day from de to ate

    // The runs of consecutive days with statements: the pieces of the broken line.
    QList<QList<DiaSaldo>> trechos() const;
    int diasComExtrato() const;
    int diasConciliados() const;
    std::optional<qint64> minimo() const;
    std::optional<qint64> maximo() const;
    // The closing balance of the period's last day with a statement.
    std::optional<qint64> ultimo() const;
};

// The days of [de, ate] from the statements (any order); statements outside the period are left
// out. An empty period (de after ate) has no days.
SaldoDiario calculaSaldoDiario(QList<ExtratoComSaldo> extratos, const QDate& de, const QDate& ate);

// The days from the rows of an open statement list (fields ID_EXTRATO_BANCARIO, DATA_MOVIMENTO,
// SITUACAO, SALDO), read without moving its current record.
SaldoDiario saldoDaConsulta(const dataset::Query& lista, const QDate& de, const QDate& ate);

// Opens the statement list texto (parameters SEQUENCIAL_CONTA_CORRENTE, DATA_INICIAL, DATA_FINAL;
// fields ID_EXTRATO_BANCARIO, DATA_MOVIMENTO, SITUACAO, SALDO) for the account and period, with no
// filter, and computes the days from its rows.
SaldoDiario leSaldoDiario(dataset::Database& db, const QStringList& texto, double conta, const QDate& de,
                          const QDate& ate);

} // namespace vorta::extrato
