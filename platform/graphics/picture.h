#pragma once
// The picture holder and the picture-format list: a picture file is loaded through the
// class registered for its extension.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/graphic.h"

namespace vistrel {

class TBitmap;

using GraphicFactory = std::unique_ptr<TGraphic> (*)();

struct TPictureFormat {
    std::string Extension; // without the period
    std::string Description;
    GraphicFactory Create = nullptr;
};

class TPictureFormatList {
public:
    // A later registration of an extension wins over an earlier one.
    void Register(std::string extension, std::string description, GraphicFactory create);
    // Searched from the last entry back, without regard to case; nullptr when unknown.
    const TPictureFormat* Find(std::string_view extension) const;
    const std::vector<TPictureFormat>& Formats() const { return formats_; }

private:
    std::vector<TPictureFormat> formats_;
};

// The one list of the process; it starts with the class library's own formats.
TPictureFormatList& PictureFormats();
// The class library's own formats (BMP, icons, metafiles, JPEG).
void RegisterStandardPictureFormats(TPictureFormatList& list);

// The extension of a file name without the period ("" when there is none).
std::string PictureExtension(std::string_view fileName);

class TPicture {
public:
    TPicture() = default;
    TPicture(const TPicture&) = delete;
    TPicture& operator=(const TPicture&) = delete;

    TGraphic* Graphic() const { return graphic_.get(); }
    void SetGraphic(std::unique_ptr<TGraphic> graphic) { graphic_ = std::move(graphic); }
    // Takes a copy of the graphic (nullptr empties the picture).
    void Assign(const TGraphic* graphic);
    template <class T> T* As() const { return dynamic_cast<T*>(graphic_.get()); }

    // Loads through the class registered for the file's extension; an unknown extension
    // raises EInvalidGraphic. On failure the picture keeps what it held.
    void LoadFromFile(const std::string& fileName);
    void SaveToFile(const std::string& fileName) const;

    // Handed to every graphic the holder loads, so a long decode can report its progress.
    TProgressEvent OnProgress;

    int32_t Width() const { return graphic_ ? graphic_->GetWidth() : 0; }
    int32_t Height() const { return graphic_ ? graphic_->GetHeight() : 0; }

    // The picture as a bitmap; a picture that holds none gets a new, empty TBitmap.
    TBitmap& Bitmap();

private:
    std::unique_ptr<TGraphic> graphic_;
};

} // namespace vistrel
