// Small OFX fixtures for the reader tests: a file around some transaction lines, and a run of
// the reader over bytes in memory.
#pragma once

#include "extrato/ofx/kzofxreader.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace vorta::extrato::test {

// Header, <OFX>, bank and account, the given lines, closing tags; lines joined by "\n".
inline QByteArray ofxFile(const QByteArray& bankId, const QByteArray& body,
                          const QByteArray& encoding = "USASCII") {
    return "OFXHEADER:100\nDATA:OFXSGML\nENCODING:" + encoding + "\nCHARSET:1252\n\n<OFX>\n<BANKMSGSRSV1>\n" +
           "<STMTTRNRS>\n<STMTRS>\n<BANKACCTFROM>\n<BANKID>" + bankId +
           "\n<ACCTID>12345-6\n<ACCTTYPE>CHECKING\n" + "</BANKACCTFROM>\n<BANKTRANLIST>\n" + body +
           "</BANKTRANLIST>\n</STMTRS>\n</STMTTRNRS>\n" + "</BANKMSGSRSV1>\n</OFX>\n";
}

struct OfxRun {
    std::unique_ptr<TKZOFXReader> reader = std::make_unique<TKZOFXReader>();
    bool ok = false;
    const TOFXItem& item(qsizetype i) const { return *reader->Get(i); }
};

inline OfxRun readOfx(const QByteArray& content, const QString& mask = {}, int memoEnd = 0) {
    OfxRun run;
    run.ok = run.reader->ProcessContent(content, mask, memoEnd);
    return run;
}

} // namespace vorta::extrato::test
