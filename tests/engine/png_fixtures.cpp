/*
 * Turns a PngFixture into a PNG file through libpng's write calls. WritePngFixture checks the
 * sample count, builds the row pointers, palette and transparent grey that libpng wants, and opens
 * the file; WriteWithLibpng then does the writing under a setjmp. A false result becomes an
 * exception once the libpng structures are freed.
 */
#include "tests/engine/png_fixtures.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <memory>
#include <stdexcept>

namespace vistrel::testing {

namespace {

// Swallows libpng's warnings; errors keep the library's default handler, which jumps to the
// setjmp.
void Silent(png_structp, png_const_charp) {}

// Nothing with a destructor lives here: libpng's errors jump back to the setjmp.
bool WriteWithLibpng(png_structp png, png_infop info, std::FILE* file, const PngFixture* f,
                     png_bytepp rows, png_colorp palette, png_color_16p grey) {
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, f->width, f->height, f->bitDepth, f->colorType,
                 f->interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (!f->palette.empty()) {
        png_set_PLTE(png, info, palette, static_cast<int>(f->palette.size() / 3));
    }
    if (!f->paletteAlpha.empty() || grey != nullptr) {
        // For grey the alpha pointer is null and the count 0; the value travels in the last
        // argument.
        png_set_tRNS(png, info, f->paletteAlpha.empty() ? nullptr : f->paletteAlpha.data(),
                     static_cast<int>(f->paletteAlpha.size()), grey);
    }
    png_write_info(png, info);
    // png_write_image runs the Adam7 passes itself, so it gets whole rows even for an interlaced
    // file.
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    return true;
}

} // namespace

void WritePngFixture(const std::string& fileName, const PngFixture& f) {
    if (f.height == 0 || f.samples.size() % f.height != 0) {
        throw std::runtime_error("fixture samples do not make whole rows");
    }
    const size_t rowBytes = f.samples.size() / f.height;
    // libpng takes non-const row pointers, so the rows point into a copy that must outlive the
    // write.
    std::vector<uint8_t> samples = f.samples;
    std::vector<png_bytep> rows;
    for (uint32_t y = 0; y < f.height; ++y) {
        rows.push_back(samples.data() + y * rowBytes);
    }
    std::vector<png_color> palette;
    for (size_t i = 0; i + 2 < f.palette.size(); i += 3) {
        palette.push_back(png_color{f.palette[i], f.palette[i + 1], f.palette[i + 2]});
    }
    png_color_16 grey{};
    if (f.transparentGrey) {
        grey.gray = *f.transparentGrey;
    }

    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(fileName.c_str(), "wb"),
                                                         std::fclose);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, Silent);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    const bool written = file && info != nullptr &&
                         WriteWithLibpng(png, info, file.get(), &f, rows.data(), palette.data(),
                                         f.transparentGrey ? &grey : nullptr);
    // Runs before the throw below, so a failure leaks nothing; null pointers are accepted here.
    png_destroy_write_struct(&png, &info);
    if (!written) {
        throw std::runtime_error("libpng could not write the fixture " + fileName);
    }
}

} // namespace vistrel::testing
