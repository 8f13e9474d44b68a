// The tests' host: a QApplication, an in-memory database with one company, the hand-over rows, and the
// real module library loaded with dlopen, its four routines called as the host calls them. A scripted
// dialog service answers and records every box and modal form the module shows.
#pragma once

#include "../widgets/qtenv.h"
#include "common/bancos.h"

#include "server/connection.h"
#include "widgets/application.h"
#include "widgets/form.h"
#include "widgets/scripteddialogs.h"

#include <QApplication>
#include <QPair>
#include <QWidget>
#include <dlfcn.h>
#include <memory>

namespace vorta::testing {

class Modulo {
public:
    Modulo() {
        lib_ = dlopen(VORTA_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
        if (!lib_) throw std::runtime_error(dlerror());
        dbsync = reinterpret_cast<void (*)(void*, void*, void*)>(dlsym(lib_, "DBSync"));
        parametro = reinterpret_cast<void (*)(void*, bool)>(dlsym(lib_, "Ex_ParametroFinanceiro"));
        extrato = reinterpret_cast<void (*)(void*, bool)>(dlsym(lib_, "Ex_F_ExtratoBancario"));
        libexit = reinterpret_cast<void (*)()>(dlsym(lib_, "LibExit"));
        if (!dbsync || !parametro || !extrato || !libexit) throw std::runtime_error("exports missing");
    }
    ~Modulo() { unload(); }
    void unload() {
        if (!lib_) return;
        libexit();
        dlclose(lib_);
        lib_ = nullptr;
    }
    void* handle() const { return lib_; }

    void (*dbsync)(void*, void*, void*) = nullptr;
    void (*parametro)(void*, bool) = nullptr;
    void (*extrato)(void*, bool) = nullptr;
    void (*libexit)() = nullptr;

private:
    void* lib_ = nullptr;
};

class ModuloTest : public ::testing::Test {
protected:
    void SetUp() override {
        conn = vorta::test::bancoDeTeste();
        exec(QStringLiteral(
            "INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Comércio "
            "São João Ltda')"));
        modulo = std::make_unique<Modulo>();
    }
    void TearDown() override {
        modulo.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    server::Result exec(const QString& sql, const server::Params& p = {}) { return conn->execute(sql, p); }

    // Hand-over rows as the host writes them: "*BDE*" + name, value, order.
    void handOver(const QList<QPair<QString, QString>>& rows) {
        int n = 0;
        for (const auto& [name, value] : rows)
            exec(QStringLiteral(
                     "INSERT INTO VORTA.VORTA_SESSION (NAME, C_VALUE, N_VALUE) VALUES (:N, :C, :O)"),
                 {{QStringLiteral("N"), QStringLiteral("*BDE*") + name},
                  {QStringLiteral("C"), value},
                  {QStringLiteral("O"), ++n}});
    }
    void dbsync() { modulo->dbsync(nullptr, conn.get(), nullptr); }

    // The module's top-level windows with that object name.
    static QList<QWidget*> windows(const QString& name) {
        QList<QWidget*> l;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == name) l << w;
        return l;
    }
    static QStringList records(const widgets::ScriptedDialogs& s) { return s.describeAll(); }

    std::unique_ptr<server::Connection> conn;
    std::unique_ptr<Modulo> modulo;
    widgets::ScriptedDialogs script;
    widgets::DialogServiceScope scope{script};
};

// Runs f and returns the text of the exception it throws ("" when none).
template <class F> QString thrownText(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return QString();
}

} // namespace vorta::testing
