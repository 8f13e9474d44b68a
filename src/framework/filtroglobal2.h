// TF_FiltroGlobal2: the generic filter dialog of the browse screens. The user lists criteria
// (column, operator, values, joined by "E" or "OU"); on OK the main query's statement is rewritten
// with them, tried on a test query first, and only then reopened. Values travel as parameters.
#pragma once

#include "dataset/query.h"
#include "dataset/updatesql.h"
#include "widgets/form.h"

#include <QHash>
#include <QList>

class QLabel;

namespace vorta::widgets {
class DataSource;
class DBEdit;
class SpeedButton;
class Panel;
} // namespace vorta::widgets

namespace vorta::framework {

class DBComboBox;
class DBCtrlGrid;
class DBNavigator;
struct Criterio;

class TF_FiltroGlobal2 : public widgets::Form {
    Q_OBJECT
public:
    explicit TF_FiltroGlobal2(QWidget* parent = nullptr);
    ~TF_FiltroGlobal2() override;

    dataset::Query Q_Criterio{QStringLiteral("Q_Criterio")};
    dataset::UpdateSql Upd_Criterio{QStringLiteral("Upd_Criterio")};
    widgets::DataSource* DS_Criterio;
    DBCtrlGrid* DBCtrlGrid1;
    DBComboBox* DBComboBox1;  // CAMPO
    DBComboBox* DBComboBox2;  // OPERADOR
    widgets::DBEdit* DBEdit1; // VALOR1
    widgets::DBEdit* DBEdit2; // VALOR2
    DBComboBox* DBComboBox3;  // CONECTOR
    DBNavigator* DBNavigator1;
    QLabel *Label5, *Label1, *Label2, *Label3;
    dataset::Query QryTeste{QStringLiteral("QryTeste")};
    widgets::SpeedButton* B_OK;
    widgets::SpeedButton* B_Cancela;

    // True only after Filtro has applied the criteria to the main query.
    bool OK = false;

    // Shows the dialog for MTable; on OK applies the criteria to it (see the class comment).
    void Filtro(dataset::Query& MTable);

    // The criteria rows, in order.
    QList<Criterio> criterios();

    void Q_CriterioAfterInsert(dataset::Query& q);
    void DBComboBox2Change();
    void DBEdit1Click();
    void DBEdit2Click();
    void B_OK1Click();
    void B_Cancela1Click();

private:
    // Applies the criteria to MTable; false after a refusal (its message shown).
    bool aplica(dataset::Query& MTable, const QStringList& linhas,
                const QHash<QString, dataset::FieldType>& tipos,
                const QList<QPair<QString, dataset::Value>>& ParametersValues);

    QString CampoDefault;
};

} // namespace vorta::framework
