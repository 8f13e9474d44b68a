// vorta-host: the ERP stand-in. Opens the installation's database, loads the finance module, hands it
// the connection and offers its screens; with --screenshot it follows a scripted path and writes
// pictures of the windows instead.
#include "banco.h"
#include "janela.h"
#include "modulohost.h"
#include "opcoes.h"
#include "roteiro.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <cstdio>
#include <memory>

using namespace vorta::host;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vorta-host"));
    QApplication::setApplicationDisplayName(QStringLiteral("Vorta ERP"));

    Opcoes o;
    try {
        o = leOpcoes(QApplication::arguments().mid(1));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vorta-host: %s\n\n%s", e.what(), textoAjuda().toLocal8Bit().constData());
        return 2;
    }
    if (o.ajuda) {
        std::printf("%s", textoAjuda().toLocal8Bit().constData());
        return 0;
    }
    const bool interativo = o.fotos.isEmpty();
    const bool temTela = QGuiApplication::platformName() != QLatin1String("offscreen") &&
                         QGuiApplication::platformName() != QLatin1String("minimal");
    auto falha = [&](const QString& texto, int codigo) {
        std::fprintf(stderr, "vorta-host: %s\n", texto.toLocal8Bit().constData());
        if (interativo && temTela) QMessageBox::critical(nullptr, QStringLiteral("Vorta ERP"), texto);
        return codigo;
    };

    if (!interativo) {
        // A bad step or a folder that cannot hold the pictures stops the run before anything opens.
        for (const QString& passo : std::as_const(o.roteiro)) {
            const QString erro = Roteiro::validaPasso(passo);
            if (!erro.isEmpty()) return falha(erro, 1);
        }
        if (!QDir().mkpath(o.fotos))
            return falha(QStringLiteral("Não foi possível criar a pasta %1.").arg(o.fotos), 1);
    }

    const QString banco = o.banco.isEmpty() ? bancoPadrao() : o.banco;
    std::unique_ptr<vorta::server::Connection> conexao;
    try {
        QString aviso;
        conexao = abreBanco(banco, o.demo || o.banco.isEmpty(), &aviso);
        if (!aviso.isEmpty()) std::fprintf(stderr, "vorta-host: %s\n", aviso.toLocal8Bit().constData());
    } catch (const std::exception& e) {
        return falha(QStringLiteral("Não foi possível abrir o banco de dados %1: %2")
                         .arg(banco, QString::fromUtf8(e.what())),
                     3);
    }

    std::unique_ptr<ModuloHost> modulo;
    try {
        modulo = std::make_unique<ModuloHost>(ModuloHost::localiza(o.modulo));
    } catch (const std::exception& e) {
        return falha(QString::fromUtf8(e.what()), 4);
    }

    int resultado = 0;
    {
        JanelaPrincipal janela(*conexao, *modulo, o.idioma);
        janela.setSilencioso(!interativo);
        if (!janela.sincroniza()) {
            modulo.reset();
            return interativo ? falha(QStringLiteral("O módulo financeiro não pôde ser iniciado."), 5) : 5;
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
