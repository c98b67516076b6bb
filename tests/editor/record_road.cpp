// Stands in for the editor in launcher tests: writes the road its command line chooses,
// "<kind>\n<file name>\n", to the file named by VISTREL_ROAD_RECORD, whole or not at all.
#include "editor/parameters.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    using vistrel::EditorRoad;
    const char* record = std::getenv("VISTREL_ROAD_RECORD");
    if (record == nullptr) {
        return 2;
    }
    const EditorRoad road =
        vistrel::ChooseEditorRoad(vistrel::Parameters(std::vector<std::string>(argv, argv + argc)));
    const char* kind = road.kind == EditorRoad::Kind::Show        ? "Show"
                       : road.kind == EditorRoad::Kind::Wallpaper ? "Wallpaper"
                                                                  : "MainWindow";
    const std::string part = std::string(record) + ".part";
    std::FILE* file = std::fopen(part.c_str(), "wb");
    if (file == nullptr) {
        return 1;
    }
    const std::string text = std::string(kind) + "\n" + road.FileName + "\n";
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    return std::fclose(file) == 0 && written && std::rename(part.c_str(), record) == 0 ? 0 : 1;
}
