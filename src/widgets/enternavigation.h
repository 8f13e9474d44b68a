// Enter navigation of the form templates: Enter moves the focus to the next control in tab order,
// moves a grid's selected column one to the right (from the last back to the first), and, depending
// on the template, leaves multi-line text boxes their new line.
#pragma once

class QKeyEvent;
class QWidget;

namespace vorta::widgets {

enum class EnterMode {
    Browse, // browse screens: a grid moves its column, any other control moves the focus
    Detail, // detail and single-purpose forms: as Browse, but multi-line text boxes keep their new line
    Filter, // OK/Cancel dialogs: as Browse, but without a focused control the key passes on
};

// Handles a key press seen by the form's key preview. Returns true when the key was swallowed (the
// focus moved); false when it must reach the control (a grid's column moved, a new line, other keys).
bool enterNavigation(QWidget* form, QKeyEvent* event, EnterMode mode);

// Focus to the next control of form after current (or the first) in tab order that can take it.
// Returns false when there is none.
bool focusNextControl(QWidget* form, QWidget* current);

} // namespace vorta::widgets
