// JSON and text renderings of the readers' results (see readerjson.h). Written by hand so that
// keys keep their order and amounts print as exact decimals.
#include "tools/extrato/readerjson.h"

#include "tools/json.h"

#include <QStringList>

#include <algorithm>

namespace vorta::extrato::tool {

namespace {

// Renders reader results as JSON with a fixed key order, or as aligned text listings. The small
// append functions write straight into a byte array, which spares a QString per field, and fall
// back on the slower text functions for unusual values. appendDocument lays out a complete object
// with its array; OfxJson and ArquivoJson produce the same layout while items are still arriving,
// so a change to its separators or indentation has to be made in all three. A flush function,
// where given, takes the gathered bytes and is expected to empty the array.
QString jsonString(const QString& s) {
    return QString::fromUtf8(tools::json::string(s));
}

// An invalid date becomes a bare null, without quotes.
QString jsonDate(const QDate& d) {
    return d.isValid() ? jsonString(d.toString(Qt::ISODate)) : QStringLiteral("null");
}

// A value that is whole prints as an integer, 237 and not 237.0; another takes its shortest text.
// appendNumber must give the same.
QString number(const Decimal& d) {
    if (const auto whole = d.scaled(0)) return QString::number(*whole);
    return shortestText(d.value);
}

// An amount as toText gives it, without building a QString for the common exact case.
void appendAmount(QByteArray& out, const Amount& a) {
    // Without exact cents there are no digits to print from, so toText decides the form.
    if (!a.exact) {
        out += a.toText().toLatin1();
        return;
    }
    const bool negative = a.cents < 0;
    // Negating in unsigned arithmetic is defined even for the lowest 64-bit value, whose positive
    // counterpart does not fit a signed one.
    const quint64 magnitude = negative ? 0 - static_cast<quint64>(a.cents) : static_cast<quint64>(a.cents);
    char buf[32];
    // Digits are put down backwards and copied out in reverse. For -1234 cents, magnitude is 1234,
    // cents 34 and units 12; buf becomes "43.21-" and the output -12.34. The longest amount takes
    // 21 characters, well within buf.
    int n = 0;
    quint64 units = magnitude / 100;
    const auto cents = static_cast<unsigned>(magnitude % 100);
    buf[n++] = static_cast<char>('0' + cents % 10);
    buf[n++] = static_cast<char>('0' + cents / 10);
    buf[n++] = '.';
    // Runs at least once, so 5 cents print as 0.05 with a zero before the point.
    do {
        buf[n++] = static_cast<char>('0' + units % 10);
        units /= 10;
    } while (units);
    if (negative) buf[n++] = '-';
    for (int k = n - 1; k >= 0; --k)
        out += buf[k];
}

// Fills the buffer from its end, so the digits come out in order without a second pass: for 307 it
// puts down 7, 0 and 3 and appends the last three bytes. Zero still gives one digit, and the
// longest value, 19 digits and a sign, fits in 24.
void appendInteger(QByteArray& out, qint64 v) {
    char buf[24];
    int n = sizeof buf;
    quint64 m = v < 0 ? 0 - static_cast<quint64>(v) : static_cast<quint64>(v);
    do {
        buf[--n] = static_cast<char>('0' + m % 10);
        m /= 10;
    } while (m);
    if (v < 0) buf[--n] = '-';
    out.append(buf + n, qsizetype(sizeof buf) - n);
}

// A number field as number() gives it.
void appendNumber(QByteArray& out, const Decimal& d) {
    // Has to choose as number() does, so that listing and JSON show the same value.
    if (const auto whole = d.scaled(0))
        appendInteger(out, *whole);
    else
        out += shortestText(d.value).toLatin1();
}

void appendDate(QByteArray& out, const QDate& d) {
    // The fixed buffer below has room for a four-digit year. Other years, and invalid dates, which
    // become null, go through jsonDate.
    if (!d.isValid() || d.year() < 1000 || d.year() > 9999) {
        out += jsonDate(d).toUtf8();
        return;
    }
    int y = 0, m = 0, dd = 0;
    d.getDate(&y, &m, &dd);
    // Ten characters of date between two quotes, with no terminating zero, hence the explicit
    // length of 12. For 2024 the year digits are 2024/1000 = 2, 20%10 = 0, 202%10 = 2 and 2024%10
    // = 4.
    const char buf[12] = {'"',
                          char('0' + y / 1000),
                          char('0' + y / 100 % 10),
                          char('0' + y / 10 % 10),
                          char('0' + y % 10),
                          '-',
                          char('0' + m / 10),
                          char('0' + m % 10),
                          '-',
                          char('0' + dd / 10),
                          char('0' + dd % 10),
                          '"'};
    out.append(buf, 12);
}

// Keys of a one-line object, in the order given.
void appendKey(QByteArray& out, const char* key, bool first) {
    // The key is written without escaping, so it has to be a plain literal. first must be true for
    // the first key alone, or the object would open with a comma.
    if (!first) out += ", ";
    out += '"';
    out += key;
    out += "\": ";
}

// The top object: one member per line, then its array one element per line, each element handed
// to flush (when given) once a megabyte has gathered.
template <typename Each>
void appendDocument(QByteArray& out, const QStringList& members, const char* arrayKey, qsizetype count,
                    const Each& element, const Escoamento& flush) {
    // The members can each end in a comma because the array follows them in any case.
    out += "{\n";
    for (const QString& m : members)
        out += "  " + m.toUtf8() + ",\n";
    out += "  \"";
    out += arrayKey;
    out += "\": [";
    for (qsizetype i = 0; i < count; ++i) {
        out += i == 0 ? "\n    " : ",\n    ";
        element(i);
        // Checked after a whole element, so a piece may exceed 1048576 bytes by part of an
        // element. If flush did not empty out, it would be called again after each further
        // element.
        if (flush && out.size() >= (1 << 20)) flush(out);
    }
    // Without elements the bracket closes on the same line, giving []. OfxJson::fim relies on that
    // ending.
    if (count > 0) out += "\n  ";
    out += "]\n}\n";
    // Hands on the rest, however small, closing brackets included.
    if (flush) flush(out);
}

// Only the key is escaped; jsonValue has to be finished JSON already, quotes included where it is
// a string.
QString member(const char* key, const QString& jsonValue) {
    return jsonString(QLatin1String(key)) + QLatin1String(": ") + jsonValue;
}

QString textDate(const QDate& d) {
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QStringLiteral("-");
}

// Columns of the listings; width > 0 aligns right, < 0 left.
QString cell(const QString& s, int width) {
    // A text longer than its column is kept whole and pushes the rest of the line to the right;
    // nothing is cut. A width of -8 pads to 8 on the right side.
    return width > 0 ? s.rightJustified(width, QLatin1Char(' ')) : s.leftJustified(-width, QLatin1Char(' '));
}

} // namespace

namespace {

// The order of this list is the order in the output. Balances go in as bare numbers, while texts
// pass through jsonString.
QStringList ofxMembers(const TKZOFXReader& reader, bool ok) {
    return {
        member("bankId", QString::number(reader.BankID)),
        member("accountId", jsonString(reader.AccountID)),
        member("accountType", jsonString(reader.AccountType)),
        member("formatLing", jsonString(reader.FormatLing)),
        member("charset", jsonString(reader.FileCharset)),
        member(
            "initialBalance",
            Amount{reader.InitialBalance, reader.InitialBalanceCents, reader.InitialBalanceExact}.toText()),
        member("finalBalance",
               Amount{reader.FinalBalance, reader.FinalBalanceCents, reader.FinalBalanceExact}.toText()),
        member("ok", ok ? QStringLiteral("true") : QStringLiteral("false")),
    };
}

// flush is a pointer so that OfxJson::item can pass null: the items it gathers must not leave
// before the members that precede them.
void appendOfxItem(QByteArray& out, const TOFXItem& it, const Escoamento* flush) {
    out += '{';
    appendKey(out, "movType", true);
    tools::json::appendString(out, it.MovType);
    appendKey(out, "movDate", false);
    appendDate(out, it.MovDate);
    appendKey(out, "value", false);
    appendAmount(out, Amount{it.Value, it.ValueCents, it.ValueExact});
    appendKey(out, "id", false);
    tools::json::appendString(out, it.ID);
    appendKey(out, "document", false);
    tools::json::appendString(out, it.Document);
    appendKey(out, "desc", false);
    // The description alone is given flush, so a very long one can be passed on in pieces.
    tools::json::appendString(out, it.Desc, flush);
    out += '}';
}

} // namespace

// For a reader that has kept its items: they are fetched by index as the array is written, so the
// reader must stay unchanged until this returns.
void ofxJson(const TKZOFXReader& reader, bool ok, QByteArray& out, const Escoamento& flush) {
    appendDocument(
        out, ofxMembers(reader, ok), "items", reader.Count(),
        [&](qsizetype i) { appendOfxItem(out, *reader.Get(i), &flush); }, flush);
}

void OfxJson::item(const TOFXItem& it) {
    // The same separators as in appendDocument. The first one also supplies the line break after
    // the "[" that fim leaves at the end of out.
    items_ += count_ == 0 ? "\n    " : ",\n    ";
    ++count_;
    appendOfxItem(items_, it, nullptr);
}

void OfxJson::fim(const TKZOFXReader& reader, bool ok, QByteArray& out, const Escoamento& flush) {
    // Writes the members and an empty array, and passes no flush even if there is one, because the
    // ending may still have to be cut off out.
    appendDocument(out, ofxMembers(reader, ok), "items", 0, [](qsizetype) {}, {});
    // The members close the document when there is no item; otherwise the items go in before "]".
    if (count_ == 0) {
        if (flush) flush(out);
        return;
    }
    // sizeof counts the terminating zero, so 5 - 1 = 4 characters go, and out then ends in "[".
    out.chop(qsizetype(sizeof("]\n}\n")) - 1);
    if (flush) {
        // The head has to go before the items. Flushing items_ on its own avoids copying it into
        // out, which would hold a large statement twice.
        flush(out);
        flush(items_);
    } else {
        out += items_;
    }
    // Frees the memory before the end is written. count_ keeps its value, so one OfxJson serves
    // one document.
    items_ = QByteArray();
    out += "\n  ]\n}\n";
    if (flush) flush(out);
}

// The head is written with the first record, so extrato must have its charset, balance and totals
// filled in by then; later calls do not look at it again.
void ArquivoJson::registro(const ExtratoArquivo& extrato, const MovimentoArquivo& m) {
    if (registros_ == 0) {
        out_ += "{\n";
        for (const QString& mb :
             {member("layout", jsonString(extrato.layout)), member("charset", jsonString(extrato.charset)),
              member("openingBalance", extrato.saldoInicial.toText()),
              member("totalDebits", extrato.totalDebitos.toText()),
              member("totalCredits", extrato.totalCreditos.toText())})
            out_ += "  " + mb.toUtf8() + ",\n";
        out_ += "  \"records\": [";
    }
    out_ += registros_ == 0 ? "\n    " : ",\n    ";
    // Counted once the separator is chosen. fim also uses it to tell whether the head has been
    // written.
    ++registros_;
    out_ += '{';
    appendKey(out_, "line", true);
    appendInteger(out_, m.linha);
    appendKey(out_, "bank", false);
    appendNumber(out_, m.banco);
    appendKey(out_, "agency", false);
    appendNumber(out_, m.agencia);
    appendKey(out_, "agencyDigit", false);
    tools::json::appendString(out_, m.digitoAgencia);
    appendKey(out_, "account", false);
    appendNumber(out_, m.conta);
    appendKey(out_, "accountDigit", false);
    tools::json::appendString(out_, m.digitoConta);
    // Without a category the key is left out, not set to null.
    if (m.categoria) {
        appendKey(out_, "category", false);
        appendNumber(out_, *m.categoria);
    }
    appendKey(out_, "date", false);
    appendDate(out_, m.data);
    appendKey(out_, "amount", false);
    appendAmount(out_, m.valor);
    appendKey(out_, "direction", false);
    tools::json::appendString(out_, m.tipo);
    appendKey(out_, "history", false);
    tools::json::appendString(out_, m.historico);
    appendKey(out_, "document", false);
    tools::json::appendString(out_, m.documento);
    out_ += '}';
    // The same limit as in appendDocument. Without a flush_ everything stays in out_.
    if (flush_ && out_.size() >= (1 << 20)) flush_(out_);
}

void ArquivoJson::fim(const ExtratoArquivo& extrato) {
    // No record came, so the head is missing too and the whole document is written here, with the
    // same members in the same order as in registro.
    if (registros_ == 0) {
        QStringList members = {member("layout", jsonString(extrato.layout)),
                               member("charset", jsonString(extrato.charset)),
                               member("openingBalance", extrato.saldoInicial.toText()),
                               member("totalDebits", extrato.totalDebitos.toText()),
                               member("totalCredits", extrato.totalCreditos.toText())};
        appendDocument(
            out_, members, "records", 0, [](qsizetype) {}, flush_);
        return;
    }
    out_ += "\n  ]\n}\n";
    if (flush_) flush_(out_);
}

// Sends the stored movements through the same writer as records handed on one by one, so both ways
// give the same bytes.
void arquivoJson(const ExtratoArquivo& extrato, QByteArray& out, const Escoamento& flush) {
    ArquivoJson json(out, flush);
    for (const MovimentoArquivo& m : extrato.movimentos)
        json.registro(extrato, m);
    json.fim(extrato);
}

// Needs a reader that has kept its items, as they are fetched by index. An ok of false changes the
// first line, and the rest is printed all the same.
QByteArray ofxText(const TKZOFXReader& reader, bool ok) {
    const auto amount = [](double v, qint64 cents, bool exact) { return Amount{v, cents, exact}.toText(); };
    QString out;
    out += QStringLiteral("OFX encontrado: ") + (ok ? QStringLiteral("sim") : QStringLiteral("não")) +
           QLatin1Char('\n');
    out += QStringLiteral("Banco: ") + QString::number(reader.BankID) + QLatin1Char('\n');
    out += QStringLiteral("Conta: ") + reader.AccountID + QStringLiteral("   Tipo: ") + reader.AccountType +
           QLatin1Char('\n');
    out += QStringLiteral("Codificação: ") + reader.FormatLing + QStringLiteral("   Caracteres: ") +
           reader.FileCharset + QLatin1Char('\n');
    out += QStringLiteral("Saldo inicial: ") +
           amount(reader.InitialBalance, reader.InitialBalanceCents, reader.InitialBalanceExact) +
           QStringLiteral("   Saldo final: ") +
           amount(reader.FinalBalance, reader.FinalBalanceCents, reader.FinalBalanceExact) +
           QLatin1Char('\n');
    out += QStringLiteral("Transações: ") + QString::number(reader.Count()) + QLatin1Char('\n');
    for (qsizetype i = 0; i < reader.Count(); ++i) {
        const TOFXItem& it = *reader.Get(i);
        // Numbers and amounts align right, texts left. The description comes last and unpadded,
        // since its length is open and nothing after it could be pushed out of place.
        const QStringList cells = {cell(QString::number(it.Line), 6),
                                   cell(it.MovType, -8),
                                   cell(textDate(it.MovDate), -10),
                                   cell(amount(it.Value, it.ValueCents, it.ValueExact), 14),
                                   cell(it.ID, -16),
                                   cell(it.Document, -10),
                                   it.Desc};
        out += cells.join(QLatin1String("  ")) + QLatin1Char('\n');
    }
    return out.toUtf8();
}

QByteArray arquivoText(const ExtratoArquivo& extrato) {
    QString out;
    out += QStringLiteral("Layout: ") + extrato.layout + QStringLiteral("   Caracteres: ") + extrato.charset +
           QLatin1Char('\n');
    out += QStringLiteral("Saldo inicial: ") + extrato.saldoInicial.toText() +
           QStringLiteral("   Débitos: ") + extrato.totalDebitos.toText() + QStringLiteral("   Créditos: ") +
           extrato.totalCreditos.toText() + QLatin1Char('\n');
    out += QStringLiteral("Movimentos: ") + QString::number(extrato.movimentos.size()) + QLatin1Char('\n');
    for (const MovimentoArquivo& m : extrato.movimentos) {
        // The check digit is joined after padding, so the hyphens line up: agency 1234 with digit
        // 5 gives " 1234-5". The direction follows its amount in the same way.
        const QStringList cells = {cell(QString::number(m.linha), 6),
                                   cell(number(m.banco), 3),
                                   cell(number(m.agencia), 5) + QLatin1Char('-') + m.digitoAgencia,
                                   cell(number(m.conta), 12) + QLatin1Char('-') + m.digitoConta,
                                   textDate(m.data),
                                   cell(m.valor.toText(), 14) + QLatin1Char(' ') + m.tipo,
                                   m.historico,
                                   m.documento};
        out += cells.join(QLatin1String("  ")) + QLatin1Char('\n');
    }
    return out.toUtf8();
}

} // namespace vorta::extrato::tool
