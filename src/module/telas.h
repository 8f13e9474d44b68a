// The screens the two screen exports open (the financial parameters and the statement browse), and
// the module-wide references to the newest instance of each.
#pragma once

#include "extrato/telas/extratobancario.h"
#include "module/pesquisas.h"
#include "parametros/parametrofinanceiro.h"

#include <QPointer>

namespace vorta::module {

using TelaParametroFinanceiro = parametros::TF_ParametroFinanceiro;
using TelaExtratoBancario = extrato::TF_ExtratoBancario;

// The instance most recently created by Ex_ParametroFinanceiro / Ex_F_ExtratoBancario; null once it
// is freed.
extern QPointer<TelaParametroFinanceiro> F_ParametroFinanceiro;
extern QPointer<TelaExtratoBancario> F_ExtratoBancario;

} // namespace vorta::module
