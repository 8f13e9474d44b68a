// Defaults and record rules of the financial parameters record.
#include "regras.h"

#include "consulta.h"
#include "sqlparametros.h"

#include "dataset/abort.h"
#include "globals/globals.h"

#include <QDate>

namespace vorta::parametros {

using dataset::Query;
using dataset::Value;

namespace {

using consulta::abre;
using consulta::f;

// Tells an unfilled field from one holding 0, which inteiro cannot do. Rules where a missing value
// matters, such as the history period or the fixed due days, test with this before reading the
// number.
bool nulo(Query& q, const char* nome) {
    return f(q, nome).isNull();
}
// Null reads as 0, so a flag that was never filled counts as off and an absent reference fails a
// test such as "> 0". Use nulo where 0 and null must lead to different results.
qint64 inteiro(Query& q, const char* nome) {
    return nulo(q, nome) ? 0 : f(q, nome).asInteger();
}
QString texto(Query& q, const char* nome) {
    return f(q, nome).asString();
}

// The message is shown before the throw, so the user has read it by the time the post is
// cancelled. Control does not come back: a rule that also moves the focus must call foca before
// this function, as the company rule does. The attribute lets callers go on without an else.
[[noreturn]] void para(TelaRegras& tela, TipoMensagem tipo, const QString& texto) {
    tela.mensagem(tipo, texto);
    throw dataset::Abort();
}

// Looks the typed species code up in CODIGO_ESPECIE and gives back the key
// SEQUENCIAL_ESPECIE_TITULO, with no extra filter. The result is null when the code is unknown.
// This function shows no message, so each caller decides whether that is an error.
Value especie(const Value& codigo) {
    return module::BuscaCampo(QStringLiteral("VORTA_FIN.ESPECIE_TITULO"),
                              QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"), QStringLiteral("CODIGO_ESPECIE"),
                              QString(), codigo);
}

// Ties the account number the user types (entrada) to the field that stores the account's key
// (slot). The text in nome goes into the error message and has accents, so it must be read as
// UTF-8.
struct Slot {
    const char *entrada, *slot, *nome;
};
// The rows are checked in this order, so the first account with child accounts is the one
// reported. The entry fields are aliases of the read statement (CONTA_PA1 comes from the join on
// PAG_ACRESCIMO1), and renaming one there means renaming it here.
const Slot kSlots[] = {
    {"CONTA_PA1", "PAG_ACRESCIMO1", "acréscimo 1 (Contas a Pagar)"},
    {"CONTA_PA2", "PAG_ACRESCIMO2", "acréscimo 2 (Contas a Pagar)"},
    {"CONTA_PD1", "PAG_DESCONTO1", "desconto 1 (Contas a Pagar)"},
    {"CONTA_PD2", "PAG_DESCONTO2", "desconto 2 (Contas a Pagar)"},
    {"CONTA_RA1", "REC_ACRESCIMO1", "acréscimo 1 (Contas a Receber)"},
    {"CONTA_RA2", "REC_ACRESCIMO2", "acréscimo 2 (Contas a Receber)"},
    {"CONTA_RD1", "REC_DESCONTO1", "desconto 1 (Contas a Receber)"},
    {"CONTA_RD2", "REC_DESCONTO2", "desconto 2 (Contas a Receber)"},
    {"NUMERO_CONTA_JUROS_BOLETO", "CONTA_JUROS_BOLETO", "Juros Boleto (Contas a Receber)"},
};

// Two flags, a and b, that may not both be 1. The other three texts only fill the message: the
// component, the side (payable or receivable) and the word put before the numbers 1 and 2.
struct Exclusivo {
    const char *a, *b, *campo, *grupo, *par;
};
// The defaults of a new record set at most one flag of each pair, so an untouched record passes.
// For example PAG_ACRESCIMO1_MULTA starts at 1 and PAG_ACRESCIMO2_MULTA at 0. A change to those
// defaults has to keep this true.
const Exclusivo kExclusivos[] = {
    {"PAG_ACRESCIMO1_MULTA", "PAG_ACRESCIMO2_MULTA", "Multa", "Contas a Pagar", "Acréscimo"},
    {"PAG_ACRESCIMO1_MORA", "PAG_ACRESCIMO2_MORA", "Mora Diária", "Contas a Pagar", "Acréscimo"},
    {"PAG_ACRESCIMO1_OUTROS", "PAG_ACRESCIMO2_OUTROS", "Outros Acresc.", "Contas a Pagar", "Acréscimo"},
    {"PAG_DESCONTO1_DESCONTO_ATE", "PAG_DESCONTO2_DESCONTO_ATE", "Desconto Até", "Contas a Pagar",
     "Desconto"},
    {"PAG_DESCONTO1_DESCONTO_DIARIO", "PAG_DESCONTO2_DESCONTO_DIARIO", "Desconto Diário", "Contas a Pagar",
     "Desconto"},
    {"PAG_DESCONTO1_ABATIMENTO", "PAG_DESCONTO2_ABATIMENTO", "Abatimento", "Contas a Pagar", "Desconto"},
    {"REC_ACRESCIMO1_MULTA", "REC_ACRESCIMO2_MULTA", "Multa", "Contas a Receber", "Acréscimo"},
    {"REC_ACRESCIMO1_MORA", "REC_ACRESCIMO2_MORA", "Mora Diária", "Contas a Receber", "Acréscimo"},
    {"REC_DESCONTO1_DESCONTO_ATE", "REC_DESCONTO2_DESCONTO_ATE", "Desconto Até", "Contas a Receber",
     "Desconto"},
};

// The text must exist under the given process, not just exist: an id that belongs to another
// process gives no row and so false. The cast picks the long long form of Value for the qint64 id.
bool autoTextoExiste(int processo, qint64 id) {
    return !abre(sqlAutoTexto(processo), {{"ID_AUTO_TEXTO", Value(static_cast<long long>(id))}})->isEmpty();
}

const QString kMsgAcordo = QStringLiteral(
    "Tipo de Baixa não Cadastrado no Sistema, ou não configurado como Receber e o Tipo \"Banco\" "
    "ou \"Cancelamento\" ");

// Checks an agreement's write-off type and refreshes its description in one lookup. The argument
// lado is a column name, RECEBER or PAGAR, that becomes part of the SQL filter, so it must stay a
// constant of the code. With RECEBER the filter reads TIPO IN ('B' ,'N' ) AND RECEBER = 1.
void tipoBaixaAcordo(Query& q, TelaRegras& tela, const char* codigo, const char* descricao,
                     const char* lado) {
    // Null and 0 both mean that no type was chosen. The rule then ends without touching the
    // description.
    if (inteiro(q, codigo) == 0) return;
    // One null result covers every way to fail: the code does not exist, its type is neither B nor
    // N, or it is not enabled for this side. That is why a single message names all the
    // conditions.
    const Value d = module::BuscaCampo(
        QStringLiteral("VORTA_FIN.TIPO_BAIXA"), QStringLiteral("DESCRICAO"),
        QStringLiteral("CODIGO_TIPO_BAIXA"),
        QStringLiteral("TIPO IN ('B' ,'N' ) AND %1 = 1").arg(QLatin1String(lado)), f(q, codigo).value());
    if (d.isNull()) {
        // Both fields are emptied before para throws, since nothing after it would run. The record
        // stays in edit with no rejected code left in it and no description of an earlier one.
        f(q, descricao).clear();
        f(q, codigo).clear();
        para(tela, TipoMensagem::Aviso, kMsgAcordo);
    }
    f(q, descricao).setValue(d);
}

} // namespace

// Writes straight into the fields, so the query must already be in insert or edit state. The
// values chosen here agree with the checks in validaRegistro for the exclusive flags and the
// instalment suffix.
void padroesNovoRegistro(Query& q) {
    f(q, "OBRIGATORIO_OBJETO_CUSTO").setValue(0);
    f(q, "HABILITA_NAO_APROVAR").setValue(1);
    // The number is drawn when the record is begun, not when it is stored. A new record that is
    // cancelled leaves a gap in the sequence, so keys must not be expected to be consecutive.
    f(q, "ID_PARAMETRO").setValue(module::ProximoSequencial(QStringLiteral("VORTA_FIN.SQ_PARAMETROS")));
    // Besides on/off flags, the table holds numbers such as VALOR_LIMITE_COBRANCA and the day
    // counts, which start at 0. A field left out of the table and of the lines around it is not
    // given a value here.
    static const std::pair<const char*, int> kFlags[] = {
        {"PAG_ACRESCIMO1_MULTA", 1},
        {"PAG_ACRESCIMO1_MORA", 0},
        {"PAG_ACRESCIMO1_OUTROS", 0},
        {"PAG_ACRESCIMO1_PERMITE_VALOR", 1},
        {"PAG_ACRESCIMO1_PERMITE_CONTA", 1},
        {"PAG_ACRESCIMO2_MULTA", 0},
        {"PAG_ACRESCIMO2_MORA", 1},
        {"PAG_ACRESCIMO2_OUTROS", 1},
        {"PAG_ACRESCIMO2_PERMITE_VALOR", 1},
        {"PAG_ACRESCIMO2_PERMITE_CONTA", 1},
        {"PAG_DESCONTO1_DESCONTO_ATE", 1},
        {"PAG_DESCONTO1_DESCONTO_DIARIO", 0},
        {"PAG_DESCONTO1_ABATIMENTO", 0},
        {"PAG_DESCONTO1_PERMITE_VALOR", 1},
        {"PAG_DESCONTO1_PERMITE_CONTA", 1},
        {"PAG_DESCONTO2_DESCONTO_ATE", 0},
        {"PAG_DESCONTO2_DESCONTO_DIARIO", 0},
        {"PAG_DESCONTO2_ABATIMENTO", 1},
        {"PAG_DESCONTO2_PERMITE_VALOR", 1},
        {"PAG_DESCONTO2_PERMITE_CONTA", 1},
        {"REC_ACRESCIMO1_MULTA", 1},
        {"REC_ACRESCIMO1_MORA", 0},
        {"REC_ACRESCIMO1_PERMITE_VALOR", 1},
        {"REC_ACRESCIMO1_PERMITE_CONTA", 1},
        {"REC_ACRESCIMO2_MULTA", 0},
        {"REC_ACRESCIMO2_MORA", 1},
        {"REC_ACRESCIMO2_PERMITE_VALOR", 1},
        {"REC_ACRESCIMO2_PERMITE_CONTA", 1},
        {"REC_DESCONTO1_DESCONTO_ATE", 1},
        {"REC_ABATE_COMISSAO_DESC1", 0},
        {"REC_DESCONTO1_PERMITE_VALOR", 1},
        {"REC_DESCONTO1_PERMITE_CONTA", 1},
        {"REC_DESCONTO2_DESCONTO_ATE", 0},
        {"REC_ABATE_COMISSAO_DESC2", 1},
        {"REC_DESCONTO2_PERMITE_VALOR", 1},
        {"REC_DESCONTO2_PERMITE_CONTA", 1},
        {"ALTERA_TITULO_PAGAR", 1},
        {"APROVA_TITULO_FECHAMENTO_NOTA", 0},
        {"PERMITE_APROVACAO_CRIADOR", 0},
        {"APROVA_TITULO_VENCIDO", 1},
        {"AGRUPAR_FORNECEDOR_LIQUIDACAO", 0},
        {"LIQUIDA_VARIOS_CHEQUES", 0},
        {"UTILIZA_LIBERACAO_PAGAMENTO", 0},
        {"PERMITE_PAGAMENTO_ANTECIPADO", 0},
        {"BLOQUEA_PAGAMENTO_VALOR_MAIOR", 0},
        {"UTILIZA_EMPRESA_LOCAL_CC", 0},
        {"VALOR_LIMITE_COBRANCA", 0},
        {"CONCATENA_DESC_ITENS_OBS_TIT", 0},
        {"PRORROGACAO_VENCIMENTO_PAGAR", 0},
        {"DIAS_MINIMO_VENCIMENTO", 0},
        {"DIAS_VENCIMENTO_FUTURO_PAGAR", 0},
        {"UTILIZA_CTRL_VECTO_DIAS_FIXOS", 0},
        {"NECESSITA_AGENTE", 0},
        {"OBRIG_APROV_RECEBER_MANUAIS", 0},
        {"DIAS_VENCIMENTO_FUTURO_RECEBER", 0},
        {"CONV_ALTERA_VENCIMENTODESATIVA", 0},
        {"GERAR_INSTRUCAO_BAIXA_BANCO", 0},
        {"IMPRIMIR_VALOR_EXTENSO", 0},
        {"BLOQUEAR_ALTERACAO_EXTRATO_IMP", 0},
        {"UTILIZA_COMPENSACAO_FINANCEIRA", 0},
        {"SOLICITA_MOTIVO_ALT_LIMITE_CRE", 0},
        {"CONSIDERA_DESCONTO_TITULO", 0},
        {"SALDO_MANUAL_FLUXO", 0},
        {"INCLUIR_TITULO_PENDENTE_FLUXO", 1},
        {"IMPRIME_BOLETO_LASER", 0},
        {"IMPRIME_COMPROVANTE_ENTREGA", 0},
        {"ENVIAR_EMAIL_BOLETO", 0},
    };
    for (const auto& [nome, v] : kFlags)
        f(q, nome).setValue(v);
    // The date comes from the machine the program runs on, not from the database server.
    f(q, "DATA_INICIO_OCORRENCIA_PAGAR").setValue(QDate::currentDate());
    f(q, "DATA_IDENTIFICACAO_CI").setValue(QStringLiteral("E"));
    f(q, "TIPO_DESCONTO_COBRANCA").setValue(QStringLiteral("D"));
    f(q, "FORMA_SALDO_SEM_CHEQUE_PRE").setValue(QStringLiteral("V"));
    f(q, "TIPO_ACRESCIMO_COBRANCA").setValue(QStringLiteral("A"));
    // This separator and the format 999 below are the pair that rule 11 accepts without trying it
    // out. They are also what the update and insert statements put in place of a null.
    f(q, "SEPARADOR_SUFIXO_PARCELA").setValue(QStringLiteral("-"));
    f(q, "FORMATO_SUFIXO_PARCELA").setValue(QStringLiteral("999"));
}

// The rules write as well as check: keys, cleared fields and defaults go into the record as each
// step is reached. When a later rule fails, the earlier changes stay in the record being edited,
// and the next attempt works them out again from the typed fields.
void validaRegistro(Query& q, TelaRegras& tela) {
    // 1-3: the typed species codes become their keys (null when unknown).
    f(q, "SEQUENCIAL_ESPECIE_CHEQUE").setValue(especie(f(q, "CODIGO_ESPECIE").value()));
    f(q, "ESPECIE_TITULO_CONVERSAO").setValue(especie(f(q, "CODIGO_ESPECIE_CONVERSAO").value()));
    f(q, "ESPECIE_TITULO_PROMISSORIA").setValue(especie(f(q, "CODIGO_ESPECIE_PROMISSORIA").value()));

    // 4: company.
    if (texto(q, "CODIGO_EMPRESA").trimmed().isEmpty()) {
        // The focus moves before para is called, because para throws and nothing after it runs.
        tela.foca(QStringLiteral("CODIGO_EMPRESA"));
        para(tela, TipoMensagem::Aviso, QStringLiteral("Empresa não informada, verifique!"));
    }

    // A new record may only be made for a company the user may use (the company search offers only
    // those; a typed code is checked here too).
    if (q.state() == dataset::DataSetState::Insert &&
        abre(sqlEmpresaPermitida(), {{"CODIGO_EMPRESA", f(q, "CODIGO_EMPRESA").value()}})->isEmpty()) {
        tela.foca(QStringLiteral("CODIGO_EMPRESA"));
        para(tela, TipoMensagem::Aviso,
             QStringLiteral("Empresa não cadastrada ou não permitida para o usuário, verifique!"));
    }

    // 5: settlement accounts, of the company or a branch, of the last level.
    const Value empresa = f(q, "CODIGO_EMPRESA").value();
    // Turns each typed account number into the key that is stored. The company was checked in step
    // 4, so the lookup always has one to search by.
    for (const Slot& s : kSlots) {
        if (nulo(q, s.entrada)) {
            // An emptied entry must also empty the stored key, or the old account would be saved
            // although the screen shows none.
            f(q, s.slot).clear();
            continue;
        }
        // The query also returns accounts that have children, so this code can tell an account of
        // the wrong level from one that was not found.
        auto c =
            abre(sqlValidaConta(), {{"numero_conta", f(q, s.entrada).value()}, {"codigo_empresa", empresa}});
        // Only an account with children stops the post. If POSSUI_FILHOS is 2 for CONTA_PA1, the
        // message speaks of "acréscimo 1 (Contas a Pagar)". The emptiness test comes first because
        // without a row there is no field to read.
        if (!c->isEmpty() && c->fieldByName(QStringLiteral("POSSUI_FILHOS")).asInteger() > 0)
            para(tela, TipoMensagem::Erro,
                 QStringLiteral("A conta %1 não é do último nível !").arg(QString::fromUtf8(s.nome)));
        // A number that matches no account stores null in the slot, so the key of a previously
        // chosen account does not survive.
        f(q, s.slot).setValue(c->isEmpty() ? Value()
                                           : c->fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).value());
    }

    // 6-7: the customer history period.
    auto branco = [&](const QString& nome, const char* campo) {
        // Here the message comes before the focus, so that the cursor is on the empty field once
        // the message is closed. The lambda always throws, so the tests below need no return after
        // it.
        tela.mensagem(TipoMensagem::Simples,
                      QStringLiteral("O Campo \"%1\" não pode ficar em branco.").arg(nome));
        tela.foca(QString::fromLatin1(campo));
        throw dataset::Abort();
    };
    // Only the field of the mode chosen on the screen is required: the date when the period starts
    // at a date, otherwise the number of days. The field of the other mode is neither checked nor
    // cleared.
    if (tela.historicoDesdeData()) {
        if (nulo(q, "DATA_INICIO_HISTORICO_CLIENTE"))
            branco(QStringLiteral("Desde"), "DATA_INICIO_HISTORICO_CLIENTE");
    } else if (nulo(q, "DIA_INICIO_HISTORICO_CLIENTE")) {
        branco(QStringLiteral("Anterior à"), "DIA_INICIO_HISTORICO_CLIENTE");
    }
    // The end of the period has its own choice, so a start given as a date can go with an end
    // given in days.
    if (tela.historicoAteData()) {
        if (nulo(q, "DATA_FIM_HISTORICO_CLIENTE"))
            branco(QStringLiteral("Até"), "DATA_FIM_HISTORICO_CLIENTE");
    } else if (nulo(q, "DIA_FIM_HISTORICO_CLIENTE")) {
        branco(QStringLiteral("Após"), "DIA_FIM_HISTORICO_CLIENTE");
    }

    // 8: the full-return write-off type.
    if (!nulo(q, "CODIGO_BAIXA_DEV_INTEGRAL")) {
        // The query already carries the conditions for a full return, so an empty result means
        // either an unknown code or a type that does not meet them.
        auto t = abre(sqlBaixaDevolucaoIntegral(),
                      {{"codigo", Value(static_cast<long long>(inteiro(q, "CODIGO_BAIXA_DEV_INTEGRAL")))}});
        if (t->isEmpty()) {
            tela.mensagem(TipoMensagem::Erro,
                          QStringLiteral("Código Baixa de Devolução Integral Inválido !"));
            tela.foca(QStringLiteral("CODIGO_BAIXA_DEV_INTEGRAL"));
            throw dataset::Abort();
        }
    }

    // 9: a component goes to one slot of its group only.
    for (const Exclusivo& e : kExclusivos)
        if (inteiro(q, e.a) == 1 && inteiro(q, e.b) == 1)
            para(tela, TipoMensagem::Aviso,
                 QStringLiteral(
                     "O campo %1 (%2) não poderá estar selecionado para o %3 1 e %3 2 ao mesmo tempo!")
                     .arg(QString::fromUtf8(e.campo), QString::fromUtf8(e.grupo), QString::fromUtf8(e.par)));

    // 10: under the unified chart the conversion commitment is a leaf account of the company.
    if (tela.planoContasUnificado() == 1 && !nulo(q, "EMPENHO_CONVERSAO_PAGAR")) {
        // The statement returns a row only if every condition holds, hence one message for a wrong
        // company, an account with children and an inactive commitment. Other values of
        // planoContasUnificado skip the rule, and so does an empty field.
        auto e = abre(sqlEmpenhoConta(), {{"CODIGO_EMPRESA", empresa},
                                          {"CODIGO_EMPENHO", f(q, "EMPENHO_CONVERSAO_PAGAR").value()}});
        if (e->isEmpty())
            para(tela, TipoMensagem::Erro,
                 QStringLiteral("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo "
                                "Financeiro! É necessário configurá-la no cadastro de Plano de Contas! "));
    }

    // 11: the instalment suffix.
    if (texto(q, "SEPARADOR_SUFIXO_PARCELA").trimmed().isEmpty()) {
        // Yes fills in the default and goes on, No cancels the post. A separator made only of
        // spaces counts as empty.
        if (!tela.pergunta(
                QStringLiteral("O campo Separador Sufixo (Contas a Receber) não pode ser vazio! Desejá "
                               "que esse campo seja preenchido com o padrão '-'?")))
            throw dataset::Abort();
        f(q, "SEPARADOR_SUFIXO_PARCELA").setValue(QStringLiteral("-"));
    }
    if (texto(q, "FORMATO_SUFIXO_PARCELA").trimmed().isEmpty()) {
        // Asked apart from the separator, so a record lacking both brings up two questions, and a
        // No to either one cancels the post.
        if (!tela.pergunta(
                QStringLiteral("O campo Formato Sufixo (Contas a Receber) não pode ser vazio! Desejá que "
                               "esse campo seja preenchido com o padrão '999'?")))
            throw dataset::Abort();
        f(q, "FORMATO_SUFIXO_PARCELA").setValue(QStringLiteral("999"));
    }
    // Read after the two questions, so that the test below sees the defaults just filled in.
    const QString separador = texto(q, "SEPARADOR_SUFIXO_PARCELA"),
                  formato = texto(q, "FORMATO_SUFIXO_PARCELA");
    // The default pair is accepted at once. Any other pair is tried on title number "1" for this
    // company, and an empty result means the format cannot be used. The separator is trimmed for
    // the comparison but the format is not, so " - " with "999" counts as the default while "999 "
    // is tried out.
    if (!(separador.trimmed() == QLatin1String("-") && formato == QLatin1String("999")) &&
        module::FormataNumeroTitulo(QStringLiteral("1"), separador, formato, f(q, "CODIGO_EMPRESA").asFloat(),
                                    1)
            .isEmpty())
        para(
            tela, TipoMensagem::Erro,
            QStringLiteral("O formato informado para o Sufixo das Parcelas não é válido! Favor corrigir para "
                           "continuar! "));

    // 12: the delinquency text is a text of process 1.
    const QString inadimplencia = QStringLiteral("ID_AUTO_TEXTO_INADIMPLENCIA");
    // An id of 0 or null means that no text was chosen, which is allowed here.
    if (inteiro(q, "ID_AUTO_TEXTO_INADIMPLENCIA") > 0 &&
        !autoTextoExiste(1, inteiro(q, "ID_AUTO_TEXTO_INADIMPLENCIA")) && !tela.temFoco(inadimplencia)) {
        tela.mensagem(TipoMensagem::Aviso,
                      QStringLiteral("ATENÇÃO! Auto Texto não localizado. Por favor verifique."));
        tela.foca(inadimplencia);
        throw dataset::Abort();
    }

    // 13: the rejection text of manual receivables.
    const QString reprovado = QStringLiteral("ID_AUTO_TEXTO_REPROVA");
    // With manual receivables under approval, the rejection text is mandatory. The next rule then
    // checks that the chosen text exists.
    if (inteiro(q, "OBRIG_APROV_RECEBER_MANUAIS") > 0 && inteiro(q, "ID_AUTO_TEXTO_REPROVA") == 0) {
        tela.mensagem(
            TipoMensagem::Aviso,
            QStringLiteral("ATENÇÃO! Auto Texto Quando Reprovado não informado. Por favor verifique."));
        // The focus is left alone when the control already has it.
        if (!tela.temFoco(reprovado)) tela.foca(reprovado);
        throw dataset::Abort();
    }
    // Runs whenever an id is filled in, even with approval off. Process 9 is the one asked for
    // here, against process 1 for the delinquency text.
    if (inteiro(q, "ID_AUTO_TEXTO_REPROVA") > 0 && !autoTextoExiste(9, inteiro(q, "ID_AUTO_TEXTO_REPROVA")) &&
        !tela.temFoco(reprovado)) {
        tela.mensagem(
            TipoMensagem::Aviso,
            QStringLiteral("ATENÇÃO! Auto Texto Quando Reprovado não localizado. Por favor verifique."));
        tela.foca(reprovado);
        throw dataset::Abort();
    }

    // 14: the write-off type of complementary boletos.
    if (!nulo(q, "TIPO_BAIXA_COMPLEMENTO_BOLETO")) {
        // The query filters by code alone and returns RECEBER and TIPO, so the three failures
        // (unknown, not for receivables, wrong type) each get their own message.
        auto t = abre(sqlTipoBaixaComplemento(),
                      {{"codigo_tipo_baixa", f(q, "TIPO_BAIXA_COMPLEMENTO_BOLETO").value()}});
        if (t->isEmpty())
            para(tela, TipoMensagem::Erro, QStringLiteral("Tipo Baixa Conversão não encontrado! "));
        // Tested only after the row is known to exist, because an empty result has no field to
        // read.
        if (t->fieldByName(QStringLiteral("RECEBER")).asInteger() == 0)
            para(tela, TipoMensagem::Erro,
                 QStringLiteral(
                     "O Tipo Baixa Conversão precisa estar configurado para operações no \"Contas a "
                     "Receber\"! Por favor, verifique! "));
        if (t->fieldByName(QStringLiteral("TIPO")).asString() != QLatin1String("V"))
            para(tela, TipoMensagem::Erro,
                 QStringLiteral(
                     "O Tipo Baixa Conversão precisa ser do Tipo Conversão! Por favor, verifique! "));
    }

    // 15: the species of payment differences.
    if (!texto(q, "CODIGO_ESPECIE_TITULO_DIF").isEmpty()) {
        const Value e = especie(f(q, "CODIGO_ESPECIE_TITULO_DIF").value());
        if (e.isNull()) {
            if (tela.temFoco(QStringLiteral("CODIGO_ESPECIE_TITULO_DIF")))
                tela.mensagem(TipoMensagem::Aviso,
                              QStringLiteral("ATENÇÃO! Espécie Título não localizado. Por favor verifique."));
            // The key is cleared before the post is cancelled, so the record does not keep the key
            // of the former species beside a code that has none.
            f(q, "ESPECIE_TITULO_REC_DIF_PGTO").clear();
            throw dataset::Abort();
        }
        f(q, "ESPECIE_TITULO_REC_DIF_PGTO").setValue(e);
    } else {
        // Removing the typed code removes the stored key too.
        f(q, "ESPECIE_TITULO_REC_DIF_PGTO").clear();
    }

    // 16: credit evaluation period.
    if (inteiro(q, "SOLICITA_MOTIVO_ALT_LIMITE_CRE") == 1 && inteiro(q, "PRAZO_AVALIACAO_CREDITO") <= 0)
        para(tela, TipoMensagem::Aviso,
             QStringLiteral(
                 "Atenção! É necessário informar a quantidade de dias do Prazo de avaliação do crédito."));

    // 17: fixed due days.
    if (inteiro(q, "UTILIZA_CTRL_VECTO_DIAS_FIXOS") != 1) {
        // With the control switched off the occurrence is dropped, so a later switch-on starts
        // with none and must ask for it again.
        f(q, "OCORRENCIA_PAGAR_DIAS_FIXOS").clear();
    } else {
        if (nulo(q, "OCORRENCIA_PAGAR_DIAS_FIXOS"))
            para(tela, TipoMensagem::Erro,
                 QStringLiteral("Atenção! É obrigatório informar a Ocorrência Pagar referênte ao controle de "
                                "vencimento em dias fixos."));
        // A filled key is not enough: the occurrence must still be found in its table.
        if (abre(sqlOcorrenciaPagar(), {{"ID_OCORRENCIA_PAGAR", f(q, "OCORRENCIA_PAGAR_DIAS_FIXOS").value()}})
                ->isEmpty())
            para(tela, TipoMensagem::Erro,
                 QStringLiteral(
                     "Atenção! Ocorrência Pagar do controle de vencimento em dias fixos não localizado. "
                     "Por favor verifique."));
        // The due days are rows of their own table, found by company, and not fields of this
        // record. The check reads that table, so the days must have been written there before the
        // record is posted.
        if (abre(sqlDiasFixosDaEmpresa(), {{"CODIGO_EMPRESA", empresa}})->isEmpty())
            para(tela, TipoMensagem::Erro,
                 QStringLiteral(
                     "Atenção! É obrigatório informar os Dias Fixos Vencimento. Por favor verifique."));
    }

    // 18-19: the withdrawal instruction.
    if (inteiro(q, "GERAR_INSTRUCAO_BAIXA_BANCO") > 0 && nulo(q, "CODIGO_INSTRUCAO_BAIXA_BANCO"))
        para(tela, TipoMensagem::Aviso,
             QStringLiteral("ATENÇÃO! O Código Instrução de Retirada no Banco não foi informado.\nPor favor "
                            "verifique."));
    if (!nulo(q, "CODIGO_INSTRUCAO_BAIXA_BANCO")) {
        auto v = abre(sqlInstrucaoCancelamentoVenda(), {{"codigo_empresa", empresa}});
        // No row from the sales parameters counts as instruction 0. Any other code in this record
        // then differs from it and leads to the question.
        const qint64 venda =
            v->isEmpty() ? 0 : v->fieldByName(QStringLiteral("CODIGO_INSTRUCAO_CANCELAMENTO")).asInteger();
        const QString descricao =
            v->isEmpty() ? QString() : v->fieldByName(QStringLiteral("DESCRICAO")).asString();
        // The comparison comes first, so the user is asked only when the two codes differ. If this
        // record has 5 and the sales parameters have 7, the text shows 7 and its description; No
        // cancels the post and Yes keeps the 5.
        if (inteiro(q, "CODIGO_INSTRUCAO_BAIXA_BANCO") != venda &&
            !tela.pergunta(
                QStringLiteral("A instrução de retirada do banco aqui informada não é a mesma informada nos "
                               "Parametros de Venda para Cancelamento de Nota \n%1 - %2.\nConfirmar a "
                               "operação?")
                    .arg(venda)
                    .arg(descricao)))
            throw dataset::Abort();
    }

    // 20-21: the write-off types of commercial agreements.
    tipoBaixaAcordo(q, tela, "CODIGO_TIPO_BAIXA_ACORDO", "DESC_TIPO_BAIXA_ACORDO", "RECEBER");
    // The two sides are checked apart, receivable first, so a rejected receivable type cancels the
    // post before the payable one is looked at.
    tipoBaixaAcordo(q, tela, "CODIGO_TIPO_BAIXA_AC_PAGAR", "DESC_TIPO_BAIXA_AC_PAGAR", "PAGAR");
}

} // namespace vorta::parametros
