// Fixture of the form tests, over any database fixture: the toolkit, a scripted dialog service that
// answers boxes and drives modal forms, and helpers to find a form's controls by name and type into
// them.
#pragma once

#include "common/modal.h"
#include "widgets/qtenv.h"

#include "widgets/form.h"
#include "widgets/scripteddialogs.h"
#include "widgets/toolkit.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <memory>

namespace vorta::test {

// Types text into w key by key, accented letters included (QTest has no key for them).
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

// Base is the database fixture the forms run on.
template <class Base> class Telas : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        toolkit = std::make_unique<widgets::ToolkitScope>();
        scope = std::make_unique<widgets::DialogServiceScope>(dialogs);
    }
    void TearDown() override {
        scope.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        toolkit.reset();
        Base::TearDown();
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
    // Replaces an edit's text as a user does, and leaves it, which ends the edit and runs its exit
    // check.
    static void digita(QWidget* e, const QString& texto) {
        e->setFocus();
        if (auto* l = qobject_cast<QLineEdit*>(e)) l->selectAll();
        teclas(e, texto);
        QTest::keyClick(e, Qt::Key_Tab);
    }
    // The next modal form is driven by h, once it is the active window as the real dialog service
    // makes it.
    void modal(std::function<int(widgets::Form&)> h) { aoAbrirModal(dialogs, std::move(h)); }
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

} // namespace vorta::test
