// Writes the player's settings file with every setting at its default:
// write_default_settings FILE
#include <cstdio>
#include <filesystem>

#include "engine/settings/player_settings_file.h"
#include "engine/start_up.h"

int main(int argc, char** argv) {
    vistrel::StartUpEngine();
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_default_settings FILE\n");
        return 2;
    }
    std::error_code ec;
    std::filesystem::remove(argv[1], ec); // the defaults alone, nothing left from before
    vistrel::WritePlayerSettings(argv[1]);
    return std::filesystem::exists(argv[1]) ? 0 : 1;
}
