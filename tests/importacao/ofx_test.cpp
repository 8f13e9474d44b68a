// The OFX import routine: the account behind the file's identifier, the movement type and
// direction of each transaction, and the ways the routine stops.
#include "fixture.h"

namespace vorta::extrato::test {
namespace {

struct CasoConta {
    const char* nome;
    int banco; // BANKID; -1 for a file without it
    QString acctId;
    int conta;        // the account chosen on the screen
    QString esperado; // staged "banco|agencia|digito_agencia|conta|digito_conta"
    QStringList erros;
};

class IdentificadorConta : public ImportacaoTest, public ::testing::WithParamInterface<CasoConta> {};

TEST_P(IdentificadorConta, ContaCadastradaEncontrada) {
    const CasoConta& c = GetParam();
    const QString arquivo = grava(
        "a.ofx", arquivoOfx(c.banco, c.acctId, {{"DEBIT", QDate(2026, 1, 20), "-10.00", "SAQUE", "1", ""}}));
    const Importacao r = importa(c.conta, arquivo, LayoutImportacao::OFX);
    ASSERT_TRUE(r.revisou) << r.erro.toStdString() << textos().join('\n').toStdString();
    const server::Result t = consulta("select banco, agencia, digito_agencia, conta, digito_conta "
                                      "from vorta_fin.temp_extrato_bancario");
    ASSERT_EQ(t.rows.size(), 1);
    QStringList campos;
    for (const server::Value& v : t.rows[0])
        campos << v.toString();
    EXPECT_EQ(campos.join('|'), c.esperado);
    EXPECT_EQ(inconsistencias(), c.erros);
}

const QString kContaDiferente =
    QStringLiteral("C|A Conta Corrente informada na tela é diferente da que está no arquivo (");

INSTANTIATE_TEST_SUITE_P(
    Formas, IdentificadorConta,
    ::testing::Values(CasoConta{"hifen", 1, "56789-0", 1, "1|1234|5|56789|0", {}},
                      // The match text before the slash is tried against branch and account written together;
                      // the number after it finds the account without its digit.
                      CasoConta{"barra", 341, "0912/45678", 2, "341|912||45678|9", {}},
                      CasoConta{"sicredi_16", 748, "7260000000123456", 7, "748|726||12345|6", {}},
                      CasoConta{"sicredi_17", 748, "07260000000123456", 7, "748|726||12345|6", {}},
                      CasoConta{"agencia_e_conta", 1, "1234567890", 1, "1|1234|5|56789|0", {}},
                      CasoConta{"agencia_digitos_e_conta", 341, "91200456789", 2, "341|912||45678|9", {}},
                      // Without BANKID the bank of the account on the screen is used.
                      CasoConta{"sem_banco", -1, "56789-0", 1, "1|1234|5|56789|0", {}},
                      CasoConta{"nao_cadastrada",
                                1,
                                "99999-9",
                                1,
                                "1|||99999|9",
                                {"A|Agência não configurada no Sistema!", kContaDiferente + "99999-9)!",
                                 "C|Conta Corrente não configurada no Sistema!"}}),
    [](const ::testing::TestParamInfo<CasoConta>& i) { return std::string(i.param.nome); });

struct CasoEspecie {
    const char* nome;
    QString trnType;
    QString valor;
    QString tipo;        // staged direction
    QString valorStaged; // staged amount
    QString totalDebito;
    QString totalCredito;
};

class EspecieOfx : public ImportacaoTest, public ::testing::WithParamInterface<CasoEspecie> {};

TEST_P(EspecieOfx, DirecaoValorETotais) {
    const CasoEspecie& c = GetParam();
    const QString arquivo =
        grava("a.ofx", arquivoOfx(1, "56789-0",
                                  {{c.trnType, QDate(2026, 1, 20), c.valor, "MOVIMENTO QUALQUER", "1", ""}}));
    ASSERT_TRUE(importa(1, arquivo, LayoutImportacao::OFX).revisou) << textos().join('\n').toStdString();
    const server::Result t =
        consulta("select tipo, valor, total_debito, total_credito from vorta_fin.temp_extrato_bancario");
    ASSERT_EQ(t.rows.size(), 1);
    EXPECT_EQ(t.rows[0][0].toString(), c.tipo);
    EXPECT_EQ(t.rows[0][1].toString(), c.valorStaged);
    EXPECT_EQ(t.rows[0][2].toString(), c.totalDebito);
    EXPECT_EQ(t.rows[0][3].toString(), c.totalCredito);
}

INSTANTIATE_TEST_SUITE_P(Tipos, EspecieOfx,
                         ::testing::Values(
                             // OTHER and XFER carry no direction: the sign decides.
                             CasoEspecie{"outros_negativo", "OTHER", "-35.00", "D", "35", "35", "0"},
                             CasoEspecie{"outros_positivo", "OTHER", "35.00", "C", "35", "0", "35"},
                             CasoEspecie{"transferencia_negativa", "XFER", "-10.00", "D", "10", "10", "0"},
                             CasoEspecie{"transferencia_positiva", "XFER", "10.00", "C", "10", "0", "10"},
                             // A positive check is checked as CHE (a debit, so it adds to the debit total)
                             // but staged with the direction of CH.
                             CasoEspecie{"cheque_positivo", "CHECK", "100.00", "C", "100", "100", "0"},
                             CasoEspecie{"cheque_negativo", "CHECK", "-100.00", "D", "100", "100", "0"},
                             CasoEspecie{"debito", "DEBIT", "-120.00", "D", "120", "120", "0"},
                             // Any other type takes its direction from the register, whatever the sign; the
                             // credit total keeps the sign it was summed with.
                             CasoEspecie{"debito_positivo", "DEBIT", "5.00", "D", "5", "5", "0"},
                             CasoEspecie{"credito_negativo", "CREDIT", "-7.00", "C", "7", "0", "-7"}),
                         [](const ::testing::TestParamInfo<CasoEspecie>& i) {
                             return std::string(i.param.nome);
                         });

using OfxTest = ImportacaoTest;

TEST_F(OfxTest, EspecieNaoCadastradaParaAntesDeLimparATemporaria) {
    const QString arquivo =
        grava("a.ofx", arquivoOfx(1, "56789-0",
                                  {{"DEBIT", QDate(2026, 1, 20), "-1.00", "SAQUE", "1", ""},
                                   {"DIRECTDEBIT", QDate(2026, 1, 20), "-2.00", "SAQUE", "2", ""}}));
    consulta("insert into vorta_fin.temp_extrato_bancario (banco, historico) values (1, 'DE ANTES')");
    const Importacao r = importa(1, arquivo, LayoutImportacao::OFX);
    EXPECT_TRUE(r.abortou);
    EXPECT_FALSE(r.revisou);
    ASSERT_EQ(mensagens.mensagens().size(), 1);
    EXPECT_EQ(mensagens.mensagens()[0].texto,
              QStringLiteral("A Espécie de Movimento DIR não foi Cadastrada. Por favor, verique!"));
    EXPECT_EQ(mensagens.mensagens()[0].icone, IconeMensagem::Erro);
    EXPECT_FALSE(db->inTransaction());
    // Refused in the first pass, before the staging tables are emptied.
    EXPECT_EQ(contagem("select count(*) from vorta_fin.temp_extrato_bancario where historico = 'DE ANTES'"),
              1);
}

// A positive check is staged as CH; without CH registered it is refused like any unregistered type
// rather than staged without a direction.
TEST_F(OfxTest, ChequeDepositadoSemCadastroRecusado) {
    consulta("update vorta_fin.historico_bancario set codigo_especie_movimento = null where "
             "codigo_especie_movimento = 'CH'");
    consulta("delete from vorta_fin.especie_movimento where codigo_especie_movimento = 'CH'");
    const QString arquivo =
        grava("a.ofx",
              arquivoOfx(1, "56789-0", {{"CHECK", QDate(2026, 1, 20), "50.00", "DEPOSITO CHEQUE", "1", ""}}));
    const Importacao r = importa(1, arquivo, LayoutImportacao::OFX);
    EXPECT_TRUE(r.abortou);
    EXPECT_EQ(textos(), QStringList{"A Espécie de Movimento CH não foi Cadastrada. Por favor, verique!"});
}

TEST_F(OfxTest, PeriodoSemMovimentos) {
    const QString arquivo =
        grava("a.ofx", arquivoOfx(1, "56789-0", {{"DEBIT", QDate(2026, 1, 20), "-1.00", "SAQUE", "1", ""}}));
    const Importacao r = importa(1, arquivo, LayoutImportacao::OFX, QDate(2026, 2, 1), QDate(2026, 2, 28));
    EXPECT_TRUE(r.abortou);
    ASSERT_EQ(mensagens.mensagens().size(), 1);
    EXPECT_EQ(mensagens.mensagens()[0].texto,
              QStringLiteral("Não existe dados para o período selecionado.! "));
    EXPECT_EQ(mensagens.mensagens()[0].icone, IconeMensagem::Informacao);
}

TEST_F(OfxTest, SomentePeriodoLeSoOsDiasDoPeriodo) {
    const QString arquivo =
        grava("a.ofx", arquivoOfx(1, "56789-0",
                                  {{"DEBIT", QDate(2026, 1, 19), "-1.00", "SAQUE", "1", ""},
                                   {"DEBIT", QDate(2026, 1, 20), "-2.00", "SAQUE", "2", ""},
                                   {"DEBIT", QDate(2026, 1, 21), "-3.00", "SAQUE", "3", ""},
                                   {"DEBIT", QDate(2026, 1, 22), "-4.00", "SAQUE", "4", ""}}));
    ASSERT_TRUE(importa(1, arquivo, LayoutImportacao::OFX, QDate(2026, 1, 20), QDate(2026, 1, 21)).revisou);
    EXPECT_EQ(revisao->abas(), (QList<QDate>{QDate(2026, 1, 20), QDate(2026, 1, 21)}));
    // The totals come from the movements of the period only.
    EXPECT_EQ(valor("select max(total_debito) from vorta_fin.temp_extrato_bancario").toDouble(), 5.0);
}

// Reconciled days stop the OFX import at once: rolled back, the days named in text order, the
// dialog closed, nothing to review.
TEST_F(OfxTest, DiaConciliadoParaAImportacao) {
    consulta("insert into vorta_fin.extrato_bancario (id_extrato_bancario, sequencial_conta_corrente, "
             "data_movimento, "
             "situacao, origem) values (900, 1, to_date('15/11/2025','dd/mm/yyyy'), 'C', 'M')");
    const QString arquivo =
        grava("a.ofx", arquivoOfx(1, "56789-0",
                                  {{"DEBIT", QDate(2025, 11, 15), "-1.00", "SAQUE", "1", ""},
                                   {"DEBIT", QDate(2025, 12, 1), "-2.00", "SAQUE", "2", ""},
                                   {"DEBIT", QDate(2025, 12, 1), "-3.00", "IOF", "3", ""},
                                   {"DEBIT", QDate(2026, 1, 20), "-4.00", "SAQUE", "4", ""}}));
    const Importacao r = importa(1, arquivo, LayoutImportacao::OFX);
    EXPECT_TRUE(r.abortou);
    EXPECT_FALSE(r.revisou);
    EXPECT_TRUE(sessao->fechado());
    EXPECT_TRUE(sessao->recusadaPorConciliacao());
    ASSERT_EQ(mensagens.mensagens().size(), 1);
    EXPECT_EQ(mensagens.mensagens()[0].icone, IconeMensagem::Aviso);
    EXPECT_EQ(mensagens.mensagens()[0].texto,
              QStringLiteral(
                  "Processo Cancelado!\r ATENÇÃO: este arquivo contem lançamentos do(s) dia(s) "
                  "01/12/2025,15/11/2025 conciliado(s). É Necessário Desfazer a Conciliação Manualmente. "
                  "Por favor verifique!"));
    EXPECT_FALSE(db->inTransaction());
    EXPECT_EQ(contagem("select count(*) from vorta_fin.extrato_bancario where id_extrato_bancario > 1000"),
              0);
}

TEST_F(OfxTest, ArquivoInexistenteEPeriodoInvertido) {
    Importacao r = importa(1, dir.filePath("nao_existe.ofx"), LayoutImportacao::OFX);
    EXPECT_TRUE(r.abortou);
    EXPECT_EQ(textos(), QStringList{"Arquivo Inexistente !"});

    mensagens.limpa();
    r = importa(1, "   ", LayoutImportacao::OFX);
    EXPECT_EQ(textos(), QStringList{"É necessário informar um arquivo para ser importado !"});

    mensagens.limpa();
    const QString arquivo =
        grava("a.ofx", arquivoOfx(1, "56789-0", {{"DEBIT", QDate(2026, 1, 20), "-1.00", "SAQUE", "1", ""}}));
    r = importa(1, arquivo, LayoutImportacao::OFX, QDate(2026, 1, 21), QDate(2026, 1, 20));
    EXPECT_TRUE(r.abortou);
    EXPECT_EQ(
        textos(),
        QStringList{"ATENÇÃO! A Data Inicial deve ser menor ou igual a Data Final. Por favor verifique."});
}

// A file the reader cannot convert is an error with the reader's text, never a crash or a stop
// without a word.
TEST_F(OfxTest, ArquivoIlegivelEErro) {
    QByteArray conteudo =
        arquivoOfx(1, "56789-0", {{"DEBIT", QDate(2026, 1, 20), "-1.00", "SAQUE", "1", ""}});
    conteudo.replace("<TRNAMT>-1.00", "<TRNAMT>um real");
    const Importacao r = importa(1, grava("a.ofx", conteudo), LayoutImportacao::OFX);
    EXPECT_FALSE(r.revisou);
    EXPECT_FALSE(r.erro.isEmpty());
}

} // namespace
} // namespace vorta::extrato::test

namespace vorta::extrato::test {
namespace {

// The account of the import is the first classified row's, and rows without a registered account
// sort last: a file mixing the screen's account with an unknown one blames only the unknown rows.
TEST_F(OfxTest, ContaDaImportacaoVemDeLinhaCadastrada) {
    const QDate dia(2026, 1, 20);
    ASSERT_TRUE(importa(1,
                        grava("a.ofx", arquivoOfx(1, "56789-0", {{"DEBIT", dia, "-1.00", "SAQUE", "1", ""}})),
                        LayoutImportacao::OFX)
                    .revisou);
    // A second account's movement staged beside the first, as a file of several accounts would be.
    consulta(
        "insert into vorta_fin.temp_extrato_bancario (banco, agencia, conta, digito_conta, data_lancamento, "
        "valor, tipo, historico, numero_documento) values (1, null, 99999, '9', :d, 2, 'D', 'SAQUE', '2')",
        {{"d", dia}});
    ASSERT_TRUE(revisao->ReprocessaInconsistencias());
    EXPECT_EQ(revisao->sequencialContaCorrente(), 1);
    EXPECT_EQ(
        inconsistencias(),
        (QStringList{"A|Agência não configurada no Sistema!",
                     "C|A Conta Corrente informada na tela é diferente da que está no arquivo (99999-9)!",
                     "C|Conta Corrente não configurada no Sistema!"}));
}

} // namespace
} // namespace vorta::extrato::test
