#pragma once
// What the two metafile fuzzers share: load the bytes as a metafile and play it into a small
// bitmap. Only "not a readable picture" may come out of it.

#include <QGuiApplication>

#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/exceptions.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/metafile/metafile.h"

// fontconfig keeps its caches to the end of the process on purpose; LeakSanitizer would
// report them after the first input that draws text. (Each metafile fuzzer includes this
// header from its one source file, so the hook is defined once per program.)
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

namespace vistrel {

inline void EnsureGuiApplication() {
    // Text needs fonts, and fonts need an application; one for the whole run, off screen.
    static int argc = 1;
    static char name[] = "metafile_fuzzer";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        return new QGuiApplication(argc, argv);
    }();
    (void)app;
}

inline int FuzzMetafile(const uint8_t* data, size_t size) {
    EnsureGuiApplication();
    TMetafile metafile;
    try {
        metafile.LoadFromStream(std::span<const uint8_t>(data, size));
    } catch (const EInvalidGraphic&) {
        return 0;
    }
    TBitmap bitmap;
    bitmap.SetPixelFormat(pf24bit);
    bitmap.SetSize(64, 48);
    bitmap.Canvas().StretchDraw(Rect(0, 0, 64, 48), metafile);
    // Partly outside the bitmap, stretched the other way.
    bitmap.Canvas().StretchDraw(Rect(-20, 10, 30, 200), metafile);
    return 0;
}

} // namespace vistrel
