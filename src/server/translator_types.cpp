// The type of a select-list expression, worked out from the tokens before translation so that
// every result column is typed even when the result is empty.
#include "translator_util.h"

namespace vorta::server {

using namespace detail;

// Works out the result type of a select-list expression by recursive descent over its tokens.
// hintOf settles concatenations and single tokens itself, then tries hintOfName for names and
// calls, then the first CASE branch, and last hintOfArithmetic. hintOfCall and hintOfArithmetic
// hand arguments and terms back to hintOf, so nested expressions resolve from the inside out.
// Unknown means that a step could not tell, and the caller usually goes on to the next rule.
// Column and function types come from the callbacks in ctx_, which may be unset.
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
            // The FROM scope is asked first, since it can tell which table the column belongs to;
            // ctx_.columnType knows it by name alone.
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
    TypeHint named = hintOfName(e);
    if (named != TypeHint::Unknown) return named;
    if (e[0].isWord("CASE")) {
        // The first THEN branch decides for the whole CASE: CASE WHEN A = 1 THEN 'x' ELSE B END is
        // Text, and B is not looked at.
        for (size_t j = 0; j < e.size(); ++j)
            if (e[j].isWord("THEN")) {
                Seq r;
                for (size_t q = j + 1;
                     q < e.size() && !e[q].isWord("WHEN") && !e[q].isWord("ELSE") && !e[q].isWord("END"); ++q)
                    r.push_back(e[q]);
                return hintOf(r);
            }
    }
    return hintOfArithmetic(e);
}

// Qualified name (column, sequence or function) or a call, possibly analytic: f(..) OVER (..).
TypeHint Translator::hintOfName(const Seq& e) {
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
    // k == e.size() means that the name is the whole expression. T.A + 1 fails this test and is
    // left to the arithmetic rule.
    if (parts.size() >= 2 && k == e.size()) {
        TypeHint th = TypeHint::Unknown;
        if (ctx_.lookupFunction && ctx_.lookupFunction(parts.join('.'), nullptr, &th)) return th;
        TypeHint t = scopedType(e);
        if (t != TypeHint::Unknown) return t;
        return ctx_.columnType ? ctx_.columnType(parts.last()) : TypeHint::Unknown;
    }
    // The call must end the expression or be followed by OVER, so MAX(A) + 1 is not taken for a
    // plain call and reaches hintOfArithmetic.
    if (!parts.isEmpty() && k < e.size() && e[k].type == Tok::Group &&
        (k + 1 == e.size() || (k + 2 < e.size() + 1 && e[k + 1].isWord("OVER")))) {
        const QString f = parts.join('.');
        TypeHint th = TypeHint::Unknown;
        // An unqualified name in functionMap skips the lookup; a qualified or unlisted one is
        // looked up first and falls back to hintOfCall.
        if (parts.size() > 1 || !functionMap().contains(f)) {
            if (ctx_.lookupFunction && ctx_.lookupFunction(f, nullptr, &th)) return th;
        }
        return hintOfCall(f, e[k].kids);
    }
    return TypeHint::Unknown;
}

TypeHint Translator::hintOfCall(const QString& f, const Seq& argText) {
    TypeHint fixed = fixedFunctionType(f);
    if (fixed != TypeHint::Unknown) return fixed;
    std::vector<Seq> args = splitCommas(argText);
    if (args.empty()) return TypeHint::Unknown;
    if (f == "DECODE") {
        // Results sit at indexes 2, 4 and so on; an even argument count means that the last one is
        // the default. In DECODE(X, 1, NULL, 'b') the NULL at index 2 is passed over and the
        // default gives Text.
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
        // ROUND of an untyped argument is taken as a number; the other functions here stay
        // Unknown.
        if (h == TypeHint::Unknown && (f == "ROUND")) return TypeHint::Number;
        return h;
    }
    return TypeHint::Unknown;
}

// Arithmetic: a date plus or minus days is a date, two dates subtract to days.
TypeHint Translator::hintOfArithmetic(const Seq& e) {
    std::vector<Seq> terms(1);
    bool additive = false, arith = false;
    for (size_t k = 0; k < e.size(); ++k) {
        const Node& n = e[k];
        // A sign at the very start belongs to the first term. Splitting at the later ones leaves
        // terms shorter than e, so the recursion through hintOf ends.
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
        // SYSDATE - 1 counts one date and is a Date; SYSDATE minus a date column counts two and is
        // a Number of days.
        int dates = 0;
        for (const Seq& t : terms)
            if (!t.empty() && hintOf(t) == TypeHint::Date) ++dates;
        if (dates == 1) return TypeHint::Date;
    }
    return TypeHint::Number;
}

} // namespace vorta::server
