// Global routines and data-module statements of the module (see globals.h).
#include "globals.h"

#include "dataset/database.h"
#include "dataset/error.h"
#include "dataset/format.h"
#include "dataset/query.h"
#include "server/error.h"

#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>

namespace vorta::module {

using dataset::Error;
using dataset::Query;

namespace {

// Names spliced into statements: identifiers, optionally qualified by schema (and package).
void checkName(const QString& routine, const QString& what, const QString& name) {
    // One to three dotted parts pass, so "VORTA_FIN.CONTA_CORRENTE" is accepted while "A.B.C.D", a
    // name with a blank or an empty name throws. The test exists because a bind parameter can
    // carry a value but not a table or column name.
    static const QRegularExpression re(
        QStringLiteral("^[A-Za-z_][A-Za-z0-9_$#]*(\\.[A-Za-z_][A-Za-z0-9_$#]*){0,2}$"));
    if (!re.match(name).hasMatch())
        throw Error(QStringLiteral("%1: %2 inválido: '%3'").arg(routine, what, name));
}

} // namespace

// Reading consumes the rows: a second call finds none of those already deleted. The reading query
// lives in its own block, so it is destroyed before the delete runs, and an exception while
// reading leaves the rows in place.
QString LeParametrosSessao() {
    QString lista;
    {
        Query q(QStringLiteral("LeParametrosSessao"));
        q.sql() << QStringLiteral(
            "select * from vorta.vorta_session where name like '*BDE*%' order by n_value");
        q.open();
        while (!q.eof()) {
            QString nome = q.fieldByName(QStringLiteral("NAME")).asString();
            // A row named "*BDE*DEFAULT COMPANY" with C_VALUE 3 becomes the line "DEFAULT
            // COMPANY=3".
            nome.remove(QStringLiteral("*BDE*"));
            lista += nome + QLatin1Char('=') + q.fieldByName(QStringLiteral("C_VALUE")).asString() +
                     QLatin1Char('\n');
            q.next();
        }
    }
    Query d(QStringLiteral("LeParametrosSessao"));
    d.sql() << QStringLiteral("delete vorta.vorta_session where name like '*BDE*%'");
    d.execSql();
    return lista;
}

QDateTime DataHoraServidor() {
    Query q(QStringLiteral("DataHoraServidor"));
    q.sql() << QStringLiteral("SELECT SYSDATE \"Data\" FROM DUAL");
    q.open();
    return q.fieldByName(QStringLiteral("Data")).asDateTime();
}

qint64 EmpresaAtual() {
    Query q(QStringLiteral("EmpresaAtual"));
    q.sql() << QStringLiteral("select VORTA.PKG_VORTA.Get_Empresa EMPRESA from dual");
    q.open();
    return q.fieldByName(QStringLiteral("EMPRESA")).asInteger();
}

QString UsuarioBanco() {
    Query q(QStringLiteral("UsuarioBanco"));
    // USER is a reserved word in Oracle, so the alias needs the double quotes.
    q.sql() << QStringLiteral("select user \"USER\" from dual");
    q.open();
    return q.fieldByName(QStringLiteral("USER")).asString();
}

QString NomeEmpresa(double Empresa) {
    // Written as a negated comparison so that NaN, for which every ordering test is false, also
    // gives "<Todas>".
    if (!(Empresa > 0)) return QStringLiteral("<Todas>");
    Query q(QStringLiteral("NomeEmpresa"));
    q.sql() << QStringLiteral(
        "select RAZAO_SOCIAL NOME from VORTA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa");
    q.paramByName(QStringLiteral("empresa")).setAsFloat(Empresa);
    q.open();
    // Checked before the field is read, so that the error can name the company code that was not
    // found.
    if (q.isEmpty())
        throw Error(QStringLiteral("NomeEmpresa: conjunto de dados vazio, o campo 'NOME' não pode ser lido "
                                   "(empresa %1 não encontrada)")
                        .arg(dataset::floatToText(Empresa)));
    // Capitalised in place by the loop below: "Ação Ltda" becomes "AçãO LTDA".
    QString nome = q.fieldByName(QStringLiteral("NOME")).asString();
    // Only a to z: accented letters keep their case, as the reports have always shown them.
    for (QChar& c : nome)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 'a' + 'A');
    return nome;
}

// No row, a null column, an empty blob and an exception all end as nullopt, so a caller needs a
// single test but can't tell a missing logo from a failed query. A returned value therefore holds
// at least one byte.
std::optional<QByteArray> LogotipoEmpresa() {
    try {
        Query q(QStringLiteral("LogotipoEmpresa"));
        q.sql() << QStringLiteral("SELECT LOGOTIPO FROM VORTA_FIS.EMPRESA")
                << QStringLiteral(" WHERE CODIGO_EMPRESA = VORTA.PKG_VORTA.GET_EMPRESA");
        q.open();
        if (q.isEmpty()) return std::nullopt;
        const dataset::Field& f = q.fieldByName(QStringLiteral("LOGOTIPO"));
        if (f.isNull()) return std::nullopt;
        const QByteArray bytes = f.asBlob();
        if (bytes.isEmpty()) return std::nullopt;
        return bytes;
    } catch (...) {
        return std::nullopt;
    }
}

QString sqlProximoSequencial(const QString& nome) {
    // The alias SEQUENCIAL is the name ProximoSequencial reads back, so the two must change
    // together. The name is spliced in unchecked here; the caller checks it first.
    return QStringLiteral("SELECT ") + nome + QStringLiteral(".NEXTVAL SEQUENCIAL FROM DUAL");
}

// Each successful call advances the sequence, and a rollback does not give the number back, so
// gaps are normal. The result is a double, which holds whole numbers exactly up to 2^53.
double ProximoSequencial(const QString& Sequencia) {
    const QString nome = Sequencia.trimmed();
    // Built ahead because three outcomes share it: a malformed name, an empty result and the
    // server's own report of a missing sequence.
    const QString naoExiste = QStringLiteral("Sequence ") + nome + QStringLiteral(" não existe!");
    try {
        checkName(QStringLiteral("ProximoSequencial"), QStringLiteral("nome de sequência"), nome);
    } catch (const Error&) {
        throw Error(naoExiste); // no sequence has such a name
    }
    // Only a missing sequence says so; any other failure (a lock, a damaged file) keeps its own text.
    try {
        Query q(QStringLiteral("ProximoSequencial"));
        q.sql() << sqlProximoSequencial(nome);
        q.open();
        if (q.isEmpty()) throw Error(naoExiste);
        return q.fieldByName(QStringLiteral("SEQUENCIAL")).asFloat();
    } catch (const server::Error& e) {
        // 2289 is Oracle's number for "sequence does not exist". The bare throw below passes on
        // other server errors with their code and text intact.
        if (e.code() == 2289) throw Error(naoExiste);
        throw;
    }
}

Value BuscaCampo(const QString& Tabela, const QString& Campo, const QString& CampoChave,
                 const QString& Condicao, const Value& Valor) {
    const QString rotina = QStringLiteral("BuscaCampo");
    // All three names are checked before any SQL is built. Condicao is not checked: it is a piece
    // of SQL that goes in as written, so it has to come from the module's own code.
    checkName(rotina, QStringLiteral("nome de tabela"), Tabela);
    checkName(rotina, QStringLiteral("nome de campo"), Campo);
    checkName(rotina, QStringLiteral("nome de campo chave"), CampoChave);
    Query q(rotina);
    q.sql() << QStringLiteral("SELECT ") + Campo + QStringLiteral(" FROM ") + Tabela +
                   QStringLiteral(" WHERE ") + CampoChave + QStringLiteral(" = :1");
    // The parentheses keep an OR inside the condition from escaping the key test: with "A = 1 OR B
    // = 2" a row must still match the key.
    if (!Condicao.isEmpty()) q.sql() << QStringLiteral("AND (") + Condicao + QStringLiteral(")");
    // The key is bound as text whatever type Valor has, so a numeric key column relies on the
    // database to convert it.
    q.paramByName(QStringLiteral("1")).setAsString(Valor.toString());
    q.open();
    // A row whose column is null also gives a null value, so the result alone does not tell "not
    // found" from "found but empty".
    if (q.isEmpty()) return Value();
    return q.field(0).value();
}

Value LeConfig(const QString& Campo) {
    checkName(QStringLiteral("LeConfig"), QStringLiteral("nome de campo"), Campo);
    Query q(QStringLiteral("LeConfig"));
    // There is no WHERE clause: the table is expected to hold a single row, and only the first one
    // is read.
    q.sql() << QStringLiteral("SELECT ") + Campo + QStringLiteral(" FROM VORTA.CONFIG_VORTA");
    q.open();
    if (q.isEmpty()) return Value();
    return q.fieldByName(Campo).value();
}

QString FormataNumeroTitulo(const QString& NumeroTitulo, const QString& Separador, const QString& Formato,
                            double Empresa, double Parcela) {
    // No column of the configuration table is used; it only supplies the row that makes the select
    // return the function's result.
    Query q(QStringLiteral("FormataNumeroTitulo"));
    q.sql() << QStringLiteral(
                   "select vorta_fin.pkg_titulo_receber.formatanumerotituloreceber(:p_codigo_empresa,")
            << QStringLiteral("  :p_numero_titulo, :p_parcela, :p_separador, :p_formato) retorno")
            << QStringLiteral("from vorta.config_vorta");
    q.paramByName(QStringLiteral("p_codigo_empresa")).setAsFloat(Empresa);
    q.paramByName(QStringLiteral("p_numero_titulo")).setAsString(NumeroTitulo);
    q.paramByName(QStringLiteral("p_parcela")).setAsFloat(Parcela);
    q.paramByName(QStringLiteral("p_separador")).setAsString(Separador);
    q.paramByName(QStringLiteral("p_formato")).setAsString(Formato);
    q.open();
    return q.fieldByName(QStringLiteral("retorno")).asString();
}

// The type of Dado picks both the target column and the text form. Each call inserts one row, so a
// list of values takes one call per value under the same Chave.
void GravaClausulaIn(int Chave, const QVariant& Dado) {
    QString coluna;
    QString texto;
    switch (Dado.typeId()) {
    // Only these integer kinds are listed: a 64-bit qlonglong falls to the default branch and
    // throws, so callers must convert it first.
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::UChar:
        // The fragment also closes the column list, giving "( CHAVE , NUMERO ) VALUES ( :CHAVE ,
        // :DADOS )". A new kind needs its own closing parenthesis here.
        coluna = QStringLiteral("NUMERO ) ");
        texto = QString::number(Dado.toLongLong());
        break;
    case QMetaType::Float:
    case QMetaType::Double:
        coluna = QStringLiteral("NUMERO ) ");
        texto = server::formatNumber(Dado.toDouble());
        break;
    case QMetaType::QDate:
        coluna = QStringLiteral("DATA )");
        // A plain date is stored as midnight of that day, the same form a QDateTime at 00:00 would
        // take.
        texto = server::dateToStorage(QDateTime(Dado.toDate(), QTime(0, 0)));
        break;
    case QMetaType::QDateTime:
        coluna = QStringLiteral("DATA )");
        texto = server::dateToStorage(Dado.toDateTime());
        break;
    case QMetaType::QString:
        coluna = QStringLiteral("CARACTER ) ");
        texto = Dado.toString();
        break;
    default:
        throw Error(QStringLiteral("Tipo de dado inválido!"));
    }
    Query q(QStringLiteral("GravaClausulaIn"));
    q.sql() << QStringLiteral("INSERT INTO VORTA.CLAUSULA_IN ( CHAVE , ") + coluna +
                   QStringLiteral("VALUES ( :CHAVE , :DADOS )");
    q.paramByName(QStringLiteral("CHAVE")).setAsInteger(Chave);
    // Numbers, dates and strings all travel as text through this one parameter, which is why each
    // case above must fill texto.
    q.paramByName(QStringLiteral("DADOS")).setAsString(texto);
    q.execSql();
}

// Removes every row stored under the key. GravaClausulaIn only adds rows, so reusing a key without
// this call would mix earlier values with the new ones. A key without rows is no error here.
void ApagaClausulaIn(int Chave) {
    Query q(QStringLiteral("ApagaClausulaIn"));
    q.sql() << QStringLiteral("DELETE VORTA.CLAUSULA_IN WHERE CHAVE = :Chave");
    q.paramByName(QStringLiteral("Chave")).setAsInteger(Chave);
    q.execSql();
}

bool RegistroAlterado(const dataset::Query* Q) {
    // The order matters: the pointer is tested before it is used, and the fields are only looked
    // at once a current record is known to exist.
    if (!Q || !Q->active() || !Q->hasCurrentRecord()) return false;
    const dataset::DataSetState st = Q->state();
    for (const dataset::Field* f : Q->fields()) {
        // Blobs are judged by their flag in any state, which avoids comparing their contents. The
        // other fields count only in edit or insert state.
        if (f->isBlob()) {
            if (f->modified()) return true;
            continue;
        }
        if (st == dataset::DataSetState::Edit) {
            // Comparing values rather than a flag means that typing something and then restoring
            // the old text is not a change.
            if (dataset::Field::textOf(f->value()) != dataset::Field::textOf(f->oldValue())) return true;
        } else if (st == dataset::DataSetState::Insert) {
            // Any filled field counts, including one given a default by code rather than typed by
            // the user.
            if (!f->isNull()) return true;
        }
    }
    return false;
}

// Being an ordinary function, it has both result arguments evaluated before the call, whichever
// one is returned. An expression that is only valid on one branch needs a real if.
QVariant Iif(const QVariant& Condicao, const QVariant& SeVerdadeiro, const QVariant& SeFalso) {
    bool verdade = false;
    switch (Condicao.typeId()) {
    case QMetaType::Bool:
        verdade = Condicao.toBool();
        break;
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::UChar:
    case QMetaType::SChar:
    case QMetaType::Char:
    case QMetaType::Float:
    case QMetaType::Double:
        verdade = Condicao.toDouble() != 0;
        break;
    case QMetaType::QString: {
        const QString t = Condicao.toString().trimmed();
        // The words are tried before the number: " TRUE " is true, "0" is false and "2" is true.
        // Text that is neither throws instead of counting as false.
        if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) {
            verdade = true;
        } else if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
            verdade = false;
        } else if (const auto d = dataset::textToFloat(t)) {
            verdade = *d != 0;
        } else {
            throw Error(QStringLiteral("Iif: '%1' não pode ser convertido em valor lógico").arg(t));
        }
        break;
    }
    // An invalid QVariant ends here as well and is reported as "nulo", so a null condition is an
    // error, not false.
    default:
        throw Error(
            QStringLiteral("Iif: condição de tipo %1 não pode ser convertida em valor lógico")
                .arg(Condicao.isValid() ? QString::fromUtf8(Condicao.typeName()) : QStringLiteral("nulo")));
    }
    return verdade ? SeVerdadeiro : SeFalso;
}

// ---- data module -----------------------------------------------------------------------------

QString SenhaRoleInstalacao() {
    static const QRegularExpression form(QStringLiteral("^[A-Z0-9]{29}$"));
    QString origem = QStringLiteral("VORTA_ROLE_PASSWORD");
    QString senha = qEnvironmentVariable("VORTA_ROLE_PASSWORD").trimmed();
    if (senha.isEmpty()) {
        // The file is consulted only when the variable is unset or blank. A variable that is set
        // but malformed does not fall back to the file; it fails the format test below.
        QString path = qEnvironmentVariable("VORTA_ROLE_PASSWORD_FILE");
        if (path.isEmpty())
            path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                   QStringLiteral("/vorta/role_password");
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
            throw Error(QStringLiteral("Senha do papel VORTA_USER não configurada: não foi possível ler '%1'")
                            .arg(path));
        senha = QString::fromUtf8(f.readLine()).trimmed();
        // origem follows the source actually used, so the format error names the variable or path
        // to correct without showing the password itself.
        origem = path;
    }
    if (!form.match(senha).hasMatch())
        throw Error(QStringLiteral("Senha do papel VORTA_USER inválida em '%1': são esperadas 29 letras "
                                   "maiúsculas e dígitos")
                        .arg(origem));
    return senha;
}

// The password is read before the other overload sends anything, so a missing or malformed one
// fails with the session's role, settings and company untouched.
void Database1AfterConnect(dataset::Database& db) {
    Database1AfterConnect(db, SenhaRoleInstalacao());
}

void Database1AfterConnect(dataset::Database& db, const QString& senhaRole) {
    {
        // Bound to the database passed in, not looked up by name. Each statement has its own
        // block, so its query is gone before the next starts, and an exception skips all later
        // steps.
        Query q(QStringLiteral("Database1AfterConnect"), &db);
        q.sql() << QStringLiteral("SET ROLE VORTA_USER IDENTIFIED BY :SENHA");
        q.paramByName(QStringLiteral("SENHA")).setAsString(senhaRole);
        q.execSql();
    }
    {
        Query q(QStringLiteral("Database1AfterConnect"), &db);
        q.sql() << QStringLiteral("BEGIN VORTA.SET_NLS_PARAMETERS; END;");
        q.execSql();
    }
    double empresa = 1;
    // Only text that does not convert keeps company 1; a parameter of "0" is a number and is
    // passed on as 0.
    if (const auto d = dataset::textToFloat(db.paramValue(QStringLiteral("DEFAULT COMPANY")))) empresa = *d;
    SetEmpresa(db, empresa);
}

void SetEmpresa(dataset::Database& db, double codigo_empresa) {
    Query q(QStringLiteral("SetEmpresa"), &db);
    q.sql() << QStringLiteral("BEGIN VORTA.PKG_VORTA.SET_EMPRESA(:empresa); END;");
    q.paramByName(QStringLiteral("empresa")).setAsFloat(codigo_empresa);
    q.execSql();
}

} // namespace vorta::module
