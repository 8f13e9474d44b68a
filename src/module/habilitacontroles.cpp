// HabilitaControles over the kinds of control the forms use.
#include "habilitacontroles.h"

#include "widgets/controls.h"
#include "widgets/dbcontrols.h"
#include "widgets/dbgrid.h"

#include <cstring>

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTextEdit>
#include <QToolButton>

namespace vorta::module {

namespace {

// Controls whose children are their own parts (the line inside a date editor, a grid's scroll
// bars, the buttons of a tab bar), not controls placed in them.
bool isCompound(QWidget* w) {
    return qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QComboBox*>(w) ||
           qobject_cast<QAbstractButton*>(w) || qobject_cast<QAbstractItemView*>(w) ||
           qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w) ||
           qobject_cast<QAbstractSlider*>(w) || qobject_cast<QTabBar*>(w) || qobject_cast<QMenu*>(w) ||
           qobject_cast<QLabel*>(w);
}

// A plain or data-bound edit box (not a specialised line editor).
bool isPlainEdit(QWidget* w) {
    return qobject_cast<widgets::Edit*>(w) || std::strcmp(w->metaObject()->className(), "QLineEdit") == 0;
}

bool hasChildControls(QWidget* w) {
    for (QObject* o : w->children())
        if (o->isWidgetType() && !static_cast<QWidget*>(o)->isWindow()) return true;
    return false;
}

} // namespace

void HabilitaControles(QWidget* Controle, bool Habilita) {
    if (!Controle) return;
    for (QObject* o : Controle->children()) {
        if (!o->isWidgetType()) continue;
        auto* w = static_cast<QWidget*>(o);
        if (w->isWindow()) continue; // another form owned by this one is not one of its controls
        if (!isCompound(w) && hasChildControls(w)) HabilitaControles(w, Habilita);

        if (isPlainEdit(w)) {
            static_cast<QLineEdit*>(w)->setReadOnly(!Habilita);
        } else if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
                   qobject_cast<QTextEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
                   qobject_cast<QPushButton*>(w) || qobject_cast<QToolButton*>(w) ||
                   qobject_cast<widgets::RadioGroup*>(w) || qobject_cast<QCheckBox*>(w) ||
                   qobject_cast<widgets::DBLookupComboBox*>(w) || qobject_cast<widgets::DBGrid*>(w)) {
            w->setEnabled(Habilita);
        }
    }
}

} // namespace vorta::module
