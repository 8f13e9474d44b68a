// The import dialog: its controls as it opens, the layout and period options, the file chooser of
// each layout, the refusals of OK, a file the reader cannot read, and closing without importing.
#include "telas.h"

#include "widgets/controls.h"

#include <QDesktopServices>
#include <QLabel>
#include <QUrl>

namespace vorta::extrato::test {
namespace {

using widgets::DialogRecord;
using widgets::MsgType;

// Keeps the dialog in a member and shows it without running it modally, so a test can read its
// controls and its modal result between one step and the next.
class Dialogo : public TelasImportacao {
protected:
    // Builds and shows a new dialog on the given account. The assertion inside returns from this
    // helper only: when it fails, the calling test is marked as failed but still runs on.
    void abre(qint64 conta = 56789) {
        f = std::make_unique<TF_ExtratoBancarioImportar>(contaDaTela(conta));
        f->show();
        // The window has to be active before a test goes on, because Qt reports no focus widget
        // while the application has no active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
    }
    void TearDown() override {
        // The dialog is destroyed before the base class tears down; left to the member's
        // destructor, it would go after that.
        f.reset();
        TelasImportacao::TearDown();
    }
    std::unique_ptr<TF_ExtratoBancarioImportar> f;
};

TEST_F(Dialogo, AbreComArquivoInteiroEDatasDeHojeDesabilitadas) {
    abre();
    const QDate hoje = QDate::currentDate();
    EXPECT_EQ(f->objectName(), "F_ExtratoBancarioImportar");
    EXPECT_EQ(f->caption(), "Informe o arquivo do extrato a ser importado...");
    EXPECT_EQ(f->SpeedButton2->text(), "&OK");
    EXPECT_EQ(f->SpeedButton1->text(), "&Cancela");
    EXPECT_EQ(f->Label1->text(), "Arquivo ");
    EXPECT_EQ(f->b_arquivo->toolTip(), "Pesquisa Número das Contas");
    EXPECT_EQ(f->RadioGroup1->items(), QStringList({"Padrão Febraban", "OFX", "TXT"}));
    EXPECT_EQ(f->RadioGroup1->itemIndex(), 0);
    EXPECT_EQ(f->rdgOpcoesImportacao->itemIndex(), 0);
    // A widget counts as visible only when its window is shown too, so this says something because
    // abre() has already shown the dialog.
    EXPECT_FALSE(f->B_LayoutTXT->isVisible());
    EXPECT_FALSE(f->edtDataInicial->isEnabled());
    EXPECT_FALSE(f->edtDataFinal->isEnabled());
    EXPECT_EQ(f->edtDataInicial->value(), hoje);
    EXPECT_EQ(f->edtDataFinal->value(), hoje);
    EXPECT_EQ(f->sequencial_agencia, 1);

    // The period option enables the dates; back on the whole file they are disabled and today.
    passo("escolhe=rdgOpcoesImportacao=Somente período");
    EXPECT_TRUE(f->edtDataInicial->isEnabled());
    EXPECT_TRUE(f->edtDataFinal->isEnabled());
    // Typed as day/month/year: 01/02/2026 must become 1 February, a date that would show day and
    // month being swapped.
    passo("digita=edtDataInicial=01/02/2026");
    EXPECT_EQ(f->edtDataInicial->value(), QDate(2026, 2, 1));
    passo("escolhe=rdgOpcoesImportacao=Toda movimentação do Arquivo");
    EXPECT_FALSE(f->edtDataInicial->isEnabled());
    // The date typed above has been replaced by today, so the reset covers the value as well as
    // the enabled state.
    EXPECT_EQ(f->edtDataInicial->value(), hoje);

    // The layout document button belongs to the TXT layout only.
    passo("escolhe=RadioGroup1=TXT");
    EXPECT_TRUE(f->B_LayoutTXT->isVisible());
    EXPECT_EQ(f->B_LayoutTXT->text(), "&Layout TXT");
    passo("escolhe=RadioGroup1=OFX");
    EXPECT_FALSE(f->B_LayoutTXT->isVisible());
}

// One row per layout option: its text in the radio group, the suffix the chooser must propose and
// the filter it must open on.
struct CasoArquivo {
    const char* layout;
    const char* extensao;
    const char* filtro;
};

TEST_F(Dialogo, EscolhaDoArquivoPorLayout) {
    abre();
    // The filters are listed in the order ret, txt, ofx while the layouts run Febraban, OFX, TXT,
    // so a layout's index does not give the position of its filter.
    const CasoArquivo casos[] = {{"Padrão Febraban", "ret", "Arquivos Texto (*.ret)"},
                                 {"OFX", "ofx", "Arquivos OFX (*.ofx)"},
                                 {"TXT", "txt", "Arquivos Texto (*.txt)"}};
    for (const CasoArquivo& c : casos) {
        SCOPED_TRACE(c.layout);
        passo(QStringLiteral("escolhe=RadioGroup1=") + c.layout);
        const QString caminho = dir.filePath(QStringLiteral("extrato.") + c.extensao);
        // The answer is set before the click because the chooser opens and returns within that
        // step. The file is never created: choosing it only has to put its path in the box.
        dialogos.file(caminho);
        passo("clica=b_arquivo");
        // Stops the test here, as last() must not be called on an empty list.
        ASSERT_FALSE(dialogos.pedidos.isEmpty());
        const widgets::FileRequest& r = dialogos.pedidos.last();
        EXPECT_EQ(r.caption, "Selecione o arquivo a ser importado");
        EXPECT_EQ(r.filter,
                  "Arquivos Texto (*.ret);;Arquivos Texto (*.txt);;Arquivos OFX (*.ofx);;Todos (*)");
        EXPECT_EQ(r.selectedFilter, c.filtro);
        EXPECT_EQ(r.defaultSuffix, c.extensao);
        EXPECT_EQ(f->edArquivo->text(), caminho);
    }
    // A chooser closed without a file keeps the path there was.
    passo("clica=b_arquivo");
    // No answer was set for this click. The path still there is the one of the last round, TXT,
    // hence extrato.txt.
    EXPECT_EQ(f->edArquivo->text(), dir.filePath("extrato.txt"));
}

// One refusal. With arquivoExiste the path is the readable file written at the start of the test
// and caminho is not used; a null foco skips the focus check.
struct Recusa {
    const char* nome;
    bool periodo;
    QDate de;
    QDate ate;
    bool arquivoExiste;
    const char* caminho; // typed into the file box when not empty
    const char* mensagem;
    const char* foco;
};

TEST_F(Dialogo, RecusasDoOk) {
    // A file that exists, so that the cases about dates are not refused for the file instead.
    const QString existente =
        grava("a.ofx",
              arquivoOfx(1, "56789-0", {{"DEBIT", QDate(2026, 1, 5), "-10.00", "TARIFA BANCARIA", "", ""}}));
    // The first case ends one day before it starts, 10/01 to 09/01. A path made of blanks counts
    // as no file, and a default QDate() stands for an empty date box.
    const Recusa casos[] = {
        {"data_final_antes", true, QDate(2026, 1, 10), QDate(2026, 1, 9), true, "",
         "ATENÇÃO! A Data Inicial deve ser menor ou igual a Data Final. Por favor verifique.",
         "edtDataInicial"},
        {"sem_arquivo",
         false,
         {},
         {},
         false,
         "   ",
         "É necessário informar um arquivo para ser importado !",
         nullptr},
        {"arquivo_inexistente",
         false,
         {},
         {},
         false,
         "/nao/existe/extrato.ofx",
         "Arquivo Inexistente !",
         nullptr},
        {"data_vazia", true, QDate(), QDate(2026, 1, 9), true, "",
         "Informe a Data Inicial e a Data Final do período a ser importado.", "edtDataInicial"},
    };
    // Each round opens its own dialog and destroys it at the end, so the period option and the
    // dates of one case do not reach the next.
    for (const Recusa& c : casos) {
        SCOPED_TRACE(c.nome);
        abre();
        // Emptied so that the single record expected after the click belongs to this case.
        dialogos.records.clear();
        f->RadioGroup1->setItemIndex(1);
        f->edArquivo->setText(c.arquivoExiste ? existente : QString::fromUtf8(c.caminho));
        // The option comes before the dates, since it is what enables the two boxes.
        if (c.periodo) {
            f->rdgOpcoesImportacao->setItemIndex(1);
            f->edtDataInicial->setValue(c.de);
            f->edtDataFinal->setValue(c.ate);
        }
        passo("clica=SpeedButton2");
        // One message only: the first refusal ends the OK. The assertion also protects the access
        // to records[0] below.
        ASSERT_EQ(dialogos.records.size(), 1) << dialogos.describeAll().join('\n').toStdString();
        EXPECT_EQ(dialogos.records[0].text, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(dialogos.records[0].type, MsgType::Error);
        if (c.foco) {
            ASSERT_TRUE(QApplication::focusWidget());
            EXPECT_EQ(QApplication::focusWidget()->objectName(), c.foco);
        }
        // A refusal leaves the dialog open with no result, so the user can correct the input and
        // press OK again; nothing has been staged by then.
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(f->modalResult(), widgets::mrNone);
        EXPECT_EQ(contagem("select count(*) from vorta_fin.temp_extrato_bancario"), 0);
        f.reset();
    }
}

TEST_F(Dialogo, ArquivoIlegivelMostraOErroDoLeitorENaoGrava) {
    abre();
    // 37 is odd, so i * 37 % 256 goes through all 256 byte values before repeating: 0, 37, 74,
    // 111, 148, 185, 222, 3 and so on. The 4096 bytes hold 16 such rounds.
    QByteArray binario(4096, '\0');
    for (int i = 0; i < binario.size(); ++i)
        binario[i] = char(i * 37 % 256);
    passo("escolhe=RadioGroup1=OFX");
    passo("digita=edArquivo=" + grava("ruim.ofx", binario));
    passo("clica=SpeedButton2");
    ASSERT_EQ(dialogos.records.size(), 1) << dialogos.describeAll().join('\n').toStdString();
    EXPECT_EQ(dialogos.records[0].type, MsgType::Error);
    // The reader's own text is shown, with the line in front of the reason.
    EXPECT_TRUE(dialogos.records[0].text.startsWith("linha 1: ")) << dialogos.records[0].text.toStdString();
    EXPECT_TRUE(dialogos.records[0].text.contains("não é texto"));
    EXPECT_EQ(extratosImportados(), 0);
    EXPECT_TRUE(f->isVisible());
}

TEST_F(Dialogo, FecharSemImportarAtualizaALista) {
    int fechou = 0;
    // The handler is registered before abreImportacao, which comes back only after the dialog has
    // closed.
    modal([&](widgets::Form&) {
        EXPECT_EQ(F_ExtratoBancarioImportar.data()->caption(),
                  "Informe o arquivo do extrato a ser importado...");
        passo("clica=SpeedButton1");
        return widgets::mrNone;
    });
    abreImportacao(nullptr, contaDaTela(56789), [&] { ++fechou; });
    // The caller is told once that the dialog closed, although nothing was imported.
    EXPECT_EQ(fechou, 1);
    EXPECT_TRUE(F_ExtratoBancarioImportar.isNull());
}

} // namespace
} // namespace vorta::extrato::test

namespace vorta::extrato::test {
namespace {

// Takes the place of the browser and keeps the addresses asked for. Qt calls the handler by the
// name of its slot, which needs Q_OBJECT; with the class in a .cpp, the moc file is included at
// the end.
class Abridor : public QObject {
    Q_OBJECT
public:
    QList<QUrl> pedidos;
public slots:
    void abre(const QUrl& url) { pedidos.append(url); }
};

TEST_F(Dialogo, LayoutTxtAbreODocumentoDoSiteDeSuporte) {
    Abridor abridor;
    QDesktopServices::setUrlHandler("https", &abridor, "abre");
    abre();
    passo("escolhe=RadioGroup1=TXT");
    passo("clica=B_LayoutTXT");
    // Removed before abridor leaves scope, so that Qt keeps no handler pointing to a destroyed
    // object.
    QDesktopServices::unsetUrlHandler("https");
    EXPECT_EQ(abridor.pedidos,
              QList<QUrl>{QUrl("https://suporte.vorta.example/leiame/LayoutExtatoBancarioTXT.pdf")});
}

} // namespace
} // namespace vorta::extrato::test

namespace vorta::extrato::test {
namespace {

// The routine is chosen by the bank code as the screen's label shows it: "0237" is not Bradesco's
// "237", so the generic Febraban routine reads the file and names the bank as given.
TEST_F(Dialogo, RotinaPeloTextoDoBanco) {
    // A description without a rule makes the check write an error row, and the solution text of
    // that row names the bank. That is how the test sees which text was used.
    Mov m;
    m.data = QDate(2026, 1, 5);
    m.centavos = 1234;
    m.tipo = "D";
    m.historico = "XPTO SEM REGRA";
    m.documento = "D1";
    m.banco = 237;
    m.agencia = 3456;
    m.digitoAgencia = "7";
    m.conta = 123456;
    m.digitoConta = "1";
    const QString caminho = grava("generico.ret", arquivoFebraban({m}));
    for (const char* rotulo : {"0237", "237"}) {
        SCOPED_TRACE(rotulo);
        ContaDoExtrato conta = contaDaTela(123456);
        conta.L_Banco = QString::fromLatin1(rotulo);
        // A local dialog that hides the fixture's f, which stays empty in this test; each label
        // gets a new one.
        TF_ExtratoBancarioImportar f(conta);
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        // Cancels the review, and has to be set before OK because the review opens inside that
        // click.
        dialogos.modal(widgets::mrCancel);
        passo("digita=edArquivo=" + caminho);
        passo("clica=SpeedButton2");
        const QString solucao =
            valor("select solucao from vorta_fin.temp_erro_extrato_bancario where tipo = 'H'").toString();
        // The word and the space before the number matter: " e Banco 237. " does not match a text
        // ending in "Banco 0237. ", while "237. " alone would fit both.
        if (QLatin1String(rotulo) == QLatin1String("0237")) {
            EXPECT_TRUE(solucao.endsWith(" e Banco 0237. ")) << solucao.toStdString();
        } else {
            EXPECT_TRUE(solucao.endsWith(" e Banco 237. ")) << solucao.toStdString();
        }
    }
}

} // namespace
} // namespace vorta::extrato::test

#include "dialogo_test.moc"
