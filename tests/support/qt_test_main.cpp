// Test main for tests that need a QApplication (fonts, widgets): offscreen unless told.
// Built a second time with VISTREL_TEST_STARTS_ENGINE for tests of the engine, which then
// starts first, as in the programs' mains.
#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/temp_dir.h"

#ifdef VISTREL_TEST_STARTS_ENGINE
#include "engine/start_up.h"
#endif

int main(int argc, char** argv) {
    // Qt's file dialogs keep their history in the user's settings: a folder of the run's own,
    // made before the engine or Qt first looks for it and removed after the application is gone.
    const vistrel::testing::TempDir config;
    setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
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
