// A clerk's paths through vorta-host on a new demo database, each ending in what the database keeps:
// typed work that must not be lost (a new statement's day, an item refused by a check, the filter's
// criteria after an error, an untouched new record closed), Brazilian input (decimal commas in the
// filter and the search dialog, accents and case in the search) and the look-ups that must find by
// description. A failed step or check makes the host exit 1.
#include "common/bancos.h"
#include "server/connection.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/processo.h"

namespace {

using vorta::test::Execucao;

QStringList linhas(const QString& db, const QString& sql) {
    auto c = vorta::server::Connection::open(db);
    QStringList out;
    for (const auto& r : c->execute(sql).rows) {
        QStringList campos;
        for (const auto& v : r)
            campos << v.toString();
        out << campos.join(QLatin1Char('|'));
    }
    return out;
}

class Balcao : public ::testing::Test {
protected:
    QTemporaryDir tmp;
    QString db = vorta::test::lugarDoBanco(tmp.filePath(QStringLiteral("demo.db")));
    QString fotos = tmp.filePath(QStringLiteral("fotos"));

    Execucao host(const QStringList& passos) {
        return vorta::test::rodaHost(QStringLiteral(VORTA_HOST_PATH), db, fotos, passos);
    }
    // The statements of account 56789 of a day: "situation|items|sum of the item values".
    QStringList extratosDoDia(const QString& dia) {
        return linhas(db,
                      QStringLiteral("select e.situacao, count(i.id_extrato_bancario_item), sum(i.valor) "
                                     "from vorta_fin.extrato_bancario e, vorta_fin.extrato_bancario_item i "
                                     "where i.id_extrato_bancario (+) = e.id_extrato_bancario "
                                     "and e.sequencial_conta_corrente = 1 "
                                     "and e.data_movimento = to_date('%1', 'DD/MM/YYYY') "
                                     "group by e.id_extrato_bancario, e.situacao")
                          .arg(dia));
    }
};

// The browse of account 56789 over a period.
QStringList browse(const char* de, const char* ate) {
    return {"extrato", "digita=Edit_Conta=56789",
            QStringLiteral("digita=AdrockDateTimeEdit1=") + QLatin1String(de),
            QStringLiteral("digita=AdrockDateTimeEdit2=") + QLatin1String(ate)};
}

// A new statement whose day is typed and whose first item starts at once keeps the typed day.
TEST_F(Balcao, NovoExtratoGuardaODiaDigitado) {
    const Execucao r =
        host(browse("01/11/2025", "30/11/2025") +
             QStringList{"clica=B_Novo", "digita=AdrockDBDateTimeEdit1=10/11/2025", "clica=b_Adiciona",
                         "confere=AdrockDBDateTimeEdit1=10/11/2025",
                         "celula=grd_Item=1=CODIGO_HISTORICO_BANCARIO=10", "celula=grd_Item=1=VALOR=500,00",
                         "clica=B_Grava", "confere=DBGrid1=linhas=1",
                         "confere=DBGrid1.DATA_MOVIMENTO=10/11/2025"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(extratosDoDia(QStringLiteral("10/11/2025")), QStringList{"A|1|500"});
}

// An item a check refuses leaves the form open with what was typed; corrected, it is saved.
TEST_F(Balcao, ItemRecusadoFicaNaTelaParaCorrigir) {
    const Execucao r =
        host(browse("01/11/2025", "30/11/2025") +
             QStringList{"clica=B_Novo", "digita=AdrockDBDateTimeEdit1=11/11/2025", "clica=b_Adiciona",
                         "celula=grd_Item=1=CODIGO_HISTORICO_BANCARIO=10", "clica=B_Grava",
                         // "Valor inválido. !" was answered; the form and the item are still there.
                         "confere=grd_Item.CODIGO_HISTORICO_BANCARIO=10", "confere=grd_Item=linhas=1",
                         "celula=grd_Item=1=VALOR=1.234,56", "clica=B_Grava", "confere=DBGrid1=linhas=1"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(extratosDoDia(QStringLiteral("11/11/2025")), QStringList{"A|1|1234.56"});
}

// "Sair" on a new statement nobody touched asks nothing and stores nothing.
TEST_F(Balcao, SairDeNovoIntocadoNaoPergunta) {
    const Execucao r = host(browse("01/11/2025", "30/11/2025") +
                            QStringList{"clica=B_Novo", "clica=B_Sair", "confere=DBGrid1=linhas=0"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_FALSE(r.out.contains(QStringLiteral("MessageBox"))) << r.out.toStdString();
    EXPECT_EQ(linhas(db,
                     "select count(*) from vorta_fin.extrato_bancario where sequencial_conta_corrente = 1 "
                     "and data_movimento >= to_date('01/11/2025', 'DD/MM/YYYY') "
                     "and data_movimento < to_date('01/12/2025', 'DD/MM/YYYY')"),
              QStringList{"0"});
}

// A refused criterion brings the filter back with everything typed; a decimal comma is a number;
// Esc leaves the filter.
TEST_F(Balcao, FiltroGuardaOsCriteriosEAceitaVirgula) {
    const Execucao r =
        host(browse("01/12/2025", "31/12/2025") +
             QStringList{"confere=DBGrid1=linhas=4",
                         // Esc is a way out of the filter.
                         "clica=B_Filtro", "tecla=Esc", "confere=DBGrid1=linhas=4", "clica=B_Filtro",
                         "clica=nbInsert", "escolhe=DBComboBox1=VALOR_CREDITO", "escolhe=DBComboBox2=IGUAL",
                         "digita=DBEdit1=8.9l2,48", "responde=1", "clica=B_OK",
                         // Back with the criterion as typed, corrected in place.
                         "confere=DBComboBox1=VALOR_CREDITO", "confere=DBEdit1=8.9l2,48",
                         "digita=DBEdit1=8.912,48", "clica=B_OK", "confere=DBGrid1=linhas=1",
                         "confere=DBGrid1.DATA_MOVIMENTO=02/12/2025",
                         // The filter in force is shown, and goes with a search for another account.
                         "confere=L_FiltroAtivo=Filtro ativo: VALOR_CREDITO IGUAL 8.912,48",
                         "digita=Edit_Conta=45678", "confere=L_FiltroAtivo=", "digita=Edit_Conta=56789",
                         "confere=DBGrid1=linhas=4"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
}

// The history search of an item finds accented words typed in either case, and compares codes as
// numbers typed with a decimal comma; each found history is written with its item.
TEST_F(Balcao, PesquisaIgnoraCaixaDosAcentosEAceitaVirgula) {
    struct Busca {
        const char* coluna; // empty: the dialog's default (contains, on the description)
        const char* operador;
        const char* texto;
        int historico;
    };
    const Busca buscas[] = {{"", "", "depósito", 10},    {"", "", "DEPÓSITO", 10},
                            {"", "", "crédito não", 23}, {"", "", "CRÉDITO NÃO IDENT", 23},
                            {"", "", "deposito", 10},    {"", "", "credito nao", 23},
                            {"Código", "=", "12,0", 12}};
    QStringList passos = browse("01/11/2025", "30/11/2025");
    passos << "clica=B_Novo"
           << "digita=AdrockDBDateTimeEdit1=12/11/2025";
    int n = 0;
    QStringList esperado;
    for (const Busca& b : buscas) {
        ++n;
        passos << "clica=b_Adiciona"
               << "tecla=F3";
        if (*b.coluna) passos << QStringLiteral("escolhe=ComboBox1=") + QString::fromUtf8(b.coluna);
        if (*b.operador) passos << QStringLiteral("escolhe=ComboBox2=") + QLatin1String(b.operador);
        passos << QStringLiteral("digita=Word_Search=") + QString::fromUtf8(b.texto) << "clica=B_Localiza"
               << QStringLiteral("confere=grd_Item.CODIGO_HISTORICO_BANCARIO=%1").arg(b.historico)
               << QStringLiteral("celula=grd_Item=%1=VALOR=%2,50").arg(n).arg(n);
        esperado << QStringLiteral("%1|%2.5").arg(b.historico).arg(n);
    }
    passos << "clica=B_Grava";
    const Execucao r = host(passos);
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(linhas(db,
                     "select i.codigo_historico_bancario, i.valor from vorta_fin.extrato_bancario_item i, "
                     "vorta_fin.extrato_bancario e where i.id_extrato_bancario = e.id_extrato_bancario "
                     "and e.sequencial_conta_corrente = 1 "
                     "and e.data_movimento = to_date('12/11/2025', 'DD/MM/YYYY') order by i.valor"),
              esperado);
}

// After an import the list shows the written days even when the period shown was another; the
// whole file is undone in one step after one question naming its days ("Não" removes nothing).
TEST_F(Balcao, ImportacaoMostraOsDiasEDesfazOArquivoInteiro) {
    const Execucao r = host(
        browse("01/11/2025", "30/11/2025") +
        QStringList{"clica=B_Importar", "escolhe=RadioGroup1=OFX", "arquivo=" VORTA_SAMPLES_DIR "/bb_001.ofx",
                    "clica=b_arquivo", "clica=SpeedButton2", "clica=B_Grava",
                    "confere=AdrockDateTimeEdit1=05/01/2026", "confere=AdrockDateTimeEdit2=07/01/2026",
                    "confere=DBGrid1=linhas=3", "linha=DBGrid1=2", "confere=B_DesfazerArquivo=enabled",
                    "responde=7", "clica=B_DesfazerArquivo", "confere=DBGrid1=linhas=3", "responde=6",
                    "clica=B_DesfazerArquivo", "confere=DBGrid1=linhas=0"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(linhas(db,
                     "select count(*) from vorta_fin.extrato_bancario where sequencial_conta_corrente = 1 "
                     "and data_movimento >= to_date('01/01/2026', 'DD/MM/YYYY')"),
              QStringList{"0"});
}

// A file imported again: the rows of the day that already has a statement say why, in red, under the
// grid (not only in the report); the rows of the other days say nothing.
TEST_F(Balcao, RevisaoMostraOMotivoDoArquivoImportadoDeNovo) {
    const QStringList importa{"clica=B_Importar", "escolhe=RadioGroup1=OFX",
                              "arquivo=" VORTA_SAMPLES_DIR "/bb_001.ofx", "clica=b_arquivo",
                              "clica=SpeedButton2"};
    const Execucao r =
        host(browse("01/11/2025", "30/11/2025") + importa +
             QStringList{"clica=B_Grava", "digita=AdrockDateTimeEdit1=01/03/2026",
                         "digita=AdrockDateTimeEdit2=31/03/2026", "confere=DBGrid1=linhas=0"} +
             importa +
             QStringList{"confere=B_Grava=disabled", "escolhe=TabControl_Data=07/01/2026",
                         "confere=Lbl_Motivo=visible",
                         "confere=Lbl_Motivo=Já Existe Extrato Bancário para essa Data e Conta!",
                         "linha=View_Inconsistencia=2", "confere=Lbl_Motivo=visible",
                         "escolhe=TabControl_Data=05/01/2026", "confere=Lbl_Motivo=hidden"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
}

// The review says which rule classified the current movement, and that none did for a history no
// rule knows.
TEST_F(Balcao, RevisaoMostraARegraDoMovimento) {
    QFile original(QStringLiteral(VORTA_SAMPLES_DIR "/bb_001.ofx"));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    QByteArray bytes = original.readAll();
    const qsizetype onde = bytes.indexOf("TARIFA BANCARIA");
    ASSERT_GE(onde, 0);
    bytes[onde] = 'X';
    const QString arquivo = tmp.filePath(QStringLiteral("bb_001.ofx"));
    QFile copia(arquivo);
    ASSERT_TRUE(copia.open(QIODevice::WriteOnly));
    copia.write(bytes);
    copia.close();
    const Execucao r =
        host(browse("01/11/2025", "30/11/2025") +
             QStringList{"clica=B_Importar", "escolhe=RadioGroup1=OFX", "arquivo=" + arquivo,
                         "clica=b_arquivo", "clica=SpeedButton2", "escolhe=TabControl_Data=05/01/2026",
                         "confere=View_Inconsistencia.historico=PIX RECEBIDO JOAO DA SILVA",
                         "confere=Lbl_Regra=Regra: \"PIX RECEBIDO\" (prefixo)", "linha=View_Inconsistencia=2",
                         "confere=View_Inconsistencia.historico=XARIFA BANCARIA",
                         "confere=Lbl_Regra=Nenhuma regra classifica este histórico."});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
}

} // namespace
