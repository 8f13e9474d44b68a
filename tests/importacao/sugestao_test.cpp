// The suggested rule of an unclassified history: the pick and the new prefix rule on a table of
// histories against a bank's rules; the order of equals; the suggestion in vorta-extrato's JSON;
// accepting it in the review (saved, checked again, classifying the next import) and the refusals
// (no right, answered No).
#include "common/administrador.h"
#include "fixture.h"

#include "extrato/importacao/sugestao.h"
#include "tools/extrato/import_command.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace vorta::extrato::test {
namespace {

RegraHistorico regra(qint64 id, const char* texto, bool prefixo, std::optional<qint64> credito,
                     std::optional<qint64> debito, bool ativa = true) {
    RegraHistorico r;
    r.id = id;
    r.texto = QString::fromUtf8(texto);
    r.prefixo = prefixo;
    r.ativa = ativa;
    r.credito = credito;
    r.debito = debito;
    r.tipoCredito = credito ? QStringLiteral("C") : QString();
    r.tipoDebito = debito ? QStringLiteral("D") : QString();
    return r;
}

// Rules of one bank as the demo has them, with one text holding a date and one switched off.
QList<RegraHistorico> regrasDoBanco() {
    return {regra(1, "TARIFA BANCARIA", false, {}, 1),
            regra(2, "TAR PACOTE SERVICOS", false, {}, 2),
            regra(3, "PIX RECEBIDO", true, 3, {}),
            regra(4, "PIX ENVIADO", true, {}, 4),
            regra(5, "TED RECEBIDA", true, 5, {}),
            regra(6, "TED ENVIADA", true, {}, 6),
            regra(7, "DOC RECEBIDO", false, 7, {}),
            regra(10, "DEPOSITO EM DINHEIRO", false, 10, {}),
            regra(12, "IOF", false, {}, 12),
            regra(14, "SAQUE", false, {}, 14),
            regra(15, "TRANSFERENCIA RECEBIDA", true, 15, {}),
            regra(16, "TRANSFERENCIA ENVIADA", true, {}, 16),
            regra(20, "ANUIDADE CARTAO 12/2025", false, {}, 20),
            regra(22, "CONVENIO 4471 FOLHA PAGAMENTO", false, {}, 22),
            regra(21, "ESTORNO", true, 17, {}, false)};
}

struct CasoSugestao {
    const char* nome;
    const char* historico;
    const char* tipo;
    const char* regra;     // "" when nothing is suggested
    const char* novaRegra; // the prefix rule that accepting it saves
    int pontos;
};

void PrintTo(const CasoSugestao& c, std::ostream* os) {
    *os << c.nome;
}

class SugestaoDeRegra : public ::testing::TestWithParam<CasoSugestao> {};

TEST_P(SugestaoDeRegra, EscolheARegraEANovaRegraDePrefixo) {
    const CasoSugestao& c = GetParam();
    const auto s = sugereRegra(QString::fromUtf8(c.historico), QLatin1String(c.tipo), regrasDoBanco());
    if (!*c.regra) {
        EXPECT_FALSE(s) << s->nota().toStdString();
        return;
    }
    ASSERT_TRUE(s);
    EXPECT_EQ(s->regra.texto, QString::fromUtf8(c.regra)) << s->nota().toStdString();
    EXPECT_EQ(s->novaRegra, QString::fromUtf8(c.novaRegra));
    EXPECT_EQ(s->pontos, c.pontos) << s->nota().toStdString();
    EXPECT_TRUE(s->pontos >= kPontosMinimos || s->palavrasComuns >= kPalavrasMinimas);
    // The new rule classifies the history: it begins it (upper case), as the prefix search reads it.
    EXPECT_TRUE(QString::fromUtf8(c.historico).trimmed().toUpper().startsWith(s->novaRegra));
    EXPECT_TRUE(s->nota().startsWith(QStringLiteral("%1 pontos: ").arg(c.pontos))) << s->nota().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Historicos, SugestaoDeRegra,
    ::testing::Values(
        // A date after an exact rule's text: that text is taken, so the rule ends in the blank after it.
        CasoSugestao{"data_depois_da_regra_exata", "TARIFA BANCARIA 01/2026", "D", "TARIFA BANCARIA",
                     "TARIFA BANCARIA ", 100},
        CasoSugestao{"numero_depois_da_regra", "IOF S/ OPERACAO 000123", "D", "IOF", "IOF ", 100},
        CasoSugestao{"nome_depois_da_regra", "DOC RECEBIDO MARIA DA SILVA", "C", "DOC RECEBIDO",
                     "DOC RECEBIDO ", 100},
        // The date inside the rule's text changed: the words before it are the new rule.
        CasoSugestao{"data_trocada_no_texto_da_regra", "ANUIDADE CARTAO 01/2026", "D",
                     "ANUIDADE CARTAO 12/2025", "ANUIDADE CARTAO", 86},
        // "TAR" abbreviates "TARIFA": three words in common beat one with "TARIFA BANCARIA".
        CasoSugestao{"abreviatura", "TARIFA PACOTE SERVICOS", "D", "TAR PACOTE SERVICOS",
                     "TARIFA PACOTE SERVICOS", 86},
        CasoSugestao{"abreviatura_no_historico", "TRANSF RECEBIDA 123", "C", "TRANSFERENCIA RECEBIDA",
                     "TRANSF RECEBIDA", 68},
        // Two words in common, half the rule's, are enough below the score: an abbreviation, a name
        // in place of another.
        CasoSugestao{"abreviatura_longa", "TRAN RECEBIDA 01", "C", "TRANSFERENCIA RECEBIDA", "TRAN RECEBIDA",
                     59},
        CasoSugestao{"nome_trocado", "CONVENIO 4471 MARIA SOUZA", "D", "CONVENIO 4471 FOLHA PAGAMENTO",
                     "CONVENIO 4471", 55},
        // A letter missing is a spelling of the rule's word: it stays in the new rule.
        CasoSugestao{"letra_faltando", "TARIFA BANCRIA", "D", "TARIFA BANCARIA", "TARIFA BANCRIA", 93},
        // Accents, case and blanks do not count in the comparison; the new rule keeps the history's
        // own letters, as the prefix search compares them.
        CasoSugestao{"acentos_caixa_e_brancos", "  depósito   em dinheiro ag 1234 ", "C",
                     "DEPOSITO EM DINHEIRO", "DEPÓSITO   EM DINHEIRO", 100},
        // Only rules that give a history for the movement's direction.
        CasoSugestao{"debito_acha_a_regra_de_debito", "TED ENVIAD 99", "D", "TED ENVIADA", "TED ENVIAD", 90},
        CasoSugestao{"credito_nao_usa_a_regra_de_debito", "TED ENVIAD 99", "C", "", "", 0},
        // A switched-off rule is never suggested.
        CasoSugestao{"regra_desligada", "ESTORNO PIX 12", "C", "", "", 0},
        // Below the threshold: one word in common is not enough.
        CasoSugestao{"pouco_parecido", "PIX ESTORNADO 55", "C", "", "", 0},
        CasoSugestao{"nada_parecido", "JUROS CHEQUE ESPECIAL", "D", "", "", 0},
        CasoSugestao{"vazio", "   ", "D", "", "", 0}),
    [](const ::testing::TestParamInfo<CasoSugestao>& i) { return std::string(i.param.nome); });

// Equals are ordered by the longer text, then the text, then the key: the order of the rows read
// does not matter.
TEST(SugestaoDeRegraEmpate, NaoDependeDaOrdemDasRegras) {
    QList<RegraHistorico> regras = {regra(9, "PAGTO CONTA B", false, {}, 1),
                                    regra(8, "PAGTO CONTA A", false, {}, 2),
                                    regra(7, "PAGTO CONTA", false, {}, 3)};
    for (int volta = 0; volta < 3; ++volta) {
        std::rotate(regras.begin(), regras.begin() + 1, regras.end());
        const auto s = sugereRegra(QStringLiteral("PAGTO CONTA C 2026"), QStringLiteral("D"), regras);
        ASSERT_TRUE(s);
        // Two words in common with each; "PAGTO CONTA" measures 100 against the history's first two
        // words, the others 92 against its first three.
        EXPECT_EQ(s->regra.texto, QStringLiteral("PAGTO CONTA"));
        EXPECT_EQ(s->novaRegra, QStringLiteral("PAGTO CONTA "));
    }
    regras.removeIf([](const RegraHistorico& r) { return r.texto == QLatin1String("PAGTO CONTA"); });
    for (int volta = 0; volta < 2; ++volta) {
        std::rotate(regras.begin(), regras.begin() + 1, regras.end());
        const auto s = sugereRegra(QStringLiteral("PAGTO CONTA C 2026"), QStringLiteral("D"), regras);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->regra.texto, QStringLiteral("PAGTO CONTA A"));
        EXPECT_EQ(s->novaRegra, QStringLiteral("PAGTO CONTA"));
    }
}

// A new text must differ from every rule of the bank, a switched-off one included.
TEST(SugestaoDeRegraTexto, DifereDeTodasAsRegrasDoBanco) {
    QList<RegraHistorico> regras = {regra(1, "SAQUE", false, {}, 14),
                                    regra(2, "SAQUE ", true, {}, 14, false)};
    auto s = sugereRegra(QStringLiteral("SAQUE 24H"), QStringLiteral("D"), regras);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->novaRegra, QStringLiteral("SAQUE 24H"));
    // The word, the word with its blank and the whole history are all taken: no new text is left.
    regras = {regra(1, "SAQUE", false, {}, 14), regra(2, "SAQUE ", true, {}, 14, false),
              regra(3, "SAQUE 24H", false, {}, 14, false)};
    s = sugereRegra(QStringLiteral("SAQUE 24H"), QStringLiteral("D"), regras);
    EXPECT_FALSE(s);
}

class SugestaoNaImportacao : public ImportacaoTest {
protected:
    QString arquivoComTarifaNova() {
        return grava(QStringLiteral("a.ofx"),
                     arquivoOfx(1, QStringLiteral("56789-0"),
                                {{"DEBIT", QDate(2026, 1, 20), "-12.50", "TARIFA BANCARIA 01/2026", "71", ""},
                                 {"CREDIT", QDate(2026, 1, 20), "100.00", "PIX RECEBIDO JOAO", "72", ""}}));
    }
    // Puts the review's cursor on the movement with that history.
    void vaiPara(const QString& historico) {
        dataset::Query& m = revisao->Q_MovimentoExtrato;
        for (m.first(); !m.eof(); m.next())
            if (m.fieldByName(QStringLiteral("historico")).asString() == historico) return;
        FAIL() << "sem o movimento " << historico.toStdString();
    }
    int regrasNovas() {
        return contagem("select count(*) from vorta_fin.historico_conciliacao_extrato "
                        "where codigo_banco = 1 and historico_correspondente = 'TARIFA BANCARIA '");
    }
};

TEST_F(SugestaoNaImportacao, OJsonDaFerramentaTrazASugestao) {
    QByteArray out, err;
    const int status = tool::runImport(
        {"--db", caminhoBanco, "--account", "56789", "--layout", "ofx", arquivoComTarifaNova()}, out, err);
    EXPECT_EQ(status, 2) << err.toStdString();
    const QJsonObject o = QJsonDocument::fromJson(out).object();
    const QJsonArray movimentos = o["days"].toArray().at(0).toObject()["movements"].toArray();
    ASSERT_EQ(movimentos.size(), 2) << out.toStdString();
    for (const QJsonValue& v : movimentos) {
        const QJsonObject m = v.toObject();
        if (m["historico"].toString() == QLatin1String("PIX RECEBIDO JOAO")) {
            // Classified: the key is there, empty.
            EXPECT_TRUE(m.contains("sugestao"));
            EXPECT_TRUE(m["sugestao"].isNull());
            EXPECT_EQ(m["regra"].toObject()["texto"].toString(), QStringLiteral("PIX RECEBIDO"));
            continue;
        }
        EXPECT_TRUE(m["regra"].isNull());
        const QJsonObject s = m["sugestao"].toObject();
        EXPECT_EQ(s["regra"].toString(), QStringLiteral("TARIFA BANCARIA"));
        EXPECT_EQ(s["historico"].toString(), QStringLiteral("TARIFA BANCARIA "));
        EXPECT_EQ(s["nota"].toString(),
                  QStringLiteral("100 pontos: 2 de 2 palavra(s) da regra \"TARIFA BANCARIA\" (exata) abrem o "
                                 "histórico; 0 letra(s) a mudar em 15 entre a regra e \"TARIFA BANCARIA\". "
                                 "Nova regra de prefixo \"TARIFA BANCARIA \"."));
    }
    // Only looking: no rule saved.
    EXPECT_EQ(regrasNovas(), 0);
}

TEST_F(SugestaoNaImportacao, AceitaGravaARegraEAProximaImportacaoEClassificada) {
    const Importacao r = importa(1, arquivoComTarifaNova(), LayoutImportacao::OFX);
    ASSERT_TRUE(r.revisou) << r.erro.toStdString();
    ASSERT_TRUE(revisao->podeCorrigir());
    vaiPara(QStringLiteral("TARIFA BANCARIA 01/2026"));
    BuscaSugestao sugestoes(*db);
    mensagens.limpa();
    EXPECT_EQ(aceitaSugestao(*revisao, sugestoes), ResultadoAceite::Gravada)
        << textos().join('\n').toStdString();
    // The question named the rule before it was saved.
    ASSERT_EQ(mensagens.mensagens().size(), 1);
    EXPECT_EQ(mensagens.mensagens()[0].botoes, BotoesMensagem::SimNao);
    EXPECT_EQ(
        mensagens.mensagens()[0].texto,
        QStringLiteral("Gravar a nova regra de histórico do extrato?\rBanco: 1\rTexto: \"TARIFA BANCARIA "
                       "\"\rBusca: prefixo\rHistórico bancário de crédito: nenhum\rHistórico bancário de "
                       "débito: 1\rCopiada da regra \"TARIFA BANCARIA\" (100 pontos)."));
    const server::Result nova = consulta(
        "select forma_busca_hist_bancario, codigo_historico_bancario, codigo_historico_bancario_deb, "
        "atualiza_extrato from vorta_fin.historico_conciliacao_extrato where codigo_banco = 1 "
        "and historico_correspondente = 'TARIFA BANCARIA '");
    ASSERT_EQ(nova.rows.size(), 1);
    EXPECT_EQ(nova.rows[0][0].toInt(), 1);
    EXPECT_TRUE(nova.rows[0][1].isNull());
    EXPECT_EQ(nova.rows[0][2].toInt(), 1);
    EXPECT_EQ(nova.rows[0][3].toInt(), 1);
    // Checked again: nothing left, the movement has its rule, and it can be written.
    EXPECT_TRUE(inconsistencias().isEmpty());
    EXPECT_TRUE(revisao->podeGravar());
    vaiPara(QStringLiteral("TARIFA BANCARIA 01/2026"));
    const auto regraAgora = revisao->RegraDoMovimento();
    ASSERT_TRUE(regraAgora);
    EXPECT_EQ(regraAgora->texto, QStringLiteral("TARIFA BANCARIA "));
    ASSERT_EQ(revisao->B_GravaClick(), ResultadoGravacao::Gravado);

    // The next month's file: its tariff is classified by the new rule at once.
    const QString seguinte =
        grava(QStringLiteral("b.ofx"),
              arquivoOfx(1, QStringLiteral("56789-0"),
                         {{"DEBIT", QDate(2026, 2, 20), "-12.50", "TARIFA BANCARIA 02/2026", "81", ""}}));
    const Importacao r2 = importa(1, seguinte, LayoutImportacao::OFX);
    ASSERT_TRUE(r2.revisou) << r2.erro.toStdString();
    EXPECT_TRUE(inconsistencias().isEmpty());
    EXPECT_TRUE(revisao->podeGravar());
    EXPECT_EQ(classificados(), QStringList{"81|TARIFA BANCARIA 02/2026|1|12.5"});
}

TEST_F(SugestaoNaImportacao, SemDireitoOuSemConfirmarNadaEGravado) {
    const Importacao r = importa(1, arquivoComTarifaNova(), LayoutImportacao::OFX);
    ASSERT_TRUE(r.revisou) << r.erro.toStdString();
    BuscaSugestao sugestoes(*db);

    // Answered No.
    vaiPara(QStringLiteral("TARIFA BANCARIA 01/2026"));
    mensagens.limpa();
    mensagens.setRespostaPerguntas(RespostaMensagem::Nao);
    EXPECT_EQ(aceitaSugestao(*revisao, sugestoes), ResultadoAceite::NaoConfirmada);
    EXPECT_EQ(regrasNovas(), 0);

    // The rules' form denies the user the insert right: told why, no question, nothing saved.
    vorta::test::comoAdministrador(*conexao,
                                   "insert into vorta.permissao_programa (usuario, programa, no_insert, "
                                   "no_update, no_delete) values (:u, 'F_BANCO', 1, 0, 0)",
                                   {{"u", server::Value(conexao->session().user)}});
    const QString programaAntes = conexao->session().program;
    mensagens.limpa();
    mensagens.setRespostaPerguntas(RespostaMensagem::Sim);
    EXPECT_EQ(aceitaSugestao(*revisao, sugestoes), ResultadoAceite::SemDireito);
    ASSERT_EQ(mensagens.mensagens().size(), 1);
    EXPECT_EQ(mensagens.mensagens()[0].icone, IconeMensagem::Aviso);
    EXPECT_EQ(
        mensagens.mensagens()[0].texto,
        QStringLiteral("Operação não permitida! Usuário: \"%1\", não tem permissão para incluir regras de "
                       "histórico do extrato no Cadastro de Bancos. A sugestão não foi gravada.")
            .arg(conexao->session().user));
    EXPECT_EQ(regrasNovas(), 0);
    EXPECT_FALSE(inconsistencias().isEmpty());
    // The statement screen's program is the session's again.
    EXPECT_EQ(conexao->session().program, programaAntes);

    // A classified movement has nothing to accept.
    vaiPara(QStringLiteral("PIX RECEBIDO JOAO"));
    mensagens.limpa();
    EXPECT_EQ(aceitaSugestao(*revisao, sugestoes), ResultadoAceite::Classificado);
    EXPECT_EQ(textos(), QStringList{"Este histórico já é classificado pela regra \"PIX RECEBIDO\"."});
}

// Another session saved the same text after the rules were read: refused, told, nothing doubled.
TEST_F(SugestaoNaImportacao, TextoGravadoPorOutraSessaoERecusado) {
    const Importacao r = importa(1, arquivoComTarifaNova(), LayoutImportacao::OFX);
    ASSERT_TRUE(r.revisou) << r.erro.toStdString();
    BuscaSugestao sugestoes(*db);
    // The review has shown the movement, without a rule, and its suggestion.
    vaiPara(QStringLiteral("TARIFA BANCARIA 01/2026"));
    ASSERT_FALSE(revisao->RegraDoMovimento());
    ASSERT_TRUE(sugestoes.sugestao(1, QStringLiteral("TARIFA BANCARIA 01/2026"), QStringLiteral("D")));
    auto outra = server::Connection::open(caminhoBanco);
    outra->execute(
        QStringLiteral("insert into vorta_fin.historico_conciliacao_extrato (codigo_banco, "
                       "historico_correspondente, forma_busca_hist_bancario, codigo_historico_bancario_deb) "
                       "values (1, 'TARIFA BANCARIA ', 1, 2)"));
    outra.reset();
    vaiPara(QStringLiteral("TARIFA BANCARIA 01/2026"));
    mensagens.limpa();
    EXPECT_EQ(aceitaSugestao(*revisao, sugestoes), ResultadoAceite::Existente);
    ASSERT_EQ(mensagens.mensagens().size(), 2);
    EXPECT_EQ(mensagens.mensagens()[1].texto,
              QStringLiteral("A regra \"TARIFA BANCARIA \" já existe para o banco 1."));
    EXPECT_EQ(regrasNovas(), 1);
    EXPECT_EQ(contagem("select codigo_historico_bancario_deb from vorta_fin.historico_conciliacao_extrato "
                       "where codigo_banco = 1 and historico_correspondente = 'TARIFA BANCARIA '"),
              2);
    // The rules are read again: the next suggestion knows the text is taken.
    const auto s = sugestoes.sugestao(1, QStringLiteral("TARIFA BANCARIA 01/2026"), QStringLiteral("D"));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->novaRegra, QStringLiteral("TARIFA BANCARIA 01/2026"));
}

} // namespace
} // namespace vorta::extrato::test
