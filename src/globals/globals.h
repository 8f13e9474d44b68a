// The module's global routines on the connection "Data_Base": server clock, company and user of
// the session, one-line look-ups, sequences, configuration, title numbers, the keyed work table
// VORTA.CLAUSULA_IN, the record-change test of the detail forms, Iif, the hand-over of the
// connection parameters, and the data module's after-connect statements and SetEmpresa.
#pragma once

#include "dataset/types.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <optional>

namespace vorta::dataset {
class Database;
class Query;
} // namespace vorta::dataset

namespace vorta::module {

using dataset::Value;

// Every routine below runs on a temporary query of the database named "Data_Base"; errors of the
// database layer reach the caller unchanged unless said otherwise. Table, column, key and
// sequence names are spliced into the statement and must come from the module's own code (they
// are checked to be plain, optionally schema-qualified, identifiers); values are always bound.

// The hand-over: "name=value" lines from the rows of VORTA.vorta_session whose name starts with
// "*BDE*" (that prefix removed), in n_value order, each ended by a line break; those rows are
// deleted afterwards under the connection's own commit mode.
QString LeParametrosSessao();

QDateTime DataHoraServidor();
qint64 EmpresaAtual();
QString UsuarioBanco();
// "<Todas>" for a code not above 0 (no query); otherwise the company name with a-z in capitals
// (accented letters unchanged). A code without company row is an error.
QString NomeEmpresa(double Empresa);
// Bytes of the current company's logo; nothing when there is none or anything fails.
std::optional<QByteArray> LogotipoEmpresa();
// Next value of the sequence (name trimmed). A sequence that does not exist (or an invalid name) is the
// error "Sequence <name> não existe!"; any other failure (lock, damaged file) keeps its own error.
double ProximoSequencial(const QString& Sequencia);
// The statement ProximoSequencial sends for an already checked name.
QString sqlProximoSequencial(const QString& nome);
// First column of the first row of Tabela whose CampoChave equals the text form of Valor,
// restricted by Condicao when given; null when no row matches.
Value BuscaCampo(const QString& Tabela, const QString& Campo, const QString& CampoChave,
                 const QString& Condicao, const Value& Valor);
// The column of the installation's configuration row; null when the table is empty.
Value LeConfig(const QString& Campo);
// The server's formatting of a receivable title number with its instalment suffix.
QString FormataNumeroTitulo(const QString& NumeroTitulo, const QString& Separador, const QString& Formato,
                            double Empresa, double Parcela);
// Stores Dado under Chave in NUMERO (int, short, byte, float, double), DATA (QDate, QDateTime)
// or CARACTER (QString); any other kind is the error "Tipo de dado inválido!" and nothing is sent.
void GravaClausulaIn(int Chave, const QVariant& Dado);
void ApagaClausulaIn(int Chave);
// Whether the current record of Q holds a change: a blob with its modified flag; in edit state a
// field whose text differs from the text of its old value (null reads as empty); in insert state
// a field that is not null. False without a query, when closed or without a current record.
bool RegistroAlterado(const dataset::Query* Q);
// SeVerdadeiro when Condicao converts to true, else SeFalso. A condition that is not a Boolean,
// a number or a text "true"/"false"/number is an error.
QVariant Iif(const QVariant& Condicao, const QVariant& SeVerdadeiro, const QVariant& SeFalso);

// ---- data module -----------------------------------------------------------------------------

// The role password of the installation: the environment variable VORTA_ROLE_PASSWORD, else the
// first line of the file named by VORTA_ROLE_PASSWORD_FILE, else of <user config dir>/vorta/
// role_password. It must be 29 capital letters and digits; anything else is an error.
QString SenhaRoleInstalacao();

// After the database has connected by itself: enable the role VORTA_USER with the installation's
// password, set the national settings, then the company of the parameter DEFAULT COMPANY (1 when
// missing or not a number). Each statement runs on its own; a failure propagates.
void Database1AfterConnect(dataset::Database& db);
void Database1AfterConnect(dataset::Database& db, const QString& senhaRole);

// Makes codigo_empresa the connection's current company.
void SetEmpresa(dataset::Database& db, double codigo_empresa);

} // namespace vorta::module
