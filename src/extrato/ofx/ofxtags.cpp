// Tag recognition of the OFX reader (see ofxtags.h).
#include "extrato/ofx/ofxtags.h"

#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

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
    {"DTAVAIL", "<DTAVAIL>", "</DTAVAIL>"},
    {"TRNAMT", "<TRNAMT>", "</TRNAMT>"},
    {"FITID", "<FITID>", "</FITID>"},
    {"CHECKNUM", "<CHECKNUM>", "</CHECKNUM>"},
    {"REFNUM", "<REFNUM>", "</REFNUM>"},
    {"NAME", "<NAME>", "</NAME>"},
    {"PAYEEID", "<PAYEEID>", "</PAYEEID>"},
    {"MEMO", "<MEMO>", "</MEMO>"},
    {"STMTRS", "<STMTRS>", "</STMTRS>"},
    {"CCSTMTRS", "<CCSTMTRS>", "</CCSTMTRS>"},
    {"AVAILBAL", "<AVAILBAL>", "</AVAILBAL>"},
};

constexpr int kLongestName = 9;

inline char upperAscii(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
}

// A tag name as two integers: its first eight characters and its ninth with the length.
struct NameKey {
    quint64 head = 0;
    quint64 tail = 0;
    bool operator==(const NameKey&) const = default;
};

constexpr NameKey keyOf(const char* name, int n) {
    NameKey k;
    for (int i = 0; i < n && i < 8; ++i)
        k.head |= quint64(static_cast<unsigned char>(name[i])) << (8 * i);
    k.tail = (n > 8 ? quint64(static_cast<unsigned char>(name[8])) : 0) | (quint64(n) << 8);
    return k;
}

struct KeyTable {
    NameKey keys[TagCount]{};
    constexpr KeyTable() {
        for (int t = 0; t < TagCount; ++t)
            keys[t] = keyOf(kTags[t].name.data(), static_cast<int>(kTags[t].name.size()));
    }
};
constexpr KeyTable kKeys;

int lookup(const char* name, int n) {
    const NameKey k = keyOf(name, n);
    for (int t = 0; t < TagCount; ++t) {
        if (kKeys.keys[t] == k) return t;
    }
    return -1;
}

// The tag whose '<' is at lt, if any, as its bit in a TagSet.
TagSet tagAt(const char* lt, const char* end) {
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
        if (t >= 0) return TagSet(1) << (closing ? 32 + t : t);
    }
    return 0;
}

// Bytes that stop the line scan.
struct StopTable {
    bool stop[256]{};
    constexpr StopTable() {
        stop[static_cast<unsigned char>('<')] = true;
        stop[static_cast<unsigned char>('\r')] = true;
        stop[static_cast<unsigned char>('\n')] = true;
    }
};
constexpr StopTable kStop;

} // namespace

std::string_view openTag(Tag t) {
    return kTags[t].open;
}
std::string_view closeTag(Tag t) {
    return kTags[t].close;
}

namespace {

// The first '<', CR or LF at or after q, or end.
const char* nextStop(const char* q, const char* end) {
#ifdef __SSE2__
    const __m128i lt = _mm_set1_epi8('<');
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    while (end - q >= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q));
        const __m128i hit =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, lt), _mm_cmpeq_epi8(v, cr)), _mm_cmpeq_epi8(v, lf));
        const int mask = _mm_movemask_epi8(hit);
        if (mask != 0) return q + __builtin_ctz(static_cast<unsigned>(mask));
        q += 16;
    }
#endif
    while (q < end && !kStop.stop[static_cast<unsigned char>(*q)])
        ++q;
    return q;
}

} // namespace

LineScan nextTaggedLine(const char*& p, const char* end, bool atEnd, QByteArrayView& line, TagSet& tags) {
    if (p >= end) return atEnd ? LineScan::End : LineScan::NeedMore;
    const char* q = p;
    TagSet set = 0;
    for (;;) {
        q = nextStop(q, end);
        if (q == end || *q != '<') break;
        // Tag names hold no line break, so looking past the line's end cannot make a match.
        set |= tagAt(q, end);
        ++q;
    }
    // Without the break, or with a CR that an LF may still follow, the line is not complete yet.
    if (!atEnd && (q == end || (*q == '\r' && q + 1 == end))) return LineScan::NeedMore;
    line = QByteArrayView(p, q - p);
    tags = set;
    if (q < end) q += (*q == '\r' && q + 1 < end && q[1] == '\n') ? 2 : 1;
    p = q;
    return LineScan::Line;
}

bool containsNoCase(QByteArrayView line, std::string_view upperWord) {
    return indexNoCase(line, upperWord) >= 0;
}

qsizetype indexNoCase(QByteArrayView line, std::string_view upperWord) {
    const auto n = static_cast<qsizetype>(upperWord.size());
    for (qsizetype i = 0; i + n <= line.size(); ++i) {
        qsizetype k = 0;
        while (k < n && upperAscii(line[i + k]) == upperWord[k])
            ++k;
        if (k == n) return i;
    }
    return -1;
}

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\f' || c == '\v' || c == '\r' || c == '\n' || c == '\x1A';
}

bool isNameChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_';
}

// A tag as written: "<NAME>" or "</NAME>", a name of letters, digits, '.' and '_'. Text such as
// "<?xml ...?>", "<>" or a lone '<' in a memo is no tag.
struct TagMark {
    qsizetype at = -1; // the '<'
    qsizetype end = 0; // just after the '>'
    bool closing = false;
    QByteArrayView name;
};

constexpr qsizetype kLongestTagName = 64;

TagMark findTag(QByteArrayView s, qsizetype from) {
    for (qsizetype i = s.indexOf('<', from); i >= 0; i = s.indexOf('<', i + 1)) {
        qsizetype q = i + 1;
        const bool closing = q < s.size() && s[q] == '/';
        if (closing) ++q;
        const qsizetype start = q;
        while (q < s.size() && q - start <= kLongestTagName && isNameChar(s[q]))
            ++q;
        if (q > start && q < s.size() && s[q] == '>') return {i, q + 1, closing, s.sliced(start, q - start)};
    }
    return {};
}

bool sameName(QByteArrayView a, QByteArrayView b) {
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (upperAscii(a[i]) != upperAscii(b[i])) return false;
    return true;
}

} // namespace

bool isBlankText(QByteArrayView s) {
    for (const char c : s)
        if (!isBlank(c)) return false;
    return true;
}

bool holdsSeveralElements(QByteArrayView line) {
    // Most lines hold one '<' or an element with its closing tag: two quick searches tell.
    const qsizetype first = line.indexOf('<');
    if (first < 0 || line.indexOf('<', first + 1) < 0) return false;
    return elementEnd(line, false) < line.size();
}

qsizetype elementEnd(QByteArrayView rest, bool header) {
    qsizetype start = 0;
    while (start < rest.size() && isBlank(rest[start]))
        ++start;
    const TagMark first = findTag(rest, start);
    if (first.at < 0 && !header) return rest.size();
    const qsizetype textEnd = first.at < 0 ? rest.size() : first.at;
    if (textEnd > start && !isBlankText(rest.sliced(start, textEnd - start))) {
        // Text before the first tag stands alone (a header on the tag's line).
        if (!header) return textEnd;
        qsizetype q = start;
        while (q < textEnd && !isBlank(rest[q]))
            ++q;
        return q;
    }
    TagMark next = findTag(rest, first.end);
    if (next.at >= 0 && !first.closing && next.closing && sameName(first.name, next.name))
        next = findTag(rest, next.end);
    return next.at < 0 ? rest.size() : next.at;
}

} // namespace vorta::extrato::ofx
