// libFuzzer target: WMF pictures, placeable and plain.
#include "fuzz/metafile_fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // EMF input belongs to the other target.
    if (size >= 4 && data[0] == 1 && data[1] == 0 && data[2] == 0 && data[3] == 0) {
        return 0;
    }
    return vistrel::FuzzMetafile(data, size);
}
