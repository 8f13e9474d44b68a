// Reader of the 200-column TXT statement layout: the balance record and the movement records,
// with the debit and credit totals summed over every movement of the file.
// Exports leExtratoTxt and leArquivoTxt.
#pragma once

#include "extrato/layouts/extratoarquivo.h"

#include <QByteArrayView>
#include <QString>

#include <functional>

namespace vorta::extrato {

// Raise ReaderError naming the line for a line that is not 200 long (an empty one too) and for a
// field that does not convert; the file as a whole is checked for length before any detail.
// Read in blocks as the Febraban reader is (see febrabanreader.h).
ExtratoArquivo leExtratoTxt(QByteArrayView conteudo);
ExtratoArquivo
leArquivoTxt(const QString& arquivo,
             const std::function<void(const ExtratoArquivo&, const MovimentoArquivo&)>& cada = {});

} // namespace vorta::extrato
