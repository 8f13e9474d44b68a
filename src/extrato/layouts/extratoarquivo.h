// What the fixed-width statement readers (Febraban 240 and TXT 200) give: the opening balance,
// the totals and one movement per detail record, each field as its columns say.
// Exports MovimentoArquivo and ExtratoArquivo.
#pragma once

#include "extrato/ofx/decimaltext.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace vorta::extrato {

struct MovimentoArquivo {
    qint64 linha = 0;
    Decimal banco;
    Decimal agencia;
    QString digitoAgencia;
    Decimal conta;
    QString digitoConta;
    std::optional<Decimal> categoria; // TXT only
    QDate data;
    Amount valor;
    QString tipo;      // "C" or "D" (Febraban: as the file writes it)
    QString historico; // Febraban: upper case; TXT: as written
    QString documento; // untrimmed, as the columns hold it
};

struct ExtratoArquivo {
    QString layout;  // febraban, febraban237, febraban637 or txt
    QString charset; // "windows-1252" or "utf-8", as the bytes are
    bool naoAscii = false;
    Amount saldoInicial;
    bool saldoInicialInformado = false; // a balance record or batch header was read
    // The closing balance the file states, with its date: Febraban, the last batch trailer's
    // (columns 143 to 169); the TXT layout has none. A trailer with those columns blank or not
    // digits states none.
    bool saldoFinalInformado = false;
    Amount saldoFinal;
    QDate dataSaldoFinal;
    Amount totalDebitos;
    Amount totalCreditos;
    // Febraban: the totals of every batch trailer summed, to hold against the details.
    int lotes = 0;
    Amount debitosDosLotes;
    Amount creditosDosLotes;
    std::vector<MovimentoArquivo> movimentos;
};

} // namespace vorta::extrato
