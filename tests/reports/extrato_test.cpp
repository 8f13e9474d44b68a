// The statement reports: vorta-extrato relatorio on a demo database file (listing and conference
// read back from the PDF, its errors and exit statuses, no display needed), the print choice form
// over the browse's queries, and the accounting inconsistency view with its report.
#include "pdf.h"

#include "../framework/banco.h"
#include "common/telas.h"

#include "extrato/importacao/etapasimportacao.h"
#include "extrato/importacao/sqlimportacao.h"
#include "extrato/relatorio/extratobancariorelatorio.h"
#include "extrato/relatorio/inconsistenciasimportacao.h"
#include "extrato/relatorio/sqlrelatorio.h"
#include "module/inconsistencia.h"
#include "reports/elementos.h"
#include "reports/preview.h"
#include "reports/saida.h"
#include "widgets/controls.h"
#include "widgets/dbgrid.h"
#include "widgets/translation.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPrinter>
#include <QRadioButton>
#include <QTemporaryDir>

#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace vorta::reports::test;
using Telas = vorta::test::Telas<vorta::framework::test::BancoDemo>;

namespace {

class Ferramenta : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        pasta = new QTemporaryDir;
        vorta::server::OpenOptions criar;
        criar.create = true;
        auto c = vorta::server::Connection::open(pasta->filePath(QStringLiteral("demo.db")), criar);
        c->loadDemo();
    }
    static void TearDownTestSuite() {
        delete pasta;
        pasta = nullptr;
    }
    struct Saida {
        int status = -1;
        QString out;
        QString err;
    };
    // Runs the tool as a batch job would: no display, no platform chosen.
    static Saida relatorio(const QStringList& args) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(VORTA_EXTRATO_PATH),
                QStringList{QStringLiteral("relatorio"), QStringLiteral("--db"),
                            pasta->filePath(QStringLiteral("demo.db"))} +
                    args);
        EXPECT_TRUE(p.waitForFinished(60000));
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
                QString::fromUtf8(p.readAllStandardError())};
    }
    static QString arquivo(const QString& nome) { return pasta->filePath(nome); }
    static QStringList periodo(const QString& de, const QString& ate) {
        return {QStringLiteral("--account"), QStringLiteral("56789"),
                QStringLiteral("--from"),    de,
                QStringLiteral("--to"),      ate};
    }

    static QTemporaryDir* pasta;
};

QTemporaryDir* Ferramenta::pasta = nullptr;

TEST_F(Ferramenta, TheListingShowsTheAccountTheStatementsInOrderAndTheFooter) {
    const QString pdf = arquivo(QStringLiteral("listagem.pdf"));
    const Saida s = relatorio(
        periodo(QStringLiteral("01/12/2025"), QStringLiteral("31/12/2025")) +
        QStringList{QStringLiteral("--tipo"), QStringLiteral("listagem"), QStringLiteral("--pdf"), pdf});
    ASSERT_EQ(s.status, 0) << s.err.toStdString();
    EXPECT_TRUE(s.err.isEmpty()) << s.err.toStdString();
    EXPECT_EQ(s.out.trimmed(), QStringLiteral("{\"pdf\":\"%1\",\"pages\":1,\"rows\":4}").arg(pdf));
    const InfoPdf i = infoPdf(pdf);
    EXPECT_EQ(i.paginas, 1);
    EXPECT_TRUE(i.paisagem());
    const QString t = textoPdf(pdf).simplified();
    EXPECT_TRUE(emOrdem(
        t, {QStringLiteral("Listagem Lançamento de Extrato Bancário"),
            QStringLiteral("Banco: 1 - Banco do Brasil S.A."),
            QStringLiteral("Agência: 1234 - Agência Centro São Paulo"),
            QStringLiteral("Conta: 56789 - BB Conta Movimento"),
            QStringLiteral(
                "Origem Data Lançamento Total Débito Total Crédito Situação Data Criação Usuário Criação Dt. "
                "Usuário"),
            // The origin prints as its one-letter code; each statement with its item count and totals.
            QStringLiteral(
                "M 01/12/2025 3 2.396,65 1.500,00 Conciliado 01/12/2025 17:32:10 FINANCEIRO 02/12/2025 "
                "09:15:00 FINANCEIRO"),
            QStringLiteral("A 02/12/2025 4 4.203,27 8.912,48 Aberto"),
            QStringLiteral("M 03/12/2025 2 780,00 3.000,00 Divergente"),
            QStringLiteral("M 04/12/2025 0 0,00 0,00 Aberto"), QStringLiteral("BRELWICK SOFTWARE"),
            QStringLiteral("Usuário: FINANCEIRO"), QStringLiteral("Emissão: "),
            QStringLiteral("Página 1 de 1")}));
}

TEST_F(Ferramenta, TheConferenceCoversTheChosenStatementOrTheFirstOfThePeriod) {
    const QString pdf = arquivo(QStringLiteral("conferencia.pdf"));
    const QStringList tipo{QStringLiteral("--tipo"), QStringLiteral("conferencia"), QStringLiteral("--pdf"),
                           pdf};
    Saida s = relatorio(periodo(QStringLiteral("01/12/2025"), QStringLiteral("31/12/2025")) + tipo +
                        QStringList{QStringLiteral("--id"), QStringLiteral("2")});
    ASSERT_EQ(s.status, 0) << s.err.toStdString();
    EXPECT_TRUE(infoPdf(pdf).paisagem());
    QString t = textoPdf(pdf).simplified();
    EXPECT_TRUE(emOrdem(
        t, {QStringLiteral("Conferência Extrato Bancário"),
            QStringLiteral("Empresa: ( 01) VORTA DISTRIBUIDORA DE ALIMENTOS LTDA"),
            QStringLiteral("Banco: 1 - Banco do Brasil S.A."), QStringLiteral("Data: 02/12/2025"),
            QStringLiteral("Agência: 1234 - Agência Centro São Paulo"),
            QStringLiteral("Conta Corrente: 56789"), QStringLiteral("Situação: Aberto"),
            QStringLiteral("Histórico Descrição Documento Espécie Valor Conta Contábil Descrição Objeto "
                           "Descrição"),
            QStringLiteral("000481"), QStringLiteral("8.900,00"), QStringLiteral("20251202002"),
            QStringLiteral("3,27"), QStringLiteral("20251202003"), QStringLiteral("12,48"),
            QStringLiteral("000482"), QStringLiteral("4.200,00"), QStringLiteral("BRELWICK SOFTWARE"),
            QStringLiteral("Usuário: FINANCEIRO"), QStringLiteral("Página 1 de 1")}));
    EXPECT_FALSE(t.contains(QStringLiteral("E1234567"))) << "only the chosen statement";

    s = relatorio(periodo(QStringLiteral("01/12/2025"), QStringLiteral("31/12/2025")) + tipo);
    ASSERT_EQ(s.status, 0) << s.err.toStdString();
    t = textoPdf(pdf).simplified();
    EXPECT_TRUE(emOrdem(t, {QStringLiteral("Data: 01/12/2025"), QStringLiteral("Situação: Conciliado"),
                            QStringLiteral("E1234567"), QStringLiteral("1.500,00"),
                            QStringLiteral("Tarifa Bancária"), QStringLiteral("45,90"),
                            QStringLiteral("410103 Tarifas Bancárias"), QStringLiteral("2.350,75")}));

    // A statement without items prints its header alone.
    s = relatorio(periodo(QStringLiteral("04/12/2025"), QStringLiteral("04/12/2025")) + tipo);
    ASSERT_EQ(s.status, 0) << s.err.toStdString();
    EXPECT_TRUE(s.out.contains(QStringLiteral("\"rows\":0")));
    t = textoPdf(pdf).simplified();
    EXPECT_TRUE(emOrdem(t, {QStringLiteral("Data: 04/12/2025"), QStringLiteral("Objeto Descrição"),
                            QStringLiteral("BRELWICK SOFTWARE")}));
}

TEST_F(Ferramenta, AnEmptyPeriodIsAOnePageReportWithItsHeaders) {
    const QString pdf = arquivo(QStringLiteral("vazio.pdf"));
    const Saida s = relatorio(
        periodo(QStringLiteral("01/01/2020"), QStringLiteral("31/01/2020")) +
        QStringList{QStringLiteral("--tipo"), QStringLiteral("listagem"), QStringLiteral("--pdf"), pdf});
    ASSERT_EQ(s.status, 0) << s.err.toStdString();
    EXPECT_EQ(infoPdf(pdf).paginas, 1);
    const QString t = textoPdf(pdf).simplified();
    EXPECT_TRUE(emOrdem(t, {QStringLiteral("Banco: 1 - Banco do Brasil S.A."), QStringLiteral("Origem Data"),
                            QStringLiteral("BRELWICK SOFTWARE"), QStringLiteral("Página 1 de 1")}));
    EXPECT_FALSE(t.contains(QStringLiteral("FINANCEIRO 0")));
}

struct CasoErro {
    const char* nome;
    QStringList args;
    int status;
    const char* mensagem;
};

TEST_F(Ferramenta, ErrorsSayWhatIsWrongAndWriteNoFile) {
    const QString pdf = arquivo(QStringLiteral("erro.pdf"));
    const QStringList dezembro{QStringLiteral("--from"), QStringLiteral("01/12/2025"), QStringLiteral("--to"),
                               QStringLiteral("31/12/2025")};
    const QStringList listagem{QStringLiteral("--tipo"), QStringLiteral("listagem"), QStringLiteral("--pdf"),
                               pdf};
    const CasoErro casos[] = {
        {"unknown account",
         QStringList{QStringLiteral("--account"), QStringLiteral("999999")} + dezembro + listagem, 1,
         "Conta 999999 não encontrada ou não pertence à empresa 1"},
        {"inactive account",
         QStringList{QStringLiteral("--account"), QStringLiteral("11223")} + dezembro + listagem, 1,
         "A conta 11223 está inativa."},
        {"statement not in the list",
         QStringList{QStringLiteral("--account"), QStringLiteral("56789")} + dezembro +
             QStringList{QStringLiteral("--tipo"), QStringLiteral("conferencia"), QStringLiteral("--id"),
                         QStringLiteral("8"), QStringLiteral("--pdf"), pdf},
         1, "O extrato bancário 8 não está na lista"},
        {"wrong kind",
         QStringList{QStringLiteral("--account"), QStringLiteral("56789")} + dezembro +
             QStringList{QStringLiteral("--tipo"), QStringLiteral("resumo"), QStringLiteral("--pdf"), pdf},
         64, "--tipo espera listagem, conferencia ou saldo"},
        {"date",
         QStringList{QStringLiteral("--account"), QStringLiteral("56789"), QStringLiteral("--from"),
                     QStringLiteral("2025-12-01"), QStringLiteral("--to"), QStringLiteral("31/12/2025")} +
             listagem,
         64, "--from espera uma data"},
        {"no pdf",
         QStringList{QStringLiteral("--account"), QStringLiteral("56789")} + dezembro +
             QStringList{QStringLiteral("--tipo"), QStringLiteral("listagem")},
         64, "informe --pdf"},
    };
    for (const CasoErro& c : casos) {
        SCOPED_TRACE(c.nome);
        const Saida s = relatorio(c.args);
        EXPECT_EQ(s.status, c.status);
        EXPECT_TRUE(s.err.contains(QString::fromUtf8(c.mensagem))) << s.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(pdf));
    }
    const Saida s =
        relatorio(periodo(QStringLiteral("01/12/2025"), QStringLiteral("31/12/2025")) +
                  QStringList{QStringLiteral("--tipo"), QStringLiteral("listagem"), QStringLiteral("--pdf"),
                              arquivo(QStringLiteral("nao/existe.pdf"))});
    EXPECT_EQ(s.status, 1);
    EXPECT_TRUE(s.err.contains(QStringLiteral("Não foi possível gravar o arquivo"))) << s.err.toStdString();
}

// The PDF goes to a new file or over a regular file that is not the database's; anything else is
// refused before a byte is written, with status 1, and the database stays sound.
TEST_F(Ferramenta, ThePdfNeverReplacesTheDatabaseADeviceOrAFolder) {
    const QString banco = arquivo(QStringLiteral("demo.db"));
    const QByteArray antes = [&] {
        QFile f(banco);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    const QString fifo = arquivo(QStringLiteral("fila"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString pasta = arquivo(QStringLiteral("pasta.pdf"));
    ASSERT_TRUE(QDir().mkpath(pasta));
    const QString elo = arquivo(QStringLiteral("elo.pdf"));
    ASSERT_TRUE(QFile::link(banco, elo));
    const QString duro = arquivo(QStringLiteral("duro.pdf"));
    ASSERT_EQ(::link(QFile::encodeName(banco).constData(), QFile::encodeName(duro).constData()), 0);
    const QString eloParaNada = arquivo(QStringLiteral("nada.pdf"));
    ASSERT_TRUE(QFile::link(banco + QStringLiteral("-journal"), eloParaNada));
    struct Caso {
        const char* nome;
        QString pdf;
        const char* mensagem;
    } casos[] = {
        {"the database", banco, "é um arquivo do banco de dados que está sendo lido"},
        {"its write-ahead log", banco + QStringLiteral("-wal"), "é um arquivo do banco de dados"},
        {"its shared-memory index", banco + QStringLiteral("-shm"), "é um arquivo do banco de dados"},
        {"its journal, not there yet", banco + QStringLiteral("-journal"), "é um arquivo do banco de dados"},
        {"a symbolic link to it", elo, "é um arquivo do banco de dados"},
        {"a hard link to it", duro, "é um arquivo do banco de dados"},
        {"a link to nothing", eloParaNada, "link simbólico para um arquivo que não existe"},
        {"a FIFO", fifo, "não é um arquivo comum"},
        {"a device", QStringLiteral("/dev/null"), "não é um arquivo comum"},
        {"a folder", pasta, "é uma pasta"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const Saida s = relatorio(periodo(QStringLiteral("01/12/2025"), QStringLiteral("31/12/2025")) +
                                  QStringList{QStringLiteral("--tipo"), QStringLiteral("listagem"),
                                              QStringLiteral("--pdf"), c.pdf});
        EXPECT_EQ(s.status, 1);
        EXPECT_TRUE(s.out.isEmpty()) << s.out.toStdString();
        EXPECT_TRUE(s.err.contains(QString::fromUtf8(c.mensagem))) << s.err.toStdString();
    }
    QFile depois(banco);
    ASSERT_TRUE(depois.open(QIODevice::ReadOnly));
    EXPECT_EQ(depois.readAll(), antes);
    EXPECT_TRUE(QFileInfo(fifo).isFile() == false && QFileInfo::exists(fifo));
    EXPECT_TRUE(QFileInfo(pasta).isDir());
    EXPECT_FALSE(QFileInfo::exists(banco + QStringLiteral("-journal")));
    // Nothing was left beside the database or the folder.
    EXPECT_EQ(QDir(pasta).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    EXPECT_TRUE(QDir(QFileInfo(banco).path())
                    .entryList({QStringLiteral("*.tmp"), QStringLiteral("demo.db.*")}, QDir::Files)
                    .isEmpty());
}

TEST_F(Ferramenta, ANameWithANewlineGivesValidJsonAndAFailedWriteLeavesNothing) {
    const QString pdf = arquivo(QStringLiteral("linha\n\"dois\".pdf"));
    const QStringList args =
        periodo(QStringLiteral("01/12/2025"), QStringLiteral("31/12/2025")) +
        QStringList{QStringLiteral("--tipo"), QStringLiteral("listagem"), QStringLiteral("--pdf"), pdf};
    const Saida s = relatorio(args);
    ASSERT_EQ(s.status, 0) << s.err.toStdString();
    QJsonParseError e;
    const QJsonDocument d = QJsonDocument::fromJson(s.out.toUtf8(), &e);
    ASSERT_EQ(e.error, QJsonParseError::NoError) << s.out.toStdString();
    EXPECT_EQ(d.object()[QStringLiteral("pdf")].toString(), pdf);
    EXPECT_EQ(infoPdf(pdf).paginas, 1);

    // A file size limit stops the write halfway, as a full disk does: the old file stays whole and
    // nothing is left beside it.
    const QByteArray antes = [&] {
        QFile f(pdf);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    ASSERT_GT(antes.size(), 8192);
    // The database held open keeps its shared-memory index, which the limit would not let grow.
    const auto aberta = vorta::server::Connection::open(arquivo(QStringLiteral("demo.db")));
    aberta->execute(QStringLiteral("select 1 from dual"));
    QProcess p;
    p.setChildProcessModifier([] {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limite{8192, 8192};
        ::setrlimit(RLIMIT_FSIZE, &limite);
    });
    p.start(
        QStringLiteral(VORTA_EXTRATO_PATH),
        QStringList{QStringLiteral("relatorio"), QStringLiteral("--db"), arquivo(QStringLiteral("demo.db"))} +
            args);
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 1);
    EXPECT_TRUE(p.readAllStandardOutput().isEmpty());
    EXPECT_TRUE(
        QString::fromUtf8(p.readAllStandardError()).contains(QStringLiteral("Não foi possível gravar")));
    QFile depois(pdf);
    ASSERT_TRUE(depois.open(QIODevice::ReadOnly));
    EXPECT_EQ(depois.readAll(), antes);
    const QStringList aoLado = QDir(QFileInfo(pdf).path()).entryList({QStringLiteral("linha*")}, QDir::Files);
    EXPECT_EQ(aoLado, QStringList{QFileInfo(pdf).fileName()});
}

// The print choice over the browse's three queries, in-process.
class Escolha : public Telas {
protected:
    void SetUp() override {
        Telas::SetUp();
        MainTable.sql().setLines(vorta::extrato::textoListaExtratos());
        MainTable.paramByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).setAsFloat(1);
        MainTable.paramByName(QStringLiteral("DATA_INICIAL")).setAsDate(QDate(2025, 12, 1));
        MainTable.paramByName(QStringLiteral("DATA_FINAL")).setAsDate(QDate(2025, 12, 31));
        MainTable.open();
        Q_Conta.sql().setLines(vorta::extrato::textoContaCorrente());
        Q_ExtratoBancario.sql().setLines(vorta::extrato::textoItensExtrato());
        relatorios = std::make_unique<vorta::extrato::RelatoriosExtrato>(
            MainTable, Q_Conta, Q_ExtratoBancario, [this] {
                return vorta::extrato::cabecalhoDaLista(
                    MainTable, QStringLiteral("(01) EMPRESA"), QStringLiteral("1"),
                    QStringLiteral("Banco do Brasil S.A."), QStringLiteral("1234"), QStringLiteral("Centro"));
            });
        antes = vorta::reports::setEscolheImpressora({});
    }
    void TearDown() override {
        vorta::reports::setEscolheImpressora(antes);
        relatorios.reset();
        Telas::TearDown();
    }
    vorta::dataset::Query MainTable{QStringLiteral("MainTable")};
    vorta::dataset::Query Q_Conta{QStringLiteral("Q_Conta")};
    vorta::dataset::Query Q_ExtratoBancario{QStringLiteral("Q_ExtratoBancario")};
    std::unique_ptr<vorta::extrato::RelatoriosExtrato> relatorios;
    vorta::reports::EscolheImpressora antes;
    QTemporaryDir dir;
};

TEST_F(Escolha, TheConferencePreviewCoversTheRowTheListStandsOnAndTheListingPrints) {
    vorta::extrato::TF_ExtratoBancarioRelatorio f(*relatorios);
    EXPECT_EQ(f.caption(), QStringLiteral("Imprime Extrato Bancário"));
    EXPECT_TRUE(f.RB_Listagem->isChecked());
    f.show();
    MainTable.setRecNo(3);
    f.RB_Conferencia->setChecked(true);
    QStringList textos;
    int logos = -1;
    modal([&](vorta::widgets::Form& form) {
        auto* p = qobject_cast<vorta::reports::TF_Preview*>(&form);
        EXPECT_TRUE(p);
        if (p) {
            textos = p->documento().textos(0);
            logos = int(p->documento().imagens.size());
        }
        return int(vorta::widgets::mrOk);
    });
    QTest::mouseClick(f.B_Visualiza, Qt::LeftButton);
    EXPECT_EQ(MainTable.recNo(), 3) << "the list stays where it was";
    EXPECT_TRUE(textos.contains(QStringLiteral("03/12/2025")));
    EXPECT_TRUE(textos.contains(QStringLiteral("Divergente")));
    EXPECT_TRUE(textos.contains(QStringLiteral("DEP123")));
    EXPECT_TRUE(textos.contains(QStringLiteral("850123")));
    EXPECT_FALSE(textos.contains(QStringLiteral("E1234567")));
    EXPECT_TRUE(textos.contains(QStringLiteral("1 - Banco do Brasil S.A.")));
    EXPECT_EQ(logos, 1) << "the company's logo";
    EXPECT_TRUE(relatorios->ppReportConferencia.logotipoCarregado());

    // The listing needs an account: none chosen is an error and no report.
    f.RB_Listagem->setChecked(true);
    dialogs.answer(vorta::widgets::mrOk);
    QTest::mouseClick(f.B_Imprime, Qt::LeftButton);
    ASSERT_EQ(mensagens().size(), 1);
    EXPECT_TRUE(mensagens()[0].contains(QStringLiteral("Null"))) << mensagens()[0].toStdString();

    const QString saida = dir.filePath(QStringLiteral("impresso.pdf"));
    vorta::reports::setEscolheImpressora([&](QPrinter& p, QWidget*, int) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(saida);
        return true;
    });
    f.SequencialContaCorrente = 1;
    QTest::mouseClick(f.B_Imprime, Qt::LeftButton);
    EXPECT_TRUE(emOrdem(textoPdf(saida).simplified(),
                        {QStringLiteral("Listagem Lançamento de Extrato Bancário"),
                         QStringLiteral("Conta: 56789 - BB Conta Movimento"),
                         QStringLiteral("M 01/12/2025 3"), QStringLiteral("M 04/12/2025 0")}));
    EXPECT_FALSE(dialogs.anyUnexpected());
}

TEST_F(Escolha, TotalsOfTenTrillionPrintWithTheirCents) {
    // Two items of the largest amount an item holds: the statement's total has 16 digits.
    admin("INSERT INTO VORTA_FIN.EXTRATO_BANCARIO (ID_EXTRATO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, "
          "DATA_MOVIMENTO, SITUACAO, ORIGEM, DATA_CRIACAO, USUARIO_CRIACAO) VALUES (9001, 1, "
          "TO_DATE('05/12/2025','DD/MM/YYYY'), 'A', 'M', TO_DATE('05/12/2025','DD/MM/YYYY'), 'FINANCEIRO')");
    for (int item : {9001, 9002})
        admin(
            QStringLiteral("INSERT INTO VORTA_FIN.EXTRATO_BANCARIO_ITEM (ID_EXTRATO_BANCARIO_ITEM, "
                           "ID_EXTRATO_BANCARIO, CODIGO_HISTORICO_BANCARIO, DOCUMENTO, VALOR, "
                           "CODIGO_ESPECIE_MOVIMENTO, ORIGEM) VALUES (%1, 9001, 3, 'G%1', 9999999999999.99, "
                           "'CRE', 'M')")
                .arg(item));
    MainTable.close();
    MainTable.open();
    vorta::extrato::TF_ExtratoBancarioRelatorio f(*relatorios);
    const QString saida = dir.filePath(QStringLiteral("grande.pdf"));
    vorta::reports::setEscolheImpressora([&](QPrinter& p, QWidget*, int) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(saida);
        return true;
    });
    f.SequencialContaCorrente = 1;
    f.RB_Listagem->setChecked(true);
    QTest::mouseClick(f.B_Imprime, Qt::LeftButton);
    const QString t = textoPdf(saida).simplified();
    EXPECT_TRUE(emOrdem(t, {QStringLiteral("M 04/12/2025 0"), QStringLiteral("05/12/2025 2"),
                            QStringLiteral("19.999.999.999.999,98")}))
        << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("20.000.000.000.000,00")));
    EXPECT_FALSE(dialogs.anyUnexpected());
}

class Inconsistencias : public Telas {
protected:
    QTemporaryDir dir;
};

TEST_F(Inconsistencias, TheViewListsTheRowsAndItsReportPrintsTheWholeErrorText) {
    QString longo;
    for (int i = 1; i <= 40; ++i)
        longo += QStringLiteral("erro%1 ").arg(i);
    longo += QStringLiteral("fim-do-texto");
    admin(
        QStringLiteral("INSERT INTO VORTA_FIS.INCONSISTENCIA_CONTABILIZACAO VALUES (1, TRUNC(SYSDATE), 1021, "
                       "'EXT', 'DOC 1', :D)"),
        {{QStringLiteral("D"), longo}});
    admin(
        QStringLiteral("INSERT INTO VORTA_FIS.INCONSISTENCIA_CONTABILIZACAO VALUES (1, TRUNC(SYSDATE), 1022, "
                       "'EXT', 'TED 4471', 'Lote contábil sem contrapartida.')"));
    vorta::module::TF_ProcessarContabilizacaoInconsistencia f;
    EXPECT_EQ(f.cxGrid1->recordCount(), 2);
    EXPECT_EQ(f.L_Total->text(), QStringLiteral("Total:2"));
    EXPECT_EQ(f.B_Imprime->toolTip(), QStringLiteral("Imprimir o relatório"));
    const QString saida = dir.filePath(QStringLiteral("inconsistencias.pdf"));
    const auto antes = vorta::reports::setEscolheImpressora([&](QPrinter& p, QWidget*, int) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(saida);
        return true;
    });
    QTest::mouseClick(f.B_Imprime, Qt::LeftButton);
    vorta::reports::setEscolheImpressora(antes);
    const QString hoje = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    const QString t = textoPdf(saida).simplified();
    EXPECT_FALSE(infoPdf(saida).paisagem());
    EXPECT_TRUE(
        emOrdem(t, {QStringLiteral("Relação Inconsistências Contabilização"),
                    QStringLiteral("Empresa: VORTA DISTRIBUIDORA DE ALIMENTOS LTDA"),
                    QStringLiteral("Período: %1 a %1").arg(hoje),
                    QStringLiteral("Empresa Data Chave Espécie Documento Descrição"), QStringLiteral("1021"),
                    QStringLiteral("erro1 "), QStringLiteral("erro40 fim-do-texto"), QStringLiteral("1022"),
                    QStringLiteral("Lote contábil sem contrapartida."),
                    QStringLiteral("Vorta - Sistemas Corporativos - RB"),
                    QStringLiteral("Emissão: %1").arg(hoje), QStringLiteral("Pag.: 1")}));
    EXPECT_FALSE(dialogs.anyUnexpected());
}

// The import's inconsistency report printed in each language: titles, types, errors and solutions
// translated, the data quoted in them (accounts, branches, histories, dates) left as they are.
TEST_F(Inconsistencias, TheImportReportPrintsItsTextsInTheFormsLanguage) {
    using vorta::extrato::GravaInconsistencia;
    const QDate dia(2026, 1, 5);
    // One row of each kind, worded as the import's check pass words them.
    const struct {
        const char *erro, *solucao, *tipo;
    } linhas[] = {
        {"Arquivo Inválido! Código do Banco não Confere!",
         "Verificar se o banco informado no arquivo é o 237 - Bradesco. ", "B"},
        {"A Conta Corrente informada na tela é diferente da que está no arquivo (99887)!",
         "Voltar na tela principal e informar a Conta Corrente correta. ", "C"},
        {"Agência não configurada no Sistema!", "Cadastrar a Agência 4321 no Cadastro de Agência. ", "A"},
        {"Histórico Bancário não configurado no Sistema!",
         "Cadastrar o Histórico Bancário Correspondente de Débito no Cadastro de Bancos na Guia Extrato "
         "Bancário, para o histórico TARIFA XPTO  e Banco 237.  ",
         "H"},
        {"Espécie de Movimento Inválida!",
         "A Espécie de Movimento encontrada para o histórico TARIFA XPTO é Débito. Esta não confere com a "
         "espécie Crédito configurada no Sistema para o Histórico Correspondente 12. É necessário "
         "reconfigurar! ",
         "E"},
        {"Já Existe Extrato Bancário para essa Data e Conta!",
         "Excluir o Extrato existente para a data 05/01/2026 e Conta 56789-0.", "C"},
    };
    for (const auto& l : linhas)
        GravaInconsistencia(QString::fromUtf8(l.erro), QString::fromUtf8(l.solucao),
                            QString::fromLatin1(l.tipo), QString(), QStringLiteral("DOC1"), dia);
    vorta::dataset::Query q(QStringLiteral("Q_Inconsistencias"));
    q.sql().setLines(vorta::extrato::sql::inconsistencias());
    q.open();
    ASSERT_EQ(q.recordCount(), 6);

    // Words only the Portuguese has (the Spanish shares "Tipo:", "Débito", "Banco", ...).
    const QStringList portugues{"Inconsistências", "Solução", "Cadastrar", "Cadastro", "Agência",   "Sistema",
                                "Excluir",         "Usuário", "Emissão",   "Espécie",  "Histórico", "Conta",
                                "Voltar",          "tela",    "Inválid",   "Arquivo",  "Existe"};
    const QStringList dados{"99887", "4321", "TARIFA XPTO", "237", "05/01/2026", "56789-0", "FINANCEIRO"};
    const struct {
        int idioma;
        QStringList esperados;
    } casos[] = {
        {1, {"Relatório de Inconsistências", "Número de inconsistências encontradas: 6"}},
        {2,
         {"Informe de inconsistencias", "Solución", "Número de inconsistencias encontradas: 6", "Agencia",
          "Concepto", "Registrar la agencia 4321"}},
        {3,
         {"Inconsistency report", "Solution", "Inconsistencies found: 6", "Branch", "Narrative",
          "Register the branch 4321"}},
    };
    vorta::widgets::LangDispatcher idiomas;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.idioma);
        idiomas.setActiveLanguage(c.idioma);
        vorta::extrato::InconsistenciasImportacao rb(q);
        rb.usuario = [] { return QStringLiteral("FINANCEIRO"); };
        const QString pdf = dir.filePath(QStringLiteral("inconsistencias%1.pdf").arg(c.idioma));
        ASSERT_TRUE(vorta::reports::gravaPdf(vorta::reports::gera(rb.relatorio), pdf));
        const QString t = textoPdf(pdf).simplified();
        for (const QString& e : c.esperados)
            EXPECT_TRUE(t.contains(e)) << e.toStdString() << " in " << t.toStdString();
        for (const QString& d : dados)
            EXPECT_TRUE(t.contains(d)) << d.toStdString() << " in " << t.toStdString();
        // The Portuguese words are all there at language 1, so their absence elsewhere means something.
        for (const QString& p : portugues)
            EXPECT_EQ(t.contains(p), c.idioma == 1) << p.toStdString() << " in " << t.toStdString();
    }
}

// A situation or origin the statement spells out prints in the forms' language; any other text of
// the same column is data and prints as it is.
TEST_F(Inconsistencias, PrintedSituationWordsFollowTheLanguage) {
    vorta::dataset::Query q(QStringLiteral("Q_Situacoes"));
    q.sql().setLines({QStringLiteral("SELECT 'Aberto' S FROM DUAL UNION ALL SELECT 'Conciliado' FROM DUAL "
                                     "UNION ALL SELECT 'Automático' FROM DUAL UNION ALL SELECT 'Banco' FROM "
                                     "DUAL")});
    q.open();
    vorta::reports::Relatorio r;
    r.dados = &q;
    vorta::reports::Banda detalhe;
    detalhe.adiciona(vorta::reports::campo(QStringLiteral("Campo_S"), QStringLiteral("S"),
                                           QRectF(0, 0, 60, 5), vorta::reports::Fonte::de(9)));
    r.adiciona(detalhe);
    const struct {
        int idioma;
        QStringList textos;
    } casos[] = {
        {1, {"Aberto", "Conciliado", "Automático", "Banco"}},
        {2, {"Abierto", "Conciliado", "Automático", "Banco"}},
        {3, {"Open", "Reconciled", "Automatic", "Banco"}},
    };
    vorta::widgets::LangDispatcher idiomas;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.idioma);
        idiomas.setActiveLanguage(c.idioma);
        EXPECT_EQ(vorta::reports::gera(r).textos(0), c.textos);
    }
}

} // namespace
