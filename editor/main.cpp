#include "editor/views/vistrel_main.h"
#include "engine/start_up.h"

int main(int argc, char** argv) {
    vistrel::StartUpEngine();
    return vistrel::VistrelMain(argc, argv);
}
