// A demonstration of the templates over the banks of the demo data: a browse screen (sort by title,
// filter, search, new/alter/delete) and its detail form, which the host offers from its main window
// until the module's own screens are there to show the framework at work.
#pragma once

#include "detailgrid5.h"
#include "entrygrid5.h"

#include <QPointer>
#include <functional>

namespace vorta::widgets {
class DBEdit;
class DataSource;
} // namespace vorta::widgets

namespace vorta::framework {

class TF_PesquisaGlobal5;

class TF_DemoBancoDetalhe : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_DemoBancoDetalhe(QWidget* parent = nullptr);
    ~TF_DemoBancoDetalhe() override;
    widgets::DataSource* DS_Banco;
    widgets::DBEdit* DBE_Codigo;
    widgets::DBEdit* DBE_Nome;
    void liga(dataset::Query& q);
};

class TF_DemoBanco : public TF_EntryGrid5 {
    Q_OBJECT
public:
    explicit TF_DemoBanco(QWidget* parent = nullptr);
    ~TF_DemoBanco() override;

    widgets::DBGrid* DBGrid1;
    // The detail form of the call under way (each call has its own).
    QPointer<TF_DemoBancoDetalhe> F_DemoBancoDetalhe;
    QPointer<TF_PesquisaGlobal5> F_PesquisaGlobal5;

    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    void B_LocalizaClick() override;

    // The statement of the search over the banks.
    static QString sqlPesquisa();

private:
    void comDetalhe(const std::function<void(TF_DemoBancoDetalhe&)>& f);
};

} // namespace vorta::framework
