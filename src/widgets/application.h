// Application: the module's own application object. It owns the module's forms and data modules
// (freed newest first when it goes), has the owner window of the forms, and holds the exception-handler slot
// that every guarded handler reports to. Also the text of any error the handlers meet.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <exception>
#include <functional>
#include <memory>

namespace vorta::widgets {

// The text an error carries: the server's Oracle text, the data layer's or the widget layer's
// Portuguese text, what() of any other standard exception.
QString errorText(std::exception_ptr error);
// Whether the error is the silent cancel (dataset::Abort).
bool isAbort(std::exception_ptr error);

class Application : public QObject {
    Q_OBJECT
public:
    using ExceptionHandler = std::function<void(QObject* sender, std::exception_ptr error)>;

    explicit Application(QObject* parent = nullptr);
    ~Application() override;

    // The live application object, newest first; null when none exists.
    static Application* instance();

    // The exception-handler slot; empty means the default display (an error box).
    void setOnException(ExceptionHandler handler) { onException_ = std::move(handler); }
    void clearOnException() { onException_ = nullptr; }
    bool hasExceptionHandler() const { return bool(onException_); }

    // Where every guarded handler's error ends: the silent cancel is swallowed; anything else goes
    // to the slot's handler or, without one, to the default box. Never throws: when the handler
    // itself fails the default box shows the error and that failure.
    void handleException(QObject* sender, std::exception_ptr error);
    // The same through the live application object, or the default box when there is none.
    static void handle(QObject* sender, std::exception_ptr error);
    // The default display: an error box with the error's text.
    static void showException(std::exception_ptr error);

    // The owner window of the module's forms; created on first request.
    QWidget* window();
    bool hasWindow() const { return window_ != nullptr; }

    // Forms and data modules the application owns; freed with it, newest first.
    void adopt(QObject* object);
    bool owns(const QObject* object) const;
    QList<QWidget*> forms() const;
    // Frees one owned object now (nothing when it is already gone or not owned).
    void destroyOwned(QObject* object);

private:
    ExceptionHandler onException_;
    std::unique_ptr<QWidget> window_;
    QList<QPointer<QObject>> owned_;
};

} // namespace vorta::widgets
