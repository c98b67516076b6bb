#pragma once
// The Targa picture class: a bitmap that loads and saves Targa files and carries the
// image ID its writer stores.

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/graphics/bitmap.h"

namespace vistrel {

class TPictureFormatList;

class TTGAImage : public TBitmap {
public:
    std::unique_ptr<TGraphic> Clone() const override;
    // A file that is no readable Targa file raises EInvalidGraphic; a file that cannot be
    // read raises EInOutError (through the inherited LoadFromFile).
    void LoadFromStream(std::span<const uint8_t> data) override;
    // Pictures of up to 8 bits per pixel as 8-bit colour-mapped files, all others as
    // 24-bit ones, with the first 60 characters of ImageID.
    void SaveToStream(std::vector<uint8_t>& out) const override;
    const char* ClassName() const override { return "TTGAImage"; }

    std::string ImageID = "Velm Software";
};

// Binds "tga" to TTGAImage; called once at start-up.
void RegisterTGAFormat(TPictureFormatList& list);
void RegisterTGAFormat();

} // namespace vistrel
