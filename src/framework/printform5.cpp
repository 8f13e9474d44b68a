// The report parameter dialog template.
#include "printform5.h"

#include "reports/preview.h"
#include "widgets/controls.h"
#include "widgets/enternavigation.h"
#include "widgets/guard.h"
#include "widgets/translation.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPrintDialog>

namespace vorta::framework {

// Builds a dialog with a toolbar of actions and routes the view and print clicks through one
// guarded path. A click reaches protegido, which settles the active control, raises the
// BotaoClicado flag and calls whatever handler EventoVisualizaFilho or EventoImprimeFilho holds at
// that moment. By default those handlers forward to virtual click methods, which a derived screen
// overrides; a screen may also replace the handlers themselves. Preview is a static helper that
// such handlers can call to show a report.
TF_Print_Form5::TF_Print_Form5(QWidget* parent) : TF_Global_Form5(parent) {
    setObjectName(QStringLiteral("F_Print_Form5"));
    setCaption(QStringLiteral("Relatorio"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    B_Visualiza = criaBotao(barra(), QStringLiteral("B_Visualiza"), QStringLiteral("&Visualiza"),
                            QStringLiteral("Exibir o relatório em vídeo"), 75);
    B_Imprime = criaBotao(barra(), QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"),
                          QStringLiteral("Imprimir o relatório"));
    B_Exportar = criaBotao(barra(), QStringLiteral("B_Exportar"), QStringLiteral("E&xportar"),
                           QStringLiteral("Exportar"));
    B_Envia = criaBotao(barra(), QStringLiteral("B_Envia"), QStringLiteral("&Envia"),
                        QStringLiteral("Enviar E-mail"));
    B_Sair = criaBotao(barra(), QStringLiteral("B_Sair"), QStringLiteral("&Sair"),
                       QStringLiteral("Fechar a janela"));
    B_Exportar->setVisible(false);
    B_Envia->setVisible(false);
    PrintDialog1 = new QPrintDialog(this);
    PrintDialog1->setObjectName(QStringLiteral("PrintDialog1"));
    PrintDialog1->setOption(QAbstractPrintDialog::PrintPageRange, true);
    setKeyPreview(true);
    siLang_F_Print_Form5 = new widgets::LangTable(this, QStringLiteral("siLang_F_Print_Form5"));
    // The hint already on the button serves as the first of the three language texts, so the
    // buttons must exist with their tooltips before this table is filled.
    siLang_F_Print_Form5->addHint(QStringLiteral("B_Visualiza"), B_Visualiza->toolTip(),
                                  QStringLiteral("Mostrar el informe en pantalla"),
                                  QStringLiteral("Show the report on screen"));
    siLang_F_Print_Form5->addHint(QStringLiteral("B_Imprime"), B_Imprime->toolTip(),
                                  QStringLiteral("Imprimir el informe"), QStringLiteral("Print the report"));
    siLang_F_Print_Form5->addHint(QStringLiteral("B_Exportar"), B_Exportar->toolTip(),
                                  QStringLiteral("Exportar"), QStringLiteral("Export"));
    siLang_F_Print_Form5->addHint(QStringLiteral("B_Envia"), B_Envia->toolTip(),
                                  QStringLiteral("Enviar correo electrónico"), QStringLiteral("Send e-mail"));
    siLang_F_Print_Form5->addHint(QStringLiteral("B_Sair"), B_Sair->toolTip(),
                                  QStringLiteral("Cerrar la ventana"), QStringLiteral("Close the window"));
    siLang_F_Print_Form5->apply();

    // The virtual method is looked up when the click comes, so a derived class's override runs
    // even though the lambda is stored during base construction.
    EventoVisualizaFilho = [this](QObject* s) { B_VisualizaClick(s); };
    EventoImprimeFilho = [this](QObject* s) { B_ImprimeClick(s); };
    // The buttons run the screen's handlers through the wrapper, whatever they are by then.
    widgets::connectGuarded(B_Visualiza, &QToolButton::clicked, this,
                            [this] { protegido(B_Visualiza, EventoVisualizaFilho); });
    widgets::connectGuarded(B_Imprime, &QToolButton::clicked, this,
                            [this] { protegido(B_Imprime, EventoImprimeFilho); });
    widgets::connectGuarded(B_Sair, &QToolButton::clicked, this, [this] { B_SairClick(); });
    escPressiona(this, B_Sair);
    // A virtual call made while this constructor runs reaches this class's FormCreate, not an
    // override in a derived screen.
    widgets::guarded(this, [this] { FormCreate(); });
}

void TF_Print_Form5::FormCreate() {
    // Lets the calling screen repaint first.
    QApplication::processEvents();
}

void TF_Print_Form5::protegido(QObject* sender, const std::function<void(QObject*)>& evento) {
    semControleAtivo(this);
    // The flag is shared by both buttons: while a preview is open, a click on print is dropped
    // too, not queued.
    if (BotaoClicado) return;
    BotaoClicado = true;
    try {
        // A screen may leave a handler empty; calling an empty std::function would throw
        // std::bad_function_call.
        if (evento) evento(sender);
    } catch (...) {
        // Without this reset, one failing handler would leave the flag raised and later clicks on
        // either button would be ignored.
        BotaoClicado = false;
        throw;
    }
    BotaoClicado = false;
}

void TF_Print_Form5::B_VisualizaClick(QObject*) {}

void TF_Print_Form5::B_ImprimeClick(QObject*) {}

void TF_Print_Form5::B_SairClick() {
    close();
}

void TF_Print_Form5::B_ConfiguraClick() {
    PrintDialog1->exec();
}

void TF_Print_Form5::Preview(QObject*, reports::Relatorio& Report) {
    // The viewer has no parent to free it, so both the normal and the failing path must delete it.
    auto* f = new reports::TF_Preview();
    try {
        f->Execute(Report);
    } catch (...) {
        delete f;
        throw;
    }
    delete f;
}

void TF_Print_Form5::FormKeyPress(QKeyEvent* event, bool& handled) {
    handled = widgets::enterNavigation(this, event, widgets::EnterMode::Detail);
}

} // namespace vorta::framework
