/*
 * Turns key events filtered at a window into presses and releases on picture controls. A press is
 * looked up in bindings_ and noted in held_; its release is matched against held_ alone, so it
 * goes to the control and point that were pressed. Keys that match nothing pass on to the window.
 */
#include "toolkit/PressKeys.h"

#include "toolkit/PictureControl.h"

#include <QKeyEvent>
#include <QWidget>

namespace korvala {

PressKeys::PressKeys(QWidget *window)
    : QObject(window)
{
    window->installEventFilter(this);
}

void PressKeys::addControl(PictureControl *control, QPoint point, QChar letter, QList<int> keypadKeys)
{
    bindings_.append({control, point, letter.toLower(), std::move(keypadKeys)});
}

const PressKeys::Binding *PressKeys::bindingFor(const QKeyEvent *key) const
{
    const bool keypad = key->modifiers() & Qt::KeypadModifier;
    const QString text = key->text().toLower();
    // The first match wins. Shift+A types "A", lowered to "a", and finds the letter a; a keypad
    // key is compared by key code only, never by its text.
    for (const Binding &b : bindings_) {
        if (keypad ? b.keypadKeys.contains(key->key()) : text.size() == 1 && text.front() == b.letter)
            return &b;
    }
    return nullptr;
}

bool PressKeys::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        return press(static_cast<QKeyEvent *>(event));
    case QEvent::KeyRelease:
        return release(static_cast<QKeyEvent *>(event));
    case QEvent::WindowDeactivate:
        releaseAll();
        return false;
    default:
        return false;
    }
}

bool PressKeys::press(const QKeyEvent *key)
{
    const Binding *b = bindingFor(key);
    if (!b)
        return false;
    if (key->isAutoRepeat())
        return true;
    // The control stays null if it is hidden or disabled, yet the entry is kept so that the
    // release is consumed as well.
    Held held{key->key(), key->nativeScanCode(), nullptr, b->point};
    if (b->control && b->control->isVisible() && b->control->isEnabled())
        held.control = b->control;
    // Noted before the press runs: its handlers may wait, and the release come meanwhile.
    held_.append(held);
    if (held.control)
        held.control->pressByKey(held.point);
    return true;
}

bool PressKeys::release(const QKeyEvent *key)
{
    // Matched with its press by the key itself: the character it types may have changed
    // with Shift meanwhile, and the keypad key's meaning with Num Lock.
    for (qsizetype i = 0; i < held_.size(); ++i) {
        const Held &h = held_[i];
        // A scan code of 0 identifies no key, so the Qt key code decides then.
        const bool same = h.scanCode != 0 ? h.scanCode == key->nativeScanCode() : h.key == key->key();
        if (!same)
            continue;
        if (key->isAutoRepeat())
            return true;
        // Copied and removed before the handler runs, as that may change held_; h must not be used
        // after this.
        const Held done = held_.takeAt(i);
        if (done.control)
            done.control->releaseByKey(done.point);
        return true;
    }
    return false;
}

void PressKeys::releaseAll()
{
    // Takes from the front each time instead of iterating, since a release handler may change
    // held_.
    while (!held_.isEmpty()) {
        const Held done = held_.takeFirst();
        if (done.control)
            done.control->releaseByKey(done.point);
    }
}

} // namespace korvala
