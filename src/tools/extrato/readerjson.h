// Renders what the statement readers saw, as JSON (the shape tests and scripts compare) or as a
// plain listing for people. Exports ofxJson, OfxJson, ofxText, arquivoJson, ArquivoJson, arquivoText.
#pragma once

#include "extrato/layouts/extratoarquivo.h"
#include "extrato/ofx/kzofxreader.h"

#include <QByteArray>

#include <functional>

namespace vorta::extrato::tool {

// Hands the output gathered so far on and empties it; the JSON renderings call it every megabyte,
// so that a large statement is written as it is rendered rather than held whole.
using Escoamento = std::function<void(QByteArray&)>;

void ofxJson(const TKZOFXReader& reader, bool ok, QByteArray& out, const Escoamento& flush = {});
// The same, item by item as the reader hands them on (TKZOFXReader::EachItem): the items are kept as
// their JSON, far smaller than the items themselves, until the members that follow them in the file
// (the balances) are known and the document can be written.
class OfxJson {
public:
    void item(const TOFXItem& it);
    void fim(const TKZOFXReader& reader, bool ok, QByteArray& out, const Escoamento& flush);

private:
    QByteArray items_;
    qsizetype count_ = 0;
};
QByteArray ofxText(const TKZOFXReader& reader, bool ok);
void arquivoJson(const ExtratoArquivo& extrato, QByteArray& out, const Escoamento& flush = {});
// The same, record by record as a reader hands them on (the balance and totals are known by then).
class ArquivoJson {
public:
    ArquivoJson(QByteArray& out, Escoamento flush) : out_(out), flush_(std::move(flush)) {}
    void registro(const ExtratoArquivo& extrato, const MovimentoArquivo& m);
    void fim(const ExtratoArquivo& extrato);

private:
    QByteArray& out_;
    Escoamento flush_;
    qsizetype registros_ = 0;
};
QByteArray arquivoText(const ExtratoArquivo& extrato);

} // namespace vorta::extrato::tool
