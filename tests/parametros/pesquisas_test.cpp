// The look-up table of the parameters screen as a table of typed codes against the demo data: what
// each exit check describes, refuses, clears or only warns about.
#include "base.h"

#include "parametros/pesquisas.h"

using namespace vorta;
using namespace vorta::parametros;

namespace {

class Pesquisas : public vorta::parametros::test::BaseDemo {};

struct Caso {
    const char* edit;
    dataset::Value codigo;
    qint64 empresa;
    QString descricao; // expected description; empty when none is found
    QString mensagem = {};
    QStringList limpa = {};
    bool aborta = false;
    bool vazio = false;
};

} // namespace

TEST_F(Pesquisas, TypedCodesAgainstTheDemoData) {
    const QString msgAcordo = QStringLiteral("Tipo de Baixa não Cadastrado no Sistema, ou não configurado "
                                             "como Receber e o Tipo \"Banco\" ou \"Cancelamento\" ");
    const QList<Caso> casos = {
        // Describe: an unknown code stays with an empty description, without a message.
        {"DBEdit26", 6, 1, "Alteração de Vencimento"},
        {"DBEdit26", 999, 1, ""},
        {"DBEdit22", "NP", 1, "Nota Promissória"},
        {"DBEdit42", 4, 1, "Devolução Integral de Mercadoria"},
        {"DBEdit42", 11, 1, ""}, // reverses commission: not a full-return type
        {"DBEditBaixaConversao", 7, 1, ""},
        {"DBEdit47", 6, 1, "Projeto Expansão Nordeste (encerrado)"}, // inactive, still described
        // Check and refuse.
        {"edtTipoBaixa", 8, 1, "Acordo Comercial - Receber"},
        {"edtTipoBaixa", 9, 1, "", msgAcordo, {"DESC_TIPO_BAIXA_ACORDO", "CODIGO_TIPO_BAIXA_ACORDO"}, true},
        {"edtTipoBaixa", 0, 1, "", "", {"DESC_TIPO_BAIXA_ACORDO", "CODIGO_TIPO_BAIXA_ACORDO"}, false, true},
        {"edtTipoBaixaAcPagar", 9, 1, "Acordo Comercial - Pagar"},
        {"edtTipoBaixaAcPagar",
         8,
         1,
         "",
         msgAcordo,
         {"DESC_TIPO_BAIXA_AC_PAGAR", "CODIGO_TIPO_BAIXA_AC_PAGAR"},
         true},
        {"edtHistorico",
         999,
         1,
         "",
         "Histórico Bancário não cadastrado no Sistema! ",
         {"DESC_HISTORICO_ACORDO", "HISTORICO_BANCARIO_ACORDO"},
         true},
        {"edtIndice", 4, 1, "Taxa Selic"},
        {"edtIndice", 0, 1, "", "", {}, false, true},
        {"DBEDT_TipoBaixa", 7, 1, "Desconto de Duplicata em Factoring"},
        {"DBEDT_TipoBaixa",
         1,
         1,
         "",
         "Tipo de baixa não localizado, ou não cadastrado no Brelwick. !",
         {},
         true},
        {"edtAlteracaoVencimentoPDV", "6", 1, "Alteração de Vencimento"},
        {"edtAlteracaoVencimentoPDV",
         "31",
         1,
         "",
         "ATENÇÃO! Código Instrunção Cobrança não localizada. Por favor verifique.",
         {"DESC_INST_PDV_VENCIMENTO"},
         true},
        {"edtAlteracaoVencimentoPDV", "", 1, "", "", {"DESC_INST_PDV_VENCIMENTO"}, false, true},
        {"edtOcorrenciaPagar", "2", 1, "Prorrogação para Dia Fixo de Vencimento"},
        {"edtOcorrenciaPagar",
         "4",
         1,
         "",
         "Atenção! Ocorrência Pagar não localizada. Por favor verifique.",
         {"DESC_OCORRENCIA_DIAS_FIXOS"},
         true},
        // Ledger accounts: of the company or a branch; an unknown one is warned about, never refused.
        {"DBEdit9", "410105", 1, "Multas Pagas"},
        {"DBEdit9", "420106", 1, "Despesas Locais da Filial Campinas"},
        {"DBEdit9", "420106", 2, "", "Conta não cadastrada para esta empresa!"},
        {"DBEdit15", dataset::Value(), 1, "", "Conta não cadastrada para esta empresa!"},
        {"EdtContaJurosBoleto", "4101", 1, "ENCARGOS FINANCEIROS"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(
            QStringLiteral("%1 <- %2").arg(QString::fromLatin1(c.edit), c.codigo.toString()).toStdString());
        const Pesquisa* p = pesquisaDoEdit(QString::fromLatin1(c.edit));
        ASSERT_TRUE(p);
        const Verificacao v = verificaCodigo(*p, c.codigo, c.empresa);
        EXPECT_EQ(v.vazio, c.vazio);
        EXPECT_EQ(v.descricao.isNull() ? QString() : v.descricao.toString(), c.descricao);
        EXPECT_EQ(v.mensagem, c.mensagem);
        EXPECT_EQ(v.limpa, c.limpa);
        EXPECT_EQ(v.aborta, c.aborta);
    }
}

TEST_F(Pesquisas, EverySearchRunsAndEveryEditIsUnique) {
    QStringList edits;
    for (const Pesquisa& p : pesquisas()) {
        SCOPED_TRACE(p.edit.toStdString());
        EXPECT_FALSE(edits.contains(p.edit));
        edits << p.edit;
        // The search statement as the dialog receives it runs on the demo data.
        EXPECT_NO_THROW(exec(sqlPesquisa(p, 1)));
    }
    EXPECT_GE(edits.size(), 38);
}
