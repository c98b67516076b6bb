#include "engine/start_up.h"
#include "player/views/vistrel_player_main.h"

int main(int argc, char** argv) {
    vistrel::StartUpEngine();
    return vistrel::VistrelPlayerMain(argc, argv);
}
