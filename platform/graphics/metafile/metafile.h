#pragma once
// The class library's metafile picture: a WMF (placeable or plain) or an EMF, kept as the
// file it was loaded from and played, scaled, into whatever rectangle it is drawn in.

#include <memory>

#include "platform/graphics/graphic.h"

namespace vistrel {

struct MetafileContent;

class TMetafile : public TGraphic {
public:
    TMetafile();

    std::unique_ptr<TGraphic> Clone() const override;
    // Takes over another metafile; any other graphic raises EConvertError.
    void Assign(const TGraphic& source) override;
    // Plays the records so that the picture's frame fills the rectangle.
    void Draw(TCanvas& canvas, const TRect& rect) const override;
    bool GetEmpty() const override { return content_ == nullptr; }
    // Screen pixels at 96 dots per inch.
    int32_t GetWidth() const override;
    int32_t GetHeight() const override;
    // Change the logical size only; the drawing still fills the rectangle it is drawn in.
    void SetWidth(int32_t value) override;
    void SetHeight(int32_t value) override;
    // Raises EInvalidGraphic for data that is not a complete WMF or EMF; the metafile then
    // keeps what it held.
    void LoadFromStream(std::span<const uint8_t> data) override;
    // Writes the bytes that were loaded, headers included; an empty metafile writes nothing.
    void SaveToStream(std::vector<uint8_t>& out) const override;
    const char* ClassName() const override { return "TMetafile"; }

    // True for an EMF (and for a metafile that holds nothing yet).
    bool Enhanced() const;
    // The size in 0.01 mm.
    int32_t MMWidth() const { return mmWidth_; }
    int32_t MMHeight() const { return mmHeight_; }
    void SetMMWidth(int32_t value) { mmWidth_ = value; }
    void SetMMHeight(int32_t value) { mmHeight_ = value; }

private:
    // Loaded once and never changed, so copies share it.
    std::shared_ptr<const MetafileContent> content_;
    int32_t mmWidth_ = 0;
    int32_t mmHeight_ = 0;
};

} // namespace vistrel
