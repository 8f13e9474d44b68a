// TF_Erro: the module's error display (one instance, F_Erro, from load to LibExit). Translate is the
// application's exception handler after DBSync: it asks the server for the wording of the raw error
// text, shows it in a small borderless dialog and keeps the raw text for "Copiar informações
// técnicas"; an online accounting failure (CTB_ONLINE) lists the accounting inconsistencies instead.
#pragma once

#include "widgets/form.h"

#include <QString>
#include <exception>

class QLabel;
class QMenu;
class QAction;

namespace vorta::widgets {
class Memo;
class SpeedButton;
} // namespace vorta::widgets

namespace vorta::module {

class TF_Erro : public widgets::Form {
    Q_OBJECT
public:
    explicit TF_Erro(QWidget* parent = nullptr);

    QLabel* Image1;
    QLabel* Image2;
    widgets::Memo* Memo1;
    widgets::SpeedButton* SpeedButton1;
    QMenu* PopupMenu1;
    QAction* Copiarinformaestcnicas1;
    QAction* Fechar1;
    QString sMensagemTecnica;

    // The exception handler. Sender is not used. Errors of the server call and of the accounting
    // flow propagate to the caller.
    void Translate(QObject* Sender, std::exception_ptr E);
    void Translate(QObject* Sender, const QString& errorText);

    void SpeedButton1Click();
    void Copiarinformaestcnicas1Click();
    // The text Copiarinformaestcnicas1Click puts on the clipboard.
    QString informacoesTecnicas() const;

protected:
    void FormShow() override;

private:
    void inconsistenciasContabeis();
};

} // namespace vorta::module
