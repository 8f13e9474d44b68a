// The widget-free rules of the statement screens.
#include "regrasextrato.h"

namespace vorta::extrato {

// The comparison takes the whole caption, accelerator mark included; any other text gets the
// narrow width.
int larguraImportar(const QString& caption) {
    return caption == kCaptionDesfazerImportar ? 110 : 57;
}

// Situation D allows both deleting and undoing the reconciliation. For D, origin A, account shown
// and noDelete false, the row can be deleted and the import button offers the undo. With the
// account not shown, that button stays disabled and keeps its caption.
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

// An empty list with the account shown offers the import; when just one of the two holds, the
// button is disabled and keeps its caption.
std::optional<BotaoImportar> importarAposListar(bool listaVazia, bool mostrada) {
    if (listaVazia && mostrada) return BotaoImportar{kCaptionImportar, true};
    if (listaVazia || mostrada) return BotaoImportar{std::nullopt, false};
    return std::nullopt;
}

} // namespace vorta::extrato
