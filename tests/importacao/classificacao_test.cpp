// The classification of staged movements against the bank's history rules and the check pass:
// which inconsistency rows each kind of movement gets, the review's mark, and what is written.
#include "fixture.h"

#include "dataset/query.h"

namespace vorta::extrato::test {
namespace {

const QString kSemHistorico = QStringLiteral("H|Histórico Bancário não configurado no Sistema!");
const QString kEspecie = QStringLiteral("E|Espécie de Movimento Inválida!");

struct CasoHistorico {
    const char* nome;
    int conta; // 1: bank 1; 2: bank 341
    QString tipo;
    QString valor;
    QString memo;
    QString preparo; // SQL run before the import
    QStringList erros;
    QString marca;
    int historicoGravado; // 0: not written (inconsistent)
};

class Classificacao : public ImportacaoTest, public ::testing::WithParamInterface<CasoHistorico> {};

TEST_P(Classificacao, InconsistenciasMarcaEHistoricoGravado) {
    const CasoHistorico& c = GetParam();
    if (!c.preparo.isEmpty()) consulta(c.preparo);
    const QDate dia(2026, 1, 20);
    const QString arquivo =
        grava(QStringLiteral("a.ofx"),
              c.conta == 1
                  ? arquivoOfx(1, QStringLiteral("56789-0"), {{c.tipo, dia, c.valor, c.memo, "77", ""}})
                  : arquivoOfx(341, QStringLiteral("45678-9"), {{c.tipo, dia, c.valor, c.memo, "77", ""}}));
    const Importacao r = importa(c.conta, arquivo, LayoutImportacao::OFX);
    ASSERT_TRUE(r.revisou) << r.erro.toStdString() << textos().join('\n').toStdString();

    EXPECT_EQ(inconsistencias(), c.erros);
    const ResumoRevisao resumo = coletaRevisao(*revisao);
    ASSERT_EQ(resumo.dias.size(), 1);
    ASSERT_EQ(resumo.dias[0].movimentos.size(), 1);
    EXPECT_EQ(resumo.dias[0].movimentos[0].inconsistencia, c.marca);
    EXPECT_EQ(revisao->podeGravar(), c.erros.isEmpty());

    const ResultadoGravacao g = revisao->B_GravaClick();
    if (c.historicoGravado == 0) {
        EXPECT_EQ(g, ResultadoGravacao::Inconsistente);
        EXPECT_EQ(contagem("select count(*) from vorta_fin.extrato_bancario where data_movimento = :d",
                           {{"d", dia}}),
                  0);
    } else {
        ASSERT_EQ(g, ResultadoGravacao::Gravado);
        const server::Result itens =
            consulta("select i.codigo_historico_bancario from vorta_fin.extrato_bancario_item i, "
                     "vorta_fin.extrato_bancario e "
                     "where i.id_extrato_bancario = e.id_extrato_bancario and e.data_movimento = :d",
                     {{"d", dia}});
        ASSERT_EQ(itens.rows.size(), 1);
        EXPECT_EQ(itens.rows[0][0].toInt(), c.historicoGravado);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Regras, Classificacao,
    ::testing::Values(
        CasoHistorico{"exata", 1, "DEBIT", "-10.00", "TARIFA BANCARIA", "", {}, "N", 1},
        CasoHistorico{"prefixo", 1, "CREDIT", "10.00", "PIX RECEBIDO FULANO DE TAL", "", {}, "N", 3},
        CasoHistorico{
            "sem_regra", 1, "DEBIT", "-10.00", "XPTO QUALQUER", "", {kEspecie, kSemHistorico}, "E", 0},
        // An exact rule with nothing on the movement's side names the missing setting.
        CasoHistorico{
            "regra_sem_lado",
            1,
            "CREDIT",
            "10.00",
            "TARIFA BANCARIA",
            "",
            {kEspecie, "E|Histórico Bancário de Crédito não configurado no Sistema!", kSemHistorico},
            "N",
            0},
        CasoHistorico{
            "prefixo_sem_lado", 1, "DEBIT", "-10.00", "PIX RECEBIDO", "", {kEspecie, kSemHistorico}, "N", 0},
        // Bank 341's ESTORNO rule is switched off: its movements count as having no rule.
        CasoHistorico{
            "regra_inativa", 2, "CREDIT", "10.00", "ESTORNO TARIFA", "", {kEspecie, kSemHistorico}, "E", 0},
        CasoHistorico{"regra_reativada",
                      2,
                      "CREDIT",
                      "10.00",
                      "ESTORNO TARIFA",
                      "update vorta_fin.historico_conciliacao_extrato set atualiza_extrato = null "
                      "where codigo_banco = 341 and historico_correspondente = 'ESTORNO'",
                      {},
                      "N",
                      17}),
    [](const ::testing::TestParamInfo<CasoHistorico>& i) { return std::string(i.param.nome); });

using ClassificacaoTest = ImportacaoTest;

// An exact rule wins over a prefix rule that the same text also matches: one movement, one item.
TEST_F(ClassificacaoTest, RegraExataVenceRegraPorPrefixo) {
    consulta(
        "insert into vorta_fin.historico_conciliacao_extrato (id_historico_conciliacao, codigo_banco, "
        "historico_correspondente, forma_busca_hist_bancario, codigo_historico_bancario, atualiza_extrato) "
        "values (500, 1, 'PIX RECEBIDO ESTORNO', 0, 17, 1)");
    const QDate dia(2026, 1, 20);
    const QString arquivo =
        grava("a.ofx", arquivoOfx(1, "56789-0",
                                  {{"CREDIT", dia, "30.00", "PIX RECEBIDO ESTORNO", "1", ""},
                                   {"CREDIT", dia, "40.00", "PIX RECEBIDO ESTORNOS", "2", ""}}));
    ASSERT_TRUE(importa(1, arquivo, LayoutImportacao::OFX).revisou);
    EXPECT_EQ(classificados(), (QStringList{"1|PIX RECEBIDO ESTORNO|17|30", "2|PIX RECEBIDO ESTORNOS|3|40"}));
}

// Movements alike in account, day, document, direction, history and classification are one row of
// the classification with the summed amount, and one item.
TEST_F(ClassificacaoTest, MovimentosIguaisAgrupadosComValorSomado) {
    const QDate dia(2026, 1, 20);
    const QString arquivo = grava("a.ofx", arquivoOfx(1, "56789-0",
                                                      {{"DEBIT", dia, "-10.10", "TARIFA BANCARIA", "9", ""},
                                                       {"DEBIT", dia, "-20.25", "TARIFA BANCARIA", "9", ""},
                                                       {"DEBIT", dia, "-0.01", "TARIFA BANCARIA", "8", ""},
                                                       {"CREDIT", dia, "5.00", "TARIFA BANCARIA", "9", ""}}));
    ASSERT_TRUE(importa(1, arquivo, LayoutImportacao::OFX).revisou);
    // The credit has no rule on its side and stays apart (with its inconsistencies).
    EXPECT_EQ(classificados(),
              (QStringList{"8|TARIFA BANCARIA|1|0.01", "9|TARIFA BANCARIA|1|30.35", "9|TARIFA BANCARIA||5"}));
    EXPECT_EQ(contagem("select count(*) from vorta_fin.temp_extrato_bancario"), 4);

    consulta("delete from vorta_fin.temp_extrato_bancario where tipo = 'C'");
    ASSERT_TRUE(revisao->ReprocessaInconsistencias());
    revisao->HabilitaBotao();
    ASSERT_EQ(revisao->B_GravaClick(), ResultadoGravacao::Gravado);
    EXPECT_EQ(valor("select valor from vorta_fin.extrato_bancario_item where documento = '9'").toDouble(),
              30.35);
    EXPECT_EQ(
        contagem("select count(*) from vorta_fin.extrato_bancario_item where id_extrato_bancario >= 1001"),
        2);
}

} // namespace
} // namespace vorta::extrato::test
