// The fixed-width import routines (see importatexto.h). One body serves the four; the layout
// decides the reader, a few statement lines, the bank test and the bank texts of the messages.
#include "extrato/importacao/importatexto.h"

#include "dataset/abort.h"
#include "dataset/database.h"
#include "dataset/money.h"
#include "dataset/query.h"
#include "extrato/importacao/etapasimportacao.h"
#include "extrato/importacao/saldos.h"
#include "extrato/importacao/sessaoimportacao.h"
#include "extrato/importacao/sqlimportacao.h"
#include "extrato/layouts/febrabanreader.h"
#include "extrato/layouts/txtreader.h"
#include "extrato/ofx/readererror.h"

namespace vorta::extrato {

using dataset::Query;
using sql::LayoutTexto;

namespace {

const QString kEstruturaInvalida = QStringLiteral("Estrutura do arquivo inválida!");

// The file is read once into the session: the bytes checked here are the ones the write stores.
ExtratoArquivo leArquivo(SessaoImportacao& dialogo, LayoutTexto layout, const QString& arquivo) {
    const QByteArray& conteudo = dialogo.leArquivo(arquivo);
    // The readers' own refusal of a name that is no file.
    if (!dialogo.arquivoLido()) return leArquivoTxt(arquivo);
    switch (layout) {
    case LayoutTexto::Febraban:
        return leExtratoFebraban(conteudo, VarianteFebraban::Generico);
    case LayoutTexto::Bradesco:
        return leExtratoFebraban(conteudo, VarianteFebraban::Bradesco237);
    case LayoutTexto::Sofisa:
        return leExtratoFebraban(conteudo, VarianteFebraban::Sofisa637);
    case LayoutTexto::Txt:
        break;
    }
    return leExtratoTxt(conteudo);
}

OpcoesVerificacao opcoesDe(LayoutTexto layout, const QString& banco) {
    OpcoesVerificacao o;
    switch (layout) {
    case LayoutTexto::Bradesco:
        o.finalHistorico = QStringLiteral(" e Banco 237. ");
        o.finalEspecie = QStringLiteral("  e Banco 237.  ");
        o.testeBanco = OpcoesVerificacao::TesteBanco{
            237, QStringLiteral("Verificar se o banco informado no arquivo é o 237 - Bradesco. ")};
        return o;
    case LayoutTexto::Sofisa:
        o.finalHistorico = QStringLiteral(" e Banco 637. ");
        o.finalEspecie = o.finalHistorico;
        o.testeBanco = OpcoesVerificacao::TesteBanco{
            637, QStringLiteral("Verificar se o banco informado no arquivo é o 637 - Sofisa. ")};
        return o;
    case LayoutTexto::Febraban:
    case LayoutTexto::Txt:
        break;
    }
    return OpcoesVerificacao::paraBanco(banco);
}

// A branch digit column left blank means the branch has no digit: bound as null, as the generic
// layout's statement already does, so that a branch registered without a digit is found.
void digito(dataset::Param& p, const QString& coluna) {
    p.setDataType(dataset::FieldType::String);
    if (coluna.trimmed().isEmpty())
        p.clear();
    else
        p.setAsString(coluna);
}

// The batch trailers of a Febraban file state the totals of their details: a difference is told
// as a note, never a stop.
void notaDosTotais(SessaoImportacao& dialogo, const ExtratoArquivo& extrato) {
    if (extrato.lotes == 0) return;
    Amount debitos;
    Amount creditos;
    for (const MovimentoArquivo& m : extrato.movimentos) {
        if (m.tipo == QLatin1String("D")) debitos = debitos.plus(m.valor);
        if (m.tipo == QLatin1String("C")) creditos = creditos.plus(m.valor);
    }
    if (debitos.cents == extrato.debitosDosLotes.cents && creditos.cents == extrato.creditosDosLotes.cents)
        return;
    const auto v = [](const Amount& a) { return dataset::money::format(a.cents); };
    dialogo.anota(
        {QStringLiteral("totais"),
         QStringLiteral("O trailer do lote informa débitos de %1 e créditos de %2, mas os lançamentos do "
                        "arquivo somam débitos de %3 e créditos de %4.")
             .arg(v(extrato.debitosDosLotes), v(extrato.creditosDosLotes), v(debitos), v(creditos))});
}

// The Febraban batch trailer's closing balance; in the TXT layout, which states only the opening
// balance, the closing one is that plus every movement of the file.
SaldoArquivo saldoDoArquivo(const ExtratoArquivo& extrato) {
    SaldoArquivo s;
    s.formato = extrato.layout;
    for (const MovimentoArquivo& m : extrato.movimentos)
        s.soma(m.data, m.tipo == QLatin1String("D") ? -m.valor.cents : m.valor.cents);
    if (extrato.saldoFinalInformado) {
        s.informado = true;
        s.doArquivo = true;
        s.saldoFinal = extrato.saldoFinal.cents;
        s.dataSaldo = extrato.dataSaldoFinal;
    } else if (extrato.saldoInicialInformado) {
        s.informado = true;
        s.saldoFinal = extrato.saldoInicial.cents;
        for (const qint64 liquido : s.liquidoDoDia)
            s.saldoFinal += liquido;
    }
    return s;
}

void importa(SessaoImportacao& dialogo, const QString& FileName, const QString& Banco, LayoutTexto layout) {
    dataset::Database& db = dialogo.database();
    DesfazTransacao(db);
    // Only the session's own tables are written until the review's write: no write lock meanwhile.
    db.connection().startSessionTransaction();

    dialogo.informaProgresso(EtapaImportacao::Leitura, 0, 0);
    ExtratoArquivo extrato;
    try {
        extrato = leArquivo(dialogo, layout, FileName);
    } catch (const ReaderError& e) {
        if (e.fault() != ReaderFault::InvalidStructure) throw;
        dialogo.mensagens().erro(kEstruturaInvalida);
        DesfazTransacao(db);
        throw dataset::Abort();
    }

    notaDosTotais(dialogo, extrato);
    dialogo.saldoArquivo = saldoDoArquivo(extrato);

    {
        Query apaga(QStringLiteral("ApagaTemporarias"), &db);
        apaga.sql().setLines(sql::apagaTemporariasTexto(layout));
        apaga.execSql();
    }

    const QDate primeiro = dialogo.primeiroDia();
    const QDate ultimo = dialogo.ultimoDia();
    Query insere(QStringLiteral("InsereTemporaria"), &db);
    insere.sql().setLines(sql::insereTemporariaTexto(layout));
    const qint64 total = extrato.movimentos.size();
    qint64 feito = 0;
    QDate primeiroDiaEncenado;
    EmLote(db, [&] {
        for (const MovimentoArquivo& m : extrato.movimentos) {
            dialogo.informaProgresso(EtapaImportacao::Preparacao, feito++, total);
            if (m.data < primeiro || m.data > ultimo) continue;
            insere.paramByName(QStringLiteral("banco")).setAsFloat(m.banco.value);
            insere.paramByName(QStringLiteral("agencia")).setAsFloat(m.agencia.value);
            digito(insere.paramByName(QStringLiteral("digito_agencia")), m.digitoAgencia);
            insere.paramByName(QStringLiteral("conta")).setAsFloat(m.conta.value);
            insere.paramByName(QStringLiteral("digito_conta")).setAsString(m.digitoConta);
            insere.paramByName(QStringLiteral("data_lancamento")).setAsDate(m.data);
            insere.paramByName(QStringLiteral("valor")).setAsFloat(m.valor.value);
            insere.paramByName(QStringLiteral("tipo")).setAsString(m.tipo);
            insere.paramByName(QStringLiteral("historico")).setAsString(m.historico);
            insere.paramByName(QStringLiteral("numero_documento")).setAsString(m.documento);
            insere.paramByName(QStringLiteral("saldo_inicial")).setAsFloat(extrato.saldoInicial.value);
            insere.paramByName(QStringLiteral("total_debito")).setAsFloat(extrato.totalDebitos.value);
            insere.paramByName(QStringLiteral("total_credito")).setAsFloat(extrato.totalCreditos.value);
            insere.execSql();
            if (!primeiroDiaEncenado.isValid() || m.data < primeiroDiaEncenado) primeiroDiaEncenado = m.data;
        }
    });

    dialogo.informaProgresso(EtapaImportacao::Verificacao, 0, 0);
    Query& temp = dialogo.Q_TempExtratoBancario;
    temp.close();
    temp.open();
    if (temp.isEmpty())
        dialogo.para(
            {QStringLiteral("Não existe dados para o período selecionado.! "), IconeMensagem::Informacao});

    // Reconciled days are only recorded here; they stop the write.
    const double conta = VerificaInconsistencias(dialogo, opcoesDe(layout, Banco));
    int dias = 0;
    QDate ultimoDia;
    UltimaDataImportada(dias, ultimoDia, sql::comentarioPrograma(layout));
    VerificaExtratoUltimoDia(dialogo, conta, ultimoDia);
    anotaSaldos(dialogo, primeiroDiaEncenado);
    dialogo.Q_Inconsistencias.close();
    dialogo.Q_Inconsistencias.open();
    if (dialogo.Tela_ImportacaoExtrato) dialogo.Tela_ImportacaoExtrato();
}

} // namespace

void ImportaExtratoFebraban(SessaoImportacao& dialogo, const QString& FileName, const QString& Banco) {
    importa(dialogo, FileName, Banco, LayoutTexto::Febraban);
}

void ImportaExtratoBradesco(SessaoImportacao& dialogo, const QString& FileName) {
    importa(dialogo, FileName, QStringLiteral("237"), LayoutTexto::Bradesco);
}

void ImportaExtratoSofisa(SessaoImportacao& dialogo, const QString& FileName) {
    importa(dialogo, FileName, QStringLiteral("637"), LayoutTexto::Sofisa);
}

void ImportaExtratoTXT(SessaoImportacao& dialogo, const QString& FileName, const QString& Banco) {
    importa(dialogo, FileName, Banco, LayoutTexto::Txt);
}

} // namespace vorta::extrato
