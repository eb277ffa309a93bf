#pragma once
// Keys that press picture controls as the left mouse button does. Each control answers a
// letter, taken by the character it types (case ignored, so any keyboard layout that types
// it will do), and keys of the numeric keypad, taken by the keypad key whatever Num Lock
// says. A key's press is the control's pressed(Qt::LeftButton, point) and its release the
// control's released(), through the control's own signals, so the keys take exactly the
// mouse's path. A held key is one press: auto-repeat is ignored. A key pressed while the
// control is hidden presses nothing, as the mouse would find another picture there, and its
// release releases nothing. Keys still held when the window loses the keyboard are released
// then, as their own release will not come.

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>

class QKeyEvent;
class QWidget;

namespace korvala {

class PictureControl;

class PressKeys : public QObject {
    Q_OBJECT
public:
    // Answers the keys that reach `window`, from it or from any of its controls that leave them.
    explicit PressKeys(QWidget *window);

    // `keypadKeys`: the keypad key's meanings with Num Lock on and off (Qt::Key_7, Qt::Key_Home).
    void addControl(PictureControl *control, QPoint point, QChar letter, QList<int> keypadKeys);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Binding {
        QPointer<PictureControl> control;
        QPoint point;
        QChar letter;
        QList<int> keypadKeys;
    };
    struct Held {
        int key = 0;
        quint32 scanCode = 0;
        QPointer<PictureControl> control; // none when the press found the control hidden
        QPoint point;
    };

    const Binding *bindingFor(const QKeyEvent *key) const;
    bool press(const QKeyEvent *key);
    bool release(const QKeyEvent *key);
    void releaseAll();

    QList<Binding> bindings_;
    QList<Held> held_;
};

} // namespace korvala
