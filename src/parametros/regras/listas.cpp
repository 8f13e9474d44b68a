// The list rules of the financial parameters record.
#include "listas.h"

#include "consulta.h"
#include "sqlparametros.h"

#include "dataset/field.h"
#include "dataset/query.h"

namespace vorta::parametros {

using dataset::Query;
using dataset::Value;

namespace {

using consulta::encontra;
using consulta::f;

// Puts the arguments into the order Falha is built in: kind, message, field. The kind is a warning
// unless the caller passes another.
Falha falha(const char* campo, const QString& mensagem, TipoMensagem tipo = TipoMensagem::Aviso) {
    return Falha{tipo, mensagem, QString::fromLatin1(campo)};
}

} // namespace

// Applies only with a unified chart of accounts and a filled code; otherwise the line passes
// without a query. As in the other checks here, nullopt means that the line is accepted.
Checagem validaEmpenho(Query& linha, const Value& empresa, bool planoUnificado) {
    if (!planoUnificado || f(linha, "CODIGO_EMPENHO").isNull()) return std::nullopt;
    // Here a row found means valid, the reverse of the duplicate checks below, where a row found
    // is the failure.
    if (encontra(sqlEmpenhoConta(),
                 {{"CODIGO_EMPRESA", empresa}, {"CODIGO_EMPENHO", f(linha, "CODIGO_EMPENHO").value()}}))
        return std::nullopt;
    return falha("CODIGO_EMPENHO",
                 QStringLiteral("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo "
                                "Financeiro! É necessário configurá-la no cadastro de Plano de Contas! "),
                 TipoMensagem::Erro);
}

// Tests run from cheap to costly: missing day, range, then the database. The missing day comes
// first so that it gets its own message instead of the range one.
Checagem validaDiaFixo(Query& linha) {
    if (f(linha, "DIA_VECTO").isNull())
        return falha("DIA_VECTO", QStringLiteral("Atenção! É obrigatório informar o dia fixo de vencimento. "
                                                 "Por favor verifique."));
    const double dia = f(linha, "DIA_VECTO").asFloat();
    // Both ends are allowed: 1 and 31 pass, 0 and 32 fail.
    if (dia < 1 || dia > 31)
        return falha("DIA_VECTO",
                     QStringLiteral("Atenção! O dia de vencimento deverá estar compreendido entre "
                                    "o dia 1 ao dia 31. Por favor verifique."));
    // The line's own id goes along with company and day; a row found means that the day is already
    // taken.
    if (!encontra(sqlDiaFixoRepetido(),
                  {{"CODIGO_EMPRESA", f(linha, "CODIGO_EMPRESA").value()},
                   {"DIA_VECTO", f(linha, "DIA_VECTO").value()},
                   {"ID_PARAMETROS_DIAS_FIXOS_VECTO", f(linha, "ID_PARAMETROS_DIAS_FIXOS_VECTO").value()}}))
        return std::nullopt;
    return falha("DIA_VECTO",
                 QStringLiteral("Atenção! O dia de vencimento (%1) já foi cadastrado. Por favor verifique.")
                     .arg(f(linha, "DIA_VECTO").asString()));
}

// Fills the three display columns from the stored ones, so it has to run again whenever one of
// those changes. A type other than FC, FV or CC reads as "Comissão Venda".
void colunasFechamento(Query& linha) {
    const QString tipo = f(linha, "TIPO").asString();
    f(linha, "DESCRICAO_TIPO")
        .setValue(tipo == QLatin1String("FC")   ? QStringLiteral("Frete Compra")
                  : tipo == QLatin1String("FV") ? QStringLiteral("Frete Venda")
                  : tipo == QLatin1String("CC") ? QStringLiteral("Comissão Compra")
                                                : QStringLiteral("Comissão Venda"));
    const QString ini = f(linha, "DIA_INICIAL_PERIODO").asString();
    // With first day 1, a last day of 15 gives "1 a 15", 29 gives "1 a 29" and 30 gives "1 a
    // Último Dia Mês".
    const qint64 fim = f(linha, "DIA_FINAL_PERIODO").asInteger();
    // Days past 29 are the last day of the month, whatever the month.
    f(linha, "PERIODO_FECHAMENTO")
        .setValue(fim > 29 ? ini + QStringLiteral(" a Último Dia Mês")
                           : ini + QStringLiteral(" a ") + QString::number(fim));
    const qint64 dia = f(linha, "DIA_EXIBIR_FLUXO").asInteger();
    // The parentheses around each choice are needed because + binds tighter than ?:, and without
    // them the last-day text would lose its month. Day 5 with month "A" gives "5/Mês Atual"; day
    // 30 with another month gives "Último Dia Mês/Próximo Mês".
    f(linha, "DATA_EXIBIR_FLUXO")
        .setValue((dia > 29 ? QStringLiteral("Último Dia Mês") : QString::number(dia)) +
                  (f(linha, "MES_EXIBIR_FLUXO").asString() == QLatin1String("A")
                       ? QStringLiteral("/Mês Atual")
                       : QStringLiteral("/Próximo Mês")));
}

Checagem validaFechamento(Query& linha) {
    // A line without an entity is searched with 0, as a null parameter never compares equal in
    // SQL. The line itself keeps its null.
    const Value entidade = f(linha, "ID_ENTIDADE").isNull() ? Value(0) : f(linha, "ID_ENTIDADE").value();
    if (!encontra(sqlValidaFechamento(),
                  {{"id_fechamento_comissao_frete", f(linha, "ID_FECHAMENTO_COMISSAO_FRETE").value()},
                   {"id_entidade", entidade},
                   {"codigo_empresa", f(linha, "CODIGO_EMPRESA").value()},
                   {"tipo", f(linha, "TIPO").value()},
                   {"dia_inicial", f(linha, "DIA_INICIAL_PERIODO").value()},
                   {"dia_diafinal", f(linha, "DIA_FINAL_PERIODO").value()}}))
        return std::nullopt;
    return falha("DIA_INICIAL_PERIODO", QStringLiteral("Fechamento de Comissão já cadastrado para este "
                                                       "período, empresa, entidade e tipo!"));
}

// Exceptions exist for freight only: the commission types that colunasFechamento can describe are
// refused here, and so is an empty type.
Checagem validaExcecao(Query& linha) {
    if (f(linha, "ID_ENTIDADE").isNull())
        return falha("ID_ENTIDADE", QStringLiteral("É Necessário Informar a Entidade!"));
    const QString tipo = f(linha, "TIPO").asString();
    if (tipo != QLatin1String("FC") && tipo != QLatin1String("FV"))
        return falha("TIPO", QStringLiteral("É Necessário Informar somente frete de compras ou de vendas!"));
    return std::nullopt;
}

// Both fields must hold more than blanks before the duplicate search is considered.
Checagem validaFactoring(Query& linha) {
    if (f(linha, "CODIGO_FACTORING").asString().trimmed().isEmpty())
        return falha("CODIGO_FACTORING", QStringLiteral("Factoring não pode estar vazio, informe !"));
    if (f(linha, "TIPO_BAIXA").asString().trimmed().isEmpty())
        return falha("TIPO_BAIXA", QStringLiteral("Tipo de Baixa não pode estar vazio, informe !"));
    // A new line always counts as changed. On an existing one the code is compared as text with
    // its value before the edit, so changing only TIPO_BAIXA starts no search.
    const bool mudou = linha.state() == dataset::DataSetState::Insert ||
                       f(linha, "CODIGO_FACTORING").asString() !=
                           dataset::Field::textOf(f(linha, "CODIGO_FACTORING").oldValue());
    // The && keeps the query from running when the code has not changed.
    if (mudou &&
        encontra(sqlFactoringCadastrado(), {{"CODIGO_FACTORING", f(linha, "CODIGO_FACTORING").value()},
                                            {"ID_PARAMETRO", f(linha, "ID_PARAMETRO").value()}}))
        return falha("CODIGO_FACTORING",
                     QStringLiteral("Factoring não permitido, já cadastrado no Brelwick. !"));
    return std::nullopt;
}

} // namespace vorta::parametros
