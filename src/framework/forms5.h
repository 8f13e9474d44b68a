// The small templates of dialog-style forms: TF_Global_Form5 (the bare toolbar form),
// TF_Single_Form5 (single-purpose screen with "Sair" and Escape), TF_Consult_Form5 (consultation
// screen with find, detail and print buttons) and TFilter5 (OK/Cancel parameter dialog). Screens put
// their controls in Client() and their buttons in the toolbar.
#pragma once

#include "barra.h"

#include "widgets/form.h"

#include <functional>

class QMenu;
class QAction;
class QPrintDialog;

namespace vorta::widgets {
class DBGrid;
}
namespace vorta::dataset {
class Query;
}

namespace vorta::framework {

class TF_Global_Form5 : public widgets::Form {
    Q_OBJECT
public:
    explicit TF_Global_Form5(QWidget* parent = nullptr);

    widgets::Panel* Panel_ToolBar;
    QFrame* Bevel_Panel;
    widgets::Panel* Panel_TopToolBar;
    QWidget* ToolBar1;
    widgets::Panel* Panel_Separator_1;

    // The area below the toolbar.
    QWidget* Client() const { return client_; }
    const Barra& barra() const { return barra_; }

private:
    Barra barra_;
    QWidget* client_;
};

class TF_Single_Form5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_Single_Form5(QWidget* parent = nullptr);

    widgets::SpeedButton* B_Sair;
    QMenu* PopupMenu3;
    QAction* Sair1;

    virtual void B_SairClick();
    virtual void Sair1Click();

protected:
    // Lets pending window messages through, so that the calling screen repaints first.
    virtual void FormCreate();
    void FormKeyPress(QKeyEvent* event, bool& handled) override;
};

class TF_Consult_Form5 : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_Consult_Form5(QWidget* parent = nullptr);

    QFrame* Template_Separator1;
    widgets::SpeedButton* B_Localiza;
    widgets::SpeedButton* b_detalhe;
    widgets::SpeedButton* b_imprime;
    widgets::SpeedButton* b_grafico;
    // The printer dialog for the screen's printing (shown by the screen, never by the template).
    QPrintDialog* PrintDialog1;

    virtual void B_LocalizaClick();
    // Re-sorts the grid's query by the clicked column; screens connect their grids' title clicks.
    void CliqueTitulo(widgets::DBGrid* grid, int coluna);
    void ligaTitulo(widgets::DBGrid* grid);
};

class TFilter5 : public widgets::Form {
    Q_OBJECT
public:
    explicit TFilter5(QWidget* parent = nullptr);

    widgets::Panel* Panel_ToolBar;
    QFrame* Bevel_Panel;
    widgets::Panel* Panel_TopToolBar;
    QWidget* ToolBar1;
    widgets::SpeedButton* SpeedButton2; // "&OK"
    widgets::SpeedButton* SpeedButton1; // "&Cancela"

    QWidget* Client() const { return client_; }

    virtual void SpeedButton2Click();
    virtual void SpeedButton1Click();

protected:
    void FormKeyPress(QKeyEvent* event, bool& handled) override;

private:
    QWidget* client_;
};

// Re-sorts the query behind grid by one of its columns (busy cursor meanwhile).
void reordenaGrade(widgets::DBGrid* grid, int coluna);
// Gives q the new text and opens it; when the server refuses it, q gets its previous text back (and
// is open again if it was) and the error goes on to the caller.
// antes runs after the text changed and before the open (to bind new parameters).
void reabreCom(dataset::Query& q, const QStringList& linhas,
               const std::function<void(dataset::Query&)>& antes = {});

} // namespace vorta::framework
