// Statement texts of the financial parameters record (the browse list with its joined descriptions and
// entry columns, the update object's modify, insert and delete statements) and of its six lists.
#include "sqlparametros.h"

namespace vorta::parametros {

namespace {

// Joined tables of the read query: alias, table, the record's column and the looked-up key.
struct Join {
    // The alias is written again by hand in on and in columns, so a change has to be made in all
    // of them. Some aliases are also used by another entry: AAC joins through ccac, and AACP
    // through ccap.
    const char* alias;
    // Table with its schema. The same table may appear in several entries under different aliases,
    // one for each field that refers to it.
    const char* table;
    // The whole join condition, not only a column. Oracle's (+) on the looked-up side keeps the
    // parameters row when nothing matches. Without it, a single empty reference would remove the
    // record from the list.
    const char* on;
    // One or more select expressions, separated by a semicolon and a space. A comma could not
    // separate them, because the decode expressions contain commas themselves. The names given
    // here are the field names that the rules and the screen use.
    const char* columns;
};

// Company first (inner join), then every optional description in the order of the select list.
const Join kJoins[] = {
    {"E", "VORTA_FIS.EMPRESA", "P.CODIGO_EMPRESA = E.CODIGO_EMPRESA", "E.RAZAO_SOCIAL"},
    {"T", "VORTA_FIN.ESPECIE_TITULO", "P.SEQUENCIAL_ESPECIE_CHEQUE = T.SEQUENCIAL_ESPECIE_TITULO (+)",
     "T.DESCRICAO DESCRICAO_ESPECIE_CHEQUE; T.CODIGO_ESPECIE"},
    {"B", "VORTA_FIN.BANCO", "P.BANCO_PADRAO = B.CODIGO_BANCO (+)", "B.NOME NOME_BANCO"},
    {"H", "VORTA_FIN.HISTORICO_BANCARIO", "P.CODIGO_HISTORICO = H.CODIGO_HISTORICO_BANCARIO (+)",
     "H.DESCRICAO DESCRICAO_HISTORICO"},
    {"C", "VORTA_FIN.CONTA_CORRENTE", "P.SEQUENCIAL_CONTA_CORRENTE = C.SEQUENCIAL_CONTA_CORRENTE (+)",
     "C.NUMERO_CONTA; C.NOME NOME_CONTA_CORRENTE"},
    {"I", "VORTA_FIN.TIPO_BAIXA", "P.CODIGO_TIPO_BAIXA = I.CODIGO_TIPO_BAIXA (+)",
     "I.DESCRICAO DESCRICAO_TIPO_BAIXA"},
    {"BJ", "VORTA_FIN.TIPO_BAIXA", "P.TIPO_BAIXA_JURIDICO = BJ.CODIGO_TIPO_BAIXA (+)",
     "BJ.DESCRICAO DESCRICAO_TIPO_BAIXA_JURIDICO"},
    {"BM", "VORTA_FIN.TIPO_BAIXA", "P.TIPO_BAIXA_PERDA_MERCANTIL = BM.CODIGO_TIPO_BAIXA (+)",
     "BM.DESCRICAO DESCRICAO_TIPO_BAIXA_MERCANTIL"},
    {"PA1", "VORTA_FIS.CONTA_CONTABIL", "P.PAG_ACRESCIMO1 = PA1.CODIGO_CONTA_CONTABIL (+)",
     "PA1.DESCRICAO DESCRICAO_PA1; PA1.CONTA CONTA_PA1"},
    {"PA2", "VORTA_FIS.CONTA_CONTABIL", "P.PAG_ACRESCIMO2 = PA2.CODIGO_CONTA_CONTABIL (+)",
     "PA2.DESCRICAO DESCRICAO_PA2; PA2.CONTA CONTA_PA2"},
    {"PD1", "VORTA_FIS.CONTA_CONTABIL", "P.PAG_DESCONTO1 = PD1.CODIGO_CONTA_CONTABIL (+)",
     "PD1.DESCRICAO DESCRICAO_PD1; PD1.CONTA CONTA_PD1"},
    {"PD2", "VORTA_FIS.CONTA_CONTABIL", "P.PAG_DESCONTO2 = PD2.CODIGO_CONTA_CONTABIL (+)",
     "PD2.DESCRICAO DESCRICAO_PD2; PD2.CONTA CONTA_PD2"},
    {"RA1", "VORTA_FIS.CONTA_CONTABIL", "P.REC_ACRESCIMO1 = RA1.CODIGO_CONTA_CONTABIL (+)",
     "RA1.DESCRICAO DESCRICAO_RA1; RA1.CONTA CONTA_RA1"},
    {"RA2", "VORTA_FIS.CONTA_CONTABIL", "P.REC_ACRESCIMO2 = RA2.CODIGO_CONTA_CONTABIL (+)",
     "RA2.DESCRICAO DESCRICAO_RA2; RA2.CONTA CONTA_RA2"},
    {"RD1", "VORTA_FIS.CONTA_CONTABIL", "P.REC_DESCONTO1 = RD1.CODIGO_CONTA_CONTABIL (+)",
     "RD1.DESCRICAO DESCRICAO_RD1; RD1.CONTA CONTA_RD1"},
    {"RD2", "VORTA_FIS.CONTA_CONTABIL", "P.REC_DESCONTO2 = RD2.CODIGO_CONTA_CONTABIL (+)",
     "RD2.DESCRICAO DESCRICAO_RD2; RD2.CONTA CONTA_RD2"},
    {"HC", "VORTA_FIN.HISTORICO_BANCARIO",
     "P.CODIGO_HISTORICO_CHEQUE_TROCA = HC.CODIGO_HISTORICO_BANCARIO (+)",
     "HC.DESCRICAO DESCRICAO_HISTORICO_CHE_TROCA"},
    {"CC", "VORTA_FIN.CONTA_CORRENTE", "P.SEQ_CONTA_CORRENTE_CHEQUE = CC.SEQUENCIAL_CONTA_CORRENTE (+)",
     "CC.NUMERO_CONTA numero_conta_cheque; CC.NOME nome_conta_corrente_cheque"},
    {"IC", "VORTA_FIN.INSTRUCAO_COBRANCA", "P.CODIGO_INSTRUCAO_COBRANCA = IC.CODIGO_INSTRUCAO_COBRANCA (+)",
     "IC.DESCRICAO INSTRUCAO_COBRANCA"},
    {"IP", "VORTA_FIN.INSTRUCAO_COBRANCA", "P.CODIGO_INSTRUCAO_PARCIAL = IP.CODIGO_INSTRUCAO_COBRANCA (+)",
     "IP.DESCRICAO INSTRUCAO_PARCIAL"},
    {"II", "VORTA_FIN.INSTRUCAO_COBRANCA", "P.CODIGO_INSTRUCAO_INTEGRAL = II.CODIGO_INSTRUCAO_COBRANCA (+)",
     "II.DESCRICAO INSTRUCAO_INTEGRAL"},
    {"IA", "VORTA_FIN.INSTRUCAO_COBRANCA", "P.INSTRUCAO_PARCIAL_DEPOSITO = IA.CODIGO_INSTRUCAO_COBRANCA (+)",
     "IA.DESCRICAO DESCRICAO_PARCIAL_DEPOSITO"},
    {"IB", "VORTA_FIN.INSTRUCAO_COBRANCA", "P.INSTRUCAO_INTEGRAL_DEPOSITO = IB.CODIGO_INSTRUCAO_COBRANCA (+)",
     "IB.DESCRICAO DESCRICAO_INTEGRAL_DEPOSITO"},
    {"e", "VORTA_GER.EMPENHO", "P.EMPENHO_CONVERSAO_PAGAR = e.CODIGO_EMPENHO (+)",
     "e.DESCRICAO DESCRICAO_EMPENHO"},
    {"ICB", "VORTA_FIN.INSTRUCAO_COBRANCA", "P.CODIGO_BONIFICACAO = ICB.CODIGO_INSTRUCAO_COBRANCA (+)",
     "ICB.CODIGO_INSTRUCAO_COBRANCA BONIFICACAO; ICB.DESCRICAO DESCRICAO_BONIFICACAO"},
    {"etnp", "VORTA_FIN.ESPECIE_TITULO", "P.ESPECIE_TITULO_PROMISSORIA = etnp.SEQUENCIAL_ESPECIE_TITULO (+)",
     "etnp.CODIGO_ESPECIE CODIGO_ESPECIE_PROMISSORIA; etnp.DESCRICAO DESCRICAO_ESPECIE_PROMISSORIA"},
    {"etct", "VORTA_FIN.ESPECIE_TITULO", "P.ESPECIE_TITULO_CONVERSAO = etct.SEQUENCIAL_ESPECIE_TITULO (+)",
     "etct.CODIGO_ESPECIE CODIGO_ESPECIE_CONVERSAO; etct.DESCRICAO DESCRICAO_ESPECIE_CONVERSAO"},
    {"htc", "VORTA_FIN.HISTORICO_BANCARIO",
     "P.CODIGO_HISTORICO_TROCO_CHEQUE = htc.CODIGO_HISTORICO_BANCARIO (+)",
     "htc.DESCRICAO DESCR_HISTORICO_TROCO_CHEQUE"},
    {"ICLS", "VORTA_FIN.INSTRUCAO_COBRANCA", "P.CLASSIFICACAO_SEM_ENVIO = ICLS.CODIGO_INSTRUCAO_COBRANCA (+)",
     "ICLS.DESCRICAO DESCRICAO_CLASSIF_SEM_ENVIO"},
    {"ICLC", "VORTA_FIN.INSTRUCAO_COBRANCA", "P.CLASSIFICACAO_COM_ENVIO = ICLC.CODIGO_INSTRUCAO_COBRANCA (+)",
     "ICLC.DESCRICAO DESCRICAO_CLASSIF_COM_ENVIO"},
    {"CBDI", "VORTA_FIN.TIPO_BAIXA", "P.CODIGO_BAIXA_DEV_INTEGRAL = CBDI.CODIGO_TIPO_BAIXA (+)",
     "CBDI.DESCRICAO DESCRICAO_BAIXA_DEV_INTEGRAL"},
    {"dovse", "VORTA_FIN.INSTRUCAO_COBRANCA",
     "P.DEVOLUCAO_OUTRA_VENDA_S_ENVIO = dovse.CODIGO_INSTRUCAO_COBRANCA (+)",
     "dovse.DESCRICAO DESC_DEV_OUTRA_VENDA_SEM_ENVIO"},
    {"dovce", "VORTA_FIN.INSTRUCAO_COBRANCA",
     "P.DEVOLUCAO_OUTRA_VENDA_C_ENVIO = dovce.CODIGO_INSTRUCAO_COBRANCA (+)",
     "dovce.DESCRICAO DESC_DEV_OUTRA_VENDA_COM_ENVIO"},
    {"op", "VORTA_FIN.OCORRENCIA_PAGAR", "P.OCORRENCIA_ADIANTAMENTO = op.ID_OCORRENCIA_PAGAR (+)",
     "op.DESCRICAO DESC_OCORRENCIA_ADIANTAMENTO"},
    {"oco", "VORTA_GER.OBJETO_CUSTO", "P.OBJETO_CUSTO_ORCAMENTO = oco.CODIGO_OBJETO_CUSTO (+)",
     "oco.DESCRICAO DESC_OBJETO_CUSTO_ORCAMENTO"},
    {"ica", "VORTA_FIN.INSTRUCAO_COBRANCA",
     "p.instrucao_abatimento_cobranca = ica.CODIGO_INSTRUCAO_COBRANCA (+)",
     "ica.DESCRICAO desc_inst_cobranca_abatimento"},
    {"ipdvv", "VORTA_FIN.INSTRUCAO_COBRANCA",
     "P.CONV_COD_INSTRUCAO_VENCIMENTO = ipdvv.CODIGO_INSTRUCAO_COBRANCA (+)",
     "ipdvv.DESCRICAO DESC_INST_PDV_VENCIMENTO"},
    {"ipdvo", "VORTA_FIN.INSTRUCAO_COBRANCA",
     "P.CONV_COD_INSTRUCAO_VCTORIGINAL = ipdvo.CODIGO_INSTRUCAO_COBRANCA (+)",
     "ipdvo.DESCRICAO DESC_INST_PDV_VCTO_ORIGINAL"},
    {"atxt", "VORTA.AUTO_TEXTO", "P.ID_AUTO_TEXTO = atxt.ID_AUTO_TEXTO (+)",
     "atxt.NOME DESCRICAO_AUTO_TEXTO"},
    {"atxtIna", "VORTA.AUTO_TEXTO", "P.ID_AUTO_TEXTO_INADIMPLENCIA = atxtIna.ID_AUTO_TEXTO (+)",
     "atxtIna.NOME DESCRICAO_AUTO_TEXTO_INAD"},
    {"el", "VORTA_FIS.EMPRESA", "P.CODIGO_EMPRESA_LOCAL_TIT_PAGAR = el.CODIGO_EMPRESA (+)",
     "el.RAZAO_SOCIAL RAZAO_EMPRESA_LOCAL"},
    {"tbc", "VORTA_FIN.TIPO_BAIXA", "P.TIPO_BAIXA_COMPLEMENTO_BOLETO = tbc.CODIGO_TIPO_BAIXA (+)",
     "tbc.DESCRICAO DESC_TIPO_BAIXA_COMPLEMENTO"},
    {"ccjb", "VORTA_FIS.CONTA_CONTABIL", "P.CONTA_JUROS_BOLETO = ccjb.CODIGO_CONTA_CONTABIL (+)",
     "ccjb.CONTA NUMERO_CONTA_JUROS_BOLETO; ccjb.DESCRICAO DESC_CONTA_JUROS_BOLETO"},
    {"etdp", "VORTA_FIN.ESPECIE_TITULO", "P.ESPECIE_TITULO_REC_DIF_PGTO = etdp.SEQUENCIAL_ESPECIE_TITULO (+)",
     "etdp.DESCRICAO DESC_ESP_TITULO_DIF; etdp.CODIGO_ESPECIE CODIGO_ESPECIE_TITULO_DIF"},
    {"opdf", "VORTA_FIN.OCORRENCIA_PAGAR", "P.OCORRENCIA_PAGAR_DIAS_FIXOS = opdf.ID_OCORRENCIA_PAGAR (+)",
     "opdf.DESCRICAO DESC_OCORRENCIA_DIAS_FIXOS"},
    {"ict", "VORTA_FIN.INSTRUCAO_COBRANCA",
     "P.CODIGO_INSTRUCAO_BAIXA_BANCO = ict.CODIGO_INSTRUCAO_COBRANCA (+)",
     "ict.DESCRICAO instrucao_cobranca_descricao"},
    {"indprod", "VORTA_FIN.INDICE", "P.PRODUTO_FINANCEIRO_COD_INDICE = indprod.CODIGO_INDICE (+)",
     "indprod.DESCRICAO desc_indice_produto"},
    {"hiac", "VORTA_FIN.HISTORICO_BANCARIO",
     "P.HISTORICO_BANCARIO_ACORDO = hiac.CODIGO_HISTORICO_BANCARIO (+)",
     "hiac.DESCRICAO desc_historico_acordo"},
    {"tbac", "VORTA_FIN.TIPO_BAIXA", "P.CODIGO_TIPO_BAIXA_ACORDO = tbac.CODIGO_TIPO_BAIXA (+)",
     "tbac.DESCRICAO desc_tipo_baixa_acordo"},
    {"ccac", "VORTA_FIN.CONTA_CORRENTE", "P.CONTA_CORRENTE_ACORDO = ccac.SEQUENCIAL_CONTA_CORRENTE (+)",
     "ccac.NUMERO_CONTA NUMERO_CONTA_ACORDO"},
    {"AAC", "VORTA_FIN.AGENCIA", "ccac.SEQUENCIAL_AGENCIA = AAC.SEQUENCIAL_AGENCIA (+)",
     "decode( nvl(AAC.CODIGO_AGENCIA , 0), 0 , '' ,  'Agência: '||AAC.CODIGO_AGENCIA||' '|| ccac.nome )"
     "nome_conta_acordo "},
    {"tb_duplicata", "VORTA_FIN.TIPO_BAIXA",
     "P.TIPO_BAIXA_DESCONTO_DUPLICATA = tb_duplicata.CODIGO_TIPO_BAIXA (+)",
     "tb_duplicata.DESCRICAO DESC_TIPO_BAIXA_DUPLICATA"},
    {"atxr", "VORTA.AUTO_TEXTO", "P.ID_AUTO_TEXTO_REPROVA = atxr.ID_AUTO_TEXTO (+)",
     "atxr.NOME NOME_AUTO_TEXTO_REPROVA"},
    {"hiap", "VORTA_FIN.HISTORICO_BANCARIO",
     "P.HISTORICO_BANCARIO_AC_PAGAR = hiap.CODIGO_HISTORICO_BANCARIO (+)",
     "hiap.DESCRICAO desc_historico_ac_pagar"},
    {"atxtPag", "VORTA.AUTO_TEXTO", "P.ID_AUTO_TEXTO_REPROVA_PAGAR = atxtPag.ID_AUTO_TEXTO (+)",
     "atxtPag.NOME descricao_auto_texto_Pag"},
    {"atxtRec", "VORTA.AUTO_TEXTO", "P.ID_AUTO_TEXTO_REPROVA_RECEBER = atxtRec.ID_AUTO_TEXTO (+)",
     "atxtRec.NOME descricao_auto_texto_Rec"},
    {"tbap", "VORTA_FIN.TIPO_BAIXA", "P.CODIGO_TIPO_BAIXA_AC_PAGAR = tbap.CODIGO_TIPO_BAIXA (+)",
     "tbap.DESCRICAO DESC_TIPO_BAIXA_AC_PAGAR"},
    {"ccap", "VORTA_FIN.CONTA_CORRENTE", "P.CONTA_CORRENTE_AC_PAGAR = ccap.SEQUENCIAL_CONTA_CORRENTE (+)",
     "ccap.NUMERO_CONTA NUMERO_CONTA_AC_PAGAR"},
    {"AACP", "VORTA_FIN.AGENCIA", "ccap.SEQUENCIAL_AGENCIA = AACP.SEQUENCIAL_AGENCIA (+)",
     "decode( nvl(AACP.CODIGO_AGENCIA , 0), 0 , '' ,  'Agência: '||AACP.CODIGO_AGENCIA||' '|| ccap.nome )"
     "nome_conta_ac_pagar"},
};

// Stored columns the modify statement sets (every column of the record but its key).
const char* const kGravadas =
    "CODIGO_EMPRESA PAG_ACRESCIMO1 PAG_ACRESCIMO1_MULTA PAG_ACRESCIMO1_MORA PAG_ACRESCIMO1_OUTROS "
    "PAG_ACRESCIMO1_PERMITE_VALOR PAG_ACRESCIMO1_PERMITE_CONTA PAG_ACRESCIMO2 PAG_ACRESCIMO2_MULTA "
    "PAG_ACRESCIMO2_MORA PAG_ACRESCIMO2_OUTROS PAG_ACRESCIMO2_PERMITE_VALOR "
    "PAG_ACRESCIMO2_PERMITE_CONTA PAG_DESCONTO1 PAG_DESCONTO1_DESCONTO_ATE "
    "PAG_DESCONTO1_DESCONTO_DIARIO PAG_DESCONTO1_ABATIMENTO PAG_DESCONTO1_PERMITE_VALOR "
    "PAG_DESCONTO1_PERMITE_CONTA PAG_DESCONTO2 PAG_DESCONTO2_DESCONTO_ATE "
    "PAG_DESCONTO2_DESCONTO_DIARIO PAG_DESCONTO2_ABATIMENTO PAG_DESCONTO2_PERMITE_VALOR "
    "PAG_DESCONTO2_PERMITE_CONTA REC_ACRESCIMO1 REC_ACRESCIMO1_MULTA REC_ACRESCIMO1_MORA "
    "REC_ACRESCIMO1_PERMITE_VALOR REC_ACRESCIMO1_PERMITE_CONTA REC_ACRESCIMO2 REC_ACRESCIMO2_MULTA "
    "REC_ACRESCIMO2_MORA REC_ACRESCIMO2_PERMITE_VALOR REC_ACRESCIMO2_PERMITE_CONTA REC_DESCONTO1 "
    "REC_DESCONTO1_DESCONTO_ATE REC_ABATE_COMISSAO_DESC1 REC_DESCONTO1_PERMITE_VALOR "
    "REC_DESCONTO1_PERMITE_CONTA REC_DESCONTO2 REC_DESCONTO2_DESCONTO_ATE REC_ABATE_COMISSAO_DESC2 "
    "REC_DESCONTO2_PERMITE_VALOR REC_DESCONTO2_PERMITE_CONTA CONTA_JUROS_BOLETO ALTERA_TITULO_PAGAR "
    "HABILITA_NAO_APROVAR APROVA_TITULO_FECHAMENTO_NOTA PERMITE_APROVACAO_CRIADOR "
    "APROVA_TITULO_VENCIDO AGRUPAR_FORNECEDOR_LIQUIDACAO LIQUIDA_VARIOS_CHEQUES "
    "UTILIZA_LIBERACAO_PAGAMENTO PERMITE_PAGAMENTO_ANTECIPADO BLOQUEA_PAGAMENTO_VALOR_MAIOR "
    "UTILIZA_EMPRESA_LOCAL_CC VALOR_LIMITE_COBRANCA APROVACAO_LIQ_CANCEL_PAGAR "
    "ID_AUTO_TEXTO_REPROVA_PAGAR EMPENHO_CONVERSAO_PAGAR DATA_INICIO_OCORRENCIA_PAGAR "
    "OCORRENCIA_ADIANTAMENTO EMITE_AVISO_SALDO_ADIANTAMENTO CODIGO_EMPRESA_LOCAL_TIT_PAGAR "
    "PRODUTO_FINANCEIRO_COD_INDICE CONCATENA_DESC_ITENS_OBS_TIT PRORROGACAO_VENCIMENTO_PAGAR "
    "DIAS_MINIMO_VENCIMENTO DIAS_VENCIMENTO_FUTURO_PAGAR UTILIZA_CTRL_VECTO_DIAS_FIXOS "
    "OCORRENCIA_PAGAR_DIAS_FIXOS NECESSITA_AGENTE TIPO_BAIXA_JURIDICO TIPO_BAIXA_PERDA_MERCANTIL "
    "FILTRO_ESPECIE_TITULO OBRIGATORIO_OBJETO_CUSTO OBJETO_CUSTO_ORCAMENTO ESPECIE_TITULO_REC_DIF_PGTO "
    "TIPO_BAIXA_COMPLEMENTO_BOLETO OBRIG_APROV_RECEBER_MANUAIS ID_AUTO_TEXTO_REPROVA "
    "APROVACAO_LIQ_CANCEL_RECEBER ID_AUTO_TEXTO_REPROVA_RECEBER DIAS_VENCIMENTO_FUTURO_RECEBER "
    "SEPARADOR_SUFIXO_PARCELA FORMATO_SUFIXO_PARCELA TIPO_BAIXA_DESCONTO_DUPLICATA "
    "CODIGO_INSTRUCAO_COBRANCA CODIGO_INSTRUCAO_PARCIAL CODIGO_INSTRUCAO_INTEGRAL "
    "INSTRUCAO_PARCIAL_DEPOSITO INSTRUCAO_INTEGRAL_DEPOSITO CODIGO_BONIFICACAO CLASSIFICACAO_SEM_ENVIO "
    "CLASSIFICACAO_COM_ENVIO DEVOLUCAO_OUTRA_VENDA_S_ENVIO DEVOLUCAO_OUTRA_VENDA_C_ENVIO "
    "CODIGO_BAIXA_DEV_INTEGRAL CONV_ALTERA_VENCIMENTODESATIVA CONV_COD_INSTRUCAO_VENCIMENTO "
    "CONV_COD_INSTRUCAO_VCTORIGINAL GERAR_INSTRUCAO_BAIXA_BANCO CODIGO_INSTRUCAO_BAIXA_BANCO "
    "SEQUENCIAL_ESPECIE_CHEQUE IMPRIMIR_VALOR_EXTENSO ESPECIE_TITULO_CONVERSAO "
    "ESPECIE_TITULO_PROMISSORIA CODIGO_HISTORICO_TROCO_CHEQUE FORMA_SALDO_SEM_CHEQUE_PRE "
    "BLOQUEAR_ALTERACAO_EXTRATO_IMP UTILIZA_COMPENSACAO_FINANCEIRA SEQUENCIAL_CONTA_CORRENTE "
    "SEQ_CONTA_CORRENTE_CHEQUE PERCENTUAL_MORA_DIARIA DATA_INICIO_HISTORICO_CLIENTE "
    "DIA_INICIO_HISTORICO_CLIENTE DATA_FIM_HISTORICO_CLIENTE DIA_FIM_HISTORICO_CLIENTE UTILIZA_CISP "
    "SOLICITA_MOTIVO_ALT_LIMITE_CRE PRAZO_AVALIACAO_CREDITO ID_AUTO_TEXTO_INADIMPLENCIA "
    "BOAVISTA_CLIENTE BOAVISTA_USUARIO BOAVISTA_PREFIXO UTILIZA_INDICE_FUTURO DATA_IDENTIFICACAO_CI "
    "DIAS_FUTURO_MOVIMENTACAO VENCIMENTO_COMISSAO_A_LIBERAR VENCIMENTO_COMISSAO_LIBERADA "
    "CONSIDERA_DESCONTO_TITULO SALDO_MANUAL_FLUXO INCLUIR_TITULO_PENDENTE_FLUXO "
    "IP_WEBSERVICE_FLUXO_CAIXA PORTA_WEBSERVICE_FLUXO_CAIXA USUARIO_WEBSERVICE_FLUXO_CAIXA "
    "SENHA_WEBSERVICE_FLUXO_CAIXA CODIGO_TIPO_BAIXA_ACORDO CONTA_CORRENTE_ACORDO TOLERANCIA_ACORDO "
    "HISTORICO_BANCARIO_ACORDO CODIGO_TIPO_BAIXA_AC_PAGAR CONTA_CORRENTE_AC_PAGAR TOLERANCIA_AC_PAGAR "
    "HISTORICO_BANCARIO_AC_PAGAR IMPRIME_BOLETO_LASER IMPRIME_COMPROVANTE_ENTREGA "
    "TIPO_DESCONTO_COBRANCA TIPO_ACRESCIMO_COBRANCA ENVIAR_EMAIL_BOLETO ID_AUTO_TEXTO "
    // The screen's tick boxes "Espécie Cobrança" and "Juros Mora" edit these two; they are stored so that
    // a change there is not lost on saving.
    "CODIGO_ESPECIE_COBRANCA JUROS_MORA";

// Gives the SQL expression that supplies a stored column, used by both the update and the insert
// so that the two cannot treat a column differently. A column without a special case is bound
// under its own name: JUROS_MORA becomes :JUROS_MORA.
QString valueOf(const QString& col) {
    // This column takes its value from the field BONIFICACAO, the alias that the ICB join gives to
    // the instruction's code in the read statement. Renaming that alias would leave this bind
    // without its field.
    if (col == "CODIGO_BONIFICACAO") return QStringLiteral(":BONIFICACAO");
    // TRUNC without a format drops the time of a date, or the decimals of a number, before the
    // value is stored.
    if (col == "VENCIMENTO_COMISSAO_A_LIBERAR" || col == "VENCIMENTO_COMISSAO_LIBERADA")
        return QStringLiteral("TRUNC(:%1)").arg(col);
    // A limit left empty is stored as 0, the same value a new record starts with.
    if (col == "VALOR_LIMITE_COBRANCA") return QStringLiteral("NVL(:VALOR_LIMITE_COBRANCA, 0)");
    if (col == "UTILIZA_EMPRESA_LOCAL_CC") return QStringLiteral("NVL(:UTILIZA_EMPRESA_LOCAL_CC,0)");
    // Oracle treats an empty string as null, so an emptied separator is stored as '-' too. This is
    // the default that validaRegistro offers, applied once more for a record that reaches the
    // statement without one.
    if (col == "SEPARADOR_SUFIXO_PARCELA") return QStringLiteral("NVL(:SEPARADOR_SUFIXO_PARCELA,'-')");
    // Same fallback as for the separator. The value 999 must stay equal to the default in
    // padroesNovoRegistro and in rule 11, or the stored format would depend on the path taken.
    if (col == "FORMATO_SUFIXO_PARCELA") return QStringLiteral("NVL(:FORMATO_SUFIXO_PARCELA,'999')");
    if (col == "UTILIZA_COMPENSACAO_FINANCEIRA")
        return QStringLiteral("NVL(:UTILIZA_COMPENSACAO_FINANCEIRA,0)");
    // The bind carries the column's name, so the record needs a field of that name.
    return ':' + col;
}

} // namespace

// Splits the one text that lists the stored columns. Update and insert both start from this list,
// so a column added there reaches both statements. Empty parts are skipped, so a doubled space
// between two pieces of the text does no harm. The key ID_PARAMETRO is not in the list and is
// handled by each statement.
QStringList parametrosColunasGravadas() {
    return QString::fromLatin1(kGravadas).split(' ', Qt::SkipEmptyParts);
}

// Builds the read statement from kJoins: each entry adds its columns to the select list, its table
// to the from list and its condition to the where. A new description therefore needs only a new
// entry. The joined select sits inside an outer one, so that a condition or an order can use names
// such as CONTA_PA1, which are aliases of the inner select.
QString parametrosMainTable() {
    QStringList l{QStringLiteral("SELECT /*PRG #4086*/ *"), QStringLiteral("  FROM (select P.*,")};
    // The record's own table leads the from list, and the join conditions refer to it as P.
    QStringList cols, from{QStringLiteral("VORTA_FIN.PARAMETROS P")}, where;
    for (const Join& j : kJoins) {
        // An entry may bring several columns: "C.NUMERO_CONTA; C.NOME NOME_CONTA_CORRENTE" becomes
        // two items of the select list. The text is read as UTF-8 because of the accent in
        // 'Agência: '; the other parts of an entry are plain ASCII.
        for (const QString& c : QString::fromUtf8(j.columns).split(QStringLiteral("; ")))
            cols << c;
        // From and where grow together, one item each per entry. A table without its condition
        // would multiply the rows of the list.
        from << QStringLiteral("%1 %2").arg(QString::fromLatin1(j.table), QString::fromLatin1(j.alias));
        where << QString::fromLatin1(j.on);
    }
    // Each column gets a comma except the last, which stands right before the from. The comma
    // after P.* is already in the opening text, so at least one joined column is needed for the
    // statement to be valid.
    for (int i = 0; i < cols.size(); ++i)
        l << QStringLiteral("               ") + cols[i] + (i + 1 < cols.size() ? "," : "");
    // The separators go between items only, so neither the list of tables nor the chain of
    // conditions ends in a stray comma or "and".
    l << QStringLiteral("          from ") + from.join(QStringLiteral(",\n               "));
    // The first condition follows the word where, and the others are tied to it by and. All must
    // hold, with the (+) conditions letting through the rows without a match.
    l << QStringLiteral("         where ") + where.join(QStringLiteral("\n           and "));
    // The two clause markers are SQL comments, so the statement also runs just as it stands.
    // Without any change it is ordered by company.
    l << QStringLiteral("       )") << QStringLiteral("/* Clausula WHERE */")
      << QStringLiteral("/* Clausula ORDER BY */") << QStringLiteral("ORDER BY codigo_empresa ASC");
    return l.join('\n');
}

// Sets each stored column, changed or not, to the value of the record. The row is found by
// :OLD_ID_PARAMETRO, a bind apart from the field ID_PARAMETRO, and the key itself is not among the
// columns set.
QString parametrosUpdate() {
    QStringList sets;
    // Gives lines such as "VALOR_LIMITE_COBRANCA = NVL(:VALOR_LIMITE_COBRANCA, 0)". Both texts are
    // passed in one call to arg, so a percent sign in one of them would not be taken for a
    // placeholder.
    for (const QString& c : parametrosColunasGravadas())
        sets << QStringLiteral("       %1 = %2").arg(c, valueOf(c));
    // Trimming removes the indent of the first line, which follows directly after SET; the lines
    // below keep theirs.
    return QStringLiteral("UPDATE /*PRG #4086*/ VORTA_FIN.PARAMETROS\n   SET ") + sets.join(",\n").trimmed() +
           QStringLiteral("\nWHERE ID_PARAMETRO = :OLD_ID_PARAMETRO");
}

// The columns and their values are gathered in the same loop, so the nth value belongs to the nth
// column. This is what an insert with a column list depends on.
QString parametrosInsert() {
    // The key is put in by hand because the shared list leaves it out. Its value must already be
    // in the record, and padroesNovoRegistro sets it when the record is begun.
    QStringList cols{QStringLiteral("ID_PARAMETRO")}, vals{QStringLiteral(":ID_PARAMETRO")};
    for (const QString& c : parametrosColunasGravadas()) {
        cols << c;
        // The value passes through valueOf, so an insert applies the same fallbacks and the same
        // BONIFICACAO bind as an update.
        vals << valueOf(c);
    }
    return QStringLiteral("INSERT /*PRG #4086*/ INTO VORTA_FIN.PARAMETROS\n  (") + cols.join(",\n   ") +
           QStringLiteral(")\nVALUES\n  (") + vals.join(",\n   ") + QStringLiteral(")");
}

// Removes the record alone, by the same old key bind as the update. The rows of the lists kept
// beside it have statements of their own.
QString parametrosDelete() {
    return QStringLiteral(
        "delete /*PRG #4086*/ from vorta_fin.parametros\n where ID_PARAMETRO = :OLD_ID_PARAMETRO");
}

// The commitments of one record. The inner join on EMPENHO means that a row whose commitment is
// not found there is not listed. As in the other statements given as lists, the lines carry no
// separator at their ends, so they must be joined with a line break or a space: otherwise
// ":ID_PARAMETRO" and the "AND" after it would run together.
QStringList sqlEmpenhos() {
    return {
        QStringLiteral("SELECT /*PRG #4087*/ PE.ID_PARAMETROS_EMPENHO,"),
        QStringLiteral("       PE.ID_PARAMETRO,"),
        QStringLiteral("       PE.DIAS_MINIMO_VENCIMENTO,"),
        QStringLiteral("       PE.CODIGO_EMPENHO,"),
        QStringLiteral("       E.DESCRICAO DESCRICAO_EMPENHO"),
        QStringLiteral("  FROM VORTA_FIN.PARAMETROS_EMPENHO PE, VORTA_FIN.PARAMETROS P, VORTA_GER.EMPENHO E"),
        QStringLiteral(" WHERE P.ID_PARAMETRO = :ID_PARAMETRO"),
        QStringLiteral("AND P.ID_PARAMETRO = PE.ID_PARAMETRO"),
        QStringLiteral("AND E.CODIGO_EMPENHO = PE.CODIGO_EMPENHO"),
        QStringLiteral("/* Clausula ORDER BY */")};
}

// Gives the texts in the order modify, insert, delete, as the other upd functions do.
// DESCRICAO_EMPENHO appears in none of them: it comes from the join and is for display only.
// Modify and delete find the row by the old key, while insert needs the new key filled in
// beforehand.
UpdateTextos updEmpenhos() {
    return {
        {QStringLiteral("UPDATE VORTA_FIN.PARAMETROS_EMPENHO SET ID_PARAMETRO = :ID_PARAMETRO, "
                        "CODIGO_EMPENHO = :CODIGO_EMPENHO, DIAS_MINIMO_VENCIMENTO = :DIAS_MINIMO_VENCIMENTO "
                        "WHERE ID_PARAMETROS_EMPENHO = :OLD_ID_PARAMETROS_EMPENHO")},
        {QStringLiteral("INSERT INTO VORTA_FIN.PARAMETROS_EMPENHO (ID_PARAMETROS_EMPENHO, ID_PARAMETRO, "
                        "CODIGO_EMPENHO, DIAS_MINIMO_VENCIMENTO) VALUES (:ID_PARAMETROS_EMPENHO, "
                        ":ID_PARAMETRO, :CODIGO_EMPENHO, :DIAS_MINIMO_VENCIMENTO)")},
        {QStringLiteral("DELETE FROM VORTA_FIN.PARAMETROS_EMPENHO WHERE ID_PARAMETROS_EMPENHO = "
                        ":OLD_ID_PARAMETROS_EMPENHO")}};
}

// The days belong to the company and not to a parameters record, so the list is read by
// CODIGO_EMPRESA, unlike the commitments. Ordering by DIA_VECTO shows them by day whatever the
// order they were entered in.
QStringList sqlDiasFixos() {
    return {QStringLiteral("SELECT * "), QStringLiteral("  FROM VORTA_FIN.PARAMETROS_DIAS_FIXOS_VECTO"),
            QStringLiteral(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"), QStringLiteral(" ORDER BY DIA_VECTO")};
}

// The row is tied to its company by CODIGO_EMPRESA, which is written on both modify and insert. A
// row stored without it would not be found by sqlDiasFixos or by the check that the company has
// due days.
UpdateTextos updDiasFixos() {
    return {
        {QStringLiteral("UPDATE VORTA_FIN.PARAMETROS_DIAS_FIXOS_VECTO SET CODIGO_EMPRESA = :CODIGO_EMPRESA, "
                        "DIA_VECTO = :DIA_VECTO WHERE ID_PARAMETROS_DIAS_FIXOS_VECTO = "
                        ":OLD_ID_PARAMETROS_DIAS_FIXOS_VECTO")},
        {QStringLiteral("INSERT INTO VORTA_FIN.PARAMETROS_DIAS_FIXOS_VECTO (ID_PARAMETROS_DIAS_FIXOS_VECTO, "
                        "CODIGO_EMPRESA, DIA_VECTO) VALUES (:ID_PARAMETROS_DIAS_FIXOS_VECTO, "
                        ":CODIGO_EMPRESA, :DIA_VECTO)")},
        {QStringLiteral("DELETE FROM VORTA_FIN.PARAMETROS_DIAS_FIXOS_VECTO WHERE "
                        "ID_PARAMETROS_DIAS_FIXOS_VECTO = :OLD_ID_PARAMETROS_DIAS_FIXOS_VECTO")}};
}

// A returned row means that the day is already taken. The row being checked is left out by its own
// key, so saving it unchanged is no clash: with day 10 in rows 7 and 9, checking row 7 returns row
// 9. The key must be filled in before the check, since a comparison with null matches nothing.
QStringList sqlDiaFixoRepetido() {
    return {QStringLiteral("SELECT ID_PARAMETROS_DIAS_FIXOS_VECTO"),
            QStringLiteral("  FROM VORTA_FIN.PARAMETROS_DIAS_FIXOS_VECTO"),
            QStringLiteral(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"),
            QStringLiteral("   AND DIA_VECTO = :DIA_VECTO"),
            QStringLiteral("   AND ID_PARAMETROS_DIAS_FIXOS_VECTO <> :ID_PARAMETROS_DIAS_FIXOS_VECTO")};
}

// Offers the employees whose user name also exists as a database user (all_users is Oracle's own
// view) and who are not yet on the list of this record. The id is written into the text instead of
// bound; being a qint64, it can only add digits and a sign. The quoted names keep their case and
// accents as column titles.
QString sqlUsuariosAutorizaveis(qint64 idParametro) {
    return QStringLiteral("SELECT f.codigo_funcionario \"Codigo\", u.username \"Usuário\", f.nome \"Nome\"\n"
                          "  FROM all_users u, vorta_rh.funcionario f\n"
                          " WHERE u.username = f.username\n   AND f.username IS NOT NULL\n"
                          "   AND NOT EXISTS (SELECT 1 FROM vorta_fin.usuarios_autoriza_vencimento a\n"
                          "                    WHERE a.usuario = f.username AND a.id_parametro = %1)")
        .arg(idParametro);
}

// Reads the users already authorised for one record. The same table feeds the NOT EXISTS of
// sqlUsuariosAutorizaveis, so a user added here drops out of that choice once the row is visible
// to the query.
QStringList sqlUsuarios() {
    return {QStringLiteral("select u.id_usuarios_autoriza_vecto, u.id_parametro, u.usuario"),
            QStringLiteral("  from vorta_fin.usuarios_autoriza_vencimento u"),
            QStringLiteral(" where u.id_parametro = :id_parametro")};
}

// USUARIO holds the user name itself and not an employee key, because sqlUsuariosAutorizaveis
// compares it with f.username. The texts must keep writing the name for that comparison to work.
UpdateTextos updUsuarios() {
    return {{QStringLiteral(
                "UPDATE VORTA_FIN.USUARIOS_AUTORIZA_VENCIMENTO SET ID_PARAMETRO = :ID_PARAMETRO, "
                "USUARIO = :USUARIO WHERE ID_USUARIOS_AUTORIZA_VECTO = :OLD_ID_USUARIOS_AUTORIZA_VECTO")},
            {QStringLiteral(
                "INSERT INTO VORTA_FIN.USUARIOS_AUTORIZA_VENCIMENTO (ID_USUARIOS_AUTORIZA_VECTO, "
                "ID_PARAMETRO, USUARIO) VALUES (:ID_USUARIOS_AUTORIZA_VECTO, :ID_PARAMETRO, :USUARIO)")},
            {QStringLiteral(
                "DELETE FROM VORTA_FIN.USUARIOS_AUTORIZA_VENCIMENTO WHERE ID_USUARIOS_AUTORIZA_VECTO = "
                ":OLD_ID_USUARIOS_AUTORIZA_VECTO")}};
}

namespace {
// The computed columns shared by the closing schedules and exceptions.
QStringList colunasFechamento() {
    // Both callers must name the table F, since the expressions use that alias. A period from 1 to
    // 31 reads "1 a Último Dia Mês", and day 5 with month 'P' reads "5/Próximo Mês". A type
    // outside the four codes gets an empty description. The last item has no comma: a caller that
    // adds columns must supply it, and one that goes straight to FROM must not.
    return {QStringLiteral("SELECT /*PRG #4087*/ F.*,"),
            QStringLiteral("       decode(F.tipo, 'FC', 'Frete Compra', 'FV', 'Frete Venda', 'CC', 'Comissão "
                           "Compra', 'CV', 'Comissão Venda','') descricao_tipo,"),
            QStringLiteral("       F.dia_inicial_periodo || ' a ' ||"),
            // The last day of the month is stored as 31 (the closing form's day list); 30 reads the same.
            QStringLiteral("       decode(F.dia_final_periodo, 30, 'Último Dia Mês', 31, 'Último Dia Mês', "
                           "F.dia_final_periodo) periodo_fechamento,"),
            QStringLiteral("       decode(F.dia_exibir_fluxo, 30, 'Último Dia Mês', 31, 'Último Dia Mês', "
                           "F.dia_exibir_fluxo) || '/' ||"),
            QStringLiteral(
                "       decode(F.mes_exibir_fluxo, 'A', 'Mês Atual', 'P', 'Próximo Mês') data_exibir_fluxo")};
}

// The assignments shared by both forms of the update. The insert spells out its columns on its
// own, so a new column has to be added there as well as here.
const char* const kFechamentoColunas =
    "CODIGO_EMPRESA = :CODIGO_EMPRESA, TIPO = :TIPO, DIA_INICIAL_PERIODO = :DIA_INICIAL_PERIODO, "
    "DIA_FINAL_PERIODO = :DIA_FINAL_PERIODO, DIA_EXIBIR_FLUXO = :DIA_EXIBIR_FLUXO, "
    "MES_EXIBIR_FLUXO = :MES_EXIBIR_FLUXO";
} // namespace

// The company's general closing rows, those without an entity. Rows with an entity are exceptions
// and come from sqlExcecoes, although both kinds live in the same table.
QStringList sqlFechamentos() {
    QStringList l = colunasFechamento();
    l << QStringLiteral("  FROM vorta_fin.fechamento_comissao_frete F")
      << QStringLiteral(" WHERE F.codigo_empresa = :codigo_empresa")
      << QStringLiteral("and f.id_entidade is null");
    return l;
}

// One table serves two lists, and comEntidade says which list is being written. Without it,
// ID_ENTIDADE stays out of the texts: an update leaves the column alone and an insert gives it no
// value. With it, the entity is written too, and sqlExcecoes finds the row through that entity.
UpdateTextos updFechamentos(bool comEntidade) {
    // Each piece starts with its own comma, so it can be added after the last fixed column or
    // dropped without leaving a comma behind.
    const QString ent = comEntidade ? QStringLiteral(", ID_ENTIDADE = :ID_ENTIDADE") : QString();
    // The column name and its value go into two places of the insert, and both depend on the same
    // flag, so the two lists keep the same length. With the entity they end in "MES_EXIBIR_FLUXO,
    // ID_ENTIDADE" and ":MES_EXIBIR_FLUXO, :ID_ENTIDADE".
    const QString entCol = comEntidade ? QStringLiteral(", ID_ENTIDADE") : QString();
    const QString entVal = comEntidade ? QStringLiteral(", :ID_ENTIDADE") : QString();
    return {
        {QStringLiteral("UPDATE VORTA_FIN.FECHAMENTO_COMISSAO_FRETE SET %1%2 WHERE "
                        "ID_FECHAMENTO_COMISSAO_FRETE = :OLD_ID_FECHAMENTO_COMISSAO_FRETE")
             .arg(QString::fromLatin1(kFechamentoColunas), ent)},
        {QStringLiteral("INSERT INTO VORTA_FIN.FECHAMENTO_COMISSAO_FRETE (ID_FECHAMENTO_COMISSAO_FRETE, "
                        "CODIGO_EMPRESA, TIPO, DIA_INICIAL_PERIODO, DIA_FINAL_PERIODO, DIA_EXIBIR_FLUXO, "
                        "MES_EXIBIR_FLUXO%1) VALUES (:ID_FECHAMENTO_COMISSAO_FRETE, :CODIGO_EMPRESA, :TIPO, "
                        ":DIA_INICIAL_PERIODO, :DIA_FINAL_PERIODO, :DIA_EXIBIR_FLUXO, :MES_EXIBIR_FLUXO%2)")
             .arg(entCol, entVal)},
        {QStringLiteral(
            "DELETE FROM VORTA_FIN.FECHAMENTO_COMISSAO_FRETE WHERE ID_FECHAMENTO_COMISSAO_FRETE = "
            ":OLD_ID_FECHAMENTO_COMISSAO_FRETE")}};
}

// Exceptions are rows tied to an entity: the inner join drops the general rows, whose id_entidade
// is null. The result is sorted by entity, then type, then first day, which keeps the periods of
// one entity together.
QStringList sqlExcecoes() {
    QStringList l = colunasFechamento();
    // The shared columns end without a comma because sqlFechamentos goes straight on to FROM. Here
    // more columns follow, so the comma is added to the last shared line.
    l.last() += QLatin1Char(',');
    // The column selecionado is a constant 0 and is not stored: each reading starts with no row
    // marked, and updFechamentos does not write it.
    l << QStringLiteral("       e.codigo_entidade, e.nome, 0 selecionado")
      << QStringLiteral("  FROM vorta_fin.fechamento_comissao_frete F, vorta_ven.entidade e")
      << QStringLiteral(" WHERE e.id_entidade = f.id_entidade")
      << QStringLiteral("   AND F.codigo_empresa = :codigo_empresa")
      << QStringLiteral("ORDER BY E.CODIGO_ENTIDADE , F.TIPO , F.DIA_INICIAL_PERIODO");
    return l;
}

// The links between a record and its factoring companies, with both display names. The joins are
// inner, so a link whose company or write-off type is not found does not appear. PARAMETROS adds
// no column and only requires that the record exists.
QStringList sqlFactoring() {
    return {QStringLiteral("SELECT DP_FAC.*,"),
            QStringLiteral("       FCT.RAZAO_SOCIAL NOME_FACTORING,"),
            QStringLiteral("       TB.DESCRICAO DESCRICAO_TIPO_BAIXA "),
            QStringLiteral("  FROM VORTA_FIN.DESCONTO_DUPLICATA_FACTORING DP_FAC, VORTA_FIN.PARAMETROS P, "
                           "VORTA_FIN.TIPO_BAIXA TB,"),
            QStringLiteral("       VORTA_FIN.FACTORING FCT"),
            QStringLiteral(" WHERE DP_FAC.ID_PARAMETRO = P.ID_PARAMETRO"),
            QStringLiteral("   AND DP_FAC.TIPO_BAIXA = TB.CODIGO_TIPO_BAIXA"),
            QStringLiteral("   AND DP_FAC.CODIGO_FACTORING = FCT.CODIGO_FACTORING"),
            QStringLiteral("   AND DP_FAC.ID_PARAMETRO = :ID_PARAMETRO")};
}

// The two names shown by sqlFactoring are left out, because they belong to the joined tables. The
// key column ends in FACTORIN while the table ends in FACTORING; both spellings are needed as they
// stand.
UpdateTextos updFactoring() {
    return {{QStringLiteral("UPDATE VORTA_FIN.DESCONTO_DUPLICATA_FACTORING SET ID_PARAMETRO = :ID_PARAMETRO, "
                            "CODIGO_FACTORING = :CODIGO_FACTORING, TIPO_BAIXA = :TIPO_BAIXA WHERE "
                            "ID_DESCONTO_DUPLICATA_FACTORIN = :OLD_ID_DESCONTO_DUPLICATA_FACTORIN")},
            {QStringLiteral(
                "INSERT INTO VORTA_FIN.DESCONTO_DUPLICATA_FACTORING (ID_DESCONTO_DUPLICATA_FACTORIN, "
                "ID_PARAMETRO, CODIGO_FACTORING, TIPO_BAIXA) VALUES (:ID_DESCONTO_DUPLICATA_FACTORIN, "
                ":ID_PARAMETRO, :CODIGO_FACTORING, :TIPO_BAIXA)")},
            {QStringLiteral(
                "DELETE FROM VORTA_FIN.DESCONTO_DUPLICATA_FACTORING WHERE ID_DESCONTO_DUPLICATA_FACTORIN = "
                ":OLD_ID_DESCONTO_DUPLICATA_FACTORIN")}};
}

// Returns the rows that clash with a period, both ends included. Against a stored 11 to 20, the
// period 20 to 25 clashes by its first day, 5 to 11 by its last, and 5 to 25 because it encloses
// the stored one; 21 to 31 is free. The third test is needed because neither end of an enclosing
// period falls inside. Turning a null entity into 0 compares general rows with general rows and an
// exception only with those of the same entity.
QStringList sqlValidaFechamento() {
    return {
        QStringLiteral("select f.*  "),
        QStringLiteral("  from vorta_fin.fechamento_comissao_frete F"),
        QStringLiteral(" where f.codigo_empresa = :codigo_empresa"),
        QStringLiteral("   and TIPO = :tipo"),
        QStringLiteral("and nvl(id_entidade,0) = nvl(:id_entidade,0)"),
        QStringLiteral("   and f.id_fechamento_comissao_frete <> :id_fechamento_comissao_frete"),
        QStringLiteral("   and (:dia_inicial between f.dia_inicial_periodo and f.dia_final_periodo"),
        QStringLiteral("        or :dia_diafinal between f.dia_inicial_periodo and f.dia_final_periodo"),
        QStringLiteral(
            "        or (:dia_inicial < f.dia_inicial_periodo and f.dia_final_periodo < :dia_diafinal))")};
}

// The work is done by a stored procedure, called in an anonymous block. The block commits by
// itself, so the copy cannot be rolled back afterwards, and other uncommitted work of the same
// session becomes permanent with it.
QString sqlCopiarExcecao() {
    return QStringLiteral(
        "BEGIN VORTA_FIN.PKG_FECHAMENTO_COMISSAO_FRETE.COPIA_EXCECAO(:ID_FECHAMENTO_COMISSAO_FRETE, "
        ":ID_ENTIDADE, :ID_ENTIDADE); COMMIT; END;");
}

// A row means that the company is already linked to this record. EXISTS keeps the answer to one
// row per company, however many links there are. The link being edited is not left out, so an
// unchanged row would find itself; for that reason the check suits only a new row or a changed
// company.
QStringList sqlFactoringCadastrado() {
    return {QStringLiteral("SELECT 1"),
            QStringLiteral("  FROM VORTA_FIN.FACTORING FCT"),
            QStringLiteral(" WHERE CODIGO_FACTORING = :CODIGO_FACTORING"),
            QStringLiteral("   AND EXISTS (SELECT 1 FROM VORTA_FIN.DESCONTO_DUPLICATA_FACTORING DP_FACT"),
            QStringLiteral("                WHERE DP_FACT.CODIGO_FACTORING = FCT.CODIGO_FACTORING"),
            QStringLiteral("                  AND DP_FACT.ID_PARAMETRO = :ID_PARAMETRO)")};
}

// Finds an account by its number, in the company itself or in a company that has it registered as
// a branch: the bound company is compared with codigo_empresa_filial, and the accounts of the
// matching codigo_empresa are accepted. The count of children is returned and not filtered,
// because validaRegistro reports an account with children but treats an unknown one as empty.
QStringList sqlValidaConta() {
    return {
        QStringLiteral("select c.codigo_conta_contabil,"),
        QStringLiteral(
            "       vorta_fis.pkg_conta_contabil.possui_filhos(c.codigo_conta_contabil) possui_filhos"),
        QStringLiteral("  from vorta_fis.conta_contabil c"),
        QStringLiteral(" where c.conta = :numero_conta"),
        QStringLiteral("   and (codigo_empresa = :codigo_empresa"),
        QStringLiteral("        or codigo_empresa in (select e.codigo_empresa from vorta_fis.filial e"),
        QStringLiteral("                               where e.codigo_empresa_filial = :codigo_empresa))")};
}

// A commitment counts as an account when its code equals the account number, CC.CONTA. It must be
// active, of financial type and without child accounts, and the account must belong to the company
// or to one that has it as a branch. Unlike sqlValidaConta, the test for children is part of the
// filter, so each failure gives the same empty result.
QStringList sqlEmpenhoConta() {
    return {
        QStringLiteral("SELECT E.CODIGO_EMPENHO"),
        QStringLiteral("  FROM VORTA_GER.EMPENHO E, VORTA_FIS.CONTA_CONTABIL CC"),
        QStringLiteral(" WHERE E.CODIGO_EMPENHO = CC.CONTA"),
        QStringLiteral("   AND E.ATIVO = 1"),
        QStringLiteral("   AND E.TIPO_EMPENHO_FINANCEIRO = 1"),
        QStringLiteral("   AND (CC.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
        QStringLiteral("        OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM VORTA_FIS.FILIAL F"),
        QStringLiteral("                                  WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))"),
        QStringLiteral("   AND VORTA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0"),
        QStringLiteral("   AND E.CODIGO_EMPENHO = :CODIGO_EMPENHO")};
}

// No user is bound: the decision is left to the database function PERMISSAO_EMPRESA. An unknown
// company and a forbidden one both give no row, which is why the message in validaRegistro names
// both cases.
QStringList sqlEmpresaPermitida() {
    return {QStringLiteral("SELECT 1 FROM VORTA_FIS.EMPRESA"),
            QStringLiteral(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"),
            QStringLiteral("   AND VORTA.PERMISSAO_EMPRESA(EMPRESA.CODIGO_EMPRESA) = 1")};
}

// A full return accepts only a type that is neither receivable nor payable and that does not
// reverse commission. Each flag must be exactly 0: a null flag fails the comparison, and the code
// is then refused as invalid.
QStringList sqlBaixaDevolucaoIntegral() {
    return {QStringLiteral("select descricao from vorta_fin.tipo_baixa"),
            QStringLiteral(" where receber = 0 and pagar = 0"),
            QStringLiteral("   and gerar_estorno_comissao = 0 and codigo_tipo_baixa = :codigo")};
}

// The process number is written into the text as an integer, while the id is bound. Both must
// match, so text 12 of process 9 is not found when process 1 is asked for. The rules use 1 for the
// delinquency text and 9 for the rejection text.
QStringList sqlAutoTexto(int processo) {
    return {QStringLiteral("SELECT ATXT.NOME FROM VORTA.AUTO_TEXTO ATXT"),
            QStringLiteral(" WHERE ATXT.ID_PROCESSO_NOTIFICACAO = %1").arg(processo),
            QStringLiteral("   AND ATXT.ID_AUTO_TEXTO = :ID_AUTO_TEXTO")};
}

// Filters by the code alone and leaves RECEBER and TIPO to the caller. With those conditions in
// the where, validaRegistro could no longer tell an unknown code from a type set up differently.
QStringList sqlTipoBaixaComplemento() {
    return {QStringLiteral("SELECT codigo_tipo_baixa \"Código\", receber, tipo"),
            QStringLiteral("  FROM vorta_fin.tipo_baixa"),
            QStringLiteral(" WHERE codigo_tipo_baixa = :codigo_tipo_baixa")};
}

// Used to see whether the occurrence exists: validaRegistro only asks whether the result is empty
// and reads none of its columns.
QStringList sqlOcorrenciaPagar() {
    return {QStringLiteral("SELECT * "), QStringLiteral("FROM VORTA_FIN.OCORRENCIA_PAGAR OC"),
            QStringLiteral("WHERE OC.ID_OCORRENCIA_PAGAR = :ID_OCORRENCIA_PAGAR")};
}

// Answers whether the company has any due day at all. Unlike sqlDiasFixos it gives no order, since
// the rule looks only at whether a row comes back.
QStringList sqlDiasFixosDaEmpresa() {
    return {QStringLiteral("SELECT * "), QStringLiteral("FROM VORTA_FIN.PARAMETROS_DIAS_FIXOS_VECTO"),
            QStringLiteral("WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA")};
}

// Reads the cancellation instruction from the sales parameters of the same company, together with
// its description for the question put to the user. The join is inner: a company without sales
// parameters, or without an instruction in them, gives no row, and validaRegistro then takes the
// code as 0.
QStringList sqlInstrucaoCancelamentoVenda() {
    return {QStringLiteral("select p.codigo_instrucao_cancelamento, c.descricao "),
            QStringLiteral("  from vorta_ven.parametros p, vorta_fin.instrucao_cobranca c"),
            QStringLiteral(" where p.codigo_empresa = :codigo_empresa"),
            QStringLiteral("   and p.codigo_instrucao_cancelamento = c.codigo_instrucao_cobranca")};
}

// Gives the agency code and the account name for one current account. The account must be active,
// and its agency and bank must both exist, or no row comes back. The bank adds no column and
// serves only as a condition.
QStringList sqlNomeContaCorrente() {
    return {QStringLiteral("select A.codigo_agencia, C.nome nome_conta"),
            QStringLiteral("  from vorta_fin.conta_corrente C, vorta_fin.agencia A, vorta_fin.banco B"),
            QStringLiteral(" where C.sequencial_conta_corrente = :sequencial_conta_corrente"),
            QStringLiteral("   and A.sequencial_agencia = C.sequencial_agencia"),
            QStringLiteral("   and B.codigo_banco = A.codigo_banco"),
            QStringLiteral("and C.ativa              = 'S'")};
}

} // namespace vorta::parametros
