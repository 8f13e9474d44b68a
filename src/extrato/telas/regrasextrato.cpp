// The widget-free rules of the statement screens.
#include "regrasextrato.h"

#include "sqlextrato.h"

#include "dataset/field.h"
#include "dataset/query.h"
#include "globals/globals.h"

#include <QRegularExpression>

namespace vorta::extrato {

bool contaMostrada(const QString& captionBanco) {
    return !captionBanco.isEmpty() && captionBanco != QLatin1String("-");
}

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

ResultadoConta verificaConta(const QString& texto, qint64 empresa) {
    ResultadoConta r;
    if (texto.isEmpty()) return r;
    // Account numbers are numbers: any other text is no account of the company (the database
    // would only refuse the comparison).
    static const QRegularExpression numero(QStringLiteral("^\\s*[0-9]+\\s*$"));
    if (!numero.match(texto).hasMatch()) {
        r.situacao = ContaDigitada::OutraEmpresa;
        return r;
    }
    try {
        dataset::Query q;
        q.sql().setText(sql::contaQuantidade());
        q.paramByName(QStringLiteral("CONTA")).setAsString(texto);
        q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(double(empresa));
        q.open();
        const qint64 qtde = q.fieldByName(QStringLiteral("QTDE")).asInteger();
        q.close();
        if (qtde > 1) {
            r.situacao = ContaDigitada::Duplicada;
        } else if (qtde == 1) {
            r.sequencial = module::BuscaCampo(
                QStringLiteral("VORTA_FIN.CONTA_CORRENTE"), QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"),
                QStringLiteral("NUMERO_CONTA"), QStringLiteral("codigo_empresa = '%1'").arg(empresa), texto);
            r.situacao = r.sequencial.isNull() ? ContaDigitada::SemChave : ContaDigitada::Encontrada;
        } else {
            r.situacao = ContaDigitada::OutraEmpresa;
        }
    } catch (...) {
        // Any failure of the check leaves no account selected.
        r = ResultadoConta{ContaDigitada::Falhou, {}};
    }
    return r;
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
