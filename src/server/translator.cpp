// Translator from the Oracle dialect to SQLite. Works on the token tree of lexer.h: queries clause by
// clause (select list, FROM items, WHERE conjuncts), everything else token by token.
#include "translator.h"

#include "error.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>

namespace vorta::server {

namespace {

const QSet<QString>& keywords() {
    static const QSet<QString> k = {
        "SELECT",    "FROM",      "WHERE",    "GROUP",  "BY",    "HAVING",  "ORDER", "UNION",     "MINUS",
        "INTERSECT", "AND",       "OR",       "NOT",    "IN",    "EXISTS",  "ON",    "WHEN",      "THEN",
        "ELSE",      "END",       "CASE",     "AS",     "IS",    "NULL",    "LIKE",  "BETWEEN",   "VALUES",
        "SET",       "INTO",      "DISTINCT", "ALL",    "ASC",   "DESC",    "OVER",  "PARTITION", "ESCAPE",
        "FOR",       "UPDATE",    "DELETE",   "INSERT", "PRIOR", "CONNECT", "START", "WITH",      "JOIN",
        "LEFT",      "RIGHT",     "INNER",    "OUTER",  "FULL",  "CROSS",   "USING", "NULLS",     "FIRST",
        "LAST",      "RETURNING", "UNIQUE",   "ANY",    "SOME"};
    return k;
}

bool isKeyword(const Node& n) {
    return n.type == Tok::Ident && keywords().contains(n.upper());
}

bool isOuterMarker(const Node& n) {
    return n.type == Tok::Group && n.kids.size() == 1 && n.kids[0].isOp("+");
}

std::vector<Seq> splitCommas(const Seq& s) {
    std::vector<Seq> out(1);
    for (const Node& n : s) {
        if (n.type == Tok::Comma)
            out.emplace_back();
        else
            out.back().push_back(n);
    }
    if (out.size() == 1 && out[0].empty()) out.clear();
    return out;
}

Seq joinCommas(const std::vector<Seq>& parts) {
    Seq r;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i) r.push_back(raw(","));
        r.insert(r.end(), parts[i].begin(), parts[i].end());
    }
    return r;
}

Error unsupported(const Node& at, const QString& what) {
    return Error(900, QStringLiteral("invalid SQL statement: %1 at position %2").arg(what).arg(at.pos + 1));
}

// Compact text of an expression, for the names Oracle gives unaliased select items.
QString compactText(const Seq& s) {
    QString out;
    const Node* prev = nullptr;
    for (const Node& n : s) {
        bool word = n.type == Tok::Ident || n.type == Tok::Number || n.type == Tok::QIdent;
        bool prevWord =
            prev && (prev->type == Tok::Ident || prev->type == Tok::Number || prev->type == Tok::QIdent);
        if (word && prevWord) out += ' ';
        if (n.type == Tok::Group)
            out += '(' + compactText(n.kids) + ')';
        else if (n.type == Tok::String)
            out += '\'' + n.text + '\'';
        else if (n.type == Tok::Param)
            out += ':' + n.text;
        else
            out += n.text;
        prev = &n;
    }
    return out.toUpper();
}

const QHash<QString, QString>& functionMap() {
    static const QHash<QString, QString> m = {{"TRUNC", "ora_trunc"},
                                              {"TO_CHAR", "ora_to_char"},
                                              {"TO_DATE", "ora_to_date"},
                                              {"TO_NUMBER", "ora_to_number"},
                                              {"RPAD", "ora_rpad"},
                                              {"LPAD", "ora_lpad"},
                                              {"LTRIM", "ora_ltrim"},
                                              {"RTRIM", "ora_rtrim"},
                                              {"TRIM", "ora_trim"},
                                              {"UPPER", "ora_upper"},
                                              {"LOWER", "ora_lower"},
                                              {"SUBSTR", "ora_substr"},
                                              {"INSTR", "ora_instr"},
                                              {"LENGTH", "ora_length"},
                                              {"ROUND", "ora_round"},
                                              {"REPLACE", "ora_replace"},
                                              {"MOD", "ora_mod"},
                                              {"HEXTORAW", "ora_hextoraw"},
                                              {"ADD_MONTHS", "ora_add_months"},
                                              {"LAST_DAY", "ora_last_day"},
                                              {"CHR", "ora_chr"},
                                              {"GREATEST", "max"},
                                              {"LEAST", "min"},
                                              {"INITCAP", "ora_initcap"},
                                              {"SIGN", "sign"},
                                              {"CEIL", "ora_ceil"},
                                              {"FLOOR", "ora_floor"},
                                              {"POWER", "ora_power"},
                                              {"ABS", "abs"},
                                              {"COALESCE", "coalesce"},
                                              {"NVL", "coalesce"}};
    return m;
}

TypeHint fixedFunctionType(const QString& f) {
    static const QSet<QString> text = {"TO_CHAR", "UPPER", "LOWER",   "SUBSTR", "RPAD",    "LPAD", "TRIM",
                                       "LTRIM",   "RTRIM", "REPLACE", "CHR",    "INITCAP", "USER"};
    static const QSet<QString> number = {"COUNT", "SUM",   "AVG",       "ABS",        "LENGTH",
                                         "INSTR", "MOD",   "TO_NUMBER", "ROW_NUMBER", "SIGN",
                                         "CEIL",  "FLOOR", "POWER",     "RANK",       "DENSE_RANK"};
    static const QSet<QString> date = {"TO_DATE", "SYSDATE", "ADD_MONTHS", "LAST_DAY"};
    if (text.contains(f)) return TypeHint::Text;
    if (number.contains(f)) return TypeHint::Number;
    if (date.contains(f)) return TypeHint::Date;
    if (f == "HEXTORAW") return TypeHint::Blob;
    return TypeHint::Unknown;
}

// Where the primary expression ending at b starts.
size_t primaryStart(const Seq& s, size_t b) {
    const Node& n = s[b];
    if (n.type == Tok::Group) {
        if (b > 0 && (s[b - 1].type == Tok::Raw || (s[b - 1].type == Tok::Ident && !isKeyword(s[b - 1]))))
            return b - 1;
        return b;
    }
    if (n.isWord("END")) {
        int depth = 0;
        for (size_t k = b + 1; k-- > 0;) {
            if (s[k].isWord("END"))
                ++depth;
            else if (s[k].isWord("CASE") && --depth == 0)
                return k;
        }
        return b;
    }
    size_t k = b;
    while (k >= 2 && s[k - 1].type == Tok::Dot &&
           (s[k - 2].type == Tok::Ident || s[k - 2].type == Tok::QIdent))
        k -= 2;
    return k;
}

// Where the primary expression starting at a ends (inclusive).
size_t primaryEnd(const Seq& s, size_t a) {
    const Node& n = s[a];
    if ((n.isOp("-") || n.isOp("+")) && a + 1 < s.size()) return primaryEnd(s, a + 1);
    if (n.isWord("CASE")) {
        int depth = 0;
        for (size_t k = a; k < s.size(); ++k) {
            if (s[k].isWord("CASE"))
                ++depth;
            else if (s[k].isWord("END") && --depth == 0)
                return k;
        }
        return s.size() - 1;
    }
    if ((n.type == Tok::Raw || (n.type == Tok::Ident && !isKeyword(n))) && a + 1 < s.size() &&
        s[a + 1].type == Tok::Group)
        return a + 1;
    size_t k = a;
    while (k + 2 < s.size() && s[k + 1].type == Tok::Dot &&
           (s[k + 2].type == Tok::Ident || s[k + 2].type == Tok::QIdent))
        k += 2;
    return k;
}

} // namespace

bool isSchemaName(const QString& u) {
    static const QSet<QString> s = {"VORTA", "VORTA_FIN", "VORTA_FIS", "VORTA_GER", "VORTA_VEN", "VORTA_RH"};
    return s.contains(u);
}

QString mapTableName(const QString& schema, const QString& name) {
    return schema.toUpper() + "__" + name.toUpper();
}

QString unmapTableName(const QString& n) {
    int k = n.indexOf(QLatin1String("__"));
    if (k > 0 && isSchemaName(n.left(k).toUpper())) return n.left(k) + '.' + n.mid(k + 2);
    return n;
}

Translation Translator::translate(const Seq& stmtIn) {
    params_.clear();
    Seq s = stmtIn;
    Translation t;
    if (s.empty()) throw Error(900, QStringLiteral("invalid SQL statement"));
    const QString first = s[0].upper();
    if (first == "SELECT" || first == "WITH") {
        t.kind = Translation::Query;
        rewriteQuery(s, &t.hints);
    } else if (first == "INSERT") {
        t.kind = Translation::Dml;
        rewriteInsert(s);
    } else if (first == "UPDATE") {
        t.kind = Translation::Dml;
        rewriteUpdate(s);
    } else if (first == "DELETE") {
        t.kind = Translation::Dml;
        rewriteDelete(s);
    } else {
        throw unsupported(s[0], QStringLiteral("unsupported statement '%1'").arg(s[0].text));
    }
    t.sql = render(s);
    t.params = params_;
    return t;
}

void Translator::rewriteSeq(Seq& s) {
    if (!s.empty() && (s[0].isWord("SELECT") || s[0].isWord("WITH")))
        rewriteQuery(s, nullptr);
    else
        rewriteExpr(s);
}

void Translator::rewriteExpr(Seq& s) {
    Seq out;
    out.reserve(s.size());
    const size_t n = s.size();
    for (size_t i = 0; i < n; ++i) {
        Node& nd = s[i];
        auto next = [&](size_t k) -> const Node* { return i + k < n ? &s[i + k] : nullptr; };
        switch (nd.type) {
        case Tok::Group: {
            if (isOuterMarker(nd))
                throw Error(1719,
                            QStringLiteral("outer join operator (+) not allowed in operand of OR or IN"));
            Node g = group(nd.kids);
            g.pos = nd.pos;
            rewriteSeq(g.kids);
            out.push_back(std::move(g));
            break;
        }
        case Tok::String:
            out.push_back(nd.text.isEmpty() ? raw("NULL") : nd);
            break;
        case Tok::Param: {
            QString u = nd.text.toUpper();
            int k = params_.indexOf(u);
            if (k < 0) {
                params_.append(u);
                k = params_.size() - 1;
            }
            out.push_back(raw(QStringLiteral("?%1").arg(k + 1)));
            break;
        }
        case Tok::Ident: {
            const QString u = nd.upper();
            const bool afterDot = i > 0 && s[i - 1].type == Tok::Dot;
            if (!afterDot && isSchemaName(u) && next(1) && next(1)->type == Tok::Dot && next(2) &&
                (next(2)->type == Tok::Ident || next(2)->type == Tok::QIdent)) {
                QStringList parts = {u, next(2)->upper()};
                size_t j = i + 3;
                if (j + 1 < n && s[j].type == Tok::Dot && s[j + 1].type == Tok::Ident) {
                    parts << s[j + 1].upper();
                    j += 2;
                }
                if (parts.size() == 3 && (parts[2] == "NEXTVAL" || parts[2] == "CURRVAL")) {
                    out.push_back(
                        raw(QStringLiteral("ora_%1('%2.%3')").arg(parts[2].toLower(), parts[0], parts[1])));
                } else {
                    QString fn;
                    TypeHint th;
                    if (ctx_.lookupFunction && ctx_.lookupFunction(parts.join('.'), &fn, &th)) {
                        if (j < n && s[j].type == Tok::Group) {
                            Node g = group(s[j].kids);
                            rewriteSeq(g.kids);
                            out.push_back(raw(fn));
                            out.push_back(std::move(g));
                            ++j;
                        } else {
                            out.push_back(raw(fn + "()"));
                        }
                    } else if (j < n && s[j].type == Tok::Group) {
                        throw Error(904, QStringLiteral("\"%1\": invalid identifier").arg(parts.join('.')));
                    } else if (parts.size() == 3) {
                        out.push_back(ident(parts[1]));
                        out.push_back(raw("."));
                        out.push_back(ident(parts[2]));
                    } else {
                        out.push_back(raw(mapTableName(parts[0], parts[1])));
                    }
                }
                i = j - 1;
                break;
            }
            if (!afterDot && next(1) && next(1)->type == Tok::Dot && next(2) &&
                (next(2)->isWord("NEXTVAL") || next(2)->isWord("CURRVAL"))) {
                out.push_back(raw(QStringLiteral("ora_%1('%2')").arg(next(2)->upper().toLower(), u)));
                i += 2;
                break;
            }
            if (afterDot || (next(1) && next(1)->type == Tok::Dot)) {
                out.push_back(nd);
                break;
            }
            if (next(1) && next(1)->type == Tok::Group && !isKeyword(nd)) {
                Seq kids = next(1)->kids;
                if (u == "DECODE") {
                    std::vector<Seq> args = splitCommas(kids);
                    if (args.size() < 3)
                        throw Error(938, QStringLiteral("not enough arguments for function"));
                    for (Seq& a : args)
                        rewriteSeq(a);
                    QString e = render(args[0]);
                    QString txt = "CASE";
                    size_t k = 1;
                    for (; k + 1 < args.size(); k += 2)
                        txt += QStringLiteral(" WHEN ora_deq((%1),(%2)) THEN (%3)")
                                   .arg(e, render(args[k]), render(args[k + 1]));
                    if (k < args.size()) txt += QStringLiteral(" ELSE (%1)").arg(render(args[k]));
                    txt += " END";
                    out.push_back(raw(txt));
                } else if (u == "NVL2") {
                    std::vector<Seq> args = splitCommas(kids);
                    if (args.size() != 3) throw Error(909, QStringLiteral("invalid number of arguments"));
                    for (Seq& a : args)
                        rewriteSeq(a);
                    out.push_back(raw(QStringLiteral("CASE WHEN (%1) IS NOT NULL THEN (%2) ELSE (%3) END")
                                          .arg(render(args[0]), render(args[1]), render(args[2]))));
                } else {
                    QString fn;
                    TypeHint th;
                    if (functionMap().contains(u))
                        fn = functionMap().value(u);
                    else if (ctx_.lookupFunction && ctx_.lookupFunction(u, &fn, &th)) {
                    } else
                        fn = nd.text;
                    Node g = group(kids);
                    rewriteSeq(g.kids);
                    out.push_back(raw(fn));
                    out.push_back(std::move(g));
                }
                ++i;
                break;
            }
            if (u == "SYSDATE")
                out.push_back(raw("ora_sysdate()"));
            else if (u == "USER" || u == "UID")
                out.push_back(raw(u == "USER" ? "ora_user()" : "0"));
            else if (u == "ROWNUM")
                out.push_back(raw("ROW_NUMBER() OVER ()"));
            else if (u == "MINUS")
                out.push_back(raw("EXCEPT"));
            else
                out.push_back(nd);
            break;
        }
        default:
            out.push_back(nd);
        }
    }
    rewriteConcat(out);
    rewriteDateArithmetic(out);
    convertComparedValues(out);
    s = std::move(out);
}
void Translator::convertComparedValues(Seq& s) {
    // A text compared with a NUMBER column is read as a number, and refused when it is not one
    // (Oracle's ORA-01722), instead of SQLite's ordering of every number before every text.
    if (scopes_.empty()) return;
    const size_t n = s.size();
    auto lone = [](const Node& x) {
        return x.type == Tok::String || (x.type == Tok::Raw && x.text.startsWith('?'));
    };
    auto isCmp = [](const Node& x) {
        return x.isOp("=") || x.isOp("<>") || x.isOp("!=") || x.isOp("<") || x.isOp(">") || x.isOp("<=") ||
               x.isOp(">=");
    };
    auto tightOp = [&](const Node& x) { return x.type == Tok::Op && !isCmp(x); };
    auto colEndingAt = [&](size_t e, Seq* ref) {
        if ((s[e].type != Tok::Ident && s[e].type != Tok::QIdent) || isKeyword(s[e])) return false;
        if (e >= 2 && s[e - 1].type == Tok::Dot &&
            (s[e - 2].type == Tok::Ident || s[e - 2].type == Tok::QIdent)) {
            if (e >= 3 && s[e - 3].type == Tok::Dot) return false;
            *ref = Seq{s[e - 2], s[e - 1], s[e]};
            return true;
        }
        if (e >= 1 && s[e - 1].type == Tok::Dot) return false;
        *ref = Seq{s[e]};
        return true;
    };
    auto colStartingAt = [&](size_t b, Seq* ref) {
        if ((s[b].type != Tok::Ident && s[b].type != Tok::QIdent) || isKeyword(s[b])) return false;
        if (b + 2 < n && s[b + 1].type == Tok::Dot && s[b + 2].type == Tok::Ident) {
            if (b + 3 < n && (s[b + 3].type == Tok::Dot || s[b + 3].type == Tok::Group)) return false;
            *ref = Seq{s[b], s[b + 1], s[b + 2]};
            return true;
        }
        if (b + 1 < n && (s[b + 1].type == Tok::Dot || s[b + 1].type == Tok::Group)) return false;
        *ref = Seq{s[b]};
        return true;
    };
    auto wrap = [](Node& x) { x = raw("ora_to_number_implicit(" + render(x) + ")"); };
    auto numberColumn = [&](const Seq& ref) { return scopedType(ref) == TypeHint::Number; };
    for (size_t k = 1; k + 1 < n; ++k) {
        Seq ref;
        if (isCmp(s[k])) {
            if (lone(s[k + 1]) && (k + 2 >= n || !tightOp(s[k + 2])) && colEndingAt(k - 1, &ref) &&
                numberColumn(ref))
                wrap(s[k + 1]);
            else if (lone(s[k - 1]) && (k < 2 || !tightOp(s[k - 2])) && colStartingAt(k + 1, &ref) &&
                     numberColumn(ref))
                wrap(s[k - 1]);
        } else if (s[k].isWord("IN") && s[k + 1].type == Tok::Group &&
                   !(!s[k + 1].kids.empty() && s[k + 1].kids[0].isWord("SELECT"))) {
            size_t e = s[k - 1].isWord("NOT") && k >= 2 ? k - 2 : k - 1;
            if (colEndingAt(e, &ref) && numberColumn(ref)) {
                Seq& kids = s[k + 1].kids;
                for (size_t j = 0; j < kids.size(); ++j)
                    if (lone(kids[j]) && (j + 1 >= kids.size() || kids[j + 1].type == Tok::Comma) &&
                        (j == 0 || kids[j - 1].type == Tok::Comma))
                        wrap(kids[j]);
            }
        } else if (s[k].isWord("BETWEEN")) {
            size_t e = s[k - 1].isWord("NOT") && k >= 2 ? k - 2 : k - 1;
            if (colEndingAt(e, &ref) && numberColumn(ref) && k + 2 < n && s[k + 2].isWord("AND")) {
                if (lone(s[k + 1])) wrap(s[k + 1]);
                if (k + 3 < n && lone(s[k + 3]) && (k + 4 >= n || !tightOp(s[k + 4]))) wrap(s[k + 3]);
            }
        }
    }
}

void Translator::rewriteDateArithmetic(Seq& s) {
    // Oracle adds days to dates: date +/- n and date - date go through ora_arith, which decides by
    // the values. Only operands that may be dates trigger it, and only where no * or / binds tighter.
    auto mayBeDate = [&](const Seq& q, size_t a, size_t b) {
        for (size_t k = a; k <= b; ++k) {
            const Node& n = q[k];
            if (n.type == Tok::Raw &&
                (n.text.startsWith("ora_sysdate") || n.text.startsWith("ora_to_date") ||
                 n.text.startsWith("ora_trunc") || n.text.startsWith("ora_add_months") ||
                 n.text.startsWith("ora_last_day") || n.text.startsWith("ora_arith") ||
                 n.text.startsWith("ora_round")))
                return true;
            if (n.type == Tok::Ident && ctx_.columnType && (k + 1 > b || q[k + 1].type != Tok::Group) &&
                ctx_.columnType(n.upper()) == TypeHint::Date)
                return true;
        }
        return false;
    };
    auto tight = [](const Node& n) { return n.isOp("*") || n.isOp("/") || n.isOp("||"); };
    for (size_t k = 1; k + 1 < s.size(); ++k) {
        if (!(s[k].isOp("+") || s[k].isOp("-"))) continue;
        const Node& prev = s[k - 1];
        bool binary = prev.type == Tok::Ident || prev.type == Tok::QIdent || prev.type == Tok::Number ||
                      prev.type == Tok::String || prev.type == Tok::Group || prev.type == Tok::Raw ||
                      prev.type == Tok::Param;
        if (!binary || isKeyword(prev) ||
            (prev.type == Tok::Raw && (prev.text == "AND" || prev.text == "OR" || prev.text == "WHERE" ||
                                       prev.text == "ON" || prev.text == "," || prev.text == "SELECT")))
            continue;
        size_t ls = primaryStart(s, k - 1);
        size_t re = primaryEnd(s, k + 1);
        if ((ls > 0 && tight(s[ls - 1])) || (re + 1 < s.size() && tight(s[re + 1]))) continue;
        if (!mayBeDate(s, ls, k - 1) && !mayBeDate(s, k + 1, re)) continue;
        Node r = raw(QStringLiteral("ora_arith(%1, '%2', %3)")
                         .arg(render(Seq(s.begin() + ls, s.begin() + k)), s[k].text,
                              render(Seq(s.begin() + k + 1, s.begin() + re + 1))));
        s.erase(s.begin() + ls, s.begin() + re + 1);
        s.insert(s.begin() + ls, r);
        k = ls;
    }
}

void Translator::rewriteConcat(Seq& s) {
    for (size_t k = 0; k < s.size(); ++k) {
        if (!s[k].isOp("||")) continue;
        if (k == 0 || k + 1 >= s.size()) throw unsupported(s[k], QStringLiteral("missing operand of ||"));
        size_t start = primaryStart(s, k - 1);
        QStringList operands;
        operands << render(Seq(s.begin() + start, s.begin() + k));
        size_t e = k;
        while (e < s.size() && s[e].isOp("||")) {
            if (e + 1 >= s.size()) throw unsupported(s[e], QStringLiteral("missing operand of ||"));
            size_t end = primaryEnd(s, e + 1);
            operands << render(Seq(s.begin() + e + 1, s.begin() + end + 1));
            e = end + 1;
        }
        Node r = raw("ora_concat(" + operands.join(", ") + ")");
        s.erase(s.begin() + start, s.begin() + e);
        s.insert(s.begin() + start, r);
        k = start;
    }
}

void Translator::rewriteQuery(Seq& s, QList<TypeHint>* hints, QStringList* names) {
    if (!s.empty() && s[0].isWord("WITH")) throw unsupported(s[0], QStringLiteral("WITH is not supported"));
    // Split at set operators.
    std::vector<Seq> cores(1);
    std::vector<QString> ops;
    for (size_t i = 0; i < s.size(); ++i) {
        const Node& n = s[i];
        if (n.isWord("UNION") || n.isWord("MINUS") || n.isWord("INTERSECT")) {
            QString op = n.isWord("MINUS") ? "EXCEPT" : n.upper();
            if (i + 1 < s.size() && s[i + 1].isWord("ALL")) {
                op += " ALL";
                ++i;
            }
            ops.push_back(op);
            cores.emplace_back();
            continue;
        }
        cores.back().push_back(n);
    }
    Seq out;
    QList<TypeHint> merged;
    for (size_t c = 0; c < cores.size(); ++c) {
        if (cores[c].empty() || !cores[c][0].isWord("SELECT"))
            throw unsupported(cores[c].empty() ? s.back() : cores[c][0], QStringLiteral("expected SELECT"));
        QList<TypeHint> h;
        rewriteCore(cores[c], &h, c == 0 ? names : nullptr);
        // A column a branch leaves NULL takes its type from the other branches.
        if (c == 0)
            merged = h;
        else
            for (int k = 0; k < merged.size() && k < h.size(); ++k)
                if (merged[k] == TypeHint::Unknown) merged[k] = h[k];
        if (c) out.push_back(raw(ops[c - 1]));
        out.insert(out.end(), cores[c].begin(), cores[c].end());
    }
    if (hints) *hints = merged;
    s = std::move(out);
}

void Translator::rewriteTableRef(Seq& s, size_t& i, bool addAlias) {
    // s[i] starts a table reference; replaces it by the SQLite name and an alias.
    QString bare;
    Seq out(s.begin(), s.begin() + i);
    if (s[i].type == Tok::Ident && isSchemaName(s[i].upper()) && i + 2 < s.size() &&
        s[i + 1].type == Tok::Dot) {
        bare = s[i + 2].upper();
        out.push_back(raw(mapTableName(s[i].upper(), bare)));
        i += 3;
    } else if (s[i].type == Tok::Ident) {
        bare = s[i].upper();
        out.push_back(raw(bare));
        i += 1;
    } else {
        throw unsupported(s[i], QStringLiteral("expected a table name"));
    }
    bool hasAlias = false;
    if (i < s.size() && s[i].isWord("AS")) ++i;
    if (i < s.size() && ((s[i].type == Tok::Ident && !isKeyword(s[i])) || s[i].type == Tok::QIdent)) {
        out.push_back(raw("AS"));
        out.push_back(s[i]);
        ++i;
        hasAlias = true;
    }
    if (!hasAlias && addAlias) {
        out.push_back(raw("AS"));
        out.push_back(ident(bare));
    }
    size_t newPos = out.size();
    out.insert(out.end(), s.begin() + i, s.end());
    s = std::move(out);
    i = newPos;
}

Translator::FromItem Translator::rewriteFromItem(Seq& item) {
    FromItem f;
    if (item.empty()) throw Error(903, QStringLiteral("invalid table name"));
    if (item[0].type == Tok::Group) {
        Node g = item[0];
        if (g.kids.empty() || !g.kids[0].isWord("SELECT"))
            throw unsupported(g, QStringLiteral("expected a subquery"));
        QList<TypeHint> h;
        QStringList n;
        rewriteQuery(g.kids, &h, &n);
        for (int k = 0; k < n.size(); ++k)
            f.columns.append({n[k], k < h.size() ? h[k] : TypeHint::Unknown});
        Seq rest(item.begin() + 1, item.end());
        if (rest.size() >= 1 && rest[0].isWord("AS")) rest.erase(rest.begin());
        if (rest.size() > 1) throw unsupported(rest[1], QStringLiteral("unexpected text in FROM"));
        if (rest.size() == 1) {
            if (rest[0].type != Tok::Ident && rest[0].type != Tok::QIdent)
                throw unsupported(rest[0], QStringLiteral("unexpected text in FROM"));
            f.alias = rest[0].type == Tok::QIdent ? rest[0].text : rest[0].upper();
        }
        item = Seq{g};
        if (!f.alias.isEmpty()) {
            item.push_back(raw("AS"));
            item.push_back(rest[0]);
        }
        return f;
    }
    for (const Node& n : item)
        if (n.isWord("JOIN")) throw unsupported(n, QStringLiteral("ANSI joins are not supported"));
    size_t i = 0;
    rewriteTableRef(item, i, true);
    if (i < item.size()) throw unsupported(item[i], QStringLiteral("unexpected text in FROM"));
    f.table = item[0].text.toUpper();
    f.alias = item.size() >= 3 ? (item[2].type == Tok::QIdent ? item[2].text : item[2].upper()) : f.table;
    if (ctx_.tableColumns) f.columns = ctx_.tableColumns(f.table);
    return f;
}

static bool hasColumn(const QList<QPair<QString, TypeHint>>& cols, const QString& c) {
    for (const auto& p : cols)
        if (p.first.compare(c, Qt::CaseInsensitive) == 0) return true;
    return false;
}

int Translator::resolveAlias(const std::vector<FromItem>& items, const QString& alias,
                             const QString& column) const {
    int found = -1;
    for (size_t k = 0; k < items.size(); ++k)
        if (items[k].alias == alias) {
            if (found < 0 || (column.size() && hasColumn(items[k].columns, column) &&
                              !hasColumn(items[found].columns, column)))
                found = static_cast<int>(k);
        }
    return found;
}

TypeHint Translator::scopedType(const Seq& ref) const {
    // ref: column, or alias . column
    QString alias, column;
    if (ref.size() == 1 && (ref[0].type == Tok::Ident || ref[0].type == Tok::QIdent))
        column = ref[0].text;
    else if (ref.size() == 3 && ref[1].type == Tok::Dot && ref[0].type != Tok::Raw &&
             ref[2].type == Tok::Ident) {
        alias = ref[0].type == Tok::QIdent ? ref[0].text : ref[0].upper();
        column = ref[2].text;
    } else
        return TypeHint::Unknown;
    for (auto sc = scopes_.rbegin(); sc != scopes_.rend(); ++sc) {
        const std::vector<FromItem>& items = **sc;
        if (!alias.isEmpty()) {
            int k = resolveAlias(items, alias, column);
            if (k < 0) continue;
            for (const auto& p : items[k].columns)
                if (p.first.compare(column, Qt::CaseInsensitive) == 0) return p.second;
            return TypeHint::Unknown;
        }
        TypeHint found = TypeHint::Unknown;
        int hits = 0;
        for (const FromItem& it : items)
            for (const auto& p : it.columns)
                if (p.first.compare(column, Qt::CaseInsensitive) == 0) {
                    found = p.second;
                    ++hits;
                }
        if (hits == 1) return found;
        if (hits > 1) return TypeHint::Unknown;
    }
    return TypeHint::Unknown;
}

void Translator::rewriteCore(Seq& s, QList<TypeHint>* hints, QStringList* names) {
    // Clause boundaries at the top level.
    enum Clause { Select, From, Where, GroupBy, Having, OrderBy, ForUpdate, Count };
    std::vector<Seq> cl(Count);
    std::vector<const Node*> kw(Count, nullptr);
    int cur = Select;
    for (size_t i = 1; i < s.size(); ++i) {
        const Node& n = s[i];
        int c = -1;
        if (n.isWord("FROM"))
            c = From;
        else if (n.isWord("WHERE"))
            c = Where;
        else if (n.isWord("GROUP") && i + 1 < s.size() && s[i + 1].isWord("BY"))
            c = GroupBy;
        else if (n.isWord("HAVING"))
            c = Having;
        else if (n.isWord("ORDER") && i + 1 < s.size() && s[i + 1].isWord("BY"))
            c = OrderBy;
        else if (n.isWord("FOR") && i + 1 < s.size() && s[i + 1].isWord("UPDATE"))
            c = ForUpdate;
        if (c >= 0) {
            if (c <= cur) throw unsupported(n, QStringLiteral("unexpected %1").arg(n.text));
            cur = c;
            kw[c] = &n;
            if (c == GroupBy || c == OrderBy) ++i;
            continue;
        }
        cl[cur].push_back(n);
    }
    for (int c = From; c < ForUpdate; ++c)
        if (kw[c] && cl[c].empty())
            throw Error(936, QStringLiteral("missing expression after %1 at position %2")
                                 .arg(kw[c]->text.toUpper())
                                 .arg(kw[c]->pos + 1));

    // FROM items first: their columns type the expressions of the other clauses.
    std::vector<Seq> from = splitCommas(cl[From]);
    auto scope = std::make_shared<std::vector<FromItem>>();
    for (Seq& f : from)
        scope->push_back(rewriteFromItem(f));
    const std::vector<FromItem>& items = *scope;
    scopes_.push_back(scope);
    struct Pop {
        std::vector<std::shared_ptr<std::vector<FromItem>>>& v;
        ~Pop() { v.pop_back(); }
    } pop{scopes_};

    // Select list.
    Seq prefix;
    Seq& sel = cl[Select];
    size_t start = 0;
    if (!sel.empty() && (sel[0].isWord("DISTINCT") || sel[0].isWord("UNIQUE") || sel[0].isWord("ALL"))) {
        prefix.push_back(raw(sel[0].isWord("ALL") ? "ALL" : "DISTINCT"));
        start = 1;
    }
    std::vector<Seq> list = splitCommas(Seq(sel.begin() + start, sel.end()));
    if (list.empty()) throw Error(936, QStringLiteral("missing expression"));
    QList<TypeHint> hs;
    QStringList ns;
    for (Seq& it : list) {
        if (it.empty()) throw Error(936, QStringLiteral("missing expression"));
        const size_t m = it.size();
        if (it.back().isOp("*") && (m == 1 || (m >= 2 && it[m - 2].type == Tok::Dot))) {
            // The columns a star brings, typed from their source.
            QString a =
                m >= 3 ? (it[m - 3].type == Tok::QIdent ? it[m - 3].text : it[m - 3].upper()) : QString();
            if (m >= 4 && isSchemaName(it[0].upper())) {
                a = it[2].upper();
                it = Seq{ident(it[2].text), raw("."), raw("*")};
            }
            for (const FromItem& f : items)
                if (a.isEmpty() || f.alias == a)
                    for (const auto& p : f.columns) {
                        hs << p.second;
                        ns << p.first;
                    }
            continue;
        }
        QString alias;
        size_t exprEnd = m;
        if (m >= 2 && it[m - 1].type == Tok::QIdent && it[m - 2].type != Tok::Dot) {
            alias = it[m - 1].text;
            exprEnd = m - 1;
        } else if (m >= 2 && it[m - 1].type == Tok::Ident && !isKeyword(it[m - 1]) &&
                   it[m - 2].type != Tok::Dot && it[m - 2].type != Tok::Op) {
            alias = it[m - 1].upper();
            exprEnd = m - 1;
        }
        if (exprEnd < m && exprEnd >= 2 && it[exprEnd - 1].isWord("AS")) --exprEnd;
        Seq expr(it.begin(), it.begin() + exprEnd);
        if (expr.empty()) throw Error(936, QStringLiteral("missing expression"));
        if (alias.isEmpty()) {
            if (expr.size() == 1 && expr[0].type == Tok::Ident)
                alias = expr[0].upper();
            else if (expr.size() == 1 && expr[0].type == Tok::QIdent)
                alias = expr[0].text;
            else if (expr.size() >= 3 && expr.back().type == Tok::Ident &&
                     expr[expr.size() - 2].type == Tok::Dot &&
                     std::all_of(expr.begin(), expr.end(),
                                 [](const Node& n) { return n.type == Tok::Ident || n.type == Tok::Dot; }) &&
                     !expr.back().isWord("NEXTVAL") && !expr.back().isWord("CURRVAL") &&
                     !(ctx_.lookupFunction && ctx_.lookupFunction(compactText(expr), nullptr, nullptr)))
                alias = expr.back().upper();
            else
                alias = compactText(expr);
        }
        hs << hintOf(expr);
        ns << alias;
        rewriteExpr(expr);
        expr.push_back(raw("AS"));
        Node a;
        a.type = Tok::QIdent;
        a.text = alias;
        expr.push_back(a);
        it = std::move(expr);
    }
    if (hints) *hints = hs;
    if (names) *names = ns;

    // WHERE conjuncts: outer joins and ROWNUM limits come out of it.
    QString limit;
    std::vector<Seq> where;
    std::map<int, std::vector<Seq>> onConds; // by FROM item
    if (!cl[Where].empty()) {
        bool topOr =
            std::any_of(cl[Where].begin(), cl[Where].end(), [](const Node& n) { return n.isWord("OR"); });
        std::vector<Seq> conj(1);
        if (topOr)
            conj[0] = cl[Where];
        else {
            bool inBetween = false;
            for (const Node& n : cl[Where]) {
                if (n.isWord("BETWEEN")) inBetween = true;
                if (n.isWord("AND")) {
                    if (inBetween)
                        inBetween = false;
                    else {
                        conj.emplace_back();
                        continue;
                    }
                }
                conj.back().push_back(n);
            }
        }
        for (Seq& c : conj) {
            if (c.empty()) throw Error(936, QStringLiteral("missing expression"));
            if (c.size() == 3 && c[0].isWord("ROWNUM") && c[2].type == Tok::Number &&
                (c[1].isOp("<=") || c[1].isOp("<") || c[1].isOp("="))) {
                qint64 v = c[2].text.toLongLong();
                if (c[1].isOp("<")) v -= 1;
                if (c[1].isOp("=")) v = v == 1 ? 1 : 0;
                limit = QString::number(std::max<qint64>(0, v));
                continue;
            }
            int optional = -1;
            // Markers may sit inside function arguments too: nvl(hc.ativa (+), 1) = 1.
            std::function<Seq(const Seq&)> strip = [&](const Seq& q) {
                Seq clean;
                for (size_t k = 0; k < q.size(); ++k) {
                    if (isOuterMarker(q[k])) {
                        if (!(k >= 3 && q[k - 2].type == Tok::Dot && q[k - 3].type == Tok::Ident))
                            throw unsupported(q[k], QStringLiteral("(+) needs a qualified column"));
                        int idx = resolveAlias(items, q[k - 3].upper(), q[k - 1].text);
                        if (idx < 0)
                            throw Error(904,
                                        QStringLiteral("\"%1\": invalid identifier").arg(q[k - 3].upper()));
                        if (optional >= 0 && optional != idx)
                            throw Error(1468, QStringLiteral(
                                                  "a predicate may reference only one outer-joined table"));
                        optional = idx;
                        continue;
                    }
                    if (q[k].type == Tok::Group) {
                        Node g = q[k];
                        g.kids = strip(q[k].kids);
                        clean.push_back(std::move(g));
                    } else
                        clean.push_back(q[k]);
                }
                return clean;
            };
            Seq clean = strip(c);
            if (optional >= 0 && topOr)
                throw Error(1719,
                            QStringLiteral("outer join operator (+) not allowed in operand of OR or IN"));
            rewriteExpr(clean);
            if (optional >= 0)
                onConds[optional].push_back(clean);
            else
                where.push_back(clean);
        }
    }

    // FROM: the plain items first, then each outer-joined item once the items its conditions
    // reference are in place.
    Seq fromOut;
    std::vector<bool> placed(from.size(), false);
    bool firstItem = true;
    for (size_t k = 0; k < from.size(); ++k) {
        if (onConds.count(static_cast<int>(k))) continue;
        if (!firstItem) fromOut.push_back(raw(","));
        fromOut.insert(fromOut.end(), from[k].begin(), from[k].end());
        placed[k] = true;
        firstItem = false;
    }
    auto refs = [&](const Seq& c, int self) {
        std::set<int> r;
        std::function<void(const Seq&)> walk = [&](const Seq& q) {
            for (size_t k = 0; k < q.size(); ++k) {
                if (q[k].type == Tok::Group)
                    walk(q[k].kids);
                else if ((q[k].type == Tok::Ident || q[k].type == Tok::QIdent) && k + 2 < q.size() &&
                         q[k + 1].type == Tok::Dot && (k == 0 || q[k - 1].type != Tok::Dot)) {
                    QString a = q[k].type == Tok::QIdent ? q[k].text : q[k].upper();
                    int idx = resolveAlias(items, a, q[k + 2].text);
                    if (idx >= 0 && idx != self) r.insert(idx);
                }
            }
        };
        walk(c);
        return r;
    };
    for (bool progress = true; progress;) {
        progress = false;
        for (size_t k = 0; k < from.size(); ++k) {
            if (placed[k]) continue;
            const auto& conds = onConds[static_cast<int>(k)];
            bool ready = true;
            for (const Seq& c : conds)
                for (int a : refs(c, static_cast<int>(k)))
                    if (!placed[a]) ready = false;
            if (!ready) continue;
            if (firstItem)
                throw Error(1417, QStringLiteral("a table may be outer joined to at most one other table"));
            fromOut.push_back(raw("LEFT JOIN"));
            fromOut.insert(fromOut.end(), from[k].begin(), from[k].end());
            fromOut.push_back(raw("ON"));
            for (size_t j = 0; j < conds.size(); ++j) {
                if (j) fromOut.push_back(raw("AND"));
                fromOut.push_back(group(conds[j]));
            }
            placed[k] = true;
            progress = true;
        }
    }
    if (std::find(placed.begin(), placed.end(), false) != placed.end())
        throw Error(1416, QStringLiteral("two tables cannot be outer-joined to each other"));

    Seq out;
    out.push_back(raw("SELECT"));
    out.insert(out.end(), prefix.begin(), prefix.end());
    Seq listOut = joinCommas(list);
    out.insert(out.end(), listOut.begin(), listOut.end());
    if (!fromOut.empty()) {
        out.push_back(raw("FROM"));
        out.insert(out.end(), fromOut.begin(), fromOut.end());
    }
    if (!where.empty()) {
        out.push_back(raw("WHERE"));
        for (size_t k = 0; k < where.size(); ++k) {
            if (k) out.push_back(raw("AND"));
            if (where.size() > 1)
                out.push_back(group(where[k]));
            else
                out.insert(out.end(), where[k].begin(), where[k].end());
        }
    }
    auto clause = [&](int c, const char* kwText) {
        if (cl[c].empty()) return;
        rewriteExpr(cl[c]);
        out.push_back(raw(kwText));
        out.insert(out.end(), cl[c].begin(), cl[c].end());
    };
    clause(GroupBy, "GROUP BY");
    clause(Having, "HAVING");
    if (!cl[OrderBy].empty()) {
        // Oracle sorts NULLs last going up and first going down.
        std::vector<Seq> keys = splitCommas(cl[OrderBy]);
        for (Seq& k : keys) {
            rewriteExpr(k);
            bool explicitNulls =
                std::any_of(k.begin(), k.end(), [](const Node& n) { return n.isWord("NULLS"); });
            if (!explicitNulls)
                k.push_back(raw(!k.empty() && k.back().isWord("DESC") ? "NULLS FIRST" : "NULLS LAST"));
        }
        out.push_back(raw("ORDER BY"));
        Seq ks = joinCommas(keys);
        out.insert(out.end(), ks.begin(), ks.end());
    }
    if (!limit.isEmpty()) out.push_back(raw("LIMIT " + limit));
    s = std::move(out);
}

TypeHint Translator::hintOf(const Seq& e) {
    if (e.empty()) return TypeHint::Unknown;
    for (const Node& n : e)
        if (n.isOp("||")) return TypeHint::Text;
    auto colType = [&](const QString& c) { return ctx_.columnType ? ctx_.columnType(c) : TypeHint::Unknown; };
    if (e.size() == 1) {
        const Node& n = e[0];
        switch (n.type) {
        case Tok::String:
            return TypeHint::Text;
        case Tok::Number:
            return TypeHint::Number;
        case Tok::Group:
            return n.kids.empty() || n.kids[0].isWord("SELECT") ? TypeHint::Unknown : hintOf(n.kids);
        case Tok::Ident: {
            QString u = n.upper();
            if (u == "SYSDATE") return TypeHint::Date;
            if (u == "USER") return TypeHint::Text;
            if (u == "ROWNUM") return TypeHint::Number;
            TypeHint t = scopedType(e);
            return t != TypeHint::Unknown ? t : colType(u);
        }
        case Tok::QIdent: {
            TypeHint t = scopedType(e);
            return t != TypeHint::Unknown ? t : colType(n.text);
        }
        default:
            return TypeHint::Unknown;
        }
    }
    // Qualified name: column, sequence or function.
    size_t k = 0;
    QStringList parts;
    while (k < e.size() && e[k].type == Tok::Ident) {
        parts << e[k].upper();
        if (k + 1 < e.size() && e[k + 1].type == Tok::Dot)
            k += 2;
        else {
            ++k;
            break;
        }
    }
    if (!parts.isEmpty() && (parts.last() == "NEXTVAL" || parts.last() == "CURRVAL")) return TypeHint::Number;
    if (parts.size() >= 2 && k == e.size()) {
        TypeHint th = TypeHint::Unknown;
        if (ctx_.lookupFunction && ctx_.lookupFunction(parts.join('.'), nullptr, &th)) return th;
        TypeHint t = scopedType(e);
        return t != TypeHint::Unknown ? t : colType(parts.last());
    }
    if (!parts.isEmpty() && k < e.size() && e[k].type == Tok::Group &&
        (k + 1 == e.size() || (k + 2 < e.size() + 1 && e[k + 1].isWord("OVER")))) {
        const QString f = parts.join('.');
        TypeHint th = TypeHint::Unknown;
        if (parts.size() > 1 || !functionMap().contains(f)) {
            if (ctx_.lookupFunction && ctx_.lookupFunction(f, nullptr, &th)) return th;
        }
        TypeHint fixed = fixedFunctionType(f);
        if (fixed != TypeHint::Unknown) return fixed;
        std::vector<Seq> args = splitCommas(e[k].kids);
        if (args.empty()) return TypeHint::Unknown;
        if (f == "DECODE") {
            for (size_t a = 2; a < args.size(); a += 2) {
                TypeHint h = hintOf(args[a]);
                if (h != TypeHint::Unknown && !(args[a].size() == 1 && args[a][0].isWord("NULL"))) return h;
            }
            if (args.size() % 2 == 0) return hintOf(args.back());
            return TypeHint::Unknown;
        }
        if (f == "NVL2" && args.size() >= 2) return hintOf(args[1]);
        if (f == "TRUNC" || f == "ROUND" || f == "NVL" || f == "MAX" || f == "MIN" || f == "COALESCE" ||
            f == "GREATEST" || f == "LEAST") {
            TypeHint h = hintOf(args[0]);
            if (h == TypeHint::Unknown && (f == "ROUND")) return TypeHint::Number;
            return h;
        }
        return TypeHint::Unknown;
    }
    if (e[0].isWord("CASE")) {
        for (size_t j = 0; j < e.size(); ++j)
            if (e[j].isWord("THEN")) {
                Seq r;
                for (size_t q = j + 1;
                     q < e.size() && !e[q].isWord("WHEN") && !e[q].isWord("ELSE") && !e[q].isWord("END"); ++q)
                    r.push_back(e[q]);
                return hintOf(r);
            }
    }
    // Arithmetic: a date plus or minus days is a date, two dates subtract to days.
    std::vector<Seq> terms(1);
    bool additive = false, arith = false;
    for (size_t k = 0; k < e.size(); ++k) {
        const Node& n = e[k];
        if ((n.isOp("+") || n.isOp("-")) && k > 0) {
            additive = arith = true;
            terms.emplace_back();
            continue;
        }
        if (n.isOp("*") || n.isOp("/")) arith = true;
        terms.back().push_back(n);
    }
    if (!arith) return TypeHint::Unknown;
    if (additive) {
        int dates = 0;
        for (const Seq& t : terms)
            if (!t.empty() && hintOf(t) == TypeHint::Date) ++dates;
        if (dates == 1) return TypeHint::Date;
    }
    return TypeHint::Number;
}

// A text assigned to a DATE column is read with the session's date format, as Oracle converts it.
static Node implicitDate(const Seq& value) {
    return raw("ora_to_date_implicit(" + render(value) + ")");
}

// A bound value or a text literal assigned to a NUMBER column must read as a number: Oracle refuses
// "12abc" where SQLite would store the text.
static void convertForColumn(Seq& value, TypeHint column) {
    if (column == TypeHint::Date)
        value = Seq{implicitDate(value)};
    else if (column == TypeHint::Number && value.size() == 1 &&
             (value[0].type == Tok::String || (value[0].type == Tok::Raw && value[0].text.startsWith('?'))))
        value = Seq{raw("ora_to_number_implicit(" + render(value) + ")")};
}

void Translator::rewriteInsert(Seq& s) {
    if (s.size() < 4 || !s[1].isWord("INTO")) throw unsupported(s[0], QStringLiteral("expected INSERT INTO"));
    size_t i = 2;
    rewriteTableRef(s, i, false);
    const QString table = s[2].text;
    // Drop a table alias: SQLite takes none on INSERT.
    if (i >= 2 && s[i - 2].type == Tok::Raw && s[i - 2].text == "AS") {
        s.erase(s.begin() + i - 2, s.begin() + i);
        i -= 2;
    }
    QList<QPair<QString, TypeHint>> all =
        ctx_.tableColumns ? ctx_.tableColumns(table) : QList<QPair<QString, TypeHint>>();
    QList<TypeHint> targetTypes;
    if (i < s.size() && s[i].type == Tok::Group && !(s[i].kids.size() && s[i].kids[0].isWord("SELECT"))) {
        for (const Seq& c : splitCommas(s[i].kids)) {
            TypeHint h = TypeHint::Unknown;
            if (c.size() == 1)
                for (const auto& col : all)
                    if (col.first.compare(c[0].text, Qt::CaseInsensitive) == 0) h = col.second;
            targetTypes << h;
        }
        ++i;
    } else {
        for (const auto& col : all)
            targetTypes << col.second;
    }
    Seq rest(s.begin() + i, s.end());
    if (!rest.empty() && rest[0].isWord("VALUES") && rest.size() == 2 && rest[1].type == Tok::Group) {
        std::vector<Seq> vals = splitCommas(rest[1].kids);
        for (size_t k = 0; k < vals.size(); ++k) {
            rewriteExpr(vals[k]);
            if (k < static_cast<size_t>(targetTypes.size())) convertForColumn(vals[k], targetTypes[k]);
        }
        rest[1].kids = joinCommas(vals);
    } else if (!rest.empty() && rest[0].isWord("SELECT")) {
        rewriteQuery(rest, nullptr);
    } else {
        throw unsupported(i < s.size() ? s[i] : s.back(), QStringLiteral("missing VALUES keyword"));
    }
    s.erase(s.begin() + i, s.end());
    s.insert(s.end(), rest.begin(), rest.end());
}

// The single table of an UPDATE or DELETE types what its conditions compare.
static std::shared_ptr<std::vector<Translator::FromItem>> singleTableScope(const Seq& s, size_t at,
                                                                           const TranslatorContext& ctx) {
    auto sc = std::make_shared<std::vector<Translator::FromItem>>();
    Translator::FromItem f;
    f.table = s[at].text.toUpper();
    f.alias =
        at + 2 < s.size() ? (s[at + 2].type == Tok::QIdent ? s[at + 2].text : s[at + 2].upper()) : f.table;
    if (ctx.tableColumns) f.columns = ctx.tableColumns(f.table);
    sc->push_back(f);
    return sc;
}

void Translator::rewriteUpdate(Seq& s) {
    size_t i = 1;
    rewriteTableRef(s, i, true);
    scopes_.push_back(singleTableScope(s, 1, ctx_));
    struct Pop {
        std::vector<std::shared_ptr<std::vector<FromItem>>>& v;
        ~Pop() { v.pop_back(); }
    } pop{scopes_};
    if (i >= s.size() || !s[i].isWord("SET"))
        throw unsupported(i < s.size() ? s[i] : s.back(), QStringLiteral("missing SET keyword"));
    size_t w = i + 1;
    while (w < s.size() && !s[w].isWord("WHERE"))
        ++w;
    QList<QPair<QString, TypeHint>> all =
        ctx_.tableColumns ? ctx_.tableColumns(s[1].text) : QList<QPair<QString, TypeHint>>();
    std::vector<Seq> sets = splitCommas(Seq(s.begin() + i + 1, s.begin() + w));
    for (Seq& a : sets) {
        if (a.size() >= 3 && a[1].type == Tok::Dot) a.erase(a.begin(), a.begin() + 2); // alias.col = ...
        if (a.size() < 3 || !a[1].isOp("="))
            throw unsupported(a.empty() ? s[i] : a[0], QStringLiteral("invalid SET item"));
        Seq rhs(a.begin() + 2, a.end());
        rewriteExpr(rhs);
        for (const auto& col : all)
            if (col.first.compare(a[0].text, Qt::CaseInsensitive) == 0) convertForColumn(rhs, col.second);
        a.erase(a.begin() + 2, a.end());
        a.insert(a.end(), rhs.begin(), rhs.end());
    }
    Seq where(s.begin() + w, s.end());
    rewriteExpr(where);
    Seq out(s.begin(), s.begin() + i + 1);
    Seq list = joinCommas(sets);
    out.insert(out.end(), list.begin(), list.end());
    out.insert(out.end(), where.begin(), where.end());
    s = std::move(out);
}

void Translator::rewriteDelete(Seq& s) {
    size_t i = 1;
    if (i < s.size() && s[i].isWord("FROM"))
        ++i;
    else
        s.insert(s.begin() + i++, raw("FROM"));
    if (i >= s.size()) throw unsupported(s.back(), QStringLiteral("missing table name"));
    const size_t tableAt = i;
    rewriteTableRef(s, i, true);
    scopes_.push_back(singleTableScope(s, tableAt, ctx_));
    struct Pop {
        std::vector<std::shared_ptr<std::vector<FromItem>>>& v;
        ~Pop() { v.pop_back(); }
    } pop{scopes_};
    Seq rest(s.begin() + i, s.end());
    rewriteExpr(rest);
    s.erase(s.begin() + i, s.end());
    s.insert(s.end(), rest.begin(), rest.end());
}

} // namespace vorta::server
