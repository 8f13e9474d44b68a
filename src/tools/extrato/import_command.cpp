// The import subcommand of vorta-extrato (see import_command.h): picks the account as the statement
// screen does, runs the import dialog's routine, applies the corrections as the review would,
// writes on request and prints what the review shows.
#include "tools/extrato/import_command.h"

#include "base/error.h"
#include "dataset/abort.h"
#include "dataset/database.h"
#include "dataset/query.h"
#include "extrato/importacao/escolhaconta.h"
#include "extrato/importacao/processamentoextrato.h"
#include "extrato/importacao/revisao.h"
#include "extrato/importacao/sessaoimportacao.h"
#include "globals/globals.h"
#include "tools/banco.h"
#include "tools/extrato/command_support.h"

#include <optional>

namespace vorta::extrato::tool {

using vorta::Error;
using vorta::ErrorKind;
using vorta::exitCode;
using vorta::ExitStatus;

// Checks the command line, runs one import against the database and renders what came of it.
// interpreta fills Opcoes before anything is opened, then runImport settles right, company and
// account, sets up the session and hangs revisa on its review hook before calling
// ConfirmaImportacao. revisa applies the corrections, writes when asked and leaves exit status,
// review and written statements in a shared Resultado. json or texto then renders that Resultado
// with the recorded messages, also after a failure, so both must cope with an empty review.
const char* const usageImport =
    "vorta-extrato import --db BANCO --account NUMERO [--company N] --layout ofx|febraban|txt ARQUIVO\n"
    "                     [--from dd/mm/aaaa --to dd/mm/aaaa] [--fix \"HISTORICO=>NOVO\"]... [--write]\n"
    "                     [--format json|text]\n";

namespace {

// One --fix pair. antigo holds at least one character, because interpreta refuses a text that
// starts with the arrow; novo may be empty, as in "TARIFA=>".
struct Correcao {
    QString antigo;
    QString novo;
};

// Filled by interpreta and to be relied on only when that returned no complaint. By then banco,
// conta, layout and arquivo are not empty, and de and ate are either both valid or both null.
struct Opcoes {
    QString banco;
    QString conta;
    // Unset means the current company, which runImport asks of module::EmpresaAtual(); a value
    // that is set is greater than zero.
    std::optional<qint64> empresa;
    QString layout;
    QString arquivo;
    QDate de;
    QDate ate;
    // Kept in command line order, since revisa applies them one after another and a later one
    // meets the texts an earlier one has left.
    QList<Correcao> correcoes;
    bool grava = false;
    bool texto = false;
};

// Returns the complaint to show, or nothing when o is ready. Options and the file may come in any
// order, so what must be present or fit together is checked after the loop. A repeated option
// replaces its earlier value, except --fix, which adds to the list.
std::optional<QString> interpreta(const QStringList& args, Opcoes& o) {
    QString de;
    QString ate;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        // The options that take a value. --format has no test of its own below and is reached by
        // elimination, so a name added here needs its own branch before that one, or its value
        // would be judged as json or text.
        static const QStringList comValor = {"--db",   "--account", "--company", "--layout",
                                             "--from", "--to",      "--fix",     "--format"};
        if (comValor.contains(a)) {
            if (i + 1 >= args.size()) return QStringLiteral("falta o valor de %1").arg(a);
            // Moves i on to the value, so the loop does not read it again as an option or as the
            // file. The value is taken whatever it looks like.
            const QString v = args[++i];
            if (a == QLatin1String("--db")) {
                o.banco = v;
            } else if (a == QLatin1String("--account")) {
                o.conta = v.trimmed();
            } else if (a == QLatin1String("--company")) {
                bool ok = false;
                const qint64 n = v.toLongLong(&ok);
                // ok is false for text that is no number and for one beyond 64 bits; zero and
                // negative numbers convert well and need the second test.
                if (!ok || n <= 0)
                    return QStringLiteral("--company espera o código de uma empresa, não \"%1\"").arg(v);
                o.empresa = n;
            } else if (a == QLatin1String("--layout")) {
                o.layout = v;
            } else if (a == QLatin1String("--from")) {
                de = v;
            } else if (a == QLatin1String("--to")) {
                ate = v;
            } else if (a == QLatin1String("--fix")) {
                // Splits at the first arrow, so "A=>B=>C" turns A into "B=>C". The index is -1
                // without an arrow and 0 with nothing before it, and both are refused. Spaces
                // around the arrow stay part of the texts.
                const qsizetype seta = v.indexOf(QLatin1String("=>"));
                if (seta <= 0) return QStringLiteral("--fix espera \"HISTORICO=>NOVO\", não \"%1\"").arg(v);
                o.correcoes.append({v.left(seta), v.mid(seta + 2)});
            } else if (v == QLatin1String("json") || v == QLatin1String("text")) {
                o.texto = v == QLatin1String("text");
            } else {
                return QStringLiteral("--format espera json ou text, não \"%1\"").arg(v);
            }
        } else if (a == QLatin1String("--write")) {
            o.grava = true;
        } else if (a.startsWith(QLatin1String("--"))) {
            return QStringLiteral("opção desconhecida %1").arg(a);
        } else if (o.arquivo.isEmpty()) {
            o.arquivo = a;
        } else {
            return QStringLiteral("argumento a mais: %1").arg(a);
        }
    }
    // Has to come before the test for emptiness: without --db the database may still come from
    // VORTA_DB.
    o.banco = tools::bancoInformado(o.banco);
    if (o.banco.isEmpty()) return QStringLiteral("informe --db (ou defina VORTA_DB)");
    if (o.conta.isEmpty()) return QStringLiteral("informe --account");
    // conta was trimmed when read, so " 123 " passes as 123, while "12-3" is refused at the
    // hyphen.
    for (const QChar c : o.conta)
        if (!c.isDigit())
            return QStringLiteral("--account espera o número da conta (só dígitos), não \"%1\"").arg(o.conta);
    if (o.layout.isEmpty()) return QStringLiteral("informe --layout");
    if (o.layout != QLatin1String("ofx") && o.layout != QLatin1String("febraban") &&
        o.layout != QLatin1String("txt"))
        return QStringLiteral("layout desconhecido \"%1\" (ofx, febraban ou txt)").arg(o.layout);
    if (o.arquivo.isEmpty()) return QStringLiteral("informe o arquivo");
    // True when just one of the two was given. With neither, de and ate stay null and runImport
    // sets no period.
    if (de.isEmpty() != ate.isEmpty()) return QStringLiteral("--from e --to vão juntos");
    if (!de.isEmpty()) {
        // The format wants two digits for day and month and a real calendar day: 31/02/2024 gives
        // an invalid date and so a complaint.
        o.de = QDate::fromString(de, QStringLiteral("dd/MM/yyyy"));
        o.ate = QDate::fromString(ate, QStringLiteral("dd/MM/yyyy"));
        if (!o.de.isValid()) return QStringLiteral("--from espera uma data dd/mm/aaaa, não \"%1\"").arg(de);
        if (!o.ate.isValid()) return QStringLiteral("--to espera uma data dd/mm/aaaa, não \"%1\"").arg(ate);
    }
    return std::nullopt;
}

// What revisa and runImport gather for the renderers. It lives outside the try block of runImport,
// so whatever was filled in before an exception is still printed.
struct Resultado {
    // Starts as a failure, so a path that ends without setting a status, such as an import that
    // stops before the review, does not report success.
    int status = exitCode(ExitStatus::Failure);
    ResumoRevisao revisao;
    QList<ExtratoGravado> gravados;
    QString erro;
};

// The rule suggested for a movement without one: the existing rule's text, the prefix rule that
// accepting it would save, and the score with its reasons.
QByteArray jsonSugestao(const std::optional<SugestaoRegra>& s) {
    // A bare null keeps the sugestao key present in every movement.
    if (!s) return "null";
    return "{\"regra\":" + jsonTexto(s->regra.texto) + ",\"historico\":" + jsonTexto(s->novaRegra) +
           ",\"nota\":" + jsonTexto(s->nota()) + '}';
}

// Joins the document by hand in a fixed key order. Lists with nothing in them are still printed as
// [], so a reader of the output finds the same top keys after a failure as after a success.
QByteArray json(const MensageiroRegistro& mensagens, const Resultado& r) {
    QByteArray out = "{\"messages\":" + jsonMensagens(mensagens.mensagens()) + ",\"notas\":[";
    for (qsizetype i = 0; i < r.revisao.notas.size(); ++i) {
        // The comma goes before every element but the first, here and in the loops below, which
        // leaves none trailing.
        if (i) out += ',';
        out += "{\"tipo\":" + jsonTexto(r.revisao.notas[i].tipo) +
               ",\"texto\":" + jsonTexto(r.revisao.notas[i].texto) + '}';
    }
    out += "],\"days\":[";
    for (qsizetype d = 0; d < r.revisao.dias.size(); ++d) {
        const DiaRevisao& dia = r.revisao.dias[d];
        if (d) out += ',';
        out += "{\"day\":" + jsonTexto(dia.dia.toString(Qt::ISODate)) + ",\"movements\":[";
        for (qsizetype i = 0; i < dia.movimentos.size(); ++i) {
            const MovimentoRevisao& m = dia.movimentos[i];
            if (i) out += ',';
            out += "{\"historico\":" + jsonTexto(m.historico) + ",\"documento\":" + jsonTexto(m.documento) +
                   ",\"tipo\":" + jsonTexto(m.tipo) + ",\"valor\":" + jsonValor(m.valorCentavos) +
                   ",\"inconsistencia\":" + jsonTexto(m.inconsistencia) + ",\"regra\":" +
                   (m.regra ? "{\"texto\":" + jsonTexto(m.regra->texto) +
                                  ",\"forma\":" + jsonTexto(m.regra->forma()) + '}'
                            : QByteArray("null")) +
                   ",\"sugestao\":" + jsonSugestao(m.sugestao) + '}';
        }
        out += "]}";
    }
    out += "],\"inconsistencies\":[";
    for (qsizetype i = 0; i < r.revisao.inconsistencias.size(); ++i) {
        const InconsistenciaRevisao& inc = r.revisao.inconsistencias[i];
        if (i) out += ',';
        out += "{\"tipo\":" + jsonTexto(inc.tipo) + ",\"erro\":" + jsonTexto(inc.erro) +
               ",\"solucao\":" + jsonTexto(inc.solucao) + '}';
    }
    out += "],\"totals\":{\"lancamentos\":" + QByteArray::number(r.revisao.lancamentos) +
           ",\"debito\":" + jsonValor(r.revisao.debitoCentavos) +
           ",\"credito\":" + jsonValor(r.revisao.creditoCentavos) + "},\"written\":[";
    for (qsizetype i = 0; i < r.gravados.size(); ++i) {
        const ExtratoGravado& g = r.gravados[i];
        if (i) out += ',';
        out += "{\"id\":" + QByteArray::number(qint64(g.id)) +
               ",\"day\":" + jsonTexto(g.dia.toString(Qt::ISODate)) +
               ",\"items\":" + QByteArray::number(g.itens) + '}';
    }
    return out + "]}\n";
}

// The same content as json, for people. It is gathered as a QString and turned into UTF-8 once, at
// the end.
QByteArray texto(const MensageiroRegistro& mensagens, const Resultado& r) {
    QString out;
    // Messages may break lines with a carriage return, which becomes a newline here. The text is
    // copied first because replace changes the string it is called on.
    for (const Mensagem& m : mensagens.mensagens())
        out += QStringLiteral("[%1] %2\n")
                   .arg(nomeIcone(m.icone), QString(m.texto).replace(QLatin1Char('\r'), '\n'));
    for (const NotaImportacao& n : r.revisao.notas)
        out += QStringLiteral("Nota (%1): %2\n").arg(n.tipo, n.texto);
    for (const DiaRevisao& dia : r.revisao.dias) {
        out += QStringLiteral("Dia %1\n").arg(dia.dia.toString(QStringLiteral("dd/MM/yyyy")));
        for (const MovimentoRevisao& m : dia.movimentos) {
            // The texts go in through a single arg call, which replaces the places in one pass: a
            // "%1" inside a historico is printed as it is and does not swallow the next value.
            out += QStringLiteral("  %1 %2 %3  %4  doc %5  regra %6\n")
                       .arg(m.inconsistencia, m.tipo, textoValor(m.valorCentavos).rightJustified(14),
                            m.historico, m.documento,
                            m.regra ? QStringLiteral("\"%1\" (%2)").arg(m.regra->texto, m.regra->forma())
                                    : QStringLiteral("nenhuma"));
            if (m.sugestao) out += QStringLiteral("    sugestão: %1\n").arg(m.sugestao->nota());
        }
    }
    if (!r.revisao.inconsistencias.isEmpty()) {
        out += QStringLiteral("Inconsistências: %1\n").arg(r.revisao.inconsistencias.size());
        for (const InconsistenciaRevisao& inc : r.revisao.inconsistencias)
            out += QStringLiteral("  %1: %2\n    %3\n").arg(inc.tipo, inc.erro, inc.solucao);
    }
    // The count fills %1 first; the second call then fills the two places left, %2 and %3, in
    // order.
    out += QStringLiteral("Lançamentos: %1   Débito: %2   Crédito: %3\n")
               .arg(r.revisao.lancamentos)
               .arg(textoValor(r.revisao.debitoCentavos), textoValor(r.revisao.creditoCentavos));
    for (const ExtratoGravado& g : r.gravados)
        out += QStringLiteral("Gravado: extrato %1 do dia %2 com %3 lançamento(s)\n")
                   .arg(qint64(g.id))
                   .arg(g.dia.toString(QStringLiteral("dd/MM/yyyy")))
                   .arg(g.itens);
    return out.toUtf8();
}

// The review, as the processing form would be used: corrections, then the write.
void revisa(SessaoImportacao& sessao, const Opcoes& o, Resultado& r) {
    // The form works on the session it is given, and FormShow has to come before the corrections,
    // as when the form is opened on screen.
    ProcessamentoExtrato p(sessao);
    p.FormShow();
    bool recusada = false;
    for (const Correcao& c : o.correcoes) {
        const int n = corrigeHistorico(p, c.antigo, c.novo);
        // Tested before n, because a refusal over reconciliation ends the corrections with its own
        // status and must not be taken for a text that was not found.
        if (sessao.recusadaPorConciliacao()) {
            recusada = true;
            break;
        }
        // A negative result means that nothing may be corrected, zero that no movement has the old
        // text. Either throws out of revisa before the write, so one bad --fix keeps the whole
        // import from being written, and the review is not collected.
        if (n < 0)
            throw Error(
                ErrorKind::Refusal,
                QStringLiteral("Sem inconsistências o histórico não pode ser alterado (correção \"%1\").")
                    .arg(c.antigo));
        if (n == 0)
            throw Error(ErrorKind::Refusal,
                        QStringLiteral("Nenhum movimento tem o histórico \"%1\".").arg(c.antigo));
    }
    if (recusada) {
        r.status = exitCode(ExitStatus::Refused);
    } else if (o.grava) {
        // The write gives its own verdict, and that decides the exit status: a reconciled day and
        // an existing statement both count as refused.
        switch (p.B_GravaClick()) {
        case ResultadoGravacao::Gravado:
            r.status = exitCode(ExitStatus::Ok);
            break;
        case ResultadoGravacao::Conciliado:
        case ResultadoGravacao::ExtratoExistente:
            r.status = exitCode(ExitStatus::Refused);
            break;
        case ResultadoGravacao::Inconsistente:
            r.status = exitCode(ExitStatus::Inconsistent);
            break;
        case ResultadoGravacao::Erro:
            r.status = exitCode(ExitStatus::Failure);
            break;
        }
        r.gravados = p.gravados();
    }
    // Collected after corrections and write, so the output shows the state they left. A refused
    // correction gets here too and still prints its review.
    r.revisao = coletaRevisao(p);
    // Without a write the review decides: 0 when no inconsistency is left, 2 otherwise. The
    // statuses set above for a refusal or a write must not be replaced here.
    if (!recusada && !o.grava)
        r.status = exitCode(r.revisao.inconsistencias.isEmpty() ? ExitStatus::Ok : ExitStatus::Inconsistent);
}

} // namespace

// A usage complaint returns before any rendering and leaves stdout empty. From then on the chosen
// rendering is added to out, whether the import worked or not.
int runImport(const QStringList& args, QByteArray& out, QByteArray& err) {
    Opcoes o;
    if (const auto queixa = interpreta(args, o)) {
        err += "vorta-extrato import: " + queixa->toUtf8() + "\nuso: " + usageImport;
        return exitCode(ExitStatus::Usage);
    }
    // Nobody is there to answer a question, so the messenger is given one fixed reply and keeps
    // the messages for the output.
    MensageiroRegistro mensagens(RespostaMensagem::Sim);
    Resultado r;
    try {
        BancoComando banco = abreBanco(o.banco);
        // Writing is creating statements: the screen's insert right.
        const DireitosExtrato direitos = direitosExtrato(banco);
        // Checked before the file is touched, and just for --write: a run that writes nothing
        // needs no insert right.
        if (o.grava && direitos.semInclusao)
            throw Error(ErrorKind::Refusal,
                        operacaoNaoPermitida(direitos.usuario, QStringLiteral("incluir")));
        // The company is checked before the account is chosen, as the account is looked up within
        // it.
        const qint64 empresa = o.empresa ? *o.empresa : module::EmpresaAtual();
        confereEmpresa(*banco.db, empresa);
        const ContaImportacao conta = escolheConta(*banco.db, o.conta, empresa);

        SessaoImportacao sessao(*banco.db, mensagens);
        sessao.setConta(conta);
        sessao.setArquivo(o.arquivo);
        // The last arm can stand for febraban without a test because interpreta lets just three
        // names through.
        sessao.setLayout(o.layout == QLatin1String("ofx")   ? LayoutImportacao::OFX
                         : o.layout == QLatin1String("txt") ? LayoutImportacao::TXT
                                                            : LayoutImportacao::Febraban);
        if (o.de.isValid()) sessao.setPeriodo(o.de, o.ate);
        bool revisou = false;
        // Must be set before ConfirmaImportacao. It captures this frame by reference, which holds
        // since the session lives no longer than the block. revisou is set before revisa starts,
        // so an Abort from within the review is told apart from one before it.
        sessao.Tela_ImportacaoExtrato = [&] {
            revisou = true;
            revisa(sessao, o, r);
        };
        try {
            ConfirmaImportacao(sessao);
        } catch (const dataset::Abort&) {
            // An Abort before the review gets its status here. One from the review keeps what
            // revisa had set, or the initial failure if it had set nothing.
            if (!revisou)
                r.status =
                    exitCode(sessao.recusadaPorConciliacao() ? ExitStatus::Refused : ExitStatus::Failure);
        }
    } catch (...) {
        r.status = falha(std::current_exception(), r.erro);
    }
    // A failure the import told as a message (a full disk during the write, a file it could not
    // open) is said on stderr as well, as every other failure is.
    if (r.status == exitCode(ExitStatus::Failure) && r.erro.isEmpty() && !mensagens.mensagens().isEmpty())
        r.erro =
            QString(mensagens.mensagens().constLast().texto).replace(QLatin1Char('\r'), QLatin1Char(' '));
    if (!r.erro.isEmpty()) err += "erro: " + r.erro.toUtf8() + '\n';
    out += o.texto ? texto(mensagens, r) : json(mensagens, r);
    return r.status;
}

} // namespace vorta::extrato::tool
