#include "ui/shell/VORKAlite.h"

#include <gtest/gtest.h>

// The GUI tests run inside the real application object, so that its failure handler is the one
// under test. Without a display they run offscreen.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    VORKAlite app(argc, argv);
    return RUN_ALL_TESTS();
}
