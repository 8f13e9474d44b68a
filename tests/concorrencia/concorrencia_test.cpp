// Several sessions on one database at once, on the embedded file and on a PostgreSQL server: imports
// of vorta-extrato run side by side (each its own process and session, as several users' desktops),
// while the test's own sessions read and stage.
#include "sessoes.h"

#include <QSet>
#include <QThread>

#include <libpq-fe.h>
#include <sqlite3.h>

#include <map>

namespace vorta::test {
namespace {

constexpr char kJaExiste[] = "Já existe um Extrato Importado para a data ";

// A sample file of the demo, the account it belongs to and what its import writes.
struct Amostra {
    const char* arquivo;
    const char* conta;
    const char* layout;
    int sequencial; // SEQUENCIAL_CONTA_CORRENTE
    int itens;
    int dias;
};

// One sample per demo account of company 1 (each is written over three days).
const Amostra kAmostras[] = {
    {"bb_001.ofx", "56789", "ofx", 1, 8, 3},
    {"itau_341.ofx", "45678", "ofx", 2, 6, 3},
    {"bradesco_237.ret", "123456", "febraban", 3, 5, 3},
    {"caixa_104.ofx", "3000123", "ofx", 4, 6, 3},
    {"banestes_021.ofx", "2233445", "ofx", 5, 5, 3},
    {"sofisa_637.ret", "998877", "febraban", 6, 4, 3},
    {"sicredi_748.ofx", "12345", "ofx", 7, 5, 3},
};

class Concorrencia : public BancoDemo {
protected:
    // Statements and items the imports wrote to an account (the demo's keys end below the
    // sequences' starts).
    qint64 extratosNovos(int sequencial) {
        return numero(
            QStringLiteral("select count(*) from vorta_fin.extrato_bancario where id_extrato_bancario > "
                           "1000 and sequencial_conta_corrente = :conta"),
            {{QStringLiteral("conta"), sequencial}});
    }
    qint64 itensNovos(int sequencial) {
        return numero(QStringLiteral("select count(*) from vorta_fin.extrato_bancario_item i, "
                                     "vorta_fin.extrato_bancario e where e.id_extrato_bancario = "
                                     "i.id_extrato_bancario and e.id_extrato_bancario > 1000 and "
                                     "e.sequencial_conta_corrente = :conta"),
                      {{QStringLiteral("conta"), sequencial}});
    }
};

TEST_P(Concorrencia, OitoContasAoMesmoTempoGravamTudo) {
    // The demo has seven accounts of company 1 with a sample each; the eighth is made here.
    admin->execute(QStringLiteral(
        "insert into vorta_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, "
        "codigo_empresa, "
        "numero_conta, digito, nome, ativa) values (20, 1, 1, 56790, '1', 'BB Conta Aplicacao', 'S')"));
    const QString gerado =
        arquivo(QStringLiteral("bb_56790.ofx"), ofxGerado("56790-1", QDate(2026, 3, 2), 4, 40));

    struct Import {
        QString conta;
        int sequencial, itens, dias;
        std::unique_ptr<Extrato> processo;
    };
    std::vector<Import> imports;
    int k = 0;
    for (const Amostra& a : kAmostras)
        imports.push_back(
            {a.conta, a.sequencial, a.itens, a.dias,
             importa(a.conta, a.layout, amostra(a.arquivo), QStringLiteral("a%1.json").arg(k++))});
    imports.push_back(
        {"56790", 20, 40, 4, importa("56790", "ofx", gerado, QStringLiteral("a%1.json").arg(k++))});
    ASSERT_EQ(imports.size(), 8u);

    QSet<qint64> idsInformados;
    int itensInformados = 0;
    for (Import& i : imports) {
        const ExecucaoExtrato r = i.processo->espera();
        EXPECT_EQ(r.status, 0) << "conta " << i.conta.toStdString() << ": " << r.descreve();
        EXPECT_EQ(r.itensGravados(), i.itens) << "conta " << i.conta.toStdString();
        for (const qint64 id : r.idsGravados())
            idsInformados.insert(id);
        itensInformados += r.itensGravados();
        EXPECT_EQ(extratosNovos(i.sequencial), i.dias) << "conta " << i.conta.toStdString();
        EXPECT_EQ(itensNovos(i.sequencial), i.itens) << "conta " << i.conta.toStdString();
    }
    // Every statement a run reported is there, and nothing else was written.
    EXPECT_EQ(idsInformados.size(), 3 * 7 + 4);
    EXPECT_EQ(numero(QStringLiteral(
                  "select count(*) from vorta_fin.extrato_bancario where id_extrato_bancario > 1000")),
              idsInformados.size());
    EXPECT_EQ(numero(QStringLiteral("select count(*) from vorta_fin.extrato_bancario_item where "
                                    "id_extrato_bancario > 1000")),
              itensInformados);
    for (const qint64 id : idsInformados)
        EXPECT_EQ(numero(QStringLiteral("select count(*) from vorta_fin.extrato_bancario where "
                                        "id_extrato_bancario = :id"),
                         {{QStringLiteral("id"), id}}),
                  1)
            << "extrato " << id;
}

TEST_P(Concorrencia, MesmaContaEDiaAoMesmoTempoGravaUmaVez) {
    // Three pairs at once, each pair the same file of one account.
    const Amostra pares[] = {kAmostras[0], kAmostras[1], kAmostras[6]};
    std::vector<std::pair<std::unique_ptr<Extrato>, std::unique_ptr<Extrato>>> processos;
    int k = 0;
    for (const Amostra& a : pares) {
        auto p1 = importa(a.conta, a.layout, amostra(a.arquivo), QStringLiteral("b%1.json").arg(k++));
        auto p2 = importa(a.conta, a.layout, amostra(a.arquivo), QStringLiteral("b%1.json").arg(k++));
        processos.emplace_back(std::move(p1), std::move(p2));
    }
    for (size_t i = 0; i < processos.size(); ++i) {
        const Amostra& a = pares[i];
        const ExecucaoExtrato r1 = processos[i].first->espera();
        const ExecucaoExtrato r2 = processos[i].second->espera();
        const bool primeiro = r1.status == 0;
        const ExecucaoExtrato& gravou = primeiro ? r1 : r2;
        const ExecucaoExtrato& recusada = primeiro ? r2 : r1;
        EXPECT_EQ(gravou.status, 0) << a.arquivo << ": " << r1.descreve() << " | " << r2.descreve();
        EXPECT_EQ(gravou.itensGravados(), a.itens) << a.arquivo;
        // The other is told the day already has a statement, and writes nothing.
        EXPECT_EQ(recusada.status, 3) << a.arquivo << ": " << recusada.descreve();
        EXPECT_TRUE(recusada.mensagens().value(0).startsWith(QString::fromUtf8(kJaExiste)))
            << a.arquivo << ": " << recusada.descreve();
        EXPECT_TRUE(recusada.json[QStringLiteral("written")].toArray().isEmpty()) << a.arquivo;

        EXPECT_EQ(extratosNovos(a.sequencial), a.dias) << a.arquivo;
        EXPECT_EQ(itensNovos(a.sequencial), a.itens) << a.arquivo;
    }
}

// Whether another session is in the middle of writing statement items: on the file it holds the write
// lock; on the server it holds the lock that inserting into the items' table takes.
class Escritor {
public:
    Escritor(Backend b, const QString& banco) {
        if (b == Backend::SQLite) {
            sqlite3_open_v2(banco.toUtf8().constData(), &arquivo_, SQLITE_OPEN_READWRITE, nullptr);
        } else {
            pg_ = PQconnectdb(banco.toUtf8().constData());
        }
    }
    ~Escritor() {
        if (arquivo_) sqlite3_close_v2(arquivo_);
        if (pg_) PQfinish(pg_);
    }
    Escritor(const Escritor&) = delete;
    Escritor& operator=(const Escritor&) = delete;

    bool escrevendo() {
        if (arquivo_) {
            if (sqlite3_exec(arquivo_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
                return true;
            sqlite3_exec(arquivo_, "ROLLBACK", nullptr, nullptr, nullptr);
            return false;
        }
        PGresult* r = PQexec(pg_, "select count(*) from pg_locks l join pg_class c on c.oid = l.relation "
                                  "where c.relname = 'extrato_bancario_item' and l.mode = 'RowExclusiveLock' "
                                  "and l.pid <> pg_backend_pid()");
        const bool sim = PQresultStatus(r) == PGRES_TUPLES_OK && QByteArray(PQgetvalue(r, 0, 0)).toInt() > 0;
        PQclear(r);
        return sim;
    }

private:
    sqlite3* arquivo_ = nullptr;
    PGconn* pg_ = nullptr;
};

// Two statements of one account that share two days, the second imported while the first is writing
// its items: one is written, the other refused as a statement that exists, and no day gets the
// shared movements twice. Each trial on days of its own.
TEST_P(Concorrencia, ImportacoesSobrepostasGravamUmaSoEmCadaTentativa) {
    constexpr int kTentativas = 20;
    constexpr int kPesado = 300; // the first file's days before the shared ones: a long write
    constexpr int kLeve = 12;
    Escritor escritor(GetParam(), banco);
    for (int t = 0; t < kTentativas; ++t) {
        SCOPED_TRACE("tentativa " + std::to_string(t + 1));
        const QDate inicio = QDate(2025, 1, 6).addDays(10 * t);
        QList<DiaGerado> a, b;
        for (int d = 0; d < 5; ++d)
            a.append({inicio.addDays(d), d < 3 ? kPesado : kLeve});
        for (int d = 3; d < 8; ++d)
            b.append({inicio.addDays(d), kLeve});
        const QString arquivoA = arquivo(QStringLiteral("a%1.ofx").arg(t), ofxPorDia("56789-0", a));
        const QString arquivoB = arquivo(QStringLiteral("b%1.ofx").arg(t), ofxPorDia("56789-0", b));

        auto primeiro = importa("56789", "ofx", arquivoA, QStringLiteral("a%1.json").arg(t));
        while (!primeiro->terminou() && !escritor.escrevendo())
            QThread::yieldCurrentThread();
        auto segundo = importa("56789", "ofx", arquivoB, QStringLiteral("b%1.json").arg(t));
        const ExecucaoExtrato ra = primeiro->espera();
        const ExecucaoExtrato rb = segundo->espera();

        ASSERT_TRUE((ra.status == 0 && rb.status == 3) || (ra.status == 3 && rb.status == 0))
            << "primeiro: " << ra.descreve() << "\nsegundo: " << rb.descreve();
        const bool primeiroGravou = ra.status == 0;
        const ExecucaoExtrato& recusada = primeiroGravou ? rb : ra;
        EXPECT_TRUE(recusada.mensagens().value(0).startsWith(QString::fromUtf8(kJaExiste)))
            << recusada.descreve();
        EXPECT_TRUE(recusada.json[QStringLiteral("written")].toArray().isEmpty()) << recusada.descreve();

        // Each day holds the written file's movements of that day, once.
        const QList<DiaGerado>& gravado = primeiroGravou ? a : b;
        for (int d = 0; d < 8; ++d) {
            const QDate dia = inicio.addDays(d);
            DiaGerado esperado{dia, 0};
            for (const DiaGerado& g : gravado)
                if (g.dia == dia) esperado = g;
            const server::Params p{{QStringLiteral("dia"), QDateTime(dia, QTime())}};
            EXPECT_EQ(numero(QStringLiteral("select count(*) from vorta_fin.extrato_bancario where "
                                            "sequencial_conta_corrente = 1 and data_movimento = :dia"),
                             p),
                      esperado.movimentos ? 1 : 0)
                << dia.toString(Qt::ISODate).toStdString();
            const server::Result itens = admin->execute(
                QStringLiteral(
                    "select count(*), sum(decode(i.codigo_especie_movimento, 'CRE', i.valor, 0)), "
                    "sum(decode(i.codigo_especie_movimento, 'CRE', 0, i.valor)) from "
                    "vorta_fin.extrato_bancario_item i, vorta_fin.extrato_bancario e where "
                    "i.id_extrato_bancario = e.id_extrato_bancario and e.sequencial_conta_corrente "
                    "= 1 and e.data_movimento = :dia"),
                p);
            ASSERT_EQ(itens.rows.size(), 1);
            EXPECT_EQ(itens.rows[0][0].toInt(), esperado.movimentos)
                << dia.toString(Qt::ISODate).toStdString();
            if (esperado.movimentos == 0) continue;
            EXPECT_EQ(qRound64(itens.rows[0][1].toDouble() * 100), esperado.creditos())
                << dia.toString(Qt::ISODate).toStdString();
            EXPECT_EQ(qRound64(itens.rows[0][2].toDouble() * 100), esperado.debitos())
                << dia.toString(Qt::ISODate).toStdString();
        }
    }
}

// Sixteen imports of sixteen accounts started together are all written: writers wait for one
// another however many are ahead. Twenty trials, each on days of its own.
TEST_P(Concorrencia, DezesseisContasAoMesmoTempoGravamTudoEmCadaTentativa) {
    constexpr int kContas = 16;
    constexpr int kTentativas = 20;
    for (int k = 0; k < kContas; ++k)
        admin->execute(
            QStringLiteral("insert into vorta_fin.conta_corrente (sequencial_conta_corrente, "
                           "sequencial_agencia, codigo_empresa, numero_conta, digito, nome, ativa) "
                           "values (:s, 1, 1, :n, '1', 'Conta de teste', 'S')"),
            {{QStringLiteral("s"), 100 + k}, {QStringLiteral("n"), 60001 + k}});
    for (int t = 0; t < kTentativas; ++t) {
        SCOPED_TRACE("tentativa " + std::to_string(t + 1));
        const QDate inicio = QDate(2025, 1, 6).addDays(5 * t);
        std::vector<std::unique_ptr<Extrato>> processos;
        for (int k = 0; k < kContas; ++k) {
            const QString numeroConta = QString::number(60001 + k);
            const QString f =
                arquivo(QStringLiteral("c%1_%2.ofx").arg(t).arg(k),
                        ofxPorDia(numeroConta + "-1", {{inicio, 4 + k % 3}, {inicio.addDays(1), 3}}));
            processos.push_back(importa(numeroConta, "ofx", f, QStringLiteral("c%1_%2.json").arg(t).arg(k)));
        }
        for (int k = 0; k < kContas; ++k) {
            const ExecucaoExtrato r = processos[size_t(k)]->espera();
            EXPECT_EQ(r.status, 0) << "conta " << 60001 + k << ": " << r.descreve();
            EXPECT_EQ(r.itensGravados(), 4 + k % 3 + 3) << "conta " << 60001 + k;
        }
        EXPECT_EQ(numero(QStringLiteral("select count(*) from vorta_fin.extrato_bancario where "
                                        "sequencial_conta_corrente >= 100 and data_movimento >= :de"),
                         {{QStringLiteral("de"), QDateTime(inicio, QTime())}}),
                  2 * kContas);
    }
}

TEST_P(Concorrencia, ImportacaoNaoVeAsTabelasDeTrabalhoDeOutraSessao) {
    // Another user's session in the middle of its own import of the same account and days: staged
    // movements that would change the items and the totals, and an inconsistency that would stop
    // the write, were they seen.
    std::unique_ptr<server::Connection> outra = sessao();
    const QString staging = QStringLiteral(
        "insert into vorta_fin.temp_extrato_bancario (banco, agencia, digito_agencia, conta, digito_conta, "
        "data_lancamento, valor, tipo, historico, numero_documento) values (1, 1234, '5', 56789, '0', "
        ":dia, 987654.25, 'D', 'MOVIMENTO DE OUTRA SESSAO', :doc)");
    const QDate dias[] = {QDate(2026, 1, 5), QDate(2026, 1, 6), QDate(2026, 1, 7)}; // the file's days
    int n = 0;
    for (const QDate& d : dias)
        for (int i = 0; i < 3; ++i)
            outra->execute(staging, {{QStringLiteral("dia"), QDateTime(d, QTime())},
                                     {QStringLiteral("doc"), QStringLiteral("X%1").arg(n++)}});
    outra->execute(QStringLiteral(
        "insert into vorta_fin.temp_erro_extrato_bancario (erro, solucao, tipo, historico) values "
        "('Histórico não cadastrado', 'Cadastre o histórico', 'H', 'MOVIMENTO DE OUTRA SESSAO')"));
    const QString proprias =
        QStringLiteral("select count(*), sum(valor) from vorta_fin.temp_extrato_bancario where historico = "
                       "'MOVIMENTO DE OUTRA SESSAO'");

    auto p = importa(QStringLiteral("56789"), QStringLiteral("ofx"), amostra("bb_001.ofx"),
                     QStringLiteral("c.json"));
    // While the import stages and writes, this session keeps seeing its own rows and only them.
    int leituras = 0;
    do {
        const server::Result r =
            outra->execute(QStringLiteral("select count(*) from vorta_fin.temp_extrato_bancario"));
        ++leituras;
        ASSERT_EQ(r.rows.size(), 1);
        ASSERT_EQ(r.rows[0][0].toInt(), n) << "leitura " << leituras;
        QThread::msleep(2); // the import gets the processor too
    } while (!p->terminou());
    const ExecucaoExtrato r = p->espera();
    EXPECT_EQ(r.status, 0) << r.descreve();
    EXPECT_TRUE(r.json[QStringLiteral("inconsistencies")].toArray().isEmpty()) << r.descreve();
    EXPECT_EQ(r.itensGravados(), 8) << r.descreve();
    EXPECT_EQ(numero(QStringLiteral("select count(*) from vorta_fin.extrato_bancario_item where "
                                    "id_extrato_bancario > 1000 and valor = 987654.25")),
              0);
    EXPECT_EQ(numero(QStringLiteral("select count(*) from vorta_fin.extrato_bancario_item where "
                                    "id_extrato_bancario > 1000")),
              8);

    const server::Result depois = outra->execute(proprias);
    EXPECT_EQ(depois.rows.value(0).value(0).toInt(), n);
    EXPECT_EQ(depois.rows.value(0).value(1).toDouble(), n * 987654.25);
    EXPECT_EQ(outra->execute(QStringLiteral("select count(*) from vorta_fin.temp_erro_extrato_bancario"))
                  .rows.value(0)
                  .value(0)
                  .toInt(),
              1);
    // And the import's own staging never reached the administrator's session either.
    EXPECT_EQ(numero(QStringLiteral("select count(*) from vorta_fin.temp_extrato_bancario")), 0);
}

TEST_P(Concorrencia, LeituraDuranteImportacaoVeTudoOuNada) {
    // A long statement over twelve days, read by another session while it is written.
    constexpr int kDias = 12;
    constexpr int kMovimentos = 1200;
    const QDate inicio(2026, 2, 2);
    const QString gerado =
        arquivo(QStringLiteral("longo.ofx"), ofxGerado("56789-0", inicio, kDias, kMovimentos));
    std::unique_ptr<server::Connection> leitor = sessao();
    const QString lista = QStringLiteral("select count(*), (select count(*) from "
                                         "vorta_fin.extrato_bancario_item i where i.id_extrato_bancario in "
                                         "(select e2.id_extrato_bancario from vorta_fin.extrato_bancario e2 "
                                         "where e2.sequencial_conta_corrente = 1 "
                                         "and e2.data_movimento >= :inicio)) from vorta_fin.extrato_bancario "
                                         "e where e.sequencial_conta_corrente = 1 "
                                         "and e.data_movimento >= :inicio");
    const server::Params p{{QStringLiteral("inicio"), QDateTime(inicio, QTime())}};

    auto importacao =
        importa(QStringLiteral("56789"), QStringLiteral("ofx"), gerado, QStringLiteral("d.json"));
    std::map<std::pair<int, int>, int> vistos; // (statements, items) -> times seen
    do {
        const server::Result r = leitor->execute(lista, p);
        ASSERT_EQ(r.rows.size(), 1);
        ++vistos[{r.rows[0][0].toInt(), r.rows[0][1].toInt()}];
        QThread::msleep(2);
    } while (!importacao->terminou());
    const ExecucaoExtrato r = importacao->espera();
    ASSERT_EQ(r.status, 0) << r.descreve();

    int leituras = 0;
    for (const auto& [visto, vezes] : vistos)
        leituras += vezes;
    RecordProperty("leituras", leituras);
    const server::Result fim = leitor->execute(lista, p);
    EXPECT_EQ(fim.rows[0][0].toInt(), kDias);
    EXPECT_EQ(fim.rows[0][1].toInt(), kMovimentos);
    for (const auto& [visto, vezes] : vistos)
        EXPECT_TRUE(visto == std::make_pair(0, 0) || visto == std::make_pair(kDias, kMovimentos))
            << "a leitura viu " << visto.first << " extratos com " << visto.second << " itens (" << vezes
            << " vez(es))";
}

// The tools on the case's database named by VORTA_DB: a new database made and refused a second
// time, an import written and undone.
TEST_P(Concorrencia, FerramentasComVortaDb) {
    QString novo;
    std::unique_ptr<BancoPostgres> outroPg;
    if (GetParam() == Backend::SQLite) {
        novo = dir.filePath(QStringLiteral("novo.db"));
    } else {
        outroPg = std::make_unique<BancoPostgres>();
        novo = outroPg->url();
    }
    auto roda = [&](const QString& programa, const QStringList& args) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("VORTA_DB"), novo);
        p.setProcessEnvironment(env);
        p.start(programa, args);
        EXPECT_TRUE(p.waitForFinished(120000));
        return std::make_tuple(p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
                               QString::fromUtf8(p.readAllStandardError()));
    };
    auto [st, out, err] = roda(QStringLiteral(VORTA_SQL_TOOL),
                               {"--init", "--demo", "-e", "select count(*) n from vorta_fin.conta_corrente"});
    ASSERT_EQ(st, 0) << err.toStdString();
    EXPECT_EQ(out, "N\n9\n");
    std::tie(st, out, err) = roda(QStringLiteral(VORTA_SQL_TOOL), {"--init"});
    EXPECT_EQ(st, 6) << err.toStdString();
    EXPECT_TRUE(err.contains(QLatin1String("--init cria um banco novo"))) << err.toStdString();

    Extrato imp(novo, {"import", "--account", "56789", "--layout", "ofx", amostra("bb_001.ofx"), "--write"},
                dir.filePath(QStringLiteral("f.json")));
    const ExecucaoExtrato r = imp.espera();
    ASSERT_EQ(r.status, 0) << r.descreve();
    ASSERT_EQ(r.idsGravados().size(), 3);
    Extrato undo(novo, {"undo", "--id", QString::number(r.idsGravados()[0])},
                 dir.filePath(QStringLiteral("g.json")));
    const ExecucaoExtrato u = undo.espera();
    EXPECT_EQ(u.status, 0) << u.descreve();
    std::tie(st, out, err) =
        roda(QStringLiteral(VORTA_SQL_TOOL),
             {"-e", "select count(*) n from vorta_fin.extrato_bancario where id_extrato_bancario > 1000"});
    EXPECT_EQ(st, 0) << err.toStdString();
    EXPECT_EQ(out, "N\n2\n");
}

// vorta-host on a database named by VORTA_DB: --demo makes an empty one (on a server: a database
// without the schema) with the demo data, and opens one that exists as it is, saying so.
TEST_P(Concorrencia, HostCriaOBancoDeVortaDbComDemo) {
    QString novo;
    std::unique_ptr<BancoPostgres> outroPg;
    if (GetParam() == Backend::SQLite) {
        novo = dir.filePath(QStringLiteral("host.db"));
    } else {
        outroPg = std::make_unique<BancoPostgres>();
        novo = outroPg->url();
    }
    auto host = [&](const QStringList& args) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("VORTA_DB"), novo);
        env.remove(QStringLiteral("VORTA_MODULE"));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(VORTA_HOST_TOOL),
                args +
                    QStringList{"--screenshot", dir.filePath(QStringLiteral("fotos")), "--script", "foto"});
        EXPECT_TRUE(p.waitForFinished(120000));
        return std::make_pair(p.exitCode(), QString::fromUtf8(p.readAllStandardError()));
    };
    auto [st, err] = host({});
    EXPECT_EQ(st, 6) << err.toStdString();
    std::tie(st, err) = host({"--demo"});
    ASSERT_EQ(st, 0) << err.toStdString();
    std::unique_ptr<server::Connection> c = server::Connection::open(novo);
    EXPECT_EQ(c->session().user, "FINANCEIRO");
    EXPECT_EQ(c->execute(QStringLiteral("select count(*) from vorta_fin.conta_corrente")).rows[0][0].toInt(),
              9);
    c.reset();
    std::tie(st, err) = host({"--demo"});
    EXPECT_EQ(st, 0) << err.toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral("sem carregar os dados de demonstração"))) << err.toStdString();
    if (GetParam() == Backend::PostgreSQL) {
        EXPECT_FALSE(err.contains(QString(novo).section(QLatin1Char('@'), 0, 0).section(QLatin1Char(':'), 2)))
            << err.toStdString();
    }
}

// The tests' cluster (scripts/pgcluster) takes logins only with the password, only on its socket,
// and keeps the password where only its owner reads it.
TEST(ClusterDeTestes, SoEntraComASenhaPeloSocket) {
    const QString url = urlDoCluster();
    const QString senha = url.section(QLatin1Char('@'), 0, 0).section(QLatin1Char(':'), 2);
    ASSERT_GE(senha.size(), 16);
    auto tenta = [](const QString& u, QString* valor = nullptr) {
        PGconn* c = PQconnectdb(u.toUtf8().constData());
        const bool ok = PQstatus(c) == CONNECTION_OK;
        QString erro = QString::fromUtf8(PQerrorMessage(c));
        if (ok && valor) {
            PGresult* r = PQexec(c, "show listen_addresses");
            *valor = QString::fromUtf8(PQgetvalue(r, 0, 0));
            PQclear(r);
        }
        PQfinish(c);
        return ok ? QString() : erro;
    };
    QString enderecos = QStringLiteral("?");
    EXPECT_EQ(tenta(url, &enderecos), QString());
    EXPECT_EQ(enderecos, QString()) << "sem TCP";
    EXPECT_FALSE(
        tenta(QString(url).replace(QLatin1String(":") + senha + QLatin1Char('@'), QStringLiteral("@")))
            .isEmpty())
        << "sem senha";
    EXPECT_FALSE(tenta(QString(url).replace(senha, senha + QLatin1Char('x'))).isEmpty()) << "senha errada";

    const QString dir = pastaDoCluster();
    for (const char* arquivo : {"senha", "url"}) {
        const QFileDevice::Permissions p =
            QFile(dir + QLatin1Char('/') + QLatin1String(arquivo)).permissions();
        EXPECT_TRUE(p & QFileDevice::ReadOwner) << arquivo;
        EXPECT_FALSE(p & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup |
                          QFileDevice::WriteOther))
            << arquivo;
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, Concorrencia, ::testing::Values(Backend::SQLite, Backend::PostgreSQL),
                         nomeBackend);

} // namespace
} // namespace vorta::test
