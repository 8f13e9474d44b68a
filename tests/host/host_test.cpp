// vorta-host as a user runs it (offscreen): a new demo database and the scripted screenshots of the
// main window, both screens, the clock warning, the error form and the inconsistency list; and bad
// input (database, module, options) ending in a message and an exit status.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/processo.h"

namespace {

using vorta::test::Execucao;
// The program's path comes from the VORTA_HOST_PATH macro, which the build has to define. The
// arguments go through unchanged, and the result carries the crash flag, exit status, stdout and
// stderr that the tests check.
Execucao host(const QStringList& args) {
    return vorta::test::roda(QStringLiteral(VORTA_HOST_PATH), args);
}

// Bare file names in name order. The two-digit number at the start of each picture makes that the
// order they were numbered in, so one list comparison catches a missing, extra or misplaced
// picture. A folder that does not exist gives an empty list.
QStringList pngs(const QString& dir) {
    return QDir(dir).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
}

// The first run passes no --script, so the 13 pictures expected are those of the path the host
// follows by default.
TEST(Host, ScreenshotsOfTheScriptedPathOnANewDemoDatabase) {
    QTemporaryDir tmp;
    const QString db = tmp.filePath(QStringLiteral("x.db"));
    // Only the path is made here, not the folder: the host has to create it.
    const QString shots = tmp.filePath(QStringLiteral("fotos"));
    const Execucao r =
        host({QStringLiteral("--db"), db, QStringLiteral("--demo"), QStringLiteral("--screenshot"), shots});
    // The crash is checked before the status, and both with ASSERT, since the database and picture
    // checks below mean nothing after a failed run.
    ASSERT_FALSE(r.crashed) << r.err.toStdString();
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(QFile::exists(db));
    EXPECT_EQ(pngs(shots), (QStringList{QStringLiteral("01-JanelaPrincipal.png"),
                                        QStringLiteral("02-F_ExtratoBancario.png"),
                                        QStringLiteral("03-F_ExtratoBancario.png"),
                                        QStringLiteral("04-F_ParametroFinanceiro.png"),
                                        QStringLiteral("05-F_ParametroFinanceiroDetalhe.png"),
                                        QStringLiteral("06-F_ParametroFinanceiroDetalhe.png"),
                                        QStringLiteral("07-F_ParametroFinanceiroDetalhe.png"),
                                        QStringLiteral("08-F_ParametroFinanceiroDetalhe.png"),
                                        QStringLiteral("09-F_ParametroFinanceiroDetalhe.png"),
                                        QStringLiteral("10-F_ParametroFinanceiro.png"),
                                        QStringLiteral("11-MessageBox.png"), QStringLiteral("12-F_Erro.png"),
                                        QStringLiteral("13-F_ProcessarContabilizacaoInconsistencia.png")}));
    // A missing or unreadable picture loads as a null image of size 0 x 0, so this size check,
    // like the width check on the main window, also proves that the file is a real image.
    const QImage erro(QDir(shots).filePath(QStringLiteral("12-F_Erro.png")));
    EXPECT_EQ(erro.size(), QSize(479, 208)) << "the borderless error form, exactly its client area";
    const QImage principal(QDir(shots).filePath(QStringLiteral("01-JanelaPrincipal.png")));
    EXPECT_GT(principal.width(), 300);
    // SkipEmptyParts drops the empty piece after the last newline, which would otherwise make 13
    // lines count as 14.
    EXPECT_EQ(r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size(), 13) << "one line per picture";

    // The database now exists: a second run opens it as it is (the demo is not loaded twice).
    const QString shots2 = tmp.filePath(QStringLiteral("fotos2"));
    // A folder of its own keeps the first run's 13 pictures out of the second list. The script
    // holds two steps separated by ';', and replaces the default path.
    const Execucao again =
        host({QStringLiteral("--db"), db, QStringLiteral("--demo"), QStringLiteral("--screenshot"), shots2,
              QStringLiteral("--script"), QStringLiteral("idioma=3;extrato-modal")});
    EXPECT_EQ(again.status, 0) << again.err.toStdString();
    // The notice about the existing database arrives on stderr together with status 0: it is a
    // message, not a failure.
    EXPECT_TRUE(again.err.contains(QStringLiteral("já existe"))) << again.err.toStdString();
    EXPECT_EQ(pngs(shots2), (QStringList{QStringLiteral("01-JanelaPrincipal.png"),
                                         QStringLiteral("02-F_ExtratoBancario.png")}));
}

TEST(Host, BadInputEndsInAMessageAndAnExitStatus) {
    QTemporaryDir tmp;
    // This one file serves three cases below: as a database, as a module, and as the parent of a
    // screenshot folder, which cannot be created beneath a regular file.
    const QString lixo = tmp.filePath(QStringLiteral("lixo.db"));
    {
        // The inner block ends the life of the QFile, which flushes and closes it before the host
        // reads the path. The 4096 'x' bytes lack the header a SQLite file starts with.
        QFile f(lixo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
    }
    const QString novo = tmp.filePath(QStringLiteral("novo.db"));
    // The module, script and folder cases need a database that opens; without it they would end in
    // the database's status 6 instead of their own, hence the ASSERT.
    ASSERT_EQ(host({QStringLiteral("--db"), novo, QStringLiteral("--demo"), QStringLiteral("--screenshot"),
                    tmp.filePath(QStringLiteral("f")), QStringLiteral("--script"), QStringLiteral("extrato")})
                  .status,
              0);
    // The statuses group the causes: 6 for the database, 4 for the module, 64 for the command
    // line's options, 1 for a script step or the screenshot folder. The message is a fragment to
    // be found in stderr, not the whole text.
    const struct {
        const char* name;
        QStringList args;
        int status;
        const char* message;
    } cases[] = {
        {"missing database",
         {QStringLiteral("--db"), tmp.filePath(QStringLiteral("nao.db"))},
         6,
         "não existe"},
        {"a folder", {QStringLiteral("--db"), tmp.path()}, 6, "não é um arquivo"},
        {"not a database", {QStringLiteral("--db"), lixo}, 6, "Não foi possível abrir o banco de dados"},
        {"module missing",
         {QStringLiteral("--db"), novo, QStringLiteral("--module"), tmp.filePath(QStringLiteral("x.so"))},
         4,
         "Não foi possível carregar o módulo financeiro"},
        {"not a module",
         {QStringLiteral("--db"), novo, QStringLiteral("--module"), lixo},
         4,
         "Não foi possível carregar o módulo financeiro"},
        {"language", {QStringLiteral("--language"), QStringLiteral("9")}, 64, "Idioma inválido"},
        {"font size",
         {QStringLiteral("--font-size"), QStringLiteral("400")},
         64,
         "Tamanho de fonte inválido"},
        {"script step",
         {QStringLiteral("--db"), novo, QStringLiteral("--screenshot"), tmp.path(),
          QStringLiteral("--script"), QStringLiteral("extrato;voar")},
         1,
         "Passo desconhecido no roteiro: 'voar'."},
        {"script step syntax",
         {QStringLiteral("--db"), novo, QStringLiteral("--screenshot"), tmp.path(),
          QStringLiteral("--script"), QStringLiteral("linha=Grade=zero")},
         1,
         "Passo inválido no roteiro: 'linha=Grade=zero'"},
        {"screenshot folder that cannot be made",
         {QStringLiteral("--db"), novo, QStringLiteral("--screenshot"),
          tmp.filePath(QStringLiteral("lixo.db/fotos"))},
         1,
         "Não foi possível criar a pasta"},
        {"script alone",
         {QStringLiteral("--script"), QStringLiteral("extrato")},
         64,
         "só vale junto com --screenshot"},
        {"unknown option", {QStringLiteral("--banco")}, 64, "Opção desconhecida"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Execucao r = host(c.args);
        // EXPECT rather than ASSERT lets the remaining cases run after one fails; the trace names
        // the case.
        EXPECT_FALSE(r.crashed);
        EXPECT_EQ(r.status, c.status) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << r.err.toStdString();
    }
    // This is the path given in the "missing database" case.
    EXPECT_FALSE(QFile::exists(tmp.filePath(QStringLiteral("nao.db")))) << "nothing created without --demo";
}

// The driving steps through the real module: a modal error form stays open while the script works
// in it, a message box takes the scripted answer, the main window's combo changes the language;
// failed checks and names missing from the active window end in status 1 with what went wrong.
TEST(Host, ScriptedStepsDriveTheModuleWindowsAndReportWhatFailed) {
    QTemporaryDir tmp;
    const QString db = tmp.filePath(QStringLiteral("x.db"));
    const QString shots = tmp.filePath(QStringLiteral("fotos"));
    // The picture folder is emptied before each run, so the pictures must be checked before the
    // next call. The database stays: the first call creates it and the later ones open it.
    auto run = [&](const QString& script) {
        QDir(shots).removeRecursively();
        return host({QStringLiteral("--db"), db, QStringLiteral("--demo"), QStringLiteral("--screenshot"),
                     shots, QStringLiteral("--script"), script});
    };
    // The answer is set before extrato-modal, the step that brings up the message box. The error
    // form is pictured twice, the second time for the foto step; the run below has no such step
    // and gets one picture.
    const Execucao ok = run(QStringLiteral(
        "erro=ORA-00001: unique constraint (VORTA_FIN.PK_EXTRATO_BANCARIO) violated;confere=F_Erro=Mensagem;"
        "confere=SpeedButton1=OK;confere=Fechar1=enabled;foto;tecla=Enter;confere=JanelaPrincipal=Vorta ERP;"
        "relogio=11400;responde=1;extrato-modal;relogio=0;escolhe=CB_Idioma=3 - English;"
        "confere=CB_Idioma=3 - English"));
    ASSERT_FALSE(ok.crashed) << ok.err.toStdString();
    EXPECT_EQ(ok.status, 0) << ok.err.toStdString();
    EXPECT_EQ(pngs(shots),
              (QStringList{QStringLiteral("01-JanelaPrincipal.png"), QStringLiteral("02-F_Erro.png"),
                           QStringLiteral("03-F_Erro.png"), QStringLiteral("04-MessageBox.png")}))
        << "the clock warning answered OK; the screen is not shown after it";

    // Both failed checks let the script go on, so their messages appear along with the one for
    // B_Nada. That name ends the script, and the last click is not reached.
    const Execucao bad = run(QStringLiteral(
        "erro=ORA-00001: "
        "x;confere=F_Erro=Erro;confere=SpeedButton1=disabled;clica=B_Nada;clica=SpeedButton1"));
    ASSERT_FALSE(bad.crashed) << bad.err.toStdString();
    EXPECT_EQ(bad.status, 1);
    // The found text 'Mensagem' is the same one the successful run above expects of F_Erro.
    EXPECT_TRUE(bad.err.contains(QStringLiteral("confere=F_Erro: esperado 'Erro', encontrado 'Mensagem'")))
        << bad.err.toStdString();
    EXPECT_TRUE(
        bad.err.contains(QStringLiteral("confere=SpeedButton1: esperado 'disabled', encontrado 'enabled'")));
    EXPECT_TRUE(bad.err.contains(QStringLiteral("'B_Nada' não está na janela ativa (F_Erro).")));
    EXPECT_EQ(pngs(shots),
              (QStringList{QStringLiteral("01-JanelaPrincipal.png"), QStringLiteral("02-F_Erro.png")}))
        << "the script stops at the missing name; the error form is closed";

    // The same clock setting brings up the same box, which accepted answer 1 above; 6 matches none
    // of its buttons, so the run fails with status 1.
    const Execucao wrong = run(QStringLiteral("relogio=11400;responde=6;extrato-modal"));
    EXPECT_EQ(wrong.status, 1);
    EXPECT_TRUE(wrong.err.contains(QStringLiteral("não tem o botão de resultado 6")))
        << wrong.err.toStdString();
}

} // namespace
