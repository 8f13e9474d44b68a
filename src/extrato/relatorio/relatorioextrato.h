// The statement reports of the statement browse: the listing of the account's statements
// (ppReport1, over the statement list and the account row; on request with the chart of the
// account's daily balance as its first page) and the conference report of one
// statement's items (ppReportConferencia). Both read the browse's queries as they stand and never
// move their current records. Exports ListagemExtrato, ConferenciaExtrato, CabecalhoConferencia
// and RelatoriosExtrato.
#pragma once

#include "extrato/grafico/saldodiario.h"
#include "reports/relatorio.h"

#include <functional>

namespace vorta::dataset {
class Query;
}

namespace vorta::extrato {

// ppReport1 (A4 landscape, 6.35 mm margins).
class ListagemExtrato {
public:
    ListagemExtrato(dataset::Query& MainTable, dataset::Query& Q_Conta);
    ListagemExtrato(const ListagemExtrato&) = delete;
    ListagemExtrato& operator=(const ListagemExtrato&) = delete;

    reports::Relatorio relatorio;
    // The footer's user line: "Usuário: " and the database user; with the chart, its days.
    void ppReport1BeforePrint();
    // Where the user's name comes from (UsuarioBanco unless replaced).
    std::function<QString()> usuario;

    // The chart of the daily balance as the first page (ppTitleBandGrafico); off unless asked for.
    void incluiGrafico(bool sim);
    bool comGrafico() const;
    // The days the chart draws; by default those of the account and period MainTable was opened
    // for, read again at every layout.
    std::function<SaldoDiario()> saldoDiario;
    // The days of the last layout with the chart.
    const SaldoDiario& serie() const { return serie_; }

private:
    SaldoDiario serie_;
};

// The days of the account and period the statement list query was opened for (its parameters), with
// no filter (read from its rows when it has none, else from the list read again); none when the query
// has no account.
SaldoDiario saldoDaLista(dataset::Query& MainTable);

// The header block of the conference report, as the browse shows the statement.
struct CabecalhoConferencia {
    QString empresa;       // "(NN) NAME" of the chosen company
    QString data;          // the statement's day
    QString contaCorrente; // NUMERO_CONTA - DIGITO
    QString banco;         // code - name
    QString agencia;       // code - name
    QString situacao;      // DESCRICAO_SITUACAO
};

// The header of the statement on which the list's cursor stands, with the bank and branch texts
// of the browse's labels.
CabecalhoConferencia cabecalhoDaLista(const dataset::Query& MainTable, const QString& razaoSocial,
                                      const QString& banco, const QString& bancoDescricao,
                                      const QString& agencia, const QString& agenciaDescricao);

// ppReportConferencia (A4 landscape, 6.35 mm margins).
class ConferenciaExtrato {
public:
    explicit ConferenciaExtrato(dataset::Query& Q_ExtratoBancario);
    ConferenciaExtrato(const ConferenciaExtrato&) = delete;
    ConferenciaExtrato& operator=(const ConferenciaExtrato&) = delete;

    reports::Relatorio relatorio;
    // Read before every print.
    std::function<CabecalhoConferencia()> cabecalho;
    std::function<QString()> usuario;
    // The logo the first time only; then the header values and the user.
    void ppReportConferenciaBeforePrint();
    bool logotipoCarregado() const { return logotipoCarregado_; }

private:
    bool logotipoCarregado_ = false;
};

// The report components the statement browse owns, over its three queries. The logo of the
// conference report is read once in the life of this object.
class RelatoriosExtrato {
public:
    RelatoriosExtrato(dataset::Query& MainTable, dataset::Query& Q_Conta, dataset::Query& Q_ExtratoBancario,
                      std::function<CabecalhoConferencia()> cabecalho);

    dataset::Query& MainTable;
    dataset::Query& Q_Conta;
    dataset::Query& Q_ExtratoBancario;
    ListagemExtrato ppReport1;
    ConferenciaExtrato ppReportConferencia;

    // Binds id_extrato_bancario to the statement of the list's current row (the browse sets it as
    // Q_ExtratoBancario's beforeOpen; the print choice binds it too).
    void Q_ExtratoBancarioBeforeOpen(dataset::Query& q);
    // Reopens Q_Conta for the account (a null account is the error of reading it as a number).
    void abreConta(const QVariant& SequencialContaCorrente);
    // Reopens Q_ExtratoBancario for the list's current row.
    void abreItens();
};

} // namespace vorta::extrato
