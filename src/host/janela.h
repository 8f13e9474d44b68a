// The host's main window: the database and user it runs on, the two finance screens (modal and in a
// window of their own), the module's language and the form framework's demonstration. Every call into the
// module goes through here, with the current program set and the hand-over rows written before each DBSync.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <functional>

class QComboBox;
class QLabel;

namespace vorta::server {
class Connection;
}

namespace vorta::framework {
class TF_DemoBanco;
class TF_PesquisaGlobal5;
} // namespace vorta::framework

namespace vorta::host {

class ModuloHost;

class JanelaPrincipal : public QMainWindow {
    Q_OBJECT
public:
    JanelaPrincipal(server::Connection& conexao, ModuloHost& modulo, int idioma, QWidget* parent = nullptr);
    ~JanelaPrincipal() override;

    // When silent (screenshots), errors go only to stderr; otherwise also to a message box.
    void setSilencioso(bool s) { silencioso_ = s; }
    int erros() const { return erros_; }

    // Writes the hand-over rows and calls DBSync. False (error shown) on failure.
    bool sincroniza();
    bool abreParametros(bool modal);
    bool abreExtrato(bool modal);
    bool mudaIdioma(int idioma);
    // The framework's demonstration over the demo banks: the browse screen (in a window of its own)
    // and the search dialog, whose picked bank the main window shows in L_DemoResultado.
    bool abreDemoBancos();
    bool abreDemoPesquisa();
    void mostraErro(const QString& texto);

protected:
    // Closing the host's window ends the host, also with module windows still open.
    void closeEvent(QCloseEvent* event) override;

private:
    bool chama(const QString& programa, const std::function<void()>& f);
    void atualizaInfo();

    server::Connection& conexao_;
    ModuloHost& modulo_;
    int idioma_;
    bool silencioso_ = false;
    int erros_ = 0;
    QLabel* info_;
    QComboBox* idiomas_;
    QLabel* demoResultado_;
    QPointer<framework::TF_DemoBanco> demoBancos_;
    QPointer<framework::TF_PesquisaGlobal5> demoPesquisa_;
};

} // namespace vorta::host
