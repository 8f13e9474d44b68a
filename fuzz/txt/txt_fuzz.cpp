// Fuzz target of the TXT 200 reader: any bytes must give a statement or a ReaderError, and the
// totals must be the sums of the movements read.
#include "extrato/layouts/txtreader.h"
#include "extrato/ofx/readererror.h"

#include <cstdint>
#include <cstdlib>

using namespace vorta::extrato;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        const ExtratoArquivo e = leExtratoTxt(bytes);
        if (e.movimentos.size() > size / 200) std::abort();
        Amount debits;
        Amount credits;
        for (const MovimentoArquivo& m : e.movimentos) {
            if (!m.data.isValid() || m.data.year() < 2000 || m.data.year() > 2099 || !m.categoria)
                std::abort();
            Amount& total = m.tipo == QLatin1String("C") ? credits : debits;
            total = total.plus(m.valor);
        }
        if (debits.exact && e.totalDebitos.exact && debits.cents != e.totalDebitos.cents) std::abort();
        if (credits.exact && e.totalCreditos.exact && credits.cents != e.totalCreditos.cents) std::abort();
    } catch (const ReaderError& err) {
        if (err.message().isEmpty()) std::abort();
    }
    return 0;
}
