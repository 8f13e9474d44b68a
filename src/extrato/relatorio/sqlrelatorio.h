// The statement texts of the statement browse that its reports read, line by line as they are
// sent: the statement list (MainTable), the account row (Q_Conta), one statement's items
// (Q_ExtratoBancario) and the company list (Q_Empresa). Widget-free, so that the browse screen and
// vorta-extrato share them. Exports the texto* functions.
#pragma once

#include <QStringList>

namespace vorta::extrato {

// Parameters DATA_INICIAL, DATA_FINAL (dates) and SEQUENCIAL_CONTA_CORRENTE (number); carries the
// WHERE and ORDER BY markers of the browse.
QStringList textoListaExtratos();
// Parameter sequencial_conta_corrente (number); an inactive account gives no row.
QStringList textoContaCorrente();
// Parameter id_extrato_bancario (number).
QStringList textoItensExtrato();
// The companies the user may choose (RAZAO_SOCIAL is "(NN) NAME").
QStringList textoEmpresas();

} // namespace vorta::extrato
