#include "engine/pictures/formats/png_image.h"

#include <png.h>
#include <unistd.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <span>

#include "platform/exceptions.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/graphic.h"
#include "platform/graphics/png_check.h"
#include "platform/replacement_file.h"

namespace vistrel {

namespace {

// libpng writes to a C stream; this closes it on every way out.
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using PngFile = std::unique_ptr<std::FILE, FileCloser>;

// libpng checks each side against this limit itself: its own default, or the bitmap's
// pixel limit where that is smaller.
constexpr png_uint_32 MaxSide =
    static_cast<png_uint_32>(std::min<uint64_t>(PNG_USER_WIDTH_MAX, TBitmap::MaxPixels));

// Height × Width × bytes per pixel, or nothing when that overflows or exceeds what a
// bitmap may hold.
std::optional<size_t> PixelBlockBytes(uint32_t width, uint32_t height, int32_t bytesPerPixel) {
    if (bytesPerPixel < 0 || uint64_t{width} * uint64_t{height} > TBitmap::MaxPixels) {
        return std::nullopt;
    }
    size_t bytes = 0;
    if (__builtin_mul_overflow(size_t{width} * size_t{height}, static_cast<size_t>(bytesPerPixel),
                               &bytes)) {
        return std::nullopt;
    }
    return bytes;
}

// Library errors jump back to the setjmp of the function that called the library; the
// messages are not shown, the picture class has its own.
[[noreturn]] void OnLibraryError(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}
void OnLibraryWarning(png_structp, png_const_charp) {}

// The file's bytes as libpng reads them; reading past their end is a library error.
struct ByteSource {
    std::span<const uint8_t> data;
    size_t at = 0;
};

void ReadFromBytes(png_structp png, png_bytep out, size_t count) {
    auto* source = static_cast<ByteSource*>(png_get_io_ptr(png));
    if (count > source->data.size() - source->at) {
        png_error(png, "Read Error");
    }
    std::memcpy(out, source->data.data() + source->at, count);
    source->at += count;
}

class PngReadStructs {
public:
    PngReadStructs() {
        png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnLibraryError,
                                     OnLibraryWarning);
        if (png != nullptr) {
            info = png_create_info_struct(png);
        }
    }
    ~PngReadStructs() { png_destroy_read_struct(&png, &info, nullptr); }
    PngReadStructs(const PngReadStructs&) = delete;
    PngReadStructs& operator=(const PngReadStructs&) = delete;

    png_structp png = nullptr;
    png_infop info = nullptr;
};

class PngWriteStructs {
public:
    PngWriteStructs() {
        png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnLibraryError,
                                      OnLibraryWarning);
        if (png != nullptr) {
            info = png_create_info_struct(png);
        }
    }
    ~PngWriteStructs() { png_destroy_write_struct(&png, &info); }
    PngWriteStructs(const PngWriteStructs&) = delete;
    PngWriteStructs& operator=(const PngWriteStructs&) = delete;

    png_structp png = nullptr;
    png_infop info = nullptr;
};

struct RowLayout {
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    int bitDepth = 0;
    int colorType = 0;
    size_t rowBytes = 0;
};

// The functions with a setjmp hold nothing with a destructor and call nothing but
// libpng between the setjmp and their return, so a library error that jumps back
// skips only libpng's own frames.

// Reads the header chunks and asks for the transforms that turn every kind of PNG into
// 8-bit red, green, blue with an optional inverted alpha.
bool ReadHeaderWithTransforms(png_structp png, png_infop info, ByteSource* source, RowLayout* out) {
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_set_read_fn(png, source, ReadFromBytes);
    png_set_read_status_fn(png, nullptr);
    png_set_user_limits(png, MaxSide, MaxSide);
    // Every ancillary chunk but the transparency is passed over unread: nothing here uses
    // gamma, colour spaces, text or suggested palettes.
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    png_read_info(png, info);
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    int bitDepth = 0;
    int colorType = 0;
    png_get_IHDR(png, info, &width, &height, &bitDepth, &colorType, nullptr, nullptr, nullptr);

    png_set_invert_alpha(png);
    if (colorType == PNG_COLOR_TYPE_PALETTE && bitDepth <= 8) {
        png_set_expand(png);
    }
    if (colorType == PNG_COLOR_TYPE_GRAY && bitDepth < 8) {
        png_set_expand(png);
    }
    if (png_get_valid(png, info, PNG_INFO_tRNS)) {
        png_set_expand(png);
    }
    if (bitDepth < 8) {
        png_set_packing(png);
    }
    // The drawing knows 8-bit colour pixels only: 16-bit samples are scaled to 8 bits
    // (so there is nothing left to byte-swap) and grey becomes red = green = blue.
    if (bitDepth == 16) {
        png_set_scale_16(png);
    }
    if ((colorType & PNG_COLOR_MASK_COLOR) == 0) {
        png_set_gray_to_rgb(png);
    }
    png_set_interlace_handling(png);

    png_read_update_info(png, info);
    png_get_IHDR(png, info, &out->width, &out->height, &out->bitDepth, &out->colorType, nullptr,
                 nullptr, nullptr);
    out->rowBytes = png_get_rowbytes(png, info);
    return true;
}

bool ReadAllRows(png_structp png, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_read_image(png, rows);
    return true;
}

bool WriteAllRows(png_structp png, png_infop info, std::FILE* file, const RowLayout* layout,
                  png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, layout->width, layout->height, layout->bitDepth, layout->colorType,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // The rows hold the alpha inverted and 16-bit samples low byte first.
    if ((layout->colorType & PNG_COLOR_MASK_ALPHA) != 0) {
        png_set_invert_alpha(png);
    }
    if (layout->bitDepth == 16) {
        png_set_swap(png);
    }
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    return true;
}

// Decodes the file's bytes into the (empty) image; false when the library or the result's
// layout fails. The check both PNG readers make comes first: it raises for a picture beyond
// the pixel limit or the bytes, or for a chunk past their end, before any row is allocated.
bool Decode(std::span<const uint8_t> data, TPngImage& image) {
    CheckPNGData(data, "Error Reading File!");
    PngReadStructs structs;
    if (structs.info == nullptr) {
        return false;
    }
    ByteSource source{data};
    RowLayout layout;
    if (!ReadHeaderWithTransforms(structs.png, structs.info, &source, &layout)) {
        return false;
    }
    if (layout.width == 0 || layout.bitDepth != 8) {
        return false;
    }
    const size_t bytesPerPixel = layout.rowBytes / layout.width;
    if ((bytesPerPixel != 3 && bytesPerPixel != 4) ||
        bytesPerPixel * layout.width != layout.rowBytes) {
        return false;
    }
    image.BitDepth = layout.bitDepth;
    image.BytesPerPixel = static_cast<int32_t>(bytesPerPixel);
    image.ColorType = layout.colorType;
    image.Height = layout.height;
    image.Width = layout.width;
    image.AllocateRows();
    return ReadAllRows(structs.png, image.Rows.data());
}

// Samples per pixel of a colour type the writer can take without a palette; 0 otherwise.
int ChannelsOf(int colorType) {
    switch (colorType) {
    case PNG_COLOR_TYPE_GRAY:
        return 1;
    case PNG_COLOR_TYPE_GRAY_ALPHA:
        return 2;
    case PNG_COLOR_TYPE_RGB:
        return 3;
    case PNG_COLOR_TYPE_RGB_ALPHA:
        return 4;
    default:
        return 0;
    }
}

bool Encode(std::FILE* file, const TPngImage& image) {
    if (!image.HasPixels() || (image.BitDepth != 8 && image.BitDepth != 16) ||
        ChannelsOf(image.ColorType) * image.BitDepth != image.BytesPerPixel * 8) {
        return false;
    }
    PngWriteStructs structs;
    if (structs.info == nullptr) {
        return false;
    }
    const RowLayout layout{image.Width, image.Height, image.BitDepth, image.ColorType, 0};
    // libpng transforms a copy of each row; the stored rows stay as they are.
    return WriteAllRows(structs.png, structs.info, file, &layout,
                        const_cast<png_bytepp>(image.Rows.data()));
}

// Any exception (an allocation, say) counts as a failure like the library's own, so the
// caller reports one message for all.
template <class Step> bool SucceedsWithoutException(Step step) {
    try {
        return step();
    } catch (...) {
        return false;
    }
}

} // namespace

TPngImage* TPngImage::AddRef() {
    ++RefCount;
    return this;
}

void TPngImage::Release() {
    if (--RefCount <= 0) {
        delete this;
    }
}

void TPngImage::FreeRows() {
    Data = ByteBuffer();
    std::vector<uint8_t*>().swap(Rows);
}

void TPngImage::AllocateRows() {
    FreeRows();
    const std::optional<size_t> bytes = PixelBlockBytes(Width, Height, BytesPerPixel);
    if (!bytes) {
        throw EOutOfMemory("Das Bild ist zu groß.");
    }
    try {
        ByteBuffer data(*bytes); // not cleared: every row is written
        std::vector<uint8_t*> rows(Height);
        const size_t rowBytes = size_t{Width} * static_cast<size_t>(BytesPerPixel);
        for (size_t i = 0; i < rows.size(); ++i) {
            rows[i] = data.data() + i * rowBytes;
        }
        Data = std::move(data);
        Rows = std::move(rows);
    } catch (const std::bad_alloc&) {
        throw EOutOfMemory();
    }
}

bool TPngImage::HasPixels() const {
    const std::optional<size_t> bytes = PixelBlockBytes(Width, Height, BytesPerPixel);
    return Width > 0 && Height > 0 && bytes && Data.size() == *bytes && Rows.size() == Height;
}

void TPngImage::Clear() {
    BitDepth = 0;
    BytesPerPixel = 0;
    ColorType = 0;
    Height = 0;
    Width = 0;
    FreeRows();
}

void TPngImage::ReadFromFile(const std::string& fileName) {
    // Whatever fails below, no earlier or half-decoded picture is left to be shown.
    Clear();
    ByteBuffer bytes;
    try {
        bytes = ReadWholeFile(fileName, MaxPictureFileBytes);
    } catch (const EInOutError&) {
        throw EInvalidGraphic("Error Opening File " + fileName + "!");
    } catch (const EInvalidGraphic&) {
        throw EInvalidGraphic("Error Reading File!"); // beyond the largest picture file
    }
    if (!SucceedsWithoutException([&] { return Decode(bytes, *this); })) {
        Clear();
        throw EInvalidGraphic("Error Reading File!");
    }
}

void TPngImage::DrawOnCanvas(TCanvas& canvas, const TRect& rect) const {
    if (!HasPixels() || (BytesPerPixel != 3 && BytesPerPixel != 4)) {
        return;
    }
    // Blended straight into the target's rows (through one row of B,G,R,X where the target
    // has another format), so that no third copy of the picture is made.
    TBitmap& target = canvas.Bitmap();
    const int64_t left = std::max<int64_t>(rect.Left, 0);
    const int64_t top = std::max<int64_t>(rect.Top, 0);
    const int64_t right = std::min<int64_t>(int64_t{rect.Left} + Width, target.Width());
    const int64_t bottom = std::min<int64_t>(int64_t{rect.Top} + Height, target.Height());
    if (left >= right || top >= bottom) {
        return;
    }
    const size_t bytesPerPixel = static_cast<size_t>(BytesPerPixel);
    const int targetBits = target.StorageBits();
    const bool direct = targetBits == 24 || targetBits == 32;
    const size_t targetStep = direct ? static_cast<size_t>(targetBits / 8) : 4;
    std::vector<uint8_t> row(direct ? 0 : static_cast<size_t>(target.Width()) * 4);
    for (int64_t y = top; y < bottom; ++y) {
        const auto targetRow = static_cast<int32_t>(y);
        const uint8_t* source = Rows[static_cast<size_t>(y - rect.Top)] +
                                static_cast<size_t>(left - rect.Left) * bytesPerPixel;
        if (!direct) {
            target.ReadRowBGRX(targetRow, row.data());
        }
        uint8_t* out = (direct ? target.ScanLine(targetRow) : row.data()) +
                       static_cast<size_t>(left) * targetStep;
        for (int64_t x = left; x < right; ++x, source += bytesPerPixel, out += targetStep) {
            const uint8_t red = source[0];
            const uint8_t green = source[1];
            const uint8_t blue = source[2];
            // Inverted alpha: 0 takes the picture's colour, 255 keeps the background.
            const unsigned a = bytesPerPixel == 3 ? 0 : source[3];
            out[0] = static_cast<uint8_t>((out[0] * a + blue * (255 - a)) / 255);
            out[1] = static_cast<uint8_t>((out[1] * a + green * (255 - a)) / 255);
            out[2] = static_cast<uint8_t>((out[2] * a + red * (255 - a)) / 255);
            if (targetStep == 4) {
                out[3] = 0;
            }
        }
        if (!direct) {
            target.WriteRowBGRX(targetRow, row.data());
        }
    }
}

void TPngImage::WriteToFile(const std::string& fileName) const {
    // Written beside the target and renamed over it when complete, so a failure keeps the
    // file that was there.
    std::optional<ReplacementFile> target;
    PngFile file;
    try {
        target.emplace(ReplacementTarget(fileName));
        const int fd = ::dup(target->fd());
        file.reset(fd < 0 ? nullptr : ::fdopen(fd, "wb"));
        if (!file && fd >= 0) {
            ::close(fd);
        }
    } catch (const EInOutError&) {
    }
    if (!file) {
        throw Exception("Error Opening File " + fileName + "!");
    }
    const bool written = SucceedsWithoutException([&] { return Encode(file.get(), *this); });
    const bool closed = std::fclose(file.release()) == 0;
    try {
        if (written && closed) {
            target->Commit();
            return;
        }
    } catch (const EInOutError&) {
    }
    throw Exception("Error Writing File!");
}

} // namespace vistrel
