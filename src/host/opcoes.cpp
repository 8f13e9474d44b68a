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
               "Uso: vorta-host [--db BANCO] [--demo] [--language N] [--font-size PCT] [--module "
               "BIBLIOTECA]\n"
               "                [--screenshot PASTA [--script PASSOS]]\n"
               "\n"
               "  --db BANCO          arquivo do banco de dados ou URL de um servidor PostgreSQL\n"
               "                      (postgresql://usuario:senha@maquina:porta/base); sem --db vale\n"
               "                      $VORTA_DB, e sem ela %1, criado com os dados de\n"
               "                      demonstração no primeiro uso\n"
               "  --demo              cria o banco (numa URL, põe o esquema na base vazia) e carrega os\n"
               "                      dados de demonstração\n"
               "  --language N        idioma do módulo: 1 português, 2 espanhol, 3 inglês\n"
               "  --font-size PCT     tamanho da fonte das janelas em porcentagem da fonte padrão\n"
               "                      (50 a 300; 125 mostra as janelas como numa tela a 125 %)\n"
               "  --module BIBLIOTECA caminho de libvortafin.so (padrão: $VORTA_MODULE, ao lado do host, na "
               "pasta de\n"
               "                      bibliotecas instalada ou o da compilação)\n"
               "  --screenshot PASTA  grava imagens PNG da janela principal e de cada janela que o roteiro "
               "abre, e\n"
               "                      termina (use com QT_QPA_PLATFORM=offscreen)\n"
               "  --script PASSOS     roteiro das imagens, passos separados por ';': parametros, "
               "parametros-modal,\n"
               "                      extrato, extrato-modal, idioma=N, relogio=SEGUNDOS, erro=TEXTO,\n"
               "                      inconsistencias, traducao, e os que conduzem as janelas: clica=NOME,\n"
               "                      digita=NOME=TEXTO, tecla=TECLA, escolhe=NOME=TEXTO, linha=GRADE=N,\n"
               "                      celula=GRADE=N=CAMPO=TEXTO, titulo=GRADE=CAMPO, responde=N,\n"
               "                      arquivo=CAMINHO, foto, confere=NOME=TEXTO (docs/module.md)\n")
        .arg(bancoPadrao());
}

QString bancoPadrao() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("vorta/vorta.db"));
}

QStringList roteiroPadrao() {
    // The statement browse with a demo account and its statements of December 2025.
    QStringList passos{QStringLiteral("extrato"),
                       QStringLiteral("digita=Edit_Conta=56789"),
                       QStringLiteral("digita=AdrockDateTimeEdit1=01/12/2025"),
                       QStringLiteral("digita=AdrockDateTimeEdit2=31/12/2025"),
                       QStringLiteral("linha=DBGrid1=2"),
                       QStringLiteral("foto")};
    // The parameters browse and each page of a record's detail.
    passos << QStringLiteral("parametros") << QStringLiteral("clica=B_Altera");
    for (const char* pagina : {"Liquidação Títulos", "Vencimentos", "Instruções", "Fluxo de Caixa"})
        passos << QStringLiteral("escolhe=PageControl1=") + QString::fromUtf8(pagina)
               << QStringLiteral("foto");
    passos << QStringLiteral("clica=B_Sair");
    // Both screens modal, the clock warning, the error form and the inconsistency view.
    passos << QStringLiteral("parametros-modal") << QStringLiteral("relogio=11400")
           << QStringLiteral("extrato-modal") << QStringLiteral("relogio=0")
           << QStringLiteral("erro=ORA-00001: unique constraint (VORTA_FIN.PK_EXTRATO_BANCARIO) violated")
           << QStringLiteral("inconsistencias");
    return passos;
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
        } else if (x == QLatin1String("--font-size")) {
            bool ok = false;
            const QString v = valor(i);
            o.fonte = v.toInt(&ok);
            if (!ok || o.fonte < 50 || o.fonte > 300)
                falha(QStringLiteral("Tamanho de fonte inválido: '%1' (use de 50 a 300).").arg(v));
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
    if (o.banco.isEmpty()) o.banco = qEnvironmentVariable("VORTA_DB");
    if (temRoteiro && o.fotos.isEmpty()) falha(QStringLiteral("--script só vale junto com --screenshot."));
    if (!o.fotos.isEmpty() && !temRoteiro) o.roteiro = roteiroPadrao();
    return o;
}

} // namespace vorta::host
