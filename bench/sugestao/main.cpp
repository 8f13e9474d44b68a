// Benchmark of the suggested rule: how often the rule suggested for an unclassified history is the
// one a person would pick, the rule the history came from. Two sets of histories, on the demo's rules:
//  - the sample files (data/samples), each imported through the pipeline; every movement a rule
//    classifies gives variants of its history, and the variants no rule classifies count;
//  - every active rule of the demo and a few rules whose texts hold a date, a number or a name,
//    each text changed the same ways.
// The ways: a date (changed, or added), a number (changed, or added), a name (changed, or added),
// and, shown apart, a letter dropped and a first word abbreviated. Prints, per set and way, the share
// of unclassified variants whose suggestion is the source rule, beside the share of the reference
// measured in the same run: the rule nearest by the plain edit distance of the whole texts.
//
//     bench_sugestao [SAMPLES_DIR]
#include "dataset/abort.h"
#include "dataset/database.h"
#include "extrato/importacao/escolhaconta.h"
#include "extrato/importacao/mensagens.h"
#include "extrato/importacao/processamentoextrato.h"
#include "extrato/importacao/revisao.h"
#include "extrato/importacao/sessaoimportacao.h"
#include "extrato/importacao/sugestao.h"
#include "server/connection.h"

#include <QCoreApplication>
#include <QDir>
#include <QMap>
#include <QRegularExpression>

#include <cstdio>
#include <vector>

using namespace vorta;
using namespace vorta::extrato;

namespace {

struct Amostra {
    const char* arquivo;
    const char* conta;
    LayoutImportacao layout;
};

const Amostra kAmostras[] = {
    {"bb_001.ofx", "56789", LayoutImportacao::OFX},
    {"itau_341.ofx", "45678", LayoutImportacao::OFX},
    {"febraban_341.ret", "45678", LayoutImportacao::Febraban},
    {"bradesco_237.ret", "123456", LayoutImportacao::Febraban},
    {"caixa_104.ofx", "3000123", LayoutImportacao::OFX},
    {"banestes_021.ofx", "2233445", LayoutImportacao::OFX},
    {"sofisa_637.ret", "998877", LayoutImportacao::Febraban},
    {"sicredi_748.ofx", "12345", LayoutImportacao::OFX},
    {"txt200_341.txt", "45678", LayoutImportacao::TXT},
};

// Texts of rules a bank might keep with a date, a number or a name in them (debits of the demo's
// history 2 and credits of its history 5), added to every bank for the second set.
const char* const kRegrasComDados[][2] = {
    {"ANUIDADE CARTAO 12/2025", "D"},        {"TAR MANUTENCAO CONTA 11/2025", "D"},
    {"CONVENIO 4471 FOLHA PAGAMENTO", "D"},  {"DEB AUTOMATICO CONDOMINIO SOL NASCENTE", "D"},
    {"CRED SALARIO EMPRESA ALFA LTDA", "C"}, {"RESGATE CDB 000981", "C"},
};

struct Fonte {
    double banco = 0;
    QString historico;
    QString tipo;
    QString regra; // the rule the history came from
};

// One way of changing a history.
struct Variante {
    const char* nome;
    QString (*muda)(const QString&);
};

const QRegularExpression kData(QStringLiteral("\\b\\d{2}/\\d{2}(/\\d{2,4})?\\b"));
const QRegularExpression kNumero(QStringLiteral("\\b\\d{3,}\\b"));

QString mudaData(const QString& h) {
    QString s = h;
    const auto m = kData.match(s);
    if (m.hasMatch()) return s.replace(m.capturedStart(), m.capturedLength(), QStringLiteral("03/2026"));
    return s + QStringLiteral(" 15/03/2026");
}

QString mudaNumero(const QString& h) {
    QString s = h;
    const auto m = kNumero.match(s);
    if (m.hasMatch())
        return s.replace(
            m.capturedStart(), m.capturedLength(),
            QString::number(m.captured().toLongLong() + 7771).rightJustified(m.capturedLength(), '0'));
    return s + QStringLiteral(" 004512");
}

// The last two words are a name when they hold no digit; otherwise a name is added.
QString mudaNome(const QString& h) {
    QStringList p = h.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const bool temNome = p.size() >= 4 &&
                         !p.at(p.size() - 1).contains(QRegularExpression(QStringLiteral("\\d"))) &&
                         !p.at(p.size() - 2).contains(QRegularExpression(QStringLiteral("\\d")));
    if (temNome) {
        p.removeLast();
        p.removeLast();
    }
    p << QStringLiteral("MARIA") << QStringLiteral("SOUZA");
    return p.join(QLatin1Char(' '));
}

// The longest word loses its middle letter.
QString tiraLetra(const QString& h) {
    QStringList p = h.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    qsizetype maior = 0;
    for (qsizetype i = 1; i < p.size(); ++i)
        if (p.at(i).size() > p.at(maior).size()) maior = i;
    if (p.isEmpty() || p.at(maior).size() < 4) return h;
    p[maior].remove(p.at(maior).size() / 2, 1);
    return p.join(QLatin1Char(' '));
}

// The first word cut to four letters, as banks abbreviate ("TRAN RECEBIDA").
QString abrevia(const QString& h) {
    QStringList p = h.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (p.isEmpty() || p.at(0).size() < 6) return h;
    p[0] = p.at(0).left(4);
    return p.join(QLatin1Char(' '));
}

// A number put after the first word ("DEPOSITO 0045 EM DINHEIRO").
QString insereNumero(const QString& h) {
    QStringList p = h.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (p.size() < 2) return h;
    p.insert(1, QStringLiteral("0045"));
    return p.join(QLatin1Char(' '));
}

// The first two words swapped ("RECEBIDA TED").
QString trocaOrdem(const QString& h) {
    QStringList p = h.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (p.size() < 2) return h;
    p.swapItemsAt(0, 1);
    return p.join(QLatin1Char(' '));
}

const Variante kVariantes[] = {{"data", mudaData},   {"numero", mudaNumero},   {"nome", mudaNome},
                               {"letra", tiraLetra}, {"abreviatura", abrevia}, {"no_meio", insereNumero},
                               {"ordem", trocaOrdem}};

bool principal(const QString& variante) {
    return variante == QLatin1String("data") || variante == QLatin1String("numero") ||
           variante == QLatin1String("nome");
}

// The classification's choice: an active exact rule, else the longest active prefix rule.
const RegraHistorico* classifica(const QString& historico, const QList<RegraHistorico>& regras) {
    const QString h = historico.toUpper();
    const RegraHistorico* melhor = nullptr;
    for (const RegraHistorico& r : regras) {
        if (!r.ativa) continue;
        if (!r.prefixo && h == r.texto) return &r;
        if (r.prefixo && h.startsWith(r.texto) && (!melhor || r.texto.size() > melhor->texto.size()))
            melhor = &r;
    }
    return melhor;
}

int distancia(const QString& a, const QString& b) {
    std::vector<int> linha(size_t(b.size()) + 1);
    for (qsizetype j = 0; j <= b.size(); ++j)
        linha[size_t(j)] = int(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        int diag = linha[0];
        linha[0] = int(i);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int acima = linha[size_t(j)];
            linha[size_t(j)] =
                std::min({acima + 1, linha[size_t(j - 1)] + 1, diag + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diag = acima;
        }
    }
    return linha[size_t(b.size())];
}

// The reference: the active rule nearest by the edit distance of the whole texts.
QString referencia(const QString& historico, const QList<RegraHistorico>& regras) {
    const QString h = normalizaHistorico(historico);
    QString melhor;
    int menor = 1 << 30;
    for (const RegraHistorico& r : regras) {
        if (!r.ativa) continue;
        const int d = distancia(normalizaHistorico(r.texto), h);
        if (d < menor) {
            menor = d;
            melhor = r.texto;
        }
    }
    return melhor;
}

struct Conta {
    int variantes = 0; // unclassified variants
    int certas = 0;    // suggestion = source rule
    int semSugestao = 0;
    int referencia = 0; // reference = source rule
};

void mede(const QList<Fonte>& fontes, BuscaSugestao& busca, QMap<QString, Conta>& porVariante,
          const QList<RegraHistorico>* extras = nullptr) {
    for (const Fonte& f : fontes) {
        QList<RegraHistorico> regras = busca.regras(f.banco);
        if (extras) regras += *extras;
        for (const Variante& v : kVariantes) {
            const QString h = v.muda(f.historico);
            if (h == f.historico || classifica(h, regras)) continue;
            Conta& c = porVariante[QLatin1String(v.nome)];
            ++c.variantes;
            const auto s = sugereRegra(h, f.tipo, regras);
            if (!s)
                ++c.semSugestao;
            else if (s->regra.texto == f.regra)
                ++c.certas;
            if (referencia(h, regras) == f.regra) ++c.referencia;
            if (qEnvironmentVariableIsSet("VORTA_BENCH_SUGESTAO_ERROS") && (!s || s->regra.texto != f.regra))
                std::printf("  [%s] %s <- \"%s\": %s\n", v.nome, qPrintable(h), qPrintable(f.regra),
                            s ? qPrintable(s->nota()) : "sem sugestão");
        }
    }
}

double parte(int a, int b) {
    return b ? 100.0 * a / b : 0.0;
}

void imprime(const char* titulo, const QMap<QString, Conta>& porVariante) {
    std::printf("%s\n", titulo);
    std::printf("  %-12s %9s %9s %9s %11s\n", "variante", "sem regra", "certas", "sugestao", "referencia");
    Conta total, principais;
    for (auto it = porVariante.cbegin(); it != porVariante.cend(); ++it) {
        const Conta& c = it.value();
        std::printf("  %-12s %9d %8.1f%% %8.1f%% %10.1f%%\n", qPrintable(it.key()), c.variantes,
                    parte(c.certas, c.variantes), parte(c.variantes - c.semSugestao, c.variantes),
                    parte(c.referencia, c.variantes));
        for (Conta* t : {&total, principal(it.key()) ? &principais : nullptr}) {
            if (!t) continue;
            t->variantes += c.variantes;
            t->certas += c.certas;
            t->semSugestao += c.semSugestao;
            t->referencia += c.referencia;
        }
    }
    std::printf("  %-12s %9d %8.1f%% %8.1f%% %10.1f%%\n", "data+num+nome", principais.variantes,
                parte(principais.certas, principais.variantes),
                parte(principais.variantes - principais.semSugestao, principais.variantes),
                parte(principais.referencia, principais.variantes));
    std::printf("  %-12s %9d %8.1f%% %8.1f%% %10.1f%%\n", "todas", total.variantes,
                parte(total.certas, total.variantes),
                parte(total.variantes - total.semSugestao, total.variantes),
                parte(total.referencia, total.variantes));
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString amostras = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(VORTA_SAMPLES_DIR);
    try {
        auto conexao = server::Connection::open(QStringLiteral(":memory:"));
        conexao->loadDemo();
        dataset::Database db(QStringLiteral("Data_Base"));
        db.attach(conexao.get());
        BuscaSugestao busca(db);

        // First set: the movements of the sample files that a rule classifies.
        QList<Fonte> fontesAmostras;
        for (const Amostra& a : kAmostras) {
            MensageiroRegistro mensagens(RespostaMensagem::Sim);
            SessaoImportacao sessao(db, mensagens);
            sessao.setConta(escolheConta(db, QLatin1String(a.conta), qint64(conexao->session().company)));
            sessao.setArquivo(QDir(amostras).filePath(QLatin1String(a.arquivo)));
            sessao.setLayout(a.layout);
            sessao.Tela_ImportacaoExtrato = [&] {
                ProcessamentoExtrato p(sessao);
                p.FormShow();
                const ResumoRevisao r = coletaRevisao(p);
                for (const DiaRevisao& d : r.dias)
                    for (const MovimentoRevisao& m : d.movimentos)
                        if (m.regra)
                            fontesAmostras.append(
                                {m.regra->banco, m.historico.toUpper(), m.tipo, m.regra->texto});
            };
            try {
                ConfirmaImportacao(sessao);
            } catch (const dataset::Abort&) {
                std::fprintf(stderr, "bench_sugestao: %s parou numa mensagem\n", a.arquivo);
            }
        }

        // Second set: every active rule of the demo, and the rules with data added to every bank.
        QList<Fonte> fontesRegras;
        QList<Fonte> fontesComDados;
        const auto bancos = conexao->execute(QStringLiteral(
            "select distinct codigo_banco from vorta_fin.historico_conciliacao_extrato order by 1"));
        QList<RegraHistorico> extras;
        qint64 id = 900000;
        for (const auto& linha : kRegrasComDados) {
            RegraHistorico r;
            r.id = ++id;
            r.texto = QLatin1String(linha[0]);
            const bool credito = QLatin1String(linha[1]) == QLatin1String("C");
            if (credito) {
                r.credito = 5;
                r.tipoCredito = QStringLiteral("C");
            } else {
                r.debito = 2;
                r.tipoDebito = QStringLiteral("D");
            }
            extras.append(r);
        }
        for (const auto& linha : bancos.rows) {
            const double banco = linha[0].toDouble();
            for (const RegraHistorico& r : busca.regras(banco)) {
                if (!r.ativa) continue;
                if (r.debito) fontesRegras.append({banco, r.texto, QStringLiteral("D"), r.texto});
                if (r.credito) fontesRegras.append({banco, r.texto, QStringLiteral("C"), r.texto});
            }
            for (const RegraHistorico& r : extras)
                fontesComDados.append(
                    {banco, r.texto, r.credito ? QStringLiteral("C") : QStringLiteral("D"), r.texto});
        }

        std::printf("Regra sugerida = regra de origem, entre as variantes que nenhuma regra classifica\n"
                    "(referencia: a regra mais proxima pela distancia de edicao dos textos inteiros)\n\n");
        QMap<QString, Conta> a, b, c;
        mede(fontesAmostras, busca, a);
        imprime(qPrintable(QStringLiteral("Arquivos de exemplo (%1 movimentos classificados)")
                               .arg(fontesAmostras.size())),
                a);
        mede(fontesRegras, busca, b, &extras);
        imprime(qPrintable(QStringLiteral("Regras da demonstracao (%1 textos)").arg(fontesRegras.size())), b);
        mede(fontesComDados, busca, c, &extras);
        imprime(qPrintable(
                    QStringLiteral("Regras com data, numero ou nome (%1 textos)").arg(fontesComDados.size())),
                c);

        Conta geral;
        for (const auto* m : {&a, &b, &c})
            for (auto it = m->cbegin(); it != m->cend(); ++it) {
                if (!principal(it.key())) continue;
                geral.variantes += it->variantes;
                geral.certas += it->certas;
                geral.referencia += it->referencia;
            }
        std::printf(
            "\nParte certa (data, numero, nome; os tres conjuntos): %.1f%% de %d, referencia %.1f%%\n",
            parte(geral.certas, geral.variantes), geral.variantes, parte(geral.referencia, geral.variantes));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_sugestao: %s\n", e.what());
        return 1;
    }
    return 0;
}
