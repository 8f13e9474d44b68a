// Espécie and account-identifier rules of the OFX import (see ofxmapping.h).
#include "extrato/ofx/ofxmapping.h"

#include "extrato/ofx/readererror.h"
#include "extrato/ofx/textutil.h"

#include <cmath>

namespace vorta::extrato {

EspecieOFX especieMovimentoOFX(const TOFXItem& item, PassoImportacaoOFX passo) {
    const Amount valor{item.Value, item.ValueCents, item.ValueExact};
    const QString tres = item.MovType.left(3);
    const bool positivo = item.Value > 0;
    // Transfers and "other" carry no direction of their own: the sign decides.
    if (tres == QLatin1String("OTH") || tres == QLatin1String("XFE")) {
        if (positivo) return {QStringLiteral("CRE"), valor};
        // Zero lands here too. The debit loses its sign, so -50.00 gives DEB with 50.00; signbit
        // also catches a negative zero.
        return {QStringLiteral("DEB"), std::signbit(valor.value) ? valor.negated() : valor};
    }
    // In the checking pass a positive check falls through and stays CHE, as a negative one does in
    // both passes.
    if (tres == QLatin1String("CHE") && positivo && passo == PassoImportacaoOFX::Gravacao)
        return {QStringLiteral("CH"), valor};
    // The amount keeps its sign here: DEBIT with -50.00 gives DEB with -50.00.
    return {tres, valor};
}

ContaOFX interpretaContaOFX(const QString& accountId, qint64 banco) {
    ContaOFX conta;
    if (const qsizetype hifen = accountId.indexOf(QLatin1Char('-')); hifen >= 0) {
        // The first hyphen cuts: 12345-6 gives number 12345 and digit 6, and agenciaConta stays
        // empty.
        conta.numeroTexto = accountId.left(hifen);
        conta.digito = trimmedText(accountId.mid(hifen + 1));
    } else if (const qsizetype barra = accountId.indexOf(QLatin1Char('/')); barra >= 0) {
        // 1234/56789 gives match text 1234 and number 56789, with no digit.
        conta.agenciaConta = accountId.left(barra);
        conta.numeroTexto = accountId.mid(barra + 1);
    } else if (banco == 748 && (accountId.size() == 16 || accountId.size() == 17)) {
        // Sicredi writes branch, account and digit in 17 columns, sometimes without the first zero.
        const QString cheio = QString(17 - accountId.size(), QLatin1Char('0')) + accountId;
        // These fixed cuts need all 17 columns; an unpadded 16-character identifier would shift
        // each field by one.
        conta.agenciaConta = cheio.left(4);
        conta.numeroTexto = cheio.mid(4, 12);
        conta.digito = cheio.mid(16, 1);
    } else {
        conta.numeroTexto = accountId;
        conta.agenciaConta = accountId;
    }
    // Each branch above has set numeroTexto, so this one check covers all the forms.
    const auto numero = parseDecimal(conta.numeroTexto.toUtf8(), ",");
    if (!numero)
        throw ReaderError(
            QStringLiteral("O número da conta \"%1\" do arquivo OFX não é numérico.").arg(conta.numeroTexto));
    conta.numero = *numero;
    return conta;
}

} // namespace vorta::extrato
