// Fuzz target of the OFX reader: any bytes must give a result or a ReaderError, under a few
// account settings, and what is read must hold together.
#include "extrato/ofx/kzofxreader.h"
#include "extrato/ofx/ofxmapping.h"
#include "extrato/ofx/readererror.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

using namespace vorta::extrato;

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

bool centsAgree(double value, qint64 cents) {
    return std::fabs(value * 100.0 - static_cast<double>(cents)) <=
           1e-6 * std::max(1.0, std::fabs(value * 100.0));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    static const struct {
        const char* mask;
        int memoEnd;
    } settings[] = {{"", 0}, {"XXXCCCCCCCD", 40}, {"CCCCCCD", 3}};
    for (const auto& s : settings) {
        TKZOFXReader reader;
        try {
            reader.ProcessContent(bytes, QString::fromLatin1(s.mask), s.memoEnd);
        } catch (const ReaderError&) {
        }
        // At most one transaction per line of input.
        check(reader.Count() <= static_cast<qsizetype>(size));
        for (qsizetype i = 0; i < reader.Count(); ++i) {
            const TOFXItem& it = *reader.Get(i);
            if (it.ValueExact) check(centsAgree(it.Value, it.ValueCents));
            for (auto passo : {PassoImportacaoOFX::Verificacao, PassoImportacaoOFX::Gravacao}) {
                const EspecieOFX e = especieMovimentoOFX(it, passo);
                check(e.codigo.size() <= 3);
            }
        }
        if (reader.InitialBalanceExact) check(centsAgree(reader.InitialBalance, reader.InitialBalanceCents));
        try {
            interpretaContaOFX(reader.AccountID, reader.BankID);
        } catch (const ReaderError&) {
        }
    }
    return 0;
}
