// Fuzz target of the Febraban 240 readers: any bytes must give a statement or a ReaderError, and
// a statement read must hold together.
#include "extrato/layouts/febrabanreader.h"
#include "extrato/ofx/readererror.h"

#include <cstdint>
#include <cstdlib>

using namespace vorta::extrato;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (auto v : {VarianteFebraban::Generico, VarianteFebraban::Bradesco237, VarianteFebraban::Sofisa637}) {
        try {
            const ExtratoArquivo e = leExtratoFebraban(bytes, v);
            // Every line is 240 long, so there are at most size / 240 records, in line order.
            if (e.movimentos.size() > size / 240) std::abort();
            qint64 previous = 0;
            for (const MovimentoArquivo& m : e.movimentos) {
                if (m.linha <= previous || !m.data.isValid() || m.tipo.size() != 1) std::abort();
                previous = m.linha;
            }
        } catch (const ReaderError& err) {
            if (err.message().isEmpty()) std::abort();
        }
    }
    return 0;
}
