#pragma once
// A toggle button of a ToggleGroup (at most one down, all may be up).
//  - A user click (left press and release both inside the enabled button) flips the down
//    state on the release, raising the group's other buttons when it goes down, and then
//    emits clicked(). A release outside, or any other mouse button, does nothing.
//  - setDown() by code raises the others likewise but emits nothing; setting the value
//    the button already has does nothing.
//  - click() by code emits clicked() and leaves the down state alone.
//  - clickByUser() is a user click made from the keyboard: Space while the button has the
//    focus, which the Tab key gives it (a mouse click does not), or a shortcut of its window.
// Drawn raised when up and sunken when down. With a glyph strip (four square images side
// by side: up, disabled, held by the left button, down) the button shows the glyph of its
// state, centred and without its pure white pixels, instead of a caption.

#include "toolkit/ToggleGroup.h"
#include "toolkit/TransparentPicture.h"

#include <QAccessible>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>

namespace korvala {

class GroupedToggleButton : public QWidget {
    Q_OBJECT
public:
    explicit GroupedToggleButton(QWidget *parent = nullptr);
    explicit GroupedToggleButton(const QString &caption, QWidget *parent = nullptr);
    ~GroupedToggleButton() override;

    void setCaption(const QString &caption);
    QString caption() const { return caption_; }

    bool isDown() const { return down_; }
    void setDown(bool down);

    // Emits clicked() as a user click would, without touching the down state.
    void click();
    // Flips the down state and emits clicked() as a user's mouse click does; a disabled or
    // hidden button does nothing.
    void clickByUser();

    ToggleGroup *group() const { return group_; }

    // Four images of equal width side by side; the strip's height is each image's height.
    // drawAt draws the strip at other device pixel ratios (see PictureControl): four
    // squares side by side again, each as large as the 1x glyph or a little larger.
    void setGlyphStrip(const QImage &strip, DrawAtRatio drawAt = {});
    bool hasGlyphs() const { return !glyphs_[0].isNull(); }

    QSize sizeHint() const override;

    // Its role for screen readers (see AccessibleControls): a button by default, checked while
    // down; a check box where the button picks one of a few choices.
    void setAccessibleRole(QAccessible::Role role) { accessibleRole_ = role; }
    QAccessible::Role accessibleRole() const { return accessibleRole_; }

    // The caption font: "MS Sans Serif" bold 8 pt, or its stand-in where it is not installed.
    static QFont captionFont();

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    friend class PointerCapture;
    friend class ToggleGroup;
    // The one way a release reaches this button, whether Qt routed it here or the pointer
    // capture handed it over.
    void handleRelease(Qt::MouseButton button, QPoint point);
    enum Glyph { GlyphUp, GlyphDisabled, GlyphHeld, GlyphDown };

    void goDown(bool down);
    // Tells screen readers the button went up or down.
    void announceChecked();
    void cancelPress();
    bool heldInside() const { return leftPressed_ && pointerInside_; }

    QString caption_;
    bool down_ = false;
    bool leftPressed_ = false;
    bool pointerInside_ = false;
    QPointer<ToggleGroup> group_;
    std::array<QPixmap, 4> glyphs_;
    DrawAtRatio drawAt_;
    std::array<QImage, 4> sharpGlyphs_; // drawAt_'s glyphs for sharpRatio_
    qreal sharpRatio_ = 0;
    QAccessible::Role accessibleRole_ = QAccessible::Button;
};

} // namespace korvala
