// Statement rewriting of the title clicks and the search dialogs.
#include "clausulas.h"

#include "dataset/format.h"
#include "widgets/toolkit.h"

#include <QRegularExpression>

namespace vorta::framework {

const QStringList& operadoresComparacao() {
    static const QStringList lista{QStringLiteral("="), QStringLiteral("<"),  QStringLiteral("<="),
                                   QStringLiteral(">"), QStringLiteral(">="), QStringLiteral("<>")};
    return lista;
}

// An example: A"B becomes "A""B". In standard SQL a quoted name is case-sensitive, so nome must be
// written as the column is. The copy is needed because replace changes the string in place.
QString aspas(const QString& nome) {
    return QLatin1Char('"') + QString(nome).replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
           QLatin1Char('"');
}

// The marker may be anywhere in a line, but callers cut whole lines, so text sharing the marker's
// line goes with it.
int ultimaLinha(const QStringList& linhas, const QString& marca, bool depoisDaPrimeira) {
    const int fim = depoisDaPrimeira ? 1 : 0;
    for (int i = linhas.size() - 1; i >= fim; --i)
        if (linhas[i].contains(marca)) return i;
    return -1;
}

QStringList ordenaPorTitulo(const QStringList& sql, const QString& campo) {
    QStringList l = sql;
    const bool temWhere = sql.join(QLatin1Char('\n')).contains(kMarcaWhere);
    // A marker on the first line is not counted: cutting there would leave nothing of the
    // statement.
    const int o = ultimaLinha(l, kMarcaOrderBy, true);
    if (o >= 0) l = l.mid(0, o);
    if (!temWhere) l << kMarcaWhere;
    // For NOME, a text of a SELECT line, the ORDER BY marker and an old ORDER BY becomes the
    // SELECT line, the WHERE marker, the ORDER BY marker and ORDER BY "NOME".
    l << kMarcaOrderBy << QStringLiteral("ORDER BY ") + aspas(campo);
    return l;
}

QStringList ordenaPesquisa(const QStringList& sql, const QString& campo) {
    QStringList l = sql;
    // The wrapper puts its markers after the caller's select, so the last one is the wrapper's,
    // and a marker inside the caller's text stays untouched.
    const int o = ultimaLinha(l, kMarcaOrderBy, false);
    if (o >= 0) l = l.mid(0, o);
    l << kMarcaOrderBy << QStringLiteral("ORDER BY ") + aspas(campo);
    return l;
}

QStringList envolvePesquisa(const QString& sqlChamador, const QString& campoOrdem) {
    QStringList l{QStringLiteral("SELECT * FROM (")};
    // Split into lines because the other functions here find markers and cut by line index.
    l << sqlChamador.split(QLatin1Char('\n'));
    // Both markers are written even without an order column, so aplicaPalavra and ordenaPesquisa
    // have their places.
    l << QStringLiteral(")") << kMarcaWhere << kMarcaOrderBy;
    if (!campoOrdem.trimmed().isEmpty()) l << QStringLiteral("ORDER BY ") + aspas(campoOrdem.trimmed());
    return l;
}

QStringList envolvePesquisaReport(const QString& sqlChamador) {
    QStringList l{QStringLiteral("SELECT T.*  FROM (")};
    l << sqlChamador.split(QLatin1Char('\n'));
    l << QStringLiteral(") T ") << kMarcaWhere << kMarcaOrderBy;
    return l;
}

QString escapaLike(const QString& texto) {
    QString r;
    r.reserve(texto.size());
    for (QChar c : texto) {
        // The backslash is escaped too, or a typed one would act on the character after it: 10%_a
        // becomes 10\%\_a.
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_')) r += QLatin1Char('\\');
        r += c;
    }
    return r;
}

namespace {

// Blanks and control characters at both ends go.
QString apara(const QString& s) {
    int i = 0, j = int(s.size());
    // Code 32 and below counts as blank, so a non-breaking space (160) stays. In an all-blank text
    // i meets j and the result is empty.
    while (i < j && s[i].unicode() <= 32)
        ++i;
    while (j > i && s[j - 1].unicode() <= 32)
        --j;
    return s.mid(i, j - i);
}

QString caixaDoTexto(const QString& s, Caixa caixa) {
    switch (caixa) {
    case Caixa::Maiusculas:
        return s.toUpper();
    case Caixa::Minusculas:
        return s.toLower();
    case Caixa::Identico:
        break;
    }
    return s;
}

} // namespace

Predicado predicado(const QString& operador, const QString& texto, const QString& param) {
    // Trimmed before the wildcards are added, so blanks typed at the ends do not become part of
    // the pattern: Contendo with " 10% " binds %10\%%. An empty text gives %%, which matches every
    // value that is not null.
    const QString v = apara(texto);
    const QString ph = QLatin1Char(':') + param;
    const QString like = QStringLiteral("LIKE ") + ph + QStringLiteral(" ESCAPE '\\'");
    if (operador == QLatin1String("Contendo"))
        return {like, QLatin1Char('%') + escapaLike(v) + QLatin1Char('%')};
    if (operador == QLatin1String("Iniciado")) return {like, escapaLike(v) + QLatin1Char('%')};
    if (operador == QLatin1String("Finalizado")) return {like, QLatin1Char('%') + escapaLike(v)};
    if (operadoresComparacao().contains(operador)) return {operador + QLatin1Char(' ') + ph, v};
    throw widgets::Error(QStringLiteral("Operador de pesquisa desconhecido: %1").arg(operador));
}

PalavraChave aplicaPalavra(const QStringList& sql, const QString& coluna, Caixa caixa,
                           const QString& operador, const QString& texto, const QString& param,
                           const QString& extra, bool colunaNumero) {
    QStringList l = sql;
    // The last markers are the wrapper's; the caller's own, further up, are not touched.
    const int w = ultimaLinha(l, kMarcaWhere, false);
    const int o = ultimaLinha(l, kMarcaOrderBy, false);
    if (w < 0) throw widgets::Error(QStringLiteral("Comando sem a marca %1.").arg(kMarcaWhere));
    // Erases the old marker and condition up to, but not including, the ORDER BY marker, so a new
    // search replaces the previous one instead of adding to it. This needs the ORDER BY marker
    // below the WHERE one.
    if (o > w)
        l.erase(l.begin() + w, l.begin() + o);
    else
        l.removeAt(w);
    QString expressao;
    std::optional<double> numero;
    // Only comparisons are numeric; Contendo, Iniciado and Finalizado treat a number column as
    // text. The column then stays without Upper or Lower, which would turn it into text.
    if (colunaNumero && operadoresComparacao().contains(operador)) {
        numero = dataset::textToFloat(texto);
        if (!numero)
            throw widgets::Error(QStringLiteral("'%1' não é um número válido para o campo '%2'.")
                                     .arg(texto.trimmed(), coluna.trimmed()));
        expressao = aspas(coluna);
    } else if (caixa == Caixa::Maiusculas) {
        expressao = QStringLiteral("Upper(%1)").arg(aspas(coluna));
    } else if (caixa == Caixa::Minusculas) {
        expressao = QStringLiteral("Lower(%1)").arg(aspas(coluna));
    } else {
        expressao = aspas(coluna);
    }
    const Predicado p = predicado(operador, numero ? texto : caixaDoTexto(texto, caixa), param);
    l.insert(w, kMarcaWhere);
    // extra follows the condition directly, so it must start with its own blank. With the WHERE
    // marker at 3, the condition lands at 4 and a following ORDER BY marker at 5.
    l.insert(w + 1, QStringLiteral("WHERE ") + expressao + QLatin1Char(' ') + p.condicao + extra);
    return {l, p.valor, numero};
}

LikeLiteral likeLiteral(const QStringList& sql, const QString& param) {
    const QString nome = QRegularExpression::escape(param);
    const auto ci = QRegularExpression::CaseInsensitiveOption;
    // The lookahead skips a LIKE that already has its ESCAPE, and the word boundary keeps a
    // parameter from matching a longer name that starts with it.
    const QRegularExpression semEscape(QStringLiteral("\\bLIKE\\s+:%1\\b(?!\\s*ESCAPE\\b)").arg(nome), ci);
    const QRegularExpression uso(QStringLiteral(":%1\\b").arg(nome), ci);
    const QRegularExpression comEscape(QStringLiteral("\\bLIKE\\s+:%1\\s+ESCAPE\\s+'\\\\'").arg(nome), ci);
    // Worked on as one text, so that a LIKE and its parameter on two lines are seen; the lines stay.
    const QString texto = sql.join(QLatin1Char('\n'));
    QString novo;
    qsizetype de = 0;
    for (auto it = semEscape.globalMatch(texto); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // Copies the text up to the end of the match, adds the ESCAPE, and resumes from there, so
        // everything between matches is kept as it was.
        novo += texto.mid(de, m.capturedEnd() - de) + QStringLiteral(" ESCAPE '\\'");
        de = m.capturedEnd();
    }
    novo += texto.mid(de);
    // Counts in novo, after the additions. With "A LIKE :P OR B = :P" there are two uses but one
    // LIKE with ESCAPE, so the original statement is returned with literal false. An ESCAPE with
    // another character fails the count in the same way.
    auto conta = [&novo](const QRegularExpression& re) {
        int n = 0;
        for (auto it = re.globalMatch(novo); it.hasNext(); it.next())
            ++n;
        return n;
    };
    const int usos = conta(uso);
    // All or nothing: an ESCAPE beside a use that cannot carry one would make a typed backslash
    // an escape without its pair.
    if (usos == 0 || conta(comEscape) != usos) return {sql, false};
    return {novo.split(QLatin1Char('\n')), true};
}

QString nomeLivre(const QString& base, const QStringList& usados) {
    auto usado = [&](const QString& n) { return usados.contains(n, Qt::CaseInsensitive); };
    if (!usado(base)) return base;
    // Ends because usados is finite: with PESQUISA and pesquisa_2 taken, the result is PESQUISA_3.
    for (int i = 2;; ++i) {
        const QString n = base + QLatin1Char('_') + QString::number(i);
        if (!usado(n)) return n;
    }
}

int colunaRowid(const QStringList& nomes) {
    // The whole name must match, in any letter case: rowid is found, ROWID_1 is not.
    for (int i = int(nomes.size()) - 1; i >= 0; --i)
        if (nomes[i].toUpper() == QLatin1String("ROWID")) return i;
    return -1;
}

} // namespace vorta::framework
