// libFuzzer target: PNG files through the system's own PNG class, which reads from a file
// name only.
#include "engine/pictures/formats/png_graphic.h"
#include "fuzz/fuzz_input_file.h"
#include "fuzz/picture_fuzz_target.h"
#include "fuzz/png_chunk_crcs.h"
#include "platform/graphics/png_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vistrel;
    static FuzzInputFile input(".png");
    std::vector<uint8_t> bytes(data, data + size);
    FixPngChunkCrcs(bytes, 0);
    FuzzSize declared;
    if (const auto header = PeekPNGHeader(bytes)) {
        declared.emplace(header->Width, header->Height);
    }
    const std::string& name = input.Write(bytes.data(), bytes.size());
    return FuzzPicture<TPngGraphic>(declared, [&](TPngGraphic& png) { png.LoadFromFile(name); });
}
