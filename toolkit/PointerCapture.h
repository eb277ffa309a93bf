#pragma once
// Pointer capture for picture controls and grouped toggle buttons, one capture for each
// mouse button. A left or middle press on such a control captures that button for it before
// its press handlers run; the matching release is handed to that control wherever the
// pointer is then, even when the control has been hidden meanwhile, and is delivered nowhere
// else. The capture ends with that release. Right presses do not capture. A left or middle
// press made while another button is held goes to the shown control under the pointer.
//
// Qt grabs the mouse on a press too, but for the first button of a press only, and only for
// a widget that stays shown: a widget that hides itself while handling its press never sees
// the release (the pads hide their unlit picture in exactly that handler), and the release of
// a second button pressed meanwhile elsewhere (START clicked while a pad is held by the
// middle button) is sent to the first widget, as is that press itself, or dropped.

#include <QObject>
#include <QPointer>
#include <QWidget>

class QMouseEvent;
class QWindow;

namespace korvala {

class PictureControl;

class PointerCapture : public QObject {
    Q_OBJECT
public:
    // Installs the one application-wide capture filter; later calls do nothing.
    static void install();

    // The control holding the capture of this button, if any.
    static QWidget *holder(Qt::MouseButton button);

    static bool capturesButton(Qt::MouseButton button)
    {
        return button == Qt::LeftButton || button == Qt::MiddleButton;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit PointerCapture(QObject *parent);
    static PointerCapture *s_instance;

    struct Capture {
        QPointer<QWidget> control;
        bool active = false;
    };
    Capture &slot(Qt::MouseButton button);
    bool handRelease(Qt::MouseButton button, QPointF globalPosition);
    bool pressWhereThePointerIs(QWindow *window, QMouseEvent *mouse);

    Capture left_;
    Capture middle_;
    // A release already handed over at window level; Qt's own widget-level copies of it
    // are swallowed so that nothing sees it twice.
    struct Handled {
        Qt::MouseButton button = Qt::NoButton;
        quint64 timestamp = 0;
    } handed_;
    bool rerouting_ = false;  // a press we place ourselves is under way
    bool delivering_ = false; // a release we hand over ourselves is under way
};

} // namespace korvala
