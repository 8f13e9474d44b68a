// The statement item rules without a window: the column rules as a table of history flags by item
// origin, and the checks of a column left and of the post over the demo data (company 1), each
// failure with its message, icon and field, through a fake screen.
#include "common/basedemo.h"

#include "extrato/itens/regrasitem.h"

#include "dataset/field.h"
#include "dataset/query.h"

#include <functional>
#include <map>

using namespace vorta;
using namespace vorta::extrato;

namespace {

// ---- column rules ------------------------------------------------------------------------------

TEST(ColunasItem, ReadOnlyColumnsByHistoryFlagsAndOrigin) {
    using C = ColunaItem;
    // The ints go straight into the history's fields in the loop below, and origem is the item's
    // origin. A true bool expects the column closed, so a row reads as flags in, closed columns
    // out.
    struct Caso {
        const char* nome;
        int gera, credito, especie, empenho, objeto; // the code's flags
        const char* origem;
        // read-only: Documento, Especie, Valor, Empenho, ObjetoCusto, Cliente (Histórico is always open)
        bool documento, tipo, valor, conta, custo, cliente;
    };
    // Documento, Especie and Valor follow the origin: closed for "A", open for "M" and for an
    // empty origin. Empenho and ObjetoCusto open when their own flag is set and the code generates
    // a movement or an undefined credit: 1,0,0,1,0 opens the commitment alone, and 0,0,1,1,1 opens
    // neither. Cliente opens with the credit flag. A new rule needs a row on both sides of its
    // condition.
    const Caso casos[] = {
        {"movement, commitment and cost object may change", 1, 0, 0, 1, 1, "M", false, false, false, false,
         false, true},
        {"the same, imported", 1, 0, 0, 1, 1, "A", true, true, true, false, false, true},
        {"undefined credit opens the client and, with its flags, the accounts", 0, 1, 0, 1, 1, "M", false,
         false, false, false, false, false},
        {"undefined credit without flags", 0, 1, 0, 0, 0, "A", true, true, true, true, true, false},
        {"flags without movement or credit open nothing", 0, 0, 1, 1, 1, "M", false, false, false, true, true,
         true},
        {"movement type flag: an imported item stays closed", 1, 0, 1, 0, 0, "A", true, true, true, true,
         true, true},
        {"only the commitment", 1, 0, 0, 1, 0, "M", false, false, false, false, true, true},
        {"no origin counts as manual", 1, 0, 0, 0, 1, "", false, false, false, true, false, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        HistoricoBancario h;
        h.existe = true;
        h.gerarMovimentoBancario = c.gera;
        h.geraCreditoIndefinido = c.credito;
        h.permiteAlterarEspecie = c.especie;
        h.permiteAlterarEmpenho = c.empenho;
        h.permiteAlterarObjetoCusto = c.objeto;
        std::map<C, bool> estado;
        // emplace refuses a key that is already there, so a column reported twice fails here
        // instead of silently keeping its first state.
        for (const EstadoColuna& e : estadoColunas(&h, QString::fromLatin1(c.origem)))
            EXPECT_TRUE(estado.emplace(e.coluna, e.somenteLeitura).second) << "column twice";
        // The whole map is compared, so a column that estadoColunas leaves out fails just as a
        // wrong state does.
        const std::map<C, bool> esperado = {
            {C::Historico, false}, {C::Documento, c.documento}, {C::Especie, c.tipo},   {C::Valor, c.valor},
            {C::Empenho, c.conta}, {C::ObjetoCusto, c.custo},   {C::Cliente, c.cliente}};
        EXPECT_EQ(estado, esperado);
    }
}

// A null history stands for settings that could not be read. The four columns that depend on them
// come back closed. Historico, Documento and Valor must be absent from the result, not reported as
// open, so the caller leaves them as they are.
TEST(ColunasItem, UnreadableSettingsCloseWhatTheyWouldOpenAndLeaveTheRest) {
    std::map<ColunaItem, bool> estado;
    for (const EstadoColuna& e : estadoColunas(nullptr, QStringLiteral("M")))
        estado.emplace(e.coluna, e.somenteLeitura);
    const std::map<ColunaItem, bool> esperado = {{ColunaItem::Especie, true},
                                                 {ColunaItem::Empenho, true},
                                                 {ColunaItem::ObjetoCusto, true},
                                                 {ColunaItem::Cliente, true}};
    EXPECT_EQ(estado, esperado);
}

// ---- checks over the demo data ------------------------------------------------------------------

class TelaFalsa : public TelaItem {
public:
    // 1 switches the checks to the unified chart of accounts, 0 is the plain commitment. Tests set
    // it before the check, as one screen object serves a whole loop.
    int plano = 0;
    // The statement's state as the rules ask for it. "A" lets the history code be changed and so
    // does "D", while "C" makes saiHistorico refuse; LeavingTheHistoryCode runs through all three.
    QString estado = QStringLiteral("A");
    int planoContasUnificado() const override { return plano; }
    dataset::Value empresa() const override { return dataset::Value(1.0); }
    QString situacao() const override { return estado; }
};

// Folds a check's outcome into one comparable string: empty when nothing was found, otherwise the
// icon, a bar and the message. A message type other than Erro comes out as "aviso".
QString texto(const Checagem& c) {
    if (!c) return QString();
    return (c->tipo == TipoMensagem::Erro ? QStringLiteral("erro|") : QStringLiteral("aviso|")) + c->mensagem;
}

// The texts are compared character by character, so the carriage return here and the trailing
// blanks of the next two constants belong to the expectation.
const QString kNaoPermitido = QStringLiteral("erro|Empenho não permitido!\rO Histórico informado gera "
                                             "Movimento Bancário porém o Empenho não permite essa geração.");
const QString kContaInvalida =
    QStringLiteral("erro|Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo "
                   "Financeiro! É necessário configurá-la no cadastro de Plano de Contas! ");
const QString kRateio = QStringLiteral(
    "erro|Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ");
const QString kInativo = QStringLiteral("aviso|Objeto de Custo não esta Ativo !");
// This is the wording on leaving the cost object, with "a Conta" unaccented. The check before
// posting words it "à Conta", which is why its table spells the text out instead of using this
// constant.
const QString kNaoCadastradoConta =
    QStringLiteral("aviso|Objeto de Custo não cadastrado ou não pertence a Conta Contábil informada !");

// Fixture that puts one item row into an editable query and hands it to the rules together with
// the fake screen. admin is made public because the lambdas of the case tables call it through a
// RegrasItem reference.
class RegrasItem : public vorta::test::BaseDemo {
public:
    RegrasItem() : BaseDemo(QStringLiteral("F_EXTRATOBANCARIO")) {}
    using BaseDemo::admin;

    // The items of statement n, as the detail form's grid holds them (with the code's description).
    void abre(int extrato) {
        // The same query object is opened again for each case of a loop, so it is closed before
        // its text and parameter are set.
        item.close();
        // DESCRICAO is joined in so that the row has a field for saiHistorico to fill. The join is
        // an inner one: an item whose code has no history row would not be listed.
        item.sql().setText(QStringLiteral(
            "SELECT I.*, H.DESCRICAO FROM VORTA_FIN.EXTRATO_BANCARIO_ITEM I, VORTA_FIN.HISTORICO_BANCARIO H "
            "WHERE H.CODIGO_HISTORICO_BANCARIO = I.CODIGO_HISTORICO_BANCARIO "
            "AND I.ID_EXTRATO_BANCARIO = :ID_EXTRATO_BANCARIO ORDER BY I.ID_EXTRATO_BANCARIO_ITEM"));
        item.setCachedUpdates(true);
        item.paramByName(QStringLiteral("ID_EXTRATO_BANCARIO")).setAsFloat(extrato);
        item.open();
    }
    // A new manual item of statement 4 with a value and the history code given (0: none).
    void novo(int historico) {
        // Reopening the statement gives every case a fresh dataset, with nothing left over from
        // the row of the case before.
        abre(4);
        item.append();
        f("ORIGEM").setValue(QStringLiteral("M"));
        // A value is needed up front, as a row without one stops at "Valor inválido" before a case
        // reaches the check it is about. The case "no value" clears it again.
        f("VALOR").setAsFloat(10);
        // With 0 the field is left unset instead of being written as zero.
        if (historico) f("CODIGO_HISTORICO_BANCARIO").setAsFloat(historico);
    }
    dataset::Field& f(const char* nome) { return item.fieldByName(QString::fromLatin1(nome)); }
    void numero(const char* nome, double v) { f(nome).setAsFloat(v); }

    dataset::Query item;
    TelaFalsa tela;
};

// One run of validaItem: the chart mode, the changes to a fresh item, and the message and field
// expected. An empty campo means that the message must point at no field.
struct Caso {
    const char* nome;
    int plano;
    // Runs after novo, so it can overwrite the origin and value that novo has set.
    std::function<void(RegrasItem&)> prepara;
    QString mensagem;   // "icon|text"; empty: the check passes
    QString campo = {}; // the field pointed at
};

} // namespace

// Each case starts from a new manual item with history code 22, changes what the case is about and
// expects the first message that validaItem stops with. The row is cancelled afterwards, so
// nothing is written to the statement.
TEST_F(RegrasItem, BeforePostEachCheckStopsWithItsMessageAndField) {
    // Builds the preparation for a pair of accounts. A cost object of 0 leaves the field null:
    // empenhoObjeto(420105, 0) sets the commitment and nothing else.
    auto empenhoObjeto = [](double e, double o) {
        return [e, o](RegrasItem& t) {
            t.numero("CODIGO_EMPENHO", e);
            if (o) t.numero("CODIGO_OBJETO_CUSTO", o);
        };
    };
    // The same pairs are tried under both charts where the outcome differs. Commitment 420101 with
    // object 4 is a warning on CODIGO_EMPENHO in mode 0 and the apportionment error in mode 1,
    // while object 2 passes in both. In mode 1 object 5 gets past the apportionment table and
    // stops at the account.
    const QList<Caso> casos = {
        {"a manual item without accounts passes", 0, [](RegrasItem&) {}, {}},
        {"no value", 0, [](RegrasItem& t) { t.f("VALOR").clear(); }, "erro|Valor inválido. !", "VALOR"},
        {"imported item whose type is not its code's", 0,
         [](RegrasItem& t) {
             // Code 22 has the type DEB, as the next case shows by passing with it. CRE therefore
             // differs from the code's type, which is refused for an item of origin "A".
             t.f("ORIGEM").setValue(QStringLiteral("A"));
             t.f("CODIGO_ESPECIE_MOVIMENTO").setValue(QStringLiteral("CRE"));
         },
         "erro|Quando a Origem foi Automático, Só é pemitido alterar o Histórico para o mesmo tipo de "
         "Espécie "
         "do Histórico anterior. Verifique!"},
        {"imported item of its code's type passes",
         0,
         [](RegrasItem& t) {
             t.f("ORIGEM").setValue(QStringLiteral("A"));
             t.f("CODIGO_ESPECIE_MOVIMENTO").setValue(QStringLiteral("DEB"));
         },
         {}},
        {"commitment that forbids bank movements", 0, empenhoObjeto(420105, 0), kNaoPermitido},
        {"cost object not of the commitment", 0, empenhoObjeto(420101, 4),
         "aviso|Objeto de Custo não cadastrado ou não pertence ao empenho informado !", "CODIGO_EMPENHO"},
        {"inactive cost object of the commitment", 0,
         [](RegrasItem& t) {
             // The link makes object 6 belong to the commitment; without it the check would stop
             // at the message for a foreign object before looking at whether 6 is active. No later
             // case uses object 6, so the added row does not disturb them.
             t.admin(QStringLiteral("INSERT INTO VORTA_GER.EMPENHO_CONTA (CODIGO_EMPENHO, "
                                    "CODIGO_OBJETO_CUSTO) VALUES (420101, 6)"));
             t.numero("CODIGO_EMPENHO", 420101);
             t.numero("CODIGO_OBJETO_CUSTO", 6);
         },
         kInativo, "CODIGO_EMPENHO"},
        {"cost object of the commitment", 0, empenhoObjeto(420101, 2), {}},
        {"unified: cost object not of an apportioned account", 1, empenhoObjeto(420101, 5),
         "aviso|Objeto de Custo não cadastrado ou não pertence à Conta Contábil informada !",
         "CODIGO_EMPENHO"},
        {"unified: cost object outside the apportionment table", 1, empenhoObjeto(420101, 4), kRateio},
        {"unified: no cost object for an apportioned account", 1, empenhoObjeto(420101, 0), kRateio},
        {"unified: cost object of the apportionment", 1, empenhoObjeto(420101, 2), {}},
        {"unified: commitment not enabled for finance", 1, empenhoObjeto(420104, 0), kContaInvalida},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        novo(22);
        tela.plano = c.plano;
        c.prepara(*this);
        const Checagem r = validaItem(item, tela);
        EXPECT_EQ(texto(r), c.mensagem);
        // The field can be read only when there is a message, since a passing check returns an
        // empty result.
        if (r) {
            EXPECT_EQ(r->campo, c.campo);
        }
        item.cancel();
    }
}

// validaItem can change the row as well as judge it. The same pair, 420105 with object 2, is
// refused in mode 0, while in mode 1 it passes and the cost object is emptied. The update comes
// first because the commitment as delivered is refused for forbidding bank movements.
TEST_F(RegrasItem, UnderTheUnifiedChartAnAccountWithoutCostCentreDropsTheCostObject) {
    // 420105 is a leaf account of company 1 without cost centre; let it take bank movements.
    admin(QStringLiteral(
        "UPDATE VORTA_GER.EMPENHO SET PERMITE_MOVIMENTO_BANCARIO = 1 WHERE CODIGO_EMPENHO = 420105"));
    for (int plano : {0, 1}) {
        SCOPED_TRACE(plano);
        novo(22);
        tela.plano = plano;
        numero("CODIGO_EMPENHO", 420105);
        numero("CODIGO_OBJETO_CUSTO", 2);
        const Checagem r = validaItem(item, tela);
        if (plano == 0) {
            // Without the unified chart the commitment's own cost objects decide.
            EXPECT_EQ(texto(r),
                      "aviso|Objeto de Custo não cadastrado ou não pertence ao empenho informado !");
        } else {
            EXPECT_FALSE(r) << texto(r).toStdString();
            // A passing result alone would not show the change, so the field itself is read: it
            // held 2 before the call.
            EXPECT_TRUE(f("CODIGO_OBJETO_CUSTO").isNull());
        }
        item.cancel();
    }
}

// The checks made on leaving a column, one handler per column. They look at the single field just
// left and its counterpart, so a row that is otherwise incomplete does not matter here.
TEST_F(RegrasItem, LeavingTheCommitmentTheCostObjectOrTheClient) {
    struct Saida {
        const char* nome;
        int plano;
        const char* campo;
        double empenho, objeto, cliente; // 0: empty
        QString mensagem;
    };
    const QString naoCadastrado = kNaoCadastradoConta;
    // The object is judged against the commitment: 4 is refused with 420101 but passes when no
    // commitment is given. Under the unified chart 5 is refused with 420101 and accepted with
    // 410104, so the account decides and not the object alone.
    const Saida casos[] = {
        {"unknown commitment", 0, "CODIGO_EMPENHO", 999999, 0, 0, "aviso|Empenho não encontrado!!"},
        {"deactivated commitment", 0, "CODIGO_EMPENHO", 420103, 0, 0, "aviso|Empenho Desativado!!"},
        {"commitment not for finance", 0, "CODIGO_EMPENHO", 420104, 0, 0,
         "aviso|Empenho não ativado para Financeiro!!"},
        {"good commitment", 0, "CODIGO_EMPENHO", 420101, 0, 0, {}},
        {"no commitment", 0, "CODIGO_EMPENHO", 0, 0, 0, {}},
        {"cost object not of the commitment", 0, "CODIGO_OBJETO_CUSTO", 420101, 4, 0, naoCadastrado},
        {"cost object without commitment", 0, "CODIGO_OBJETO_CUSTO", 0, 4, 0, {}},
        {"cost object of the commitment", 0, "CODIGO_OBJETO_CUSTO", 420101, 2, 0, {}},
        {"unified: not of an apportioned account", 1, "CODIGO_OBJETO_CUSTO", 420101, 5, 0, naoCadastrado},
        {"unified: an account with one cost object lets it pass", 1, "CODIGO_OBJETO_CUSTO", 410104, 5, 0, {}},
        {"unknown client", 0, "CODIGO_CLIENTE", 0, 0, 99, "aviso|Cliente não encontrado!"},
        {"known client", 0, "CODIGO_CLIENTE", 0, 0, 1, {}},
    };
    for (const Saida& c : casos) {
        SCOPED_TRACE(c.nome);
        novo(3);
        tela.plano = c.plano;
        // A zero in the table means a column left blank. Writing it would give the handler a code
        // 0 to look at instead of a null field.
        if (c.empenho) numero("CODIGO_EMPENHO", c.empenho);
        if (c.objeto) numero("CODIGO_OBJETO_CUSTO", c.objeto);
        if (c.cliente) numero("CODIGO_CLIENTE", c.cliente);
        const QString campo = QString::fromLatin1(c.campo);
        // The column name picks the handler, and a name that is neither of the first two goes to
        // saiCliente. saiObjetoCusto is the one that needs the screen, as its answer depends on
        // the chart mode.
        const Checagem r = campo == QLatin1String("CODIGO_EMPENHO")        ? saiEmpenho(item)
                           : campo == QLatin1String("CODIGO_OBJETO_CUSTO") ? saiObjetoCusto(item, tela)
                                                                           : saiCliente(item);
        EXPECT_EQ(texto(r), c.mensagem);
        if (r) {
            // The message points at the column being left. validaItem differs here: its cost
            // object warnings point at CODIGO_EMPENHO.
            EXPECT_EQ(r->campo, campo);
        }
        item.cancel();
    }
}

TEST_F(RegrasItem, InactiveCostObjectOfTheCommitmentWhenLeavingItsColumn) {
    admin(QStringLiteral(
        "INSERT INTO VORTA_GER.EMPENHO_CONTA (CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO) VALUES (420101, 6)"));
    novo(3);
    numero("CODIGO_EMPENHO", 420101);
    numero("CODIGO_OBJETO_CUSTO", 6);
    const Checagem r = saiObjetoCusto(item, tela);
    EXPECT_EQ(texto(r), kInativo);
    // Stops the test before r is dereferenced; the text comparison above reports a failure but
    // carries on.
    ASSERT_TRUE(r);
    EXPECT_EQ(r->campo, "CODIGO_OBJETO_CUSTO");
}

// The steps share one row and build on each other: code 1 fills the fields, the unknown code 99
// empties the accounts, and the later steps look at what is left. Reordering them changes what the
// expectations mean.
TEST_F(RegrasItem, LeavingTheHistoryCode) {
    // A known code of a new item brings its description and defaults.
    novo(1);
    EXPECT_FALSE(historicoVazio(item));
    // False means that there is no message; the defaults of the code have been written into the
    // row by the same call.
    EXPECT_FALSE(saiHistorico(item, tela));
    EXPECT_EQ(f("DESCRICAO").asString(), "Tarifa Bancária");
    EXPECT_EQ(f("CODIGO_ESPECIE_MOVIMENTO").asString(), "FEE");
    EXPECT_EQ(f("DOCUMENTO").asString(), ".");
    EXPECT_EQ(f("CODIGO_EMPENHO").asString(), "410103");
    EXPECT_EQ(f("CODIGO_OBJETO_CUSTO").asString(), "4");
    // An unknown one empties the accounts.
    numero("CODIGO_HISTORICO_BANCARIO", 99);
    Checagem r = saiHistorico(item, tela);
    EXPECT_EQ(texto(r), "erro|Histórico Bancário inexistente !");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->campo, "CODIGO_HISTORICO_BANCARIO");
    EXPECT_TRUE(f("CODIGO_EMPENHO").isNull());
    EXPECT_TRUE(f("CODIGO_OBJETO_CUSTO").isNull());
    // Nothing is checked without a code, and nothing of a statement that is not open.
    f("CODIGO_HISTORICO_BANCARIO").clear();
    // Null and 0 both count as no code.
    EXPECT_TRUE(historicoVazio(item));
    numero("CODIGO_HISTORICO_BANCARIO", 0);
    EXPECT_TRUE(historicoVazio(item));
    numero("CODIGO_HISTORICO_BANCARIO", 22);
    tela.estado = QStringLiteral("C");
    r = saiHistorico(item, tela);
    EXPECT_EQ(texto(r), "erro|O Extrato Bancário não está em aberto. O Histórico não pode ser alterado. !");
    // Still the description that code 1 brought: a refused change must not bring in the one of
    // code 22.
    EXPECT_EQ(f("DESCRICAO").asString(), "Tarifa Bancária");
    tela.estado = QStringLiteral("D");
    EXPECT_FALSE(saiHistorico(item, tela));
    EXPECT_EQ(f("DESCRICAO").asString(), "Lançamento Manual");
}

// Whether a code generates an undefined credit is fixed once the item is stored: code 3 does, 10
// and 22 do not. Changing 10 to 3 or 3 to 10 is refused, 10 to 22 stays on the same side and
// passes.
TEST_F(RegrasItem, AStoredItemKeepsItsKindOfUndefinedCredit) {
    struct Troca {
        int de, para;
        QString mensagem;
    };
    const Troca casos[] = {
        {10, 3,
         "erro|O Histórico não pode ser alterado pois o novo historico Gera Crédito Indefinido, divergindo "
         "do "
         "anterior! Faça um novo lançamento"},
        {3, 10,
         "erro|O Histórico não pode ser alterado pois o novo historico Não Gera Crédito Indefinido, "
         "divergindo "
         "do anterior! Faça um novo lançamento"},
        {10, 22, {}},
    };
    for (const Troca& c : casos) {
        SCOPED_TRACE(c.para);
        // Item 8 of statement 3 is stored with the code of the case.
        exec(QStringLiteral("UPDATE VORTA_FIN.EXTRATO_BANCARIO_ITEM SET CODIGO_HISTORICO_BANCARIO = :C WHERE "
                            "ID_EXTRATO_BANCARIO_ITEM = 8"),
             {{QStringLiteral("C"), c.de}});
        // Opened after the update, so that the code read from the database is the case's starting
        // code, which the new one is compared with.
        abre(3);
        ASSERT_TRUE(item.locate(QStringLiteral("ID_EXTRATO_BANCARIO_ITEM"), 8));
        // Edits the stored row instead of appending one, since the rule is about items that
        // already exist.
        item.edit();
        numero("CODIGO_HISTORICO_BANCARIO", c.para);
        EXPECT_EQ(texto(saiHistorico(item, tela)), c.mensagem);
        // A refusal also puts the old code back into the field: after 10 to 3 it reads 10 again,
        // whereas after 10 to 22 it keeps 22.
        EXPECT_EQ(f("CODIGO_HISTORICO_BANCARIO").asInteger(), c.mensagem.isEmpty() ? c.para : c.de);
        item.cancel();
    }
}
