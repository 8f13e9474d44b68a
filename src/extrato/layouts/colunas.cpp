// Column conversions of the layout readers (see colunas.h).
#include "extrato/layouts/colunas.h"

#include "extrato/ofx/readererror.h"
#include "extrato/ofx/windows1252.h"

#include <array>
#include <optional>

namespace vorta::extrato::colunas {

namespace {

// Blanks before the digits are tolerated, anything else is not.
std::optional<int> parteData(QByteArrayView s) {
    qsizetype i = 0;
    while (i < s.size() && s[i] == ' ')
        ++i;
    // An empty or blank field gives no value rather than 0, so dataDe refuses it. " 7" gives 7,
    // but "7 " gives nothing, because a blank after a digit is not skipped.
    if (i == s.size()) return std::nullopt;
    int v = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return std::nullopt;
        // Has no overflow check, so callers must pass short fields; up to nine digits fit an int.
        v = v * 10 + (s[i] - '0');
    }
    return v;
}

} // namespace

QString Linha::textoDe(int first, int last) const {
    // The Febraban reader's first pass leaves utf8 false, as the character set is known only once
    // the file has been scanned; error texts raised there are decoded as Windows-1252.
    return utf8 ? QString::fromUtf8(campo(first, last)) : decodeWindows1252(campo(first, last));
}

Decimal Linha::numeroDe(int first, int last) const {
    const auto d = parseDecimal(campo(first, last), ",");
    if (!d)
        throw ReaderError(QStringLiteral("\"%1\" não é um número válido (colunas %2 a %3).")
                              .arg(textoDe(first, last), QString::number(first), QString::number(last)),
                          numero);
    return *d;
}

Amount Linha::centavosDe(int first, int last) const {
    const QByteArrayView c = campo(first, last);
    qint64 v = 0;
    // An empty column must fail here, since the loop below would never run and would leave a valid
    // zero.
    bool ok = !c.isEmpty();
    for (const char ch : c) {
        // The digit test comes first, so only digits reach v. Eighteen digits always fit a qint64;
        // the overflow checks matter for wider columns. "00012345" gives 12345 cents, that is
        // 123.45.
        if (ch < '0' || ch > '9' || __builtin_mul_overflow(v, qint64(10), &v) ||
            __builtin_add_overflow(v, qint64(ch - '0'), &v)) {
            ok = false;
            break;
        }
    }
    if (!ok)
        throw ReaderError(
            QStringLiteral("\"%1\" não é um valor válido: a coluna leva só dígitos (colunas %2 a %3).")
                .arg(textoDe(first, last), QString::number(first), QString::number(last)),
            numero);
    return Amount::fromCents(v);
}

Amount Linha::valorDe(int first, int last) const {
    // Batch balances and totals call centavosDe directly, because they may exceed what one item
    // holds.
    const Amount a = centavosDe(first, last);
    if (!withinItemLimit(a))
        throw ReaderError(
            QStringLiteral("\"%1\" excede o maior valor aceito, %2 (colunas %3 a %4).")
                .arg(textoDe(first, last), kItemLimitText, QString::number(first), QString::number(last)),
            numero);
    return a;
}

QDate Linha::dataDe(QByteArrayView dia, QByteArrayView mes, QByteArrayView ano, int first, int last) const {
    const auto d = parteData(dia);
    const auto m = parteData(mes);
    const auto a = parteData(ano);
    // Stays invalid when a part is missing, so an unreadable field and an impossible date such as
    // 31/02 end in the same error.
    QDate data;
    if (d && m && a) data = makeDate(*a, *m, *d);
    if (!data.isValid()) {
        const auto t = [&](QByteArrayView b) { return utf8 ? QString::fromUtf8(b) : decodeWindows1252(b); };
        const QString texto = t(dia) + QLatin1Char('/') + t(mes) + QLatin1Char('/') + t(ano);
        throw ReaderError(QStringLiteral("\"%1\" não é uma data válida (colunas %2 a %3).")
                              .arg(texto, QString::number(first), QString::number(last)),
                          numero);
    }
    return data;
}

void exigeComprimento(const Linha& linha, qsizetype comprimento) {
    // Must run before campo or em, which do not check their bounds. The size is in bytes, so an
    // accented letter in UTF-8 counts as two.
    if (linha.texto.size() != comprimento) throw ReaderError::invalidStructure(linha.numero);
}

QString maiusculas(const QString& s) {
    QString r = s;
    QByteArray scratch;
    for (QChar& ch : r) {
        const QChar up = ch.toUpper();
        if (up == ch) continue;
        scratch.clear();
        // The micro sign, for example, has a Greek capital that Windows-1252 lacks, so it stays as
        // it is.
        if (up.unicode() < 0x80 || encodeWindows1252(QStringView(&up, 1), scratch)) ch = up;
    }
    return r;
}

} // namespace vorta::extrato::colunas
