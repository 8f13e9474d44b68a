// Progress and cancel of long import work. While an AcompanhaProgresso lives, the session's
// progress reports (reading, staging, checking, writing) show in a small window over the form,
// which appears once the work lasts; the screens keep repainting between movements while input to
// every other window is held back, and the window's Cancel stops the work at the next movement
// (the work then throws ImportacaoCancelada and its caller rolls back). Long single statements
// let the window repaint too, through the database engine's progress callback.
// Exports TF_ProgressoImportacao and AcompanhaProgresso.
#pragma once

#include "extrato/importacao/sessaoimportacao.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;
struct sqlite3;

namespace vorta::extrato {

// Not a dialog of its own (a tool window over the form): the work runs in the caller's handler,
// and script drivers, which follow dialogs, leave it alone.
class TF_ProgressoImportacao : public QWidget {
    Q_OBJECT
public:
    explicit TF_ProgressoImportacao(QWidget* parent = nullptr);

    QLabel* Lbl_Etapa;
    QProgressBar* PB_Progresso;
    QPushButton* B_Cancela;

    void mostra(EtapaImportacao etapa, qint64 feito, qint64 total);
    bool cancelado() const { return cancelado_; }
    static QString textoEtapa(EtapaImportacao etapa);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool cancelado_ = false;
};

class AcompanhaProgresso {
public:
    AcompanhaProgresso(QWidget* dono, SessaoImportacao& sessao);
    ~AcompanhaProgresso();
    AcompanhaProgresso(const AcompanhaProgresso&) = delete;
    AcompanhaProgresso& operator=(const AcompanhaProgresso&) = delete;

    // Hides the window and gives the input back (before a modal form opens in the middle of the
    // work); reports after it are ignored.
    void termina();
    TF_ProgressoImportacao* janela() const { return janela_; }

    // Ends the progress that is running, if any: a message box is about to need the input.
    static void terminaAtual();

    // Pause before the window appears (400 ms; tests use 0) and between two rounds of the event
    // loop during the work (100 ms).
    static void setAtraso(int ms);
    static void setIntervalo(int ms);
    // Called when the window starts showing a stage; tests press Cancel from it.
    static std::function<void(TF_ProgressoImportacao& janela, EtapaImportacao etapa)> observador;

private:
    class Bloqueio;
    void informa(EtapaImportacao etapa, qint64 feito, qint64 total);
    // One round of the event loop, with the window shown once the work has lasted.
    void volta(bool novaEtapa);
    static int noMeioDoComando(void* eu);

    QPointer<QWidget> dono_;
    SessaoImportacao& sessao_;
    std::function<void(EtapaImportacao, qint64, qint64)> anterior_;
    QPointer<TF_ProgressoImportacao> janela_;
    std::unique_ptr<Bloqueio> bloqueio_;
    QElapsedTimer inicio_;
    QElapsedTimer ultimaVolta_;
    bool temEtapa_ = false;
    EtapaImportacao etapa_ = EtapaImportacao::Leitura;
    qint64 feito_ = 0;
    qint64 total_ = 0;
    sqlite3* banco_ = nullptr;
    bool terminado_ = false;
    AcompanhaProgresso* anteriorAtual_ = nullptr;
};

} // namespace vorta::extrato
