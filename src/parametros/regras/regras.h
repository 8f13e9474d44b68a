// The rules of a financial parameters record that need no widget: the defaults of a new record and
// the checks and translations that run, in a fixed order, before the record is stored. They read the
// record (a dataset::Query in edit or insert state) and speak of its fields; what they ask of the
// screen open while the record is posted goes through TelaRegras, so that they run against a fake in
// tests and against the real form on the screen, which maps a field to its control.
#pragma once

#include "globals/checagem.h"

#include <QString>
#include <optional>

namespace vorta::dataset {
class Query;
}

namespace vorta::parametros {

using module::Checagem;
using module::Falha;
using module::TipoMensagem;

// What the rules need of the screen that is open while the record is posted.
class TelaRegras {
public:
    virtual ~TelaRegras() = default;
    // Whether the customer history period starts ("Desde") and ends ("Até") at a date rather than a
    // number of days: the screen's choice, not stored as such.
    virtual bool historicoDesdeData() const = 0;
    virtual bool historicoAteData() const = 0;
    virtual int planoContasUnificado() const = 0;
    // Whether the control of the field has the focus.
    virtual bool temFoco(const QString& campo) const = 0;
    // Brings the control of the field into view and focuses it when it can take the focus.
    virtual void foca(const QString& campo) = 0;
    virtual void mensagem(TipoMensagem tipo, const QString& texto) = 0;
    // A Yes/No question; true for Yes.
    virtual bool pergunta(const QString& texto) = 0;
};

// Defaults of a new record, the key taken from VORTA_FIN.SQ_PARAMETROS at once.
void padroesNovoRegistro(dataset::Query& q);

// The record rules in their order; the first that fails shows its message through tela and throws
// the silent cancel (dataset::Abort). Database errors propagate unchanged.
void validaRegistro(dataset::Query& q, TelaRegras& tela);

} // namespace vorta::parametros
