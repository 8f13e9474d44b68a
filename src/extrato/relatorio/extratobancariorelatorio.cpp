// The statement print choice.
#include "extratobancariorelatorio.h"

#include "sqlrelatorio.h"

#include "reports/documento.h"
#include "reports/saida.h"
#include "widgets/controls.h"
#include "widgets/dialogs.h"
#include "widgets/exportagrade.h"
#include "widgets/translation.h"

#include <QCheckBox>
#include <QPrinter>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorta::extrato {

// relatorios is kept by reference and must outlive the form. The controls are children of
// Client(), which deletes them.
TF_ExtratoBancarioRelatorio::TF_ExtratoBancarioRelatorio(RelatoriosExtrato& relatorios, QWidget* parent)
    : TF_Print_Form5(parent), relatorios_(relatorios) {
    setObjectName(QStringLiteral("F_ExtratoBancarioRelatorio"));
    setCaption(QStringLiteral("Imprime Extrato Bancário"));
    auto* l = new QVBoxLayout(Client());
    l->setContentsMargins(16, 12, 16, 12);
    RB_Listagem = new QRadioButton(QStringLiteral("Listagem"), Client());
    RB_Listagem->setObjectName(QStringLiteral("RB_Listagem"));
    RB_Conferencia = new QRadioButton(QStringLiteral("Conferência"), Client());
    RB_Conferencia->setObjectName(QStringLiteral("RB_Conferencia"));
    CB_GraficoSaldo = new QCheckBox(QStringLiteral("Com o gráfico do saldo diário"), Client());
    CB_GraficoSaldo->setObjectName(QStringLiteral("CB_GraficoSaldo"));
    CB_GraficoSaldo->setToolTip(
        QStringLiteral("A primeira página mostra o saldo diário da conta no período"));
    l->addWidget(RB_Listagem);
    auto* recuo = new QHBoxLayout; // under the listing it belongs to
    recuo->setContentsMargins(20, 0, 0, 0);
    recuo->addWidget(CB_GraficoSaldo);
    l->addLayout(recuo);
    l->addWidget(RB_Conferencia);
    // Set before the connect below, so the slot does not run for it; the check box is enabled from
    // the start, which already matches the ticked listing.
    RB_Listagem->setChecked(true);
    // The chart goes with the listing only.
    connect(RB_Listagem, &QRadioButton::toggled, CB_GraficoSaldo, &QWidget::setEnabled);
    // Printing shares the preview's handler; B_VisualizaClick tells the two apart by its sender.
    EventoImprimeFilho = EventoVisualizaFilho;
    resize(330, 150);
}

// Runs the base class's step first, then opens the data of the chosen report and shows or prints
// it. r points to a report owned by relatorios_, so nothing is freed here.
void TF_ExtratoBancarioRelatorio::B_VisualizaClick(QObject* Sender) {
    TF_Print_Form5::B_VisualizaClick(Sender);
    reports::Relatorio* r = nullptr;
    if (RB_Listagem->isChecked()) {
        // A null account is passed on as it is. The chart's tick is read on each click, so one
        // report object serves the listing with and without it.
        relatorios_.abreConta(SequencialContaCorrente);
        relatorios_.ppReport1.incluiGrafico(CB_GraficoSaldo->isChecked());
        r = &relatorios_.ppReport1.relatorio;
    } else if (RB_Conferencia->isChecked()) {
        relatorios_.abreItens();
        r = &relatorios_.ppReportConferencia.relatorio;
    }
    // Neither choice ticked: no data was opened, and there is nothing to show.
    if (!r) return;
    if (Sender == static_cast<QObject*>(B_Visualiza))
        Preview(Sender, *r);
    else
        reports::imprimeComDialogo(this, *r);
}

} // namespace vorta::extrato

namespace vorta::extrato {

// Anything but the conference goes to the base class's export. The conference opens its items
// anew, so the export does not depend on an earlier preview.
void TF_ExtratoBancarioRelatorio::B_ExportarClick(QObject* Sender) {
    if (!RB_Conferencia->isChecked()) {
        TF_Print_Form5::B_ExportarClick(Sender);
        return;
    }
    relatorios_.abreItens();
    QList<exportacao::Campo> campos = camposConferencia();
    // Only the titles in this local list are translated, and this must come before the export,
    // since the table takes its columns from campos.
    for (exportacao::Campo& c : campos)
        c.titulo = widgets::translateText(c.titulo);
    // The lambda holds campos by reference, so it may run only while this method is still active.
    widgets::exportaTabela(
        [&] { return exportacao::tabelaDaConsulta(relatorios_.Q_ExtratoBancario, campos, caption()); },
        caption());
}

} // namespace vorta::extrato
