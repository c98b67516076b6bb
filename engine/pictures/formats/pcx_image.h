#pragma once
// The PCX picture class: a bitmap that loads and saves PCX files.

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/graphics/bitmap.h"

namespace vistrel {

class TPictureFormatList;

class TPCXImage : public TBitmap {
public:
    std::unique_ptr<TGraphic> Clone() const override;
    // A file that is no readable PCX file, or that cannot be read at all, raises
    // EInvalidGraphic "Die Datei ist keine PCX-Datei!".
    void LoadFromFile(const std::string& fileName) override;
    void LoadFromStream(std::span<const uint8_t> data) override;
    // Writes 8-bit pictures in mode 3, 24-bit ones in mode 4, and 1-, 4-, 15-, 16- and
    // 32-bit ones as an 8-bit copy in mode 3; any other format raises Exception.
    void SaveToStream(std::vector<uint8_t>& out) const override;
    const char* ClassName() const override { return "TPCXImage"; }
};

// Binds "pcx" to TPCXImage; called once at start-up.
void RegisterPCXFormat(TPictureFormatList& list);
void RegisterPCXFormat();

} // namespace vistrel
