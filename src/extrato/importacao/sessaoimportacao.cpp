// The import session and the dialog's OK (see sessaoimportacao.h).
#include "extrato/importacao/sessaoimportacao.h"

#include "dataset/abort.h"
#include "dataset/database.h"
#include "extrato/importacao/importaofx.h"
#include "extrato/importacao/importatexto.h"
#include "extrato/importacao/sqlimportacao.h"
#include "extrato/ofx/textutil.h"

#include <QFileInfo>

namespace vorta::extrato {

// The queries are given the db parameter and not db_, because they are declared before it and so
// are built first. Here they only receive their SQL; none is opened.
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
    dataInicial_ = dataFinal_ = QDate::currentDate();
}

// Wide bounds stand in for "no period", so the routines can always compare with two dates and need
// no separate case for the whole file.
const QDate SessaoImportacao::kSemLimiteInicial(1890, 1, 1);
const QDate SessaoImportacao::kSemLimiteFinal(2300, 1, 1);

// The period option itself is not touched: if it was on, the import is now limited to today until
// setPeriodo is called again.
void SessaoImportacao::setConta(const ContaImportacao& c) {
    conta_ = c;
    dataInicial_ = dataFinal_ = QDate::currentDate();
}

// The order of the dates is not checked here; ConfirmaImportacao refuses a reversed period.
void SessaoImportacao::setPeriodo(const QDate& de, const QDate& ate) {
    somentePeriodo_ = true;
    dataInicial_ = de;
    dataFinal_ = ate;
}

QDate SessaoImportacao::primeiroDia() const {
    return somentePeriodo_ ? dataInicial_ : kSemLimiteInicial;
}

QDate SessaoImportacao::ultimoDia() const {
    return somentePeriodo_ ? dataFinal_ : kSemLimiteFinal;
}

// The old bytes and flag go first, so a failed read can't leave the previous file's content
// behind. The reference returned is to the session's own buffer, which the next call overwrites.
const QByteArray& SessaoImportacao::leArquivo(const QString& arquivo) {
    conteudo_.clear();
    arquivoLido_ = false;
    // A missing name or a folder reads as nothing; the routine's reader then says what it is.
    const QFileInfo info(arquivo);
    if (arquivo.isEmpty() || !info.exists() || info.isDir()) return conteudo_;
    conteudo_ = readWholeFile(arquivo);
    // Set only once the read has returned, so an empty file counts as read while a failed one
    // doesn't.
    arquivoLido_ = true;
    return conteudo_;
}

// The flag is set before the handler runs, so a handler that asks fechado() already gets true.
void SessaoImportacao::Fecha() {
    fechado_ = true;
    if (aoFechar) aoFechar();
}

void SessaoImportacao::para(const Mensagem& m) {
    mensageiro_.mostra(m);
    throw dataset::Abort();
}

// What the last import left is cleared before any check, so a refused OK doesn't show old notes or
// an old balance. Each check leaves through para(), which throws, so the later steps can rely on
// the earlier ones.
void ConfirmaImportacao(SessaoImportacao& dialogo) {
    dialogo.recusadaPorConciliacao_ = false;
    dialogo.notas_.clear();
    dialogo.saldoArquivo = SaldoArquivo();
    dialogo.Q_Database.close();
    dialogo.Q_Database.open();
    dialogo.Sequencial_Conta_Corrente = dialogo.conta_.sequencial;

    // Equal dates pass, giving a period of one day. The dates are compared even when the whole
    // file is to be imported.
    if (!(dialogo.dataFinal_ >= dialogo.dataInicial_))
        dialogo.para(
            {QStringLiteral(
                 "ATENÇÃO! A Data Inicial deve ser menor ou igual a Data Final. Por favor verifique."),
             IconeMensagem::Erro});
    if (dialogo.arquivo_.trimmed().isEmpty())
        dialogo.para(
            {QStringLiteral("É necessário informar um arquivo para ser importado !"), IconeMensagem::Erro});
    if (!QFileInfo(dialogo.arquivo_).isFile())
        dialogo.para({QStringLiteral("Arquivo Inexistente !"), IconeMensagem::Erro});

    // The code is compared as text: "237" takes its own routine, while "0237" would go to the
    // general Febraban one.
    const QString& banco = dialogo.conta_.codigoBanco;
    switch (dialogo.layout_) {
    case LayoutImportacao::Febraban:
        if (banco == QLatin1String("237"))
            ImportaExtratoBradesco(dialogo, dialogo.arquivo_);
        else if (banco == QLatin1String("637"))
            ImportaExtratoSofisa(dialogo, dialogo.arquivo_);
        else
            ImportaExtratoFebraban(dialogo, dialogo.arquivo_, banco);
        break;
    case LayoutImportacao::OFX:
        ImportaExtratoOFX(dialogo, dialogo.arquivo_, banco);
        break;
    case LayoutImportacao::TXT:
        ImportaExtratoTXT(dialogo, dialogo.arquivo_, banco);
        break;
    }
}

} // namespace vorta::extrato
