// The OFX import routine: reads the file with the account's OFX settings, maps each transaction
// to a movement type, matches the account behind the file's identifier, stages the movements of
// the period, runs the check pass and opens the review.
// Exports ImportaExtratoOFX.
#pragma once

#include <QString>

namespace vorta::extrato {

class SessaoImportacao;

// Banco is the selected account's bank code as the screen shows it (used when the file names no
// bank, and in the messages). Stops with a message (dataset::Abort) on an unregistered movement
// type, no movement in the period, nothing classified, or reconciled days (which also close the
// dialog); reader and database errors propagate.
void ImportaExtratoOFX(SessaoImportacao& dialogo, const QString& FileName, const QString& Banco);

} // namespace vorta::extrato
