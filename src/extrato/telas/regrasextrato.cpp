// The widget-free rules of the statement screens.
#include "regrasextrato.h"

#include "sqlextrato.h"

#include "dataset/field.h"
#include "dataset/query.h"
#include "globals/globals.h"

namespace vorta::extrato {

int larguraImportar(const QString& caption) {
    return caption == kCaptionDesfazerImportar ? 110 : 57;
}

BotoesLinha regrasLinha(const QString& situacao, const QString& origem, bool mostrada, bool noDelete) {
    BotoesLinha b;
    const bool conciliado = situacao == QLatin1String("C");
    b.exclui = !conciliado && !noDelete;
    b.captionAltera = conciliado ? kCaptionDetalhes : kCaptionAltera;
    b.desfazerConciliacao = conciliado || situacao == QLatin1String("D");
    const bool importado = origem == QLatin1String("A");
    if (conciliado) {
        b.importar = false;
    } else if (!importado && mostrada) {
        b.captionImportar = kCaptionImportar;
        b.importar = true;
    } else if (importado && mostrada) {
        b.captionImportar = kCaptionDesfazerImportar;
        b.importar = true;
    }
    return b;
}

std::optional<BotaoImportar> importarAposListar(bool listaVazia, bool mostrada) {
    if (listaVazia && mostrada) return BotaoImportar{kCaptionImportar, true};
    if (listaVazia || mostrada) return BotaoImportar{std::nullopt, false};
    return std::nullopt;
}

HistoricoBancario leHistorico(const dataset::Value& codigo) {
    HistoricoBancario h;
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
        h.codigoEspecieMovimento = v("codigo_especie_movimento");
        h.codigoEmpenho = v("codigo_empenho");
        h.codigoObjetoCusto = v("codigo_objeto_custo");
        h.descricao = q.fieldByName(QStringLiteral("descricao")).asString();
    }
    q.close();
    return h;
}

ColunasItem colunasItem(const HistoricoBancario& h, const QString& origem) {
    ColunasItem c;
    const bool gera = h.gerarMovimentoBancario == 1 || h.geraCreditoIndefinido == 1;
    c.empenho = !(gera && h.permiteAlterarEmpenho == 1);
    c.objetoCusto = !(gera && h.permiteAlterarObjetoCusto == 1);
    c.cliente = h.geraCreditoIndefinido != 1;
    // The origin decides last: a manual item keeps its type editable, an imported one never.
    const bool importado = origem == QLatin1String("A");
    c.documento = importado;
    c.especie = importado;
    c.valor = importado;
    return c;
}

bool especieDiverge(const QString& especieHistorico, const QString& especieItem) {
    return especieHistorico != especieItem;
}

} // namespace vorta::extrato
