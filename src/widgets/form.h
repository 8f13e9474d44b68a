// Form: the base of every form of the module (a top-level window with a caption, a modal result, an
// optional key preview and the classic show, close, activate and key-press handlers, each run
// through the handler guard). Modal runs go through the dialog service.
#pragma once

#include "dialogs.h"

#include <QPointer>
#include <QWidget>

class QKeyEvent;

namespace vorta::widgets {

enum class CloseAction { None, Hide, Free, Minimize };

class Form : public QWidget {
    Q_OBJECT
public:
    // Needs the toolkit initialised (Error otherwise).
    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    QString caption() const { return windowTitle(); }
    void setCaption(const QString& c) { setWindowTitle(c); }

    // Shows the form modally through the dialog service and returns its modal result.
    int showModal();
    // Shows a form made for one modal run and frees it afterwards, also when the run fails.
    static int showModalOnce(Form* form);
    bool modalRunning() const { return modal_; }
    int modalResult() const { return modalResult_; }
    // On a modal run a result other than mrNone ends it (unless the close handler refuses).
    void setModalResult(int r);

    // Frees the form once control is back in the event loop.
    void release();

    // With key preview the form sees every key press of its controls before they do.
    void setKeyPreview(bool on);
    bool keyPreview() const { return keyPreview_; }

    // For dialog services: start and end of a modal run, and the attempt to end it with the result
    // set (runs the close handler; false when it refused, the result is then back to mrNone).
    void beginModal();
    bool closeModal();
    void endModal();

    // True from the show event until FormShow has returned (FormShow may run the event loop).
    bool showing() const { return showing_; }

signals:
    void modalResultChanged(int result);
    // FormShow has returned: the form shows what it opened.
    void shown();

protected:
    // Handlers a form overrides; the base does nothing.
    virtual void FormShow() {}
    virtual void FormClose(CloseAction& action) { Q_UNUSED(action); }
    virtual void FormActivate() {}
    // With key preview: a key press on the form or any of its controls. Set handled to keep the
    // key from the control.
    virtual void FormKeyPress(QKeyEvent* event, bool& handled) {
        Q_UNUSED(event);
        Q_UNUSED(handled);
    }

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CloseAction runCloseHandler();

    bool modal_ = false;
    bool showing_ = false;
    int modalResult_ = mrNone;
    bool keyPreview_ = false;
    const QEvent* lastKey_ = nullptr;
    QPointer<QWidget> lastKeyReceiver_;
};

} // namespace vorta::widgets
