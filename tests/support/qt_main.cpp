#include <gtest/gtest.h>

#include <QGuiApplication>

#include "driver/driver.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    qx::useOffscreenPlatform();
    const QGuiApplication application(argc, argv);
    qx::loadFonts();
    return RUN_ALL_TESTS();
}
