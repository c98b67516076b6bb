// Test main for tests that need a QApplication (fonts, widgets): offscreen unless told.
// Built a second time with VISTREL_TEST_STARTS_ENGINE for tests of the engine, which then
// starts first, as in the programs' mains.
#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>

#ifdef VISTREL_TEST_STARTS_ENGINE
#include "engine/settings/settings.h"
#endif

int main(int argc, char** argv) {
#ifdef VISTREL_TEST_STARTS_ENGINE
    vistrel::StartUpEngine();
#endif
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // As in the programs: they end when their main window is gone, not when the last window
    // closes. Otherwise a closed window quits an event loop of a later test in this process.
    QApplication::setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
