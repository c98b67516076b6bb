/*
 * Chooses a graphic class by file extension and holds one graphic of whatever class behind a
 * single owner. Loading goes from the file name through PictureExtension and the shared list to a
 * factory, then to the new graphic's own loader. PictureFormats fills its list on the first call,
 * before handing it out, so entries added through it come after the standard ones.
 */
#include "platform/graphics/picture.h"

#include "platform/exceptions.h"
#include "platform/file_names.h"
#include "platform/graphics/bitmap.h"
#include "platform/text_encoding.h"

namespace vistrel {

void TPictureFormatList::Register(std::string extension, std::string description,
                                  GraphicFactory create) {
    formats_.push_back(TPictureFormat{UpperCaseAscii(extension), std::move(description), create});
}

const TPictureFormat* TPictureFormatList::Find(std::string_view extension) const {
    const std::string wanted = UpperCaseAscii(extension);
    for (auto it = formats_.rbegin(); it != formats_.rend(); ++it) {
        if (it->Extension == wanted) {
            // Points into the vector, so it holds only until the next Register, which may move the
            // entries.
            return &*it;
        }
    }
    return nullptr;
}

TPictureFormatList& PictureFormats() {
    static TPictureFormatList list = [] {
        TPictureFormatList standard;
        RegisterStandardPictureFormats(standard);
        return standard;
    }();
    return list;
}

std::string PictureExtension(std::string_view fileName) {
    const std::string_view ext = FileExtension(fileName);
    return std::string(ext.empty() ? ext : ext.substr(1));
}

void TPicture::Assign(const TGraphic* graphic) {
    graphic_ = graphic ? graphic->Clone() : nullptr;
}

void TPicture::LoadFromFile(const std::string& fileName) {
    const std::string ext = PictureExtension(fileName);
    const TPictureFormat* format = PictureFormats().Find(ext);
    if (format == nullptr) {
        throw EInvalidGraphic("Unbekannte Bilddateierweiterung (." + ext + ")");
    }
    std::unique_ptr<TGraphic> graphic = format->Create();
    graphic->OnProgress = OnProgress;
    graphic->LoadFromFile(fileName);
    // Reached only when the load did not throw; until here the old graphic is untouched.
    graphic_ = std::move(graphic);
}

void TPicture::SaveToFile(const std::string& fileName) const {
    if (graphic_) {
        graphic_->SaveToFile(fileName);
    }
}

TBitmap& TPicture::Bitmap() {
    if (auto* bitmap = dynamic_cast<TBitmap*>(graphic_.get())) {
        return *bitmap;
    }
    // A held graphic of another class is destroyed here, so pointers taken from Graphic() before
    // end with it.
    graphic_ = std::make_unique<TBitmap>();
    return static_cast<TBitmap&>(*graphic_);
}

} // namespace vistrel
