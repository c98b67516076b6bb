#pragma once
// The bilinear scaling exactly as the algorithm is written, step by step in extended
// precision with nearbyintl for every channel: what the smooth bitmap must reproduce.

#include <cstdint>
#include <vector>

namespace vistrel {

class TBitmap;

// Scales a 24-bit bitmap (at least 2 x 2) to w x h (at least 2 x 2); the result holds the
// target rows top first, w pixels of B,G,R,0 each. The last entry of each interpolated row
// is taken from that row's own source row.
std::vector<uint8_t> ReferenceSmoothScale(const TBitmap& source, int32_t w, int32_t h);

} // namespace vistrel
