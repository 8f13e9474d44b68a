// Filter criteria to statement lines and bound parameters.
#include "criterios.h"

#include "clausulas.h"

#include "dataset/format.h"

#include <QRegularExpression>

#include <algorithm>

namespace vorta::framework {

// Rebuilds a statement's filter from the user's criteria, with the values bound as parameters
// instead of written into the text. montaFiltro cuts off the ORDER BY tail and the former filter,
// then appends one line for each criterion; its inner param function names the placeholder,
// converts the value by column kind and records the pair. Errors take two roads: an unreadable
// date throws DataInvalida and ends the build, while an unreadable number or unknown operator sets
// invalido and the build goes on. A caller therefore has to look at invalido before using the
// result.
const QStringList& operadoresFiltro() {
    static const QStringList ops{
        QStringLiteral("CONTENDO"), QStringLiteral("DENTRO"),      QStringLiteral("DIFERENTE"),
        QStringLiteral("ENTRE"),    QStringLiteral("FINALIZADO"),  QStringLiteral("IGUAL"),
        QStringLiteral("INICIADO"), QStringLiteral("MAIOR"),       QStringLiteral("MAIOR IGUAL"),
        QStringLiteral("MENOR"),    QStringLiteral("MENOR IGUAL"), QStringLiteral("NULO")};
    return ops;
}

// A type without a case of its own falls to Numero, so its values must read as numbers or
// montaFiltro marks the filter invalid. A new text-like or date-like type needs its own case here.
TipoColuna tipoColuna(dataset::FieldType t) {
    switch (t) {
    case dataset::FieldType::String:
    case dataset::FieldType::Unknown:
        return TipoColuna::Texto;
    case dataset::FieldType::DateTime:
        return TipoColuna::Data;
    default:
        return TipoColuna::Numero;
    }
}

QDateTime leData(const QString& texto) {
    static const QRegularExpression re(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4})$"));
    const QRegularExpressionMatch m = re.match(texto.trimmed());
    if (!m.hasMatch()) return {};
    // The pattern checks only the shape; QDate checks the calendar. "5/3/2024" becomes 5 March
    // 2024 at midnight, "31/02/2024" matches but is no date, and "5/3/24" fails on its two-digit
    // year.
    const QDate d(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    return d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime();
}

QStringList Filtro::teste() const {
    QStringList l = corpo;
    l << (temCriterios ? QStringLiteral("AND 1 = 0") : QStringLiteral("WHERE 1 = 0"));
    return l;
}

Filtro montaFiltro(const QStringList& sql, const QList<Criterio>& criterios,
                   const std::function<TipoColuna(const QString&)>& tipo,
                   const std::function<QStringList(const QStringList&)>& nomesDe) {
    Filtro f;
    QStringList l = sql;
    // The tail is set aside before the cut at the WHERE marker, which drops everything after it
    // and would take the ordering along.
    const int o = ultimaLinha(l, kMarcaOrderBy, true);
    if (o >= 0) {
        f.cauda = l.mid(o);
        l = l.mid(0, o);
    }
    const int w = ultimaLinha(l, kMarcaWhere, true);
    if (w >= 0) l = l.mid(0, w);

    // Names are collected after the former filter is cut, so its FILTRO_ names are free again. If
    // the kept text still uses FILTRO_1, the first new value gets FILTRO_2.
    QStringList nomes = nomesDe(l + f.cauda);
    int n = 0;
    // A placeholder for a value of the given kind; the value as the column reads it.
    auto param = [&](const QString& valor, TipoColuna t) {
        QString nome;
        do
            nome = QStringLiteral("FILTRO_%1").arg(++n);
        while (nomes.contains(nome, Qt::CaseInsensitive));
        nomes << nome;
        dataset::Value v;
        switch (t) {
        case TipoColuna::Texto:
            v = valor;
            break;
        case TipoColuna::Data: {
            const QDateTime d = leData(valor);
            if (!d.isValid()) throw DataInvalida{valor};
            v = d;
            break;
        }
        case TipoColuna::Numero: {
            // As typed in the grids: "1.234,56", also "1234.56".
            if (const std::optional<double> d = dataset::textToFloat(valor))
                v = *d;
            else
                f.invalido = true;
            break;
        }
        }
        // The pair is added even when a number could not be read, with v left at its default, so
        // that every placeholder in the text has an entry.
        f.parametros.append({nome, v});
        return QLatin1Char(':') + nome;
    };

    for (int i = 0; i < criterios.size(); ++i) {
        const Criterio& c = criterios[i];
        const QString op = c.operador.trimmed();
        const QString v1 = c.valor1.trimmed();
        const QString v2 = c.valor2.trimmed();
        const TipoColuna t = tipo(c.campo.trimmed());
        QString conector;
        // "OU" gives OR, and anything else, an empty connector included, gives AND. The first
        // criterion keeps an empty connector because it follows WHERE directly.
        if (i > 0)
            conector =
                c.conector.trimmed() == QLatin1String("OU") ? QStringLiteral("OR") : QStringLiteral("AND");
        QString condicao;
        static const QList<QPair<QString, QString>> comparacoes{
            {QStringLiteral("IGUAL"), QStringLiteral("=")},
            {QStringLiteral("DIFERENTE"), QStringLiteral("<>")},
            {QStringLiteral("MAIOR"), QStringLiteral(">")},
            {QStringLiteral("MAIOR IGUAL"), QStringLiteral(">=")},
            {QStringLiteral("MENOR"), QStringLiteral("<")},
            {QStringLiteral("MENOR IGUAL"), QStringLiteral("<=")}};
        // The whole operator text is compared, so "MAIOR" and "MAIOR IGUAL" cannot be confused.
        const auto comparacao = std::find_if(comparacoes.begin(), comparacoes.end(),
                                             [&op](const auto& par) { return par.first == op; });
        if (comparacao != comparacoes.end()) {
            condicao = comparacao->second + QLatin1Char(' ') + param(v1, t);
        } else if (op == QLatin1String("INICIADO")) {
            // The pattern is bound as text whatever the column's kind, since a value like "12%"
            // would fail as a number or a date. "Ana" gives "Ana%" here, "%Ana" for FINALIZADO and
            // "%Ana%" for CONTENDO.
            condicao = QStringLiteral("LIKE %1 ESCAPE '\\'")
                           .arg(param(escapaLike(v1) + QLatin1Char('%'), TipoColuna::Texto));
        } else if (op == QLatin1String("FINALIZADO")) {
            condicao = QStringLiteral("LIKE %1 ESCAPE '\\'")
                           .arg(param(QLatin1Char('%') + escapaLike(v1), TipoColuna::Texto));
        } else if (op == QLatin1String("CONTENDO")) {
            condicao =
                QStringLiteral("LIKE %1 ESCAPE '\\'")
                    .arg(param(QLatin1Char('%') + escapaLike(v1) + QLatin1Char('%'), TipoColuna::Texto));
        } else if (op == QLatin1String("ENTRE")) {
            // The first bound is taken in its own statement because C++ leaves the order of call
            // arguments open; this way valor1 comes before valor2 in numbering and in parametros.
            const QString a = param(v1, t);
            condicao = QStringLiteral("BETWEEN %1 AND %2").arg(a, param(v2, t));
        } else if (op == QLatin1String("DENTRO")) {
            QStringList itens;
            // A number list with decimal commas separates its items with ';'.
            const QChar separador = t == TipoColuna::Numero && c.valor1.contains(QLatin1Char(';'))
                                        ? QLatin1Char(';')
                                        : QLatin1Char(',');
            // For a number column "1,5;2" gives 1.5 and 2, while "1,2,3" gives three numbers.
            // Empty items are kept: "1,,2" marks a number filter invalid, and a gap in a date list
            // throws.
            for (const QString& item : c.valor1.split(separador))
                itens << param(item.trimmed(), t);
            condicao = QStringLiteral("IN (%1)").arg(itens.join(QStringLiteral(", ")));
        } else if (op == QLatin1String("NULO")) {
            condicao = QStringLiteral("IS NULL");
        } else {
            // condicao stays empty and the line is still added, so the text is incomplete whenever
            // this branch was taken.
            f.invalido = true;
        }
        // Written with the first criterion, the marker is where the next call cuts this filter
        // off. An empty list leaves neither marker nor WHERE.
        if (i == 0) l << kMarcaWhere << QStringLiteral("WHERE ");
        l << conector + QStringLiteral("  ") + aspas(c.campo.trimmed()) + QLatin1Char(' ') + condicao;
    }
    f.temCriterios = !criterios.isEmpty();
    f.corpo = l;
    return f;
}

} // namespace vorta::framework
