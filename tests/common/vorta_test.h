// Helpers every test suite shares: texts shown readably in failure messages, and the text of the
// error a piece of code raises.
#pragma once

#include "base/error.h"

#include <QString>

#include <functional>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace vorta::test {

// The text of the error of ours that f raises; empty when it raises none. Anything else is not
// caught, so an unexpected kind of failure still fails the test.
inline QString errorText(const std::function<void()>& f) {
    try {
        f();
    } catch (const vorta::Error& e) {
        return e.text();
    }
    return QString();
}

} // namespace vorta::test
