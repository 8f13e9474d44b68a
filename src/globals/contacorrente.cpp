// The typed account check (see contacorrente.h).
#include "contacorrente.h"

#include "globals.h"

#include "dataset/field.h"
#include "dataset/query.h"

#include <QRegularExpression>
#include <QStringList>

namespace vorta::module {

// Decides whether a typed account number names exactly one account, and fetches that account's
// key. Text that is empty or not all digits is settled without touching the database. Otherwise a
// count separates none, one and several, and only a count of one leads to the second query,
// through BuscaCampo, for the key.
QStringList sqlQuantidadeConta(bool porEmpresa) {
    if (porEmpresa)
        return {
            QStringLiteral("SELECT COUNT(1) QTDE FROM VORTA_FIN.CONTA_CORRENTE C, VORTA_FIN.AGENCIA A WHERE "
                           "C.SEQUENCIAL_AGENCIA = A.SEQUENCIAL_AGENCIA AND C.NUMERO_CONTA IN (:CONTA) AND "
                           "C.CODIGO_EMPRESA = :CODIGO_EMPRESA")};
    return {QStringLiteral("SELECT COUNT(1) QTDE"),
            QStringLiteral("  FROM VORTA_FIN.CONTA_CORRENTE C, VORTA_FIN.AGENCIA A"),
            QStringLiteral(" WHERE C.SEQUENCIAL_AGENCIA = A.SEQUENCIAL_AGENCIA"),
            QStringLiteral("   AND C.NUMERO_CONTA = :CONTA")};
}

ResultadoConta verificaConta(const QString& texto, std::optional<qint64> empresa) {
    ResultadoConta r;
    if (texto.isEmpty()) return r;
    // Account numbers are numbers: any other text is no account (the database would only refuse
    // the comparison).
    static const QRegularExpression numero(QStringLiteral("^\\s*[0-9]+\\s*$"));
    if (!numero.match(texto).hasMatch()) {
        r.situacao = ContaDigitada::NaoEncontrada;
        return r;
    }
    dataset::Query q;
    q.sql().setLines(sqlQuantidadeConta(empresa.has_value()));
    q.paramByName(QStringLiteral("CONTA")).setAsString(texto);
    // Bound under the same condition that chose the statement, since only the company form
    // contains this parameter.
    if (empresa) q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(double(*empresa));
    q.open();
    const qint64 qtde = q.isEmpty() ? 0 : q.fieldByName(QStringLiteral("QTDE")).asInteger();
    q.close();
    if (qtde > 1) {
        r.situacao = ContaDigitada::Duplicada;
    } else if (qtde == 1) {
        // For company 3 the extra condition is "codigo_empresa = '3'", which limits the key
        // look-up to the same company as the count. Without a company it is empty and BuscaCampo
        // adds nothing.
        r.sequencial =
            BuscaCampo(QStringLiteral("VORTA_FIN.CONTA_CORRENTE"),
                       QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), QStringLiteral("NUMERO_CONTA"),
                       empresa ? QStringLiteral("codigo_empresa = '%1'").arg(*empresa) : QString(), texto);
        // BuscaCampo returns null both for no row and for a null column; either way the caller
        // gets SemChave instead of a key it can't use.
        r.situacao = r.sequencial.isNull() ? ContaDigitada::SemChave : ContaDigitada::Encontrada;
    } else {
        r.situacao = ContaDigitada::NaoEncontrada;
    }
    return r;
}

} // namespace vorta::module
