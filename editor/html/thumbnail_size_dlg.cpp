/*
 * Holds the thumbnail dialog's values apart from the wizard's preset until OK. The constructor
 * fills them through the same change methods the edits use; OKBtnClick writes them back together
 * after PresetError has accepted the result. The compression goes its own way, straight into the
 * preset.
 */
#include "editor/html/thumbnail_size_dlg.h"

#include "editor/html/html_assistent.h"
#include "editor/html/preset_validation.h"
#include "platform/message_service.h"

namespace vistrel {

// The position in this list is the radio group's index, and "Andere" follows the last entry.
// Adding a size therefore means raising OtherItem, now 4, as well.
const std::vector<TThumbNailSize>& ThumbNailSizes() {
    static const std::vector<TThumbNailSize> sizes = {{60, 60}, {80, 80}, {100, 100}, {120, 120}};
    return sizes;
}

std::vector<std::string> TThumbNailSizeController::Items() {
    std::vector<std::string> items;
    for (const TThumbNailSize& size : ThumbNailSizes()) {
        items.push_back(std::to_string(size.Width) + "x" + std::to_string(size.Height));
    }
    items.push_back("Andere");
    return items;
}

TThumbNailSizeController::TThumbNailSizeController(THTMLAssistentController& Wizard)
    : wizard_(Wizard) {
    const TMyHTMLPreset& p = wizard_.FPreset;
    // Filling the edits counts as a change: the dialog opens on "Andere".
    ThumbNailWidthEditChange(p.ThumbNailWidth);
    ThumbNailHeightEditChange(p.ThumbNailHeight);
    keepProportions_ = p.KeepProportions;
    ShadowCheckClick(p.ThumbNailShadow);
    ShadowWidthEditChange(p.ThumbNailShadowWidth);
}

// FUpdating keeps Changed from switching to "Andere" while a preset fills the sides: index 2 sets
// both to 100 and itemIndex_ stays 2. Index 4 or -1 leaves the sides as they are.
void TThumbNailSizeController::ThumbNailSizeGroupClick(int32_t Index) {
    itemIndex_ = Index;
    if (Index >= 0 && Index < OtherItem) {
        FUpdating = true;
        ThumbNailWidthEditChange(ThumbNailSizes()[static_cast<size_t>(Index)].Width);
        ThumbNailHeightEditChange(ThumbNailSizes()[static_cast<size_t>(Index)].Height);
        FUpdating = false;
    }
}

void TThumbNailSizeController::Changed(int32_t& Field, int32_t Value) {
    Field = Value;
    if (!FUpdating) {
        itemIndex_ = OtherItem;
    }
}

void TThumbNailSizeController::ThumbNailWidthEditChange(int32_t Value) {
    Changed(width_, Value);
}

void TThumbNailSizeController::ThumbNailHeightEditChange(int32_t Value) {
    Changed(height_, Value);
}

void TThumbNailSizeController::ShadowWidthEditChange(int32_t Value) {
    Changed(shadowWidth_, Value);
}

void TThumbNailSizeController::KeepProportionsCheckClick(bool Checked) {
    keepProportions_ = Checked;
}

void TThumbNailSizeController::ShadowCheckClick(bool Checked) {
    shadow_ = Checked;
}

// The new word is stored without waiting for OK, so cancelling the dialog keeps it. OKBtnClick
// copies the preset afresh and therefore carries it along.
void TThumbNailSizeController::SetupCompressionBtnClick() {
    TCompressionWord word = wizard_.FPreset.ThumbNailCompression;
    if (wizard_.EditCompression(word)) {
        wizard_.FPreset.ThumbNailCompression = word;
    }
}

bool TThumbNailSizeController::OKBtnClick() {
    // The test runs on a copy, so a refusal leaves the wizard's preset as it was. PresetError
    // looks at the whole preset; the message may thus name a field that belongs to another dialog.
    TMyHTMLPreset changed = wizard_.FPreset;
    changed.ThumbNailWidth = width_;
    changed.ThumbNailHeight = height_;
    changed.KeepProportions = keepProportions_;
    changed.ThumbNailShadow = shadow_;
    changed.ThumbNailShadowWidth = shadowWidth_;
    const std::string error = PresetError(changed);
    if (!error.empty()) {
        MessageDlg(error, TMsgDlgType::mtError, mbOK, 0);
        return false;
    }
    wizard_.FPreset = changed;
    return true;
}

} // namespace vistrel
