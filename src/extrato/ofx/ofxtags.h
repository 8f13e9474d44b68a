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
    DtAvail,
    TrnAmt,
    FitId,
    CheckNum,
    RefNum,
    Name,
    PayeeId,
    Memo,
    StmtRs,
    CcStmtRs,
    AvailBal,
    TagCount
};

// Opening tags in the low half, closing tags in the high half.
using TagSet = quint64;
static_assert(TagCount <= 32);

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
// Where upperWord starts in line (ASCII letters without regard to case), or -1.
qsizetype indexNoCase(QByteArrayView line, std::string_view upperWord);

// Blanks only: space, tab, form feed, vertical tab, line breaks and the DOS end-of-file byte.
bool isBlankText(QByteArrayView s);

// A line that holds more than one element, as a file written without line breaks has them: each
// element, with its value and its own closing tag, is read as the line it would have had.
bool holdsSeveralElements(QByteArrayView line);
// The end of the element that starts rest (after its leading blanks): the next tag that does not
// close it. Header text before the first tag ends at a blank when header is set, so that each
// "NAME:VALUE" is a line of its own.
qsizetype elementEnd(QByteArrayView rest, bool header);

} // namespace vorta::extrato::ofx
