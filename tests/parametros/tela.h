// The form fixture over the parameters' database, with the browse screen open on a demo record.
#pragma once

#include "base.h"
#include "common/telas.h"

#include "parametros/parametrofinanceiro.h"

namespace vorta::parametros::test {

class Telas : public vorta::test::Telas<BaseDemo> {
protected:
    void TearDown() override {
        tela.reset();
        vorta::test::Telas<BaseDemo>::TearDown();
    }
    void abre(int empresa = 1) {
        tela = std::make_unique<TF_ParametroFinanceiro>();
        tela->show();
        QApplication::processEvents();
        ASSERT_TRUE(tela->MainTable.locate(QStringLiteral("CODIGO_EMPRESA"), empresa));
    }
    static TF_ParametroFinanceiroDetalhe& det(widgets::Form& f) {
        return static_cast<TF_ParametroFinanceiroDetalhe&>(f);
    }

    std::unique_ptr<TF_ParametroFinanceiro> tela;
};

} // namespace vorta::parametros::test
