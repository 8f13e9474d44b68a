// Lexer and token tree for the Oracle dialect: tokens with their positions, parentheses folded into
// groups so that the translator can work clause by clause.
#pragma once

#include <QString>
#include <vector>

namespace vorta::server {

// The type of a value or expression as far as the text tells it.
enum class TypeHint { Unknown, Text, Number, Date, Blob };

enum class Tok { Ident, QIdent, String, Number, Param, Op, Comma, Dot, Semicolon, Group, Raw };

struct Node {
    Tok type = Tok::Raw;
    QString text;           // identifiers as written; strings without quotes; params without colon
    int pos = 0;            // 0-based offset in the statement text
    std::vector<Node> kids; // the contents of a parenthesised group
    // Set by the translator on the nodes it writes: the type of the expression the node starts.
    // Date also where only the value can tell (TRUNC of a bound value): date arithmetic then
    // decides at run time.
    TypeHint valueType = TypeHint::Unknown;
    // Set where the target's text differs from the name the translator keeps looking things up by
    // (a table's PostgreSQL name): render() writes this instead of text.
    QString emitted;

    bool isWord(const char* upper) const {
        return type == Tok::Ident && text.compare(QLatin1String(upper), Qt::CaseInsensitive) == 0;
    }
    bool isOp(const char* op) const { return type == Tok::Op && text == QLatin1String(op); }
    QString upper() const { return text.toUpper(); }
};

using Seq = std::vector<Node>;

// Tokenises and folds parentheses. Comments are dropped. Throws Error (ORA-00900 family) with the
// position of anything it cannot read (unclosed quote or comment, unbalanced parenthesis).
Seq parseSql(const QString& sql);

Node raw(const QString& text);
Node ident(const QString& text);
Node group(Seq kids);

// Renders a sequence back to SQL text.
QString render(const Seq& s);
QString render(const Node& n);

} // namespace vorta::server
