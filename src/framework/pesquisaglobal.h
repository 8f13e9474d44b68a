// TF_PesquisaGlobal: the first-generation search dialog. The caller gives the whole statement, with
// a text parameter named WordSearch where the search text goes, and reads the picked row's columns.
// A "LIKE :WordSearch" of the statement gets ESCAPE '\', so % and _ of the text match literally.
// A title click orders by that column, ascending and descending in turn.
#pragma once

#include "barra.h"

#include "dataset/query.h"
#include "widgets/form.h"

class QMenu;
class QAction;

namespace vorta::widgets {
class DataSource;
class DBGrid;
class Edit;
class RadioGroup;
} // namespace vorta::widgets

namespace vorta::framework {

// The statement with its ORDER BY part set to campo: ascending, or descending when it was already
// ascending on that column. Lines from the last one that starts with ORDER BY on are replaced.
QStringList alternaOrdem(const QStringList& sql, const QString& campo);

class TF_PesquisaGlobal : public widgets::Form {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal(QWidget* parent = nullptr);
    ~TF_PesquisaGlobal() override;

    dataset::Query Query{QStringLiteral("Query")};
    widgets::DataSource* DataSource1;
    widgets::DBGrid* DBGrid1;
    widgets::Panel* Panel1;
    widgets::Edit* Word_Search;
    widgets::RadioGroup* RadioGroup1; // "Conteúdo", "Iniciado por", "Finalizado por"
    widgets::SpeedButton* B_Pesquisa;
    widgets::SpeedButton* B_OK;
    widgets::SpeedButton* B_Cancela;

    int ResultField = 1;
    bool WordSearch = false;

    // Shows the dialog on the statement set in Query; the value of column ResultField of the picked
    // row, or null.
    dataset::Value Open();
    // Column index (from 1) of the picked row.
    dataset::Value GetResults(int index) const;

    void B_PesquisaClick();
    void DBGrid1TitleClick(int coluna);

protected:
    void FormShow() override;

private:
    void reabre(const QStringList& linhas);
    QList<dataset::Value> escolhida_;
};

} // namespace vorta::framework
