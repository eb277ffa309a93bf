#pragma once

#include <QImage>
#include <QPixmap>
#include <QToolButton>

namespace korvala {

// A picture as a button shows it: its pure white (255,255,255) pixels are left out so the
// button face shows through; every other colour, near-white included, is drawn. A null
// picture gives a null pixmap, which shows nothing.
QPixmap withoutPureWhite(const QImage &picture);

// A button that shows one picture at its own size, centred, never scaled: a picture larger
// than the button is cut at its edges. Pure white is left out, as withoutPureWhite does, from a
// 1x picture; one drawn for another device pixel ratio carries its own transparency.
// A double click is one click.
class PictureButton : public QToolButton
{
public:
    explicit PictureButton(QWidget *parent = nullptr);

    void setPicture(const QImage &picture);
    const QImage &picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QImage picture_;
    QPixmap drawn_;
};

} // namespace korvala
