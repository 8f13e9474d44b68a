// The import's inconsistency report as plain values: the staged inconsistencies grouped by their
// translated type, with the counts and the footer texts. The printing layer lays it out; the review
// form hands it over through a hook (mostraRelatorioInconsistencias).
// Exports LinhaInconsistencia, GrupoInconsistencias, RelatorioInconsistencias and
// montaRelatorioInconsistencias.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

namespace vorta::dataset {
class Query;
}

namespace vorta::extrato {

struct LinhaInconsistencia {
    QString erro;
    QString solucao;
};

struct GrupoInconsistencias {
    QString tipo; // "Banco", "Agência", "Conta", ...
    QList<LinhaInconsistencia> linhas;
};

struct RelatorioInconsistencias {
    QString titulo = QStringLiteral("Relatório de Inconsistências");
    QList<GrupoInconsistencias> grupos; // in the order of the query (by type)
    int quantidade = 0;                 // rows with an error text
    QString usuario;                    // the database user, for the footer
    QDateTime emissao;

    // "Número de inconsistências encontradas: 3"
    QString textoQuantidade() const;
    // "15/12/2026 10:30"
    QString textoEmissao() const;
};

// Reads the open Q_Inconsistencias (columns ERRO, SOLUCAO, TIPO) from its first row; leaves it on
// its first row.
RelatorioInconsistencias montaRelatorioInconsistencias(dataset::Query& inconsistencias,
                                                       const QString& usuario, const QDateTime& emissao);

} // namespace vorta::extrato
