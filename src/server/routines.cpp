// The server routines (packages and functions the module calls), as C++ functions registered with
// the engine. Their behaviour where the callers leave it open is described in docs/server.md.
#include "engine.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace vorta::server {

namespace {

// Code 20001 lies in the 20000 to 20999 range, for which MENSAGEM_ERRO returns the text itself and
// looks up no stored message.
Error userError(const QString& text) {
    return Error(20001, text);
}

// Reads the flag again at each call, so a change to the user's row counts from the next check on.
// A user with no row is not an administrator.
bool isAdmin(Engine& e) {
    auto r = e.query("SELECT ADMINISTRADOR FROM VORTA__USUARIO WHERE USUARIO = ?1", {Value(e.session.user)});
    return !r.isEmpty() && r[0][0].toInt() == 1;
}

// The rights are prohibitions: 1 means the session's user may not do it, 0 means nothing forbids
// it. The column name is pasted into the SQL, since a column cannot be a bound parameter, so pass
// only names fixed in the code. The program name is matched in capitals.
Value right(Engine& e, const char* column, const QString& program) {
    if (isAdmin(e)) return Value(0);
    auto r = e.query(
        QStringLiteral("SELECT %1 FROM VORTA__PERMISSAO_PROGRAMA WHERE USUARIO = ?1 AND PROGRAMA = ?2")
            .arg(column),
        {Value(e.session.user), Value(program.toUpper())});
    // With no row for this user and program, or a NULL in the column, nothing is forbidden.
    // companyAllowed works the other way round: there, a missing row refuses.
    if (r.isEmpty() || r[0][0].isNull()) return Value(0);
    return Value(r[0][0].toInt() == 1 ? 1 : 0);
}

// Judges by the program the session names, which serves the GET_NO_ functions. The routines that
// change a statement pass a fixed program instead.
Value right(Engine& e, const char* column) {
    return right(e, column, e.session.program);
}

// A company is open only to users with a row for it, and to administrators. The null test comes
// first, so a missing company is refused even to an administrator.
bool companyAllowed(Engine& e, const Value& company) {
    if (company.isNull()) return false;
    if (isAdmin(e)) return true;
    return !e.query("SELECT 1 FROM VORTA__PERMISSAO_EMPRESA WHERE USUARIO = ?1 AND CODIGO_EMPRESA = ?2",
                    {Value(e.session.user), company})
                .isEmpty();
}

// The routines that change a statement judge by the statement screen's rights, never by a program the
// session names, and only in a company the user may use (the screens list no other).
const char* const kStatementScreen = "F_EXTRATOBANCARIO";

// Throws only when NO_DELETE is exactly 1, so an administrator, or a user with no row for the
// screen, passes.
void requireStatementDelete(Engine& e) {
    if (right(e, "NO_DELETE", QLatin1String(kStatementScreen)).toInt() == 1)
        throw Error(20001,
                    QStringLiteral("Operação não permitida! Usuário: \"%1\", não tem permissão para excluir "
                                   "extratos bancários.  Por favor, verifique")
                        .arg(e.session.user));
}

// Finds the company through the account. An account that does not exist gives a null company,
// which companyAllowed refuses for everyone, so the error is raised then too, with an empty
// company in its text.
void requireStatementCompany(Engine& e, const Value& account) {
    auto r =
        e.query("SELECT CODIGO_EMPRESA FROM VORTA_FIN__CONTA_CORRENTE WHERE SEQUENCIAL_CONTA_CORRENTE = ?1",
                {account});
    const Value company = r.isEmpty() ? Value() : r[0][0];
    if (!companyAllowed(e, company))
        throw Error(20001,
                    QStringLiteral("Operação não permitida! Usuário: \"%1\", não tem permissão na empresa "
                                   "%2.  Por favor, verifique")
                        .arg(e.session.user, company.toString()));
}

// Names come back in capitals, so callers can compare them with capital literals. A table that
// does not exist gives an empty list, not an error. The table name is pasted between quotes, so it
// must be a plain name fixed in the code.
QStringList columnsOf(Engine& e, const QString& table) {
    QStringList cols;
    for (const auto& r : e.query(QStringLiteral("SELECT name FROM pragma_table_info('%1')").arg(table)))
        cols << r[0].toString().toUpper();
    return cols;
}

} // namespace

// Starts from "salt:password" and applies SHA-256 20000 times, adding the salt to the raw digest
// each time; only the last digest is turned into hex. The result is "salt$" and 64 hex digits.
// HABILITA_ROLE repeats the same steps to compare, so changing the round count, the order or the
// layout makes every stored password fail.
QString hashRolePassword(const QString& salt, const QString& pw) {
    QByteArray h = (salt + ':' + pw).toUtf8();
    for (int i = 0; i < 20000; ++i)
        h = QCryptographicHash::hash(h + salt.toUtf8(), QCryptographicHash::Sha256);
    return salt + '$' + QString::fromLatin1(h.toHex());
}

namespace {

// Keeps only the ASCII digits, in their order: "12.345-6" gives "123456". Text without digits
// gives an empty string.
QString soNumero(const QString& s) {
    QString d;
    for (QChar c : s)
        if (c >= '0' && c <= '9') d += c;
    return d;
}

// Title number with its instalment suffix: number, separator, then the instalment laid out by the
// suffix format, a number format of at most three digits where 9 is a digit and 0 a zero-padded digit
// ("999": 1 -> "1"; "009": 1 -> "001"). A format with anything else, or an instalment that does not
// fit it, cannot be applied: the result is empty.
QString formatTitle(const QString& numero, const Value& parcela, const QString& sep, const QString& formato) {
    const QString f = formato;
    if (f.isEmpty() || f.size() > 3) return QString();
    for (QChar ch : f)
        if (ch != '9' && ch != '0') return QString();
    // This comes after the format check, so a bad format gives an empty result even without an
    // instalment. With a good format and no instalment the number stands alone, without the
    // separator.
    if (parcela.isNull()) return numero;
    qint64 p = parcela.toInt();
    if (p < 0) return QString();
    QString digits = QString::number(p);
    if (digits.size() > f.size()) return QString();
    // The first 0 in the format sets the least width, counted from there to the end. "909" has it
    // at index 1, so the width is 3 - 1 = 2 and instalment 5 becomes "05", while 123 keeps its
    // three digits. Without a 0 the width is 0 and nothing is padded.
    int firstZero = f.indexOf('0');
    int width = firstZero < 0 ? 0 : f.size() - firstZero;
    if (digits.size() < width) digits = QString(width - digits.size(), '0') + digits;
    return numero + sep + digits;
}

// A session procedure touches only the session (its context or its private tables): a block of such
// calls needs no write lock.
enum class Kind { Function, Procedure, SessionProcedure };

// One row of the table below. The engine is passed to each call because fn is a plain function
// pointer: the lambdas stored here cannot capture anything.
struct RoutineDef {
    Kind kind;
    const char* name;
    // Result type for functions; the procedures in the table return an empty Value and carry
    // Unknown.
    TypeHint type;
    int minArgs, maxArgs;
    Value (*fn)(Engine&, const QList<Value>&);
};

// Every routine the module calls: functions usable in SQL (registered with SQLite under their
// qualified name, dots as "__") and procedures called from blocks.
const RoutineDef kRoutines[] = {
    {Kind::Function, "VORTA.PKG_VORTA.GET_EMPRESA", TypeHint::Number, 0, 0,
     [](Engine& e, const QList<Value>&) {
         // The session keeps the company as a double. A whole number goes out as an integer (3.0
         // as 3), and one with a fraction stays a double.
         double c = e.session.company;
         return c == static_cast<qint64>(c) ? Value(static_cast<qint64>(c)) : Value(c);
     }},
    {Kind::SessionProcedure, "VORTA.PKG_VORTA.SET_EMPRESA", TypeHint::Unknown, 1, 1,
     [](Engine& e, const QList<Value>& a) {
         // The conversion is checked before the session is touched, so a value that is not a
         // number leaves the previous company in place.
         bool ok = false;
         double c = a[0].toDouble(&ok);
         if (!ok) throw Error(6502, QStringLiteral("PL/SQL: numeric or value error"));
         e.session.company = c;
         return Value();
     }},
    {Kind::Function, "VORTA.PKG_VORTA.GET_NO_INSERT", TypeHint::Number, 0, 0,
     [](Engine& e, const QList<Value>&) { return right(e, "NO_INSERT"); }},
    {Kind::Function, "VORTA.PKG_VORTA.GET_NO_UPDATE", TypeHint::Number, 0, 0,
     [](Engine& e, const QList<Value>&) { return right(e, "NO_UPDATE"); }},
    {Kind::Function, "VORTA.PKG_VORTA.GET_NO_DELETE", TypeHint::Number, 0, 0,
     [](Engine& e, const QList<Value>&) { return right(e, "NO_DELETE"); }},
    {Kind::Function, "VORTA.PERMISSAO_EMPRESA", TypeHint::Number, 1, 1,
     [](Engine& e, const QList<Value>& a) { return Value(companyAllowed(e, a[0]) ? 1 : 0); }},
    {Kind::Function, "VORTA_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO", TypeHint::Number, 1, 1,
     [](Engine& e, const QList<Value>& a) {
         // A null code gives 0 even for an administrator, because this test comes before the
         // administrator's shortcut.
         if (a[0].isNull()) return Value(0);
         if (isAdmin(e)) return Value(1);
         auto r = e.query("SELECT 1 FROM VORTA_FIN__PERMISSAO_INSTRUCAO_COBRANCA WHERE USUARIO = ?1 AND "
                          "CODIGO_INSTRUCAO_COBRANCA = ?2",
                          {Value(e.session.user), a[0]});
         return Value(r.isEmpty() ? 0 : 1);
     }},
    {Kind::SessionProcedure, "VORTA.SET_NLS_PARAMETERS", TypeHint::Unknown, 0, 0,
     [](Engine&, const QList<Value>&) {
         // Dates already travel as dd/mm/yyyy and numbers with '.', the settings this call asks for.
         return Value();
     }},
    {Kind::Function, "VORTA.PKG_ERRO.MENSAGEM_ERRO", TypeHint::Text, 1, 1,
     [](Engine& e, const QList<Value>& a) {
         // Turns a server error into text for the user. "ORA-20001: Conta inválida" followed by a
         // line "ORA-06512: ..." gives "Conta inválida". Text whose first line does not have the
         // ORA-nnnnn form is returned unchanged.
         QString text = a[0].toString();
         static const QRegularExpression re(R"(^\s*ORA-(\d{5}):\s?(.*)$)");
         QString firstLine = text.section('\n', 0, 0);
         auto m = re.match(firstLine);
         if (!m.hasMatch()) return Value(text);
         int code = m.captured(1).toInt();
         // Keep the rest of a user error's text, but not the server's call-stack lines.
         QStringList lines = text.split('\n');
         // The first line goes in without its ORA prefix. Later lines are kept unless they start
         // with "ORA-", so a message of several lines survives whole.
         QStringList kept{m.captured(2)};
         for (int i = 1; i < lines.size(); ++i)
             if (!lines[i].trimmed().startsWith("ORA-")) kept << lines[i];
         QString rest = kept.join('\n').trimmed();
         if (code >= 20000 && code <= 20999) return Value(rest);
         // For other codes a message stored in the table takes the place of the server's text;
         // with no row, or a NULL message, the cleaned text is returned.
         auto r = e.query("SELECT MENSAGEM FROM VORTA__MENSAGEM_ERRO WHERE CODIGO_ERRO = ?1", {Value(code)});
         if (!r.isEmpty() && !r[0][0].isNull()) return r[0][0];
         return Value(rest);
     }},
    {Kind::Function, "VORTA.SO_NUMERO", TypeHint::Text, 1, 1,
     [](Engine&, const QList<Value>& a) {
         if (a[0].isNull()) return Value();
         // A double goes through formatNumber first, so the digits come from the engine's own
         // number layout.
         return Value(
             soNumero(a[0].kind() == ValueKind::Double ? formatNumber(a[0].toDouble()) : a[0].toString()));
     }},
    {Kind::Function, "VORTA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS", TypeHint::Number, 1, 1,
     [](Engine& e, const QList<Value>& a) {
         if (a[0].isNull()) return Value(0);
         auto r = e.query(
             "SELECT count(*) FROM VORTA_FIS__CONTA_CONTABIL WHERE CODIGO_CONTA_CONTABIL_PAI = ?1", {a[0]});
         // count(*) without GROUP BY gives one row even when nothing matches, so r[0] needs no
         // test for an empty result.
         return Value(r[0][0].toInt() > 0 ? 1 : 0);
     }},
    {Kind::Procedure, "VORTA_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA", TypeHint::Unknown, 0, 0,
     [](Engine& e, const QList<Value>&) {
         // The copy must come before the DELETE, which empties the pending rows so that a second
         // call does not write them again. The target table is in the file, so this is a
         // Procedure, while ZERA_INCONSISTENCIA, which only clears the pending rows, is a
         // SessionProcedure.
         e.exec("INSERT INTO VORTA_FIS__INCONSISTENCIA_CONTABILIZACAO (CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, "
                "DOCUMENTO, "
                "DESCRICAO_ERRO) SELECT CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO FROM "
                "VORTA_FIS__INCONSISTENCIA_CONTABIL_PENDENTE; DELETE FROM "
                "VORTA_FIS__INCONSISTENCIA_CONTABIL_PENDENTE;");
         return Value();
     }},
    {Kind::SessionProcedure, "VORTA_FIS.PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA", TypeHint::Unknown,
     0, 0,
     [](Engine& e, const QList<Value>&) {
         e.exec("DELETE FROM VORTA_FIS__INCONSISTENCIA_CONTABIL_PENDENTE");
         return Value();
     }},
    {Kind::Function, "VORTA_FIN.PKG_TITULO_RECEBER.FORMATANUMEROTITULORECEBER", TypeHint::Text, 5, 5,
     [](Engine&, const QList<Value>& a) {
         if (a[1].isNull()) return Value();
         // The arguments are the title number, the instalment, the separator and the format, in
         // the order formatTitle takes them.
         return Value(formatTitle(a[1].toString(), a[2], a[3].toString(), a[4].toString()));
     }},
    {Kind::Procedure, "VORTA_FIN.PKG_EXTRATO_BANCARIO.EXCLUI_EXTRATO_BANCARIO", TypeHint::Unknown, 1, 1,
     [](Engine& e, const QList<Value>& a) {
         // The right to delete is checked before anything is read, so a user without it gets the
         // same error whether or not the statement exists. The company check has to wait for the
         // row, which names the account.
         requireStatementDelete(e);
         auto r =
             e.query("SELECT SITUACAO, ORIGEM, SEQUENCIAL_CONTA_CORRENTE FROM VORTA_FIN__EXTRATO_BANCARIO "
                     "WHERE ID_EXTRATO_BANCARIO = ?1",
                     {a[0]});
         if (r.isEmpty())
             throw userError(QStringLiteral("Extrato bancário %1 não encontrado!").arg(a[0].toString()));
         requireStatementCompany(e, r[0][2]);
         // A reconciled statement is refused until DESFAZER_CONCILIACAO has set SITUACAO back to
         // 'A'.
         if (r[0][0].toString() == "C")
             throw userError(QStringLiteral(
                 "Extrato bancário conciliado não pode ser excluído! Desfaça a conciliação antes."));
         if (r[0][1].toString() != "A")
             throw userError(
                 QStringLiteral("Somente extrato bancário importado pode ser excluído por esta rotina!"));
         // The items go before their header, so at no point do items remain whose header is gone.
         e.query("DELETE FROM VORTA_FIN__EXTRATO_BANCARIO_ITEM WHERE ID_EXTRATO_BANCARIO = ?1", {a[0]});
         e.query("DELETE FROM VORTA_FIN__EXTRATO_BANCARIO WHERE ID_EXTRATO_BANCARIO = ?1", {a[0]});
         return Value();
     }},
    {Kind::Procedure, "VORTA_FIN.PKG_EXTRATO_BANCARIO_ITEM.DESFAZER_CONCILIACAO", TypeHint::Unknown, 1, 1,
     [](Engine& e, const QList<Value>& a) {
         auto r = e.query("SELECT SITUACAO, SEQUENCIAL_CONTA_CORRENTE FROM VORTA_FIN__EXTRATO_BANCARIO WHERE "
                          "ID_EXTRATO_BANCARIO "
                          "= ?1",
                          {a[0]});
         if (r.isEmpty())
             throw userError(QStringLiteral("Extrato bancário %1 não encontrado!").arg(a[0].toString()));
         requireStatementCompany(e, r[0][1]);
         // SITUACAO is set whatever the table looks like, so the list is never empty and the
         // UPDATE is well formed. The other columns are cleared only where the table has them,
         // since naming a missing column would make the statement fail.
         QStringList sets{"SITUACAO = 'A'"};
         QStringList cols = columnsOf(e, "VORTA_FIN__EXTRATO_BANCARIO");
         for (const char* c : {"DATA_CONCILIACAO", "USUARIO_CONCILIACAO"})
             if (cols.contains(c)) sets << QStringLiteral("%1 = NULL").arg(c);
         e.query(QStringLiteral("UPDATE VORTA_FIN__EXTRATO_BANCARIO SET %1 WHERE ID_EXTRATO_BANCARIO = ?1")
                     .arg(sets.join(", ")),
                 {a[0]});
         QStringList icols = columnsOf(e, "VORTA_FIN__EXTRATO_BANCARIO_ITEM");
         QStringList isets;
         for (const char* c : {"CONCILIADO", "DATA_CONCILIACAO", "USUARIO_CONCILIACAO"})
             if (icols.contains(c)) isets << QStringLiteral("%1 = NULL").arg(c);
         // The item table has no column that is set in every case, so the list can be empty here,
         // and an UPDATE with an empty SET is a syntax error.
         if (!isets.isEmpty())
             e.query(QStringLiteral(
                         "UPDATE VORTA_FIN__EXTRATO_BANCARIO_ITEM SET %1 WHERE ID_EXTRATO_BANCARIO = ?1")
                         .arg(isets.join(", ")),
                     {a[0]});
         return Value();
     }},
    {Kind::Procedure, "VORTA_FIN.PKG_FECHAMENTO_COMISSAO_FRETE.COPIA_EXCECAO", TypeHint::Unknown, 2, 3,
     [](Engine& e, const QList<Value>& a) {
         auto src = e.query("SELECT CODIGO_EMPRESA, TIPO, DIA_INICIAL_PERIODO, DIA_FINAL_PERIODO FROM "
                            "VORTA_FIN__FECHAMENTO_COMISSAO_FRETE WHERE ID_FECHAMENTO_COMISSAO_FRETE = ?1",
                            {a[0]});
         if (src.isEmpty()) throw Error(1403, QStringLiteral("no data found"));
         // A null entity counts as 0, just as coalesce treats a NULL ID_ENTIDADE in the search
         // below.
         const Value ent = a[1].isNull() ? Value(0) : a[1];
         // Same company and type, the target entity (any entity when it is 0), overlapping period.
         auto clash = e.query(
             "SELECT 1 FROM VORTA_FIN__FECHAMENTO_COMISSAO_FRETE WHERE CODIGO_EMPRESA = ?1 AND TIPO = ?2 "
             "AND coalesce(ID_ENTIDADE, 0) = CASE WHEN ?3 = 0 THEN coalesce(ID_ENTIDADE, 0) ELSE ?3 END "
             "AND ((?4 BETWEEN DIA_INICIAL_PERIODO AND DIA_FINAL_PERIODO) OR (?5 BETWEEN DIA_INICIAL_PERIODO "
             "AND "
             "DIA_FINAL_PERIODO) OR (?4 < DIA_INICIAL_PERIODO AND DIA_FINAL_PERIODO < ?5)) LIMIT 1",
             {src[0][0], src[0][1], ent, src[0][2], src[0][3]});
         if (!clash.isEmpty())
             throw userError(QStringLiteral(
                 "Fechamento de Comissão já cadastrado para este período, empresa, entidade e tipo!!"));
         // The column list is read from the table, so a column added later is copied too. sel is
         // built in the same order as cols, which keeps each value under its own column: the key
         // takes the new number, the entity takes the target, and the rest copy themselves.
         QStringList cols = columnsOf(e, "VORTA_FIN__FECHAMENTO_COMISSAO_FRETE");
         QStringList sel;
         for (const QString& c : cols) {
             if (c == "ID_FECHAMENTO_COMISSAO_FRETE")
                 sel << "?2";
             else if (c == "ID_ENTIDADE")
                 sel << "?3";
             else
                 sel << c;
         }
         // Taken only after the checks, so a refused copy does not use up a number.
         qint64 id = e.nextval("VORTA_FIN.SQ_FECHAMENTO_COMISSAO_FRETE");
         // Here ?1 is the source row, ?2 the new key and ?3 the entity. An entity of null or 0 is
         // stored as NULL, which the search above reads as 0.
         e.query(
             QStringLiteral("INSERT INTO VORTA_FIN__FECHAMENTO_COMISSAO_FRETE (%1) SELECT %2 FROM "
                            "VORTA_FIN__FECHAMENTO_COMISSAO_FRETE WHERE ID_FECHAMENTO_COMISSAO_FRETE = ?1")
                 .arg(cols.join(", "), sel.join(", ")),
             {a[0], Value(id), a[1].isNull() || a[1].toInt() == 0 ? Value() : a[1]});
         return Value();
     }},
    {Kind::SessionProcedure, "VORTA.PKG_SEGURANCA.HABILITA_ROLE", TypeHint::Unknown, 2, 2,
     [](Engine& e, const QList<Value>& a) {
         auto r = e.query("SELECT SENHA_HASH FROM VORTA__SEGURANCA_ROLE WHERE ROLE = ?1",
                          {Value(a[0].toString().toUpper())});
         // An unknown role and a wrong password give the same error, so the caller cannot tell
         // from it which roles exist.
         if (r.isEmpty() || r[0][0].isNull())
             throw Error(1979,
                         QStringLiteral("missing or invalid password for role '%1'").arg(a[0].toString()));
         QString stored = r[0][0].toString();
         // The salt is the stored text up to the first '$'. Hashing the given password with it
         // must rebuild the whole stored string. Success changes nothing in the session: the
         // caller learns the outcome from whether an error is thrown.
         if (hashRolePassword(stored.section('$', 0, 0), a[1].toString()) != stored)
             throw Error(1979,
                         QStringLiteral("missing or invalid password for role '%1'").arg(a[0].toString()));
         return Value();
     }},
    {Kind::Procedure, "VORTA.PKG_SEGURANCA.DEFINE_SENHA_ROLE", TypeHint::Unknown, 2, 2,
     [](Engine& e, const QList<Value>& a) {
         if (!isAdmin(e)) throw Error(1031, QStringLiteral("insufficient privileges"));
         // The passwords the module can enable the role with: 29 capital letters and digits.
         static const QRegularExpression form(QStringLiteral("^[A-Z0-9]{29}$"));
         if (!form.match(a[1].toString()).hasMatch())
             throw userError(QStringLiteral("A senha do papel deve ter 29 letras maiúsculas e dígitos!"));
         // A new random salt for each call, so the same password set twice is stored differently.
         // It is written in hex, which cannot contain the '$' that HABILITA_ROLE splits at.
         QString salt = QString::number(QRandomGenerator::system()->generate64(), 16);
         // The role is stored in capitals because HABILITA_ROLE looks it up that way. Only the
         // salted hash is kept, so the password cannot be read back from the table.
         e.query("INSERT OR REPLACE INTO VORTA__SEGURANCA_ROLE (ROLE, SENHA_HASH) VALUES (?1, ?2)",
                 {Value(a[0].toString().toUpper()), Value(hashRolePassword(salt, a[1].toString()))});
         return Value();
     }}};

} // namespace

// Fills the engine's routine map from the table, keyed by the dotted name.
void Engine::registerRoutines() {
    for (const RoutineDef& d : kRoutines) {
        Routine r;
        r.isFunction = d.kind == Kind::Function;
        // Only Kind::Procedure is marked as writing the file. A new routine that changes tables of
        // the file must have that kind, or a block calling it would be taken for one that needs no
        // write lock.
        r.writesFile = d.kind == Kind::Procedure;
        r.type = d.type;
        r.minArgs = d.minArgs;
        r.maxArgs = d.maxArgs;
        // SQL needs a name without dots: "VORTA.SO_NUMERO" becomes "VORTA__SO_NUMERO". Procedures
        // get no such name, as they are called from blocks and not inside SQL.
        if (r.isFunction) r.sqliteName = QString::fromLatin1(d.name).replace('.', "__");
        r.fn = d.fn;
        routines.insert(QString::fromLatin1(d.name), r);
    }
}

} // namespace vorta::server
