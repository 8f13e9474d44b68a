// The search dialogs: a modal list over a caller's select from which the user picks a row, with a
// word search on any column, re-sorting by a column title and, in TF_PesquisaGlobal5 and the
// multi-selection TF_PesquisaGlobal5Report, the pick of a single found row at once.
// TF_PesquisaGlobal2 is the older variant without that pick. The search text always travels as a
// bound parameter and its quote, % and _ characters are matched literally.
#pragma once

#include "barra.h"

#include "dataset/query.h"
#include "dataset/updatesql.h"
#include "widgets/form.h"
#include "widgets/querymodel.h"

#include <QStringList>

class QCheckBox;
class QComboBox;
class QMenu;
class QAction;
class QRadioButton;

namespace vorta::widgets {
class DataSource;
class DBGrid;
class Edit;
} // namespace vorta::widgets

namespace vorta::framework {

enum pgStyle { pgSingle = 0, pgWordSearch = 1 };

// What the search dialogs share: the list, the search panel and the toolbar.
class TPesquisaBase : public widgets::Form {
    Q_OBJECT
public:
    dataset::Query Query{QStringLiteral("Query")};
    widgets::DataSource* DataSource1;
    widgets::DBGrid* DBGrid1;
    widgets::Panel* Panel1;
    widgets::Edit* Word_Search;
    QComboBox* ComboBox1;
    QComboBox* ComboBox2;
    QRadioButton* RadioMaiuscula;
    QRadioButton* RadioMinuscula;
    QRadioButton* RadioIdentico;
    widgets::SpeedButton* B_OK;
    widgets::SpeedButton* B_Cancela;
    QMenu* PopupMenu1;
    QAction *Pesquisar1, *OK1, *Cancela1;

    int ResultField = 0;
    bool WordSearch = false;
    QWidget* TableForm = nullptr;

    // The condition text of an operator (see clausulas.h) for the parameter :PESQUISA.
    QString Predicado(const QString& operador, const QString& valor) const;

    virtual void DBGrid1TitleClick(int coluna);
    void B_OKClick();
    void B_CancelaClick();
    void DBGrid1DblClick();
    void OK1Click();
    void Cancela1Click();
    void Word_SearchChange();

protected:
    TPesquisaBase(const QString& nome, const QStringList& operadores, QWidget* parent);
    ~TPesquisaBase() override;

    // The search button of the variant (B_Localiza or B_Pesquisa).
    virtual widgets::SpeedButton* botaoBusca() const = 0;
    // Runs the word search; returns the rows found. extra is added to the condition.
    int buscaPalavra(const QString& extra = QString());
    // Fills ComboBox1 with the columns and selects the defaults (positions from 1).
    void preparaBusca(int campoPadrao, int operadorPadrao, bool semRowid);
    // The grid's columns, one per field of the query (ROWID hidden when asked).
    QList<widgets::GridColumn> colunas(bool esconderRowid) const;
    void mostraColunas(bool esconderRowid);
    void FormShow() override;
    dataset::Value valorResultado(int resultField) const;

    Barra barra_;
    pgStyle estilo_ = pgWordSearch;

private:
    QStringList operadores_;
};

class TF_PesquisaGlobal5 : public TPesquisaBase {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5(QWidget* parent = nullptr);

    widgets::SpeedButton* B_Localiza;
    widgets::SpeedButton* B_Tabela;
    QMenu* PopupMenu2;
    QAction* Localizar1;

    // The value of column ResultField (from 1) of the row picked, or null when cancelled.
    dataset::Value Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                        pgStyle Style, const QString& OrderField);

    virtual void B_LocalizaClick();
    void QueryAfterOpen(dataset::Query& q);
    void Word_SearchKeyDown(QKeyEvent* e, bool& handled);
    void Localizar1Click();
    void Pesquisar1Click();

protected:
    widgets::SpeedButton* botaoBusca() const override { return B_Localiza; }
};

class TF_PesquisaGlobal2 : public TPesquisaBase {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal2(QWidget* parent = nullptr);

    widgets::SpeedButton* B_Pesquisa;

    dataset::Value Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                        pgStyle Style);
    virtual void B_PesquisaClick();
    void Pesquisar1Click();

protected:
    widgets::SpeedButton* botaoBusca() const override { return B_Pesquisa; }
    void FormShow() override;
};

struct TParametrosPesquisa {
    QString Sql;
    dataset::Value ResultField = 1;
    dataset::Value DefaultField = 2;
    dataset::Value DefaultOperator = 3;
    QString nomeCampoAtivo;
    pgStyle Style = pgWordSearch;
    bool utilizaMultiplasSelecao = false;
};

class TF_PesquisaGlobal5Report : public TPesquisaBase {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5Report(QWidget* parent = nullptr);

    widgets::SpeedButton* B_Localiza;
    widgets::SpeedButton* B_SelecionaTodos;
    widgets::SpeedButton* B_DesmarcaTodos;
    widgets::SpeedButton* B_InverteSelecao;
    QCheckBox* CheckAtivos;
    QCheckBox* CheckInativos;
    QMenu* PopupMenu2;
    QAction* Localizar1;
    dataset::UpdateSql UpdSelecao{QStringLiteral("UpdSelecao")};

    TParametrosPesquisa parametrosPesquisa;

    // The texts of column ResultField of the rows picked; empty when cancelled.
    QStringList Open();
    virtual void B_LocalizaClick();
    void marca(int modo); // 1 all, 0 none, -1 flip

protected:
    widgets::SpeedButton* botaoBusca() const override { return B_Localiza; }
    void FormShow() override;

private:
    void padroes();
    void mostraColunasSelecao();
    void alternaLinha();
    QString campoAtivo_;
};

} // namespace vorta::framework
