// Columns of a fixed-width statement line and their conversions, with errors that name the
// line and the columns. Internal to the layout readers.
#pragma once

#include "extrato/ofx/decimaltext.h"

#include <QByteArrayView>
#include <QDate>
#include <QString>

namespace vorta::extrato::colunas {

// One line of the file, with its 1-based number. Column numbers are 1-based and inclusive, and
// must lie within the line (the readers check the length first).
struct Linha {
    QByteArrayView texto;
    qint64 numero = 0;
    bool utf8 = false; // the file's text is UTF-8 rather than Windows-1252

    QByteArrayView campo(int first, int last) const { return texto.sliced(first - 1, last - first + 1); }
    char em(int pos) const { return texto[pos - 1]; }

    // Text of the columns, cut by byte position and then decoded.
    QString textoDe(int first, int last) const;
    // A number field.
    Decimal numeroDe(int first, int last) const;
    // An amount field in cents: digits only, no sign, blank or separator.
    Amount centavosDe(int first, int last) const;
    // A movement's amount: as centavosDe, and no larger than a statement item holds.
    Amount valorDe(int first, int last) const;
    // The day, month and year fields joined as dd/mm/yyyy and read as a date; first..last name
    // the columns in the error.
    QDate dataDe(QByteArrayView dia, QByteArrayView mes, QByteArrayView ano, int first, int last) const;
};

// "Estrutura do arquivo inválida!" naming the line when its length is not the layout's.
void exigeComprimento(const Linha& linha, qsizetype comprimento);

// Upper case as the Windows-1252 code page has it: a letter whose capital is outside it stays.
QString maiusculas(const QString& s);

} // namespace vorta::extrato::colunas
