// Server benchmark: the OFX staging insert through Connection against a raw prepared SQLite insert in
// the same run, and the statement list query over a large account. Prints figures and ratios.
#include "parametros/regras/sqlparametros.h"
#include "server/connection.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <sqlite3.h>

using namespace vorta::server;

namespace {

// The insert wrapped in a PL/SQL block that commits by itself, so every execution carries its own
// commit. Its time is therefore set against rawInsert with commitEach, not against the run with a
// single transaction.
const char* kStagingBlock =
    " BEGIN  \n INSERT INTO vorta_fin.temp_extrato_bancario \n   (banco, \n    agencia, \n    "
    "digito_agencia, \n"
    "    conta, \n    digito_conta, \n    data_lancamento, \n    valor, \n    tipo, \n    historico, \n"
    "    numero_documento, \n    saldo_inicial, \n    total_debito, \n    total_credito) \n VALUES \n"
    "   (:banco, \n    :agencia, \n    decode(:digito_agencia, ' ', null, :digito_agencia), \n"
    "    :conta, \n    decode(:digito_conta, ' ', null, :digito_conta), \n    :data_lancamento, \n"
    "    abs(:valor), \n    :tipo, \n    trim(:historico), \n"
    "    nvl(trim(:numero_documento),trim(:id)), \n    :saldo_inicial, \n    abs(:total_debito), \n"
    "    :total_credito); \ncommit;\n   END; ";

// The same insert without the block and its commit; both texts take the same 14 named values, so
// stagingParams serves either one. digito_agencia and digito_conta each appear twice in the text
// but are supplied once by name.
const char* kStagingInsert =
    "INSERT INTO vorta_fin.temp_extrato_bancario (banco, agencia, digito_agencia, conta, digito_conta, "
    "data_lancamento, valor, tipo, historico, numero_documento, saldo_inicial, total_debito, "
    "total_credito) VALUES (:banco, :agencia, decode(:digito_agencia, ' ', null, :digito_agencia), "
    ":conta, decode(:digito_conta, ' ', null, :digito_conta), :data_lancamento, abs(:valor), :tipo, "
    "trim(:historico), nvl(trim(:numero_documento),trim(:id)), :saldo_inicial, abs(:total_debito), "
    ":total_credito)";

// The inner query groups by ES.TIPO as well, so a statement with both debits and credits leaves it
// as two rows, one holding the debit sum and the other the credit sum, with 0 on the opposite
// side. The outer grouping drops the type and adds them back into one row per statement. The (+)
// joins keep a statement that has no items, with a count of 0.
const char* kListQuery =
    "SELECT * FROM (SELECT ID_EXTRATO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, DATA_CRIACAO, USUARIO_CRIACAO, "
    "DATA_MOVIMENTO, "
    "SITUACAO, ORIGEM, DATA_CONCILIACAO, USUARIO_CONCILIACAO, DESCRICAO_SITUACAO, SUM(LANCAMENTO) "
    "LANCAMENTO, "
    "SUM(VALOR_DEBITO) VALOR_DEBITO, SUM(VALOR_CREDITO) VALOR_CREDITO, CODIGO_BANCO, NOME_BANCO, "
    "CODIGO_AGENCIA, "
    "NOME_AGENCIA, NUMERO_CONTA, DIGITO, NOME_CONTA, DECODE(NVL(ORIGEM,'M'), 'M', 'Manual', 'A', "
    "'Automático') DESC_ORIGEM "
    "FROM (SELECT EX.ID_EXTRATO_BANCARIO, EX.SEQUENCIAL_CONTA_CORRENTE, EX.DATA_CRIACAO, EX.USUARIO_CRIACAO, "
    "EX.DATA_MOVIMENTO, EX.SITUACAO, EX.ORIGEM, EX.DATA_CONCILIACAO, EX.USUARIO_CONCILIACAO, "
    "DECODE(EX.SITUACAO,'A','Aberto','D','Divergente','C','Conciliado') DESCRICAO_SITUACAO, "
    "COUNT(DISTINCT IT.ID_EXTRATO_BANCARIO_ITEM) LANCAMENTO, DECODE(ES.TIPO,'D',SUM(IT.VALOR) ,0) "
    "VALOR_DEBITO, "
    "DECODE(ES.TIPO,'C',SUM(IT.VALOR) ,0) VALOR_CREDITO, BA.CODIGO_BANCO, BA.NOME NOME_BANCO, "
    "AG.CODIGO_AGENCIA, "
    "AG.NOME NOME_AGENCIA, CC.NUMERO_CONTA, CC.DIGITO, CC.NOME NOME_CONTA FROM VORTA_FIN.BANCO BA, "
    "VORTA_FIN.AGENCIA AG, "
    "VORTA_FIN.CONTA_CORRENTE CC, VORTA_FIN.ESPECIE_MOVIMENTO ES, VORTA_FIN.EXTRATO_BANCARIO_ITEM IT, "
    "VORTA_FIN.EXTRATO_BANCARIO EX WHERE BA.CODIGO_BANCO = AG.CODIGO_BANCO AND AG.SEQUENCIAL_AGENCIA = "
    "CC.SEQUENCIAL_AGENCIA "
    "AND CC.SEQUENCIAL_CONTA_CORRENTE = EX.SEQUENCIAL_CONTA_CORRENTE AND ES.CODIGO_ESPECIE_MOVIMENTO (+) = "
    "IT.CODIGO_ESPECIE_MOVIMENTO AND EX.ID_EXTRATO_BANCARIO = IT.ID_EXTRATO_BANCARIO (+) AND "
    "EX.DATA_MOVIMENTO BETWEEN "
    ":DATA_INICIAL AND :DATA_FINAL AND EX.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE GROUP BY "
    "EX.ID_EXTRATO_BANCARIO, EX.SEQUENCIAL_CONTA_CORRENTE, EX.DATA_CRIACAO, EX.USUARIO_CRIACAO, "
    "EX.DATA_MOVIMENTO, "
    "EX.SITUACAO, EX.ORIGEM, EX.DATA_CONCILIACAO, EX.USUARIO_CONCILIACAO, ES.TIPO, BA.CODIGO_BANCO, BA.NOME, "
    "AG.CODIGO_AGENCIA, AG.NOME, CC.NUMERO_CONTA, CC.DIGITO, CC.NOME) GROUP BY ID_EXTRATO_BANCARIO, "
    "SEQUENCIAL_CONTA_CORRENTE, DATA_CRIACAO, USUARIO_CRIACAO, DATA_MOVIMENTO, SITUACAO, ORIGEM, "
    "DATA_CONCILIACAO, "
    "USUARIO_CONCILIACAO, DESCRICAO_SITUACAO, CODIGO_BANCO, NOME_BANCO, CODIGO_AGENCIA, NOME_AGENCIA, "
    "NUMERO_CONTA, "
    "DIGITO, NOME_CONTA ORDER BY DATA_MOVIMENTO)";

// Builds the values of row i, which have to stay equal to those rawInsert binds, or the two
// timings would compare different work. For i = 1234 the date is 2026-01-03 (1234 % 28 = 2), valor
// is -234.25, stored as 234.25 by abs, and the history ends in 34 and loses its outer spaces in
// trim.
Params stagingParams(int i) {
    // The inputs drive the special cases of the SQL: the blank digito_agencia is turned into null
    // by decode, while the "9" of digito_conta passes through, and the null numero_documento makes
    // nvl fall back to the trimmed id, such as FIT1234.
    return Params{{"banco", Value(341)},
                  {"agencia", Value(912)},
                  {"digito_agencia", Value(QStringLiteral(" "))},
                  {"conta", Value(45678)},
                  {"digito_conta", Value(QStringLiteral("9"))},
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

// Gives the baseline in seconds for n rows written straight through the SQLite API. The table is
// emptied before the timer starts, so runs don't pay for each other's rows; preparing, binding,
// converting texts and the last commit are all inside the measured time.
double rawInsert(sqlite3* db, int n, bool commitEach) {
    sqlite3_exec(db, "DELETE FROM VORTA_FIN__TEMP_EXTRATO_BANCARIO", nullptr, nullptr, nullptr);
    QElapsedTimer t;
    t.start();
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    // Prepared once, before the loop, so the SQL is parsed a single time for all n rows. The text
    // is already in SQLite's terms: NULLIF(x, ' ') does the work of decode(x, ' ', null, x), and
    // coalesce that of nvl.
    sqlite3_prepare_v2(
        db,
        "INSERT INTO VORTA_FIN__TEMP_EXTRATO_BANCARIO (BANCO, AGENCIA, DIGITO_AGENCIA, CONTA, DIGITO_CONTA, "
        "DATA_LANCAMENTO, VALOR, TIPO, HISTORICO, NUMERO_DOCUMENTO, SALDO_INICIAL, TOTAL_DEBITO, "
        "TOTAL_CREDITO) "
        "VALUES (?1, ?2, NULLIF(?3, ' '), ?4, NULLIF(?5, ' '), ?6, abs(?7), ?8, trim(?9), "
        "coalesce(trim(?10), "
        "trim(?11)), ?12, abs(?13), ?14)",
        -1, &st, nullptr);
    for (int i = 0; i < n; ++i) {
        // The same conversions a client library would do: texts to UTF-8, the date to its text form.
        QByteArray hist = QStringLiteral("  PIX ENVIADO FORNECEDOR %1 ").arg(i % 50).toUtf8();
        QByteArray id = QStringLiteral("FIT%1").arg(i).toUtf8();
        QByteArray date = QDateTime(QDate(2026, 1, 1).addDays(i % 28), QTime(0, 0))
                              .toString("yyyy-MM-dd hh:mm:ss")
                              .toUtf8();
        sqlite3_bind_int(st, 1, 341);
        sqlite3_bind_int(st, 2, 912);
        // SQLITE_STATIC lets SQLite keep the pointer without copying, which is valid here because
        // a string literal outlives the statement.
        sqlite3_bind_text(st, 3, " ", 1, SQLITE_STATIC);
        sqlite3_bind_int(st, 4, 45678);
        sqlite3_bind_text(st, 5, "9", 1, SQLITE_STATIC);
        // date, hist and id are buffers local to this pass of the loop, while a binding lasts
        // until it is replaced. SQLITE_TRANSIENT makes SQLite take its own copy, so no binding
        // points at a destroyed buffer.
        sqlite3_bind_text(st, 6, date.constData(), date.size(), SQLITE_TRANSIENT);
        sqlite3_bind_double(st, 7, -(i % 1000) - 0.25);
        sqlite3_bind_text(st, 8, "D", 1, SQLITE_STATIC);
        sqlite3_bind_text(st, 9, hist.constData(), hist.size(), SQLITE_TRANSIENT);
        // The null document number sends coalesce on to parameter 11, the same path the null
        // numero_documento takes in stagingParams.
        sqlite3_bind_null(st, 10);
        sqlite3_bind_text(st, 11, id.constData(), id.size(), SQLITE_TRANSIENT);
        sqlite3_bind_int(st, 12, 0);
        sqlite3_bind_double(st, 13, -12345.5);
        sqlite3_bind_double(st, 14, 6789.25);
        sqlite3_step(st);
        // A stepped statement has to be reset before its parameters can be bound again. Reset
        // keeps the old bindings, so the next pass replaces all 14 of them.
        sqlite3_reset(st);
        // Closes the row's transaction and opens the next at once, so after the last row an empty
        // transaction is still open, and the COMMIT after the loop ends it.
        if (commitEach) sqlite3_exec(db, "COMMIT; BEGIN", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(st);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    return t.nsecsElapsed() / 1e9;
}

// The counterpart of rawInsert through Connection, also in seconds and also with the delete left
// out of the time. The SQL text and the parameter list are built anew for each row inside the
// timed loop, so their cost counts towards the result, as the text conversions do in rawInsert.
double ours(Connection& c, const char* sql, int n) {
    c.execute("DELETE FROM vorta_fin.temp_extrato_bancario");
    QElapsedTimer t;
    t.start();
    c.startTransaction();
    for (int i = 0; i < n; ++i)
        c.execute(QString::fromUtf8(sql), stagingParams(i));
    c.commit();
    return t.nsecsElapsed() / 1e9;
}

} // namespace

// Takes the number of staging rows as the first argument and the number of statements as the
// second, 100000 each by default. The sections share one database and run in sequence, each
// preparing its own data before it starts its timer.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int n = argc > 1 ? atoi(argv[1]) : 100000;
    // Declared before the connection, so it is destroyed after it: the database is closed first,
    // and then the directory is removed with the file in it.
    QTemporaryDir dir;
    OpenOptions o;
    o.create = true;
    auto c = Connection::open(dir.filePath("bench.db"), o);
    c->loadDemo();

    // The raw runs use the connection's own handle, so both sides work on the same database file
    // with the same settings, and the difference left is the cost of the layer above SQLite.
    double raw = rawInsert(c->handle(), n, false);
    double rawCommits = rawInsert(c->handle(), n, true);
    double stmt = ours(*c, kStagingInsert, n);
    double block = ours(*c, kStagingBlock, n);
    printf("staging insert, %d rows in one transaction\n", n);
    printf("  raw prepared sqlite3 insert : %10.0f rows/s\n", n / raw);
    // The ratio divides times, not rates, so above 1 means slower than raw: 0.5 s raw against 1.0
    // s here prints 2.00.
    printf("  Connection, insert statement: %10.0f rows/s  ratio %.2f x raw\n", n / stmt, stmt / raw);
    printf("  raw insert, commit per row  : %10.0f rows/s\n", n / rawCommits);
    printf("  Connection, block with commit: %9.0f rows/s  ratio %.2f x raw with commits\n", n / block,
           block / rawCommits);

    // Financial parameters browse list over 1,000 companies (copies of company 1's record).
    {
        sqlite3* h = c->handle();
        // The temporary table takes its columns in the order of VORTA_FIN__PARAMETROS, which is
        // what lets the SELECT * in the loop insert back without naming them. The BEGIN stays open
        // until the COMMIT after the loop, so the 1,000 copies share one transaction.
        sqlite3_exec(h,
                     "BEGIN; CREATE TEMP TABLE PARAM_COPIA AS SELECT * FROM VORTA_FIN__PARAMETROS WHERE "
                     "CODIGO_EMPRESA = 1",
                     nullptr, nullptr, nullptr);
        // Each pass adds company e, rewrites the ids in the temporary copy and inserts that copy,
        // so the same temporary data is reused for companies 1000 to 1999. A single arg(e) fills
        // every %1 in the text.
        for (int e = 1000; e < 2000; ++e) {
            QByteArray q = QStringLiteral("INSERT INTO VORTA_FIS__EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) "
                                          "VALUES (%1, 'EMPRESA %1'); "
                                          "UPDATE PARAM_COPIA SET ID_PARAMETRO = %1, CODIGO_EMPRESA = %1; "
                                          "INSERT INTO VORTA_FIN__PARAMETROS SELECT * FROM PARAM_COPIA;")
                               .arg(e)
                               .toUtf8();
            char* err = nullptr;
            if (sqlite3_exec(h, q.constData(), nullptr, nullptr, &err) != SQLITE_OK) {
                fprintf(stderr, "setup failed: %s\n", err);
                return 1;
            }
        }
        sqlite3_exec(h, "DROP TABLE PARAM_COPIA; COMMIT", nullptr, nullptr, nullptr);
        const QString list = vorta::parametros::parametrosMainTable();
        QElapsedTimer t;
        t.start();
        Result r = c->execute(list);
        const double first = t.nsecsElapsed() / 1e9;
        // The first time is saved before the restart; the second run sends the identical text, so
        // the two figures show what the first use of this SQL costs on top of the query.
        t.restart();
        r = c->execute(list);
        printf("parameters browse list, %lld companies: %.3f s (first, with translation), %.3f s (again)\n",
               static_cast<long long>(r.rows.size()), first, t.nsecsElapsed() / 1e9);
    }

    // Statement list: one account with 100,000 statements of 10 items.
    const int statements = argc > 2 ? atoi(argv[2]) : 100000;
    // One transaction spans the deletes and all the inserts, which spares a commit per row in a
    // setup of over a million rows by default.
    c->startTransaction();
    // Items go before the statements they refer to, so no item is left pointing at a deleted
    // statement.
    c->execute("DELETE FROM vorta_fin.extrato_bancario_item");
    c->execute("DELETE FROM vorta_fin.extrato_bancario");
    // Runs on across statements to keep item ids unique: statement s + 1 owns ids 10s + 1 to 10s +
    // 10.
    qint64 item = 1;
    for (int s = 0; s < statements; ++s) {
        // One statement per day, going back from 2026-12-31, so the length of a period in days is
        // also the number of statements it can hold.
        QDateTime day(QDate(2026, 12, 31).addDays(-s), QTime(0, 0));
        c->execute("insert into vorta_fin.extrato_bancario (id_extrato_bancario, sequencial_conta_corrente, "
                   "data_movimento, "
                   "situacao, origem) values (:id, 2, :d, 'A', 'A')",
                   {{"id", Value(s + 1)}, {"d", Value(day)}});
        // The values run from 0.5 to 9.5 and the kinds alternate, giving each statement five CRE
        // items that total 22.5 and five DEB items that total 27.5.
        for (int k = 0; k < 10; ++k)
            c->execute("insert into vorta_fin.extrato_bancario_item (id_extrato_bancario_item, "
                       "id_extrato_bancario, valor, "
                       "codigo_especie_movimento, origem) values (:i, :id, :v, :e, 'A')",
                       {{"i", Value(item++)},
                        {"id", Value(s + 1)},
                        {"v", Value(k + 0.5)},
                        {"e", Value(k % 2 ? "DEB" : "CRE")}});
    }
    c->commit();
    // BETWEEN includes both ends, hence the + 1 in the start date: 31 days run from 2026-12-01 to
    // 2026-12-31, and 365 days start on 2026-01-01. With at least 365 statements loaded, both
    // periods are filled, while the rest of the account lies outside them and shows how well the
    // query narrows by date.
    for (int days : {31, 365}) {
        QElapsedTimer t;
        t.start();
        Result r = c->execute(
            kListQuery,
            {{"DATA_INICIAL", Value(QDateTime(QDate(2026, 12, 31).addDays(-days + 1), QTime(0, 0)))},
             {"DATA_FINAL", Value(QDateTime(QDate(2026, 12, 31), QTime(0, 0)))},
             {"SEQUENCIAL_CONTA_CORRENTE", Value(2)}});
        printf("statement list, %d statements of 10 items, %3d-day period: %4lld rows in %.3f s\n",
               statements, days, static_cast<long long>(r.rows.size()), t.nsecsElapsed() / 1e9);
    }
    return 0;
}
