// TF_EntryGrid5: the template of every browse screen. A toolbar and popup menu kept in step with the
// user's rights and with whether there is a current row, a main query (cached updates, written by
// the screen's detail form), re-sorting by a column title through the server, the generic filter
// with the criteria kept while the form is open, and the listing of the grid.
#pragma once

#include "barra.h"

#include "dataset/query.h"
#include "dataset/updatesql.h"
#include "widgets/form.h"

#include <QPointer>

class QMenu;
class QLabel;
class QAction;

namespace vorta::widgets {
class DataSource;
class DBGrid;
class GridTableView;
class GridBandedTableView;
class LangTable;
} // namespace vorta::widgets

namespace vorta::framework {

class TF_FiltroGlobal2;

// The local table of filter criteria: five text columns and never a row from the server; the
// update statements are comments, so rows change only locally.
void preparaCriterios(dataset::Query& q, dataset::UpdateSql& upd);
// Replaces the rows of para with copies of the rows of de, field by field by position.
void copiaCriterios(dataset::Query& de, dataset::Query& para);

class TF_EntryGrid5 : public widgets::Form {
    Q_OBJECT
public:
    explicit TF_EntryGrid5(QWidget* parent = nullptr);
    ~TF_EntryGrid5() override;

    dataset::Query MainTable{QStringLiteral("MainTable")};
    dataset::UpdateSql UPD_MainTable{QStringLiteral("UPD_MainTable")};
    widgets::DataSource* DS_MainTable;
    dataset::Query Q_Criterio_Filtro2{QStringLiteral("Q_Criterio_Filtro2")};
    dataset::UpdateSql Upd_Criterio{QStringLiteral("Upd_Criterio")};

    widgets::Panel* Template_Panel1;
    QLabel* L_FiltroAtivo;
    widgets::Panel* Panel_ToolBar;
    widgets::Panel* Panel_TopToolBar;
    QWidget* ToolBar1;
    QFrame* Bevel_Panel;
    widgets::SpeedButton* B_Novo;
    widgets::SpeedButton* B_Altera;
    widgets::SpeedButton* B_Exclui;
    QFrame* Template_Separator2;
    widgets::SpeedButton* B_Localiza;
    widgets::SpeedButton* B_Pesquisa_Principal;
    widgets::SpeedButton* B_Filtro;
    widgets::SpeedButton* B_Print;
    QFrame* Template_Separator3;
    widgets::SpeedButton* B_Sair;
    QMenu* PopupMenu1;
    QAction *Novo1, *Altera1, *Exclui1, *Filtro1, *Imprime1, *Sair1;
    widgets::LangTable* siLang_F_EntryGrid5;

    // What "Imprime" lists, the first of the three that is set; the screen sets one.
    widgets::DBGrid* Grid = nullptr;
    widgets::GridTableView* cxGridTV = nullptr;
    widgets::GridBandedTableView* cxGridBandTV = nullptr;

    // The area below the toolbar, for the screen's grid and controls.
    QWidget* Client() const { return client_; }

    bool NO_Insert() const { return noInsert_; }
    bool NO_Update() const { return noUpdate_; }
    bool NO_Delete() const { return noDelete_; }
    // The filter dialog while it is open.
    TF_FiltroGlobal2* F_FiltroGlobal2() const;

    void Ativa_Desativa_Botoes();
    // Re-sorts the grid's query by the clicked column.
    void CliqueTitulo(widgets::DBGrid* grid, int coluna);
    // Connects the grid's title clicks to CliqueTitulo.
    void ligaTitulo(widgets::DBGrid* grid);

    virtual void B_NovoClick() {}
    virtual void B_AlteraClick() {}
    virtual void B_ExcluiClick() {}
    virtual void B_LocalizaClick();
    // The criteria of the filter in force under the list, hidden without them.
    void mostraFiltro();
    // Drops the filter in force: the list's statement without criteria, no criteria kept.
    void limpaFiltro();
    virtual void B_FiltroClick();
    virtual void B_PrintClick();
    virtual void B_SairClick();
    void Novo1Click();
    void Altera1Click();
    void Exclui1Click();
    void Filtro1Click();
    void Imprime1Click();
    void Sair1Click();

protected:
    virtual void FormCreate() {}
    void FormShow() override;
    void FormClose(widgets::CloseAction& action) override;
    virtual void FormDestroy();
    void FormKeyPress(QKeyEvent* event, bool& handled) override;
    virtual void MainTableAfterOpen(dataset::Query&) { Ativa_Desativa_Botoes(); }
    virtual void MainTableAfterPost(dataset::Query&) { Ativa_Desativa_Botoes(); }
    virtual void MainTableAfterDelete(dataset::Query&) { Ativa_Desativa_Botoes(); }

private:
    QWidget* client_;
    bool noInsert_ = false, noUpdate_ = false, noDelete_ = false;
    QPointer<TF_FiltroGlobal2> filtro_;
};

} // namespace vorta::framework
