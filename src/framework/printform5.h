// TF_Print_Form5: the template of report parameter dialogs: "Visualiza", "Imprime", "Exportar" and
// "Sair" on the toolbar (the e-mail button present but hidden), the screen's controls below. The
// screen's handlers of Visualiza, Imprime and Exportar run through a wrapper that completes pending
// edits and ignores a second click while a first one is still running (its preview open, say).
// Exports TF_Print_Form5.
#pragma once

#include "forms5.h"

#include <QPointer>
#include <functional>

class QPrintDialog;

namespace vorta::reports {
class Relatorio;
}
namespace vorta::dataset {
class Query;
}

namespace vorta::widgets {
class DBGrid;
class LangTable;
} // namespace vorta::widgets

namespace vorta::framework {

class TF_Print_Form5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_Print_Form5(QWidget* parent = nullptr);

    widgets::SpeedButton* B_Visualiza;
    widgets::SpeedButton* B_Imprime;
    widgets::SpeedButton* B_Exportar;
    widgets::SpeedButton* B_Envia;
    widgets::SpeedButton* B_Sair;
    QPrintDialog* PrintDialog1;
    // The buttons' hints in the three languages.
    widgets::LangTable* siLang_F_Print_Form5;

    dataset::Query* MainTable = nullptr;
    reports::Relatorio* ppRelatorio = nullptr;
    int QuantidadeColunas = 0;
    int forma_exportar = 0;
    QString caminho;

    // The screen's handlers of the two buttons; by default B_VisualizaClick and B_ImprimeClick. A
    // screen may point both at one handler: the sender tells the buttons apart.
    std::function<void(QObject* Sender)> EventoVisualizaFilho;
    std::function<void(QObject* Sender)> EventoImprimeFilho;

    // The grid the template's export writes, when the screen sets one.
    QPointer<widgets::DBGrid> GradeExportada;

    // The template's versions do nothing.
    virtual void B_VisualizaClick(QObject* Sender);
    virtual void B_ImprimeClick(QObject* Sender);
    // Asks for a CSV or XLSX file and writes GradeExportada to it; nothing without a grid.
    virtual void B_ExportarClick(QObject* Sender);
    void B_SairClick();
    // Opens the printer dialog (for screens that add a configure button).
    void B_ConfiguraClick();

    // Shows report in a TF_Preview, modally, and frees the viewer afterwards (also on failure).
    static void Preview(QObject* Sender, reports::Relatorio& Report);

    // A wrapped handler is running.
    bool botaoClicado() const { return BotaoClicado; }

protected:
    virtual void FormCreate();
    void FormKeyPress(QKeyEvent* event, bool& handled) override;

private:
    void protegido(QObject* sender, const std::function<void(QObject*)>& evento);

    bool BotaoClicado = false;
};

} // namespace vorta::framework
