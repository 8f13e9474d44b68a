// The fixed-width import routines: Febraban 240 (generic, bank 237 and bank 637) and the 200-column
// TXT layout. Each reads the file, stages the movements of the period, runs the check pass and
// opens the review; the reconciled days they find stop the write, not the import.
// Exports ImportaExtratoFebraban, ImportaExtratoBradesco, ImportaExtratoSofisa, ImportaExtratoTXT.
#pragma once

#include <QString>

namespace vorta::extrato {

class SessaoImportacao;

// Banco is the selected account's bank code as the screen shows it, used in the messages. A line
// of the wrong length stops with "Estrutura do arquivo inválida!" (dataset::Abort), as does a
// period without movements; conversion and read errors propagate.
void ImportaExtratoFebraban(SessaoImportacao& dialogo, const QString& FileName, const QString& Banco);
void ImportaExtratoBradesco(SessaoImportacao& dialogo, const QString& FileName);
void ImportaExtratoSofisa(SessaoImportacao& dialogo, const QString& FileName);
void ImportaExtratoTXT(SessaoImportacao& dialogo, const QString& FileName, const QString& Banco);

} // namespace vorta::extrato
