// vorta-host: the ERP stand-in. Opens the installation's database, loads the finance module, hands it
// the connection and offers its screens; with --screenshot it follows a scripted path and writes
// pictures of the windows instead.
#include "banco.h"
#include "janela.h"
#include "modulohost.h"
#include "opcoes.h"
#include "roteiro.h"

#include "base/error.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QMessageBox>
#include <cstdio>
#include <memory>

using namespace vorta::host;
using vorta::exitCode;
using vorta::ExitStatus;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vorta-host"));
    QApplication::setApplicationDisplayName(QStringLiteral("Vorta ERP"));

    Opcoes o;
    try {
        o = leOpcoes(QApplication::arguments().mid(1));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vorta-host: %s\n\n%s", e.what(), textoAjuda().toLocal8Bit().constData());
        return exitCode(ExitStatus::Usage);
    }
    if (o.ajuda) {
        std::printf("%s", textoAjuda().toLocal8Bit().constData());
        return exitCode(ExitStatus::Ok);
    }
    if (o.fonte != 100) {
        // Every form takes the application's font unless it sets one of its own.
        QFont fonte = QApplication::font();
        fonte.setPointSizeF(fonte.pointSizeF() * o.fonte / 100.0);
        QApplication::setFont(fonte);
    }
    const bool interativo = o.fotos.isEmpty();
    const bool temTela = QGuiApplication::platformName() != QLatin1String("offscreen") &&
                         QGuiApplication::platformName() != QLatin1String("minimal");
    auto falha = [&](const QString& texto, ExitStatus status) {
        std::fprintf(stderr, "vorta-host: %s\n", texto.toLocal8Bit().constData());
        if (interativo && temTela) QMessageBox::critical(nullptr, QStringLiteral("Vorta ERP"), texto);
        return exitCode(status);
    };

    if (!interativo) {
        // A bad step or a folder that cannot hold the pictures stops the run before anything opens.
        for (const QString& passo : std::as_const(o.roteiro)) {
            const QString erro = Roteiro::validaPasso(passo);
            if (!erro.isEmpty()) return falha(erro, ExitStatus::Failure);
        }
        if (!QDir().mkpath(o.fotos))
            return falha(QStringLiteral("Não foi possível criar a pasta %1.").arg(o.fotos),
                         ExitStatus::Failure);
    }

    const QString banco = o.banco.isEmpty() ? bancoPadrao() : o.banco;
    std::unique_ptr<vorta::server::Connection> conexao;
    try {
        QString aviso;
        conexao = abreBanco(banco, o.demo || o.banco.isEmpty(), &aviso);
        if (!aviso.isEmpty())
            std::fprintf(stderr, "vorta-host: %s\n", semSenha(aviso, banco).toLocal8Bit().constData());
    } catch (const std::exception& e) {
        return falha(semSenha(QStringLiteral("Não foi possível abrir o banco de dados %1: %2")
                                  .arg(banco, vorta::describe(e)),
                              banco),
                     ExitStatus::NoDatabase);
    }

    std::unique_ptr<ModuloHost> modulo;
    try {
        modulo = std::make_unique<ModuloHost>(ModuloHost::localiza(o.modulo));
    } catch (const std::exception& e) {
        return falha(vorta::describe(e), ExitStatus::NoModule);
    }

    int resultado = 0;
    {
        JanelaPrincipal janela(*conexao, *modulo, o.idioma);
        janela.setSilencioso(!interativo);
        if (!janela.sincroniza()) {
            modulo.reset();
            const QString texto = QStringLiteral("O módulo financeiro não pôde ser iniciado.");
            return interativo ? falha(texto, ExitStatus::ModuleNotStarted)
                              : exitCode(ExitStatus::ModuleNotStarted);
        }
        janela.show();
        std::unique_ptr<Roteiro> roteiro;
        if (!interativo) {
            roteiro = std::make_unique<Roteiro>(janela, *conexao, o.fotos, o.roteiro);
            roteiro->inicia();
        }
        resultado = app.exec();
        // LibExit and unload while the application and its windows still exist.
        modulo.reset();
    }
    return resultado;
}
