// The host's main window.
#include "janela.h"

#include "banco.h"
#include "modulohost.h"

#include "framework/demobancos.h"
#include "framework/pesquisaglobal5.h"
#include "server/connection.h"
#include "widgets/guard.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>
#include <cstdio>

namespace vorta::host {

JanelaPrincipal::JanelaPrincipal(server::Connection& conexao, ModuloHost& modulo, int idioma, QWidget* parent)
    : QMainWindow(parent), conexao_(conexao), modulo_(modulo), idioma_(idioma) {
    setObjectName(QStringLiteral("JanelaPrincipal"));
    setWindowTitle(QStringLiteral("Vorta ERP"));
    resize(640, 420);

    QMenu* fin = menuBar()->addMenu(QStringLiteral("&Financeiro"));
    fin->addAction(QStringLiteral("&Parâmetros Financeiro"), this, [this] { abreParametros(false); });
    fin->addAction(QStringLiteral("Parâmetros Financeiro (&modal)"), this, [this] { abreParametros(true); });
    fin->addSeparator();
    fin->addAction(QStringLiteral("&Lançamento de Extrato Bancário"), this, [this] { abreExtrato(false); });
    fin->addAction(QStringLiteral("Lançamento de Extrato Bancário (m&odal)"), this,
                   [this] { abreExtrato(true); });
    fin->addSeparator();
    QAction* demo =
        fin->addAction(QStringLiteral("&Bancos (demonstração)"), this, [this] { abreDemoBancos(); });
    demo->setObjectName(QStringLiteral("DemoBancos1"));
    QAction* pesquisa = fin->addAction(QStringLiteral("Pes&quisa de bancos (demonstração)"), this,
                                       [this] { abreDemoPesquisa(); });
    pesquisa->setObjectName(QStringLiteral("DemoPesquisa1"));
    fin->addSeparator();
    fin->addAction(QStringLiteral("&Sair"), this, &QWidget::close);

    auto* central = new QWidget(this);
    auto* col = new QVBoxLayout(central);
    auto* titulo = new QLabel(QStringLiteral("Vorta ERP — Financeiro"), central);
    QFont f = titulo->font();
    f.setPointSize(f.pointSize() + 6);
    f.setBold(true);
    titulo->setFont(f);
    titulo->setStyleSheet(QStringLiteral("color: #000080"));
    col->addWidget(titulo);
    info_ = new QLabel(central);
    info_->setObjectName(QStringLiteral("L_Info"));
    info_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    col->addWidget(info_);

    auto* telas = new QGroupBox(QStringLiteral("Telas do módulo financeiro"), central);
    auto* grade = new QFormLayout(telas);
    auto botoes = [this, telas](const QString& nome, std::function<void(bool)> abre) {
        auto* linha = new QWidget(telas);
        auto* h = new QHBoxLayout(linha);
        h->setContentsMargins(0, 0, 0, 0);
        auto* janela = new QPushButton(QStringLiteral("Abrir"), linha);
        auto* modal = new QPushButton(QStringLiteral("Abrir modal"), linha);
        connect(janela, &QPushButton::clicked, this, [abre] { abre(false); });
        connect(modal, &QPushButton::clicked, this, [abre] { abre(true); });
        h->addWidget(janela);
        h->addWidget(modal);
        h->addStretch();
        static_cast<QFormLayout*>(telas->layout())->addRow(nome, linha);
    };
    botoes(QStringLiteral("Parâmetros Financeiro"), [this](bool m) { abreParametros(m); });
    botoes(QStringLiteral("Lançamento de Extrato Bancário"), [this](bool m) { abreExtrato(m); });
    idiomas_ = new QComboBox(telas);
    idiomas_->setObjectName(QStringLiteral("CB_Idioma"));
    idiomas_->addItems(
        {QStringLiteral("1 - Português"), QStringLiteral("2 - Español"), QStringLiteral("3 - English")});
    idiomas_->setCurrentIndex(idioma_ - 1);
    connect(idiomas_, &QComboBox::activated, this, [this](int i) { mudaIdioma(i + 1); });
    grade->addRow(QStringLiteral("Idioma do módulo"), idiomas_);
    col->addWidget(telas);

    auto* demos = new QGroupBox(QStringLiteral("Demonstração do framework (bancos)"), central);
    auto* linhaDemo = new QHBoxLayout(demos);
    auto* bancos = new QPushButton(QStringLiteral("Cadastro de bancos"), demos);
    bancos->setObjectName(QStringLiteral("B_DemoBancos"));
    auto* busca = new QPushButton(QStringLiteral("Pesquisa de bancos"), demos);
    busca->setObjectName(QStringLiteral("B_DemoPesquisa"));
    demoResultado_ = new QLabel(demos);
    demoResultado_->setObjectName(QStringLiteral("L_DemoResultado"));
    connect(bancos, &QPushButton::clicked, this, [this] { abreDemoBancos(); });
    connect(busca, &QPushButton::clicked, this, [this] { abreDemoPesquisa(); });
    linhaDemo->addWidget(bancos);
    linhaDemo->addWidget(busca);
    linhaDemo->addWidget(demoResultado_, 1);
    col->addWidget(demos);
    col->addStretch();
    setCentralWidget(central);
    statusBar()->showMessage(QStringLiteral("Módulo: %1").arg(modulo_.caminho()));
    atualizaInfo();
}

JanelaPrincipal::~JanelaPrincipal() {
    delete demoBancos_.data();
    delete demoPesquisa_.data();
}

void JanelaPrincipal::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    QCoreApplication::quit();
}

void JanelaPrincipal::atualizaInfo() {
    info_->setText(QStringLiteral("Banco de dados: %1\nUsuário: %2    Empresa: %3    Idioma: %4")
                       .arg(conexao_.path(), conexao_.session().user,
                            server::formatNumber(conexao_.session().company), QString::number(idioma_)));
}

void JanelaPrincipal::mostraErro(const QString& texto) {
    ++erros_;
    std::fprintf(stderr, "vorta-host: %s\n", texto.toLocal8Bit().constData());
    if (!silencioso_) QMessageBox::critical(this, QStringLiteral("Vorta ERP"), texto);
}

bool JanelaPrincipal::chama(const QString& programa, const std::function<void()>& f) {
    try {
        if (!programa.isEmpty()) conexao_.session().program = programa;
        f();
        return true;
    } catch (const std::exception& e) {
        mostraErro(QString::fromUtf8(e.what()));
    } catch (...) {
        mostraErro(QStringLiteral("Erro desconhecido no módulo financeiro."));
    }
    return false;
}

bool JanelaPrincipal::sincroniza() {
    return chama(QString(), [this] {
        escreveEntrega(conexao_, idioma_);
        modulo_.DBSync(&conexao_);
    });
}

bool JanelaPrincipal::abreParametros(bool modal) {
    return chama(QStringLiteral("F_PARAMETROFINANCEIRO"),
                 [this, modal] { modulo_.Ex_ParametroFinanceiro(modal); });
}

bool JanelaPrincipal::abreExtrato(bool modal) {
    return chama(QStringLiteral("F_EXTRATOBANCARIO"), [this, modal] { modulo_.Ex_F_ExtratoBancario(modal); });
}

bool JanelaPrincipal::abreDemoBancos() {
    // The demo's forms run on the module's connection (Data_Base) and report their errors to the
    // module's error form, as the module's own screens do.
    return chama(QStringLiteral("F_DEMOBANCO"), [this] {
        if (!demoBancos_) demoBancos_ = new framework::TF_DemoBanco();
        demoBancos_->show();
        demoBancos_->raise();
        demoBancos_->activateWindow();
    });
}

bool JanelaPrincipal::abreDemoPesquisa() {
    return chama(QStringLiteral("F_DEMOBANCO"), [this] {
        if (!demoPesquisa_) demoPesquisa_ = new framework::TF_PesquisaGlobal5();
        widgets::guarded(this, [this] {
            const auto v = demoPesquisa_->Open(framework::TF_DemoBanco::sqlPesquisa(), 1, 2, 3,
                                               framework::pgWordSearch, QStringLiteral("Nome"));
            demoResultado_->setText(v.isNull() ? QStringLiteral("Nenhum banco escolhido")
                                               : QStringLiteral("Banco escolhido: %1").arg(v.toString()));
        });
    });
}

bool JanelaPrincipal::mudaIdioma(int idioma) {
    idioma_ = idioma;
    idiomas_->setCurrentIndex(idioma - 1);
    atualizaInfo();
    return sincroniza();
}

} // namespace vorta::host
