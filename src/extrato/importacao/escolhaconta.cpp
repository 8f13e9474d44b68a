// The company and account choice before an import (see escolhaconta.h).
#include "extrato/importacao/escolhaconta.h"

#include "base/error.h"
#include "dataset/database.h"
#include "dataset/query.h"
#include "globals/globals.h"

namespace vorta::extrato {

namespace {

// Gives every refusal of this choice the same error kind, so that callers can treat them alike.
vorta::Error recusa(const QString& texto) {
    return vorta::Error(vorta::ErrorKind::Refusal, texto);
}

} // namespace

// Reads the list of companies the user may choose and looks for this one in it, rather than asking
// about the single code. The answer is a text to show, or nothing when the company is available.
std::optional<QString> empresaIndisponivel(dataset::Database& db, qint64 empresa) {
    dataset::Query q(QStringLiteral("Q_Empresa"), &db);
    // The join with parametros drops companies without financial parameters, and permissao_empresa
    // drops those denied to the user. One message therefore covers all the reasons for being
    // absent.
    q.sql() << "select * from( select empresa.codigo_empresa, "
               "'('||to_char(empresa.codigo_empresa,'09')||') '||empresa.razao_social razao_social, "
               "nvl(parametros.bloquear_alteracao_extrato_imp,0) bloquear_alteracao_extrato_imp "
               "from vorta_fis.empresa, vorta_fin.parametros "
               "where parametros.codigo_empresa = empresa.codigo_empresa "
               "and vorta.permissao_empresa(empresa.codigo_empresa) = 1 )order by razao_social";
    q.open();
    if (q.locate(QStringLiteral("CODIGO_EMPRESA"), dataset::Value(double(empresa)))) return std::nullopt;
    return QStringLiteral("A empresa %1 não está disponível: não existe, não tem parâmetros financeiros ou o "
                          "usuário não tem permissão nela.")
        .arg(empresa);
}

void confereEmpresa(dataset::Database& db, qint64 empresa) {
    if (const auto motivo = empresaIndisponivel(db, empresa)) throw recusa(*motivo);
}

// Narrows down in steps so that each refusal has its own message: count the accounts with that
// number, list them if there are several, fetch the key of the single one, then load it on
// condition that it is active.
ContaImportacao escolheConta(dataset::Database& db, const QString& numero, qint64 empresa) {
    dataset::Query conta(QStringLiteral("Q_QtdeConta"), &db);
    // The count does not look at ATIVA: one active and one inactive account with the same number
    // count as 2 and are refused as duplicates. The company is part of the condition, so the same
    // number in another company does not matter.
    conta.sql() << "SELECT COUNT(1) QTDE FROM VORTA_FIN.CONTA_CORRENTE C, VORTA_FIN.AGENCIA A WHERE "
                   "C.SEQUENCIAL_AGENCIA = A.SEQUENCIAL_AGENCIA AND C.NUMERO_CONTA IN (:CONTA) AND "
                   "C.CODIGO_EMPRESA = :CODIGO_EMPRESA";
    conta.paramByName(QStringLiteral("CONTA")).setAsString(numero);
    conta.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(double(empresa));
    conta.open();
    const qint64 qtde = conta.fieldByName(QStringLiteral("QTDE")).asInteger();
    if (qtde == 0)
        throw recusa(
            QStringLiteral("Conta não encontrada ou não pertence a esta empresa! Por favor, verifique!"));
    // The accounts are listed with bank, agency and situation so that the user can tell them
    // apart; the fixed order by key keeps the list the same from one run to the next.
    if (qtde > 1) {
        dataset::Query lista(QStringLiteral("Q_ContasDuplicadas"), &db);
        lista.sql() << "SELECT C.SEQUENCIAL_CONTA_CORRENTE, C.NUMERO_CONTA, C.DIGITO, C.NOME, C.ATIVA, "
                       "A.CODIGO_BANCO, A.CODIGO_AGENCIA, A.NOME NOME_AGENCIA "
                       "FROM VORTA_FIN.CONTA_CORRENTE C, VORTA_FIN.AGENCIA A "
                       "WHERE C.SEQUENCIAL_AGENCIA = A.SEQUENCIAL_AGENCIA AND C.NUMERO_CONTA = :CONTA "
                       "AND C.CODIGO_EMPRESA = :CODIGO_EMPRESA ORDER BY C.SEQUENCIAL_CONTA_CORRENTE";
        lista.paramByName(QStringLiteral("CONTA")).setAsString(numero);
        lista.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(double(empresa));
        lista.open();
        QString texto =
            QStringLiteral("Há %1 contas com o número %2 nesta empresa; o comando não escolhe entre elas:")
                .arg(qtde)
                .arg(numero);
        for (lista.first(); !lista.eof(); lista.next()) {
            // Reads from the current record, so it has to be called inside the loop, once the
            // query stands on the row.
            const auto f = [&](const char* n) {
                return lista.fieldByName(QString::fromLatin1(n)).asString();
            };
            // All the values go in through one arg call, which replaces the markers in a single
            // pass: a name that itself contains "%1" is left as it is. Number 1234 with digit 5
            // shows as "1234-5", and without a digit as "1234".
            texto += QStringLiteral("\n  ID %1: conta %2%3, banco %4, agência %5 %6, %7%8")
                         .arg(f("SEQUENCIAL_CONTA_CORRENTE"), f("NUMERO_CONTA"),
                              f("DIGITO").isEmpty() ? QString() : QLatin1Char('-') + f("DIGITO"),
                              f("CODIGO_BANCO"), f("CODIGO_AGENCIA"), f("NOME_AGENCIA"), f("NOME"),
                              f("ATIVA") == QLatin1String("S") ? QString() : QStringLiteral(" (inativa)"));
        }
        // Past this block the number stands for exactly one account of the company.
        throw recusa(texto);
    }
    // The key is looked up by number within the company, the same restriction the count used.
    const dataset::Value seq = module::BuscaCampo(
        QStringLiteral("VORTA_FIN.CONTA_CORRENTE"), QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"),
        QStringLiteral("NUMERO_CONTA"), QStringLiteral("codigo_empresa = '%1'").arg(empresa), numero);
    if (seq.isNull()) throw recusa(QStringLiteral("Conta não encontrada! Por favor, verifique!"));

    // The active test is left to this last query, so that an inactive account is reported as
    // inactive and not as missing. The bank and agency come along because the import needs them
    // too.
    dataset::Query q(QStringLiteral("Q_Conta"), &db);
    q.sql() << "select C.sequencial_conta_corrente, C.numero_conta, C.nome nome_conta,"
            << "       C.numero_conta||decode(c.digito,null,'','-'||c.digito) contadigito,"
            << "       B.codigo_banco, B.nome nome_banco, A.codigo_agencia, A.nome nome_agencia,"
            << "       A.sequencial_agencia"
            << "  from vorta_fin.conta_corrente C, vorta_fin.agencia A, vorta_fin.banco B"
            << " where C.sequencial_conta_corrente = :sequencial_conta_corrente"
            << "   and A.sequencial_agencia = C.sequencial_agencia"
            << "   and B.codigo_banco = A.codigo_banco"
            << "   and C.ativa = 'S'";
    q.paramByName(QStringLiteral("sequencial_conta_corrente")).setAsFloat(seq.toDouble());
    q.open();
    // The count and the key lookup have already succeeded, so the refusal here can name the
    // account by the number that was typed.
    if (q.isEmpty())
        throw recusa(QStringLiteral("A conta %1 está inativa: extratos não podem ser importados para ela.")
                         .arg(numero));
    // The values are copied out of the query, which closes with this function. contaDigito comes
    // ready from the statement, as "1234-5" or just "1234" when there is no digit.
    ContaImportacao c;
    c.sequencial = q.fieldByName(QStringLiteral("sequencial_conta_corrente")).asFloat();
    c.sequencialAgencia = q.fieldByName(QStringLiteral("sequencial_agencia")).asFloat();
    c.contaDigito = q.fieldByName(QStringLiteral("contadigito")).asString();
    c.codigoBanco = q.fieldByName(QStringLiteral("codigo_banco")).asString();
    c.codigoAgencia = q.fieldByName(QStringLiteral("codigo_agencia")).asString();
    return c;
}

} // namespace vorta::extrato
