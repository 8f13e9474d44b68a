// Statement texts of the statement import: the classification query over the staging table, the blocks
// that empty and fill the staging tables for each layout, and the shared steps of the check pass.
#pragma once

#include "corpus.h"

namespace corpus {

// The classification of the staged movements against the history rules and the account register.
QString classificacao();

enum class Layout { Febraban, Bradesco, Sofisa, Txt, Ofx };
// Empties both staging tables.
QString limpaStaging(Layout l);
// Stages one movement (parameters banco, agencia, digito_agencia, conta, digito_conta, data_lancamento,
// valor, tipo, historico, numero_documento, saldo_inicial, total_debito, total_credito; OFX adds id).
QString insereStaging(Layout l);
// The distinct staged days, in ascending order.
QString ultimaDataImportada(Layout l);

// One staged movement's parameters for insereStaging.
struct Movimento {
    int banco;
    Value agencia;
    const char* digitoAgencia;
    double conta;
    const char* digitoConta;
    QDate data;
    double valor;
    const char* tipo;
    const char* historico;
    const char* documento;
};
Params movimento(const Movimento& m, double saldo = 0, double debito = 0, double credito = 0);
// Stages the movements through the generic layout's block.
void stage(Connection& c, const QList<Movimento>& ms);

QString gravaInconsistencia();
Params inconsistencia(const char* erro, const char* solucao, const char* tipo, Value historico,
                      const char* documento, QDate dia);
QString verificaConciliado();
QString datasConciliadas();
QString extratoDoDia();
QString inconsistencias();

} // namespace corpus
