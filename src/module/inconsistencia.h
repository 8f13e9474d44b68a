// TF_ProcessarContabilizacaoInconsistencia: the list of accounting inconsistencies the error form
// opens after an online accounting failure. For now a plain grid form over Q_Inconsistencia with
// its company and period lines; its printed report comes with the reports.
#pragma once

#include "widgets/form.h"

#include "dataset/query.h"

namespace vorta::widgets {
class DataSource;
class DBGrid;
class SpeedButton;
} // namespace vorta::widgets

class QLabel;

namespace vorta::module {

class TF_ProcessarContabilizacaoInconsistencia : public widgets::Form {
    Q_OBJECT
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget* parent = nullptr);
    ~TF_ProcessarContabilizacaoInconsistencia() override;

    dataset::Query Q_Inconsistencia{QStringLiteral("Q_Inconsistencia")};
    widgets::DataSource* DS_Inconsistencia;
    widgets::DBGrid* cxGrid1;
    widgets::SpeedButton* B_Sair;
    QLabel* L_Total;
    QString sEmpresaContabil;
    QString sPeriodoContabil;

    void FormCreate();
    void B_SairClick();

private:
    void atualizaTotal();
};

} // namespace vorta::module
