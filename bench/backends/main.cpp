// The same work on both backends in one run: an embedded SQLite file and a PostgreSQL database,
// each measurement on a fresh copy of the demo data. Measures the staging insert, the statement
// browse list over a large account, whole imports of generated OFX files, and concurrent imports of
// different accounts; prints a table and the ratios PostgreSQL/SQLite of the throughputs.
//
// Concurrent imports run one process per import (this program again, with --worker), each with its
// own connection, as each desktop would: the module's named databases and queries are kept in
// process-wide registries without locks, so imports on several threads of one process would race.
#include "../common/ofxgerado.h"
#include "cluster.h"
#include "dataset/abort.h"
#include "dataset/database.h"
#include "extrato/importacao/processamentoextrato.h"
#include "extrato/importacao/revisao.h"
#include "extrato/importacao/sessaoimportacao.h"
#include "extrato/relatorio/sqlrelatorio.h"
#include "server/connection.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <sqlite3.h>
#include <stdexcept>
#include <sys/resource.h>
#include <unistd.h>

using namespace vorta;
using namespace vorta::extrato;
using bench::Cluster;
using server::Connection;
using server::OpenOptions;
using server::Params;
using server::Value;

namespace {

// The OS account the runs log in as: the creator of the demo copy, mapped to the finance user by the
// demo data.
const QString kConta = QStringLiteral("bench-backends");

// Extra accounts of bank 1, branch 1234, for the concurrent imports and the browse list.
constexpr int kContasExtras = 8;
// The extra accounts get the keys 101 to 108, in step with the numbers 60001 to 60008 from
// numeroConta. Import k of a concurrent run uses the pair at k, so both sequences must keep the
// same offset.
constexpr int kPrimeiraConta = 101;
int numeroConta(int k) {
    return 60001 + k;
}

// Both backends receive this one Oracle-style text. The four-argument decode turns a single blank
// into null, and nvl falls back from the document number to the id. Its 13 columns are those of
// the libpq references in Cluster, so a change here has to be repeated there for the figures to
// stay comparable.
const char* const kInsereTemporaria =
    "INSERT INTO vorta_fin.temp_extrato_bancario (banco, agencia, digito_agencia, conta, digito_conta, "
    "data_lancamento, valor, tipo, historico, numero_documento, saldo_inicial, total_debito, "
    "total_credito) VALUES (:banco, :agencia, decode(:digito_agencia, ' ', null, :digito_agencia), "
    ":conta, decode(:digito_conta, ' ', null, :digito_conta), :data_lancamento, abs(:valor), :tipo, "
    "trim(:historico), nvl(trim(:numero_documento),trim(:id)), :saldo_inicial, abs(:total_debito), "
    ":total_credito)";

// The messages thrown here are built with toStdString, which writes UTF-8, so they are read back
// the same way.
QString erroTexto(const std::exception& e) {
    return QString::fromUtf8(e.what());
}

// CPU seconds (user and system) this process has used: with the wall time, tells whether an import
// waited on the database or worked in the client.
double cpuDoProcesso() {
    // Adds whole seconds and microseconds separately: 2 s 300000 us of user time and 1 s 900000 us
    // of system time give 3 + 1.2 = 4.2. RUSAGE_SELF leaves child processes out, which is why each
    // worker reports its own figure.
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// ---- where the databases live ----

class Banco {
public:
    // One backend as the measurements see it. A measurement calls novo(), opens what it returns,
    // works, closes its connections and hands the same string to descarta(); aposCarga() belongs
    // between a bulk load and the queries timed on it.
    virtual ~Banco() = default;
    virtual QString nome() const = 0;
    // A new database with the demo data and the extra accounts: a file path or a URL.
    virtual QString novo() = 0;
    // Takes exactly what novo() returned. A measurement that throws earlier may skip this call;
    // the backend's own destruction then clears the copy.
    virtual void descarta(const QString& onde) = 0;
    // After a bulk load: what a running installation would have done meanwhile (statistics).
    virtual void aposCarga(const QString&) {}
    virtual QStringList configuracao() = 0;
};

// Fills a template once; the copies made from it inherit the demo data and the extra accounts, so
// this cost stays outside the measurements. The first extra account has key 101, number 60001 and
// the name Conta de carga 1.
void preparaDemo(Connection& c) {
    c.loadDemo();
    c.startTransaction();
    for (int k = 0; k < kContasExtras; ++k)
        c.execute(
            QStringLiteral(
                "INSERT INTO VORTA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, SEQUENCIAL_AGENCIA, "
                "CODIGO_EMPRESA, NUMERO_CONTA, DIGITO, NOME, ATIVA) VALUES (:s, 1, 1, :n, '0', :nome, 'S')"),
            {{"s", Value(kPrimeiraConta + k)},
             {"n", Value(numeroConta(k))},
             {"nome", Value(QStringLiteral("Conta de carga %1").arg(k + 1))}});
    c.commit();
}

// criar is true just where a template is built; the copies are opened with the default. Each open
// passes the same osUser, so template and measurements run as one account.
OpenOptions comoConta(bool criar = false) {
    OpenOptions o;
    o.create = criar;
    o.osUser = kConta;
    return o;
}

// Keeps one template file in a temporary folder and answers novo() with a plain file copy of it.
class BancoSqlite : public Banco {
public:
    BancoSqlite() {
        modelo_ = pasta_.filePath(QStringLiteral("modelo.db"));
        auto c = Connection::open(modelo_, comoConta(true));
        preparaDemo(*c);
    }
    QString nome() const override { return QStringLiteral("sqlite"); }
    // The template must have no writer while it is copied, since a file copy takes no SQLite lock.
    // The counter only rises, so b1.db is not handed out again after it was discarded.
    QString novo() override {
        const QString f = pasta_.filePath(QStringLiteral("b%1.db").arg(++n_));
        if (!QFile::copy(modelo_, f)) throw std::runtime_error("cópia do banco modelo falhou");
        return f;
    }
    // The empty suffix removes the database itself, the other two the side files SQLite keeps in
    // WAL mode. remove() just returns false for a file that doesn't exist, so the journal mode
    // doesn't matter here.
    void descarta(const QString& f) override {
        for (const char* s : {"", "-wal", "-shm"})
            QFile::remove(f + QLatin1String(s));
    }
    // Opens the template with the same options as the measured connections, because settings such
    // as synchronous and busy_timeout belong to a connection and not to the file.
    QStringList configuracao() override {
        auto c = Connection::open(modelo_, comoConta());
        auto pragma = [&](const char* nome) {
            sqlite3_stmt* st = nullptr;
            QString v = QStringLiteral("?");
            if (sqlite3_prepare_v2(c->handle(), (QByteArray("PRAGMA ") + nome).constData(), -1, &st,
                                   nullptr) == SQLITE_OK &&
                sqlite3_step(st) == SQLITE_ROW)
                v = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
            // Finalizing frees the column text, so v had to take its copy before this. It is also
            // reached after a failed prepare, where st is null and the call does nothing.
            sqlite3_finalize(st);
            return v;
        };
        static const char* const kSync[] = {"OFF", "NORMAL", "FULL", "EXTRA"};
        const int sync = pragma("synchronous").toInt();
        return {QStringLiteral("SQLite %1").arg(QString::fromLatin1(sqlite3_libversion())),
                QStringLiteral("SQLite journal: %1").arg(pragma("journal_mode").toUpper()),
                QStringLiteral("SQLite synchronous: %1")
                    .arg(QString::fromLatin1(sync >= 0 && sync < 4 ? kSync[sync] : "?")),
                QStringLiteral("SQLite busy timeout ms: %1").arg(pragma("busy_timeout")),
                QStringLiteral("SQLite cache_size: %1").arg(pragma("cache_size")),
                QStringLiteral("SQLite files in: %1").arg(pasta_.path())};
    }

private:
    // QTemporaryDir deletes its folder when destroyed, and with it the template and any copy a
    // failed measurement left.
    QTemporaryDir pasta_;
    QString modelo_;
    int n_ = 0;
};

// The database a URL names: the path before the query, which may itself hold slashes (host=/tmp/...).
QString nomeDoBanco(const QString& url) {
    const QString antes = url.section(QLatin1Char('?'), 0, 0);
    return antes.mid(antes.lastIndexOf(QLatin1Char('/')) + 1);
}

// Keeps one template database in the cluster and answers novo() with a server-side copy of it. It
// works through the Cluster for creating and dropping, so the cluster has to be running for as
// long as this object exists, its destructor included.
class BancoPg : public Banco {
public:
    explicit BancoPg(Cluster& cluster) : cluster_(cluster) {
        // The process id keeps two runs on one given cluster apart. The names go into SQL
        // unquoted, where PostgreSQL folds them to lower case; the prefix is lower case already,
        // so the name in the URL still matches.
        prefixo_ = QStringLiteral("vorta_bb_%1").arg(getpid());
        modelo_ = prefixo_ + QStringLiteral("_modelo");
        cluster_.command(QStringLiteral("CREATE DATABASE %1").arg(modelo_));
        criados_ << modelo_;
        auto c = Connection::open(cluster_.urlOf(modelo_), comoConta(true));
        preparaDemo(*c);
    }
    // Drops the template and the copies not yet discarded. Each drop has its own try, so one
    // failure doesn't keep the rest from being dropped and nothing is thrown out of the
    // destructor.
    ~BancoPg() override {
        for (const QString& n : criados_)
            try {
                cluster_.command(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(n));
            } catch (...) {
            }
    }
    QString nome() const override { return QStringLiteral("postgresql"); }
    QString novo() override {
        const QString n = prefixo_ + QStringLiteral("_%1").arg(++n_);
        // PostgreSQL refuses to copy a template while another session is connected to it, so no
        // connection to modelo_ may be open when this runs.
        cluster_.command(QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(n, modelo_));
        criados_ << n;
        return cluster_.urlOf(n);
    }
    void descarta(const QString& url) override {
        const QString n = nomeDoBanco(url);
        // FORCE ends sessions still connected to the copy, which would otherwise make the drop
        // fail, for instance after a worker was killed. The name leaves criados_ only once the
        // drop succeeded; until then the destructor tries it again.
        cluster_.command(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(n));
        criados_.removeAll(n);
    }
    // ANALYZE covers the database it is connected to, so the name is passed along. Without it the
    // planner would work from statistics taken before the load.
    void aposCarga(const QString& url) override {
        const QString n = nomeDoBanco(url);
        cluster_.command(QStringLiteral("ANALYZE"), n);
    }
    QStringList configuracao() override {
        QStringList out;
        // value(0) on an empty list gives an empty entry, so a missing row prints a blank line
        // instead of failing.
        out << cluster_.rows(QStringLiteral("SELECT version()")).value(0).value(0);
        out << QStringLiteral("PostgreSQL cluster: %1%2")
                   .arg(cluster_.url(), cluster_.started() ? QStringLiteral(" (throwaway, started here)")
                                                           : QStringLiteral(" (given)"));
        const auto linhas = cluster_.rows(QStringLiteral(
            "SELECT name, setting, coalesce(unit, '') FROM pg_settings WHERE name IN ('fsync', "
            "'synchronous_commit', 'full_page_writes', 'wal_sync_method', 'wal_level', 'shared_buffers', "
            "'work_mem', 'effective_cache_size', 'max_wal_size', 'checkpoint_timeout', 'max_connections', "
            "'jit', 'autovacuum', 'wal_buffers', 'commit_delay', 'random_page_cost') ORDER BY name"));
        // Settings come with the unit the server counts in: a setting of 16384 with the unit 8kB
        // prints as 16384 8kB. Settings without a unit get no trailing blank.
        for (const QStringList& l : linhas)
            out << QStringLiteral("PostgreSQL %1: %2%3")
                       .arg(l.value(0), l.value(1),
                            l.value(2).isEmpty() ? QString() : QLatin1Char(' ') + l.value(2));
        out << QStringLiteral("PostgreSQL after each bulk load: ANALYZE (what autovacuum would do)");
        return out;
    }

private:
    Cluster& cluster_;
    QString prefixo_;
    QString modelo_;
    // Databases still to be dropped, the template first.
    QStringList criados_;
    int n_ = 0;
};

// ---- 1. staging ----

Params parametrosTemporaria(int i) {
    // The same values that Cluster::nativeInserts binds for row i. Row 1234 has 1234 % 28 = 2, so
    // 3 January 2026, the amount -234.25, FORNECEDOR 34 and the id FIT1234. The blanks and signs
    // are left for the SQL to trim and turn, as that work is part of the measurement.
    return Params{{"banco", Value(1)},
                  {"agencia", Value(1234)},
                  {"digito_agencia", Value(QStringLiteral(" "))},
                  {"conta", Value(56789)},
                  {"digito_conta", Value(QStringLiteral("0"))},
                  {"data_lancamento", Value(QDateTime(QDate(2026, 1, 1).addDays(i % 28), QTime(0, 0)))},
                  {"valor", Value(-(i % 1000) - 0.25)},
                  {"tipo", Value(QStringLiteral("D"))},
                  {"historico", Value(QStringLiteral("  PIX ENVIADO FORNECEDOR %1 ").arg(i % 50))},
                  {"numero_documento", Value(QString())},
                  {"id", Value(QStringLiteral("FIT%1").arg(i))},
                  {"saldo_inicial", Value(0)},
                  {"total_debito", Value(-12345.5)},
                  {"total_credito", Value(6789.25)}};
}

// Measures rows per second of one execute per row in a single transaction. Preparing the copy and
// opening the connection are not timed; building the parameters of each row is.
double medeTemporaria(Banco& b, int linhas) {
    const QString onde = b.novo();
    // Lives outside the inner block, whose end destroys the connection before the copy is
    // discarded.
    double segundos = 0;
    {
        auto c = Connection::open(onde, comoConta());
        const QString sql = QString::fromLatin1(kInsereTemporaria);
        QElapsedTimer t;
        t.start();
        c->startTransaction();
        for (int i = 0; i < linhas; ++i)
            c->execute(sql, parametrosTemporaria(i));
        c->commit();
        segundos = t.nsecsElapsed() / 1e9;
        // Counts on the connection that did the inserts and after the clock was read. A mismatch
        // throws, so a rate for rows that did not arrive is not reported.
        const Value n = c->execute(QStringLiteral("SELECT COUNT(*) FROM vorta_fin.temp_extrato_bancario"))
                            .rows.value(0)
                            .value(0);
        if (n.toString().toInt() != linhas)
            throw std::runtime_error(QStringLiteral("%1: %2 linhas na temporária, esperadas %3")
                                         .arg(b.nome(), n.toString())
                                         .arg(linhas)
                                         .toStdString());
    }
    b.descarta(onde);
    return linhas / segundos;
}

// ---- 2. the browse list ----

struct Lista {
    // Statements and items both count as rows here.
    double cargaLinhasPorSegundo = 0;
    double primeira = 0; // seconds, first run (translation, plan)
    double mediana = 0;  // seconds, of the following runs
    int linhas = 0;
};

// Loads one account with a long history, then times the browse query over its last year. The load
// and the queries use separate connections, with aposCarga() between them, and the result carries
// the figures of both parts.
Lista medeLista(Banco& b, int extratos, int itens, int repeticoes) {
    const QString onde = b.novo();
    Lista l;
    const int conta = kPrimeiraConta;
    const QDate fim(2026, 12, 31);
    {
        auto c = Connection::open(onde, comoConta());
        QElapsedTimer t;
        t.start();
        c->startTransaction();
        // Runs on across the statements, so that each item gets its own key: the third item of the
        // load has 10000002 whichever statement it falls in.
        qint64 item = 10000000;
        const QString insereExtrato = QStringLiteral(
            "insert into vorta_fin.extrato_bancario (id_extrato_bancario, sequencial_conta_corrente, "
            "data_movimento, situacao, origem) values (:id, :conta, :d, 'A', 'A')");
        const QString insereItem =
            QStringLiteral("insert into vorta_fin.extrato_bancario_item (id_extrato_bancario_item, "
                           "id_extrato_bancario, valor, "
                           "codigo_especie_movimento, origem) values (:i, :id, :v, :e, 'A')");
        // One statement per day, going back from 31 December 2026: s = 0 is that day and s = 364
        // is 1 January 2026. With 100,000 statements the history reaches back to about 1753, of
        // which the query below wants one year.
        for (int s = 0; s < extratos; ++s) {
            const int id = 1000000 + s;
            c->execute(insereExtrato, {{"id", Value(id)},
                                       {"conta", Value(conta)},
                                       {"d", Value(QDateTime(fim.addDays(-s), QTime(0, 0)))}});
            // Amounts are 0.50, 1.50, 2.50 and so on, alternating between credit and debit: with
            // two items a statement gets a CRE of 0.50 and a DEB of 1.50.
            for (int k = 0; k < itens; ++k)
                c->execute(insereItem, {{"i", Value(item++)},
                                        {"id", Value(id)},
                                        {"v", Value(k + 0.5)},
                                        {"e", Value(k % 2 ? "DEB" : "CRE")}});
        }
        c->commit();
        // Each statement counts once plus its items: 100,000 statements with 2 items are 300,000
        // rows. The 1.0 makes the product a double before it can overflow an int.
        l.cargaLinhasPorSegundo = extratos * (1.0 + itens) / (t.nsecsElapsed() / 1e9);
    }
    b.aposCarga(onde);
    {
        auto c = Connection::open(onde, comoConta());
        // The browse's text as the screen sends it, over its default period of one year.
        const QString sql = textoListaExtratos().join(QLatin1Char('\n'));
        // 364 days back with both ends meant gives 365 days, the same span the load filled with
        // one statement per day.
        const Params p{{"DATA_INICIAL", Value(QDateTime(fim.addDays(-364), QTime(0, 0)))},
                       {"DATA_FINAL", Value(QDateTime(fim, QTime(0, 0)))},
                       {"SEQUENCIAL_CONTA_CORRENTE", Value(conta)}};
        QList<double> tempos;
        // Runs repeticoes + 1 times. Run 0 is kept apart as the first run and supplies the row
        // count that main compares between the backends; the others go into the median.
        for (int r = 0; r <= repeticoes; ++r) {
            QElapsedTimer t;
            t.start();
            const server::Result res = c->execute(sql, p);
            const double s = t.nsecsElapsed() / 1e9;
            if (r == 0) {
                l.primeira = s;
                l.linhas = res.rows.size();
            } else {
                tempos << s;
            }
        }
        std::sort(tempos.begin(), tempos.end());
        // With 5 sorted times this takes index 2, the middle one; with 4 it also takes index 2,
        // the upper of the two middle ones. Without repeats the first run stands in, so the
        // caller's 1 / mediana still has a time to divide by.
        l.mediana = tempos.isEmpty() ? l.primeira : tempos[tempos.size() / 2];
    }
    b.descarta(onde);
    return l;
}

// ---- 3 and 4. imports ----

struct ContaArquivo {
    // Key and number must belong to the same account, such as 101 with 60001: the key goes into
    // the session's account, the number into the file and into the account text.
    int sequencial;
    int numero;
};

// The generated text names account 56789-0. For account 60003 the tag becomes <ACCTID>60003-0; for
// 56789 the text comes out unchanged.
QByteArray ofxDaConta(int movimentos, const ContaArquivo& conta) {
    QByteArray ofx = bench::geraOfx(movimentos);
    ofx.replace("<ACCTID>56789-0", "<ACCTID>" + QByteArray::number(conta.numero) + "-0");
    return ofx;
}

void gravaArquivo(const QString& caminho, const QByteArray& bytes) {
    QFile f(caminho);
    // A short write counts as failure too, so a full disk doesn't leave a truncated file to be
    // measured.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        throw std::runtime_error("não foi possível gravar " + caminho.toStdString());
}

// One import as a user makes it: the dialog's OK (reading, staging, the check pass, the review), the
// correction of the mistyped history in the review, and the write. Returns the items written.
// antesDeComecar runs once the connection is open, right before the timed work.
// estagio, when given, receives the seconds of the staging stage (from its first progress report to
// the check's first).
int importa(const QString& onde, const QString& arquivo, const ContaArquivo& conta, double& segundos,
            double& cpu, const std::function<void()>& antesDeComecar = {}, double* estagio = nullptr) {
    // Declared first and so destroyed last: db gets just the raw pointer, and the session and the
    // review below are built on db in turn.
    auto conexao = Connection::open(onde, comoConta());
    dataset::Database db(QStringLiteral("Data_Base"));
    db.attach(conexao.get());
    MensageiroRegistro mensagens;
    SessaoImportacao sessao(db, mensagens);
    ContaImportacao c = bench::contaDaDemo();
    c.sequencial = conta.sequencial;
    // The same text that ofxDaConta puts into the file, for example 60001-0, so account and file
    // agree.
    c.contaDigito = QStringLiteral("%1-0").arg(conta.numero);
    sessao.setConta(c);
    sessao.setArquivo(arquivo);
    sessao.setLayout(LayoutImportacao::OFX);
    // Filled by the callback below but owned out here, because the correction and the write happen
    // after ConfirmaImportacao has returned. While it is null, no review was opened.
    std::unique_ptr<ProcessamentoExtrato> revisao;
    sessao.Tela_ImportacaoExtrato = [&] {
        revisao = std::make_unique<ProcessamentoExtrato>(sessao);
        revisao->FormShow();
    };
    // Gathers the messages recorded so far, so that an exception says what a user would have read
    // on the screen.
    auto textoMensagens = [&] {
        QString texto;
        for (const Mensagem& m : mensagens.mensagens())
            texto += m.texto + QLatin1Char('\n');
        return texto;
    };
    // In a worker this blocks until the parent's signal. Opening the connection lies before it and
    // therefore outside the timed part.
    if (antesDeComecar) antesDeComecar();
    QElapsedTimer relogio;
    // -1 stands for not seen yet; the tests below use it to keep just the first report of each
    // stage. The callback reads the same clock as the whole import.
    qint64 inicioEstagio = -1, fimEstagio = -1;
    if (estagio)
        sessao.progresso = [&](EtapaImportacao etapa, qint64, qint64) {
            if (etapa == EtapaImportacao::Preparacao && inicioEstagio < 0)
                inicioEstagio = relogio.nsecsElapsed();
            if (etapa == EtapaImportacao::Verificacao && fimEstagio < 0) fimEstagio = relogio.nsecsElapsed();
        };
    const double cpuAntes = cpuDoProcesso();
    relogio.start();
    // An Abort is not judged here, since it says nothing about how far the import came. Whether
    // the review was opened decides that right after.
    try {
        ConfirmaImportacao(sessao);
    } catch (const dataset::Abort&) {
    }
    if (!revisao)
        throw std::runtime_error(("a importação não abriu a revisão: " + textoMensagens()).toStdString());
    // At least one history must have been corrected. Otherwise the run would have skipped a step
    // that the other backend's figure includes, so it counts as failed.
    if (corrigeHistorico(*revisao, QString::fromLatin1(bench::kErrado), QString::fromLatin1(bench::kCerto)) <=
        0)
        throw std::runtime_error(
            ("a correção não encontrou o histórico errado: " + textoMensagens()).toStdString());
    if (revisao->B_GravaClick() != ResultadoGravacao::Gravado)
        throw std::runtime_error(("a gravação não terminou: " + textoMensagens()).toStdString());
    // Covers reading, staging, check, review, correction and write, but not the summing of the
    // items below.
    segundos = relogio.nsecsElapsed() / 1e9;
    cpu = cpuDoProcesso() - cpuAntes;
    // If the first Preparacao report came at 0.2 s and the first Verificacao report at 1.7 s, the
    // stage took 1.5 s. A missing report gives -1, which callers treat as unknown.
    if (estagio)
        *estagio = inicioEstagio >= 0 && fimEstagio > inicioEstagio ? (fimEstagio - inicioEstagio) / 1e9 : -1;
    // The review may have written several statements from one file, so their item counts are added
    // up.
    int itens = 0;
    for (const ExtratoGravado& g : revisao->gravados())
        itens += g.itens;
    return itens;
}

// estagio receives the import's staging rate, movements/s.
double medeImportacao(Banco& b, const QString& pasta, int movimentos, double* estagio = nullptr) {
    // The account that the generated file already names.
    const ContaArquivo conta{1, 56789};
    const QString arquivo = pasta + QStringLiteral("/imp_%1.ofx").arg(movimentos);
    // Written once per size and found again by the second backend, so both import the same bytes
    // and neither pays for generating them within the timed part.
    if (!QFile::exists(arquivo)) gravaArquivo(arquivo, ofxDaConta(movimentos, conta));
    const QString onde = b.novo();
    double s = 0, cpu = 0, e = -1;
    const int itens = importa(onde, arquivo, conta, s, cpu, {}, &e);
    b.descarta(onde);
    // Turns the stage's seconds into a rate: 10,000 movements staged in 2 s give 5,000. An unknown
    // time stays -1.
    if (estagio) *estagio = e > 0 ? movimentos / e : -1;
    std::printf("    %s import of %d: %.2f s, client CPU %.2f s (%.0f%%), staging %.2f s\n",
                b.nome().toUtf8().constData(), movimentos, s, cpu, 100 * cpu / s, e);
    // An import that wrote fewer or more items than the file has movements is an error and not a
    // figure.
    if (itens != movimentos)
        throw std::runtime_error(QStringLiteral("%1: gravados %2 itens de %3")
                                     .arg(b.nome())
                                     .arg(itens)
                                     .arg(movimentos)
                                     .toStdString());
    return movimentos / s;
}

// The worker: imports one file into one account when the parent says so, and reports the items and
// the seconds.
int trabalhador(const QStringList& args) {
    // Expects the database, the file, the account's key and its number, in the order
    // medeSimultaneas passes them. It prints pronto once connected, waits for a line on stdin,
    // imports, and prints feito with its results.
    try {
        const QString onde = args.value(0);
        const QString arquivo = args.value(1);
        const ContaArquivo conta{args.value(2).toInt(), args.value(3).toInt()};
        double s = 0, cpu = 0;
        const int itens = importa(onde, arquivo, conta, s, cpu, [] {
            std::printf("pronto\n");
            // stdout is a pipe here and therefore buffered in blocks; without the flush the parent
            // would not see the line and would wait until its limit.
            std::fflush(stdout);
            char linha[16];
            // The content of the line doesn't matter. End of file means that the parent has closed
            // its end, and the worker then gives up instead of importing unasked.
            if (!std::fgets(linha, sizeof linha, stdin)) throw std::runtime_error("sem sinal de início");
        });
        // Items, wall seconds and CPU seconds, in this order: the parent splits the line at blanks
        // and reads the fields by position.
        std::printf("feito %d %.6f %.6f\n", itens, s, cpu);
        std::fflush(stdout);
        return 0;
    } catch (const std::exception& e) {
        // The parent adds what it finds on stderr to its own exception when no protocol line
        // arrives.
        std::fprintf(stderr, "erro: %s\n", e.what());
        return 1;
    }
}

struct Simultaneas {
    // All items over the common wall time and not a sum of single rates: four imports of 2,000
    // that together take 5 s give 1,600.
    double movimentosPorSegundo = 0;
    double maisLenta = 0; // seconds of the slowest import, as it measured itself
    double cpu = 0;       // CPU seconds of all the importing processes
    double parede = 0;    // wall seconds from the start signal to the last report
};

// Runs grau worker processes on one fresh database, each with its own file and account. They are
// lined up first and released together, so process start and connecting are not timed. However it
// ends, the children are gone before the database is discarded.
Simultaneas medeSimultaneas(Banco& b, const QString& pasta, int grau, int movimentos) {
    const QString onde = b.novo();
    QList<QProcess*> filhos;
    // Kills the children still running, waits for up to five seconds each, and deletes them. The
    // processes have no parent object, so this is what frees them.
    auto limpa = [&] {
        for (QProcess* p : filhos) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(5000);
            }
            delete p;
        }
        filhos.clear();
    };
    Simultaneas out;
    try {
        for (int k = 0; k < grau; ++k) {
            const ContaArquivo conta{kPrimeiraConta + k, numeroConta(k)};
            const QString arquivo = pasta + QStringLiteral("/sim_%1_%2.ofx").arg(movimentos).arg(k);
            // Named by size and index, so later degrees and the other backend reuse the files:
            // degree 4 writes just the two files that degree 2 has not already made.
            if (!QFile::exists(arquivo)) gravaArquivo(arquivo, ofxDaConta(movimentos, conta));
            auto* p = new QProcess;
            // Listed before it is started, so that limpa() also covers a child whose start or
            // handshake fails.
            filhos << p;
            p->start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--worker"), onde, arquivo, QString::number(conta.sequencial),
                      QString::number(conta.numero)});
        }
        // The next line of the protocol ("pronto", "feito ..."), skipping anything else the import printed.
        auto linhaDe = [](QProcess* p, int ms) {
            // One limit for the whole call, including lines that are skipped, so a talkative child
            // can't extend it.
            QElapsedTimer t;
            t.start();
            for (;;) {
                while (!p->canReadLine()) {
                    // A child may exit with its last line still in the pipe, hence the second look
                    // at canReadLine() before giving up on it.
                    if (p->state() == QProcess::NotRunning && !p->canReadLine()) break;
                    if (t.elapsed() > ms) break;
                    // Short waits of 200 ms let the loop notice an ended process or a passed
                    // limit. They also move the data, as no event loop is running here.
                    p->waitForReadyRead(200);
                }
                if (!p->canReadLine())
                    throw std::runtime_error(
                        QStringLiteral("importação paralela sem resposta: %1")
                            .arg(QString::fromLocal8Bit(p->readAllStandardError()).trimmed())
                            .toStdString());
                const QString l = QString::fromLocal8Bit(p->readLine()).trimmed();
                if (l == QLatin1String("pronto") || l.startsWith(QLatin1String("feito "))) return l;
            }
        };
        // All children have to be ready before the first is released; otherwise the early ones
        // would import without competition while others were still connecting. Each gets up to ten
        // minutes.
        for (QProcess* p : filhos)
            if (linhaDe(p, 600000) != QLatin1String("pronto"))
                throw std::runtime_error("importação paralela não ficou pronta");
        QElapsedTimer relogio;
        relogio.start();
        for (QProcess* p : filhos) {
            p->write("go\n");
            // With no event loop running, write() just fills QProcess's buffer; this call pushes
            // the signal out before the next child's turn.
            p->waitForBytesWritten(1000);
        }
        int itens = 0;
        // Read in list order, not in order of finishing. That doesn't distort the total: a line
        // from a child that finished early waits in its pipe, and the clock is read after the last
        // report.
        for (QProcess* p : filhos) {
            const QString r = linhaDe(p, 3600000);
            const QStringList partes = r.split(QLatin1Char(' '));
            if (partes.value(0) != QLatin1String("feito")) throw std::runtime_error(r.toStdString());
            itens += partes.value(1).toInt();
            out.maisLenta = std::max(out.maisLenta, partes.value(2).toDouble());
            out.cpu += partes.value(3).toDouble();
        }
        const double total = relogio.nsecsElapsed() / 1e9;
        // Gives the workers up to a minute each to exit by themselves after their report, before
        // limpa() would kill them.
        for (QProcess* p : filhos)
            p->waitForFinished(60000);
        // Checks the sum over all children, so one import that lost movements fails the whole
        // degree.
        if (itens != grau * movimentos)
            throw std::runtime_error(
                QStringLiteral("gravados %1 itens de %2").arg(itens).arg(grau * movimentos).toStdString());
        out.movimentosPorSegundo = itens / total;
        out.parede = total;
    } catch (...) {
        // The workers must be gone before their database is: they may still be in the middle of a
        // write.
        limpa();
        b.descarta(onde);
        throw;
    }
    limpa();
    b.descarta(onde);
    return out;
}

// ---- the report ----

struct Linha {
    // One row of the final table. A figure of -1 means that nothing was measured; a non-empty
    // error text marks the side as failed whatever its figure says.
    QString medida;
    double sqlite = -1;
    double pg = -1;
    QString erroSqlite, erroPg;
};

// Empty parts are skipped, so 1000,,10000 gives two sizes. A part that isn't a number becomes 0,
// as toInt() reports no error here.
QList<int> listaDeInteiros(const QString& texto) {
    QList<int> out;
    for (const QString& p : texto.split(QLatin1Char(','), Qt::SkipEmptyParts))
        out << p.trimmed().toInt();
    return out;
}

void imprime(const QList<Linha>& linhas) {
    std::printf("\n%-58s %14s %14s %10s\n", "measure", "sqlite", "postgresql", "pg/sqlite");
    for (const Linha& l : linhas) {
        // Figures below 100 get two decimals and larger ones none: 57.128 prints as 57.13 and
        // 12345.6 as 12346.
        auto num = [](double v, const QString& erro) {
            return erro.isEmpty() && v >= 0 ? QString::number(v, 'f', v < 100 ? 2 : 0)
                                            : QStringLiteral("FAILED");
        };
        // The ratio needs both sides without error and a positive SQLite figure, as that one is
        // the divisor; otherwise a dash is printed.
        const QString razao = l.sqlite > 0 && l.pg >= 0 && l.erroPg.isEmpty() && l.erroSqlite.isEmpty()
                                  ? QString::number(l.pg / l.sqlite, 'f', 2)
                                  : QStringLiteral("-");
        std::printf("%-58s %14s %14s %10s\n", l.medida.toUtf8().constData(),
                    num(l.sqlite, l.erroSqlite).toUtf8().constData(),
                    num(l.pg, l.erroPg).toUtf8().constData(), razao.toUtf8().constData());
    }
    std::printf("\n");
    // A second pass gives each ratio a line of its own and spells out the error texts, for which
    // the table has no room.
    for (const Linha& l : linhas) {
        if (l.sqlite > 0 && l.pg >= 0 && l.erroPg.isEmpty() && l.erroSqlite.isEmpty())
            std::printf("ratio postgresql/sqlite %s: %.2f\n", l.medida.toUtf8().constData(), l.pg / l.sqlite);
        if (!l.erroSqlite.isEmpty())
            std::printf("FAILED sqlite %s: %s\n", l.medida.toUtf8().constData(),
                        l.erroSqlite.toUtf8().constData());
        if (!l.erroPg.isEmpty())
            std::printf("FAILED postgresql %s: %s\n", l.medida.toUtf8().constData(),
                        l.erroPg.toUtf8().constData());
    }
}

void uso() {
    std::fprintf(
        stderr,
        "bench_backends [--pg URL] [--port N] [--rows N] [--statements N] [--items N] [--repeat N]\n"
        "               [--sizes 1000,10000,100000] [--concurrent-size N] [--degrees 1,2,4,8] [--quick]\n"
        "  --quick    10,000 staged rows and statements, imports of 1,000 and 10,000, 2,000 concurrent\n"
        "  --pg URL   maintenance-database URL of a running cluster (login role must be a superuser);\n"
        "             without it a throwaway cluster is started in /tmp and stopped at the end\n");
}

} // namespace

// Parses the options, prepares both backends, runs the measurements one after another and prints
// the report. A failed measurement is noted in its row and the rest goes on; a failure in setting
// up ends the run. The result is 0 when all went well, 1 when something failed and 2 for bad
// options.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    // Decided before the options are parsed, since a worker's arguments are positional and it
    // needs neither a cluster nor templates of its own.
    if (args.value(0) == QLatin1String("--worker")) return trabalhador(args.mid(1));

    QString urlPg;
    int porta = 54417, linhasTemporaria = 100000, extratos = 100000, itens = 2, repeticoes = 5;
    int movimentosSimultaneos = 10000;
    QList<int> tamanhos = {1000, 10000, 100000};
    QList<int> graus = {1, 2, 4, 8};
    for (int i = 0; i < args.size(); ++i) {
        const QString a = args[i];
        // Past the end value() gives an empty string, so an option without its value ends in the
        // usage text below.
        const QString v = args.value(i + 1);
        bool usou = true;
        if (a == QLatin1String("--quick")) {
            // A run of a few minutes on a small machine; later options still change it.
            linhasTemporaria = 10000;
            extratos = 10000;
            tamanhos = {1000, 10000};
            movimentosSimultaneos = 2000;
            // Takes no value, so it skips the check for one and the extra step at the end of the
            // loop. Options are applied in order: a --rows before --quick is overwritten, one
            // after it holds.
            continue;
        }
        if (a == QLatin1String("--pg"))
            urlPg = v;
        else if (a == QLatin1String("--port"))
            porta = v.toInt();
        else if (a == QLatin1String("--rows"))
            linhasTemporaria = v.toInt();
        else if (a == QLatin1String("--statements"))
            extratos = v.toInt();
        else if (a == QLatin1String("--items"))
            itens = v.toInt();
        else if (a == QLatin1String("--repeat"))
            repeticoes = v.toInt();
        else if (a == QLatin1String("--sizes"))
            tamanhos = listaDeInteiros(v);
        else if (a == QLatin1String("--concurrent-size"))
            movimentosSimultaneos = v.toInt();
        else if (a == QLatin1String("--degrees"))
            graus = listaDeInteiros(v);
        else
            usou = false;
        if (!usou || v.isEmpty()) {
            uso();
            return 2;
        }
        // Steps over the value just used.
        ++i;
    }
    // The size of the concurrent imports is held to the same minimum as the single ones.
    for (int n : tamanhos + QList<int>{movimentosSimultaneos})
        if (n < bench::kDias * 10) {
            std::fprintf(stderr, "imports need at least %d movements\n", bench::kDias * 10);
            return 2;
        }
    // Each concurrent import needs an account of its own, and the templates hold kContasExtras of
    // them: degree 8 uses the keys 101 to 108 and leaves none for a ninth.
    if (graus.size() > kContasExtras || *std::max_element(graus.begin(), graus.end()) > kContasExtras) {
        std::fprintf(stderr, "at most %d concurrent imports\n", kContasExtras);
        return 2;
    }

    // Declared outside the try block so that it outlives the backends inside it: BancoPg's
    // destructor still has to drop databases on a running server.
    Cluster cluster;
    QList<Linha> linhas;
    int rc = 0;
    try {
        QElapsedTimer relogio;
        relogio.start();
        if (urlPg.isEmpty())
            cluster.start(porta);
        else
            cluster.use(urlPg);
        std::printf("cluster ready in %.1f s\n", relogio.nsecsElapsed() / 1e9);
        relogio.restart();
        BancoSqlite sqlite;
        std::printf("sqlite demo template in %.1f s\n", relogio.nsecsElapsed() / 1e9);
        relogio.restart();
        BancoPg pg(cluster);
        std::printf("postgresql demo template in %.1f s\n\n", relogio.nsecsElapsed() / 1e9);
        for (const QString& l : sqlite.configuracao() + pg.configuracao())
            std::printf("%s\n", l.toUtf8().constData());
        std::printf("each measurement on a fresh copy of the demo database (file copy / CREATE DATABASE ... "
                    "TEMPLATE)\n");
        std::fflush(stdout);
        // Holds the generated OFX files. They are shared by both backends and, for the concurrent
        // runs, by the degrees as well.
        QTemporaryDir pasta;
        QString referencia;
        Banco* bancos[] = {&sqlite, &pg};

        // Runs one measurement on both backends; a failure is kept with its text and the rest goes on.
        auto mede = [&](const QString& nome, const std::function<double(Banco&)>& f) {
            Linha l;
            l.medida = nome;
            for (Banco* b : bancos) {
                const bool ehPg = b == &pg;
                // Caught per backend, so a failure on one side still leaves the other with its
                // figure.
                try {
                    (ehPg ? l.pg : l.sqlite) = f(*b);
                } catch (const std::exception& e) {
                    (ehPg ? l.erroPg : l.erroSqlite) = erroTexto(e);
                }
                std::printf("  %-58s %-10s %s\n", nome.toUtf8().constData(), b->nome().toUtf8().constData(),
                            (ehPg ? l.erroPg : l.erroSqlite).isEmpty()
                                ? QString::number(ehPg ? l.pg : l.sqlite, 'f', 2).toUtf8().constData()
                                : ("FAILED: " + (ehPg ? l.erroPg : l.erroSqlite)).toUtf8().constData());
                // Flushed after each figure, so that progress shows at once even when the output
                // goes to a file.
                std::fflush(stdout);
            }
            linhas << l;
            return l;
        };

        std::printf("\nmeasuring (figures as they come)\n");
        const Linha estagio =
            mede(QStringLiteral("staging inserts/s (%1 rows, one transaction)").arg(linhasTemporaria),
                 [&](Banco& b) { return medeTemporaria(b, linhasTemporaria); });
        // Stays at -1 if the references fail before the COPY is measured; the ratios further down
        // are printed only when it is positive.
        double copia = -1;
        try {
            // The references work in temporary tables of their own sessions, so one copy serves
            // all three without one run seeing another's rows.
            const QString onde = pg.novo();
            const QString nome = nomeDoBanco(onde);
            const double simples = cluster.nativeInserts(nome, linhasTemporaria, false);
            const double comSavepoint = cluster.nativeInserts(nome, linhasTemporaria, true);
            copia = cluster.nativeCopy(nome, linhasTemporaria);
            pg.descarta(onde);
            std::printf("  reference, COPY of the same rows in one transaction: %.0f rows/s\n", copia);
            std::printf("  reference, libpq on the same cluster, bound INSERT per row in one transaction: "
                        "%.0f rows/s; "
                        "each row between SAVEPOINT and RELEASE: %.0f rows/s\n",
                        simples, comSavepoint);
            referencia = QStringLiteral("reference libpq bound INSERT per row: %1 rows/s; with "
                                        "SAVEPOINT/RELEASE per row: %2 rows/s")
                             .arg(simples, 0, 'f', 0)
                             .arg(comSavepoint, 0, 'f', 0);
        } catch (const std::exception& e) {
            std::printf("  reference libpq inserts FAILED: %s\n", e.what());
        }

        {
            // Keeps the row counts for the comparison below. A backend that failed has no entry,
            // so a size of 2 means that both finished.
            QHash<Banco*, Lista> listas;
            Linha carga;
            carga.medida =
                QStringLiteral("browse load rows/s (%1 statements x %2 items)").arg(extratos).arg(itens);
            Linha primeira;
            primeira.medida = QStringLiteral("browse list, first run, queries/s");
            Linha lista;
            for (Banco* b : bancos) {
                const bool ehPg = b == &pg;
                try {
                    // One run yields the figures for three table rows, which is why this part
                    // doesn't go through mede, whose result is a single number.
                    const Lista l = medeLista(*b, extratos, itens, repeticoes);
                    listas.insert(b, l);
                    (ehPg ? carga.pg : carga.sqlite) = l.cargaLinhasPorSegundo;
                    (ehPg ? primeira.pg : primeira.sqlite) = 1 / l.primeira;
                    (ehPg ? lista.pg : lista.sqlite) = 1 / l.mediana;
                    std::printf(
                        "  browse list %-10s %d rows, first %.4f s, median of %d %.4f s, load %.0f rows/s\n",
                        b->nome().toUtf8().constData(), l.linhas, l.primeira, repeticoes, l.mediana,
                        l.cargaLinhasPorSegundo);
                } catch (const std::exception& e) {
                    // The three rows come from one run, so its error goes into each of them.
                    for (Linha* x : {&carga, &primeira, &lista})
                        (ehPg ? x->erroPg : x->erroSqlite) = erroTexto(e);
                    std::printf("  browse list %-10s FAILED: %s\n", b->nome().toUtf8().constData(), e.what());
                }
                std::fflush(stdout);
            }
            lista.medida = QStringLiteral("browse list, one year of %1, queries/s (median of %2)")
                               .arg(extratos)
                               .arg(repeticoes);
            // Speeds are comparable only if both backends gave the same list. A different number
            // of rows turns PostgreSQL's list figure into a failure, and with it the exit code
            // into 1.
            if (listas.size() == 2 && listas.value(&sqlite).linhas != listas.value(&pg).linhas)
                lista.erroPg = QStringLiteral("%1 rows against sqlite's %2")
                                   .arg(listas.value(&pg).linhas)
                                   .arg(listas.value(&sqlite).linhas);
            linhas << carga << primeira << lista;
        }

        // Per size: PostgreSQL's import per movement against the file's, and its staging against COPY.
        QStringList contraArquivo;
        for (int n : tamanhos) {
            // Set anew for each size, so a failed import doesn't carry over the rate of the size
            // before.
            double estagioPg = -1;
            const Linha l = mede(QStringLiteral("import of %1 movements, movements/s").arg(n), [&](Banco& b) {
                // Only the PostgreSQL run gets the pointer; the SQLite run goes first and leaves
                // estagioPg at -1.
                return medeImportacao(b, pasta.path(), n, &b == &pg ? &estagioPg : nullptr);
            });
            QString texto =
                QStringLiteral("import of %1: postgresql per movement / file per movement ").arg(n);
            // Time per movement is the inverse of throughput, so the division is turned round:
            // 5,000 movements/s on SQLite against 2,000 on PostgreSQL give 2.50, meaning that
            // PostgreSQL takes two and a half times as long.
            texto += l.sqlite > 0 && l.pg > 0 ? QString::number(l.sqlite / l.pg, 'f', 2)
                                              : QStringLiteral("failed");
            texto += QStringLiteral("; postgresql staging %1 movements/s, COPY / staging ")
                         .arg(estagioPg, 0, 'f', 0);
            texto += estagioPg > 0 && copia > 0 ? QString::number(copia / estagioPg, 'f', 2)
                                                : QStringLiteral("unknown");
            contraArquivo << texto;
        }

        QHash<QString, QList<double>> porGrau;
        for (int g : graus) {
            const Linha l = mede(
                QStringLiteral("%1 concurrent imports of %2, total movements/s")
                    .arg(g)
                    .arg(movimentosSimultaneos),
                [&](Banco& b) {
                    const Simultaneas r = medeSimultaneas(b, pasta.path(), g, movimentosSimultaneos);
                    std::printf(
                        "    %s %d concurrent: %.2f s wall, slowest import %.2f s, clients' CPU %.2f s\n",
                        b.nome().toUtf8().constData(), g, r.parede, r.maisLenta, r.cpu);
                    return r.movimentosPorSegundo;
                });
            // A failed degree is entered as -1 and not left out, so that position i in the list
            // still belongs to graus[i].
            porGrau[QStringLiteral("sqlite")] << (l.erroSqlite.isEmpty() ? l.sqlite : -1);
            porGrau[QStringLiteral("postgresql")] << (l.erroPg.isEmpty() ? l.pg : -1);
        }

        imprime(linhas);
        if (!referencia.isEmpty()) std::printf("%s\n", referencia.toUtf8().constData());
        if (copia > 0 && estagio.pg > 0)
            std::printf("COPY %.0f rows/s; COPY / postgresql staging inserts (server layer, per row): %.2f\n",
                        copia, copia / estagio.pg);
        for (const QString& t : contraArquivo)
            std::printf("%s\n", t.toUtf8().constData());
        if (graus.size() > 1)
            for (const QString& nome : {QStringLiteral("sqlite"), QStringLiteral("postgresql")}) {
                const QList<double> v = porGrau.value(nome);
                QString texto;
                // Compares each further degree with the first one given, which need not be 1. If
                // one import reaches 1,000 movements/s and four together 3,200, degree 4 shows
                // 3.20; 4.00 would be perfect scaling. A failure at the first degree makes all the
                // others print as failed.
                for (int i = 1; i < v.size(); ++i)
                    texto += QStringLiteral(" %1: %2").arg(graus[i]).arg(
                        v[0] > 0 && v[i] > 0 ? QString::number(v[i] / v[0], 'f', 2)
                                             : QStringLiteral("failed"));
                std::printf("scaling %s total movements/s against %d concurrent:%s\n",
                            nome.toUtf8().constData(), graus.first(), texto.toUtf8().constData());
            }
        // The rows keep their errors to themselves until here, where any one of them sets the exit
        // code.
        for (const Linha& l : linhas)
            if (!l.erroPg.isEmpty() || !l.erroSqlite.isEmpty()) rc = 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "erro: %s\n", e.what());
        rc = 1;
    }
    // Runs after the try block has ended, when the backends are destroyed and their databases
    // dropped. The stop is explicit because Cluster's destructor would swallow an error that
    // should show in the exit code.
    try {
        if (cluster.started()) {
            cluster.stop();
            std::printf("throwaway cluster stopped\n");
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "erro ao parar o cluster: %s\n", e.what());
        rc = 1;
    }
    return rc;
}
