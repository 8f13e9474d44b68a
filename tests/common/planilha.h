// Reads back what an export wrote, independently of the writers: a CSV as a Brazilian spreadsheet
// user's (BOM, ';', quoted fields) and an XLSX through `unzip -p` and its sheet, shared strings and
// styles, each cell with its value and its number format.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

namespace vorta::test {

// Turns an exported CSV or XLSX into rows of text or cells that a test can compare. leCsv walks
// the decoded text once, character by character, and notes the byte order mark and the line
// endings as it goes. leXlsx gets each XML part from membro and loads the shared strings and style
// formats before the sheet, because the cells refer to both by index; colunaDe then places each
// cell in its row. Failures are not thrown: they show as missing rows and, for a workbook, as a
// text in erro.
struct Csv {
    bool bom = false;
    bool crlf = true; // every record ends in CR LF
    QList<QStringList> linhas;
};

// A file that cannot be opened gives no rows and leaves crlf true, so crlf means something only
// together with linhas.
inline Csv leCsv(const QString& arquivo) {
    Csv r;
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) return r;
    QByteArray b = f.readAll();
    if (b.startsWith("\xEF\xBB\xBF")) {
        r.bom = true;
        b.remove(0, 3);
    }
    const QString s = QString::fromUtf8(b);
    QStringList campos;
    QString campo;
    bool aspas = false;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        // Inside quotes, separators and line breaks are data and a doubled quote stands for one:
        // "a;""b""" is read as the single field a;"b".
        if (aspas) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < s.size() && s[i + 1] == QLatin1Char('"')) {
                    campo += c;
                    ++i;
                } else {
                    aspas = false;
                }
            } else {
                campo += c;
            }
        } else if (c == QLatin1Char('"')) {
            aspas = true;
        } else if (c == QLatin1Char(';')) {
            campos << campo;
            campo.clear();
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            // The LF closes the record and the CR is dropped, so a CR LF pair ends one row, not
            // two; a LF without its CR clears crlf.
            if (c == QLatin1Char('\n') && (i == 0 || s[i - 1] != QLatin1Char('\r'))) r.crlf = false;
            if (c == QLatin1Char('\r')) continue;
            campos << campo;
            campo.clear();
            r.linhas << campos;
            campos.clear();
        } else {
            campo += c;
        }
    }
    // A last record without a line end is still kept, but it breaks the CR LF rule.
    if (!campo.isEmpty() || !campos.isEmpty()) {
        campos << campo;
        r.linhas << campos;
        r.crlf = false;
    }
    return r;
}

struct Celula {
    QString texto;       // strings; a number's raw text
    bool numero = false; // a numeric cell (numbers and dates)
    double valor = 0;
    QString formato; // the number format of its style ("General" without one)
    // Stays true for a cell with a style but no value, and for the cells that fill gaps in a row;
    // those also have an empty formato.
    bool vazia = true;

    // A date cell's day and time (serial days since 30/12/1899).
    QDateTime data() const {
        // The whole part counts days and the fraction is the time: 45292.5 gives 01/01/2024 and
        // 43200 seconds, so 12:00. Rounding keeps an inexact fraction from losing a second.
        const qint64 dias = qint64(valor);
        const qint64 segundos = qRound64((valor - double(dias)) * 86400.0);
        return QDateTime(QDate(1899, 12, 30).addDays(dias), QTime(0, 0)).addSecs(segundos);
    }
};

struct Xlsx {
    // Empty when the sheet was read to its end; after an XML error the rows read so far stay in
    // linhas.
    QString erro;
    QString planilha; // the sheet's name
    QList<QList<Celula>> linhas;
};

// Empty on any failure: unzip not started, not done in 30 seconds, or ended with a nonzero code.
inline QByteArray membro(const QString& arquivo, const QString& nome) {
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), arquivo, nome});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
    return p.readAllStandardOutput();
}

// Zero-based column from letters counted in base 26 with A as 1: "AB12" gives 1, then 1 * 26 + 2 =
// 28, and returns 27.
inline int colunaDe(const QString& ref) {
    int c = 0;
    for (const QChar ch : ref) {
        if (!ch.isLetter()) break;
        c = c * 26 + (ch.toUpper().unicode() - 'A' + 1);
    }
    return c - 1;
}

inline Xlsx leXlsx(const QString& arquivo) {
    Xlsx r;
    const QByteArray folha = membro(arquivo, QStringLiteral("xl/worksheets/sheet1.xml"));
    if (folha.isEmpty()) {
        r.erro = QStringLiteral("sem xl/worksheets/sheet1.xml");
        return r;
    }
    QStringList compartilhados;
    {
        QXmlStreamReader x(membro(arquivo, QStringLiteral("xl/sharedStrings.xml")));
        QString atual;
        bool dentro = false;
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement() && x.name() == QLatin1String("si")) {
                dentro = true;
                atual.clear();
            } else if (dentro && x.isStartElement() && x.name() == QLatin1String("t")) {
                // Formatted text is split into several runs; joining them keeps one list entry per
                // si, which the cells' indexes count on.
                atual += x.readElementText();
            } else if (x.isEndElement() && x.name() == QLatin1String("si")) {
                compartilhados << atual;
                dentro = false;
            }
        }
    }
    // Style index -> number format code.
    QHash<int, QString> codigos{{0, QStringLiteral("General")},       {1, QStringLiteral("0")},
                                {2, QStringLiteral("0.00")},          {3, QStringLiteral("#,##0")},
                                {4, QStringLiteral("#,##0.00")},      {14, QStringLiteral("m/d/yyyy")},
                                {22, QStringLiteral("m/d/yyyy h:mm")}};
    // In the order of cellXfs, which a cell's s attribute indexes; xf elements elsewhere would
    // shift it. A format number without a known code becomes "?".
    QList<QString> estilos;
    {
        QXmlStreamReader x(membro(arquivo, QStringLiteral("xl/styles.xml")));
        bool xfs = false;
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement() && x.name() == QLatin1String("numFmt"))
                codigos[x.attributes().value(QStringLiteral("numFmtId")).toInt()] =
                    x.attributes().value(QStringLiteral("formatCode")).toString();
            else if (x.isStartElement() && x.name() == QLatin1String("cellXfs"))
                xfs = true;
            else if (x.isEndElement() && x.name() == QLatin1String("cellXfs"))
                xfs = false;
            else if (xfs && x.isStartElement() && x.name() == QLatin1String("xf"))
                estilos << codigos.value(x.attributes().value(QStringLiteral("numFmtId")).toInt(),
                                         QStringLiteral("?"));
        }
    }
    {
        QXmlStreamReader x(membro(arquivo, QStringLiteral("xl/workbook.xml")));
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement() && x.name() == QLatin1String("sheet")) {
                r.planilha = x.attributes().value(QStringLiteral("name")).toString();
                break;
            }
        }
    }
    QXmlStreamReader x(folha);
    Celula c;
    int coluna = 0;
    QString tipo;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == QLatin1String("row")) {
            const int n = x.attributes().value(QStringLiteral("r")).toInt();
            // Rows absent from the XML become empty ones, so row number n is always linhas[n - 1].
            while (r.linhas.size() < n)
                r.linhas.append(QList<Celula>());
        } else if (x.isStartElement() && x.name() == QLatin1String("c")) {
            c = Celula();
            coluna = colunaDe(x.attributes().value(QStringLiteral("r")).toString());
            tipo = x.attributes().value(QStringLiteral("t")).toString();
            const int s = x.attributes().value(QStringLiteral("s")).toInt();
            // A cell without s reads as style 0; "General" is the fallback when the style list is
            // too short.
            c.formato = s < estilos.size() ? estilos[s] : QStringLiteral("General");
        } else if (x.isStartElement() && (x.name() == QLatin1String("v") || x.name() == QLatin1String("t"))) {
            const QString v = x.readElementText();
            c.vazia = false;
            // A shared string cell holds an index, not its text. Inline text is appended, as it
            // may come in runs; any other type is read as a number.
            if (tipo == QLatin1String("s")) {
                c.texto = compartilhados.value(v.toInt());
            } else if (tipo == QLatin1String("inlineStr") || tipo == QLatin1String("str")) {
                c.texto += v;
            } else {
                c.numero = true;
                c.texto = v;
                c.valor = v.toDouble();
            }
        } else if (x.isEndElement() && x.name() == QLatin1String("c")) {
            QList<Celula>& linha = r.linhas.last();
            // The XML may leave out empty cells: with A1 and then C1, column 2 pads the row to
            // three cells before the store.
            while (linha.size() <= coluna)
                linha.append(Celula());
            linha[coluna] = c;
        }
    }
    if (x.hasError()) r.erro = x.errorString();
    return r;
}

} // namespace vorta::test
