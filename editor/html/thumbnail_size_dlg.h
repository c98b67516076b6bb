#pragma once
// The thumbnail settings dialog's state and decisions: a size preset or "Andere", the two
// sides, proportions, shadow and its width, and the compression, which is kept at once.

#include <cstdint>
#include <string>
#include <vector>

namespace vistrel {

class THTMLAssistentController;

struct TThumbNailSize {
    int32_t Width;
    int32_t Height;
};

// 60 x 60, 80 x 80, 100 x 100, 120 x 120.
const std::vector<TThumbNailSize>& ThumbNailSizes();

class TThumbNailSizeController {
public:
    // Works on the wizard's settings, which must outlive the dialog.
    explicit TThumbNailSizeController(THTMLAssistentController& Wizard);

    // "60x60" ... "120x120", "Andere".
    static std::vector<std::string> Items();
    static constexpr int32_t OtherItem = 4;
    // The sides' range; the shadow needs room beside the picture, which OK checks.
    static constexpr int32_t MaxSide = 10000;
    static constexpr int32_t MaxShadowWidth = 100;

    void ThumbNailSizeGroupClick(int32_t Index);
    // A change of a side or of the shadow width (the user's or a preset's).
    void ThumbNailWidthEditChange(int32_t Value);
    void ThumbNailHeightEditChange(int32_t Value);
    void ShadowWidthEditChange(int32_t Value);
    void KeepProportionsCheckClick(bool Checked);
    void ShadowCheckClick(bool Checked);
    void SetupCompressionBtnClick();
    // Stores and answers true; settings the gallery would refuse get their message and
    // false, and the dialog stays open.
    bool OKBtnClick();

    int32_t ItemIndex() const { return itemIndex_; }
    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    bool KeepProportions() const { return keepProportions_; }
    bool Shadow() const { return shadow_; }
    int32_t ShadowWidth() const { return shadowWidth_; }
    bool ShadowWidthEnabled() const { return shadow_; }

private:
    // A side or the shadow width changed: by hand it selects "Andere".
    void Changed(int32_t& Field, int32_t Value);

    THTMLAssistentController& wizard_;
    int32_t itemIndex_ = -1;
    int32_t width_ = 0;
    int32_t height_ = 0;
    bool keepProportions_ = false;
    bool shadow_ = false;
    int32_t shadowWidth_ = 0;
    bool FUpdating = false;
};

} // namespace vistrel
