// Why a staged movement got its history: the rule that classifies it, found beside the
// classification by the same choice (the bank's active exact rule, else its longest active prefix
// rule, texts compared as they are written), and the notes an import gives about the file's own
// controls and character set.
// Exports RegraMovimento, BuscaRegra, NotaImportacao.
#pragma once

#include "dataset/query.h"

#include <QHash>
#include <QString>

#include <optional>

namespace vorta::dataset {
class Database;
}

namespace vorta::extrato {

struct RegraMovimento {
    QString texto; // HISTORICO_CORRESPONDENTE
    bool prefixo = false;
    double banco = 0;

    QString forma() const { return prefixo ? QStringLiteral("prefixo") : QStringLiteral("exata"); }
};

class BuscaRegra {
public:
    explicit BuscaRegra(dataset::Database& db);
    // The rule of a movement of the bank with that history (as staged), or none.
    std::optional<RegraMovimento> regra(double banco, const QString& historico);
    // After a rule is added.
    void esquece() { cache_.clear(); }

private:
    dataset::Query q_;
    QHash<QString, std::optional<RegraMovimento>> cache_;
};

// Something the import noticed about the file that does not stop it: "saldo", "totais" or
// "charset".
struct NotaImportacao {
    QString tipo;
    QString texto;
};

} // namespace vorta::extrato
