// The fixed-width import routines: the routine each bank gets, the file structure check, the
// bank test of banks 237 and 637, branch and account checks, reconciled days that stop only the
// write, and the TXT layout's histories as read.
#include "fixture.h"

namespace vorta::extrato::test {
namespace {

using LayoutsTest = ImportacaoTest;

// Builds a movement for the file builders. The amount is in cents without a sign, because the
// direction goes in tipo ("D" or "C"). Bank, branch, account and their digits are not set here and
// keep the defaults of Mov, so a test about them must overwrite them on the returned value.
Mov mov(QDate data, qint64 centavos, const QString& tipo, const QString& historico,
        const QString& documento) {
    Mov m;
    m.data = data;
    m.centavos = centavos;
    m.tipo = tipo;
    m.historico = historico;
    m.documento = documento;
    return m;
}

TEST_F(LayoutsTest, FebrabanGenericoGravaComDocumentoSemBrancos) {
    const QDate dia(2026, 1, 20);
    // The first document has blanks on both sides of "00077" and the second has none, so trimming
    // and the keeping of leading zeros show in the same write.
    const QString arquivo =
        grava("a.ret", arquivoFebraban({mov(dia, 12345, "D", "TARIFA BANCARIA", "  00077 "),
                                        mov(dia, 50000, "C", "PIX RECEBIDO ANA", "X1")}));
    const Importacao r = importa(2, arquivo, LayoutImportacao::Febraban);
    ASSERT_TRUE(r.revisou) << r.erro.toStdString() << textos().join('\n').toStdString();
    EXPECT_TRUE(inconsistencias().isEmpty());
    ASSERT_EQ(revisao->B_GravaClick(), ResultadoGravacao::Gravado);
    const server::Result itens =
        consulta("select documento, valor, codigo_historico_bancario "
                 "from vorta_fin.extrato_bancario_item where id_extrato_bancario > 1000 "
                 "order by documento");
    // Stops the test here when the count differs, since the checks below index both rows.
    ASSERT_EQ(itens.rows.size(), 2);
    // The generic layout keeps leading zeros and removes the blanks.
    EXPECT_EQ(itens.rows[0][0].toString(), "00077");
    // 12345 cents in the movement must come back from the table as 123.45.
    EXPECT_EQ(itens.rows[0][1].toDouble(), 123.45);
    EXPECT_EQ(itens.rows[0][2].toInt(), 1);
    EXPECT_EQ(itens.rows[1][0].toString(), "X1");
}

// One way to break a well-formed file. estraga receives the good bytes by value and returns the
// damaged copy; it is a plain function pointer, so the lambdas given to it cannot capture
// anything.
struct CasoEstrutura {
    const char* nome;
    LayoutImportacao layout;
    int conta;
    QByteArray (*estraga)(QByteArray);
};

class EstruturaInvalida : public ImportacaoTest, public ::testing::WithParamInterface<CasoEstrutura> {};

// The file must be refused before the staging table is touched. A row is put there first and the
// count must still be 1 afterwards: clearing the table would give 0, and adding the file's
// movement to it would give 2.
TEST_P(EstruturaInvalida, RecusadaSemTocarNaTemporaria) {
    const CasoEstrutura& c = GetParam();
    const QList<Mov> movs = {mov(QDate(2026, 1, 20), 100, "D", "SAQUE", "1")};
    // Every layout other than TXT gets the Febraban builder here, so a case for a third layout
    // needs its own branch.
    const QByteArray bom = c.layout == LayoutImportacao::TXT ? arquivoTxt(movs) : arquivoFebraban(movs);
    consulta("insert into vorta_fin.temp_extrato_bancario (banco, historico) values (1, 'DE ANTES')");
    const Importacao r = importa(c.conta, grava("a.txt", c.estraga(bom)), c.layout);
    EXPECT_TRUE(r.abortou);
    ASSERT_EQ(mensagens.mensagens().size(), 1);
    EXPECT_EQ(mensagens.mensagens()[0].texto, QStringLiteral("Estrutura do arquivo inválida!"));
    EXPECT_EQ(mensagens.mensagens()[0].icone, IconeMensagem::Erro);
    EXPECT_FALSE(db->inTransaction());
    EXPECT_EQ(contagem("select count(*) from vorta_fin.temp_extrato_bancario"), 1);
}

// The damage is done by byte offset. Removing byte 5 shortens the first line. With lines of 200
// bytes, offset 250 falls in the second line, so the first one stays whole and a check of the
// first line alone would miss the fault. QByteArray::remove does nothing past the end, so a file
// of 250 bytes or less would go through undamaged.
INSTANTIATE_TEST_SUITE_P(
    Linhas, EstruturaInvalida,
    ::testing::Values(CasoEstrutura{"febraban_linha_vazia_no_fim", LayoutImportacao::Febraban, 2,
                                    [](QByteArray b) { return b + "\r\n"; }},
                      CasoEstrutura{"febraban_linha_curta", LayoutImportacao::Febraban, 2,
                                    [](QByteArray b) { return b.remove(5, 1); }},
                      CasoEstrutura{"txt_linha_de_199", LayoutImportacao::TXT, 2,
                                    [](QByteArray b) { return b.remove(250, 1); }}),
    [](const ::testing::TestParamInfo<CasoEstrutura>& i) { return std::string(i.param.nome); });

// Bank 237's routine marks every movement of another bank; the review's re-check does not repeat
// that test, so the mark goes with the first re-check.
TEST_F(LayoutsTest, BradescoMarcaMovimentoDeOutroBanco) {
    Mov proprio = mov(QDate(2026, 1, 20), 100, "D", "SAQUE", "0000000001");
    proprio.banco = 237;
    proprio.agencia = 3456;
    proprio.digitoAgencia = "7";
    proprio.conta = 123456;
    proprio.digitoConta = "1";
    // The copy differs from the first movement in bank and document alone, so the single bank
    // error expected below can be tied to it by its document.
    Mov outro = proprio;
    outro.banco = 341;
    outro.documento = "0000000002";
    const QString arquivo = grava("a.ret", arquivoFebraban({proprio, outro}, Febraban::Bradesco));
    ASSERT_TRUE(importa(3, arquivo, LayoutImportacao::Febraban).revisou);
    // Filtering by type and text keeps other errors the foreign movement may raise out of the
    // count.
    const server::Result b =
        consulta("select solucao, numero_documento from vorta_fin.temp_erro_extrato_bancario "
                 "where tipo = 'B' and erro = 'Arquivo Inválido! Código do Banco não Confere!'");
    ASSERT_EQ(b.rows.size(), 1);
    EXPECT_EQ(b.rows[0][0].toString(), "Verificar se o banco informado no arquivo é o 237 - Bradesco. ");
    // The file carries "0000000002"; the error shows the document with its leading zeros removed.
    EXPECT_EQ(b.rows[0][1].toString(), "2");
    EXPECT_FALSE(revisao->podeGravar());

    ASSERT_TRUE(revisao->ReprocessaInconsistencias());
    EXPECT_EQ(contagem("select count(*) from vorta_fin.temp_erro_extrato_bancario where tipo = 'B'"), 0);
}

// Bank 637 leaves the branch digit column blank for a branch without digit; such a file must find
// its branch and account.
TEST_F(LayoutsTest, SofisaComDigitoDaAgenciaEmBranco) {
    Mov m = mov(QDate(2026, 1, 20), 3300, "D", "IOF", "0000054322");
    m.banco = 637;
    m.agencia = 1;
    // A single blank, not an empty string, stands for the missing branch digit.
    m.digitoAgencia = " ";
    m.conta = 998877;
    m.digitoConta = "1";
    const Importacao r =
        importa(6, grava("a.ret", arquivoFebraban({m}, Febraban::Sofisa)), LayoutImportacao::Febraban);
    ASSERT_TRUE(r.revisou);
    // An empty list shows that branch and account were matched despite the blank digit, as a
    // failed match would be reported here.
    EXPECT_TRUE(inconsistencias().isEmpty());
    ASSERT_EQ(revisao->B_GravaClick(), ResultadoGravacao::Gravado);
    // Leading zeros of the document are removed in this layout.
    EXPECT_EQ(valor("select documento from vorta_fin.extrato_bancario_item where id_extrato_bancario > 1000")
                  .toString(),
              "54322");
}

// Branch and account as written in the file, with the errors they must raise. The account has no
// check digit here: the "-9" in the expected texts is not set by the test but comes from the
// defaults behind Mov and the file builder.
struct CasoCadastro {
    const char* nome;
    int agencia;
    qint64 conta;
    QStringList erros;
};

class CadastroAgenciaConta : public ImportacaoTest, public ::testing::WithParamInterface<CasoCadastro> {};

TEST_P(CadastroAgenciaConta, ErrosDeAgenciaEConta) {
    const CasoCadastro& c = GetParam();
    Mov m = mov(QDate(2026, 1, 20), 100, "D", "SAQUE", "1");
    m.agencia = c.agencia;
    m.conta = c.conta;
    ASSERT_TRUE(importa(2, grava("a.ret", arquivoFebraban({m})), LayoutImportacao::Febraban).revisou);
    // The whole list is compared in order, so an extra, missing or reordered error fails the case.
    EXPECT_EQ(inconsistencias(), c.erros);
}

// Account 45678 raises no error under branch 912, yet under 999 the same number is reported twice,
// as different from the one on screen and as not configured, besides the branch error. With a
// known branch and account 11111 the two account errors remain.
INSTANTIATE_TEST_SUITE_P(
    Casos, CadastroAgenciaConta,
    ::testing::Values(
        CasoCadastro{"cadastradas", 912, 45678, {}},
        // An unknown branch cannot have a known account either.
        CasoCadastro{"agencia_desconhecida",
                     999,
                     45678,
                     {"A|Agência não configurada no Sistema!",
                      "C|A Conta Corrente informada na tela é diferente da que está no arquivo (45678-9)!",
                      "C|Conta Corrente não configurada no Sistema!"}},
        CasoCadastro{"conta_desconhecida",
                     912,
                     11111,
                     {"C|A Conta Corrente informada na tela é diferente da que está no arquivo (11111-9)!",
                      "C|Conta Corrente não configurada no Sistema!"}}),
    [](const ::testing::TestParamInfo<CasoCadastro>& i) { return std::string(i.param.nome); });

// The text layouts record reconciled days without stopping; the write refuses them.
TEST_F(LayoutsTest, DiaConciliadoParaSoAGravacao) {
    // One reconciled day and one open day in the same file, to show that the first also holds back
    // the second.
    const QString arquivo =
        grava("a.ret", arquivoFebraban({mov(QDate(2025, 12, 1), 100, "D", "SAQUE", "1"),
                                        mov(QDate(2026, 1, 20), 200, "D", "SAQUE", "2")}));
    const Importacao r = importa(2, arquivo, LayoutImportacao::Febraban);
    ASSERT_TRUE(r.revisou);
    EXPECT_TRUE(mensagens.mensagens().isEmpty());
    EXPECT_TRUE(inconsistencias().isEmpty());
    // The review still allows the write, so the refusal has to come from B_GravaClick itself.
    EXPECT_TRUE(revisao->podeGravar());

    EXPECT_EQ(revisao->B_GravaClick(), ResultadoGravacao::Conciliado);
    EXPECT_EQ(textos(),
              QStringList{"Processo Cancelado!\r ATENÇÃO: este arquivo contem lançamentos do(s) dia(s) "
                          "01/12/2025 conciliado(s). É Necessário Desfazer a Conciliação Manualmente. Por "
                          "favor verifique!"});
    // Zero headers means that 20/01/2026, which the message does not name, was not written either.
    EXPECT_EQ(contagem("select count(*) from vorta_fin.extrato_bancario where id_extrato_bancario > 1000"),
              0);
}

// The TXT layout stages histories as read; the classification compares them in capitals, and the
// review marks an unmatched lower-case history "I" (its errors carry the capitalised text).
TEST_F(LayoutsTest, TxtHistoricoComoLidoECategoriaDaDirecao) {
    const QDate dia(2026, 1, 20);
    const QString arquivo = grava("a.txt", arquivoTxt({mov(dia, 4590, "D", "tarifa bancaria", "000001"),
                                                       mov(dia, 1000, "C", "deposito em dinheiro", "000002"),
                                                       mov(dia, 700, "D", "xpto", "000003")}));
    ASSERT_TRUE(importa(2, arquivo, LayoutImportacao::TXT).revisou) << textos().join('\n').toStdString();
    const ResumoRevisao resumo = coletaRevisao(*revisao);
    // The three movements share a date, so they must form one day, and the loop below reads just
    // that one.
    ASSERT_EQ(resumo.dias.size(), 1);
    QStringList vistos;
    for (const MovimentoRevisao& m : resumo.dias[0].movimentos)
        vistos << m.documento + '|' + m.historico + '|' + m.tipo + '|' + m.inconsistencia;
    // Sorting makes the comparison independent of the order in which the review lists the
    // movements.
    vistos.sort();
    EXPECT_EQ(vistos, (QStringList{"1|tarifa bancaria|D|N", "2|deposito em dinheiro|C|N", "3|xpto|D|I"}));
    // The unmatched movement still counts in the day's total: 4590 + 700 = 5290 cents of debit.
    EXPECT_EQ(resumo.debitoCentavos, 5290);
    EXPECT_EQ(resumo.creditoCentavos, 1000);
}

} // namespace
} // namespace vorta::extrato::test
