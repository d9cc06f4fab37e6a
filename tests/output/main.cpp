#include <QApplication>
#include <gtest/gtest.h>

// Printing needs fonts and a printer object, the mail test an event loop for the queued outcome:
// both come with the application object. Without a display the tests run offscreen.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
