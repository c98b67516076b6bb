#pragma once
// The JPEG image class of the class library. It keeps the compressed data and decodes it
// only when the picture is first needed (drawn, assigned to a bitmap); width and height come
// from the header until then. A bitmap assigned to it is compressed when the data is needed
// (saving) or on Compress, with the quality and progressive setting of that moment.

#include <memory>

#include "platform/graphics/graphic.h"
#include "platform/graphics/jpeg_codec.h"

namespace vistrel {

class TBitmap;

// The decoding scale: full size, 1/2, 1/4, 1/8.
enum TJPEGScale { jsFullSize, jsHalf, jsQuarter, jsEighth };

class TJPEGImage : public TGraphic {
public:
    // The class library's defaults.
    static constexpr int DefaultCompressionQuality = 90;

    TJPEGImage();
    TJPEGImage(const TJPEGImage& other);
    TJPEGImage& operator=(const TJPEGImage& other);
    ~TJPEGImage() override;

    std::unique_ptr<TGraphic> Clone() const override;
    // From another JPEG image: its data, picture and settings. From a bitmap (or a class
    // derived from it): its picture as 24 bits, compressed later. Anything else raises
    // EConvertError.
    void Assign(const TGraphic& source) override;
    // The decoded picture stretched into the rectangle, as a bitmap draws. Raises
    // EInvalidGraphic when the data cannot be decoded.
    void Draw(TCanvas& canvas, const TRect& rect) const override;
    bool GetEmpty() const override;
    // The decoded picture's size, or before decoding the header's size at the current scale.
    int32_t GetWidth() const override;
    int32_t GetHeight() const override;
    // A JPEG image cannot be resized; another size raises EInvalidGraphic.
    void SetWidth(int32_t value) override;
    void SetHeight(int32_t value) override;
    // The file's bytes become the data as they were read, without a copy.
    void LoadFromFile(const std::string& fileName) override;
    // Takes a copy of the data after checking its header; on failure (EInvalidGraphic) the
    // image keeps what it held.
    void LoadFromStream(std::span<const uint8_t> data) override;
    // Appends the compressed data, compressing first where there is none.
    void SaveToStream(std::vector<uint8_t>& out) const override;
    const char* ClassName() const override { return "TJPEGImage"; }

    // 1 to 100, kept as set (0 as well); the encoder clamps it to 1..100. Takes effect at the
    // next compression.
    int CompressionQuality() const { return quality_; }
    void SetCompressionQuality(int value) { quality_ = value; }
    bool ProgressiveEncoding() const { return progressive_; }
    void SetProgressiveEncoding(bool value) { progressive_ = value; }
    // Changing the scale or the smoothing drops a decoded picture that the data can give
    // again, so the next use decodes anew.
    TJPEGScale Scale() const { return scale_; }
    void SetScale(TJPEGScale value);
    bool Smoothing() const { return smoothing_; }
    void SetSmoothing(bool value);

    // Makes the compressed data from the picture with the current settings (a picture known
    // only as data is decoded at full size for it). Raises EInvalidGraphic for an empty image.
    void Compress();
    // Compresses when there is no compressed data yet.
    void JPEGNeeded() const;
    // Decodes when there is no decoded picture yet.
    void DIBNeeded() const;
    // The decoded picture (decoded first where needed) handed over without a copy; the
    // image keeps its data and decodes again when next needed. An image made from a bitmap
    // has no data to decode from: it keeps its picture and hands over a copy.
    TBitmap TakeBitmap();

private:
    // Takes data whose header was read.
    void TakeData(ByteBuffer data, const TJPEGHeader& header);
    void MakeCompressedData() const;
    void DropDecodedPicture();

    int quality_ = DefaultCompressionQuality;
    bool progressive_ = false;
    TJPEGScale scale_ = jsFullSize;
    bool smoothing_ = true;
    // Both made on demand; the data is shared between copies.
    mutable std::shared_ptr<const ByteBuffer> data_;
    mutable TJPEGHeader header_;
    mutable std::unique_ptr<TBitmap> bitmap_;
    // The bitmap was decoded at a reduced scale (and is no source for compressing).
    mutable bool bitmapScaled_ = false;
};

} // namespace vistrel
