// Pieces every template is built from: the white toolbar strip with its flat navy buttons and
// dividers, popup-menu items that click a button, local shortcuts that a control's own menu takes
// before the form's, and the busy cursor of database work.
#pragma once

#include <QKeySequence>
#include <QString>

class QAbstractButton;
class QAction;
class QFrame;
class QHBoxLayout;
class QMenu;
class QVBoxLayout;
class QWidget;

namespace vorta::widgets {
class Panel;
class SpeedButton;
class DBGrid;
} // namespace vorta::widgets

namespace vorta::framework {

struct Barra {
    widgets::Panel* Panel_ToolBar = nullptr;
    widgets::Panel* Panel_TopToolBar = nullptr;
    QWidget* ToolBar1 = nullptr;
    QFrame* Bevel_Panel = nullptr;
};

// The strip at the top of form's layout; buttons go into ToolBar1 in the order they are added.
Barra criaBarra(QWidget* form, QVBoxLayout* layout);
widgets::SpeedButton* criaBotao(const Barra& barra, const QString& nome, const QString& caption,
                                const QString& hint, int largura = 65);
QFrame* criaDivisor(const Barra& barra, const QString& nome);
// A new caption for a button of the strip; the button widens to show it whole.
void mudaCaption(widgets::SpeedButton* botao, const QString& caption);
widgets::Panel* criaEspaco(const Barra& barra, const QString& nome, int largura);

// A menu item; an empty name adds a separator.
QAction* criaItem(QMenu* menu, const QString& nome, const QString& caption,
                  const QKeySequence& atalho = QKeySequence());

// Esc anywhere in form presses botao (the dialog's way out), as its accelerator would.
QAction* escPressiona(QWidget* form, QAbstractButton* botao);

// The shortcuts of menu's items work while control has the focus and win over the form's.
void atalhosLocais(QWidget* control, QMenu* menu);

// Shows the busy cursor while it lives.
class CursorOcupado {
public:
    CursorOcupado();
    ~CursorOcupado();
    CursorOcupado(const CursorOcupado&) = delete;
    CursorOcupado& operator=(const CursorOcupado&) = delete;
};

// The field behind a grid column (the column definition, or the query's field at that position).
QString campoDaColuna(widgets::DBGrid* grid, int coluna);

// Takes the focus away from the form's current control, so that its pending edit and exit handler
// run now.
void semControleAtivo(QWidget* form);

} // namespace vorta::framework
