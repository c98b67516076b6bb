#include "editor/views/vistrel_main.h"
#include "engine/pictures/scaling/worker_pool.h"
#include "engine/start_up.h"

int main(int argc, char** argv) {
    vistrel::StartUpEngine();
    // Its threads come up while the program starts, before the first picture needs them.
    vistrel::StartScalingWorkers();
    return vistrel::VistrelMain(argc, argv);
}
