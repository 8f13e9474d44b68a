// The module's small string routines used by every screen: trimming blanks, repeating a
// character, left zero padding and character replacement. Pure functions on text.
#pragma once

#include <QChar>
#include <QString>

namespace vorta::module {

// Removes all trailing blanks (character 32 only; tabs and line breaks stay).
QString TiraEspacosDireita(const QString& texto);
// Removes all leading blanks (character 32 only).
QString TiraEspacosEsquerda(const QString& texto);
// TiraEspacosDireita, then TiraEspacosEsquerda.
QString TiraEspacos(const QString& texto);
// The character repeated `quantidade` times; empty for 0 or less.
QString Replica(QChar caractere, int quantidade);
// Zeros for (largura - length of the untrimmed text), then the trimmed text; never cuts.
QString ZerosEsquerda(const QString& texto, int largura);
// Every occurrence of `de` replaced by `para`.
QString TrocaCaractere(const QString& texto, QChar de, QChar para);

} // namespace vorta::module
