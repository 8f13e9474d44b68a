// The printer and PDF file choices.
#include "saida.h"

#include "documento.h"

#include "widgets/dialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>

namespace vorta::reports {

namespace {
// The hook lives in a function-local static, built empty on first use. Returning a reference lets
// the setter swap it in place; while it is empty, escolheImpressora shows Qt's dialog.
EscolheImpressora& impressora() {
    static EscolheImpressora f;
    return f;
}
EscolheArquivoPdf& arquivo() {
    static EscolheArquivoPdf f;
    return f;
}
} // namespace

bool escolheImpressora(QPrinter& printer, QWidget* parent, int paginas) {
    if (impressora()) return impressora()(printer, parent, paginas);
    QPrintDialog dlg(&printer, parent);
    dlg.setWindowTitle(QStringLiteral("Imprimir"));
    dlg.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dlg.setOption(QAbstractPrintDialog::PrintToFile, true);
    // A report of 0 pages still gets the range 1 to 1, so the maximum never falls below the
    // minimum.
    dlg.setMinMax(1, qMax(1, paginas));
    return dlg.exec() == QDialog::Accepted;
}

QString escolheArquivoPdf(QWidget* parent, const QString& sugestao) {
    if (arquivo()) return arquivo()(parent, sugestao);
    QString nome =
        QFileDialog::getSaveFileName(parent, QStringLiteral("Salvar relatório"), sugestao,
                                     QStringLiteral("Arquivos PDF (*.pdf);;Todos os arquivos (*)"));
    // "maio" becomes "maio.pdf", while "maio.txt" is kept. A cancelled dialog's empty name must
    // stay empty, or callers would take ".pdf" for a choice.
    if (!nome.isEmpty() && QFileInfo(nome).suffix().isEmpty()) nome += QStringLiteral(".pdf");
    return nome;
}

void imprimeComDialogo(QWidget* parent, Relatorio& report) {
    // Laid out before the dialog opens, because the page count bounds the range offered there.
    const Documento d = gera(report);
    QPrinter impressora(QPrinter::HighResolution);
    if (!escolheImpressora(impressora, parent, d.quantidadePaginas())) return;
    QString erro;
    if (!imprime(d, impressora, &erro)) widgets::MessageDlg(erro, widgets::MsgType::Error, widgets::mbOK);
}

EscolheImpressora setEscolheImpressora(EscolheImpressora f) {
    // Hands back the old hook, so a caller can restore it later by passing it in again.
    return std::exchange(impressora(), std::move(f));
}

EscolheArquivoPdf setEscolheArquivoPdf(EscolheArquivoPdf f) {
    return std::exchange(arquivo(), std::move(f));
}

} // namespace vorta::reports
