// One SELECT of a query: its clauses, the FROM items and their scope, the select list with its names
// and types, and the WHERE conjuncts from which (+) outer joins become LEFT JOINs and ROWNUM a LIMIT.
#include "translator_util.h"

#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <set>

namespace vorta::server {

using namespace detail;

// Rewrites one FROM item in place and returns what the scope needs about it: table, alias and
// typed columns. A parenthesised SELECT goes through rewriteQuery and takes its columns from the
// hints and names that come back. Anything else must be a single table reference with an optional
// alias, and rewriteTableRef handles it. An empty item, as between two commas, raises error 903.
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
        // Names decide the number of columns; a column with no matching hint is typed Unknown
        // instead of reading past the end of the hint list.
        for (int k = 0; k < n.size(); ++k)
            f.columns.append({n[k], k < h.size() ? h[k] : TypeHint::Unknown});
        Seq rest(item.begin() + 1, item.end());
        if (rest.size() >= 1 && rest[0].isWord("AS")) rest.erase(rest.begin());
        if (rest.size() > 1) throw unsupported(rest[1], QStringLiteral("unexpected text in FROM"));
        if (rest.size() == 1) {
            if (rest[0].type != Tok::Ident && rest[0].type != Tok::QIdent)
                throw unsupported(rest[0], QStringLiteral("unexpected text in FROM"));
            // A quoted alias keeps its case and an unquoted one is folded to upper case, so
            // resolveAlias can compare aliases with plain equality.
            f.alias = rest[0].type == Tok::QIdent ? rest[0].text : rest[0].upper();
        }
        // The rewrite changed the copy g, so the item has to be rebuilt from it. The alias node
        // goes back as it was written, which keeps its quoting.
        item = Seq{g};
        if (!f.alias.isEmpty()) {
            item.push_back(raw("AS"));
            item.push_back(rest[0]);
        } else if (ctx_.target == Target::Postgres) {
            // PostgreSQL names every subquery of a FROM clause.
            item.push_back(raw(QStringLiteral("AS vorta_q%1").arg(++inlineViews_)));
        }
        // f.table stays empty for a subquery. readsSharedColumn and spellOutStars rely on that to
        // treat its columns as not shared.
        return f;
    }
    for (const Node& n : item)
        if (n.isWord("JOIN")) throw unsupported(n, QStringLiteral("ANSI joins are not supported"));
    size_t i = 0;
    // rewriteTableRef moves i past the tokens it has used; whatever remains is text this
    // translator does not understand and is refused instead of dropped.
    rewriteTableRef(item, i, true);
    if (i < item.size()) throw unsupported(item[i], QStringLiteral("unexpected text in FROM"));
    f.table = item[0].text.toUpper();
    // After the rewrite an alias is the third node, behind the table and AS. Without one the table
    // name serves as the alias, so EMP.NAME resolves in the same way as E.NAME.
    f.alias = item.size() >= 3 ? (item[2].type == Tok::QIdent ? item[2].text : item[2].upper()) : f.table;
    // Without this callback the column list stays empty, so types come back Unknown and stars over
    // the table are left as they are.
    if (ctx_.tableColumns) f.columns = ctx_.tableColumns(f.table);
    return f;
}

static bool hasColumn(const QList<QPair<QString, TypeHint>>& cols, const QString& c) {
    for (const auto& p : cols)
        if (p.first.compare(c, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// Returns the index of the FROM item an alias stands for, or -1. The first match holds unless it
// lacks the column and a later item of the same alias has it. With EMP E, DEPT e and the reference
// E.DNAME, item 0 is found first, then item 1 replaces it because DNAME is known there alone. An
// empty column leaves the first match in place.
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

// Finds the type of a column reference by walking the scopes from the innermost SELECT outwards,
// as SQL resolves names in a correlated subquery. References of another shape, such as
// schema.table.column, give Unknown.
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
            // An alias this SELECT does not declare may belong to an enclosing one, so the search
            // goes on outwards. Once the alias is found the search ends there, even if the column
            // is not known.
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
        // An unqualified column is typed when exactly one column in the scope matches. Two or more
        // are ambiguous and give Unknown, and an outer scope is not consulted; no match at all
        // moves on outwards.
        if (hits == 1) return found;
        if (hits > 1) return TypeHint::Unknown;
    }
    return TypeHint::Unknown;
}

// Tells whether a reference lands on a column that ctx_.sharedColumn reports. It resolves names by
// the same inside-out walk as scopedType, so an inner column of the same name hides an outer
// shared one.
bool Translator::readsSharedColumn(const QString& alias, const QString& column) const {
    if (!ctx_.sharedColumn) return false;
    auto shared = [&](const FromItem& f) {
        return !f.table.isEmpty() && hasColumn(f.columns, column) && ctx_.sharedColumn(f.table, column);
    };
    for (auto sc = scopes_.rbegin(); sc != scopes_.rend(); ++sc) {
        const std::vector<FromItem>& items = **sc;
        if (!alias.isEmpty()) {
            const int k = resolveAlias(items, alias, column);
            if (k >= 0) return shared(items[k]);
            continue;
        }
        const FromItem* found = nullptr;
        int hits = 0;
        for (const FromItem& it : items)
            if (hasColumn(it.columns, column)) {
                found = &it;
                ++hits;
            }
        // The innermost scope that knows the column settles the answer; if several items there
        // have it, the reference is ambiguous and counts as not shared.
        if (hits) return hits == 1 && shared(*found);
    }
    return false;
}

// Returns how many nodes a shared column read starting at i spans: 3 for alias.column, 1 for a
// bare column, 0 when there is none. The caller can use the number to replace or skip the whole
// reference.
size_t Translator::sharedReadAt(const Seq& s, size_t i) const {
    if (!ctx_.sharedColumn || scopes_.empty()) return 0;
    auto name = [&](size_t k) {
        return k < s.size() && ((s[k].type == Tok::Ident && !isKeyword(s[k])) || s[k].type == Tok::QIdent);
    };
    // A dot after the name means a longer path and a group means a call, so neither is a plain
    // column read.
    auto continues = [&](size_t k) {
        return k < s.size() && (s[k].type == Tok::Dot || s[k].type == Tok::Group);
    };
    // A name that follows a dot is the tail of a reference that began earlier; taking it as a bare
    // column would match the same reference twice.
    if (!name(i) || (i > 0 && s[i - 1].type == Tok::Dot)) return 0;
    if (i + 1 < s.size() && s[i + 1].type == Tok::Dot) {
        if (!name(i + 2) || continues(i + 3) || (s[i].type == Tok::Ident && isSchemaName(s[i].upper())))
            return 0;
        return readsSharedColumn(aliasText(s[i]), s[i + 2].text) ? 3 : 0;
    }
    if (continues(i + 1)) return 0;
    return readsSharedColumn(QString(), s[i].text) ? 1 : 0;
}

// Items of a select list whose '*' is spelled out as alias.column AS "COLUMN", item by item of the
// FROM clause, where the star covers a column kept once (its reads must give the bytes) or an INSERT
// writes one (each value must reach the column through the store function).
std::vector<Seq> Translator::spellOutStars(std::vector<Seq> list, const Scope& items,
                                           const Targets* targets) const {
    if (!ctx_.sharedColumn) return list;
    // Targets are the table and column pairs an INSERT writes. One shared column among them is
    // enough to spell out the stars, since each value then needs an item of its own.
    bool feedsShared = false;
    if (targets)
        for (const auto& [table, column] : *targets)
            feedsShared = feedsShared || ctx_.sharedColumn(table, column);
    // Builds a name node that still means the same column. DEPT_ID can stand as a plain
    // identifier, while a name with lower case letters, spaces or a keyword's spelling must be
    // quoted.
    auto nameNode = [](const QString& text) {
        static const QRegularExpression plain(QStringLiteral("^[A-Z][A-Z0-9_$#]*$"));
        if (plain.match(text).hasMatch() && !keywords().contains(text)) return ident(text);
        Node q;
        q.type = Tok::QIdent;
        q.text = text;
        return q;
    };
    std::vector<Seq> out;
    for (Seq& it : list) {
        const size_t m = it.size();
        // A star is the whole item or follows a dot. Other items, such as a product, pass through
        // unchanged and in order.
        if (m == 0 || !it.back().isOp("*") || !(m == 1 || it[m - 2].type == Tok::Dot)) {
            out.push_back(std::move(it));
            continue;
        }
        QString a = m >= 3 ? aliasText(it[m - 3]) : QString();
        if (m >= 4 && isSchemaName(it[0].upper())) a = it[2].upper();
        std::vector<const FromItem*> covered;
        bool known = true, shared = false;
        for (const FromItem& f : items)
            if (a.isEmpty() || f.alias == a) {
                covered.push_back(&f);
                // The star can be replaced only if the columns of each item it covers are known,
                // and if each has an alias to qualify them or is the sole FROM item. Otherwise the
                // result would miss columns or be ambiguous.
                known = known && !f.columns.isEmpty() && (!f.alias.isEmpty() || items.size() == 1);
                for (const auto& c : f.columns)
                    shared = shared || (!f.table.isEmpty() && ctx_.sharedColumn(f.table, c.first));
            }
        if (covered.empty() || !known || !(shared || feedsShared)) {
            out.push_back(std::move(it));
            continue;
        }
        for (const FromItem* f : covered)
            for (const auto& c : f->columns) {
                Seq col;
                if (!f->alias.isEmpty()) {
                    col.push_back(nameNode(f->alias));
                    col.push_back(raw("."));
                    col.back().type = Tok::Dot;
                }
                col.push_back(nameNode(c.first));
                // The quoted alias keeps the column name the star would have given.
                // rewriteSelectItem later reads these nodes as an ordinary expression with an
                // explicit alias.
                col.push_back(ident("AS"));
                Node as;
                as.type = Tok::QIdent;
                as.text = c.first;
                col.push_back(as);
                out.push_back(std::move(col));
            }
    }
    return out;
}

namespace {

// The order of these values is the order clauses must have in a SELECT: splitClauses compares them
// to detect misplaced ones. ClauseCount comes last and sizes the vectors.
enum Clause { Select, From, Where, GroupBy, Having, OrderBy, ForUpdate, ClauseCount };

// The clauses of one SELECT at the top level, without their keywords.
std::vector<Seq> splitClauses(const Seq& s) {
    std::vector<Seq> cl(ClauseCount);
    std::vector<const Node*> kw(ClauseCount, nullptr);
    int cur = Select;
    // Starts at 1 because node 0 is the SELECT keyword. Keywords of subqueries sit inside Group
    // nodes, so this flat loop does not meet them.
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
            // Refuses a clause that is repeated or out of order, such as WHERE after GROUP BY or a
            // second FROM.
            if (c <= cur) throw unsupported(n, QStringLiteral("unexpected %1").arg(n.text));
            cur = c;
            kw[c] = &n;
            // Skips the BY of GROUP BY and ORDER BY. The UPDATE of FOR UPDATE is kept as content
            // of its clause, for which rewriteCore emits nothing.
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
    return cl;
}

// The conjuncts of a WHERE clause; one conjunct when an OR sits at its top level.
std::vector<Seq> conjuncts(const Seq& where) {
    const bool topOr = std::any_of(where.begin(), where.end(), [](const Node& n) { return n.isWord("OR"); });
    std::vector<Seq> conj(1);
    if (topOr) {
        conj[0] = where;
        return conj;
    }
    // The first AND after BETWEEN joins its two bounds and must not split. In "a BETWEEN 1 AND 5
    // AND b = 2" the first AND clears the flag and stays, the second starts a new conjunct, which
    // gives two.
    bool inBetween = false;
    for (const Node& n : where) {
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
    return conj;
}

// ROWNUM <= n, ROWNUM < n, ROWNUM = 1 as a LIMIT; empty when c is no such bound.
QString rownumLimit(const Seq& c) {
    if (!(c.size() == 3 && c[0].isWord("ROWNUM") && c[2].type == Tok::Number &&
          (c[1].isOp("<=") || c[1].isOp("<") || c[1].isOp("="))))
        return QString();
    // With 10 as the number, <= gives 10 and < gives 9. ROWNUM = 1 gives 1, but ROWNUM = 5 gives
    // 0, since Oracle numbers rows from 1 as they pass and none can be the fifth before four
    // others have. The result is held at 0 or above, so ROWNUM < 0 gives LIMIT 0.
    qint64 v = c[2].text.toLongLong();
    if (c[1].isOp("<")) v -= 1;
    if (c[1].isOp("=")) v = v == 1 ? 1 : 0;
    return QString::number(std::max<qint64>(0, v));
}

} // namespace

// Rewrites one SELECT in place: splits it into clauses, rewrites each and puts them together again
// in s. hints and names, if given, receive the type and name of each result column; targets, if
// given, are the columns an INSERT fills from the list by position.
void Translator::rewriteCore(Seq& s, QList<TypeHint>* hints, QStringList* names, const Targets* targets) {
    std::vector<Seq> cl = splitClauses(s);

    // FROM items first: their columns type the expressions of the other clauses.
    std::vector<Seq> from = splitCommas(cl[From]);
    auto scope = std::make_shared<Scope>();
    for (Seq& f : from)
        scope->push_back(rewriteFromItem(f));
    const Scope& items = *scope;
    // Pushed after the FROM items are rewritten, so a subquery in FROM sees the enclosing queries
    // but not its neighbours. The other clauses, and subqueries within them, do see these items.
    ScopePush push(scopes_, scope);
    // Must run before the clauses are rewritten, because it marks references in them that the
    // later steps copy into the output.
    if (ctx_.target == Target::Postgres) renameRepeatedAliases(from, items, cl);

    Seq out{raw("SELECT")};
    Seq list = rewriteSelectList(cl[Select], items, hints, names, targets);
    out.insert(out.end(), list.begin(), list.end());

    // The WHERE clause is handled before FROM is written, since its (+) conjuncts decide which
    // items become LEFT JOINs and supply their ON conditions.
    WhereParts w = rewriteWhere(cl[Where], items);
    Seq fromOut = joinFromItems(from, items, w.onConds);
    if (!fromOut.empty()) {
        out.push_back(raw("FROM"));
        out.insert(out.end(), fromOut.begin(), fromOut.end());
    }
    if (!w.where.empty()) {
        out.push_back(raw("WHERE"));
        for (size_t k = 0; k < w.where.size(); ++k) {
            if (k) out.push_back(raw("AND"));
            // Several conjuncts are parenthesised before being joined with AND. A single one,
            // which may hold a top-level OR, needs no parentheses.
            if (w.where.size() > 1)
                out.push_back(group(w.where[k]));
            else
                out.insert(out.end(), w.where[k].begin(), w.where[k].end());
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
            // DESC has to be the last node of the key to count. A key that already says NULLS
            // FIRST or NULLS LAST is left alone.
            if (!explicitNulls)
                k.push_back(raw(!k.empty() && k.back().isWord("DESC") ? "NULLS FIRST" : "NULLS LAST"));
        }
        out.push_back(raw("ORDER BY"));
        Seq ks = joinCommas(keys);
        out.insert(out.end(), ks.begin(), ks.end());
    }
    if (!w.limit.isEmpty()) out.push_back(raw("LIMIT " + w.limit));
    s = std::move(out);
}

// Oracle lets two FROM items share an alias (E and e) as long as each column names one table;
// PostgreSQL does not. The later items get aliases of their own, and the references that resolve to
// them by column follow.
void Translator::renameRepeatedAliases(std::vector<Seq>& from, const Scope& items,
                                       std::vector<Seq>& clauses) const {
    QHash<QString, int> first;
    QHash<int, QString> renamed;
    for (size_t k = 0; k < items.size(); ++k) {
        if (!first.contains(items[k].alias)) {
            first.insert(items[k].alias, static_cast<int>(k));
            continue;
        }
        // The position makes the new alias distinct: for EMP E, DEPT e the second item has index 1
        // and becomes E__1, passed through postgresQuoted.
        const QString alias = postgresQuoted(QStringLiteral("%1__%2").arg(items[k].alias).arg(k));
        renamed.insert(static_cast<int>(k), alias);
        Seq& f = from[k];
        if (f.size() >= 3 && f[f.size() - 2].type == Tok::Raw && f[f.size() - 2].text == "AS")
            f.back().emitted = alias;
    }
    if (renamed.isEmpty()) return;
    std::function<void(Seq&)> follow = [&](Seq& s) {
        for (size_t i = 0; i < s.size(); ++i) {
            if (s[i].type == Tok::Group) {
                follow(s[i].kids);
                continue;
            }
            if (i + 2 >= s.size() || s[i + 1].type != Tok::Dot ||
                (s[i].type != Tok::Ident && s[i].type != Tok::QIdent))
                continue;
            // The middle of a longer dotted path is not an alias, so it is not renamed.
            if (i > 0 && s[i - 1].type == Tok::Dot) continue;
            const QString alias = aliasText(s[i]);
            if (!first.contains(alias)) continue;
            const int k = resolveAlias(items, alias, s[i + 2].text);
            // Only the emitted text changes. The node keeps its original text, so resolveAlias
            // still finds the item when joinFromItems looks up references later.
            if (renamed.contains(k)) s[i].emitted = renamed.value(k);
        }
    };
    for (Seq& c : clauses)
        follow(c);
}

// The select list with DISTINCT/ALL, each item named (as Oracle names it) and typed.
Seq Translator::rewriteSelectList(Seq& sel, const Scope& items, QList<TypeHint>* hints, QStringList* names,
                                  const Targets* targets) {
    Seq out;
    size_t start = 0;
    if (!sel.empty() && (sel[0].isWord("DISTINCT") || sel[0].isWord("UNIQUE") || sel[0].isWord("ALL"))) {
        out.push_back(raw(sel[0].isWord("ALL") ? "ALL" : "DISTINCT"));
        start = 1;
    }
    std::vector<Seq> list = splitCommas(Seq(sel.begin() + start, sel.end()));
    if (list.empty()) throw Error(936, QStringLiteral("missing expression"));
    // Done before the loop, so a star that is spelled out counts as separate items and the
    // positions after it still match the INSERT columns.
    list = spellOutStars(std::move(list), items, targets);
    QList<TypeHint> hs;
    QStringList ns;
    // Items of an INSERT ... SELECT are held to their columns; after a '*' the positions are unknown.
    bool star = false;
    for (Seq& it : list) {
        star = star ||
               (!it.empty() && it.back().isOp("*") && (it.size() == 1 || it[it.size() - 2].type == Tok::Dot));
        rewriteSelectItem(it, items, hs, ns);
        // Without a star each item has added exactly one hint, so the last index is also the
        // position of its INSERT column.
        const int pos = hs.size() - 1;
        if (targets && !star && pos < targets->size() && it.size() >= 2) {
            // rewriteSelectItem ends each non-star item with the two nodes AS and alias. They are
            // taken off so that limitToColumn works on the value alone, and then put back.
            Seq value(it.begin(), it.end() - 2); // without AS "alias"
            limitToColumn(value, (*targets)[pos].first, (*targets)[pos].second);
            value.insert(value.end(), it.end() - 2, it.end());
            it = std::move(value);
        }
    }
    if (hints) *hints = hs;
    if (names) *names = ns;
    Seq joined = joinCommas(list);
    out.insert(out.end(), joined.begin(), joined.end());
    return out;
}

// Rewrites one item to the form expression AS "NAME" and appends its type and name. A star stays a
// star and appends one entry for each known column it covers, which may be none.
void Translator::rewriteSelectItem(Seq& it, const Scope& items, QList<TypeHint>& hs, QStringList& ns) {
    if (it.empty()) throw Error(936, QStringLiteral("missing expression"));
    const size_t m = it.size();
    if (it.back().isOp("*") && (m == 1 || (m >= 2 && it[m - 2].type == Tok::Dot))) {
        // The columns a star brings, typed from their source.
        QString a = m >= 3 ? aliasText(it[m - 3]) : QString();
        if (m >= 4 && isSchemaName(it[0].upper())) {
            a = it[2].upper();
            // The schema is dropped, so HR.EMP.* becomes EMP.*, which matches the alias a FROM
            // item without one of its own is given.
            it = Seq{ident(it[2].text), raw("."), raw("*")};
        }
        for (const FromItem& f : items)
            if (a.isEmpty() || f.alias == a)
                for (const auto& p : f.columns) {
                    hs << p.second;
                    ns << p.first;
                }
        return;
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
    // An item without an alias is named after its column: E.NAME becomes NAME. Sequence reads,
    // dotted names that lookupFunction knows as functions, and other expressions take their own
    // compact text as the name.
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
    // The type and the default name are both taken from the expression as the query has it, before
    // rewriteExpr changes its nodes.
    hs << hintOf(expr);
    ns << alias;
    rewriteExpr(expr);
    expr.push_back(raw("AS"));
    Node a;
    a.type = Tok::QIdent;
    a.text = alias;
    markQuoted(a);
    expr.push_back(a);
    it = std::move(expr);
}

// Removes the (+) markers of a conjunct; optional becomes the FROM item they mark. Markers may sit
// inside function arguments too: nvl(hc.ativa (+), 1) = 1.
Seq Translator::stripOuterMarkers(const Seq& q, const Scope& items, int& optional) {
    Seq clean;
    for (size_t k = 0; k < q.size(); ++k) {
        if (isOuterMarker(q[k])) {
            // The marker must follow alias, dot and column. In "e.dept = d.id (+)" the nodes
            // before it are d, the dot and id, so q[k - 3] is the alias to resolve.
            if (!(k >= 3 && q[k - 2].type == Tok::Dot && q[k - 3].type == Tok::Ident))
                throw unsupported(q[k], QStringLiteral("(+) needs a qualified column"));
            int idx = resolveAlias(items, q[k - 3].upper(), q[k - 1].text);
            if (idx < 0) throw Error(904, QStringLiteral("\"%1\": invalid identifier").arg(q[k - 3].upper()));
            // optional is passed by reference through nested groups, so markers anywhere in the
            // conjunct must agree on one item. It starts at -1, meaning no marker has been seen.
            if (optional >= 0 && optional != idx)
                throw Error(1468, QStringLiteral("a predicate may reference only one outer-joined table"));
            optional = idx;
            continue;
        }
        if (q[k].type == Tok::Group) {
            Node g = q[k];
            g.kids = stripOuterMarkers(q[k].kids, items, optional);
            clean.push_back(std::move(g));
        } else
            clean.push_back(q[k]);
    }
    return clean;
}

// WHERE conjuncts: outer joins and ROWNUM limits come out of it.
Translator::WhereParts Translator::rewriteWhere(const Seq& whereClause, const Scope& items) {
    WhereParts w;
    if (whereClause.empty()) return w;
    const bool topOr =
        std::any_of(whereClause.begin(), whereClause.end(), [](const Node& n) { return n.isWord("OR"); });
    for (Seq& c : conjuncts(whereClause)) {
        if (c.empty()) throw Error(936, QStringLiteral("missing expression"));
        QString limit = rownumLimit(c);
        if (!limit.isEmpty()) {
            w.limit = limit;
            continue;
        }
        int optional = -1;
        // The markers are taken out before rewriteExpr, which then sees an ordinary condition.
        Seq clean = stripOuterMarkers(c, items, optional);
        if (optional >= 0 && topOr)
            throw Error(1719, QStringLiteral("outer join operator (+) not allowed in operand of OR or IN"));
        rewriteExpr(clean);
        // Even a test against a constant, such as d.status (+) = 'A', belongs in ON. In WHERE it
        // would drop the rows for which the join found no match and filled d with NULLs.
        if (optional >= 0)
            w.onConds[optional].push_back(clean);
        else
            w.where.push_back(clean);
    }
    return w;
}

// FROM: the plain items first, then each outer-joined item once the items its conditions reference
// are in place.
Seq Translator::joinFromItems(const std::vector<Seq>& from, const Scope& items,
                              std::map<int, std::vector<Seq>>& onConds) const {
    Seq fromOut;
    std::vector<bool> placed(from.size(), false);
    bool firstItem = true;
    for (size_t k = 0; k < from.size(); ++k) {
        // An item that has conditions in onConds is outer-joined and waits for the loop below; the
        // others are placed now in their original order.
        if (onConds.count(static_cast<int>(k))) continue;
        // PostgreSQL scopes an ON clause to its own side of a comma: one chain of joins keeps every
        // earlier item in reach, as SQLite reads the commas.
        if (!firstItem) fromOut.push_back(raw(ctx_.target == Target::Postgres ? "CROSS JOIN" : ","));
        fromOut.insert(fromOut.end(), from[k].begin(), from[k].end());
        placed[k] = true;
        firstItem = false;
    }
    // Collects the other FROM items a condition refers to, subqueries included. An alias that
    // resolves to none of these items, for instance one of an enclosing query, puts no constraint
    // on the order.
    auto refs = [&](const Seq& c, int self) {
        std::set<int> r;
        std::function<void(const Seq&)> walk = [&](const Seq& q) {
            for (size_t k = 0; k < q.size(); ++k) {
                if (q[k].type == Tok::Group)
                    walk(q[k].kids);
                else if ((q[k].type == Tok::Ident || q[k].type == Tok::QIdent) && k + 2 < q.size() &&
                         q[k + 1].type == Tok::Dot && (k == 0 || q[k - 1].type != Tok::Dot)) {
                    int idx = resolveAlias(items, aliasText(q[k]), q[k + 2].text);
                    if (idx >= 0 && idx != self) r.insert(idx);
                }
            }
        };
        walk(c);
        return r;
    };
    // Repeats until a pass places nothing. With FROM c, b, a, where b is joined to a and c to b, a
    // is already placed; the first pass skips c and places b, the second places c.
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
            // No plain item has been placed, so there is nothing a LEFT JOIN could attach to, as
            // when the sole table carries a marker against a constant.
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
    // Items still waiting depend on each other in a circle, such as a on b and b on a, so no order
    // of joins can satisfy them.
    if (std::find(placed.begin(), placed.end(), false) != placed.end())
        throw Error(1416, QStringLiteral("two tables cannot be outer-joined to each other"));
    return fromOut;
}

} // namespace vorta::server
