// The export of grids.
#include "exportagrade.h"

#include "dbgrid.h"
#include "dialogs.h"
#include "translation.h"

#include "dataset/field.h"

#include <QDir>

namespace vorta::widgets {

// Scans only the part before the first ';', the format of positive values, and skips quoted
// literals. For 0.0#" kg";(0) the first section has two placeholders after the point, so the
// result is 2.
int casasDoFormato(const QString& formato) {
    QString secao = formato.section(QLatin1Char(';'), 0, 0);
    bool aspas = false;
    bool temDigito = false;
    // Works as a flag: -1 until the decimal point is met, 0 afterwards. Placeholders count as
    // fraction digits only once it is set.
    int ponto = -1;
    int casas = 0;
    for (const QChar c : secao) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            aspas = !aspas;
            continue;
        }
        if (aspas) continue;
        if (c == QLatin1Char('.') && ponto < 0) {
            ponto = 0;
        } else if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            temDigito = true;
            if (ponto >= 0) ++casas;
        }
    }
    return temDigito ? casas : -1;
}

exportacao::Tabela tabelaDaGrade(const DBGrid& grade, const QString& nome) {
    using exportacao::Tipo;
    exportacao::Tabela t;
    t.nome = nome;
    const QueryModel* m = grade.queryModel();
    // Grid column numbers of the exported columns, parallel to comoTexto and t.colunas. With
    // columns 0, 1, 2 and 1 hidden it holds 0 and 2, so position i in a row must go through
    // colunas[i] to reach the model.
    QList<int> colunas;
    QList<bool> comoTexto;
    for (int c = 0; c < grade.columnCount(); ++c) {
        const GridColumn& gc = grade.column(c);
        if (!gc.visible || grade.isColumnHidden(c)) continue;
        const dataset::Field* f = m->fieldOf(c);
        exportacao::Coluna col{m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(), Tipo::Texto, -1};
        if (f &&
            (f->dataType() == dataset::FieldType::Integer || f->dataType() == dataset::FieldType::Float)) {
            col.tipo = Tipo::Numero;
            // The column's own format wins; the field's is used only when the column has none.
            col.casas = casasDoFormato(gc.displayFormat.isEmpty() ? f->displayFormat() : gc.displayFormat);
        } else if (f && f->dataType() == dataset::FieldType::DateTime) {
            col.tipo = Tipo::Data;
        }
        colunas << c;
        comoTexto << (col.tipo == Tipo::Texto);
        t.colunas << col;
    }
    const int n = m->recordCount();
    for (int r = 0; r < n; ++r) {
        QList<dataset::Value> linha;
        for (qsizetype i = 0; i < colunas.size(); ++i) {
            // Text cells as the grid shows them (translated states, check marks as 0/1...).
            if (comoTexto[i]) {
                const QString s = m->displayText(r, colunas[i]);
                // An empty text is stored as a default-constructed Value, not as an empty string.
                linha << (s.isEmpty() ? dataset::Value() : dataset::Value(s));
            } else {
                linha << m->value(r, colunas[i]);
            }
        }
        t.linhas << linha;
    }
    return t;
}

bool exportaTabela(const std::function<exportacao::Tabela()>& tabela, const QString& nome) {
    const QString csv = translateText(QStringLiteral("Arquivo CSV (*.csv)"));
    const QString xlsx = translateText(QStringLiteral("Planilha XLSX (*.xlsx)"));
    FileRequest pedido;
    pedido.caption = translateText(QStringLiteral("Exportar"));
    pedido.filter = csv + QStringLiteral(";;") + xlsx;
    // Reuses the translated string that went into filter, because the preselected entry has to
    // match one of its entries exactly.
    pedido.selectedFilter = xlsx;
    pedido.defaultSuffix = QStringLiteral("xlsx");
    // A '/' in the name would be read as a folder separator: "A/B" is proposed as "A-B" in the
    // home folder.
    pedido.directory = QDir::home().filePath(QString(nome).replace(QLatin1Char('/'), QLatin1Char('-')));
    const QString arquivo = dialogs().saveFile(pedido);
    if (arquivo.isEmpty()) return false;
    const std::optional<exportacao::Formato> formato = exportacao::formatoDoArquivo(arquivo);
    if (!formato) {
        MessageDlg(translateText(QStringLiteral("Informe um arquivo .csv ou .xlsx: %1")).arg(arquivo),
                   MsgType::Warning, mbOK);
        return false;
    }
    // The table is built only here, so a cancelled dialog or an unknown suffix costs no pass over
    // the records. Errors from building or writing it reach the caller.
    exportacao::grava(tabela(), *formato, arquivo);
    return true;
}

bool exportaGrade(const DBGrid& grade, const QString& nome) {
    return exportaTabela([&] { return tabelaDaGrade(grade, nome); }, nome);
}

} // namespace vorta::widgets
