/*
 * Has screen readers speak a line by hiding, renaming and showing an object that is never drawn.
 * Each field changes before its event goes out, because AccessibleAnnouncement reads line() and
 * shown() back when asked.
 */
#include "toolkit/Announcement.h"

#include <QAccessible>
#include <QWidget>

namespace korvala {

Announcement::Announcement(QWidget *window)
    : QObject(window)
{
    setObjectName(QStringLiteral("Announcement"));
}

QWidget *Announcement::window() const { return static_cast<QWidget *>(parent()); }

void Announcement::say(const QString &line)
{
    // The first line has nothing to hide, so it sends only the name change and the show.
    if (shown_) {
        shown_ = false;
        QAccessibleEvent hidden(this, QAccessible::ObjectHide);
        QAccessible::updateAccessibility(&hidden);
    }
    line_ = line;
    shown_ = true;
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace korvala
