// The message and modal service: every message box and every modal run of a form goes through the
// current DialogService. The default one shows Qt dialogs with the toolkit's (Portuguese) button
// texts; tests install ScriptedDialogs, which answers from a script and records what was shown.
#pragma once

#include <QFlags>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace vorta::widgets {

class Form;

// Results of message boxes and modal forms (Yes is 6, No is 7).
enum ModalResult : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
    mrAll = 8,
    mrNoToAll = 9,
    mrYesToAll = 10,
};

enum class MsgType { Warning, Error, Information, Confirmation, Custom };

// Buttons of a message box; they appear in this order.
enum MsgButton : unsigned {
    mbYes = 1u << 0,
    mbNo = 1u << 1,
    mbOK = 1u << 2,
    mbCancel = 1u << 3,
    mbAbort = 1u << 4,
    mbRetry = 1u << 5,
    mbIgnore = 1u << 6,
    mbAll = 1u << 7,
    mbNoToAll = 1u << 8,
    mbYesToAll = 1u << 9,
};
Q_DECLARE_FLAGS(MsgButtons, MsgButton)
Q_DECLARE_OPERATORS_FOR_FLAGS(MsgButtons)

// The buttons in display order and the result of each.
QList<MsgButton> buttonList(MsgButtons buttons);
int buttonResult(MsgButton b);
// The toolkit text of a button ("&Sim") and the caption of a message type ("Aviso").
QString buttonText(MsgButton b);
QString typeCaption(MsgType t);
// Names used in records and logs: "Yes", "OK", ...; "Warning", "Error", ...
QString buttonName(MsgButton b);
QString typeName(MsgType t);

struct MessageRequest {
    QString text;
    QString caption; // empty: the caption of the type
    MsgType type = MsgType::Information;
    MsgButtons buttons = mbOK;
    // The button Enter presses; 0: the first one. Questions that destroy data default to "Não".
    MsgButtons defaultButton;
};

struct FileRequest {
    QString caption;
    QString directory;
    QString filter;         // "Arquivos OFX (*.ofx);;Todos (*)"
    QString selectedFilter; // the entry of filter shown first; empty: the first one
    QString defaultSuffix;  // added to a name typed without one ("ofx")
};

class DialogService {
public:
    virtual ~DialogService() = default;
    // Shows a message box and returns the result of the button chosen.
    virtual int message(const MessageRequest& request) = 0;
    // Runs form modally and returns its modal result. The form may be destroyed meanwhile.
    virtual int runModal(Form& form) = 0;
    // Asks for a file to open; empty when cancelled.
    virtual QString openFile(const FileRequest& request) = 0;

    // Answers a script gives ahead of time, used in order: the next message box is answered with
    // the button of this result, the next file dialog returns this path.
    void answerNextMessage(int result) { messageAnswers_.append(result); }
    void answerNextFile(const QString& path) { fileAnswers_.append(path); }
    int pendingAnswers() const { return int(messageAnswers_.size() + fileAnswers_.size()); }
    void clearAnswers() {
        messageAnswers_.clear();
        fileAnswers_.clear();
    }

protected:
    std::optional<int> takeMessageAnswer() {
        if (messageAnswers_.isEmpty()) return std::nullopt;
        return messageAnswers_.takeFirst();
    }
    std::optional<QString> takeFileAnswer() {
        if (fileAnswers_.isEmpty()) return std::nullopt;
        return fileAnswers_.takeFirst();
    }

private:
    QList<int> messageAnswers_;
    QStringList fileAnswers_;
};

// The service in use (the Qt one unless replaced).
DialogService& dialogs();
// Replaces the service (null: back to the Qt one); returns the previous one, null for the Qt one.
DialogService* setDialogService(DialogService* service);

// Installs a service for the lifetime of the object.
class DialogServiceScope {
public:
    explicit DialogServiceScope(DialogService& s) : previous_(setDialogService(&s)) {}
    ~DialogServiceScope() { setDialogService(previous_); }
    DialogServiceScope(const DialogServiceScope&) = delete;
    DialogServiceScope& operator=(const DialogServiceScope&) = delete;

private:
    DialogService* previous_;
};

int MessageDlg(const QString& text, MsgType type, MsgButtons buttons, const QString& caption = QString());
// A question whose Yes destroys data: Enter and Esc answer No.
int PerguntaDestrutiva(const QString& text, MsgType type = MsgType::Confirmation,
                       const QString& caption = QString());
void ShowMessage(const QString& text);
// The file-open dialog through the service; empty when cancelled.
QString OpenFileDialog(const QString& caption, const QString& filter = QString(),
                       const QString& directory = QString());

// Properties the Qt service puts on its message boxes for a script driver: each button's result
// ("modalResult") and, when a script answered ahead, the result to pick ("scriptAnswer").
inline constexpr char kButtonResultProperty[] = "modalResult";
inline constexpr char kScriptAnswerProperty[] = "scriptAnswer";
// Whether a script driver watches the windows (it then clicks the answer after the box's picture;
// without one the Qt service returns a scripted answer at once). Each driver turns it on while it
// lives.
void setScriptWatching(bool on);
bool scriptWatching();

// The production service: QMessageBox with the toolkit's button texts, and a local event loop for
// modal forms.
class QtDialogService : public DialogService {
public:
    int message(const MessageRequest& request) override;
    int runModal(Form& form) override;
    QString openFile(const FileRequest& request) override;
};

} // namespace vorta::widgets
