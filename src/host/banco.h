// The host's side of the database: opening (or creating with the demo data) the installation's file,
// and the hand-over rows it writes into VORTA.VORTA_SESSION before each DBSync.
#pragma once

#include "server/connection.h"

#include <QString>
#include <memory>

namespace vorta::host {

// Opens path. A missing file is created with the demo data when criarComDemo is set; with demo set and
// an existing file, the file is opened as it is and aviso tells so. Throws with a Portuguese text.
std::unique_ptr<server::Connection> abreBanco(const QString& path, bool criarComDemo, QString* aviso);

// Replaces the "*BDE*" rows with the connection settings the module needs: USER NAME, LANGUAGE,
// DEFAULT COMPANY and SERVER NAME (the database file), in that order.
void escreveEntrega(server::Connection& c, int idioma);

} // namespace vorta::host
