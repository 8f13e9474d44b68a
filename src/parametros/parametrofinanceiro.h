// The financial parameters browse screen: one row per company's parameters record, the read and write
// statements of the record, its defaults and record rules, and the detail screen for new, change and
// delete.
#pragma once

#include "detalhe.h"

#include "framework/entrygrid5.h"

#include <QPointer>

namespace vorta::widgets {
class DBGrid;
}

namespace vorta::parametros {

class TCF_ParametroFinanceiro : public framework::TF_EntryGrid5 {
    Q_OBJECT
public:
    explicit TCF_ParametroFinanceiro(QWidget* parent = nullptr);
    widgets::DBGrid* DBGrid1;
    // The ledger-account check of the settlement slots.
    dataset::Query Q_ValidaConta{QStringLiteral("Q_ValidaConta")};
};

class TF_ParametroFinanceiro : public TCF_ParametroFinanceiro {
    Q_OBJECT
public:
    explicit TF_ParametroFinanceiro(QWidget* parent = nullptr);
    ~TF_ParametroFinanceiro() override;

    // The detail screen of the call under way; null otherwise.
    QPointer<TF_ParametroFinanceiroDetalhe> F_ParametroFinanceiroDetalhe;

    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    void B_PrintClick() override;
    void MainTableAfterInsert(dataset::Query& q);
    void MainTableBeforePost(dataset::Query& q);

protected:
    void MainTableAfterOpen(dataset::Query& q) override;

private:
    enum class Pedido { Novo, Altera, Exclui };
    void abreDetalhe(Pedido p);
};

} // namespace vorta::parametros
