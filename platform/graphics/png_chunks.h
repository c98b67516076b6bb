#pragma once
// The chunk walk both PNG readers make before libpng sees the data: libpng allocates a
// chunk's declared length before it reads the chunk, so a few bytes could make it ask for
// gigabytes.

#include <cstdint>
#include <span>

namespace vistrel {

// Whether every chunk of the PNG data (signature first), up to its end chunk, declares no
// more bytes than follow its length and type. Data that ends before another chunk header
// ends the walk: what is missing there libpng reports itself.
bool PNGChunksFitData(std::span<const uint8_t> data);

} // namespace vistrel
