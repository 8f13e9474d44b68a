// Reader of bank statements in OFX 1.x form (SGML, one tag per line, closing tags optional):
// turns the file into one TOFXItem per transaction plus the account values. A line that holds
// several elements (a file written without line breaks, SGML or XML) is read element by element,
// as its one-tag-per-line form would be. The file must be one statement document: content after
// </OFX>, a transaction opened inside another and a FITID repeated within a statement are errors.
// Exports vorta::extrato::TOFXItem and vorta::extrato::TKZOFXReader.
#pragma once

#include <QByteArrayView>
#include <QDate>
#include <QObject>
#include <QString>

#include <functional>
#include <vector>

namespace vorta::extrato {

struct TOFXItem {
    QString MovType;  // TRNTYPE as written (DEBIT, CREDIT, OTHER, CHECK, ...)
    QDate MovDate;    // DTPOSTED; a null date when the transaction had no date line
    double Value = 0; // TRNAMT with its sign
    QString ID;       // FITID
    QString Document; // CHECKNUM, or REFNUM when that follows
    QString Desc;     // MEMO
    // Value in whole cents; ValueExact is false when the file gave a finer fraction.
    qint64 ValueCents = 0;
    bool ValueExact = true;
    qint64 Line = 0;       // line of the file that opened the transaction
    bool HasValue = false; // a TRNAMT was read
};

// The reader's items, in blocks that never move once filled, so that a pointer handed out stays
// valid and a large file costs no reallocation. Past the first few thousand items the blocks are
// large and asked of the system as huge pages: a big statement then takes far fewer page faults.
class TOFXItemList {
public:
    TOFXItemList() = default;
    TOFXItemList(const TOFXItemList&) = delete;
    TOFXItemList& operator=(const TOFXItemList&) = delete;
    ~TOFXItemList() { clear(); }

    TOFXItem& append();
    qsizetype size() const { return size_; }
    const TOFXItem& operator[](qsizetype i) const;
    void clear();

private:
    struct Block {
        TOFXItem* items = nullptr;
        qsizetype used = 0;
        qsizetype capacity = 0;
        bool huge = false;
    };
    static constexpr qsizetype kSmallBlock = 512;
    static constexpr qsizetype kSmallBlocks = 32;
    static constexpr qsizetype kHugeBytes = qsizetype(2) << 20;
    static constexpr qsizetype kHugeBlock = kHugeBytes / static_cast<qsizetype>(sizeof(TOFXItem));
    std::vector<Block> blocks_;
    qsizetype size_ = 0;
};

class TKZOFXReader : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString OFXFile READ OFXFile WRITE setOFXFile)

public:
    explicit TKZOFXReader(QObject* AOwner = nullptr);
    ~TKZOFXReader() override;

    qint32 BankID = 0;
    QString AccountID;
    QString AccountType;
    QString FormatLing;
    double InitialBalance = 0;
    double FinalBalance = 0;
    // The balances in whole cents, exact while every amount they come from was.
    qint64 InitialBalanceCents = 0;
    bool InitialBalanceExact = true;
    qint64 FinalBalanceCents = 0;
    bool FinalBalanceExact = true;

    // A closing balance block (<LEDGERBAL> or <AVAILBAL>) as the statement states it: BALAMT in
    // whole cents and DTASOF. Known is false when the file has no such block or its amount does
    // not read as cents (a balance is only told, never a reason to refuse the file).
    struct StatedBalance {
        bool Known = false;
        qint64 Cents = 0;
        QDate AsOf;
    };
    StatedBalance LedgerBalance;
    StatedBalance AvailBalance;

    // Whether the last Process met the closing </OFX> (a file cut short does not), and how many
    // lines it read.
    bool Complete = false;
    qint64 LineCount = 0;
    // The character set the bytes use ("windows-1252", "utf-8" or "utf-16"), whether any character
    // is not ASCII, and the CHARSET line of the header as written.
    QString FileCharset;
    bool NonAscii = false;
    QString HeaderCharset;

    QString OFXFile() const { return FOFXFile; }
    void setOFXFile(const QString& file) { FOFXFile = file; }

    // Reads OFXFile. Formato is the account mask ("" for none), PosFinalMemo the fixed end column
    // of the memo (0 for none). False when the file does not exist or has no <OFX> line; a file
    // that cannot be read, a value that does not convert, a file that ends inside a transaction,
    // one that is not a single statement document or an unusable mask raise ReaderError, keeping
    // the items read so far.
    bool Process(const QString& Formato, int PosFinalMemo);
    // The same over a file's content already in memory.
    bool ProcessContent(QByteArrayView content, const QString& Formato, int PosFinalMemo);

    // When set, each transaction is handed here as soon as it is read and not kept (Count() stays 0),
    // so that a caller that only passes them on never holds them all.
    std::function<void(const TOFXItem&)> EachItem;

    qsizetype Count() const { return FListItems.size(); }
    // Borrowed; valid until the next Process or the reader's end. ReaderError outside 0..Count-1.
    const TOFXItem* Get(qsizetype iIndex) const;

    // 1-based position of the nOcorr-th (overlapping) occurrence of iString in fString; 0 if none.
    static int StrPos(const QString& iString, const QString& fString, int nOcorr);
    // When fFormato names UTF, undoes UTF-8 text that was read as Windows-1252; otherwise, or
    // when the text was not such, returns fString unchanged.
    static QString FormataString(const QString& fFormato, const QString& fString);

private:
    friend class OfxParser;

    QString FOFXFile;
    TOFXItemList FListItems;
};

} // namespace vorta::extrato
