#include "platform/graphics/png_decode.h"

#include <png.h>

#include <algorithm>
#include <cstring>

#include "platform/exceptions.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/png_chunks.h"

namespace vistrel {

namespace {

constexpr uint8_t Signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

uint32_t ReadBig32(const uint8_t* p) {
    return (static_cast<uint32_t>(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
}

// Frees what png_image_begin_read allocated, however the decoding ends.
class ImageReader {
public:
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

bool IsPNG(std::span<const uint8_t> data) {
    return data.size() >= sizeof Signature && std::memcmp(data.data(), Signature, 8) == 0;
}

std::optional<TPNGSize> PeekPNGHeader(std::span<const uint8_t> data) {
    // Signature, then the IHDR chunk: length, type, width, height, depth, colour type.
    if (!IsPNG(data) || data.size() < 8 + 8 + 10 || std::memcmp(&data[12], "IHDR", 4) != 0) {
        return std::nullopt;
    }
    const uint32_t width = ReadBig32(&data[16]);
    const uint32_t height = ReadBig32(&data[20]);
    const int depth = data[24];
    int channels;
    switch (data[25]) {
    case 0: // grey
    case 3: // palette
        channels = 1;
        break;
    case 2: // RGB
        channels = 3;
        break;
    case 4: // grey and alpha
        channels = 2;
        break;
    case 6: // RGBA
        channels = 4;
        break;
    default:
        return std::nullopt;
    }
    if (width == 0 || height == 0 || width > 0x7FFFFFFF || height > 0x7FFFFFFF) {
        return std::nullopt;
    }
    return TPNGSize{static_cast<int32_t>(width), static_cast<int32_t>(height), depth * channels};
}

bool PNGDataCanHold(uint64_t dataBytes, uint32_t width, uint32_t height, int bitsPerPixel) {
    constexpr uint64_t BestRatio = 1032;
    const uint64_t bits = uint64_t{width} * static_cast<uint32_t>(std::max(bitsPerPixel, 0));
    const uint64_t rowBytes = 1 + bits / 8 + (bits % 8 != 0);
    uint64_t raw = 0;
    uint64_t room = 0;
    if (__builtin_mul_overflow(rowBytes, uint64_t{height}, &raw)) {
        return false;
    }
    return __builtin_mul_overflow(dataBytes, BestRatio, &room) || raw <= room;
}

TBGRAImage DecodePNG(std::span<const uint8_t> data, const char* invalidMessage) {
    const std::optional<TPNGSize> size = PeekPNGHeader(data);
    if (!size) {
        throw EInvalidGraphic(invalidMessage);
    }
    const uint64_t pixels =
        static_cast<uint64_t>(size->Width) * static_cast<uint64_t>(size->Height);
    if (pixels > TBitmap::MaxPixels ||
        !PNGDataCanHold(data.size(), static_cast<uint32_t>(size->Width),
                        static_cast<uint32_t>(size->Height), size->BitsPerPixel)) {
        throw EPictureTooLarge(invalidMessage);
    }
    if (!PNGChunksFitData(data)) {
        throw EInvalidGraphic(invalidMessage);
    }
    ImageReader reader;
    png_image& image = reader.Image();
    if (!png_image_begin_read_from_memory(&image, data.data(), data.size()) ||
        image.width != static_cast<uint32_t>(size->Width) ||
        image.height != static_cast<uint32_t>(size->Height)) {
        throw EInvalidGraphic(invalidMessage);
    }
    image.format = PNG_FORMAT_BGRA;
    TBGRAImage result;
    result.Width = static_cast<int32_t>(image.width);
    result.Height = static_cast<int32_t>(image.height);
    try {
        result.Pixels = ByteBuffer(static_cast<size_t>(pixels) * 4);
    } catch (const std::bad_alloc&) {
        throw EOutOfMemory();
    }
    if (!png_image_finish_read(&image, nullptr, result.Pixels.data(), 0, nullptr)) {
        throw EInvalidGraphic(invalidMessage);
    }
    return result;
}

} // namespace vistrel
