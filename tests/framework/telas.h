// Fixture of the framework's form tests: the demo database of banco.h, the toolkit, a scripted dialog
// service that answers boxes and drives modal forms, and helpers to find a form's controls by name.
#pragma once

#include "../widgets/qtenv.h"
#include "banco.h"
#include "common/modal.h"

#include "widgets/form.h"
#include "widgets/scripteddialogs.h"
#include "widgets/toolkit.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QTest>

namespace vorta::framework::test {

// Types text into w key by key, accented letters included.
inline void teclas(QWidget* w, const QString& texto) {
    for (QChar c : texto) {
        if (c.unicode() < 128) {
            QTest::keyClick(w, char(c.unicode()));
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &release);
    }
}

class Telas : public BancoDemo {
protected:
    void SetUp() override {
        BancoDemo::SetUp();
        toolkit = std::make_unique<widgets::ToolkitScope>();
        scope = std::make_unique<widgets::DialogServiceScope>(dialogs);
    }
    void TearDown() override {
        scope.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        toolkit.reset();
        BancoDemo::TearDown();
    }

    template <class T = QWidget> static T* w(QObject* form, const char* name) {
        T* r = form->findChild<T*>(QString::fromLatin1(name));
        EXPECT_TRUE(r) << "no " << name;
        return r;
    }
    static bool habilitado(QObject* form, const char* name) {
        if (auto* a = form->findChild<QAction*>(QString::fromLatin1(name))) return a->isEnabled();
        auto* b = form->findChild<QWidget*>(QString::fromLatin1(name));
        EXPECT_TRUE(b) << "no " << name;
        return b && b->isEnabled();
    }
    // The next modal form is driven by h, once it is the active window as the real dialog service
    // makes it.
    void modal(std::function<int(widgets::Form&)> h) { vorta::test::aoAbrirModal(dialogs, std::move(h)); }
    // The texts of the messages shown so far.
    QStringList mensagens() const {
        QStringList l;
        for (const auto& r : dialogs.records)
            if (r.kind == widgets::DialogRecord::Message) l << r.text;
        return l;
    }

    widgets::ScriptedDialogs dialogs;
    std::unique_ptr<widgets::ToolkitScope> toolkit;
    std::unique_ptr<widgets::DialogServiceScope> scope;
};

} // namespace vorta::framework::test
