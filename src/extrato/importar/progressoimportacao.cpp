// Progress window and the reports that drive it (see progressoimportacao.h).
#include "extrato/importar/progressoimportacao.h"

#include "dataset/database.h"
#include "server/connection.h"
#include "widgets/translation.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <sqlite3.h>

namespace vorta::extrato {

namespace {
int atraso = 400;
int intervalo = 100;
AcompanhaProgresso* atual = nullptr;
} // namespace

void AcompanhaProgresso::terminaAtual() {
    if (atual) atual->termina();
}

std::function<void(TF_ProgressoImportacao&, EtapaImportacao)> AcompanhaProgresso::observador;

void AcompanhaProgresso::setAtraso(int ms) {
    atraso = ms;
}

void AcompanhaProgresso::setIntervalo(int ms) {
    intervalo = ms;
}

TF_ProgressoImportacao::TF_ProgressoImportacao(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("F_ProgressoImportacao"));
    setWindowTitle(QStringLiteral("Importação de Extrato"));
    setAttribute(Qt::WA_ShowWithoutActivating, false);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(16, 14, 16, 12);
    col->setSpacing(10);
    Lbl_Etapa = new QLabel(this);
    Lbl_Etapa->setObjectName(QStringLiteral("Lbl_Etapa"));
    Lbl_Etapa->setMinimumWidth(360);
    col->addWidget(Lbl_Etapa);
    PB_Progresso = new QProgressBar(this);
    PB_Progresso->setObjectName(QStringLiteral("PB_Progresso"));
    PB_Progresso->setTextVisible(true);
    col->addWidget(PB_Progresso);
    auto* linha = new QHBoxLayout;
    linha->addStretch(1);
    B_Cancela = new QPushButton(QStringLiteral("&Cancela"), this);
    B_Cancela->setObjectName(QStringLiteral("B_Cancela"));
    B_Cancela->setToolTip(QStringLiteral("Interromper e desfazer a importação"));
    linha->addWidget(B_Cancela);
    col->addLayout(linha);
    connect(B_Cancela, &QPushButton::clicked, this, [this] {
        cancelado_ = true;
        B_Cancela->setEnabled(false);
        Lbl_Etapa->setText(QStringLiteral("Cancelando..."));
    });
    new widgets::LangTable(this, QStringLiteral("siLang_F_ProgressoImportacao"));
}

QString TF_ProgressoImportacao::textoEtapa(EtapaImportacao etapa) {
    switch (etapa) {
    case EtapaImportacao::Leitura:
        return QStringLiteral("Lendo o arquivo");
    case EtapaImportacao::Preparacao:
        return QStringLiteral("Preparando os lançamentos");
    case EtapaImportacao::Verificacao:
        return QStringLiteral("Verificando os lançamentos");
    case EtapaImportacao::Gravacao:
        return QStringLiteral("Gravando o extrato");
    case EtapaImportacao::Espera:
        return QStringLiteral("Aguardando outro usuário");
    }
    return QString();
}

void TF_ProgressoImportacao::mostra(EtapaImportacao etapa, qint64 feito, qint64 total) {
    if (cancelado_) return;
    if (etapa == EtapaImportacao::Espera) {
        // Another session is writing; this one goes on as soon as it ends, or stops at Cancel.
        PB_Progresso->setRange(0, 0);
        Lbl_Etapa->setText(textoEtapa(etapa) + QStringLiteral(" ..."));
        return;
    }
    QString texto = textoEtapa(etapa) + QStringLiteral("...");
    if (total > 0) {
        const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
        texto += QStringLiteral("  %1 de %2").arg(brasil.toString(feito), brasil.toString(total));
        // The bar counts in thousandths, so that totals beyond an int fit.
        PB_Progresso->setRange(0, 1000);
        PB_Progresso->setValue(int(feito * 1000 / total));
    } else {
        PB_Progresso->setRange(0, 0);
    }
    Lbl_Etapa->setText(widgets::translateText(texto));
}

void TF_ProgressoImportacao::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        B_Cancela->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TF_ProgressoImportacao::closeEvent(QCloseEvent* event) {
    // Closing the window is asking to cancel; it goes when the work has stopped.
    event->ignore();
    if (!cancelado_) B_Cancela->click();
}

// Holds back input meant for every window but the progress window while the work runs, so that
// nothing starts a second piece of work on the connection in the middle of the first.
class AcompanhaProgresso::Bloqueio : public QObject {
public:
    explicit Bloqueio(const QPointer<TF_ProgressoImportacao>& janela) : janela_(janela) {
        qApp->installEventFilter(this);
    }
    ~Bloqueio() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override {
        switch (evento->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::Wheel:
        case QEvent::Close:
            break;
        default:
            return false;
        }
        // Menu shortcuts reach their actions, which are no widgets: held back as well.
        auto* w = qobject_cast<QWidget*>(alvo);
        if (w && janela_ && (w == janela_ || janela_->isAncestorOf(w))) return false;
        if (!w && evento->type() != QEvent::Shortcut && evento->type() != QEvent::ShortcutOverride)
            return false;
        evento->ignore();
        return true;
    }

private:
    const QPointer<TF_ProgressoImportacao>& janela_;
};

AcompanhaProgresso::AcompanhaProgresso(QWidget* dono, SessaoImportacao& sessao)
    : dono_(dono), sessao_(sessao), anterior_(sessao.progresso), anteriorAtual_(atual) {
    atual = this;
    inicio_.start();
    ultimaVolta_.start();
    sessao_.progresso = [this](EtapaImportacao e, qint64 feito, qint64 total) { informa(e, feito, total); };
    // Inside a long statement the window repaints through SQLite's progress callback; a server
    // session has no such hook and repaints between statements.
    if (server::Connection* c = sessao_.database().handle()) {
        banco_ = c->handle();
        if (banco_) sqlite3_progress_handler(banco_, 20000, &AcompanhaProgresso::noMeioDoComando, this);
    }
}

AcompanhaProgresso::~AcompanhaProgresso() {
    termina();
    atual = anteriorAtual_;
    sessao_.progresso = anterior_;
    delete janela_.data();
}

void AcompanhaProgresso::termina() {
    if (terminado_) return;
    terminado_ = true;
    if (banco_) sqlite3_progress_handler(banco_, 0, nullptr, nullptr);
    banco_ = nullptr;
    bloqueio_.reset();
    if (janela_) janela_->hide();
}

void AcompanhaProgresso::informa(EtapaImportacao etapa, qint64 feito, qint64 total) {
    if (terminado_) return;
    if (janela_ && janela_->cancelado()) throw ImportacaoCancelada();
    const bool novaEtapa = !temEtapa_ || etapa != etapa_;
    if (!novaEtapa && ultimaVolta_.elapsed() < intervalo) return;
    temEtapa_ = true;
    etapa_ = etapa;
    feito_ = feito;
    total_ = total;
    volta(novaEtapa);
    if (janela_ && janela_->cancelado()) throw ImportacaoCancelada();
}

void AcompanhaProgresso::volta(bool novaEtapa) {
    if (!janela_ && inicio_.elapsed() >= atraso) {
        janela_ = new TF_ProgressoImportacao(dono_ ? dono_->window() : nullptr);
        janela_->adjustSize();
        if (dono_) {
            const QRect r = dono_->window()->frameGeometry();
            janela_->move(r.center() - QPoint(janela_->width() / 2, janela_->height() / 2));
        }
        janela_->show();
        janela_->raise();
        novaEtapa = temEtapa_;
    }
    if (!bloqueio_) bloqueio_ = std::make_unique<Bloqueio>(janela_);
    if (janela_ && temEtapa_) {
        janela_->mostra(etapa_, feito_, total_);
        if (novaEtapa && observador) observador(*janela_, etapa_);
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ultimaVolta_.restart();
}

// Called by the database engine every few thousand instructions of a statement: one statement
// over a hundred thousand staged movements takes seconds, and the window must not freeze
// meanwhile. Only painting and the progress window's own input are handled here (nothing touches
// the connection); a cancel asked now stops the work at its next movement.
int AcompanhaProgresso::noMeioDoComando(void* eu) {
    auto* a = static_cast<AcompanhaProgresso*>(eu);
    if (!a->terminado_ && a->ultimaVolta_.elapsed() >= intervalo) a->volta(false);
    return 0;
}

} // namespace vorta::extrato
