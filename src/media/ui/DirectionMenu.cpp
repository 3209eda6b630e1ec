/*
 * Builds a two-level menu of sides and anchors and later ticks the current pair in it. The two
 * functions share only the numbers stored as data on the actions, so ticking does not depend on
 * the order in which the sides were listed.
 */
#include "media/ui/DirectionMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

void FillDirectionMenu(QMenu* menu, std::initializer_list<int> sides,
                       const std::function<void(int side, int anchor)>& chosen)
{
    const auto tr = [](const char* text) { return QCoreApplication::translate("DirectionMenu", text); };
    // Slot 0 is a filler, so a side from 1 to 4 indexes the array directly.
    const char* const names[] = {
        nullptr, QT_TRANSLATE_NOOP("DirectionMenu", "W górę"), QT_TRANSLATE_NOOP("DirectionMenu", "W dół"),
        QT_TRANSLATE_NOOP("DirectionMenu", "W lewo"), QT_TRANSLATE_NOOP("DirectionMenu", "W prawo")};
    // Up and down name the anchors along the top edge, left and right down the side.
    const char* const across[] = {QT_TRANSLATE_NOOP("DirectionMenu", "z lewej"),
                                  QT_TRANSLATE_NOOP("DirectionMenu", "na  środku"),
                                  QT_TRANSLATE_NOOP("DirectionMenu", "z prawej")};
    const char* const down[] = {QT_TRANSLATE_NOOP("DirectionMenu", "na górze"),
                                QT_TRANSLATE_NOOP("DirectionMenu", "na środku"),
                                QT_TRANSLATE_NOOP("DirectionMenu", "na dole")};
    for (int side : sides) {
        // Any other number would hit the null slot or run past the array.
        if (side < 1 || side > 4)
            continue;
        QMenu* m = menu->addMenu(tr(names[side]));
        m->menuAction()->setData(side);
        m->menuAction()->setCheckable(true);
        const bool vertical = side >= 3;
        for (int k = 1; k <= 3; ++k) {
            // Side 3 with k = 2 takes down[1], "na środku".
            QAction* a = m->addAction(tr(vertical ? down[k - 1] : across[k - 1]));
            a->setData(k);
            a->setCheckable(true);
            QObject::connect(a, &QAction::triggered, menu, [chosen, side, k] { chosen(side, k); });
        }
    }
}

void CheckDirectionMenu(QMenu* menu, int side, int anchor)
{
    for (QAction* s : menu->actions()) {
        // The same anchor numbers occur below every side, so an anchor is ticked only together
        // with its own side.
        const bool on = side != -1 && s->data().toInt() == side;
        s->setChecked(on);
        if (QMenu* m = s->menu())
            for (QAction* a : m->actions())
                a->setChecked(on && a->data().toInt() == anchor);
    }
}
