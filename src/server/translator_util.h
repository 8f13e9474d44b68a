// Helpers shared by the parts of the translator: token classes, comma lists, expression bounds and
// the built-in function table. Internal to src/server.
#pragma once

#include "error.h"
#include "translator.h"

#include <QHash>
#include <QSet>

namespace vorta::server::detail {

const QSet<QString>& keywords();
bool isKeyword(const Node& n);
bool isOuterMarker(const Node& n);
std::vector<Seq> splitCommas(const Seq& s);
Seq joinCommas(const std::vector<Seq>& parts);
Error unsupported(const Node& at, const QString& what);
// Compact text of an expression, for the names Oracle gives unaliased select items.
QString compactText(const Seq& s);
// Oracle function name -> the SQLite function that implements it.
const QHash<QString, QString>& functionMap();
// The result type of a built-in function that does not depend on its arguments.
TypeHint fixedFunctionType(const QString& f);
// Where the primary expression ending at b starts / starting at a ends (inclusive).
size_t primaryStart(const Seq& s, size_t b);
size_t primaryEnd(const Seq& s, size_t a);
// Alias of a FROM item or qualified column as Oracle reads it: quoted as written, else upper case.
inline QString aliasText(const Node& n) {
    return n.type == Tok::QIdent ? n.text : n.upper();
}

// Puts a FROM scope in place for the rest of the enclosing block.
class ScopePush {
public:
    using Scopes = std::vector<std::shared_ptr<std::vector<Translator::FromItem>>>;
    ScopePush(Scopes& v, std::shared_ptr<std::vector<Translator::FromItem>> s) : v_(v) {
        v_.push_back(std::move(s));
    }
    ~ScopePush() { v_.pop_back(); }
    ScopePush(const ScopePush&) = delete;
    ScopePush& operator=(const ScopePush&) = delete;

private:
    Scopes& v_;
};

} // namespace vorta::server::detail
