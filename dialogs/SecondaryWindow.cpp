#include "dialogs/SecondaryWindow.h"

#include "toolkit/Fonts.h"

#include <QAction>
#include <QIcon>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QWidget>

namespace korvala {

void setUpSecondaryWindow(QWidget *window, QSize clientSize, QPoint position,
                          const QString &iconResource, const DrawAtRatio &iconAt)
{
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
    auto *closeKey = new QAction(window);
    closeKey->setShortcut(QKeySequence(Qt::Key_Escape));
    closeKey->setShortcutContext(Qt::WindowShortcut);
    window->addAction(closeKey);
    QObject::connect(closeKey, &QAction::triggered, window, &QWidget::close);

    const QImage picture(iconResource);
    if (picture.isNull())
        return;
    QIcon icon(QPixmap::fromImage(picture));
    if (const qreal ratio = window->devicePixelRatioF(); iconAt && ratio != 1.0)
        icon.addPixmap(QPixmap::fromImage(iconAt(ratio)));
    window->setWindowIcon(icon);
}

QFont pixelFont(const QString &family, int pixelSize, bool bold, bool italic, bool underline)
{
    QFont font(installedFamily(family));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::WindowText, colour);
    pal.setColor(QPalette::Text, colour);
    widget->setPalette(pal);
}

} // namespace korvala
