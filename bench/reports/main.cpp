// Report benchmark: a listing of an 8-column grid and the conference report of a large statement,
// laid out and written as PDF by the report engine, against the same rows as an HTML table laid out
// by QTextDocument and printed to QPdfWriter in the same run. Prints pages per second of both, the
// ratio, and the engine's cost per page from 100 rows up. Not part of the tests.
#include "dataset/database.h"
#include "dataset/query.h"
#include "extrato/relatorio/relatorioextrato.h"
#include "extrato/relatorio/sqlrelatorio.h"
#include "reports/documento.h"
#include "reports/listagem5.h"
#include "server/connection.h"
#include "widgets/datasource.h"
#include "widgets/dbgrid.h"
#include "widgets/toolkit.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace vorta;

namespace {

// Used to create and fill the table and to query it, so the name is written once.
const char kTabela[] = "VORTA.T_LISTAGEM";

struct Medida {
    int paginas = 0;
    // Total time in milliseconds, from the start of the layout to the finished PDF.
    double ms = 0;
    double layoutMs = 0; // ours: the layout pass alone
    // Gives 0 when nothing was measured, as for a reference that was skipped, instead of dividing
    // by zero.
    double paginasPorSegundo() const { return ms > 0 ? paginas * 1000.0 / ms : 0; }
};

// Ours: layout pass and PDF writing, into memory; the median of three runs (the machine is shared).
Medida umaVez(reports::Relatorio& r) {
    QElapsedTimer t;
    t.start();
    const reports::Documento d = reports::gera(r);
    // The clock is read here but not restarted, so the total returned below includes the layout.
    const double layout = t.nsecsElapsed() / 1e6;
    QByteArray bytes;
    // Writing to a buffer in memory keeps the speed of the disk out of the comparison; the
    // reference does the same.
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    reports::gravaPdf(d, &b);
    return {d.quantidadePaginas(), t.nsecsElapsed() / 1e6, layout};
}

Medida nosso(reports::Relatorio& r) {
    std::vector<Medida> m;
    for (int i = 0; i < 3; ++i)
        m.push_back(umaVez(r));
    // Whole runs are sorted by total time and the middle one is returned, so its layout time and
    // its total come from the same run.
    std::sort(m.begin(), m.end(), [](const Medida& a, const Medida& b) { return a.ms < b.ms; });
    return m[1];
}

// The same rows as an HTML table in a QTextDocument printed to a PDF writer.
Medida referencia(dataset::Query& q, const QStringList& campos, const QStringList& titulos, bool paisagem) {
    // The clock starts before the HTML is built, since turning the rows into a document is part of
    // the work on this side.
    QElapsedTimer t;
    t.start();
    QString html = QStringLiteral("<html><body><h3 align=right>Listagem</h3><table width=100% cellspacing=0 "
                                  "cellpadding=1 style='font-size:8pt'><thead><tr>");
    for (const QString& c : titulos)
        html += QStringLiteral("<th align=left>%1</th>").arg(c.toHtmlEscaped());
    html += QStringLiteral("</tr></thead>");
    // The fields are looked up by name once, before the rows, and then read by index, so the
    // lookup is not repeated for each cell.
    QList<int> indices;
    for (const QString& c : campos)
        indices << q.fieldByName(c).index();
    // Record numbers start at 1 here, unlike the field indexes.
    for (int r = 1; r <= q.recordCount(); ++r) {
        html += QStringLiteral("<tr>");
        for (int i : indices) {
            const dataset::Value v = q.recordValue(r, i);
            // Numbers are aligned to the right, and displayText applies the field's display
            // format. The text is escaped so that characters such as < and & in the data do not
            // become markup.
            html += (v.isNumber() ? QStringLiteral("<td align=right>") : QStringLiteral("<td>")) +
                    q.field(i).displayText(v).toHtmlEscaped() + QStringLiteral("</td>");
        }
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table></body></html>");
    QTextDocument doc;
    doc.setHtml(html);
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    QPdfWriter w(&b);
    // The caller passes the orientation, so that both PDFs are laid out on pages turned the same
    // way.
    w.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                paisagem ? QPageLayout::Landscape : QPageLayout::Portrait,
                                QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
    doc.print(&w);
    const double ms = t.nsecsElapsed() / 1e6;
    // The pages it printed, counted in the PDF (the document itself is not paginated).
    const int paginas =
        int(QString::fromLatin1(bytes).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
    // The layout time stays at 0, as this side has no separate layout pass to time.
    return {paginas, ms};
}

// The ratio is our pages per second over those of QTextDocument, so 3.0x means three times as
// fast. It is printed as 0 when there is no reference.
void linha(const char* nome, int linhas, const Medida& a, const Medida& b) {
    std::printf(
        "%-20s %6d rows  ours %4d pages %8.1f ms (layout %7.1f) %6.1f pages/s   QTextDocument %4d pages "
        "%9.1f ms %5.1f pages/s   ratio %5.1fx\n",
        nome, linhas, a.paginas, a.ms, a.layoutMs, a.paginasPorSegundo(), b.paginas, b.ms,
        b.paginasPorSegundo(),
        b.paginasPorSegundo() > 0 ? a.paginasPorSegundo() / b.paginasPorSegundo() : 0.0);
    // A large size takes long, so the line is shown as soon as it is measured, also when the
    // output goes to a file or a pipe.
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    // Must come before QApplication, which picks its platform plugin when it is constructed. A
    // value already set is respected.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    widgets::ToolkitScope toolkit;
    // toInt gives 0 for text that is not a number, and the range check below then refuses it along
    // with values out of range.
    const int maximo = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 20000;
    const int itens = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 5000;
    if (maximo < 100 || maximo > 200000 || itens < 1 || itens > 100000) {
        std::fprintf(
            stderr, "uso: bench_reports [LINHAS [ITENS]]  (100 a 200000 linhas, padrão 20000; 5000 itens)\n");
        return 2;
    }

    QTemporaryDir dir;
    server::OpenOptions criar;
    criar.create = true;
    auto conn = server::Connection::open(dir.filePath(QStringLiteral("bench.db")), criar);
    conn->loadDemo();
    const QString usuario = conn->session().user;
    // The tables and rows are created under this user; the previous one is put back as soon as the
    // data is ready.
    conn->session().user = QStringLiteral("VORTA_ADMIN");
    dataset::Database db;
    db.attach(conn.get());
    QElapsedTimer preparo;
    preparo.start();
    conn->execute(QStringLiteral("CREATE TABLE VORTA.T_DIGITO (D NUMBER)"));
    // The ten digits 0 to 9, from which the number source below is built.
    for (int d = 0; d < 10; ++d)
        conn->execute(QStringLiteral("INSERT INTO VORTA.T_DIGITO VALUES (:D)"), {{QStringLiteral("D"), d}});
    // Joining the digit table with itself six times gives each N from 1 to 1,000,000 once. The
    // digits 0, 0, 0, 1, 2, 3 give 123 + 1 = 124. The callers cut it with WHERE N <= a limit, and
    // the limits accepted above stay well inside this range.
    const QString numeros = QStringLiteral(
        "(SELECT A.D * 100000 + B.D * 10000 + C.D * 1000 + E.D * 100 + F.D * 10 + G.D + 1 N FROM "
        "VORTA.T_DIGITO "
        "A, VORTA.T_DIGITO B, VORTA.T_DIGITO C, VORTA.T_DIGITO E, VORTA.T_DIGITO F, VORTA.T_DIGITO G)");
    conn->execute(
        QStringLiteral("CREATE TABLE %1 (ID NUMBER PRIMARY KEY, NOME VARCHAR2(40), VALOR NUMBER, DATA DATE, "
                       "CODIGO VARCHAR2(10), CIDADE VARCHAR2(30), QUANTIDADE NUMBER, SITUACAO VARCHAR2(12))")
            .arg(QLatin1String(kTabela)));
    // All the values are computed from N, so two runs on the same day produce the same rows. N = 1
    // gives 'CLIENTE 7919', 0.37, yesterday's date, 'C1', quantity 1 and 'Conciliado'.
    conn->execute(
        QStringLiteral("INSERT INTO %1 SELECT N, 'CLIENTE ' || MOD(N * 7919, 1000003), MOD(N * 37, 100000) / "
                       "100, TRUNC(SYSDATE) - MOD(N, 365), 'C' || MOD(N, 97), 'São José dos Campos', "
                       "MOD(N, 250), DECODE(MOD(N, 3), 0, 'Aberto', 1, 'Conciliado', 'Divergente') FROM %2 "
                       "WHERE N <= :LINHAS")
            .arg(QLatin1String(kTabela), numeros),
        {{QStringLiteral("LINHAS"), maximo}});
    // One statement of the demo account with many items.
    conn->execute(QStringLiteral(
        "INSERT INTO VORTA_FIN.EXTRATO_BANCARIO (ID_EXTRATO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, "
        "DATA_MOVIMENTO, SITUACAO, ORIGEM) VALUES (900000, 1, TO_DATE('03/11/2025', 'DD/MM/YYYY'), 'A', "
        "'A')"));
    // The items belong to statement 900000, inserted just before, and get keys from 900001 up.
    conn->execute(
        QStringLiteral("INSERT INTO VORTA_FIN.EXTRATO_BANCARIO_ITEM (ID_EXTRATO_BANCARIO_ITEM, "
                       "ID_EXTRATO_BANCARIO, CODIGO_HISTORICO_BANCARIO, DOCUMENTO, VALOR, "
                       "CODIGO_ESPECIE_MOVIMENTO, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO) SELECT 900000 + N, "
                       "900000, 1, 'DOC' || N, MOD(N * 37, 100000) / 100, 'FEE', 410103, 4 FROM %1 WHERE N "
                       "<= :ITENS")
            .arg(numeros),
        {{QStringLiteral("ITENS"), itens}});
    // The measurements below run as the user the demo started with.
    conn->session().user = usuario;
    std::printf("bench_reports: %d rows and a %d-item statement generated in %.0f ms\n\n", maximo, itens,
                preparo.nsecsElapsed() / 1e6);

    const QStringList campos = {QStringLiteral("ID"),         QStringLiteral("NOME"),
                                QStringLiteral("VALOR"),      QStringLiteral("DATA"),
                                QStringLiteral("CODIGO"),     QStringLiteral("CIDADE"),
                                QStringLiteral("QUANTIDADE"), QStringLiteral("SITUACAO")};
    const QStringList titulos = {QStringLiteral("Código"), QStringLiteral("Nome"),
                                 QStringLiteral("Valor"),  QStringLiteral("Data"),
                                 QStringLiteral("Conta"),  QStringLiteral("Cidade"),
                                 QStringLiteral("Qtde."),  QStringLiteral("Situação")};
    // Matched by position with campos and titulos; the three lists must keep the same length and
    // order.
    const int larguras[] = {60, 150, 80, 75, 50, 140, 50, 75};

    std::vector<double> custoPorPagina;
    QList<int> tamanhos;
    // Sizes above the maximum and repeated ones are dropped. A maximum of 20000 gives 100, 1000,
    // 5000 and 20000; a maximum of 5000 gives 100, 1000 and 5000. Since the maximum is at least
    // 100, the list is never empty.
    for (int n : {100, 1000, 5000, maximo})
        if (n <= maximo && !tamanhos.contains(n)) tamanhos << n;
    for (int linhas : tamanhos) {
        dataset::Query q(QStringLiteral("MainTable"), &db);
        q.sql() << QStringLiteral("SELECT * FROM %1 WHERE ID <= :N ORDER BY ID").arg(QLatin1String(kTabela));
        q.paramByName(QStringLiteral("N")).setAsFloat(linhas);
        q.open();
        q.last(); // every row read before either side is timed
        q.first();
        // Set before either side is measured, as the reference picks it up through displayText.
        q.fieldByName(QStringLiteral("VALOR")).setDisplayFormat(QStringLiteral("###,###,##0.00"));
        widgets::DataSource ds;
        ds.setDataSet(&q);
        widgets::DBGrid grid;
        grid.setDataSource(&ds);
        QList<widgets::GridColumn> colunas;
        for (qsizetype i = 0; i < campos.size(); ++i)
            colunas << widgets::GridColumn(campos[i], titulos[i], larguras[i]);
        grid.setColumns(colunas);
        reports::TF_Listagem5 listagem;
        // The report is set up from the grid, so the grid needs its data source and columns before
        // this call.
        listagem.CriaRelatorio(&grid);
        listagem.QRLabel1().texto = QStringLiteral("Listagem Clientes");
        const Medida a = nosso(listagem.relatorio);
        // The reference can be left out above 5000 rows by setting this variable; an empty Medida
        // then stands in its place. Otherwise it takes the orientation from the report, which has
        // to be set up by then.
        const Medida b =
            linhas > 5000 && qEnvironmentVariableIsSet("VORTA_BENCH_SEM_REFERENCIA")
                ? Medida()
                : referencia(q, campos, titulos,
                             listagem.relatorio.pagina.orientacao == reports::Orientacao::Paisagem);
        linha("listing, 8 columns", linhas, a, b);
        // Milliseconds per page, kept for each size to compare them after the loop.
        custoPorPagina.push_back(a.ms / a.paginas);
        // Detaches the grid while the data source and the query still exist; all three are
        // destroyed at the end of this pass.
        grid.setDataSource(nullptr);
    }
    std::printf("\nlisting cost per page (ms): ");
    for (double c : custoPorPagina)
        std::printf("%.2f  ", c);
    // A value near 1 means that a page costs the same in a short listing as in a long one. Growth
    // with the number of rows would show up here.
    std::printf("(largest / smallest %.2f)\n\n",
                *std::max_element(custoPorPagina.begin(), custoPorPagina.end()) /
                    *std::min_element(custoPorPagina.begin(), custoPorPagina.end()));

    dataset::Query main(QStringLiteral("MainTable"), &db);
    main.sql().setLines(extrato::textoListaExtratos());
    main.paramByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).setAsFloat(1);
    // Both dates are the movement date of the statement inserted above, and the account is its
    // account as well, so the list includes it.
    main.paramByName(QStringLiteral("DATA_INICIAL")).setAsDate(QDate(2025, 11, 3));
    main.paramByName(QStringLiteral("DATA_FINAL")).setAsDate(QDate(2025, 11, 3));
    main.open();
    dataset::Query conta(QStringLiteral("Q_Conta"), &db);
    conta.sql().setLines(extrato::textoContaCorrente());
    dataset::Query itens_(QStringLiteral("Q_ExtratoBancario"), &db);
    itens_.sql().setLines(extrato::textoItensExtrato());
    // The heading is passed as a function that refers to main, so main must outlive this object.
    extrato::RelatoriosExtrato relatorios(main, conta, itens_, [&] {
        return extrato::cabecalhoDaLista(main, QStringLiteral("(01) EMPRESA"), QStringLiteral("1"),
                                         QStringLiteral("Banco"), QStringLiteral("1234"),
                                         QStringLiteral("Agência"));
    });
    // Has to run before the items are walked below. Going to the last row and back then reads them
    // all before the clock starts, as in the listing.
    relatorios.abreItens();
    itens_.last();
    itens_.first();
    const Medida a = nosso(relatorios.ppReportConferencia.relatorio);
    // Reads the same items query as the report, on landscape pages. The fields and titles are
    // matched by position.
    const Medida b = referencia(
        itens_,
        {QStringLiteral("CODIGO_HISTORICO_BANCARIO"), QStringLiteral("DESCRICAO_HIST_BANCARIO"),
         QStringLiteral("DOCUMENTO"), QStringLiteral("CODIGO_ESPECIE_MOVIMENTO"), QStringLiteral("VALOR"),
         QStringLiteral("CODIGO_EMPENHO"), QStringLiteral("DESCRICAO_EMPENHO"),
         QStringLiteral("CODIGO_OBJETO_CUSTO"), QStringLiteral("DESCRICAO_OBJETOCUSTO")},
        {QStringLiteral("Histórico"), QStringLiteral("Descrição"), QStringLiteral("Documento"),
         QStringLiteral("Espécie"), QStringLiteral("Valor"), QStringLiteral("Conta Contábil"),
         QStringLiteral("Descrição"), QStringLiteral("Objeto"), QStringLiteral("Descrição")},
        true);
    linha("conference report", itens_.recordCount(), a, b);
    return 0;
}
