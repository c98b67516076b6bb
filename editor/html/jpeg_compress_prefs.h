#pragma once
// The decisions of the JPEG compression dialog: the slider (the compression level, quality
// = 100 - position), the progressive and automatic-preview boxes, and the preview of a small
// picture before and after compression with by how much its data shrinks. The window only
// shows this state and forwards its events.

#include "platform/graphics/bitmap.h"
#include "platform/graphics/jpeg_image.h"

#include <cstdint>
#include <functional>
#include <string>

namespace vistrel {

class TCanvas;

// Lowers the canvas font from StartSize points until Text fits into Width pixels, but not
// below 1 point; returns the size set.
int32_t FitFontSize(TCanvas& Canvas, const std::string& Text, int32_t Width, int32_t StartSize);

class TJPEGCompressPrefsController {
public:
    // The picture boxes' size.
    static constexpr int32_t ImageWidth = 93;
    static constexpr int32_t ImageHeight = 109;

    // What the form does when it is created: slider 30, boxes unticked, preview panel shown.
    TJPEGCompressPrefsController();
    TJPEGCompressPrefsController(const TJPEGCompressPrefsController&) = delete;
    TJPEGCompressPrefsController& operator=(const TJPEGCompressPrefsController&) = delete;

    // A hue fan around the word "Testbild", drawn into the picture.
    static void DrawTestPicture(TJPEGImage& Picture);

    // Takes the caller's picture (borrowed until FormClose): the "before" picture is made
    // from it and the controls take its setting. A picture that cannot be decoded raises.
    void SetJPEG(TJPEGImage& Picture);
    void SetShowPreview(bool Value);
    // OK copies the chosen setting into the caller's picture; anything else changes nothing.
    void FormClose(bool Ok);

    // Events of the controls. A preview that fails here shows the error box and leaves the
    // "after" picture and the size text empty; nothing escapes into the event loop.
    void TrackBarChange(int32_t Position);
    void ProgressiveCheckClick(bool Checked);
    void PreviewCheckClick(bool Checked);
    void PreviewBtnClick();

    // Computes the preview when it is wanted (shown, asked for or automatic, not while the
    // controls are being filled).
    void UpdatePreview();

    int32_t TrackBarPosition() const { return trackBarPosition_; }
    bool ProgressiveChecked() const { return progressiveChecked_; }
    bool PreviewChecked() const { return previewChecked_; }
    bool PreviewBtnEnabled() const { return !previewChecked_; }
    bool ShowPreview() const { return FShowPreview; }
    const std::string& PercentText() const { return percentText_; }
    const std::string& KBText() const { return kbText_; }
    // The "before" picture (empty until SetJPEG).
    const TBitmap& OrgPicture() const { return orgPicture_; }
    // The "after" picture: the compressed working picture, or null while there is none.
    const TJPEGImage* JPEGPicture() const { return jpegShown_ ? &FWorkJPEG : nullptr; }
    // The working picture: the small picture and the setting being edited.
    TJPEGImage& WorkJPEG() { return FWorkJPEG; }

    // Called after every change of the state, so that the window can show it.
    std::function<void()> OnChanged;

private:
    void Changed();
    void ClearPreview();
    template <class Event> void Guarded(Event&& event);

    TJPEGImage* FSourceJPEG = nullptr;
    TJPEGImage FWorkJPEG;
    bool FShowPreview = false;
    bool FForcePreview = false;
    bool FUpdating = false;
    int32_t trackBarPosition_ = 0;
    bool progressiveChecked_ = false;
    bool previewChecked_ = false;
    std::string percentText_;
    std::string kbText_;
    TBitmap orgPicture_;
    bool jpegShown_ = false;
};

} // namespace vistrel
