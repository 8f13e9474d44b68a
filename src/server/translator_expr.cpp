// Expressions of the dialect: schema-qualified names and function calls, sequences, DECODE and
// NVL2, '' as NULL, parameters by position, ||, date arithmetic and text compared with numbers.
#include "translator_util.h"

#include <QRegularExpression>

namespace vorta::server {

using namespace detail;

namespace {

// Stamps a type on a node that is now finished text. The later passes cannot look inside raw text,
// so operandKind and the date pass rely on this stamp to know what a rewritten call yields.
Node typed(Node n, TypeHint t) {
    n.valueType = t;
    return n;
}

// TRUNC and ROUND keep the type of what they round; when the text does not tell, the value may be a
// date and date arithmetic must decide at run time.
TypeHint roundedType(TypeHint arg) {
    // Answering Date for an unknown argument makes mayBeDate accept the node, so TRUNC(x) + 1 with
    // an untyped x goes through ora_arith instead of a plain addition.
    return arg == TypeHint::Unknown ? TypeHint::Date : arg;
}

} // namespace

// VORTA.X, VORTA_FIN.SEQ.NEXTVAL, VORTA.PKG.FUNCAO(...): schema-qualified names starting at s[i]. On
// return i is the last node used.
bool Translator::rewriteQualifiedName(const Seq& s, size_t& i, Seq& out) {
    const size_t n = s.size();
    const QString u = s[i].upper();
    const bool afterDot = i > 0 && s[i - 1].type == Tok::Dot;
    // Returning false leaves i and out untouched, so the caller can go on to try its other
    // readings of the same identifier. A name after a dot is refused because it is the tail of a
    // name already started.
    if (afterDot || !isSchemaName(u) || i + 2 >= n || s[i + 1].type != Tok::Dot ||
        (s[i + 2].type != Tok::Ident && s[i + 2].type != Tok::QIdent))
        return false;
    QStringList parts = {u, s[i + 2].upper()};
    size_t j = i + 3;
    // A third part is taken when present, as in schema.package.function, schema.sequence.NEXTVAL
    // or schema.table.column. From here on j is the index just past the last node consumed.
    if (j + 1 < n && s[j].type == Tok::Dot && s[j + 1].type == Tok::Ident) {
        parts << s[j + 1].upper();
        j += 2;
    }
    QString fn;
    TypeHint th = TypeHint::Unknown;
    // Sequences are tried before the function lookup: VORTA_FIN.SEQ.NEXTVAL becomes
    // ora_nextval('VORTA_FIN.SEQ'). NEXTVAL alone raises the flag, since CURRVAL only reads.
    if (parts.size() == 3 && (parts[2] == "NEXTVAL" || parts[2] == "CURRVAL")) {
        if (parts[2] == "NEXTVAL") usesNextval_ = true;
        out.push_back(
            typed(raw(QStringLiteral("ora_%1('%2.%3')").arg(parts[2].toLower(), parts[0], parts[1])),
                  TypeHint::Number));
    } else if (ctx_.lookupFunction && ctx_.lookupFunction(parts.join('.'), &fn, &th)) {
        // The arguments are copied into a new group and rewritten there, because s is const and
        // the caller will skip the original group. The result type sits on the name node, where
        // operandKind looks for it when it meets a name followed by a group.
        if (j < n && s[j].type == Tok::Group) {
            Node g = group(s[j].kids);
            rewriteSeq(g.kids);
            out.push_back(typed(raw(fn), th));
            out.push_back(std::move(g));
            ++j;
        } else {
            // Oracle lets a function without arguments be called without parentheses, so they are
            // added here; otherwise the engine would read the name as a column.
            out.push_back(typed(raw(fn + "()"), th));
        }
    } else if (j < n && s[j].type == Tok::Group) {
        // A qualified call that the lookup does not know stops here as ORA-00904, so it cannot
        // reach a function of the engine itself.
        throw Error(904, QStringLiteral("\"%1\": invalid identifier").arg(parts.join('.')));
    } else if (parts.size() == 3) {
        // The schema is dropped from a column reference: VORTA.T.C becomes T.C. This depends on
        // the FROM clause making the table known by its bare name T.
        out.push_back(ident(parts[1]));
        out.push_back(raw("."));
        out.push_back(ident(parts[2]));
    } else {
        out.push_back(tableNode(parts[0], parts[1]));
    }
    // The caller's for loop adds one more, so i must stop on the last node consumed; j itself
    // would make the loop skip a node.
    i = j - 1;
    return true;
}

// The values one expression chooses between (DECODE's results, NVL's arguments) take the type of the
// first as Oracle converts them; PostgreSQL would refuse the mix. Rewrites them.
void Translator::rewriteAlternatives(std::vector<Seq>& args, const std::vector<size_t>& results) {
    // The types are read before rewriteSeq runs, while the arguments are still in the Oracle
    // dialect. For SQLite no types are collected, target stays Unknown and the method does nothing
    // beyond rewriting the arguments.
    std::vector<TypeHint> hints(args.size(), TypeHint::Unknown);
    TypeHint target = TypeHint::Unknown;
    if (ctx_.target == Target::Postgres)
        for (size_t k : results) {
            hints[k] = hintOf(args[k]);
            // The first result with a known type other than Blob decides for all of them; untyped
            // ones before it do not count.
            if (target == TypeHint::Unknown && hints[k] != TypeHint::Blob) target = hints[k];
        }
    // Every argument is rewritten, including those not listed in results, such as DECODE's search
    // values. Callers must therefore not rewrite them again.
    for (Seq& a : args)
        rewriteSeq(a);
    if (target == TypeHint::Unknown) return;
    static const QHash<TypeHint, QString> conversion = {{TypeHint::Text, "ora_txt"},
                                                        {TypeHint::Number, "ora_to_number_implicit"},
                                                        {TypeHint::Date, "ora_to_date_implicit"}};
    // A bound value takes the type of its first use, which may be a function's text argument.
    auto bound = [&](const Seq& a) {
        return a.size() == 1 && a[0].type == Tok::Raw && a[0].text.startsWith(paramMark());
    };
    // In NVL(n, '0') with a NUMBER n, the second argument becomes ora_to_number_implicit('0'). An
    // untyped expression is left as it is, but an untyped bound value is converted, because
    // nothing else in the statement fixes its type.
    for (size_t k : results)
        if (hints[k] != target && (hints[k] != TypeHint::Unknown || bound(args[k])))
            args[k] = Seq{typed(raw(conversion.value(target) + '(' + render(args[k]) + ')'), target)};
}

// name(args): DECODE and NVL2 become CASE, the Oracle functions our registered ones.
void Translator::rewriteCall(const Node& name, const Seq& kids, Seq& out) {
    const QString u = name.upper();
    if (u == "DECODE") {
        std::vector<Seq> args = splitCommas(kids);
        if (args.size() < 3) throw Error(938, QStringLiteral("not enough arguments for function"));
        // The type is worked out from the untouched call, before rewriteAlternatives changes the
        // arguments.
        const TypeHint t = hintOf(Seq{name, group(kids)});
        std::vector<size_t> results;
        // The results sit at 2, 4, 6 and so on, and an even argument count means the last one is
        // the default. DECODE(x, 1, 'a', 2, 'b', 'c') has six arguments, so results holds 2 and 4
        // from the loop and then 5.
        for (size_t k = 2; k < args.size(); k += 2)
            results.push_back(k);
        if (args.size() % 2 == 0) results.push_back(args.size() - 1);
        rewriteAlternatives(args, results);
        QString e = render(args[0]);
        QString txt = "CASE";
        size_t k = 1;
        // A plain = in the WHEN would lose Oracle's rule that DECODE counts two NULLs as equal.
        // The parentheses keep each rendered argument whole whatever operators it contains.
        for (; k + 1 < args.size(); k += 2)
            txt += QStringLiteral(" WHEN ora_deq((%1),(%2)) THEN (%3)")
                       .arg(e, render(args[k]), render(args[k + 1]));
        // The loop consumes search and result in pairs, so an argument left over is the default.
        // Without one the CASE has no ELSE and yields NULL, as DECODE does when nothing matches.
        if (k < args.size()) txt += QStringLiteral(" ELSE (%1)").arg(render(args[k]));
        txt += " END";
        out.push_back(typed(raw(txt), t));
        return;
    }
    if (u == "NVL2") {
        std::vector<Seq> args = splitCommas(kids);
        if (args.size() != 3) throw Error(909, QStringLiteral("invalid number of arguments"));
        const TypeHint t = hintOf(Seq{name, group(kids)});
        // Only the two results must agree on a type; the tested argument is rewritten but keeps
        // its own, since it is merely checked for NULL.
        rewriteAlternatives(args, {1, 2});
        out.push_back(typed(raw(QStringLiteral("CASE WHEN (%1) IS NOT NULL THEN (%2) ELSE (%3) END")
                                    .arg(render(args[0]), render(args[1]), render(args[2]))),
                            t));
        return;
    }
    QString fn;
    TypeHint th = TypeHint::Unknown;
    // A bare name is resolved in a fixed order: the dialect's function map, then the registered
    // functions, then the short pass-through list. A name found in none of them is refused as
    // ORA-00904.
    if (functionMap().contains(u)) {
        fn = functionMap().value(u);
        th = hintOf(Seq{name, group(kids)});
        if (u == "TRUNC" || u == "ROUND") {
            std::vector<Seq> args = splitCommas(kids);
            // This replaces the general hint: TRUNC of a date is a date and TRUNC of a number a
            // number, so the first argument decides.
            th = roundedType(args.empty() ? TypeHint::Unknown : hintOf(args[0]));
        }
        // PostgreSQL's own greatest and least are called here. They need arguments of one type,
        // which the rewriteAlternatives call below provides.
        if (ctx_.target == Target::Postgres && (u == "GREATEST" || u == "LEAST")) fn = u.toLower();
    } else if (!(ctx_.lookupFunction && ctx_.lookupFunction(u, &fn, &th))) {
        // Every engine has functions of its own (set_config, pg_read_file, sqlite_version): only the
        // aggregates and window functions of the dialect pass through, on both backends alike.
        static const QSet<QString> passThrough = {"COUNT",  "SUM",        "MIN",  "MAX",       "AVG",
                                                  "NULLIF", "ROW_NUMBER", "RANK", "DENSE_RANK"};
        if (!passThrough.contains(u)) throw Error(904, QStringLiteral("\"%1\": invalid identifier").arg(u));
        fn = u;
        th = hintOf(Seq{name, group(kids)});
    }
    Node g = group(kids);
    // In these functions any argument may become the answer, so all of them are passed as results.
    // rewriteAlternatives also rewrites them, which is why the other branch alone calls
    // rewriteSeq.
    if (ctx_.target == Target::Postgres &&
        (u == "NVL" || u == "COALESCE" || u == "GREATEST" || u == "LEAST")) {
        std::vector<Seq> args = splitCommas(kids);
        std::vector<size_t> all(args.size());
        for (size_t k = 0; k < all.size(); ++k)
            all[k] = k;
        rewriteAlternatives(args, all);
        g = group(joinCommas(args));
    } else {
        rewriteSeq(g.kids);
    }
    out.push_back(typed(raw(fn), th));
    out.push_back(std::move(g));
}

// Looks through the enclosing queries as well as the current one, since a subquery may refer to an
// outer table. If any table in scope declares a ROWID column, the name is treated as an ordinary
// column; with no scope the answer is false.
bool Translator::rowidIsAColumn() const {
    for (const auto& sc : scopes_)
        for (const FromItem& f : *sc)
            for (const auto& c : f.columns)
                if (c.first.compare(QLatin1String("ROWID"), Qt::CaseInsensitive) == 0) return true;
    return false;
}

// Builds the result in out while reading neighbours from s, so looking ahead or back sees the
// original tokens and not the text already produced. The passes that need whole operands run over
// out at the end.
void Translator::rewriteExpr(Seq& s) {
    Seq out;
    out.reserve(s.size());
    const size_t n = s.size();
    for (size_t i = 0; i < n; ++i) {
        Node& nd = s[i];
        auto next = [&](size_t k) -> const Node* { return i + k < n ? &s[i + k] : nullptr; };
        // Must come before the switch, which would copy the alias, dot and column one by one. The
        // whole reference is wrapped at once, and i moves to its last node.
        if (const size_t len = sharedReadAt(s, i)) {
            out.push_back(
                typed(raw("vorta_blob_read(" + render(Seq(s.begin() + i, s.begin() + i + len)) + ")"),
                      TypeHint::Blob));
            i += len - 1;
            continue;
        }
        switch (nd.type) {
        case Tok::Group: {
            // Outer-join markers in join conditions are taken away by stripOuterMarkers; one that
            // gets as far as an ordinary expression is in a place where it cannot describe a join.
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
            out.push_back(nd.text.isEmpty() ? raw("NULL") : typed(nd, TypeHint::Text));
            break;
        case Tok::Number:
            out.push_back(typed(nd, TypeHint::Number));
            break;
        case Tok::Param: {
            QString u = nd.text.toUpper();
            // Names are compared in capitals and a repeated one keeps its first number: :a, :b, :A
            // become ?1, ?2, ?1 on SQLite, with params_ holding A and B. The order of params_ is
            // therefore the order in which values must be bound.
            int k = params_.indexOf(u);
            if (k < 0) {
                params_.append(u);
                k = params_.size() - 1;
            }
            out.push_back(
                raw((ctx_.target == Target::Postgres ? QStringLiteral("$%1") : QStringLiteral("?%1"))
                        .arg(k + 1)));
            break;
        }
        case Tok::Ident: {
            const QString u = nd.upper();
            const bool afterDot = i > 0 && s[i - 1].type == Tok::Dot;
            if (rewriteQualifiedName(s, i, out)) break;
            // A sequence named without its schema: SEQ.NEXTVAL becomes ora_nextval('SEQ'). It has
            // to be caught before the dotted-name case below, which would copy it as a column
            // reference.
            if (!afterDot && next(1) && next(1)->type == Tok::Dot && next(2) &&
                (next(2)->isWord("NEXTVAL") || next(2)->isWord("CURRVAL"))) {
                if (next(2)->isWord("NEXTVAL")) usesNextval_ = true;
                out.push_back(typed(raw(QStringLiteral("ora_%1('%2')").arg(next(2)->upper().toLower(), u)),
                                    TypeHint::Number));
                i += 2;
                break;
            }
            // Stands before the test for dotted names so that t.ROWID is covered too: t and the
            // dot were already copied, and the column part becomes ctid::text.
            if (u == "ROWID" && ctx_.target == Target::Postgres && !rowidIsAColumn()) {
                // The row's address where the table has no row id of its own, as a text.
                out.push_back(typed(raw(QStringLiteral("ctid::text")), TypeHint::Text));
                break;
            }
            // A call through a qualified name that is not one of the routines (pg_catalog.set_config,
            // alias.f): the routines were taken whole by rewriteQualifiedName.
            if (afterDot && next(1) && next(1)->type == Tok::Group && !isOuterMarker(*next(1)))
                throw Error(904, QStringLiteral("\"%1\": invalid identifier").arg(u));
            // Parts of a dotted name are copied unchanged, so a column called t.USER is not
            // mistaken for the USER function below.
            if (afterDot || (next(1) && next(1)->type == Tok::Dot)) {
                out.push_back(nd);
                break;
            }
            // The keyword test keeps IN (...) or AND (...) from being read as a call; their group
            // is handled by the next turn of the loop. For a real call rewriteCall has already
            // dealt with the arguments, so the group is skipped.
            if (next(1) && next(1)->type == Tok::Group && !isKeyword(nd)) {
                rewriteCall(nd, next(1)->kids, out);
                ++i;
                break;
            }
            if (u == "SYSDATE")
                out.push_back(typed(raw("ora_sysdate()"), TypeHint::Date));
            else if (u == "USER" || u == "UID")
                out.push_back(u == "USER" ? typed(raw("ora_user()"), TypeHint::Text)
                                          : typed(raw("0"), TypeHint::Number));
            else if (u == "ROWNUM")
                out.push_back(typed(raw("ROW_NUMBER() OVER ()"), TypeHint::Number));
            else if (u == "MINUS")
                out.push_back(raw("EXCEPT"));
            else
                out.push_back(nd);
            break;
        }
        case Tok::QIdent:
            // A quoted name called as a function is the function of that exact name: "UPPER" is
            // UPPER, "upper" or "QUERY_TO_XML" no function of the dialect.
            if (i + 1 < n && s[i + 1].type == Tok::Group && !isOuterMarker(s[i + 1])) {
                const bool afterDot = i > 0 && s[i - 1].type == Tok::Dot;
                static const QRegularExpression plain(QStringLiteral("^[A-Z][A-Z0-9_$#]*$"));
                if (afterDot || !plain.match(nd.text).hasMatch())
                    throw Error(904, QStringLiteral("\"%1\": invalid identifier").arg(nd.text));
                rewriteCall(ident(nd.text), s[i + 1].kids, out);
                ++i;
                break;
            }
            out.push_back(nd);
            break;
        default:
            out.push_back(nd);
        }
    }
    // The order matters for the comparisons. Date arithmetic is folded first so that operandKind
    // does not take it for a number, and convertComparedValues marks what it wraps as Number,
    // which keeps convertComparedExpressions from wrapping the same value twice.
    rewriteConcat(out);
    rewriteDateArithmetic(out);
    convertComparedValues(out);
    convertComparedExpressions(out);
    s = std::move(out);
}

void Translator::convertComparedValues(Seq& s) {
    // A text compared with a NUMBER column is read as a number, and refused when it is not one
    // (Oracle's ORA-01722), instead of SQLite's ordering of every number before every text.
    if (scopes_.empty()) return;
    // The count stays valid for the whole method because values are replaced in place, one node
    // for one node.
    const size_t n = s.size();
    auto lone = [this](const Node& x) {
        return x.type == Tok::String || (x.type == Tok::Raw && x.text.startsWith(paramMark()));
    };
    auto isCmp = [](const Node& x) {
        return x.isOp("=") || x.isOp("<>") || x.isOp("!=") || x.isOp("<") || x.isOp(">") || x.isOp("<=") ||
               x.isOp(">=");
    };
    // A literal next to another operator is only part of an operand, as in n = '1' + 2, and must
    // not be converted alone.
    auto tightOp = [&](const Node& x) { return x.type == Tok::Op && !isCmp(x); };
    // Reads a column reference backwards from its last node and accepts c or t.c. Keywords and
    // names of three parts are refused.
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
        // A following group means a function call and a following dot a longer name, so neither is
        // taken for a column.
        if (b + 1 < n && (s[b + 1].type == Tok::Dot || s[b + 1].type == Tok::Group)) return false;
        *ref = Seq{s[b]};
        return true;
    };
    auto wrap = [](Node& x) {
        x = typed(raw("ora_to_number_implicit(" + render(x) + ")"), TypeHint::Number);
    };
    auto numberColumn = [&](const Seq& ref) { return scopedType(ref) == TypeHint::Number; };
    for (size_t k = 1; k + 1 < n; ++k) {
        Seq ref;
        // The value may stand on either side: with a NUMBER column n, both n = '10' and '10' = n
        // have the literal wrapped in ora_to_number_implicit.
        if (isCmp(s[k])) {
            if (lone(s[k + 1]) && (k + 2 >= n || !tightOp(s[k + 2])) && colEndingAt(k - 1, &ref) &&
                numberColumn(ref))
                wrap(s[k + 1]);
            else if (lone(s[k - 1]) && (k < 2 || !tightOp(s[k - 2])) && colStartingAt(k + 1, &ref) &&
                     numberColumn(ref))
                wrap(s[k - 1]);
        } else if (s[k].isWord("IN") && s[k + 1].type == Tok::Group &&
                   !(!s[k + 1].kids.empty() && s[k + 1].kids[0].isWord("SELECT"))) {
            // In n NOT IN (...) the column ends two nodes before IN, not one.
            size_t e = s[k - 1].isWord("NOT") && k >= 2 ? k - 2 : k - 1;
            if (colEndingAt(e, &ref) && numberColumn(ref)) {
                Seq& kids = s[k + 1].kids;
                // Only elements that stand alone between commas are wrapped; in n IN ('1', 2, '3'
                // + 1) that is just the '1'.
                for (size_t j = 0; j < kids.size(); ++j)
                    if (lone(kids[j]) && (j + 1 >= kids.size() || kids[j + 1].type == Tok::Comma) &&
                        (j == 0 || kids[j - 1].type == Tok::Comma))
                        wrap(kids[j]);
            }
        } else if (s[k].isWord("BETWEEN")) {
            size_t e = s[k - 1].isWord("NOT") && k >= 2 ? k - 2 : k - 1;
            // Expects the low bound at k + 1, AND at k + 2 and the high bound from k + 3, so the
            // low bound has to be a single node. Each bound is wrapped on its own: n BETWEEN '1'
            // AND 9 changes only the '1'.
            if (colEndingAt(e, &ref) && numberColumn(ref) && k + 2 < n && s[k + 2].isWord("AND")) {
                if (lone(s[k + 1])) wrap(s[k + 1]);
                if (k + 3 < n && lone(s[k + 3]) && (k + 4 >= n || !tightOp(s[k + 4]))) wrap(s[k + 3]);
            }
        }
    }
}

namespace {

bool isComparison(const Node& x) {
    return x.isOp("=") || x.isOp("<>") || x.isOp("!=") || x.isOp("<") || x.isOp(">") || x.isOp("<=") ||
           x.isOp(">=");
}

} // namespace

// What a compared operand (s[a..b]) is, for Oracle's conversion of text to number.
Translator::Operand Translator::operandKind(const Seq& s, size_t a, size_t b) const {
    // Dates, large values and unknown types all become Other, which convertComparedExpressions
    // leaves alone.
    auto fromType = [](TypeHint t) {
        return t == TypeHint::Number ? Operand::Number : t == TypeHint::Text ? Operand::Text : Operand::Other;
    };
    const bool sign = b > a && (s[a].isOp("-") || s[a].isOp("+"));
    if (primaryEnd(s, a) != b) {
        // Arithmetic (dates are already in ora_arith): a number, unless a text takes part.
        bool arith = false;
        // Arithmetic counts as a number only if no text literal or text-typed node appears in it.
        // The test k > a keeps a leading sign from passing as arithmetic.
        for (size_t k = a; k <= b; ++k) {
            if (s[k].type == Tok::String || s[k].valueType == TypeHint::Text) return Operand::Other;
            if (k > a && (s[k].isOp("+") || s[k].isOp("-") || s[k].isOp("*") || s[k].isOp("/"))) arith = true;
        }
        return arith ? Operand::Number : Operand::Other;
    }
    // A signed operand is judged by what follows the sign: -5 is a number, while -'5' is Other and
    // stays unconverted.
    if (sign) return operandKind(s, a + 1, b) == Operand::Number ? Operand::Number : Operand::Other;
    if (a == b) {
        const Node& x = s[a];
        if (x.type == Tok::String) return Operand::Text;
        if (x.type == Tok::Number) return Operand::Number;
        if (x.type == Tok::Raw && x.text.startsWith(paramMark())) return Operand::Text; // a bound value
        if (x.type == Tok::Raw) return fromType(x.valueType);
        if ((x.type == Tok::Ident || x.type == Tok::QIdent) && !isKeyword(x) &&
            scopedType(Seq{x}) == TypeHint::Number)
            return Operand::Number; // a text column is never converted here: only literals and expressions
        return Operand::Other;
    }
    // A rewritten call is two nodes, the raw name and its argument group, and the type was stamped
    // on the name.
    if (b == a + 1 && s[a].type == Tok::Raw && s[b].type == Tok::Group) return fromType(s[a].valueType);
    if (b == a + 2 && s[a + 1].type == Tok::Dot && scopedType(Seq{s[a], s[a + 1], s[b]}) == TypeHint::Number)
        return Operand::Number;
    return Operand::Other;
}

void Translator::convertComparedExpressions(Seq& s) {
    // A text literal, bound value or text expression compared with a number (literal, NUMBER column
    // or numeric expression) is read as a number, as Oracle does: 10 = '10' holds, 'x' = 1 is ORA-01722.
    auto stop = [](const Node& x) {
        return isComparison(x) || x.type == Tok::Comma || x.type == Tok::Semicolon || isKeyword(x) ||
               (x.type == Tok::Raw && (x.text == "AND" || x.text == "OR" || x.text == "NOT"));
    };
    for (size_t k = 1; k + 1 < s.size(); ++k) {
        if (!isComparison(s[k])) continue;
        size_t la = k - 1, rb = k + 1;
        if (stop(s[la]) || stop(s[rb])) continue;
        // Widens both sides until a comparison, comma, semicolon, keyword or a raw AND, OR or NOT.
        // In n + 1 = '10' AND b = 2 the left operand is n + 1 and the right one only '10'.
        while (la > 0 && !stop(s[la - 1]))
            --la;
        while (rb + 1 < s.size() && !stop(s[rb + 1]))
            ++rb;
        const Operand left = operandKind(s, la, k - 1), right = operandKind(s, k + 1, rb);
        size_t from = 0, to = 0;
        // Exactly one side must be a number and the other a text. Two texts are compared as texts,
        // and anything classed as Other blocks the conversion.
        if (left == Operand::Number && right == Operand::Text) {
            from = k + 1;
            to = rb;
        } else if (left == Operand::Text && right == Operand::Number) {
            from = la;
            to = k - 1;
        } else
            continue;
        Node wrapped =
            typed(raw("ora_to_number_implicit(" + render(Seq(s.begin() + from, s.begin() + to + 1)) + ")"),
                  TypeHint::Number);
        s.erase(s.begin() + from, s.begin() + to + 1);
        s.insert(s.begin() + from, wrapped);
        // Folding the left operand into one node moves the comparison to la + 1. With la = 2 and k
        // = 5, nodes 2 to 4 become node 2 and the operator is now at 3, so k must follow it or the
        // loop would skip nodes.
        if (from == la) k = la + 1;
    }
}

void Translator::rewriteDateArithmetic(Seq& s) {
    // Oracle adds days to dates: date +/- n and date - date go through ora_arith, which decides by
    // the values. Only operands that may be dates trigger it, and only where no * or / binds tighter.
    auto mayBeDate = [&](const Seq& q, size_t a, size_t b) {
        for (size_t k = a; k <= b; ++k) {
            const Node& n = q[k];
            if (n.valueType == TypeHint::Date) return true;
            // A bare name is looked up without its table, and one followed by a group is a
            // function, not a column. A wrong yes costs little, since ora_arith still decides by
            // the values.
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
        // Tells an operator from a sign: something that can end an operand must come before it.
        // After a keyword, as in AND -1, the minus is a sign and is skipped.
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
        // The result is marked Date even for a difference of two dates, so whatever is added to it
        // next also goes through ora_arith.
        Node r = typed(raw(QStringLiteral("ora_arith(%1, '%2', %3)")
                               .arg(render(Seq(s.begin() + ls, s.begin() + k)), s[k].text,
                                    render(Seq(s.begin() + k + 1, s.begin() + re + 1)))),
                       TypeHint::Date);
        s.erase(s.begin() + ls, s.begin() + re + 1);
        s.insert(s.begin() + ls, r);
        // Going back to the folded node makes the next turn look at the operator after it, which
        // keeps the left-to-right order: d + 1 - 2 becomes ora_arith(ora_arith(d, '+', 1), '-',
        // 2).
        k = ls;
    }
}

void Translator::rewriteConcat(Seq& s) {
    for (size_t k = 0; k < s.size(); ++k) {
        if (!s[k].isOp("||")) continue;
        if (k == 0 || k + 1 >= s.size()) throw unsupported(s[k], QStringLiteral("missing operand of ||"));
        // || is as strong as + and - and weaker than * and /, all from left to right: its left
        // operand takes the arithmetic before it, its right one the products after it.
        auto arithmetic = [&](size_t at, bool sums) {
            return at < s.size() &&
                   (s[at].isOp("*") || s[at].isOp("/") || (sums && (s[at].isOp("+") || s[at].isOp("-"))));
        };
        // Decides whether a + or - before the operand joins two values or is only a sign. In x =
        // -n || 'a' the node before the minus is =, which ends no value, so the left operand does
        // not reach across the comparison.
        auto endsPrimary = [&](size_t at) {
            const Node& n = s[at];
            return n.type == Tok::Number || n.type == Tok::String || n.type == Tok::Param ||
                   n.type == Tok::Group || n.type == Tok::QIdent ||
                   (n.type == Tok::Raw && !n.text.isEmpty() && !keywords().contains(n.text.toUpper())) ||
                   (n.type == Tok::Ident && !isKeyword(n));
        };
        size_t start = primaryStart(s, k - 1);
        // Steps back over one operator and one value at a time. For a + 1 || b * 2 || c the left
        // operand starts at 1 and grows to a + 1, and the whole chain becomes ora_concat(a + 1, b
        // * 2, c) on SQLite.
        while (start >= 2 && arithmetic(start - 1, true) && endsPrimary(start - 2))
            start = primaryStart(s, start - 2);
        QStringList operands;
        // PostgreSQL has no function taking values of any type: each operand becomes its text first.
        const bool asText = ctx_.target == Target::Postgres;
        auto operand = [asText](const QString& t) { return asText ? "ora_txt(" + t + ")" : t; };
        operands << operand(render(Seq(s.begin() + start, s.begin() + k)));
        size_t e = k;
        // Collects a run of || into one call. Each right operand grows over * and / only; a + or -
        // ends the run, and e is left just past the last node taken.
        while (e < s.size() && s[e].isOp("||")) {
            if (e + 1 >= s.size()) throw unsupported(s[e], QStringLiteral("missing operand of ||"));
            size_t end = primaryEnd(s, e + 1);
            while (arithmetic(end + 1, false) && end + 2 < s.size())
                end = primaryEnd(s, end + 2);
            operands << operand(render(Seq(s.begin() + e + 1, s.begin() + end + 1)));
            e = end + 1;
        }
        Node r = typed(raw("ora_concat(" + operands.join(", ") + ")"), TypeHint::Text);
        s.erase(s.begin() + start, s.begin() + e);
        s.insert(s.begin() + start, r);
        // Resumes at the new node so that a later || can take it as its left operand: a || b + 1
        // || c first becomes ora_concat(a, b) + 1 || c, and then the sum is the first argument of
        // an outer ora_concat.
        k = start;
    }
}

} // namespace vorta::server
