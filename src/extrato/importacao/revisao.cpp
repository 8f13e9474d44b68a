// Reading the review out and correcting a history across the days (see revisao.h).
#include "extrato/importacao/revisao.h"

#include "dataset/money.h"
#include "extrato/importacao/processamentoextrato.h"
#include "extrato/importacao/sessaoimportacao.h"

namespace vorta::extrato {

using dataset::Query;

ResumoRevisao coletaRevisao(ProcessamentoExtrato& p) {
    ResumoRevisao r;
    r.notas = p.dialogo().notas();
    BuscaSugestao sugestoes(p.dialogo().database());
    for (int i = 0; i < p.abas().size(); ++i) {
        // The day must be opened before its rows are walked: Q_MovimentoExtrato is one query
        // shared by all the tabs.
        p.TabControl_DataChange(i);
        DiaRevisao dia;
        dia.dia = p.abas().at(i);
        Query& m = p.Q_MovimentoExtrato;
        for (m.first(); !m.eof(); m.next()) {
            MovimentoRevisao mov;
            mov.historico = m.fieldByName(QStringLiteral("historico")).asString();
            mov.documento = m.fieldByName(QStringLiteral("numero_documento")).asString();
            mov.tipo = m.fieldByName(QStringLiteral("tipo")).asString();
            mov.valorCentavos = m.fieldByName(QStringLiteral("valor")).asCents();
            mov.inconsistencia = m.fieldByName(QStringLiteral("inconsistencia")).asString();
            // RegraDoMovimento takes no argument, so it is asked here, while the cursor still
            // stands on the row being copied.
            mov.regra = p.RegraDoMovimento();
            if (!mov.regra)
                mov.sugestao = sugestoes.sugestao(m.fieldByName(QStringLiteral("banco")).asFloat(),
                                                  mov.historico, mov.tipo);
            dia.movimentos.append(mov);
        }
        r.dias.append(dia);
    }
    if (!p.abas().isEmpty()) p.TabControl_DataChange(0);

    // Closed and opened again so that the list is read afresh rather than from an earlier opening.
    Query& inc = p.dialogo().Q_Inconsistencias;
    inc.close();
    inc.open();
    for (inc.first(); !inc.eof(); inc.next())
        r.inconsistencias.append({inc.fieldByName(QStringLiteral("tipo")).asString(),
                                  inc.fieldByName(QStringLiteral("erro")).asString(),
                                  inc.fieldByName(QStringLiteral("solucao")).asString()});

    Query& total = p.Q_Total;
    total.close();
    total.open();
    // Without a row the count and both totals keep their zero defaults.
    if (!total.isEmpty()) {
        r.lancamentos = total.fieldByName(QStringLiteral("qtde_lancamento")).asInteger();
        r.debitoCentavos = total.fieldByName(QStringLiteral("total_debito")).asCents();
        r.creditoCentavos = total.fieldByName(QStringLiteral("total_credito")).asCents();
    }
    return r;
}

int corrigeHistorico(ProcessamentoExtrato& p, const QString& antigo, const QString& novo) {
    if (!p.podeCorrigir()) return -1;
    int alterados = 0;
    for (int i = 0; i < p.abas().size(); ++i) {
        // Asked again for each day because the button pressed for the day before checked
        // everything again, which can leave the grid read-only. The days not reached then keep the
        // old text, and the count covers only the rows changed until here.
        if (!p.podeCorrigir()) break;
        p.TabControl_DataChange(i);
        Query& m = p.Q_MovimentoExtrato;
        // Each staged row is saved by its own identity, so every one of them is changed.
        int noDia = 0;
        // The walk ends past the last row, so the number of the last changed row is kept to bring
        // the cursor back to it before the button is pressed.
        int ultimo = 0;
        for (m.first(); !m.eof(); m.next()) {
            // The whole text must match, with case and spaces counting. Rows are counted even when
            // novo equals antigo.
            if (m.fieldByName(QStringLiteral("historico")).asString() != antigo) continue;
            ++alterados;
            m.edit();
            m.fieldByName(QStringLiteral("historico")).setAsString(novo);
            m.post();
            ultimo = m.recNo();
            ++noDia;
        }
        // A day without a match is left before the button, which spares it a full check that could
        // change nothing.
        if (noDia == 0) continue;
        // The button saves the row the cursor is on, as after typing in the grid.
        m.setRecNo(ultimo);
        p.btnAlterarClick();
        // The rows of the refused day are already in the count, since it grows as each row is
        // posted and not when the button succeeds.
        if (p.dialogo().recusadaPorConciliacao()) break;
    }
    return alterados;
}

} // namespace vorta::extrato
