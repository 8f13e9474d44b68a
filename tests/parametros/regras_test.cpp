// The record rules as tables over the demo record of company 1 (which passes every rule): each case
// changes a few columns, runs the rules through a fake screen and checks the message, its kind, the
// field pointed at and what the rules wrote into the record.
#include "base.h"

#include "parametros/regras/regras.h"
#include "parametros/regras/sqlparametros.h"

#include "dataset/abort.h"
#include "dataset/field.h"

#include <functional>

using namespace vorta;
using namespace vorta::parametros;

namespace {

// Runs validaRegistro on an edited record through a fake screen that answers what the rules ask
// and records what they report. A rule stops the record by throwing dataset::Abort, which passa
// turns into false, and the tests then read the messages and the focus from the screen. SetUp
// leaves the record of company 1 in edit state, so a test can change fields through f at once,
// whereas one that needs fresh values or a new row must cancel first. passa derives the history
// radio buttons from the record just before the rules run, unless the test has set marcado.
class TelaFalsa : public TelaRegras {
public:
    // True stands for the choice by date and false for the choice by number of days. passa
    // overwrites both unless marcado is set.
    bool desde = true, ate = true;
    bool marcado = false; // the test chose the history period itself
    // Zero leaves the unified chart off; the commitment case sets 1 to turn it on.
    int plano = 0;
    QString focado;        // the field whose control has the focus before the rules run
    QList<bool> respostas; // answers to the questions, in order (Yes when none is left)
    QStringList mensagens; // "kind|text"
    QString foco;          // last field pointed at

    bool historicoDesdeData() const override { return desde; }
    bool historicoAteData() const override { return ate; }
    int planoContasUnificado() const override { return plano; }
    // While focado is empty this is false for any named column, so by default the rules see no
    // control in focus.
    bool temFoco(const QString& c) const override { return c == focado; }
    void foca(const QString& c) override { foco = c; }
    void mensagem(TipoMensagem t, const QString& texto) override {
        // The enum value is the index, so this array must keep the order of TipoMensagem. A kind
        // added or moved there needs the same change here, or messages get the wrong prefix or are
        // read past the end.
        static const char* kNomes[] = {"aviso", "erro", "simples"};
        mensagens << QString::fromLatin1(kNomes[int(t)]) + QLatin1Char('|') + texto;
    }
    bool pergunta(const QString& texto) override {
        // Questions go into the same log as messages, so a test that counts messages or reads the
        // last one also sees them.
        mensagens << QStringLiteral("pergunta|") + texto;
        // Answers are used up from the front: with {false} the first question gets No and a second
        // one gets Yes.
        return respostas.isEmpty() ? true : respostas.takeFirst();
    }
};

class Regras : public vorta::parametros::test::BaseDemo {
protected:
    void SetUp() override {
        BaseDemo::SetUp();
        // The statement comes as one string, while setLines takes a list of lines.
        q.sql().setLines(parametrosMainTable().split('\n'));
        q.setCachedUpdates(true);
        q.open();
        // The rules work on the current row, so the cursor has to be on company 1 before edit.
        // ASSERT stops the set-up here rather than letting a test change another company's record.
        ASSERT_TRUE(q.locate(QStringLiteral("CODIGO_EMPRESA"), 1));
        q.edit();
    }
    dataset::Field& f(const char* nome) { return q.fieldByName(QString::fromLatin1(nome)); }
    // The radio buttons as the screen shows them for the record.
    void marca(TelaFalsa& t) {
        // The days option is shown only when the date is null and the days are filled. A null date
        // with 30 days gives false, but with both null, or both filled, desde stays true and the
        // date is the value in force.
        t.desde =
            !(f("DATA_INICIO_HISTORICO_CLIENTE").isNull() && !f("DIA_INICIO_HISTORICO_CLIENTE").isNull());
        t.ate = !(f("DATA_FIM_HISTORICO_CLIENTE").isNull() && !f("DIA_FIM_HISTORICO_CLIENTE").isNull());
    }
    // Runs the rules; true when they let the record through.
    bool passa(TelaFalsa& t) {
        // This happens at call time, after the test has changed the record, so the buttons match
        // the changed columns.
        if (!t.marcado) marca(t);
        try {
            validaRegistro(q, t);
            return true;
        } catch (const dataset::Abort&) {
            // Only Abort counts as a refusal. Any other exception leaves passa and makes the test
            // fail instead of looking like a rule that stopped the record.
            return false;
        }
    }
    dataset::Query q{QStringLiteral("MainTable")};
};

struct Caso {
    const char* nome;
    std::function<void(dataset::Query&, TelaFalsa&)> prepara;
    // A single dash is a third form: the rules must stop the record without logging anything.
    QString mensagem;  // "kind|text"; empty: the rules pass without a message
    QString foco = {}; // the field pointed at
};

// The case functions capture nothing and so cannot reach the fixture's f; this does the same
// look-up on the query they are given.
dataset::Field& campo(dataset::Query& q, const char* n) {
    return q.fieldByName(QString::fromLatin1(n));
}

} // namespace

TEST_F(Regras, EachRuleStopsWithItsMessageAndFocus) {
    const QList<Caso> casos = {
        {"demo record passes", [](auto&, auto&) {}, {}},
        {"company missing", [](auto& q, auto&) { campo(q, "CODIGO_EMPRESA").clear(); },
         "aviso|Empresa não informada, verifique!", "CODIGO_EMPRESA"},
        {"slot account not of the last level",
         [](auto& q, auto&) { campo(q, "CONTA_PD2").setValue(QStringLiteral("4101")); },
         "erro|A conta desconto 2 (Contas a Pagar) não é do último nível !"},
        {"boleto interest account not of the last level",
         [](auto& q, auto&) { campo(q, "NUMERO_CONTA_JUROS_BOLETO").setValue(QStringLiteral("31")); },
         "erro|A conta Juros Boleto (Contas a Receber) não é do último nível !"},
        {"Desde ticked without a date",
         [](auto& q, auto& t) {
             // desde keeps its default of true, and marcado stops passa from recomputing it.
             // Otherwise marca would switch to the days option whenever the record has days, and
             // the empty date would not be at fault.
             t.marcado = true;
             campo(q, "DATA_INICIO_HISTORICO_CLIENTE").clear();
         },
         "simples|O Campo \"Desde\" não pode ficar em branco.", "DATA_INICIO_HISTORICO_CLIENTE"},
        {"Anterior à ticked without days",
         [](auto& q, auto& t) {
             // marcado is essential here: with the days cleared, marca would always turn desde
             // back to true and the days would not be asked for.
             t.desde = false;
             t.marcado = true;
             campo(q, "DIA_INICIO_HISTORICO_CLIENTE").clear();
         },
         "simples|O Campo \"Anterior à\" não pode ficar em branco.", "DIA_INICIO_HISTORICO_CLIENTE"},
        {"Após ticked without days",
         [](auto& q, auto& t) {
             // Both sides use days, but only the closing side is cleared. The record must hold its
             // starting days, or the "Anterior à" message would come first.
             t.desde = t.ate = false;
             t.marcado = true;
             campo(q, "DIA_FIM_HISTORICO_CLIENTE").clear();
         },
         "simples|O Campo \"Após\" não pode ficar em branco.", "DIA_FIM_HISTORICO_CLIENTE"},
        {"full-return write-off of a receivables type",
         [](auto& q, auto&) { campo(q, "CODIGO_BAIXA_DEV_INTEGRAL").setValue(1); },
         "erro|Código Baixa de Devolução Integral Inválido !", "CODIGO_BAIXA_DEV_INTEGRAL"},
        {"component in both slots, even without accounts",
         [](auto& q, auto&) {
             // Only the flag of the second slot is set, so the clash depends on the demo record
             // having the fine ticked for the first slot. The accounts are cleared to show that
             // the check looks at the flags alone.
             campo(q, "CONTA_PA1").clear();
             campo(q, "CONTA_PA2").clear();
             campo(q, "PAG_ACRESCIMO2_MULTA").setValue(1);
         },
         "aviso|O campo Multa (Contas a Pagar) não poderá estar selecionado para o Acréscimo 1 e Acréscimo 2 "
         "ao "
         "mesmo tempo!"},
        {"receivables discount up to a date in both slots",
         [](auto& q, auto&) { campo(q, "REC_DESCONTO2_DESCONTO_ATE").setValue(1); },
         "aviso|O campo Desconto Até (Contas a Receber) não poderá estar selecionado para o Desconto 1 e "
         "Desconto 2 "
         "ao mesmo tempo!"},
        {"commitment that is no leaf account under the unified chart",
         [](auto& q, auto& t) {
             // The same account 420104 passes in the next case, where plano stays 0, so it is this
             // setting that brings the rule into play.
             t.plano = 1;
             campo(q, "EMPENHO_CONVERSAO_PAGAR").setValue(420104);
         },
         "erro|Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É "
         "necessário "
         "configurá-la no cadastro de Plano de Contas! "},
        {"any commitment passes without the unified chart",
         [](auto& q, auto&) { campo(q, "EMPENHO_CONVERSAO_PAGAR").setValue(420104); },
         {}},
        {"suffix format refused by the server",
         [](auto& q, auto&) { campo(q, "FORMATO_SUFIXO_PARCELA").setValue(QStringLiteral("9a")); },
         "erro|O formato informado para o Sufixo das Parcelas não é válido! Favor corrigir para continuar! "},
        {"delinquency text of another process",
         [](auto& q, auto&) { campo(q, "ID_AUTO_TEXTO_INADIMPLENCIA").setValue(10); },
         "aviso|ATENÇÃO! Auto Texto não localizado. Por favor verifique.", "ID_AUTO_TEXTO_INADIMPLENCIA"},
        {"delinquency text checked by the edit that has the focus",
         [](auto& q, auto& t) {
             // The value 10 is refused in the case before. With the focus on its own edit the rule
             // leaves it alone, and the record passes without a message.
             t.focado = QStringLiteral("ID_AUTO_TEXTO_INADIMPLENCIA");
             campo(q, "ID_AUTO_TEXTO_INADIMPLENCIA").setValue(10);
         },
         {}},
        {"manual approval without rejection text",
         [](auto& q, auto&) {
             campo(q, "OBRIG_APROV_RECEBER_MANUAIS").setValue(1);
             campo(q, "ID_AUTO_TEXTO_REPROVA").clear();
         },
         "aviso|ATENÇÃO! Auto Texto Quando Reprovado não informado. Por favor verifique.",
         "ID_AUTO_TEXTO_REPROVA"},
        {"rejection text of process 1", [](auto& q, auto&) { campo(q, "ID_AUTO_TEXTO_REPROVA").setValue(1); },
         "aviso|ATENÇÃO! Auto Texto Quando Reprovado não localizado. Por favor verifique.",
         "ID_AUTO_TEXTO_REPROVA"},
        {"conversion write-off type missing",
         [](auto& q, auto&) { campo(q, "TIPO_BAIXA_COMPLEMENTO_BOLETO").setValue(99); },
         "erro|Tipo Baixa Conversão não encontrado! "},
        {"conversion write-off type not of receivables",
         [](auto& q, auto&) { campo(q, "TIPO_BAIXA_COMPLEMENTO_BOLETO").setValue(9); },
         "erro|O Tipo Baixa Conversão precisa estar configurado para operações no \"Contas a Receber\"! Por "
         "favor, "
         "verifique! "},
        {"conversion write-off type not of kind V",
         [](auto& q, auto&) { campo(q, "TIPO_BAIXA_COMPLEMENTO_BOLETO").setValue(1); },
         "erro|O Tipo Baixa Conversão precisa ser do Tipo Conversão! Por favor, verifique! "},
        {"unknown payment-difference species stops silently",
         [](auto& q, auto&) { campo(q, "CODIGO_ESPECIE_TITULO_DIF").setValue(QStringLiteral("ZZ")); }, "-"},
        {"unknown payment-difference species warns from its edit",
         [](auto& q, auto& t) {
             // An unknown species stops the record with or without the focus. The focus only
             // decides whether the warning is shown, so compare the dash in the case above.
             t.focado = QStringLiteral("CODIGO_ESPECIE_TITULO_DIF");
             campo(q, "CODIGO_ESPECIE_TITULO_DIF").setValue(QStringLiteral("ZZ"));
         },
         "aviso|ATENÇÃO! Espécie Título não localizado. Por favor verifique."},
        {"credit reason without evaluation period",
         [](auto& q, auto&) {
             campo(q, "SOLICITA_MOTIVO_ALT_LIMITE_CRE").setValue(1);
             campo(q, "PRAZO_AVALIACAO_CREDITO").clear();
         },
         "aviso|Atenção! É necessário informar a quantidade de dias do Prazo de avaliação do crédito."},
        {"fixed days without occurrence",
         [](auto& q, auto&) { campo(q, "OCORRENCIA_PAGAR_DIAS_FIXOS").clear(); },
         "erro|Atenção! É obrigatório informar a Ocorrência Pagar referênte ao controle de vencimento em "
         "dias "
         "fixos."},
        {"fixed days with an unknown occurrence",
         [](auto& q, auto&) { campo(q, "OCORRENCIA_PAGAR_DIAS_FIXOS").setValue(77); },
         "erro|Atenção! Ocorrência Pagar do controle de vencimento em dias fixos não localizado. Por favor "
         "verifique."},
        {"withdrawal instruction required",
         [](auto& q, auto&) { campo(q, "CODIGO_INSTRUCAO_BAIXA_BANCO").clear(); },
         "aviso|ATENÇÃO! O Código Instrução de Retirada no Banco não foi informado.\nPor favor verifique."},
        {"withdrawal instruction other than the sales one, refused",
         [](auto& q, auto& t) {
             // The No has to be queued, because an empty list answers Yes and the record would get
             // past this question. The question itself is then the last entry in the log, and it
             // is what the case compares.
             campo(q, "CODIGO_INSTRUCAO_BAIXA_BANCO").setValue(10);
             t.respostas = {false};
         },
         "pergunta|A instrução de retirada do banco aqui informada não é a mesma informada nos Parametros de "
         "Venda "
         "para Cancelamento de Nota \n2 - Pedido de Baixa.\nConfirmar a operação?"},
        {"agreement write-off type not of receivables",
         [](auto& q, auto&) { campo(q, "CODIGO_TIPO_BAIXA_ACORDO").setValue(9); },
         "aviso|Tipo de Baixa não Cadastrado no Sistema, ou não configurado como Receber e o Tipo \"Banco\" "
         "ou "
         "\"Cancelamento\" "},
        {"agreement write-off type of payables not of payables",
         [](auto& q, auto&) { campo(q, "CODIGO_TIPO_BAIXA_AC_PAGAR").setValue(8); },
         "aviso|Tipo de Baixa não Cadastrado no Sistema, ou não configurado como Receber e o Tipo \"Banco\" "
         "ou "
         "\"Cancelamento\" "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Cancel drops the changes of the previous case along with anything the rules wrote, and
        // edit reopens the same record. On the first pass it drops the edit begun in SetUp.
        q.cancel();
        q.edit();
        // A new screen for each case keeps answers, focus and messages from leaking into the next
        // one.
        TelaFalsa t;
        // The changes must come before passa, which reads the record to set the radio buttons.
        c.prepara(q, t);
        const bool ok = passa(t);
        if (c.mensagem.isEmpty()) {
            EXPECT_TRUE(ok);
            EXPECT_TRUE(t.mensagens.isEmpty()) << t.mensagens.join('\n').toStdString();
            continue;
        }
        EXPECT_FALSE(ok);
        // Otherwise only the last message is compared, so questions answered Yes may come before
        // it. With an empty log the index is -1, for which value() returns an empty string, so the
        // comparison fails without reading out of range.
        if (c.mensagem == QLatin1String("-"))
            EXPECT_TRUE(t.mensagens.isEmpty());
        else
            EXPECT_EQ(t.mensagens.value(t.mensagens.size() - 1), c.mensagem);
        // This also covers the cases that name no field: for them the rules must not have pointed
        // at one.
        EXPECT_EQ(t.foco, c.foco);
    }
}

TEST_F(Regras, TheFirstFailingRuleIsTheOneReported) {
    // The company (rule 4) comes before the exclusive components (rule 9) and the credit (rule 16).
    f("PAG_ACRESCIMO2_MULTA").setValue(1);
    f("SOLICITA_MOTIVO_ALT_LIMITE_CRE").setValue(1);
    f("PRAZO_AVALIACAO_CREDITO").clear();
    f("CODIGO_EMPRESA").clear();
    TelaFalsa t;
    EXPECT_FALSE(passa(t));
    // Comparing the whole list shows that nothing after the company rule was reported, although
    // three faults are present.
    EXPECT_EQ(t.mensagens, QStringList{"aviso|Empresa não informada, verifique!"});
    // Only the company is repaired, so the next failure in order must be the component clash. The
    // credit fault is still there and must stay unreported, hence the exact count of one.
    f("CODIGO_EMPRESA").setValue(1);
    // The same screen is used again, so the earlier message has to go before the count.
    t.mensagens.clear();
    EXPECT_FALSE(passa(t));
    ASSERT_EQ(t.mensagens.size(), 1);
    EXPECT_TRUE(t.mensagens[0].contains("Multa (Contas a Pagar)"));
}

TEST_F(Regras, TranslationsOfTheEntryColumns) {
    // Species codes become their keys (null when unknown); an account of a branch is accepted; an
    // account number that matches nothing leaves its slot null without a message.
    f("CODIGO_ESPECIE").setValue(QStringLiteral("NP"));
    f("CODIGO_ESPECIE_CONVERSAO").setValue(QStringLiteral("XX"));
    f("CONTA_RA1").setValue(QStringLiteral("999999"));
    TelaFalsa t;
    // The key columns checked below are filled while the rules run, so they mean nothing if the
    // record was stopped; ASSERT ends the test in that case.
    ASSERT_TRUE(passa(t)) << t.mensagens.join('\n').toStdString();
    // The code NP resolves to the key 4 in the demo data.
    EXPECT_EQ(f("SEQUENCIAL_ESPECIE_CHEQUE").asInteger(), 4);
    EXPECT_TRUE(f("ESPECIE_TITULO_CONVERSAO").isNull());
    EXPECT_TRUE(f("REC_ACRESCIMO1").isNull());
    EXPECT_EQ(f("PAG_ACRESCIMO1").asInteger(), 30); // 410105 of company 1, as stored
    // The key must be null exactly when the code is null, which holds whether or not the demo
    // record has a species here.
    EXPECT_EQ(f("ESPECIE_TITULO_REC_DIF_PGTO").isNull(), f("CODIGO_ESPECIE_TITULO_DIF").isNull());
}

TEST_F(Regras, ANewRecordOnlyForACompanyTheUserMayUse) {
    // Leaves the edit begun in SetUp, so that append starts from a record that is not being
    // changed.
    q.cancel();
    // Company 3 is accepted, while 4 and 99 are refused with one and the same message and the
    // focus on the company.
    for (auto [empresa, aceita] : {std::pair{3, true}, std::pair{4, false}, std::pair{99, false}}) {
        SCOPED_TRACE(empresa);
        q.append();
        padroesNovoRegistro(q);
        f("CODIGO_EMPRESA").setValue(empresa);
        // With both dates filled, marca selects the date option on both sides and the history
        // rules are satisfied, so that the company alone decides the outcome.
        f("DATA_INICIO_HISTORICO_CLIENTE").setValue(QDate(2025, 1, 1));
        f("DATA_FIM_HISTORICO_CLIENTE").setValue(QDate(2026, 12, 31));
        TelaFalsa t;
        EXPECT_EQ(passa(t), aceita) << t.mensagens.join('\n').toStdString();
        if (!aceita) {
            EXPECT_EQ(
                t.mensagens,
                QStringList{"aviso|Empresa não cadastrada ou não permitida para o usuário, verifique!"});
            EXPECT_EQ(t.foco, "CODIGO_EMPRESA");
        }
        // Gives up the new row before the next company appends its own.
        q.cancel();
    }
}

TEST_F(Regras, EmptySuffixIsFilledOnYesAndStopsOnNo) {
    f("SEPARADOR_SUFIXO_PARCELA").clear();
    TelaFalsa nao;
    nao.respostas = {false};
    EXPECT_FALSE(passa(nao));
    // A No must leave the column as it was. The record also stays in edit state, so the second run
    // starts from the same empty separator.
    EXPECT_TRUE(f("SEPARADOR_SUFIXO_PARCELA").isNull());
    // No answers are queued, so the fake screen says Yes.
    TelaFalsa sim;
    EXPECT_TRUE(passa(sim));
    EXPECT_EQ(f("SEPARADOR_SUFIXO_PARCELA").asString(), "-");
    // The one entry is the question itself, so filling the separator brings no further message.
    EXPECT_EQ(sim.mensagens.size(), 1);
}

TEST_F(Regras, NewRecordDefaultsConsumeTheSequence) {
    q.cancel();
    // Reading NEXTVAL draws a number itself. If this gives 100, the new record must get 101 and
    // the last read 102, provided nothing else draws from the sequence meanwhile.
    const QString antes = valor("SELECT VORTA_FIN.SQ_PARAMETROS.NEXTVAL FROM DUAL");
    q.append();
    padroesNovoRegistro(q);
    EXPECT_EQ(f("ID_PARAMETRO").asInteger(), antes.toLongLong() + 1);
    EXPECT_EQ(f("OBRIGATORIO_OBJETO_CUSTO").asInteger(), 0);
    EXPECT_EQ(f("HABILITA_NAO_APROVAR").asInteger(), 1);
    EXPECT_EQ(f("PAG_ACRESCIMO2_OUTROS").asInteger(), 1);
    EXPECT_EQ(f("REC_ABATE_COMISSAO_DESC2").asInteger(), 1);
    EXPECT_EQ(f("INCLUIR_TITULO_PENDENTE_FLUXO").asInteger(), 1);
    EXPECT_EQ(f("SEPARADOR_SUFIXO_PARCELA").asString(), "-");
    EXPECT_EQ(f("FORMATO_SUFIXO_PARCELA").asString(), "999");
    EXPECT_EQ(f("DATA_IDENTIFICACAO_CI").asString(), "E");
    EXPECT_EQ(f("FORMA_SALDO_SEM_CHEQUE_PRE").asString(), "V");
    // The column is read as a date and time, but only its date part is compared with today.
    EXPECT_EQ(f("DATA_INICIO_OCORRENCIA_PAGAR").asDateTime().date(), QDate::currentDate());
    q.cancel();
    // Cancelling does not give the number back, since Oracle sequences are not rolled back. A
    // difference of exactly 2 also shows that the defaults drew a single number.
    EXPECT_EQ(valor("SELECT VORTA_FIN.SQ_PARAMETROS.NEXTVAL FROM DUAL").toLongLong(), antes.toLongLong() + 2);
}
