// Reader of Febraban 240-column statement files (batch header balance, batch trailer totals and
// segment E details), in the generic form and in the variants of banks 237 and 637.
// Exports VarianteFebraban, leExtratoFebraban and leArquivoFebraban.
#pragma once

#include "extrato/layouts/extratoarquivo.h"

#include <QByteArrayView>
#include <QString>

#include <functional>

namespace vorta::extrato {

enum class VarianteFebraban { Generico, Bradesco237, Sofisa637 };

// "febraban", "febraban237" or "febraban637".
QString nomeLayout(VarianteFebraban variante);

// Raise ReaderError naming the line for a line that is not 240 long (an empty one too) and for a
// field that does not convert; the file as a whole is checked for length before any detail.
// The file is read in blocks, twice; with cada, each movement is handed to it (with the balance and
// totals already read) instead of being kept, so that a large file is never held whole; the details
// are then converted in the first pass too, so that cada is never called for a file that fails.
ExtratoArquivo leExtratoFebraban(QByteArrayView conteudo, VarianteFebraban variante);
ExtratoArquivo
leArquivoFebraban(const QString& arquivo, VarianteFebraban variante,
                  const std::function<void(const ExtratoArquivo&, const MovimentoArquivo&)>& cada = {});

} // namespace vorta::extrato
