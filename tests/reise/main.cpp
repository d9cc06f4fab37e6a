#include <QGuiApplication>
#include <gtest/gtest.h>

// The journey measures the catalogue's subject names in the program's fonts; that needs the
// application object, not a display.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
