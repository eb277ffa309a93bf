/*
 * Draws a push button that stays down or comes up at each left click and reports it through
 * clicked(). Mouse handlers track a press in m_leftPressed and m_pointerInside, and a release
 * inside flips m_down by way of goDown(), which has the group raise the other buttons. Painting
 * derives from that same state, so handlers that change it call update().
 */
#include "board/GroupedToggleButton.h"

#include "board/ToggleGroup.h"
#include "board/TransparentPicture.h"
#include "windows/Fonts.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace korvala {

GroupedToggleButton::GroupedToggleButton(QWidget *parent)
    : QWidget(parent)
{
    setFont(captionFont());
    setForegroundRole(QPalette::WindowText);
}

GroupedToggleButton::GroupedToggleButton(const QString &caption, QWidget *parent)
    : GroupedToggleButton(parent)
{
    m_caption = caption;
}

// Leaves the group first, so that it keeps no pointer to a destroyed button.
GroupedToggleButton::~GroupedToggleButton()
{
    if (m_group)
        m_group->removeButton(this);
}

QFont GroupedToggleButton::captionFont()
{
    QFont font(installedFamily(QStringLiteral("MS Sans Serif")), 8, QFont::Bold);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

void GroupedToggleButton::setCaption(const QString &caption)
{
    m_caption = caption;
    update();
}

// Emits no clicked(), so code can set the state without setting off a click's action. Setting the
// present state again returns early and leaves the group alone.
void GroupedToggleButton::setDown(bool down)
{
    if (down == m_down)
        return;
    goDown(down);
}

void GroupedToggleButton::goDown(bool down)
{
    m_down = down;
    if (down && m_group)
        m_group->raiseAllBut(this);
    update();
}

// Only sends the signal: unlike a mouse click, it leaves m_down and the group as they are.
void GroupedToggleButton::click()
{
    emit clicked();
}

void GroupedToggleButton::setGlyphStrip(const QImage &strip)
{
    // Four cells of equal width, left to right: a strip 84 wide gives cells at 0, 21, 42 and 63.
    // Columns left over by the division are dropped, and a null strip empties all four pixmaps.
    const int w = strip.width() / 4;
    for (int i = 0; i < 4; ++i)
        m_glyphs[i] = strip.isNull() ? QPixmap() : drawablePixmap(strip.copy(i * w, 0, w, strip.height()));
    update();
}

QSize GroupedToggleButton::sizeHint() const
{
    if (hasGlyphs())
        return m_glyphs[0].size() + QSize(4, 4);
    return QSize(16, 16);
}

void GroupedToggleButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOptionButton option;
    option.initFrom(this);
    const bool sunken = m_down || heldInside();
    option.state |= sunken ? QStyle::State_Sunken : QStyle::State_Raised;
    if (m_down)
        option.state |= QStyle::State_On;
    style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &option, &painter, this);

    if (hasGlyphs()) {
        // The order decides: disabled wins over held, and held over down, so a down button pressed
        // again shows the held glyph.
        Glyph glyph = GlyphUp;
        if (!isEnabled())
            glyph = GlyphDisabled;
        else if (heldInside())
            glyph = GlyphHeld;
        else if (m_down)
            glyph = GlyphDown;
        const QPixmap &pixmap = m_glyphs[glyph];
        const QPoint corner((width() - pixmap.width()) / 2, (height() - pixmap.height()) / 2);
        painter.drawPixmap(corner, pixmap);
        return;
    }

    QRect textRect = rect();
    // The caption moves one pixel right and down with the sunken panel.
    if (sunken)
        textRect.translate(1, 1);
    painter.setFont(font());
    style()->drawItemText(&painter, textRect, Qt::AlignCenter, palette(), isEnabled(), m_caption,
                          QPalette::WindowText);
}

void GroupedToggleButton::mousePressEvent(QMouseEvent *event)
{
    // Other buttons do nothing here, and go nowhere else either.
    if (event->button() != Qt::LeftButton)
        return;
    m_leftPressed = true;
    m_pointerInside = rect().contains(event->position().toPoint());
    update();
}

void GroupedToggleButton::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_leftPressed)
        return;
    // Repaints only when the pointer crosses the edge, not at each move.
    const bool inside = rect().contains(event->position().toPoint());
    if (inside != m_pointerInside) {
        m_pointerInside = inside;
        update();
    }
}

void GroupedToggleButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_leftPressed)
        return;
    const bool inside = rect().contains(event->position().toPoint());
    // The press ends before clicked() goes out, so a slot that handles events does not find the
    // button still held.
    cancelPress();
    if (!inside || !isEnabled())
        return;
    // The state changes before the signal, so slots read the new one from the button.
    goDown(!m_down);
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
    // A button hidden while held forgets the press, so a later release does not toggle it.
    cancelPress();
    QWidget::hideEvent(event);
}

void GroupedToggleButton::cancelPress()
{
    if (!m_leftPressed)
        return;
    m_leftPressed = false;
    m_pointerInside = false;
    update();
}

} // namespace korvala
