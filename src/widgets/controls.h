// The plain controls of the forms: edit box, memo, flat speed button, radio group, date editor with
// an empty state, panel, and the popup-menu and exit-handler helpers. Their classes are what
// HabilitaControles and the Enter navigation tell apart.
#pragma once

#include <QDate>
#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <QToolButton>
#include <functional>

class QButtonGroup;
class QMenu;

namespace vorta::widgets {

class Edit : public QLineEdit {
    Q_OBJECT
public:
    explicit Edit(QWidget* parent = nullptr);
};

class Memo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit Memo(QWidget* parent = nullptr);
    // The text as lines (a trailing line break does not add an empty line).
    QStringList lines() const;
    void setLines(const QStringList& lines);
};

// A flat toolbar button with a caption (and an optional glyph).
class SpeedButton : public QToolButton {
    Q_OBJECT
public:
    explicit SpeedButton(QWidget* parent = nullptr);
    explicit SpeedButton(const QString& caption, QWidget* parent = nullptr);
};

class Panel : public QFrame {
    Q_OBJECT
public:
    explicit Panel(QWidget* parent = nullptr);
};

// A titled group of radio buttons; itemIndex is -1 when none is selected.
class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit RadioGroup(QWidget* parent = nullptr);
    void setItems(const QStringList& items);
    QStringList items() const { return items_; }
    int itemIndex() const;
    void setItemIndex(int i);

signals:
    void itemIndexChanged(int index);

private:
    QStringList items_;
    QButtonGroup* group_;
};

// A date editor in the short date format that can be empty (shown blank).
class DateEdit : public QDateEdit {
    Q_OBJECT
public:
    explicit DateEdit(QWidget* parent = nullptr);
    // Null when empty.
    QDate value() const;
    void setValue(const QDate& d);
    void clearValue() { setValue(QDate()); }
    bool isEmpty() const { return !value().isValid(); }

protected:
    // Tab leaves the date, as it leaves every other field, instead of walking its day, month and
    // year: the date typed is then taken at once. QDateTimeEdit's own is skipped on purpose.
    bool focusNextPrevChild(bool next) override {
        return QWidget::focusNextPrevChild(next); // NOLINT(bugprone-parent-virtual-call)
    }
};

// Shows menu on a right click on control, and makes the menu's shortcuts work anywhere in form.
void attachPopupMenu(QWidget* control, QMenu* menu, QWidget* form);

// Exit handler of a control: runs through the guard when the focus leaves it; when the handler
// fails (a message and the silent cancel included) the focus goes back to the control.
void setOnExit(QWidget* control, std::function<void()> handler);
std::function<void()> onExit(QWidget* control);

} // namespace vorta::widgets
