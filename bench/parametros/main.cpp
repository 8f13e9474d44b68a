// Benchmark of the financial parameters screen: over 1,000 companies with their parameters, the time
// to open the browse screen and to open the detail of a record whose lists are filled (100 rows each;
// the fixed days stop at 31, one per day of the month), against the same read statements run bare
// through dataset::Query in the same run. Prints the ratios; not part of the tests.
#include "parametros/parametrofinanceiro.h"
#include "parametros/regras/sqlparametros.h"

#include "dataset/database.h"
#include "dataset/query.h"
#include "server/connection.h"
#include "widgets/controls.h"
#include "widgets/dbgrid.h"
#include "widgets/scripteddialogs.h"
#include "widgets/toolkit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace vorta;

namespace {

// These companies get the codes 1000 to 1999. The record measured in detail is the first of them,
// 1000, the one whose lists are filled.
constexpr int kEmpresas = 1000;
// Rows put into the filled lists. The detail check in main compares the first grid against this
// same constant, so a change here needs no second edit there.
constexpr int kLinhas = 100;
// An odd number, so that the median is a time really measured: with 5 samples it is the third
// smallest.
constexpr int kRepeticoes = 5;

// sqlite3_exec runs all the statements in one string, separated by semicolons, and stops at the
// first that fails; those before it stay done. The message is allocated by SQLite and has to be
// given back with sqlite3_free. Just the first 300 characters of the SQL are printed.
bool sql(sqlite3* h, const QString& s) {
    char* err = nullptr;
    if (sqlite3_exec(h, s.toUtf8().constData(), nullptr, nullptr, &err) == SQLITE_OK) return true;
    std::fprintf(stderr, "preparação falhou: %s\n%s\n", err, s.left(300).toUtf8().constData());
    sqlite3_free(err);
    return false;
}

// 1,000 companies, each with a copy of company 1's record; record 1000's lists filled.
bool prepara(sqlite3* h) {
    // One transaction around all the inserts spares a commit per statement. The temporary copy
    // serves as a template row: a table made by CREATE TABLE AS SELECT has no primary key or other
    // constraints, so its keys can be rewritten freely.
    bool ok = sql(h, "BEGIN; CREATE TEMP TABLE PARAM_COPIA AS SELECT * FROM VORTA_FIN__PARAMETROS WHERE "
                     "CODIGO_EMPRESA = 1");
    // Rewrites both keys of the template and inserts it again, so a company's parameter record has
    // the same number as the company. For e = 1000, ID_PARAMETRO and CODIGO_EMPRESA are both 1000.
    for (int e = 1000; ok && e < 1000 + kEmpresas; ++e)
        ok = sql(h, QStringLiteral(
                        "INSERT INTO VORTA_FIS__EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (%1, 'EMPRESA "
                        "%1'); UPDATE PARAM_COPIA SET ID_PARAMETRO = %1, CODIGO_EMPRESA = %1; "
                        "INSERT INTO VORTA_FIN__PARAMETROS SELECT * FROM PARAM_COPIA;")
                        .arg(e));
    for (int i = 0; ok && i < kLinhas; ++i) {
        // One number serves as the key in several tables. The FV closings share a table with the
        // FC ones, so their keys start 1000 higher: for i = 0 the FC row is 90000 and the FV row
        // 91000. The arguments fill %1, %2 and %3 in that order, as arg() replaces the lowest
        // marker left.
        const int n = 90000 + i;
        ok =
            sql(h, QStringLiteral(
                       "INSERT INTO VORTA_GER__EMPENHO (CODIGO_EMPENHO, DESCRICAO) VALUES (%1, 'Empenho %1');"
                       "INSERT INTO VORTA_FIN__PARAMETROS_EMPENHO (ID_PARAMETROS_EMPENHO, ID_PARAMETRO, "
                       "CODIGO_EMPENHO, DIAS_MINIMO_VENCIMENTO) VALUES (%1, 1000, %1, %2);"
                       "INSERT INTO VORTA__USUARIO (USUARIO, NOME) VALUES ('USUARIO%1', 'Usuário %1');"
                       "INSERT INTO VORTA_FIN__USUARIOS_AUTORIZA_VENCIMENTO (ID_USUARIOS_AUTORIZA_VECTO, "
                       "ID_PARAMETRO, USUARIO) VALUES (%1, 1000, 'USUARIO%1');"
                       "INSERT INTO VORTA_VEN__ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME) VALUES (%1, %1, "
                       "'Entidade %1');"
                       "INSERT INTO VORTA_FIN__FECHAMENTO_COMISSAO_FRETE (ID_FECHAMENTO_COMISSAO_FRETE, "
                       "CODIGO_EMPRESA, TIPO, DIA_INICIAL_PERIODO, DIA_FINAL_PERIODO, DIA_EXIBIR_FLUXO, "
                       "MES_EXIBIR_FLUXO) VALUES (%1, 1000, 'FC', 1, 31, 10, 'P');"
                       "INSERT INTO VORTA_FIN__FECHAMENTO_COMISSAO_FRETE (ID_FECHAMENTO_COMISSAO_FRETE, "
                       "CODIGO_EMPRESA, TIPO, DIA_INICIAL_PERIODO, DIA_FINAL_PERIODO, DIA_EXIBIR_FLUXO, "
                       "MES_EXIBIR_FLUXO, ID_ENTIDADE) VALUES (%3, 1000, 'FV', 1, 31, 5, 'A', %1);"
                       "INSERT INTO VORTA_FIN__FACTORING (CODIGO_FACTORING, RAZAO_SOCIAL) VALUES (%1, "
                       "'Factoring %1');"
                       "INSERT INTO VORTA_FIN__DESCONTO_DUPLICATA_FACTORING (ID_DESCONTO_DUPLICATA_FACTORIN, "
                       "ID_PARAMETRO, CODIGO_FACTORING, TIPO_BAIXA) VALUES (%1, 1000, %1, 7);")
                       .arg(n)
                       .arg(i % 30)
                       .arg(n + 1000));
    }
    for (int d = 1; ok && d <= 31; ++d)
        ok = sql(h, QStringLiteral(
                        "INSERT INTO VORTA_FIN__PARAMETROS_DIAS_FIXOS_VECTO (ID_PARAMETROS_DIAS_FIXOS_VECTO, "
                        "CODIGO_EMPRESA, DIA_VECTO) VALUES (%1, 1000, %2)")
                        .arg(80000 + d)
                        .arg(d));
    // The commit is reached only when all the steps before it worked; after a failure the
    // transaction stays open and main gives up.
    return ok && sql(h, "DROP TABLE PARAM_COPIA; COMMIT");
}

// Takes the vector by value, so sorting leaves the caller's samples in their order. The vector
// must not be empty.
double mediana(std::vector<double> t) {
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

// Opens a statement and walks every row, as a grid showing them all would.
void abre(const QStringList& linhas, const std::vector<std::pair<const char*, dataset::Value>>& ps) {
    dataset::Query q;
    q.sql().setLines(linhas);
    // The names must match the parameters written in the statement. The browse statement is run
    // with an empty list.
    for (const auto& [n, v] : ps)
        q.paramByName(QString::fromLatin1(n)).setValue(v);
    q.open();
    for (q.first(); !q.eof(); q.next()) {
    }
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QTemporaryDir dir;
    server::OpenOptions o;
    o.create = true;
    auto conn = server::Connection::open(dir.filePath(QStringLiteral("bench.db")), o);
    // The demo data must be there before prepara runs, since it copies the record of company 1.
    conn->loadDemo();
    if (conn->session().user != QLatin1String("FINANCEIRO")) conn->switchUser(QStringLiteral("FINANCEIRO"));
    conn->session().program = QStringLiteral("F_PARAMETROFINANCEIRO");
    // Works on the SQLite handle directly, with the tables under their names in that database.
    if (!prepara(conn->handle())) return 1;
    dataset::Database db;
    db.attach(conn.get());
    widgets::ToolkitScope toolkit;
    widgets::ScriptedDialogs dialogs;
    widgets::DialogServiceScope escopo(dialogs);

    // The same number twice, because prepara gives the record and its company one key; some detail
    // statements filter by the record and others by the company.
    const dataset::Value id(1000), empresa(1000);
    std::vector<double> bareLista, bareDetalhe, telaLista, telaDetalhe, construcao;
    // Bare statements and screen are timed in turn within one repetition, so a slow moment of the
    // machine tends to touch both sides.
    for (int r = 0; r < kRepeticoes; ++r) {
        QElapsedTimer t;
        t.start();
        abre(parametros::parametrosMainTable().split(QLatin1Char('\n')), {});
        bareLista.push_back(t.nsecsElapsed() / 1e6);
        t.restart();
        // The six lists of the detail, opened one after the other and timed as one sum, to set
        // against the time of the whole dialog.
        abre(parametros::sqlEmpenhos(), {{"ID_PARAMETRO", id}});
        abre(parametros::sqlDiasFixos(), {{"CODIGO_EMPRESA", empresa}});
        abre(parametros::sqlUsuarios(), {{"id_parametro", id}});
        abre(parametros::sqlFechamentos(), {{"codigo_empresa", empresa}});
        abre(parametros::sqlExcecoes(), {{"codigo_empresa", empresa}});
        abre(parametros::sqlFactoring(), {{"ID_PARAMETRO", id}});
        bareDetalhe.push_back(t.nsecsElapsed() / 1e6);

        // The screen: open the browse, then the detail of company 1000 with its lists shown.
        t.restart();
        auto tela = std::make_unique<parametros::TF_ParametroFinanceiro>();
        tela->show();
        // Lets the pending show and paint events run, then repaints the grid at once, so that
        // drawing is part of the time and not left for later.
        QApplication::processEvents();
        tela->DBGrid1->viewport()->repaint();
        telaLista.push_back(t.nsecsElapsed() / 1e6);
        // Not timed. It puts the browse on the record with the filled lists, the one that the
        // click below opens.
        if (!tela->MainTable.locate(QStringLiteral("CODIGO_EMPRESA"), 1000)) return 1;
        double detalhe = 0;
        t.restart();
        // The function is registered here but runs while the click below is being handled, in
        // place of a user at the open dialog. The clock starts before it is registered, so the
        // time covers the click, the opening and the painting.
        dialogs.modal([&](widgets::Form& f) {
            auto& d = static_cast<parametros::TF_ParametroFinanceiroDetalhe&>(f);
            for (widgets::DBGrid* g : {d.DBGrid1, d.gridDiasVectoFixo, d.DBGrd_UsuariosAutorizaVencimento,
                                       d.DBGrid2, d.cxGridExcecaoEntidade, d.cxGRD_ExcecoesFactoring})
                g->viewport()->repaint();
            // Read before the check, so that counting the records is not part of the measurement.
            detalhe = t.nsecsElapsed() / 1e6;
            // A list read in part would give a time that looks good and means nothing, so the
            // benchmark stops instead of printing it.
            if (d.DBGrid1->recordCount() != kLinhas || d.gridDiasVectoFixo->recordCount() != 31) {
                std::fprintf(stderr, "as listas não foram abertas por inteiro\n");
                std::exit(1);
            }
            return int(widgets::mrCancel);
        });
        tela->B_Altera->click();
        // The dialog function has filled this variable by the time click() returns.
        telaDetalhe.push_back(detalhe);
        t.restart();
        {
            // The clock is read inside the block, so the destructor is not counted.
            parametros::TF_ParametroFinanceiroDetalhe so(tela->DS_MainTable);
            construcao.push_back(t.nsecsElapsed() / 1e6);
        }
    }
    const double bl = mediana(bareLista), bd = mediana(bareDetalhe), tl = mediana(telaLista),
                 td = mediana(telaDetalhe);
    std::printf("parâmetros financeiros, %d empresas, listas de %d linhas (dias fixos: 31); mediana de %d\n",
                kEmpresas, kLinhas, kRepeticoes);
    std::printf("  abrir a tela (lista)           : %8.1f ms   consulta pura %8.1f ms   razão %.2f\n", tl, bl,
                tl / bl);
    std::printf("  abrir o detalhe com as 6 listas: %8.1f ms   consultas puras %6.1f ms   razão %.2f\n", td,
                bd, td / bd);
    std::printf("  (construção do detalhe, sem mostrar: %.1f ms)\n", mediana(construcao));
    return 0;
}
