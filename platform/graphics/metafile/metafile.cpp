/*
 * Holds one parsed WMF or EMF and plays it onto a canvas on request. LoadFromStream turns the data
 * into shared, constant content and takes the size in 0.01 mm from it; Draw then picks the player
 * by the content's kind. The size lives apart from the content, so setting a width or height
 * changes neither the drawing nor the bytes that SaveToStream writes.
 */
#include "platform/graphics/metafile/metafile.h"

#include "platform/graphics/bitmap.h"
#include "platform/graphics/bitmap_painter.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/metafile/metafile_format.h"
#include "platform/graphics/metafile/metafile_player.h"

namespace vistrel {

namespace {

constexpr int ScreenDpi = 96;
constexpr int HundredthMMPerInch = 2540;

} // namespace

TMetafile::TMetafile() {
    // What a metafile does not draw shows the background.
    Transparent = true;
}

std::unique_ptr<TGraphic> TMetafile::Clone() const {
    return std::make_unique<TMetafile>(*this);
}

void TMetafile::Assign(const TGraphic& source) {
    if (const auto* metafile = dynamic_cast<const TMetafile*>(&source)) {
        *this = *metafile;
        return;
    }
    TGraphic::Assign(source);
}

void TMetafile::Draw(TCanvas& canvas, const TRect& rect) const {
    if (!content_ || rect.Width() <= 0 || rect.Height() <= 0) {
        return;
    }
    const MetafileContent& content = *content_;
    const QRectF target(rect.Left, rect.Top, rect.Width(), rect.Height());
    PaintOnBitmap(canvas.Bitmap(), [&](QPainter& painter) {
        if (content.Kind == MetafileKind::Emf) {
            PlayEmf(content, painter, target);
        } else {
            PlayWmf(content, painter, target);
        }
    });
}

int32_t TMetafile::GetWidth() const {
    // With 2540 hundredths of a millimetre to the inch, a stored width of 5080 gives 5080 * 96 /
    // 2540 = 192 pixels.
    return MulDivRound(mmWidth_, ScreenDpi, HundredthMMPerInch);
}

int32_t TMetafile::GetHeight() const {
    return MulDivRound(mmHeight_, ScreenDpi, HundredthMMPerInch);
}

void TMetafile::SetWidth(int32_t value) {
    mmWidth_ = MulDivRound(value, HundredthMMPerInch, ScreenDpi);
}

void TMetafile::SetHeight(int32_t value) {
    mmHeight_ = MulDivRound(value, HundredthMMPerInch, ScreenDpi);
}

void TMetafile::LoadFromStream(std::span<const uint8_t> data) {
    // Parsing comes before any member is touched because it can throw; a failed load then leaves
    // content and size as they were.
    auto content = std::make_shared<const MetafileContent>(ParseMetafile(data));
    mmWidth_ = content->MMWidth;
    mmHeight_ = content->MMHeight;
    content_ = std::move(content);
}

void TMetafile::SaveToStream(std::vector<uint8_t>& out) const {
    if (content_) {
        out.insert(out.end(), content_->Bytes.begin(), content_->Bytes.end());
    }
}

bool TMetafile::Enhanced() const {
    return !content_ || content_->Kind == MetafileKind::Emf;
}

} // namespace vistrel
