// The review form of an import: the staged movements day by day (one tab per day) with the
// inconsistent ones in red, the correction of a history followed by a new check, the inconsistency
// report, and "&Grava", which writes one statement per account and day. The logic is the
// pipeline's ProcessamentoExtrato; the form shows its state.
// Exports TF_ExtratoBancarioImportacaoExtrato and F_ExtratoBancarioImportacaoExtrato.
#pragma once

#include "extrato/importacao/processamentoextrato.h"
#include "extrato/importacao/revisao.h"
#include "extrato/importacao/sugestao.h"
#include "framework/forms5.h"

#include <QPointer>

#include <functional>

class QAction;
class QGroupBox;
class QLabel;
class QTabBar;

namespace vorta::widgets {
class DataSource;
class DBGrid;
class DBText;
class Panel;
class SpeedButton;
} // namespace vorta::widgets

namespace vorta::extrato {

class SessaoImportacao;

class TF_ExtratoBancarioImportacaoExtrato : public framework::TF_Single_Form5 {
    Q_OBJECT
public:
    // dialogo: the session of the import dialog that staged the movements.
    explicit TF_ExtratoBancarioImportacaoExtrato(SessaoImportacao& dialogo, QWidget* parent = nullptr);
    ~TF_ExtratoBancarioImportacaoExtrato() override;

    ProcessamentoExtrato& processamento() { return p_; }
    // Reads the staged import (totals, days, inconsistencies); FormShow does it unless done before
    // the form is shown, as the import dialog does while its progress is still on the screen.
    void carrega();

    widgets::SpeedButton* B_Grava;
    widgets::SpeedButton* B_Inconsistencia;
    widgets::Panel* panHeader;
    QLabel* Lbl_Conta;
    QLabel* Lbl_Banco;
    QLabel* Lbl_Agencia;
    QLabel* Lbl_Notas;
    QTabBar* TabControl_Data;
    widgets::DBGrid* View_Inconsistencia;
    widgets::Panel* Panel_SemInconsistencia;
    widgets::Panel* Pn_Alterar;
    widgets::SpeedButton* btnAlterar;
    QLabel* Lbl_Inconsistencia;
    QLabel* Lbl_Regra;
    QLabel* Lbl_Sugestao; // the nearest rule for a history without one, with its score
    QLabel* Lbl_Motivo;   // in red: what the check found against the current movement
    widgets::SpeedButton* B_AceitaSugestao;
    QAction* AceitaSugestao1; // F9
    QGroupBox* GroupBox_Totais;
    widgets::DBText* DBT_QtdeLancamento;
    widgets::DBText* DBT_TotalDebito;
    widgets::DBText* DBT_TotalCredito;
    widgets::DataSource* DS_MovimentoExtrato;
    widgets::DataSource* DS_Total;

    virtual void HabilitaBotao();
    virtual void TabControl_DataChange();
    virtual void btnAlterarClick();
    // Saves the suggested rule as a new prefix rule (right, confirmation) and checks again.
    virtual void B_AceitaSugestaoClick();
    // Saves a change of the review (a corrected history, an accepted rule) and checks the file again
    // under the progress window; a cancel leaves the form as it was.
    void verificaDeNovo(const std::function<void()>& mudanca);
    virtual void B_InconsistenciaClick();
    virtual void B_GravaClick();
    void B_SairClick() override;

protected:
    void FormShow() override;

private:
    // Buttons, caption, tabs and the history column from the pipeline's state.
    void mostraRegra();
    void mostraSugestao();
    void mostraEstado();
    void montaAbas();

    ProcessamentoExtrato p_;
    BuscaSugestao sugestoes_;
    MotivosRevisao motivos_;
    bool carregado_ = false;
};

// The review form most recently created by the import dialog; null once it is freed.
extern QPointer<TF_ExtratoBancarioImportacaoExtrato> F_ExtratoBancarioImportacaoExtrato;

} // namespace vorta::extrato
