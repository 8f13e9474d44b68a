// Toolbar strip, menu items, local shortcuts and the busy cursor.
#include "barra.h"

#include "dataset/query.h"
#include "widgets/controls.h"
#include "widgets/datasource.h"
#include "widgets/dbgrid.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHash>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QStyle>
#include <QVBoxLayout>

namespace vorta::framework {

namespace {

// The cast is unchecked: it relies on criaBarra having given ToolBar1 a QHBoxLayout. A
// default-constructed Barra has a null ToolBar1 and must not reach the functions that add to the
// strip.
QHBoxLayout* linhaDe(const Barra& b) {
    return static_cast<QHBoxLayout*>(b.ToolBar1->layout());
}

void poeNaBarra(const Barra& b, QWidget* w) {
    // The stretch is the row's last item, so count() - 1 is its index: the first widget goes in at
    // 0, the next at 1, and the stretch moves right each time. Nothing may be added after it, or
    // later buttons would land in the wrong place.
    QHBoxLayout* l = linhaDe(b);
    l->insertWidget(l->count() - 1, w); // before the stretch
}

// The picture of a toolbar button, by its name (the same names on every form); none for a name
// not listed.
QIcon iconeDoBotao(const QWidget* botao) {
    // Built on the first call and shared by all buttons. The keys must be in lower case, because
    // the lookup lowers the object name first.
    static const QHash<QString, QStyle::StandardPixmap> icones{
        {QStringLiteral("b_novo"), QStyle::SP_FileIcon},
        {QStringLiteral("b_altera"), QStyle::SP_FileDialogContentsView},
        {QStringLiteral("b_exclui"), QStyle::SP_TrashIcon},
        {QStringLiteral("b_localiza"), QStyle::SP_FileDialogStart},
        {QStringLiteral("b_pesquisa"), QStyle::SP_FileDialogStart},
        {QStringLiteral("b_pesquisa_principal"), QStyle::SP_FileDialogStart},
        {QStringLiteral("b_filtro"), QStyle::SP_FileDialogListView},
        {QStringLiteral("b_print"), QStyle::SP_FileDialogDetailedView},
        {QStringLiteral("b_imprime"), QStyle::SP_FileDialogDetailedView},
        {QStringLiteral("b_detalhe"), QStyle::SP_FileDialogInfoView},
        {QStringLiteral("b_sair"), QStyle::SP_DialogCloseButton},
        {QStringLiteral("b_grava"), QStyle::SP_DialogSaveButton},
        {QStringLiteral("b_ok"), QStyle::SP_DialogOkButton},
        {QStringLiteral("speedbutton2"), QStyle::SP_DialogOkButton},
        {QStringLiteral("b_cancela"), QStyle::SP_DialogCancelButton},
        {QStringLiteral("speedbutton1"), QStyle::SP_DialogCancelButton},
        {QStringLiteral("b_selecionatodos"), QStyle::SP_DialogYesButton},
        {QStringLiteral("b_desmarcatodos"), QStyle::SP_DialogNoButton},
        {QStringLiteral("b_inverteselecao"), QStyle::SP_BrowserReload},
    };
    const auto i = icones.constFind(botao->objectName().toLower());
    return i == icones.cend() ? QIcon() : botao->style()->standardIcon(*i, nullptr, botao);
}

} // namespace

// Qt parentage owns everything built here: the panel belongs to form and the rest to the panel.
// Barra holds plain pointers, so it can be copied freely but must not be used after the form is
// gone.
Barra criaBarra(QWidget* form, QVBoxLayout* layout) {
    Barra b;
    b.Panel_ToolBar = new widgets::Panel(form);
    b.Panel_ToolBar->setObjectName(QStringLiteral("Panel_ToolBar"));
    // The 37 pixels are shared out: 5 for the top strip and 26 for a button leave 6 for the row's
    // slack and the line below.
    b.Panel_ToolBar->setFixedHeight(37);
    // A child widget does not paint its Window colour by itself; without this the white set below
    // would not show.
    b.Panel_ToolBar->setAutoFillBackground(true);
    QPalette p = b.Panel_ToolBar->palette();
    p.setColor(QPalette::Window, Qt::white);
    b.Panel_ToolBar->setPalette(p);
    b.Panel_ToolBar->setFrameShape(QFrame::NoFrame);
    auto* col = new QVBoxLayout(b.Panel_ToolBar);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    b.Panel_TopToolBar = new widgets::Panel(b.Panel_ToolBar);
    b.Panel_TopToolBar->setObjectName(QStringLiteral("Panel_TopToolBar"));
    b.Panel_TopToolBar->setFixedHeight(5);
    b.Panel_TopToolBar->setFrameShape(QFrame::NoFrame);
    col->addWidget(b.Panel_TopToolBar);
    b.ToolBar1 = new QWidget(b.Panel_ToolBar);
    b.ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    auto* linha = new QHBoxLayout(b.ToolBar1);
    linha->setContentsMargins(2, 0, 2, 0);
    linha->setSpacing(0);
    // Has to be in place before the first button, since poeNaBarra inserts in front of the last
    // item.
    linha->addStretch();
    col->addWidget(b.ToolBar1);
    b.Bevel_Panel = new QFrame(b.Panel_ToolBar);
    b.Bevel_Panel->setObjectName(QStringLiteral("Bevel_Panel"));
    b.Bevel_Panel->setFrameShape(QFrame::HLine);
    b.Bevel_Panel->setFrameShadow(QFrame::Sunken);
    col->addWidget(b.Bevel_Panel);
    layout->addWidget(b.Panel_ToolBar);
    return b;
}

widgets::SpeedButton* criaBotao(const Barra& barra, const QString& nome, const QString& caption,
                                const QString& hint, int largura) {
    auto* b = new widgets::SpeedButton(caption, barra.ToolBar1);
    // The name comes before iconeDoBotao, which chooses the picture by it.
    b->setObjectName(nome);
    b->setToolTip(hint);
    b->setStyleSheet(QStringLiteral("QToolButton { color: #000080; font-weight: bold; }"
                                    "QToolButton:disabled { color: #a0a0a0; }"));
    // Applies the style sheet now, so that the size hint below is measured with the bold font
    // although the button has not been shown yet.
    b->ensurePolished();
    const QIcon icone = iconeDoBotao(b);
    if (!icone.isNull()) {
        b->setIcon(icone);
        b->setIconSize(QSize(16, 16));
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }
    // A caption with its picture may need more than the usual width; it is never cut.
    b->setFixedSize(qMax(largura, b->sizeHint().width()), 26);
    // Remembers the width asked for, so that mudaCaption can narrow the button again: asked 65 and
    // widened to 80, it returns to 65 when a new caption needs only 50.
    b->setProperty("larguraMinima", largura);
    poeNaBarra(barra, b);
    return b;
}

void mudaCaption(widgets::SpeedButton* botao, const QString& caption) {
    if (botao->text() == caption) return;
    botao->setText(caption);
    // A button without the property takes its present width as the minimum, so it can grow but not
    // shrink.
    const int minima = botao->property("larguraMinima").isValid() ? botao->property("larguraMinima").toInt()
                                                                  : botao->width();
    botao->setFixedWidth(qMax(minima, botao->sizeHint().width()));
}

QFrame* criaDivisor(const Barra& barra, const QString& nome) {
    auto* d = new QFrame(barra.ToolBar1);
    d->setObjectName(nome);
    d->setFrameShape(QFrame::VLine);
    d->setFrameShadow(QFrame::Sunken);
    d->setFixedWidth(8);
    poeNaBarra(barra, d);
    return d;
}

widgets::Panel* criaEspaco(const Barra& barra, const QString& nome, int largura) {
    auto* p = new widgets::Panel(barra.ToolBar1);
    p->setObjectName(nome);
    p->setFrameShape(QFrame::NoFrame);
    p->setFixedWidth(largura);
    poeNaBarra(barra, p);
    return p;
}

QAction* criaItem(QMenu* menu, const QString& nome, const QString& caption, const QKeySequence& atalho) {
    // A separator gets no object name, and caption and atalho are ignored.
    if (nome.isEmpty()) return menu->addSeparator();
    QAction* a = menu->addAction(caption);
    a->setObjectName(nome);
    if (!atalho.isEmpty()) a->setShortcut(atalho);
    return a;
}

QAction* escPressiona(QWidget* form, QAbstractButton* botao) {
    auto* a = new QAction(form);
    a->setObjectName(QStringLiteral("Esc_") + botao->objectName());
    a->setShortcut(QKeySequence(Qt::Key_Escape));
    // The shortcut works whichever widget of the form's window has the focus, but not while
    // another window is active.
    a->setShortcutContext(Qt::WindowShortcut);
    form->addAction(a);
    // With botao as the context object the connection ends when the button is destroyed, so the
    // captured pointer is not used after that.
    QObject::connect(a, &QAction::triggered, botao, [botao] {
        // click() would also press a hidden button, so visibility is tested here; isVisibleTo asks
        // whether the button would show whenever its window does.
        if (botao->isEnabled() && botao->isVisibleTo(botao->window())) botao->click();
    });
    return a;
}

namespace {

// Event filter behind atalhosLocais. It is a child of the control and dies with it, while the menu
// may go earlier, hence the QPointer.
class AtalhosLocais : public QObject {
public:
    AtalhosLocais(QWidget* control, QMenu* menu) : QObject(control), menu_(menu) {
        control->installEventFilter(this);
    }

protected:
    // Qt offers a key twice: first as ShortcutOverride, where accepting it keeps the form's
    // shortcut from firing, then as KeyPress, where the item is triggered. Both passes must use
    // the same match.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::ShortcutOverride && e->type() != QEvent::KeyPress) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        const QKeySequence seq(k->keyCombination());
        if (!menu_) return false;
        // Only the menu's own items are searched, not those of submenus; with the same shortcut on
        // two items the first one wins.
        for (QAction* a : menu_->actions()) {
            if (a->isSeparator() || a->shortcut().isEmpty()) continue;
            // Enter on the keypad is the same key to the user.
            QKeySequence atalho = a->shortcut();
            // Keypad Enter arrives as Key_Enter with KeypadModifier and so differs from
            // Key_Return. Only the bare key is matched: Ctrl with keypad Enter does not trigger a
            // Return item.
            const bool igual =
                atalho == seq || (atalho == QKeySequence(Qt::Key_Return) && k->key() == Qt::Key_Enter &&
                                  k->modifiers() == Qt::KeypadModifier);
            if (!igual) continue;
            if (e->type() == QEvent::ShortcutOverride) {
                e->accept(); // the key comes to the control, not to the form's shortcut
                return true;
            }
            // A disabled item still consumes its key, so the press reaches neither the control nor
            // the form.
            if (a->isEnabled()) a->trigger();
            return true;
        }
        return false;
    }

private:
    QPointer<QMenu> menu_;
};

} // namespace

void atalhosLocais(QWidget* control, QMenu* menu) {
    new AtalhosLocais(control, menu);
    // Makes a right click emit the signal connected below instead of opening a menu of the
    // control's own.
    control->setContextMenuPolicy(Qt::CustomContextMenu);
    QPointer<QMenu> m(menu);
    QObject::connect(control, &QWidget::customContextMenuRequested, menu, [control, m](const QPoint& p) {
        if (m) m->popup(control->mapToGlobal(p));
    });
}

// Qt stacks override cursors, so these objects may be nested: the busy cursor stays until the
// outermost one is destroyed.
CursorOcupado::CursorOcupado() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

CursorOcupado::~CursorOcupado() {
    QApplication::restoreOverrideCursor();
}

QString campoDaColuna(widgets::DBGrid* grid, int coluna) {
    return grid->queryModel()->fieldNameOf(coluna);
}

void semControleAtivo(QWidget* form) {
    // form->focusWidget() remembers the form's focus child even while another window is active;
    // the application's focus widget is checked next, and only if it lies inside form, so focus
    // elsewhere is left alone.
    if (QWidget* f = form->focusWidget()) f->clearFocus();
    if (QWidget* f = QApplication::focusWidget(); f && form->isAncestorOf(f)) f->clearFocus();
}

} // namespace vorta::framework
