// Test main for tests that need a QApplication (fonts, widgets): offscreen unless told.
#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // As in the programs: they end when their main window is gone, not when the last window
    // closes. Otherwise a closed window quits an event loop of a later test in this process.
    QApplication::setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
