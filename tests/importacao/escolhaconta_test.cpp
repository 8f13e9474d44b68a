// The company and account choice before an import, as the screens and vorta-extrato make it: the
// one active account of the number is handed over as the statement screen hands it; every other
// case is a refusal saying why.
#include "fixture.h"

#include "base/error.h"
#include "extrato/importacao/escolhaconta.h"

namespace vorta::extrato::test {
namespace {

class EscolhaContaTest : public ImportacaoTest {};

TEST_F(EscolhaContaTest, ContaAtivaDaEmpresa) {
    const ContaImportacao c = escolheConta(*db, QStringLiteral("56789"), 1);
    const ContaImportacao tela = conta(1);
    EXPECT_EQ(c.sequencial, 1);
    EXPECT_EQ(c.sequencialAgencia, tela.sequencialAgencia);
    EXPECT_EQ(c.contaDigito, "56789-0");
    EXPECT_EQ(c.codigoBanco, tela.codigoBanco);
    EXPECT_EQ(c.codigoAgencia, tela.codigoAgencia);
    EXPECT_NO_THROW(confereEmpresa(*db, 1));
}

struct CasoRecusa {
    const char* nome;
    const char* numero;
    qint64 empresa;
    const char* texto; // a piece of the refusal
};

void PrintTo(const CasoRecusa& c, std::ostream* os) {
    *os << c.nome;
}

class RecusaDaEscolha : public ImportacaoTest, public ::testing::WithParamInterface<CasoRecusa> {};

TEST_P(RecusaDaEscolha, RecusaDizPorque) {
    const CasoRecusa& c = GetParam();
    // A second account 45678 of company 1, on another branch.
    consulta(
        "insert into vorta_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, "
        "codigo_empresa, numero_conta, digito, nome, ativa) values (50, 1, 1, 45678, '1', 'OUTRA', 'S')");
    try {
        if (QByteArray(c.numero).isEmpty())
            confereEmpresa(*db, c.empresa);
        else
            escolheConta(*db, QString::fromLatin1(c.numero), c.empresa);
        ADD_FAILURE() << "aceita";
    } catch (const vorta::Error& e) {
        EXPECT_EQ(e.kind(), ErrorKind::Refusal);
        EXPECT_TRUE(e.text().contains(QString::fromUtf8(c.texto))) << e.text().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, RecusaDaEscolha,
    ::testing::Values(
        CasoRecusa{"conta_de_outra_empresa", "77001", 1,
                   "Conta não encontrada ou não pertence a esta empresa! Por favor, verifique!"},
        CasoRecusa{"conta_inexistente", "99999", 1, "Conta não encontrada ou não pertence a esta empresa!"},
        CasoRecusa{"conta_inativa", "11223", 1,
                   "A conta 11223 está inativa: extratos não podem ser importados para ela."},
        CasoRecusa{"numero_de_duas_contas", "45678", 1, "Há 2 contas com o número 45678 nesta empresa"},
        CasoRecusa{"empresa_sem_permissao", "", 4, "A empresa 4 não está disponível"},
        CasoRecusa{"empresa_inexistente", "", 99, "A empresa 99 não está disponível"}),
    [](const ::testing::TestParamInfo<CasoRecusa>& i) { return std::string(i.param.nome); });

} // namespace
} // namespace vorta::extrato::test
