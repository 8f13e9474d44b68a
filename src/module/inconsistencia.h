// TF_ProcessarContabilizacaoInconsistencia: the accounting inconsistencies the server recorded
// after an online accounting failure, in a grid with a row count, and their printed report
// (Relatorio: company and period lines, one row per inconsistency with the whole error text).
#pragma once

#include "framework/forms5.h"

#include "dataset/query.h"
#include "reports/relatorio.h"

namespace vorta::widgets {
class DataSource;
class DBGrid;
class SpeedButton;
} // namespace vorta::widgets

class QLabel;

namespace vorta::module {

class TF_ProcessarContabilizacaoInconsistencia : public framework::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget* parent = nullptr);
    ~TF_ProcessarContabilizacaoInconsistencia() override;

    dataset::Query Q_Inconsistencia{QStringLiteral("Q_Inconsistencia")};
    widgets::DataSource* DS_Inconsistencia;
    widgets::DBGrid* cxGrid1;
    QFrame* Separador;
    widgets::SpeedButton* B_Imprime;
    QLabel* L_Total;
    // The report over Q_Inconsistencia.
    reports::Relatorio Relatorio;
    QString sEmpresaContabil;
    QString sPeriodoContabil;

    void B_ImprimeClick();
    void RelatorioBeforePrint();

protected:
    void FormCreate() override;

private:
    void criaRelatorio();
    void atualizaTotal();
};

} // namespace vorta::module
