// Benchmark of the import screens: generated OFX files of 1,000, 10,000 and 100,000 movements on one
// demo account are imported through the import dialog, one mistyped history is corrected in the
// review form's grid with its button, and "&Grava" writes, all offscreen with scripted answers. The
// same file goes, in the same run and each into a fresh demo database, through
// `vorta-extrato import --fix ... --write` (the tool as a user runs it; its --fix looks through every
// day and it prints the whole review) and through the pipeline in this process without screens, with
// the same correction of the first day. Prints the times, the ratios of the screens to both, and the
// longest stretch the screens went without handling window events (what a user sees as a frozen
// window).
#include "../common/ofxgerado.h"
#include "dataset/abort.h"
#include "dataset/database.h"
#include "dataset/query.h"
#include "extrato/importacao/processamentoextrato.h"
#include "extrato/importacao/sessaoimportacao.h"
#include "extrato/importar/extratobancarioimportacaoextrato.h"
#include "extrato/importar/extratobancarioimportar.h"
#include "extrato/importar/progressoimportacao.h"
#include "server/connection.h"
#include "widgets/controls.h"
#include "widgets/scripteddialogs.h"
#include "widgets/toolkit.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <stdexcept>

using namespace vorta;
using namespace vorta::extrato;
using vorta::bench::geraOfx;
using vorta::bench::kCerto;
using vorta::bench::kDias;
using vorta::bench::kErrado;

namespace {

int itensGravados(server::Connection& c) {
    return int(c.execute(QStringLiteral("select count(*) from vorta_fin.extrato_bancario_item i, "
                                        "vorta_fin.extrato_bancario e where i.id_extrato_bancario = "
                                        "e.id_extrato_bancario and e.id_extrato_bancario > 1000"))
                   .rows[0][0]
                   .toInt());
}

// vorta-extrato import --write, as a separate process.
double pelaFerramenta(const QString& banco, const QString& arquivo) {
    QProcess p;
    QElapsedTimer relogio;
    relogio.start();
    p.start(QStringLiteral(VORTA_EXTRATO_PATH),
            {"import", "--db", banco, "--account", "56789", "--layout", "ofx", arquivo, "--fix",
             QString::fromLatin1(kErrado) + "=>" + kCerto, "--write", "--format", "text"});
    if (!p.waitForFinished(-1) || p.exitCode() != 0)
        throw std::runtime_error(("vorta-extrato falhou: " + p.readAllStandardError()).toStdString());
    return relogio.nsecsElapsed() / 1e9;
}

struct Telas {
    double importa = 0;
    double corrige = 0;
    double grava = 0;
    double maiorPausa = 0; // seconds without window events
    double total() const { return importa + corrige + grava; }
};

// The mistyped histories of the day open in the review, typed over as in the grid (the rows found as
// the eye finds them, without moving through the others); the number changed.
int corrigeDia(dataset::Query& m) {
    const int campo = m.fieldByName(QStringLiteral("historico")).index();
    int corrigidos = 0;
    for (int rec = 1; rec <= m.recordCount(); ++rec) {
        if (m.recordValue(rec, campo).toString() != QLatin1String(kErrado)) continue;
        m.setRecNo(rec);
        m.edit();
        m.fieldByName(QStringLiteral("historico")).setAsString(QString::fromLatin1(kCerto));
        m.post();
        ++corrigidos;
    }
    return corrigidos;
}

// The same steps in this process, on the pipeline without screens: the same correction of the
// first day, then the button's logic.
Telas semTelas(const QString& banco, const QString& arquivo) {
    auto conexao = server::Connection::open(banco);
    dataset::Database db(QStringLiteral("Data_Base"));
    db.attach(conexao.get());
    MensageiroRegistro mensagens;
    SessaoImportacao sessao(db, mensagens);
    sessao.setConta(bench::contaDaDemo());
    sessao.setArquivo(arquivo);
    sessao.setLayout(LayoutImportacao::OFX);
    std::unique_ptr<ProcessamentoExtrato> revisao;
    sessao.Tela_ImportacaoExtrato = [&] {
        revisao = std::make_unique<ProcessamentoExtrato>(sessao);
        revisao->FormShow();
    };
    Telas t;
    QElapsedTimer relogio;
    relogio.start();
    try {
        ConfirmaImportacao(sessao);
    } catch (const dataset::Abort&) {
    }
    if (!revisao) throw std::runtime_error("a importação sem telas não abriu a revisão");
    t.importa = relogio.nsecsElapsed() / 1e9;
    relogio.restart();
    if (corrigeDia(revisao->Q_MovimentoExtrato) == 0) throw std::runtime_error("nada a corrigir");
    revisao->btnAlterarClick();
    t.corrige = relogio.nsecsElapsed() / 1e9;
    relogio.restart();
    if (!revisao->podeGravar() || revisao->B_GravaClick() != ResultadoGravacao::Gravado)
        throw std::runtime_error("a importação sem telas não gravou");
    t.grava = relogio.nsecsElapsed() / 1e9;
    return t;
}

Telas pelasTelas(const QString& banco, const QString& arquivo, int movimentos) {
    auto conexao = server::Connection::open(banco);
    dataset::Database db(QStringLiteral("Data_Base"));
    db.attach(conexao.get());
    widgets::ScriptedDialogs dialogos;
    widgets::DialogServiceScope escopo(dialogos);

    Telas t;
    QElapsedTimer relogio;
    QElapsedTimer pausa;
    qint64 maiorPausa = 0;
    QTimer batida;
    const bool listaPausas = qEnvironmentVariableIsSet("VORTA_BENCH_PAUSAS");
    QObject::connect(&batida, &QTimer::timeout, [&] {
        const qint64 p = pausa.nsecsElapsed();
        maiorPausa = qMax(maiorPausa, p);
        // VORTA_BENCH_PAUSAS lists every pause over a quarter of a second with the stage shown then.
        if (listaPausas && p > 250000000) {
            QString etapa;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* j = qobject_cast<TF_ProgressoImportacao*>(w); j && j->isVisible())
                    etapa = j->Lbl_Etapa->text();
            std::fprintf(stderr, "pausa de %.3f s antes de %.3f s (%s)\n", p / 1e9,
                         relogio.nsecsElapsed() / 1e9, qPrintable(etapa));
        }
        pausa.restart();
    });
    QString falha;
    dialogos.modal([&](widgets::Form& dlg) {
        auto& d = static_cast<TF_ExtratoBancarioImportar&>(dlg);
        dialogos.modal([&](widgets::Form& tela) {
            auto& f = static_cast<TF_ExtratoBancarioImportacaoExtrato&>(tela);
            t.importa = relogio.nsecsElapsed() / 1e9;
            relogio.restart();
            // The mistyped histories of the first day, typed over in the grid, then the button.
            const int corrigidos = corrigeDia(f.processamento().Q_MovimentoExtrato);
            f.btnAlterar->click();
            t.corrige = relogio.nsecsElapsed() / 1e9;
            relogio.restart();
            if (corrigidos == 0 || !f.B_Grava->isEnabled()) {
                falha = QStringLiteral("a correção não deixou o extrato consistente");
                return int(widgets::mrCancel);
            }
            dialogos.answer(widgets::mrOk);
            f.B_Grava->click();
            t.grava = relogio.nsecsElapsed() / 1e9;
            return f.modalResult();
        });
        d.RadioGroup1->setItemIndex(1);
        d.edArquivo->setText(arquivo);
        batida.start(5);
        pausa.start();
        relogio.start();
        d.SpeedButton2->click();
        batida.stop();
        return d.modalResult();
    });
    abreImportacao(nullptr, leContaDoExtrato(1), {});
    t.maiorPausa = maiorPausa / 1e9;
    if (!falha.isEmpty()) throw std::runtime_error(falha.toStdString());
    if (itensGravados(*conexao) != movimentos)
        throw std::runtime_error(
            ("as telas não gravaram: " + dialogos.describeAll().join('\n')).toStdString());
    return t;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    widgets::ToolkitScope toolkit;
    QTemporaryDir pasta;
    QList<int> tamanhos = {1000, 10000, 100000};
    if (argc > 1) {
        tamanhos.clear();
        for (int i = 1; i < argc; ++i)
            tamanhos << QByteArray(argv[i]).toInt();
    }
    const QString modelo = pasta.filePath(QStringLiteral("modelo.db"));
    {
        server::OpenOptions o;
        o.create = true;
        server::Connection::open(modelo, o)->loadDemo();
    }
    std::printf("%10s %10s %10s %10s %10s %12s %12s %10s %10s %12s\n", "movimentos", "importa s", "corrige s",
                "grava s", "telas s", "ferramenta s", "sem telas s", "telas/ferr", "telas/sem",
                "maior pausa s");
    try {
        for (const int n : tamanhos) {
            if (n < kDias * 10) throw std::runtime_error("use pelo menos 200 movimentos");
            const QString arquivo = pasta.filePath(QStringLiteral("bench_%1.ofx").arg(n));
            QFile f(arquivo);
            if (!f.open(QIODevice::WriteOnly)) throw std::runtime_error("não foi possível gravar o arquivo");
            f.write(geraOfx(n));
            f.close();
            const auto copia = [&](const char* nome) {
                const QString destino =
                    pasta.filePath(QStringLiteral("%1_%2.db").arg(QLatin1String(nome)).arg(n));
                if (!QFile::copy(modelo, destino))
                    throw std::runtime_error("não foi possível copiar o banco");
                return destino;
            };
            // The machine is shared: each way runs a few times, interleaved, and its best time counts.
            const int vezes = n <= 10000 ? 3 : 1;
            double ferramenta = 1e30;
            Telas sem;
            sem.importa = 1e30;
            Telas t;
            t.importa = 1e30;
            double pausa = 0; // the longest of every run

            for (int i = 0; i < vezes; ++i) {
                const QString sufixo = QString::number(i);
                ferramenta =
                    qMin(ferramenta, pelaFerramenta(copia(("ferramenta" + sufixo).toLatin1()), arquivo));
                const Telas s = semTelas(copia(("semtelas" + sufixo).toLatin1()), arquivo);
                if (s.total() < sem.total()) sem = s;
                const Telas u = pelasTelas(copia(("telas" + sufixo).toLatin1()), arquivo, n);
                pausa = qMax(pausa, u.maiorPausa);
                if (u.total() < t.total()) t = u;
            }
            std::printf("%10d %10.3f %10.3f %10.3f %10.3f %12.3f %12.3f %10.2f %10.2f %12.3f\n", n, t.importa,
                        t.corrige, t.grava, t.total(), ferramenta, sem.total(), t.total() / ferramenta,
                        t.total() / sem.total(), pausa);
            std::fflush(stdout);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "erro: %s\n", e.what());
        return 1;
    }
    std::printf("meta: telas/ferramenta no máximo 1,25\n");
    return 0;
}
