#include "dialogs/OpenAddress.h"

#include <QDesktopServices>
#include <QUrl>

namespace korvala {

void openAddress(const QString &address)
{
    if (address.isEmpty())
        return;
    const QUrl url(address);
    if (!url.isValid())
        return;
    // The result is of no interest: the player sees the page open or nothing at all.
    QDesktopServices::openUrl(url);
}

} // namespace korvala
