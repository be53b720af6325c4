#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include "language/language.h"
#include "window/main_window.h"

// The window's tests click real widgets, on the offscreen platform so that they
// run the same with or without a display.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The settings the commands keep (the last folder) go to a folder of this
    // process's own: out of the user's, and out of the way of the tests that
    // ctest runs beside this one.
    const QTemporaryDir settings;
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, settings.path());
    trevanos::useWindowLook();
    trevanos::speak(QStringLiteral("es"));  // as the program starts on a Spanish system
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
