// The detail screen of a financial parameters record: five pages of data-aware controls bound to the
// browse screen's current row, the rules by which controls enable each other, the code look-ups (the
// table of pesquisas.h), the six lists kept beside the record and the save pre-checks.
#pragma once

#include "parametros/regras/regras.h"

#include "dataset/query.h"
#include "dataset/updatesql.h"
#include "framework/detailgrid5.h"

#include <QHash>
#include <QPointer>
#include <functional>
#include <memory>

class QTabWidget;
class QRadioButton;
class QLabel;
class QGroupBox;
class QGridLayout;

namespace vorta::widgets {
class DataSource;
class DBEdit;
class DBGrid;
class DBCheckBox;
class DBText;
class DBMemo;
class DBDateEdit;
class SpeedButton;
} // namespace vorta::widgets

namespace vorta::framework {
class TF_PesquisaGlobal5;
}

namespace vorta::parametros {

struct Pesquisa;
class TF_ParametroFinanceiroDetalheEmpenho;
class TF_ParametroFechamentoFreteComissao;
class TF_ParametroDuplicataFactoring;

// The layout: pages, groups, controls and the lists' datasets.
class TCF_ParametroFinanceiroDetalhe : public framework::TF_DetailGrid5 {
    Q_OBJECT
public:
    // ds: the browse screen's DS_MainTable, which every data control follows.
    explicit TCF_ParametroFinanceiroDetalhe(widgets::DataSource* ds, QWidget* parent = nullptr);
    ~TCF_ParametroFinanceiroDetalhe() override;

    widgets::DataSource* DS_MainTable;
    QTabWidget *PageControl1, *PageControl2, *pgctrlParams, *pgcBaixaAcordoComercial;
    QWidget *TabSheet3, *TabSheet2, *TabSheet4, *TabSheet5, *TabSheet9;
    QRadioButton *RadioButton1, *RadioButton2, *RadioButton3, *RadioButton4;
    QLabel* Label30;
    QLabel* lblDiasInicio;
    QLabel* lblDiasFim;

    // The lists (datasets with cached updates, data sources, update objects, grids).
    dataset::Query Q_Parametros_Empenho{QStringLiteral("Q_Parametros_Empenho")};
    dataset::UpdateSql Upd_Parametros_Empenho{QStringLiteral("Upd_Parametros_Empenho")};
    dataset::Query Q_DiaVectoFixo{QStringLiteral("Q_DiaVectoFixo")};
    dataset::UpdateSql UPD_DiaVectoFixo{QStringLiteral("UPD_DiaVectoFixo")};
    dataset::Query Qr_UsuariosAutorizaVencimento{QStringLiteral("Qr_UsuariosAutorizaVencimento")};
    dataset::UpdateSql Upd_UsuariosAutorizaVencimento{QStringLiteral("Upd_UsuariosAutorizaVencimento")};
    dataset::Query Q_FechamentoFreteComissao{QStringLiteral("Q_FechamentoFreteComissao")};
    dataset::UpdateSql Upd_FechamentoFreteComissao{QStringLiteral("Upd_FechamentoFreteComissao")};
    dataset::Query Q_ExcecaoFechamento{QStringLiteral("Q_ExcecaoFechamento")};
    dataset::UpdateSql udt_ExcecaoFechamento{QStringLiteral("udt_ExcecaoFechamento")};
    dataset::Query Q_DuplicataFactoring{QStringLiteral("Q_DuplicataFactoring")};
    dataset::UpdateSql UPD_DuplicataFactoring{QStringLiteral("UPD_DuplicataFactoring")};
    widgets::DataSource *DS_Parametros_Empenho, *DS_DiaVectoFixo, *DS_UsuariosAutorizaVencimento,
        *DS_FechamentoFreteComissao, *ds_ExcecaoFechamento, *DS_DuplicataFactoring;
    widgets::DBGrid *DBGrid1, *gridDiasVectoFixo, *DBGrd_UsuariosAutorizaVencimento, *DBGrid2,
        *cxGridExcecaoEntidade, *cxGRD_ExcecoesFactoring;

    // A control by its object name (null when there is none).
    template <class T> T* controle(const QString& nome) const {
        return qobject_cast<T*>(controles_.value(nome));
    }
    widgets::SpeedButton* botao(const QString& nome) const;
    widgets::DBEdit* edit(const QString& nome) const;

protected:
    QHash<QString, QWidget*> controles_;

private:
    void montaGeral();
    void montaLiquidacao();
    void montaVencimentos();
    void montaInstrucoes();
    void montaFluxo();
    void montaListas();
};

class TF_ParametroFinanceiroDetalhe : public TCF_ParametroFinanceiroDetalhe, public TelaRegras {
    Q_OBJECT
public:
    explicit TF_ParametroFinanceiroDetalhe(widgets::DataSource* ds, QWidget* parent = nullptr);
    ~TF_ParametroFinanceiroDetalhe() override;

    int plano_contas_unificado = 0;
    bool PesquisarConta = false, PesquisarContaAcPagar = false;

    std::unique_ptr<TF_ParametroFinanceiroDetalheEmpenho> F_ParametroFinanceiroDetalheEmpenho;
    std::unique_ptr<TF_ParametroFechamentoFreteComissao> F_ParametroFechamentoFreteComissao;
    std::unique_ptr<TF_ParametroDuplicataFactoring> F_ParametroDuplicataFactoring;

    // The search dialog of the screen and its forms.
    framework::TF_PesquisaGlobal5& pesquisa();

    void habilitaInstrucaoPDV(bool status);
    void habilitaAutoTextoPagar(bool status);
    void habilitaAutoTextoReceber(bool status);
    void habilitaControleVencimentoDiasFixos(bool status);
    bool autoTextoValido(int processo, qint64 id);

    void TabSheet3Show();
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void RadioButton4Click();
    void chkRetiradaClick();
    void ckbAlterarVencimentoTituloPDVClick();
    void ckbObrigatorioAprovacaoTituloReceberManualClick();
    void DBCheckBox56Click();
    void B_GravaClick() override;

    // The lists.
    void abreEmpenhos();
    void abreDiasFixos();
    void abreUsuarios();
    void abreFechamentos();
    void abreExcecoes();
    void abreFactoring();
    void SpeedButton15Click();
    void SpeedButton16Click();
    void SpeedButton17Click();
    void btnInserirDiaVencimentoClick();
    void btnExcluirDiaVencimentoClick();
    void SpBInserirUsuarioVencimentoClick();
    void SpBExcluirUsuarioVencimentoClick();
    void b_addFreteComClick();
    void b_modFreteComClick();
    void b_excFreteComClick();
    void btnAdicionarExcecaoClick();
    void btnAlterarExcecaoClick();
    void btnExcluirExcecaoClick();
    void copiarExcecao();
    void btn_ExcecoesFactoringClick();
    void btn_alterarexcecoesFactoringClick();
    void btn_excluirFactoringClick();

    // TelaRegras, for the record rules of the browse screen: a field is pointed at by its control.
    bool historicoDesdeData() const override;
    bool historicoAteData() const override;
    int planoContasUnificado() const override { return plano_contas_unificado; }
    bool temFoco(const QString& campo) const override;
    void foca(const QString& campo) override;
    // The control of a field the record rules point at; null for a field they never name.
    QWidget* controleDoCampo(const QString& campo) const;
    void mensagem(TipoMensagem tipo, const QString& texto) override;
    bool pergunta(const QString& texto) override;

protected:
    void FormShow() override;

private:
    void reabreLista(dataset::Query& lista, const QString& parametro, const QString& coluna);
    dataset::Query* registro() const;
    bool editandoRegistro() const;
    void ligaPesquisas();
    void pesquisaTabela(const Pesquisa& p);
    void saidaTabela(const Pesquisa& p);
    void ligaPesquisasAvulsas();
    void ligaListas();
    void aplicaHistorico(bool inicio, bool data);
    void cor(QWidget* w, bool branco);
    // The exit checks and searches that are not in the table.
    void saidaAutoTexto(const QString& edit);
    void pesquisaAutoTexto(const QString& edit);
    void pesquisaContaCorrente(bool pagar);
    void saidaContaCorrente(bool pagar);
    void saidaEmpenho();
    void saidaRetirada();
    void saidaEmpresaLocal();
    void saidaEspecieDif();
    void novaLinhaLista(dataset::Query& q, const char* chave, const char* sequencia);
    enum class AcaoLista { Novo, Altera, Exclui };
    // New, Modify and Delete of a list edited in one of the record forms: Modify and Delete need a
    // row; prepara runs once the action goes ahead. False when there was no row to act on.
    bool acaoLista(AcaoLista acao, dataset::Query& lista, framework::TF_DetailGrid5& form,
                   const std::function<void()>& prepara = {});
    void acaoFechamento(AcaoLista acao, bool excecao);
    void acaoFactoring(AcaoLista acao);
    // Writes the list's cached change in a transaction of its own; nothing stays half-written.
    void gravaLista(dataset::Query& q);

    QPointer<framework::TF_PesquisaGlobal5> pesquisa_;
};

} // namespace vorta::parametros
