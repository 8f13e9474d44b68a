// Plain controls, popup menus and exit handlers.
#include "controls.h"

#include "dbgrid.h"
#include "guard.h"
#include "toolkit.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFocusEvent>
#include <QMenu>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace vorta::widgets {

Edit::Edit(QWidget* parent) : QLineEdit(parent) {}

Memo::Memo(QWidget* parent) : QPlainTextEdit(parent) {}

QStringList Memo::lines() const {
    QString t = toPlainText();
    if (t.isEmpty()) return {};
    if (t.endsWith(QLatin1Char('\n'))) t.chop(1);
    return t.split(QLatin1Char('\n'));
}

void Memo::setLines(const QStringList& lines) {
    setPlainText(lines.join(QLatin1Char('\n')));
}

SpeedButton::SpeedButton(QWidget* parent) : QToolButton(parent) {
    setAutoRaise(true);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setFocusPolicy(Qt::NoFocus);
}

SpeedButton::SpeedButton(const QString& caption, QWidget* parent) : SpeedButton(parent) {
    setText(caption);
}

Panel::Panel(QWidget* parent) : QFrame(parent) {}

RadioGroup::RadioGroup(QWidget* parent) : QGroupBox(parent), group_(new QButtonGroup(this)) {
    new QVBoxLayout(this);
    connect(group_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on) emit itemIndexChanged(id);
    });
}

void RadioGroup::setItems(const QStringList& items) {
    for (QAbstractButton* b : group_->buttons()) {
        group_->removeButton(b);
        delete b;
    }
    items_ = items;
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], this);
        group_->addButton(b, i);
        layout()->addWidget(b);
    }
}

int RadioGroup::itemIndex() const {
    return group_->checkedId();
}

void RadioGroup::setItemIndex(int i) {
    if (QAbstractButton* b = group_->button(i)) {
        b->setChecked(true);
        return;
    }
    // No selection: an exclusive group cannot uncheck its button directly.
    group_->setExclusive(false);
    for (QAbstractButton* b : group_->buttons())
        b->setChecked(false);
    group_->setExclusive(true);
}

DateEdit::DateEdit(QWidget* parent) : QDateEdit(parent) {
    setDisplayFormat(shortDateFormat());
    setCalendarPopup(true);
    // The minimum date stands for "empty" and is shown blank.
    setMinimumDate(QDate(1752, 9, 14));
    setSpecialValueText(QStringLiteral(" "));
    setDate(minimumDate());
}

QDate DateEdit::value() const {
    return date() == minimumDate() ? QDate() : date();
}

void DateEdit::setValue(const QDate& d) {
    setDate(d.isValid() ? d : minimumDate());
}

void attachPopupMenu(QWidget* control, QMenu* menu, QWidget* form) {
    control->setContextMenuPolicy(Qt::CustomContextMenu);
    QPointer<QMenu> m(menu);
    QObject::connect(control, &QWidget::customContextMenuRequested, menu, [control, m](const QPoint& p) {
        if (!m) return;
        const QPoint global = control->mapToGlobal(p);
        // Over a grid the menu also offers the grid's export.
        DBGrid* grade = nullptr;
        for (QWidget* w = QApplication::widgetAt(global); w && w != control; w = w->parentWidget())
            if ((grade = qobject_cast<DBGrid*>(w))) break;
        if (!grade) {
            m->popup(global);
            return;
        }
        auto* menu = new QMenu(control);
        QObject::connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
        menu->addActions(m->actions());
        menu->addSeparator();
        menu->addAction(grade->acaoExportar());
        menu->popup(global);
    });
    if (form)
        for (QAction* a : menu->actions()) {
            a->setShortcutContext(Qt::WindowShortcut);
            form->addAction(a);
        }
}

namespace {

class ExitHook : public QObject {
public:
    ExitHook(QWidget* control, std::function<void()> h) : QObject(control), handler(std::move(h)) {
        setObjectName(QStringLiteral("_exitHook"));
        control->installEventFilter(this);
    }
    std::function<void()> handler;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::FocusOut || !handler) return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Leaving for a popup or another window is not leaving the control.
        if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason) return false;
        auto* control = static_cast<QWidget*>(watched);
        std::function<void()> h = handler;
        if (!guarded(control, h)) {
            QPointer<QWidget> c(control);
            QTimer::singleShot(0, control, [c] {
                if (c && c->isVisible() && c->isEnabled()) c->setFocus(Qt::OtherFocusReason);
            });
        }
        return false;
    }
};

ExitHook* hookOf(QWidget* control) {
    for (QObject* o : control->children())
        if (auto* h = dynamic_cast<ExitHook*>(o)) return h;
    return nullptr;
}

} // namespace

void setOnExit(QWidget* control, std::function<void()> handler) {
    if (ExitHook* h = hookOf(control))
        h->handler = std::move(handler);
    else if (handler)
        new ExitHook(control, std::move(handler));
}

std::function<void()> onExit(QWidget* control) {
    ExitHook* h = hookOf(control);
    return h ? h->handler : std::function<void()>();
}

} // namespace vorta::widgets
