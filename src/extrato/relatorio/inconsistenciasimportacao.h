// RB_Inconsistencias: the inconsistency report of a staged import, over the import dialog's
// Q_Inconsistencias (ERRO, SOLUCAO, TIPO), one group per type. A4 portrait, 6.35 mm margins.
// Exports InconsistenciasImportacao and mostraInconsistenciasImportacao.
#pragma once

#include "reports/relatorio.h"

#include <functional>

class QWidget;

namespace vorta::dataset {
class Query;
}

namespace vorta::extrato {

class InconsistenciasImportacao {
public:
    explicit InconsistenciasImportacao(dataset::Query& Q_Inconsistencias);
    InconsistenciasImportacao(const InconsistenciasImportacao&) = delete;
    InconsistenciasImportacao& operator=(const InconsistenciasImportacao&) = delete;

    reports::Relatorio relatorio;
    // The footer's user (UsuarioBanco unless replaced).
    std::function<QString()> usuario;
    // The user label and the count of the summary.
    void RB_InconsistenciasBeforePrint();

private:
    dataset::Query& q_;
};

// Lays the report out over the query and shows it in the preview (modal, freed afterwards).
void mostraInconsistenciasImportacao(QWidget* dono, dataset::Query& Q_Inconsistencias);

} // namespace vorta::extrato
