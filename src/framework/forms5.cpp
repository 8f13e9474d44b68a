// The toolbar, single-purpose, consultation and OK/Cancel templates.
#include "forms5.h"

#include "clausulas.h"

#include "dataset/field.h"
#include "dataset/query.h"
#include "widgets/controls.h"
#include "widgets/datasource.h"
#include "widgets/dbgrid.h"
#include "widgets/enternavigation.h"
#include "widgets/guard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPrintDialog>
#include <QVBoxLayout>

namespace vorta::framework {

// Builds the toolbar form templates, each constructor adding to what its base laid out: a toolbar
// on top, a client area below, then buttons and their clicks. Clicks go through lambdas that call
// virtual methods, so a screen changes a button by overriding its handler. The OK/Cancel dialog
// repeats the layout on its own, without the shared base, and ends with a modal result. The two
// free functions at the end re-sort a grid: the clicked column becomes a new statement, which is
// opened with a way back to the previous one.
TF_Global_Form5::TF_Global_Form5(QWidget* parent) : Form(parent) {
    setCaption(QStringLiteral("<Inserir um Título>"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    barra_ = criaBarra(this, col);
    Panel_ToolBar = barra_.Panel_ToolBar;
    Bevel_Panel = barra_.Bevel_Panel;
    Panel_TopToolBar = barra_.Panel_TopToolBar;
    ToolBar1 = barra_.ToolBar1;
    Panel_Separator_1 = criaEspaco(barra_, QStringLiteral("Panel_Separator_1"), 1);
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("Client"));
    col->addWidget(client_, 1);
}

TF_Single_Form5::TF_Single_Form5(QWidget* parent) : TF_Global_Form5(parent) {
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    B_Sair = criaBotao(barra(), QStringLiteral("B_Sair"), QStringLiteral("&Sair"),
                       QStringLiteral("Fechar a tela"));
    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    Sair1 =
        criaItem(PopupMenu3, QStringLiteral("Sair1"), QStringLiteral("&Sair"), QKeySequence(Qt::Key_Escape));
    widgets::attachPopupMenu(this, PopupMenu3, this);
    widgets::connectGuarded(B_Sair, &QToolButton::clicked, this, [this] { B_SairClick(); });
    widgets::connectGuarded(Sair1, &QAction::triggered, this, [this] { Sair1Click(); });
    setKeyPreview(true);
    // The virtual call is made while this constructor runs, so it reaches
    // TF_Single_Form5::FormCreate even when a derived screen overrides it.
    widgets::guarded(this, [this] { FormCreate(); });
}

void TF_Single_Form5::FormCreate() {
    QApplication::processEvents();
}

void TF_Single_Form5::B_SairClick() {
    close();
}

// Goes through the button rather than calling B_SairClick directly, so Escape and the menu item
// run the same handler as a click, and do nothing while B_Sair is disabled.
void TF_Single_Form5::Sair1Click() {
    B_Sair->click();
}

void TF_Single_Form5::FormKeyPress(QKeyEvent* event, bool& handled) {
    handled = widgets::enterNavigation(this, event, widgets::EnterMode::Detail);
}

TF_Consult_Form5::TF_Consult_Form5(QWidget* parent) : TF_Single_Form5(parent) {
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    B_Sair->setToolTip(QStringLiteral("Fechar a janela"));
    Template_Separator1 = criaDivisor(barra(), QStringLiteral("Template_Separator1"));
    B_Localiza = criaBotao(barra(), QStringLiteral("B_Localiza"), QStringLiteral("&Localizar"),
                           QStringLiteral("Localiza um registro"));
    b_detalhe = criaBotao(barra(), QStringLiteral("b_detalhe"), QStringLiteral("&Detalhes"),
                          QStringLiteral("Exibir detalhes do item selecionado"));
    b_imprime = criaBotao(barra(), QStringLiteral("b_imprime"), QStringLiteral("&Imprime"),
                          QStringLiteral("Imprimir os dados da consulta"));
    b_grafico = criaBotao(barra(), QStringLiteral("b_grafico"), QStringLiteral("&Gráfico"),
                          QStringLiteral("Exibir o gráfico da consulta"));
    // Hidden by default; a screen that has a chart makes it visible.
    b_grafico->setVisible(false);
    PrintDialog1 = new QPrintDialog(this);
    PrintDialog1->setObjectName(QStringLiteral("PrintDialog1"));
    // Only B_Localiza is connected here. The clicks of b_detalhe, b_imprime and b_grafico are left
    // to the screen.
    widgets::connectGuarded(B_Localiza, &QToolButton::clicked, this, [this] { B_LocalizaClick(); });
}

void TF_Consult_Form5::B_LocalizaClick() {
    semControleAtivo(this);
}

void TF_Consult_Form5::CliqueTitulo(widgets::DBGrid* grid, int coluna) {
    reordenaGrade(grid, coluna);
}

void TF_Consult_Form5::ligaTitulo(widgets::DBGrid* grid) {
    widgets::connectGuarded(grid, &widgets::DBGrid::titleClicked, this,
                            [this, grid](int c) { CliqueTitulo(grid, c); });
}

TFilter5::TFilter5(QWidget* parent) : Form(parent) {
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    const Barra b = criaBarra(this, col);
    Panel_ToolBar = b.Panel_ToolBar;
    Bevel_Panel = b.Bevel_Panel;
    Panel_TopToolBar = b.Panel_TopToolBar;
    ToolBar1 = b.ToolBar1;
    SpeedButton2 = criaBotao(b, QStringLiteral("SpeedButton2"), QStringLiteral("&OK"), QString());
    SpeedButton1 = criaBotao(b, QStringLiteral("SpeedButton1"), QStringLiteral("&Cancela"), QString());
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("Client"));
    col->addWidget(client_, 1);
    widgets::connectGuarded(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    widgets::connectGuarded(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    // Escape presses the Cancel button, so it takes the same path as a click, SpeedButton1Click
    // included.
    escPressiona(this, SpeedButton1);
    setKeyPreview(true);
}

void TFilter5::SpeedButton2Click() {
    semControleAtivo(this);
    setModalResult(widgets::mrOk);
}

void TFilter5::SpeedButton1Click() {
    semControleAtivo(this);
    setModalResult(widgets::mrCancel);
}

void TFilter5::FormKeyPress(QKeyEvent* event, bool& handled) {
    // A failure while moving the focus is ignored here.
    try {
        handled = widgets::enterNavigation(this, event, widgets::EnterMode::Filter);
    } catch (...) {
        // Marks the key as handled, so a failed move of the focus also ends the processing of that
        // key.
        handled = true;
    }
}

void reordenaGrade(widgets::DBGrid* grid, int coluna) {
    dataset::Query* q = grid->dataSource() ? grid->dataSource()->dataSet() : nullptr;
    const QString campo = campoDaColuna(grid, coluna);
    // A grid without a data source or query, or a column without a field name, leaves everything
    // as it was.
    if (!q || campo.isEmpty()) return;
    CursorOcupado cursor;
    reabreCom(*q, ordenaPorTitulo(q->sql().lines(), campo));
    // Reached only when the reopen succeeded: reabreCom throws otherwise, and the grid keeps its
    // earlier sort field.
    grid->setSortField(campo);
}

// Takes a snapshot of text, parameter values and open state, then tries the new text. Any failure,
// in prepara or in the open, restores the snapshot before the error goes on, so the caller gets
// either the new list or the old one.
void reabreCom(dataset::Query& q, const QStringList& linhas,
               const std::function<void(dataset::Query&)>& prepara) {
    const QStringList antes = q.sql().lines();
    const bool estavaAberta = q.active();
    QList<QPair<QString, dataset::Value>> valores;
    // The values are copied by name before the text changes, because the parameters belong to the
    // statement and the pointers must not be relied on after setLines.
    for (dataset::Param* p : q.params())
        valores.append({p->name(), p->value()});
    q.sql().setLines(linhas);
    try {
        // Runs after setLines so that it finds the parameters of the new text, and inside the try
        // so that its errors are rolled back too.
        if (prepara) prepara(q);
        q.open();
    } catch (...) {
        // The list the user had comes back; the error still reaches the error form.
        q.sql().setLines(antes);
        // The old text is in place again, so its parameters are looked up afresh by name; one that
        // is not found is skipped.
        for (const auto& [nome, valor] : valores)
            if (dataset::Param* p = q.findParam(nome)) p->setValue(valor);
        // A query that was closed before the call stays closed. If the old statement fails to open
        // as well, that second error is dropped, and the throw below still passes on the first
        // one, which explains the refusal.
        if (estavaAberta) {
            try {
                q.open();
            } catch (...) {
            }
        }
        throw;
    }
}

} // namespace vorta::framework
