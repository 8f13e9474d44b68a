// Progress and cancel of long imports through the screens: the stages shown, a cancel while
// staging, while checking a correction and while writing (each rolled back and told), and the
// input held back from the other windows while the work runs.
#include "telas.h"

#include "widgets/controls.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace vorta::extrato::test {
namespace {

using widgets::Form;

// Builds an OFX file of account 56789-0 with debits spread in turn over 2, 3 and 4 March, which is
// why an import of 30 movements is expected to write three statements. With comErro the first
// movement gets a description that has no rule.
QByteArray arquivo(int movimentos, bool comErro) {
    QList<Trn> trns;
    // For i = 4 the day is 2 + 4 % 3 = 3 March, the amount -14.25 and the document 1004. The
    // documents differ, so no two movements are alike.
    for (int i = 0; i < movimentos; ++i)
        trns.append({"DEBIT", QDate(2026, 3, 2 + i % 3), QStringLiteral("-%1.25").arg(10 + i),
                     comErro && i == 0 ? QStringLiteral("XPTO TARIFA") : QStringLiteral("TARIFA BANCARIA"),
                     QString::number(1000 + i), ""});
    return arquivoOfx(1, "56789-0", trns);
}

class Progresso : public TelasImportacao {
protected:
    // Presses Cancel the first time the window shows the stage.
    void cancelaEm(EtapaImportacao alvo) {
        // The observer runs inside the import, so the click reaches the button while the stage is
        // in progress. It outlives this call, hence alvo is captured by value.
        AcompanhaProgresso::observador = [this, alvo](TF_ProgressoImportacao& j, EtapaImportacao e) {
            etapas.append(e);
            // cancelou is set before the click and never cleared here, so one test cancels once
            // and a second attempt at the same stage runs to its end.
            if (e == alvo && !cancelou) {
                cancelou = true;
                QTest::mouseClick(j.B_Cancela, Qt::LeftButton);
            }
        };
    }
    // Dialog with the file typed and OK pressed; h drives the review when it opens.
    void importa(const QByteArray& conteudo, std::function<int(TF_ExtratoBancarioImportacaoExtrato&)> h,
                 std::function<void(Form&)> depois = {}) {
        const QString caminho = grava("grande.ofx", conteudo);
        modal([=, this](Form& dlg) {
            // Registered inside the dialog's handler and before OK, because the review opens
            // within that click. The cast assumes that the next modal window is the review.
            if (h) modal([=](Form& f) { return h(static_cast<TF_ExtratoBancarioImportacaoExtrato&>(f)); });
            passo("escolhe=RadioGroup1=OFX");
            passo("digita=edArquivo=" + caminho);
            passo("clica=SpeedButton2");
            // Runs once the OK step has returned, that is, after the review has closed or the
            // import has given up.
            if (depois) depois(dlg);
            // An import that was cancelled leaves the dialog open without a result; Cancel closes
            // it so that abreImportacao can return. After a successful write the result is already
            // set.
            if (dlg.modalResult() == widgets::mrNone) passo("clica=SpeedButton1");
            return dlg.modalResult();
        });
        abreImportacao(nullptr, contaDaTela(56789), {});
    }
    QList<EtapaImportacao> etapas;
    bool cancelou = false;
};

TEST_F(Progresso, MostraAsEtapasDaImportacao) {
    QStringList textos;
    AcompanhaProgresso::observador = [&](TF_ProgressoImportacao& j, EtapaImportacao e) {
        etapas.append(e);
        textos << j.Lbl_Etapa->text();
        EXPECT_TRUE(j.isVisible());
        EXPECT_EQ(j.windowTitle(), "Importação de Extrato");
    };
    importa(arquivo(30, false), [&](TF_ExtratoBancarioImportacaoExtrato& f) {
        // The import's window is gone once the review opens.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            // Looked up by name among the open windows, so the check holds whether the progress
            // window was hidden or already destroyed.
            if (w->objectName() == "F_ProgressoImportacao") {
                EXPECT_FALSE(w->isVisible());
            }
        }
        dialogos.answer(widgets::mrOk);
        passo("clica=B_Grava");
        return f.modalResult();
    });
    // Three stages come before the write, so fewer than four calls would mean that one is missing.
    // The write may report more than once; only the last call is compared.
    ASSERT_GE(etapas.size(), 4);
    EXPECT_EQ(etapas.mid(0, 3), QList<EtapaImportacao>({EtapaImportacao::Leitura, EtapaImportacao::Preparacao,
                                                        EtapaImportacao::Verificacao}));
    EXPECT_EQ(etapas.last(), EtapaImportacao::Gravacao);
    EXPECT_TRUE(textos.value(0).startsWith("Lendo o arquivo..."));
    // The counter starts at 0 of the 30 movements in the file. value() gives an empty text for a
    // missing index, so a short list fails the check without a crash.
    EXPECT_TRUE(textos.value(1).startsWith("Preparando os lançamentos...  0 de 30"));
    EXPECT_EQ(extratosImportados(), 3);
}

TEST_F(Progresso, CancelarDuranteAPreparacaoDesfazTudo) {
    cancelaEm(EtapaImportacao::Preparacao);
    bool revisou = false;
    importa(
        arquivo(30, false),
        [&](TF_ExtratoBancarioImportacaoExtrato& f) {
            revisou = true;
            return f.modalResult();
        },
        [&](Form& dlg) {
            EXPECT_TRUE(dlg.isVisible());
            // The rollback is complete by the time the dialog has control again.
            EXPECT_FALSE(db->inTransaction());
        });
    EXPECT_TRUE(cancelou);
    // The cancel came before the review, so its handler must never have run.
    EXPECT_FALSE(revisou);
    EXPECT_EQ(mensagensMostradas(), QStringList{"Processo Cancelado!"});
    for (const auto& r : dialogos.records) {
        if (r.kind == widgets::DialogRecord::Message) {
            EXPECT_EQ(r.type, widgets::MsgType::Warning);
        }
    }
    EXPECT_EQ(extratosImportados(), 0);
}

TEST_F(Progresso, CancelarDuranteAGravacaoDesfazTudoEDeixaGravarDeNovo) {
    // Armed before the import starts, yet the reading, staging and checking go through, as the
    // observer clicks only at the writing stage.
    cancelaEm(EtapaImportacao::Gravacao);
    importa(arquivo(30, false), [&](TF_ExtratoBancarioImportacaoExtrato& f) {
        passo("clica=B_Grava");
        EXPECT_TRUE(cancelou);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(extratosImportados(), 0);
        // The two counts are equal only when no item belongs to a statement with an id above 1000,
        // so no item of the interrupted write is left.
        EXPECT_EQ(
            contagem("select count(*) from vorta_fin.extrato_bancario_item"),
            contagem(
                "select count(*) from vorta_fin.extrato_bancario_item where id_extrato_bancario <= 1000"));
        EXPECT_FALSE(db->inTransaction());
        passo("confere=B_Grava=enabled");
        // Pressed again, without a cancel, it writes.
        dialogos.answer(widgets::mrOk);
        // The staged movements outlive the rollback, so the file need not be imported again.
        passo("clica=B_Grava");
        return f.modalResult();
    });
    const QStringList m = mensagensMostradas();
    ASSERT_EQ(m.size(), 2);
    // A cancel while writing adds a second part after the carriage return; a cancel while staging
    // shows the first part alone.
    EXPECT_EQ(m[0], "Processo Cancelado!\rOperação cancelada pelo usuário.");
    EXPECT_EQ(m[1], "Arquivo Importado com Sucesso! ");
    EXPECT_EQ(extratosImportados(), 3);
}

TEST_F(Progresso, CancelarAVerificacaoDaCorrecaoNaoLiberaAGravacao) {
    importa(arquivo(30, true), [&](TF_ExtratoBancarioImportacaoExtrato& f) {
        // Armed only now, inside the review: the import itself passes through the same checking
        // stage, and an earlier call would have cancelled that one.
        cancelaEm(EtapaImportacao::Verificacao);
        passo("celula=View_Inconsistencia=1=historico=TARIFA BANCARIA");
        passo("clica=btnAlterar");
        EXPECT_TRUE(cancelou);
        EXPECT_EQ(mensagensMostradas(), QStringList{"Processo Cancelado!"});
        // The text is already corrected, but an unfinished check proves nothing, so writing stays
        // closed and the check can be asked for again.
        passo("confere=B_Grava=disabled");
        passo("confere=btnAlterar=enabled");
        // The button checks again, completely this time.
        passo("clica=btnAlterar");
        passo("confere=B_Grava=enabled");
        dialogos.answer(widgets::mrOk);
        passo("clica=B_Grava");
        return f.modalResult();
    });
    EXPECT_EQ(extratosImportados(), 3);
}

TEST_F(Progresso, OutrasJanelasNaoRecebemEntradaDuranteOTrabalho) {
    bool tentou = false;
    importa(arquivo(30, false), [&](TF_ExtratoBancarioImportacaoExtrato& f) {
        AcompanhaProgresso::observador = [&](TF_ProgressoImportacao&, EtapaImportacao e) {
            // Tries once, and only during the write, however often the observer is called.
            if (e != EtapaImportacao::Gravacao || tentou) return;
            tentou = true;
            // "&Sair" would ask before leaving; the click must not reach it in the middle of the write.
            QTest::mouseClick(f.B_Sair, Qt::LeftButton);
            // Escape asks the same question as "&Sair", so both ways out are tried.
            QTest::keyClick(&f, Qt::Key_Escape);
        };
        dialogos.answer(widgets::mrOk);
        passo("clica=B_Grava");
        return f.modalResult();
    });
    EXPECT_TRUE(tentou);
    // Had the click or the key got through, the question about leaving would be in this list too.
    EXPECT_EQ(mensagensMostradas(), QStringList{"Arquivo Importado com Sucesso! "});
    EXPECT_EQ(extratosImportados(), 3);
}

} // namespace
} // namespace vorta::extrato::test
