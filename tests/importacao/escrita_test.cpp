// The write among other sessions: the open review holds no lock, the write waits for another
// session's write (saying so, and a cancel stops it), it stores the bytes that were read whatever the
// file holds by then, and it checks each day's statement whole.
#include "fixture.h"

namespace vorta::extrato::test {
namespace {

using EscritaTest = ImportacaoTest;

QList<Trn> doisDias() {
    return {{"CREDIT", QDate(2026, 1, 20), "1500.00", "PIX RECEBIDO JOAO", "", "A1"},
            {"DEBIT", QDate(2026, 1, 20), "-45.90", "TARIFA BANCARIA", "", "A2"},
            {"DEBIT", QDate(2026, 1, 21), "-12.34", "IOF", "", "B1"}};
}

// What another user's session does meanwhile: a row of a shared table changed, and a statement of
// another account written.
void outraSessaoGrava(server::Connection& outra, int dia) {
    outra.execute(QStringLiteral("update vorta_fis.empresa set razao_social = razao_social"));
    outra.startTransaction();
    outra.execute(QStringLiteral("insert into vorta_fin.extrato_bancario (id_extrato_bancario, "
                                 "sequencial_conta_corrente, data_movimento, situacao, origem) values "
                                 "(vorta_fin.sq_extrato_bancario.nextval, 2, :dia, 'A', 'M')"),
                  {{QStringLiteral("dia"), QDateTime(QDate(2026, 2, dia), QTime())}});
    outra.commit();
}

// The review stays open as long as its user thinks, with and without a correction: other sessions
// write meanwhile, without waiting.
TEST_F(EscritaTest, RevisaoAbertaNaoPrendeOutrasSessoes) {
    QList<Trn> trns = doisDias();
    trns.append({"DEBIT", QDate(2026, 1, 21), "-3.00", "XPTO", "", "B2"});
    ASSERT_TRUE(importa(1, grava("a.ofx", arquivoOfx(1, "56789-0", trns)), LayoutImportacao::OFX).revisou);
    ASSERT_TRUE(revisao->podeCorrigir());
    std::unique_ptr<server::Connection> outra = server::Connection::open(caminhoBanco);
    EXPECT_NO_THROW(outraSessaoGrava(*outra, 2));

    ASSERT_EQ(corrigeHistorico(*revisao, QStringLiteral("XPTO"), QStringLiteral("TARIFA BANCARIA")), 1);
    ASSERT_TRUE(revisao->podeGravar()) << inconsistencias().join('\n').toStdString();
    EXPECT_NO_THROW(outraSessaoGrava(*outra, 3));

    ASSERT_EQ(revisao->B_GravaClick(), ResultadoGravacao::Gravado) << textos().join('\n').toStdString();
    EXPECT_EQ(
        contagem("select count(*) from vorta_fin.extrato_bancario_item i, vorta_fin.extrato_bancario e "
                 "where i.id_extrato_bancario = e.id_extrato_bancario and e.sequencial_conta_corrente = 1 "
                 "and e.id_extrato_bancario > 1000"),
        4);
    EXPECT_EQ(contagem("select count(*) from vorta_fin.extrato_bancario where sequencial_conta_corrente = 2 "
                       "and data_movimento >= to_date('01/02/2026','dd/mm/yyyy')"),
              2);
}

// Another session is writing the account's statements: the write waits, says so once the wait lasts,
// and stops at a cancel with nothing written; a wait that sees the other write end goes on and writes.
TEST_F(EscritaTest, GravacaoEsperaOutraSessaoDizQueEsperaEPodeSerCancelada) {
    ASSERT_TRUE(
        importa(1, grava("a.ofx", arquivoOfx(1, "56789-0", doisDias())), LayoutImportacao::OFX).revisou);
    std::unique_ptr<server::Connection> outra = server::Connection::open(caminhoBanco);
    outra->startTransaction();
    outra->lockForWrite(chaveEscritaDaConta(1));

    QList<EtapaImportacao> etapas;
    sessao->progresso = [&](EtapaImportacao e, qint64, qint64) {
        if (etapas.isEmpty() || etapas.last() != e) etapas << e;
        if (e == EtapaImportacao::Espera) throw ImportacaoCancelada();
    };
    EXPECT_EQ(revisao->B_GravaClick(), ResultadoGravacao::Erro);
    EXPECT_EQ(etapas, (QList<EtapaImportacao>{EtapaImportacao::Gravacao, EtapaImportacao::Espera}));
    EXPECT_EQ(textos(), QStringList{"Processo Cancelado!\rOperação cancelada pelo usuário."});
    EXPECT_FALSE(db->inTransaction());
    EXPECT_EQ(contagem("select count(*) from vorta_fin.extrato_bancario where id_extrato_bancario > 1000"),
              0);

    mensagens.limpa();
    etapas.clear();
    sessao->progresso = [&](EtapaImportacao e, qint64, qint64) {
        if (etapas.isEmpty() || etapas.last() != e) etapas << e;
        if (e == EtapaImportacao::Espera && outra->inTransaction()) outra->rollback();
    };
    ASSERT_EQ(revisao->B_GravaClick(), ResultadoGravacao::Gravado) << textos().join('\n').toStdString();
    EXPECT_EQ(etapas.mid(0, 2), (QList<EtapaImportacao>{EtapaImportacao::Gravacao, EtapaImportacao::Espera}));
    EXPECT_EQ(etapas.last(), EtapaImportacao::Gravacao);
    EXPECT_EQ(
        contagem("select count(*) from vorta_fin.extrato_bancario_item where id_extrato_bancario > 1000"), 3);
}

// The file on disk is replaced between the review and "&Grava" (a new download saved over the same
// name): the write stores the bytes the review's movements came from, and those movements.
struct CasoArquivoTrocado {
    const char* nome;
    LayoutImportacao layout;
    int conta;
    QStringList valores; // the items written, sorted
};

void PrintTo(const CasoArquivoTrocado& c, std::ostream* os) {
    *os << c.nome;
}

Mov movimento(const QDate& dia, qint64 centavos, const char* tipo, const char* historico, const char* doc) {
    Mov m;
    m.data = dia;
    m.centavos = centavos;
    m.tipo = QString::fromLatin1(tipo);
    m.historico = QString::fromLatin1(historico);
    m.documento = QString::fromLatin1(doc);
    return m;
}

// The file as the import reads it, or (depois) the other one saved over it.
QByteArray arquivoDoCaso(LayoutImportacao layout, bool depois) {
    const QDate dia(2026, 1, 20);
    if (layout == LayoutImportacao::OFX) {
        if (depois) return arquivoOfx(1, "56789-0", {{"DEBIT", dia, "-999.00", "TARIFA BANCARIA", "", "Z1"}});
        return arquivoOfx(1, "56789-0", doisDias());
    }
    QList<Mov> movs;
    if (depois) {
        movs << movimento(dia, 99900, "D", "TARIFA BANCARIA", "901");
    } else {
        movs << movimento(dia, 25000, "C", "PIX RECEBIDO ANA", "101");
        movs << movimento(dia.addDays(1), 1290, "D", "TARIFA BANCARIA", "102");
    }
    return layout == LayoutImportacao::TXT ? arquivoTxt(movs) : arquivoFebraban(movs);
}

class ArquivoTrocado : public ImportacaoTest, public ::testing::WithParamInterface<CasoArquivoTrocado> {};

TEST_P(ArquivoTrocado, GravaOsBytesLidos) {
    const CasoArquivoTrocado& c = GetParam();
    const QByteArray lido = arquivoDoCaso(c.layout, false);
    const QString arquivo = grava("extrato", lido);
    ASSERT_TRUE(importa(c.conta, arquivo, c.layout).revisou) << textos().join('\n').toStdString();
    ASSERT_TRUE(revisao->podeGravar()) << inconsistencias().join('\n').toStdString();
    grava("extrato", arquivoDoCaso(c.layout, true));

    ASSERT_EQ(revisao->B_GravaClick(), ResultadoGravacao::Gravado) << textos().join('\n').toStdString();
    const server::Result h =
        consulta("select arquivo_importado from vorta_fin.extrato_bancario where id_extrato_bancario > 1000");
    ASSERT_EQ(h.rows.size(), 2);
    for (const auto& row : h.rows)
        EXPECT_EQ(row[0].toBlob(), lido);
    QStringList valores;
    for (const auto& row :
         consulta("select valor from vorta_fin.extrato_bancario_item where id_extrato_bancario > 1000").rows)
        valores << row[0].toString();
    valores.sort();
    EXPECT_EQ(valores, c.valores);
}

const CasoArquivoTrocado kArquivosTrocados[] = {
    {"ofx", LayoutImportacao::OFX, 1, {"12.34", "1500", "45.9"}},
    {"febraban", LayoutImportacao::Febraban, 2, {"12.9", "250"}},
    {"txt", LayoutImportacao::TXT, 2, {"12.9", "250"}},
};

INSTANTIATE_TEST_SUITE_P(Layouts, ArquivoTrocado, ::testing::ValuesIn(kArquivosTrocados),
                         [](const ::testing::TestParamInfo<CasoArquivoTrocado>& i) {
                             return std::string(i.param.nome);
                         });

// A statement of a staged day that is already there when the write reaches the day (written here
// in the write's own transaction, right after the first day's header) makes the day's items more
// than the file's movements: the write fails and leaves nothing, rather than add the file's items to
// it.
TEST_F(EscritaTest, ConferenciaDaGravacaoContaODiaInteiro) {
    ASSERT_TRUE(
        importa(1, grava("a.ofx", arquivoOfx(1, "56789-0", doisDias())), LayoutImportacao::OFX).revisou);
    bool inserido = false;
    revisao->aposComandoGravacao = [&](const QString& comando) {
        if (comando != QLatin1String("PreparaExtratoData") || inserido) return;
        inserido = true;
        consulta("insert into vorta_fin.extrato_bancario (id_extrato_bancario, sequencial_conta_corrente, "
                 "data_movimento, situacao, origem) values (5000, 1, to_date('21/01/2026','dd/mm/yyyy'), "
                 "'A', 'A')");
        consulta(
            "insert into vorta_fin.extrato_bancario_item (id_extrato_bancario_item, id_extrato_bancario, "
            "codigo_historico_bancario, documento, valor, codigo_especie_movimento, origem) values "
            "(vorta_fin.sq_extrato_bancario_item.nextval, 5000, 12, 'B1', 12.34, 'DEB', 'A')");
    };
    EXPECT_EQ(revisao->B_GravaClick(), ResultadoGravacao::Erro);
    ASSERT_EQ(textos().size(), 1);
    EXPECT_TRUE(textos()[0].startsWith(
        QStringLiteral("Processo Cancelado!\rOs itens gravados no dia 21/01/2026 não conferem com os "
                       "lançamentos do arquivo: 1 esperado(s) a débito somando 12,34, 2 gravado(s)")))
        << textos()[0].toStdString();
    EXPECT_EQ(contagem("select count(*) from vorta_fin.extrato_bancario where sequencial_conta_corrente = 1 "
                       "and data_movimento >= to_date('20/01/2026','dd/mm/yyyy')"),
              0);
}

} // namespace
} // namespace vorta::extrato::test
