// The next modal form the scripted dialog service runs, handed to a test's handler once it is the
// active window, as the real dialog service makes it.
#pragma once

#include "widgets/form.h"
#include "widgets/scripteddialogs.h"

#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace vorta::test {

inline void aoAbrirModal(widgets::ScriptedDialogs& dialogos, std::function<int(widgets::Form&)> h) {
    dialogos.modal([h = std::move(h)](widgets::Form& f) {
        // The offscreen platform keeps a hidden window as its focus window; another window taking
        // the focus first lets a form shown again become active.
        if (QGuiApplication::focusWindow() == f.windowHandle() && !f.isActiveWindow()) {
            QWidget outra;
            outra.show();
            outra.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&outra));
        }
        f.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
        return h(f);
    });
}

} // namespace vorta::test
