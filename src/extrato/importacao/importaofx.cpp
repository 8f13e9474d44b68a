// The OFX import routine (see importaofx.h).
#include "extrato/importacao/importaofx.h"

#include "dataset/abort.h"
#include "dataset/database.h"
#include "dataset/query.h"
#include "extrato/importacao/etapasimportacao.h"
#include "extrato/importacao/saldos.h"
#include "extrato/importacao/sessaoimportacao.h"
#include "extrato/importacao/sqlimportacao.h"
#include "extrato/ofx/kzofxreader.h"
#include "extrato/ofx/ofxmapping.h"
#include "extrato/ofx/readererror.h"
#include "globals/globals.h"

#include <QHash>

namespace vorta::extrato {

using dataset::Query;

namespace {

constexpr qsizetype kMaxHistorico = 4000;
constexpr qsizetype kMaxDocumento = 255;

// The direction of a movement type, or nothing when the type is not registered. A file names a
// handful of types over all its movements: each is asked of the database once per import.
class TiposEspecie {
public:
    explicit TiposEspecie(dataset::Database& db) : q_(QStringLiteral("Q_EspecieMovimento"), &db) {
        q_.sql().setLines(sql::especieMovimento());
    }
    std::optional<QString> operator()(const QString& codigo) {
        if (const auto it = conhecidos_.constFind(codigo); it != conhecidos_.cend()) return *it;
        q_.close();
        q_.paramByName(QStringLiteral("CODIGO_ESPECIE_MOVIMENTO")).setAsString(codigo);
        q_.open();
        std::optional<QString> tipo;
        if (!q_.isEmpty()) tipo = q_.fieldByName(QStringLiteral("TIPO")).asString();
        conhecidos_.insert(codigo, tipo);
        return tipo;
    }

private:
    Query q_;
    QHash<QString, std::optional<QString>> conhecidos_;
};

[[noreturn]] void especieNaoCadastrada(SessaoImportacao& dialogo, const QString& codigo) {
    dialogo.mensagens().erro(QStringLiteral("A Espécie de Movimento ") + codigo +
                             QStringLiteral(" não foi Cadastrada. Por favor, verique!"));
    DesfazTransacao(dialogo.database());
    throw dataset::Abort();
}

double numeroBanco(const QString& texto) {
    bool ok = false;
    const double v = texto.trimmed().toDouble(&ok);
    if (!ok) throw ReaderError(QStringLiteral("O código do banco \"%1\" não é um número válido.").arg(texto));
    return v;
}

void textoOuNulo(dataset::Param& p, const QString& texto) {
    p.setDataType(dataset::FieldType::String);
    if (texto.isEmpty())
        p.clear();
    else
        p.setAsString(texto);
}

// The character set the header names, as the names of charsetName.
QString charsetDeclarado(const QString& encoding, const QString& charset) {
    const QString e = encoding.trimmed().toUpper();
    const QString c = charset.trimmed().toUpper();
    if (e.contains(QLatin1String("UTF-16")) || e.contains(QLatin1String("UTF16")))
        return QStringLiteral("utf-16");
    if (e.contains(QLatin1String("UTF"))) return QStringLiteral("utf-8");
    if (c.contains(QLatin1String("1252")) || c.contains(QLatin1String("8859")) ||
        c.contains(QLatin1String("LATIN")))
        return QStringLiteral("windows-1252");
    if (c.isEmpty() || c == QLatin1String("NONE")) return QStringLiteral("us-ascii");
    return charset.trimmed().toLower();
}

// A header that names another character set than the bytes use is told, once the file has
// characters beyond ASCII for the difference to matter.
void notaDoCharset(SessaoImportacao& dialogo, const TKZOFXReader& leitor) {
    if (!leitor.NonAscii) return;
    const QString declarado = charsetDeclarado(leitor.FormatLing, leitor.HeaderCharset);
    if (declarado == leitor.FileCharset) return;
    dialogo.anota(
        {QStringLiteral("charset"),
         QStringLiteral("O cabeçalho do arquivo declara %1 (ENCODING:%2, CHARSET:%3), mas o "
                        "arquivo está em %4 e foi lido como %4.")
             .arg(declarado, leitor.FormatLing.trimmed(), leitor.HeaderCharset, leitor.FileCharset)});
}

// A transaction without a posting date cannot be placed on any statement day, and one without
// an amount is not a movement of zero.
void confereTransacoes(const TKZOFXReader& leitor) {
    for (qsizetype i = 0; i < leitor.Count(); ++i) {
        const TOFXItem* item = leitor.Get(i);
        if (!item->MovDate.isValid())
            throw ReaderError(QStringLiteral("A transação não tem data de lançamento (DTPOSTED)."),
                              item->Line);
        if (!item->HasValue)
            throw ReaderError(QStringLiteral("A transação não tem valor (TRNAMT)."), item->Line);
        // The staged columns hold 4000 and 255 characters: nothing is cut on the way.
        if (item->Desc.trimmed().size() > kMaxHistorico)
            throw ReaderError(
                QStringLiteral("O histórico (MEMO) da transação tem %1 caracteres; o limite é %2.")
                    .arg(item->Desc.trimmed().size())
                    .arg(kMaxHistorico),
                item->Line);
        const QString documento = item->Document.trimmed().isEmpty() ? item->ID : item->Document;
        if (documento.trimmed().size() > kMaxDocumento)
            throw ReaderError(QStringLiteral("O documento da transação tem %1 caracteres; o limite é %2.")
                                  .arg(documento.trimmed().size())
                                  .arg(kMaxDocumento),
                              item->Line);
    }
}

// The bank and account are the file's, not the movement's: they are looked up once and set on the
// staging insert; the bank's number is returned.
double preparaConta(SessaoImportacao& dialogo, const TKZOFXReader& leitor, const QString& Banco,
                    Query& insere) {
    const double banco = leitor.BankID != 0 ? double(leitor.BankID) : numeroBanco(Banco);
    const ContaOFX parsed = interpretaContaOFX(leitor.AccountID, qint64(banco));
    Query& contaCorrente = dialogo.Q_ContaCorrente;
    contaCorrente.close();
    contaCorrente.paramByName(QStringLiteral("codigo_banco")).setAsFloat(banco);
    contaCorrente.paramByName(QStringLiteral("numero_conta")).setAsFloat(parsed.numero.value);
    textoOuNulo(contaCorrente.paramByName(QStringLiteral("digito_conta")), parsed.digito);
    contaCorrente.paramByName(QStringLiteral("sequencial_agencia")).setAsFloat(dialogo.sequencialAgencia());
    textoOuNulo(contaCorrente.paramByName(QStringLiteral("agencia_conta")), parsed.agenciaConta);
    contaCorrente.open();

    dataset::Param& agencia = insere.paramByName(QStringLiteral("agencia"));
    dataset::Param& conta = insere.paramByName(QStringLiteral("conta"));
    if (!contaCorrente.isEmpty()) {
        contaCorrente.first();
        conta.setAsFloat(contaCorrente.fieldByName(QStringLiteral("numero_conta")).asFloat());
        textoOuNulo(insere.paramByName(QStringLiteral("digito_conta")),
                    contaCorrente.fieldByName(QStringLiteral("digito_conta")).asString());
        agencia.setAsFloat(contaCorrente.fieldByName(QStringLiteral("codigo_agencia")).asFloat());
        textoOuNulo(insere.paramByName(QStringLiteral("digito_agencia")),
                    contaCorrente.fieldByName(QStringLiteral("digito")).asString());
    } else {
        conta.setAsFloat(parsed.numero.value);
        textoOuNulo(insere.paramByName(QStringLiteral("digito_conta")), parsed.digito);
        agencia.setDataType(dataset::FieldType::Float);
        agencia.clear();
        textoOuNulo(insere.paramByName(QStringLiteral("digito_agencia")), QString());
    }
    return banco;
}

// The statement's closing balance (LEDGERBAL, and AVAILBAL where given) and every transaction's
// signed amount by day, for the balance notes and the write. A transaction of a fraction finer
// than cents leaves the balance unknown rather than rounded.
SaldoArquivo saldoDoArquivo(const TKZOFXReader& leitor) {
    SaldoArquivo s;
    s.formato = QStringLiteral("ofx");
    if (!leitor.LedgerBalance.Known) return s;
    s.informado = true;
    s.doArquivo = true;
    s.saldoFinal = leitor.LedgerBalance.Cents;
    s.dataSaldo = leitor.LedgerBalance.AsOf;
    if (leitor.AvailBalance.Known) s.disponivel = leitor.AvailBalance.Cents;
    for (qsizetype i = 0; i < leitor.Count(); ++i) {
        const TOFXItem& item = *leitor.Get(i);
        if (!item.ValueExact) {
            SaldoArquivo desconhecido;
            desconhecido.formato = s.formato;
            return desconhecido;
        }
        s.soma(item.MovDate, item.ValueCents);
    }
    return s;
}

// Once the movements are staged: the checks, the stop on a reconciled day and the review.
void concluiImportacao(SessaoImportacao& dialogo, const QString& Banco, bool gravou,
                       const QDate& primeiroDia) {
    dialogo.informaProgresso(EtapaImportacao::Verificacao, 0, 0);
    Query& temp = dialogo.Q_TempExtratoBancario;
    temp.close();
    temp.open();
    if (temp.isEmpty()) {
        if (!gravou)
            dialogo.para({QStringLiteral("Não existe dados para o período selecionado.! "),
                          IconeMensagem::Informacao});
        dialogo.para({QStringLiteral("Estrutura do Arquivo inválida! "), IconeMensagem::Erro});
    }

    module::ApagaClausulaIn(kChaveDatasConciliadas);
    const double conta = VerificaInconsistencias(dialogo, OpcoesVerificacao::paraBanco(Banco));
    if (ParaSeConciliado(dialogo)) {
        dialogo.Fecha();
        throw dataset::Abort();
    }

    int dias = 0;
    QDate ultimoDia;
    UltimaDataImportada(dias, ultimoDia);
    VerificaExtratoUltimoDia(dialogo, conta, ultimoDia);
    anotaSaldos(dialogo, primeiroDia);
    dialogo.Q_Inconsistencias.close();
    dialogo.Q_Inconsistencias.open();
    if (dialogo.Tela_ImportacaoExtrato) dialogo.Tela_ImportacaoExtrato();
}

} // namespace

void ImportaExtratoOFX(SessaoImportacao& dialogo, const QString& FileName, const QString& Banco) {
    bool gravou = false;
    dataset::Database& db = dialogo.database();
    DesfazTransacao(db);
    // Only the session's own tables are written until the review's write: no write lock meanwhile.
    db.connection().startSessionTransaction();

    Query& formato = dialogo.Q_FormatoConta;
    formato.close();
    formato.paramByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))
        .setAsFloat(dialogo.sequencialContaCorrente());
    formato.open();
    const QString mascara = formato.fieldByName(QStringLiteral("FORMATO_CONTA_ARQUIVO_OFX")).asString();
    const int fimMemo = int(formato.fieldByName(QStringLiteral("POSICAO_FINAL_TAG_MEMO_OFX")).asInteger());

    dialogo.informaProgresso(EtapaImportacao::Leitura, 0, 0);
    TKZOFXReader leitor;
    leitor.setOFXFile(FileName);
    // Read once: the bytes checked here are the ones the write stores.
    const bool ofx = leitor.ProcessContent(dialogo.leArquivo(FileName), mascara, fimMemo);
    notaDoCharset(dialogo, leitor);
    // A file cut short (a download stopped half-way) must not pass for a shorter statement.
    if (ofx && !leitor.Complete)
        throw ReaderError(QStringLiteral("O arquivo termina antes de </OFX>: está incompleto."),
                          leitor.LineCount);

    confereTransacoes(leitor);
    dialogo.saldoArquivo = saldoDoArquivo(leitor);

    const QDate primeiro = dialogo.primeiroDia();
    const QDate ultimo = dialogo.ultimoDia();
    const auto noPeriodo = [&](const TOFXItem& item) {
        return item.MovDate >= primeiro && item.MovDate <= ultimo;
    };

    TiposEspecie tipoEspecie(db);

    // First pass: every movement type must be registered; its direction adds the amount to a total.
    Amount totalCredito;
    Amount totalDebito;
    for (qsizetype i = 0; i < leitor.Count(); ++i) {
        dialogo.informaProgresso(EtapaImportacao::Leitura, i, leitor.Count());
        const TOFXItem& item = *leitor.Get(i);
        if (!noPeriodo(item)) continue;
        const EspecieOFX e = especieMovimentoOFX(item, PassoImportacaoOFX::Verificacao);
        const auto tipo = tipoEspecie(e.codigo);
        if (!tipo) especieNaoCadastrada(dialogo, e.codigo);
        if (*tipo == QLatin1String("C"))
            totalCredito = totalCredito.plus(e.valor);
        else if (*tipo == QLatin1String("D"))
            totalDebito = totalDebito.plus(e.valor);
    }

    {
        Query apaga(QStringLiteral("ApagaTemporarias"), &db);
        apaga.sql().setLines(sql::apagaTemporariasOfx());
        apaga.execSql();
    }

    Query insere(QStringLiteral("InsereTemporaria"), &db);
    insere.sql().setLines(sql::insereTemporariaOfx());
    // The account is looked up with the first movement of the period, as a file with none never
    // reads it.
    double banco = 0;
    bool contaPreparada = false;
    QDate primeiroDiaEncenado;
    EmLote(db, [&] {
        for (qsizetype i = 0; i < leitor.Count(); ++i) {
            dialogo.informaProgresso(EtapaImportacao::Preparacao, i, leitor.Count());
            const TOFXItem& item = *leitor.Get(i);
            if (!noPeriodo(item)) continue;
            const EspecieOFX e = especieMovimentoOFX(item, PassoImportacaoOFX::Gravacao);
            // A code first met here (a positive check staged as CH) is refused like any other.
            const auto tipo = tipoEspecie(e.codigo);
            if (!tipo) especieNaoCadastrada(dialogo, e.codigo);
            if (!contaPreparada) {
                banco = preparaConta(dialogo, leitor, Banco, insere);
                contaPreparada = true;
            }

            insere.paramByName(QStringLiteral("banco")).setAsFloat(banco);
            insere.paramByName(QStringLiteral("data_lancamento")).setAsDate(item.MovDate);
            insere.paramByName(QStringLiteral("valor")).setAsFloat(e.valor.value);
            insere.paramByName(QStringLiteral("tipo")).setAsString(*tipo);
            insere.paramByName(QStringLiteral("historico")).setAsString(item.Desc.toUpper());
            insere.paramByName(QStringLiteral("numero_documento")).setAsString(item.Document);
            insere.paramByName(QStringLiteral("id")).setAsString(item.ID);
            insere.paramByName(QStringLiteral("saldo_inicial")).setAsFloat(0);
            insere.paramByName(QStringLiteral("total_debito")).setAsFloat(totalDebito.value);
            insere.paramByName(QStringLiteral("total_credito")).setAsFloat(totalCredito.value);
            insere.execSql();
            gravou = true;
            if (!primeiroDiaEncenado.isValid() || item.MovDate < primeiroDiaEncenado)
                primeiroDiaEncenado = item.MovDate;
        }
    });

    concluiImportacao(dialogo, Banco, gravou, primeiroDiaEncenado);
}

} // namespace vorta::extrato
