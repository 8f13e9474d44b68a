// TF_ExtratoBancarioRelatorio: the print choice of the statement browse ("Imprime Extrato
// Bancário"): the listing of the account's statements (with the chart of the daily balance as its
// first page when ticked) or the conference report of the statement the list stands on, previewed
// or printed. Exports TF_ExtratoBancarioRelatorio.
#pragma once

#include "relatorioextrato.h"

#include "framework/printform5.h"

#include <QVariant>

class QCheckBox;
class QRadioButton;

namespace vorta::extrato {

class TF_ExtratoBancarioRelatorio : public framework::TF_Print_Form5 {
    Q_OBJECT
public:
    explicit TF_ExtratoBancarioRelatorio(RelatoriosExtrato& relatorios, QWidget* parent = nullptr);

    QRadioButton* RB_Listagem;
    QRadioButton* RB_Conferencia;
    // The listing starts with the chart of the account's daily balance (off: the listing alone).
    QCheckBox* CB_GraficoSaldo;
    // The account whose statements are listed; null: none chosen.
    QVariant SequencialContaCorrente;

    // Bound to both buttons: the sender tells the preview (B_Visualiza) from the printer.
    void B_VisualizaClick(QObject* Sender) override;
    // "Listagem": the statement list as the browse's grid shows it; "Conferência": the items of the
    // statement the list stands on, in the conference report's columns.
    void B_ExportarClick(QObject* Sender) override;

private:
    RelatoriosExtrato& relatorios_;
};

} // namespace vorta::extrato
