#pragma once
// Pictures without files for the show controller's tests: each known name stands for a
// plain coloured smooth bitmap, a load failure or an exception.

#include "engine/pictures/scaling/smooth_bitmap.h"
#include "engine/settings/settings.h"
#include "engine/show/show_picture_loader.h"
#include "platform/exceptions.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/picture.h"
#include "platform/timer.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace vistrel::testing {

// A picture that sets no pixel of its rectangle, as a metafile may leave some.
class DrawingOfNothing final : public TGraphic {
public:
    DrawingOfNothing(int32_t width, int32_t height) : width_(width), height_(height) {}
    std::unique_ptr<TGraphic> Clone() const override {
        return std::make_unique<DrawingOfNothing>(*this);
    }
    void Draw(TCanvas&, const TRect&) const override {}
    bool GetEmpty() const override { return false; }
    int32_t GetWidth() const override { return width_; }
    int32_t GetHeight() const override { return height_; }
    void SetWidth(int32_t value) override { width_ = value; }
    void SetHeight(int32_t value) override { height_ = value; }
    void LoadFromStream(std::span<const uint8_t>) override {}
    void SaveToStream(std::vector<uint8_t>&) const override {}
    const char* ClassName() const override { return "DrawingOfNothing"; }

private:
    int32_t width_;
    int32_t height_;
};

class FakePictureLoader final : public ShowPictureLoader {
public:
    static constexpr const char* Folder = "/bilder/";

    struct File {
        int32_t width = 40;
        int32_t height = 30;
        TColor color = clRed;
        uint8_t result = 0; // what LoadPicture answers
        bool throws = false;
        bool drawsNothing = false; // a DrawingOfNothing instead of a coloured bitmap
    };

    std::string Resolve(const std::string& FileName, const std::string&) override {
        return files.count(FileName) || otherFiles.count(FileName) ? Folder + FileName : "";
    }

    uint8_t Load(const std::string& FileName, const std::string&, TPicture& Picture) override {
        const std::string name = FileName.substr(FileName.find_last_of('/') + 1);
        loads.push_back(name);
        previewTargets.push_back(JPEGPreviewMode ? std::to_string(JPEGPreviewWidth) + "x" +
                                                       std::to_string(JPEGPreviewHeight)
                                                 : "");
        timerAtLoad.push_back(timer != nullptr && timer->Enabled());
        const auto found = files.find(name);
        if (FileName.empty() || found == files.end()) {
            return 1;
        }
        const File& file = found->second;
        if (file.throws) {
            throw EInOutError(13, "Zugriff verweigert: " + name);
        }
        if (file.result != 0) {
            return file.result;
        }
        if (file.drawsNothing) {
            Picture.SetGraphic(std::make_unique<DrawingOfNothing>(file.width, file.height));
            return 0;
        }
        auto bitmap = std::make_unique<TSmoothBitmap>();
        bitmap->SetPixelFormat(pf24bit);
        bitmap->SetSize(file.width, file.height);
        bitmap->Canvas().Brush.Color = file.color;
        bitmap->Canvas().FillRect(Rect(0, 0, file.width, file.height));
        Picture.SetGraphic(std::move(bitmap));
        return 0;
    }

    std::map<std::string, File> files;
    std::set<std::string> otherFiles; // files that exist but are no pictures (music)
    std::vector<std::string> loads;
    std::vector<bool> timerAtLoad;
    // The size a JPEG picture may decode down to at each load, "" for its own size.
    std::vector<std::string> previewTargets;
    const TTimer* timer = nullptr;
};

} // namespace vistrel::testing
