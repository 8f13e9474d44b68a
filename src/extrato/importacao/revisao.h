// What the review shows, read out of a ProcessamentoExtrato as plain values (for the tool's output
// and the tests), and the correction of one history text across the staged days as a user makes
// it in the review's grid.
// Exports MovimentoRevisao, DiaRevisao, InconsistenciaRevisao, ResumoRevisao, coletaRevisao and
// corrigeHistorico.
#pragma once

#include "extrato/importacao/regras.h"
#include "extrato/importacao/sugestao.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace vorta::extrato {

class ProcessamentoExtrato;

struct MovimentoRevisao {
    QString historico;
    QString documento;
    QString tipo; // "C" or "D"
    qint64 valorCentavos = 0;
    QString inconsistencia;                // "E", "I" or "N"
    std::optional<RegraMovimento> regra;   // the rule that classified it, if any
    std::optional<SugestaoRegra> sugestao; // without a rule: the nearest rule of its bank, if any
};

struct DiaRevisao {
    QDate dia;
    QList<MovimentoRevisao> movimentos;
};

struct InconsistenciaRevisao {
    QString tipo; // as the report names it ("Histórico", "Conta", ...)
    QString erro;
    QString solucao;
};

struct ResumoRevisao {
    QList<NotaImportacao> notas;
    QList<DiaRevisao> dias;
    QList<InconsistenciaRevisao> inconsistencias;
    qint64 lancamentos = 0;
    qint64 debitoCentavos = 0;
    qint64 creditoCentavos = 0;
};

// Walks every tab; leaves the first day open.
ResumoRevisao coletaRevisao(ProcessamentoExtrato& p);

// Overwrites the history of every staged movement whose history is exactly antigo with novo, day
// by day, saving each day's changes with the correction button (which checks everything again).
// Returns the number of movements changed; 0 when none had that history. Stops early, returning
// what was changed so far, when a check is refused over reconciled days. The grid is read-only
// without inconsistencies: then nothing is changed and -1 is returned.
int corrigeHistorico(ProcessamentoExtrato& p, const QString& antigo, const QString& novo);

} // namespace vorta::extrato
