// The statement texts of the statement browse that its reports read, line by line as they are
// sent: the statement list (MainTable), the account row (Q_Conta), one statement's items
// (Q_ExtratoBancario) and the company list (Q_Empresa). Widget-free, so that the browse screen and
// vorta-extrato share them. Exports the texto* functions.
#pragma once

#include "exportacao/exportacao.h"

#include <QList>
#include <QStringList>

namespace vorta::extrato {

// Parameters DATA_INICIAL, DATA_FINAL (dates) and SEQUENCIAL_CONTA_CORRENTE (number); carries the
// WHERE and ORDER BY markers of the browse.
QStringList textoListaExtratos();
// The same list with, per statement, SALDO (the account's balance at the end of that statement: its
// credits less its debits of every statement up to it, the period's earlier ones included) and, on
// every row, the totals of the rows listed (TOTAL_DEBITO_PERIODO, TOTAL_CREDITO_PERIODO and
// TOTAL_LIQUIDO_PERIODO, credit less debit); the browse's markers stay outermost, over every column,
// so that a filter may name any of them and leaves the period's totals as they are.
QStringList textoListaExtratosComSaldo();
// Parameter sequencial_conta_corrente (number); an inactive account gives no row.
QStringList textoContaCorrente();
// Parameter id_extrato_bancario (number).
QStringList textoItensExtrato();
// The companies the user may choose (RAZAO_SOCIAL is "(NN) NAME").
QStringList textoEmpresas();

// A column of the statement list as the browse's grid shows it and its export writes it.
struct ColunaLista {
    QString campo;
    QString titulo;
    int largura;
    bool direita = false;
    int casas = -1; // amounts: 2, shown as "###,###,##0.00"
};
QList<ColunaLista> colunasListaExtratos();
QList<exportacao::Campo> camposListaExtratos();
// The items of one statement in the conference report's columns.
QList<exportacao::Campo> camposConferencia();

} // namespace vorta::extrato
