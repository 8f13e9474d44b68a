// The CSV and XLSX writers of tables.
#include "exportacao.h"

#include "base/error.h"
#include "dataset/field.h"
#include "dataset/format.h"
#include "dataset/query.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include <xlsxwriter.h>

namespace vorta::exportacao {

namespace {

using dataset::Value;

// What a spreadsheet would read as a formula is kept as text by a leading apostrophe: a bank's
// history text such as "=HYPERLINK(...)" must never run when the file is opened.
QString textoSeguro(const QString& s) {
    // The guard comes first because front() needs a non-empty string.
    if (s.isEmpty()) return s;
    const QChar c = s.front();
    // A leading minus counts too, so a history text "-10 ajuste" becomes "'-10 ajuste". Values
    // that celulaCsv recognises as numbers or dates do not come through here and keep their sign
    // bare.
    if (c == QLatin1Char('=') || c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('@') ||
        c == QLatin1Char('\t') || c == QLatin1Char('\r'))
        return QLatin1Char('\'') + s;
    return s;
}

// The exact decimal of a number value at the column's decimals (trailing zeros kept).
std::optional<QString> numeroCsv(const Coluna& c, const Value& v) {
    // Nothing is returned for a value that is no number or has no decimal form; celulaCsv then
    // falls back to writing it as text.
    if (!v.isNumber()) return std::nullopt;
    std::optional<dataset::Decimal> d = dataset::Decimal::fromValue(v);
    if (!d) return std::nullopt;
    // With a negative casas the digits stay as the value has them. With 2, the number 1234.5 gets
    // the fraction "50" and ends as "1234,50", without thousands separators.
    if (c.casas >= 0) {
        *d = d->rounded(c.casas);
        // A small negative can round to zero: -0.004 at two decimals would otherwise print as
        // "-0,00".
        if (d->isZero()) d->negative = false;
        // The padding follows the rounding, so the fraction already has at most casas digits and
        // is just filled up to that length.
        d->fraction = d->fraction.leftJustified(c.casas, QLatin1Char('0'));
    }
    QString s = d->negative ? QStringLiteral("-") : QString();
    s += d->integer;
    if (!d->fraction.isEmpty()) s += QLatin1Char(',') + d->fraction;
    return s;
}

// Midnight stands for "no time given", so a movement at exactly 00:00:00 is shown as a plain date.
// Both writers decide by this test, which keeps CSV and XLSX alike.
bool temHora(const QDateTime& dt) {
    return dt.time() != QTime(0, 0);
}

QString dataCsv(const QDateTime& dt) {
    return dt.toString(temHora(dt) ? QStringLiteral("dd/MM/yyyy HH:mm:ss") : QStringLiteral("dd/MM/yyyy"));
}

// Quotes a field that holds the separator, a quote or a line break, doubling the inner quotes:
// a"b;c becomes "a""b;c". A comma needs no quoting because fields are separated by semicolons,
// which is why decimal numbers can skip this step.
QString campoCsv(const QString& s) {
    if (!s.contains(QLatin1Char(';')) && !s.contains(QLatin1Char('"')) && !s.contains(QLatin1Char('\n')) &&
        !s.contains(QLatin1Char('\r')))
        return s;
    return QLatin1Char('"') + QString(s).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// Picks the text of one cell from both the column's type and the value's own kind. When the two
// disagree, the value is written as protected text: the string "-5" in a number column comes out
// as "'-5", while the number -5 stays a number.
QString celulaCsv(const Coluna& c, const Value& v) {
    // A null gives an empty field, not a zero or a quoted empty text.
    if (v.isNull()) return QString();
    if (c.tipo == Tipo::Numero)
        if (const std::optional<QString> n = numeroCsv(c, v)) return *n;
    if (c.tipo == Tipo::Data && v.kind() == server::ValueKind::Date) return dataCsv(v.toDateTime());
    // The apostrophe goes on before the quoting, so that it lands inside the quotes as the first
    // character of the content.
    return campoCsv(textoSeguro(v.toString()));
}

// Excel's names for a sheet: at most 31 characters, none of []:*?/\ .
QString nomeDaPlanilha(const QString& nome) {
    // Each forbidden character is replaced by one space, so "Contas/Março" becomes "Contas Março".
    QString s = nome.trimmed();
    for (QChar& c : s)
        if (QStringLiteral("[]:*?/\\").contains(c)) c = QLatin1Char(' ');
    // The second trim is needed because the cut at 31, or a replaced character at either end, can
    // leave a space there.
    s = s.left(31).trimmed();
    // A name that was blank, or made up of forbidden characters, would leave the sheet without a
    // name.
    return s.isEmpty() ? QStringLiteral("Planilha1") : s;
}

// Builds the spreadsheet's number format: 0 gives "#,##0" and 3 gives "#,##0.000". The pattern
// uses the format language's own comma and point; the spreadsheet shows them by the user's locale.
QString formatoNumero(int casas) {
    if (casas < 0) return QString();
    return casas == 0 ? QStringLiteral("#,##0") : QStringLiteral("#,##0.") + QString(casas, QLatin1Char('0'));
}

// Being noreturn, it lets the null checks in xlsx go straight on to use the pointer they tested.
[[noreturn]] void falhaXlsx(lxw_error e) {
    throw Error(
        ErrorKind::Refusal,
        QStringLiteral("Não foi possível gerar a planilha: %1").arg(QString::fromUtf8(lxw_strerror(e))));
}

// The library reports failures by return code. Passing the codes through here turns them into
// exceptions, so that xlsx has a single cleanup path.
void confere(lxw_error e) {
    if (e != LXW_NO_ERROR) falhaXlsx(e);
}

} // namespace

// Builds the whole text in memory, with the titles as the first line. Every line ends in CRLF, the
// last one included.
QByteArray csv(const Tabela& tabela) {
    QString s;
    QStringList campos;
    // Titles get the same protection as cells, since a spreadsheet reads the first line like any
    // other.
    for (const Coluna& c : tabela.colunas)
        campos << campoCsv(textoSeguro(c.titulo));
    s += campos.join(QLatin1Char(';')) + QStringLiteral("\r\n");
    for (const QList<Value>& linha : tabela.linhas) {
        campos.clear();
        // The columns drive the loop: a row shorter than the columns is filled with default values
        // so that the fields stay aligned, and values beyond the last column are left out.
        for (qsizetype i = 0; i < tabela.colunas.size(); ++i)
            campos << celulaCsv(tabela.colunas[i], i < linha.size() ? linha[i] : Value());
        s += campos.join(QLatin1Char(';')) + QStringLiteral("\r\n");
    }
    // The BOM tells spreadsheets the text is UTF-8 rather than the system's code page.
    return QByteArray("\xEF\xBB\xBF") + s.toUtf8();
}

QByteArray xlsx(const Tabela& tabela) {
    // The library writes to a file by name; the bytes are read back so that the caller decides
    // where and how they land.
    QTemporaryDir pasta;
    if (!pasta.isValid())
        throw Error(ErrorKind::Refusal,
                    QStringLiteral("Não foi possível gerar a planilha: %1").arg(pasta.errorString()));
    const QByteArray caminho = QFile::encodeName(pasta.filePath(QStringLiteral("planilha.xlsx")));
    // opcoes.tmpdir points into this array without owning it, so the array has to outlive the
    // workbook. Pointing the library at the same folder lets its working files go away with it.
    const QByteArray temporarios = QFile::encodeName(pasta.path());
    lxw_workbook_options opcoes{};
    opcoes.tmpdir = const_cast<char*>(temporarios.constData());
    lxw_workbook* livro = workbook_new_opt(caminho.constData(), &opcoes);
    if (!livro) falhaXlsx(LXW_ERROR_CREATING_TMPFILE);
    // From here the workbook must be closed on every way out: closing is what frees it, together
    // with its sheet and formats.
    try {
        const QByteArray nome = nomeDaPlanilha(tabela.nome).toUtf8();
        lxw_worksheet* folha = workbook_add_worksheet(livro, nome.constData());
        if (!folha) falhaXlsx(LXW_ERROR_MEMORY_MALLOC_FAILED);
        lxw_format* titulo = workbook_add_format(livro);
        format_set_bold(titulo);
        lxw_format* data = workbook_add_format(livro);
        format_set_num_format(data, "dd/mm/yyyy");
        lxw_format* dataHora = workbook_add_format(livro);
        format_set_num_format(dataHora, "dd/mm/yyyy hh:mm:ss");
        // Holds one entry per column, null where the column has no format of its own, so that it
        // can be indexed by column number below.
        QList<lxw_format*> numeros;
        for (const Coluna& c : tabela.colunas) {
            lxw_format* f = nullptr;
            if (c.tipo == Tipo::Numero && c.casas >= 0) {
                f = workbook_add_format(livro);
                format_set_num_format(f, formatoNumero(c.casas).toUtf8().constData());
            }
            numeros << f;
        }
        const auto texto = [&](lxw_row_t r, lxw_col_t c, const QString& s, lxw_format* f) {
            // A cell holds at most 32767 characters.
            confere(worksheet_write_string(folha, r, c, s.left(32767).toUtf8().constData(), f));
        };
        for (qsizetype c = 0; c < tabela.colunas.size(); ++c) {
            texto(0, lxw_col_t(c), tabela.colunas[c].titulo, titulo);
            // The width is in characters. A title of 30 characters widens its column to 32, while
            // short titles keep the 24 or 14 of the column's type.
            const double largura = tabela.colunas[c].tipo == Tipo::Texto ? 24 : 14;
            confere(worksheet_set_column(folha, lxw_col_t(c), lxw_col_t(c),
                                         qMax<double>(largura, tabela.colunas[c].titulo.size() + 2),
                                         nullptr));
        }
        for (qsizetype r = 0; r < tabela.linhas.size(); ++r) {
            // Row 0 holds the titles, so record 0 of the table goes to sheet row 1.
            const auto linha = lxw_row_t(r + 1);
            const QList<Value>& valores = tabela.linhas[r];
            // A short row simply leaves its remaining cells unwritten, the counterpart of the
            // empty fields in csv.
            for (qsizetype c = 0; c < tabela.colunas.size() && c < valores.size(); ++c) {
                const Value& v = valores[c];
                const Coluna& coluna = tabela.colunas[c];
                const auto col = lxw_col_t(c);
                if (v.isNull()) continue;
                if (coluna.tipo == Tipo::Numero && v.isNumber()) {
                    // The cell holds the number at the decimals the column shows.
                    double n = v.toDouble();
                    // The rounding is done in decimal and then turned back into a double, so 2.346
                    // at two decimals is stored as 2.35 and not merely displayed so. If no decimal
                    // can be made, the plain double stays.
                    if (coluna.casas >= 0)
                        if (std::optional<dataset::Decimal> d = dataset::Decimal::fromValue(v))
                            n = d->rounded(coluna.casas).toString().toDouble();
                    confere(worksheet_write_number(folha, linha, col, n, numeros[c]));
                } else if (coluna.tipo == Tipo::Data && v.kind() == server::ValueKind::Date) {
                    const QDateTime dt = v.toDateTime();
                    // The members are filled by position: year, month, day, hour, minute, second.
                    // Fractions of a second are dropped.
                    lxw_datetime x{dt.date().year(), dt.date().month(),  dt.date().day(),
                                   dt.time().hour(), dt.time().minute(), double(dt.time().second())};
                    confere(worksheet_write_datetime(folha, linha, col, &x, temHora(dt) ? dataHora : data));
                } else {
                    // No apostrophe is added here: the cell is written as a string, which a
                    // spreadsheet does not evaluate.
                    texto(linha, col, v.toString(), nullptr);
                }
            }
        }
    } catch (...) {
        // The result is ignored on purpose, so that the first failure is the one the caller sees.
        workbook_close(livro);
        throw;
    }
    // Closing is what writes the file, so its result matters here. It stays outside the try block
    // because it also frees the workbook, and the catch would otherwise close it a second time.
    confere(workbook_close(livro));
    QFile f(QFile::decodeName(caminho));
    if (!f.open(QIODevice::ReadOnly))
        throw Error(ErrorKind::Refusal,
                    QStringLiteral("Não foi possível gerar a planilha: %1").arg(f.errorString()));
    // The bytes are taken before pasta goes out of scope and removes the folder with the file in
    // it.
    return f.readAll();
}

std::optional<Formato> formatoDoArquivo(const QString& arquivo) {
    // The suffix is what follows the last dot, so "saldo.csv.xlsx" asks for XLSX.
    const QString sufixo = QFileInfo(arquivo).suffix().toLower();
    if (sufixo == QLatin1String("csv")) return Formato::Csv;
    if (sufixo == QLatin1String("xlsx")) return Formato::Xlsx;
    return std::nullopt;
}

// The content is complete before gravaBytes opens anything, so a workbook that cannot be made
// leaves the target untouched.
void grava(const Tabela& tabela, Formato formato, const QString& arquivo) {
    gravaBytes(arquivo, formato == Formato::Csv ? csv(tabela) : xlsx(tabela));
}

void gravaBytes(const QString& arquivo, const QByteArray& bytes, const QString& nome) {
    QSaveFile f(arquivo);
    // Built when called, not when declared, so that it picks up the file's error text at the
    // moment of the failure.
    const auto falhou = [&] {
        return Error(ErrorKind::Refusal, QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2")
                                             .arg(nome.isEmpty() ? arquivo : nome, f.errorString()));
    };
    // Unbuffered, so that a write that fails says why (a full disk) rather than an unknown error.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) throw falhou();
    // A short write counts as a failure too, since a truncated export must not replace the old
    // file.
    if (f.write(bytes) != bytes.size()) {
        // The error is captured before cancelWriting, which may change the file's error text.
        const Error e = falhou();
        f.cancelWriting();
        throw e;
    }
    // The rename into place happens here; until it succeeds the target keeps its old content.
    if (!f.commit()) throw falhou();
}

Tabela tabelaDaConsulta(const dataset::Query& consulta, const QList<Campo>& campos, const QString& nome) {
    Tabela t;
    t.nome = nome;
    // Runs parallel to t.colunas. Resolving the field names once avoids a lookup by name for every
    // cell.
    QList<int> indices;
    for (const Campo& c : campos) {
        const dataset::Field& f = consulta.fieldByName(c.campo);
        indices << f.index();
        // Text is the starting type; the field types not named in the switch keep it.
        Coluna col{c.titulo, Tipo::Texto, c.casas};
        switch (f.dataType()) {
        case dataset::FieldType::Integer:
        case dataset::FieldType::Float:
            col.tipo = Tipo::Numero;
            break;
        case dataset::FieldType::DateTime:
            col.tipo = Tipo::Data;
            break;
        default:
            break;
        }
        t.colunas << col;
    }
    // A closed query gives a table with its columns and no rows, which exports as a line of
    // titles.
    const int n = consulta.active() ? consulta.recordCount() : 0;
    // Record numbers start at 1. recordValue takes the record as an argument, which is how the
    // current record stays where it is.
    for (int r = 1; r <= n; ++r) {
        QList<Value> linha;
        for (int i : indices)
            linha << consulta.recordValue(r, i);
        t.linhas << linha;
    }
    return t;
}

} // namespace vorta::exportacao
