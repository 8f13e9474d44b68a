// The statement list's balance and period totals against the items, and its export: from the print
// choice's "Exportar" over the browse's grid (CSV and XLSX read back against the grid's rows; the
// conference's items) and from vorta-extrato relatorio --csv/--xlsx, with its refusals.
#include "common/planilha.h"
#include "pdf.h"

#include "../framework/banco.h"
#include "common/telas.h"

#include "dataset/format.h"
#include "dataset/query.h"
#include "extrato/relatorio/extratobancariorelatorio.h"
#include "extrato/relatorio/sqlrelatorio.h"
#include "widgets/controls.h"
#include "widgets/datasource.h"
#include "widgets/dbgrid.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRadioButton>
#include <QTemporaryDir>

#include <map>

using Telas = vorta::test::Telas<vorta::framework::test::BancoDemo>;
using vorta::test::leCsv;
using vorta::test::leXlsx;

namespace {

qint64 centavos(const vorta::dataset::Value& v) {
    return qRound64(v.toDouble() * 100);
}

QString reais(qint64 c) {
    return vorta::dataset::formatDecimal(QStringLiteral("###,###,##0.00"),
                                         vorta::dataset::Decimal::fromCents(c));
}

// The list over the browse's grid, as the statement browse shows it.
class Lista : public Telas {
protected:
    void SetUp() override {
        Telas::SetUp();
        Q_Conta.sql().setLines(vorta::extrato::textoContaCorrente());
        Q_ExtratoBancario.sql().setLines(vorta::extrato::textoItensExtrato());
        relatorios = std::make_unique<vorta::extrato::RelatoriosExtrato>(
            MainTable, Q_Conta, Q_ExtratoBancario, [this] {
                return vorta::extrato::cabecalhoDaLista(MainTable, QStringLiteral("(01) EMPRESA"),
                                                        QStringLiteral("1"), QStringLiteral("BB"),
                                                        QStringLiteral("1234"), QStringLiteral("Centro"));
            });
        Q_ExtratoBancario.beforeOpen = [this](vorta::dataset::Query& q) {
            relatorios->Q_ExtratoBancarioBeforeOpen(q);
        };
        fonte.setDataSet(&MainTable);
        grade.setDataSource(&fonte);
        QList<vorta::widgets::GridColumn> colunas;
        for (const vorta::extrato::ColunaLista& c : vorta::extrato::colunasListaExtratos()) {
            vorta::widgets::GridColumn g(c.campo, c.titulo, c.largura);
            if (c.casas == 2) g.displayFormat = QStringLiteral("###,###,##0.00");
            colunas << g;
        }
        grade.setColumns(colunas);
        grade.setWindowTitle(QStringLiteral("Lançamento de Extrato Bancário"));
    }
    void TearDown() override {
        grade.setDataSource(nullptr);
        fonte.setDataSet(nullptr);
        relatorios.reset();
        Telas::TearDown();
    }
    void abre(const QDate& de, const QDate& ate) {
        MainTable.close();
        MainTable.sql().setLines(vorta::extrato::textoListaExtratosComSaldo());
        MainTable.paramByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).setAsFloat(1);
        MainTable.paramByName(QStringLiteral("DATA_INICIAL")).setAsDate(de);
        MainTable.paramByName(QStringLiteral("DATA_FINAL")).setAsDate(ate);
        MainTable.open();
        grade.reload();
    }
    void extrato(int id, const QDate& dia, const QList<std::pair<const char*, const char*>>& itens) {
        admin(QStringLiteral("INSERT INTO VORTA_FIN.EXTRATO_BANCARIO (ID_EXTRATO_BANCARIO, "
                             "SEQUENCIAL_CONTA_CORRENTE, DATA_MOVIMENTO, SITUACAO, ORIGEM, DATA_CRIACAO, "
                             "USUARIO_CRIACAO) VALUES (%1, 1, TO_DATE('%2','DD/MM/YYYY'), 'A', 'M', "
                             "TO_DATE('%2','DD/MM/YYYY'), 'FINANCEIRO')")
                  .arg(id)
                  .arg(dia.toString(QStringLiteral("dd/MM/yyyy"))));
        int n = 0;
        for (const auto& [especie, valor] : itens)
            admin(QStringLiteral("INSERT INTO VORTA_FIN.EXTRATO_BANCARIO_ITEM (ID_EXTRATO_BANCARIO_ITEM, "
                                 "ID_EXTRATO_BANCARIO, CODIGO_HISTORICO_BANCARIO, DOCUMENTO, VALOR, "
                                 "CODIGO_ESPECIE_MOVIMENTO, ORIGEM) VALUES (%1, %2, 3, 'T%1', %3, '%4', 'M')")
                      .arg(id * 10 + ++n)
                      .arg(id)
                      .arg(QString::fromLatin1(valor), QString::fromLatin1(especie)));
    }

    vorta::dataset::Query MainTable{QStringLiteral("MainTable")};
    vorta::dataset::Query Q_Conta{QStringLiteral("Q_Conta")};
    vorta::dataset::Query Q_ExtratoBancario{QStringLiteral("Q_ExtratoBancario")};
    std::unique_ptr<vorta::extrato::RelatoriosExtrato> relatorios;
    vorta::widgets::DataSource fonte;
    vorta::widgets::DBGrid grade;
    QTemporaryDir dir;
};

TEST_F(Lista, BalanceAndPeriodTotalsMatchTheItems) {
    // A day before the period moves the balance and none of the period's totals; cents that a
    // binary sum would blur; a statement without items keeps the balance where it was.
    extrato(9001, QDate(2025, 11, 28), {{"CRE", "1000.10"}, {"DEB", "0.20"}, {"CRE", "0.10"}});
    extrato(9002, QDate(2025, 12, 5), {{"CRE", "0.10"}, {"CRE", "0.20"}, {"PAY", "0.30"}, {"CHE", "12.34"}});
    extrato(9003, QDate(2025, 12, 6), {});

    // What the items say, summed here in cents: each statement's net and the account's days.
    const vorta::server::Result itens = exec(
        QStringLiteral("SELECT EX.ID_EXTRATO_BANCARIO, EX.DATA_MOVIMENTO, ES.TIPO, IT.VALOR "
                       "FROM VORTA_FIN.EXTRATO_BANCARIO EX, VORTA_FIN.EXTRATO_BANCARIO_ITEM IT, "
                       "VORTA_FIN.ESPECIE_MOVIMENTO ES WHERE IT.ID_EXTRATO_BANCARIO = EX.ID_EXTRATO_BANCARIO "
                       "AND ES.CODIGO_ESPECIE_MOVIMENTO = IT.CODIGO_ESPECIE_MOVIMENTO "
                       "AND EX.SEQUENCIAL_CONTA_CORRENTE = 1"));
    std::map<std::pair<QDate, qint64>, std::pair<qint64, qint64>> porExtrato; // (day, id) -> (debit, credit)
    for (const auto& l : itens.rows) {
        auto& dc = porExtrato[{l[1].toDateTime().date(), l[0].toInt()}];
        (l[2].toString() == QLatin1String("D") ? dc.first : dc.second) += centavos(l[3]);
    }

    const struct {
        QDate de, ate;
        int linhas;
    } periodos[] = {{QDate(2025, 12, 1), QDate(2025, 12, 31), 6},
                    {QDate(2025, 12, 2), QDate(2025, 12, 5), 4},
                    {QDate(2025, 11, 1), QDate(2025, 11, 30), 1},
                    {QDate(2026, 1, 1), QDate(2026, 1, 31), 0}};
    for (const auto& p : periodos) {
        SCOPED_TRACE(p.de.toString(Qt::ISODate).toStdString());
        abre(p.de, p.ate);
        qint64 debito = 0, credito = 0;
        int linhas = 0;
        QDate anterior;
        for (int r = 1; r <= MainTable.recordCount(); ++r, ++linhas) {
            MainTable.setRecNo(r);
            const QDate dia = MainTable.fieldByName(QStringLiteral("DATA_MOVIMENTO")).asDateTime().date();
            const qint64 id = MainTable.fieldByName(QStringLiteral("ID_EXTRATO_BANCARIO")).asInteger();
            EXPECT_TRUE(!anterior.isValid() || anterior <= dia) << "in the order of the days";
            anterior = dia;
            qint64 saldo = 0;
            for (const auto& [chave, dc] : porExtrato)
                if (chave <= std::make_pair(dia, id)) saldo += dc.second - dc.first;
            const auto it = porExtrato.find({dia, id});
            const qint64 d = it == porExtrato.end() ? 0 : it->second.first;
            const qint64 c = it == porExtrato.end() ? 0 : it->second.second;
            debito += d;
            credito += c;
            EXPECT_EQ(centavos(MainTable.fieldByName(QStringLiteral("SALDO")).value()), saldo) << id;
            EXPECT_EQ(centavos(MainTable.fieldByName(QStringLiteral("VALOR_DEBITO")).value()), d) << id;
            EXPECT_EQ(centavos(MainTable.fieldByName(QStringLiteral("VALOR_CREDITO")).value()), c) << id;
            // The grid shows it with the amounts' format.
            EXPECT_EQ(grade.cellText(r - 1, grade.columnOfField(QStringLiteral("SALDO"))), reais(saldo));
        }
        EXPECT_EQ(linhas, p.linhas);
        for (int r = 1; r <= MainTable.recordCount(); ++r) {
            const auto total = [&](const char* campo) {
                return centavos(
                    MainTable.recordValue(r, MainTable.fieldByName(QString::fromLatin1(campo)).index()));
            };
            EXPECT_EQ(total("TOTAL_DEBITO_PERIODO"), debito);
            EXPECT_EQ(total("TOTAL_CREDITO_PERIODO"), credito);
            EXPECT_EQ(total("TOTAL_LIQUIDO_PERIODO"), credito - debito);
        }
    }
}

TEST_F(Lista, AFilterMayNameTheBalanceAndTheTotalsAndLeavesThePeriodsTotals) {
    // The filter dialog puts its conditions at the WHERE marker of the statement.
    QStringList texto = vorta::extrato::textoListaExtratosComSaldo();
    const qsizetype onde = texto.indexOf(QStringLiteral("/* Clausula WHERE */"));
    ASSERT_GE(onde, 0);
    texto[onde] = QStringLiteral("WHERE SALDO > 4000 AND TOTAL_DEBITO_PERIODO > 0");
    MainTable.sql().setLines(texto);
    MainTable.paramByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).setAsFloat(1);
    MainTable.paramByName(QStringLiteral("DATA_INICIAL")).setAsDate(QDate(2025, 12, 1));
    MainTable.paramByName(QStringLiteral("DATA_FINAL")).setAsDate(QDate(2025, 12, 31));
    MainTable.open();
    ASSERT_EQ(MainTable.recordCount(), 2) << "the third and fourth days";
    for (int r = 1; r <= 2; ++r) {
        MainTable.setRecNo(r);
        EXPECT_EQ(centavos(MainTable.fieldByName(QStringLiteral("SALDO")).value()), 603256);
        EXPECT_EQ(centavos(MainTable.fieldByName(QStringLiteral("TOTAL_DEBITO_PERIODO")).value()), 737992);
        EXPECT_EQ(centavos(MainTable.fieldByName(QStringLiteral("TOTAL_CREDITO_PERIODO")).value()), 1341248);
    }
}

TEST_F(Lista, ExportarWritesTheRowsTheGridShows) {
    abre(QDate(2025, 12, 1), QDate(2025, 12, 31));
    ASSERT_EQ(grade.recordCount(), 4);
    vorta::extrato::TF_ExtratoBancarioRelatorio f(*relatorios);
    f.GradeExportada = &grade;
    f.show();
    ASSERT_TRUE(f.B_Exportar->isVisible());
    const QString csv = dir.filePath(QStringLiteral("lista.csv"));
    const QString xlsx = dir.filePath(QStringLiteral("lista.xlsx"));
    dialogs.file(csv);
    QTest::mouseClick(f.B_Exportar, Qt::LeftButton);
    dialogs.file(xlsx);
    QTest::mouseClick(f.B_Exportar, Qt::LeftButton);
    EXPECT_FALSE(dialogs.anyUnexpected()) << dialogs.describeAll().join(QLatin1Char('\n')).toStdString();

    const vorta::test::Csv c = leCsv(csv);
    EXPECT_TRUE(c.bom);
    EXPECT_TRUE(c.crlf);
    const vorta::test::Xlsx x = leXlsx(xlsx);
    ASSERT_TRUE(x.erro.isEmpty()) << x.erro.toStdString();
    EXPECT_EQ(x.planilha, QStringLiteral("Lançamento de Extrato Bancário"));
    ASSERT_EQ(c.linhas.size(), grade.recordCount() + 1);
    ASSERT_EQ(x.linhas.size(), grade.recordCount() + 1);
    for (int col = 0; col < grade.columnCount(); ++col) {
        EXPECT_EQ(c.linhas[0].value(col), grade.column(col).title);
        EXPECT_EQ(x.linhas[0].value(col).texto, grade.column(col).title);
    }
    for (int r = 0; r < grade.recordCount(); ++r) {
        for (int col = 0; col < grade.columnCount(); ++col) {
            SCOPED_TRACE(QStringLiteral("linha %1 %2").arg(r).arg(grade.column(col).fieldName).toStdString());
            const QString naGrade = grade.cellText(r, col);
            const vorta::test::Celula celula = x.linhas[r + 1].value(col);
            const vorta::dataset::Value v = grade.queryModel()->value(r, col);
            if (grade.column(col).displayFormat.isEmpty() && !v.isNumber()) {
                // Texts and dates read as the grid shows them.
                EXPECT_EQ(c.linhas[r + 1].value(col), naGrade);
                if (v.kind() == vorta::server::ValueKind::Date) {
                    EXPECT_TRUE(celula.numero);
                    EXPECT_EQ(celula.data(), v.toDateTime());
                    EXPECT_EQ(celula.formato, v.toDateTime().time() == QTime(0, 0)
                                                  ? QStringLiteral("dd/mm/yyyy")
                                                  : QStringLiteral("dd/mm/yyyy hh:mm:ss"));
                } else {
                    EXPECT_EQ(celula.texto, naGrade);
                }
            } else if (!grade.column(col).displayFormat.isEmpty()) {
                // Amounts: the grid's text without its thousands points; a real number in the sheet.
                EXPECT_EQ(c.linhas[r + 1].value(col), QString(naGrade).remove(QLatin1Char('.')));
                EXPECT_TRUE(celula.numero);
                EXPECT_EQ(qRound64(celula.valor * 100), centavos(v));
                EXPECT_EQ(celula.formato, QStringLiteral("#,##0.00"));
            } else {
                EXPECT_EQ(c.linhas[r + 1].value(col), naGrade);
                EXPECT_EQ(celula.valor, v.toDouble());
            }
        }
    }
    // The demo's first day, as a reader sees it.
    EXPECT_EQ(c.linhas[1],
              (QStringList{QStringLiteral("Manual"), QStringLiteral("01/12/2025"), QStringLiteral("3"),
                           QStringLiteral("2396,65"), QStringLiteral("1500,00"), QStringLiteral("-896,65"),
                           QStringLiteral("Conciliado"), QStringLiteral("01/12/2025 17:32:10"),
                           QStringLiteral("FINANCEIRO"), QStringLiteral("02/12/2025 09:15:00"),
                           QStringLiteral("FINANCEIRO")}));
}

TEST_F(Lista, ExportarOfTheConferenceWritesTheItemsOfTheRowTheListStandsOn) {
    abre(QDate(2025, 12, 1), QDate(2025, 12, 31));
    MainTable.setRecNo(3);
    vorta::extrato::TF_ExtratoBancarioRelatorio f(*relatorios);
    f.GradeExportada = &grade;
    f.show();
    f.RB_Conferencia->setChecked(true);
    const QString csv = dir.filePath(QStringLiteral("conferencia.csv"));
    dialogs.file(csv);
    QTest::mouseClick(f.B_Exportar, Qt::LeftButton);
    // A name that is neither: a warning, nothing written.
    dialogs.file(dir.filePath(QStringLiteral("conferencia.ods")));
    dialogs.answer(vorta::widgets::mrOk);
    QTest::mouseClick(f.B_Exportar, Qt::LeftButton);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("conferencia.ods"))));
    ASSERT_EQ(mensagens().size(), 1);
    EXPECT_TRUE(mensagens()[0].contains(QStringLiteral(".csv ou .xlsx"))) << mensagens()[0].toStdString();
    EXPECT_EQ(MainTable.recNo(), 3) << "the list stays where it was";

    const vorta::test::Csv c = leCsv(csv);
    ASSERT_EQ(c.linhas.size(), Q_ExtratoBancario.recordCount() + 1);
    ASSERT_GT(Q_ExtratoBancario.recordCount(), 0);
    EXPECT_EQ(
        c.linhas[0],
        (QStringList{QStringLiteral("Histórico"), QStringLiteral("Descrição"), QStringLiteral("Documento"),
                     QStringLiteral("Espécie"), QStringLiteral("Valor"), QStringLiteral("Conta Contábil"),
                     QStringLiteral("Descrição"), QStringLiteral("Objeto"), QStringLiteral("Descrição")}));
    for (int r = 1; r <= Q_ExtratoBancario.recordCount(); ++r) {
        Q_ExtratoBancario.setRecNo(r);
        EXPECT_EQ(Q_ExtratoBancario.fieldByName(QStringLiteral("ID_EXTRATO_BANCARIO")).asInteger(), 3);
        EXPECT_EQ(c.linhas[r][2], Q_ExtratoBancario.fieldByName(QStringLiteral("DOCUMENTO")).asString());
        EXPECT_EQ(c.linhas[r][4], vorta::dataset::formatValue(
                                      QStringLiteral("0.00"),
                                      Q_ExtratoBancario.fieldByName(QStringLiteral("VALOR")).value()));
    }
}

// vorta-extrato relatorio writing tables, on a demo database file.
class FerramentaTabelas : public ::testing::Test {
protected:
    void SetUp() override {
        vorta::server::OpenOptions criar;
        criar.create = true;
        auto c = vorta::server::Connection::open(banco(), criar);
        c->loadDemo();
    }
    QString banco() const { return dir.filePath(QStringLiteral("demo.db")); }
    struct Saida {
        int status = -1;
        QString out, err;
    };
    Saida relatorio(const QStringList& args) {
        QProcess p;
        p.start(QStringLiteral(VORTA_EXTRATO_PATH),
                QStringList{QStringLiteral("relatorio"), QStringLiteral("--db"), banco(),
                            QStringLiteral("--account"), QStringLiteral("56789"), QStringLiteral("--from"),
                            QStringLiteral("01/12/2025"), QStringLiteral("--to"),
                            QStringLiteral("31/12/2025")} +
                    args);
        EXPECT_TRUE(p.waitForFinished(60000));
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
                QString::fromUtf8(p.readAllStandardError())};
    }
    QTemporaryDir dir;
};

TEST_F(FerramentaTabelas, TheListingAndTheConferenceAsCsvAndXlsx) {
    const QString csv = dir.filePath(QStringLiteral("lista.csv"));
    const QString xlsx = dir.filePath(QStringLiteral("lista.xlsx"));
    Saida s = relatorio({QStringLiteral("--tipo"), QStringLiteral("listagem"), QStringLiteral("--csv"), csv,
                         QStringLiteral("--xlsx"), xlsx});
    ASSERT_EQ(s.status, 0) << s.err.toStdString();
    EXPECT_EQ(s.out.trimmed(), QStringLiteral("{\"csv\":\"%1\",\"xlsx\":\"%2\",\"rows\":4}").arg(csv, xlsx));
    const vorta::test::Csv c = leCsv(csv);
    EXPECT_TRUE(c.bom);
    const QList<QStringList> esperado = {
        {"Origem", "Data", "Lançamentos", "Total Débito", "Total Crédito", "Saldo", "Situação",
         "Data Criação", "Usuário Criação", "Dt Conciliação", "Usuário Conciliação"},
        {"Manual", "01/12/2025", "3", "2396,65", "1500,00", "-896,65", "Conciliado", "01/12/2025 17:32:10",
         "FINANCEIRO", "02/12/2025 09:15:00", "FINANCEIRO"},
        {"Automático", "02/12/2025", "4", "4203,27", "8912,48", "3812,56", "Aberto", "03/12/2025 08:40:22",
         "FINANCEIRO", "", ""},
        {"Manual", "03/12/2025", "2", "780,00", "3000,00", "6032,56", "Divergente", "03/12/2025 18:02:45",
         "FINANCEIRO", "", ""},
        {"Manual", "04/12/2025", "0", "0,00", "0,00", "6032,56", "Aberto", "04/12/2025 17:55:03",
         "FINANCEIRO", "", ""}};
    EXPECT_EQ(c.linhas, esperado);
    const vorta::test::Xlsx x = leXlsx(xlsx);
    ASSERT_TRUE(x.erro.isEmpty()) << x.erro.toStdString();
    ASSERT_EQ(x.linhas.size(), 5);
    EXPECT_EQ(x.linhas[0].value(5).texto, QStringLiteral("Saldo"));
    EXPECT_EQ(x.linhas[2].value(5).valor, 3812.56);
    EXPECT_EQ(x.linhas[2].value(5).formato, QStringLiteral("#,##0.00"));
    EXPECT_EQ(x.linhas[2].value(1).data(), QDateTime(QDate(2025, 12, 2), QTime(0, 0)));
    EXPECT_EQ(x.linhas[2].value(7).data(), QDateTime(QDate(2025, 12, 3), QTime(8, 40, 22)));
    EXPECT_EQ(x.linhas[1].value(3).valor, 2396.65);
    EXPECT_EQ(x.linhas[1].value(0).texto, QStringLiteral("Manual"));

    const QString conf = dir.filePath(QStringLiteral("conferencia.csv"));
    s = relatorio({QStringLiteral("--tipo"), QStringLiteral("conferencia"), QStringLiteral("--id"),
                   QStringLiteral("3"), QStringLiteral("--csv"), conf});
    ASSERT_EQ(s.status, 0) << s.err.toStdString();
    const vorta::test::Csv k = leCsv(conf);
    ASSERT_EQ(k.linhas.size(), 3) << "the two items of the third day";
    EXPECT_EQ(k.linhas[0][4], QStringLiteral("Valor"));
    QStringList valores{k.linhas[1][4], k.linhas[2][4]};
    valores.sort();
    EXPECT_EQ(valores, (QStringList{QStringLiteral("3000,00"), QStringLiteral("780,00")}));
}

TEST_F(FerramentaTabelas, TablesGoWhereThePdfMayAndNowhereElse) {
    QFile db(banco());
    ASSERT_TRUE(db.open(QIODevice::ReadOnly));
    const QByteArray antes = db.readAll();
    db.close();
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("pasta.xlsx")));
    ASSERT_TRUE(QFile::link(banco(), dir.filePath(QStringLiteral("elo.csv"))));
    const struct {
        const char* opcao;
        QString arquivo;
        const char* motivo;
    } casos[] = {
        {"--csv", banco(), "O CSV não pode ser gravado"},
        {"--xlsx", banco() + QStringLiteral("-wal"), "O XLSX não pode ser gravado"},
        {"--csv", dir.filePath(QStringLiteral("elo.csv")), "O CSV não pode ser gravado"},
        {"--xlsx", dir.filePath(QStringLiteral("pasta.xlsx")), "é uma pasta"},
        {"--csv", QStringLiteral("/dev/null"), "não é um arquivo comum"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.arquivo.toStdString());
        const Saida s = relatorio(
            {QStringLiteral("--tipo"), QStringLiteral("listagem"), QString::fromLatin1(c.opcao), c.arquivo});
        EXPECT_EQ(s.status, 1);
        EXPECT_TRUE(s.out.isEmpty());
        EXPECT_TRUE(s.err.contains(QString::fromUtf8(c.motivo))) << s.err.toStdString();
    }
    ASSERT_TRUE(db.open(QIODevice::ReadOnly));
    EXPECT_EQ(db.readAll(), antes);
    // Two outputs on one file, or none at all: a usage error.
    EXPECT_EQ(relatorio({QStringLiteral("--tipo"), QStringLiteral("listagem"), QStringLiteral("--csv"),
                         dir.filePath(QStringLiteral("a.csv")), QStringLiteral("--pdf"),
                         dir.filePath(QStringLiteral("a.csv"))})
                  .status,
              64);
    EXPECT_EQ(relatorio({QStringLiteral("--tipo"), QStringLiteral("listagem")}).status, 64);
}

} // namespace
