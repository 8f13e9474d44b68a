// The rules of a financial parameters record that need no widget: the defaults of a new record and
// the checks and translations that run, in a fixed order, before the record is stored. They read the
// record (a dataset::Query in edit or insert state) and reach the open detail screen only through
// TelaRegras, so that they run against a fake in tests and against the real form on the screen.
#pragma once

#include <QString>

namespace vorta::dataset {
class Query;
}

namespace vorta::parametros {

enum class TipoMensagem { Aviso, Erro, Simples };

// What the rules need of the detail screen that is open while the record is posted.
class TelaRegras {
public:
    virtual ~TelaRegras() = default;
    // The history radio buttons "Desde" (RadioButton1) and "Até" (RadioButton3).
    virtual bool desdeMarcado() const = 0;
    virtual bool ateMarcado() const = 0;
    virtual int planoContasUnificado() const = 0;
    virtual bool temFoco(const QString& controle) const = 0;
    // Shows pagina (and subpagina) of the screen's page control; empty names leave the pages.
    virtual void mostraPagina(const QString& pagina, const QString& subpagina = QString()) = 0;
    // Focuses the control when it can take the focus.
    virtual void foca(const QString& controle) = 0;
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
