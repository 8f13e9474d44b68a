// Tag recognition of the OFX reader (see ofxtags.h).
#include "extrato/ofx/ofxtags.h"

#include <cstring>

namespace vorta::extrato::ofx {

namespace {

struct TagText {
    std::string_view name;
    std::string_view open;
    std::string_view close;
};

constexpr TagText kTags[TagCount] = {
    {"OFX", "<OFX>", "</OFX>"},
    {"BANKID", "<BANKID>", "</BANKID>"},
    {"ACCTID", "<ACCTID>", "</ACCTID>"},
    {"ACCTTYPE", "<ACCTTYPE>", "</ACCTTYPE>"},
    {"LEDGER", "<LEDGER>", "</LEDGER>"},
    {"LEDGERBAL", "<LEDGERBAL>", "</LEDGERBAL>"},
    {"BALAMT", "<BALAMT>", "</BALAMT>"},
    {"DTASOF", "<DTASOF>", "</DTASOF>"},
    {"STMTTRN", "<STMTTRN>", "</STMTTRN>"},
    {"TRNTYPE", "<TRNTYPE>", "</TRNTYPE>"},
    {"DTPOSTED", "<DTPOSTED>", "</DTPOSTED>"},
    {"DTUSER", "<DTUSER>", "</DTUSER>"},
    {"TRNAMT", "<TRNAMT>", "</TRNAMT>"},
    {"FITID", "<FITID>", "</FITID>"},
    {"CHECKNUM", "<CHECKNUM>", "</CHECKNUM>"},
    {"REFNUM", "<REFNUM>", "</REFNUM>"},
    {"NAME", "<NAME>", "</NAME>"},
    {"PAYEEID", "<PAYEEID>", "</PAYEEID>"},
    {"MEMO", "<MEMO>", "</MEMO>"},
};

constexpr int kLongestName = 9;

inline char upperAscii(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
}

int lookup(const char* name, int n) {
    for (int t = 0; t < TagCount; ++t) {
        if (static_cast<int>(kTags[t].name.size()) == n && std::memcmp(kTags[t].name.data(), name, n) == 0)
            return t;
    }
    return -1;
}

} // namespace

std::string_view openTag(Tag t) {
    return kTags[t].open;
}
std::string_view closeTag(Tag t) {
    return kTags[t].close;
}

TagSet classifyTags(QByteArrayView line) {
    TagSet set = 0;
    const char* p = line.data();
    const char* end = p + line.size();
    while (p < end) {
        const char* lt = static_cast<const char*>(std::memchr(p, '<', static_cast<size_t>(end - p)));
        if (!lt) break;
        const char* q = lt + 1;
        bool closing = false;
        if (q < end && *q == '/') {
            closing = true;
            ++q;
        }
        char name[kLongestName];
        int n = 0;
        while (q < end && n < kLongestName && *q != '>')
            name[n++] = upperAscii(*q++);
        if (q < end && *q == '>' && n > 0) {
            const int t = lookup(name, n);
            if (t >= 0) set |= TagSet(1) << (closing ? 32 + t : t);
        }
        // A tag can start inside what looked like another one ("<<MEMO>").
        p = lt + 1;
    }
    return set;
}

bool containsNoCase(QByteArrayView line, std::string_view upperWord) {
    const auto n = static_cast<qsizetype>(upperWord.size());
    for (qsizetype i = 0; i + n <= line.size(); ++i) {
        qsizetype k = 0;
        while (k < n && upperAscii(line[i + k]) == upperWord[k])
            ++k;
        if (k == n) return true;
    }
    return false;
}

} // namespace vorta::extrato::ofx
