// The listing hook of "Imprime".
#include "listagem.h"

#include "widgets/dialogs.h"

namespace vorta::framework {

namespace {
Listagem& atual() {
    static Listagem l;
    return l;
}
} // namespace

void setListagem(Listagem listagem) {
    atual() = std::move(listagem);
}

void imprimeGrade(QWidget* form, widgets::DBGrid* grid, const QString& titulo) {
    if (atual()) {
        atual()(form, grid, titulo);
        return;
    }
    widgets::MessageDlg(
        QStringLiteral("A listagem \"%1\" ainda não está disponível nesta versão.").arg(titulo),
        widgets::MsgType::Information, widgets::mbOK);
}

} // namespace vorta::framework
