// The suggested rule through vorta-host scripts on a new demo database: a bank file whose tariff
// carries a month the rules do not know is imported, the review shows the nearest rule with its
// score, F9 saves it as a new prefix rule after the question and the file is written; the next
// month's file is then classified at once. Without the rules' insert right F9 says why and saves
// nothing. The rules are read back from the database.
#include "common/administrador.h"
#include "common/bancos.h"
#include "server/connection.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/processo.h"

namespace {

using vorta::test::Execucao;

class SugestaoPelaTela : public ::testing::Test {
protected:
    QTemporaryDir tmp;
    QString db = vorta::test::lugarDoBanco(tmp.filePath(QStringLiteral("demo.db")));
    QString fotos = tmp.filePath(QStringLiteral("fotos"));

    Execucao host(const QStringList& passos) {
        return vorta::test::rodaHost(QStringLiteral(VORTA_HOST_PATH), db, fotos, passos);
    }
    double numero(const QString& sql) {
        auto c = vorta::server::Connection::open(db);
        const auto r = c->execute(sql);
        return r.rows.isEmpty() || r.rows[0].isEmpty() ? -1 : r.rows[0][0].toDouble();
    }
    // The demo bank file of January with its tariff named for the month, moved to month mes.
    QString arquivo(int mes) {
        QFile original(QStringLiteral(VORTA_SAMPLES_DIR "/bb_001.ofx"));
        EXPECT_TRUE(original.open(QIODevice::ReadOnly));
        QByteArray bytes = original.readAll();
        const QByteArray mm = QByteArray::number(mes).rightJustified(2, '0');
        bytes.replace("<MEMO>TARIFA BANCARIA", "<MEMO>TARIFA BANCARIA " + mm + "/2026");
        bytes.replace("<DTPOSTED>202601", "<DTPOSTED>2026" + mm);
        bytes.replace("<DTSTART>202601", "<DTSTART>2026" + mm);
        bytes.replace("<DTEND>202601", "<DTEND>2026" + mm);
        const QString nome = tmp.filePath(QStringLiteral("bb_%1.ofx").arg(mes));
        QFile copia(nome);
        EXPECT_TRUE(copia.open(QIODevice::WriteOnly));
        copia.write(bytes);
        return nome;
    }
    QStringList importa(int mes) {
        const QString fim =
            QDate(2026, mes, 1).addMonths(1).addDays(-1).toString(QStringLiteral("dd/MM/yyyy"));
        return {"extrato",
                "digita=Edit_Conta=56789",
                QStringLiteral("digita=AdrockDateTimeEdit1=01/%1/2026").arg(mes, 2, 10, QLatin1Char('0')),
                "digita=AdrockDateTimeEdit2=" + fim,
                "clica=B_Importar",
                "escolhe=RadioGroup1=OFX",
                "arquivo=" + arquivo(mes),
                "clica=b_arquivo",
                "clica=SpeedButton2"};
    }
    int regraNova() {
        return int(
            numero("select count(*) from vorta_fin.historico_conciliacao_extrato where codigo_banco = 1 "
                   "and historico_correspondente = 'TARIFA BANCARIA ' and forma_busca_hist_bancario = 1 "
                   "and codigo_historico_bancario is null and codigo_historico_bancario_deb = 1"));
    }
    // Items written with the tariff's bank history in the month.
    int tarifasGravadas(int mes) {
        return int(numero(
            QStringLiteral("select count(*) from vorta_fin.extrato_bancario_item i, "
                           "vorta_fin.extrato_bancario e where i.id_extrato_bancario = "
                           "e.id_extrato_bancario and e.origem = 'A' and i.codigo_historico_bancario = 1 "
                           "and e.data_movimento between to_date('01/%1/2026', 'DD/MM/YYYY') and "
                           "to_date('28/%1/2026', 'DD/MM/YYYY')")
                .arg(mes, 2, 10, QLatin1Char('0'))));
    }
};

TEST_F(SugestaoPelaTela, F9GravaARegraEOProximoArquivoEClassificado) {
    QStringList passos = importa(1);
    passos << "confere=B_Grava=disabled"
           << "escolhe=TabControl_Data=05/01/2026"
           << "linha=View_Inconsistencia=2"
           << "confere=View_Inconsistencia.historico=TARIFA BANCARIA 01/2026"
           << "confere=Lbl_Regra=Nenhuma regra classifica este histórico."
           << QStringLiteral(
                  "confere=Lbl_Sugestao=Sugestão: regra \"TARIFA BANCARIA\" (100 pontos), nova regra "
                  "de prefixo \"TARIFA BANCARIA \". F9 aceita.")
           << "confere=B_AceitaSugestao=enabled"
           << "foto"
           << "responde=6"
           << "tecla=F9"
           << "confere=B_Grava=enabled"
           << "clica=B_Grava"
           << "confere=DBGrid1=linhas=3";
    Execucao r = host(passos);
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(regraNova(), 1);
    EXPECT_EQ(tarifasGravadas(1), 1);

    // February: the same tariff with the next month is classified by the new rule, no correction.
    passos = importa(2);
    passos << "confere=B_Grava=enabled"
           << "clica=B_Grava";
    r = host(passos);
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(tarifasGravadas(2), 1);
    EXPECT_EQ(regraNova(), 1);
}

TEST_F(SugestaoPelaTela, SemODireitoDeIncluirRegrasF9NaoGravaNada) {
    // The demo database first, then the finance user loses the rules' insert right.
    Execucao r = host({});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    {
        auto c = vorta::server::Connection::open(db);
        vorta::test::comoAdministrador(*c,
                                       "insert into vorta.permissao_programa (usuario, programa, no_insert, "
                                       "no_update, no_delete) values (:u, 'F_BANCO', 1, 0, 0)",
                                       {{"u", vorta::server::Value(c->session().user)}});
    }
    QStringList passos = importa(1);
    passos << "escolhe=TabControl_Data=05/01/2026"
           << "linha=View_Inconsistencia=2"
           << "confere=View_Inconsistencia.historico=TARIFA BANCARIA 01/2026"
           // A box with OK only: the question would have no OK and fail the script.
           << "responde=1"
           << "tecla=F9"
           << "confere=B_Grava=disabled"
           << "confere=Lbl_Regra=Nenhuma regra classifica este histórico.";
    r = host(passos);
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    // The warning was pictured.
    EXPECT_TRUE(QFile::exists(fotos + QStringLiteral("/05-MessageBox.png"))) << r.out.toStdString();
    EXPECT_EQ(regraNova(), 0);
    EXPECT_EQ(numero("select count(*) from vorta_fin.historico_conciliacao_extrato where codigo_banco = 1 "
                     "and historico_correspondente like 'TARIFA BANCARIA%'"),
              1);
}

// In Spanish and English the suggestion, its button and the question leave no Portuguese but data.
TEST_F(SugestaoPelaTela, TraduzidaNosOutrosIdiomas) {
    for (const char* idioma : {"2", "3"}) {
        QStringList passos = importa(1);
        passos.prepend(QStringLiteral("traducao"));
        passos << "escolhe=TabControl_Data=05/01/2026"
               << "linha=View_Inconsistencia=2"
               << "confere=B_AceitaSugestao=enabled"
               << "foto"
               << "responde=7"
               << "tecla=F9";
        const Execucao r =
            vorta::test::roda(QStringLiteral(VORTA_HOST_PATH),
                              {"--db", db, "--demo", "--language", QLatin1String(idioma), "--screenshot",
                               fotos, "--script", passos.join(QLatin1Char(';'))});
        EXPECT_FALSE(r.err.contains(QStringLiteral("sem tradução"))) << r.err.toStdString();
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
    }
    EXPECT_EQ(regraNova(), 0);
}

} // namespace
