#pragma once
// A decoded PNG picture: one block of pixel rows read through libpng, shared between
// picture objects by a reference count, and drawn with its alpha channel blended over
// what the target canvas already shows.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/byte_buffer.h"
#include "platform/types.h"

namespace vistrel {

class TCanvas;

class TPngImage {
public:
    // Height, Width and the pixel block empty, RefCount 1.
    TPngImage() = default;
    TPngImage(const TPngImage&) = delete;
    TPngImage& operator=(const TPngImage&) = delete;

    // Adds a holder and returns the image.
    TPngImage* AddRef();
    // Drops a holder; the last one destroys the image.
    void Release();

    // Replaces Data by Height × Width × BytesPerPixel bytes and points Rows at its rows.
    // A size that does not fit in memory raises EOutOfMemory and leaves both empty.
    void AllocateRows();
    // Reads a PNG file. Every failure raises EInvalidGraphic ("Error Opening File <name>!"
    // or "Error Reading File!") and leaves the image empty.
    void ReadFromFile(const std::string& fileName);
    // Draws at the rectangle's top-left at the image's own size, blending by the alpha.
    void DrawOnCanvas(TCanvas& canvas, const TRect& rect) const;
    // Writes the stored rows as a PNG file; failures raise Exception ("Error Opening File
    // <name>!" or "Error Writing File!") and leave no file behind.
    void WriteToFile(const std::string& fileName) const;

    // Frees the pixels and sets the sizes to 0.
    void Clear();
    // True when Data and Rows hold Height × Width × BytesPerPixel bytes, at least one.
    bool HasPixels() const;

    // After the read transforms every image is 8 bits per channel: red, green, blue
    // (3 bytes) or red, green, blue and the alpha inverted, 0 opaque, 255 transparent.
    int32_t BitDepth = 0;
    int32_t BytesPerPixel = 0;
    int32_t ColorType = 0;
    uint32_t Height = 0;
    uint32_t Width = 0;
    // All rows one after the other, top row first; empty while nothing is allocated. Not
    // cleared when allocated: whoever allocates writes every row.
    ByteBuffer Data;
    // Height pointers into Data, one per row.
    std::vector<uint8_t*> Rows;
    int32_t RefCount = 1;

private:
    // Only Release destroys an image.
    ~TPngImage() = default;
    void FreeRows();
};

// Holds one reference to a TPngImage: copying adds a holder, destruction releases it.
class TPngImageRef {
public:
    TPngImageRef() = default;
    // Takes over a reference the caller already holds (a new image has one).
    explicit TPngImageRef(TPngImage* adopted) : image_(adopted) {}
    TPngImageRef(const TPngImageRef& other)
        : image_(other.image_ ? other.image_->AddRef() : nullptr) {}
    TPngImageRef(TPngImageRef&& other) noexcept : image_(std::exchange(other.image_, nullptr)) {}
    TPngImageRef& operator=(TPngImageRef other) noexcept {
        std::swap(image_, other.image_);
        return *this;
    }
    ~TPngImageRef() {
        if (image_) {
            image_->Release();
        }
    }

    TPngImage* get() const { return image_; }
    TPngImage* operator->() const { return image_; }
    explicit operator bool() const { return image_ != nullptr; }

private:
    TPngImage* image_ = nullptr;
};

} // namespace vistrel
