// The screenshot path of vorta-host.
#include "roteiro.h"

#include "janela.h"

#include "server/connection.h"
#include "server/error.h"
#include "widgets/guard.h"
#include "widgets/scriptdriver.h"
#include "widgets/toolkit.h"
#include "widgets/translation.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <cstdio>

namespace vorta::host {

namespace {

const QStringList& passosSimples() {
    static const QStringList l{QStringLiteral("parametros"),      QStringLiteral("parametros-modal"),
                               QStringLiteral("extrato"),         QStringLiteral("extrato-modal"),
                               QStringLiteral("inconsistencias"), QStringLiteral("traducao")};
    return l;
}

} // namespace

Roteiro::Roteiro(JanelaPrincipal& janela, server::Connection& conexao, const QString& pasta,
                 const QStringList& passos)
    : janela_(janela), conexao_(conexao), pasta_(pasta), passos_(passos),
      driver_(new widgets::ScriptDriver(this)) {
    driver_->setPicture([this](QWidget* w) { fotografa(w); });
    driver_->setExtraSteps([this](const QString& passo) { return executa(passo); });
    connect(driver_, &widgets::ScriptDriver::finished, this, &Roteiro::termina);
}

Roteiro::~Roteiro() = default;

QString Roteiro::validaPasso(const QString& passo) {
    const QString nome = passo.section(QLatin1Char('='), 0, 0);
    if (passosSimples().contains(passo)) return QString();
    if (nome == QLatin1String("idioma") || nome == QLatin1String("relogio")) {
        bool ok = false;
        passo.section(QLatin1Char('='), 1).toLongLong(&ok);
        return ok ? QString()
                  : QStringLiteral("Passo inválido no roteiro: '%1' (falta o número).").arg(passo);
    }
    if (nome == QLatin1String("erro") && passo.contains(QLatin1Char('='))) return QString();
    return widgets::ScriptDriver::checkStep(passo);
}

void Roteiro::inicia() {
    driver_->start(passos_);
}

void Roteiro::termina(int falhasDoRoteiro) {
    for (const QString& a : std::as_const(arquivos_))
        std::printf("%s\n", a.toLocal8Bit().constData());
    std::fflush(stdout);
    QCoreApplication::exit(falhasDoRoteiro + falhas_ + janela_.erros() > 0 ? 1 : 0);
}

bool Roteiro::executa(const QString& passo) {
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
    else if (passo == QLatin1String("traducao"))
        confereTraducao_ = true;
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
            return true;
        }
        lancaErro(QStringLiteral("ORA-20001: CTB_ONLINE - contabilização on-line com inconsistências"));
    } else {
        return false;
    }
    return true;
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

void Roteiro::fotografa(QWidget* w) {
    const QString nome =
        w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    const QString arquivo = QDir(pasta_).filePath(
        QStringLiteral("%1-%2.png").arg(arquivos_.size() + 1, 2, 10, QLatin1Char('0')).arg(nome));
    // Texts a handler changed just now are translated once this round of events is over; the
    // picture shows the window as the user sees it then.
    widgets::retranslateWindowOf(w);
    QImage imagem = w->grab().toImage();
    if (confereTraducao_ && w != &janela_) {
        // Every picture of the module from here on shows no Portuguese text left but data (the host's
        // own window is not the module's).
        const int idioma = widgets::currentLanguage();
        for (const QString& t : widgets::untranslatedTexts(w, idioma)) {
            std::fprintf(stderr, "vorta-host: %s sem tradução (idioma %d): %s\n",
                         nome.toLocal8Bit().constData(), idioma,
                         QString(t).replace(QLatin1Char('\n'), QStringLiteral("\\n")).toUtf8().constData());
            ++falhas_;
        }
    }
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

} // namespace vorta::host
