// Command "decode": vistrel-bench decode OUTDIR FILE... loads each file through LoadPicture
// and writes its 24-bit result as OUTDIR/<file name>.ppm (binary P6), so that the results
// can be compared with other decoders'. A metafile is drawn into a white 24-bit bitmap of
// its size first. One line per file with its LoadPicture result.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench.h"
#include "bench/offscreen_application.h"
#include "engine/pictures/picture_loader.h"
#include "platform/exceptions.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/picture.h"

namespace vistrel::bench {
namespace {

// The picture as a 24-bit bitmap: a copy of a bitmap, anything else drawn on white.
TBitmap As24Bit(const TGraphic& graphic) {
    TBitmap bitmap;
    if (const auto* source = dynamic_cast<const TBitmap*>(&graphic)) {
        bitmap = *source;
    } else {
        bitmap.SetPixelFormat(pf24bit);
        bitmap.SetSize(graphic.GetWidth(), graphic.GetHeight());
        bitmap.Canvas().Draw(0, 0, graphic);
    }
    bitmap.SetPixelFormat(pf24bit);
    return bitmap;
}

bool WritePPM(const std::string& fileName, const TBitmap& bitmap) {
    std::FILE* f = std::fopen(fileName.c_str(), "wb");
    if (f == nullptr) {
        return false;
    }
    std::fprintf(f, "P6\n%d %d\n255\n", bitmap.Width(), bitmap.Height());
    std::vector<uint8_t> rgb(static_cast<size_t>(bitmap.Width()) * 3);
    bool written = true;
    for (int32_t y = 0; y < bitmap.Height() && written; ++y) {
        const uint8_t* bgr = bitmap.ScanLine(y);
        for (size_t i = 0; i < rgb.size(); i += 3) {
            rgb[i] = bgr[i + 2];
            rgb[i + 1] = bgr[i + 1];
            rgb[i + 2] = bgr[i];
        }
        written = std::fwrite(rgb.data(), 1, rgb.size(), f) == rgb.size();
    }
    return std::fclose(f) == 0 && written;
}

const char* ResultText(uint8_t result) {
    switch (result) {
    case LoadPictureOK:
        return "loaded";
    case LoadPictureOutOfMemory:
        return "not enough memory";
    default:
        return "not a readable picture";
    }
}

int Decode(const std::vector<std::string>& args) {
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: vistrel-bench decode OUTDIR FILE...\n");
        return 2;
    }
    // Metafiles draw text, and text needs fonts and therefore an application (off screen).
    const OffscreenApplication application;
    const std::filesystem::path folder = args[0];
    int failures = 0;
    for (size_t i = 1; i < args.size(); ++i) {
        const std::filesystem::path file = std::filesystem::absolute(args[i]);
        TPicture picture;
        const uint8_t result = LoadPicture(file.string(), "", picture);
        std::string written;
        if (result == LoadPictureOK && picture.Graphic() != nullptr) {
            const std::filesystem::path out = folder / (file.filename().string() + ".ppm");
            try {
                written = WritePPM(out.string(), As24Bit(*picture.Graphic()))
                              ? " -> " + out.string()
                              : " (cannot write " + out.string() + ")";
            } catch (const Exception& e) {
                written = std::string(" (cannot convert: ") + e.what() + ")";
            }
        }
        std::printf("%s: %d %s %dx%d%s\n", args[i].c_str(), result, ResultText(result),
                    picture.Width(), picture.Height(), written.c_str());
        failures += result != LoadPictureOK;
    }
    return failures == 0 ? 0 : 1;
}

const RegisterCommand registered("decode", Decode);

} // namespace
} // namespace vistrel::bench
