// Short ways to make the elements of a report's bands. Exports rotulo, campo, linha, sistema.
#pragma once

#include "relatorio.h"

namespace vorta::reports {

// Each helper starts from a default Elemento, sets its tipo and the members that kind needs, and
// returns it by value, so a caller can still adjust the element before adding it to a band.
inline Elemento rotulo(const QString& nome, const QString& texto, const QRectF& area, const Fonte& fonte,
                       Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter) {
    Elemento e;
    e.tipo = Elemento::Rotulo;
    e.nome = nome;
    e.texto = texto;
    e.area = area;
    e.fonte = fonte;
    e.alinhamento = a;
    return e;
}

// formato is applied to numeric values; left empty, the layout falls back to the field's own
// display text.
inline Elemento campo(const QString& nome, const QString& campo, const QRectF& area, const Fonte& fonte,
                      Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter,
                      const QString& formato = QString()) {
    Elemento e;
    e.tipo = Elemento::Campo;
    e.nome = nome;
    e.campo = campo;
    e.area = area;
    e.fonte = fonte;
    e.alinhamento = a;
    e.formato = formato;
    return e;
}

// A horizontal line across largura at y.
inline Elemento linha(const QString& nome, double y, double largura, double x = 0) {
    Elemento e;
    e.tipo = Elemento::Linha;
    e.nome = nome;
    // Zero height makes the layout draw it as horizontal, since it compares width with height.
    e.area = QRectF(x, y, largura, 0);
    return e;
}

// prefixo is stored in texto and printed before the value; an empty formatoData lets the layout
// choose a format by s.
inline Elemento sistema(const QString& nome, Sistema s, const QRectF& area, const Fonte& fonte,
                        Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter,
                        const QString& prefixo = QString(), const QString& formatoData = QString()) {
    Elemento e;
    e.tipo = Elemento::ValorSistema;
    e.nome = nome;
    e.sistema = s;
    e.area = area;
    e.fonte = fonte;
    e.alinhamento = a;
    e.texto = prefixo;
    e.formatoData = formatoData;
    return e;
}

} // namespace vorta::reports
