// korvala_assetgen [output folder]: draws the pictures and synthesises the tone clips of
// the game into the folder; without one, into assets/, the committed copy.
#include "tools/assetgen/AssetSet.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    if (args.size() > 2) {
        err << "usage: korvala_assetgen [output folder]\n";
        return 2;
    }
    const QString dir = args.size() == 2 ? args.at(1) : korvala::assetgen::committedAssetsDir();
    QString error;
    if (!korvala::assetgen::writeAssets(dir, &error)) {
        err << "korvala_assetgen: " << error << "\n";
        return 1;
    }
    return 0;
}
