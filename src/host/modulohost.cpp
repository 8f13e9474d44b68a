// Loading the module library and calling its routines.
#include "modulohost.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <dlfcn.h>
#include <stdexcept>

namespace vorta::host {

QString ModuloHost::localiza(const QString& opcao) {
    if (!opcao.isEmpty()) return opcao;
    const QString env = qEnvironmentVariable("VORTA_MODULE");
    if (!env.isEmpty()) return env;
    const QDir aqui(QCoreApplication::applicationDirPath());
    const QString instalado = QDir::cleanPath(aqui.filePath(QStringLiteral(VORTA_MODULE_INSTALL_PATH)));
    for (const QString& c : {aqui.filePath(QStringLiteral("libvortafin.so")), instalado,
                             QDir::cleanPath(aqui.filePath(QStringLiteral(VORTA_MODULE_BUILD_PATH)))})
        if (QFileInfo::exists(c)) return c;
    // None there: the loader's message names the installed place.
    return instalado;
}

ModuloHost::ModuloHost(const QString& caminho) : caminho_(caminho) {
    lib_ = dlopen(QFile::encodeName(caminho).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!lib_)
        throw std::runtime_error(QStringLiteral("Não foi possível carregar o módulo financeiro %1: %2")
                                     .arg(caminho, QString::fromLocal8Bit(dlerror()))
                                     .toStdString());
    auto simbolo = [this](const char* nome) {
        void* p = dlsym(lib_, nome);
        if (!p) {
            const QString erro =
                QStringLiteral("O módulo %1 não exporta %2.").arg(caminho_, QLatin1String(nome));
            dlclose(lib_);
            lib_ = nullptr;
            throw std::runtime_error(erro.toStdString());
        }
        return p;
    };
    dbsync_ = reinterpret_cast<void (*)(void*, void*, void*)>(simbolo("DBSync"));
    parametro_ = reinterpret_cast<void (*)(void*, bool)>(simbolo("Ex_ParametroFinanceiro"));
    extrato_ = reinterpret_cast<void (*)(void*, bool)>(simbolo("Ex_F_ExtratoBancario"));
    libexit_ = reinterpret_cast<void (*)()>(simbolo("LibExit"));
}

ModuloHost::~ModuloHost() {
    if (!lib_) return;
    try {
        LibExit();
    } catch (...) {
        // Leaving anyway: the process is closing the module.
    }
    dlclose(lib_);
}

void ModuloHost::DBSync(void* conexao) {
    dbsync_(nullptr, conexao, nullptr);
}
void ModuloHost::Ex_ParametroFinanceiro(bool modal) {
    parametro_(nullptr, modal);
}
void ModuloHost::Ex_F_ExtratoBancario(bool modal) {
    extrato_(nullptr, modal);
}

void ModuloHost::LibExit() {
    if (finalizado_) return;
    finalizado_ = true;
    libexit_();
}

} // namespace vorta::host
