// String routines of the module (see strings.h).
#include "strings.h"

namespace vorta::module {

// Trims, pads and replaces characters in text, returning new strings and leaving the arguments as
// they were.
QString TiraEspacosDireita(const QString& texto) {
    int n = texto.size();
    while (n > 0 && texto[n - 1] == QLatin1Char(' '))
        --n;
    // Text made only of blanks brings n down to 0 and gives an empty string.
    return texto.left(n);
}

QString TiraEspacosEsquerda(const QString& texto) {
    int i = 0;
    while (i < texto.size() && texto[i] == QLatin1Char(' '))
        ++i;
    return texto.mid(i);
}

QString TiraEspacos(const QString& texto) {
    return TiraEspacosEsquerda(TiraEspacosDireita(texto));
}

QString Replica(QChar caractere, int quantidade) {
    return quantidade > 0 ? QString(quantidade, caractere) : QString();
}

QString ZerosEsquerda(const QString& texto, int largura) {
    // "42" with width 5 gives "00042". Text longer than the width makes the count negative, which
    // Replica turns into no zeros.
    return Replica(QLatin1Char('0'), largura - int(texto.size())) + TiraEspacos(texto);
}

QString TrocaCaractere(const QString& texto, QChar de, QChar para) {
    QString r = texto;
    r.replace(de, para);
    return r;
}

} // namespace vorta::module
