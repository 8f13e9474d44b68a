// Reading a PDF back as a person would check it: its text laid out by pdftotext -layout and its
// page count and size from pdfinfo (poppler-utils).
#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace vorta::reports::test {

inline QString executa(const QString& programa, const QStringList& args) {
    QProcess p;
    p.start(programa, args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << programa.toStdString()
                      << " did not run (poppler-utils is installed by scripts/setup)";
        return QString();
    }
    EXPECT_EQ(p.exitCode(), 0) << programa.toStdString() << ": " << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of every page, pages separated by form feeds.
inline QString textoPdf(const QString& arquivo) {
    return executa(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), arquivo, QStringLiteral("-")});
}

struct InfoPdf {
    int paginas = 0;
    double largura = 0; // points
    double altura = 0;
    bool paisagem() const { return largura > altura; }
};

inline InfoPdf infoPdf(const QString& arquivo) {
    const QString t = executa(QStringLiteral("pdfinfo"), {arquivo});
    InfoPdf i;
    const QRegularExpressionMatch p = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(t);
    if (p.hasMatch()) i.paginas = p.captured(1).toInt();
    const QRegularExpressionMatch s =
        QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts")).match(t);
    if (s.hasMatch()) {
        i.largura = s.captured(1).toDouble();
        i.altura = s.captured(2).toDouble();
    }
    return i;
}

// The lines of a text that are not blank, trimmed of the right.
inline QStringList linhas(const QString& texto) {
    QStringList l;
    for (const QString& s : texto.split(QLatin1Char('\n')))
        if (!s.trimmed().isEmpty()) l << s;
    return l;
}

// Whether the parts appear in this order in the text (a failure names the first one that does not).
inline bool emOrdem(const QString& texto, const QStringList& partes) {
    qsizetype de = 0;
    for (const QString& p : partes) {
        const qsizetype i = texto.indexOf(p, de);
        if (i < 0) {
            ADD_FAILURE() << "\"" << p.toStdString() << "\" missing or out of order";
            return false;
        }
        de = i + p.size();
    }
    return true;
}

} // namespace vorta::reports::test
