// The four routines the host calls, with C linkage; everything else of the library stays hidden
// (vortafin.map).
#include "modulo.h"

#define VORTA_EXPORT extern "C" __attribute__((visibility("default")))

// Argument 1 and 3 carry nothing the module uses; argument 2 is the host's vorta::server::Connection.
VORTA_EXPORT void DBSync(void* /*naoUsado*/, void* handle, void* /*naoUsado*/) {
    vorta::module::DBSync(handle);
}

VORTA_EXPORT void Ex_ParametroFinanceiro(void* /*naoUsado*/, bool modal) {
    vorta::module::abreTela(vorta::module::Tela::ParametroFinanceiro, modal);
}

VORTA_EXPORT void Ex_F_ExtratoBancario(void* /*naoUsado*/, bool modal) {
    vorta::module::abreTela(vorta::module::Tela::ExtratoBancario, modal);
}

VORTA_EXPORT void LibExit() {
    vorta::module::LibExit();
}
