// Nothing lost, nothing doubled: one rule classifies each movement whatever the rule set (nested
// prefixes, exact and prefix rules, switched-off rules, LIKE characters in a rule's text, an espécie
// of the other direction), a movement without document can be corrected, the write checks what it
// wrote against what was staged, and the database stamps who created each header and when.
#include "fixture.h"

#include "dataset/query.h"

namespace vorta::extrato::test {
namespace {

// A rule of bank 1 given only by the columns its table documents.
QString regra(const QString& texto, int forma, const QString& credito, const QString& debito,
              const QString& ativa = QStringLiteral("1")) {
    return QStringLiteral("insert into vorta_fin.historico_conciliacao_extrato (codigo_banco, "
                          "historico_correspondente, forma_busca_hist_bancario, codigo_historico_bancario, "
                          "codigo_historico_bancario_deb, atualiza_extrato) values (1, '%1', %2, %3, %4, %5)")
        .arg(texto, QString::number(forma), credito, debito, ativa);
}

struct CasoRegras {
    const char* nome;
    QStringList regras; // inserted before the import
    QList<Trn> movimentos;
    QStringList classificados; // "documento|historico|codigo_historico_bancario|valor"
    QStringList erros;         // "tipo|erro"; empty: the write goes through
    QStringList itens;         // written "documento|codigo_historico_bancario|valor"
};

void PrintTo(const CasoRegras& c, std::ostream* os) {
    *os << c.nome;
}

const QDate kDia(2026, 1, 20);

class RegrasDeClassificacao : public ImportacaoTest, public ::testing::WithParamInterface<CasoRegras> {};

TEST_P(RegrasDeClassificacao, UmMovimentoUmaLinhaUmItem) {
    const CasoRegras& c = GetParam();
    for (const QString& r : c.regras)
        consulta(r);
    ASSERT_TRUE(
        importa(1, grava("a.ofx", arquivoOfx(1, "56789-0", c.movimentos)), LayoutImportacao::OFX).revisou)
        << textos().join('\n').toStdString();
    EXPECT_EQ(classificados(), c.classificados);
    EXPECT_EQ(inconsistencias(), c.erros);

    const ResultadoGravacao g = revisao->B_GravaClick();
    const server::Result r = consulta("select documento, codigo_historico_bancario, valor from "
                                      "vorta_fin.extrato_bancario_item where id_extrato_bancario > 1000 "
                                      "order by documento, codigo_historico_bancario");
    QStringList itens;
    for (const auto& row : r.rows)
        itens << row[0].toString() + '|' + row[1].toString() + '|' + row[2].toString();
    EXPECT_EQ(itens, c.itens);
    EXPECT_EQ(g, c.erros.isEmpty() ? ResultadoGravacao::Gravado : ResultadoGravacao::Inconsistente);
}

const QString kEspecie = QStringLiteral("E|Espécie de Movimento Inválida!");

const CasoRegras kConjuntos[] = {
    // The debit side of the rule points at a credit espécie: reported, never dropped.
    CasoRegras{"especie_de_direcao_oposta",
               {regra("ESTORNO PIX", 0, "null", "3")},
               {{"DEBIT", kDia, "-80.00", "ESTORNO PIX", "1", ""},
                {"DEBIT", kDia, "-45.90", "TARIFA BANCARIA", "2", ""}},
               {"1|ESTORNO PIX|3|80", "2|TARIFA BANCARIA|1|45.9"},
               {kEspecie},
               {}},
    // "PIX" and the demo's "PIX RECEBIDO" both match: the longest prefix classifies.
    CasoRegras{"prefixos_aninhados",
               {regra("PIX", 1, "23", "null")},
               {{"CREDIT", kDia, "100.00", "PIX RECEBIDO FULANO", "1", ""},
                {"CREDIT", kDia, "7.00", "PIX AGENDADO", "2", ""}},
               {"1|PIX RECEBIDO FULANO|3|100", "2|PIX AGENDADO|23|7"},
               {},
               {"1|3|100", "2|23|7"}},
    // A longer prefix rule that is switched off leaves the movement to the shorter one.
    CasoRegras{"prefixo_mais_longo_inativo",
               {regra("PIX RECEBIDO FU", 1, "19", "null", "0")},
               {{"CREDIT", kDia, "100.00", "PIX RECEBIDO FULANO", "1", ""}},
               {"1|PIX RECEBIDO FULANO|3|100"},
               {},
               {"1|3|100"}},
    // An exact rule wins over the prefix rules of its bank only while it is active.
    CasoRegras{"regra_exata_inativa",
               {regra("PIX RECEBIDO ESTORNO", 0, "17", "null", "0")},
               {{"CREDIT", kDia, "30.00", "PIX RECEBIDO ESTORNO", "1", ""}},
               {"1|PIX RECEBIDO ESTORNO|3|30"},
               {},
               {"1|3|30"}},
    // An exact rule of another bank says nothing about bank 1's movements.
    CasoRegras{"regra_exata_de_outro_banco",
               {"insert into vorta_fin.historico_conciliacao_extrato (codigo_banco, "
                "historico_correspondente, forma_busca_hist_bancario, codigo_historico_bancario) "
                "values (341, 'PIX RECEBIDO ESTORNO', 0, 17)"},
               {{"CREDIT", kDia, "30.00", "PIX RECEBIDO ESTORNO", "1", ""}},
               {"1|PIX RECEBIDO ESTORNO|3|30"},
               {},
               {"1|3|30"}},
    // "_" in a rule is a plain character, not any character.
    CasoRegras{"sublinhado_literal",
               {regra("PAGTO_BOLETO", 1, "null", "20")},
               {{"DEBIT", kDia, "-350.00", "PAGTO BOLETO CIA ENERGIA", "1", ""},
                {"DEBIT", kDia, "-12.00", "PAGTO_BOLETO AGUA", "2", ""}},
               {"1|PAGTO BOLETO CIA ENERGIA|8|350", "2|PAGTO_BOLETO AGUA|20|12"},
               {},
               {"1|8|350", "2|20|12"}},
    // "%" in a rule matches only a history that starts with "%".
    CasoRegras{"porcento_literal",
               {regra("%", 1, "23", "22")},
               {{"DEBIT", kDia, "-10.00", "TARIFA BANCARIA", "1", ""},
                {"CREDIT", kDia, "5.00", "%CASHBACK", "2", ""}},
               {"1|TARIFA BANCARIA|1|10", "2|%CASHBACK|23|5"},
               {},
               {"1|1|10", "2|23|5"}}};

INSTANTIATE_TEST_SUITE_P(Conjuntos, RegrasDeClassificacao, ::testing::ValuesIn(kConjuntos),
                         [](const ::testing::TestParamInfo<CasoRegras>& i) {
                             return std::string(i.param.nome);
                         });

using IntegridadeTest = ImportacaoTest;

// The espécie error names the history, the direction in the file and the direction of the rule's
// espécie.
TEST_F(IntegridadeTest, EspecieOpostaExplicaAsDuasDirecoes) {
    consulta(regra("ESTORNO PIX", 0, "null", "3"));
    ASSERT_TRUE(
        importa(1,
                grava("a.ofx", arquivoOfx(1, "56789-0", {{"DEBIT", kDia, "-80.00", "ESTORNO PIX", "1", ""}})),
                LayoutImportacao::OFX)
            .revisou);
    EXPECT_EQ(
        valor("select solucao from vorta_fin.temp_erro_extrato_bancario").toString(),
        QStringLiteral("A Espécie de Movimento encontrada para o histórico ESTORNO PIX é Débito. Esta não "
                       "confere com a espécie Crédito configurada no Sistema para o Histórico "
                       "Correspondente 3. É necessário reconfigurar! "));
    EXPECT_FALSE(revisao->podeGravar());
}

// A movement without document number is corrected like any other, and alike movements without
// document are each corrected.
TEST_F(IntegridadeTest, CorrecaoDeMovimentoSemDocumento) {
    Mov m;
    m.data = kDia;
    m.centavos = 100;
    m.tipo = "D";
    m.historico = "XPTO";
    Mov outro = m;
    outro.centavos = 250;
    ASSERT_TRUE(importa(2, grava("a.ret", arquivoFebraban({m, outro})), LayoutImportacao::Febraban).revisou);
    EXPECT_EQ(inconsistencias().size(), 2);
    EXPECT_EQ(corrigeHistorico(*revisao, "XPTO", "SAQUE"), 2);
    EXPECT_EQ(contagem("select count(*) from vorta_fin.temp_extrato_bancario where historico = 'SAQUE'"), 2);
    EXPECT_TRUE(inconsistencias().isEmpty());
    ASSERT_EQ(revisao->B_GravaClick(), ResultadoGravacao::Gravado);
    EXPECT_EQ(valor("select sum(valor) from vorta_fin.extrato_bancario_item where id_extrato_bancario > 1000")
                  .toDouble(),
              3.5);
}

// A correction that cannot be saved is rolled back, with the list back in edit state.
TEST_F(IntegridadeTest, CorrecaoQueNaoGravaDesfazEVoltaAEdicao) {
    ASSERT_TRUE(importa(1,
                        grava("a.ofx", arquivoOfx(1, "56789-0", {{"DEBIT", kDia, "-1.00", "XPTO", "1", ""}})),
                        LayoutImportacao::OFX)
                    .revisou);
    revisao->UPD_MovimentoExtrato.setModifySql(
        {"update vorta_fin.tabela_que_nao_existe set historico = :historico"});
    EXPECT_THROW(corrigeHistorico(*revisao, "XPTO", "SAQUE"), std::exception);
    EXPECT_FALSE(db->inTransaction());
    EXPECT_EQ(revisao->Q_MovimentoExtrato.state(), dataset::DataSetState::Edit);
    EXPECT_EQ(valor("select historico from vorta_fin.temp_extrato_bancario").toString(), "XPTO");
}

// The write checks its items against the staged movements of each day; a grouping that doubles or
// loses a movement (made here by the write's test hook) rolls the whole write back.
struct CasoAgrupamento {
    const char* nome;
    QString sql; // run after the first item is written
    QString erro;
};

void PrintTo(const CasoAgrupamento& c, std::ostream* os) {
    *os << c.nome;
}

class ConferenciaGravacao : public ImportacaoTest, public ::testing::WithParamInterface<CasoAgrupamento> {};

TEST_P(ConferenciaGravacao, AgrupamentoQuebradoDesfazTudo) {
    const CasoAgrupamento& c = GetParam();
    ASSERT_TRUE(
        importa(1,
                grava("a.ofx", arquivoOfx(1, "56789-0",
                                          {{"CREDIT", kDia, "1500.00", "PIX RECEBIDO JOAO", "", "A1"},
                                           {"DEBIT", kDia, "-45.90", "TARIFA BANCARIA", "", "A2"},
                                           {"DEBIT", QDate(2026, 1, 21), "-12.34", "IOF", "", "B1"}})),
                LayoutImportacao::OFX)
            .revisou);
    int itens = 0;
    revisao->aposComandoGravacao = [&](const QString& comando) {
        if (comando == QLatin1String("GravaItemExtrato") && ++itens == 1) consulta(c.sql);
    };
    EXPECT_EQ(revisao->B_GravaClick(), ResultadoGravacao::Erro);
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Processo Cancelado!\r") + c.erro});
    EXPECT_FALSE(db->inTransaction());
    EXPECT_EQ(contagem("select count(*) from vorta_fin.extrato_bancario where id_extrato_bancario > 1000"),
              0);
    EXPECT_EQ(
        contagem("select count(*) from vorta_fin.extrato_bancario_item where id_extrato_bancario > 1000"), 0);

    // Without the fault the same review writes.
    revisao->aposComandoGravacao = nullptr;
    mensagens.limpa();
    ASSERT_EQ(revisao->B_GravaClick(), ResultadoGravacao::Gravado);
    EXPECT_EQ(
        contagem("select count(*) from vorta_fin.extrato_bancario_item where id_extrato_bancario > 1000"), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Falhas, ConferenciaGravacao,
    ::testing::Values(
        CasoAgrupamento{
            "dobrado",
            "insert into vorta_fin.extrato_bancario_item (id_extrato_bancario_item, id_extrato_bancario, "
            "codigo_historico_bancario, documento, valor, codigo_especie_movimento, origem) "
            "select vorta_fin.sq_extrato_bancario_item.nextval, id_extrato_bancario, "
            "codigo_historico_bancario, "
            "documento, valor, codigo_especie_movimento, origem from vorta_fin.extrato_bancario_item "
            "where id_extrato_bancario > 1000",
            "Os itens gravados no dia 20/01/2026 não conferem com os lançamentos do arquivo: 1 "
            "esperado(s) a "
            "crédito somando 1.500,00, 2 gravado(s) somando 3.000,00."},
        CasoAgrupamento{"perdido",
                        "delete from vorta_fin.extrato_bancario_item where id_extrato_bancario > 1000",
                        "Os itens gravados no dia 20/01/2026 não conferem com os lançamentos do arquivo: 1 "
                        "esperado(s) a crédito somando 1.500,00, 0 gravado(s) somando 0,00."}),
    [](const ::testing::TestParamInfo<CasoAgrupamento>& i) { return std::string(i.param.nome); });

// Who created a header and when come from the database, for an imported header and a hand-made one.
TEST_F(IntegridadeTest, CriacaoDoCabecalhoPreenchidaPeloBanco) {
    ASSERT_TRUE(importa(1,
                        grava("a.ofx", arquivoOfx(1, "56789-0",
                                                  {{"DEBIT", kDia, "-45.90", "TARIFA BANCARIA", "", "A2"}})),
                        LayoutImportacao::OFX)
                    .revisou);
    ASSERT_EQ(revisao->B_GravaClick(), ResultadoGravacao::Gravado);
    consulta("insert into vorta_fin.extrato_bancario (id_extrato_bancario, sequencial_conta_corrente, "
             "data_movimento, situacao, origem) values (2000, 1, to_date('25/01/2026','dd/mm/yyyy'), "
             "'A', 'M')");
    const QString usuario = valor("select user from dual").toString();
    ASSERT_FALSE(usuario.isEmpty());
    const server::Result r = consulta("select trunc(data_criacao), usuario_criacao, trunc(sysdate) from "
                                      "vorta_fin.extrato_bancario where id_extrato_bancario > 1000 "
                                      "order by id_extrato_bancario");
    ASSERT_EQ(r.rows.size(), 2);
    for (const auto& row : r.rows) {
        EXPECT_FALSE(row[0].isNull());
        EXPECT_EQ(row[0].toDateTime(), row[2].toDateTime());
        EXPECT_EQ(row[1].toString(), usuario);
    }
}

} // namespace
} // namespace vorta::extrato::test
