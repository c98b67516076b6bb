#pragma once
// Colour routines: hue-saturation-value colours and complementary colours.

#include "platform/types.h"

#include <cstdint>

namespace vistrel {

struct THSVColor {
    int32_t H; // hue in degrees; reduced modulo 360
    uint8_t S; // saturation 0..255
    uint8_t V; // value 0..255
};

// A plain RGB colour (fourth byte 0), in integer arithmetic with truncating division.
TColor HSVToColor(const THSVColor& HSV);

// The complementary colour of Color's current RGB value (a system colour is resolved
// first); the fourth byte is 0.
TColor InvertColor(TColor Color);

} // namespace vistrel
