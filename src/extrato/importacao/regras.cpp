// The rule of a movement (see regras.h).
#include "extrato/importacao/regras.h"

#include "extrato/importacao/sqlimportacao.h"

namespace vorta::extrato {

BuscaRegra::BuscaRegra(dataset::Database& db) : q_(QStringLiteral("Q_RegraMovimento"), &db) {
    q_.sql().setLines(sql::regraMovimento());
}

std::optional<RegraMovimento> BuscaRegra::regra(double banco, const QString& historico) {
    // Seventeen significant digits keep any two different bank values apart in the key, and the
    // 0x1F marks where the number ends and the history begins.
    const QString chave = QString::number(banco, 'g', 17) + QChar(0x1F) + historico;
    const auto it = cache_.constFind(chave);
    if (it != cache_.constEnd()) return *it;
    q_.close();
    q_.paramByName(QStringLiteral("banco")).setAsFloat(banco);
    q_.paramByName(QStringLiteral("historico")).setAsString(historico);
    q_.open();
    std::optional<RegraMovimento> r;
    if (!q_.isEmpty()) {
        q_.first();
        r = RegraMovimento{q_.fieldByName(QStringLiteral("historico_correspondente")).asString(),
                           q_.fieldByName(QStringLiteral("forma_busca_hist_bancario")).asInteger() == 1,
                           q_.fieldByName(QStringLiteral("codigo_banco")).asFloat()};
    }
    // A search that found nothing is kept too, as an empty optional, so the query doesn't run
    // again for it; a rule added later is seen only after esquece().
    cache_.insert(chave, r);
    return r;
}

} // namespace vorta::extrato
