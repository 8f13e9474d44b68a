// The statements the statement browse and its detail form send, kept in one place: the statement
// list's update statements, the account checks and search, the server blocks, and the items' list,
// update statements and look-up lists. The item rules' checks are theirs (extrato/itens/sqlitem.h);
// the company list, the account row, the statement list and the items of the conference report are
// the reports' texts (extrato/relatorio).
#pragma once

#include <QString>
#include <QStringList>

namespace vorta::extrato::sql {

// ---- browse --------------------------------------------------------------------------------
QStringList insereExtrato();
QStringList alteraExtrato();
QStringList excluiExtrato();
// The account search of the company; numeroDuplicado (when not null) restricts it to that number,
// written as a quoted literal.
QString pesquisaConta(qint64 empresa, const QString& numeroDuplicado = QString());
QString excluiExtratoImportado();
QString desfazConciliacao();

// ---- items ---------------------------------------------------------------------------------
QStringList itens();
QStringList insereItem();
QStringList alteraItem();
QStringList excluiItem();

QString pesquisaHistorico();
QString pesquisaEspecie();
QString pesquisaEmpenho(bool unificado, qint64 empresa);
// Cost objects: all active ones, or (commitment given, without the unified chart) the commitment's;
// rateio > 0 restricts them to the apportionment of that account.
// empenho 0: no commitment.
QString pesquisaObjetoCusto(bool unificado, qint64 empenho, qint64 contaRateio);
QString pesquisaCliente();

// The account's imported statements, not reconciled, that hold the same file as :id_extrato_bancario
// (itself included), by day: ID_EXTRATO_BANCARIO, DATA_MOVIMENTO.
QString extratosDoMesmoArquivo();
// One block that removes the imported statements :id_1 to :id_<n> with their items and commits:
// all of them or, when the server refuses one, none.
QString excluiExtratosImportados(int n);

} // namespace vorta::extrato::sql
