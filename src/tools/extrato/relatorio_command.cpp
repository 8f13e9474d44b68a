// The relatorio subcommand of vorta-extrato (see relatorio_command.h): opens the statement list of
// the account and period as the statement browse does, and lays out its listing (with the chart of
// the account's daily balance as its first page for --tipo saldo), or the conference report of the
// statement the list would stand on, into a PDF file, and writes the same rows as a CSV or XLSX
// table, as the screens export them.
#include "tools/extrato/relatorio_command.h"

#include "base/error.h"
#include "dataset/database.h"
#include "dataset/field.h"
#include "dataset/query.h"
#include "exportacao/exportacao.h"
#include "extrato/importacao/escolhaconta.h"
#include "extrato/relatorio/relatorioextrato.h"
#include "extrato/relatorio/sqlrelatorio.h"
#include "globals/globals.h"
#include "reports/documento.h"
#include "server/connection.h"
#include "tools/banco.h"
#include "tools/extrato/command_support.h"
#include "tools/json.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <optional>

#include <sys/stat.h>

namespace vorta::extrato::tool {

using vorta::Error;
using vorta::ErrorKind;
using vorta::exitCode;
using vorta::ExitStatus;

const char* const usageRelatorio =
    "vorta-extrato relatorio --db BANCO --account NUMERO [--company N] --from dd/mm/aaaa --to dd/mm/aaaa\n"
    "                        --tipo listagem|conferencia|saldo [--id ID] [--pdf ARQUIVO.pdf]\n"
    "                        [--csv ARQUIVO.csv] [--xlsx ARQUIVO.xlsx]\n";

namespace {

struct Opcoes {
    QString banco;
    QString conta;
    std::optional<qint64> empresa;
    QDate de;
    QDate ate;
    bool conferencia = false;
    bool saldo = false; // the listing after the chart of the daily balance
    std::optional<qint64> id;
    QString pdf;
    QString csv;
    QString xlsx;
};

std::optional<QString> interpreta(const QStringList& args, Opcoes& o) {
    QString de;
    QString ate;
    QString tipo;
    static const QStringList comValor = {"--db",   "--account", "--company", "--from", "--to",
                                         "--tipo", "--id",      "--pdf",     "--csv",  "--xlsx"};
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (!comValor.contains(a)) return QStringLiteral("argumento desconhecido %1").arg(a);
        if (i + 1 >= args.size()) return QStringLiteral("falta o valor de %1").arg(a);
        const QString v = args[++i];
        if (a == QLatin1String("--db")) {
            o.banco = v;
        } else if (a == QLatin1String("--account")) {
            o.conta = v.trimmed();
        } else if (a == QLatin1String("--company") || a == QLatin1String("--id")) {
            bool ok = false;
            const qint64 n = v.toLongLong(&ok);
            if (!ok || n <= 0)
                return a == QLatin1String("--id")
                           ? QStringLiteral("--id espera o número do extrato, não \"%1\"").arg(v)
                           : QStringLiteral("--company espera o código de uma empresa, não \"%1\"").arg(v);
            (a == QLatin1String("--id") ? o.id : o.empresa) = n;
        } else if (a == QLatin1String("--from")) {
            de = v;
        } else if (a == QLatin1String("--to")) {
            ate = v;
        } else if (a == QLatin1String("--tipo")) {
            tipo = v;
        } else if (a == QLatin1String("--csv")) {
            o.csv = v;
        } else if (a == QLatin1String("--xlsx")) {
            o.xlsx = v;
        } else {
            o.pdf = v;
        }
    }
    o.banco = tools::bancoInformado(o.banco);
    if (o.banco.isEmpty()) return QStringLiteral("informe --db (ou defina VORTA_DB)");
    if (o.conta.isEmpty()) return QStringLiteral("informe --account");
    for (const QChar c : o.conta)
        if (!c.isDigit())
            return QStringLiteral("--account espera o número da conta (só dígitos), não \"%1\"").arg(o.conta);
    if (de.isEmpty()) return QStringLiteral("informe --from");
    if (ate.isEmpty()) return QStringLiteral("informe --to");
    o.de = QDate::fromString(de, QStringLiteral("dd/MM/yyyy"));
    o.ate = QDate::fromString(ate, QStringLiteral("dd/MM/yyyy"));
    if (!o.de.isValid()) return QStringLiteral("--from espera uma data dd/mm/aaaa, não \"%1\"").arg(de);
    if (!o.ate.isValid()) return QStringLiteral("--to espera uma data dd/mm/aaaa, não \"%1\"").arg(ate);
    if (tipo.isEmpty()) return QStringLiteral("informe --tipo");
    if (tipo != QLatin1String("listagem") && tipo != QLatin1String("conferencia") &&
        tipo != QLatin1String("saldo"))
        return QStringLiteral("--tipo espera listagem, conferencia ou saldo, não \"%1\"").arg(tipo);
    o.conferencia = tipo == QLatin1String("conferencia");
    o.saldo = tipo == QLatin1String("saldo");
    if (o.id && !o.conferencia) return QStringLiteral("--id vale só com --tipo conferencia");
    if (o.pdf.isEmpty() && o.csv.isEmpty() && o.xlsx.isEmpty())
        return QStringLiteral("informe --pdf, --csv ou --xlsx");
    const QStringList saidas = {o.pdf, o.csv, o.xlsx};
    for (qsizetype i = 0; i < saidas.size(); ++i)
        for (qsizetype j = i + 1; j < saidas.size(); ++j)
            if (!saidas[i].isEmpty() &&
                QFileInfo(saidas[i]).absoluteFilePath() == QFileInfo(saidas[j]).absoluteFilePath())
                return QStringLiteral("o mesmo arquivo em duas saídas: %1").arg(saidas[i]);
    return std::nullopt;
}

// Fonts and pictures need a GUI application, and the chart a widgets one; a tool has no display, so
// the offscreen platform stands in when the caller chose none.
std::unique_ptr<QApplication> aplicacao() {
    if (QCoreApplication::instance()) return nullptr;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's remark about a missing runtime folder means nothing to a tool that opens no window.
    qInstallMessageHandler([](QtMsgType t, const QMessageLogContext&, const QString& m) {
        if (t == QtDebugMsg || m.startsWith(QLatin1String("QStandardPaths:"))) return;
        std::fprintf(stderr, "%s\n", m.toLocal8Bit().constData());
    });
    static int argc = 1;
    static char nome[] = "vorta-extrato";
    static char* argv[] = {nome, nullptr};
    return std::make_unique<QApplication>(argc, argv);
}

// The account of the company with that number, as the browse's account edit finds it; the browse's
// list reads only an active one.
double contaDaEmpresa(dataset::Database& db, const QString& numero, qint64 empresa) {
    dataset::Query q(QStringLiteral("Q_ContaNumero"), &db);
    q.sql() << QStringLiteral("SELECT C.SEQUENCIAL_CONTA_CORRENTE, C.ATIVA FROM VORTA_FIN.CONTA_CORRENTE C "
                              "WHERE C.NUMERO_CONTA = :CONTA AND C.CODIGO_EMPRESA = :CODIGO_EMPRESA");
    q.paramByName(QStringLiteral("CONTA")).setAsString(numero);
    q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(double(empresa));
    q.open();
    if (q.isEmpty())
        throw Error(
            ErrorKind::Refusal,
            QStringLiteral("Conta %1 não encontrada ou não pertence à empresa %2! Por favor, verifique!")
                .arg(numero)
                .arg(empresa));
    if (q.recordCount() > 1)
        throw Error(
            ErrorKind::Refusal,
            QStringLiteral("O número %1 é de mais de uma conta da empresa %2.").arg(numero).arg(empresa));
    if (q.fieldByName(QStringLiteral("ATIVA")).asString() != QLatin1String("S"))
        throw Error(ErrorKind::Refusal, QStringLiteral("A conta %1 está inativa.").arg(numero));
    return q.fieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).asFloat();
}

QString razaoSocial(dataset::Database& db, qint64 empresa) {
    dataset::Query q(QStringLiteral("Q_Empresa"), &db);
    q.sql().setLines(textoEmpresas());
    q.open();
    if (q.locate(QStringLiteral("CODIGO_EMPRESA"), dataset::Value(double(empresa))))
        return q.fieldByName(QStringLiteral("RAZAO_SOCIAL")).asString();
    return QString();
}

// The files of an embedded database: the file itself, its write-ahead log, its shared-memory
// index and a rollback journal.
const char* const kArquivosDoBanco[] = {"", "-wal", "-shm", "-journal"};

bool mesmoArquivo(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Where an output (kind: "PDF", "CSV", "XLSX") may be written: a new file, or a regular file that is
// not one of the database's (by name, through symbolic links, or by inode, through hard links).
// Returns the path to write, symbolic links resolved, or throws the refusal.
QString destinoSeguro(const QString& pdf, const QString& banco, const QString& tipo) {
    const auto recusa = [&](const QString& porque) {
        return Error(ErrorKind::Refusal,
                     QStringLiteral("O %1 não pode ser gravado em \"%2\": %3").arg(tipo, pdf, porque));
    };
    const QByteArray nativo = QFile::encodeName(pdf);
    struct stat alvo {};
    QString destino;
    if (::stat(nativo.constData(), &alvo) == 0) {
        if (S_ISDIR(alvo.st_mode)) throw recusa(QStringLiteral("é uma pasta."));
        if (!S_ISREG(alvo.st_mode))
            throw recusa(
                QStringLiteral("não é um arquivo comum (é um dispositivo, uma FIFO ou um soquete)."));
        destino = QFileInfo(pdf).canonicalFilePath();
    } else {
        // A link to nothing could name the database's journal before it exists.
        struct stat elo {};
        if (errno == ENOENT && ::lstat(nativo.constData(), &elo) == 0)
            throw recusa(QStringLiteral("é um link simbólico para um arquivo que não existe."));
        // A folder that does not exist, or cannot be searched, fails on the write with its reason.
        const QFileInfo info(pdf);
        const QString pasta = info.absoluteDir().canonicalPath();
        destino = pasta.isEmpty() ? info.absoluteFilePath() : QDir(pasta).filePath(info.fileName());
    }
    if (server::isServerUrl(banco)) return destino;
    const QString arquivoBanco = QFileInfo(banco).canonicalFilePath();
    for (const char* sufixo : kArquivosDoBanco) {
        const QString nome = arquivoBanco + QLatin1String(sufixo);
        struct stat doBanco {};
        const bool existe = ::stat(QFile::encodeName(nome).constData(), &doBanco) == 0;
        if (destino == nome || (existe && S_ISREG(alvo.st_mode) && mesmoArquivo(alvo, doBanco)))
            throw recusa(QStringLiteral("é um arquivo do banco de dados que está sendo lido."));
    }
    return destino;
}

// Writes beside the target and renames it into place only when every byte is written: a failure
// leaves the old file, or none, and nothing beside it.
void gravaArquivo(const QString& destino, const QString& pdf, const QByteArray& bytes) {
    exportacao::gravaBytes(destino, bytes, pdf);
}

} // namespace

int runRelatorio(const QStringList& args, QByteArray& out, QByteArray& err) {
    Opcoes o;
    if (const auto queixa = interpreta(args, o)) {
        err += "vorta-extrato relatorio: " + queixa->toUtf8() + "\nuso: " + usageRelatorio;
        return exitCode(ExitStatus::Usage);
    }
    const std::unique_ptr<QApplication> app = aplicacao();
    QString erro;
    int status = exitCode(ExitStatus::Failure);
    try {
        BancoComando banco = abreBanco(o.banco);
        // Before any work: no output goes over the database, its journals or a device.
        const QString destino =
            o.pdf.isEmpty() ? QString() : destinoSeguro(o.pdf, o.banco, QStringLiteral("PDF"));
        const QString destinoCsv =
            o.csv.isEmpty() ? QString() : destinoSeguro(o.csv, o.banco, QStringLiteral("CSV"));
        const QString destinoXlsx =
            o.xlsx.isEmpty() ? QString() : destinoSeguro(o.xlsx, o.banco, QStringLiteral("XLSX"));
        dataset::Database& db = *banco.db;
        const qint64 empresa = o.empresa ? *o.empresa : module::EmpresaAtual();
        confereEmpresa(db, empresa);
        const double sequencial = contaDaEmpresa(db, o.conta, empresa);

        // The browse's queries, as it opens them for the account and period.
        dataset::Query MainTable(QStringLiteral("MainTable"), &db);
        MainTable.sql().setLines(textoListaExtratosComSaldo());
        MainTable.paramByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).setAsFloat(sequencial);
        MainTable.paramByName(QStringLiteral("DATA_INICIAL")).setAsDate(o.de);
        MainTable.paramByName(QStringLiteral("DATA_FINAL")).setAsDate(o.ate);
        MainTable.open();
        MainTable.fieldByName(QStringLiteral("VALOR_DEBITO"))
            .setDisplayFormat(QStringLiteral("###,###,##0.00"));
        MainTable.fieldByName(QStringLiteral("VALOR_CREDITO"))
            .setDisplayFormat(QStringLiteral("###,###,##0.00"));
        MainTable.fieldByName(QStringLiteral("SALDO")).setDisplayFormat(QStringLiteral("###,###,##0.00"));
        dataset::Query Q_Conta(QStringLiteral("Q_Conta"), &db);
        Q_Conta.sql().setLines(textoContaCorrente());
        dataset::Query Q_ExtratoBancario(QStringLiteral("Q_ExtratoBancario"), &db);
        Q_ExtratoBancario.sql().setLines(textoItensExtrato());

        if (o.id && !MainTable.locate(QStringLiteral("ID_EXTRATO_BANCARIO"), dataset::Value(double(*o.id))))
            throw Error(ErrorKind::Refusal,
                        QStringLiteral("O extrato bancário %1 não está na lista da conta %2 de %3 a %4.")
                            .arg(*o.id)
                            .arg(o.conta, o.de.toString(QStringLiteral("dd/MM/yyyy")),
                                 o.ate.toString(QStringLiteral("dd/MM/yyyy"))));

        // The bank and branch labels of the browse show the account row.
        dataset::Query contaLabels(QStringLiteral("Q_Conta"), &db);
        contaLabels.sql().setLines(textoContaCorrente());
        contaLabels.paramByName(QStringLiteral("sequencial_conta_corrente")).setAsFloat(sequencial);
        contaLabels.open();
        auto rotulo = [&](const char* campo) {
            return contaLabels.fieldByName(QString::fromLatin1(campo)).asString();
        };
        const QString empresaTexto = razaoSocial(db, empresa);
        RelatoriosExtrato relatorios(MainTable, Q_Conta, Q_ExtratoBancario, [&] {
            return cabecalhoDaLista(MainTable, empresaTexto, rotulo("CODIGO_BANCO"), rotulo("NOME_BANCO"),
                                    rotulo("CODIGO_AGENCIA"), rotulo("NOME_AGENCIA"));
        });
        reports::Relatorio* r = nullptr;
        if (o.conferencia) {
            relatorios.abreItens();
            r = &relatorios.ppReportConferencia.relatorio;
        } else {
            relatorios.abreConta(sequencial);
            relatorios.ppReport1.incluiGrafico(o.saldo);
            r = &relatorios.ppReport1.relatorio;
        }
        const int linhas = r->dados && r->dados->active() ? r->dados->recordCount() : 0;
        QByteArray json = "{";
        if (!o.pdf.isEmpty()) {
            const reports::Documento d = reports::gera(*r);
            QByteArray bytes;
            {
                QBuffer buffer(&bytes);
                buffer.open(QIODevice::WriteOnly);
                if (!reports::gravaPdf(d, &buffer, &erro)) throw Error(ErrorKind::Refusal, erro);
            }
            gravaArquivo(destino, o.pdf, bytes);
            json += "\"pdf\":" + tools::json::string(o.pdf) +
                    ",\"pages\":" + QByteArray::number(d.quantidadePaginas()) + ',';
        }
        if (o.saldo) {
            // The days the chart drew (read for the tables alone when there is no PDF).
            const SaldoDiario serie =
                o.pdf.isEmpty() ? saldoDaLista(MainTable) : relatorios.ppReport1.serie();
            json += "\"days\":" + QByteArray::number(serie.dias.size()) +
                    ",\"days_with_statement\":" + QByteArray::number(serie.diasComExtrato()) +
                    ",\"reconciled_days\":" + QByteArray::number(serie.diasConciliados()) + ',';
        }
        if (!o.csv.isEmpty() || !o.xlsx.isEmpty()) {
            // The rows as the screens export them: the browse's grid, or the conference's columns.
            const exportacao::Tabela tabela =
                o.conferencia
                    ? exportacao::tabelaDaConsulta(Q_ExtratoBancario, camposConferencia(),
                                                   QStringLiteral("Conferência Extrato Bancário"))
                    : exportacao::tabelaDaConsulta(MainTable, camposListaExtratos(),
                                                   QStringLiteral("Lançamento de Extrato Bancário"));
            if (!o.csv.isEmpty()) {
                exportacao::grava(tabela, exportacao::Formato::Csv, destinoCsv);
                json += "\"csv\":" + tools::json::string(o.csv) + ',';
            }
            if (!o.xlsx.isEmpty()) {
                exportacao::grava(tabela, exportacao::Formato::Xlsx, destinoXlsx);
                json += "\"xlsx\":" + tools::json::string(o.xlsx) + ',';
            }
        }
        out += json + "\"rows\":" + QByteArray::number(linhas) + "}\n";
        status = exitCode(ExitStatus::Ok);
        erro.clear();
    } catch (...) {
        status = falha(std::current_exception(), erro);
    }
    if (!erro.isEmpty()) err += "erro: " + erro.toUtf8() + '\n';
    return status;
}

} // namespace vorta::extrato::tool
