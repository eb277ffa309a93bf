// Test entry point: one QApplication for the whole program, so that widget, picture and
// timer tests run on the offscreen platform like the real window does.
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("KORVALA_SOURCE_DIR"))
        qputenv("KORVALA_SOURCE_DIR", KORVALA_DEFAULT_SOURCE_DIR);
    if (qEnvironmentVariableIsEmpty("KORVALA_BINARY_DIR"))
        qputenv("KORVALA_BINARY_DIR", KORVALA_DEFAULT_BINARY_DIR);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
