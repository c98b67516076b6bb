#pragma once
// The icon class of the class library: ICO files with BMP entries (colour picture and AND
// mask, or 32-bit pixels with alpha) and PNG entries. One entry is shown: the 32 × 32 entry
// with the most colours, else the largest.

#include <memory>

#include "platform/graphics/graphic.h"
#include "platform/graphics/png_decode.h"

namespace vistrel {

class TIcon : public TGraphic {
public:
    TIcon();

    std::unique_ptr<TGraphic> Clone() const override;
    // Takes over another icon; any other graphic raises EConvertError.
    void Assign(const TGraphic& source) override;
    // The shown entry stretched into the rectangle by the nearest pixel and blended over the
    // canvas: transparent parts keep what the canvas showed.
    void Draw(TCanvas& canvas, const TRect& rect) const override;
    bool GetEmpty() const override { return !image_; }
    int32_t GetWidth() const override { return image_ ? image_->Width : 0; }
    int32_t GetHeight() const override { return image_ ? image_->Height : 0; }
    // An icon's size is that of its entry; changing it raises EInvalidGraphic.
    void SetWidth(int32_t value) override;
    void SetHeight(int32_t value) override;
    // Raises EInvalidGraphic "Symbol ist ungültig" for data that holds no readable entry; on
    // failure the icon keeps what it held.
    void LoadFromStream(std::span<const uint8_t> data) override;
    // Writes the ICO file as it was loaded, with all its entries.
    void SaveToStream(std::vector<uint8_t>& out) const override;
    const char* ClassName() const override { return "TIcon"; }

    // The shown entry's pixels (straight alpha); nullptr while the icon is empty.
    const TBGRAImage* Image() const { return image_.get(); }

private:
    std::shared_ptr<const std::vector<uint8_t>> file_;
    std::shared_ptr<const TBGRAImage> image_;
};

// Decodes the entry of an ICO (or CUR) file that an icon shows; raises EInvalidGraphic
// "Symbol ist ungültig" when there is none that can be read.
TBGRAImage ReadICO(std::span<const uint8_t> data);

} // namespace vistrel
