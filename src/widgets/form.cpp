// Form: modal runs, close actions, key preview and the guarded standard handlers.
#include "form.h"

#include <QPointer>

#include "guard.h"
#include "toolkit.h"
#include "translation.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>

namespace vorta::widgets {

Form::Form(QWidget* parent) : QWidget(parent, Qt::Window) {
    requireToolkit();
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Every form has its translation table, "siLang_" and the form's name.
    new LangTable(this, QString());
}

Form::~Form() {
    if (keyPreview_ && qApp) qApp->removeEventFilter(this);
}

int Form::showModal() {
    return dialogs().runModal(*this);
}

int Form::showModalOnce(Form* form) {
    // A handler of the run may free the form itself.
    QPointer<Form> f(form);
    try {
        const int r = f->showModal();
        delete f.data();
        return r;
    } catch (...) {
        delete f.data();
        throw;
    }
}

void Form::setModalResult(int r) {
    modalResult_ = r;
    if (modal_ && r != mrNone) emit modalResultChanged(r);
}

void Form::release() {
    deleteLater();
}

void Form::setKeyPreview(bool on) {
    if (on == keyPreview_) return;
    keyPreview_ = on;
    if (!qApp) return;
    if (on)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

void Form::beginModal() {
    modal_ = true;
    modalResult_ = mrNone;
}

CloseAction Form::runCloseHandler() {
    CloseAction action = CloseAction::Hide;
    // A failing close handler keeps the form open; its error is shown like any other.
    if (!guarded(this, [&] { FormClose(action); })) action = CloseAction::None;
    return action;
}

bool Form::closeModal() {
    const CloseAction action = runCloseHandler();
    if (action == CloseAction::None) {
        modalResult_ = mrNone;
        return false;
    }
    hide();
    if (action == CloseAction::Free) release();
    return true;
}

void Form::endModal() {
    modal_ = false;
    if (isVisible()) hide();
}

void Form::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous()) return;
    showing_ = true;
    QPointer<Form> self(this);
    guarded(this, [&] { FormShow(); });
    if (!self) return;
    showing_ = false;
    emit shown();
}

void Form::closeEvent(QCloseEvent* event) {
    if (modal_) {
        // Closing a modal form is its cancel; the modal run decides whether it really closes.
        event->ignore();
        setModalResult(mrCancel);
        return;
    }
    switch (runCloseHandler()) {
    case CloseAction::None:
        event->ignore();
        break;
    case CloseAction::Hide:
        event->accept();
        break;
    case CloseAction::Free:
        event->accept();
        release();
        break;
    case CloseAction::Minimize:
        event->ignore();
        showMinimized();
        break;
    }
}

bool Form::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) guarded(this, [&] { FormActivate(); });
    return QWidget::event(event);
}

bool Form::eventFilter(QObject* watched, QEvent* event) {
    if (keyPreview_ && event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        if (w == this || (w->window() == this && isAncestorOf(w))) {
            // A key a control ignored travels on to its parents: the form sees it only once.
            if (event == lastKey_ && lastKeyReceiver_ && w != lastKeyReceiver_ &&
                w->isAncestorOf(lastKeyReceiver_))
                return false;
            lastKey_ = event;
            lastKeyReceiver_ = w;
            bool handled = false;
            guarded(this, [&] { FormKeyPress(static_cast<QKeyEvent*>(event), handled); });
            if (handled) return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace vorta::widgets
