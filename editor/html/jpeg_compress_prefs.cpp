/*
 * Holds the state behind a JPEG settings dialog and computes its before and after pictures.
 * SetJPEG shrinks the caller's picture into a small uncompressed copy, the control events change
 * the setting on a working JPEG, and UpdatePreview compresses the copy with it. The caller's
 * picture is touched only by FormClose with OK. Control events run through Guarded, which reports
 * failures in a message box.
 */
#include "editor/html/jpeg_compress_prefs.h"

#include "engine/routines/color_routines.h"
#include "engine/routines/text_routines.h"
#include "platform/exceptions.h"
#include "platform/graphics/canvas.h"
#include "platform/message_service.h"

#include <algorithm>
#include <new>
#include <vector>

namespace vistrel {

namespace {

// The slider shows the compression level; position 100 still compresses at quality 1.
int QualityAt(int32_t position) {
    return std::max(1, 100 - position);
}

} // namespace

int32_t FitFontSize(TCanvas& Canvas, const std::string& Text, int32_t Width, int32_t StartSize) {
    // Goes down one point at a time. A StartSize below 1 counts as 1, and at 1 point the loop ends
    // even if the text is still too wide.
    int32_t size = std::max(StartSize, 1);
    Canvas.Font.SetSize(size);
    while (Canvas.TextWidth(Text) > Width && size > 1) {
        Canvas.Font.SetSize(--size);
    }
    return size;
}

TJPEGCompressPrefsController::TJPEGCompressPrefsController() {
    progressiveChecked_ = false;
    trackBarPosition_ = 30;
    // FShowPreview is still false here, so this sets the quality and the percent text without
    // computing a preview before there is a picture.
    TrackBarChange(30);
    FShowPreview = true;
    FForcePreview = false;
    FUpdating = false;
    PreviewCheckClick(previewChecked_);
}

void TJPEGCompressPrefsController::DrawTestPicture(TJPEGImage& Picture) {
    const int32_t W = ImageWidth;
    const int32_t H = ImageHeight;
    TBitmap bitmap;
    bitmap.SetPixelFormat(pf32bit);
    bitmap.SetSize(W, H);
    TCanvas& canvas = bitmap.Canvas();
    const std::string word = "Testbild";
    canvas.Font.Name = "Arial";
    FitFontSize(canvas, word, W, 40);

    const TPoint centre{W / 2, H / 2};
    // Integer division throughout: for 93 by 109 the border is 404 long, 404 / 6 gives 67 and 360
    // / 67 a hue step of 5. The loop makes 70 triangles, so the hue advances by 350 degrees in
    // all.
    const int32_t hueStep = 360 / ((2 * W + 2 * H) / 6);
    int32_t hue = 90;
    TPoint current{0, 0};
    // Around the border in steps of 6 from (0, 0): right, down, left, up; after the four
    // edges one more step that does not move closes the fan.
    int edge = 0;
    for (bool closing = false; !closing;) {
        const TPoint previous = current;
        switch (edge) {
        case 0:
            current.X += 6;
            // An overshoot is cut to the last pixel and the corner switches the edge: x goes 84,
            // 90, and then 96 becomes 92.
            if (current.X >= W) {
                current.X = W - 1;
                ++edge;
            }
            break;
        case 1:
            current.Y += 6;
            if (current.Y >= H) {
                current.Y = H - 1;
                ++edge;
            }
            break;
        case 2:
            current.X -= 6;
            if (current.X <= 0) {
                current.X = 0;
                ++edge;
            }
            break;
        case 3:
            current.Y -= 6;
            if (current.Y <= 0) {
                current.Y = 0;
                ++edge;
            }
            break;
        default:
            closing = true;
        }
        hue += hueStep;
        const TColor color = HSVToColor(THSVColor{hue, 255, 255});
        canvas.Brush.Color = color;
        canvas.Pen.Color = color;
        const TPoint triangle[] = {current, previous, centre};
        canvas.Polygon(triangle);
    }

    canvas.Brush.Style = bsClear;
    const int32_t cx = W / 2 - canvas.TextWidth(word) / 2;
    const int32_t cy = H / 2 - canvas.TextHeight(word) / 2;
    canvas.Font.Color = clBlack;
    // Black copies one pixel off along each diagonal form an outline for the white word drawn
    // last.
    for (const TPoint offset : {TPoint{-1, 1}, TPoint{-1, -1}, TPoint{1, 1}, TPoint{1, -1}}) {
        canvas.TextOut(cx + offset.X, cy + offset.Y, word);
    }
    canvas.Font.Color = clWhite;
    canvas.TextOut(cx, cy, word);
    Picture.Assign(bitmap);
}

void TJPEGCompressPrefsController::SetJPEG(TJPEGImage& Picture) {
    FSourceJPEG = &Picture;
    FWorkJPEG.Assign(Picture);
    TBitmap before;
    before.SetSize(ImageWidth, ImageHeight);
    before.Canvas().StretchDraw(Rect(0, 0, ImageWidth, ImageHeight), FWorkJPEG);
    orgPicture_ = before;
    FWorkJPEG.Assign(orgPicture_);
    FWorkJPEG.SetCompressionQuality(Picture.CompressionQuality());
    FWorkJPEG.SetProgressiveEncoding(Picture.ProgressiveEncoding());
    ClearPreview();

    // Both controls are set below; the flag holds back their previews, so that the one call at the
    // end works with both settings. Quality 70 puts the slider at 30.
    FUpdating = true;
    trackBarPosition_ = 100 - FWorkJPEG.CompressionQuality();
    TrackBarChange(trackBarPosition_);
    progressiveChecked_ = FWorkJPEG.ProgressiveEncoding();
    ProgressiveCheckClick(progressiveChecked_);
    FUpdating = false;
    UpdatePreview();
}

void TJPEGCompressPrefsController::SetShowPreview(bool Value) {
    if (Value != FShowPreview) {
        // Only reports the change; a preview is computed at the next UpdatePreview that finds it
        // wanted.
        FShowPreview = Value;
        Changed();
    }
}

void TJPEGCompressPrefsController::FormClose(bool Ok) {
    if (Ok && FSourceJPEG != nullptr) {
        FSourceJPEG->SetCompressionQuality(FWorkJPEG.CompressionQuality());
        FSourceJPEG->SetProgressiveEncoding(FWorkJPEG.ProgressiveEncoding());
    }
    // The borrowed picture is let go on Cancel too, so a later call has nothing to write to.
    FSourceJPEG = nullptr;
}

// Qt's event loop carries no exceptions: a failed preview is reported here.
template <class Event> void TJPEGCompressPrefsController::Guarded(Event&& event) {
    // bad_alloc is caught first because it is a std::exception itself and would otherwise show its
    // own text. Changed runs after success and failure alike.
    try {
        event();
    } catch (const std::bad_alloc&) {
        ClearPreview();
        MessageBox(EOutOfMemory().Message, ApplicationTitle(), TMsgDlgType::mtError, mbOK);
    } catch (const std::exception& e) {
        ClearPreview();
        MessageBox(e.what(), ApplicationTitle(), TMsgDlgType::mtError, mbOK);
    }
    Changed();
}

void TJPEGCompressPrefsController::TrackBarChange(int32_t Position) {
    Guarded([&] {
        trackBarPosition_ = std::clamp(Position, 0, 100);
        FWorkJPEG.SetCompressionQuality(QualityAt(trackBarPosition_));
        percentText_ = std::to_string(trackBarPosition_) + "%";
        UpdatePreview();
    });
}

void TJPEGCompressPrefsController::ProgressiveCheckClick(bool Checked) {
    Guarded([&] {
        progressiveChecked_ = Checked;
        FWorkJPEG.SetProgressiveEncoding(Checked);
        UpdatePreview();
    });
}

void TJPEGCompressPrefsController::PreviewCheckClick(bool Checked) {
    Guarded([&] {
        previewChecked_ = Checked;
        if (Checked) {
            FForcePreview = true;
            UpdatePreview();
        }
    });
}

void TJPEGCompressPrefsController::PreviewBtnClick() {
    Guarded([&] {
        FForcePreview = true;
        UpdatePreview();
    });
}

void TJPEGCompressPrefsController::UpdatePreview() {
    // A forced request that is held back here stays pending, as its flag is cleared only below,
    // once a preview really starts.
    if (!FShowPreview || !(FForcePreview || previewChecked_) || FUpdating) {
        return;
    }
    FForcePreview = false;
    ClearPreview();
    const TBitmap bitmap = orgPicture_;
    // Starts from the small bitmap each time, so the losses of earlier previews do not add up.
    FWorkJPEG.Assign(bitmap);
    FWorkJPEG.SetCompressionQuality(QualityAt(trackBarPosition_));
    FWorkJPEG.SetProgressiveEncoding(progressiveChecked_);
    FWorkJPEG.Compress();
    // Dropping the decoded picture makes the "after" box decode the data anew, so the
    // artefacts of the setting show.
    FWorkJPEG.SetSmoothing(!FWorkJPEG.Smoothing());

    std::vector<uint8_t> stream;
    bitmap.SaveToStream(stream);
    // Doubles, so that a JPEG larger than the bitmap gives a negative figure instead of wrapping
    // an unsigned difference. 30000 bytes against 3000 give (30000 - 3000) / 30000 * 100 = 90.
    const double B = static_cast<double>(stream.size());
    stream.clear();
    FWorkJPEG.SaveToStream(stream);
    const double J = static_cast<double>(stream.size());
    kbText_ = GermanDecimal((B - J) / B * 100.0, 2) + " % kleiner";
    // Set last, so a preview that fails on the way shows no picture.
    jpegShown_ = true;
    Changed();
}

void TJPEGCompressPrefsController::ClearPreview() {
    jpegShown_ = false;
    kbText_.clear();
}

void TJPEGCompressPrefsController::Changed() {
    if (OnChanged) {
        OnChanged();
    }
}

} // namespace vistrel
