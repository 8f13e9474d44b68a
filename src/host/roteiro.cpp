// The screenshot path of vorta-host.
#include "roteiro.h"

#include "janela.h"

#include "server/connection.h"
#include "server/error.h"
#include "widgets/guard.h"
#include "widgets/toolkit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <cstdio>

namespace vorta::host {

Roteiro::Roteiro(JanelaPrincipal& janela, server::Connection& conexao, const QString& pasta,
                 const QStringList& passos)
    : janela_(janela), conexao_(conexao), pasta_(pasta), passos_(passos) {
    vigia_.setInterval(50);
    connect(&vigia_, &QTimer::timeout, this, &Roteiro::vigia);
}

void Roteiro::inicia() {
    if (!QDir().mkpath(pasta_)) {
        std::fprintf(stderr, "vorta-host: não foi possível criar a pasta %s\n",
                     pasta_.toLocal8Bit().constData());
        ++falhas_;
        QCoreApplication::exit(1);
        return;
    }
    vigia_.start();
    QTimer::singleShot(100, this, &Roteiro::proximo);
}

void Roteiro::proximo() {
    vigia();
    if (indice_ >= passos_.size()) {
        vigia_.stop();
        for (const QString& a : std::as_const(arquivos_))
            std::printf("%s\n", a.toLocal8Bit().constData());
        std::fflush(stdout);
        QCoreApplication::exit(falhas_ + janela_.erros() > 0 ? 1 : 0);
        return;
    }
    executa(passos_[indice_++]);
    // Give windows that a step left open one round of the event loop before the next step.
    QTimer::singleShot(150, this, &Roteiro::proximo);
}

void Roteiro::executa(const QString& passo) {
    const QString nome = passo.section(QLatin1Char('='), 0, 0);
    const QString valor = passo.section(QLatin1Char('='), 1);
    if (passo == QLatin1String("parametros"))
        janela_.abreParametros(false);
    else if (passo == QLatin1String("parametros-modal"))
        janela_.abreParametros(true);
    else if (passo == QLatin1String("extrato"))
        janela_.abreExtrato(false);
    else if (passo == QLatin1String("extrato-modal"))
        janela_.abreExtrato(true);
    else if (nome == QLatin1String("idioma"))
        janela_.mudaIdioma(valor.toInt());
    else if (nome == QLatin1String("relogio"))
        conexao_.session().clockOffsetSeconds = valor.toLongLong();
    else if (nome == QLatin1String("erro"))
        lancaErro(valor);
    else if (passo == QLatin1String("inconsistencias")) {
        const QString sql = QStringLiteral(
            "insert into vorta_fis.inconsistencia_contabil_pendente (codigo_empresa, data, chave, especie, "
            "documento, descricao_erro) values (:e, trunc(sysdate), :c, :s, :d, :m)");
        try {
            conexao_.execute(sql,
                             {{QStringLiteral("e"), conexao_.session().company},
                              {QStringLiteral("c"), 1021},
                              {QStringLiteral("s"), QStringLiteral("EXT")},
                              {QStringLiteral("d"), QStringLiteral("DOC 000123")},
                              {QStringLiteral("m"), QStringLiteral("Conta contábil do histórico bancário não "
                                                                   "informada.")}});
            conexao_.execute(sql,
                             {{QStringLiteral("e"), conexao_.session().company},
                              {QStringLiteral("c"), 1022},
                              {QStringLiteral("s"), QStringLiteral("EXT")},
                              {QStringLiteral("d"), QStringLiteral("TED 4471")},
                              {QStringLiteral("m"), QStringLiteral("Lote contábil sem contrapartida.")}});
        } catch (const std::exception& e) {
            janela_.mostraErro(QString::fromUtf8(e.what()));
            return;
        }
        lancaErro(QStringLiteral("ORA-20001: CTB_ONLINE - contabilização on-line com inconsistências"));
    }
}

void Roteiro::lancaErro(const QString& texto) {
    // As if a handler of a module form had failed: the error goes to the module's exception handler.
    static const QRegularExpression ora(QStringLiteral("^ORA-(\\d{5}): (.*)$"),
                                        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = ora.match(texto);
    widgets::guarded(nullptr, [&] {
        if (m.hasMatch()) throw server::Error(m.captured(1).toInt(), m.captured(2));
        throw widgets::Error(texto);
    });
}

void Roteiro::vigia() {
    for (qsizetype i = vistos_.size() - 1; i >= 0; --i)
        if (!vistos_[i] || !vistos_[i]->isVisible()) vistos_.removeAt(i);
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || w->testAttribute(Qt::WA_DontShowOnScreen)) continue;
        const Qt::WindowType tipo = w->windowType();
        if (tipo != Qt::Window && tipo != Qt::Dialog) continue;
        if (vistos_.contains(w)) continue;
        vistos_.append(w);
        fotografa(w);
        if (w->isModal() || w == QApplication::activeModalWidget()) fecha(w);
    }
}

void Roteiro::fotografa(QWidget* w) {
    const QString nome =
        w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    const QString arquivo = QDir(pasta_).filePath(
        QStringLiteral("%1-%2.png").arg(arquivos_.size() + 1, 2, 10, QLatin1Char('0')).arg(nome));
    QImage imagem = w->grab().toImage();
    if (!w->windowFlags().testFlag(Qt::FramelessWindowHint)) {
        // Without a window manager there is no title bar: draw one, so that the caption shows.
        const int altura = 26;
        QImage comTitulo(imagem.width(), imagem.height() + altura, QImage::Format_ARGB32);
        comTitulo.fill(QColor(0x00, 0x00, 0x80));
        QPainter p(&comTitulo);
        p.drawImage(0, altura, imagem);
        p.setPen(Qt::white);
        QFont f = w->font();
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRect(8, 0, imagem.width() - 16, altura), Qt::AlignVCenter | Qt::AlignLeft,
                   w->windowTitle());
        p.end();
        imagem = comTitulo;
    }
    if (!imagem.save(arquivo)) {
        std::fprintf(stderr, "vorta-host: não foi possível gravar %s\n", arquivo.toLocal8Bit().constData());
        ++falhas_;
        return;
    }
    arquivos_ << arquivo;
}

void Roteiro::fecha(QWidget* w) {
    QPointer<QWidget> alvo(w);
    // After this round of the event loop, so that the window has finished opening.
    QTimer::singleShot(0, this, [alvo] {
        if (!alvo) return;
        if (auto* box = qobject_cast<QMessageBox*>(alvo.data())) {
            QAbstractButton* b = box->escapeButton();
            if (!b) b = box->defaultButton();
            if (b) {
                b->click();
                return;
            }
        }
        alvo->close();
    });
}

} // namespace vorta::host
