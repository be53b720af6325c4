#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

#include "window/main_window.h"

// The window's tests click real widgets, on the offscreen platform so that they
// run the same with or without a display.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);  // the settings the commands keep stay out of the user's own
    trevanos::useWindowLook();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
