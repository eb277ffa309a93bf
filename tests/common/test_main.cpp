// Test entry point: one QApplication for the whole program, so that widget, picture and
// timer tests run on the offscreen platform like the real window does.
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    // Wine hands no QT_ variable of the machine's to a Windows program: they are set here.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef KORVALA_TEST_FONT_DIR
    if (qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR"))
        qputenv("QT_QPA_FONTDIR", KORVALA_TEST_FONT_DIR);
#endif
    if (qEnvironmentVariableIsEmpty("KORVALA_SOURCE_DIR"))
        qputenv("KORVALA_SOURCE_DIR", KORVALA_DEFAULT_SOURCE_DIR);
    if (qEnvironmentVariableIsEmpty("KORVALA_BINARY_DIR"))
        qputenv("KORVALA_BINARY_DIR", KORVALA_DEFAULT_BINARY_DIR);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
