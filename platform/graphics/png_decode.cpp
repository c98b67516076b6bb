/*
 * Decodes PNG data in two libpng steps after CheckPNGData has accepted it: the first reads the
 * header, the second writes the pixels into a buffer allocated in between. ImageReader holds the
 * png_image across both, so each exit by exception frees it too.
 */
#include "platform/graphics/png_decode.h"

#include <png.h>

#include <cstring>

#include "platform/exceptions.h"
#include "platform/graphics/png_check.h"

namespace vistrel {

namespace {

// Frees what png_image_begin_read allocated, however the decoding ends.
class ImageReader {
public:
    // libpng requires the structure zeroed and its version set before reading begins.
    ImageReader() {
        std::memset(&image_, 0, sizeof image_);
        image_.version = PNG_IMAGE_VERSION;
    }
    ~ImageReader() { png_image_free(&image_); }
    ImageReader(const ImageReader&) = delete;
    ImageReader& operator=(const ImageReader&) = delete;
    png_image& Image() { return image_; }

private:
    png_image image_;
};

} // namespace

TBGRAImage DecodePNG(std::span<const uint8_t> data, const char* invalidMessage) {
    const TPNGSize size = CheckPNGData(data, invalidMessage);
    const uint64_t pixels = static_cast<uint64_t>(size.Width) * static_cast<uint64_t>(size.Height);
    ImageReader reader;
    png_image& image = reader.Image();
    if (!png_image_begin_read_from_memory(&image, data.data(), data.size()) ||
        image.width != static_cast<uint32_t>(size.Width) ||
        image.height != static_cast<uint32_t>(size.Height)) {
        throw EInvalidGraphic(invalidMessage);
    }
    // Set before the second step, which converts to this format: four bytes per pixel, matching
    // the buffer below.
    image.format = PNG_FORMAT_BGRA;
    TBGRAImage result;
    result.Width = static_cast<int32_t>(image.width);
    result.Height = static_cast<int32_t>(image.height);
    try {
        result.Pixels = ByteBuffer(static_cast<size_t>(pixels) * 4);
    } catch (const std::bad_alloc&) {
        throw EOutOfMemory();
    }
    // A row stride of 0 means rows without padding.
    if (!png_image_finish_read(&image, nullptr, result.Pixels.data(), 0, nullptr)) {
        throw EInvalidGraphic(invalidMessage);
    }
    return result;
}

} // namespace vistrel
