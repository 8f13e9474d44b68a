// The scripted dialog service of the tests.
#include "scripteddialogs.h"

#include "form.h"

#include <QPointer>

namespace vorta::widgets {

// Keeps what follows the last "::", so "vorta::widgets::Form" becomes "Form"; a name without a
// scope comes back whole.
QString shortClassName(const QObject* o) {
    QString n = QString::fromLatin1(o->metaObject()->className());
    const qsizetype p = n.lastIndexOf(QStringLiteral("::"));
    return p < 0 ? n : n.mid(p + 2);
}

QString DialogRecord::describe() const {
    if (kind == Modal) return QStringLiteral("Modal %1 (%2)").arg(formName, className);
    if (kind == File) return QStringLiteral("File %1: %2").arg(caption, text);
    QStringList b;
    for (MsgButton x : buttons)
        b << buttonName(x);
    return QStringLiteral("%1: %2 [%3]").arg(typeName(type), text, b.join(QLatin1Char(' ')));
}

// Steps are taken from the front of one queue shared with modal(), so the order of these chained
// calls must match the order in which the dialogs open.
ScriptedDialogs& ScriptedDialogs::answer(int result) {
    steps_.append({DialogRecord::Message, result, {}});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::modal(ModalHandler handler) {
    steps_.append({DialogRecord::Modal, mrNone, std::move(handler)});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::modal(int result) {
    return modal([result](Form&) { return result; });
}

// The path does not go into steps_, so its place among answer() and modal() calls has no effect.
ScriptedDialogs& ScriptedDialogs::file(const QString& path) {
    answerNextFile(path);
    return *this;
}

QString ScriptedDialogs::openFile(const FileRequest& request) {
    DialogRecord r;
    r.kind = DialogRecord::File;
    r.caption = request.caption;
    if (const std::optional<QString> path = takeFileAnswer()) {
        r.text = *path;
        r.result = mrOk;
    } else {
        r.unexpected = true;
        r.result = mrCancel;
    }
    records.append(r);
    return r.text;
}

int ScriptedDialogs::message(const MessageRequest& request) {
    DialogRecord r;
    r.kind = DialogRecord::Message;
    r.text = request.text;
    r.caption = request.caption.isEmpty() ? typeCaption(request.type) : request.caption;
    r.type = request.type;
    // An empty button set becomes mbOK, because the fallback below takes the first button of this
    // list.
    r.buttons = buttonList(request.buttons ? request.buttons : MsgButtons(mbOK));
    r.defaultButton = request.defaultButton;
    // A prepared message answer wins over the queue and leaves steps_ untouched. If a Modal step
    // is at the front, it also stays there and the box counts as unexpected.
    if (const std::optional<int> answer = takeMessageAnswer()) {
        r.result = *answer;
    } else if (!steps_.isEmpty() && steps_.first().kind == DialogRecord::Message) {
        r.result = steps_.takeFirst().result;
    } else {
        r.unexpected = true;
        r.result = buttonResult(r.buttons.first());
    }
    records.append(r);
    return r.result;
}

int ScriptedDialogs::runModal(Form& form) {
    DialogRecord r;
    r.kind = DialogRecord::Modal;
    r.formName = form.objectName();
    r.className = shortClassName(&form);
    r.caption = form.caption();
    // The record is added before the handler runs, so dialogs opened inside it are listed after
    // their parent. The index stays valid when those appends move the list's storage; a reference
    // might not.
    const qsizetype index = records.size();
    records.append(r);

    ModalHandler handler;
    if (!steps_.isEmpty() && steps_.first().kind == DialogRecord::Modal) {
        // Taken off before the handler is called, so nested dialogs see the step that follows.
        handler = steps_.takeFirst().handler;
    } else {
        records[index].unexpected = true;
        handler = [](Form&) { return int(mrCancel); };
    }

    // Becomes null if the handler or the closing deletes the form, hence the repeated checks
    // below.
    QPointer<Form> f(&form);
    form.beginModal();
    form.show();
    int result = handler(form);
    if (f && f->modalRunning()) {
        // A result the handler set on the form wins over its return value; if both are mrNone, the
        // form gets mrCancel.
        if (f->modalResult() == mrNone) f->setModalResult(result == mrNone ? int(mrCancel) : result);
        // A close handler that refuses leaves the form open: the script then has nobody to ask, so
        // the run ends anyway (the refusal stays visible to the test through the form's state).
        if (!f->closeModal()) f->hide();
        // Read again because closing may have changed the result.
        result = f ? f->modalResult() : result;
        if (f) f->endModal();
    }
    records[index].result = result;
    return result;
}

bool ScriptedDialogs::anyUnexpected() const {
    for (const DialogRecord& r : records)
        if (r.unexpected) return true;
    return false;
}

QStringList ScriptedDialogs::describeAll() const {
    QStringList l;
    for (const DialogRecord& r : records)
        l << r.describe();
    return l;
}

void ScriptedDialogs::clear() {
    records.clear();
    steps_.clear();
    clearAnswers();
}

} // namespace vorta::widgets
