// The module's lifecycle behind its four exports: the load sequence (module-wide instances created
// in their order), DBSync (hand-over, parameter list, language, error handler), the screen requests
// with the server/local clock rule, and LibExit. Also the module-wide instances themselves.
#pragma once

#include "widgets/application.h"

#include <QDateTime>
#include <QPointer>

namespace vorta::module {

class TF_PesquisaGlobal;
class TF_PesquisaGlobal2;
class TF_PesquisaGlobal5;
class TF_PesquisaGlobal5Report;
class TF_Erro;
class TDataModule_Library;

// Module-wide instances, alive from load to LibExit (F_PesquisaGlobal5Report and the application
// object until the library goes).
extern QPointer<widgets::Application> Application;
extern QPointer<TF_PesquisaGlobal> F_PesquisaGlobal;
extern QPointer<TF_PesquisaGlobal2> F_PesquisaGlobal2;
extern QPointer<TF_PesquisaGlobal5> F_PesquisaGlobal5;
extern QPointer<TF_PesquisaGlobal5Report> F_PesquisaGlobal5Report;
extern QPointer<TF_Erro> F_Erro;
extern QPointer<TDataModule_Library> DataModule_Library;

enum class Estado { NaoCarregado, Carregado, Conectado, Finalizado };
Estado estado();

// The load sequence, run by the first export the host calls (not inside the dynamic loader, where
// no window or message box may be opened). Needs the host's QApplication on this thread; throws
// when there is none. Does nothing when the module is already loaded.
void carrega();

void DBSync(void* handle);
enum class Tela { ParametroFinanceiro, ExtratoBancario };
void abreTela(Tela tela, bool modal);
void LibExit();
// The library is going: LibExit when the host did not call it, then the application object with
// what it still owns. Without a live QApplication nothing is freed (widgets cannot outlive it).
void descarrega();

// The clock rule of modal requests: true when the server clock is more than 3 hours away from the
// local clock. The server clock has whole seconds, so the local clock is read (to the second)
// before and after the server's and the request gets the benefit of that interval.
bool relogioDivergente(const QDateTime& servidor, const QDateTime& localAntes, const QDateTime& localDepois);

// Creates a form owned by the module's application object.
template <class T> T* criaForm() {
    T* f = new T();
    if (Application) Application->adopt(f);
    return f;
}
// Frees a form the module created (owned or not).
void liberaForm(QObject* form);

} // namespace vorta::module
