// The three small record forms of the parameters detail screen: a commitment with its minimum days, a
// freight and commission closing period (standard or as an exception for one entity) and a factoring
// company with its default write-off type. Each edits the current row of a list of the detail screen.
#pragma once

#include "dataset/query.h"
#include "framework/detailgrid5.h"

class QLabel;

namespace vorta::widgets {
class DataSource;
class DBEdit;
class DBText;
class DBRadioGroup;
class DBLookupComboBox;
class Panel;
class SpeedButton;
} // namespace vorta::widgets

namespace vorta::parametros {

class TF_ParametroFinanceiroDetalhe;

class TCF_ParametroFinanceiroDetalheEmpenho : public framework::TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TCF_ParametroFinanceiroDetalheEmpenho(TF_ParametroFinanceiroDetalhe* detalhe);
    widgets::DBEdit *DBEdit3, *DBEdit1;
    widgets::SpeedButton* SpeedButton2;
    widgets::DBText* DBText1;
    QLabel* Label2;

protected:
    TF_ParametroFinanceiroDetalhe* detalhe_;
};

class TF_ParametroFinanceiroDetalheEmpenho : public TCF_ParametroFinanceiroDetalheEmpenho {
    Q_OBJECT
public:
    explicit TF_ParametroFinanceiroDetalheEmpenho(TF_ParametroFinanceiroDetalhe* detalhe);
    void SpeedButton2Click();
    void DBEdit3Exit();

protected:
    void FormShow() override;
};

class TF_ParametroFechamentoFreteComissao : public framework::TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_ParametroFechamentoFreteComissao(TF_ParametroFinanceiroDetalhe* detalhe);
    ~TF_ParametroFechamentoFreteComissao() override;

    dataset::Query Q_Dia{QStringLiteral("Q_Dia")};
    dataset::Query Q_DiaInicial{QStringLiteral("Q_DiaInicial")};
    dataset::Query Q_Mes{QStringLiteral("Q_Mes")};
    widgets::DataSource *DS_Dia, *DS_DiaInicial, *DS_Mes;
    widgets::DBRadioGroup* cxDBRadioGroup1;
    widgets::DBLookupComboBox *DBComboBox1, *DBLookupComboBox1, *DBLookupComboBox3, *DBLookupComboBox2;
    widgets::Panel* pnlEntidade;
    widgets::DBEdit* edtEntidade;
    widgets::SpeedButton* btnEntidade;
    widgets::DBText* txtEntidade;

    void habilitaExcecao(bool Habilita);
    void btnEntidadeClick();
    void edtEntidadeExit();
    // The day list: 1 to 29 and 31 ("Último Dia Mês"); the initial days stop at 29.
    static QString sqlDias(bool comUltimo);

protected:
    void FormShow() override;

private:
    TF_ParametroFinanceiroDetalhe* detalhe_;
};

class TF_ParametroDuplicataFactoring : public framework::TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_ParametroDuplicataFactoring(TF_ParametroFinanceiroDetalhe* detalhe);
    widgets::DBEdit *DBEDT_Factoring, *DBEDT_TipoBaixa;
    widgets::SpeedButton *BTN_Factoring, *BTN_TipoBaixaPadrao;
    widgets::DBText *DBTXT_Factoring, *DBTXT_TipoBaixa;

    void BTN_FactoringClick();
    void BTN_TipoBaixaPadraoClick();
    void DBEDT_FactoringExit();
    void DBEDT_TipoBaixaExit();

private:
    TF_ParametroFinanceiroDetalhe* detalhe_;
};

// The commitment search, continued under the unified chart by the company's leaf accounts.
QString sqlPesquisaEmpenho(const QString& interno, bool unificado, qint64 empresa);

} // namespace vorta::parametros
