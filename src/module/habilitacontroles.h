// HabilitaControles: switches the controls of a container between editable and locked, depth first
// through nested containers. Edit boxes become read-only (their text can still be selected and
// copied); other editors, buttons, check boxes, radio groups, date editors, lookup combos and grids
// are enabled or disabled; labels, panels and other controls are left as they are.
#pragma once

class QWidget;

namespace vorta::module {

void HabilitaControles(QWidget* Controle, bool Habilita);

} // namespace vorta::module
