// libFuzzer target: EMF pictures.
#include "fuzz/metafile_fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Only what starts as an EMF header; the rest belongs to the WMF target.
    if (size < 4 || data[0] != 1 || data[1] != 0 || data[2] != 0 || data[3] != 0) {
        return 0;
    }
    return vistrel::FuzzMetafile(data, size);
}
