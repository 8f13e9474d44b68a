// Fuzz target of the OFX reader: any bytes must give a result or a ReaderError, under a few
// account settings, and what is read must hold together.
#include "extrato/ofx/kzofxreader.h"
#include "extrato/ofx/ofxmapping.h"
#include "extrato/ofx/ofxsource.h"
#include "extrato/ofx/readererror.h"

#include <QBuffer>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>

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

    // A file read in small blocks must give the lines the whole content gives.
    {
        QByteArray copy = bytes.toByteArray();
        QBuffer device(&copy);
        device.open(QIODevice::ReadOnly);
        // Bytes that are no text are refused whichever way they are read.
        std::unique_ptr<ofx::OfxSource> blocksSource;
        std::unique_ptr<ofx::OfxSource> wholeSource;
        try {
            blocksSource = std::make_unique<ofx::OfxSource>(device, QStringLiteral("fuzz"),
                                                            1 + static_cast<qsizetype>(size % 13));
        } catch (const ReaderError&) {
        }
        try {
            wholeSource = std::make_unique<ofx::OfxSource>(bytes);
        } catch (const ReaderError&) {
        }
        check(!blocksSource == !wholeSource);
        if (!blocksSource) return 0;
        ofx::OfxSource& blocks = *blocksSource;
        ofx::OfxSource& whole = *wholeSource;
        check(blocks.charset() == whole.charset());
        QByteArrayView a;
        QByteArrayView b;
        ofx::TagSet ta = 0;
        ofx::TagSet tb = 0;
        for (;;) {
            const bool moreA = blocks.next(a, ta);
            const bool moreB = whole.next(b, tb);
            check(moreA == moreB);
            if (!moreA) break;
            check(a == b && ta == tb);
        }
    }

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
