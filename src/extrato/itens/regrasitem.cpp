// The widget-free rules of a statement item.
#include "regrasitem.h"

#include "itemdetalhe.h"
#include "sqlitem.h"

#include "dataset/field.h"
#include "dataset/query.h"
#include "globals/globals.h"

namespace vorta::extrato {

using namespace item;

namespace {

// Builds the refusal that the checks below return; std::nullopt from a check means it passed. With
// no campo given, the refusal points at no column of the item.
Falha falha(TipoMensagem tipo, const QString& mensagem, const QString& campo = QString()) {
    return Falha{tipo, mensagem, campo};
}

// A numeric parameter that may be null.
void numero(dataset::Query& q, const char* nome, const Value& v) {
    dataset::Param& p = q.paramByName(QString::fromLatin1(nome));
    p.setValue(v);
    // The type is stated as well as the value, so that a null parameter is still declared as a
    // number.
    p.setDataType(dataset::FieldType::Float);
}

// The account of a commitment as the rules read it; no row reads as zeros.
struct ContaContabil {
    // More than a yes or no: validaItem asks for an apportionment row from 1 upwards, while under
    // the unified chart the cost object's own checks apply only above 1.
    qint64 possuiObjetoCusto = 0;
    qint64 possuiCentroCusto = 0;
    qint64 codigoContaContabil = 0;
};
// The commitment as typed (integer value of its text, 0 when it is none) and the company.
ContaContabil leConta(const QString& empenho, const Value& empresa) {
    dataset::Query q;
    q.sql().setLines(sql::contaContabil());
    // The typed text is cut to a whole number: "12.7" looks up commitment 12, and an empty or
    // non-numeric text looks up 0.
    q.paramByName(QStringLiteral("codigo_empenho")).setAsFloat(double(inteiroDe(Value(empenho))));
    q.paramByName(QStringLiteral("codigo_empresa")).setAsFloat(empresa.toDouble());
    q.open();
    ContaContabil c;
    if (q.isEmpty()) return c;
    c.possuiObjetoCusto = q.fieldByName(QStringLiteral("possui_objeto_custo")).asInteger();
    c.possuiCentroCusto = q.fieldByName(QStringLiteral("possui_centro_custo")).asInteger();
    c.codigoContaContabil = q.fieldByName(QStringLiteral("codigo_conta_contabil")).asInteger();
    return c;
}

// The cost-object check of both the column and the post: `ativo` of the cost object for the
// commitment (null: no commitment), through the commitment's cost objects without the unified chart
// and the account's under it; no value when there is no row.
std::optional<int> ativoObjetoCusto(int plano, const Value& objeto, const Value& empenho) {
    dataset::Query c;
    c.sql().setText(plano == 0 ? sql::objetoCustoEmpenho() : sql::objetoCustoUnificado());
    numero(c, "codigo_objeto_custo", objeto);
    numero(c, "codigo_empenho", empenho);
    c.open();
    // A missing row and an inactive cost object (0) must stay apart, because the callers answer
    // them with different messages and under different conditions.
    if (c.isEmpty()) return std::nullopt;
    return int(c.fieldByName(QStringLiteral("ativo")).asInteger());
}

// Whether the statement finds a row for the numeric parameters.
bool encontra(const QString& texto, std::initializer_list<std::pair<const char*, Value>> ps) {
    dataset::Query c;
    c.sql().setText(texto);
    for (const auto& [nome, v] : ps)
        numero(c, nome, v);
    c.open();
    return !c.isEmpty();
}

} // namespace

HistoricoBancario leHistorico(const Value& codigo) {
    HistoricoBancario h;
    // A null code and a code without a row both come back with existe unset, so callers test that
    // member and not the settings. The null case runs no query.
    if (codigo.isNull()) return h;
    dataset::Query q;
    q.sql().setText(sql::verificaHistorico());
    q.paramByName(QStringLiteral("codigo_historico_bancario")).setAsFloat(codigo.toDouble());
    q.open();
    if (!q.isEmpty()) {
        auto n = [&](const char* c) { return int(q.fieldByName(QString::fromLatin1(c)).asInteger()); };
        auto v = [&](const char* c) { return q.fieldByName(QString::fromLatin1(c)).value(); };
        h.existe = true;
        h.gerarMovimentoBancario = n("gerar_movimento_bancario");
        h.geraCreditoIndefinido = n("gera_credito_indefinido");
        h.permiteAlterarEspecie = n("permite_alterar_especie");
        h.permiteAlterarEmpenho = n("permite_alterar_empenho");
        h.permiteAlterarObjetoCusto = n("permite_alterar_objeto_custo");
        // The three default codes stay Values and not integers, so that a null default reaches the
        // item as null when padroesHistorico copies it, and not as code 0.
        h.codigoEspecieMovimento = v("codigo_especie_movimento");
        h.codigoEmpenho = v("codigo_empenho");
        h.codigoObjetoCusto = v("codigo_objeto_custo");
        h.descricao = q.fieldByName(QStringLiteral("descricao")).asString();
    }
    q.close();
    return h;
}

// Each member of the result is a lock: true closes the column and false leaves it open.
// estadoColunas passes these values on unchanged.
ColunasItem colunasItem(const HistoricoBancario& h, const QString& origem) {
    ColunasItem c;
    const bool gera = h.gerarMovimentoBancario == 1 || h.geraCreditoIndefinido == 1;
    // Opening the commitment takes both a code that generates something and its permission. With
    // gerarMovimentoBancario 1 and permiteAlterarEmpenho 1 the lock is false; with both generating
    // settings at 0 it is true, whatever the permission says. The cost object follows the same
    // pattern with its own permission.
    c.empenho = !(gera && h.permiteAlterarEmpenho == 1);
    c.objetoCusto = !(gera && h.permiteAlterarObjetoCusto == 1);
    // The customer is open only for a code that generates an undefined credit.
    c.cliente = h.geraCreditoIndefinido != 1;
    // The origin decides last: a manual item keeps its type editable, an imported one never.
    const bool importado = origem == QLatin1String("A");
    c.documento = importado;
    c.especie = importado;
    c.valor = importado;
    return c;
}

QList<EstadoColuna> estadoColunas(const HistoricoBancario* h, const QString& origem) {
    // Settings that could not be read open nothing they would decide, and say nothing.
    if (!h)
        return {{ColunaItem::Especie, true},
                {ColunaItem::Empenho, true},
                {ColunaItem::ObjetoCusto, true},
                {ColunaItem::Cliente, true}};
    const ColunasItem c = colunasItem(*h, origem);
    // The history code itself stays open for either origin; saiHistorico and validaItem are what
    // refuse a change to it.
    return {{ColunaItem::Historico, false},   {ColunaItem::Especie, c.especie},
            {ColunaItem::Empenho, c.empenho}, {ColunaItem::ObjetoCusto, c.objetoCusto},
            {ColunaItem::Cliente, c.cliente}, {ColunaItem::Documento, c.documento},
            {ColunaItem::Valor, c.valor}};
}

// The types are compared as text, so two empty ones agree and an empty one differs from one that
// is filled in.
bool especieDiverge(const QString& especieHistorico, const QString& especieItem) {
    return especieHistorico != especieItem;
}

bool especieDivergeHistorico(dataset::Query& item, double codigo) {
    dataset::Query q;
    q.sql().setText(sql::especieDoHistorico());
    q.paramByName(QStringLiteral("CODIGO_HISTORICO_BANCARIO")).setAsFloat(codigo);
    q.open();
    // A code without a row counts as having an empty type, so it diverges from an item that has a
    // type and agrees with one that has none.
    const QString doHistorico = q.isEmpty() ? QString() : q.fieldByName(kEspecie).asString();
    return especieDiverge(doHistorico, item.fieldByName(kEspecie).asString());
}

// Copies the defaults of the history code into the item and returns whether it went that far. It
// writes to the fields, so it does nothing unless the query is open and in edit or insert state.
bool padroesHistorico(dataset::Query& item) {
    if (!item.active() || !emEdicao(item)) return false;
    dataset::Field& hist = item.fieldByName(kHistorico);
    // In an edit, an unchanged code leaves the item alone; otherwise a commitment or cost object
    // chosen by hand would be overwritten with the defaults. An insert skips this test and takes
    // the defaults on each call.
    if (item.state() == DataSetState::Edit &&
        dataset::Field::textOf(hist.value()) == dataset::Field::textOf(hist.oldValue()))
        return false;
    const HistoricoBancario h = leHistorico(hist.value());
    if (h.existe) {
        // The type is filled in only when it is blank, and the document gets its "." only along
        // with it. The commitment and the cost object below are replaced in any case, even by null
        // when the code has no default.
        if (item.fieldByName(kEspecie).isNull()) {
            item.fieldByName(kEspecie).setValue(h.codigoEspecieMovimento);
            item.fieldByName(QStringLiteral("DOCUMENTO")).setAsString(QStringLiteral("."));
        }
        item.fieldByName(kEmpenho).setValue(h.codigoEmpenho);
        item.fieldByName(kObjeto).setValue(h.codigoObjetoCusto);
    } else {
        item.fieldByName(kEmpenho).clear();
        item.fieldByName(kObjeto).clear();
    }
    return true;
}

bool historicoVazio(dataset::Query& item) {
    const dataset::Field& hist = item.fieldByName(kHistorico);
    // A code of 0 counts as empty, the same as null.
    return hist.isNull() || hist.asFloat() == 0;
}

// Checks a history code as the user leaves the column. The order matters: the statement's
// situation, then whether the code exists, then the undefined credit, and only after these do the
// description and the defaults reach the item.
Checagem saiHistorico(dataset::Query& item, const TelaItem& tela) {
    dataset::Field& hist = item.fieldByName(kHistorico);
    const QString s = tela.situacao();
    if (s != QLatin1String("A") && s != QLatin1String("D"))
        return falha(
            TipoMensagem::Erro,
            QStringLiteral("O Extrato Bancário não está em aberto. O Histórico não pode ser alterado. !"),
            kHistorico);
    // An inserted item has no earlier code to compare with, so the current one stands in for it.
    // Both reads then give the same settings and the undefined credit test below cannot refuse it.
    const Value antigo = item.state() == DataSetState::Insert ? hist.value() : hist.oldValue();
    const HistoricoBancario b = leHistorico(antigo);
    const HistoricoBancario n = leHistorico(hist.value());
    if (!n.existe) {
        // The unknown code stays in its column, but the commitment and cost object are emptied so
        // that they do not remain from another code.
        item.fieldByName(kEmpenho).clear();
        item.fieldByName(kObjeto).clear();
        return falha(TipoMensagem::Erro, QStringLiteral("Histórico Bancário inexistente !"), kHistorico);
    }
    // A change between a code that generates an undefined credit and one that does not is refused
    // before anything of the new code reaches the item.
    if (b.geraCreditoIndefinido != n.geraCreditoIndefinido) {
        // The old code goes back before the refusal is returned, so the item again matches the
        // commitment, cost object and description it still holds.
        hist.setValue(antigo);
        if (n.geraCreditoIndefinido == 1)
            return falha(
                TipoMensagem::Erro,
                QStringLiteral("O Histórico não pode ser alterado pois o novo historico Gera Crédito "
                               "Indefinido, divergindo do anterior! Faça um novo lançamento"),
                kHistorico);
        if (n.geraCreditoIndefinido == 0)
            return falha(
                TipoMensagem::Erro,
                QStringLiteral("O Histórico não pode ser alterado pois o novo historico Não Gera "
                               "Crédito Indefinido, divergindo do anterior! Faça um novo lançamento"),
                kHistorico);
        return std::nullopt;
    }
    item.fieldByName(QStringLiteral("DESCRICAO")).setAsString(n.descricao);
    // Runs last and reads the code again for itself. In an edit with an unchanged code it does
    // nothing, so only the description has been refreshed.
    padroesHistorico(item);
    return std::nullopt;
}

Checagem saiEmpenho(dataset::Query& item) {
    const Value empenho = item.fieldByName(kEmpenho).value();
    // An empty commitment is allowed. A filled one must exist, be active and be enabled for the
    // financial module, and the first of these that fails gives the message.
    if (empenho.isNull()) return std::nullopt;
    dataset::Query c;
    c.sql().setText(sql::empenho());
    c.paramByName(QStringLiteral("codigo_empenho")).setAsFloat(double(inteiroDe(empenho)));
    c.open();
    if (c.isEmpty()) return falha(TipoMensagem::Aviso, QStringLiteral("Empenho não encontrado!!"), kEmpenho);
    if (c.fieldByName(QStringLiteral("ativo")).asInteger() == 0)
        return falha(TipoMensagem::Aviso, QStringLiteral("Empenho Desativado!!"), kEmpenho);
    if (c.fieldByName(QStringLiteral("tipo_empenho_financeiro")).asInteger() == 0)
        return falha(TipoMensagem::Aviso, QStringLiteral("Empenho não ativado para Financeiro!!"), kEmpenho);
    return std::nullopt;
}

Checagem saiObjetoCusto(dataset::Query& item, const TelaItem& tela) {
    const Value objeto = item.fieldByName(kObjeto).value();
    if (objeto.isNull()) return std::nullopt;
    const Value empenho = item.fieldByName(kEmpenho).value();
    const int plano = tela.planoContasUnificado();
    // A missing commitment is passed on as null and not as 0, because inteiroDe would turn it into
    // a code to search for.
    const std::optional<int> ativo =
        ativoObjetoCusto(plano, Value(double(inteiroDe(objeto))),
                         empenho.isNull() ? Value() : Value(double(inteiroDe(empenho))));
    // When a row is found, its active setting alone decides. The account is read only when there
    // is none.
    if (ativo) {
        if (*ativo == 0) return falha(TipoMensagem::Aviso, kObjetoInativo, kObjeto);
        return std::nullopt;
    }
    // The account of the item's current commitment decides (read again here).
    const ContaContabil conta = leConta(item.fieldByName(kEmpenho).asString(), tela.empresa());
    // Without a row, an item that has no commitment passes. With one, the separate chart (0)
    // refuses it, while the unified chart (1) refuses it only when possuiObjetoCusto is above 1: a
    // value of 1 passes here and 2 does not.
    if ((plano == 1 && conta.possuiObjetoCusto > 1 && !empenho.isNull()) || (plano == 0 && !empenho.isNull()))
        return falha(TipoMensagem::Aviso, kObjetoNaoCadastradoConta, kObjeto);
    return std::nullopt;
}

Checagem saiCliente(dataset::Query& item) {
    const Value cliente = item.fieldByName(kCliente).value();
    // An empty customer is allowed; a filled one only has to exist.
    if (cliente.isNull()) return std::nullopt;
    dataset::Query c;
    c.sql().setText(sql::cliente());
    c.paramByName(QStringLiteral("CODIGO_CLIENTE")).setAsFloat(double(inteiroDe(cliente)));
    c.open();
    if (c.isEmpty()) return falha(TipoMensagem::Aviso, QStringLiteral("Cliente não encontrado!"), kCliente);
    return std::nullopt;
}

// Checks the whole item and returns the first refusal, so the order of the steps decides which
// message the user sees. It is not a pure check: under the unified chart it can clear the cost
// object.
Checagem validaItem(dataset::Query& item, const TelaItem& tela) {
    if (item.fieldByName(QStringLiteral("VALOR")).isNull())
        return falha(TipoMensagem::Erro, QStringLiteral("Valor inválido. !"), QStringLiteral("VALOR"));
    const Value historico = item.fieldByName(kHistorico).value();
    // Only origin "A" is held to the type of its history code. The test comes first so that other
    // items skip the query.
    if (item.fieldByName(kOrigem).asString() == QLatin1String("A") &&
        especieDivergeHistorico(item, historico.toDouble()))
        return falha(TipoMensagem::Erro, kOrigemAutomatica);
    const HistoricoBancario h = leHistorico(historico);
    const Value empenho = item.fieldByName(kEmpenho).value();
    const Value objeto = item.fieldByName(kObjeto).value();
    if (h.gerarMovimentoBancario == 1 && !empenho.isNull()) {
        const Value permite = module::BuscaCampo(QStringLiteral("vorta_ger.empenho"),
                                                 QStringLiteral("permite_movimento_bancario"),
                                                 QStringLiteral("codigo_empenho"), QString(), empenho);
        // Only an explicit 0 refuses the commitment; when the lookup gives null, the item goes on
        // to the next checks.
        if (!permite.isNull() && permite.toDouble() == 0)
            return falha(
                TipoMensagem::Erro,
                QStringLiteral("Empenho não permitido!\rO Histórico informado gera Movimento Bancário "
                               "porém o Empenho não permite essa geração."));
    }
    const ContaContabil conta = leConta(item.fieldByName(kEmpenho).asString(), tela.empresa());
    const int plano = tela.planoContasUnificado();
    if (!objeto.isNull() && !empenho.isNull()) {
        const std::optional<int> ativo =
            ativoObjetoCusto(plano, Value(objeto.toDouble()), Value(empenho.toDouble()));
        // Under a unified chart the two cost object tests that follow count only for accounts
        // above 1. With possuiObjetoCusto at 1, an inactive or missing cost object passes this
        // block and is left to the apportionment check further down.
        const bool rateio = plano != 0 && conta.possuiObjetoCusto > 1;
        if (ativo && *ativo == 0 && (plano == 0 || rateio))
            return falha(TipoMensagem::Aviso, kObjetoInativo, kEmpenho);
        if (!ativo && plano == 0)
            return falha(
                TipoMensagem::Aviso,
                QStringLiteral("Objeto de Custo não cadastrado ou não pertence ao empenho informado !"),
                kEmpenho);
        if (!ativo && rateio)
            return falha(
                TipoMensagem::Aviso,
                QStringLiteral("Objeto de Custo não cadastrado ou não pertence à Conta Contábil informada !"),
                kEmpenho);
    }
    if (plano == 1) {
        // This starts at 1, lower than the test above, and also runs when the item has no cost
        // object, which is then searched for as null.
        if (conta.possuiObjetoCusto >= 1 &&
            !encontra(sql::objetoCustoRateio(),
                      {{"codigo_conta_contabil", Value(double(conta.codigoContaContabil))},
                       {"codigo_objeto_custo", objeto.isNull() ? Value() : Value(objeto.toDouble())}}))
            return falha(TipoMensagem::Erro,
                         QStringLiteral("Objeto de Custo não permitido para esta Conta Contábil! Verificar "
                                        "Tabela de Rateio! "));
        // An account without cost centres takes no cost object: it goes without a word.
        if (conta.possuiCentroCusto == 0 && !item.fieldByName(kObjeto).isNull())
            item.fieldByName(kObjeto).clear();
        // This check comes after the clearing above, so an item refused here may already have lost
        // its cost object. An item without a commitment skips it.
        if (!empenho.isNull() &&
            !encontra(sql::empenhoDaEmpresa(), {{"CODIGO_EMPRESA", Value(tela.empresa().toDouble())},
                                                {"CODIGO_EMPENHO", Value(empenho.toDouble())}}))
            return falha(
                TipoMensagem::Erro,
                QStringLiteral("Conta Contábil inválida, não pertencente á empresa ou não visível no "
                               "Módulo Financeiro! É necessário configurá-la no cadastro de Plano "
                               "de Contas! "));
    }
    return std::nullopt;
}

} // namespace vorta::extrato
