// A grid column of the parameters screens: title centred, as every list of these screens has it.
#pragma once

#include "widgets/querymodel.h"

namespace vorta::parametros {

inline widgets::GridColumn coluna(const QString& campo, const QString& titulo, int largura = 100,
                                  Qt::Alignment alinhamento = Qt::AlignLeft | Qt::AlignVCenter) {
    widgets::GridColumn c;
    c.fieldName = campo;
    c.title = titulo;
    c.width = largura;
    c.alignment = alinhamento;
    c.titleAlignment = Qt::AlignCenter;
    return c;
}

} // namespace vorta::parametros
