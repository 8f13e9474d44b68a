// Run-time rewriting of a stored statement's text, line by line: the re-sort by a column title
// (everything from the ORDER BY marker on is regenerated), the search dialogs' wrapper around a
// caller's select, and the word-search condition placed at the WHERE marker. Values never enter the
// text: conditions carry a placeholder and the value travels as a bound parameter.
#pragma once

#include "dataset/types.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace vorta::framework {

inline const QString kMarcaWhere = QStringLiteral("/* Clausula WHERE */");
inline const QString kMarcaOrderBy = QStringLiteral("/* Clausula ORDER BY */");

// The comparison operators the search dialogs offer after their word-search ones.
const QStringList& operadoresComparacao();

// A column name in double quotes, a double quote inside doubled.
QString aspas(const QString& nome);

// Index of the last line that contains marker, looking only after the first line when
// depoisDaPrimeira is set; -1 when none.
int ultimaLinha(const QStringList& linhas, const QString& marca, bool depoisDaPrimeira);

// Title click of the browse, detail and consult templates: drops the last ORDER BY marker after the
// first line and everything after it, adds the WHERE marker when the text has none, then the ORDER
// BY marker and "ORDER BY "<campo>.
QStringList ordenaPorTitulo(const QStringList& sql, const QString& campo);

// Title click of the search dialogs: drops the last ORDER BY marker line and everything after it,
// then appends the marker and "ORDER BY "<campo>; a search condition already in place stays.
QStringList ordenaPesquisa(const QStringList& sql, const QString& campo);

// The statement of the search dialog around the caller's select, optionally ordered by a column
// alias (trimmed, in double quotes).
QStringList envolvePesquisa(const QString& sqlChamador, const QString& campoOrdem);
// The multi-selection dialog's wrapper.
QStringList envolvePesquisaReport(const QString& sqlChamador);

// How the word search treats letter case.
enum class Caixa { Maiusculas, Minusculas, Identico };

// A LIKE pattern that matches texto literally: the escape character, % and _ are escaped with a
// backslash (the condition carries ESCAPE '\').
QString escapaLike(const QString& texto);

// Condition of an operator of the search dialogs for the placeholder :param, and the value bound
// to it. The text is trimmed of blanks and control characters at both ends.
struct Predicado {
    QString condicao; // "LIKE :PESQUISA ESCAPE '\'", "= :PESQUISA", ...
    QString valor;    // the parameter's value
};
// Operators "Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>". An unknown
// operator is an Error.
Predicado predicado(const QString& operador, const QString& texto, const QString& param);

// The word search: replaces the previous condition between the WHERE and ORDER BY markers with
// "WHERE <coluna com caixa> <condição>" right after the WHERE marker. With a case the text takes it
// letter by letter, accented letters too, as the server's Upper and Lower do to the column. A comparison on a
// number column compares numbers: the text is read as a Brazilian number ("1.234,56", also "1234.56"), and
// one that is not a number is an Error naming the column. extra is appended to the condition as it stands
// (the multi-selection dialog's active-flag part).
struct PalavraChave {
    QStringList sql;
    QString valor;
    std::optional<double> numero; // bound instead of valor when set
};
PalavraChave aplicaPalavra(const QStringList& sql, const QString& coluna, Caixa caixa,
                           const QString& operador, const QString& texto, const QString& param,
                           const QString& extra = QString(), bool colunaNumero = false);

// The first-generation search dialog's own statement: ESCAPE '\' is added after every
// "LIKE :<param>" that has no ESCAPE, and literal says whether the parameter's pattern may then be
// escaped (escapaLike): only when every use of the parameter is such a LIKE (with ESCAPE '\' or
// none). A statement that uses it otherwise is left as it is and gets the pattern unescaped.
struct LikeLiteral {
    QStringList sql;
    bool literal = false;
};
LikeLiteral likeLiteral(const QStringList& sql, const QString& param);

// A parameter name built from base that none of usados carries (case-insensitive): base itself, or
// base followed by _2, _3, ...
QString nomeLivre(const QString& base, const QStringList& usados);

// Index of the column whose name reads "ROWID" in capitals (the last one), or -1.
int colunaRowid(const QStringList& nomes);

} // namespace vorta::framework
