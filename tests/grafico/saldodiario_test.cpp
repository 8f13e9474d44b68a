// The daily balance the statement chart draws: worked out from statements in any order (gaps,
// several statements a day, reconciled days), and read from a database on both backends against
// the balances worked out from the fixture month's items.
#include "mes.h"

#include "common/bancos.h"
#include "common/vorta_test.h"
#include "dataset/database.h"
#include "extrato/grafico/saldodiario.h"
#include "extrato/relatorio/sqlrelatorio.h"

#include <gtest/gtest.h>

namespace {

using namespace vorta::extrato;
using namespace vorta::grafico::test;

ExtratoComSaldo ext(int dia, qint64 id, const char* situacao, qint64 saldo) {
    return {QDate(2024, 3, dia), id, QString::fromLatin1(situacao), saldo};
}

struct Caso {
    const char* nome;
    QList<ExtratoComSaldo> extratos;
    // Per day of 01..07/03/2024: balance in cents, -1 for a gap; 'c' marks a reconciled day.
    QList<qint64> saldos;
    QString conciliados;
    int trechos;
};

TEST(SaldoDiario, DaysGapsAndReconciledDaysFromTheStatements) {
    const Caso casos[] = {
        {"no statement: every day a gap", {}, {-1, -1, -1, -1, -1, -1, -1}, ".......", 0},
        {"gaps break the line into runs",
         {ext(2, 1, "A", 500), ext(3, 2, "C", -250), ext(6, 3, "C", 0)},
         {-1, 500, -250, -1, -1, 0, -1},
         "..c..c.",
         2},
        {"the day's last statement by key closes it, whatever the order given",
         {ext(4, 9, "A", 700), ext(4, 3, "C", 100), ext(4, 5, "C", 400)},
         {-1, -1, -1, 700, -1, -1, -1},
         ".......",
         1},
        {"a day is reconciled only when all its statements are",
         {ext(1, 1, "C", 10), ext(1, 2, "C", 20), ext(2, 3, "C", 30), ext(2, 4, "D", 40)},
         {20, 40, -1, -1, -1, -1, -1},
         "c......",
         1},
        {"statements outside the period are left out",
         {{QDate(2024, 2, 29), 1, QStringLiteral("C"), 5},
          ext(7, 2, "A", 6),
          {QDate(2024, 3, 8), 3, QStringLiteral("C"), 7}},
         {-1, -1, -1, -1, -1, -1, 6},
         ".......",
         1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const SaldoDiario s = calculaSaldoDiario(c.extratos, QDate(2024, 3, 1), QDate(2024, 3, 7));
        ASSERT_EQ(s.dias.size(), 7);
        QList<qint64> saldos;
        QString conciliados;
        for (const DiaSaldo& d : s.dias) {
            saldos << (d.saldo ? *d.saldo : -1);
            EXPECT_EQ(d.temExtrato(), d.saldo.has_value());
            conciliados += d.conciliado ? QLatin1Char('c') : QLatin1Char('.');
        }
        EXPECT_EQ(saldos, c.saldos);
        EXPECT_EQ(conciliados, c.conciliados);
        EXPECT_EQ(s.trechos().size(), c.trechos);
        EXPECT_EQ(s.dias.first().dia, QDate(2024, 3, 1));
        EXPECT_EQ(s.dias.last().dia, QDate(2024, 3, 7));
    }
}

TEST(SaldoDiario, AnEmptyPeriodHasNoDays) {
    const SaldoDiario s = calculaSaldoDiario({ext(2, 1, "C", 1)}, QDate(2024, 3, 5), QDate(2024, 3, 4));
    EXPECT_TRUE(s.dias.isEmpty());
    EXPECT_FALSE(s.ultimo());
    const SaldoDiario um = calculaSaldoDiario({ext(2, 1, "C", 1)}, QDate(2024, 3, 2), QDate(2024, 3, 2));
    ASSERT_EQ(um.dias.size(), 1);
    EXPECT_EQ(um.ultimo(), 1);
}

// The fixture month on a database of its own (SQLite in memory, or the test cluster).
class SaldoNoBanco : public ::testing::Test {
protected:
    void SetUp() override {
        conn = vorta::test::bancoDeTeste(true);
        gravaMes(*conn);
        if (conn->session().user != QLatin1String("FINANCEIRO"))
            conn->switchUser(QStringLiteral("FINANCEIRO"));
        db.attach(conn.get());
    }
    std::unique_ptr<vorta::server::Connection> conn;
    vorta::dataset::Database db;
};

TEST_F(SaldoNoBanco, TheDaysAgreeWithTheItemsOfEveryStatementUpToThem) {
    const SaldoDiario s = leSaldoDiario(db, textoListaExtratosComSaldo(), 1, kDe, kAte);
    const QMap<QDate, qint64> esperado = saldosEsperados();
    ASSERT_EQ(s.dias.size(), 31);
    for (const DiaSaldo& d : s.dias) {
        SCOPED_TRACE(d.dia.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(d.temExtrato(), esperado.contains(d.dia));
        if (esperado.contains(d.dia)) {
            ASSERT_TRUE(d.saldo);
            EXPECT_EQ(*d.saldo, esperado.value(d.dia));
        }
    }
    // February's statement opens the balance; April's is not drawn.
    EXPECT_EQ(*s.dias.first().saldo, 100000 + 25010 - 4000);
    EXPECT_EQ(s.diasComExtrato(), 6);
    QList<int> conciliados;
    for (const DiaSaldo& d : s.dias)
        if (d.conciliado) conciliados << d.dia.day();
    EXPECT_EQ(conciliados, (QList<int>{1, 15, 29}));
    // 1 | 4 5 6 | 15 | 29
    EXPECT_EQ(s.trechos().size(), 4);
    EXPECT_EQ(s.ultimo(), esperado.value(QDate(2024, 3, 29)));
    // The empty statement of the 6th keeps the 5th's balance and is a day with a statement.
    EXPECT_EQ(*s.dias[5].saldo, *s.dias[4].saldo);
    EXPECT_EQ(s.dias[5].extratos, 1);
}

TEST_F(SaldoNoBanco, AnAccountWithoutStatementsInThePeriodIsAllGaps) {
    const SaldoDiario s =
        leSaldoDiario(db, textoListaExtratosComSaldo(), 1, QDate(2024, 1, 1), QDate(2024, 1, 31));
    EXPECT_EQ(s.dias.size(), 31);
    EXPECT_EQ(s.diasComExtrato(), 0);
    EXPECT_TRUE(s.trechos().isEmpty());
}

} // namespace
