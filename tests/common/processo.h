// Runs a program of the build as a user would, offscreen and without a module named in the
// environment, and keeps its exit status and what it printed.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace vorta::test {

struct Execucao {
    int status = -1; // -1 when it did not finish in time
    bool crashed = false;
    QString out, err;
};

inline Execucao roda(const QString& programa, const QStringList& args, int limiteMs = 180000) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.remove(QStringLiteral("VORTA_MODULE"));
    p.setProcessEnvironment(env);
    p.start(programa, args);
    Execucao r;
    if (!p.waitForFinished(limiteMs)) {
        p.kill();
        p.waitForFinished();
        r.err = QStringLiteral("timeout");
        return r;
    }
    r.crashed = p.exitStatus() != QProcess::NormalExit;
    r.status = r.crashed ? -2 : p.exitCode();
    r.out = QString::fromLocal8Bit(p.readAllStandardOutput());
    r.err = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
}

// vorta-host on db (created with the demo data when missing), pictures in fotos, the script's steps.
inline Execucao rodaHost(const QString& host, const QString& db, const QString& fotos,
                         const QStringList& passos) {
    QStringList args{QStringLiteral("--db"), db, QStringLiteral("--demo"), QStringLiteral("--screenshot"),
                     fotos};
    if (!passos.isEmpty()) args << QStringLiteral("--script") << passos.join(QLatin1Char(';'));
    return roda(host, args);
}

} // namespace vorta::test
