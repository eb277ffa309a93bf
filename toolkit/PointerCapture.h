#pragma once
// Pointer capture for picture controls. A left or middle press on a picture control
// captures the pointer for it before its pressed() handlers run; the matching release is
// handed to that control's released() wherever the pointer is then, even when the control
// has been hidden meanwhile, and is delivered nowhere else. The capture ends with that
// release. Right presses do not capture.
//
// Qt grabs the mouse on a press too, but a widget that hides itself while handling its
// press never sees the release; the pads hide their unlit picture in exactly that handler.

#include <QObject>
#include <QPointer>

namespace korvala {

class PictureControl;

class PointerCapture : public QObject {
    Q_OBJECT
public:
    // Installs the one application-wide capture filter; later calls do nothing.
    static void install();

    // The control holding the capture of this button, if any.
    static PictureControl *holder(Qt::MouseButton button);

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
        QPointer<PictureControl> control;
        bool active = false;
    };
    Capture &slot(Qt::MouseButton button);
    bool handRelease(Qt::MouseButton button, QPointF globalPosition);

    Capture left_;
    Capture middle_;
    // A release already handed over at window level; Qt's own widget-level copies of it
    // are swallowed so that nothing sees it twice.
    struct Handled {
        Qt::MouseButton button = Qt::NoButton;
        quint64 timestamp = 0;
    } handed_;
};

} // namespace korvala
