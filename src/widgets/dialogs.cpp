// The message and modal service and its Qt implementation.
#include "dialogs.h"

#include "form.h"
#include "toolkit.h"
#include "translation.h"

#include <QApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace vorta::widgets {

namespace {

// Provides message boxes, the open-file dialog and modal forms through one replaceable service.
// The free functions build a request and pass it to dialogs(), which returns the installed service
// or the Qt one. The Qt service first looks for an answer prepared in advance and otherwise shows
// a real dialog. Buttons are described by one table, from which their order, text, object name and
// result are taken. Modal forms run in a local event loop until they give a result, disappear or
// are destroyed.
QtDialogService& qtService() {
    static QtDialogService s;
    return s;
}

// Null stands for the Qt service. A reference is returned so that setDialogService() can assign
// through it.
DialogService*& current() {
    static DialogService* s = nullptr;
    return s;
}

// A count and not a flag, so several watchers can overlap and watching ends with the last one.
int& watchers() {
    static int n = 0;
    return n;
}

struct ButtonInfo {
    MsgButton button;
    int result;
    const char* textId;
    const char* name;
};

// The order matters twice: buttonList() returns buttons in this order, which is how the box adds
// them, and info() falls back on index 2, which must stay the OK entry.
const ButtonInfo kButtons[] = {
    {mbYes, mrYes, "BotaoSim", "Yes"},
    {mbNo, mrNo, "BotaoNao", "No"},
    {mbOK, mrOk, "BotaoOK", "OK"},
    {mbCancel, mrCancel, "BotaoCancelar", "Cancel"},
    {mbAbort, mrAbort, "BotaoAbortar", "Abort"},
    {mbRetry, mrRetry, "BotaoRepetir", "Retry"},
    {mbIgnore, mrIgnore, "BotaoIgnorar", "Ignore"},
    {mbAll, mrAll, "BotaoTodos", "All"},
    {mbNoToAll, mrNoToAll, "BotaoNaoParaTodos", "NoToAll"},
    {mbYesToAll, mrYesToAll, "BotaoSimParaTodos", "YesToAll"},
};

const ButtonInfo& info(MsgButton b) {
    for (const ButtonInfo& i : kButtons)
        if (i.button == b) return i;
    // Reached for a value that is not exactly one known button, such as a combination of flags.
    return kButtons[2];
}

} // namespace

QList<MsgButton> buttonList(MsgButtons buttons) {
    QList<MsgButton> l;
    for (const ButtonInfo& i : kButtons)
        if (buttons.testFlag(i.button)) l.append(i.button);
    return l;
}

int buttonResult(MsgButton b) {
    return info(b).result;
}
QString buttonText(MsgButton b) {
    return toolkitText(QString::fromLatin1(info(b).textId));
}
QString buttonName(MsgButton b) {
    return QString::fromLatin1(info(b).name);
}

// The translated title for the user; typeName() gives fixed names that do not depend on the
// language.
QString typeCaption(MsgType t) {
    switch (t) {
    case MsgType::Warning:
        return toolkitText(QStringLiteral("TituloAviso"));
    case MsgType::Error:
        return toolkitText(QStringLiteral("TituloErro"));
    case MsgType::Information:
        return toolkitText(QStringLiteral("TituloInformacao"));
    case MsgType::Confirmation:
        return toolkitText(QStringLiteral("TituloConfirmacao"));
    case MsgType::Custom:
        // Custom has no title of its own and uses the application's name.
        break;
    }
    return QApplication::applicationDisplayName();
}

QString typeName(MsgType t) {
    switch (t) {
    case MsgType::Warning:
        return QStringLiteral("Warning");
    case MsgType::Error:
        return QStringLiteral("Error");
    case MsgType::Information:
        return QStringLiteral("Information");
    case MsgType::Confirmation:
        return QStringLiteral("Confirmation");
    case MsgType::Custom:
        break;
    }
    return QStringLiteral("Custom");
}

DialogService& dialogs() {
    DialogService* s = current();
    return s ? *s : qtService();
}

// Returns what was installed before, null meaning the Qt service; passing that value back restores
// it. No ownership is taken, so the service must live as long as it is installed.
DialogService* setDialogService(DialogService* service) {
    DialogService* previous = current();
    current() = service == &qtService() ? nullptr : service;
    return previous;
}

int MessageDlg(const QString& text, MsgType type, MsgButtons buttons, const QString& caption) {
    MessageRequest r;
    // Keyed texts come translated already; any other Portuguese text of the catalogue is translated here.
    r.text = translateText(text);
    r.type = type;
    // An empty set would leave a box without buttons, so it becomes OK alone.
    r.buttons = buttons ? buttons : MsgButtons(mbOK);
    r.caption = translateText(caption);
    return dialogs().message(r);
}

// Unlike MessageDlg(), passes text and caption on untranslated, so the caller supplies them in
// their final form.
int PerguntaDestrutiva(const QString& text, MsgType type, const QString& caption) {
    MessageRequest r;
    r.text = text;
    r.type = type;
    r.buttons = mbYes | mbNo;
    r.caption = caption;
    // Enter then answers No. Escape does too in the Qt box, because there is no Cancel button.
    r.defaultButton = mbNo;
    return dialogs().message(r);
}

void ShowMessage(const QString& text) {
    MessageDlg(text, MsgType::Custom, mbOK);
}

QString OpenFileDialog(const QString& caption, const QString& filter, const QString& directory) {
    return dialogs().openFile(
        {translateText(caption), directory, translateText(filter), QString(), QString()});
}

// Each call with true needs one with false later, or watching never ends.
void setScriptWatching(bool on) {
    watchers() += on ? 1 : -1;
}

bool scriptWatching() {
    return watchers() > 0;
}

int QtDialogService::message(const MessageRequest& request) {
    const std::optional<int> answer = takeMessageAnswer();
    // A prepared answer normally replaces the box. While a script is watching, the box is shown
    // all the same and carries the answer as a property.
    if (answer && !scriptWatching()) return *answer;
    QMessageBox box(QApplication::activeWindow());
    box.setObjectName(QStringLiteral("MessageBox"));
    box.setWindowTitle(request.caption.isEmpty() ? typeCaption(request.type) : request.caption);
    // Texts break lines with a carriage return alone, as the message boxes they were written for.
    box.setText(QString(request.text)
                    .replace(QLatin1String("\r\n"), QLatin1String("\n"))
                    .replace(QLatin1Char('\r'), QLatin1Char('\n')));
    switch (request.type) {
    case MsgType::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case MsgType::Error:
        box.setIcon(QMessageBox::Critical);
        break;
    case MsgType::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case MsgType::Confirmation:
        box.setIcon(QMessageBox::Question);
        break;
    case MsgType::Custom:
        box.setIcon(QMessageBox::NoIcon);
        break;
    }
    const QList<MsgButton> buttons = buttonList(request.buttons ? request.buttons : MsgButtons(mbOK));
    QList<QPair<QAbstractButton*, int>> map;
    QAbstractButton* escape = nullptr;
    QPushButton* padrao = nullptr;
    for (MsgButton b : buttons) {
        // All buttons get the same role, so Qt cannot tell which one Escape means; the code below
        // chooses it, and results come from map.
        QPushButton* pb = box.addButton(buttonText(b), QMessageBox::ActionRole);
        pb->setObjectName(QStringLiteral("Botao") + buttonName(b));
        pb->setProperty(kButtonResultProperty, buttonResult(b));
        map.append({pb, buttonResult(b)});
        if (request.defaultButton.testFlag(b)) padrao = pb;
        // Cancel takes Escape if present, otherwise No: Yes and No give No, while Yes, No and
        // Cancel give Cancel.
        if (b == mbCancel || (b == mbNo && !request.buttons.testFlag(mbCancel))) escape = pb;
    }
    // A lone button also answers Escape. For a set such as Abort, Retry and Ignore none is
    // assigned, and Escape has no effect.
    if (!escape && map.size() == 1) escape = map.first().first;
    // Without a requested default the first button in table order gets it.
    box.setDefaultButton(padrao ? padrao : static_cast<QPushButton*>(map.first().first));
    if (escape) box.setEscapeButton(escape);
    if (answer) box.setProperty(kScriptAnswerProperty, *answer);
    box.exec();
    for (const auto& [button, result] : map)
        if (box.clickedButton() == button) return result;
    // Reached when the box ended without a click on one of its buttons: Cancel if it was offered,
    // else the first button.
    return request.buttons.testFlag(mbCancel) ? int(mrCancel) : buttonResult(buttons.first());
}

QString QtDialogService::openFile(const FileRequest& request) {
    // A prepared path is returned as it is, without checking that the file exists.
    if (const std::optional<QString> path = takeFileAnswer()) return *path;
    QFileDialog dialog(QApplication::activeWindow(), request.caption, request.directory, request.filter);
    dialog.setObjectName(QStringLiteral("FileDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (!request.selectedFilter.isEmpty()) dialog.selectNameFilter(request.selectedFilter);
    if (!request.defaultSuffix.isEmpty()) dialog.setDefaultSuffix(request.defaultSuffix);
    // An empty string tells the caller that nothing was chosen.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    return dialog.selectedFiles().first();
}

int QtDialogService::runModal(Form& form) {
    // Handlers that run while the form is open may destroy it, so it is reached through a guarded
    // pointer from the loop on.
    QPointer<Form> f(&form);
    const Qt::WindowModality previous = form.windowModality();
    form.beginModal();
    // Must precede show(), since Qt does not apply a new modality to a window that is already
    // visible.
    form.setWindowModality(Qt::ApplicationModal);
    form.show();
    form.raise();
    form.activateWindow();
    QEventLoop loop;
    QObject::connect(&form, &Form::modalResultChanged, &loop, &QEventLoop::quit);
    QObject::connect(&form, &QObject::destroyed, &loop, &QEventLoop::quit);
    // The state is tested before waiting, so a result set while the form was being shown is not
    // missed. If closeModal() refuses, the form stays open and the loop waits again.
    for (;;) {
        if (!f) return mrCancel;
        if (f->modalResult() != mrNone && f->closeModal()) break;
        // Tested again because closeModal() may have destroyed the form. One hidden without a
        // result also ends the loop.
        if (!f || !f->isVisible()) break;
        loop.exec(QEventLoop::DialogExec);
    }
    if (!f) return mrCancel;
    // Read before endModal() ends the modal state; a form that closed without a result counts as
    // cancelled.
    const int result = f->modalResult() == mrNone ? int(mrCancel) : f->modalResult();
    f->endModal();
    f->setWindowModality(previous);
    return result;
}

} // namespace vorta::widgets
