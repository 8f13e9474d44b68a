// Translator: Oracle-dialect statements to SQLite text. Maps schema-qualified names to single
// tables, rewrites (+) outer joins into LEFT JOINs, DECODE/NVL/||/ROWNUM/NEXTVAL and the Oracle
// functions into our registered functions, turns '' into NULL and binds parameters by position.
#pragma once

#include "connection.h"
#include "lexer.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace vorta::server {

struct Translation {
    enum Kind { Query, Dml, Other };
    Kind kind = Other;
    QString sql;                 // SQLite text
    QStringList params;          // ?1.. in order: upper-case parameter names
    QList<TypeHint> hints;       // per select-list item (empty when the list has a '*')
    bool writesSequence = false; // uses seq.NEXTVAL, which writes even inside a SELECT
    QString written;             // Dml: the table it writes, as the translated text names it
};

// What a column can hold, from its declared type: VARCHAR2(n)/CHAR(n) at most n characters,
// NUMBER(p,s) rounded to s decimals with at most p digits (precision 0: any finite number).
struct ColumnLimit {
    enum Kind { None, Text, Number };
    Kind kind = None;
    int length = 0;
    int precision = 0;
    int scale = 0;
};
ColumnLimit columnLimitOf(const QString& declaredType);

// The engine a translation is written for: the same tree, two ways of writing names and parameters.
enum class Target { Sqlite, Postgres };

struct TranslatorContext {
    Target target = Target::Sqlite;
    // Whether a table (SQLite name) is session-private: on PostgreSQL a temporary table of its own.
    std::function<bool(const QString& table)> sessionTable;
    // Registered SQL functions by qualified upper name ("VORTA.PKG_VORTA.GET_EMPRESA") -> SQLite
    // function name and result type.
    std::function<bool(const QString& qualified, QString* sqliteName, TypeHint* type)> lookupFunction;
    // Declared type of a column by bare upper name, for typing empty results.
    std::function<TypeHint(const QString& column)> columnType;
    // The columns of a table (SQLite name) in order, with their declared types.
    std::function<QList<QPair<QString, TypeHint>>(const QString& table)> tableColumns;
    // Whether a column of a table (SQLite name) keeps its large values once, shared between rows.
    std::function<bool(const QString& table, const QString& column)> sharedColumn;
    // What a column of a table (SQLite name) can hold.
    std::function<ColumnLimit(const QString& table, const QString& column)> columnLimit;
};

bool isSchemaName(const QString& upper);
// A quoted name as PostgreSQL must see it: Oracle folds unquoted names to capitals, PostgreSQL to
// small letters, so the letters of a quoted name swap case ("ID" is id, "e" is "E").
QString postgresQuoted(const QString& name);
// "VORTA_FIN.EXTRATO_BANCARIO" -> "VORTA_FIN__EXTRATO_BANCARIO"
QString mapTableName(const QString& schema, const QString& name);
// Back from the SQLite name to the Oracle one ("VORTA_FIN.EXTRATO_BANCARIO"); unchanged otherwise.
QString unmapTableName(const QString& sqliteName);

class Translator {
public:
    // A table or subquery of a FROM clause, with the columns it offers.
    struct FromItem {
        QString alias; // upper case unless quoted
        QString table; // SQLite table name, empty for a subquery
        QList<QPair<QString, TypeHint>> columns;
    };

    explicit Translator(TranslatorContext ctx) : ctx_(std::move(ctx)) {}
    // Translates one statement (no trailing ';'): SELECT/WITH, INSERT, UPDATE, DELETE.
    Translation translate(const Seq& stmt);
    // Rewrites an expression sequence in place (used for block arguments and DDL defaults).
    void rewriteExpr(Seq& s);

private:
    using Scope = std::vector<FromItem>;
    // The conditions of a query's WHERE, sorted out: plain conjuncts, ON conditions per outer-joined
    // FROM item, and the limit a ROWNUM bound gives.
    struct WhereParts {
        std::vector<Seq> where;
        std::map<int, std::vector<Seq>> onConds;
        QString limit;
    };

    void rewriteSeq(Seq& s);
    // The columns an INSERT ... SELECT writes, in order: each select item is held to its column.
    using Targets = QList<QPair<QString, QString>>; // (table, column)

    void rewriteQuery(Seq& s, QList<TypeHint>* hints, QStringList* names = nullptr,
                      const Targets* targets = nullptr);
    void rewriteCore(Seq& s, QList<TypeHint>* hints, QStringList* names, const Targets* targets);
    Seq rewriteSelectList(Seq& sel, const Scope& items, QList<TypeHint>* hints, QStringList* names,
                          const Targets* targets);
    void limitToColumn(Seq& value, const QString& table, const QString& column) const;
    void rewriteSelectItem(Seq& it, const Scope& items, QList<TypeHint>& hs, QStringList& ns);
    WhereParts rewriteWhere(const Seq& where, const Scope& items);
    void renameRepeatedAliases(std::vector<Seq>& from, const Scope& items, std::vector<Seq>& clauses) const;
    Seq stripOuterMarkers(const Seq& q, const Scope& items, int& optional);
    Seq joinFromItems(const std::vector<Seq>& from, const Scope& items,
                      std::map<int, std::vector<Seq>>& onConds) const;
    FromItem rewriteFromItem(Seq& item);
    int resolveAlias(const std::vector<FromItem>& items, const QString& alias, const QString& column) const;
    TypeHint scopedType(const Seq& ref) const;
    // Large values kept once (TranslatorContext::sharedColumn): a column reference starting at s[i]
    // that names such a column, its length in nodes (0 for anything else); its reads go through
    // vorta_blob_read. A '*' that covers such a column, or feeds one in an INSERT, is spelled out.
    size_t sharedReadAt(const Seq& s, size_t i) const;
    bool readsSharedColumn(const QString& alias, const QString& column) const;
    std::vector<Seq> spellOutStars(std::vector<Seq> list, const Scope& items, const Targets* targets) const;
    // The node naming a schema table: the SQLite name, written as the target names it.
    Node tableNode(const QString& schema, const QString& name) const;
    // How a bound value is written: ?1 on SQLite, $1 on PostgreSQL.
    QChar paramMark() const { return ctx_.target == Target::Postgres ? QChar('$') : QChar('?'); }
    // Sets the target's text of the quoted names of a statement (and of one name).
    void markQuoted(Seq& s) const;
    void foldAccentsInCaseSearches(Seq& s) const;
    void markQuoted(Node& n) const;
    void rewriteTableRef(Seq& s, size_t& i, bool addAlias);
    bool rewriteQualifiedName(const Seq& s, size_t& i, Seq& out);
    void rewriteCall(const Node& name, const Seq& args, Seq& out);
    bool rowidIsAColumn() const;
    void rewriteAlternatives(std::vector<Seq>& args, const std::vector<size_t>& results);
    void rewriteConcat(Seq& s);
    void rewriteDateArithmetic(Seq& s);
    void convertComparedValues(Seq& s);
    enum class Operand { Number, Text, Other };
    Operand operandKind(const Seq& s, size_t a, size_t b) const;
    void convertComparedExpressions(Seq& s);
    TypeHint hintOf(const Seq& s);
    TypeHint hintOfName(const Seq& e);
    TypeHint hintOfCall(const QString& f, const Seq& args);
    TypeHint hintOfArithmetic(const Seq& e);
    void rewriteInsert(Seq& s);
    void rewriteUpdate(Seq& s);
    void rewriteDelete(Seq& s);

    TranslatorContext ctx_;
    QStringList params_;
    bool usesNextval_ = false;
    int inlineViews_ = 0;
    std::vector<std::shared_ptr<std::vector<FromItem>>> scopes_; // FROM items of the enclosing queries
};

} // namespace vorta::server
