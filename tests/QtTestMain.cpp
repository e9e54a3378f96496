#include <gtest/gtest.h>

#include <QtGlobal>

#include "platform/toolkit/Application.h"

// Runs the tests inside the program's own Qt application, on the offscreen platform unless
// another one is asked for, so they need no display.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    testing::InitGoogleTest(&argc, argv);
    Application application;
    return RUN_ALL_TESTS();
}
