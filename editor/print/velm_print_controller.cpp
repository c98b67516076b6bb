/*
 * Holds the margins, fitting options, zoom and preview of a picture print and runs the print job
 * from them. Margin edits, check boxes and the printer dialog change this state; the layout then
 * recomputes the margins when fitting is on, and the preview is redrawn at once or, after a margin
 * edit, when the timer fires. Changes are announced through OnChanged, on which the window reads
 * the state back. While printing_ is set, edits, options and layouts are held off and a wanted
 * preview is only noted, to be drawn after the run.
 */
#include "editor/print/velm_print_controller.h"

#include <cstdio>
#include <exception>

#include "editor/print/banded_output.h"
#include "editor/print/margin_text.h"
#include "engine/tools/measurement_units.h"
#include "platform/graphics/canvas.h"
#include "platform/message_service.h"

namespace vistrel {

namespace {

// Milliseconds from the last accepted margin to the redrawing, so quick typing costs one preview
// and not one for each key.
constexpr uint32_t kPreviewDelay = 400;
constexpr Extended kMarginStep = 0.1L;
constexpr Extended kZoomStep = 0.2L;
// The smallest zoom; sums of 0.2 are not exact, so "above 0.4" allows for that.
constexpr Extended kSmallestZoom = 0.4L + 1e-9L;
constexpr TColor kPrintableOutline = 0xC0C0C0;

const char* const kOutsidePrintable =
    "Achtung, die eingestellten Seitenränder unterschreiten den bedruckbaren Bereich!\r\r"
    "Klicken Sie auf Abbrechen, um die alten Werte wiederherzustellen oder Ignorieren, um die "
    "neuen Eingaben zu verwenden und evtl. abgeschnittene Kanten in Kauf zu nehmen.";
const char* const kNegativeMargin = "Seitenränder können nicht negativ sein.";
const char* const kNoRoom = "Die Seitenränder lassen keinen Platz für das Bild.";
const char* const kPreviewError = "Fehler bei der Anzeige der Vorschau!";
const char* const kPrintError = "Fehler beim Drucken!";
const char* const kDocumentTitle = "VelmPrint-Dokument";

// The printer failed to begin or to start a page.
struct PrintJobFailed : std::exception {};

// The bottom edge leaves the switch and reaches the last return, so a value comes back on each
// path. EditChange uses the result to add up the two margins of one axis.
TMarginEdit OppositeOf(TMarginEdit edit) {
    switch (edit) {
    case opLeftEdit:
        return opRightEdit;
    case opRightEdit:
        return opLeftEdit;
    case opTopEdit:
        return opBottomEdit;
    case opBottomEdit:
        break;
    }
    return opTopEdit;
}

bool Horizontal(TMarginEdit edit) {
    return edit == opLeftEdit || edit == opRightEdit;
}

} // namespace

// tool_ is built from the printer in the initializer list, and an error there passes to the
// caller. The timer's callback holds this, so the object must stay where it is as long as the
// timer can fire. The closing UpdateLayout stands outside Guarded, so its exception leaves the
// constructor too.
TVelmPrintController::TVelmPrintController(PrinterService& Printer, PrinterDialogs& Dialogs,
                                           std::unique_ptr<TTimer> PreviewTimer,
                                           char DecimalSeparator)
    : printer_(Printer), dialogs_(Dialogs), timer_(std::move(PreviewTimer)),
      separator_(DecimalSeparator), tool_(Printer) {
    timer_->SetEnabled(false);
    timer_->SetInterval(kPreviewDelay);
    timer_->SetOnTimer([this] { PreviewTimerTimer(); });
    // Without FireChange the texts are filled from the margins directly, skipping the checks and
    // the timer restart of EditChange.
    for (int edit = 0; edit < MarginEditCount; ++edit) {
        SetEditValue(static_cast<TMarginEdit>(edit), false,
                     MarginOf(static_cast<TMarginEdit>(edit)));
    }
    StretchCheckClick(options_.Stretch);
    UpdateLayout();
}

// Runs an event's work and turns a std::exception into a message. The work may have stopped
// halfway, so Changed follows to make the window show the state as it now is. Exceptions of other
// types pass through.
template <class Body> void TVelmPrintController::Guarded(Body&& body) {
    try {
        body();
    } catch (const std::exception& e) {
        ShowMessage(e.what());
        Changed();
    }
}

void TVelmPrintController::Changed() {
    if (OnChanged) {
        OnChanged();
    }
}

// picture_ is never null after this, so layout and drawing need no test. Nothing is redrawn here;
// the new picture shows with the next layout or preview.
void TVelmPrintController::SetPicture(const TPicture* Picture) {
    picture_ = Picture != nullptr ? Picture : &emptyPicture_;
}

Extended& TVelmPrintController::MarginOf(TMarginEdit Edit) {
    switch (Edit) {
    case opLeftEdit:
        return margins_.Left;
    case opRightEdit:
        return margins_.Right;
    case opTopEdit:
        return margins_.Top;
    case opBottomEdit:
        break;
    }
    return margins_.Bottom;
}

// With FireChange the value goes through its text: the margin that EditChange stores is the one
// parsed back from that text, after the same checks as typed input.
void TVelmPrintController::SetEditValue(TMarginEdit Edit, bool FireChange, Extended Value) {
    const std::string text = FormatMarginValue(Value, separator_);
    if (FireChange) {
        EditChange(Edit, text);
        return;
    }
    editTexts_[Edit] = text;
    Changed();
}

std::optional<Extended> TVelmPrintController::GetEditValue(TMarginEdit Edit) const {
    return ParseMarginValue(editTexts_[Edit], separator_);
}

void TVelmPrintController::IncEditValue(TMarginEdit Edit) {
    if (const auto value = GetEditValue(Edit)) {
        SetEditValue(Edit, true, *value + kMarginStep);
    }
}

void TVelmPrintController::DecEditValue(TMarginEdit Edit) {
    if (const auto value = GetEditValue(Edit)) {
        // From 0.05 a step would give -0.05, so 0 is written instead and EditChange has no
        // negative margin to complain about.
        SetEditValue(Edit, true, *value - kMarginStep < 0 ? 0 : *value - kMarginStep);
    }
}

void TVelmPrintController::SpinUpClick(TMarginEdit Edit) {
    Guarded([&] { IncEditValue(Edit); });
}

void TVelmPrintController::SpinDownClick(TMarginEdit Edit) {
    Guarded([&] { DecEditValue(Edit); });
}

// Puts the last accepted margin back into the edit's text. It does not announce the change; the
// callers do.
void TVelmPrintController::Restore(TMarginEdit Edit) {
    editTexts_[Edit] = FormatMarginValue(MarginOf(Edit), separator_);
}

void TVelmPrintController::EditChange(TMarginEdit Edit, const std::string& Text) {
    Guarded([&] {
        if (printing_) {
            // The margins of a page being printed stay as they are.
            Restore(Edit);
            Changed();
            return;
        }
        // The text is stored before it is judged because GetEditValue parses the stored one. A
        // refused text is overwritten by Restore further down.
        editTexts_[Edit] = Text;
        const std::optional<Extended> value = GetEditValue(Edit);
        const bool horizontal = Horizontal(Edit);
        // The tool's measures are ten times the centimetres of the edits: an unprintable strip of
        // 4.2 becomes 0.42 here, a paper width of 210 becomes 21.
        const Extended strip = (Edit == opLeftEdit    ? tool_.MinMarginLeft
                                : Edit == opRightEdit ? tool_.MinMarginRight
                                : Edit == opTopEdit   ? tool_.MinMarginTop
                                                      : tool_.MinMarginBottom) /
                               10;
        const Extended paper = (horizontal ? tool_.PaperWidth : tool_.PaperHeight) / 10;
        bool accepted = false;
        if (!value) {
            if (Beep) {
                Beep();
            }
        } else if (*value < 0) {
            ShowMessage(kNegativeMargin);
        } else if (!(*value + MarginOf(OppositeOf(Edit)) < paper)) {
            ShowMessage(kNoRoom);
        } else if (*value >= strip || ConfirmOutsidePrintable()) {
            accepted = true;
        } else if (Beep) {
            Beep();
        }
        if (accepted) {
            MarginOf(Edit) = *value;
            // Off and on again starts the delay anew: margins accepted at 0 and 300 ms lead to one
            // preview at about 700 ms.
            timer_->SetEnabled(false);
            timer_->SetEnabled(true);
        } else {
            Restore(Edit);
        }
        Changed();
    });
}

bool TVelmPrintController::ConfirmOutsidePrintable() {
    // Only Ignore keeps the new margin. With another answer EditChange beeps and restores the old
    // one.
    return MessageBox(kOutsidePrintable, "Bestätigung", TMsgDlgType::mtConfirmation,
                      mbAbort | mbIgnore) == mrIgnore;
}

void TVelmPrintController::UpdateLayout() {
    // The tool is refreshed first because the paper text, the fitted margins and the preview are
    // all worked out from it.
    tool_.Refresh();
    printerName_ = tool_.PrinterName;
    paperSize_ = PaperSizeText(tool_, separator_);
    if (options_.Stretch) {
        // Fitting replaces the margins by computed ones, so the edits' texts must be rewritten to
        // match. Without Stretch the user's margins stay untouched.
        margins_ = LayOutPage(tool_, options_, picture_->Width(), picture_->Height(), margins_);
        for (int edit = 0; edit < MarginEditCount; ++edit) {
            Restore(static_cast<TMarginEdit>(edit));
        }
    }
    UpdatePreview();
    Changed();
}

void TVelmPrintController::UpdatePreview() {
    RenderPreview();
}

void TVelmPrintController::RenderPreview() {
    if (printing_) {
        // PrintOnePageBtnClick looks at this flag after the run and draws the preview then.
        previewPending_ = true;
        return;
    }
    previewPending_ = false;
    try {
        // Zoom enlarges the box the page is fitted into: 250 pixels at zoom 1.2 ask for a page
        // within 300.
        const auto boxWidth = static_cast<int32_t>(Round(clientWidth_ * zoom_));
        const auto boxHeight = static_cast<int32_t>(Round(clientHeight_ * zoom_));
        const std::optional<TPreviewSize> size = PreviewPageSize(tool_, boxWidth, boxHeight);
        if (!size) {
            // Caught at the end of this same function, so a page without a usable size and a
            // failed drawing give the same message.
            throw EInvalidGraphic(kPreviewError);
        }
        TBitmap page;
        page.SetPixelFormat(pf24bit);
        page.SetSize(size->Width, size->Height);
        TCanvas& canvas = page.Canvas();
        canvas.Brush = TBrush{clWhite, bsSolid};
        canvas.FillRect(Rect(0, 0, size->Width, size->Height));
        UseScreenResolution();
        DrawPage(canvas, size->Width, size->Height);
        // The frame is drawn last so that the picture cannot cover it, and with a clear brush so
        // that it leaves the page inside as it is.
        canvas.Pen = TPen{clBlack, 1};
        canvas.Brush.Style = bsClear;
        canvas.Rectangle(0, 0, size->Width, size->Height);
        // Only a finished page replaces the old one; after an error the former bitmap and its
        // paint box are still in place.
        previewBitmap_ = std::move(page);
        // A smaller page is centred: 200 pixels in a box of 250 start at 25. A page as large as
        // the box or larger starts at 0 and is scrolled.
        paintBox_ = Bounds(clientWidth_ > size->Width ? (clientWidth_ - size->Width) / 2 : 0,
                           clientHeight_ > size->Height ? (clientHeight_ - size->Height) / 2 : 0,
                           size->Width, size->Height);
    } catch (const std::exception&) {
        ShowMessage(kPreviewError);
    }
    Changed();
}

void TVelmPrintController::DrawPage(TCanvas& Canvas, int32_t Width, int32_t Height) {
    const TRect printable = PreviewPrintableRect(tool_, Width, Height);
    Canvas.Pen = TPen{kPrintableOutline, 1};
    Canvas.Brush.Style = bsClear;
    Canvas.Rectangle(printable.Left, printable.Top, printable.Right, printable.Bottom);
    const TRect r = PagePictureRect(tool_, margins_, Width, Height, true);
    TCanvasBandTarget target(Canvas);
    PrintPictureBanded(picture_, r.Left, r.Top, r.Width(), r.Height(), target);
}

// Uses the same margins and banded drawing as the preview, so both show one layout. Here Width and
// Height measure the printable area, which is what the false tells PagePictureRect.
void TVelmPrintController::DrawPage(TBandTarget& Target, int32_t Width, int32_t Height) {
    const TRect r = PagePictureRect(tool_, margins_, Width, Height, false);
    PrintPictureBanded(picture_, r.Left, r.Top, r.Width(), r.Height(), Target);
}

void TVelmPrintController::cClick() {
    Guarded([&] {
        zoom_ = 1.0;
        UpdatePreview();
    });
}

void TVelmPrintController::aClick() {
    Guarded([&] {
        zoom_ += kZoomStep;
        UpdatePreview();
    });
}

void TVelmPrintController::bClick() {
    Guarded([&] {
        // From 1 the steps lead to 0.8, 0.6 and 0.4. There the test fails and the zoom stays.
        if (zoom_ > kSmallestZoom) {
            zoom_ -= kZoomStep;
        }
        UpdatePreview();
    });
}

void TVelmPrintController::StretchCheckClick(bool Checked) {
    SetOption(options_.Stretch, Checked);
}

void TVelmPrintController::KeepProportionsCheckClick(bool Checked) {
    SetOption(options_.KeepProportions, Checked);
}

void TVelmPrintController::CenterCheckClick(bool Checked) {
    SetOption(options_.Center, Checked);
}

void TVelmPrintController::SameBordersCheckClick(bool Checked) {
    SetOption(options_.SameBorders, Checked);
}

// Option refers to a field of options_. During a run it keeps its value, and the closing Changed
// sets the clicked check box back to it.
void TVelmPrintController::SetOption(bool& Option, bool Checked) {
    Guarded([&] {
        // The layout of a page being printed stays as it is.
        if (!printing_) {
            Option = Checked;
            UpdateLayout();
        }
        Changed();
    });
}

void TVelmPrintController::FormActivate() {
    // Closing the error box makes the window active again: an error that lasts is told
    // once, else the box would come back for ever.
    try {
        if (!printing_) {
            UpdateLayout();
        }
        // A layout that succeeds forgets the error, so the same one is told again if it returns
        // later.
        activateError_.clear();
    } catch (const std::exception& e) {
        if (activateError_ != e.what()) {
            // Stored before the box opens, since the activation that follows its closing compares
            // against this text.
            activateError_ = e.what();
            ShowMessage(e.what());
        }
        Changed();
    }
}

void TVelmPrintController::FormResize(int32_t ClientWidth, int32_t ClientHeight) {
    Guarded([&] {
        clientWidth_ = ClientWidth;
        clientHeight_ = ClientHeight;
        RenderPreview();
    });
}

void TVelmPrintController::PreviewTimerTimer() {
    Guarded([&] {
        // Switching the timer off makes it fire once per accepted margin instead of every 400 ms.
        timer_->SetEnabled(false);
        UpdatePreview();
    });
}

void TVelmPrintController::PrinterSetupBtnClick() {
    Guarded([&] {
        if (printing_) {
            return;
        }
        tool_.ExecuteDialog(dialogs_);
        UpdateLayout();
    });
}

void TVelmPrintController::Button1Click() {
    if (CloseQuery() && Close) {
        Close();
    }
}

void TVelmPrintController::Button3Click() {
    if (ShowHelp) {
        ShowHelp();
    }
}

void TVelmPrintController::PrintOnePageBtnClick() {
    Guarded([&] {
        if (printing_) {
            return;
        }
        const int copies = dialogs_.Print(printer_);
        if (copies <= 0) {
            return;
        }
        // The dialog may have chosen another printer or paper, so metrics and margins are renewed
        // before the room is tested. Typed margins were checked against the former paper: 12 and 8
        // fit a width of 21 cm but not one of 14.8.
        UpdateLayout();
        if (!MarginsLeaveRoom(tool_, margins_)) {
            ShowMessage(kNoRoom);
            return;
        }
        // Back at the screen's resolution however the run ends.
        const ScreenResolutionGuard screen;
        SetResolution(tool_.DpiX, tool_.DpiY);
        // Set before Changed, so that the window locks its controls and opens the progress window.
        // It also turns away a second run when events are processed between pages.
        printing_ = true;
        pageLabel_.clear();
        Changed();
        try {
            RunPrintJob(copies);
        } catch (...) {
            // Without this reset CloseQuery would go on refusing and the window could not be
            // closed. The exception travels on to Guarded.
            printing_ = false;
            throw;
        }
        printing_ = false;
        pageLabel_.clear();
        Changed();
        if (previewPending_) {
            UpdatePreview();
        }
    });
}

void TVelmPrintController::RunPrintJob(int Copies) {
    printer_.SetTitle(kDocumentTitle);
    // The pages are the copies; a printer that made copies of its own would multiply them.
    printer_.SetCopies(1);
    if (!printer_.BeginDoc()) {
        // No job has begun here, so there is nothing to abort.
        ShowMessage(kPrintError);
        return;
    }
    try {
        const TPrinterPage page = printer_.Page();
        for (int n = 1; n <= Copies; ++n) {
            char label[64];
            std::snprintf(label, sizeof label, "Seite %d von %d", n, Copies);
            pageLabel_ = label;
            Changed();
            if (ProcessMessages) {
                ProcessMessages();
            }
            DrawPage(printer_.PageTarget(), page.PageWidth, page.PageHeight);
            // A new page is asked for only between copies: three copies need two calls. One more
            // after the last would add an empty sheet.
            if (n < Copies && !printer_.NewPage()) {
                throw PrintJobFailed();
            }
        }
    } catch (const std::exception&) {
        // Ended here, once; nothing more is drawn.
        printer_.Abort();
        ShowMessage(kPrintError);
        return;
    }
    // Outside the try block, so a job that was aborted is not ended as well.
    if (!printer_.EndDoc()) {
        ShowMessage(kPrintError);
    }
}

} // namespace vistrel
