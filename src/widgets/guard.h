// The handler guard: every event handler of the module's forms runs inside it, so that no error ever
// reaches Qt's event loop. Errors go to the application object's exception handler; the silent cancel
// is swallowed there.
#pragma once

#include "application.h"

#include <QObject>
#include <utility>

namespace vorta::widgets {

// Runs f; an error escaping it goes to the module's exception handler with sender. Returns false
// when f failed (the silent cancel included).
template <class F> bool guarded(QObject* sender, F&& f) noexcept {
    try {
        std::forward<F>(f)();
        return true;
    } catch (...) {
        Application::handle(sender, std::current_exception());
        return false;
    }
}

namespace detail {
template <class Sender, class Signal, class Handler, class... Args>
QMetaObject::Connection connectGuarded(Sender* sender, Signal signal, QObject* context, Handler handler,
                                       QtPrivate::List<Args...>) {
    return QObject::connect(sender, signal, context, [sender, h = std::move(handler)](Args... args) mutable {
        guarded(sender, [&] {
            if constexpr (std::is_invocable_v<Handler&, Args...>)
                h(args...);
            else
                h();
        });
    });
}

} // namespace detail

// QObject::connect through the guard: handler takes all the signal's arguments or none,
// and runs inside guarded() with the signal's sender. The connection lives while
// context lives.
template <class Sender, class Signal, class Handler>
QMetaObject::Connection connectGuarded(Sender* sender, Signal signal, QObject* context, Handler handler) {
    using Fn = QtPrivate::FunctionPointer<Signal>;
    return detail::connectGuarded(sender, signal, context, std::move(handler), typename Fn::Arguments{});
}

} // namespace vorta::widgets
