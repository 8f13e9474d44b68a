// Lexer for the Oracle dialect and the renderer of token trees.
#include "lexer.h"

#include "error.h"

namespace vorta::server {

// Letters are judged by Unicode, so accented letters may start a name. Digits, `$` and `#` may
// not; identPart admits them from the second character on.
static bool identStart(QChar c) {
    return c.isLetter() || c == '_';
}
// Bind names use this test from their first character, which is why `:1` lexes as a parameter.
static bool identPart(QChar c) {
    return c.isLetterOrNumber() || c == '_' || c == '$' || c == '#';
}

// Returns the error for the caller to throw. Offsets are zero-based inside the lexer and one-based
// in the message: in `select 'abc` the open quote is at offset 7 and is reported as position 8.
static Error syntaxError(int pos, const QString& what) {
    return Error(900, QStringLiteral("invalid SQL statement: %1 at position %2").arg(what).arg(pos + 1));
}

// Builds the tree in one pass with a stack of sequences: `(` opens a new one, and `)` wraps the
// top one in a Group appended to the sequence below. stack[0] is the top level, so stack always
// holds one entry more than openPos. Every branch must advance i or throw, otherwise the loop
// would not end.
Seq parseSql(const QString& s) {
    std::vector<Seq> stack(1);
    std::vector<int> openPos;
    const int n = s.size();
    int i = 0;
    auto push = [&](Tok t, QString text, int pos) {
        Node nd;
        nd.type = t;
        nd.text = std::move(text);
        nd.pos = pos;
        stack.back().push_back(std::move(nd));
    };
    while (i < n) {
        QChar c = s[i];
        if (c.isSpace()) {
            ++i;
            continue;
        }
        if (c == '-' && i + 1 < n && s[i + 1] == '-') {
            while (i < n && s[i] != '\n')
                ++i;
            continue;
        }
        if (c == '/' && i + 1 < n && s[i + 1] == '*') {
            int e = s.indexOf(QLatin1String("*/"), i + 2);
            if (e < 0) throw syntaxError(i, QStringLiteral("unterminated comment"));
            i = e + 2;
            continue;
        }
        int start = i;
        if (identStart(c)) {
            while (i < n && identPart(s[i]))
                ++i;
            push(Tok::Ident, s.mid(start, i - start), start);
        } else if (c.isDigit() || (c == '.' && i + 1 < n && s[i + 1].isDigit())) {
            while (i < n && s[i].isDigit())
                ++i;
            if (i < n && s[i] == '.' && !(i + 1 < n && s[i + 1] == '.')) {
                ++i;
                while (i < n && s[i].isDigit())
                    ++i;
            }
            // An `e` belongs to the number only if a digit follows, directly or after a sign.
            // `1e-5` is one token, while `2e` gives the number 2 and the identifier e.
            if (i < n && (s[i] == 'e' || s[i] == 'E') && i + 1 < n &&
                (s[i + 1].isDigit() ||
                 ((s[i + 1] == '+' || s[i + 1] == '-') && i + 2 < n && s[i + 2].isDigit()))) {
                i += 2;
                while (i < n && s[i].isDigit())
                    ++i;
            }
            push(Tok::Number, s.mid(start, i - start), start);
        } else if (c == '\'') {
            QString v;
            ++i;
            for (;;) {
                if (i >= n) throw syntaxError(start, QStringLiteral("quoted string not properly terminated"));
                if (s[i] == '\'') {
                    // A doubled quote stands for one quote in the value: `'it''s'` is stored as
                    // it's, and renderInto doubles it again.
                    if (i + 1 < n && s[i + 1] == '\'') {
                        v += '\'';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                v += s[i++];
            }
            push(Tok::String, v, start);
        } else if (c == '"') {
            int e = s.indexOf('"', i + 1);
            if (e < 0) throw syntaxError(i, QStringLiteral("missing closing quote of identifier"));
            push(Tok::QIdent, s.mid(i + 1, e - i - 1), start);
            i = e + 1;
        } else if (c == ':' && i + 1 < n && (identPart(s[i + 1]))) {
            ++i;
            while (i < n && identPart(s[i]))
                ++i;
            push(Tok::Param, s.mid(start + 1, i - start - 1), start);
        } else if (c == '(') {
            openPos.push_back(i);
            stack.emplace_back();
            ++i;
        } else if (c == ')') {
            if (stack.size() < 2) throw syntaxError(i, QStringLiteral("unbalanced ')'"));
            Node g;
            g.type = Tok::Group;
            g.pos = openPos.back();
            // The children must be moved out before pop_back destroys their sequence; after it,
            // stack.back() is the enclosing one.
            g.kids = std::move(stack.back());
            stack.pop_back();
            openPos.pop_back();
            stack.back().push_back(std::move(g));
            ++i;
        } else if (c == ',') {
            push(Tok::Comma, QStringLiteral(","), i++);
        } else if (c == '.') {
            push(Tok::Dot, QStringLiteral("."), i++);
        } else if (c == ';') {
            push(Tok::Semicolon, QStringLiteral(";"), i++);
        } else {
            // Pairs are tried before single characters, or `<=` would split into `<` and `=`.
            static const char* two[] = {"||", "<=", ">=", "<>", "!=", "^=", ":=", "=>", "**"};
            QString op;
            for (const char* t : two)
                if (s.mid(i, 2) == QLatin1String(t)) op = QLatin1String(t);
            if (op.isEmpty()) {
                if (QStringLiteral("=<>+-*/%").contains(c))
                    op = c;
                else
                    throw syntaxError(i, QStringLiteral("unexpected character '%1'").arg(c));
            }
            // Both spellings are two characters long, so advancing by op.size() below stays right
            // after the swap.
            if (op == "^=") op = "!=";
            push(Tok::Op, op, i);
            i += op.size();
        }
    }
    // openPos.back() is the innermost parenthesis still open: `((a)` is reported at position 1.
    if (stack.size() != 1) throw syntaxError(openPos.back(), QStringLiteral("missing right parenthesis"));
    return std::move(stack[0]);
}

// The text is rendered verbatim, with no quoting or escaping.
Node raw(const QString& text) {
    Node n;
    n.type = Tok::Raw;
    n.text = text;
    return n;
}

Node ident(const QString& text) {
    Node n;
    n.type = Tok::Ident;
    n.text = text;
    return n;
}

Node group(Seq kids) {
    Node n;
    n.type = Tok::Group;
    n.kids = std::move(kids);
    return n;
}

// A non-empty emitted text replaces a node's own text, except on a Group, which is rendered from
// its kids so that their emitted texts still count.
static void renderInto(QString& out, const Node& n) {
    if (!n.emitted.isEmpty() && n.type != Tok::Group) {
        out += n.emitted;
        return;
    }
    switch (n.type) {
    case Tok::String: {
        QString v = n.text;
        v.replace('\'', QLatin1String("''"));
        out += '\'' + v + '\'';
        break;
    }
    case Tok::QIdent:
        out += '"' + n.text + '"';
        break;
    case Tok::Param:
        out += ':' + n.text;
        break;
    case Tok::Group:
        out += '(';
        for (size_t i = 0; i < n.kids.size(); ++i) {
            if (i) out += ' ';
            renderInto(out, n.kids[i]);
        }
        out += ')';
        break;
    default:
        out += n.text;
    }
}

QString render(const Node& n) {
    QString out;
    renderInto(out, n);
    return out;
}

// Tokens are joined by single spaces whatever the source had, so `a.b` comes out as `a . b` and
// comments are gone.
QString render(const Seq& s) {
    QString out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (i) out += ' ';
        renderInto(out, s[i]);
    }
    return out;
}

} // namespace vorta::server
