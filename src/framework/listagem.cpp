// The listing hook of "Imprime".
#include "listagem.h"

#include "widgets/dialogs.h"

namespace vorta::framework {

namespace {
// Holds the one listing function shared by the whole program and hands it a grid to print, or
// shows a message while none is set. Being a function-local static, it exists from its first use.
Listagem& atual() {
    static Listagem l;
    return l;
}
} // namespace

void setListagem(Listagem listagem) {
    atual() = std::move(listagem);
}

GradeListada primeiraGrade(widgets::DBGrid* grid, widgets::GridTableView* tabela,
                           widgets::GridBandedTableView* bandas) {
    GradeListada g;
    // The order is the precedence; with all three null the result counts as empty, and
    // imprimeGrade returns without a message.
    if (grid)
        g.grid = grid;
    else if (tabela)
        g.tabela = tabela;
    else
        g.bandas = bandas;
    return g;
}

void imprimeGrade(QWidget* form, const GradeListada& grade, const QString& titulo) {
    if (vazia(grade)) return;
    if (atual()) {
        atual()(form, grade, titulo);
        return;
    }
    widgets::MessageDlg(
        QStringLiteral("A listagem \"%1\" ainda não está disponível nesta versão.").arg(titulo),
        widgets::MsgType::Information, widgets::mbOK);
}

} // namespace vorta::framework
