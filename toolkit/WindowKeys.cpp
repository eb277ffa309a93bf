/*
 * Runs a command when a key press reaches the window, through an event filter that the constructor
 * installs on it; if a key is added twice, the first binding wins.
 */
#include "toolkit/WindowKeys.h"

#include <QKeyEvent>
#include <QWidget>

namespace korvala {

WindowKeys::WindowKeys(QWidget *window)
    : QObject(window)
{
    window->installEventFilter(this);
}

void WindowKeys::add(int key, std::function<void()> command) { bindings_.append({key, std::move(command)}); }

bool WindowKeys::eventFilter(QObject *, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    for (const Binding &b : bindings_) {
        if (b.key != key->key())
            continue;
        // A repeat is still reported as handled, so it goes no further.
        if (!key->isAutoRepeat())
            b.command();
        return true;
    }
    return false;
}

} // namespace korvala
