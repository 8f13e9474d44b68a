// The table of the parameters screen's code look-ups and their exit check.
#include "pesquisas.h"

#include "globals/globals.h"

namespace vorta::parametros {

using dataset::Value;

namespace {

// A fixed statement that the ten look-ups built by instrucao() share. It holds no "%1", so
// sqlPesquisa hands it out unchanged whatever the company.
const QString kInstrucao =
    QStringLiteral("SELECT /*PRG #4087*/ CODIGO_INSTRUCAO_COBRANCA \"Código\", DESCRICAO "
                   "\"  Descricao\" FROM VORTA_FIN.INSTRUCAO_COBRANCA");
// Shared by the three title-kind look-ups, which differ only in edit, column, button and
// description column.
const QString kEspecie =
    QStringLiteral("SELECT CODIGO_ESPECIE \"Código\", DESCRICAO \"Descrição\" FROM VORTA_FIN.ESPECIE_TITULO");
// Accounts of company %1 itself and of the companies that have %1 as a branch in vorta_fis.filial,
// limited to accounts for which possui_filhos gives 0. The marker stands twice and a single arg()
// fills both: for company 7 the two comparisons become "= 7". The company part must stay in step
// with condicaoContaEmpresa, which the exit check uses.
const QString kContas =
    QStringLiteral("SELECT CONTA \"Conta Contábil\", DESCRICAO \"  Descrição\"\n"
                   "  FROM VORTA_FIS.CONTA_CONTABIL\n"
                   " WHERE (codigo_empresa = %1\n"
                   "        OR codigo_empresa IN (SELECT e.codigo_empresa FROM vorta_fis.filial e\n"
                   "                               WHERE e.codigo_empresa_filial = %1))\n"
                   "   AND vorta_fis.pkg_conta_contabil.possui_filhos(codigo_conta_contabil) = 0");
// Here "%1" is a field letter, not the company. monta() has to fill it while building the table,
// because sqlPesquisa would otherwise put the company number in its place.
const QString kInstrucaoPdv = QStringLiteral(
    "SELECT CODIGO_INSTRUCAO_COBRANCA \"Código\", DESCRICAO \"  Descricao\" FROM "
    "VORTA_FIN.INSTRUCAO_COBRANCA IC "
    "WHERE IC.ATUALIZA_TITULO = 1 AND IC.CAMPO_MODIFICACAO = '%1' AND IC.TIPO_MODIFICACAO = 'U'");

// Builds a look-up of the default family Descreve: an unknown code is not refused, it only leaves
// the description without a value. Only the edit, column, button and description column vary;
// there is no extra condition, matching the unfiltered list.
Pesquisa instrucao(const char* edit, const char* coluna, const char* botao, const char* descricao) {
    Pesquisa p;
    p.edit = QString::fromLatin1(edit);
    p.coluna = QString::fromLatin1(coluna);
    p.botao = QString::fromLatin1(botao);
    p.sql = kInstrucao;
    p.tabela = QStringLiteral("VORTA_FIN.INSTRUCAO_COBRANCA");
    p.campo = QStringLiteral("DESCRICAO");
    p.chave = QStringLiteral("CODIGO_INSTRUCAO_COBRANCA");
    p.descricao = QString::fromLatin1(descricao);
    return p;
}

// The general builder. The family stays Descreve unless the caller changes it, as the recusa
// lambda in monta() does. When sql restricts its rows, condicao should carry the same restriction,
// since the search list uses the one and the exit check the other. With texto true the code is
// looked up as text instead of as a number.
Pesquisa descreve(const char* edit, const char* coluna, const char* botao, const QString& sql,
                  const char* tabela, const char* campo, const char* chave, const char* descricao,
                  bool moveFoco = true, bool texto = false, const QString& condicao = QString()) {
    Pesquisa p;
    p.edit = QString::fromLatin1(edit);
    p.coluna = QString::fromLatin1(coluna);
    p.botao = QString::fromLatin1(botao);
    p.sql = sql;
    p.moveFoco = moveFoco;
    p.tabela = QString::fromLatin1(tabela);
    p.campo = QString::fromLatin1(campo);
    p.chave = QString::fromLatin1(chave);
    p.condicao = condicao;
    p.codigoTexto = texto;
    p.descricao = QString::fromLatin1(descricao);
    return p;
}

// Builds a ledger-account look-up. condicao stays empty on purpose: for this family verificaCodigo
// builds the condition from the company at the time of the check. codigoTexto can stay false as
// well, because the family alone makes the account go to the look-up as text.
Pesquisa conta(const char* edit, const char* coluna, const char* botao, const char* descricao, int campo = 1,
               int op = 1) {
    Pesquisa p;
    p.edit = QString::fromLatin1(edit);
    p.coluna = QString::fromLatin1(coluna);
    p.botao = QString::fromLatin1(botao);
    p.familia = Familia::Conta;
    p.sql = kContas;
    p.campoPadrao = campo;
    p.operadorPadrao = op;
    p.tabela = QStringLiteral("VORTA_FIS.CONTA_CONTABIL");
    p.campo = QStringLiteral("DESCRICAO");
    p.chave = QStringLiteral("CONTA");
    p.descricao = QString::fromLatin1(descricao);
    p.mensagem = QStringLiteral("Conta não cadastrada para esta empresa!");
    return p;
}

// Builds the whole table in one go. Edit names must be unique, as pesquisaDoEdit returns the first
// entry that matches and a second one with the same name would never be reached.
QList<Pesquisa> monta() {
    QList<Pesquisa> l;
    // Describe: the description follows the code.
    l << descreve(
        "DBEdit1", "CODIGO_EMPRESA", "SpeedButton1",
        QStringLiteral(
            "SELECT CODIGO_EMPRESA \"Código\", RAZAO_SOCIAL \"Razão Social\" FROM VORTA_FIS.EMPRESA "
            "WHERE VORTA.PERMISSAO_EMPRESA(EMPRESA.CODIGO_EMPRESA) = 1"),
        "VORTA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "RAZAO_SOCIAL", false);
    // The last two arguments are moveFoco false and codigoTexto true: the kind's code is compared
    // as text, so a code such as "01" keeps its leading zero.
    l << descreve("DBEdit22", "CODIGO_ESPECIE", "SpeedButton18", kEspecie, "VORTA_FIN.ESPECIE_TITULO",
                  "DESCRICAO", "CODIGO_ESPECIE", "DESCRICAO_ESPECIE_CHEQUE", false, true);
    l << descreve("DBEdit35", "CODIGO_ESPECIE_CONVERSAO", "SpeedButton30", kEspecie,
                  "VORTA_FIN.ESPECIE_TITULO", "DESCRICAO", "CODIGO_ESPECIE", "DESCRICAO_ESPECIE_CONVERSAO",
                  false, true);
    l << descreve("DBEdit36", "CODIGO_ESPECIE_PROMISSORIA", "SpeedButton31", kEspecie,
                  "VORTA_FIN.ESPECIE_TITULO", "DESCRICAO", "CODIGO_ESPECIE", "DESCRICAO_ESPECIE_PROMISSORIA",
                  false, true);
    l << descreve("DBEdit37", "CODIGO_HISTORICO_TROCO_CHEQUE", "b_historico_troco_cheque",
                  QStringLiteral("SELECT codigo_historico_bancario \"Código\", descricao \"Descrição\" FROM "
                                 "VORTA_FIN.Historico_Bancario"),
                  "vorta_fin.historico_bancario", "descricao", "codigo_historico_bancario",
                  "DESCR_HISTORICO_TROCO_CHEQUE", false);
    // Changes the entry just appended, so it must stay directly behind that append; an entry put
    // in between would receive the flag instead.
    l.last().f3SoHabilitado = true;
    l << instrucao("DBEdit26", "CODIGO_INSTRUCAO_COBRANCA", "SpeedButton22", "INSTRUCAO_COBRANCA");
    l << instrucao("DBEdit27", "CODIGO_INSTRUCAO_PARCIAL", "SpeedButton19", "INSTRUCAO_PARCIAL");
    l << instrucao("DBEdit28", "CODIGO_INSTRUCAO_INTEGRAL", "SpeedButton20", "INSTRUCAO_INTEGRAL");
    l << instrucao("DBEdit25", "INSTRUCAO_PARCIAL_DEPOSITO", "SpeedButton21", "DESCRICAO_PARCIAL_DEPOSITO");
    l << instrucao("DBEdit29", "INSTRUCAO_INTEGRAL_DEPOSITO", "SpeedButton23", "DESCRICAO_INTEGRAL_DEPOSITO");
    l << instrucao("DBEdit34", "BONIFICACAO", "SpeedButton29", "DESCRICAO_BONIFICACAO");
    l << instrucao("DBEdit39", "CLASSIFICACAO_SEM_ENVIO", "SpeedButton32", "DESCRICAO_CLASSIF_SEM_ENVIO");
    l << instrucao("DBEdit41", "CLASSIFICACAO_COM_ENVIO", "SpeedButton33", "DESCRICAO_CLASSIF_COM_ENVIO");
    l << instrucao("DBEdit44", "DEVOLUCAO_OUTRA_VENDA_S_ENVIO", "SpeedButton35",
                   "DESC_DEV_OUTRA_VENDA_SEM_ENVIO");
    l << instrucao("DBEdit43", "DEVOLUCAO_OUTRA_VENDA_C_ENVIO", "SpeedButton36",
                   "DESC_DEV_OUTRA_VENDA_COM_ENVIO");
    l << descreve(
        "DBEdit31", "TIPO_BAIXA_JURIDICO", "SpeedButton25",
        QStringLiteral(
            "SELECT CODIGO_TIPO_BAIXA \"Código\", DESCRICAO \"  Descricao\" FROM VORTA_FIN.TIPO_BAIXA"),
        "VORTA_FIN.tipo_baixa", "descricao", "codigo_TIPO_BAIXA", "DESCRICAO_TIPO_BAIXA_JURIDICO");
    l << descreve(
        "DBEdit32", "TIPO_BAIXA_PERDA_MERCANTIL", "SpeedButton26",
        QStringLiteral(
            "SELECT codigo_TIPO_BAIXA \"Código\", descricao \"Descrição\" FROM VORTA_FIN.tipo_baixa"),
        "VORTA_FIN.tipo_baixa", "descricao", "codigo_TIPO_BAIXA", "DESCRICAO_TIPO_BAIXA_MERCANTIL");
    // The three tests are written twice, in the statement and in the condition, so that a typed
    // code is held to the same rows as the list offers. A code outside them is not refused here;
    // it just gets no description.
    l << descreve(
        "DBEdit42", "CODIGO_BAIXA_DEV_INTEGRAL", "SpeedButton34",
        QStringLiteral(
            "SELECT codigo_tipo_baixa \"Código\", descricao \"Descrição\" FROM vorta_fin.tipo_baixa "
            "WHERE receber = 0 AND pagar = 0 AND gerar_estorno_comissao = 0"),
        "VORTA_FIN.tipo_baixa", "DESCRICAO", "codigo_tipo_baixa", "DESCRICAO_BAIXA_DEV_INTEGRAL", true, false,
        QStringLiteral("receber = 0 and pagar = 0 and gerar_estorno_comissao = 0"));
    l << descreve("DBEdit45", "OCORRENCIA_ADIANTAMENTO", "SpeedButton37",
                  QStringLiteral("SELECT ID_OCORRENCIA_PAGAR \"Código\", DESCRICAO \"  Descrição\" FROM "
                                 "VORTA_FIN.OCORRENCIA_PAGAR"),
                  "VORTA_FIN.OCORRENCIA_PAGAR", "DESCRICAO", "ID_OCORRENCIA_PAGAR",
                  "DESC_OCORRENCIA_ADIANTAMENTO");
    // The list offers active objects only, while the exit check has no condition, so the code of
    // an inactive object still gets its description.
    l << descreve(
        "DBEdit47", "OBJETO_CUSTO_ORCAMENTO", "SpeedButton38",
        QStringLiteral("SELECT O.CODIGO_OBJETO_CUSTO \"Código\", O.DESCRICAO \"Objeto de Custo\" FROM "
                       "VORTA_GER.OBJETO_CUSTO O WHERE O.ATIVO = 1"),
        "VORTA_GER.OBJETO_CUSTO", "DESCRICAO", "CODIGO_OBJETO_CUSTO", "DESC_OBJETO_CUSTO_ORCAMENTO");
    // As above, the filter appears both in the statement and in the condition; change the two
    // together.
    l << descreve(
        "DBEditBaixaConversao", "TIPO_BAIXA_COMPLEMENTO_BOLETO", "B_BaixaConversao",
        QStringLiteral(
            "SELECT codigo_tipo_baixa \"Código\", descricao \"Descrição\" FROM vorta_fin.tipo_baixa "
            "WHERE receber = 1 AND tipo = 'V'"),
        "VORTA_FIN.tipo_baixa", "DESCRICAO", "codigo_tipo_baixa", "DESC_TIPO_BAIXA_COMPLEMENTO", true, false,
        QStringLiteral("receber = 1 and tipo = 'V' "));

    // Check and refuse.
    auto recusa = [&l](const char* edit, const char* coluna, const char* botao, const QString& sql, int campo,
                       int op, const char* tabela, const char* chave, const QString& condicao,
                       const char* descricao, const QString& mensagem) {
        // Starts from a descriptive look-up and turns it into a refusing one. Column position and
        // operator count from 1.
        Pesquisa p =
            descreve(edit, coluna, botao, sql, tabela, "DESCRICAO", chave, descricao, true, false, condicao);
        p.familia = Familia::Recusa;
        p.campoPadrao = campo;
        p.operadorPadrao = op;
        p.mensagem = mensagem;
        // The usual clearing, for an empty code and for a refused one alike, is the description
        // and the code column. Entries that need less overwrite these lists after the call.
        p.limpaVazio = p.limpaRecusa = {p.descricao, p.coluna};
        l << p;
        // The pointer leads into the list itself, so callers can adjust the stored entry. It must
        // be used before the next append, which may move the elements and leave it dangling.
        return &l.last();
    };
    // (2, 3): contains on the description, the column a clerk searches these lists by.
    const QString msgAcordo = QStringLiteral(
        "Tipo de Baixa não Cadastrado no Sistema, ou não configurado como Receber e o Tipo \"Banco\" ou "
        "\"Cancelamento\" ");
    // Types B and N on the receivable side; the payable twin below differs in testing PAGAR
    // instead of RECEBER. Both share one message.
    recusa("edtTipoBaixa", "CODIGO_TIPO_BAIXA_ACORDO", "btnTipoBaixa",
           QStringLiteral("SELECT /*PRG #4087*/ codigo_tipo_baixa \"Código\", descricao \"Descrição\" FROM "
                          "vorta_fin.tipo_baixa WHERE TIPO IN ('B', 'N') AND receber = 1"),
           2, 3, "VORTA_FIN.TIPO_BAIXA", "CODIGO_TIPO_BAIXA",
           QStringLiteral("TIPO IN ('B' ,'N' ) AND RECEBER = 1"), "DESC_TIPO_BAIXA_ACORDO", msgAcordo)
        ->f3SoHabilitado = true;
    recusa("edtTipoBaixaAcPagar", "CODIGO_TIPO_BAIXA_AC_PAGAR", "btnTipoBaixaAcPagar",
           QStringLiteral("SELECT /*PRG #4087*/ codigo_tipo_baixa \"Código\", descricao \"Descrição\" FROM "
                          "vorta_fin.tipo_baixa WHERE TIPO IN ('B', 'N') AND pagar = 1"),
           2, 3, "VORTA_FIN.TIPO_BAIXA", "CODIGO_TIPO_BAIXA",
           QStringLiteral("TIPO IN ('B' ,'N' ) AND PAGAR = 1"), "DESC_TIPO_BAIXA_AC_PAGAR", msgAcordo)
        ->f3SoHabilitado = true;
    // Both bank-history look-ups use this unfiltered list, and accordingly pass an empty condition
    // to the check.
    const QString historicos =
        QStringLiteral("SELECT CODIGO_HISTORICO_BANCARIO \"Código\", DESCRICAO \"  Descrição\" "
                       "FROM VORTA_FIN.HISTORICO_BANCARIO");
    const QString msgHistorico = QStringLiteral("Histórico Bancário não cadastrado no Sistema! ");
    recusa("edtHistorico", "HISTORICO_BANCARIO_ACORDO", "btnHistorico", historicos, 2, 3,
           "VORTA_FIN.HISTORICO_BANCARIO", "CODIGO_HISTORICO_BANCARIO", QString(), "DESC_HISTORICO_ACORDO",
           msgHistorico)
        ->f3SoHabilitado = true;
    recusa("edtHistoricoAcPagar", "HISTORICO_BANCARIO_AC_PAGAR", "btnHistoricoAcPagar", historicos, 2, 3,
           "VORTA_FIN.HISTORICO_BANCARIO", "CODIGO_HISTORICO_BANCARIO", QString(), "DESC_HISTORICO_AC_PAGAR",
           msgHistorico)
        ->f3SoHabilitado = true;
    Pesquisa* indice = recusa(
        "edtIndice", "PRODUTO_FINANCEIRO_COD_INDICE", "btnIndice",
        QStringLiteral("SELECT codigo_indice \"Código\", descricao \"Descrição\" FROM vorta_fin.indice"), 2,
        3, "VORTA_FIN.INDICE", "CODIGO_INDICE", QString(), "DESC_INDICE_PRODUTO",
        QStringLiteral("Indice não cadastrado no Sistema!"));
    // An emptied index code leaves the record as it is: verificaCodigo then returns no columns to
    // clear, although limpaVazio is filled.
    indice->vazioIgnora = true;
    Pesquisa* padrao =
        recusa("DBEDT_TipoBaixa", "TIPO_BAIXA_DESCONTO_DUPLICATA", "BTN_TipoBaixaPadrao",
               QStringLiteral("SELECT TB.CODIGO_TIPO_BAIXA \"Código\", TB.DESCRICAO \"Descrição\" FROM "
                              "VORTA_FIN.TIPO_BAIXA TB WHERE TB.TIPO = 'N' AND TB.RECEBER = 1"),
               1, 1, "VORTA_FIN.TIPO_BAIXA", "CODIGO_TIPO_BAIXA",
               QStringLiteral(" TIPO = 'N' AND RECEBER = 1 "), "DESC_TIPO_BAIXA_DUPLICATA",
               QStringLiteral("Tipo de baixa não localizado, ou não cadastrado no Brelwick. !"));
    padrao->moveFoco = false;
    // Leaving the edit empty clears only the description, since the code column has nothing left
    // to clear.
    padrao->limpaVazio = {padrao->descricao};
    // A refusal clears nothing, so the wrong code stays visible for correction; the exit is still
    // cancelled because recusaAborta keeps its default of true.
    padrao->limpaRecusa = {};
    const QString msgPdv =
        QStringLiteral("ATENÇÃO! Código Instrunção Cobrança não localizada. Por favor verifique.");
    // Two look-ups that differ only in the field letter. The letter goes into both the statement
    // and the condition, so "D" gives CAMPO_MODIFICACAO = 'D' in the list and in the check alike.
    for (auto [edit, coluna, botao, campo, descricao] :
         {std::tuple{"edtAlteracaoVencimentoPDV", "CONV_COD_INSTRUCAO_VENCIMENTO",
                     "btnAlteracaoVencimentoPDV", "D", "DESC_INST_PDV_VENCIMENTO"},
          std::tuple{"edtAlteracaoVencimentoOriginalPDV", "CONV_COD_INSTRUCAO_VCTORIGINAL",
                     "btnAlteracaoVencimentoOriginalPDV", "O", "DESC_INST_PDV_VCTO_ORIGINAL"}}) {
        Pesquisa* p = recusa(
            edit, coluna, botao, kInstrucaoPdv.arg(QLatin1String(campo)), 1, 1,
            "VORTA_FIN.INSTRUCAO_COBRANCA", "CODIGO_INSTRUCAO_COBRANCA",
            QStringLiteral("ATUALIZA_TITULO = 1 AND CAMPO_MODIFICACAO = '%1' AND TIPO_MODIFICACAO = 'U'")
                .arg(QLatin1String(campo)),
            descricao, msgPdv);
        // The check works on the typed text, so only blank text counts as empty; a typed "0" is
        // looked up like any other code.
        p->textoDoEdit = true;
        p->f3SoHabilitado = true;
        // Replaces the usual pair of columns: the code column is left alone and only the
        // description is cleared.
        p->limpaVazio = p->limpaRecusa = {p->descricao};
    }
    Pesquisa* ocorrencia = recusa(
        "edtOcorrenciaPagar", "OCORRENCIA_PAGAR_DIAS_FIXOS", "btnOcorrenciaPagar",
        QStringLiteral(
            "SELECT OP.ID_OCORRENCIA_PAGAR \"Código\", OP.DESCRICAO \"Descrição\" FROM "
            "VORTA_FIN.OCORRENCIA_PAGAR OP WHERE OP.TIPO_COMPLEMENTO = 'D' AND OP.CAMPO_MODIFICACAO = 'D'"),
        1, 1, "VORTA_FIN.OCORRENCIA_PAGAR", "ID_OCORRENCIA_PAGAR",
        QStringLiteral("TIPO_COMPLEMENTO = 'D'  AND CAMPO_MODIFICACAO = 'D'"), "DESC_OCORRENCIA_DIAS_FIXOS",
        QStringLiteral("Atenção! Ocorrência Pagar não localizada. Por favor verifique."));
    ocorrencia->textoDoEdit = true;
    ocorrencia->semF3 = true;
    // With this flag the limpaVazio set by recusa has no effect; blank text simply lets the exit
    // through.
    ocorrencia->vazioIgnora = true;
    ocorrencia->limpaRecusa = {ocorrencia->descricao};

    // Ledger accounts of the company.
    l << conta("DBEdit9", "CONTA_PA1", "SpeedButton7", "DESCRICAO_PA1");
    l << conta("DBEdit10", "CONTA_PA2", "SpeedButton8", "DESCRICAO_PA2");
    l << conta("DBEdit11", "CONTA_PD1", "SpeedButton9", "DESCRICAO_PD1");
    l << conta("DBEdit12", "CONTA_PD2", "SpeedButton10", "DESCRICAO_PD2");
    l << conta("DBEdit13", "CONTA_RA1", "SpeedButton11", "DESCRICAO_RA1");
    l << conta("DBEdit14", "CONTA_RA2", "SpeedButton12", "DESCRICAO_RA2");
    l << conta("DBEdit15", "CONTA_RD1", "SpeedButton13", "DESCRICAO_RD1");
    l << conta("DBEdit16", "CONTA_RD2", "SpeedButton14", "DESCRICAO_RD2");
    // The only account look-up that opens on the description with operator 3; the others start on
    // the account number with operator 1.
    l << conta("EdtContaJurosBoleto", "NUMERO_CONTA_JUROS_BOLETO", "B_ContaJurosBoleto",
               "DESC_CONTA_JUROS_BOLETO", 2, 3);
    return l;
}

} // namespace

// The table is built on the first call and kept unchanged for the rest of the run, so references
// and pointers to its entries stay valid.
const QList<Pesquisa>& pesquisas() {
    static const QList<Pesquisa> l = monta();
    return l;
}

// Compares names exactly, including upper and lower case. An edit outside the table gives null,
// which the caller has to test for.
const Pesquisa* pesquisaDoEdit(const QString& edit) {
    for (const Pesquisa& p : pesquisas())
        if (p.edit == edit) return &p;
    return nullptr;
}

// The outer parentheses keep the OR together as one term when the condition is joined to another
// with AND; without them the second half would apply on its own. For company 7 both markers become
// 7.
QString condicaoContaEmpresa(qint64 empresa) {
    return QStringLiteral("(    (codigo_empresa = %1)\n"
                          "  OR (codigo_empresa IN (SELECT e.codigo_empresa\n"
                          "                           FROM vorta_fis.filial e\n"
                          "                          WHERE e.codigo_empresa_filial = %1))\n"
                          ")")
        .arg(empresa);
}

// Only statements that still hold the marker go through arg(), which warns when there is nothing
// to replace.
QString sqlPesquisa(const Pesquisa& p, qint64 empresa) {
    return p.sql.contains(QLatin1String("%1")) ? p.sql.arg(empresa) : p.sql;
}

// Works in three steps: the empty case, the choice of key and condition, then the look-up and the
// family's answer. Nothing is written to the record; the caller applies the result.
Verificacao verificaCodigo(const Pesquisa& p, const Value& codigo, qint64 empresa) {
    Verificacao r;
    const QString texto = codigo.isNull() ? QString() : codigo.toString();
    // The two text flags together select the test: text counts as empty when blank, a number when
    // null or 0.
    const bool vazio = p.textoDoEdit || p.codigoTexto ? texto.trimmed().isEmpty()
                                                      : (codigo.isNull() || codigo.toDouble() == 0);
    // Only the refusing family stops here. For the others an empty code goes on to the look-up.
    // achou keeps its default of true and aborta stays false, so an empty code never holds the
    // focus.
    if (p.familia == Familia::Recusa && vazio) {
        r.vazio = true;
        if (!p.vazioIgnora) r.limpa = p.limpaVazio;
        return r;
    }
    // Key by kind: an account or text code goes as text, except that an empty account becomes 0;
    // edit text is trimmed and converted, so " 12 " gives 12 and "abc" gives 0; any other code
    // goes as it is, with null as 0.
    Value chave;
    if (p.codigoTexto || p.familia == Familia::Conta)
        chave = p.familia == Familia::Conta && texto.isEmpty() ? Value(0) : Value(texto);
    else if (p.textoDoEdit)
        chave = Value(static_cast<long long>(texto.trimmed().toLongLong()));
    else
        chave = codigo.isNull() ? Value(0) : codigo;
    const QString condicao = p.familia == Familia::Conta ? condicaoContaEmpresa(empresa) : p.condicao;
    r.descricao = module::BuscaCampo(p.tabela, p.campo, p.chave, condicao, chave);
    // A null answer counts as not found. The description is returned in either case, so an unknown
    // code replaces the old description with null.
    r.achou = !r.descricao.isNull();
    if (r.achou) return r;
    // Descreve stays silent, Conta only warns and lets the exit go on, and Recusa warns, names the
    // columns to clear and cancels the exit if the entry says so.
    switch (p.familia) {
    case Familia::Descreve:
        break;
    case Familia::Conta:
        r.mensagem = p.mensagem;
        break;
    case Familia::Recusa:
        r.mensagem = p.mensagem;
        r.limpa = p.limpaRecusa;
        r.aborta = p.recusaAborta;
        break;
    }
    return r;
}

} // namespace vorta::parametros
