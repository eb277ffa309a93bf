/*
 * Keeps a group's list of buttons and each button's back pointer in step, and raises the others
 * when one is to be the only one down. Entries are weak pointers, so lookups skip destroyed
 * buttons.
 */
#include "toolkit/ToggleGroup.h"

#include "toolkit/GroupedToggleButton.h"

namespace korvala {

ToggleGroup::ToggleGroup(QObject *parent)
    : QObject(parent)
{
}

void ToggleGroup::addButton(GroupedToggleButton *button)
{
    if (!button || button->group() == this)
        return;
    // Must run before group_ is set below: removeButton() ignores a button whose group is no
    // longer the old one.
    if (ToggleGroup *old = button->group())
        old->removeButton(button);
    buttons_.append(button);
    button->group_ = this;
    // Joining must not leave two buttons down.
    if (button->isDown())
        raiseAllBut(button);
}

void ToggleGroup::removeButton(GroupedToggleButton *button)
{
    if (!button || button->group() != this)
        return;
    buttons_.removeAll(QPointer<GroupedToggleButton>(button));
    button->group_ = nullptr;
}

QList<GroupedToggleButton *> ToggleGroup::buttons() const
{
    QList<GroupedToggleButton *> out;
    for (const auto &b : buttons_) {
        if (b)
            out.append(b.data());
    }
    return out;
}

GroupedToggleButton *ToggleGroup::downButton() const
{
    for (const auto &b : buttons_) {
        if (b && b->isDown())
            return b.data();
    }
    return nullptr;
}

void ToggleGroup::raiseAllBut(const GroupedToggleButton *keep)
{
    for (const auto &b : buttons_) {
        // Buttons already up get no repaint or announcement: with A down and C up, B joining while
        // down raises and announces A alone.
        if (b && b.data() != keep && b->down_) {
            b->down_ = false;
            b->update();
            b->announceChecked();
        }
    }
}

} // namespace korvala
