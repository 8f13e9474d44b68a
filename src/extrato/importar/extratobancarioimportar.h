// The statement import dialog: the file, its layout and the period; OK runs the import routine of
// the layout, which stages and checks the movements and opens the review form through
// Tela_ImportacaoExtrato. The dialog holds the import session (queries, transaction) and the data of
// the inconsistency report. The statement screen opens it with abreImportacao.
// Exports ContaDoExtrato, leContaDoExtrato, TOpenDialog, TF_ExtratoBancarioImportar,
// F_ExtratoBancarioImportar, abreImportacao and MensageiroTela.
#pragma once

#include "extrato/importacao/mensagens.h"
#include "extrato/importacao/sessaoimportacao.h"
#include "framework/forms5.h"

#include <QDate>
#include <QPointer>

#include <functional>
#include <memory>

class QLabel;

namespace vorta::widgets {
class Edit;
class RadioGroup;
class DateEdit;
class SpeedButton;
} // namespace vorta::widgets

namespace vorta::extrato {

class AcompanhaProgresso;

// What the statement screen shows of the selected account (its Q_Conta and L_Banco) and the
// import needs.
struct ContaDoExtrato {
    double Sequencial_Conta_Corrente = 0;
    double sequencial_agencia = 0;
    QString CONTADIGITO;    // account number with its digit ("56789-0")
    QString L_Banco;        // the bank code as the screen's label shows it ("237"); picks the routine
    QString CODIGO_AGENCIA; // branch code
};

// The account by its key, read as the statement screen reads it; Error when it does not exist.
ContaDoExtrato leContaDoExtrato(double sequencialContaCorrente);

// The messages of the import as the module's message boxes.
class MensageiroTela : public Mensageiro {
public:
    RespostaMensagem mostra(const Mensagem& mensagem) override;
    // The file being imported and the caption of the layout chosen for it: a file refused for its
    // structure is told which layout it looks like.
    QString arquivo, layoutEscolhido;
};

// The caption of the layout option a statement file looks like ("OFX", "Padrão Febraban", "TXT"), or
// empty when it looks like none.
QString layoutProvavel(const QString& arquivo);

// The file-open dialog's settings (title, default extension, the filter as "text|pattern|..." with
// the entry shown first counted from 1); Execute shows it through the dialog service.
class TOpenDialog : public QObject {
    Q_OBJECT
public:
    explicit TOpenDialog(QObject* parent = nullptr) : QObject(parent) {}
    QString Title;
    QString DefaultExt;
    QString Filter;
    int FilterIndex = 1;
    QString FileName;
    bool Execute();
    // The filter in the form of Qt's file dialogs, entry by entry.
    QStringList filtrosQt() const;
};

class TF_ExtratoBancarioImportar : public framework::TFilter5 {
    Q_OBJECT
public:
    explicit TF_ExtratoBancarioImportar(const ContaDoExtrato& conta, QWidget* parent = nullptr);
    ~TF_ExtratoBancarioImportar() override;

    // Copied from the statement screen: the account (on OK) and its branch (on show).
    double Sequencial_Conta_Corrente = 0;
    double sequencial_agencia = 0;

    QFrame* ToolButton1;
    widgets::SpeedButton* B_LayoutTXT;
    QLabel* Label1;
    widgets::Edit* edArquivo;
    widgets::SpeedButton* b_arquivo;
    widgets::RadioGroup* RadioGroup1;
    widgets::RadioGroup* rdgOpcoesImportacao;
    widgets::DateEdit* edtDataInicial;
    widgets::DateEdit* edtDataFinal;
    TOpenDialog* OpenDialog1;

    // The session with the queries the routines and the review share (Q_Database,
    // Q_FormatoConta, Q_ContaCorrente, Q_TempExtratoBancario, Q_ExtratoBancario, Q_Inconsistencias).
    SessaoImportacao& sessao() const { return *sessao_; }
    const ContaDoExtrato& conta() const { return conta_; }

    // Runs when the dialog closes, whatever closed it: the statement screen reopens its list.
    std::function<void()> aoFechar;

    // Opens the review form for the staged import.
    void Tela_ImportacaoExtrato();

    virtual void RadioGroup1Click();
    virtual void rdgOpcoesImportacaoClick();
    virtual void b_arquivoClick();
    virtual void B_LayoutTXTClick();
    void SpeedButton2Click() override;

protected:
    void FormShow() override;
    void FormClose(widgets::CloseAction& action) override;

private:
    ContaDoExtrato conta_;
    MensageiroTela mensageiro_;
    std::unique_ptr<SessaoImportacao> sessao_;
    std::unique_ptr<AcompanhaProgresso> progresso_;
};

// The dialog most recently created by abreImportacao; null once it is freed.
extern QPointer<TF_ExtratoBancarioImportar> F_ExtratoBancarioImportar;

// The statement screen's "I&mportar": creates the dialog for the account, shows it modally and frees
// it. aoFechar runs whenever the dialog closes (the screen reopens its list).
void abreImportacao(QWidget* parent, const ContaDoExtrato& conta, std::function<void()> aoFechar);

} // namespace vorta::extrato
