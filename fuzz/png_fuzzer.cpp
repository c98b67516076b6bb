// libFuzzer target: PNG files through the system's own PNG class, which reads from a file
// name only.
#include "engine/pictures/formats/png_graphic.h"
#include "fuzz/fuzz_input_file.h"
#include "fuzz/picture_fuzz_target.h"
#include "platform/graphics/png_decode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vistrel;
    static FuzzInputFile input(".png");
    FuzzSize declared;
    if (const auto header = PeekPNGHeader(std::span<const uint8_t>(data, size))) {
        declared.emplace(header->Width, header->Height);
    }
    const std::string& name = input.Write(data, size);
    TPngGraphic png;
    return FuzzPicture(declared, png, [&] { png.LoadFromFile(name); });
}
