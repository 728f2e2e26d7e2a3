/*
 * Runs every linked test without a display; the variables are set before the application object
 * reads them.
 */
#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("no_proxy", "127.0.0.1");
    const QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
