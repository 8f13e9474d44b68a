// Roteiro: the scripted path of --screenshot. The widget layer's script driver runs the steps (its
// own, which drive the windows, and the host's, which open the screens and stage situations), writes
// a PNG of the main window and of every window that appears, and quits at the end with the status of
// the run.
#pragma once

#include <QObject>
#include <QStringList>

class QWidget;

namespace vorta::server {
class Connection;
}

namespace vorta::widgets {
class ScriptDriver;
}

namespace vorta::host {

class JanelaPrincipal;

class Roteiro : public QObject {
    Q_OBJECT
public:
    Roteiro(JanelaPrincipal& janela, server::Connection& conexao, const QString& pasta,
            const QStringList& passos);
    ~Roteiro() override;
    // Runs the steps from the event loop; the application quits when they are done (1 when a step
    // could not run, a check failed, a picture could not be written or the module reported an error).
    void inicia();
    QStringList arquivos() const { return arquivos_; }
    int falhas() const { return falhas_; }

    // Syntax of one step (the host's or the driver's): empty when fine, else the error.
    static QString validaPasso(const QString& passo);

private:
    bool executa(const QString& passo);
    void fotografa(QWidget* w);
    void lancaErro(const QString& texto);
    void termina(int falhasDoRoteiro);

    JanelaPrincipal& janela_;
    server::Connection& conexao_;
    QString pasta_;
    QStringList passos_;
    widgets::ScriptDriver* driver_;
    QStringList arquivos_;
    int falhas_ = 0;
    bool confereTraducao_ = false;
};

} // namespace vorta::host
