// Test main for tests of the engine without a QApplication: the engine starts first, as in
// the programs' mains.
#include <gtest/gtest.h>

#include "engine/start_up.h"

int main(int argc, char** argv) {
    vistrel::StartUpEngine();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
