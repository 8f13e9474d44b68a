// Roteiro: the scripted path of --screenshot. Runs the steps one after the other from the event loop,
// writes a PNG of the main window and of every window that appears, closes the modal ones (message
// boxes with their default button, forms as a cancel) so that the path goes on, and quits at the end.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

class QWidget;

namespace vorta::server {
class Connection;
}

namespace vorta::host {

class JanelaPrincipal;

class Roteiro : public QObject {
    Q_OBJECT
public:
    Roteiro(JanelaPrincipal& janela, server::Connection& conexao, const QString& pasta,
            const QStringList& passos);
    void inicia();
    QStringList arquivos() const { return arquivos_; }
    int falhas() const { return falhas_; }

private:
    void proximo();
    void executa(const QString& passo);
    void vigia();
    void fotografa(QWidget* w);
    void fecha(QWidget* w);
    void lancaErro(const QString& texto);

    JanelaPrincipal& janela_;
    server::Connection& conexao_;
    QString pasta_;
    QStringList passos_;
    int indice_ = 0;
    QTimer vigia_;
    QList<QPointer<QWidget>> vistos_;
    QStringList arquivos_;
    int falhas_ = 0;
};

} // namespace vorta::host
