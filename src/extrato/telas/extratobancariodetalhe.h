// TF_ExtratoBancarioDetalhe: one statement, its header (the browse's current row) and its items in
// a grid. The header is saved through the template; each item is written to the database as soon
// as it is posted or deleted. The bank history code of an item decides its defaults, which of its
// columns may change and which checks apply; imported items are further restricted. Those rules
// are extrato/itens/regrasitem.h: the form shows what they report and points at the column.
#pragma once

#include "framework/detailgrid5.h"

#include "extrato/itens/regrasitem.h"

#include "dataset/query.h"
#include "dataset/types.h"
#include "dataset/updatesql.h"

#include <QPointer>

namespace vorta::widgets {
class DataSource;
class DBDateEdit;
class DBGrid;
class DBRadioGroup;
class DBText;
class GridBandedTableView;
class SpeedButton;
} // namespace vorta::widgets

namespace vorta::framework {
class TF_PesquisaGlobal5;
}

namespace vorta::extrato {

class TF_ExtratoBancario;

class TF_ExtratoBancarioDetalhe : public framework::TF_DetailGrid5, public TelaItem {
    Q_OBJECT
public:
    explicit TF_ExtratoBancarioDetalhe(QWidget* parent = nullptr);
    ~TF_ExtratoBancarioDetalhe() override;

    // Columns of the item grid, in order.
    enum Coluna {
        cOrigem,
        cHistorico,
        cDescricao,
        cDocumento,
        cEspecie,
        cValor,
        cEmpenho,
        cObjetoCusto,
        cCliente
    };

    dataset::Query Q_Item{QStringLiteral("Q_Item")};
    dataset::UpdateSql Upd_Item{QStringLiteral("Upd_Item")};
    dataset::Query Q_Verifica{QStringLiteral("Q_Verifica")};
    dataset::Query Q_ContaContabil{QStringLiteral("Q_ContaContabil")};
    widgets::DataSource* DS_Cabecalho;
    widgets::DataSource* DS_Item;

    widgets::DBText* DBText_NumeroConta;
    widgets::DBText* DBText_NomeConta;
    widgets::DBText* DBText_CodigoBanco;
    widgets::DBText* DBText_NomeBanco;
    widgets::DBText* DBText_CodigoAgencia;
    widgets::DBText* DBText_NomeAgencia;
    widgets::DBDateEdit* AdrockDBDateTimeEdit1;
    widgets::DBRadioGroup* AdrockDBRadioGroup1;
    widgets::DBGrid* grd_Item;
    widgets::GridBandedTableView* view_Item;
    widgets::Panel* Panel_Botoes;
    widgets::SpeedButton* b_Adiciona;
    widgets::SpeedButton* b_Modifica;
    widgets::SpeedButton* b_Exclui;

    // The value of plano_contas_unificado read at the last showing.
    int plano_contas_unificado = 0;

    // Binds the header controls to the browse form's list; unbinds with null.
    void liga(TF_ExtratoBancario* browse);

    void B_NovoClick() override;
    void B_GravaClick() override;
    void B_SairClick() override;
    void b_AdicionaClick();
    void b_ModificaClick();
    void b_ExcluiClick();
    void view_ItemFocusedItemChanged(int anterior, int atual);
    void view_ItemKeyDown(QKeyEvent* e, bool& handled);
    void view_ItemCODIGO_HISTORICO_BANCARIOPropertiesButtonClick();
    void view_ItemCODIGO_ESPECIE_MOVIMENTOPropertiesButtonClick();
    void view_ItemCODIGO_EMPENHOPropertiesButtonClick();
    void view_ItemCODIGO_OBJETO_CUSTOPropertiesButtonClick();
    void view_ItemCODIGO_CLIENTEPropertiesButtonClick();

    bool colunaSomenteLeitura(Coluna c) const;

protected:
    void FormShow() override;
    void FormClose(widgets::CloseAction& action) override;
    void FormKeyPress(QKeyEvent* event, bool& handled) override;

private:
    void Q_ItemAfterOpen(dataset::Query& q);
    void Q_ItemAfterScroll(dataset::Query& q);
    void Q_ItemBeforeInsert(dataset::Query& q);
    void Q_ItemNewRecord(dataset::Query& q);
    void Q_ItemBeforePost(dataset::Query& q);
    void Q_ItemAfterPost(dataset::Query& q);
    void AplicaPadroesHistorico();
    void ConfiguraColunasItem();
    bool EspecieDivergeHistorico(double codigo);
    void BloqueiaItemImportado();
    void tituloEmpenho();

    void arma() { Q_Item.setTag(1); }
    void somenteLeitura(Coluna c, bool on);
    void focaColuna(Coluna c);
    [[noreturn]] void aborta(const QString& texto, int tipo, Coluna foco);
    // Shows a failed item rule, focuses the column of its field and stops the action; the item
    // keeps what was typed.
    void recusa(const Checagem& falha);
    bool itemEmEdicao() const;
    // Writes the cached change of the item now and forgets it.
    void aplicaItem();
    void gravaCabecalho();
    void abreContaContabil(const QString& empenho);
    // TelaItem, for the item rules.
    int planoContasUnificado() const override { return plano_contas_unificado; }
    QString situacao() const override;
    dataset::Value empresa() const override;
    int bloqueiaImportado() const;
    framework::TF_PesquisaGlobal5& pesquisa();

    QPointer<TF_ExtratoBancario> browse_;
    QPointer<framework::TF_PesquisaGlobal5> pesquisaPropria_;
    bool mudandoColuna_ = false;
};

} // namespace vorta::extrato
