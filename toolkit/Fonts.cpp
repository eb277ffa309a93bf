#include "toolkit/Fonts.h"

#include <QFontDatabase>
#include <QHash>
#include <QStringList>

namespace korvala {

QString installedFamily(const QString &face)
{
    static const QHash<QString, QStringList> standIns = {
        {QStringLiteral("MS Sans Serif"),
         {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial")}},
        {QStringLiteral("Arial"), {QStringLiteral("Liberation Sans")}},
        {QStringLiteral("Arial Black"), {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")}},
    };
    // The list of families the toolkit has read, not QFontDatabase::hasFamily(), which asks
    // the system's font configuration each time and costs more than the search it spares.
    const QStringList installed = QFontDatabase::families();
    const auto isInstalled = [&installed](const QString &family) {
        return installed.contains(family, Qt::CaseInsensitive);
    };
    if (isInstalled(face))
        return face;
    for (const QString &standIn : standIns.value(face))
        if (isInstalled(standIn))
            return standIn;
    return face;
}

} // namespace korvala
