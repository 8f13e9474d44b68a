// Shared steps and the check pass of the import (see etapasimportacao.h).
#include "extrato/importacao/etapasimportacao.h"

#include "dataset/database.h"
#include "dataset/query.h"
#include "extrato/importacao/sessaoimportacao.h"
#include "extrato/importacao/sqlimportacao.h"
#include "globals/globals.h"
#include "server/connection.h"

#include <QVariant>

namespace vorta::extrato {

using dataset::Query;

namespace {

// The day as the user reads it, used both in messages and as the stored value of a reconciled day.
QString textoData(const QDate& d) {
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

// The error and solution texts quote the movement's history, which may itself fill its column: the
// message is shortened to what its column holds rather than losing the whole inconsistency.
QString cabeNaMensagem(const QString& texto) {
    constexpr qsizetype kColunaMensagem = 4000;
    if (texto.size() <= kColunaMensagem) return texto;
    // The three dots count towards the limit: a text of 4100 characters keeps its first 3997 and
    // ends at exactly 4000.
    return texto.left(kColunaMensagem - 3) + QStringLiteral("...");
}

} // namespace

// Records one problem found in the file. The check pass calls it once per problem, so a single
// movement can leave several entries, and the import's user sees them all instead of just the
// first.
void GravaInconsistencia(const QString& erro, const QString& solucao, const QString& tipo,
                         const QString& historico, const QString& numeroDocumento,
                         const QDate& dataMovimento) {
    Query q(QStringLiteral("GravaInconsistencia"));
    q.sql().setLines(sql::gravaInconsistencia());
    q.paramByName(QStringLiteral("erro")).setAsString(cabeNaMensagem(erro));
    q.paramByName(QStringLiteral("solucao")).setAsString(cabeNaMensagem(solucao));
    q.paramByName(QStringLiteral("tipo")).setAsString(tipo);
    q.paramByName(QStringLiteral("historico")).setAsString(historico);
    q.paramByName(QStringLiteral("numero_documento")).setAsString(numeroDocumento);
    dataset::Param& data = q.paramByName(QStringLiteral("data_movimento"));
    // A movement without a valid date is recorded with a null one. The type is set explicitly
    // because a cleared parameter has no value from which it could be known.
    if (dataMovimento.isValid())
        data.setAsDate(dataMovimento);
    else {
        data.setDataType(dataset::FieldType::DateTime);
        data.clear();
    }
    q.execSql();
}

// Notes the day under kChaveDatasConciliadas when its statement is reconciled. Nothing is refused
// here: the days are gathered during the check pass, and ParaSeConciliado decides about them
// together.
void VerificaConciliado(const QDate& dia, double conta) {
    Query q(QStringLiteral("VerificaConciliado"));
    q.sql().setLines(sql::verificaConciliado());
    q.paramByName(QStringLiteral("DATA_MOVIMENTO")).setAsDate(dia);
    q.paramByName(QStringLiteral("CONTA")).setAsFloat(conta);
    q.open();
    // The emptiness test comes first: a day without a statement has no situation to read.
    if (!q.isEmpty() && q.fieldByName(QStringLiteral("SITUACAO")).asString() == QLatin1String("C"))
        module::GravaClausulaIn(kChaveDatasConciliadas, QVariant(textoData(dia)));
}

// Joins the days with commas for the message, as in "01/03/2024,02/03/2024". lista is overwritten
// even when nothing is found, so the return value is what tells whether there are any.
bool DatasConciliadas(QString& lista) {
    Query q(QStringLiteral("DatasConciliadas"));
    q.sql().setLines(sql::datasConciliadas());
    q.open();
    QStringList dias;
    for (q.first(); !q.eof(); q.next())
        dias << q.fieldByName(QStringLiteral("DADOS")).asString();
    lista = dias.join(QLatin1Char(','));
    return !dias.isEmpty();
}

// Gives the number of rows and the date of the last one. "Last" follows the order of the
// statement's rows; no date comparison is made here.
void UltimaDataImportada(int& quantidade, QDate& ultimoDia, const QString& comentario) {
    Query q(QStringLiteral("UltimaDataImportada"));
    q.sql().setLines(sql::ultimaDataImportada(comentario));
    q.open();
    quantidade = q.recordCount();
    // Reset first, so that with no rows the caller gets an invalid date and not a leftover from
    // before.
    ultimoDia = QDate();
    if (quantidade > 0) {
        q.last();
        ultimoDia = q.fieldByName(QStringLiteral("DATA_LANCAMENTO")).asDateTime().date();
    }
}

// Can be called at any point, since it does nothing when no transaction is open.
void DesfazTransacao(dataset::Database& db) {
    if (db.inTransaction()) db.rollback();
}

// Runs the insertions between beginBatch and endBatch, closing the batch on both ways out so that
// the connection does not stay in batch mode after a failure.
void EmLote(dataset::Database& db, const std::function<void()>& insercoes) {
    server::Connection& conexao = db.connection();
    conexao.beginBatch();
    try {
        insercoes();
    } catch (...) {
        // What was already handed over is sent as it would have been; the first failure wins.
        try {
            conexao.endBatch();
        } catch (...) {
        }
        // Rethrows the failure of insercoes; one raised by endBatch in the block above is
        // swallowed.
        throw;
    }
    // On the normal way out an error from sending the batch does propagate, so success is known
    // once this call returns and not when insercoes does.
    conexao.endBatch();
}

QString textoProcessoCancelado(const QString& dias) {
    return QStringLiteral("Processo Cancelado!\r ATENÇÃO: este arquivo contem lançamentos do(s) dia(s) ") +
           dias +
           QStringLiteral(
               " conciliado(s). É Necessário Desfazer a Conciliação Manualmente. Por favor verifique!");
}

// Names the bank at the end of the two solution texts. For "001" both end in " e Banco 001. ",
// following on from the history they quote.
OpcoesVerificacao OpcoesVerificacao::paraBanco(const QString& banco) {
    OpcoesVerificacao o;
    o.finalHistorico = QStringLiteral(" e Banco ") + banco + QStringLiteral(". ");
    o.finalEspecie = o.finalHistorico;
    return o;
}

// Goes through the imported rows once and records every problem found, without stopping at the
// first, so that the user can correct them all together. It returns the account of the first row,
// which the later steps use. The tests are independent of one another: one row can fail several.
double VerificaInconsistencias(SessaoImportacao& dialogo, const OpcoesVerificacao& opcoes) {
    Query& q = dialogo.Q_TempExtratoBancario;
    q.first();
    // A row without a registered account reads as account 0.
    const double conta = q.fieldByName(QStringLiteral("sequencial_conta_corrente")).asFloat();

    // The references are taken once and follow the query's current record, so each next() below
    // changes what they read.
    dataset::Field& fBanco = q.fieldByName(QStringLiteral("banco"));
    dataset::Field& fAgencia = q.fieldByName(QStringLiteral("agencia"));
    dataset::Field& fConta = q.fieldByName(QStringLiteral("conta"));
    dataset::Field& fSeqAgencia = q.fieldByName(QStringLiteral("sequencial_agencia"));
    dataset::Field& fSeqConta = q.fieldByName(QStringLiteral("sequencial_conta_corrente"));
    dataset::Field& fData = q.fieldByName(QStringLiteral("data_lancamento"));
    dataset::Field& fDocumento = q.fieldByName(QStringLiteral("numero_documento"));
    dataset::Field& fTipo = q.fieldByName(QStringLiteral("tipo"));
    dataset::Field& fDescTipo = q.fieldByName(QStringLiteral("desc_tipo"));
    dataset::Field& fContaDC = q.fieldByName(QStringLiteral("ContaDebitoCredito"));
    dataset::Field& fHistorico = q.fieldByName(QStringLiteral("historico"));
    dataset::Field& fTipoEspecie = q.fieldByName(QStringLiteral("tipo_especie_movimento"));
    dataset::Field& fDescTipoEspecie = q.fieldByName(QStringLiteral("desc_tipo_especie_movimento"));
    dataset::Field& fHistoricoBancario = q.fieldByName(QStringLiteral("codigo_historico_bancario"));

    const qint64 total = q.recordCount();
    qint64 feito = 0;
    // The rows come by account and day: each day is looked up once, with its first movement.
    QDate diaConferido;
    for (; !q.eof(); q.next()) {
        // The counter goes up after it is passed, so it tells how many rows were finished before
        // this one: 0 for the first row.
        dialogo.informaProgresso(EtapaImportacao::Verificacao, feito++, total);
        const QString documento = fDocumento.asString();
        const QDate dia = fData.asDateTime().date();
        // Carries the row's document and day into each entry, leaving the tests below to give just
        // the texts and the type letter. The history is passed where the problem concerns the
        // movement's kind, and stays empty elsewhere.
        const auto grava = [&](const QString& erro, const QString& solucao, const char* tipo,
                               const QString& historico = QString()) {
            GravaInconsistencia(erro, solucao, QString::fromLatin1(tipo), historico, documento, dia);
        };

        // The bank is compared when the options carry an expected one; without it the test is
        // skipped.
        if (opcoes.testeBanco && fBanco.asFloat() != opcoes.testeBanco->banco)
            grava(QStringLiteral("Arquivo Inválido! Código do Banco não Confere!"),
                  opcoes.testeBanco->solucao, "B");
        // An unregistered account reads as 0 and so differs from any real account chosen on
        // screen. Such a row is recorded here and again by the null test below, with two different
        // solutions.
        if (fSeqConta.asFloat() != dialogo.sequencialContaCorrente())
            grava(QStringLiteral("A Conta Corrente informada na tela é diferente da que está no arquivo (") +
                      fConta.asString() + QStringLiteral(")!"),
                  QStringLiteral("Voltar na tela principal e informar a Conta Corrente correta. "), "C");
        if (fSeqAgencia.isNull())
            grava(QStringLiteral("Agência não configurada no Sistema!"),
                  QStringLiteral("Cadastrar a Agência ") + fAgencia.asString() +
                      QStringLiteral(" no Cadastro de Agência. "),
                  "A");
        if (fSeqConta.isNull())
            grava(QStringLiteral("Conta Corrente não configurada no Sistema!"),
                  QStringLiteral("Cadastrar a Conta Corrente ") + fConta.asString() +
                      QStringLiteral(" no Cadastro de Conta Corrente. "),
                  "C");
        if (fHistoricoBancario.isNull())
            grava(QStringLiteral("Histórico Bancário não configurado no Sistema!"),
                  QStringLiteral("Cadastrar o Histórico Bancário Correspondente de ") + fDescTipo.asString() +
                      QStringLiteral(" no Cadastro de Bancos na Guia Extrato Bancário, para o histórico ") +
                      fHistorico.asString() + opcoes.finalHistorico,
                  "H");
        // The second condition catches a row where both kinds are empty: they would compare as
        // equal, although no kind was found for the history.
        if (fTipo.asString() != fTipoEspecie.asString() || fTipoEspecie.asString().isEmpty())
            grava(QStringLiteral("Espécie de Movimento Inválida!"),
                  QStringLiteral("A Espécie de Movimento encontrada para o histórico ") +
                      fHistorico.asString() + QStringLiteral(" é ") + fDescTipo.asString() +
                      QStringLiteral(". Esta não confere com a espécie ") + fDescTipoEspecie.asString() +
                      QStringLiteral(" configurada no Sistema para o Histórico Correspondente ") +
                      fHistoricoBancario.asString() + QStringLiteral(". É necessário reconfigurar! "),
                  "E", fHistorico.asString());
        // Here a filled field is the problem, unlike the null tests above: its content is the name
        // of the field the user has to fill in, and it is quoted in the solution.
        if (!fContaDC.isNull())
            grava(QStringLiteral("Histórico Bancário de ") + fDescTipo.asString() +
                      QStringLiteral(" não configurado no Sistema!"),
                  QStringLiteral("Cadastrar o Histórico de ") + fDescTipo.asString() +
                      QStringLiteral(" no Cadastro de Bancos na Guia Extrato Bancário para o campo ") +
                      fContaDC.asString() + QStringLiteral(", para o histórico ") + fHistorico.asString() +
                      opcoes.finalEspecie,
                  "E", fHistorico.asString());

        // Comparing with the previous row is enough because the rows of a day come together. An
        // invalid day does not count as already looked up.
        if (dia != diaConferido || !diaConferido.isValid()) {
            VerificaConciliado(dia, conta);
            diaConferido = dia;
        }
    }
    return conta;
}

// Ends the import when the check pass found reconciled days. A true result means that the user has
// been told and the caller must stop.
bool ParaSeConciliado(SessaoImportacao& dialogo) {
    QString dias;
    if (!DatasConciliadas(dias)) return false;
    // The list of days is already in a local string, so the rollback cannot affect the message. It
    // also runs before the message, so that no transaction is held open while the user reads it.
    DesfazTransacao(dialogo.database());
    dialogo.recusaPorConciliacao();
    dialogo.mensagens().aviso(textoProcessoCancelado(dias));
    return true;
}

const QString kExtratoJaExiste = QStringLiteral("Já Existe Extrato Bancário para essa Data e Conta!");

// Looks for a statement already stored for that account and day, and records an inconsistency if
// there is one. It does not stop the import by itself.
void VerificaExtratoUltimoDia(SessaoImportacao& dialogo, double conta, const QDate& ultimoDia) {
    Query& e = dialogo.Q_ExtratoBancario;
    // The query is shared through the session and may still be open with earlier parameters, so it
    // is closed before the new ones are set.
    e.close();
    e.paramByName(QStringLiteral("sequencial_conta_corrente")).setAsFloat(conta);
    e.paramByName(QStringLiteral("data_movimento")).setAsDate(ultimoDia);
    e.open();
    if (e.isEmpty()) return;
    Query& t = dialogo.Q_TempExtratoBancario;
    // The entry quotes the last imported row: its day, account and document. This moves the
    // session's query to its last record, and it stays there on return.
    t.last();
    const QDate dia = t.fieldByName(QStringLiteral("data_lancamento")).asDateTime().date();
    GravaInconsistencia(kExtratoJaExiste,
                        QStringLiteral("Excluir o Extrato existente para a data ") + textoData(dia) +
                            QStringLiteral(" e Conta ") + t.fieldByName(QStringLiteral("conta")).asString() +
                            QStringLiteral("."),
                        QStringLiteral("C"), QString(),
                        t.fieldByName(QStringLiteral("numero_documento")).asString(), dia);
}

} // namespace vorta::extrato
