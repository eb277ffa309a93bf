/*
 * Tells accessibility clients when the name of the showing picture changes. The constructor tags
 * each picture with a pointer back to the stack and filters its events; a show or hide schedules
 * one deferred check, which compares the current name with the last one announced. The pictures
 * are held weakly, so lookups skip those already destroyed.
 */
#include "toolkit/PictureStack.h"

#include "toolkit/PictureControl.h"

#include <QEvent>
#include <QTimer>

namespace korvala {

namespace {
constexpr char kStack[] = "korvalaPictureStack";
}

PictureStack::PictureStack(QAccessible::Role role, const QList<PictureControl *> &pictures)
    : QObject(pictures.isEmpty() ? nullptr : pictures.front()->parent()),
      role_(role)
{
    for (PictureControl *p : pictures) {
        pictures_.append(p);
        // Stored as QObject * because of() reads the property back as exactly that type before
        // casting it.
        p->setProperty(kStack, QVariant::fromValue(static_cast<QObject *>(this)));
        p->installEventFilter(this);
    }
    announced_ = name();
}

QList<PictureControl *> PictureStack::pictures() const
{
    QList<PictureControl *> out;
    for (const auto &p : pictures_)
        if (p)
            out.append(p.data());
    return out;
}

PictureControl *PictureStack::shownPicture() const
{
    for (const auto &p : pictures_)
        if (p && !p->isHidden())
            return p.data();
    return nullptr;
}

QString PictureStack::name() const
{
    if (const PictureControl *shown = shownPicture())
        return shown->accessibleName();
    return pictures_.isEmpty() || !pictures_.front() ? QString() : pictures_.front()->accessibleName();
}

PictureStack *PictureStack::of(const QObject *picture)
{
    return qobject_cast<PictureStack *>(picture->property(kStack).value<QObject *>());
}

bool PictureStack::eventFilter(QObject *, QEvent *event)
{
    // One picture is shown before the other is hidden: the name is read once both are done.
    const QEvent::Type type = event->type();
    // These events follow a picture's own hidden flag, which isHidden() reads in shownPicture(),
    // even while the parent is hidden. checking_ folds a show and the hide after it into one
    // check.
    if ((type == QEvent::ShowToParent || type == QEvent::HideToParent) && !checking_) {
        checking_ = true;
        QTimer::singleShot(0, this, &PictureStack::announceName);
    }
    return false;
}

void PictureStack::announceName()
{
    checking_ = false;
    const QString now = name();
    if (now == announced_)
        return;
    announced_ = now;
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

} // namespace korvala
