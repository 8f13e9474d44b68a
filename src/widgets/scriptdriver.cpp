// The script driver: steps on the active window and the watch over the windows that appear.
#include "scriptdriver.h"

#include "translation.h"

#include "controls.h"
#include "dbgrid.h"
#include "dialogs.h"
#include "form.h"

#include "dataset/query.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <cstdio>

namespace vorta::widgets {

namespace {

// Plays a list of text steps on the application's windows with clicks, keys and choices, and
// checks what the windows show. start stores the steps and a timer calls next, which passes one
// step at a time to run; run validates it, picks the active window and hands over to the method
// for that step. An event filter on the application reports windows as they appear, so that
// message boxes are answered and the script continues inside a modal window while the step that
// opened it is still waiting. The stack running_ keeps those nested steps from scheduling twice. A
// step that returns false ends the script, whereas a failed comparison is recorded and the script
// goes on; finish then closes leftover modal windows before finished is emitted.
const QStringList& driverSteps() {
    static const QStringList names{
        QStringLiteral("clica"),   QStringLiteral("digita"),   QStringLiteral("tecla"),
        QStringLiteral("escolhe"), QStringLiteral("linha"),    QStringLiteral("celula"),
        QStringLiteral("titulo"),  QStringLiteral("responde"), QStringLiteral("arquivo"),
        QStringLiteral("foto"),    QStringLiteral("confere")};
    return names;
}

// The part before the first '=', or the whole step when it has none: "foto" is its own name.
QString stepName(const QString& step) {
    return step.section(QLatin1Char('='), 0, 0);
}

QString stepValue(const QString& step) {
    const qsizetype i = step.indexOf(QLatin1Char('='));
    // Further '=' signs stay in the value: "confere=lbl=a=b" gives "lbl=a=b".
    return i < 0 ? QString() : step.mid(i + 1);
}

// "NAME=REST" split at the first '='; false without one or with an empty name.
bool splitPair(const QString& s, QString& name, QString& rest) {
    const qsizetype i = s.indexOf(QLatin1Char('='));
    // Covers both a missing '=' (-1) and an empty name (0). The outputs are left untouched then.
    if (i <= 0) return false;
    name = s.left(i);
    rest = s.mid(i + 1);
    return true;
}

// A caption without its accelerator marks ("&Novo" reads "Novo", "&&" is one '&').
QString plain(QString s) {
    // The double mark is parked as a control character so that removing the single ones does not
    // take it too: "A&&B &C" becomes "A&B C".
    s.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    s.remove(QLatin1Char('&'));
    s.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return s;
}

// Marks are removed on both sides, so "Novo" finds "&Novo". A caption holding a real '&' is
// written doubled in the script as well: "P&&D" matches itself, but "P&D" reads as "PD" and does
// not.
bool sameCaption(const QString& shown, const QString& wanted) {
    return shown == wanted || plain(shown) == plain(wanted);
}

// An option shown in the forms' language is also picked by its Portuguese text, so that a script
// runs in every language.
bool sameOption(const QString& shown, const QString& wanted, const QObject* o, const QByteArray& slot) {
    if (sameCaption(shown, wanted)) return true;
    // The slot says which text of the object is meant, such as "item3" for an entry of a combo
    // box. An empty source text is no match.
    const QString pt = sourceText(o, slot, shown);
    return !pt.isEmpty() && sameCaption(pt, wanted);
}

// Reads keys such as "ctrl+shift+f5": every part but the last must be a modifier, and the last is
// a named key, F1 to F12 or one printable character. False for anything else, and key may then be
// unset.
bool parseKey(const QString& text, int& key, Qt::KeyboardModifiers& mods) {
    static const QHash<QString, int> names{
        {QStringLiteral("enter"), Qt::Key_Return},    {QStringLiteral("return"), Qt::Key_Return},
        {QStringLiteral("esc"), Qt::Key_Escape},      {QStringLiteral("escape"), Qt::Key_Escape},
        {QStringLiteral("tab"), Qt::Key_Tab},         {QStringLiteral("backtab"), Qt::Key_Backtab},
        {QStringLiteral("ins"), Qt::Key_Insert},      {QStringLiteral("insert"), Qt::Key_Insert},
        {QStringLiteral("del"), Qt::Key_Delete},      {QStringLiteral("delete"), Qt::Key_Delete},
        {QStringLiteral("pgdown"), Qt::Key_PageDown}, {QStringLiteral("pgup"), Qt::Key_PageUp},
        {QStringLiteral("up"), Qt::Key_Up},           {QStringLiteral("down"), Qt::Key_Down},
        {QStringLiteral("left"), Qt::Key_Left},       {QStringLiteral("right"), Qt::Key_Right},
        {QStringLiteral("home"), Qt::Key_Home},       {QStringLiteral("end"), Qt::Key_End},
        {QStringLiteral("space"), Qt::Key_Space},     {QStringLiteral("backspace"), Qt::Key_Backspace},
    };
    mods = Qt::NoModifier;
    // '+' always separates, so the plus sign cannot itself be named as a key: "ctrl++" leaves an
    // empty modifier and is refused.
    const QStringList parts = text.split(QLatin1Char('+'));
    for (int i = 0; i + 1 < parts.size(); ++i) {
        const QString m = parts[i].trimmed().toLower();
        if (m == QLatin1String("ctrl"))
            mods |= Qt::ControlModifier;
        else if (m == QLatin1String("alt"))
            mods |= Qt::AltModifier;
        else if (m == QLatin1String("shift"))
            mods |= Qt::ShiftModifier;
        else
            return false;
    }
    const QString k = parts.last().trimmed();
    if (k.isEmpty()) return false;
    const QString lower = k.toLower();
    if (names.contains(lower)) {
        key = names.value(lower);
        return true;
    }
    // A lone "f" is the letter and falls through to the single characters. "f12" gives Key_F1 +
    // 11; "f13" and "foo" are refused.
    if (lower.size() >= 2 && lower[0] == QLatin1Char('f')) {
        bool ok = false;
        const int n = lower.mid(1).toInt(&ok);
        if (ok && n >= 1 && n <= 12) {
            key = Qt::Key_F1 + n - 1;
            return true;
        }
        return false;
    }
    // Codes 33 to 126, where Qt's key codes equal the upper-case character: "a" gives 65, which is
    // Key_A. A blank has to be written as "space".
    if (k.size() == 1 && k[0].unicode() > 32 && k[0].unicode() < 127) {
        key = k[0].toUpper().unicode();
        return true;
    }
    return false;
}

// Rows and results in scripts count from 1. Blanks around the number are accepted, and n is
// overwritten even when the answer is false.
bool positive(const QString& s, int& n) {
    bool ok = false;
    n = s.trimmed().toInt(&ok);
    return ok && n >= 1;
}

// For messages only: an object without a name is shown by its class name.
QString nameOf(const QObject* o) {
    if (!o) return QStringLiteral("(nenhuma)");
    return o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName();
}

// findChild looks only at descendants, so the window's own name is compared first. The result is a
// QObject because menu items are actions, not widgets.
QObject* find(QWidget* window, const QString& name) {
    if (window->objectName() == name) return window;
    return window->findChild<QObject*>(name);
}

void activate(QWidget* window) {
    if (QApplication::activeWindow() != window) QApplication::setActiveWindow(window);
}

// Typed characters, as the keyboard sends them (the form's key preview sees them too).
void sendText(QWidget* target, const QString& text) {
    for (const QChar ch : text) {
        // ASCII letters and digits get their real key code. Other characters, such as 'é', go as
        // Key_unknown and reach the control through the event's text.
        const int key =
            ch.isLetterOrNumber() && ch.unicode() < 128 ? ch.toUpper().unicode() : int(Qt::Key_unknown);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(target, &release);
    }
}

// Ends a window by the route its kind expects, so that a caller waiting for its result gets one.
void closeWindow(QWidget* w) {
    if (auto* box = qobject_cast<QMessageBox*>(w)) {
        // Clicking the escape button, or else the default one, gives the box a clicked button as a
        // user's choice would. reject serves a box that has neither.
        QAbstractButton* b = box->escapeButton();
        if (!b) b = box->defaultButton();
        if (b)
            b->click();
        else
            box->reject();
        return;
    }
    if (auto* d = qobject_cast<QDialog*>(w)) {
        // A dialog is ended by reject, so its exec returns the rejected result.
        d->reject();
        return;
    }
    w->close();
}

// The text a control shows; ok false when it shows none that can be checked. Captions (labels,
// buttons, menu items, titles) may carry accelerator marks, which a check may leave out.
QString shownText(QObject* o, bool& ok, bool& caption) {
    ok = true;
    caption = false;
    if (auto* g = qobject_cast<DBGrid*>(o)) {
        // A grid is read at the current record and selected column; with no current record its
        // text is empty.
        const int row = g->queryModel()->currentRow();
        return row < 0 ? QString() : g->cellText(row, g->selectedColumn());
    }
    if (auto* e = qobject_cast<QLineEdit*>(o)) return e->text();
    if (auto* e = qobject_cast<QPlainTextEdit*>(o)) return e->toPlainText();
    if (auto* e = qobject_cast<QTextEdit*>(o)) return e->toPlainText();
    if (auto* e = qobject_cast<QAbstractSpinBox*>(o)) return e->text().trimmed();
    if (auto* c = qobject_cast<QComboBox*>(o)) return c->currentText();
    // The kinds below show captions, for which the caller ignores accelerator marks. The kinds
    // above hold data and are compared exactly.
    caption = true;
    if (auto* l = qobject_cast<QLabel*>(o)) return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(o)) return b->text();
    if (auto* r = qobject_cast<RadioGroup*>(o)) return r->items().value(r->itemIndex());
    if (auto* t = qobject_cast<QTabWidget*>(o)) return t->tabText(t->currentIndex());
    if (auto* a = qobject_cast<QAction*>(o)) return a->text();
    if (auto* b = qobject_cast<QGroupBox*>(o)) return b->title();
    // Comes last because nearly every control is a QWidget; just a window has a title to compare.
    if (auto* w = qobject_cast<QWidget*>(o); w && w->isWindow()) return w->windowTitle();
    ok = false;
    return QString();
}

} // namespace

ScriptDriver::ScriptDriver(QObject* parent) : QObject(parent) {
    // A filter on the application sees the events of all its objects, which is how eventFilter
    // learns of windows nobody announces.
    qApp->installEventFilter(this);
    setScriptWatching(true);
}

ScriptDriver::~ScriptDriver() {
    // qApp is null when the application object has gone before the driver.
    if (qApp) qApp->removeEventFilter(this);
    setScriptWatching(false);
}

// Only the name counts, so a known step with a bad value is still the driver's and is refused
// later by checkStep.
bool ScriptDriver::isDriverStep(const QString& step) {
    return driverSteps().contains(stepName(step));
}

// Returns the error text, or an empty string for a good step. It needs no window, so steps can be
// checked before any is run; run calls it again, and the step methods rely on the form it
// guarantees.
QString ScriptDriver::checkStep(const QString& step) {
    const QString name = stepName(step);
    const QString value = stepValue(step);
    const bool hasValue = step.contains(QLatin1Char('='));
    const QString bad = QStringLiteral("Passo inválido no roteiro: '%1' (%2).");
    QString a, b;
    int n = 0;
    if (name == QLatin1String("foto"))
        return hasValue ? bad.arg(step, QStringLiteral("foto não leva valor")) : QString();
    if (name == QLatin1String("clica") || name == QLatin1String("arquivo")) {
        if (value.isEmpty()) return bad.arg(step, QStringLiteral("falta o nome"));
    } else if (name == QLatin1String("digita") || name == QLatin1String("escolhe") ||
               name == QLatin1String("confere") || name == QLatin1String("titulo")) {
        if (!splitPair(value, a, b)) return bad.arg(step, QStringLiteral("use %1=NOME=TEXTO").arg(name));
        // digita and confere may carry an empty text: the first clears a DateEdit with it, the
        // second expects a control to show nothing.
        if (name != QLatin1String("digita") && name != QLatin1String("confere") && b.isEmpty())
            return bad.arg(step, QStringLiteral("falta o texto"));
    } else if (name == QLatin1String("tecla")) {
        int key = 0;
        Qt::KeyboardModifiers mods;
        if (!parseKey(value, key, mods)) return bad.arg(step, QStringLiteral("tecla desconhecida"));
    } else if (name == QLatin1String("linha")) {
        if (!splitPair(value, a, b) || !positive(b, n))
            return bad.arg(step, QStringLiteral("use linha=GRADE=N, N a partir de 1"));
    } else if (name == QLatin1String("celula")) {
        const QStringList p = value.split(QLatin1Char('='));
        // The text may contain '=' itself, hence at least four parts and not exactly four. A
        // trailing '=' gives an empty fourth part, so an empty text passes too.
        if (p.size() < 4 || p[0].isEmpty() || p[2].isEmpty() || !positive(p[1], n))
            return bad.arg(step, QStringLiteral("use celula=GRADE=N=CAMPO=TEXTO"));
    } else if (name == QLatin1String("responde")) {
        // Results run from 1 to mrYesToAll; 0 is no button's result.
        if (!positive(value, n) || n > mrYesToAll)
            return bad.arg(step, QStringLiteral("use o resultado do botão: 1 OK, 2 Cancelar, 6 Sim, 7 Não"));
    } else {
        return QStringLiteral("Passo desconhecido no roteiro: '%1'.").arg(step);
    }
    return QString();
}

// Records the message and passes it to the report hook, or to stderr without one. It does not stop
// the script: that depends on what the calling step returns.
void ScriptDriver::fail(const QString& text) {
    errors_ << text;
    if (report_)
        report_(text);
    else
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

QWidget* ScriptDriver::activeWindow() const {
    // A modal window blocks input to the others, so it comes before everything else.
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal->isVisible()) return modal;
    // Next comes the window shown last that is still visible; entries of destroyed windows are
    // null and skipped.
    for (qsizetype i = shown_.size() - 1; i >= 0; --i)
        if (shown_[i] && shown_[i]->isVisible()) return shown_[i];
    QWidget* active = QApplication::activeWindow();
    if (active && active->isVisible()) return active;
    // The last resort is a visible top-level window of a normal type, which leaves out popups and
    // tool tips.
    QWidget* last = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog)) last = w;
    return last;
}

// False ends the script in next. Steps whose target is missing or unusable return false, while a
// failed comparison returns true.
bool ScriptDriver::run(const QString& step) {
    if (!isDriverStep(step)) {
        // Steps the driver does not know are offered to the hook; when it returns false they are
        // reported as unknown.
        if (extra_ && extra_(step)) return true;
        fail(QStringLiteral("Passo desconhecido no roteiro: '%1'.").arg(step));
        return false;
    }
    if (const QString e = checkStep(step); !e.isEmpty()) {
        fail(e);
        return false;
    }
    const QString name = stepName(step);
    const QString value = stepValue(step);
    // This and the file answer are prepared for a dialog that opens later, so both are handled
    // before a window is required.
    if (name == QLatin1String("responde")) {
        dialogs().answerNextMessage(value.toInt());
        return true;
    }
    if (name == QLatin1String("arquivo")) {
        dialogs().answerNextFile(value);
        return true;
    }
    QWidget* window = activeWindow();
    if (!window) {
        fail(QStringLiteral("Não há janela ativa para o passo '%1'.").arg(step));
        return false;
    }
    if (name == QLatin1String("foto")) {
        if (picture_) picture_(window);
        return true;
    }
    QString a, b;
    // Fills a and b for the steps of the form NAME=TEXT. Steps with another form leave them unused
    // and work from the whole value.
    splitPair(value, a, b);
    if (name == QLatin1String("clica")) return click(window, value);
    if (name == QLatin1String("digita")) return type(window, a, b);
    if (name == QLatin1String("tecla")) return key(window, value);
    if (name == QLatin1String("escolhe")) return choose(window, a, b);
    if (name == QLatin1String("linha")) return row(window, a, b);
    if (name == QLatin1String("celula")) return cell(window, value);
    if (name == QLatin1String("titulo")) return title(window, a, b);
    return check(window, value);
}

// The failure for a name the active window does not have, or has as another kind of control than
// the step needs (kind: "uma grade", ...); always false, for the step to return.
bool ScriptDriver::missing(QWidget* window, const QString& name, const QString& kind) {
    // Separates a control of the wrong kind from one that is not in the window at all.
    if (!kind.isEmpty() && find(window, name))
        fail(QStringLiteral("'%1' não é %2.").arg(name, kind));
    else
        fail(QStringLiteral("'%1' não está na janela ativa (%2).").arg(name, nameOf(window)));
    return false;
}

bool ScriptDriver::click(QWidget* window, const QString& name) {
    QObject* o = find(window, name);
    if (!o) return missing(window, name);
    if (auto* a = qobject_cast<QAction*>(o)) {
        if (!a->isEnabled()) {
            fail(QStringLiteral("O item de menu '%1' está desabilitado.").arg(name));
            return false;
        }
        activate(window);
        // When the action opens a modal window, trigger returns only after that window has closed;
        // the steps in between run from windowShown's schedule.
        a->trigger();
        return true;
    }
    // Buttons must be visible and enabled before the click, because a synthetic click on a
    // disabled one would do nothing and the script would go on unaware.
    auto* b = qobject_cast<QAbstractButton*>(o);
    if (!b) {
        fail(QStringLiteral("'%1' não é um botão nem um item de menu.").arg(name));
        return false;
    }
    if (!b->isVisible()) {
        fail(QStringLiteral("O botão '%1' não está visível.").arg(name));
        return false;
    }
    if (!b->isEnabled()) {
        fail(QStringLiteral("O botão '%1' está desabilitado.").arg(name));
        return false;
    }
    activate(window);
    // A real click: a button that takes the focus makes the exit handler of the control left run.
    // A radio button or check box counts a click only on its mark or text, not anywhere in a row a
    // layout stretched.
    QPoint onde = b->rect().center();
    const bool radio = qobject_cast<QRadioButton*>(b) != nullptr;
    if (radio || qobject_cast<QCheckBox*>(b)) {
        // The style knows where the mark is drawn. If it gives no valid rectangle, the click stays
        // at the centre of the button.
        QStyleOptionButton opcao;
        opcao.initFrom(b);
        const QRect marca = b->style()->subElementRect(
            radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &opcao, b);
        if (marca.isValid()) onde = marca.center();
    }
    // The handler may run a modal loop in here and may even close the window, so the button is not
    // touched after the click.
    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, onde);
    return true;
}

bool ScriptDriver::type(QWidget* window, const QString& name, const QString& text) {
    auto* w = qobject_cast<QWidget*>(find(window, name));
    if (!w) return missing(window, name);
    // The control named in the script and the one that takes the keys can differ: an editable
    // combo box types into its inner line edit.
    QWidget* target = w;
    bool readOnly = false;
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        if (!c->isEditable()) {
            fail(QStringLiteral("A lista '%1' não aceita digitação (use escolhe=).").arg(name));
            return false;
        }
        target = c->lineEdit();
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        readOnly = e->isReadOnly();
    } else if (auto* e = qobject_cast<QPlainTextEdit*>(w)) {
        readOnly = e->isReadOnly();
    } else if (auto* e = qobject_cast<QTextEdit*>(w)) {
        readOnly = e->isReadOnly();
    } else if (auto* e = qobject_cast<QAbstractSpinBox*>(w)) {
        readOnly = e->isReadOnly();
    } else {
        // Labels, buttons and panels end here, before the focus is moved.
        fail(QStringLiteral("'%1' não é uma caixa de texto, lista editável nem campo de data.").arg(name));
        return false;
    }
    if (!w->isVisible() || !w->isEnabled() || readOnly) {
        fail(QStringLiteral("'%1' não aceita digitação (%2).")
                 .arg(name, !w->isVisible()   ? QStringLiteral("não está visível")
                            : !w->isEnabled() ? QStringLiteral("desabilitado")
                                              : QStringLiteral("somente leitura")));
        return false;
    }
    activate(window);
    // The reason is that of the Tab key, so controls that react to keyboard entry behave as they
    // do for a user.
    w->setFocus(Qt::TabFocusReason);
    // Lets the exit handler of the previous control run first. It may hold the focus back, which
    // the test below would otherwise miss.
    QCoreApplication::processEvents();
    QWidget* focus = QApplication::focusWidget();
    // The focus may rest on the control, on the combo box's line edit or on an editor inside the
    // control. Anywhere else the text would land in the wrong field.
    if (focus != w && focus != target && !(focus && w->isAncestorOf(focus))) {
        fail(QStringLiteral("O foco não chegou a '%1' (ficou em '%2').").arg(name, nameOf(focus)));
        return false;
    }
    if (auto* d = qobject_cast<QDateTimeEdit*>(w)) {
        // Date editors take the date whole: typing digit by digit into their sections depends on
        // what they showed before (an empty one shows a blank).
        const QDateTime when = QDateTime::fromString(text.trimmed(), d->displayFormat());
        // An empty text clears a DateEdit. For other date editors it counts as an invalid date and
        // fails.
        auto* empty = qobject_cast<DateEdit*>(w);
        if (text.trimmed().isEmpty() && empty) {
            empty->clearValue();
        } else if (!when.isValid()) {
            fail(QStringLiteral("'%1' não é uma data válida para '%2' (%3).")
                     .arg(text, name, d->displayFormat()));
            return false;
        } else {
            // The text had to match the editor's own display format: with dd/MM/yyyy, "31/12/2020"
            // is accepted and "2020-12-31" is not.
            d->setDateTime(when);
        }
    } else {
        // Called by name because the possible targets share no base class with this slot. With
        // everything selected, the first typed character replaces the old text.
        QMetaObject::invokeMethod(target, "selectAll");
        sendText(focus, text);
    }
    // Tab leaves the control as a user does, so that its exit handler runs.
    if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
        // A memo usually takes Tab as a character, so the setting is switched for this one key and
        // then put back.
        const bool tabs = m->tabChangesFocus();
        m->setTabChangesFocus(true);
        QTest::keyClick(focus, Qt::Key_Tab);
        m->setTabChangesFocus(tabs);
    } else {
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    return true;
}

bool ScriptDriver::key(QWidget* window, const QString& keys) {
    int k = 0;
    Qt::KeyboardModifiers mods;
    // The result is not tested: run let checkStep parse the same text before coming here.
    parseKey(keys, k, mods);
    activate(window);
    QWidget* focus = QApplication::focusWidget();
    // Keys go to the focused control when it is in the active window, else to the window itself,
    // so that a focus left in another window does not receive them.
    QWidget* target = focus && (focus == window || window->isAncestorOf(focus)) ? focus : window;
    QTest::keyClick(target, Qt::Key(k), mods);
    return true;
}

bool ScriptDriver::choose(QWidget* window, const QString& name, const QString& text) {
    auto* w = qobject_cast<QWidget*>(find(window, name));
    if (!w) return missing(window, name);
    if (!w->isEnabled() || !w->isVisible()) {
        fail(QStringLiteral("'%1' não aceita escolha (%2).")
                 .arg(name,
                      w->isEnabled() ? QStringLiteral("não está visível") : QStringLiteral("desabilitado")));
        return false;
    }
    // Collects the options as they are tried, to list them in the message when none fits.
    QStringList options;
    activate(window);
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        for (int i = 0; i < c->count(); ++i) {
            options << c->itemText(i);
            // The first matching entry wins; two entries with the same caption cannot be told
            // apart.
            if (sameOption(c->itemText(i), text, c, "item" + QByteArray::number(i))) {
                c->setCurrentIndex(i);
                // setCurrentIndex does not emit these signals, which Qt keeps for a choice made by
                // the user. They are sent by hand so that handlers run, even when the entry was
                // already the current one.
                emit c->activated(i);
                emit c->textActivated(c->itemText(i));
                return true;
            }
        }
    } else if (auto* t = qobject_cast<QTabWidget*>(w)) {
        for (int i = 0; i < t->count(); ++i) {
            options << plain(t->tabText(i));
            // A disabled tab is listed among the options but not chosen, so asking for it ends in
            // the failure below.
            if (sameOption(t->tabText(i), text, t, "tab" + QByteArray::number(i)) && t->isTabEnabled(i)) {
                t->setCurrentIndex(i);
                return true;
            }
        }
    } else if (auto* t = qobject_cast<QTabBar*>(w)) {
        for (int i = 0; i < t->count(); ++i) {
            options << plain(t->tabText(i));
            // A bare tab bar is compared by its shown captions alone, without the Portuguese
            // source text.
            if (sameCaption(t->tabText(i), text) && t->isTabEnabled(i)) {
                t->setCurrentIndex(i);
                return true;
            }
        }
    } else if (auto* v = qobject_cast<QAbstractItemView*>(w); v && !qobject_cast<DBGrid*>(w)) {
        const QAbstractItemModel* m = v->model();
        // Goes through the rows directly below the view's root; the children of a tree's rows are
        // not searched.
        for (int i = 0; m && i < m->rowCount(v->rootIndex()); ++i) {
            const auto* list = qobject_cast<QListView*>(v);
            // A list view can show a column other than the first, and the caption must come from
            // the one it shows. Other views are compared by column 0.
            const QModelIndex idx = m->index(i, list ? list->modelColumn() : 0, v->rootIndex());
            const QString shown = m->data(idx).toString();
            options << shown;
            if (sameCaption(shown, text)) {
                v->setCurrentIndex(idx);
                return true;
            }
        }
    } else {
        // A radio group or any panel of radio buttons: the button shown as text is clicked.
        const QList<QRadioButton*> radios = w->findChildren<QRadioButton*>();
        // Data grids arrive here as well, since the branch above leaves them out; without radio
        // buttons inside they are refused.
        if (radios.isEmpty()) {
            fail(QStringLiteral("'%1' não é uma lista, grupo de opções nem conjunto de abas.").arg(name));
            return false;
        }
        for (QRadioButton* r : radios) {
            options << plain(r->text());
            if (sameOption(r->text(), text, r, "text") && r->isEnabled()) {
                // click runs the button's handlers, as setChecked would not do for the clicked
                // signal.
                r->click();
                return true;
            }
        }
    }
    // Reached when no option matched, or when the one that matched is a disabled tab or button.
    fail(QStringLiteral("'%1' não é uma opção de '%2' (opções: %3).")
             .arg(text, name, options.join(QStringLiteral(", "))));
    return false;
}

// Moves to a row counted from 1, which checkStep has verified to be at least 1, so just the upper
// end is tested here.
bool ScriptDriver::row(QWidget* window, const QString& grid, const QString& number) {
    auto* v = qobject_cast<QAbstractItemView*>(find(window, grid));
    if (!v) return missing(window, grid, QStringLiteral("uma grade"));
    const int n = number.trimmed().toInt();
    if (auto* g = qobject_cast<DBGrid*>(v)) {
        // Compared with the records and not with the model's rows, which arrive in batches: record
        // 900 exists although the model may have handed out 256 rows.
        if (n > g->recordCount()) {
            fail(QStringLiteral("A grade '%1' não tem a linha %2 (tem %3).")
                     .arg(grid)
                     .arg(n)
                     .arg(g->recordCount()));
            return false;
        }
        // A refused move (the record being edited did not post) has shown its message: the script goes on.
        g->goToRow(n - 1);
        return true;
    }
    const QAbstractItemModel* m = v->model();
    if (!m || n > m->rowCount(v->rootIndex())) {
        fail(QStringLiteral("A grade '%1' não tem a linha %2.").arg(grid).arg(n));
        return false;
    }
    // Stays in the column the view was on. Without a current cell that column is -1, so the first
    // one is used.
    v->setCurrentIndex(m->index(n - 1, qMax(v->currentIndex().column(), 0), v->rootIndex()));
    return true;
}

bool ScriptDriver::cell(QWidget* window, const QString& spec) {
    // checkStep guarantees at least four parts, so the first three can be read directly.
    const QStringList p = spec.split(QLatin1Char('='));
    const QString grid = p[0];
    const int n = p[1].trimmed().toInt();
    const QString field = p[2];
    // Puts back the '=' signs that belong to the text: "grd=2=OBS=a=b" writes "a=b" into OBS of
    // row 2.
    const QString text = p.mid(3).join(QLatin1Char('='));
    auto* g = qobject_cast<DBGrid*>(find(window, grid));
    if (!g) return missing(window, grid, QStringLiteral("uma grade de dados"));
    const int column = g->columnOfField(field);
    if (column < 0) {
        fail(QStringLiteral("A grade '%1' não tem a coluna '%2'.").arg(grid, field));
        return false;
    }
    if (n > g->recordCount()) {
        fail(QStringLiteral("A grade '%1' não tem a linha %2 (tem %3).")
                 .arg(grid)
                 .arg(n)
                 .arg(g->recordCount()));
        return false;
    }
    if (!g->isEnabled() || !g->isVisible()) {
        fail(QStringLiteral("A grade '%1' não aceita edição (desabilitada ou oculta).").arg(grid));
        return false;
    }
    activate(window);
    // Focus moves to the grid before the record does, so that the control being left finishes its
    // own work on the old record.
    g->setFocus(Qt::MouseFocusReason);
    if (!g->goToRow(n - 1)) return true; // refused with its message
    // Asked for after the move, because index() is invalid for a row the model has not fetched
    // yet.
    const QModelIndex idx = g->model()->index(n - 1, column);
    // Columns shown as check boxes lack ItemIsEditable in QueryModel, so they cannot be typed into
    // by this step.
    if (!(g->model()->flags(idx) & Qt::ItemIsEditable) ||
        g->editTriggers() == QAbstractItemView::NoEditTriggers) {
        fail(QStringLiteral("A célula %1/%2 da grade '%3' não aceita edição.").arg(n).arg(field, grid));
        return false;
    }
    g->setCurrentIndex(idx);
    g->edit(idx);
    // An open cell editor takes the focus. If the focus is nowhere or still on the grid, typing
    // would not reach an editor.
    QWidget* editor = QApplication::focusWidget();
    if (!g->isEditing() || !editor || editor == g) {
        fail(QStringLiteral("A célula %1/%2 da grade '%3' não abriu para edição.").arg(n).arg(field, grid));
        return false;
    }
    QMetaObject::invokeMethod(editor, "selectAll");
    sendText(editor, text);
    // Return makes the delegate commit the text to the model and close the editor.
    QTest::keyClick(editor, Qt::Key_Return);
    return true;
}

bool ScriptDriver::title(QWidget* window, const QString& grid, const QString& field) {
    auto* g = qobject_cast<DBGrid*>(find(window, grid));
    if (!g) return missing(window, grid, QStringLiteral("uma grade de dados"));
    const int column = g->columnOfField(field);
    // A hidden column has no title a user could click, so it fails like a missing one.
    if (column < 0 || g->isColumnHidden(column)) {
        fail(QStringLiteral("A grade '%1' não mostra a coluna '%2'.").arg(grid, field));
        return false;
    }
    if (!g->isEnabled()) {
        fail(QStringLiteral("A grade '%1' está desabilitada.").arg(grid));
        return false;
    }
    QHeaderView* header = g->horizontalHeader();
    // Scrolls sideways until the column is in view. scrollTo needs a cell, so this cannot be done
    // in a grid without rows.
    if (g->model()->rowCount() > 0) g->scrollTo(g->model()->index(qMax(g->currentIndex().row(), 0), column));
    const int x = header->sectionViewportPosition(column);
    const int w = header->sectionSize(column);
    activate(window);
    // The click lands in the middle of the title and needs that point inside the header. With x =
    // 700, a width of 100 and a viewport of 720, the middle is at 750 and the signal is sent
    // directly instead.
    if (x >= 0 && x + w / 2 < header->viewport()->width())
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(x + w / 2, header->height() / 2));
    else
        emit header->sectionClicked(column); // scrolled out of sight in an empty grid
    return true;
}

// Returns false only when the check itself cannot be made: an unknown name or field, or a
// malformed expectation. A difference in values returns true.
bool ScriptDriver::check(QWidget* window, const QString& spec) {
    QString name, expected;
    splitPair(spec, name, expected);
    const QString what = QStringLiteral("confere=%1").arg(name);
    // Records the difference but returns true, so one run can report several differences instead
    // of ending at the first.
    auto mismatch = [&](const QString& wanted, const QString& found) {
        fail(QStringLiteral("%1: esperado '%2', encontrado '%3'").arg(what, wanted, found));
        return true;
    };
    // The full name is tried first, so an object whose own name contains a dot is preferred to the
    // GRID.FIELD reading.
    QObject* o = find(window, name);
    // GRID.FIELD: the current record's text in that field.
    if (!o && name.contains(QLatin1Char('.'))) {
        const QString gridName = name.section(QLatin1Char('.'), 0, 0);
        const QString field = name.section(QLatin1Char('.'), 1);
        if (auto* g = qobject_cast<DBGrid*>(find(window, gridName))) {
            const auto* q = g->queryModel()->activeQuery();
            // A field of the query is accepted even if no column shows it, which lets a script
            // check values the user does not see.
            if (g->columnOfField(field) < 0 && !(q && q->findField(field))) {
                fail(QStringLiteral("A grade '%1' não tem o campo '%2'.").arg(gridName, field));
                return false;
            }
            const QString found = g->currentText(field);
            return found == expected ? true : mismatch(expected, found);
        }
    }
    if (!o) return missing(window, name);
    static const QStringList states{QStringLiteral("enabled"), QStringLiteral("disabled"),
                                    QStringLiteral("visible"), QStringLiteral("hidden")};
    // These words are reserved: an expected text of "enabled" or "hidden" always tests the state,
    // not the text.
    if (states.contains(expected)) {
        bool enabled = true, visible = true;
        if (auto* w = qobject_cast<QWidget*>(o)) {
            // Both answers depend on the parents as well: a control on a tab page that is not in
            // front reads as hidden, and one in a disabled panel as disabled.
            enabled = w->isEnabled();
            visible = w->isVisible();
        } else if (auto* a = qobject_cast<QAction*>(o)) {
            enabled = a->isEnabled();
            visible = a->isVisible();
        } else {
            fail(QStringLiteral("'%1' não é um controle.").arg(name));
            return false;
        }
        const bool isEnabledCheck =
            expected == QLatin1String("enabled") || expected == QLatin1String("disabled");
        const QString found = isEnabledCheck
                                  ? (enabled ? QStringLiteral("enabled") : QStringLiteral("disabled"))
                                  : (visible ? QStringLiteral("visible") : QStringLiteral("hidden"));
        return found == expected ? true : mismatch(expected, found);
    }
    if (expected.startsWith(QLatin1String("linhas="))) {
        // For a control that is not a list or grid, the expectation falls through and is compared
        // as ordinary text.
        if (auto* v = qobject_cast<QAbstractItemView*>(o)) {
            int n = 0;
            // Skips the seven characters of "linhas=", so "linhas=12" leaves "12".
            const QString count = expected.mid(7);
            bool ok = false;
            n = count.toInt(&ok);
            if (!ok || n < 0) {
                fail(QStringLiteral("Passo inválido no roteiro: 'confere=%1' (use linhas=N).").arg(spec));
                return false;
            }
            // A data grid counts all records of its query; the row count of its model would cover
            // only the batches fetched so far.
            const int found = qobject_cast<DBGrid*>(v) ? static_cast<DBGrid*>(v)->recordCount()
                              : v->model()             ? v->model()->rowCount(v->rootIndex())
                                                       : 0;
            return found == n ? true : mismatch(count, QString::number(found));
        }
    }
    bool ok = false, caption = false;
    const QString found = shownText(o, ok, caption);
    if (!ok) {
        fail(QStringLiteral("'%1' não mostra um texto que se possa conferir.").arg(name));
        return false;
    }
    // Captions match without their accelerator marks, "Gravar" for "&Gravar"; the contents of
    // fields must be identical.
    return (caption ? sameCaption(found, expected) : found == expected) ? true : mismatch(expected, found);
}

// ---- running a script ---------------------------------------------------------------------

void ScriptDriver::start(const QStringList& steps) {
    // Starts from a clean position, so the same driver can be given another script after one has
    // finished.
    steps_ = steps;
    index_ = 0;
    started_ = true;
    done_ = finishing_ = false;
    // Windows already open get their picture first.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog) &&
            !w->testAttribute(Qt::WA_DontShowOnScreen)) {
            // A window that was open before the driver existed raised no Show event for it, so it
            // is entered here and activeWindow can find it.
            if (!shown_.contains(w)) shown_.append(w);
            // A window already seen is skipped in there, so it does not get a second picture.
            windowShown(w);
        }
    schedule();
}

// Each step waits for a timer, which gives the event loop time to paint and to run queued work
// between steps. The timer is tied to the driver and does not fire once that is destroyed.
void ScriptDriver::schedule() {
    QTimer::singleShot(delay_, this, &ScriptDriver::next);
}

void ScriptDriver::next() {
    // A timer set before the script ended can still fire afterwards.
    if (done_ || finishing_) return;
    // A form still inside its show handler (which may run the event loop) is not ready for a step:
    // on a busy machine the step's timer can fire in there; go on once the form has opened.
    // A window opened from that handler (a question, a nested form) is driven as usual.
    QWidget* modal = QApplication::activeModalWidget();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<Form*>(w); form && form->showing() && (!modal || modal == form)) {
            // The step index has not moved yet, so the same step is taken up again once the form
            // is open. The connection serves once, otherwise each later showing would schedule
            // another step.
            connect(
                form, &Form::shown, this, [this] { schedule(); }, Qt::SingleShotConnection);
            return;
        }
    if (index_ >= steps_.size()) {
        finish();
        return;
    }
    // The index advances before the step runs. A step that opens a modal window is still running
    // while the following ones are taken from here.
    const QString step = steps_[index_++];
    // One flag for each step in progress, the innermost last. It turns true when windowShown has
    // scheduled the continuation from inside that step.
    running_.append(false);
    const bool ok = run(step);
    const bool scheduled = running_.takeLast();
    if (!ok) {
        finish();
        return;
    }
    // Scheduling again after a nested continuation would start a second chain of timers. If step 3
    // opens a dialog and steps 4 and 5 run inside it, step 5 schedules step 6, and step 3 returns
    // without scheduling.
    if (!scheduled) schedule();
}

// Tells whether the script will operate a window that has just opened. Steps meant for the extra
// hook do not count, so a modal window that appears before one of them is closed.
bool ScriptDriver::nextStepDrives() const {
    return started_ && !finishing_ && index_ < steps_.size() && isDriverStep(steps_[index_]);
}

void ScriptDriver::finish() {
    // Nested steps can each reach this when a script fails, so only the first call starts the
    // closing.
    if (finishing_ || done_) return;
    finishing_ = true;
    closeLeftovers(0);
}

void ScriptDriver::closeLeftovers(int attempt) {
    // Takes one modal window per round. Closing it may uncover another or bring up a question,
    // which the next round finds.
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal->isVisible()) {
        // A window whose close handler keeps refusing is hidden in the end, so that the run ends.
        if (attempt < 20)
            closeWindow(modal);
        else
            modal->hide();
        // Rounds are 50 ms apart and the count is shared by all the windows, so refusals are put
        // up with for about a second before windows are hidden.
        QTimer::singleShot(50, this, [this, attempt] { closeLeftovers(attempt + 1); });
        return;
    }
    // Set only when no modal window is visible any more, so listeners to finished are not called
    // with one still open.
    done_ = true;
    emit finished(failures());
}

bool ScriptDriver::eventFilter(QObject* watched, QEvent* event) {
    // Only observes: the event is always passed on at the end, whatever is noted here.
    if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) && watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        if (w->isWindow() && (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog) &&
            !w->testAttribute(Qt::WA_DontShowOnScreen)) {
            if (event->type() == QEvent::Hide) {
                // Forgetting a hidden window makes its next showing count as a new one, with its
                // own picture and answer.
                seen_.removeAll(w);
            } else {
                // Moves the window to the end of the list, which activeWindow reads from the back
                // to find the latest.
                shown_.removeAll(w);
                shown_.append(w);
                // After this round of the event loop, when the window has finished opening; a form
                // whose show handler runs the event loop itself is done only when that handler is.
                QPointer<QWidget> p(w);
                auto seen = [this, p] {
                    // The window may have been closed or destroyed before this runs, hence the
                    // guarded pointer and the second look at its visibility.
                    if (p && p->isVisible()) windowShown(p);
                };
                if (auto* form = qobject_cast<Form*>(w))
                    connect(
                        form, &Form::shown, this, [this, seen] { QTimer::singleShot(0, this, seen); },
                        Qt::SingleShotConnection);
                else
                    QTimer::singleShot(0, this, seen);
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

void ScriptDriver::windowShown(QWidget* w) {
    // Drops entries of destroyed windows, going backwards so that a removal does not shift those
    // still to be visited.
    for (qsizetype i = seen_.size() - 1; i >= 0; --i)
        if (!seen_[i]) seen_.removeAt(i);
    if (seen_.contains(w)) return;
    seen_.append(w);
    // The picture is taken before anything answers or closes the window.
    if (picture_) picture_(w);
    // Message boxes are always answered at once and are not left to the following step; a script
    // chooses the button beforehand with "responde".
    if (auto* box = qobject_cast<QMessageBox*>(w)) {
        answer(box);
        return;
    }
    // A window that blocks nobody stays open, and the script goes on with it as the active window.
    if (!w->isModal() && w != QApplication::activeModalWidget()) return;
    if (nextStepDrives()) {
        // The step that opened it waits in its loop: the script goes on in there.
        if (!running_.isEmpty() && !running_.last()) {
            // Tells next, on return from the step that is waiting, that the continuation is
            // already scheduled.
            running_.last() = true;
            schedule();
        }
        return;
    }
    // No step will operate this window, so it is closed; otherwise the code waiting for it would
    // hold up the run. The delay lets the current handling end first.
    QPointer<QWidget> p(w);
    QTimer::singleShot(0, this, [p] {
        if (p && p->isVisible()) closeWindow(p);
    });
}

void ScriptDriver::answer(QMessageBox* box) {
    const QVariant wanted = box->property(kScriptAnswerProperty);
    if (wanted.isValid()) {
        // Looks for the button that carries the wanted result; with 6 it is the one whose result
        // property is 6.
        for (QAbstractButton* b : box->buttons())
            if (b->property(kButtonResultProperty).toInt() == wanted.toInt()) {
                b->click();
                return;
            }
        // Recorded as a failure, but the box is still closed below because its caller waits for an
        // end. This does not stop the script by itself.
        fail(QStringLiteral("A mensagem '%1' não tem o botão de resultado %2.")
                 .arg(box->text())
                 .arg(wanted.toInt()));
    }
    closeWindow(box);
}

} // namespace vorta::widgets
