/*
 * Holds a JPEG picture as compressed bytes, as a decoded bitmap or as both, and makes the missing
 * form from the other on demand. Loading checks the header and keeps the bytes; drawing or taking
 * the bitmap decodes them, and saving encodes when there are none. The const methods that need a
 * form store it in the object, so even drawing changes its state. While bytes exist the bitmap is
 * a cache that can be dropped; without them it is the picture itself.
 */
#include "platform/graphics/jpeg_image.h"

#include "platform/exceptions.h"
#include "platform/graphics/bitmap.h"

namespace vistrel {

namespace {

int ScaleDenominator(TJPEGScale scale) {
    return 1 << static_cast<int>(scale);
}

// The size libjpeg gives when it decodes at 1/denominator: rounded up.
int32_t Scaled(int32_t size, TJPEGScale scale) {
    // The 64-bit sum cannot overflow near the int32_t limit. A width of 1001 at denominator 8
    // gives (1001 + 7) / 8 = 126.
    const int32_t d = ScaleDenominator(scale);
    return static_cast<int32_t>((static_cast<int64_t>(size) + d - 1) / d);
}

} // namespace

TJPEGImage::TJPEGImage() = default;

// Copies share the compressed bytes, which are const, but each gets a bitmap of its own.
TJPEGImage::TJPEGImage(const TJPEGImage& other)
    : TGraphic(other), quality_(other.quality_), progressive_(other.progressive_),
      scale_(other.scale_), smoothing_(other.smoothing_), data_(other.data_),
      header_(other.header_),
      bitmap_(other.bitmap_ ? std::make_unique<TBitmap>(*other.bitmap_) : nullptr),
      bitmapScaled_(other.bitmapScaled_) {}

TJPEGImage& TJPEGImage::operator=(const TJPEGImage& other) {
    if (this != &other) {
        // Copying the bitmap may throw, so it happens before any member changes.
        TJPEGImage copy(other);
        TGraphic::operator=(other);
        quality_ = copy.quality_;
        progressive_ = copy.progressive_;
        scale_ = copy.scale_;
        smoothing_ = copy.smoothing_;
        data_ = std::move(copy.data_);
        header_ = copy.header_;
        bitmap_ = std::move(copy.bitmap_);
        bitmapScaled_ = copy.bitmapScaled_;
    }
    return *this;
}

TJPEGImage::~TJPEGImage() = default;

std::unique_ptr<TGraphic> TJPEGImage::Clone() const {
    return std::make_unique<TJPEGImage>(*this);
}

void TJPEGImage::Assign(const TGraphic& source) {
    if (const auto* jpeg = dynamic_cast<const TJPEGImage*>(&source)) {
        *this = *jpeg;
        return;
    }
    if (const auto* bitmap = dynamic_cast<const TBitmap*>(&source)) {
        auto picture = std::make_unique<TBitmap>(*bitmap);
        picture->SetPixelFormat(pf24bit);
        bitmap_ = std::move(picture);
        bitmapScaled_ = false;
        // The old bytes show another picture; while they stayed, saving would write them instead
        // of the new bitmap.
        data_.reset();
        header_ = TJPEGHeader{};
        return;
    }
    TGraphic::Assign(source);
}

void TJPEGImage::Draw(TCanvas& canvas, const TRect& rect) const {
    DIBNeeded();
    if (bitmap_) {
        bitmap_->Draw(canvas, rect);
    }
}

bool TJPEGImage::GetEmpty() const {
    return !data_ && !bitmap_;
}

int32_t TJPEGImage::GetWidth() const {
    if (bitmap_) {
        return bitmap_->Width();
    }
    // Answers from the header without decoding, with the size the decoded bitmap will have.
    return data_ ? Scaled(header_.Width, scale_) : 0;
}

int32_t TJPEGImage::GetHeight() const {
    if (bitmap_) {
        return bitmap_->Height();
    }
    return data_ ? Scaled(header_.Height, scale_) : 0;
}

void TJPEGImage::SetWidth(int32_t value) {
    RefuseResize(GetWidth(), value, "Die Größe eines JPEG-Bildes kann nicht geändert werden");
}

void TJPEGImage::SetHeight(int32_t value) {
    RefuseResize(GetHeight(), value, "Die Größe eines JPEG-Bildes kann nicht geändert werden");
}

void TJPEGImage::LoadFromFile(const std::string& fileName) {
    ByteBuffer data = ReadWholeFile(fileName, MaxPictureFileBytes);
    // A bad header throws here, before TakeData replaces the picture held so far.
    const TJPEGHeader header = ReadJPEGHeader(data);
    TakeData(std::move(data), header);
}

void TJPEGImage::LoadFromStream(std::span<const uint8_t> data) {
    const TJPEGHeader header = ReadJPEGHeader(data);
    TakeData(ByteBuffer(data), header);
}

void TJPEGImage::TakeData(ByteBuffer data, const TJPEGHeader& header) {
    data_ = std::make_shared<const ByteBuffer>(std::move(data));
    header_ = header;
    // A later Compress thus keeps the file's own mode unless it is changed in between.
    progressive_ = header.Progressive;
    bitmap_.reset();
}

void TJPEGImage::SaveToStream(std::vector<uint8_t>& out) const {
    JPEGNeeded();
    out.insert(out.end(), data_->begin(), data_->end());
}

void TJPEGImage::SetScale(TJPEGScale value) {
    if (value != scale_) {
        scale_ = value;
        DropDecodedPicture();
    }
}

void TJPEGImage::SetSmoothing(bool value) {
    if (value != smoothing_) {
        smoothing_ = value;
        DropDecodedPicture();
    }
}

void TJPEGImage::DropDecodedPicture() {
    // Without data the bitmap is the picture itself.
    if (data_) {
        bitmap_.reset();
    }
}

// Encodes even when bytes exist, unlike JPEGNeeded, so the current quality and mode take effect.
void TJPEGImage::Compress() {
    MakeCompressedData();
}

void TJPEGImage::JPEGNeeded() const {
    if (!data_) {
        MakeCompressedData();
    }
}

void TJPEGImage::DIBNeeded() const {
    if (bitmap_ || !data_) {
        return;
    }
    // Decoding goes into a local bitmap: if it throws, bitmap_ stays null and the next call tries
    // again.
    auto picture = std::make_unique<TBitmap>();
    DecodeJPEG(*data_, TJPEGDecodeOptions{ScaleDenominator(scale_), smoothing_}, *picture,
               OnProgress);
    bitmap_ = std::move(picture);
    bitmapScaled_ = scale_ != jsFullSize;
}

TBitmap TJPEGImage::TakeBitmap() {
    DIBNeeded();
    if (!bitmap_) {
        return TBitmap();
    }
    // Without bytes this is the only form of the picture, so the caller gets a copy; otherwise it
    // is moved out and decoded again when needed.
    if (!data_) {
        return *bitmap_;
    }
    TBitmap taken(std::move(*bitmap_));
    bitmap_.reset();
    return taken;
}

void TJPEGImage::MakeCompressedData() const {
    TBitmap full;
    // A picture decoded at a reduced scale is not the whole picture.
    const TBitmap* source = bitmapScaled_ ? nullptr : bitmap_.get();
    if (!source && data_) {
        // An 800 × 600 file shown at half size has a 400 × 300 bitmap; encoding that would shrink
        // the picture for good.
        DecodeJPEG(*data_, TJPEGDecodeOptions{1, smoothing_}, full, OnProgress);
    }
    if (!source) {
        source = &full; // empty without data: the encoder reports the empty picture
    }
    auto data = std::make_shared<const ByteBuffer>(
        std::span<const uint8_t>(EncodeJPEG(*source, quality_, progressive_, OnProgress)));
    // Reached only after encoding succeeded, so an error leaves the old header and bytes in place.
    header_ = TJPEGHeader{source->Width(), source->Height(), progressive_};
    data_ = std::move(data);
}

} // namespace vistrel
