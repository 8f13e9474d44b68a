// INSERT, UPDATE and DELETE: table names, values converted for their column's type, and the single
// table that types the conditions.
#include "translator_util.h"

#include <QRegularExpression>

namespace vorta::server {

using namespace detail;

// A text assigned to a DATE column is read with the session's date format, as Oracle converts it.
static Node implicitDate(const Seq& value) {
    return raw("ora_to_date_implicit(" + render(value) + ")");
}

// A bound value or a text literal assigned to a NUMBER column must read as a number: Oracle refuses
// "12abc" where SQLite would store the text.
// On PostgreSQL every value written to a NUMBER column is read as a number: a function of a value
// whose type only the run tells (ROUND of a bound NULL) answers with text, which it would refuse.
static void convertForColumn(Seq& value, TypeHint column, QChar paramMark, bool postgres) {
    if (column == TypeHint::Date)
        value = Seq{implicitDate(value)};
    else if (column == TypeHint::Number &&
             ((value.size() == 1 && (value[0].type == Tok::String ||
                                     (value[0].type == Tok::Raw && value[0].text.startsWith(paramMark)))) ||
              (postgres && !(value.size() == 1 && value[0].type == Tok::Number))))
        value = Seq{raw("ora_to_number_implicit(" + render(value) + ")")};
}

ColumnLimit columnLimitOf(const QString& declared) {
    static const QRegularExpression re(
        QStringLiteral(
            R"(^\s*(VARCHAR2|VARCHAR|NVARCHAR2|CHAR|NCHAR|NUMBER)\s*(?:\(\s*(\d+)\s*(?:,\s*(-?\d+)\s*)?(?:CHAR|BYTE)?\s*\))?)"),
        QRegularExpression::CaseInsensitiveOption);
    ColumnLimit l;
    const auto m = re.match(declared);
    if (!m.hasMatch()) return l;
    const QString kind = m.captured(1).toUpper();
    if (kind == "NUMBER") {
        l.kind = ColumnLimit::Number;
        l.precision = m.captured(2).toInt();
        l.scale = m.captured(3).toInt();
    } else if (!m.captured(2).isEmpty()) {
        l.kind = ColumnLimit::Text;
        l.length = m.captured(2).toInt();
    }
    return l;
}

// Wraps a value written to a column in the check of what the column can hold (ORA-12899, ORA-01438).
// A shared column stores a reference to its large values (see sharedblobs.cpp).
void Translator::limitToColumn(Seq& value, const QString& table, const QString& column) const {
    if (value.empty()) return;
    if (ctx_.sharedColumn && ctx_.sharedColumn(table, column))
        value = Seq{raw(QStringLiteral("vorta_blob_store(%1)").arg(render(value)))};
    if (!ctx_.columnLimit) return;
    const ColumnLimit l = ctx_.columnLimit(table, column);
    if (l.kind == ColumnLimit::None) return;
    QStringList label;
    for (const QString& part : unmapTableName(table.toUpper()).split('.'))
        label << '"' + part + '"';
    label << '"' + column.toUpper() + '"';
    const QString quoted = "'" + label.join('.').replace('\'', "''") + "'";
    if (l.kind == ColumnLimit::Text)
        value = Seq{
            raw(QStringLiteral("ora_check_length(%1, %2, %3)").arg(render(value)).arg(l.length).arg(quoted))};
    else
        value = Seq{raw(QStringLiteral("ora_check_number(%1, %2, %3, %4)")
                            .arg(render(value))
                            .arg(l.precision)
                            .arg(l.scale)
                            .arg(quoted))};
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
    Targets targets;
    if (i < s.size() && s[i].type == Tok::Group && !(s[i].kids.size() && s[i].kids[0].isWord("SELECT"))) {
        for (const Seq& c : splitCommas(s[i].kids)) {
            TypeHint h = TypeHint::Unknown;
            if (c.size() == 1)
                for (const auto& col : all)
                    if (col.first.compare(c[0].text, Qt::CaseInsensitive) == 0) h = col.second;
            targetTypes << h;
            targets.append({table, c.size() == 1 ? c[0].text : QString()});
        }
        ++i;
    } else {
        for (const auto& col : all) {
            targetTypes << col.second;
            targets.append({table, col.first});
        }
    }
    Seq rest(s.begin() + i, s.end());
    if (!rest.empty() && rest[0].isWord("VALUES") && rest.size() == 2 && rest[1].type == Tok::Group) {
        std::vector<Seq> vals = splitCommas(rest[1].kids);
        for (size_t k = 0; k < vals.size(); ++k) {
            rewriteExpr(vals[k]);
            if (k < static_cast<size_t>(targetTypes.size())) {
                convertForColumn(vals[k], targetTypes[k], paramMark(), ctx_.target == Target::Postgres);
                limitToColumn(vals[k], targets[k].first, targets[k].second);
            }
        }
        rest[1].kids = joinCommas(vals);
    } else if (!rest.empty() && rest[0].isWord("SELECT")) {
        rewriteQuery(rest, nullptr, nullptr, &targets);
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
    ScopePush push(scopes_, singleTableScope(s, 1, ctx_));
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
            if (col.first.compare(a[0].text, Qt::CaseInsensitive) == 0)
                convertForColumn(rhs, col.second, paramMark(), ctx_.target == Target::Postgres);
        limitToColumn(rhs, s[1].text, a[0].text);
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
    ScopePush push(scopes_, singleTableScope(s, tableAt, ctx_));
    Seq rest(s.begin() + i, s.end());
    rewriteExpr(rest);
    s.erase(s.begin() + i, s.end());
    s.insert(s.end(), rest.begin(), rest.end());
}

} // namespace vorta::server
