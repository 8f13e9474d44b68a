// TF_DetailGrid5: the template of every record-editing form. It takes a browse screen's query,
// shows its current row modally in data-bound controls, and posts, applies and commits the change
// inside one transaction (on failure: rollback, and the record stays in edit with what was typed).
// Without the update right an existing record is shown read-only: buttons, menu items and grids are
// locked while it is shown and unlocked before the next new record.
#pragma once

#include "barra.h"

#include "widgets/form.h"

#include <QPointer>
#include <QString>
#include <array>
#include <functional>

class QMenu;
class QAction;

namespace vorta::dataset {
class Query;
}
namespace vorta::widgets {
class LangTable;
class DBGrid;
} // namespace vorta::widgets

namespace vorta::framework {

struct TSavedObject {
    QPointer<QObject> SavedObject;
    QString SavedClass; // "TSpeedButton", "TMenuItem" or "TDBGrid"
    bool Enabled = false;
    bool ReadOnly = false;
};
using TSavedObjects = std::array<TSavedObject, 513>;

class TF_DetailGrid5 : public widgets::Form {
    Q_OBJECT
public:
    explicit TF_DetailGrid5(QWidget* parent = nullptr);

    widgets::Panel* Panel_ToolBar;
    widgets::Panel* Panel_TopToolBar;
    QWidget* ToolBar1;
    QFrame* Bevel_Panel;
    widgets::Panel* Template_Separator1;
    widgets::SpeedButton* B_Novo;
    widgets::SpeedButton* B_Grava;
    QFrame* Template_Separator2;
    widgets::SpeedButton* B_Sair;
    QMenu* PopupMenu1;
    QAction *Novo1, *Grava1, *Sair1;
    QMenu* PopupMenu2;
    QAction *Adiciona1, *Modifica1, *Exclui1;
    widgets::LangTable* siLang_F_DetailGrid5;

    dataset::Query* MainTable = nullptr;
    bool NO_Insert = false, NO_Update = false, NO_Delete = false;
    // Called inside the transaction after the change was sent, before the commit: true after a
    // delete, false after a post.
    std::function<void(bool)> OnCommit;
    std::function<void()> OnCancel;
    QPointer<QWidget> FirstTabField;
    int ButtonResult = 0;

    QWidget* Client() const { return client_; }

    void NovoRegistro(dataset::Query& MTable);
    void AlteraRegistro(dataset::Query& MTable);
    void ConsultaRegistro(dataset::Query& MTable);
    void ExcluiRegistro(dataset::Query& MTable, bool Pergunta, int Retorno);

    virtual void Novo();
    virtual void Altera();
    virtual void Grava();
    virtual void Cancela();
    void ExecutaOnExit();
    void CliqueTitulo(widgets::DBGrid* grid, int coluna);
    void ligaTitulo(widgets::DBGrid* grid);

    virtual void B_NovoClick();
    virtual void B_GravaClick();
    virtual void B_SairClick();
    void Novo1Click();
    void Grava1Click();
    void Sair1Click();

    // For tests: how many entries the read-only display holds (entry 0 included).
    int savedObjectsCount() const { return SavedObjectsCount; }

protected:
    virtual void FormCreate();
    void FormShow() override;
    void FormActivate() override;
    void FormClose(widgets::CloseAction& action) override;
    void FormKeyPress(QKeyEvent* event, bool& handled) override;
    void showEvent(QShowEvent* event) override;

private:
    void leDireitos();
    void destrava();

    // The new record as it was offered, to tell an untouched one from a changed one on closing.
    void retrataNovo();
    bool novoIntacto() const;

    QWidget* client_;
    QStringList retratoNovo_;
    bool temRetratoNovo_ = false;
    bool retrataAoMostrar_ = false;
    TSavedObjects SavedObjects;
    int SavedObjectsCount = 0;
    bool SaveObjectsNow = false;
    // The show handler taken away during a read-only display (entry 0).
    bool semShow_ = false;
    bool centrado_ = false; // centred on the screen when first shown
};

} // namespace vorta::framework
