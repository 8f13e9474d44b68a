// For a history that no rule of its bank classifies: the nearest existing rule of the bank and the
// prefix rule that would classify the history with that rule's bank histories, and the acceptance
// of such a suggestion from the review (right, confirmation, new rule, re-check).
// The similarity is one a clerk can check by hand: first how many words the rule and the history
// share from their start (an abbreviation of three or more letters counts as its word), then how
// few letters must change (edit distance) between the rule and the beginning of the history that
// resembles it most. Accents, case and repeated blanks do not count.
// Exports RegraHistorico, SugestaoRegra, kPontosMinimos, normalizaHistorico, sugereRegra,
// BuscaSugestao, kProgramaRegras, ResultadoAceite and aceitaSugestao.
#pragma once

#include "dataset/query.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace vorta::dataset {
class Database;
}

namespace vorta::extrato {

class ProcessamentoExtrato;

// One row of vorta_fin.historico_conciliacao_extrato with the espécie types of its two histories.
struct RegraHistorico {
    qint64 id = 0;
    QString texto; // HISTORICO_CORRESPONDENTE
    bool prefixo = false;
    bool ativa = true;             // atualiza_extrato null or 1
    std::optional<qint64> credito; // CODIGO_HISTORICO_BANCARIO
    std::optional<qint64> debito;  // CODIGO_HISTORICO_BANCARIO_DEB
    QString tipoCredito;           // espécie type of the credit history ("C"/"D"), empty when unknown
    QString tipoDebito;

    QString forma() const { return prefixo ? QStringLiteral("prefixo") : QStringLiteral("exata"); }
};

struct SugestaoRegra {
    RegraHistorico regra; // the existing rule suggested
    QString novaRegra;    // the prefix rule to save: the beginning of the history, upper case
    int palavrasComuns = 0;
    int palavrasRegra = 0;
    QString comparado; // the beginning of the history the rule was measured against (normalised)
    int distancia = 0; // letters to change between the rule and comparado
    int comprimento = 0;
    int pontos = 0; // 100 * (1 - distancia / comprimento), rounded down

    // The score and why, in Portuguese.
    QString nota() const;
};

// A rule is suggested when it scores at least kPontosMinimos, or when at least kPalavrasMinimas of
// its words, and at least half of them, open the history.
constexpr int kPontosMinimos = 60;
constexpr int kPalavrasMinimas = 2;

// Upper case without accents, blanks collapsed and trimmed.
QString normalizaHistorico(const QString& texto);

// The nearest active rule for a movement of direction tipo ("C"/"D") with that history, among the
// rules of its bank (active and switched off: the new rule's text must differ from all of them). A
// rule takes part only when it gives a bank history for the movement's direction. None when no
// rule is near enough (kPontosMinimos, kPalavrasMinimas) or no new text can be made.
// Order: more words in common, then the higher score, then the longer rule, then the text and key.
std::optional<SugestaoRegra> sugereRegra(const QString& historico, const QString& tipo,
                                         const QList<RegraHistorico>& regrasDoBanco);

// The rules of each bank read once, and the suggestion for a staged movement.
class BuscaSugestao {
public:
    explicit BuscaSugestao(dataset::Database& db);
    const QList<RegraHistorico>& regras(double banco);
    std::optional<SugestaoRegra> sugestao(double banco, const QString& historico, const QString& tipo);
    // After a rule is saved.
    void esquece() { cache_.clear(); }

private:
    dataset::Query q_;
    QHash<qint64, QList<RegraHistorico>> cache_;
};

// The form that keeps the history rules (the bank register): its insert right lets a user save one.
inline const QString kProgramaRegras = QStringLiteral("F_BANCO");

enum class ResultadoAceite {
    Gravada,      // rule saved and the import checked again
    Classificado, // the movement already has a rule
    SemSugestao,
    SemDireito,
    NaoConfirmada,
    Existente, // another session saved the same text meanwhile
};

// Accepts the suggestion for the review's current movement: checks the user's right to insert
// rules, asks with the new rule spelt out, saves it in a transaction of its own and checks the
// import again as the correction button does (corrections typed in the grid are saved with it).
// Every refusal is told through the session's messages and saves nothing.
ResultadoAceite aceitaSugestao(ProcessamentoExtrato& p, BuscaSugestao& sugestoes);

} // namespace vorta::extrato
