// Fixture of the parameters form tests: the demo database of base.h, the toolkit, a scripted dialog
// service that answers boxes and drives modal forms, and the browse screen open on the demo records.
#pragma once

#include "../widgets/qtenv.h"
#include "base.h"
#include "common/modal.h"

#include "parametros/parametrofinanceiro.h"

#include "widgets/form.h"
#include "widgets/scripteddialogs.h"
#include "widgets/toolkit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

namespace vorta::parametros::test {

inline void teclas(QWidget* w, const QString& texto) {
    for (QChar c : texto) {
        if (c.unicode() < 128) {
            QTest::keyClick(w, char(c.unicode()));
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
    }
}

class Telas : public BaseDemo {
protected:
    void SetUp() override {
        BaseDemo::SetUp();
        toolkit = std::make_unique<widgets::ToolkitScope>();
        scope = std::make_unique<widgets::DialogServiceScope>(dialogs);
    }
    void TearDown() override {
        tela.reset();
        scope.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        toolkit.reset();
        BaseDemo::TearDown();
    }
    void abre(int empresa = 1) {
        tela = std::make_unique<TF_ParametroFinanceiro>();
        tela->show();
        QApplication::processEvents();
        ASSERT_TRUE(tela->MainTable.locate(QStringLiteral("CODIGO_EMPRESA"), empresa));
    }
    void modal(std::function<int(widgets::Form&)> h) { vorta::test::aoAbrirModal(dialogs, std::move(h)); }
    QStringList mensagens() const {
        QStringList l;
        for (const auto& r : dialogs.records)
            if (r.kind == widgets::DialogRecord::Message) l << r.text;
        return l;
    }
    template <class T = QWidget> static T* w(QObject* form, const char* name) {
        T* r = form->findChild<T*>(QString::fromLatin1(name));
        EXPECT_TRUE(r) << "no " << name;
        return r;
    }
    static void digita(QWidget* e, const QString& texto) {
        e->setFocus();
        if (auto* l = qobject_cast<QLineEdit*>(e)) l->selectAll();
        teclas(e, texto);
        // Leaving the edit, as a user does, ends the edit and runs its exit check.
        QTest::keyClick(e, Qt::Key_Tab);
    }
    static TF_ParametroFinanceiroDetalhe& det(widgets::Form& f) {
        return static_cast<TF_ParametroFinanceiroDetalhe&>(f);
    }

    widgets::ScriptedDialogs dialogs;
    std::unique_ptr<widgets::ToolkitScope> toolkit;
    std::unique_ptr<widgets::DialogServiceScope> scope;
    std::unique_ptr<TF_ParametroFinanceiro> tela;
};

} // namespace vorta::parametros::test
