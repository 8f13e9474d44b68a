// OFX statement reader (see kzofxreader.h). The file is walked line by line in one pass; values
// are cut from the bytes and only they are turned into QStrings.
#include "extrato/ofx/kzofxreader.h"

#include "extrato/ofx/decimaltext.h"
#include "extrato/ofx/ofxsource.h"
#include "extrato/ofx/ofxtags.h"
#include "extrato/ofx/readererror.h"
#include "extrato/ofx/textutil.h"
#include "extrato/ofx/windows1252.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <cstdlib>
#include <limits>
#include <new>
#include <vector>

#include <sys/mman.h>

namespace vorta::extrato {

using namespace ofx;

namespace {

constexpr qint64 kRestOfLine = std::numeric_limits<qint64>::max() / 4;
constexpr int kFreeOrderLines = 8;

QString latin(std::string_view s) {
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace

// One run of Process over a file's lines.
class OfxParser {
public:
    OfxParser(TKZOFXReader& reader, OfxSource& source, const QString& mask, int posFinalMemo)
        : r_(reader), source_(source), utf8_(source.utf8()), mask_(mask), posFinalMemo_(posFinalMemo) {
        if (!mask_.isEmpty()) {
            maskC_ = TKZOFXReader::StrPos(QStringLiteral("C"), mask_, 1);
            maskD_ = TKZOFXReader::StrPos(QStringLiteral("D"), mask_, 1);
            if (maskC_ == 0 || (maskD_ > 0 && maskD_ < maskC_))
                throw ReaderError(
                    QStringLiteral("Formato de conta OFX \"%1\" inválido: marque com C onde começa "
                                   "o número da conta e, se houver, com D o dígito, depois dele.")
                        .arg(mask_));
        }
    }

    bool run() {
        while (fetch()) {
            if (containsNoCase(line_, "ENCODING")) {
                const QString s = lineText();
                r_.FormatLing = s.mid(s.indexOf(QLatin1String("ENCODING")) + 9);
            }
            if (!inOfx_ && line_.startsWith("CHARSET:")) r_.HeaderCharset = text(line_.sliced(8)).trimmed();
            if (!inOfx_ || closed_) continue;
            if (has(BankId)) {
                const auto v = parseInteger(cutOrBracket(BankId));
                r_.BankID = (v && *v >= std::numeric_limits<qint32>::min() &&
                             *v <= std::numeric_limits<qint32>::max())
                                ? static_cast<qint32>(*v)
                                : 0;
            }
            if (has(AcctId)) accountId();
            if (has(AcctType)) r_.AccountType = text(cutOrBracket(AcctType));
            if (has(Ledger)) setFinalBalance(amount(cutOrBracket(Ledger)));
            if (r_.BankID == 21)
                freeOrder();
            else if (has(StmtTrn))
                fixedOrder();
        }
        r_.Complete = closed_;
        r_.LineCount = lineNumber_;
        r_.FileCharset = charsetName(source_.charset());
        r_.NonAscii = source_.nonAscii();
        const Amount initial = finalBalance().plus(sum_);
        r_.InitialBalance = initial.value;
        r_.InitialBalanceCents = initial.cents;
        r_.InitialBalanceExact = initial.exact;
        return inOfx_;
    }

private:
    // The next line; a line that holds several elements is handed out one element at a time, each
    // under the number of the line it sits on.
    bool fetch() {
        if (rest_.isEmpty()) {
            QByteArrayView line;
            TagSet tags = 0;
            if (!source_.next(line, tags)) return false;
            ++lineNumber_;
            if (!holdsSeveralElements(line)) {
                line_ = line;
                tags_ = tags;
                follow();
                return true;
            }
            rest_ = line;
        }
        // The blanks between elements are no part of any value.
        const qsizetype end = elementEnd(rest_, !inOfx_);
        qsizetype start = 0;
        while (start < end && isBlankText(rest_.sliced(start, 1)))
            ++start;
        qsizetype last = end;
        while (last > start && isBlankText(rest_.sliced(last - 1, 1)))
            --last;
        line_ = rest_.sliced(start, last - start);
        rest_ = isBlankText(rest_.sliced(end)) ? QByteArrayView() : rest_.sliced(end);
        const char* p = line_.data();
        QByteArrayView whole;
        tags_ = 0;
        nextTaggedLine(p, line_.data() + line_.size(), true, whole, tags_);
        follow();
        return true;
    }

    // The balance blocks are followed on every line, whoever reads it (bank 21's reading takes the
    // ledger block's lines itself). BALAMT and DTASOF count inside their block only.
    void statedBalances() {
        if (has(LedgerBal)) balanceBlock_ = &r_.LedgerBalance;
        if (has(AvailBal)) balanceBlock_ = &r_.AvailBalance;
        if (balanceBlock_ && has(BalAmt)) {
            const auto d = parseDecimal(trimmedBytes(cutOrBracket(BalAmt)), ".,");
            const Amount a = d ? Amount::fromUnits(*d) : Amount{};
            balanceBlock_->Known = d && a.exact && withinItemLimit(a);
            balanceBlock_->Cents = balanceBlock_->Known ? a.cents : 0;
        }
        if (balanceBlock_ && has(DtAsOf)) {
            const QByteArrayView v = trimmedBytes(cutOrBracket(DtAsOf));
            const auto part = [&](qsizetype from, qsizetype n) {
                return v.size() >= from + n ? parseInteger(v.sliced(from, n)).value_or(0) : 0;
            };
            balanceBlock_->AsOf = makeDate(part(0, 4), part(4, 2), part(6, 2));
        }
        if (hasEnd(LedgerBal) || hasEnd(AvailBal) || has(StmtRs) || has(CcStmtRs)) balanceBlock_ = nullptr;
    }

    // The structure around the values: one document, its statements and their transactions.
    void follow() {
        if (!inOfx_) {
            if (!has(Ofx)) return;
            inOfx_ = true;
        }
        if (closed_) {
            if (!isBlankText(line_))
                throw ReaderError(
                    QStringLiteral("há conteúdo depois do fim do documento (</OFX>, na linha %1); o arquivo "
                                   "deve conter um só extrato.")
                        .arg(closedLine_),
                    lineNumber_);
            return;
        }
        if (has(StmtRs) || has(CcStmtRs)) fitIds_.clear();
        // Files that never close their transactions are read as before; a transaction inside
        // another is refused, whether it starts among the lines the outer one reads or is found
        // when the outer one closes after it.
        if (has(StmtTrn)) {
            if (inTransaction_) throw nestedTransaction(lineNumber_, trnLine_);
            if (openTransactions_++ > 0) outerLine_ = trnLine_;
            trnLine_ = lineNumber_;
            trnEnded_ = false;
        }
        if (hasEnd(StmtTrn)) {
            if (openTransactions_ >= 2) throw nestedTransaction(trnLine_, outerLine_);
            openTransactions_ = 0;
            trnEnded_ = true;
        }
        statedBalances();
        if (hasEnd(Ofx)) {
            closed_ = true;
            closedLine_ = lineNumber_;
            openTransactions_ = 0;
            const qsizetype at = indexNoCase(line_, closeTag(Ofx));
            const QByteArrayView after = line_.sliced(at + static_cast<qsizetype>(closeTag(Ofx).size()));
            if (!isBlankText(after))
                throw ReaderError(
                    QStringLiteral("há conteúdo depois do fim do documento (</OFX>) nesta linha; o arquivo "
                                   "deve conter um só extrato."),
                    lineNumber_);
        }
    }

    static ReaderError nestedTransaction(qint64 inner, qint64 outer) {
        return ReaderError(
            QStringLiteral("uma transação (<STMTTRN>) começa dentro da transação aberta na linha %1.")
                .arg(outer),
            inner);
    }

    // Reading past the last line inside a transaction or a balance block. Once the transaction's
    // closing tag has been read, nothing more is read for it: the lines after belong to the next.
    enum class Block { Transaction, Balance };
    void need(qint64 opened, Block block = Block::Transaction) {
        if (block == Block::Transaction && trnEnded_) return;
        if (fetch()) return;
        throw ReaderError(
            block == Block::Transaction
                ? QStringLiteral("o arquivo termina antes do fim da transação aberta nesta linha.")
                : QStringLiteral("o arquivo termina antes do fim do saldo aberto nesta linha."),
            opened);
    }

    bool has(Tag t) const { return hasOpen(tags_, t); }
    bool hasEnd(Tag t) const { return hasClose(tags_, t); }

    QString text(QByteArrayView bytes) const {
        return utf8_ ? QString::fromUtf8(bytes) : decodeWindows1252(bytes);
    }
    QString lineText() const { return text(line_); }
    QByteArrayView encodeToScratch(const QString& s) {
        if (utf8_) {
            scratch_ = s.toUtf8();
        } else {
            scratch_.clear();
            encodeWindows1252(s, scratch_);
        }
        return scratch_;
    }

    // The text between the opening and the closing tag. Positions come from a search that minds
    // letter case; when that misses, the 1-based character arithmetic is followed as it falls.
    QByteArrayView tagCut(Tag t) {
        const std::string_view open = openTag(t);
        const std::string_view close = closeTag(t);
        const qsizetype o = line_.indexOf(QByteArrayView(open.data(), open.size()));
        const qsizetype c = line_.indexOf(QByteArrayView(close.data(), close.size()));
        if (o >= 0 && c >= 0) {
            const qsizetype start = o + static_cast<qsizetype>(open.size());
            return c > start ? line_.sliced(start, c - start) : QByteArrayView();
        }
        const QString s = lineText();
        const auto len = static_cast<qint64>(open.size());
        const qint64 po = s.indexOf(latin(open)) + 1;
        const qint64 pc = s.indexOf(latin(close)) + 1;
        return encodeToScratch(copyText(s, po + len, pc - po - len));
    }

    // Everything after the first '>' of the trimmed line.
    QByteArrayView bracketValue() const {
        const QByteArrayView t = trimmedBytes(line_);
        const qsizetype gt = t.indexOf('>');
        return gt >= 0 ? t.sliced(gt + 1) : QByteArrayView();
    }

    QByteArrayView cutOrBracket(Tag t) { return hasEnd(t) ? tagCut(t) : bracketValue(); }

    Amount amount(QByteArrayView v) const {
        const auto d = parseDecimal(v, ".,");
        if (!d) throw ReaderError(QStringLiteral("\"%1\" não é um valor válido.").arg(text(v)), lineNumber_);
        return Amount::fromUnits(*d);
    }

    QDate date(QByteArrayView v) const {
        // Year, month and day take eight digits; a shorter date would take its day from the time.
        bool digits = v.size() >= 8;
        for (qsizetype i = 0; digits && i < 8; ++i)
            digits = v[i] >= '0' && v[i] <= '9';
        if (!digits)
            throw ReaderError(QStringLiteral("\"%1\" não é uma data válida.").arg(text(v)), lineNumber_);
        const auto part = [&](qsizetype from, qsizetype n) -> qint64 {
            if (from >= v.size()) return 0;
            return parseInteger(v.sliced(from, std::min(n, v.size() - from))).value_or(0);
        };
        const QDate d = makeDate(part(0, 4), part(4, 2), part(6, 2));
        if (!d.isValid())
            throw ReaderError(QStringLiteral("\"%1\" não é uma data válida.").arg(text(v)), lineNumber_);
        return d;
    }

    // Transaction types repeat; equal ones share one string.
    QString movType(QByteArrayView v) {
        for (const auto& [bytes, value] : movTypes_) {
            if (QByteArrayView(bytes) == v) return value;
        }
        QString value = text(v);
        if (movTypes_.size() < 16) movTypes_.emplace_back(v.toByteArray(), value);
        return value;
    }

    Amount finalBalance() const {
        return r_.FinalBalanceExact ? Amount::fromCents(r_.FinalBalanceCents)
                                    : Amount{r_.FinalBalance, r_.FinalBalanceCents, false};
    }
    void setFinalBalance(const Amount& a) {
        r_.FinalBalance = a.value;
        r_.FinalBalanceCents = a.cents;
        r_.FinalBalanceExact = a.exact;
    }

    void setValue(TOFXItem& item, QByteArrayView v) {
        const Amount a = amount(v);
        if (!withinItemLimit(a))
            throw ReaderError(
                QStringLiteral("\"%1\" excede o maior valor aceito (%2).").arg(text(v), kItemLimitText),
                lineNumber_);
        item.HasValue = true;
        item.Value = a.value;
        item.ValueCents = a.cents;
        item.ValueExact = a.exact;
        sum_ = sum_.plus(a.negated());
    }

    void setId(TOFXItem& item) {
        item.ID = idValue();
        if (item.ID.isEmpty()) return;
        // The same identifier twice in one statement is one movement sent twice. Kept as 64-bit
        // hashes with their lines: a large statement costs a few bytes per transaction.
        const quint64 key = qHash(QStringView(item.ID), 0x9E3779B97F4A7C15ULL);
        const auto at = fitIds_.constFind(key);
        if (at != fitIds_.constEnd())
            throw ReaderError(
                QStringLiteral("o identificador FITID \"%1\" se repete no extrato: já aparece na "
                               "linha %2.")
                    .arg(item.ID)
                    .arg(at.value()),
                lineNumber_);
        fitIds_.insert(key, lineNumber_);
    }

    QString idValue() {
        if (!hasEnd(FitId)) return text(bracketValue());
        QByteArrayView id = trimmedBytes(tagCut(FitId));
        if (id.startsWith('-')) {
            QByteArray spaced = id.toByteArray();
            spaced.replace('-', ' ');
            return text(trimmedBytes(spaced));
        }
        return text(id);
    }

    // The memo up to the column before posFinalMemo_, for banks that pad it with other data.
    QString memoToFixedEnd() const {
        const QString s = lineText();
        const qint64 p = s.indexOf(QLatin1String("<MEMO>")) + 1;
        return copyText(s, p + 6, posFinalMemo_ - 1 - (p + 6));
    }

    void accountId() {
        const QString s = lineText();
        const bool closed = hasEnd(AcctId);
        const qint64 p = s.indexOf(QLatin1String("<ACCTID>")) + 1;
        if (closed) {
            const qint64 pc = s.indexOf(QLatin1String("</ACCTID>")) + 1;
            r_.AccountID = copyText(s, p + 8, pc - p - 8);
        }
        if (mask_.isEmpty()) {
            if (!closed) r_.AccountID = copyText(s, p + 8, kRestOfLine);
            return;
        }
        // Without a closing tag the value is cut from the mask's C on; the rebuild below then
        // counts from there, so the mask applies once whichever way the line is written.
        qint64 shift = 0;
        if (!closed) {
            shift = maskC_ - 1;
            r_.AccountID = copyText(s, p + 8 + shift, kRestOfLine);
        }
        if (maskD_ > 0) {
            const QString id = r_.AccountID;
            r_.AccountID = copyText(id, maskC_ - shift, maskD_ - maskC_) + QLatin1Char('-') +
                           copyText(id, maskD_ - shift, kRestOfLine);
        }
    }

    // Every bank but 21: the children of <STMTTRN> on the following lines, in this order.
    // Marks the lines a transaction parser reads, for the check of a transaction inside another.
    struct InTransaction {
        explicit InTransaction(bool& flag) : flag_(flag) { flag_ = true; }
        ~InTransaction() { flag_ = false; }
        InTransaction(const InTransaction&) = delete;
        InTransaction& operator=(const InTransaction&) = delete;
        bool& flag_;
    };

    void fixedOrder() {
        const qint64 opened = lineNumber_;
        const InTransaction reading(inTransaction_);
        TOFXItem& item = newItem();
        item.Line = opened;
        need(opened);
        if (has(TrnType)) item.MovType = movType(cutOrBracket(TrnType));
        need(opened);
        if (has(DtPosted)) item.MovDate = date(cutOrBracket(DtPosted));
        need(opened);
        // The standard lets the other dates, and the identifier, come before the amount.
        bool idRead = false;
        while (!trnEnded_ && (has(DtUser) || has(DtAvail) || (!idRead && has(FitId) && !has(TrnAmt)))) {
            if (has(FitId)) {
                setId(item);
                idRead = true;
            }
            need(opened);
        }
        if (has(TrnAmt)) setValue(item, cutOrBracket(TrnAmt));
        need(opened);
        if (!idRead) {
            if (has(FitId)) setId(item);
            need(opened);
        }
        if (has(CheckNum)) {
            item.Document = text(cutOrBracket(CheckNum));
            need(opened);
        }
        if (has(RefNum)) {
            item.Document = text(cutOrBracket(RefNum));
            need(opened);
        }
        if (has(Name)) need(opened);
        if (has(PayeeId)) need(opened);
        if (has(Memo)) {
            if (hasEnd(Memo))
                item.Desc = text(tagCut(Memo));
            else if (posFinalMemo_ == 0)
                item.Desc = text(bracketValue());
            else
                item.Desc = memoToFixedEnd();
        }
        handOn(item);
    }

    TOFXItem& newItem() {
        if (!r_.EachItem) return r_.FListItems.append();
        next_ = TOFXItem();
        return next_;
    }
    void handOn(const TOFXItem& item) const {
        if (r_.EachItem) r_.EachItem(item);
    }

    // Text read as UTF-8 is right already: it is never repaired a second time.
    QString repaired(const QString& memo) const {
        return utf8_ ? memo : TKZOFXReader::FormataString(r_.FormatLing, memo);
    }

    // Bank 21 writes the children in any order, and its balance as <LEDGERBAL>.
    void freeOrder() {
        if (has(StmtTrn)) {
            const qint64 opened = lineNumber_;
            const InTransaction reading(inTransaction_);
            TOFXItem& item = newItem();
            item.Line = opened;
            for (int k = 0; k < kFreeOrderLines; ++k) {
                need(opened);
                // The line after a date of the user or of availability is read as well, and
                // examined: it is often the amount.
                while ((has(DtUser) || has(DtAvail)) && !trnEnded_)
                    need(opened);
                if (has(TrnType)) {
                    item.MovType = movType(cutOrBracket(TrnType));
                } else if (has(DtPosted)) {
                    item.MovDate = date(cutOrBracket(DtPosted));
                } else if (has(TrnAmt)) {
                    setValue(item, cutOrBracket(TrnAmt));
                } else if (has(FitId)) {
                    setId(item);
                } else if (has(RefNum)) {
                    item.Document = text(cutOrBracket(RefNum));
                } else if (has(CheckNum)) {
                    item.Document = text(cutOrBracket(CheckNum));
                    need(opened);
                } else if (has(Name) || has(PayeeId)) {
                    need(opened);
                } else if (has(Memo)) {
                    if (hasEnd(Memo))
                        item.Desc = repaired(text(tagCut(Memo)));
                    else if (posFinalMemo_ != 0)
                        item.Desc = repaired(memoToFixedEnd());
                    else
                        item.Desc = text(bracketValue());
                } else if (hasEnd(StmtTrn)) {
                    break;
                }
            }
            handOn(item);
        } else if (has(LedgerBal)) {
            const qint64 opened = lineNumber_;
            need(opened, Block::Balance);
            if (has(BalAmt)) setFinalBalance(amount(cutOrBracket(BalAmt)));
            need(opened, Block::Balance);
            if (has(DtAsOf)) need(opened, Block::Balance);
        }
    }

    TKZOFXReader& r_;
    OfxSource& source_;
    QByteArrayView rest_; // the elements of the current line not yet handed out
    bool inOfx_ = false;
    bool closed_ = false;
    qint64 closedLine_ = 0;
    bool inTransaction_ = false; // a transaction parser is reading its lines
    bool trnEnded_ = false;      // and has met its closing tag
    qint64 openTransactions_ = 0;
    qint64 trnLine_ = 0;
    qint64 outerLine_ = 0;
    QHash<quint64, qint64> fitIds_; // of the current statement, with their lines
    const bool utf8_;
    QString mask_;
    int maskC_ = 0;
    int maskD_ = 0;
    int posFinalMemo_;
    QByteArrayView line_;
    TagSet tags_ = 0;
    qint64 lineNumber_ = 0;
    Amount sum_;
    QByteArray scratch_;
    std::vector<std::pair<QByteArray, QString>> movTypes_;
    TOFXItem next_; // the transaction being read when they are handed on
    TKZOFXReader::StatedBalance* balanceBlock_ = nullptr; // the balance block being read
};

TOFXItem& TOFXItemList::append() {
    if (blocks_.empty() || blocks_.back().used == blocks_.back().capacity) {
        Block b;
        if (static_cast<qsizetype>(blocks_.size()) < kSmallBlocks) {
            b.capacity = kSmallBlock;
            b.items = static_cast<TOFXItem*>(::operator new(sizeof(TOFXItem) * kSmallBlock));
        } else {
            b.capacity = kHugeBlock;
            b.huge = true;
            void* raw = std::aligned_alloc(static_cast<size_t>(kHugeBytes), static_cast<size_t>(kHugeBytes));
            if (!raw) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
            madvise(raw, static_cast<size_t>(kHugeBytes), MADV_HUGEPAGE);
#endif
            b.items = static_cast<TOFXItem*>(raw);
        }
        blocks_.push_back(b);
    }
    Block& b = blocks_.back();
    auto* item = new (b.items + b.used) TOFXItem();
    ++b.used;
    ++size_;
    return *item;
}

const TOFXItem& TOFXItemList::operator[](qsizetype i) const {
    constexpr qsizetype small = kSmallBlock * kSmallBlocks;
    if (i < small) return blocks_[static_cast<size_t>(i / kSmallBlock)].items[i % kSmallBlock];
    i -= small;
    return blocks_[static_cast<size_t>(kSmallBlocks + i / kHugeBlock)].items[i % kHugeBlock];
}

void TOFXItemList::clear() {
    for (Block& b : blocks_) {
        for (qsizetype k = 0; k < b.used; ++k)
            b.items[k].~TOFXItem();
        if (b.huge)
            std::free(b.items);
        else
            ::operator delete(b.items);
    }
    blocks_.clear();
    size_ = 0;
}

TKZOFXReader::TKZOFXReader(QObject* AOwner) : QObject(AOwner) {}

TKZOFXReader::~TKZOFXReader() = default;

bool TKZOFXReader::Process(const QString& Formato, int PosFinalMemo) {
    LedgerBalance = {};
    AvailBalance = {};
    FListItems.clear();
    FileCharset.clear();
    HeaderCharset.clear();
    NonAscii = false;
    Complete = false;
    LineCount = 0;
    const QFileInfo info(FOFXFile);
    if (FOFXFile.isEmpty() || !info.exists() || info.isDir()) return false;
    // Devices and pipes could feed without end.
    if (!info.isFile()) throw ReaderError(QStringLiteral("\"%1\" não é um arquivo comum.").arg(FOFXFile));
    QFile file(FOFXFile);
    if (!file.open(QIODevice::ReadOnly))
        throw ReaderError(
            QStringLiteral("Não foi possível abrir o arquivo \"%1\": %2").arg(FOFXFile, file.errorString()));
    FormatLing.clear();
    OfxSource source(file, FOFXFile);
    OfxParser parser(*this, source, Formato, PosFinalMemo);
    return parser.run();
}

bool TKZOFXReader::ProcessContent(QByteArrayView content, const QString& Formato, int PosFinalMemo) {
    LedgerBalance = {};
    AvailBalance = {};
    FListItems.clear();
    FileCharset.clear();
    HeaderCharset.clear();
    NonAscii = false;
    Complete = false;
    LineCount = 0;
    FormatLing.clear();
    OfxSource source(content);
    OfxParser parser(*this, source, Formato, PosFinalMemo);
    return parser.run();
}

const TOFXItem* TKZOFXReader::Get(qsizetype iIndex) const {
    if (iIndex < 0 || iIndex >= Count())
        throw ReaderError(QStringLiteral("Índice da lista fora dos limites (%1).").arg(iIndex));
    return &FListItems[iIndex];
}

int TKZOFXReader::StrPos(const QString& iString, const QString& fString, int nOcorr) {
    if (iString.isEmpty() || nOcorr < 1) return 0;
    int found = 0;
    for (qsizetype at = fString.indexOf(iString); at >= 0; at = fString.indexOf(iString, at + 1)) {
        if (++found == nOcorr) return static_cast<int>(at + 1);
    }
    return 0;
}

QString TKZOFXReader::FormataString(const QString& fFormato, const QString& fString) {
    if (!fFormato.contains(QLatin1String("UTF"), Qt::CaseInsensitive)) return fString;
    QByteArray bytes;
    if (!encodeWindows1252(fString, bytes) || !isValidUtf8(bytes)) return fString;
    return QString::fromUtf8(bytes);
}

} // namespace vorta::extrato
