// TF_Listagem5: a browse grid turned into a printable list at run time: one column per grid
// column, in grid order and width, numbers to the right and texts to the left, on the report frame
// with the logo, the title and the footer. A grid wider than a portrait page turns the page to
// landscape; a column wider than what is left of a landscape page is narrowed to it, and a text too
// long for its column wraps inside it, so that the listing never leaves anything out.
// Exports TF_Listagem5.
#pragma once

#include "relatoriodefault5.h"

namespace vorta::widgets {
class DBGrid;
class GridTableView;
class GridBandedTableView;
struct GridColumn;
} // namespace vorta::widgets

namespace vorta::reports {

class TF_Listagem5 : public TF_Relatorio_Default5 {
public:
    TF_Listagem5();

    Banda& ColumnHeaderBand1();
    Banda& DetailBand1();

    // Builds the columns from the grid (its query becomes the report's); nothing without a query.
    void CriaRelatorio(widgets::DBGrid* Grid);
    void CriaRelatorio(widgets::GridTableView* cxGridTV);
    void CriaRelatorio(widgets::GridBandedTableView* cxGridBDTV);

    // A column as the listing takes it: title, field, width in grid units, whether it is a number.
    struct Coluna {
        QString titulo;
        QString campo;
        double largura = 64;
        bool numero = false;
        QString formato;
    };
    // The columns in order over the query (the three CriaRelatorio come here).
    void criaColunas(dataset::Query* dados, const QList<Coluna>& colunas);

    // Columns the listing narrowed to fit a landscape page (names of their fields).
    const QStringList& colunasEstreitadas() const { return estreitadas_; }

private:
    void paisagem();
    QList<Coluna> colunasDaGrade(widgets::DBGrid* grid, bool soVisiveis) const;

    QStringList estreitadas_;
};

} // namespace vorta::reports
