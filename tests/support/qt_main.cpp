#include <gtest/gtest.h>

#include <QGuiApplication>

#include "driver/driver.h"
#include "platform/fonts.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    qx::useOffscreenPlatform();
    const QGuiApplication application(argc, argv);
    // Also for the tests that lay out text without the calculator.
    const qx::Fonts fonts;
    return RUN_ALL_TESTS();
}
