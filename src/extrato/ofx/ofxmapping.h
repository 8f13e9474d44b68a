// The two rules of the OFX import that need no database: the espécie (movement type) code of a
// transaction, and the account number, digit and match text inside the file's account identifier.
// Exports especieMovimentoOFX and interpretaContaOFX.
#pragma once

#include "extrato/ofx/decimaltext.h"
#include "extrato/ofx/kzofxreader.h"

#include <QString>

namespace vorta::extrato {

// The import checks every espécie in a first pass and stages the movements in a second; only
// the second turns a positive check into "CH".
enum class PassoImportacaoOFX { Verificacao, Gravacao };

struct EspecieOFX {
    QString codigo;
    Amount valor; // the amount the movement is taken with
};

EspecieOFX especieMovimentoOFX(const TOFXItem& item, PassoImportacaoOFX passo);

struct ContaOFX {
    QString numeroTexto; // the part of the identifier read as the account number
    Decimal numero;
    QString digito;       // empty when the identifier carries none
    QString agenciaConta; // text matched against branch and account written together; may be empty
};

// banco is the bank the movements are imported for (the file's, or the account's when the file
// gives none). Raises ReaderError when the account number is not numeric.
ContaOFX interpretaContaOFX(const QString& accountId, qint64 banco);

} // namespace vorta::extrato
