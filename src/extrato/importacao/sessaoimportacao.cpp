// The import session and the dialog's OK (see sessaoimportacao.h).
#include "extrato/importacao/sessaoimportacao.h"

#include "dataset/abort.h"
#include "dataset/database.h"
#include "extrato/importacao/importaofx.h"
#include "extrato/importacao/importatexto.h"
#include "extrato/importacao/sqlimportacao.h"

#include <QFileInfo>

namespace vorta::extrato {

SessaoImportacao::SessaoImportacao(dataset::Database& db, Mensageiro& mensageiro)
    : Q_Database(QStringLiteral("Q_Database"), &db), Q_FormatoConta(QStringLiteral("Q_FormatoConta"), &db),
      Q_ContaCorrente(QStringLiteral("Q_ContaCorrente"), &db),
      Q_TempExtratoBancario(QStringLiteral("Q_TempExtratoBancario"), &db),
      Q_ExtratoBancario(QStringLiteral("Q_ExtratoBancario"), &db),
      Q_Inconsistencias(QStringLiteral("Q_Inconsistencias"), &db), db_(db), mensageiro_(mensageiro) {
    Q_Database.sql().setLines(sql::database());
    Q_FormatoConta.sql().setLines(sql::formatoConta());
    Q_ContaCorrente.sql().setLines(sql::contaCorrente());
    Q_TempExtratoBancario.sql().setLines(sql::tempExtratoBancario());
    Q_ExtratoBancario.sql().setLines(sql::extratoBancario());
    Q_Inconsistencias.sql().setLines(sql::inconsistencias());
    dataInicial = dataFinal = QDate::currentDate();
}

void SessaoImportacao::setConta(const ContaImportacao& c) {
    conta = c;
    sequencial_agencia = c.sequencialAgencia;
    dataInicial = dataFinal = QDate::currentDate();
}

QDate SessaoImportacao::primeiroDia() const {
    return somentePeriodo ? dataInicial : QDate(1890, 1, 1);
}

QDate SessaoImportacao::ultimoDia() const {
    return somentePeriodo ? dataFinal : QDate(2300, 1, 1);
}

void SessaoImportacao::Fecha() {
    fechado_ = true;
    if (aoFechar) aoFechar();
}

void SessaoImportacao::para(const Mensagem& m) {
    mensageiro_.mostra(m);
    throw dataset::Abort();
}

void ConfirmaImportacao(SessaoImportacao& dialogo) {
    dialogo.recusadaPorConciliacao = false;
    dialogo.notas.clear();
    dialogo.Q_Database.close();
    dialogo.Q_Database.open();
    dialogo.Sequencial_Conta_Corrente = dialogo.conta.sequencial;

    if (!(dialogo.dataFinal >= dialogo.dataInicial))
        dialogo.para(
            {QStringLiteral(
                 "ATENÇÃO! A Data Inicial deve ser menor ou igual a Data Final. Por favor verifique."),
             IconeMensagem::Erro});
    if (dialogo.arquivo.trimmed().isEmpty())
        dialogo.para(
            {QStringLiteral("É necessário informar um arquivo para ser importado !"), IconeMensagem::Erro});
    if (!QFileInfo(dialogo.arquivo).isFile())
        dialogo.para({QStringLiteral("Arquivo Inexistente !"), IconeMensagem::Erro});

    const QString& banco = dialogo.conta.codigoBanco;
    switch (dialogo.layout) {
    case LayoutImportacao::Febraban:
        if (banco == QLatin1String("237"))
            ImportaExtratoBradesco(dialogo, dialogo.arquivo);
        else if (banco == QLatin1String("637"))
            ImportaExtratoSofisa(dialogo, dialogo.arquivo);
        else
            ImportaExtratoFebraban(dialogo, dialogo.arquivo, banco);
        break;
    case LayoutImportacao::OFX:
        ImportaExtratoOFX(dialogo, dialogo.arquivo, banco);
        break;
    case LayoutImportacao::TXT:
        ImportaExtratoTXT(dialogo, dialogo.arquivo, banco);
        break;
    }
}

} // namespace vorta::extrato
