#include "engine/pictures/scaling/worker_pool.h"
#include "engine/start_up.h"
#include "player/views/vistrel_player_main.h"

int main(int argc, char** argv) {
    vistrel::StartUpEngine();
    // Its threads come up while the program starts, before the first picture needs them.
    vistrel::StartScalingWorkers();
    return vistrel::VistrelPlayerMain(argc, argv);
}
