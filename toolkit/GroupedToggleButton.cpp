/*
 * Holds a toggle button's down state and turns mouse, key and program input into changes of it. A
 * user's click, by mouse or not, ends in goDown(), which stores the state, has the group raise the
 * others, repaints and tells screen readers; clicked() is emitted after that. A mouse press in
 * progress is kept apart in leftPressed_ and pointerInside_, and changes only the look until the
 * release. Painting combines both.
 */
#include "toolkit/GroupedToggleButton.h"

#include "toolkit/FocusFrame.h"
#include "toolkit/PointerCapture.h"
#include "toolkit/ToggleGroup.h"
#include "toolkit/TransparentPicture.h"
#include "toolkit/Fonts.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

#include <utility>

namespace korvala {

GroupedToggleButton::GroupedToggleButton(QWidget *parent)
    : QWidget(parent)
{
    setFont(captionFont());
    setForegroundRole(QPalette::WindowText);
    // A click's release comes back here even when Qt sends it elsewhere.
    PointerCapture::install();
    // Reached by the Tab key only: a mouse click leaves the keyboard focus where it was.
    setFocusPolicy(Qt::TabFocus);
    FocusFrame::install();
}

GroupedToggleButton::GroupedToggleButton(const QString &caption, QWidget *parent)
    : GroupedToggleButton(parent)
{
    caption_ = caption;
}

GroupedToggleButton::~GroupedToggleButton()
{
    // The pointer is a QPointer, so it is null here if the group was destroyed first.
    if (group_)
        group_->removeButton(this);
}

QFont GroupedToggleButton::captionFont()
{
    QFont font(installedFamily(QStringLiteral("MS Sans Serif")), 8, QFont::Bold);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

void GroupedToggleButton::setCaption(const QString &caption)
{
    caption_ = caption;
    update();
}

void GroupedToggleButton::setDown(bool down)
{
    if (down == down_)
        return;
    // Only setDown() filters out an unchanged value. The click paths call goDown() directly, since
    // they always flip.
    goDown(down);
}

void GroupedToggleButton::goDown(bool down)
{
    down_ = down;
    // Only going down touches the group, so a click on the button that is down leaves the whole
    // group up.
    if (down && group_)
        group_->raiseAllBut(this);
    update();
    announceChecked();
}

void GroupedToggleButton::announceChecked()
{
    QAccessible::State changed;
    // In this event the flags say which states changed, not their new values, so checked is set
    // for going up as well.
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void GroupedToggleButton::click()
{
    emit clicked();
}

void GroupedToggleButton::clickByUser()
{
    // Needed because calls such as a screen reader's action come straight here, without the checks
    // the toolkit makes before it delivers mouse or key events.
    if (!isEnabled() || !isVisible())
        return;
    goDown(!down_);
    emit clicked();
}

void GroupedToggleButton::keyPressEvent(QKeyEvent *event)
{
    // Other keys, and Space with a modifier, go on to the base class, which leaves them for the
    // parent widget.
    if (event->key() != Qt::Key_Space || event->modifiers() != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    // Repeats are accepted but do nothing, or holding Space would keep flipping the button.
    if (!event->isAutoRepeat())
        clickByUser();
}

void GroupedToggleButton::setGlyphStrip(const QImage &strip, DrawAtRatio drawAt)
{
    // A strip 64 wide gives glyphs 16 wide, cut at 0, 16, 32 and 48. A null strip empties the
    // glyphs, and the button shows its caption again.
    const int w = strip.width() / 4;
    for (int i = 0; i < 4; ++i)
        glyphs_[i] = strip.isNull() ? QPixmap() : drawablePixmap(strip.copy(i * w, 0, w, strip.height()));
    drawAt_ = std::move(drawAt);
    // No screen has a ratio of zero, so the next scaled paint draws anew instead of using the
    // former strip's glyphs.
    sharpRatio_ = 0;
    update();
}

QSize GroupedToggleButton::sizeHint() const
{
    if (hasGlyphs())
        return glyphs_[0].size() + QSize(4, 4);
    return QSize(16, 16);
}

void GroupedToggleButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOptionButton option;
    option.initFrom(this);
    // The focus shows as the frame drawn last, and only that: the style's own mark of it
    // would change the button's look.
    option.state &= ~QStyle::State_HasFocus;
    const bool sunken = down_ || heldInside();
    option.state |= sunken ? QStyle::State_Sunken : QStyle::State_Raised;
    if (down_)
        option.state |= QStyle::State_On;
    style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &option, &painter, this);

    if (hasGlyphs()) {
        // Disabled comes before held, and held before down, so a button that is down shows the
        // held glyph while it is pressed again.
        Glyph glyph = GlyphUp;
        if (!isEnabled())
            glyph = GlyphDisabled;
        else if (heldInside())
            glyph = GlyphHeld;
        else if (down_)
            glyph = GlyphDown;
        const QPixmap &pixmap = glyphs_[glyph];
        // The corner comes from the 1x glyph at every ratio, so the glyph keeps its place: 16 in a
        // button 20 wide starts at 2. A slightly larger scaled glyph extends to the right and
        // downwards.
        const QPoint corner((width() - pixmap.width()) / 2, (height() - pixmap.height()) / 2);
        const qreal ratio = devicePixelRatioF();
        if (drawAt_ && ratio != 1.0) {
            // The strip is drawn once for a ratio and kept, and drawn again when the button meets
            // another ratio, as on a second screen.
            if (sharpRatio_ != ratio) {
                const QImage strip = drawAt_(ratio);
                const int side = strip.width() / 4;
                for (int i = 0; i < 4; ++i) {
                    sharpGlyphs_[i] = strip.copy(i * side, 0, side, strip.height());
                    // Makes the image paint at its logical size: 24 pixels at ratio 1.5 cover 16.
                    sharpGlyphs_[i].setDevicePixelRatio(ratio);
                }
                sharpRatio_ = ratio;
            }
            painter.drawImage(QPointF(corner), sharpGlyphs_[glyph]);
        } else {
            painter.drawPixmap(corner, pixmap);
        }
        FocusFrame::paint(painter, this);
        return;
    }

    QRect textRect = rect();
    if (sunken)
        textRect.translate(1, 1);
    painter.setFont(font());
    style()->drawItemText(&painter, textRect, Qt::AlignCenter, palette(), isEnabled(), caption_,
                          QPalette::WindowText);
    FocusFrame::paint(painter, this);
}

void GroupedToggleButton::mousePressEvent(QMouseEvent *event)
{
    // Other buttons do nothing here, and go nowhere else either.
    if (event->button() != Qt::LeftButton)
        return;
    leftPressed_ = true;
    pointerInside_ = rect().contains(event->position().toPoint());
    update();
}

void GroupedToggleButton::mouseMoveEvent(QMouseEvent *event)
{
    if (!leftPressed_)
        return;
    const bool inside = rect().contains(event->position().toPoint());
    // Repaints only when the pointer crosses the edge, since nothing else about a move changes the
    // look.
    if (inside != pointerInside_) {
        pointerInside_ = inside;
        update();
    }
}

void GroupedToggleButton::mouseReleaseEvent(QMouseEvent *event)
{
    handleRelease(event->button(), event->position().toPoint());
}

void GroupedToggleButton::handleRelease(Qt::MouseButton button, QPoint point)
{
    // A release can come from mouseReleaseEvent() or from the pointer capture. The first one
    // clears leftPressed_, so a second for the same press stops here and can't flip the button
    // back.
    if (button != Qt::LeftButton || !leftPressed_)
        return;
    const bool inside = rect().contains(point);
    // The press ends before clicked() goes out, so a slot that hides or disables the button finds
    // no press left to cancel.
    cancelPress();
    if (!inside || !isEnabled())
        return;
    goDown(!down_);
    emit clicked();
}

void GroupedToggleButton::changeEvent(QEvent *event)
{
    // A button disabled while held must not finish that click later.
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        cancelPress();
    QWidget::changeEvent(event);
}

void GroupedToggleButton::hideEvent(QHideEvent *event)
{
    // A button hidden while held forgets the press, so a release after it is shown again is no
    // click.
    cancelPress();
    QWidget::hideEvent(event);
}

void GroupedToggleButton::cancelPress()
{
    if (!leftPressed_)
        return;
    leftPressed_ = false;
    pointerInside_ = false;
    update();
}

} // namespace korvala
