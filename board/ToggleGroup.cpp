/*
 * Ties toggle buttons together so that raising the others leaves one down. Membership is recorded
 * twice, in the group's list and in the button's m_group, and both change together. Guarded
 * pointers let the loops skip destroyed buttons.
 */
#include "board/ToggleGroup.h"

#include "board/GroupedToggleButton.h"

namespace korvala {

ToggleGroup::ToggleGroup(QObject *parent)
    : QObject(parent)
{
}

void ToggleGroup::addButton(GroupedToggleButton *button)
{
    if (!button || button->group() == this)
        return;
    // Left in its old group's list, the button would still be raised by that group.
    if (ToggleGroup *old = button->group())
        old->removeButton(button);
    m_buttons.append(button);
    button->m_group = this;
    // Joining must not leave two buttons down.
    if (button->isDown())
        raiseAllBut(button);
}

void ToggleGroup::removeButton(GroupedToggleButton *button)
{
    if (!button || button->group() != this)
        return;
    m_buttons.removeAll(QPointer<GroupedToggleButton>(button));
    button->m_group = nullptr;
}

QList<GroupedToggleButton *> ToggleGroup::buttons() const
{
    QList<GroupedToggleButton *> out;
    for (const auto &b : m_buttons) {
        if (b)
            out.append(b.data());
    }
    return out;
}

GroupedToggleButton *ToggleGroup::downButton() const
{
    for (const auto &b : m_buttons) {
        if (b && b->isDown())
            return b.data();
    }
    return nullptr;
}

void ToggleGroup::raiseAllBut(const GroupedToggleButton *keep)
{
    // Only buttons that change are repainted; a null keep raises them all.
    for (const auto &b : m_buttons) {
        if (b && b.data() != keep && b->m_down) {
            b->m_down = false;
            b->update();
        }
    }
}

} // namespace korvala
