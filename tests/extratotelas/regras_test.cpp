// The widget-free rules of the statement screens: buttons by row, the import button after a
// listing, the item columns a history code leaves open,
// and the quoting of the account search.
#include "common/bancos.h"
#include "common/vorta_test.h"
#include "dataset/database.h"
#include "extrato/telas/regrasextrato.h"
#include "extrato/telas/sqlextrato.h"
#include "server/connection.h"

#include <gtest/gtest.h>

using namespace vorta::extrato;

TEST(RegrasExtrato, ButtonsByRow) {
    struct Caso {
        const char *situacao, *origem;
        bool mostrada, noDelete;
        bool exclui;
        const char* altera;
        bool desfaz;
        const char* importar; // nullptr: unchanged
        bool importa;
    };
    const Caso casos[] = {
        {"C", "M", true, false, false, "Det&alhes", true, nullptr, false},
        {"C", "A", true, false, false, "Det&alhes", true, nullptr, false},
        {"D", "M", true, false, true, "&Altera", true, "I&mportar", true},
        {"A", "A", true, false, true, "&Altera", false, "Desfazer I&mportar", true},
        {"A", "", true, false, true, "&Altera", false, "I&mportar", true}, // no origin counts as manual
        {"A", "M", false, false, true, "&Altera", false, nullptr, false},
        {"A", "A", false, false, true, "&Altera", false, nullptr, false},
        {"A", "M", true, true, false, "&Altera", false, "I&mportar", true},
    };
    for (const Caso& c : casos) {
        const BotoesLinha b = regrasLinha(c.situacao, c.origem, c.mostrada, c.noDelete);
        SCOPED_TRACE(std::string(c.situacao) + "/" + c.origem);
        EXPECT_EQ(b.exclui, c.exclui);
        EXPECT_EQ(b.captionAltera, c.altera);
        EXPECT_EQ(b.desfazerConciliacao, c.desfaz);
        EXPECT_EQ(b.captionImportar.has_value(), c.importar != nullptr);
        if (c.importar) {
            EXPECT_EQ(*b.captionImportar, c.importar);
        }
        EXPECT_EQ(b.importar, c.importa);
    }
    EXPECT_EQ(larguraImportar("Desfazer I&mportar"), 110);
    EXPECT_EQ(larguraImportar("I&mportar"), 57);
}

TEST(RegrasExtrato, ImportButtonAfterAListing) {
    const auto vaziaComConta = importarAposListar(true, true);
    ASSERT_TRUE(vaziaComConta);
    EXPECT_EQ(vaziaComConta->caption.value_or(""), "I&mportar");
    EXPECT_TRUE(vaziaComConta->habilita);
    for (auto [vazia, mostrada] : {std::pair{false, true}, std::pair{true, false}}) {
        const auto b = importarAposListar(vazia, mostrada);
        ASSERT_TRUE(b);
        EXPECT_FALSE(b->caption);
        EXPECT_FALSE(b->habilita);
    }
    EXPECT_FALSE(importarAposListar(false, false));
}

TEST(RegrasExtrato, ItemColumnsByHistoryAndOrigin) {
    HistoricoBancario tarifa; // generates a movement, commitment and cost object may change
    tarifa.existe = true;
    tarifa.gerarMovimentoBancario = 1;
    tarifa.permiteAlterarEmpenho = 1;
    tarifa.permiteAlterarObjetoCusto = 1;
    ColunasItem c = colunasItem(tarifa, "M");
    EXPECT_FALSE(c.empenho);
    EXPECT_FALSE(c.objetoCusto);
    EXPECT_TRUE(c.cliente);
    EXPECT_FALSE(c.especie); // a manual item's type stays editable
    EXPECT_FALSE(c.documento);
    c = colunasItem(tarifa, "A");
    EXPECT_TRUE(c.especie);
    EXPECT_TRUE(c.documento);
    EXPECT_TRUE(c.valor);

    HistoricoBancario pix; // undefined credit: a client may be given
    pix.existe = true;
    pix.geraCreditoIndefinido = 1;
    c = colunasItem(pix, "M");
    EXPECT_FALSE(c.cliente);
    EXPECT_TRUE(c.empenho); // may not change without the flag

    HistoricoBancario nada; // neither movement nor credit: the flags alone open nothing
    nada.existe = true;
    nada.permiteAlterarEmpenho = 1;
    c = colunasItem(nada, "M");
    EXPECT_TRUE(c.empenho);
    EXPECT_TRUE(c.objetoCusto);
}

TEST(RegrasExtrato, AccountSearchQuotesTheTypedNumber) {
    EXPECT_TRUE(sql::pesquisaConta(1).endsWith("AND c.codigo_empresa = 1"));
    EXPECT_TRUE(sql::pesquisaConta(2, "12'3").endsWith("AND c.numero_conta = '12''3'"));
}
