// Balances kept beside imported statements and the notes they give: a table of import histories of
// one account (first import, balanced, missing movements, a gap of days, a statement entered by hand
// between imports) through the import pipeline; the balance each layout gives; the balance going
// with an undone import; a database made before the balances were kept, upgraded when opened.
#include "fixture.h"

#include "extrato/importacao/saldos.h"
#include "extrato/relatorio/sqlrelatorio.h"

namespace vorta::extrato::test {
namespace {

using SaldosTest = ImportacaoTest;

// Account 3 (Bradesco 123456-1) has no statement in the demo data.
constexpr int kConta = 3;

QByteArray ofxComSaldo(const QList<Trn>& trns, const QString& ledger, const QDate& asOf,
                       const QString& disponivel = QString()) {
    return comSaldos(arquivoOfx(237, "123456-1", trns), ledger, asOf, disponivel);
}

// Monday 5 to Wednesday 7 January 2026; the balance at the end is 1,000.00, so the file opens
// with 1,000.00 - 1,500.00 + 45.90 + 12.34 = -441.76.
QList<Trn> primeiroArquivo() {
    return {{"CREDIT", QDate(2026, 1, 5), "1500.00", "PIX RECEBIDO JOAO", "", "A1"},
            {"DEBIT", QDate(2026, 1, 5), "-45.90", "TARIFA BANCARIA", "", "A2"},
            {"DEBIT", QDate(2026, 1, 7), "-12.34", "IOF", "", "A3"}};
}

// One movement of 100.00 on the day; the balance the file states is given by the case.
QList<Trn> segundoArquivo(const QDate& dia) {
    return {{"CREDIT", dia, "100.00", "DEPOSITO EM DINHEIRO", "", "B1"}};
}

struct Passo {
    enum Tipo { Importa, Manual } tipo = Importa;
    QDate dia;          // first day of the file, or the day of the statement entered by hand
    QString saldo;      // the file's ledger balance
    qint64 credito = 0; // by hand: one credit (DEP) and one debit (FEE) item, in cents
    qint64 debito = 0;
};

struct CasoSaldo {
    const char* nome;
    QList<Passo> antes; // written before the import under test
    Passo importacao;   // the import under test (not written)
    QStringList notas;  // "tipo|texto"
};

void PrintTo(const CasoSaldo& c, std::ostream* os) {
    *os << c.nome;
}

const Passo kPrimeiro{Passo::Importa, QDate(2026, 1, 5), "1000.00"};

class Saldos : public SaldosTest, public ::testing::WithParamInterface<CasoSaldo> {
protected:
    int arquivos = 0;
    double manual = 5000;

    void aplica(const Passo& p, bool escreve) {
        if (p.tipo == Passo::Manual) {
            const double id = ++manual;
            consulta(
                "insert into vorta_fin.extrato_bancario (id_extrato_bancario, sequencial_conta_corrente, "
                "data_movimento, situacao, origem) values (:id, :c, :d, 'A', 'M')",
                {{"id", id}, {"c", kConta}, {"d", p.dia}});
            int n = 0;
            for (const auto& [especie, centavos] : {std::pair{"DEP", p.credito}, std::pair{"FEE", p.debito}})
                consulta("insert into vorta_fin.extrato_bancario_item (id_extrato_bancario_item, "
                         "id_extrato_bancario, codigo_historico_bancario, valor, codigo_especie_movimento, "
                         "origem) values (:i, :id, 22, :v, :e, 'M')",
                         {{"i", id * 10 + ++n}, {"id", id}, {"v", double(centavos) / 100}, {"e", especie}});
            return;
        }
        const QList<Trn> trns = p.dia == kPrimeiro.dia ? primeiroArquivo() : segundoArquivo(p.dia);
        const QString nome = QStringLiteral("f%1.ofx").arg(++arquivos);
        const Importacao r =
            importa(kConta, grava(nome, ofxComSaldo(trns, p.saldo, trns.last().data)), LayoutImportacao::OFX);
        ASSERT_TRUE(r.revisou) << r.erro.toStdString() << textos().join('\n').toStdString();
        if (escreve) {
            ASSERT_EQ(revisao->B_GravaClick(), ResultadoGravacao::Gravado);
        }
    }
    QStringList notas() const {
        QStringList l;
        for (const NotaImportacao& n : sessao->notas())
            l << n.tipo + '|' + n.texto;
        return l;
    }
};

TEST_P(Saldos, NotasDaImportacao) {
    const CasoSaldo& c = GetParam();
    for (const Passo& p : c.antes) {
        aplica(p, true);
        if (HasFatalFailure()) return;
    }
    aplica(c.importacao, false);
    if (HasFatalFailure()) return;
    EXPECT_EQ(notas(), c.notas);
    // Notes never stop the write.
    EXPECT_TRUE(revisao->podeGravar());
    EXPECT_EQ(revisao->B_GravaClick(), ResultadoGravacao::Gravado);
}

INSTANTIATE_TEST_SUITE_P(
    Historicos, Saldos,
    ::testing::Values(
        CasoSaldo{"primeira_importacao", {}, kPrimeiro, {}},
        // Thursday 8 opens with the 1,000.00 Wednesday closed with.
        CasoSaldo{"equilibrado", {kPrimeiro}, {Passo::Importa, QDate(2026, 1, 8), "1100.00"}, {}},
        CasoSaldo{
            "faltam_movimentos",
            {kPrimeiro},
            {Passo::Importa, QDate(2026, 1, 8), "1334.56"},
            {"saldo|Saldo inicial do arquivo 1.234,56 difere do saldo final do último extrato (07/01/2026) "
             "1.000,00: faltam movimentos?"}},
        CasoSaldo{"saldo_negativo",
                  {kPrimeiro},
                  {Passo::Importa, QDate(2026, 1, 8), "-1134.56"},
                  {"saldo|Saldo inicial do arquivo -1.234,56 difere do saldo final do último extrato "
                   "(07/01/2026) 1.000,00: faltam movimentos?"}},
        // Thursday 8 to Tuesday 13: four days from Monday to Friday without a statement.
        CasoSaldo{
            "lacuna",
            {kPrimeiro},
            {Passo::Importa, QDate(2026, 1, 14), "1100.00"},
            {"lacuna|Nenhum extrato de 08/01/2026 a 13/01/2026 (4 dia(s) útil(eis), de segunda a "
             "sexta-feira) entre o último extrato (07/01/2026) e o primeiro dia do arquivo (14/01/2026): "
             "falta algum arquivo?"}},
        // A file that ends on a Friday and the next that starts on Monday leave only a weekend.
        CasoSaldo{"fim_de_semana",
                  {kPrimeiro, {Passo::Importa, QDate(2026, 1, 9), "1100.00"}},
                  {Passo::Importa, QDate(2026, 1, 12), "1200.00"},
                  {}},
        // Thursday 8 entered by hand: 250.00 in, 80.00 out, so Friday opens with 1,170.00.
        CasoSaldo{"manual_entre_importacoes",
                  {kPrimeiro, {Passo::Manual, QDate(2026, 1, 8), {}, 25000, 8000}},
                  {Passo::Importa, QDate(2026, 1, 9), "1270.00"},
                  {}},
        CasoSaldo{
            "manual_entre_importacoes_sem_os_itens_no_banco",
            {kPrimeiro, {Passo::Manual, QDate(2026, 1, 8), {}, 25000, 8000}},
            {Passo::Importa, QDate(2026, 1, 9), "1100.00"},
            {"saldo|Saldo inicial do arquivo 1.000,00 difere do saldo final do último extrato (08/01/2026) "
             "1.170,00: faltam movimentos?"}},
        // Statements only entered by hand give no balance to hold the file against; the gap still shows.
        CasoSaldo{
            "so_manual_antes",
            {{Passo::Manual, QDate(2026, 1, 2), {}, 100, 0}},
            {Passo::Importa, QDate(2026, 1, 8), "9999.99"},
            {"lacuna|Nenhum extrato de 03/01/2026 a 07/01/2026 (3 dia(s) útil(eis), de segunda a "
             "sexta-feira) entre o último extrato (02/01/2026) e o primeiro dia do arquivo (08/01/2026): "
             "falta algum arquivo?"}}),
    [](const ::testing::TestParamInfo<CasoSaldo>& i) { return std::string(i.param.nome); });

// Each written day keeps the balance at its end: the file's own on its last day, the earlier days
// that balance less what followed; the available balance on the last day only. An undone import
// takes its balances with it.
TEST_F(SaldosTest, CadaDiaGravadoGuardaOSaldoDoArquivo) {
    const QByteArray f = ofxComSaldo(primeiroArquivo(), "1000.00", QDate(2026, 1, 7), "900.50");
    ASSERT_TRUE(importa(kConta, grava("a.ofx", f), LayoutImportacao::OFX).revisou);
    ASSERT_EQ(revisao->B_GravaClick(), ResultadoGravacao::Gravado);
    const server::Result r = consulta(
        "select to_char(e.data_movimento, 'dd/mm/yyyy'), s.saldo_final, s.saldo_disponivel, "
        "to_char(s.data_saldo, 'dd/mm/yyyy'), s.origem_saldo, s.formato_arquivo, e.id_extrato_bancario "
        "from vorta_fin.extrato_bancario e, vorta_fin.extrato_bancario_saldo s "
        "where s.id_extrato_bancario = e.id_extrato_bancario order by e.data_movimento");
    QStringList linhas;
    for (const auto& row : r.rows)
        linhas << QStringList{row[0].toString(),
                              QString::number(row[1].toDouble(), 'f', 2),
                              row[2].isNull() ? "-" : QString::number(row[2].toDouble(), 'f', 2),
                              row[3].toString(),
                              row[4].toString(),
                              row[5].toString()}
                      .join('|');
    EXPECT_EQ(linhas, (QStringList{"05/01/2026|1012.34|-|07/01/2026|D|ofx",
                                   "07/01/2026|1000.00|900.50|07/01/2026|A|ofx"}));

    ASSERT_EQ(r.rows.size(), 2);
    consulta("begin vorta_fin.pkg_extrato_bancario.exclui_extrato_bancario(:id); end;",
             {{"id", r.rows[0][6]}});
    EXPECT_EQ(contagem("select count(*) from vorta_fin.extrato_bancario_saldo"), 1);
}

// The statement list's balance starts from the latest balance an import kept and adds the items of
// the statements after it; before any kept balance it starts from nothing.
TEST_F(SaldosTest, ListaDeExtratosPartedoSaldoGuardado) {
    const auto manual = [&](double id, const QDate& dia, double credito, double debito) {
        consulta("insert into vorta_fin.extrato_bancario (id_extrato_bancario, sequencial_conta_corrente, "
                 "data_movimento, situacao, origem) values (:id, :c, :d, 'A', 'M')",
                 {{"id", id}, {"c", kConta}, {"d", dia}});
        consulta(
            "insert into vorta_fin.extrato_bancario_item (id_extrato_bancario_item, id_extrato_bancario, "
            "codigo_historico_bancario, valor, codigo_especie_movimento, origem) values "
            "(:i, :id, 22, :v, 'DEP', 'M')",
            {{"i", id * 10 + 1}, {"id", id}, {"v", credito}});
        consulta(
            "insert into vorta_fin.extrato_bancario_item (id_extrato_bancario_item, id_extrato_bancario, "
            "codigo_historico_bancario, valor, codigo_especie_movimento, origem) values "
            "(:i, :id, 22, :v, 'FEE', 'M')",
            {{"i", id * 10 + 2}, {"id", id}, {"v", debito}});
    };
    manual(5001, QDate(2026, 1, 2), 1.00, 0.00);
    ASSERT_TRUE(importa(kConta, grava("a.ofx", ofxComSaldo(primeiroArquivo(), "1000.00", QDate(2026, 1, 7))),
                        LayoutImportacao::OFX)
                    .revisou);
    ASSERT_EQ(revisao->B_GravaClick(), ResultadoGravacao::Gravado);
    manual(5002, QDate(2026, 1, 8), 250.00, 80.00);

    const server::Result r =
        consulta(textoListaExtratosComSaldo().join('\n'), {{"DATA_INICIAL", QDate(2026, 1, 1)},
                                                           {"DATA_FINAL", QDate(2026, 1, 31)},
                                                           {"SEQUENCIAL_CONTA_CORRENTE", kConta}});
    const int dia = r.columnIndex(QStringLiteral("DATA_MOVIMENTO"));
    const int saldo = r.columnIndex(QStringLiteral("SALDO"));
    QStringList linhas;
    for (const auto& row : r.rows)
        linhas << row[dia].toDateTime().date().toString("dd/MM") + '|' +
                      QString::number(row[saldo].toDouble(), 'f', 2);
    EXPECT_EQ(linhas, (QStringList{"02/01|1.00", "05/01|1012.34", "07/01|1000.00", "08/01|1170.00"}));
}

// The balance each layout gives for the file's last day, from the sample files of the demo accounts.
struct CasoLayout {
    const char* arquivo;
    int conta;
    LayoutImportacao layout;
    const char* ultimoDia;
    const char* saldo;
    const char* origem;
};

void PrintTo(const CasoLayout& c, std::ostream* os) {
    *os << c.arquivo;
}

class SaldoDoLayout : public SaldosTest, public ::testing::WithParamInterface<CasoLayout> {};

TEST_P(SaldoDoLayout, SaldoDoUltimoDia) {
    const CasoLayout& c = GetParam();
    ASSERT_TRUE(
        importa(c.conta, QStringLiteral(VORTA_SOURCE_DIR "/data/samples/") + c.arquivo, c.layout).revisou)
        << textos().join('\n').toStdString();
    ASSERT_EQ(revisao->B_GravaClick(), ResultadoGravacao::Gravado);
    const server::Result r =
        consulta("select to_char(e.data_movimento, 'dd/mm/yyyy'), s.saldo_final, s.origem_saldo "
                 "from vorta_fin.extrato_bancario e, vorta_fin.extrato_bancario_saldo s "
                 "where s.id_extrato_bancario = e.id_extrato_bancario order by e.data_movimento desc");
    ASSERT_FALSE(r.rows.isEmpty());
    EXPECT_EQ(r.rows[0][0].toString(), c.ultimoDia);
    EXPECT_EQ(QString::number(r.rows[0][1].toDouble(), 'f', 2), c.saldo);
    EXPECT_EQ(r.rows[0][2].toString(), c.origem);
}

INSTANTIATE_TEST_SUITE_P(
    Amostras, SaldoDoLayout,
    ::testing::Values(
        CasoLayout{"bb_001.ofx", 1, LayoutImportacao::OFX, "07/01/2026", "9283.42", "A"},
        // Bank 21 writes its transactions and balance in any order.
        CasoLayout{"banestes_021.ofx", 5, LayoutImportacao::OFX, "07/01/2026", "8120.35", "A"},
        // The batch trailer: 2,500.00 D opening plus the movements.
        CasoLayout{"bradesco_237.ret", 3, LayoutImportacao::Febraban, "07/01/2026", "1361.50", "A"},
        CasoLayout{"febraban_341.ret", 2, LayoutImportacao::Febraban, "14/01/2026", "9817.34", "A"},
        // The TXT layout states the opening balance only: 7,312.50 plus the movements.
        CasoLayout{"txt200_341.txt", 2, LayoutImportacao::TXT, "21/01/2026", "8680.48", "D"}),
    [](const ::testing::TestParamInfo<CasoLayout>& i) {
        return QString(i.param.arquivo).replace('.', '_').toStdString();
    });

// A database made before balances were kept has no balance table: opening it creates the table,
// and the next import keeps its balances there.
TEST_F(SaldosTest, BancoAntigoGanhaATabelaAoAbrir) {
    {
        auto admin = administrador();
        admin->execute("drop table vorta_fin.extrato_bancario_saldo", {});
        EXPECT_ANY_THROW(admin->execute("select count(*) from vorta_fin.extrato_bancario_saldo", {}));
    }
    db.reset();
    conexao.reset();
    conexao = server::Connection::open(caminhoBanco);
    db = std::make_unique<dataset::Database>(QStringLiteral("Data_Base"));
    db->attach(conexao.get());
    EXPECT_EQ(contagem("select count(*) from vorta_fin.extrato_bancario_saldo"), 0);
    const QByteArray f = ofxComSaldo(primeiroArquivo(), "1000.00", QDate(2026, 1, 7));
    ASSERT_TRUE(importa(kConta, grava("a.ofx", f), LayoutImportacao::OFX).revisou);
    ASSERT_EQ(revisao->B_GravaClick(), ResultadoGravacao::Gravado);
    EXPECT_EQ(contagem("select count(*) from vorta_fin.extrato_bancario_saldo"), 2);
}

TEST(DiasUteis, ContaDeSegundaASexta) {
    // Thursday 8 to Tuesday 13 January 2026, a weekend in between.
    EXPECT_EQ(diasUteisEntre(QDate(2026, 1, 8), QDate(2026, 1, 13)), 4);
    EXPECT_EQ(diasUteisEntre(QDate(2026, 1, 10), QDate(2026, 1, 11)), 0);
    EXPECT_EQ(diasUteisEntre(QDate(2026, 1, 12), QDate(2026, 1, 11)), 0);
    EXPECT_EQ(diasUteisEntre(QDate(2025, 12, 5), QDate(2026, 1, 18)), 31);
}

} // namespace
} // namespace vorta::extrato::test
