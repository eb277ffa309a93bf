/*
 * Gives the info and help windows one look and behaviour, and supplies the fonts, text colour and
 * reading direction for their contents. The set-up function changes a widget its caller has
 * already made and leaves showing it to the caller; the other functions stand alone and keep no
 * state between calls.
 */
#include "dialogs/SecondaryWindow.h"

#include "toolkit/AccessibleControls.h"
#include "toolkit/Fonts.h"
#include "toolkit/WindowKeys.h"

#include <QCoreApplication>
#include <QIcon>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QWidget>

namespace korvala {

void setUpSecondaryWindow(QWidget *window, QSize clientSize, QPoint position,
                          const QString &iconResource, const DrawAtRatio &iconAt)
{
    // Replaces all earlier flags, and Qt hides a visible widget when they change, so set up the
    // window before showing it.
    window->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    window->setWindowTitle(QString::fromLatin1(kProgramTitle));
    window->setFixedSize(clientSize);
    window->move(position);
    // Closing the main window ends the program even while this one is open.
    window->setAttribute(Qt::WA_QuitOnClose, false);

    QPalette pal = window->palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Button));
    window->setPalette(pal);
    window->setAutoFillBackground(true);
    window->setFont(pixelFont(QStringLiteral("MS Sans Serif"), 11));

    // Escape closes the window that has the keyboard, as its close button does.
    (new WindowKeys(window))->add(Qt::Key_Escape, [window] { window->close(); });
    // Screen readers say it is a window, and its name, as it opens.
    AccessibleControls::showAsFrame(window);

    const QImage picture(iconResource);
    // The icon comes last, so a missing picture skips nothing else.
    if (picture.isNull())
        return;
    QIcon icon(QPixmap::fromImage(picture));
    // The ratio is read once, here: at 1.5 the icon holds two pixmaps, at 1.0 only the resource's.
    if (const qreal ratio = window->devicePixelRatioF(); iconAt && ratio != 1.0)
        icon.addPixmap(QPixmap::fromImage(iconAt(ratio)));
    window->setWindowIcon(icon);
}

Qt::LayoutDirection dialogsDirection()
{
    const QString direction = QCoreApplication::translate(
        "Dialogs", "LTR", "the direction the language is written in: RTL for right to left, else LTR");
    // Without a translation the source text "LTR" comes back; only an exact "RTL" reverses the
    // direction.
    return direction == QLatin1String("RTL") ? Qt::RightToLeft : Qt::LeftToRight;
}

QFont pixelFont(const QString &family, int pixelSize, bool bold, bool italic, bool underline)
{
    QFont font(installedFamily(family));
    // Pixels, not points, so the height ignores the screen's DPI setting.
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette pal = widget->palette();
    // Labels draw with WindowText, entry fields with Text.
    pal.setColor(QPalette::WindowText, colour);
    pal.setColor(QPalette::Text, colour);
    widget->setPalette(pal);
}

} // namespace korvala
