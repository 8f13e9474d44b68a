// The typed account check over the demo data, among one company's accounts and among all of them, and
// a query that fails reaching the caller instead of passing for a missing account.
#include "common/bancos.h"
#include "globals/contacorrente.h"

#include "dataset/database.h"
#include "server/connection.h"

#include <gtest/gtest.h>
#include <optional>

using namespace vorta::module;

namespace {

TEST(VerificaConta, NumerosDigitados) {
    auto conn = vorta::test::bancoDeTeste(true);
    vorta::dataset::Database db;
    db.attach(conn.get());
    // A second 45678 in company 1; 77001 is company 2's only account.
    conn->execute(
        "INSERT INTO VORTA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, SEQUENCIAL_AGENCIA, "
        "CODIGO_EMPRESA, NUMERO_CONTA, DIGITO, NOME, ATIVA) VALUES (91, 3, 1, 45678, '2', 'Homônima', "
        "'S')");
    struct Caso {
        const char* texto;
        std::optional<qint64> empresa;
        ContaDigitada situacao;
        int sequencial;
    };
    const Caso casos[] = {
        {"", 1, ContaDigitada::Vazia, 0},
        {"56789", 1, ContaDigitada::Encontrada, 1},
        {"56789", 2, ContaDigitada::NaoEncontrada, 0},
        {"45678", 1, ContaDigitada::Duplicada, 0},
        {"11223", 1, ContaDigitada::Encontrada, 9}, // counted whatever its active flag
        {"abc", 1, ContaDigitada::NaoEncontrada, 0},
        {" ", 1, ContaDigitada::NaoEncontrada, 0},
        {"99999", 1, ContaDigitada::NaoEncontrada, 0},
        // Among every company's accounts.
        {"77001", std::nullopt, ContaDigitada::Encontrada, 8},
        {"77001", 1, ContaDigitada::NaoEncontrada, 0},
        {"45678", std::nullopt, ContaDigitada::Duplicada, 0},
        {"99999", std::nullopt, ContaDigitada::NaoEncontrada, 0},
        {"12a", std::nullopt, ContaDigitada::NaoEncontrada, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 / %2")
                         .arg(QLatin1String(c.texto), c.empresa ? QString::number(*c.empresa) : "todas")
                         .toStdString());
        const ResultadoConta r = verificaConta(QString::fromLatin1(c.texto), c.empresa);
        EXPECT_EQ(int(r.situacao), int(c.situacao));
        EXPECT_EQ(r.sequencial.isNull() ? 0 : r.sequencial.toInt(), c.sequencial);
    }
}

TEST(VerificaConta, ConsultaQueFalhaChegaAoChamador) {
    auto conn = vorta::test::bancoDeTeste(true);
    vorta::dataset::Database db;
    db.attach(conn.get());
    db.detach(); // the connection is gone: every query fails
    EXPECT_ANY_THROW(verificaConta(QStringLiteral("56789"), 1));
    EXPECT_ANY_THROW(verificaConta(QStringLiteral("56789"), std::nullopt));
    // Nothing to look up needs no query.
    EXPECT_EQ(int(verificaConta(QString(), 1).situacao), int(ContaDigitada::Vazia));
}

} // namespace
