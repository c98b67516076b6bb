/*
 * Turns hue, saturation and value into a colour, and a colour into its complement, with integers
 * only. The hue circle is cut into six sectors of 60 degrees; the sector decides which channel
 * gets the full value, which the lowest and which one slides between them.
 */
#include "engine/routines/color_routines.h"

#include "platform/system_colors.h"

namespace vistrel {

TColor HSVToColor(const THSVColor& HSV) {
    const int h = (HSV.H % 360 + 360) % 360; // a negative hue too
    const int s = HSV.S;
    const int v = HSV.V;
    int r = v, g = v, b = v;
    if (s != 0) {
        // f is the position within the sector, 0 to 59. H = -30 becomes 330, so sector 5 and f =
        // 30; with S = V = 255 that gives p = 0, q = 128 and the colour (255, 0, 128).
        const int f = h % 60;
        const int p = (255 - s) * v / 255;
        const int q = (255 - s * f / 60) * v / 255;
        const int t = (255 - s * (60 - f) / 60) * v / 255;
        switch (h / 60) {
        case 0:
            r = v;
            g = t;
            b = p;
            break;
        case 1:
            r = q;
            g = v;
            b = p;
            break;
        case 2:
            r = p;
            g = v;
            b = t;
            break;
        case 3:
            r = p;
            g = q;
            b = v;
            break;
        case 4:
            r = t;
            g = p;
            b = v;
            break;
        default:
            r = v;
            g = p;
            b = q;
            break;
        }
    }
    return RGBColor(static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b));
}

TColor InvertColor(TColor Color) {
    const TColor rgb = ColorToRGB(Color);
    return RGBColor(255 - GetRValue(rgb), 255 - GetGValue(rgb), 255 - GetBValue(rgb));
}

} // namespace vistrel
