// The module's lifecycle: load sequence, DBSync, screen requests with the clock rule, LibExit and
// unload, and the module-wide instances.
#include "modulo.h"

#include "datamodule.h"
#include "erro.h"
#include "globals/globals.h"
#include "pesquisas.h"
#include "telas.h"

#include "base/error.h"
#include "framework/listagem.h"
#include "framework/printform5.h"
#include "reports/listagem5.h"
#include "server/connection.h"
#include "widgets/dialogs.h"
#include "widgets/toolkit.h"
#include "widgets/translation.h"

#include <QApplication>
#include <QThread>

namespace vorta::module {

QPointer<widgets::Application> Application;
QPointer<TF_PesquisaGlobal> F_PesquisaGlobal;
QPointer<TF_PesquisaGlobal2> F_PesquisaGlobal2;
QPointer<TF_PesquisaGlobal5> F_PesquisaGlobal5;
QPointer<TF_PesquisaGlobal5Report> F_PesquisaGlobal5Report;
QPointer<TF_Erro> F_Erro;
QPointer<TDataModule_Library> DataModule_Library;
QPointer<TelaParametroFinanceiro> F_ParametroFinanceiro;
QPointer<TelaExtratoBancario> F_ExtratoBancario;

namespace {

Estado estado_ = Estado::NaoCarregado;
// Every screen the exports created and that still exists (LibExit frees them before the data
// module, so that no screen goes on working on a freed connection).
QList<QPointer<widgets::Form>> telas_;

bool threadDaInterface() {
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    return app && QThread::currentThread() == app->thread();
}

template <class T> void libera(QPointer<T>& referencia) {
    T* p = referencia.data();
    referencia = nullptr;
    liberaForm(p);
}

// Runs when the library goes (static objects of this file are destroyed in reverse order, so the
// references above still exist then).
struct Descarga {
    ~Descarga() { descarrega(); }
} descarga;

// "Imprime" of the browse screens: the grid as a listing, in the preview.
void imprimeListagem(QWidget* form, const framework::GradeListada& grade, const QString& titulo) {
    reports::TF_Listagem5 listagem;
    if (grade.grid)
        listagem.CriaRelatorio(grade.grid);
    else if (grade.tabela)
        listagem.CriaRelatorio(grade.tabela);
    else if (grade.bandas)
        listagem.CriaRelatorio(grade.bandas);
    if (!listagem.relatorio.dados) return;
    listagem.QRLabel1().texto = titulo;
    framework::TF_Print_Form5::Preview(form, listagem.relatorio);
}

} // namespace

Estado estado() {
    return estado_;
}

void liberaForm(QObject* form) {
    if (!form) return;
    if (Application && Application->owns(form))
        Application->destroyOwned(form);
    else
        delete form;
}

void carrega() {
    if (estado_ == Estado::Carregado || estado_ == Estado::Conectado) return;
    if (!threadDaInterface())
        throw vorta::Error(ErrorKind::Module,
                           QStringLiteral("O módulo financeiro precisa ser chamado na thread da interface de "
                                          "uma aplicação Qt com janelas (QApplication) criada pelo host."));
    widgets::initializeToolkit();
    if (!Application) Application = new widgets::Application();
    // After a LibExit the next start replaces what the previous one left.
    libera(F_PesquisaGlobal5Report);
    F_PesquisaGlobal = criaForm<TF_PesquisaGlobal>();
    F_PesquisaGlobal2 = criaForm<TF_PesquisaGlobal2>();
    F_PesquisaGlobal5 = criaForm<TF_PesquisaGlobal5>();
    F_PesquisaGlobal5Report = criaForm<TF_PesquisaGlobal5Report>();
    F_Erro = criaForm<TF_Erro>();
    auto* dm = new TDataModule_Library();
    Application->adopt(dm);
    DataModule_Library = dm;
    widgets::setShortDateFormat(QStringLiteral("dd/MM/yyyy"));
    framework::setListagem(&imprimeListagem);
    estado_ = Estado::Carregado;
}

void DBSync(void* handle) {
    carrega();
    Application->window();
    QPointer<TF_Erro> erro = F_Erro;
    Application->setOnException([erro](QObject* sender, std::exception_ptr e) {
        // A second error while the error form is open still reaches the user.
        if (!erro || erro->modalRunning())
            widgets::Application::showException(e);
        else
            erro->Translate(sender, e);
    });
    dataset::Database& db = DataModule_Library->Database1;
    db.closeDatasets();
    db.close();
    auto* conexao = static_cast<server::Connection*>(handle);
    db.attach(conexao);
    const QString parametros = LeParametrosSessao();
    db.detach();
    db.setParamsText(parametros);
    db.attach(conexao);
    DataModule_Library->siLangDispatcher_Main->setActiveLanguage(
        widgets::LangDispatcher::languageFromText(db.paramValue(QStringLiteral("LANGUAGE"))));
    estado_ = Estado::Conectado;
}

bool relogioDivergente(const QDateTime& servidor, const QDateTime& localAntes, const QDateTime& localDepois) {
    // Wall-clock readings compared field by field: the server's date carries no zone.
    auto segundo = [](const QDateTime& d) {
        const QTime t = d.time();
        return QDateTime(d.date(), QTime(t.hour(), t.minute(), t.second()), Qt::UTC);
    };
    const qint64 limite = qint64(3) * 3600; // 0.125 day
    const QDateTime s = segundo(servidor);
    return segundo(localDepois).secsTo(s) > limite || s.secsTo(segundo(localAntes)) > limite;
}

void abreTela(Tela tela, bool modal) {
    if (estado_ == Estado::Finalizado)
        throw vorta::Error(ErrorKind::Module,
                           QStringLiteral("O módulo financeiro já foi finalizado (LibExit): chame DBSync "
                                          "antes de abrir uma tela."));
    if (estado_ != Estado::Conectado)
        throw vorta::Error(
            ErrorKind::Module,
            QStringLiteral(
                "O módulo financeiro ainda não recebeu a conexão do host (DBSync): a tela não foi aberta."));
    QPointer<widgets::Form> form;
    if (tela == Tela::ParametroFinanceiro) {
        auto* f = criaForm<TelaParametroFinanceiro>();
        F_ParametroFinanceiro = f;
        form = f;
    } else {
        auto* f = criaForm<TelaExtratoBancario>();
        F_ExtratoBancario = f;
        form = f;
    }
    telas_.removeAll(nullptr);
    telas_.append(form);

    const QDateTime antes = QDateTime::currentDateTime();
    const QDateTime servidor = DataHoraServidor();
    const QDateTime depois = QDateTime::currentDateTime();

    if (!modal) {
        form->show();
        form->raise();
        form->activateWindow();
        return;
    }
    if (relogioDivergente(servidor, antes, depois))
        widgets::MessageDlg(QStringLiteral("Data/hora do servidor é muito diferente do computador local."),
                            widgets::MsgType::Warning, widgets::mbOK);
    else
        form->showModal();
    liberaForm(form.data());
}

void LibExit() {
    if (estado_ != Estado::Carregado && estado_ != Estado::Conectado) return;
    if (Application) Application->clearOnException();
    for (const QPointer<widgets::Form>& t : std::as_const(telas_))
        liberaForm(t.data());
    telas_.clear();
    libera(F_PesquisaGlobal);
    libera(F_PesquisaGlobal2);
    libera(F_PesquisaGlobal5);
    libera(F_Erro);
    libera(DataModule_Library);
    // The hook lives in the shared framework library, which may outlive this module.
    framework::setListagem({});
    widgets::finalizeToolkit();
    estado_ = Estado::Finalizado;
}

void descarrega() {
    if (!threadDaInterface()) return;
    LibExit();
    libera(F_PesquisaGlobal5Report);
    delete Application.data();
    Application = nullptr;
}

} // namespace vorta::module
