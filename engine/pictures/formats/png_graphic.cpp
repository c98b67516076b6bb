/*
 * Shows a PNG by handing loading, drawing, size queries and saving to a reference-counted
 * TPngImage. Without an image the graphic is empty, measures 0 by 0, and draws and saves nothing.
 * Clone and Assign pass on the reference, so a load through one holder changes the picture for the
 * others.
 */
#include "engine/pictures/formats/png_graphic.h"

#include "platform/exceptions.h"
#include "platform/graphics/picture.h"

namespace vistrel {

TPngGraphic::TPngGraphic() {
    Transparent = true;
}

std::unique_ptr<TGraphic> TPngGraphic::Clone() const {
    return std::make_unique<TPngGraphic>(*this);
}

void TPngGraphic::Assign(const TGraphic& source) {
    if (const auto* png = dynamic_cast<const TPngGraphic*>(&source)) {
        // The copy adds its holder before the old image loses one, so assigning a graphic to
        // itself keeps the image alive.
        image_ = png->image_;
        return;
    }
    TGraphic::Assign(source);
}

void TPngGraphic::Draw(TCanvas& canvas, const TRect& rect) const {
    if (image_) {
        image_->DrawOnCanvas(canvas, rect);
    }
}

bool TPngGraphic::GetEmpty() const {
    return !image_ || !image_->HasPixels();
}

int32_t TPngGraphic::GetWidth() const {
    return image_ ? static_cast<int32_t>(image_->Width) : 0;
}

int32_t TPngGraphic::GetHeight() const {
    return image_ ? static_cast<int32_t>(image_->Height) : 0;
}

void TPngGraphic::SetWidth(int32_t) {
    throw Exception("Cannot set width on a TPngGraphic");
}

void TPngGraphic::SetHeight(int32_t) {
    throw Exception("Cannot set height on a TPngGraphic");
}

void TPngGraphic::LoadFromFile(const std::string& fileName) {
    if (!image_) {
        // The new image stays in place even when the read below throws, so image_ can be set while
        // GetEmpty is still true.
        image_ = TPngImageRef(new TPngImage);
    }
    image_->ReadFromFile(fileName);
}

void TPngGraphic::SaveToFile(const std::string& fileName) const {
    if (image_) {
        image_->WriteToFile(fileName);
    }
}

void TPngGraphic::LoadFromStream(std::span<const uint8_t>) {
    throw Exception("Cannot load a TPngGraphic from a Stream");
}

void TPngGraphic::SaveToStream(std::vector<uint8_t>&) const {
    throw Exception("Cannot save a TPngGraphic to a Stream");
}

void RegisterPngFormat(TPictureFormatList& list) {
    list.Register("PNG", "Portable Network Graphics",
                  [] { return std::unique_ptr<TGraphic>(new TPngGraphic); });
}

} // namespace vistrel
