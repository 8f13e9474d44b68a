// The module's application object: form ownership, owner window and the exception-handler slot.
#include "application.h"

#include "dialogs.h"
#include "toolkit.h"

#include "dataset/abort.h"
#include "dataset/error.h"
#include "server/error.h"

#include <QDebug>

namespace vorta::widgets {

namespace {
QList<Application*>& registry() {
    static QList<Application*> list;
    return list;
}
} // namespace

QString errorText(std::exception_ptr error) {
    if (!error) return QString();
    if (isAbort(error)) return QString();
    const QString texto = vorta::describe(error);
    return texto.isEmpty() ? QStringLiteral("Erro desconhecido.") : texto;
}

bool isAbort(std::exception_ptr error) {
    if (!error) return false;
    try {
        std::rethrow_exception(error);
    } catch (const dataset::Abort&) {
        return true;
    } catch (...) {
        return false;
    }
}

Application::Application(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("Application"));
    registry().append(this);
}

Application::~Application() {
    registry().removeAll(this);
    onException_ = nullptr;
    // Newest first, as forms created later may lean on earlier ones while they go.
    while (!owned_.isEmpty()) {
        QPointer<QObject> o = owned_.takeLast();
        delete o.data();
    }
}

Application* Application::instance() {
    return registry().isEmpty() ? nullptr : registry().last();
}

void Application::showException(std::exception_ptr error) {
    const QString text = errorText(error);
    try {
        MessageDlg(text, MsgType::Error, mbOK);
    } catch (...) {
        // Nothing may escape towards the event loop; the text still reaches the log.
        qWarning().noquote() << "Erro não exibido:" << text;
    }
}

void Application::handleException(QObject* sender, std::exception_ptr error) {
    if (!error || isAbort(error)) return;
    if (!onException_) {
        showException(error);
        return;
    }
    try {
        // A copy: the handler may replace the slot while it runs.
        ExceptionHandler h = onException_;
        h(sender, error);
    } catch (...) {
        std::exception_ptr failure = std::current_exception();
        if (isAbort(failure)) return;
        const QString text = errorText(error) + QStringLiteral("\n\n(Falha ao exibir o erro: ") +
                             errorText(failure) + QStringLiteral(")");
        showException(std::make_exception_ptr(Error(text)));
    }
}

void Application::handle(QObject* sender, std::exception_ptr error) {
    if (Application* app = instance())
        app->handleException(sender, error);
    else if (!isAbort(error))
        showException(error);
}

QWidget* Application::window() {
    if (!window_) {
        window_ = std::make_unique<QWidget>();
        window_->setObjectName(QStringLiteral("Application_Window"));
        window_->setAttribute(Qt::WA_DontShowOnScreen);
    }
    return window_.get();
}

void Application::adopt(QObject* object) {
    if (!object) return;
    owned_.removeAll(nullptr);
    if (!owned_.contains(object)) owned_.append(object);
}

bool Application::owns(const QObject* object) const {
    for (const QPointer<QObject>& o : owned_)
        if (o == object) return true;
    return false;
}

QList<QWidget*> Application::forms() const {
    QList<QWidget*> l;
    for (const QPointer<QObject>& o : owned_)
        if (o && o->isWidgetType()) l.append(static_cast<QWidget*>(o.data()));
    return l;
}

void Application::destroyOwned(QObject* object) {
    if (!object) return;
    for (qsizetype i = 0; i < owned_.size(); ++i)
        if (owned_[i] == object) {
            owned_.removeAt(i);
            delete object;
            return;
        }
}

} // namespace vorta::widgets
