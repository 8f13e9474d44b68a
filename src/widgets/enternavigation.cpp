// Enter navigation and moving the focus in tab order.
#include "enternavigation.h"

#include "dbgrid.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace vorta::widgets {

namespace {

// Visibility is judged relative to form, so a control of a form not shown yet still counts, while
// one inside a hidden container does not.
bool canTakeFocus(QWidget* w, QWidget* form) {
    return w && w != form && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(form) &&
           form->isAncestorOf(w) && !w->focusProxy();
}

bool isMultiLine(QWidget* w) {
    return qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w);
}

DBGrid* gridOf(QWidget* w) {
    for (QWidget* p = w; p; p = p->parentWidget()) {
        if (auto* g = qobject_cast<DBGrid*>(p)) return g;
        if (p->isWindow()) break;
    }
    return nullptr;
}

} // namespace

bool focusNextControl(QWidget* form, QWidget* current) {
    QWidget* start = current && form->isAncestorOf(current) ? current : form;
    QWidget* w = start->nextInFocusChain();
    // The focus chain is a ring, so arriving back at start means no other control qualified. The
    // starting control is not tested itself: when it is the only candidate it keeps the focus and
    // the result is false.
    while (w && w != start) {
        if (canTakeFocus(w, form)) {
            w->setFocus(Qt::TabFocusReason);
            return true;
        }
        w = w->nextInFocusChain();
    }
    return false;
}

bool enterNavigation(QWidget* form, QKeyEvent* event, EnterMode mode) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) return false;
    // Ctrl, Alt and Meta combinations pass through untouched; Shift+Enter is treated like plain
    // Enter.
    if (event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) return false;
    QWidget* active = QApplication::focusWidget();
    if (active && !(active == form || form->isAncestorOf(active))) active = nullptr;
    if (active == form) active = nullptr;

    if (!active) {
        if (mode == EnterMode::Filter) return false;
        focusNextControl(form, nullptr);
        return true;
    }
    // The grid test comes before the multi-line test, so an editor inside a grid counts as the
    // grid.
    if (DBGrid* grid = gridOf(active)) {
        grid->enterKey(event);
        return false;
    }
    if (mode == EnterMode::Detail && isMultiLine(active)) return false;
    focusNextControl(form, active);
    return true;
}

} // namespace vorta::widgets
