// Renders what the statement readers saw, as JSON (the shape tests and scripts compare) or as a
// plain listing for people. Exports ofxJson, ofxText, arquivoJson, arquivoText.
#pragma once

#include "extrato/layouts/extratoarquivo.h"
#include "extrato/ofx/kzofxreader.h"

#include <QByteArray>

namespace vorta::extrato::tool {

QByteArray ofxJson(const TKZOFXReader& reader, bool ok);
QByteArray ofxText(const TKZOFXReader& reader, bool ok);
QByteArray arquivoJson(const ExtratoArquivo& extrato);
QByteArray arquivoText(const ExtratoArquivo& extrato);

} // namespace vorta::extrato::tool
