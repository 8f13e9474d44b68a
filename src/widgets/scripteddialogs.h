// ScriptedDialogs: the test double of the dialog service. Message boxes are answered and modal
// forms are driven from a script, in order; everything shown is recorded (text, icon, buttons,
// caption; form name and class). A modal step's handler works on the open form and may open nested
// modal forms and messages, which take the next steps of the script.
#pragma once

#include "dialogs.h"

#include <QList>
#include <QObject>
#include <QString>
#include <functional>

namespace vorta::widgets {

struct DialogRecord {
    enum Kind { Message, Modal, File };
    Kind kind = Message;
    QString text;    // message text; the path returned by a file dialog
    QString caption; // message caption, the form's or the file dialog's caption
    MsgType type = MsgType::Information;
    QList<MsgButton> buttons;
    MsgButtons defaultButton; // 0: the first button
    QString formName;         // objectName of the form
    QString className;        // class of the form, without namespace
    int result = mrNone;      // what the script answered
    bool unexpected = false;  // no matching step: answered by default (first button, mrCancel)

    // "Warning: text [OK]", "Modal F_Erro (TF_Erro)" or "File Importar: /tmp/x.ofx".
    QString describe() const;
};

class ScriptedDialogs : public DialogService {
public:
    using ModalHandler = std::function<int(Form& form)>;

    // The next message box is answered with this result.
    ScriptedDialogs& answer(int result);
    // The next modal form is shown (not modally), handed to handler, and closed with the result it
    // returns, unless the handler already ended the run (modal result set or form freed).
    ScriptedDialogs& modal(ModalHandler handler);
    // The next modal form is closed at once with this result.
    ScriptedDialogs& modal(int result);
    // The next file dialog returns path (answers given with answerNextMessage/answerNextFile, as a
    // script driver does, come first).
    ScriptedDialogs& file(const QString& path);

    int message(const MessageRequest& request) override;
    int runModal(Form& form) override;
    // Without an answer the dialog counts as cancelled (empty path) and unexpected.
    QString openFile(const FileRequest& request) override;

    QList<DialogRecord> records;
    int pendingSteps() const { return int(steps_.size()) + pendingAnswers(); }
    bool anyUnexpected() const;
    QStringList describeAll() const;
    void clear();

private:
    struct Step {
        DialogRecord::Kind kind;
        int result = mrNone;
        ModalHandler handler;
    };
    QList<Step> steps_;
};

QString shortClassName(const QObject* o);

} // namespace vorta::widgets
