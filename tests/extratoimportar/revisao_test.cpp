// The review form over a staged import: the day tabs, the red marks, the totals, the correction
// with its new check and the states of the buttons, the inconsistency report, "&Sair" and "&Grava".
#include "telas.h"

#include "reports/preview.h"

#include "dataset/query.h"
#include "widgets/controls.h"
#include "widgets/dbcontrols.h"
#include "widgets/dbgrid.h"

#include <QLabel>
#include <QTabBar>
#include <QTimer>

namespace vorta::extrato::test {
namespace {

using widgets::Form;
using widgets::MsgType;

// Three days, given out of order; "XPTO TARIFA" has no rule of bank 1.
QByteArray arquivoComErro() {
    // Four movements on three days: 12.34 and 100.00 out on the 5th, 50.00 out on the 6th and
    // 1500.00 in on the 7th. The tests below take their totals from these numbers: debits of
    // 162.34, credits of 1500.00.
    return arquivoOfx(1, "56789-0",
                      {{"CREDIT", QDate(2026, 1, 7), "1500.00", "PIX RECEBIDO CLIENTE A", "", "A1"},
                       {"DEBIT", QDate(2026, 1, 5), "-12.34", "XPTO TARIFA", "", "B1"},
                       {"DEBIT", QDate(2026, 1, 5), "-100.00", "TARIFA BANCARIA", "", "B2"},
                       {"DEBIT", QDate(2026, 1, 6), "-50.00", "SAQUE", "", "C1"}});
}

// One clean movement of one day.
QByteArray arquivoUmDia() {
    return arquivoOfx(1, "56789-0", {{"DEBIT", QDate(2026, 1, 5), "-100.00", "TARIFA BANCARIA", "", "B2"}});
}

// Clean movements of two days.
QByteArray arquivoDoisDias() {
    return arquivoOfx(1, "56789-0",
                      {{"DEBIT", QDate(2026, 1, 5), "-100.00", "TARIFA BANCARIA", "", "B2"},
                       {"DEBIT", QDate(2026, 1, 6), "-50.00", "SAQUE", "", "C1"}});
}

// Runs the import through its real entry point and counts in fechamentos how often the caller was
// told that the dialog closed.
class Revisao : public TelasImportacao {
protected:
    // Opens the dialog on the account of that number, imports the file and hands the review to h;
    // then the dialog's own steps.
    void importa(const QByteArray& conteudo, std::function<int(TF_ExtratoBancarioImportacaoExtrato&)> h,
                 std::function<void(Form&)> depois = {}, qint64 conta = 56789) {
        const QString caminho = grava("extrato.ofx", conteudo);
        modal([=, this](Form& dlg) {
            // Set before the click on SpeedButton2, since the review opens and closes inside that
            // step. The cast assumes that the next modal window is the review.
            modal([=](Form& f) { return h(static_cast<TF_ExtratoBancarioImportacaoExtrato&>(f)); });
            passo("escolhe=RadioGroup1=OFX");
            passo("digita=edArquivo=" + caminho);
            passo("clica=SpeedButton2");
            // By now the review is closed. A dialog that is still open is not cancelled by this
            // helper; a test that wants the Cancel button pressed passes that click in depois.
            if (depois) depois(dlg);
            return dlg.modalResult();
        });
        // The counter goes on over several imports in one test: after two of them it stands at 2.
        abreImportacao(nullptr, contaDaTela(conta), [this] { ++fechamentos; });
    }
    // Imports a clean file and writes it; the messages shown are forgotten.
    void importaEGrava(const QByteArray& conteudo) {
        importa(conteudo, [this](TF_ExtratoBancarioImportacaoExtrato& f) {
            dialogos.answer(widgets::mrOk);
            passo("clica=B_Grava");
            return f.modalResult();
        });
        // Drops the success message, so what a test reads afterwards comes from its next import.
        // The count in fechamentos is kept.
        dialogos.records.clear();
    }
    // Reads the text colour of the row's first cell. A row without a colour of its own gives an
    // invalid value and counts as not red.
    static bool vermelho(TF_ExtratoBancarioImportacaoExtrato& f, int linha) {
        const QVariant c = f.View_Inconsistencia->model()->index(linha, 0).data(Qt::ForegroundRole);
        return c.isValid() && c.value<QColor>() == QColor(Qt::red);
    }
    // Finds the first row of the open day whose first column holds the text, counted from 0, or -1
    // when there is none.
    static int linhaDe(TF_ExtratoBancarioImportacaoExtrato& f, const QString& historico) {
        for (int i = 0; i < f.View_Inconsistencia->recordCount(); ++i)
            if (f.View_Inconsistencia->cellText(i, 0) == historico) return i;
        return -1;
    }
    int fechamentos = 0;
};

TEST_F(Revisao, InconsistenteCorrigidoFicaConsistenteEGrava) {
    bool revisou = false;
    importa(arquivoComErro(), [&](TF_ExtratoBancarioImportacaoExtrato& f) {
        revisou = true;
        EXPECT_EQ(f.caption(), "Importação de Extrato");
        EXPECT_EQ(f.Lbl_Conta->text(), "56789-0");
        EXPECT_EQ(f.Lbl_Banco->text(), "1");
        EXPECT_EQ(f.Lbl_Agencia->text(), "1234");
        // One tab per day, ascending, the first open.
        EXPECT_EQ(f.TabControl_Data->count(), 3);
        // The file gives the 7th first, then the 5th and the 6th, so the order of the tabs comes
        // from sorting and not from the file.
        EXPECT_EQ(f.TabControl_Data->tabText(0), "05/01/2026");
        EXPECT_EQ(f.TabControl_Data->tabText(2), "07/01/2026");
        EXPECT_EQ(f.TabControl_Data->currentIndex(), 0);
        // Inconsistent: only corrections and the report.
        passo("confere=B_Grava=disabled");
        passo("confere=B_Inconsistencia=enabled");
        passo("confere=btnAlterar=enabled");
        passo("confere=Lbl_Inconsistencia=Extrato Importado com Inconsistências! Por favor verifique!");
        EXPECT_EQ(f.Lbl_Inconsistencia->palette().color(QPalette::WindowText), QColor(Qt::red));
        EXPECT_EQ(f.DBT_QtdeLancamento->text(), "4");
        // The totals cover the whole file and not just the open day: 12.34 + 100.00 + 50.00 =
        // 162.34, though the 50.00 belongs to another tab.
        EXPECT_EQ(f.DBT_TotalDebito->text(), "162,34");
        EXPECT_EQ(f.DBT_TotalCredito->text(), "1.500,00");
        passo("confere=View_Inconsistencia=linhas=2");
        // Both rows belong to the same day, so they are found by their text and no order between
        // them is assumed.
        const int errada = linhaDe(f, "XPTO TARIFA");
        const int certa = linhaDe(f, "TARIFA BANCARIA");
        EXPECT_GE(errada, 0);
        EXPECT_GE(certa, 0);
        // A failed EXPECT does not stop the code, and ASSERT cannot be used in a lambda that
        // returns a value. Leaving here keeps -1 from being used as a row below.
        if (errada < 0 || certa < 0) return int(widgets::mrCancel);
        EXPECT_TRUE(vermelho(f, errada));
        EXPECT_FALSE(vermelho(f, certa));
        // While there are inconsistencies the description can be edited; the next column stays
        // locked even then.
        EXPECT_FALSE(f.View_Inconsistencia->column(0).readOnly);
        EXPECT_TRUE(f.View_Inconsistencia->column(1).readOnly);
        EXPECT_FALSE(f.View_Inconsistencia->column(4).visible);

        // Another day's tab shows that day.
        passo("escolhe=TabControl_Data=07/01/2026");
        passo("confere=View_Inconsistencia=linhas=1");
        passo("confere=View_Inconsistencia.historico=PIX RECEBIDO CLIENTE A");
        passo("escolhe=TabControl_Data=05/01/2026");

        // The correction and its new check.
        passo(QStringLiteral("celula=View_Inconsistencia=%1=historico=TARIFA BANCARIA").arg(errada + 1));
        passo("clica=btnAlterar");
        passo("confere=B_Grava=enabled");
        passo("confere=B_Inconsistencia=disabled");
        passo("confere=btnAlterar=disabled");
        passo("confere=Lbl_Inconsistencia=Extrato Importado com Sucesso!");
        EXPECT_EQ(f.Lbl_Inconsistencia->palette().color(QPalette::WindowText), QColor(12, 192, 52));
        // With nothing left to correct the description is locked again, so a text that has passed
        // the check cannot be changed before the write.
        EXPECT_TRUE(f.View_Inconsistencia->column(0).readOnly);
        // The new check removes the errors of the earlier one; none is left in the staging tables.
        EXPECT_EQ(contagem("select count(*) from vorta_fin.temp_erro_extrato_bancario"), 0);
        EXPECT_FALSE(vermelho(f, 0));
        EXPECT_FALSE(vermelho(f, 1));

        dialogos.answer(widgets::mrOk);
        passo("clica=B_Grava");
        return f.modalResult();
    });
    // The checks above live in the handler. Without this line a review that never opened would
    // leave them out unnoticed.
    ASSERT_TRUE(revisou);
    EXPECT_EQ(mensagensMostradas(), QStringList{"Arquivo Importado com Sucesso! "});
    EXPECT_EQ(fechamentos, 1);
    EXPECT_TRUE(F_ExtratoBancarioImportacaoExtrato.isNull());
    // One statement per day of the file, so three for the four movements.
    EXPECT_EQ(extratosImportados(), 3);
    // One item per movement (each has its own document); the 5th holds both tariffs.
    EXPECT_EQ(itensImportados(), 4);
    // Adds up the items of the 5th: 12.34 + 100.00 = 112.34. The limit on the id leaves out the
    // statements that were there before, and a QDateTime built with an empty time means midnight
    // of that day.
    EXPECT_EQ(
        valor("select sum(i.valor) from vorta_fin.extrato_bancario_item i, vorta_fin.extrato_bancario e "
              "where i.id_extrato_bancario = e.id_extrato_bancario and e.id_extrato_bancario > :u "
              "and e.data_movimento = :d",
              {{"d", QDateTime(QDate(2026, 1, 5), QTime())}, {"u", ultimoDaDemo}})
            .toDouble(),
        112.34);
    // The count equals the number of statements written, so each of the three carries the origin,
    // the situation and the imported file.
    EXPECT_EQ(contagem("select count(*) from vorta_fin.extrato_bancario where id_extrato_bancario > :u "
                       "and origem = 'A' and situacao = 'A' and arquivo_importado is not null",
                       {{"u", ultimoDaDemo}}),
              3);
}

TEST_F(Revisao, TotaisDeDezTrilhoesMostramOsCentavos) {
    // The largest amount a statement item holds, twice on each side: totals of 16 digits.
    const QByteArray grande =
        arquivoOfx(1, "56789-0",
                   {{"CREDIT", QDate(2026, 1, 7), "9999999999999.99", "PIX RECEBIDO CLIENTE A", "", "A1"},
                    {"CREDIT", QDate(2026, 1, 7), "9999999999999.99", "PIX RECEBIDO CLIENTE A", "", "A2"},
                    {"DEBIT", QDate(2026, 1, 5), "-9999999999999.99", "XPTO TARIFA", "", "B1"},
                    {"DEBIT", QDate(2026, 1, 5), "-9999999999999.97", "TARIFA BANCARIA", "", "B2"}});
    bool revisou = false;
    importa(
        grande,
        [&](TF_ExtratoBancarioImportacaoExtrato& f) {
            revisou = true;
            EXPECT_EQ(f.DBT_QtdeLancamento->text(), "4");
            // 9,999,999,999,999.99 twice gives 19,999,999,999,999.98. A number shown with 15
            // significant digits would lose the last cent.
            EXPECT_EQ(f.DBT_TotalCredito->text(), "19.999.999.999.999,98");
            // The two debits differ by two cents, so this total ends in ,96 and cannot be mistaken
            // for the credits.
            EXPECT_EQ(f.DBT_TotalDebito->text(), "19.999.999.999.999,96");
            // One description has no rule, so the extract is inconsistent and the form closes
            // without a question.
            passo("clica=B_Sair");
            return f.modalResult();
        },
        [&](Form&) { passo("clica=SpeedButton1"); });
    EXPECT_TRUE(revisou);
    EXPECT_EQ(extratosImportados(), 0);
}

TEST_F(Revisao, RelatorioDeInconsistencias) {
    QStringList textos;
    int paginas = 0;
    importa(arquivoComErro(), [&](TF_ExtratoBancarioImportacaoExtrato&) {
        // The report opens as a third modal window, above the dialog and the review, and its
        // handler must be in place before the button is pressed.
        modal([&](widgets::Form& f) {
            auto* p = qobject_cast<reports::TF_Preview*>(&f);
            EXPECT_TRUE(p) << f.objectName().toStdString();
            // The cast gives null for a window of another type. The failure is noted above, and
            // this keeps the code from using the null pointer.
            if (p) {
                // Copied into variables of the test, because the preview is closed by the time
                // they are compared.
                paginas = p->documento().quantidadePaginas();
                textos = p->documento().textos(0);
            }
            return int(widgets::mrOk);
        });
        passo("clica=B_Inconsistencia");
        return int(widgets::mrCancel);
    });
    // A single page, so the texts read from page 0 are the whole report.
    EXPECT_EQ(paginas, 1);
    // The groups in the order of the types, each error under its group, then the count and the user.
    const QStringList esperados{"Relatório de Inconsistências",
                                "Erro",
                                "Solução",
                                "Tipo:",
                                "Espécie de Movimento",
                                "Espécie de Movimento Inválida!",
                                "Histórico",
                                "Histórico Bancário não configurado no Sistema!",
                                "Número de inconsistências encontradas: 2",
                                "Usuário:",
                                "FINANCEIRO"};
    // Each search starts after the previous match, which proves the order while letting other
    // texts stand between. When a text is missing the position stays, so the ones after it are
    // still looked for.
    qsizetype desde = 0;
    for (const QString& e : esperados) {
        const qsizetype i = textos.indexOf(e, desde);
        EXPECT_GE(i, 0) << e.toStdString() << " in " << textos.join('|').toStdString();
        if (i >= 0) desde = i + 1;
    }
}

TEST_F(Revisao, SairPerguntaSoQuandoPodeGravar) {
    // Inconsistent: leaves without a question; the dialog stays for another file.
    importa(
        arquivoComErro(),
        [&](TF_ExtratoBancarioImportacaoExtrato& f) {
            // No answer is set here, since no question is expected: there is nothing that could
            // have been written.
            passo("clica=B_Sair");
            EXPECT_EQ(f.modalResult(), widgets::mrCancel);
            return f.modalResult();
        },
        [&](Form& dlg) {
            EXPECT_TRUE(dlg.isVisible());
            EXPECT_EQ(dlg.modalResult(), widgets::mrNone);
            passo("clica=SpeedButton1");
        });
    EXPECT_TRUE(mensagensMostradas().isEmpty());

    // Consistent: asked; No stays, Yes leaves and rolls back.
    dialogos.records.clear();
    importa(arquivoUmDia(), [&](TF_ExtratoBancarioImportacaoExtrato& f) {
        passo("confere=B_Grava=enabled");
        passo("confere=B_Inconsistencia=disabled");
        // The two answers are set one at a time, each just before the action that asks.
        dialogos.answer(widgets::mrNo);
        passo("clica=B_Sair");
        // No leaves the review open without a result.
        EXPECT_EQ(f.modalResult(), widgets::mrNone);
        dialogos.answer(widgets::mrYes);
        // Escape takes the same way out as the button, with the same question, and this time the
        // answer is Yes.
        passo("tecla=Esc");
        EXPECT_EQ(f.modalResult(), widgets::mrCancel);
        // The staged work has been rolled back before the form returns control.
        EXPECT_FALSE(db->inTransaction());
        return f.modalResult();
    });
    // One question from the button and one from the key.
    EXPECT_EQ(mensagensMostradas().size(), 2) << dialogos.describeAll().join('\n').toStdString();
    for (const auto& r : dialogos.records) {
        // The records hold other kinds of dialog as well; only the messages carry the question.
        if (r.kind != widgets::DialogRecord::Message) continue;
        EXPECT_EQ(r.text, "Deseja realmente sair sem gravar o extrato importado?");
        EXPECT_EQ(r.type, MsgType::Confirmation);
    }
    EXPECT_EQ(extratosImportados(), 0);
}

TEST_F(Revisao, GravaRecusadaQuandoODiaJaTemExtrato) {
    // Writes both days first, so that the second import of the same file meets statements that
    // already exist.
    importaEGrava(arquivoDoisDias());
    ASSERT_EQ(extratosImportados(), 2);
    // The same file again: the last day's statement is an inconsistency, nothing more is written.
    importa(
        arquivoDoisDias(),
        [&](TF_ExtratoBancarioImportacaoExtrato& f) {
            passo("confere=B_Grava=disabled");
            passo("clica=B_Sair");
            return f.modalResult();
        },
        [&](Form&) { passo("clica=SpeedButton1"); });
    EXPECT_EQ(extratosImportados(), 2);
    // One notice for each import, the refused one included.
    EXPECT_EQ(fechamentos, 2);
}

// A file that does not open with the balance the account's last statement closed with shows the
// note above the grid, and is written all the same.
TEST_F(Revisao, NotaDeSaldoAparecePorCimaDaGradeENaoImpedeAGravacao) {
    // The balance given is the closing one of the day. The file holds a single debit of 100.00, so
    // it opens 100.00 higher: a closing balance of 1100.00 means an opening one of 1200.00.
    const auto arquivo = [](const QDate& dia, const char* saldo) {
        return comSaldos(arquivoOfx(237, "123456-1", {{"DEBIT", dia, "-100.00", "TARIFA BANCARIA", "", ""}}),
                         saldo, dia);
    };
    // Imports a file, compares the note and writes the statement. An empty text expects the label
    // to be hidden; the write has to go through in both cases, as the next file is compared with
    // it.
    const auto revisa = [&](const QByteArray& conteudo, const QString& notas) {
        importa(
            conteudo,
            [&](TF_ExtratoBancarioImportacaoExtrato& f) {
                EXPECT_EQ(f.Lbl_Notas->isVisible(), !notas.isEmpty());
                EXPECT_EQ(f.Lbl_Notas->text(), notas);
                // The note is a warning and not an inconsistency, so the button stays enabled.
                passo("confere=B_Grava=enabled");
                dialogos.answer(widgets::mrOk);
                passo("clica=B_Grava");
                return f.modalResult();
            },
            {}, 123456);
    };
    // Written without a note, this statement closes at 1,000.00 and becomes the reference for the
    // next file.
    revisa(arquivo(QDate(2026, 1, 5), "1000.00"), QString());
    // Tuesday opens with 1,200.00 where Monday closed with 1,000.00.
    revisa(arquivo(QDate(2026, 1, 6), "1100.00"),
           "Saldo inicial do arquivo 1.200,00 difere do saldo final do último extrato (05/01/2026) 1.000,00: "
           "faltam movimentos?");
    EXPECT_EQ(extratosImportados(), 2);
}

TEST_F(Revisao, ArquivoDeOutraContaNaoGrava) {
    // The file is of account 56789-0; the screen has 45678-9 selected.
    bool revisou = false;
    // The last argument selects the account of the screen, while the file keeps the number of its
    // own account.
    importa(
        arquivoUmDia(),
        [&](TF_ExtratoBancarioImportacaoExtrato& f) {
            // The mismatch does not stop the staging: the review still opens, with writing
            // disabled.
            revisou = true;
            passo("confere=B_Grava=disabled");
            return f.modalResult();
        },
        [&](Form&) { passo("clica=SpeedButton1"); }, 45678);
    EXPECT_TRUE(revisou);
    // The error names the account found in the file, so the user can see which one to select.
    EXPECT_TRUE(inconsistencias().contains(
        "C|A Conta Corrente informada na tela é diferente da que está no arquivo (56789-0)!"))
        << inconsistencias().join('\n').toStdString();
    EXPECT_EQ(extratosImportados(), 0);
}

TEST_F(Revisao, DiaConciliadoCancelaEFechaODialogo) {
    importaEGrava(arquivoDoisDias());
    ASSERT_EQ(extratosImportados(), 2);
    // Marks the 6th as reconciled straight in the table and leaves the 5th open: one reconciled
    // day is enough to stop the whole file.
    consulta("update vorta_fin.extrato_bancario set situacao = 'C' where id_extrato_bancario > :u and "
             "data_movimento = :d",
             {{"u", ultimoDaDemo}, {"d", QDateTime(QDate(2026, 1, 6), QTime())}});
    bool revisou = false;
    importa(arquivoDoisDias(), [&](TF_ExtratoBancarioImportacaoExtrato& f) {
        revisou = true;
        return f.modalResult();
    });
    // The import stops before the review, so the handler never runs.
    EXPECT_FALSE(revisou);
    // Only the reconciled day is named, although the file also holds the 5th.
    EXPECT_EQ(
        mensagensMostradas(),
        QStringList{"Processo Cancelado!\r ATENÇÃO: este arquivo contem lançamentos do(s) dia(s) 06/01/2026 "
                    "conciliado(s). É Necessário Desfazer a Conciliação Manualmente. Por favor verifique!"});
    // The import closed the dialog, and the statement screen was told.
    EXPECT_EQ(fechamentos, 2);
    // The two statements of the first import are still there, neither replaced nor repeated.
    EXPECT_EQ(extratosImportados(), 2);
}

TEST_F(Revisao, FecharPelaJanelaNaoPerguntaNemDesfaz) {
    bool antes = false;
    importa(
        arquivoUmDia(),
        [&](TF_ExtratoBancarioImportacaoExtrato& f) {
            passo("confere=B_Grava=enabled");
            // The review works inside an open transaction, which the write or "&Sair" would end.
            antes = db->inTransaction();
            EXPECT_TRUE(antes);
            // Closing the window takes another way than "&Sair": no question is asked and the
            // transaction stays open, as the next check shows.
            f.close();
            EXPECT_EQ(db->inTransaction(), antes);
            return f.modalResult();
        },
        [&](Form&) { passo("clica=SpeedButton1"); });
    EXPECT_TRUE(mensagensMostradas().isEmpty());
    EXPECT_EQ(fechamentos, 1);
}

// The path of a host script: the production dialog service (real message boxes, the file dialog
// answered by arquivo=) and the script driver running its steps from the event loop, into the
// nested modal windows, while the import's progress lets the event loop run.
TEST_F(Revisao, RoteiroComOServicoDeDialogosReal) {
    // The fixture's own driver goes away, so that the steps come from the local one alone.
    driver.reset();
    // The service replaced here is kept, because it has to be put back before the test ends.
    widgets::DialogService* anterior = widgets::setDialogService(nullptr);
    AcompanhaProgresso::setAtraso(400);
    const QString caminho = grava("roteiro.ofx", arquivoComErro());
    widgets::ScriptDriver roteiro;
    roteiro.setStepDelay(20);
    QStringList erros;
    // Failures of the script's steps are gathered here instead of stopping it, and are shown
    // together at the end.
    roteiro.setReport([&](const QString& t) { erros << t; });
    bool terminou = false;
    QObject::connect(&roteiro, &widgets::ScriptDriver::finished, [&] { terminou = true; });
    int fechou = 0;
    // Answers come before the step that needs them: "arquivo=" before the click that opens the
    // file dialog, "responde=1" before the write that shows its message.
    roteiro.start({"escolhe=RadioGroup1=OFX", "arquivo=" + caminho, "clica=b_arquivo",
                   "confere=edArquivo=" + caminho, "clica=SpeedButton2", "confere=B_Grava=disabled",
                   "confere=View_Inconsistencia.historico=XPTO TARIFA",
                   "celula=View_Inconsistencia=1=historico=TARIFA BANCARIA", "clica=btnAlterar",
                   "confere=B_Grava=enabled", "responde=1", "clica=B_Grava"});
    // abreImportacao blocks until the dialog closes, so it is posted to the event loop. Called
    // directly, it would keep the test from reaching the wait below and its limit of 60 seconds.
    QTimer::singleShot(0, [&] { abreImportacao(nullptr, contaDaTela(56789), [&] { ++fechou; }); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return terminou; }, 60000));
    // Restored before the checks, so a failure among them cannot leave the production service in
    // place for the tests that follow.
    widgets::setDialogService(anterior);
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
    EXPECT_EQ(fechou, 1);
    // The same outcome as with the scripted dialogs: three days and four movements.
    EXPECT_EQ(extratosImportados(), 3);
    EXPECT_EQ(itensImportados(), 4);
}

} // namespace
} // namespace vorta::extrato::test
