// JSON and text renderings of the readers' results (see readerjson.h). Written by hand so that
// keys keep their order and amounts print as exact decimals.
#include "tools/extrato/readerjson.h"

#include <QStringList>

namespace vorta::extrato::tool {

namespace {

QString jsonString(const QString& s) {
    QString r;
    r.reserve(s.size() + 2);
    r += QLatin1Char('"');
    for (QChar ch : s) {
        const char16_t u = ch.unicode();
        switch (u) {
        case '"':
            r += QLatin1String("\\\"");
            break;
        case '\\':
            r += QLatin1String("\\\\");
            break;
        case '\n':
            r += QLatin1String("\\n");
            break;
        case '\r':
            r += QLatin1String("\\r");
            break;
        case '\t':
            r += QLatin1String("\\t");
            break;
        default:
            if (u < 0x20 || u == 0x7F)
                r += QStringLiteral("\\u%1").arg(static_cast<int>(u), 4, 16, QLatin1Char('0'));
            else
                r += ch;
        }
    }
    r += QLatin1Char('"');
    return r;
}

QString jsonDate(const QDate& d) {
    return d.isValid() ? jsonString(d.toString(Qt::ISODate)) : QStringLiteral("null");
}

QString number(const Decimal& d) {
    if (const auto whole = d.scaled(0)) return QString::number(*whole);
    return shortestText(d.value);
}

// An object written on one line, keys in the order given.
class Object {
public:
    Object& add(const char* key, const QString& jsonValue) {
        if (!text_.isEmpty()) text_ += QLatin1String(", ");
        text_ += jsonString(QLatin1String(key)) + QLatin1String(": ") + jsonValue;
        return *this;
    }
    QString line() const { return QLatin1Char('{') + text_ + QLatin1Char('}'); }

private:
    QString text_;
};

// The top object spreads one key per line, its array one element per line.
QByteArray document(const QStringList& members, const char* arrayKey, const QStringList& elements) {
    QString out = QStringLiteral("{\n");
    for (const QString& m : members)
        out += QLatin1String("  ") + m + QLatin1String(",\n");
    out += QLatin1String("  ") + jsonString(QLatin1String(arrayKey)) + QLatin1String(": [");
    if (!elements.isEmpty())
        out += QLatin1String("\n    ") + elements.join(QLatin1String(",\n    ")) + QLatin1String("\n  ");
    out += QLatin1String("]\n}\n");
    return out.toUtf8();
}

QString member(const char* key, const QString& jsonValue) {
    return jsonString(QLatin1String(key)) + QLatin1String(": ") + jsonValue;
}

QString textDate(const QDate& d) {
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QStringLiteral("-");
}

// Columns of the listings; width > 0 aligns right, < 0 left.
QString cell(const QString& s, int width) {
    return width > 0 ? s.rightJustified(width, QLatin1Char(' ')) : s.leftJustified(-width, QLatin1Char(' '));
}

} // namespace

QByteArray ofxJson(const TKZOFXReader& reader, bool ok) {
    const QStringList members = {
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
    QStringList items;
    for (qsizetype i = 0; i < reader.Count(); ++i) {
        const TOFXItem& it = *reader.Get(i);
        items << Object()
                     .add("movType", jsonString(it.MovType))
                     .add("movDate", jsonDate(it.MovDate))
                     .add("value", Amount{it.Value, it.ValueCents, it.ValueExact}.toText())
                     .add("id", jsonString(it.ID))
                     .add("document", jsonString(it.Document))
                     .add("desc", jsonString(it.Desc))
                     .line();
    }
    return document(members, "items", items);
}

QByteArray arquivoJson(const ExtratoArquivo& extrato) {
    const QStringList members = {
        member("layout", jsonString(extrato.layout)),
        member("charset", jsonString(extrato.charset)),
        member("openingBalance", extrato.saldoInicial.toText()),
        member("totalDebits", extrato.totalDebitos.toText()),
        member("totalCredits", extrato.totalCreditos.toText()),
    };
    QStringList records;
    for (const MovimentoArquivo& m : extrato.movimentos) {
        Object o;
        o.add("line", QString::number(m.linha))
            .add("bank", number(m.banco))
            .add("agency", number(m.agencia))
            .add("agencyDigit", jsonString(m.digitoAgencia))
            .add("account", number(m.conta))
            .add("accountDigit", jsonString(m.digitoConta));
        if (m.categoria) o.add("category", number(*m.categoria));
        o.add("date", jsonDate(m.data))
            .add("amount", m.valor.toText())
            .add("direction", jsonString(m.tipo))
            .add("history", jsonString(m.historico))
            .add("document", jsonString(m.documento));
        records << o.line();
    }
    return document(members, "records", records);
}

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
