// The DDL subset of the schema scripts: CREATE [GLOBAL TEMPORARY] TABLE, [UNIQUE] INDEX, SEQUENCE,
// VIEW, DROP, TRUNCATE.
#include "engine.h"

namespace vorta::server {

namespace {

// Turns parsed Oracle DDL into SQLite DDL and runs it on the engine's handle. executeDdl
// dispatches on the verb and walks the remaining tokens with a DdlReader; names pass through
// qualifiedName, column lists through columnDefinitions, and the query of a view through the
// translator. A sequence becomes a row of VORTA_SYS_SEQUENCES, and the DDL of temporary tables and
// their indexes is also kept in VORTA_SYS_GTT, from which createSessionTables builds them again.
// Changes to tables and views end with clearCache and loadColumnTypes, because cached translations
// rest on the old column types.
QString qualifiedName(const Seq& s, size_t& i) {
    if (i >= s.size() || s[i].type != Tok::Ident) throw Error(903, QStringLiteral("invalid table name"));
    // A schema prefix takes three tokens (name, dot, name), so i goes from 1 to 4; a bare name
    // takes one.
    if (i + 2 < s.size() && s[i + 1].type == Tok::Dot && isSchemaName(s[i].upper())) {
        QString n = mapTableName(s[i].upper(), s[i + 2].upper());
        i += 3;
        return n;
    }
    return s[i++].upper();
}

// Reads a DDL statement word by word.
struct DdlReader {
    const Seq& s;
    // Token 0 is the verb, which executeDdl reads itself.
    size_t i = 1;
    // Moves on only when the word matches, so optional words can be tried one after another.
    bool word(const char* w) {
        if (i < s.size() && s[i].isWord(w)) {
            ++i;
            return true;
        }
        return false;
    }
    QString name() { return qualifiedName(s, i); }
    // Returns the parenthesised group without stepping past it; the reference points into s.
    const Node& group(int code, const char* what) {
        if (i >= s.size() || s[i].type != Tok::Group) throw Error(code, QString::fromLatin1(what));
        return s[i];
    }
};

// The column definitions of CREATE TABLE, in SQLite's words.
QStringList columnDefinitions(const Node& list) {
    // Only top-level commas split the list: the comma of NUMBER(10,2) sits inside a nested group.
    // An empty part, as after a trailing comma, fails below with ORA-00904.
    std::vector<Seq> parts(1);
    for (const Node& n : list.kids) {
        if (n.type == Tok::Comma)
            parts.emplace_back();
        else
            parts.back().push_back(n);
    }
    QStringList defs;
    for (const Seq& d : parts) {
        if (d.empty()) throw Error(904, QStringLiteral("invalid identifier"));
        QStringList out;
        // Function defaults are written in parentheses because SQLite accepts an expression after
        // DEFAULT only in that form. USER is replaced only right after DEFAULT, so a column of
        // that name keeps it.
        for (size_t k = 0; k < d.size(); ++k) {
            const Node& n = d[k];
            if (n.isWord("REFERENCES")) {
                size_t j = k + 1;
                out << "REFERENCES" << qualifiedName(d, j);
                // The loop adds one itself. With REFERENCES at 3 and a schema-qualified table at 4
                // to 6, j ends at 7 and k becomes 6.
                k = j - 1;
            } else if (n.type == Tok::String && n.text.isEmpty())
                out << "NULL";
            else if (n.isWord("SYSDATE"))
                out << "(ora_sysdate())"; // the session's clock, stored as any other date
            else if (n.isWord("USER") && k > 0 && d[k - 1].isWord("DEFAULT"))
                out << "(ora_user())";
            else if (n.isWord("ENABLE") || n.isWord("DISABLE"))
                continue;
            else
                out << render(n);
        }
        // A column of text sorts as a Brazilian reader expects (see compareLinguistically).
        static const char* const kTexto[] = {"VARCHAR2", "VARCHAR", "CHAR", "NVARCHAR2",
                                             "NCHAR",    "CLOB",    "NCLOB"};
        // Table constraints share the list with columns and must get no collation. NOME
        // VARCHAR2(40) is a column whose second token is its type; PRIMARY KEY (ID) is not.
        const bool coluna = d.size() > 1 && (d[0].type == Tok::Ident || d[0].type == Tok::QIdent) &&
                            !d[0].isWord("CONSTRAINT") && !d[0].isWord("PRIMARY") && !d[0].isWord("UNIQUE") &&
                            !d[0].isWord("FOREIGN") && !d[0].isWord("CHECK");
        if (coluna &&
            std::any_of(std::begin(kTexto), std::end(kTexto), [&](const char* t) { return d[1].isWord(t); }))
            out << QStringLiteral("COLLATE %1").arg(QLatin1String(kLinguisticCollation));
        defs << out.join(' ');
    }
    return defs;
}

} // namespace

void Engine::executeDdl(const Seq& s) {
    const QString verb = s[0].upper();
    DdlReader r{s};
    if (verb == "COMMENT") return;
    if (verb == "TRUNCATE") {
        r.word("TABLE");
        // SQLite has no TRUNCATE statement. The DELETE belongs to whatever transaction is open, so
        // a rollback brings the rows back.
        exec("DELETE FROM " + r.name());
        return;
    }
    if (verb == "DROP") {
        QString kind = r.i < s.size() ? s[r.i++].upper() : QString();
        ddlDrop(kind, r.name());
        return;
    }
    if (verb == "ALTER") throw Error(900, QStringLiteral("invalid SQL statement: ALTER is not supported"));
    // CREATE
    const bool orReplace = r.word("OR") && r.word("REPLACE");
    bool gtt = false, unique = false;
    if (r.word("GLOBAL")) {
        if (!r.word("TEMPORARY")) throw Error(901, QStringLiteral("invalid CREATE command"));
        gtt = true;
    }
    if (r.word("UNIQUE")) unique = true;
    if (r.word("SEQUENCE")) {
        // The mapped name serves the clash check; the sequence table holds the unmapped one.
        const QString mapped = r.name();
        requireNewName(mapped);
        QString name = unmapTableName(mapped);
        qint64 start = 1, inc = 1;
        // Options may come in any order. Unknown ones are passed a token at a time, so MAXVALUE
        // 100 takes two rounds. START WITH 100 INCREMENT BY 10 makes NEXTVAL give 100, then 110.
        while (r.i < s.size()) {
            if (r.word("START")) {
                r.word("WITH");
                start = s[r.i++].text.toLongLong();
            } else if (r.word("INCREMENT")) {
                r.word("BY");
                inc = s[r.i++].text.toLongLong();
            } else
                ++r.i; // NOCACHE, MAXVALUE n, ...
        }
        query(
            "INSERT OR REPLACE INTO VORTA_SYS_SEQUENCES (NAME, NEXT_VALUE, INCREMENT_BY) VALUES (?1, ?2, ?3)",
            {Value(name.toUpper()), Value(start), Value(inc)});
        return;
    }
    if (r.word("INDEX")) {
        QString idx = r.name();
        requireNewName(idx);
        if (!r.word("ON")) throw Error(969, QStringLiteral("missing ON keyword"));
        QString table = r.name();
        const Node& cols = r.group(906, "missing left parenthesis");
        // An index must live in the same SQLite schema as its table, so one on a temporary table
        // gets the temp. prefix.
        bool temp =
            !query("SELECT 1 FROM temp.sqlite_master WHERE name = ?1 AND type = 'table'", {Value(table)})
                 .isEmpty();
        QString ddl = QStringLiteral("CREATE %1INDEX %2%3 ON %4 %5")
                          .arg(unique ? "UNIQUE " : "", temp ? "temp." : "", idx, table, render(cols));
        exec(ddl);
        if (temp) query("INSERT INTO VORTA_SYS_GTT (NAME, DDL) VALUES (?1, ?2)", {Value(idx), Value(ddl)});
        return;
    }
    if (r.word("VIEW")) {
        QString name = r.name();
        if (!r.word("AS")) throw Error(905, QStringLiteral("missing keyword AS"));
        ddlCreateView(name, Seq(s.begin() + r.i, s.end()), orReplace);
        return;
    }
    if (!r.word("TABLE")) throw Error(901, QStringLiteral("invalid CREATE command"));
    QString name = r.name();
    requireNewName(name);
    // The stored text is the finished SQLite statement, so a later session can run it without
    // translating again.
    QString ddl = QStringLiteral("CREATE %1TABLE %2 (%3)")
                      .arg(gtt ? "TEMP " : "", name,
                           columnDefinitions(r.group(906, "missing left parenthesis")).join(", "));
    exec(ddl);
    if (gtt)
        query("INSERT INTO VORTA_SYS_GTT (NAME, DDL) VALUES (?1, ?2)", {Value(name), Value(ddl)});
    else
        installSharedBlobs();
    clearCache();
    loadColumnTypes();
}

void Engine::ddlDrop(const QString& kind, const QString& name) {
    if (kind == "SEQUENCE")
        query("DELETE FROM VORTA_SYS_SEQUENCES WHERE NAME = ?1", {Value(unmapTableName(name))});
    else if (kind == "TABLE") {
        // The rows go first, so that the values they share are released with them.
        exec("SAVEPOINT VORTA_DROP");
        // The release of shared values, the drop and the bookkeeping succeed or fail together.
        try {
            releaseSharedBlobs(name);
            exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(name));
            query("DELETE FROM VORTA_SYS_GTT WHERE NAME = ?1", {Value(name)});
        } catch (...) {
            // ROLLBACK TO leaves the savepoint open, hence the RELEASE. The plain SQLite call
            // cannot throw, so the first error is the one reported.
            sqlite3_exec(db, "ROLLBACK TO VORTA_DROP; RELEASE VORTA_DROP", nullptr, nullptr, nullptr);
            throw;
        }
        exec("RELEASE VORTA_DROP");
        installSharedBlobs();
    } else if (kind == "VIEW" || kind == "INDEX") {
        exec(QStringLiteral("DROP %1 IF EXISTS %2").arg(kind, name));
        query("DELETE FROM VORTA_SYS_GTT WHERE NAME = ?1", {Value(name)});
    } else
        throw Error(950, QStringLiteral("invalid DROP option"));
    clearCache();
    loadColumnTypes();
}

// Tables, views, indexes and sequences share one set of names, whatever their case, across the
// file and the session's temporary objects.
void Engine::requireNewName(const QString& sqliteName) {
    auto r = query("SELECT type FROM sqlite_master WHERE upper(name) = ?1 UNION ALL "
                   "SELECT type FROM temp.sqlite_master WHERE upper(name) = ?1 UNION ALL "
                   "SELECT 'sequence' FROM VORTA_SYS_SEQUENCES WHERE NAME = ?2",
                   {Value(sqliteName.toUpper()), Value(unmapTableName(sqliteName).toUpper())});
    if (!r.isEmpty())
        throw Error(955, QStringLiteral("name is already used by an existing object (%1)")
                             .arg(unmapTableName(sqliteName)));
}

void Engine::ddlCreateView(const QString& name, const Seq& select, bool orReplace) {
    const bool isView = !query("SELECT 1 FROM sqlite_master WHERE upper(name) = ?1 AND type = 'view'",
                               {Value(name.toUpper())})
                             .isEmpty();
    // OR REPLACE excuses only an existing view; a table or sequence of that name still raises
    // ORA-00955.
    if (!(orReplace && isView)) requireNewName(name);
    // Translated before the old view is dropped, so a query that cannot be translated or that uses
    // parameters leaves that view in place.
    Translation t = translator.translate(select);
    if (!t.params.isEmpty())
        throw Error(1027, QStringLiteral("bind variables not allowed for data definition operations"));
    exec(QStringLiteral("DROP VIEW IF EXISTS %1").arg(name));
    exec(QStringLiteral("CREATE VIEW %1 AS %2").arg(name, t.sql));
    clearCache();
    loadColumnTypes();
}

} // namespace vorta::server
