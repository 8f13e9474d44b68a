// Every sample of data/samples through the screens: the file picked with the file dialog, one
// history mistyped in a copy of the file, the review, the correction with the button, "&Grava", and
// the statements and items written.
#include "telas.h"

#include "dataset/query.h"
#include "widgets/dbgrid.h"

#include <QFile>
#include <QTabBar>

namespace vorta::extrato::test {
namespace {

// One row per sample file. The account and layout must match the file, and historico must occur in
// it byte for byte, since the test looks it up in the raw bytes.
struct Amostra {
    const char* arquivo;
    // The account number, not the database key: contaDaTela turns it into the record whose
    // Sequencial_Conta_Corrente the queries use.
    qint64 conta;
    const char* layout;    // as RadioGroup1 shows it
    const char* historico; // a history of the file, mistyped in the copy
    // Items over all three statements of the file, the corrected movement included.
    int itens;
};

class Amostras : public TelasImportacao, public ::testing::WithParamInterface<Amostra> {};

TEST_P(Amostras, CorrigeGravaEConfere) {
    const Amostra& a = GetParam();
    QFile original(QStringLiteral(VORTA_SOURCE_DIR "/data/samples/") + a.arquivo);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    QByteArray bytes = original.readAll();
    const QByteArray certo(a.historico);
    const qsizetype onde = bytes.indexOf(certo);
    ASSERT_GE(onde, 0);
    // Only the first occurrence changes, and one byte replaces another, so the fixed columns of
    // the text layouts stay in place: "TARIFA BANCARIA" becomes "XARIFA BANCARIA".
    bytes[onde] = 'X';
    const QString caminho = grava(QString::fromLatin1(a.arquivo), bytes);

    int fechou = 0;
    bool revisou = false;
    // Each handler is set before the step that opens its form: this one before abreImportacao, the
    // inner one before SpeedButton2 leads to the review. Both capture locals by reference.
    modal([&](widgets::Form& dlg) {
        modal([&](widgets::Form& tela) {
            auto& f = static_cast<TF_ExtratoBancarioImportacaoExtrato&>(tela);
            revisou = true;
            passo("confere=B_Grava=disabled");
            EXPECT_EQ(f.TabControl_Data->count(), 3);
            // The mistyped movement, on whichever day it is.
            int linha = -1;
            QString lido;
            // The search ends at the first match, with that day's tab still selected and lido
            // holding the whole cell, which the correction below relies on.
            for (int aba = 0; aba < f.TabControl_Data->count() && linha < 0; ++aba) {
                passo("escolhe=TabControl_Data=" + f.TabControl_Data->tabText(aba));
                for (int i = 0; i < f.View_Inconsistencia->recordCount(); ++i) {
                    lido = f.View_Inconsistencia->cellText(i, 0);
                    // A prefix is compared because the cell may carry more text after the history;
                    // that tail is kept when the first letter is put back.
                    if (lido.startsWith('X' + QString::fromLatin1(certo.mid(1)))) {
                        linha = i;
                        break;
                    }
                }
            }
            EXPECT_GE(linha, 0);
            // EXPECT_GE does not leave the lambda, and an ASSERT cannot be used in one that
            // returns int, so a missing row cancels the review here.
            if (linha < 0) return int(widgets::mrCancel);
            const QString corrigido = QString::fromLatin1(certo.left(1)) + lido.mid(1);
            // Script rows count from 1, recordCount's from 0: index 1 is sent as row 2.
            passo(QStringLiteral("celula=View_Inconsistencia=%1=historico=%2").arg(linha + 1).arg(corrigido));
            passo("clica=btnAlterar");
            passo("confere=B_Grava=enabled");
            // The answer is queued first, because the message comes up during the click.
            dialogos.answer(widgets::mrOk);
            passo("clica=B_Grava");
            return tela.modalResult();
        });
        passo(QStringLiteral("escolhe=RadioGroup1=") + QString::fromUtf8(a.layout));
        dialogos.file(caminho);
        passo("clica=b_arquivo");
        passo("clica=SpeedButton2");
        return dlg.modalResult();
    });
    abreImportacao(nullptr, contaDaTela(a.conta), [&] { ++fechou; });

    // The checks inside the review count only if it opened; otherwise they would be skipped
    // silently.
    ASSERT_TRUE(revisou) << dialogos.describeAll().join('\n').toStdString();
    EXPECT_EQ(mensagensMostradas(), QStringList{"Arquivo Importado com Sucesso! "});
    EXPECT_EQ(fechou, 1);
    const double conta = contaDaTela(a.conta).Sequencial_Conta_Corrente;
    // Ids above ultimoDaDemo leave out the statements the demo database came with.
    EXPECT_EQ(contagem("select count(*) from vorta_fin.extrato_bancario where id_extrato_bancario > :u "
                       "and origem = 'A' and situacao = 'A' and sequencial_conta_corrente = :c "
                       "and arquivo_importado is not null",
                       {{"c", conta}, {"u", ultimoDaDemo}}),
              3);
    EXPECT_EQ(extratosImportados(), 3);
    EXPECT_EQ(itensImportados("and i.origem = 'A'"), a.itens);
    // Every movement, the corrected one included, was written under its rule's bank history.
    EXPECT_EQ(itensImportados("and i.codigo_historico_bancario is null"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Demo, Amostras,
    ::testing::Values(Amostra{"bb_001.ofx", 56789, "OFX", "TARIFA BANCARIA", 8},
                      Amostra{"itau_341.ofx", 45678, "OFX", "TAR PACOTE SERVICOS", 6},
                      Amostra{"febraban_341.ret", 45678, "Padrão Febraban", "TARIFA BANCARIA", 6},
                      Amostra{"bradesco_237.ret", 123456, "Padrão Febraban", "TAR PACOTE SERVICOS", 5},
                      Amostra{"caixa_104.ofx", 3000123, "OFX", "TARIFA BANCARIA", 6},
                      Amostra{"banestes_021.ofx", 2233445, "OFX", "TARIFA BANCARIA", 5},
                      Amostra{"sofisa_637.ret", 998877, "Padrão Febraban", "RENDIMENTO APLICACAO", 4},
                      Amostra{"sicredi_748.ofx", 12345, "OFX", "TAR PACOTE SERVICOS", 5},
                      Amostra{"txt200_341.txt", 45678, "TXT", "TARIFA BANCARIA", 6}),
    [](const ::testing::TestParamInfo<Amostra>& i) {
        // Test names take only letters, digits and underscores: "bb_001.ofx" becomes "bb_001_ofx".
        return QString(i.param.arquivo).replace('.', '_').toStdString();
    });

} // namespace
} // namespace vorta::extrato::test
