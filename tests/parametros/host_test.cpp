// The parameters screen through vorta-host scripts on a new demo database, as a user drives it: a
// change on three pages (one through the search dialog) saved and seen again, a record that breaks a
// rule (its message, its page, nothing stored), and a fixed due day added and removed. A failed check
// makes the host exit 1; the stored rows are then read from the database file.
#include "common/bancos.h"
#include "server/connection.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/processo.h"

namespace {

using vorta::test::Execucao;
Execucao host(const QString& db, const QString& fotos, const QStringList& passos) {
    return vorta::test::rodaHost(QStringLiteral(VORTA_HOST_PATH), db, fotos, passos);
}

QStringList linha(const QString& db, const QString& sql) {
    auto c = vorta::server::Connection::open(db);
    QStringList out;
    for (const auto& r : c->execute(sql).rows)
        for (const auto& v : r)
            out << v.toString();
    return out;
}

class HostParametros : public ::testing::Test {
protected:
    QTemporaryDir tmp;
    QString db = vorta::test::lugarDoBanco(tmp.filePath(QStringLiteral("demo.db")));
    QString fotos = tmp.filePath(QStringLiteral("fotos"));
};

} // namespace

TEST_F(HostParametros, ChangeOnThreePagesIsSavedAndShownAgain) {
    const Execucao r = host(db, fotos,
                            {"parametros",
                             "linha=DBGrid1=2",
                             "confere=DBGrid1.CODIGO_EMPRESA=2",
                             "clica=B_Altera",
                             "digita=DBEdit_PERCENTUAL_MORA_DIARIA=0,25",
                             "escolhe=PageControl1=Vencimentos",
                             "digita=DBEdit_DIAS_MINIMO_VENCIMENTO=12",
                             "escolhe=PageControl1=Instruções",
                             "clica=SpeedButton22",
                             "linha=DBGrid1=5",
                             "clica=B_OK",
                             "confere=DBEdit26=6",
                             "confere=DBText_INSTRUCAO_COBRANCA=Alteração de Vencimento",
                             "clica=B_Grava",
                             "confere=DBGrid1.CODIGO_EMPRESA=2",
                             "clica=B_Altera",
                             "confere=DBEdit_PERCENTUAL_MORA_DIARIA=0,25",
                             "escolhe=PageControl1=Instruções",
                             "confere=DBEdit26=6",
                             "clica=B_Sair"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(linha(db,
                    "SELECT PERCENTUAL_MORA_DIARIA, DIAS_MINIMO_VENCIMENTO, CODIGO_INSTRUCAO_COBRANCA FROM "
                    "VORTA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = 2"),
              QStringList({"0.25", "12", "6"}));
}

TEST_F(HostParametros, ARuleStopsTheSaveOnItsPage) {
    const Execucao r =
        host(db, fotos,
             {"parametros", "clica=B_Altera", "escolhe=PageControl1=Instruções", "digita=DBEdit42=1",
              "escolhe=PageControl1=Vencimentos", "clica=B_Grava", "confere=PageControl1=Instruções",
              "confere=DBText_DESCRICAO_BAIXA_DEV_INTEGRAL=", "responde=7", "clica=B_Sair"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    // The error box was shown (and photographed) and nothing was stored.
    EXPECT_TRUE(QDir(fotos).entryList({QStringLiteral("*MessageBox.png")}).size() >= 1);
    EXPECT_EQ(
        linha(db, "SELECT CODIGO_BAIXA_DEV_INTEGRAL FROM VORTA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = 1"),
        QStringList({"4"}));
}

TEST_F(HostParametros, FixedDueDayAddedAndRemoved) {
    const Execucao r = host(db, fotos,
                            {"parametros", "clica=B_Altera", "escolhe=PageControl1=Vencimentos",
                             "confere=gridDiasVectoFixo=linhas=3", "clica=btnInserirDiaVencimento",
                             "celula=gridDiasVectoFixo=4=DIA_VECTO=10", "confere=gridDiasVectoFixo=linhas=4",
                             "linha=gridDiasVectoFixo=1", "responde=6", "clica=btnExcluirDiaVencimento",
                             "confere=gridDiasVectoFixo=linhas=3", "clica=B_Sair"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(linha(db, "SELECT DIA_VECTO FROM VORTA_FIN.PARAMETROS_DIAS_FIXOS_VECTO WHERE CODIGO_EMPRESA = "
                        "1 ORDER BY 1"),
              QStringList({"10", "15", "25"}));
}

TEST_F(HostParametros, AgreementAccountTypedByItsNumber) {
    // One account: taken at once; an inactive one: only the prefix; an unknown one: refused and emptied.
    const Execucao r = host(db, fotos,
                            {"parametros", "clica=B_Altera", "escolhe=PageControl1=Liquidação Títulos",
                             "escolhe=pgctrlParams=Acordos Comerciais", "digita=edtContaCorrente=56789",
                             "confere=DBText_nome_conta_acordo=Agênca:1234 BB Conta Movimento",
                             "digita=edtContaCorrente=99999",
                             "confere=edtContaCorrente=", "digita=edtContaCorrente=45678", "clica=B_Grava"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(linha(db, "SELECT CONTA_CORRENTE_ACORDO FROM VORTA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = 1"),
              QStringList({"2"}));
}

// The agreement look-ups open on the description with "contains": a word of it finds the one row,
// which is taken with its description and stored.
TEST_F(HostParametros, AgreementLookUpsFindByTheDescription) {
    const Execucao r =
        host(db, fotos,
             {"parametros", "clica=B_Altera", "escolhe=PageControl1=Liquidação Títulos",
              "escolhe=pgctrlParams=Acordos Comerciais", "clica=btnTipoBaixa", "confere=ComboBox1=Descrição",
              "confere=ComboBox2=Contendo", "digita=Word_Search=acordo", "clica=B_Localiza",
              "confere=edtTipoBaixa=8", "confere=DBText_desc_tipo_baixa_acordo=Acordo Comercial - Receber",
              "clica=btnHistorico", "confere=ComboBox1=  Descrição", "digita=Word_Search=comercial - rec",
              "clica=B_Localiza", "confere=edtHistorico=19", "clica=B_Grava"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(linha(db,
                    "SELECT CODIGO_TIPO_BAIXA_ACORDO, HISTORICO_BANCARIO_ACORDO FROM VORTA_FIN.PARAMETROS "
                    "WHERE CODIGO_EMPRESA = 1"),
              QStringList({"8", "19"}));
}
