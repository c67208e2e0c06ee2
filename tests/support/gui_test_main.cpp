// Runs GoogleTest inside a QApplication, so that tests can create real windows.

#include "toolkit/media/soundmoduleloader.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    // Headless unless the test's environment asks for a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // The tests do not run from a program's folder, where the sound module is found.
    tk::setSoundModuleFolder(QStringLiteral(TK_TEST_SOUND_MODULE_DIR));
    return RUN_ALL_TESTS();
}
