// The lists' read statements on the demo data: what the grids show of each closing row.
#include "base.h"

#include "parametros/regras/sqlparametros.h"

using namespace vorta;

namespace {

class Sql : public vorta::parametros::test::BaseDemo {};

} // namespace

TEST_F(Sql, ClosingRowsShowTheLastDayOfTheMonthByName) {
    // Day 31 is what the closing form stores for "Último Dia Mês"; the list reads it back the same way
    // the form computes it before posting.
    const server::Result r = exec(parametros::sqlFechamentos().join('\n'), {{"codigo_empresa", 1}});
    QStringList linhas;
    for (const auto& l : r.rows)
        linhas << l.value(8).toString() + QLatin1Char('|') + l.value(9).toString() + QLatin1Char('|') +
                      l.value(10).toString();
    linhas.sort();
    EXPECT_EQ(linhas, QStringList({"Comissão Compra|1 a Último Dia Mês|15/Próximo Mês",
                                   "Comissão Venda|1 a Último Dia Mês|20/Próximo Mês",
                                   "Frete Compra|1 a 15|20/Mês Atual",
                                   "Frete Compra|16 a Último Dia Mês|5/Próximo Mês",
                                   "Frete Venda|1 a Último Dia Mês|10/Próximo Mês"}));
}
