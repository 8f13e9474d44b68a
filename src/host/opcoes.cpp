// Command line of vorta-host.
#include "opcoes.h"

#include <QDir>
#include <QStandardPaths>
#include <stdexcept>

namespace vorta::host {

namespace {
[[noreturn]] void falha(const QString& texto) {
    throw std::runtime_error(texto.toStdString());
}
} // namespace

QString textoAjuda() {
    return QStringLiteral(
               "Uso: vorta-host [--db ARQUIVO] [--demo] [--language N] [--module BIBLIOTECA]\n"
               "                [--screenshot PASTA [--script PASSOS]]\n"
               "\n"
               "  --db ARQUIVO        banco de dados (padrão: %1, criado com os dados de\n"
               "                      demonstração no primeiro uso)\n"
               "  --demo              cria o arquivo e carrega os dados de demonstração\n"
               "  --language N        idioma do módulo: 1 português, 2 espanhol, 3 inglês\n"
               "  --module BIBLIOTECA caminho de libvortafin.so (padrão: $VORTA_MODULE, ao lado do host ou o "
               "da\n"
               "                      compilação)\n"
               "  --screenshot PASTA  grava imagens PNG da janela principal e de cada janela que o roteiro "
               "abre, e\n"
               "                      termina (use com QT_QPA_PLATFORM=offscreen)\n"
               "  --script PASSOS     roteiro das imagens, passos separados por ';': parametros, "
               "parametros-modal,\n"
               "                      extrato, extrato-modal, idioma=N, relogio=SEGUNDOS, erro=TEXTO,\n"
               "                      inconsistencias\n")
        .arg(bancoPadrao());
}

QString bancoPadrao() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("vorta/vorta.db"));
}

QStringList roteiroPadrao() {
    return {QStringLiteral("extrato"),
            QStringLiteral("parametros-modal"),
            QStringLiteral("relogio=11400"),
            QStringLiteral("extrato-modal"),
            QStringLiteral("relogio=0"),
            QStringLiteral("erro=ORA-00001: unique constraint (VORTA_FIN.PK_EXTRATO_BANCARIO) violated"),
            QStringLiteral("inconsistencias")};
}

Opcoes leOpcoes(const QStringList& a) {
    Opcoes o;
    bool temRoteiro = false;
    auto valor = [&](int& i) {
        if (i + 1 >= a.size()) falha(QStringLiteral("A opção %1 precisa de um valor.").arg(a[i]));
        return a[++i];
    };
    for (int i = 0; i < a.size(); ++i) {
        const QString& x = a[i];
        if (x == QLatin1String("--db")) {
            o.banco = valor(i);
        } else if (x == QLatin1String("--demo")) {
            o.demo = true;
        } else if (x == QLatin1String("--language")) {
            bool ok = false;
            const QString v = valor(i);
            o.idioma = v.toInt(&ok);
            if (!ok || o.idioma < 1 || o.idioma > 3)
                falha(QStringLiteral("Idioma inválido: '%1' (use 1, 2 ou 3).").arg(v));
        } else if (x == QLatin1String("--module")) {
            o.modulo = valor(i);
        } else if (x == QLatin1String("--screenshot")) {
            o.fotos = valor(i);
        } else if (x == QLatin1String("--script")) {
            temRoteiro = true;
            for (const QString& p : valor(i).split(QLatin1Char(';'), Qt::SkipEmptyParts))
                if (!p.trimmed().isEmpty()) o.roteiro << p.trimmed();
        } else if (x == QLatin1String("--help") || x == QLatin1String("-h")) {
            o.ajuda = true;
        } else {
            falha(QStringLiteral("Opção desconhecida: %1").arg(x));
        }
    }
    if (temRoteiro && o.fotos.isEmpty()) falha(QStringLiteral("--script só vale junto com --screenshot."));
    if (!o.fotos.isEmpty() && !temRoteiro) o.roteiro = roteiroPadrao();
    static const QStringList simples{QStringLiteral("parametros"), QStringLiteral("parametros-modal"),
                                     QStringLiteral("extrato"), QStringLiteral("extrato-modal"),
                                     QStringLiteral("inconsistencias")};
    for (const QString& p : o.roteiro) {
        const QString nome = p.section(QLatin1Char('='), 0, 0);
        if (simples.contains(p)) continue;
        if (nome == QLatin1String("idioma") || nome == QLatin1String("relogio")) {
            bool ok = false;
            p.section(QLatin1Char('='), 1).toLongLong(&ok);
            if (!ok) falha(QStringLiteral("Passo inválido no roteiro: '%1' (falta o número).").arg(p));
            continue;
        }
        if (nome == QLatin1String("erro") && p.contains(QLatin1Char('='))) continue;
        falha(QStringLiteral("Passo desconhecido no roteiro: '%1'.").arg(p));
    }
    return o;
}

} // namespace vorta::host
