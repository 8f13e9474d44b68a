// TF_ExtratoBancario: the statement browse. The statements of one current account of a company
// over a period, with their item counts and debit/credit totals; new, alter, view and delete
// through the detail form, the start of an import or the removal of an imported statement, the
// undo of a reconciliation and the print choice; under the list, the chart of the account's daily
// balance over the period. F_ExtratoBancario is the newest instance.
#pragma once

#include "framework/entrygrid5.h"

#include "dataset/query.h"
#include "dataset/types.h"
#include "widgets/querymodel.h"

#include <QColor>

#include <QPointer>
#include <memory>

class QCheckBox;
class QLabel;
class QSplitter;

namespace vorta::widgets {
class DataSource;
class DBGrid;
class DBLookupComboBox;
class DateEdit;
class Edit;
class SpeedButton;
} // namespace vorta::widgets

namespace vorta::framework {
class TF_PesquisaGlobal5;
}

namespace vorta::extrato {

class TF_ExtratoBancarioDetalhe;
class RelatoriosExtrato;
class GraficoSaldo;

class TF_ExtratoBancario : public framework::TF_EntryGrid5 {
    Q_OBJECT
public:
    explicit TF_ExtratoBancario(QWidget* parent = nullptr);
    ~TF_ExtratoBancario() override;

    dataset::Query Q_Empresa{QStringLiteral("Q_Empresa")};
    dataset::Query Q_Conta{QStringLiteral("Q_Conta")};
    // The items of the current statement, for the conference report.
    dataset::Query Q_ExtratoBancario{QStringLiteral("Q_ExtratoBancario")};
    widgets::DataSource* DS_Empresa;
    widgets::DataSource* DS_Conta;
    widgets::DataSource* DS_ExtratoBancario;

    widgets::Panel* Panel1;
    widgets::DBLookupComboBox* DBLookupComboBox1;
    widgets::Edit* Edit_Conta;
    widgets::SpeedButton* b_Conta;
    QLabel* L_ContaCorrente;
    QLabel* L_Banco;
    QLabel* L_BancoDescricao;
    QLabel* L_Agencia;
    QLabel* L_AgenciaDescricao;
    // The period's totals under the list (debit, credit, credit less debit).
    widgets::Panel* Panel_Totais;
    QLabel* L_TotalDebito;
    QLabel* L_TotalCredito;
    QLabel* L_TotalLiquido;
    widgets::DateEdit* AdrockDateTimeEdit1;
    widgets::DateEdit* AdrockDateTimeEdit2;
    widgets::DBGrid* DBGrid1;
    // The list above, the chart of the daily balance below; the user moves the border.
    QSplitter* Splitter_Lista;
    QWidget* Panel_Grafico;
    GraficoSaldo* Grafico_Saldo;
    QLabel* L_GraficoSaldo;     // the chart's days summed up
    QCheckBox* CB_GraficoSaldo; // shows or hides the chart
    QFrame* Separator_Importar;
    widgets::SpeedButton* B_Importar;
    widgets::SpeedButton* B_DesfazerConciliacao;
    widgets::SpeedButton* B_DesfazerArquivo;

    // The selected account's key; null while none is selected.
    dataset::Value Sequencial_Conta_Corrente;
    dataset::Value contaDoFiltro_; // the account the filter in force was made for
    QString codigoBanco_;          // the bank of the account shown; empty: none (L_Banco shows it)
    // The account text must be checked at the next exit from the edit.
    bool PesquisarConta = false;
    // The typed number is shared by several accounts of the company.
    bool v_conta_duplicada = false;

    QPointer<TF_ExtratoBancarioDetalhe> F_ExtratoBancarioDetalhe;

    // The company chosen in the combo (its key value); null when none.
    dataset::Value empresaSelecionada() const;
    void selecionaEmpresa(const dataset::Value& codigo);

    void DBLookupComboBox1CloseUp();
    void Edit_ContaChange();
    void Edit_ContaExit();
    void Edit_ContaKeyDown(QKeyEvent* e, bool& handled);
    void b_ContaClick();
    void AdrockDateTimeEdit2Exit();
    void B_LocalizaClick() override;
    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    void DBGrid1DblClick();
    // Font colour of a cell of the list by the state of its statement (invalid: the default).
    QColor DBGrid1DrawColumnCell(const QString& campo, const widgets::QueryModel::RowReader& linha) const;
    void B_ImportarClick();
    // Every not reconciled day that came from the current statement's file, in one block after one
    // question naming the days.
    void B_DesfazerArquivoClick();
    void B_DesfazerConciliacaoClick();
    void B_PrintClick() override;
    void Q_ExtratoBancarioBeforeOpen(dataset::Query& q);

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormDestroy() override;
    void FormKeyPress(QKeyEvent* event, bool& handled) override;
    void MainTableAfterOpen(dataset::Query& q) override;
    // The period's totals of the list just opened into the labels under the grid.
    void MostraTotais(const dataset::Query& q);
    // The chart of the account and period the list was opened for (nothing without an account);
    // read only while the chart is shown.
    void AtualizaGrafico();
    void MainTableAfterInsert(dataset::Query& q);
    void MainTableAfterScroll(dataset::Query& q);

private:
    void AjustaBotaoImportar(bool Habilita);
    void limpaSelecao();
    void mostraConta();
    framework::TF_PesquisaGlobal5& pesquisa();

    QPointer<framework::TF_PesquisaGlobal5> pesquisaPropria_;
    // The listing and the conference report over this screen's queries.
    std::unique_ptr<RelatoriosExtrato> relatorios_;
    bool validandoConta_ = false;
};

// The newest statement browse (set when one is created); null once it is freed.
extern QPointer<TF_ExtratoBancario> F_ExtratoBancario;

} // namespace vorta::extrato
