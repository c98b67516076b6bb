#pragma once
// The picture class for PNG files: shows a shared TPngImage and is bound to the
// extension "PNG" in the picture-format list.

#include <memory>
#include <string>

#include "engine/pictures/formats/png_image.h"
#include "platform/graphics/graphic.h"

namespace vistrel {

class TPictureFormatList;

class TPngGraphic : public TGraphic {
public:
    // Transparent, without an image.
    TPngGraphic();

    // A copy shares the image, as Assign does.
    std::unique_ptr<TGraphic> Clone() const override;
    // From another TPngGraphic: shares its image (no pixels are copied), so both show
    // whatever either loads later. Any other source raises EConvertError.
    void Assign(const TGraphic& source) override;
    // At the rectangle's top-left at the image's own size, alpha blended.
    void Draw(TCanvas& canvas, const TRect& rect) const override;
    // True without an image or while the image holds no pixels (after a failed load).
    bool GetEmpty() const override;
    int32_t GetWidth() const override;
    int32_t GetHeight() const override;
    // The size comes from the file only: both raise Exception.
    void SetWidth(int32_t value) override;
    void SetHeight(int32_t value) override;
    // Reads into the image, creating it when there is none; a shared image is read into
    // in place. Failures raise EInvalidGraphic and leave the image empty.
    void LoadFromFile(const std::string& fileName) override;
    // Writes the image when there is one.
    void SaveToFile(const std::string& fileName) const override;
    // Streams are not supported: both raise Exception.
    void LoadFromStream(std::span<const uint8_t> data) override;
    void SaveToStream(std::vector<uint8_t>& out) const override;
    const char* ClassName() const override { return "TPngGraphic"; }

    // The image shown, nullptr while there is none.
    TPngImage* Image() const { return image_.get(); }

private:
    TPngImageRef image_;
};

// Binds "PNG" ("Portable Network Graphics") to TPngGraphic; called once at start-up.
void RegisterPngFormat(TPictureFormatList& list);

} // namespace vistrel
