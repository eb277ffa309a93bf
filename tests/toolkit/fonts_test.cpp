// The family asked for in place of a face the windows were laid out with. The test machine
// has the free faces the set-up script installs, and none of the faces they stand in for.
#include "toolkit/Fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace korvala {
namespace {

struct FaceCase {
    const char *name;
    const char *face;
    const char *family;
};

void PrintTo(const FaceCase &c, std::ostream *os) { *os << c.name; }

class InstalledFamilyTest : public ::testing::TestWithParam<FaceCase>
{
};

TEST_P(InstalledFamilyTest, IsTheFirstInstalledOfTheFaceAndItsStandIns)
{
    const QString face = QString::fromLatin1(GetParam().face);
    const QString expected = QString::fromLatin1(GetParam().family);
    if (!QFontDatabase::hasFamily(expected))
        GTEST_SKIP() << qPrintable(expected) << " is not installed";
    if (face != expected && QFontDatabase::hasFamily(face))
        GTEST_SKIP() << qPrintable(face) << " itself is installed";

    const QString family = installedFamily(face);
    EXPECT_EQ(family, expected);
    EXPECT_EQ(QFontInfo(QFont(family)).family(), expected) << "not the face that is drawn";
    EXPECT_EQ(installedFamily(face), family) << "asked again";
}

INSTANTIATE_TEST_SUITE_P(
    Faces, InstalledFamilyTest,
    ::testing::Values(FaceCase{"MsSansSerif", "MS Sans Serif", "Liberation Sans"},
                      FaceCase{"Arial", "Arial", "Liberation Sans"},
                      FaceCase{"ArialBlack", "Arial Black", "Liberation Sans"},
                      FaceCase{"InstalledFace", "Liberation Serif", "Liberation Serif"}),
    [](const auto &p) { return std::string(p.param.name); });

TEST(InstalledFamily, FaceWithoutAnyInstalledStandInKeepsItsName)
{
    // The toolkit then finds its usual replacement for it.
    EXPECT_EQ(installedFamily(QStringLiteral("Korvala No Such Face")), QStringLiteral("Korvala No Such Face"));
}

} // namespace
} // namespace korvala
