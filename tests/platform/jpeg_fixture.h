#pragma once
// JPEG files of colour spaces the picture class does not write (grey, CMYK), made with
// libjpeg directly, for the JPEG tests and the fuzz seeds.

#include <jpeglib.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace vistrel::testing {

// A w × h picture of one pixel value (components samples) in the given colour space.
inline std::vector<uint8_t> EncodeRawJPEG(J_COLOR_SPACE space, int components, int w, int h,
                                          const std::vector<uint8_t>& pixel) {
    jpeg_compress_struct info;
    jpeg_error_mgr err;
    info.err = jpeg_std_error(&err);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(w);
    info.image_height = static_cast<JDIMENSION>(h);
    info.input_components = components;
    info.in_color_space = space;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 100, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<uint8_t> row;
    for (int x = 0; x < w; ++x) {
        row.insert(row.end(), pixel.begin(), pixel.end());
    }
    while (info.next_scanline < info.image_height) {
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&info, &r, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::vector<uint8_t> out(buffer, buffer + size);
    std::free(buffer);
    return out;
}

} // namespace vistrel::testing
