// The review's correction and the write: one header per day storing the imported file, the item
// columns, the existing-statement checks, the rollback of a failed write, and a process killed in
// the middle of a write.
#include "fixture.h"

#include <QFile>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace vorta::extrato::test {
namespace {

using GravacaoTest = ImportacaoTest;

QList<Trn> tresDias() {
    return {{"CREDIT", QDate(2026, 1, 20), "1500.00", "PIX RECEBIDO JOAO", "", "A1"},
            {"DEBIT", QDate(2026, 1, 20), "-45.90", "TARIFA BANCARIA", "", "A2"},
            {"DEBIT", QDate(2026, 1, 21), "-12.34", "IOF", "", "B1"},
            {"DEBIT", QDate(2026, 1, 22), "-500.00", "SAQUE", "", "C1"},
            {"CREDIT", QDate(2026, 1, 22), "85.10", "RENDIMENTO APLICACAO", "", "C2"}};
}

TEST_F(GravacaoTest, TresDiasTresCabecalhosComOMesmoArquivo) {
    const QByteArray conteudo = arquivoOfx(1, "56789-0", tresDias());
    const QString arquivo = grava("tres.ofx", conteudo);
    ASSERT_TRUE(importa(1, arquivo, LayoutImportacao::OFX).revisou);
    EXPECT_EQ(revisao->abas(), (QList<QDate>{QDate(2026, 1, 20), QDate(2026, 1, 21), QDate(2026, 1, 22)}));
    ASSERT_EQ(revisao->B_GravaClick(), ResultadoGravacao::Gravado);
    EXPECT_TRUE(sessao->fechado());
    EXPECT_EQ(textos(), QStringList{"Arquivo Importado com Sucesso! "});

    const server::Result h =
        consulta("select id_extrato_bancario, sequencial_conta_corrente, data_movimento, "
                 "situacao, origem, arquivo_importado from vorta_fin.extrato_bancario "
                 "where id_extrato_bancario > 1000 order by data_movimento");
    ASSERT_EQ(h.rows.size(), 3);
    QList<int> itens;
    for (const auto& row : h.rows) {
        EXPECT_EQ(row[1].toInt(), 1);
        EXPECT_EQ(row[3].toString(), "A");
        EXPECT_EQ(row[4].toString(), "A");
        EXPECT_EQ(row[5].toBlob(), conteudo);
        itens << contagem(
            "select count(*) from vorta_fin.extrato_bancario_item where id_extrato_bancario = :i "
            "and origem = 'A'",
            {{"i", row[0]}});
    }
    EXPECT_EQ(itens, (QList<int>{2, 1, 2}));
    ASSERT_EQ(revisao->gravados().size(), 3);
    EXPECT_EQ(revisao->gravados()[2].itens, 2);
    EXPECT_EQ(revisao->gravados()[2].dia, QDate(2026, 1, 22));
}

// A history without commitment or cost object leaves both columns NULL, never 0.
TEST_F(GravacaoTest, EmpenhoEObjetoDeCustoAusentesFicamNulos) {
    ASSERT_TRUE(
        importa(1, grava("a.ofx", arquivoOfx(1, "56789-0", tresDias())), LayoutImportacao::OFX).revisou);
    ASSERT_EQ(revisao->B_GravaClick(), ResultadoGravacao::Gravado);
    const server::Result r =
        consulta("select documento, codigo_historico_bancario, codigo_especie_movimento, "
                 "codigo_empenho, codigo_objeto_custo, valor from vorta_fin.extrato_bancario_item "
                 "where id_extrato_bancario > 1000 order by documento");
    QStringList linhas;
    for (const auto& row : r.rows) {
        QStringList c;
        for (const server::Value& v : row)
            c << (v.isNull() ? QStringLiteral("null") : v.toString());
        linhas << c.join('|');
    }
    EXPECT_EQ(linhas,
              (QStringList{"A1|3|CRE|null|null|1500", "A2|1|FEE|410103|4|45.9", "B1|12|DEB|410104|4|12.34",
                           "C1|14|DEB|null|null|500", "C2|11|INT|310104|4|85.1"}));
}

// Correcting an unmatched history to a rule's text clears its "H" and "E" rows, opens the write and
// writes the rule's history.
TEST_F(GravacaoTest, CorrecaoLimpaErrosHEE) {
    const QDate dia(2026, 1, 20);
    const QString arquivo =
        grava("a.ofx", arquivoOfx(1, "56789-0",
                                  {{"DEBIT", dia, "-9.00", "TARIFA BANC", "1", ""},
                                   {"DEBIT", QDate(2026, 1, 21), "-8.00", "TARIFA BANC", "2", ""},
                                   {"DEBIT", dia, "-7.00", "SAQUE", "3", ""}}));
    ASSERT_TRUE(importa(1, arquivo, LayoutImportacao::OFX).revisou);
    EXPECT_EQ(inconsistencias().size(), 4);
    EXPECT_FALSE(revisao->podeGravar());
    EXPECT_TRUE(revisao->podeCorrigir());

    EXPECT_EQ(corrigeHistorico(*revisao, "TARIFA BANC", "TARIFA BANCARIA"), 2);
    EXPECT_TRUE(inconsistencias().isEmpty());
    EXPECT_TRUE(revisao->podeGravar());
    EXPECT_FALSE(revisao->podeCorrigir());
    EXPECT_EQ(revisao->textoSituacao(), "Extrato Importado com Sucesso!");
    // Without inconsistencies the grid is read-only.
    EXPECT_EQ(corrigeHistorico(*revisao, "SAQUE", "IOF"), -1);

    ASSERT_EQ(revisao->B_GravaClick(), ResultadoGravacao::Gravado);
    EXPECT_EQ(
        contagem("select count(*) from vorta_fin.extrato_bancario_item where id_extrato_bancario > 1000 "
                 "and codigo_historico_bancario = 1"),
        2);
}

TEST_F(GravacaoTest, ExtratoExistenteNoUltimoDiaEInconsistencia) {
    consulta("insert into vorta_fin.extrato_bancario (id_extrato_bancario, sequencial_conta_corrente, "
             "data_movimento, "
             "situacao, origem) values (900, 1, to_date('22/01/2026','dd/mm/yyyy'), 'A', 'M')");
    ASSERT_TRUE(
        importa(1, grava("a.ofx", arquivoOfx(1, "56789-0", tresDias())), LayoutImportacao::OFX).revisou);
    const server::Result r = consulta("select tipo, erro, solucao, numero_documento from "
                                      "vorta_fin.temp_erro_extrato_bancario");
    ASSERT_EQ(r.rows.size(), 1);
    EXPECT_EQ(r.rows[0][0].toString(), "C");
    EXPECT_EQ(r.rows[0][1].toString(), "Já Existe Extrato Bancário para essa Data e Conta!");
    EXPECT_EQ(r.rows[0][2].toString(), "Excluir o Extrato existente para a data 22/01/2026 e Conta 56789-0.");
    EXPECT_FALSE(revisao->podeGravar());
}

// Only the last day is tested at import time; the write tests every day and names the first that
// has a statement.
TEST_F(GravacaoTest, ExtratoExistenteEmOutroDiaParaAGravacao) {
    for (const char* dia : {"21/01/2026", "20/01/2026"})
        consulta(
            QStringLiteral("insert into vorta_fin.extrato_bancario (id_extrato_bancario, "
                           "sequencial_conta_corrente, data_movimento, situacao, origem) values "
                           "(vorta_fin.sq_extrato_bancario.nextval, 1, to_date('%1','dd/mm/yyyy'), 'A', 'M')")
                .arg(dia));
    ASSERT_TRUE(
        importa(1, grava("a.ofx", arquivoOfx(1, "56789-0", tresDias())), LayoutImportacao::OFX).revisou);
    EXPECT_TRUE(inconsistencias().isEmpty());
    EXPECT_EQ(revisao->B_GravaClick(), ResultadoGravacao::ExtratoExistente);
    ASSERT_EQ(mensagens.mensagens().size(), 1);
    EXPECT_EQ(mensagens.mensagens()[0].icone, IconeMensagem::Aviso);
    EXPECT_EQ(
        mensagens.mensagens()[0].texto,
        QStringLiteral("Já existe um Extrato Importado para a data 20/01/2026 nesta mesma Conta Corrente! É "
                       "necessário excluí-lo\rpara conseguir importa-lo novamete! Por favor, verifique!"));
    EXPECT_EQ(
        contagem("select count(*) from vorta_fin.extrato_bancario_item where id_extrato_bancario > 1000"), 0);
}

// A failure in the middle of the write leaves nothing of it; the form stays open and a second try
// writes everything.
TEST_F(GravacaoTest, FalhaNaGravacaoDesfazTudo) {
    ASSERT_TRUE(
        importa(1, grava("a.ofx", arquivoOfx(1, "56789-0", tresDias())), LayoutImportacao::OFX).revisou);
    int itens = 0;
    revisao->aposComandoGravacao = [&](const QString& comando) {
        if (comando == QLatin1String("GravaItemExtrato") && ++itens == 4)
            throw std::runtime_error("disco cheio");
    };
    EXPECT_EQ(revisao->B_GravaClick(), ResultadoGravacao::Erro);
    ASSERT_EQ(mensagens.mensagens().size(), 1);
    EXPECT_EQ(mensagens.mensagens()[0].texto, QStringLiteral("Processo Cancelado!\rdisco cheio"));
    EXPECT_EQ(mensagens.mensagens()[0].icone, IconeMensagem::Nenhum);
    EXPECT_FALSE(revisao->fechado());
    EXPECT_TRUE(revisao->gravados().isEmpty());
    EXPECT_EQ(contagem("select count(*) from vorta_fin.extrato_bancario where id_extrato_bancario > 1000"),
              0);
    EXPECT_EQ(
        contagem("select count(*) from vorta_fin.extrato_bancario_item where id_extrato_bancario > 1000"), 0);

    revisao->aposComandoGravacao = nullptr;
    ASSERT_EQ(revisao->B_GravaClick(), ResultadoGravacao::Gravado);
    EXPECT_EQ(
        contagem("select count(*) from vorta_fin.extrato_bancario_item where id_extrato_bancario > 1000"), 5);
}

TEST_F(GravacaoTest, SairPerguntaSoQuandoDaParaGravar) {
    ASSERT_TRUE(
        importa(1, grava("a.ofx", arquivoOfx(1, "56789-0", tresDias())), LayoutImportacao::OFX).revisou);
    mensagens.setRespostaPerguntas(RespostaMensagem::Nao);
    EXPECT_FALSE(revisao->B_SairClick());
    EXPECT_EQ(textos(), QStringList{"Deseja realmente sair sem gravar o extrato importado?"});
    mensagens.setRespostaPerguntas(RespostaMensagem::Sim);
    EXPECT_TRUE(revisao->B_SairClick());
    EXPECT_FALSE(db->inTransaction());

    mensagens.limpa();
    const QString ruim =
        grava("b.ofx", arquivoOfx(1, "56789-0", {{"DEBIT", QDate(2026, 1, 20), "-1.00", "XPTO", "1", ""}}));
    ASSERT_TRUE(importa(1, ruim, LayoutImportacao::OFX).revisou);
    EXPECT_TRUE(revisao->B_SairClick());
    EXPECT_TRUE(mensagens.mensagens().isEmpty());
}

// A process killed while writing leaves all the headers and items of the import or none of them,
// wherever the kill comes: a dry run names the write's statements, then the write is killed after
// each of them in turn, each time on a fresh copy of the database.
using InterrupcaoGravacao = ImportacaoTest;

// Runs the import and its write in a child process on banco. The child stops itself with SIGKILL
// after statement number matar of the write (0: never) and appends each statement's name to
// registro when it is given.
pid_t gravaEmFilho(const QString& banco, const QString& arquivo, int matar, const QString& registro) {
    const pid_t filho = fork();
    if (filho != 0) return filho;
    auto c = server::Connection::open(banco);
    dataset::Database base(QStringLiteral("Data_Base"));
    base.attach(c.get());
    MensageiroRegistro m;
    SessaoImportacao s(base, m);
    ContaImportacao conta;
    conta.sequencial = 1;
    conta.sequencialAgencia = 1;
    conta.codigoBanco = "1";
    s.setConta(conta);
    s.setArquivo(arquivo);
    s.setLayout(LayoutImportacao::OFX);
    QFile nomes(registro);
    if (!registro.isEmpty() && !nomes.open(QIODevice::WriteOnly)) _exit(4);
    int feitos = 0;
    bool gravou = false;
    s.Tela_ImportacaoExtrato = [&] {
        ProcessamentoExtrato p(s);
        p.FormShow();
        p.aposComandoGravacao = [&](const QString& comando) {
            if (nomes.isOpen()) nomes.write(comando.toUtf8() + '\n');
            if (++feitos == matar) ::kill(::getpid(), SIGKILL);
        };
        gravou = p.B_GravaClick() == ResultadoGravacao::Gravado;
    };
    try {
        ConfirmaImportacao(s);
    } catch (...) {
        _exit(3);
    }
    nomes.close();
    _exit(gravou ? 0 : 2);
}

TEST_F(InterrupcaoGravacao, TudoOuNadaEmCadaComando) {
    // With its balance, which each day keeps in the same transaction.
    const QString arquivo =
        grava("a.ofx", comSaldos(arquivoOfx(1, "56789-0", tresDias()), "5000.00", QDate(2026, 1, 22)));
    // The children use connections of their own; the parent's is closed around the forks.
    db.reset();
    conexao.reset();
    const auto copia = [&](const QString& nome) { return copiaBanco(caminhoBanco, dir.filePath(nome)); };

    // The dry run: the whole write, naming its statements.
    const QString registro = dir.filePath("comandos.txt");
    {
        const pid_t filho = gravaEmFilho(copia("ensaio.db"), arquivo, 0, registro);
        ASSERT_GE(filho, 0);
        int estado = 0;
        ASSERT_EQ(waitpid(filho, &estado, 0), filho);
        ASSERT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << "estado " << estado;
    }
    QFile f(registro);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList comandos = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    // 3 headers (insert and file each), 5 items, 3 balances, and the commit last, among the reads and
    // checks.
    EXPECT_EQ(comandos.count("GravaExtrato"), 3);
    EXPECT_EQ(comandos.count("ArquivoImportado"), 3);
    EXPECT_EQ(comandos.count("GravaItemExtrato"), 5);
    EXPECT_EQ(comandos.count("GravaSaldo"), 3);
    ASSERT_FALSE(comandos.isEmpty());
    EXPECT_EQ(comandos.last(), "commit");
    EXPECT_EQ(comandos.count("commit"), 1);
    RecordProperty("comandos", int(comandos.size()));

    for (int matar = 1; matar <= comandos.size(); ++matar) {
        SCOPED_TRACE(
            QStringLiteral("morto depois de %1 (%2)").arg(matar).arg(comandos[matar - 1]).toStdString());
        const QString banco = copia(QStringLiteral("ponto%1.db").arg(matar));
        const pid_t filho = gravaEmFilho(banco, arquivo, matar, QString());
        ASSERT_GE(filho, 0);
        int estado = 0;
        ASSERT_EQ(waitpid(filho, &estado, 0), filho);
        ASSERT_TRUE(WIFSIGNALED(estado)) << "exit " << WEXITSTATUS(estado);
        EXPECT_EQ(WTERMSIG(estado), SIGKILL);

        conexao = server::Connection::open(banco);
        const int cabecalhos =
            contagem("select count(*) from vorta_fin.extrato_bancario where id_extrato_bancario > 1000");
        const int itens =
            contagem("select count(*) from vorta_fin.extrato_bancario_item where id_extrato_bancario > 1000");
        const int saldos = contagem("select count(*) from vorta_fin.extrato_bancario_saldo");
        if (matar < comandos.size()) {
            EXPECT_EQ(cabecalhos, 0);
            EXPECT_EQ(itens, 0);
            EXPECT_EQ(saldos, 0);
        } else {
            EXPECT_EQ(cabecalhos, 3);
            EXPECT_EQ(itens, 5);
            EXPECT_EQ(saldos, 3);
            EXPECT_EQ(contagem("select count(*) from vorta_fin.extrato_bancario where id_extrato_bancario > "
                               "1000 and arquivo_importado is not null"),
                      3);
        }
        conexao.reset();
        apagaBanco(banco);
    }
}

} // namespace
} // namespace vorta::extrato::test
