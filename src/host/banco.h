// The host's side of the database: opening (or creating with the demo data) the installation's file,
// and the hand-over rows it writes into VORTA.VORTA_SESSION before each DBSync.
#pragma once

#include "server/connection.h"

#include <QString>
#include <memory>

namespace vorta::host {

// Opens path, a file or a PostgreSQL URL. A missing file (a server's database without the schema) is
// created with the demo data when criarComDemo is set; with demo set and an existing one, it is opened
// as it is and aviso tells so. Throws with a Portuguese text.
std::unique_ptr<server::Connection> abreBanco(const QString& path, bool criarComDemo, QString* aviso);

// texto with the password of banco, when it is a URL, replaced by "***".
QString semSenha(const QString& texto, const QString& banco);

// Replaces the "*BDE*" rows with the connection settings the module needs: USER NAME, LANGUAGE,
// DEFAULT COMPANY and SERVER NAME (the database file, or the URL without its password), in that order.
void escreveEntrega(server::Connection& c, int idioma);

} // namespace vorta::host
