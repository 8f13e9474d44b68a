// Benchmark of the statement import: generated OFX files of 1,000, 10,000 and 100,000 movements on
// one demo account are imported (staging, check pass, review), one history is corrected (with its
// re-check) and the statements are written, each into a fresh demo database. Prints movements per
// second and the ratio of the per-movement cost at the largest size to that at the smallest, and how
// much the database grew against the file: in all, and in the pages of the headers with the file
// they keep (the rest is the items and their indexes).
//
// Beside each import, in the same run and on a fresh copy of the same demo data, the floor: the same
// rows (the staged movements, one header per day with the file, one item per movement) written into
// the same tables and indexes by plain prepared statements in one transaction. The ratio import/floor
// says how much the import costs beyond writing what it writes.
#include "../common/ofxgerado.h"
#include "dataset/abort.h"
#include "dataset/database.h"
#include "extrato/importacao/processamentoextrato.h"
#include "extrato/importacao/revisao.h"
#include "extrato/importacao/sessaoimportacao.h"
#include "extrato/ofx/kzofxreader.h"
#include "server/connection.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <sqlite3.h>
#include <stdexcept>
#include <sys/resource.h>

using namespace vorta;
using namespace vorta::extrato;
using vorta::bench::geraOfx;
using vorta::bench::kCerto;
using vorta::bench::kDias;
using vorta::bench::kErrado;

namespace {

struct Tempos {
    double importacao = 0;
    double correcao = 0;
    double gravacao = 0;
    int itens = 0;
    qint64 arquivo = 0;          // bytes of the statement file
    qint64 crescimento = 0;      // bytes the database (file and its log) grew by in the write
    qint64 cabecalhos = 0;       // of which the pages of the headers and of the file they keep (-1: unknown)
    double piso = 0;             // the same rows by plain statements in one transaction
    double cpu = 0, cpuPiso = 0; // CPU seconds of this process in both: on a busy machine, steadier
    double total() const { return importacao + correcao + gravacao; }
};

double cpuDoProcesso() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

QString novaBaseDemo(const QString& banco) {
    server::OpenOptions o;
    o.create = true;
    server::Connection::open(banco, o)->loadDemo();
    return banco;
}

// The floor: what the import writes, written directly. Returns the seconds; cpu receives the CPU
// seconds.
double piso(const QByteArray& ofx, const QString& banco, double& cpu) {
    TKZOFXReader leitor;
    if (!leitor.ProcessContent(ofx, QString(), 0)) throw std::runtime_error("o piso não leu o arquivo");
    auto c = server::Connection::open(banco);
    using server::Value;
    // A history and espécie of the demo, as the classification would give the items.
    const auto h = c->execute(QStringLiteral(
        "select codigo_historico_bancario, codigo_especie_movimento from vorta_fin.historico_bancario "
        "where codigo_especie_movimento is not null order by codigo_historico_bancario"));
    if (h.rows.isEmpty()) throw std::runtime_error("a base de demonstração não tem histórico bancário");
    const Value historico = h.rows[0][0], especie = h.rows[0][1];
    const QString temporaria = QStringLiteral(
        "insert into vorta_fin.temp_extrato_bancario (banco, agencia, digito_agencia, conta, digito_conta, "
        "data_lancamento, valor, tipo, historico, numero_documento, saldo_inicial, total_debito, "
        "total_credito) values (:banco, :agencia, :digito_agencia, :conta, :digito_conta, :data_lancamento, "
        ":valor, :tipo, :historico, :numero_documento, :saldo_inicial, :total_debito, :total_credito)");
    const QString cabecalho = QStringLiteral(
        "insert into vorta_fin.extrato_bancario (id_extrato_bancario, sequencial_conta_corrente, "
        "data_movimento, situacao, origem) values (:id, :conta, :dia, 'A', 'A')");
    const QString arquivo = QStringLiteral(
        "update vorta_fin.extrato_bancario set arquivo_importado = :arquivo where id_extrato_bancario = :id");
    const QString item = QStringLiteral(
        "insert into vorta_fin.extrato_bancario_item (id_extrato_bancario_item, id_extrato_bancario, "
        "codigo_historico_bancario, documento, valor, codigo_especie_movimento, codigo_empenho, "
        "codigo_objeto_custo, origem) values (:id, :extrato, :historico, :documento, :valor, :especie, "
        "null, null, 'A')");
    QElapsedTimer relogio;
    const double cpuAntes = cpuDoProcesso();
    relogio.start();
    c->startTransaction();
    qint64 extrato = 900000000, proximoItem = 900000000;
    QDate dia;
    for (qsizetype i = 0; i < leitor.Count(); ++i) {
        const TOFXItem& m = *leitor.Get(i);
        const QString tipo = m.Value < 0 ? QStringLiteral("D") : QStringLiteral("C");
        const double valor = std::abs(m.ValueCents) / 100.0;
        c->execute(temporaria, {{"banco", Value(1)},
                                {"agencia", Value(1234)},
                                {"digito_agencia", Value()},
                                {"conta", Value(56789)},
                                {"digito_conta", Value(QStringLiteral("0"))},
                                {"data_lancamento", Value(m.MovDate)},
                                {"valor", Value(valor)},
                                {"tipo", Value(tipo)},
                                {"historico", Value(m.Desc.toUpper())},
                                {"numero_documento", Value(m.ID)},
                                {"saldo_inicial", Value(0)},
                                {"total_debito", Value(0)},
                                {"total_credito", Value(0)}});
    }
    for (qsizetype i = 0; i < leitor.Count(); ++i) {
        const TOFXItem& m = *leitor.Get(i);
        if (m.MovDate != dia) {
            dia = m.MovDate;
            ++extrato;
            c->execute(cabecalho, {{"id", Value(extrato)}, {"conta", Value(1)}, {"dia", Value(dia)}});
            c->execute(arquivo, {{"id", Value(extrato)}, {"arquivo", Value::blob(ofx)}});
        }
        c->execute(item, {{"id", Value(++proximoItem)},
                          {"extrato", Value(extrato)},
                          {"historico", historico},
                          {"documento", Value(m.ID)},
                          {"valor", Value(std::abs(m.ValueCents) / 100.0)},
                          {"especie", especie}});
    }
    c->commit();
    cpu = cpuDoProcesso() - cpuAntes;
    return relogio.nsecsElapsed() / 1e9;
}

Tempos rodada(const QString& arquivo, const QString& banco);

// Bytes of the pages of the headers and of the shared values (SQLite's dbstat table); -1 when the
// SQLite in use lacks it.
qint64 paginasCabecalhos(const QString& banco) {
    auto conexao = server::Connection::open(banco);
    sqlite3_stmt* st = nullptr;
    const char* sql = "SELECT coalesce(sum(pgsize), 0) FROM dbstat WHERE name IN (SELECT name FROM "
                      "sqlite_master WHERE tbl_name IN ('VORTA_FIN__EXTRATO_BANCARIO', 'VORTA_SYS_BLOBS'))";
    qint64 bytes = -1;
    if (sqlite3_prepare_v2(conexao->handle(), sql, -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
        bytes = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
    return bytes;
}

Tempos mede(const QString& pasta, int movimentos) {
    const QString arquivo = pasta + QStringLiteral("/bench_%1.ofx").arg(movimentos);
    {
        QFile f(arquivo);
        if (!f.open(QIODevice::WriteOnly)) throw std::runtime_error("não foi possível gravar o arquivo");
        f.write(geraOfx(movimentos));
    }
    const QString banco = novaBaseDemo(pasta + QStringLiteral("/bench_%1.db").arg(movimentos));
    // Measured with every connection closed, so that the log is folded into the file.
    const auto tamanhoBanco = [&] {
        return QFileInfo(banco).size() + QFileInfo(banco + QStringLiteral("-wal")).size();
    };
    const qint64 antes = tamanhoBanco();
    const qint64 cabecalhosAntes = paginasCabecalhos(banco);
    Tempos t = rodada(arquivo, banco);
    t.crescimento = tamanhoBanco() - antes;
    const qint64 cabecalhosDepois = paginasCabecalhos(banco);
    t.cabecalhos = cabecalhosAntes < 0 || cabecalhosDepois < 0 ? -1 : cabecalhosDepois - cabecalhosAntes;
    t.arquivo = QFileInfo(arquivo).size();
    t.piso = piso(vorta::bench::geraOfx(movimentos),
                  novaBaseDemo(pasta + QStringLiteral("/piso_%1.db").arg(movimentos)), t.cpuPiso);
    return t;
}

Tempos rodada(const QString& arquivo, const QString& banco) {
    auto conexao = server::Connection::open(banco);
    dataset::Database db(QStringLiteral("Data_Base"));
    db.attach(conexao.get());

    MensageiroRegistro mensagens;
    SessaoImportacao sessao(db, mensagens);
    sessao.setConta(bench::contaDaDemo());
    sessao.setArquivo(arquivo);
    sessao.setLayout(LayoutImportacao::OFX);

    Tempos t;
    QElapsedTimer relogio;
    const double cpuAntes = cpuDoProcesso();
    std::unique_ptr<ProcessamentoExtrato> revisao;
    sessao.Tela_ImportacaoExtrato = [&] {
        revisao = std::make_unique<ProcessamentoExtrato>(sessao);
        revisao->FormShow();
    };
    relogio.start();
    try {
        ConfirmaImportacao(sessao);
    } catch (const dataset::Abort&) {
    }
    t.importacao = relogio.nsecsElapsed() / 1e9;
    if (!revisao) throw std::runtime_error("a importação não abriu a revisão");

    relogio.restart();
    if (corrigeHistorico(*revisao, QString::fromLatin1(kErrado), QStringLiteral("TARIFA BANCARIA")) <= 0)
        throw std::runtime_error("a correção não encontrou o histórico errado");
    t.correcao = relogio.nsecsElapsed() / 1e9;

    relogio.restart();
    if (revisao->B_GravaClick() != ResultadoGravacao::Gravado) {
        QString texto;
        for (const Mensagem& m : mensagens.mensagens())
            texto += m.texto + QLatin1Char('\n');
        throw std::runtime_error(("a gravação não terminou: " + texto).toStdString());
    }
    t.gravacao = relogio.nsecsElapsed() / 1e9;
    t.cpu = cpuDoProcesso() - cpuAntes;
    for (const ExtratoGravado& g : revisao->gravados())
        t.itens += g.itens;
    return t;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir pasta;
    // Other sizes may be given on the command line (the first is the reference of the ratio).
    QList<int> tamanhos = {1000, 10000, 100000};
    if (argc > 1) {
        tamanhos.clear();
        for (int i = 1; i < argc; ++i)
            tamanhos << QByteArray(argv[i]).toInt();
    }
    QList<double> custo, custoCpu;
    std::printf("%10s %10s %10s %10s %10s %12s %9s %11s %9s %9s %11s %11s %9s %10s\n", "movimentos",
                "importa s", "corrige s", "grava s", "total s", "mov/s", "piso s", "total/piso", "CPU s",
                "CPU/piso", "arquivo MB", "banco +MB", "banco/arq", "cabec/arq");
    try {
        for (const int n : tamanhos) {
            if (n < kDias * 10) throw std::runtime_error("use pelo menos 200 movimentos");
            const Tempos t = mede(pasta.path(), n);
            if (t.itens != n)
                throw std::runtime_error(
                    QStringLiteral("gravados %1 itens de %2").arg(t.itens).arg(n).toStdString());
            custo << t.total() / n;
            custoCpu << t.cpu / n;
            std::printf("%10d %10.3f %10.3f %10.3f %10.3f %12.0f %9.3f %11.2f %9.3f %9.2f %11.2f %11.2f "
                        "%9.1f %10.2f\n",
                        n, t.importacao, t.correcao, t.gravacao, t.total(), n / t.total(), t.piso,
                        t.total() / t.piso, t.cpu, t.cpu / t.cpuPiso, t.arquivo / 1e6, t.crescimento / 1e6,
                        double(t.crescimento) / double(t.arquivo),
                        t.cabecalhos < 0 ? -1.0 : double(t.cabecalhos) / double(t.arquivo));
            std::fflush(stdout);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "erro: %s\n", e.what());
        return 1;
    }
    if (custo.size() > 1)
        std::printf("custo por movimento, %d / %d: %.2f (meta: no máximo 1,2)\n", tamanhos.last(),
                    tamanhos.first(), custo.last() / custo.first());
    if (custoCpu.size() > 1)
        std::printf("custo de CPU por movimento, %d / %d: %.2f\n", tamanhos.last(), tamanhos.first(),
                    custoCpu.last() / custoCpu.first());
    return 0;
}
