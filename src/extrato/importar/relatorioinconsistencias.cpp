// The inconsistency report's contents (see relatorioinconsistencias.h).
#include "extrato/importar/relatorioinconsistencias.h"

#include "dataset/query.h"

namespace vorta::extrato {

QString RelatorioInconsistencias::textoQuantidade() const {
    return QStringLiteral("Número de inconsistências encontradas: ") + QString::number(quantidade);
}

QString RelatorioInconsistencias::textoEmissao() const {
    return emissao.toString(QStringLiteral("dd/MM/yyyy HH:mm"));
}

RelatorioInconsistencias montaRelatorioInconsistencias(dataset::Query& q, const QString& usuario,
                                                       const QDateTime& emissao) {
    RelatorioInconsistencias r;
    r.usuario = usuario;
    r.emissao = emissao;
    // A query that is not open gives a report with its user and time but no groups and a count of
    // 0.
    if (!q.active()) return r;
    dataset::Field& erro = q.fieldByName(QStringLiteral("ERRO"));
    dataset::Field& solucao = q.fieldByName(QStringLiteral("SOLUCAO"));
    dataset::Field& tipo = q.fieldByName(QStringLiteral("TIPO"));
    for (q.first(); !q.eof(); q.next()) {
        const QString t = tipo.asString();
        // Only the last group is compared, so the rows must arrive sorted by type. Banco, Banco,
        // Conta gives two groups, while Banco, Conta, Banco would give three.
        if (r.grupos.isEmpty() || r.grupos.last().tipo != t) r.grupos.append({t, {}});
        r.grupos.last().linhas.append({erro.asString(), solucao.asString()});
        // A row without an error text is still listed in its group but not counted, so the total
        // can be lower than the number of lines.
        if (!erro.isNull()) ++r.quantidade;
    }
    q.first();
    return r;
}

} // namespace vorta::extrato
