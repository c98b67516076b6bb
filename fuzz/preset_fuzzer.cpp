// Arbitrary bytes as an HTML preset file. Loading must end in a preset the gallery accepts,
// which saves and loads again equal, or in EQVFileError or EInOutError with the object as it
// was; anything else escaping is a finding.
#include "editor/html/html_preset.h"
#include "editor/html/preset_validation.h"
#include "engine/document/qvfile.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_input_file.h"
#include "platform/exceptions.h"

#include <cstdint>
#include <filesystem>
#include <unistd.h>

namespace {

using namespace vistrel;

// Saves sync their file; in memory that costs nothing.
std::string SaveTarget() {
    std::error_code ec;
    const std::filesystem::path shm("/dev/shm");
    const std::filesystem::path folder =
        std::filesystem::is_directory(shm, ec) ? shm : std::filesystem::temp_directory_path();
    return (folder / ("vistrel-preset-fuzz-" + std::to_string(getpid()) + ".HTMLPreset")).string();
}

struct SavedFile {
    std::string name = SaveTarget();
    ~SavedFile() { std::remove(name.c_str()); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzInputFile input(".HTMLPreset");
    static SavedFile saved;
    const std::string& name = input.Write(data, size);

    TMyHTMLPreset preset;
    preset.MainDir = "/home/anna/html-vistrel";
    const TMyHTMLPreset before = preset;
    try {
        preset.LoadFromFile(name);
    } catch (const EQVFileError&) {
        FuzzCheck(preset == before, "a refused file changed the preset");
        return 0;
    } catch (const EInOutError&) {
        FuzzCheck(preset == before, "an unreadable file changed the preset");
        return 0;
    }
    FuzzCheck(PresetError(preset).empty(), "a loaded preset fails the check");
    preset.SaveToFile(saved.name);
    TMyHTMLPreset reloaded;
    reloaded.LoadFromFile(saved.name);
    FuzzCheck(reloaded == preset, "saved and loaded again, the preset differs");
    return 0;
}
