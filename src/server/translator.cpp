// Translator from the Oracle dialect to SQLite. Works on the token tree of lexer.h: queries clause by
// clause (select list, FROM items, WHERE conjuncts), everything else token by token. This file holds
// the entry point, set operators, table references and the shared helpers; the clauses of a query
// are in translator_from.cpp, expressions in translator_expr.cpp, result typing in
// translator_types.cpp and DML in translator_dml.cpp.
#include "translator.h"

#include "translator_util.h"

namespace vorta::server {

namespace detail {

// Entries are upper case, so look up an upper-cased word. The set keeps the helpers from taking a
// keyword for a function name or an alias; a word added here can no longer be either without
// quotes.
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

// A quoted identifier is not a keyword, whatever it spells.
bool isKeyword(const Node& n) {
    return n.type == Tok::Ident && keywords().contains(n.upper());
}

// Recognises Oracle's outer join mark (+), which is parsed as a group holding the single operator
// +.
bool isOuterMarker(const Node& n) {
    return n.type == Tok::Group && n.kids.size() == 1 && n.kids[0].isOp("+");
}

// Only commas at this level split, because those inside parentheses belong to the kids of a Group:
// "a, f(b, c)" gives two parts.
std::vector<Seq> splitCommas(const Seq& s) {
    std::vector<Seq> out(1);
    for (const Node& n : s) {
        if (n.type == Tok::Comma)
            out.emplace_back();
        else
            out.back().push_back(n);
    }
    // An empty list has no parts rather than one empty part. "a," still gives two, the second
    // empty.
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

// Builds the error without throwing it, so callers write throw unsupported(...). Node positions
// count from 0 and the message counts from 1.
Error unsupported(const Node& at, const QString& what) {
    return Error(900, QStringLiteral("invalid SQL statement: %1 at position %2").arg(what).arg(at.pos + 1));
}

// Gives one spelling to expressions that differ only in spacing or case: "trunc( d , 'mm' )"
// becomes "TRUNC(D,'MM')". The upper-casing covers string literals too, and quoted names lose
// their quotes, so the result is not meant to be run as SQL.
QString compactText(const Seq& s) {
    QString out;
    const Node* prev = nullptr;
    for (const Node& n : s) {
        bool word = n.type == Tok::Ident || n.type == Tok::Number || n.type == Tok::QIdent;
        bool prevWord =
            prev && (prev->type == Tok::Ident || prev->type == Tok::Number || prev->type == Tok::QIdent);
        // Two neighbouring words need the space, or "IS NULL" would become "ISNULL"; next to
        // operators, dots and groups none is added.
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

// Keys are upper case. The ora_ functions are not built into SQLite and must be registered on the
// connection. GREATEST and LEAST can use max and min because SQLite treats these as scalar
// functions when given several arguments.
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
                                              {"TRANSLATE", "ora_translate"},
                                              {"SIGN", "sign"},
                                              {"CEIL", "ora_ceil"},
                                              {"FLOOR", "ora_floor"},
                                              {"POWER", "ora_power"},
                                              {"ABS", "abs"},
                                              {"COALESCE", "coalesce"},
                                              {"NVL", "coalesce"}};
    return m;
}

// Covers functions whose result type does not depend on their arguments; f must be upper case.
// TRUNC and ROUND, for example, are left out because in Oracle they take a date or a number, so
// they give Unknown.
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

// From b, the last token of an operand, finds its first token. For "T . COL" with b on COL it
// steps back over the dot to T; for a function's argument group it returns the name before it. A
// keyword before the group is not a name, so in "IN (1, 2)" the operand is the group alone.
size_t primaryStart(const Seq& s, size_t b) {
    const Node& n = s[b];
    if (n.type == Tok::Group) {
        if (b > 0 && (s[b - 1].type == Tok::Raw || (s[b - 1].type == Tok::Ident && !isKeyword(s[b - 1]))))
            return b - 1;
        return b;
    }
    if (n.isWord("END")) {
        // Counts nested CASE ... END pairs from the right, starting with the END at b, and stops
        // at the CASE that brings the depth back to 0. The k-- > 0 form lets the unsigned index
        // reach 0 without wrapping.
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

// The counterpart of primaryStart: from the first token of an operand, finds its last. A leading
// sign belongs to the operand, so for "- T . COL" with a on the minus the result is the index of
// COL.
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
        // A CASE with no matching END is taken to run to the last token.
        return s.size() - 1;
    }
    // A call is just two nodes, the name and the group holding its arguments.
    if ((n.type == Tok::Raw || (n.type == Tok::Ident && !isKeyword(n))) && a + 1 < s.size() &&
        s[a + 1].type == Tok::Group)
        return a + 1;
    size_t k = a;
    while (k + 2 < s.size() && s[k + 1].type == Tok::Dot &&
           (s[k + 2].type == Tok::Ident || s[k + 2].type == Tok::QIdent))
        k += 2;
    return k;
}

} // namespace detail

using namespace detail;

// u must already be upper case.
bool isSchemaName(const QString& u) {
    static const QSet<QString> s = {"VORTA", "VORTA_FIN", "VORTA_FIS", "VORTA_GER", "VORTA_VEN", "VORTA_RH"};
    return s.contains(u);
}

// Folds schema and table into one SQLite name: VORTA_FIN and titulos give VORTA_FIN__TITULOS.
// unmapTableName relies on this separator.
QString mapTableName(const QString& schema, const QString& name) {
    return schema.toUpper() + "__" + name.toUpper();
}

// The schema names hold only single underscores, so the first double one is the separator:
// VORTA__A__B gives VORTA.A__B. Without a known schema in front, the name comes back unchanged.
QString unmapTableName(const QString& n) {
    int k = n.indexOf(QLatin1String("__"));
    if (k > 0 && isSchemaName(n.left(k).toUpper())) return n.left(k) + '.' + n.mid(k + 2);
    return n;
}

// Oracle folds unquoted names to upper case and PostgreSQL to lower case, so swapping the case
// keeps quoted and unquoted spellings meeting: "CODIGO" becomes "codigo", which an unquoted CODIGO
// also reaches, while "Total" becomes "tOTAL" and stays distinct. Inner quotes are doubled.
QString postgresQuoted(const QString& name) {
    QString out = name;
    for (QChar& c : out)
        c = c.isUpper() ? c.toLower() : c.isLower() ? c.toUpper() : c;
    out.replace('"', QLatin1String("\"\""));
    return '"' + out + '"';
}

// Only emitted is set; text keeps the Oracle spelling, which later steps such as caixaDeTexto
// still compare.
void Translator::markQuoted(Node& n) const {
    if (ctx_.target == Target::Postgres && n.type == Tok::QIdent) n.emitted = postgresQuoted(n.text);
}

void Translator::markQuoted(Seq& s) const {
    for (Node& n : s) {
        markQuoted(n);
        if (n.type == Tok::Group) markQuoted(n.kids);
    }
}

namespace {

// Letters a Brazilian reader takes as the same letter without its accent, for both cases.
const char16_t kComAcento[] = u"ÁÀÂÃÄÅÉÈÊËÍÌÎÏÓÒÔÕÖÚÙÛÜÇÑÝáàâãäåéèêëíìîïóòôõöúùûüçñýÿ";
// Pairs with kComAcento position by position. A letter added to one string needs its partner at
// the same place in the other, or all the letters after it would map wrongly.
const char16_t kSemAcento[] = u"AAAAAAEEEEIIIIOOOOOUUUUCNYaaaaaaeeeeiiiiooooouuuucnyy";

Node texto(const char16_t* t) {
    Node n;
    n.type = Tok::String;
    n.text = QString::fromUtf16(t);
    return n;
}

Node virgula() {
    Node n;
    n.type = Tok::Comma;
    n.text = QStringLiteral(",");
    return n;
}

// TRANSLATE(<operand>, accented, plain)
Seq semAcento(Seq operando) {
    Seq args = std::move(operando);
    args.push_back(virgula());
    args.push_back(texto(kComAcento));
    args.push_back(virgula());
    args.push_back(texto(kSemAcento));
    // Returns a name and a group, the same two-node shape as a parsed call, so the result can go
    // through the later rewriting, where functionMap has an entry for TRANSLATE.
    return {ident(QStringLiteral("TRANSLATE")), group(std::move(args))};
}

bool caixaDeTexto(const Node& n) {
    return (n.type == Tok::Ident && (n.isWord("UPPER") || n.isWord("LOWER"))) ||
           (n.type == Tok::QIdent && (n.text == QLatin1String("UPPER") || n.text == QLatin1String("LOWER")));
}

// The length of the simple operand at i (a parameter, a string, a column, a function call), or 0.
size_t operandoSimples(const Seq& s, size_t i) {
    // Examples: ":P" gives 1, "T.COL" gives 3 and "UPPER(:P)" gives 2. In ":P || '%'" only the
    // parameter is counted and the rest stays as it is. A parenthesised group or a number gives 0,
    // which leaves the comparison unfolded.
    if (i >= s.size()) return 0;
    const Node& n = s[i];
    if (n.type == Tok::Param || n.type == Tok::String) return 1;
    if (n.type != Tok::Ident && n.type != Tok::QIdent) return 0;
    size_t j = i + 1;
    while (j + 1 < s.size() && s[j].type == Tok::Dot &&
           (s[j + 1].type == Tok::Ident || s[j + 1].type == Tok::QIdent))
        j += 2;
    // A group counts as an argument list only right after a single name, not after a dotted one.
    if (j < s.size() && s[j].type == Tok::Group && j == i + 1) ++j;
    return j - i;
}

} // namespace

// A search compares an UPPER or LOWER of a text with a pattern: there, as a session that compares
// linguistically would, an accented letter matches the same letter without its accent (a clerk
// types "deposito" for "Depósito"). Other comparisons keep their exact meaning.
void Translator::foldAccentsInCaseSearches(Seq& s) const {
    // Inner groups go first, so subqueries are covered and the TRANSLATE groups built at this
    // level are not visited again.
    for (Node& n : s)
        if (n.type == Tok::Group) foldAccentsInCaseSearches(n.kids);
    // The shortest match takes four tokens: the function, its group, LIKE and a pattern. NOT makes
    // it five, hence the second bounds check below.
    for (size_t i = 0; i + 3 < s.size(); ++i) {
        if (!caixaDeTexto(s[i]) || s[i + 1].type != Tok::Group) continue;
        size_t like = i + 2;
        if (s[like].isWord("NOT")) ++like;
        if (like >= s.size() || !s[like].isWord("LIKE")) continue;
        const size_t tamanho = operandoSimples(s, like + 1);
        if (tamanho == 0) continue;
        // Both sides are copied before s changes. The right side is replaced first, as its length
        // may change and it lies after the left; the left then swaps two nodes for two, so like
        // keeps its position.
        Seq direita = semAcento(Seq(s.begin() + like + 1, s.begin() + like + 1 + tamanho));
        Seq esquerda = semAcento(Seq(s.begin() + i, s.begin() + i + 2));
        s.erase(s.begin() + like + 1, s.begin() + like + 1 + tamanho);
        s.insert(s.begin() + like + 1, direita.begin(), direita.end());
        s.erase(s.begin() + i, s.begin() + i + 2);
        s.insert(s.begin() + i, esquerda.begin(), esquerda.end());
        // In "UPPER(NAME) LIKE UPPER(:P)", i is 0 and like is 2; the new pattern call fills 3 and
        // 4, so i becomes 4 and the loop goes on at 5.
        i = like + 2; // past the rewritten pattern's call
    }
}

Translation Translator::translate(const Seq& stmtIn) {
    // These members belong to one statement; resetting them keeps a reused Translator from
    // carrying earlier parameters into this result.
    params_.clear();
    usesNextval_ = false;
    Seq s = stmtIn;
    // Runs on the copied source tokens before any rewriting, so only quoted names written in the
    // statement are marked here.
    markQuoted(s);
    foldAccentsInCaseSearches(s);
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
    // The table is read by position after rewriting: index 1 in "UPDATE t", index 2 in "INSERT
    // INTO t" and "DELETE FROM t". The rewriters must leave it there as a single node, which the
    // joined schema and table name makes possible.
    if (t.kind == Translation::Dml) t.written = render(s[first == "UPDATE" ? 1 : 2]);
    // params_ and usesNextval_ are copied out only after this, once rewriting and rendering are
    // done.
    t.sql = render(s);
    t.params = params_;
    t.writesSequence = usesNextval_;
    return t;
}

// WITH is sent to rewriteQuery as well, so that it is refused there instead of being handled as an
// expression.
void Translator::rewriteSeq(Seq& s) {
    if (!s.empty() && (s[0].isWord("SELECT") || s[0].isWord("WITH")))
        rewriteQuery(s, nullptr);
    else
        rewriteExpr(s);
}

// Cuts the query at its set operators, rewrites each SELECT and joins them again. Operators inside
// subqueries sit in groups and are left alone. Column names come from the first branch, as SQL
// defines for set operations; type hints are merged across branches. A trailing ORDER BY stays
// with the last branch.
void Translator::rewriteQuery(Seq& s, QList<TypeHint>* hints, QStringList* names, const Targets* targets) {
    if (!s.empty() && s[0].isWord("WITH")) throw unsupported(s[0], QStringLiteral("WITH is not supported"));
    // Split at set operators.
    std::vector<Seq> cores(1);
    std::vector<QString> ops;
    for (size_t i = 0; i < s.size(); ++i) {
        const Node& n = s[i];
        if (n.isWord("UNION") || n.isWord("MINUS") || n.isWord("INTERSECT")) {
            // MINUS is spelled EXCEPT in both SQLite and PostgreSQL. ALL is consumed with the
            // operator, or it would start the next branch and fail the SELECT check.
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
        // A branch is empty when an operator has nothing on one side, as in "SELECT A FROM T
        // UNION". It has no token of its own, so the error points at the last token of the query.
        if (cores[c].empty() || !cores[c][0].isWord("SELECT"))
            throw unsupported(cores[c].empty() ? s.back() : cores[c][0], QStringLiteral("expected SELECT"));
        QList<TypeHint> h;
        rewriteCore(cores[c], &h, c == 0 ? names : nullptr, targets);
        // A column a branch leaves NULL takes its type from the other branches.
        if (c == 0)
            merged = h;
        else
            for (int k = 0; k < merged.size() && k < h.size(); ++k)
                if (merged[k] == TypeHint::Unknown) merged[k] = h[k];
        // ops[c - 1] stands between branches c - 1 and c; there is one operator fewer than there
        // are branches.
        if (c) out.push_back(raw(ops[c - 1]));
        out.insert(out.end(), cores[c].begin(), cores[c].end());
    }
    if (hints) *hints = merged;
    s = std::move(out);
}

// text holds the mapped name for both targets, and emitted overrides it for PostgreSQL. VORTA and
// CLIENTES give vorta.clientes, or pg_temp.vorta__clientes when sessionTable reports a table of
// the session. That callback is optional, so it is tested before the call.
Node Translator::tableNode(const QString& schema, const QString& name) const {
    Node n = raw(mapTableName(schema, name));
    if (ctx_.target == Target::Postgres)
        n.emitted = ctx_.sessionTable && ctx_.sessionTable(n.text)
                        ? QStringLiteral("pg_temp.") + n.text.toLower()
                        : schema.toLower() + '.' + name.toLower();
    return n;
}

// On return i points just past the rewritten reference. "VORTA.CLIENTES C WHERE" with i at 0
// becomes "VORTA__CLIENTES AS C WHERE" with i at 3, on WHERE. i must be a valid index on entry.
void Translator::rewriteTableRef(Seq& s, size_t& i, bool addAlias) {
    // s[i] starts a table reference; replaces it by the SQLite name and an alias.
    QString bare;
    Seq out(s.begin(), s.begin() + i);
    if (s[i].type == Tok::Ident && isSchemaName(s[i].upper()) && i + 2 < s.size() &&
        s[i + 1].type == Tok::Dot) {
        bare = s[i + 2].upper();
        out.push_back(tableNode(s[i].upper(), bare));
        i += 3;
    } else if (s[i].type == Tok::Ident) {
        bare = s[i].upper();
        // On a server a bare name could reach its catalogue (pg_settings changes settings): only the
        // tables and views of the schema are names here.
        if (ctx_.target == Target::Postgres && (!ctx_.tableColumns || ctx_.tableColumns(bare).isEmpty()))
            throw Error(942, QStringLiteral("table or view does not exist (%1)").arg(bare));
        out.push_back(raw(bare));
        i += 1;
    } else {
        throw unsupported(s[i], QStringLiteral("expected a table name"));
    }
    bool hasAlias = false;
    // A written AS is skipped and added again with the alias, so both spellings give the same
    // output.
    if (i < s.size() && s[i].isWord("AS")) ++i;
    // The keyword test keeps the WHERE of "FROM T WHERE" from being read as an alias.
    if (i < s.size() && ((s[i].type == Tok::Ident && !isKeyword(s[i])) || s[i].type == Tok::QIdent)) {
        out.push_back(raw("AS"));
        out.push_back(s[i]);
        ++i;
        hasAlias = true;
    }
    // The mapped name hides the original one, so the bare name becomes the alias; without it, a
    // column written as CLIENTES.ID would not resolve against VORTA__CLIENTES.
    if (!hasAlias && addAlias) {
        out.push_back(raw("AS"));
        out.push_back(ident(bare));
    }
    // Taken before the remaining tokens are appended, as this is where the caller has to go on.
    size_t newPos = out.size();
    out.insert(out.end(), s.begin() + i, s.end());
    s = std::move(out);
    i = newPos;
}

} // namespace vorta::server
