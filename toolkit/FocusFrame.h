#pragma once
// The keyboard focus drawn on the focused control itself: a dotted rectangle, black on white
// so that it shows on any picture, just inside the control's edge, in logical pixels, so
// that it scales with the board. It is drawn only once a key other than a lone modifier has
// been pressed in the control's window: until then a board played with the mouse alone
// looks as it always has.

class QPainter;
class QWidget;

namespace korvala {

class FocusFrame {
public:
    // Installs the one application-wide watch for the first key of each window; later calls
    // do nothing.
    static void install();

    // Whether `control` shows the frame now: it has the focus, and its window has had a key.
    static bool shown(const QWidget *control);

    // Draws the frame on `control` when it is shown; call last in its paint event.
    static void paint(QPainter &painter, const QWidget *control);
};

} // namespace korvala
