#pragma once
// A control that shows one fixed picture at its own size from its top-left corner, with
// pure white left out (or through its alpha channel for icons), and reports the mouse.
// Left and middle presses capture the pointer (see PointerCapture): the matching release
// comes back to this control wherever the pointer is and even if the control was hidden
// in between.

#include "toolkit/TransparentPicture.h"

#include <QAccessible>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QRegion>
#include <QWidget>

#include <optional>

namespace korvala {

class PictureControl : public QWidget {
    Q_OBJECT
public:
    explicit PictureControl(QWidget *parent = nullptr);

    // The picture, and how to draw it at other device pixel ratios: at ratio 1 the picture
    // itself is shown; at any other, drawAt's drawing for that ratio, made when first painted
    // there. The hit test (pixel()) always reads the picture itself, in logical pixels.
    void setPicture(const QImage &picture, DrawAtRatio drawAt = {});
    const QImage &picture() const { return source_; }

    // Shrinks a picture larger than the control to fit, keeping its aspect ratio; never
    // enlarges one.
    void setProportional(bool proportional);
    bool proportional() const { return proportional_; }

    // The stored colour of pixel (x, y) exactly as loaded; no colour outside the picture.
    std::optional<QRgb> pixel(int x, int y) const;

    QSize sizeHint() const override;

    // Its role for screen readers (see AccessibleControls); no role, the default, leaves
    // it out of their tree, as a picture that is no control.
    void setAccessibleRole(QAccessible::Role role) { accessibleRole_ = role; }
    QAccessible::Role accessibleRole() const { return accessibleRole_; }

    // A press of the left button at `point` made from the keyboard (see PressKeys), and its
    // release: reported by pressed() and released() as the mouse's are. They are no click.
    void pressByKey(QPoint point);
    void releaseByKey(QPoint point);

signals:
    // Point in control coordinates. Every press and release of every button is reported.
    void pressed(Qt::MouseButton button, QPoint point);
    void released(Qt::MouseButton button, QPoint point);
    // A left press and release both inside the shown control, or Space while it has the
    // keyboard focus (given to the controls that take it by the Tab key).
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void paintPicture(QPainter &painter);
    friend class PointerCapture;
    // The one way a release reaches this control, whether Qt routed it here or the
    // pointer capture handed it over.
    void handleRelease(Qt::MouseButton button, QPoint point);

    QImage source_;
    // Made when first painted: many pictures stay hidden for long, some for the whole run.
    // A picture without alpha channel is drawn as it is through the region of its drawn
    // pixels; one with it (or one shrunk to fit) through its drawable form.
    std::optional<QRegion> drawn_;
    QPixmap drawable_;
    DrawAtRatio drawAt_;
    QImage sharp_; // drawAt_'s drawing for sharpRatio_
    qreal sharpRatio_ = 0;
    bool proportional_ = false;
    QAccessible::Role accessibleRole_ = QAccessible::NoRole;
    bool leftPressedInside_ = false;
};

} // namespace korvala
