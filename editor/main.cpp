/*
 * Calls StartUpEngine first, then returns VistrelMain's result as exit code.
 */
#include "editor/views/vistrel_main.h"
#include "engine/settings/settings.h"

int main(int argc, char** argv) {
    vistrel::StartUpEngine();
    return vistrel::VistrelMain(argc, argv);
}
