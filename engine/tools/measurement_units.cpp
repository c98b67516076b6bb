/*
 * Converts between millimetres and pixels with factors computed once per resolution change. Two
 * process-wide states stand behind it: the resolution in use and the remembered screen resolution.
 * Setting the latter leaves the conversions alone until UseScreenResolution copies it over.
 */
#include "engine/tools/measurement_units.h"

namespace vistrel {

namespace {

constexpr int32_t kDefaultDpi = 96;
constexpr long double kMMPerInch = 25.4L;

struct Units {
    int32_t X = kDefaultDpi;
    int32_t Y = kDefaultDpi;
    long double PixelsPerMMX = kDefaultDpi / kMMPerInch;
    long double PixelsPerMMY = kDefaultDpi / kMMPerInch;
    long double MMPerPixelX = kMMPerInch / kDefaultDpi;
    long double MMPerPixelY = kMMPerInch / kDefaultDpi;
};

// A function-local static is built on first use, so conversions work at 96 dots per inch even
// before any resolution is set.
Units& Current() {
    static Units units;
    return units;
}

int32_t& Screen() {
    static int32_t dpi = kDefaultDpi;
    return dpi;
}

int32_t Usable(int32_t dpi) {
    return dpi < 1 ? kDefaultDpi : dpi;
}

} // namespace

int32_t ResolutionX() {
    return Current().X;
}
int32_t ResolutionY() {
    return Current().Y;
}
long double PixelsPerMMX() {
    return Current().PixelsPerMMX;
}
long double PixelsPerMMY() {
    return Current().PixelsPerMMY;
}
long double MMPerPixelX() {
    return Current().MMPerPixelX;
}
long double MMPerPixelY() {
    return Current().MMPerPixelY;
}

// Each axis falls back to 96 on its own, and all four factors are renewed together so both
// directions agree: at 96, 25.4 millimetres give 96 pixels and back.
void SetResolution(int32_t DpiX, int32_t DpiY) {
    Units& u = Current();
    u.X = Usable(DpiX);
    u.Y = Usable(DpiY);
    u.PixelsPerMMX = u.X / kMMPerInch;
    u.PixelsPerMMY = u.Y / kMMPerInch;
    u.MMPerPixelX = kMMPerInch / u.X;
    u.MMPerPixelY = kMMPerInch / u.Y;
}

long double MMToPixelsX(long double MM) {
    return MM * Current().PixelsPerMMX;
}
long double MMToPixelsY(long double MM) {
    return MM * Current().PixelsPerMMY;
}
long double PixelsToMMX(long double Pixels) {
    return Pixels * Current().MMPerPixelX;
}
long double PixelsToMMY(long double Pixels) {
    return Pixels * Current().MMPerPixelY;
}

int32_t ScreenResolution() {
    return Screen();
}

void SetScreenResolution(int32_t Dpi) {
    Screen() = Usable(Dpi);
}

void UseScreenResolution() {
    SetResolution(Screen(), Screen());
}

} // namespace vistrel
