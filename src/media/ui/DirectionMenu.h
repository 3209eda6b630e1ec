#pragma once

#include <functional>
#include <initializer_list>

class QMenu;

// The label-line direction entries of the group-photo window and the marker
// editor: one submenu per side (its tag is the side, AttachTo) with the three
// anchors (AttachAlign 1 to 3) below it, in the order the caller lists the
// sides (1 up, 2 down, 3 left, 4 right).
void FillDirectionMenu(QMenu* menu, std::initializer_list<int> sides,
                       const std::function<void(int side, int anchor)>& chosen);
// Checks the side's entry and, below it, the anchor's; -1 checks none.
void CheckDirectionMenu(QMenu* menu, int side, int anchor);
