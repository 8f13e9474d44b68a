// The statements of the statement item rules, kept beside them so that the rules, the form and the
// tests send the same texts.
#pragma once

#include <QString>
#include <QStringList>

namespace vorta::extrato::sql {

// The settings of a bank history code (:codigo_historico_bancario).
QString verificaHistorico();
// The accounting account of a commitment for the company or its branches (:codigo_empenho,
// :codigo_empresa), with its cost-object counts.
QStringList contaContabil();
QString especieDoHistorico();
QString empenho();
// The cost object of an item for its commitment: without the unified chart through the commitment's
// cost objects, under it through the account's.
QString objetoCustoEmpenho();
QString objetoCustoUnificado();
QString objetoCustoRateio();
QString empenhoDaEmpresa();
QString cliente();

} // namespace vorta::extrato::sql
