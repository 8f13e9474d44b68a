// The suggested rule of an unclassified history and its acceptance (see sugestao.h).
#include "extrato/importacao/sugestao.h"

#include "dataset/database.h"
#include "extrato/importacao/mensagens.h"
#include "extrato/importacao/processamentoextrato.h"
#include "extrato/importacao/sessaoimportacao.h"
#include "server/connection.h"

#include <QSet>

#include <algorithm>
#include <vector>

namespace vorta::extrato {

using dataset::Query;

namespace {

// The column holds 100 characters; a longer beginning is cut, and stays a prefix of the history.
constexpr qsizetype kTamanhoRegra = 100;

// The statements of this unit, as the server receives them.
QStringList sqlRegrasDoBanco() {
    // The (+) outer joins keep a rule that has only a credit or only a debit history, or whose
    // history has no espécie; the missing type comes back null. Rules switched off through
    // atualiza_extrato are not filtered out here, because sugereRegra needs their texts too when
    // it looks for one not yet taken.
    return {"select hc.id_historico_conciliacao, hc.historico_correspondente, hc.forma_busca_hist_bancario,",
            "       hc.codigo_historico_bancario, hc.codigo_historico_bancario_deb, hc.atualiza_extrato,",
            "       ec.tipo tipo_credito, ed.tipo tipo_debito",
            "  from vorta_fin.historico_conciliacao_extrato hc, vorta_fin.historico_bancario hbc,",
            "       vorta_fin.historico_bancario hbd, vorta_fin.especie_movimento ec,",
            "       vorta_fin.especie_movimento ed",
            " where hc.codigo_banco = :banco",
            "   and hc.codigo_historico_bancario = hbc.codigo_historico_bancario (+)",
            "   and hc.codigo_historico_bancario_deb = hbd.codigo_historico_bancario (+)",
            "   and hbc.codigo_especie_movimento = ec.codigo_especie_movimento (+)",
            "   and hbd.codigo_especie_movimento = ed.codigo_especie_movimento (+)",
            " order by hc.id_historico_conciliacao"};
}

// NVL turns a null flag into 0, which podeIncluirRegras reads as allowed; only 1 refuses.
QStringList sqlDireitoRegras() {
    return {"SELECT NVL(vorta.pkg_vorta.get_NO_INSERT,0) NO_INSERT, USER USUARIO from DUAL"};
}

// A count gives one row even when nothing matches, so QTDE can be read without testing for an
// empty result. The text is compared exactly, whatever the search form of the rule found.
QStringList sqlRegraExistente() {
    return {"select count(*) QTDE from vorta_fin.historico_conciliacao_extrato hc",
            " where hc.codigo_banco = :banco and hc.historico_correspondente = :texto"};
}

// The two fixed values 1 have the meaning that BuscaSugestao::regras gives them on reading: a
// prefix rule, and an active one.
QStringList sqlInsereRegra() {
    return {"insert into vorta_fin.historico_conciliacao_extrato",
            "  (codigo_banco, historico_correspondente, forma_busca_hist_bancario,",
            "   codigo_historico_bancario, codigo_historico_bancario_deb, atualiza_extrato)",
            "values (:banco, :texto, 1, :credito, :debito, 1)"};
}

// A word of the history: where it stands in the upper-case text, and its normalised form.
struct Palavra {
    // Offsets count in the text given to palavras, not in the normalised form, whose length may
    // differ.
    qsizetype inicio = 0;
    // One past the last character, so left(fim) ends exactly with this word.
    qsizetype fim = 0;
    QString normal;
};

// Splits at blanks and keeps the place of each word, so that a rule can later be cut from the
// original spelling. "TED  ABC" gives TED at 0 to 3 and ABC at 5 to 8.
QList<Palavra> palavras(const QString& texto) {
    QList<Palavra> l;
    qsizetype i = 0;
    while (i < texto.size()) {
        while (i < texto.size() && texto.at(i).isSpace())
            ++i;
        const qsizetype inicio = i;
        while (i < texto.size() && !texto.at(i).isSpace())
            ++i;
        // Only blanks were left at the end of the text, so there is no further word.
        if (i == inicio) break;
        const QString normal = normalizaHistorico(texto.mid(inicio, i - inicio));
        // A word made of nothing but combining marks normalises to an empty string. Leaving it out
        // keeps the list in step with the normalised text that sugereRegra joins from it.
        if (!normal.isEmpty()) l.append({inicio, i, normal});
    }
    return l;
}

bool temDigito(const QString& s) {
    return std::any_of(s.begin(), s.end(), [](QChar c) { return c.isDigit(); });
}

// Edit distance with a single row of the table: after round i, linha[j] is the cost of turning the
// first i characters of a into the first j of b. "CASA" against "CASO" gives 1.
int levenshtein(const QString& a, const QString& b) {
    std::vector<int> linha(size_t(b.size()) + 1);
    for (qsizetype j = 0; j <= b.size(); ++j)
        linha[size_t(j)] = int(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        // The value up and to the left is overwritten as the row advances, so it is carried along
        // in diagonal.
        int diagonal = linha[0];
        linha[0] = int(i);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int acima = linha[size_t(j)];
            linha[size_t(j)] = std::min(
                {acima + 1, linha[size_t(j - 1)] + 1, diagonal + (a.at(i - 1) == b.at(j - 1) ? 0 : 1)});
            diagonal = acima;
        }
    }
    return linha[size_t(b.size())];
}

// The same word, or one abbreviates the other ("TAR" for "TARIFA").
bool mesmaPalavra(const QString& a, const QString& b) {
    if (a == b) return true;
    // With equal lengths it does not matter which is called the shorter: startsWith could then
    // hold only for equal words, and those have already returned.
    const QString& curta = a.size() < b.size() ? a : b;
    const QString& longa = a.size() < b.size() ? b : a;
    // Three letters at least, so "DE" does not stand for "DEBITO"; no digits, so "123" does not
    // stand for "12345".
    return curta.size() >= 3 && !temDigito(curta) && longa.startsWith(curta);
}

// A spelling of the same word (a letter missing, swapped or changed), not a name or a number.
bool palavraParecida(const QString& a, const QString& b) {
    if (mesmaPalavra(a, b)) return true;
    // Numbers must match exactly: "1234" and "1235" differ in one character of four, yet they are
    // different numbers.
    if (temDigito(a) || temDigito(b)) return false;
    const int maior = int(std::max(a.size(), b.size()));
    // At least 60% alike, in whole numbers. With 5 letters, 2 changes pass (10 * 3 = 30 against 6
    // * 5 = 30) and 3 changes fail (20 against 30).
    return maior > 0 && 10 * (maior - levenshtein(a, b)) >= 6 * maior;
}

// The rule measured against every beginning of the history that ends at a word's end: one table of
// the edit distance gives them all. Keeps the best (the first of equals).
struct Medida {
    int palavras = 0; // words of the history in the beginning
    int distancia = 0;
    // Must stay above zero: sugereRegra divides by it, and maisParecida multiplies by it across
    // the comparison.
    int comprimento = 1;
};

// a/b against c/d without rounding: true when the first similarity is higher.
bool maisParecida(const Medida& x, const Medida& y) {
    // Both lengths are positive, so cross multiplication keeps the order. 2 of 3 and 33 of 50 are
    // both 66 points once rounded down, but 2 * 50 = 100 is more than 33 * 3 = 99, so the first
    // wins.
    return qint64(x.comprimento - x.distancia) * y.comprimento >
           qint64(y.comprimento - y.distancia) * x.comprimento;
}

// The rows run over the rule, so after the last one linha[fim] is the distance between the whole
// rule and the first fim characters of the history. For "TARIFA" against "TARIFA CONTA", with ends
// 6 and 12, the distances are 0 and 6, and the one-word beginning wins. The ends must be ascending
// positions within historico.
Medida mede(const QString& regra, const QString& historico, const QList<qsizetype>& finsDePalavra) {
    std::vector<int> linha(size_t(historico.size()) + 1);
    for (qsizetype j = 0; j <= historico.size(); ++j)
        linha[size_t(j)] = int(j);
    for (qsizetype i = 1; i <= regra.size(); ++i) {
        int diagonal = linha[0];
        linha[0] = int(i);
        for (qsizetype j = 1; j <= historico.size(); ++j) {
            const int acima = linha[size_t(j)];
            linha[size_t(j)] = std::min({acima + 1, linha[size_t(j - 1)] + 1,
                                         diagonal + (regra.at(i - 1) == historico.at(j - 1) ? 0 : 1)});
            diagonal = acima;
        }
    }
    Medida melhor;
    // The default Medida counts as fully alike (1 of 1) and no real measure could beat it, so the
    // first one is taken without comparing.
    bool primeira = true;
    for (qsizetype k = 0; k < finsDePalavra.size(); ++k) {
        const qsizetype fim = finsDePalavra.at(k);
        // The longer of the two lengths is the most an edit distance can reach, which keeps the
        // similarity between 0 and 1.
        Medida m{int(k + 1), linha[size_t(fim)], int(std::max(regra.size(), fim))};
        // The comparison is strict, so of two equal measures the shorter beginning stays.
        if (primeira || maisParecida(m, melhor)) melhor = m;
        primeira = false;
    }
    return melhor;
}

// Two of four words are enough (4 against 4), two of five are not (4 against 5). A rule of a
// single word cannot pass here and depends on its score.
bool palavrasBastam(int comuns, int palavrasDaRegra) {
    return comuns >= kPalavrasMinimas && 2 * comuns >= palavrasDaRegra;
}

// The rule needs a code for the movement's direction, and the espécie type of that code must agree
// when it is known. What counts is that a code is present, not its value, so a code of 0 is still
// a code. For a tipo other than C or D, either code will do.
bool daDirecao(const RegraHistorico& r, const QString& tipo) {
    if (tipo == QLatin1String("C")) return r.credito && (r.tipoCredito.isEmpty() || r.tipoCredito == tipo);
    if (tipo == QLatin1String("D")) return r.debito && (r.tipoDebito.isEmpty() || r.tipoDebito == tipo);
    return r.credito || r.debito;
}

// The measure is kept beside the suggestion because pontos is rounded and would make ties out of
// unequal candidates.
struct Candidato {
    SugestaoRegra s;
    Medida m;
};

// The order of sugereRegra: true when a comes first.
bool antes(const Candidato& a, const Candidato& b) {
    // Words in common decide before the score: a rule sharing two words goes ahead of one that
    // shares one, even when the latter has more points.
    if (a.s.palavrasComuns != b.s.palavrasComuns) return a.s.palavrasComuns > b.s.palavrasComuns;
    if (maisParecida(a.m, b.m)) return true;
    // Neither is more alike than the other, so the similarities are exactly equal and the texts
    // decide.
    if (maisParecida(b.m, a.m)) return false;
    if (a.s.regra.texto.size() != b.s.regra.texto.size())
        return a.s.regra.texto.size() > b.s.regra.texto.size();
    if (a.s.regra.texto != b.s.regra.texto) return a.s.regra.texto < b.s.regra.texto;
    // Two rules may hold the same text; the lower key then wins, so the outcome does not depend on
    // the order of the list.
    return a.s.regra.id < b.s.regra.id;
}

// The prefix rule for the history after the rule's words: the words in common, then those of the
// history that are a spelling of the rule's word in the same place; a number, a date or another
// word (a name) ends it. Differs from every text of the bank: a text taken ends in the blank after
// it (the word whole, with more after it), else the whole history; none when all are taken.
QString novaRegra(const QString& historicoMaiusculo, const QList<Palavra>& h, const QStringList& regra,
                  int comuns, const QSet<QString>& textosDoBanco) {
    // comuns never exceeds either word count, so k starts within both lists. For the rule "TARIFA
    // MANUTENCAO CONTA" and the history "TARIFA MANUTENSAO 0123", comuns is 1; the second word
    // differs in 1 letter of 10 and is taken, and the number stops the walk at k = 2.
    qsizetype k = comuns;
    const qsizetype limite = std::min(h.size(), qsizetype(regra.size()));
    while (k < limite && !temDigito(h.at(k).normal) && palavraParecida(h.at(k).normal, regra.at(k)))
        ++k;
    // In order of preference. The example above gives "TARIFA MANUTENSAO", then the same with the
    // blank after it, then the whole history.
    QStringList opcoes;
    // When not even the first word is shared or similar, only the whole history is left to offer.
    if (k > 0) {
        // Cut from the upper-case text and not from the normalised words, so accents and repeated
        // blanks stay as the history has them and the result is really a prefix of it.
        const QString texto = historicoMaiusculo.left(h.at(k - 1).fim);
        opcoes << texto;
        // The character at the word's end is a blank by the way palavras splits; at the end of the
        // history there is none to add.
        if (h.at(k - 1).fim < historicoMaiusculo.size())
            opcoes << texto + historicoMaiusculo.at(texto.size());
    }
    opcoes << historicoMaiusculo;
    for (QString o : opcoes) {
        // Cut before the comparison, because the cut text is what gets saved: two long texts may
        // become equal only once they are shortened.
        o = o.left(kTamanhoRegra);
        // An exact comparison, in which accents, case and a final blank all count; that is why the
        // variant with the blank can still be free.
        if (!o.trimmed().isEmpty() && !textosDoBanco.contains(o)) return o;
    }
    return QString();
}

} // namespace

QString normalizaHistorico(const QString& texto) {
    // Decomposition splits an accented letter into its base letter and a combining mark, and the
    // loop then drops the mark: "Ç" becomes "C".
    const QString d = texto.normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(d.size());
    bool espaco = false;
    for (const QChar c : d) {
        if (c.category() == QChar::Mark_NonSpacing) continue;
        if (c.isSpace()) {
            // A blank is only remembered here and written before the next visible character.
            // Leading and trailing blanks therefore vanish and runs shrink to one: "  Tarifa
            // Manutenção " becomes "TARIFA MANUTENCAO".
            espaco = !out.isEmpty();
            continue;
        }
        if (espaco) out += QLatin1Char(' ');
        espaco = false;
        out += c.toUpper();
    }
    return out;
}

QString SugestaoRegra::nota() const {
    // The arguments are filled in ascending order of the markers, so a new value must be inserted
    // at the place its number has.
    return QStringLiteral("%1 pontos: %2 de %3 palavra(s) da regra \"%4\" (%5) abrem o histórico; %6 "
                          "letra(s) a mudar em %7 entre a regra e \"%8\". Nova regra de prefixo \"%9\".")
        .arg(pontos)
        .arg(palavrasComuns)
        .arg(palavrasRegra)
        .arg(regra.texto, regra.forma())
        .arg(distancia)
        .arg(comprimento)
        .arg(comparado, novaRegra);
}

// One pass keeps the best rule in the order of antes, and only for that winner is a new text made.
// If no text is free for it, the result is none; the second best is not tried.
std::optional<SugestaoRegra> sugereRegra(const QString& historico, const QString& tipo,
                                         const QList<RegraHistorico>& regrasDoBanco) {
    // Trimmed first, so the last word ends exactly at the end of the text; novaRegra relies on
    // this to know that nothing follows.
    const QString maiusculo = historico.trimmed().toUpper();
    const QList<Palavra> h = palavras(maiusculo);
    if (h.isEmpty()) return std::nullopt;
    QString normal;
    // Where each word ends in the joined normalised text, in step with h: "TAR MANUT" gives 3 and
    // 9.
    QList<qsizetype> fins;
    for (const Palavra& p : h) {
        if (!normal.isEmpty()) normal += QLatin1Char(' ');
        normal += p.normal;
        fins << normal.size();
    }
    // Taken from the whole list, before the loop skips rules that are inactive or of the other
    // direction, since their texts are taken as well.
    QSet<QString> textos;
    for (const RegraHistorico& r : regrasDoBanco)
        textos.insert(r.texto);

    std::optional<Candidato> melhor;
    for (const RegraHistorico& r : regrasDoBanco) {
        if (!r.ativa || !daDirecao(r, tipo)) continue;
        const QString regraNormal = normalizaHistorico(r.texto);
        if (regraNormal.isEmpty()) continue;
        const QStringList rw = regraNormal.split(QLatin1Char(' '));
        int comuns = 0;
        // Counts from the first word and stops at the first difference; a match further on does
        // not count.
        while (comuns < rw.size() && comuns < h.size() && mesmaPalavra(rw.at(comuns), h.at(comuns).normal))
            ++comuns;
        const Medida m = mede(regraNormal, normal, fins);
        // The integer division rounds down. "TRAN RECEBIDA" against "TRANSFERENCIA RECEBIDA" needs
        // 9 changes in 22 letters, so 1300 / 22 gives 59, just below kPontosMinimos; its two words
        // in common let it through.
        const int pontos = (100 * (m.comprimento - m.distancia)) / m.comprimento;
        // Words in common weigh more than letters: "TRAN RECEBIDA" is "TRANSFERENCIA RECEBIDA"
        // abbreviated, however many letters that drops.
        if (pontos < kPontosMinimos && !palavrasBastam(comuns, int(rw.size()))) continue;
        Candidato c;
        c.m = m;
        c.s.regra = r;
        c.s.palavrasComuns = comuns;
        c.s.palavrasRegra = int(rw.size());
        // h is not empty here, so mede chose at least one word and the index is never negative.
        c.s.comparado = normal.left(fins.at(m.palavras - 1));
        c.s.distancia = m.distancia;
        c.s.comprimento = m.comprimento;
        c.s.pontos = pontos;
        if (!melhor || antes(c, *melhor)) melhor = c;
    }
    if (!melhor) return std::nullopt;
    const QStringList rw = normalizaHistorico(melhor->s.regra.texto).split(QLatin1Char(' '));
    // palavrasComuns was counted on this same split of the rule, so the word positions in rw and h
    // still correspond.
    melhor->s.novaRegra = novaRegra(maiusculo, h, rw, melhor->s.palavrasComuns, textos);
    if (melhor->s.novaRegra.isEmpty()) return std::nullopt;
    return melhor->s;
}

// The statement is set once; each reading changes only the bank parameter.
BuscaSugestao::BuscaSugestao(dataset::Database& db) : q_(QStringLiteral("Q_RegrasDoBanco"), &db) {
    q_.sql().setLines(sqlRegrasDoBanco());
}

// Reads a bank's rules at the first request and answers from the cache afterwards. The reference
// points into the cache, so use it before the next call of regras or esquece.
const QList<RegraHistorico>& BuscaSugestao::regras(double banco) {
    const auto chave = qint64(banco);
    auto it = cache_.find(chave);
    if (it != cache_.end()) return *it;
    q_.close();
    q_.paramByName(QStringLiteral("banco")).setAsFloat(banco);
    q_.open();
    QList<RegraHistorico> l;
    // Keeps a null code apart from 0, which daDirecao would take for a history that exists.
    const auto codigo = [this](const char* campo) -> std::optional<qint64> {
        const dataset::Field& f = q_.fieldByName(QLatin1String(campo));
        if (f.isNull()) return std::nullopt;
        return f.asInteger();
    };
    for (q_.first(); !q_.eof(); q_.next()) {
        RegraHistorico r;
        r.id = q_.fieldByName(QStringLiteral("id_historico_conciliacao")).asInteger();
        r.texto = q_.fieldByName(QStringLiteral("historico_correspondente")).asString();
        r.prefixo = q_.fieldByName(QStringLiteral("forma_busca_hist_bancario")).asInteger() == 1;
        const dataset::Field& atualiza = q_.fieldByName(QStringLiteral("atualiza_extrato"));
        r.ativa = atualiza.isNull() || atualiza.asInteger() == 1;
        r.credito = codigo("codigo_historico_bancario");
        r.debito = codigo("codigo_historico_bancario_deb");
        r.tipoCredito = q_.fieldByName(QStringLiteral("tipo_credito")).asString();
        r.tipoDebito = q_.fieldByName(QStringLiteral("tipo_debito")).asString();
        l.append(r);
    }
    q_.close();
    // Stored only after a complete reading, so a failed query leaves nothing behind. An empty list
    // is stored too, and a bank without rules is not queried again until esquece.
    return *cache_.insert(chave, l);
}

std::optional<SugestaoRegra> BuscaSugestao::sugestao(double banco, const QString& historico,
                                                     const QString& tipo) {
    return sugereRegra(historico, tipo, regras(banco));
}

namespace {

QString textoCodigo(const std::optional<qint64>& c) {
    return c ? QString::number(*c) : QStringLiteral("nenhum");
}

// The insert right of the rules' form, read under its program name; the statement screen's stays
// the session's program afterwards.
bool podeIncluirRegras(dataset::Database& db, QString& usuario) {
    // A reference to the session itself: the change of program is seen by everything that uses
    // this connection, so both ways out must put the old name back.
    server::Session& sessao = db.connection().session();
    const QString antes = sessao.program;
    sessao.program = kProgramaRegras;
    try {
        Query q(QStringLiteral("Q_DireitoRegras"), &db);
        q.sql().setLines(sqlDireitoRegras());
        q.open();
        // Filled before the right is judged, because the refusal message names the user.
        usuario = q.fieldByName(QStringLiteral("USUARIO")).asString();
        const bool pode = q.fieldByName(QStringLiteral("NO_INSERT")).asInteger() != 1;
        sessao.program = antes;
        return pode;
    } catch (...) {
        // Without this a failed query would leave the session under the program name of the rules'
        // form.
        sessao.program = antes;
        throw;
    }
}

} // namespace

// Each early return leaves the rules table unchanged; the right is checked before the question, so
// a user without it is not asked to confirm. The caller must be ready for exceptions from the
// saving and from the re-check.
ResultadoAceite aceitaSugestao(ProcessamentoExtrato& p, BuscaSugestao& sugestoes) {
    Mensageiro& mensagens = p.dialogo().mensagens();
    Query& m = p.Q_MovimentoExtrato;
    if (!m.active() || m.isEmpty()) return ResultadoAceite::SemSugestao;
    if (const auto regra = p.RegraDoMovimento()) {
        mensagens.informacao(
            QStringLiteral("Este histórico já é classificado pela regra \"%1\".").arg(regra->texto));
        return ResultadoAceite::Classificado;
    }
    const double banco = m.fieldByName(QStringLiteral("banco")).asFloat();
    const QString historico = m.fieldByName(QStringLiteral("historico")).asString();
    // Worked out again from the current row and not taken from what the screen shows, so it fits
    // the history as it stands now.
    const auto s = sugestoes.sugestao(banco, historico, m.fieldByName(QStringLiteral("tipo")).asString());
    if (!s) {
        mensagens.informacao(QStringLiteral("Nenhuma regra do banco se parece com este histórico."));
        return ResultadoAceite::SemSugestao;
    }
    dataset::Database& db = p.dialogo().database();
    QString usuario;
    if (!podeIncluirRegras(db, usuario)) {
        mensagens.aviso(QStringLiteral("Operação não permitida! Usuário: \"%1\", não tem permissão para "
                                       "incluir regras de histórico do extrato no Cadastro de Bancos. A "
                                       "sugestão não foi gravada.")
                            .arg(usuario));
        return ResultadoAceite::SemDireito;
    }
    const QString bancoTexto = QString::number(qint64(banco));
    // The quotes round the new text let the user see a final blank, which novaRegra may have kept
    // to make it differ from an existing rule.
    if (!mensagens.confirma(
            QStringLiteral("Gravar a nova regra de histórico do extrato?\rBanco: %1\rTexto: \"%2\"\rBusca: "
                           "prefixo\rHistórico bancário de crédito: %3\rHistórico bancário de débito: "
                           "%4\rCopiada da regra \"%5\" (%6 pontos).")
                .arg(bancoTexto, s->novaRegra, textoCodigo(s->regra.credito), textoCodigo(s->regra.debito),
                     s->regra.texto)
                .arg(s->pontos)))
        return ResultadoAceite::NaoConfirmada;

    // What is open holds only the session's own staged rows; the rule is shared and is written in a
    // short transaction of its own.
    if (db.inTransaction()) db.commit();
    db.startTransaction();
    try {
        // Asked of the database again, since the cached list may be older than a rule saved by
        // another session.
        Query existe(QStringLiteral("Q_RegraExistente"), &db);
        existe.sql().setLines(sqlRegraExistente());
        existe.paramByName(QStringLiteral("banco")).setAsFloat(banco);
        existe.paramByName(QStringLiteral("texto")).setAsString(s->novaRegra);
        existe.open();
        if (existe.fieldByName(QStringLiteral("QTDE")).asInteger() > 0) {
            // Ended before the message, so no transaction stays open while the user reads it. The
            // cached list lacks the rule just found and is dropped as well.
            db.rollback();
            sugestoes.esquece();
            mensagens.aviso(
                QStringLiteral("A regra \"%1\" já existe para o banco %2.").arg(s->novaRegra, bancoTexto));
            return ResultadoAceite::Existente;
        }
        Query insere(QStringLiteral("Q_InsereRegra"), &db);
        insere.sql().setLines(sqlInsereRegra());
        insere.paramByName(QStringLiteral("banco")).setAsFloat(banco);
        insere.paramByName(QStringLiteral("texto")).setAsString(s->novaRegra);
        dataset::Param& credito = insere.paramByName(QStringLiteral("credito"));
        dataset::Param& debito = insere.paramByName(QStringLiteral("debito"));
        // The pairs hold pointers to the parameters, so the settings reach the statement itself.
        // The type is set first, so a parameter cleared for a missing code has one too.
        for (auto [param, codigo] :
             {std::pair{&credito, s->regra.credito}, std::pair{&debito, s->regra.debito}}) {
            param->setDataType(dataset::FieldType::Float);
            if (codigo)
                param->setAsFloat(double(*codigo));
            else
                param->clear();
        }
        insere.execSql();
        db.commit();
    } catch (...) {
        // The transaction may already be over, for instance when the message after the rollback
        // above throws.
        if (db.inTransaction()) db.rollback();
        throw;
    }
    // Lists read before the insert lack the new rule, so they are dropped before anything is
    // checked again. From here on the rule is committed: an error or a cancel in the re-check
    // below does not take it back.
    sugestoes.esquece();
    p.esqueceRegras();
    // As after a correction typed in the grid: saved, then everything checked again.
    p.btnAlterarClick();
    return ResultadoAceite::Gravada;
}

} // namespace vorta::extrato
