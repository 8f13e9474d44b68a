// The report viewer driven as a user would, offscreen: paging buttons and the page box that
// follows them, a typed page and one that is no whole number, Page Up/Down across page edges, the
// zoom, saving as PDF and printing (the choices answered by hooks), and failures that leave it open.
// Also the print template's protection against a second click.
#include "pdf.h"

#include "../framework/banco.h"
#include "common/telas.h"

#include "framework/printform5.h"
#include "reports/listagem5.h"
#include "reports/preview.h"
#include "reports/saida.h"
#include "widgets/controls.h"
#include "widgets/datasource.h"
#include "widgets/dbgrid.h"
#include "widgets/translation.h"

#include <QComboBox>
#include <QLabel>
#include <QPrinter>
#include <QScrollBar>
#include <QTemporaryDir>

using namespace vorta::reports;
using namespace vorta::reports::test;
using Telas = vorta::test::Telas<vorta::framework::test::BancoDemo>;
using vorta::widgets::Form;
using vorta::widgets::GridColumn;

namespace {

// Fixture for the viewer tests. SetUp chains a table, a query, a data source, a grid and the
// listing report drawn from that grid; abre then shows the report in the modal preview and hands
// it to the test body. Since the preview is modal, whatever needs it open has to run inside the
// handler passed to abre.
class Preview : public Telas {
protected:
    // The steps build on each other: the query is open before the data source takes it, and the
    // grid has its source and columns before CriaRelatorio makes the report from it.
    void SetUp() override {
        Telas::SetUp();
        admin(QStringLiteral("CREATE TABLE VORTA.T_LINHAS (N NUMBER, TEXTO VARCHAR2(100))"));
        // 140 rows make the listing run over several pages; the paging test needs at least three.
        // "Lançamento 140" is the last row, so finding it in a saved file shows that the end of
        // the listing got there.
        for (int i = 1; i <= 140; ++i)
            admin(QStringLiteral("INSERT INTO VORTA.T_LINHAS VALUES (:N, :T)"),
                  {{QStringLiteral("N"), i}, {QStringLiteral("T"), QStringLiteral("Lançamento %1").arg(i)}});
        q.sql() << "SELECT N, TEXTO FROM VORTA.T_LINHAS ORDER BY N";
        q.open();
        ds.setDataSet(&q);
        grid.setDataSource(&ds);
        grid.setColumns({GridColumn(QStringLiteral("N"), QStringLiteral("Número"), 60),
                         GridColumn(QStringLiteral("TEXTO"), QStringLiteral("Texto"), 200)});
        listagem.CriaRelatorio(&grid);
        listagem.QRLabel1().texto = QStringLiteral("Listagem Teste");
        // Each setter installs a hook and returns the one that was there, kept for TearDown to put
        // back. The empty hooks mean no test starts with a choice left by another.
        impressoraAntes = setEscolheImpressora({});
        arquivoAntes = setEscolheArquivoPdf({});
    }
    // The hooks live outside the fixture, so they are restored here; those of the save test
    // capture its local variables and must not outlast it. Grid and data source are then unhooked
    // in the reverse order of SetUp, before the base class cleans up.
    void TearDown() override {
        setEscolheImpressora(impressoraAntes);
        setEscolheArquivoPdf(arquivoAntes);
        grid.setDataSource(nullptr);
        ds.setDataSet(nullptr);
        Telas::TearDown();
    }
    // Opens the preview of the listing; h works on it while it is open.
    void abre(const std::function<void(TF_Preview&)>& h) {
        // Shows that the handler ran. If no form opened, the checks in h would be skipped and the
        // test would pass without having tested anything.
        bool rodou = false;
        // The handler is registered first because the Preview call below returns only after the
        // form has closed. It captures h and rodou by reference, which holds because both outlive
        // that call.
        modal([&](Form& f) {
            // Null when some other form opens; the failure is recorded, h is skipped, and the
            // handler still returns mrOk so that the modal form closes.
            auto* p = qobject_cast<TF_Preview*>(&f);
            EXPECT_TRUE(p);
            if (p) {
                // Pending events such as layout and resizing are handled first, so h reads settled
                // sizes and scroll ranges. A failed ASSERT inside h leaves only h, and the form is
                // still closed.
                QCoreApplication::processEvents();
                h(*p);
            }
            rodou = true;
            return int(vorta::widgets::mrOk);
        });
        vorta::framework::TF_Print_Form5::Preview(nullptr, listagem.relatorio);
        EXPECT_TRUE(rodou);
    }
    static void clica(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    // The focus comes first because the box shows its plain value only while it has it. Inserting
    // over the selection replaces the whole text at once, and Return submits it.
    static void digita(TF_Preview& p, const QString& texto) {
        p.NumEdit1->setFocus();
        p.NumEdit1->selectAll();
        p.NumEdit1->insert(texto);
        QTest::keyClick(p.NumEdit1, Qt::Key_Return);
    }

    // Members are destroyed in reverse order, so the report and the grid go before the data
    // source, and the data source before the query.
    vorta::dataset::Query q{QStringLiteral("MainTable")};
    vorta::widgets::DataSource ds;
    vorta::widgets::DBGrid grid;
    TF_Listagem5 listagem;
    QTemporaryDir dir;
    EscolheImpressora impressoraAntes;
    EscolheArquivoPdf arquivoAntes;
};

TEST_F(Preview, PagingButtonsAndTheTypedPageMoveThePagesAndTheBoxFollows) {
    abre([&](TF_Preview& p) {
        EXPECT_TRUE(p.Executed);
        EXPECT_EQ(p.caption(), QStringLiteral("Visualização"));
        const int n = p.documento().quantidadePaginas();
        // The steps below type page 3 and expect the jump to the last page to move on from page 2,
        // so fewer than three pages would make them meaningless.
        ASSERT_GE(n, 3);
        EXPECT_EQ(p.ppViewer1->pagina(), 1);
        EXPECT_EQ(p.NumEdit1->value(), 1);
        EXPECT_EQ(p.AdrockComboBox1->currentText(), QStringLiteral("Largura da Página"));
        EXPECT_EQ(p.L_Status->text(), QStringLiteral("Página 1 de %1").arg(n));
        clica(p.SpeedButton5);
        EXPECT_EQ(p.ppViewer1->pagina(), 2);
        EXPECT_EQ(p.NumEdit1->value(), 2);
        clica(p.SpeedButton6);
        EXPECT_EQ(p.ppViewer1->pagina(), n);
        EXPECT_EQ(p.NumEdit1->value(), n);
        clica(p.SpeedButton5);
        EXPECT_EQ(p.ppViewer1->pagina(), n) << "no page after the last";
        // Only the result of the two clicks together is checked: from page n, which is at least 3,
        // a single step back could not reach page 1.
        clica(p.SpeedButton3);
        clica(p.SpeedButton4);
        EXPECT_EQ(p.ppViewer1->pagina(), 1);

        digita(p, QStringLiteral("3"));
        EXPECT_EQ(p.ppViewer1->pagina(), 3);
        EXPECT_EQ(p.L_Status->text(), QStringLiteral("Página 3 de %1").arg(n));
        EXPECT_TRUE(mensagens().isEmpty());
        // Not a whole number: the conversion error, and the page stays.
        digita(p, QStringLiteral("2,5"));
        EXPECT_EQ(p.ppViewer1->pagina(), 3);
        // The messages accumulate through the test: this one is the whole list, the next is read
        // at index 1. value(1) gives an empty string, not an out-of-range access, when the second
        // message is absent.
        EXPECT_EQ(mensagens(), QStringList{QStringLiteral("'2,5' não é um valor inteiro válido")});
        EXPECT_EQ(p.NumEdit1->value(), 3);
        digita(p, QStringLiteral("-"));
        EXPECT_EQ(p.ppViewer1->pagina(), 3);
        EXPECT_EQ(mensagens().value(1), QStringLiteral("'-' não é um valor numérico válido"));
        // Leaving the box goes to the page typed.
        p.NumEdit1->setFocus();
        // No Return this time: moving the focus to the zoom box is what submits the page.
        p.NumEdit1->selectAll();
        p.NumEdit1->insert(QStringLiteral("1"));
        p.AdrockComboBox1->setFocus();
        EXPECT_EQ(p.ppViewer1->pagina(), 1);
    });
}

TEST_F(Preview, ThePageBoxShowsThousandsSeparatorsWithoutTheFocusAndThePlainValueWithIt) {
    QWidget janela;
    // Gives the focus somewhere else to be, so that the page box starts without it.
    auto* outro = new QLineEdit(&janela);
    auto* e = new NumEdit(&janela);
    janela.show();
    janela.activateWindow();
    // Focus takes effect only in an active window; without this wait the box could miss the focus
    // change that switches its text.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    outro->setFocus();
    e->setValue(1234);
    EXPECT_EQ(e->text(), QStringLiteral("1.234"));
    e->setFocus();
    EXPECT_EQ(e->text(), QStringLiteral("1234"));
    EXPECT_EQ(e->selectedText(), QStringLiteral("1234"));
    // Taking the focus selected the whole text, so the typing replaces 1234: "x" is refused, "7"
    // takes the place of the selection and "a" is refused, leaving "7".
    QTest::keyClicks(e, QStringLiteral("x7a"));
    EXPECT_EQ(e->text(), QStringLiteral("7")) << "only digits, the separator and a leading minus";
}

TEST_F(Preview, PageUpAndDownScrollAndCrossThePageEdges) {
    abre([&](TF_Preview& p) {
        QScrollBar* v = p.ppViewer1->verticalScrollBar();
        ASSERT_GT(v->maximum(), 0) << "at page width the page is taller than the window";
        // The keys go to the page box, which keeps the focus in the viewer, and still have to
        // scroll the page.
        QTest::keyClick(p.NumEdit1, Qt::Key_PageDown);
        EXPECT_EQ(p.ppViewer1->pagina(), 1);
        // Page Down moves ten single steps but stops at the end of the page: with a step of 20 and
        // a maximum of 150 the bar would stand at 150, not 200.
        EXPECT_EQ(v->value(), qMin(v->maximum(), 10 * v->singleStep()));
        QTest::keyClick(p.NumEdit1, Qt::Key_End);
        EXPECT_EQ(v->value(), v->maximum());
        QTest::keyClick(p.NumEdit1, Qt::Key_PageDown);
        EXPECT_EQ(p.ppViewer1->pagina(), 2);
        EXPECT_EQ(v->value(), 0) << "the top of the next page";
        EXPECT_EQ(p.NumEdit1->value(), 2);
        QTest::keyClick(p.NumEdit1, Qt::Key_PageUp);
        EXPECT_EQ(p.ppViewer1->pagina(), 1);
        EXPECT_EQ(v->value(), v->maximum()) << "the bottom of the previous page";
        QTest::keyClick(p.NumEdit1, Qt::Key_PageUp);
        EXPECT_EQ(p.ppViewer1->pagina(), 1);
        // Holds only while the page scrolls by at least ten single steps; with a shorter range the
        // bar would stop at 0 and the check would fail.
        EXPECT_EQ(v->value(), v->maximum() - 10 * v->singleStep());
        QTest::keyClick(p.NumEdit1, Qt::Key_Home);
        QTest::keyClick(p.NumEdit1, Qt::Key_PageUp);
        EXPECT_EQ(p.ppViewer1->pagina(), 1) << "nothing before the first page";
        QTest::keyClick(p.NumEdit1, Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(p.ppViewer1->pagina(), p.documento().quantidadePaginas());
        QTest::keyClick(p.NumEdit1, Qt::Key_Home, Qt::ControlModifier);
        EXPECT_EQ(p.ppViewer1->pagina(), 1);
        QTest::keyClick(p.NumEdit1, Qt::Key_Down);
        // Exactly one step from zero, so this also shows that Ctrl+Home had gone to the top of the
        // first page.
        EXPECT_EQ(v->value(), v->singleStep());
    });
}

TEST_F(Preview, ZoomFitsThePageOrTakesThePercentage) {
    abre([&](TF_Preview& p) {
        const int largura = p.ppViewer1->imagem().width();
        const int viewport = p.ppViewer1->viewport()->width();
        // Page width is the starting zoom: the image fills the viewport less the margin kEspaco on
        // both sides, with 2 pixels allowed for rounding.
        EXPECT_NEAR(largura, viewport - 2 * Visualizador::kEspaco, 2);
        auto escolhe = [&](const QString& item) {
            // The zoom box takes the focus first, otherwise finding it back in the page box would
            // prove nothing.
            p.AdrockComboBox1->setFocus();
            p.AdrockComboBox1->setCurrentIndex(p.AdrockComboBox1->findText(item));
            // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the
            // user, so it is emitted by hand.
            emit p.AdrockComboBox1->activated(p.AdrockComboBox1->currentIndex());
            EXPECT_EQ(QApplication::focusWidget(), p.NumEdit1) << "the focus goes back to the page box";
        };
        escolhe(QStringLiteral("Página Inteira"));
        EXPECT_LE(p.ppViewer1->imagem().height(),
                  p.ppViewer1->viewport()->height() - 2 * Visualizador::kEspaco + 1);
        escolhe(QStringLiteral("50%"));
        // An A4 page is 210 mm wide, or 8.27 inches; at 96 pixels per inch that is about 794
        // pixels, and at 50% about 397.
        EXPECT_NEAR(p.ppViewer1->imagem().width(), 210 / 25.4 * 48, 2);
        escolhe(QStringLiteral("Tamanho Normal"));
        EXPECT_NEAR(p.ppViewer1->imagem().width(), 210 / 25.4 * 96, 2);
    });
}

TEST_F(Preview, SavesAsPdfAndPrintsAndAFailureLeavesThePreviewOpen) {
    QString pedido;
    QString destino = dir.filePath(QStringLiteral("salvo.pdf"));
    // The hook reads destino by reference at each call, so changing the variable later redirects
    // the next save. The printer hook does the same with saidaImpressora.
    setEscolheArquivoPdf([&](QWidget*, const QString& sugestao) {
        pedido = sugestao;
        return destino;
    });
    QString saidaImpressora = dir.filePath(QStringLiteral("impresso.pdf"));
    int paginasOferecidas = 0;
    setEscolheImpressora([&](QPrinter& printer, QWidget*, int paginas) {
        paginasOferecidas = paginas;
        // Printing to a PDF file needs no real printer and leaves pages that can be compared with
        // the saved ones.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(saidaImpressora);
        return true;
    });
    int paginas = 0;
    abre([&](TF_Preview& p) {
        paginas = p.documento().quantidadePaginas();
        clica(p.B_SalvaPdf);
        EXPECT_EQ(pedido, QStringLiteral("Visualização.pdf"));
        clica(p.B_Imprime);
        EXPECT_EQ(paginasOferecidas, paginas);
        EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(QLatin1Char('\n')).toStdString();
        // A file that cannot be written, a printer that refuses: a message, and the preview stays.
        destino = dir.filePath(QStringLiteral("nao/existe.pdf"));
        clica(p.B_SalvaPdf);
        saidaImpressora = dir.filePath(QStringLiteral("nao/existe/impresso.pdf"));
        QTest::keyClick(p.NumEdit1, Qt::Key_P, Qt::ControlModifier);
        // Stops here unless there are exactly two messages, since both are read by index below.
        ASSERT_EQ(mensagens().size(), 2);
        EXPECT_TRUE(mensagens()[0].startsWith(QStringLiteral("Não foi possível gravar o arquivo")));
        EXPECT_TRUE(mensagens()[1].startsWith(QStringLiteral("A impressora")))
            << mensagens()[1].toStdString();
        EXPECT_TRUE(p.isVisible());
        EXPECT_TRUE(p.modalRunning());
    });
    // The path is built again because destino now names the file that could not be written.
    const QString salvo = dir.filePath(QStringLiteral("salvo.pdf"));
    EXPECT_EQ(infoPdf(salvo).paginas, paginas);
    EXPECT_EQ(infoPdf(dir.filePath(QStringLiteral("impresso.pdf"))).paginas, paginas);
    EXPECT_TRUE(emOrdem(textoPdf(salvo), {QStringLiteral("Listagem Teste"), QStringLiteral("Número"),
                                          QStringLiteral("Lançamento 2"), QStringLiteral("Lançamento 140")}));
    EXPECT_EQ(textoPdf(salvo), textoPdf(dir.filePath(QStringLiteral("impresso.pdf"))))
        << "the printer gets the pages the file has";
}

// A report parameter form whose "Visualiza" opens the preview.
class Parametros : public vorta::framework::TF_Print_Form5 {
public:
    explicit Parametros(Relatorio& r) : r_(r) {}
    void B_VisualizaClick(QObject* Sender) override {
        // Counted before the throw, so a click whose handler fails is counted too.
        ++chamadas;
        if (falha) throw vorta::Error(vorta::ErrorKind::Data, QStringLiteral("falhou"));
        Preview(Sender, r_);
    }
    int chamadas = 0;
    bool falha = false;

private:
    // Held by reference: the report belongs to the fixture and outlives the form.
    Relatorio& r_;
};

TEST_F(Preview, ASecondClickWhileTheFirstRunsDoesNothing) {
    Parametros f(listagem.relatorio);
    EXPECT_EQ(f.caption(), QStringLiteral("Relatorio"));
    EXPECT_FALSE(f.B_Exportar->isHidden()) << "the export is offered";
    // isHidden tells whether a button was hidden on purpose; before the form is shown, isVisible
    // would be false for all of them.
    EXPECT_TRUE(f.B_Envia->isHidden());
    EXPECT_FALSE(f.B_Visualiza->isHidden());
    f.show();
    // Runs while the first click is still inside B_VisualizaClick, with the preview open. Both
    // clicks made here must be dropped, the print button's as well, so chamadas stays at 1.
    modal([&](Form&) {
        EXPECT_TRUE(f.botaoClicado());
        clica(f.B_Visualiza);
        clica(f.B_Imprime);
        return int(vorta::widgets::mrOk);
    });
    clica(f.B_Visualiza);
    EXPECT_EQ(f.chamadas, 1);
    int modais = 0;
    for (const auto& r : dialogs.records)
        modais += r.kind == vorta::widgets::DialogRecord::Modal ? 1 : 0;
    EXPECT_EQ(modais, 1) << "one preview, not two";
    EXPECT_FALSE(f.botaoClicado());
    // A handler that fails still lets the next click through.
    f.falha = true;
    // Prepares the answer to the error message that the failing handler brings up.
    dialogs.answer(vorta::widgets::mrOk);
    clica(f.B_Visualiza);
    EXPECT_FALSE(f.botaoClicado());
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("falhou")});
    f.falha = false;
    modal([&](Form&) { return int(vorta::widgets::mrOk); });
    clica(f.B_Visualiza);
    // One click that opened the preview, one that failed and one that opened it again; the two
    // made during the first preview are not among them.
    EXPECT_EQ(f.chamadas, 3);
    EXPECT_FALSE(dialogs.anyUnexpected());
}

TEST_F(Preview, TheTemplateButtonsHintInTheChosenLanguage) {
    // Declared before the form, so it is destroyed after it. Language 3 gives English hints, 2
    // Spanish and 1 Portuguese.
    vorta::widgets::LangDispatcher idioma;
    idioma.setActiveLanguage(3);
    vorta::framework::TF_Print_Form5 f;
    EXPECT_EQ(f.B_Imprime->toolTip(), QStringLiteral("Print the report"));
    // The form already exists, so its hints have to follow the change without being created again.
    idioma.setActiveLanguage(2);
    EXPECT_EQ(f.B_Visualiza->toolTip(), QStringLiteral("Mostrar el informe en pantalla"));
    idioma.setActiveLanguage(1);
    EXPECT_EQ(f.B_Sair->toolTip(), QStringLiteral("Fechar a janela"));
}

} // namespace
