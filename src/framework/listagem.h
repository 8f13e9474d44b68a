// The listing of a grid that "Imprime" of the browse template prints. The printing layer fills it in
// with setListagem; until then the button says that the listing is not available.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace vorta::widgets {
class DBGrid;
class GridTableView;
class GridBandedTableView;
} // namespace vorta::widgets

namespace vorta::framework {

// What a listing is built from: a data grid, a table view or a banded table view of the grid
// toolkit; exactly one is set.
struct GradeListada {
    widgets::DBGrid* grid = nullptr;
    widgets::GridTableView* tabela = nullptr;
    widgets::GridBandedTableView* bandas = nullptr;
};

// Builds the listing with the given title and shows its preview.
using Listagem = std::function<void(QWidget* form, const GradeListada& grade, const QString& titulo)>;
void setListagem(Listagem listagem);
void imprimeGrade(QWidget* form, const GradeListada& grade, const QString& titulo);

// The first of grid, tabela and bandas that is set, alone; none when none is.
GradeListada primeiraGrade(widgets::DBGrid* grid, widgets::GridTableView* tabela,
                           widgets::GridBandedTableView* bandas);
inline bool vazia(const GradeListada& g) {
    return !g.grid && !g.tabela && !g.bandas;
}

} // namespace vorta::framework
