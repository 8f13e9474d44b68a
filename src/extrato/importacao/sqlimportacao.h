// The statement texts of the import, line by line as they are sent: staging, the classification
// of the staged movements, the shared steps, the review and the write.
// Exports the sql* functions and LayoutTexto.
#pragma once

#include <QString>
#include <QStringList>

namespace vorta::extrato::sql {

// The four fixed-width routines differ in a few lines of their statements.
enum class LayoutTexto { Febraban, Bradesco, Sofisa, Txt };

// Program comment of a layout's delete block and last-day select ("" for TXT).
QString comentarioPrograma(LayoutTexto layout);

QStringList apagaTemporariasOfx();
QStringList apagaTemporariasTexto(LayoutTexto layout);
QStringList insereTemporariaOfx();
QStringList insereTemporariaTexto(LayoutTexto layout);

QStringList especieMovimento();
QStringList formatoConta();
QStringList contaCorrente();

QStringList database();
QStringList tempExtratoBancario();
QStringList extratoBancario();
QStringList inconsistencias();

QStringList gravaInconsistencia();
QStringList verificaConciliado();
QStringList datasConciliadas();
// comentario goes after SELECT ("" for none).
QStringList ultimaDataImportada(const QString& comentario = QString());

QStringList dataInconsistencias();
QStringList movimentoExtrato();
QStringList alteraMovimentoExtrato();
// The write's own check: items of one statement by the direction of their espécie, and the staged
// movements of one day grouped as the classification groups them.
QStringList itensGravados();
// The rule that classifies a movement of a bank, first (exact, else longest prefix).
QStringList regraMovimento();
QStringList motivosInconsistencias();
QStringList movimentosAgrupadosDoDia();
QStringList total();
QStringList apagaErros();
QStringList gravaExtrato();
QStringList arquivoImportado();
QStringList gravaItemExtrato();

QStringList excluiExtratoBancario();

} // namespace vorta::extrato::sql
