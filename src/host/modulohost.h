// ModuloHost: the finance module as the host sees it: the library loaded with dlopen, its four
// routines, and the calling order (DBSync before screens, LibExit once, then unload).
#pragma once

#include <QString>

namespace vorta::host {

class ModuloHost {
public:
    // Loads the library; throws std::runtime_error with the loader's message when it cannot.
    explicit ModuloHost(const QString& caminho);
    // LibExit when it was not called yet, then unload.
    ~ModuloHost();
    ModuloHost(const ModuloHost&) = delete;
    ModuloHost& operator=(const ModuloHost&) = delete;

    // Where the module is looked for: the option, $VORTA_MODULE, beside the host, the installed library
    // folder, the build's copy.
    static QString localiza(const QString& opcao);

    QString caminho() const { return caminho_; }
    // The routines; errors of the module propagate as exceptions.
    void DBSync(void* conexao);
    void Ex_ParametroFinanceiro(bool modal);
    void Ex_F_ExtratoBancario(bool modal);
    void LibExit();

private:
    QString caminho_;
    void* lib_ = nullptr;
    void (*dbsync_)(void*, void*, void*) = nullptr;
    void (*parametro_)(void*, bool) = nullptr;
    void (*extrato_)(void*, bool) = nullptr;
    void (*libexit_)() = nullptr;
    bool finalizado_ = false;
};

} // namespace vorta::host
