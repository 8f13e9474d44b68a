// Where a report goes besides the screen: the printer the user picks in the platform's print
// dialog and the PDF file the user names. Both choices are hooks, so that tests and scripts can
// answer them; the defaults show Qt's dialogs. Exports escolheImpressora, escolheArquivoPdf and
// their setters, and imprimeComDialogo.
#pragma once

#include <QString>
#include <functional>
#include <utility>

class QPrinter;
class QWidget;

namespace vorta::reports {

class Relatorio;

// Sets up printer (its page range included) for a report of `paginas` pages; false when cancelled.
using EscolheImpressora = std::function<bool(QPrinter& printer, QWidget* parent, int paginas)>;
// The PDF file to write, suggested name given; empty when cancelled.
using EscolheArquivoPdf = std::function<QString(QWidget* parent, const QString& sugestao)>;

bool escolheImpressora(QPrinter& printer, QWidget* parent, int paginas);
// Lays report out and prints it on the printer the user picks; a printer that fails is reported in
// a message box.
void imprimeComDialogo(QWidget* parent, Relatorio& report);
QString escolheArquivoPdf(QWidget* parent, const QString& sugestao);

// Replace the dialogs (empty: back to Qt's); return the previous hook.
EscolheImpressora setEscolheImpressora(EscolheImpressora f);
EscolheArquivoPdf setEscolheArquivoPdf(EscolheArquivoPdf f);

} // namespace vorta::reports
