#include "player/views/vistrel_player_main.h"

int main(int argc, char** argv) {
    return vistrel::VistrelPlayerMain(argc, argv);
}
