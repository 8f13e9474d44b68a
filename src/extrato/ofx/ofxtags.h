// The OFX tags the reader looks for, and the one pass over a line that finds its end and tells
// which of them it contains (without regard to letter case). Internal to the OFX reader.
#pragma once

#include <QByteArrayView>

#include <string_view>

namespace vorta::extrato::ofx {

enum Tag : int {
    Ofx,
    BankId,
    AcctId,
    AcctType,
    Ledger,
    LedgerBal,
    BalAmt,
    DtAsOf,
    StmtTrn,
    TrnType,
    DtPosted,
    DtUser,
    TrnAmt,
    FitId,
    CheckNum,
    RefNum,
    Name,
    PayeeId,
    Memo,
    TagCount
};

// Opening tags in the low half, closing tags in the high half.
using TagSet = quint64;

// "<TRNAMT>" and "</TRNAMT>".
std::string_view openTag(Tag t);
std::string_view closeTag(Tag t);

enum class LineScan { Line, NeedMore, End };

// Takes the line that starts at p (CR, LF and CR LF end a line) and the tags it contains, in one
// pass, and moves p past the line break. When the text may go on after end (atEnd false), a line
// whose break is not yet certain gives NeedMore and leaves p where it was.
LineScan nextTaggedLine(const char*& p, const char* end, bool atEnd, QByteArrayView& line, TagSet& tags);

inline bool hasOpen(TagSet s, Tag t) {
    return s & (TagSet(1) << t);
}
inline bool hasClose(TagSet s, Tag t) {
    return s & (TagSet(1) << (32 + t));
}

// Whether line contains upperWord, comparing ASCII letters without regard to case.
bool containsNoCase(QByteArrayView line, std::string_view upperWord);

} // namespace vorta::extrato::ofx
