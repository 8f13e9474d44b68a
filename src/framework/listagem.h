// The listing of a grid that "Imprime" of the browse template prints. The printing layer fills it in
// with setListagem; until then the button says that the listing is not available.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace vorta::widgets {
class DBGrid;
}

namespace vorta::framework {

// Builds the listing of grid with the given title and shows its preview.
using Listagem = std::function<void(QWidget* form, widgets::DBGrid* grid, const QString& titulo)>;
void setListagem(Listagem listagem);
void imprimeGrade(QWidget* form, widgets::DBGrid* grid, const QString& titulo);

} // namespace vorta::framework
