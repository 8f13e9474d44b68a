// The list rules of the parameters record as tables over the demo data, without a window: each case
// fills a new or existing row of a list and checks the field and message of the first failure.
#include "base.h"

#include "parametros/regras/listas.h"
#include "parametros/regras/sqlparametros.h"

#include "dataset/field.h"
#include "dataset/query.h"

using namespace vorta;
using namespace vorta::parametros;
using vorta::dataset::Value;

namespace {

// Runs the list validators against single rows of a shared query. A test opens one list statement
// with abre, then confere lets a case put q into insert or edit state, passes q to the validator
// and compares the returned Checagem with the expected field and message. Rows are never posted: a
// cancel after the check drops the pending one, so the cases of a table can share one opened
// query. ColunasDoFechamento and EmpenhoNoPlanoUnificado loop over q themselves, because one
// checks display columns and the other passes extra arguments to its rule.
struct Caso {
    const char* nome;
    // Fills the row: a new one unless it locates an existing one first.
    std::function<void(dataset::Query&)> preenche;
    QString campo;    // empty: the row passes
    QString mensagem; // of the failure
};

class RegrasListas : public vorta::parametros::test::BaseDemo {
protected:
    // Opens the list statement with its parameter for the record of company 1.
    void abre(const QStringList& sql, const char* parametro, int valor) {
        // The statement goes in first because the parameter set below is looked up by its name in
        // that text, and open comes last so that it runs with the value bound.
        q.sql().setLines(sql);
        q.setCachedUpdates(true);
        q.paramByName(QString::fromLatin1(parametro)).setValue(valor);
        q.open();
    }
    void confere(const QList<Caso>& casos, const std::function<Checagem(dataset::Query&)>& regra) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nome);
            c.preenche(q);
            const Checagem v = regra(q);
            // A Checagem without a value means the row passed. It is mapped to an empty string, so
            // v is dereferenced only when it holds a failure and a passing case simply expects two
            // empty strings.
            EXPECT_EQ(v ? v->campo : QString(), c.campo);
            EXPECT_EQ(v ? v->mensagem : QString(), c.mensagem);
            // Without this the next case would append or edit on top of a row still pending, with
            // values such as day 32 left in it.
            q.cancel();
        }
    }
    static std::function<void(dataset::Query&)>
    nova(std::initializer_list<std::pair<const char*, Value>> cs) {
        // The copy is needed because the array behind an initializer_list ends with the calling
        // expression, while the returned function runs later, inside confere.
        QList<std::pair<const char*, Value>> l(cs);
        return [l](dataset::Query& q) {
            q.append();
            // Columns are written in the order given, and those not listed keep whatever append
            // left in them. The "no day" case relies on this to reach the rule without DIA_VECTO.
            for (const auto& [c, v] : l)
                q.fieldByName(QString::fromLatin1(c)).setValue(v);
        };
    }
    // A new closing row of the company; the entity is left out when it is empty.
    static std::function<void(dataset::Query&)> fechamento(int empresa, Value entidade, const char* tipo,
                                                           int inicio, int fim) {
        // These columns are the same for closings and exceptions, so a case varies just the
        // company, entity, type and period. The key 101 can repeat between cases because no row is
        // kept.
        const auto base = nova({{"ID_FECHAMENTO_COMISSAO_FRETE", 101},
                                {"CODIGO_EMPRESA", empresa},
                                {"TIPO", tipo},
                                {"DIA_INICIAL_PERIODO", inicio},
                                {"DIA_FINAL_PERIODO", fim},
                                {"DIA_EXIBIR_FLUXO", 10},
                                {"MES_EXIBIR_FLUXO", "P"}});
        // Both captures are copies, since base and entidade are gone by the time confere calls the
        // function.
        return [base, entidade](dataset::Query& q) {
            base(q);
            if (!entidade.isNull()) q.fieldByName(QStringLiteral("ID_ENTIDADE")).setValue(entidade);
        };
    }
    dataset::Query q;
};

TEST_F(RegrasListas, DiasFixos) {
    abre(sqlDiasFixos(), "CODIGO_EMPRESA", 1); // days 5, 15 and 25
    const QString faixa = QStringLiteral("Atenção! O dia de vencimento deverá estar compreendido entre o dia "
                                         "1 ao dia 31. Por favor verifique.");
    // The days 0 and 32 lie just outside the accepted range and 1 and 31 on its edges. Day 15 is
    // refused for company 1 but accepted with CODIGO_EMPRESA 2, although the list was opened for
    // company 1, so the duplicate check has to consider the company in the row.
    confere(
        {
            {"no day", nova({{"ID_PARAMETROS_DIAS_FIXOS_VECTO", 101}, {"CODIGO_EMPRESA", 1}}), "DIA_VECTO",
             "Atenção! É obrigatório informar o dia fixo de vencimento. Por favor verifique."},
            {"day 0",
             nova({{"ID_PARAMETROS_DIAS_FIXOS_VECTO", 101}, {"CODIGO_EMPRESA", 1}, {"DIA_VECTO", 0}}),
             "DIA_VECTO", faixa},
            {"day 32",
             nova({{"ID_PARAMETROS_DIAS_FIXOS_VECTO", 101}, {"CODIGO_EMPRESA", 1}, {"DIA_VECTO", 32}}),
             "DIA_VECTO", faixa},
            {"day 1",
             nova({{"ID_PARAMETROS_DIAS_FIXOS_VECTO", 101}, {"CODIGO_EMPRESA", 1}, {"DIA_VECTO", 1}}), "",
             ""},
            {"day 31",
             nova({{"ID_PARAMETROS_DIAS_FIXOS_VECTO", 101}, {"CODIGO_EMPRESA", 1}, {"DIA_VECTO", 31}}), "",
             ""},
            {"a day of another row",
             nova({{"ID_PARAMETROS_DIAS_FIXOS_VECTO", 101}, {"CODIGO_EMPRESA", 1}, {"DIA_VECTO", 15}}),
             "DIA_VECTO", "Atenção! O dia de vencimento (15) já foi cadastrado. Por favor verifique."},
            {"a day of another company",
             nova({{"ID_PARAMETROS_DIAS_FIXOS_VECTO", 101}, {"CODIGO_EMPRESA", 2}, {"DIA_VECTO", 15}}), "",
             ""},
            {"the row keeps its own day",
             [](dataset::Query& l) {
                 // The row being edited already holds day 15, so this passes only if the duplicate
                 // check leaves out the row itself.
                 ASSERT_TRUE(l.locate(QStringLiteral("DIA_VECTO"), 15));
                 l.edit();
             },
             "", ""},
        },
        validaDiaFixo);
}

TEST_F(RegrasListas, Fechamentos) {
    abre(sqlFechamentos(), "codigo_empresa", 2); // freight on purchases from 1 to the last day
    const QString sobrepoe =
        QStringLiteral("Fechamento de Comissão já cadastrado para este período, empresa, entidade e tipo!");
    // Company 2 and the missing entity are fixed here, which leaves type and period as the only
    // differences between the new rows.
    auto linha = [](const char* tipo, int inicio, int fim) {
        return fechamento(2, Value(), tipo, inicio, fim);
    };
    // Days 5 to 6 fall within the existing FC schedule and are refused at the initial day. Days 1
    // to 15 overlap it as well but pass as FV, so periods compete only within one type.
    confere(
        {
            {"another type", linha("FV", 1, 15), "", ""},
            {"inside the schedule of its type", linha("FC", 5, 6), "DIA_INICIAL_PERIODO", sobrepoe},
            {"the schedule itself",
             [](dataset::Query& l) {
                 // Editing the schedule without changes must not make it overlap with itself.
                 ASSERT_TRUE(l.locate(QStringLiteral("TIPO"), QStringLiteral("FC")));
                 l.edit();
             },
             "", ""},
        },
        validaFechamento);
}

TEST_F(RegrasListas, Excecoes) {
    abre(sqlExcecoes(), "codigo_empresa", 1);
    auto linha = [](Value entidade, const char* tipo, int inicio, int fim) {
        return fechamento(1, entidade, tipo, inicio, fim);
    };
    // Days 5 to 8 are refused for entity 3 and accepted for entity 5, so the overlap is judged per
    // entity. The CC row must fail on its type, whatever its period.
    confere(
        {
            {"no entity", linha(Value(), "FC", 1, 10), "ID_ENTIDADE", "É Necessário Informar a Entidade!"},
            {"a commission", linha(3, "CC", 1, 10), "TIPO",
             "É Necessário Informar somente frete de compras ou de vendas!"},
            {"over the entity's exception", linha(3, "FC", 5, 8), "DIA_INICIAL_PERIODO",
             "Fechamento de Comissão já cadastrado para este período, empresa, entidade e tipo!"},
            {"another entity", linha(5, "FC", 5, 8), "", ""},
        },
        // As the exceptions' list runs them: its own rule, then the closing row's.
        [](dataset::Query& l) {
            // The closing rule runs only when the exception rule finds nothing, so the reported
            // field and message belong to the first of the two that fails.
            const Checagem v = validaExcecao(l);
            return v ? v : validaFechamento(l);
        });
}

TEST_F(RegrasListas, ColunasDoFechamento) {
    abre(sqlFechamentos(), "codigo_empresa", 2);
    struct Coluna {
        const char* tipo;
        int fim, dia;
        const char* mes;
        const char *descricao, *periodo, *fluxo;
    };
    // Day 29 is still written as a number, while 30 and 31 both become the last day of the month,
    // in the period and in the cash flow date alike. So CC with 30, 30 and P reads "1 a Último Dia
    // Mês" and "Último Dia Mês/Próximo Mês".
    for (const Coluna& c :
         {Coluna{"FC", 15, 10, "A", "Frete Compra", "1 a 15", "10/Mês Atual"},
          Coluna{"FV", 29, 29, "P", "Frete Venda", "1 a 29", "29/Próximo Mês"},
          Coluna{"CC", 30, 30, "P", "Comissão Compra", "1 a Último Dia Mês", "Último Dia Mês/Próximo Mês"},
          Coluna{"CV", 31, 31, "A", "Comissão Venda", "1 a Último Dia Mês", "Último Dia Mês/Mês Atual"}}) {
        SCOPED_TRACE(c.tipo);
        nova({{"TIPO", c.tipo},
              {"DIA_INICIAL_PERIODO", 1},
              {"DIA_FINAL_PERIODO", c.fim},
              {"DIA_EXIBIR_FLUXO", c.dia},
              {"MES_EXIBIR_FLUXO", c.mes}})(q);
        // The texts are derived from the columns just filled, so this call has to follow them and
        // come before the cancel.
        colunasFechamento(q);
        EXPECT_EQ(q.fieldByName(QStringLiteral("DESCRICAO_TIPO")).asString(), c.descricao);
        EXPECT_EQ(q.fieldByName(QStringLiteral("PERIODO_FECHAMENTO")).asString(), c.periodo);
        EXPECT_EQ(q.fieldByName(QStringLiteral("DATA_EXIBIR_FLUXO")).asString(), c.fluxo);
        q.cancel();
    }
}

TEST_F(RegrasListas, Factoring) {
    abre(sqlFactoring(), "ID_PARAMETRO", 1); // companies 1 and 2 linked
    auto linha = [](Value factoring, Value tipo) {
        return nova({{"ID_DESCONTO_DUPLICATA_FACTORIN", 101},
                     {"ID_PARAMETRO", 1},
                     {"CODIGO_FACTORING", factoring},
                     {"TIPO_BAIXA", tipo}});
    };
    const QString ja = QStringLiteral("Factoring não permitido, já cadastrado no Brelwick. !");
    // Company 3 is free and passes, while company 2 is refused because a row of this record
    // already has it.
    confere(
        {
            {"no company", linha(Value(), 2), "CODIGO_FACTORING",
             "Factoring não pode estar vazio, informe !"},
            {"no write-off type", linha(3, Value()), "TIPO_BAIXA",
             "Tipo de Baixa não pode estar vazio, informe !"},
            {"a company not linked", linha(3, 2), "", ""},
            {"a company linked already", linha(2, 2), "CODIGO_FACTORING", ja},
            {"a linked row left on its company",
             [](dataset::Query& l) {
                 ASSERT_TRUE(l.locate(QStringLiteral("CODIGO_FACTORING"), 2));
                 l.edit();
                 // Only the write-off type changes. Company 2 is in the list, but on this very
                 // row, so it does not count as a duplicate.
                 l.fieldByName(QStringLiteral("TIPO_BAIXA")).setValue(7);
             },
             "", ""},
            {"a row moved to a linked company",
             [](dataset::Query& l) {
                 ASSERT_TRUE(l.locate(QStringLiteral("CODIGO_FACTORING"), 2));
                 l.edit();
                 // The located row holds company 2, so the expression gives 1, the company of the
                 // other linked row, and the edit creates a real duplicate.
                 l.fieldByName(QStringLiteral("CODIGO_FACTORING"))
                     .setValue(l.fieldByName(QStringLiteral("CODIGO_FACTORING")).asInteger() == 1 ? 2 : 1);
             },
             "CODIGO_FACTORING", ja},
        },
        validaFactoring);
}

TEST_F(RegrasListas, EmpenhoNoPlanoUnificado) {
    abre(sqlEmpenhos(), "ID_PARAMETRO", 1);
    // 420104 is a leaf account of company 1 but not a financial commitment; 420105 is both.
    const QString invalida = QStringLiteral("Conta Contábil inválida, não pertencente á empresa ou não "
                                            "visível no Módulo Financeiro! É necessário "
                                            "configurá-la no cadastro de Plano de Contas! ");
    struct Plano {
        const char* nome;
        bool unificado;
        int codigo;
        QString mensagem;
    };
    // The first two cases use the same account, 420104, and differ only in the flag, which shows
    // that the commitment check depends on the unified chart.
    for (const Plano& p :
         {Plano{"own chart", false, 420104, {}}, Plano{"unified, no commitment", true, 420104, invalida},
          Plano{"unified, a commitment", true, 420105, {}}}) {
        SCOPED_TRACE(p.nome);
        nova({{"ID_PARAMETROS_EMPENHO", 101}, {"ID_PARAMETRO", 1}, {"CODIGO_EMPENHO", p.codigo}})(q);
        // The company is an argument because the row filled above holds no company column.
        const Checagem v = validaEmpenho(q, Value(1), p.unificado);
        EXPECT_EQ(v ? v->mensagem : QString(), p.mensagem);
        EXPECT_EQ(v ? v->campo : QString(),
                  p.mensagem.isEmpty() ? QString() : QStringLiteral("CODIGO_EMPENHO"));
        q.cancel();
    }
}

} // namespace
