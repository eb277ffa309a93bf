#pragma once
// A group of toggle buttons in which at most one is down and all may be up.

#include <QList>
#include <QObject>
#include <QPointer>

namespace korvala {

class GroupedToggleButton;

class ToggleGroup : public QObject {
    Q_OBJECT
public:
    explicit ToggleGroup(QObject *parent = nullptr);

    // A button belongs to one group at most; adding it here takes it out of its old one.
    void addButton(GroupedToggleButton *button);
    void removeButton(GroupedToggleButton *button);
    QList<GroupedToggleButton *> buttons() const;

    // The button that is down, or none.
    GroupedToggleButton *downButton() const;

private:
    friend class GroupedToggleButton;
    // Brings every other down button up at once, without a click.
    void raiseAllBut(const GroupedToggleButton *keep);

    QList<QPointer<GroupedToggleButton>> buttons_;
};

} // namespace korvala
