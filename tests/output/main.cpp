#include <QApplication>
#include <QLocale>
#include <gtest/gtest.h>

// Printing needs fonts and a printer object, the mail test an event loop for the queued outcome:
// both come with the application object. Without a display the tests run offscreen.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // As the program: numbers in German whatever the machine's locale is.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    return RUN_ALL_TESTS();
}
