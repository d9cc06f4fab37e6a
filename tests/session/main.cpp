
#include <QCoreApplication>
#include <gtest/gtest.h>

// The session needs no window, only the keyword table of the rule language and an application
// object for its signals.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
