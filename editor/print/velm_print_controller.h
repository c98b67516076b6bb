#pragma once
// The print window's state and decisions: the four margins and their edits, the fitting
// options, the preview and the print run. The window shows this state and forwards its
// events; every event handler here catches what goes wrong and shows it.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "editor/print/print_geometry.h"
#include "editor/print/printer_tool.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/picture.h"
#include "platform/numbers.h"
#include "platform/printer.h"
#include "platform/timer.h"

namespace vistrel {

class TCanvas;

// The margin edits, in the window's order.
enum TMarginEdit { opLeftEdit, opRightEdit, opTopEdit, opBottomEdit };
constexpr int MarginEditCount = 4;

class TVelmPrintController {
public:
    // What the window does when it is created: margins 2.5 cm, zoom 1, the printer tool
    // (when it cannot be made the error passes to the caller), the first layout. The timer
    // is the preview's (400 ms, off); DecimalSeparator is the user's locale's.
    TVelmPrintController(PrinterService& Printer, PrinterDialogs& Dialogs,
                         std::unique_ptr<TTimer> PreviewTimer, char DecimalSeparator);
    TVelmPrintController(const TVelmPrintController&) = delete;
    TVelmPrintController& operator=(const TVelmPrintController&) = delete;

    // The picture to print; not owned. Nothing means an empty picture.
    void SetPicture(const TPicture* Picture);

    // Hooks of the window.
    std::function<void()> OnChanged;       // the state changed
    std::function<void()> Beep;            // the system beep
    std::function<void()> ProcessMessages; // once per printed page, before it is drawn
    std::function<void()> Close;           // close the window
    std::function<void()> ShowHelp;        // the help file's contents

    // The edit routines. SetEditValue writes the value; with FireChange the edit's change
    // handling follows, as if it had been typed.
    void SetEditValue(TMarginEdit Edit, bool FireChange, Extended Value);
    // The edit's number; nothing when its text is no finite number.
    std::optional<Extended> GetEditValue(TMarginEdit Edit) const;
    // +0.1, and -0.1 but never below 0; a text that is no number stays.
    void IncEditValue(TMarginEdit Edit);
    void DecEditValue(TMarginEdit Edit);

    void UpdateLayout();
    void RenderPreview();
    void UpdatePreview();
    // The question when a margin lies in the unprintable strip; true to keep it.
    bool ConfirmOutsidePrintable();
    // The page: into the preview bitmap's canvas (the whole paper, outline of the printable
    // area) or onto a printer's page (its printable area).
    void DrawPage(TCanvas& Canvas, int32_t Width, int32_t Height);
    void DrawPage(TBandTarget& Target, int32_t Width, int32_t Height);

    // Zoom: 1, +0.2, and -0.2 while above 0.4.
    void cClick();
    void aClick();
    void bClick();

    // Events.
    void EditChange(TMarginEdit Edit, const std::string& Text);
    void SpinUpClick(TMarginEdit Edit);
    void SpinDownClick(TMarginEdit Edit);
    void StretchCheckClick(bool Checked);
    void KeepProportionsCheckClick(bool Checked);
    void CenterCheckClick(bool Checked);
    void SameBordersCheckClick(bool Checked);
    void FormActivate();
    // The preview box's client size changed.
    void FormResize(int32_t ClientWidth, int32_t ClientHeight);
    void PreviewTimerTimer();
    void PrinterSetupBtnClick();
    void PrintOnePageBtnClick();
    // Schließen and Abbrechen.
    void Button1Click();
    void Button3Click();
    // The window may close: not during a print run.
    bool CloseQuery() const { return !printing_; }

    // State for the window.
    const std::string& EditText(TMarginEdit Edit) const { return editTexts_[Edit]; }
    const TPageMargins& Margins() const { return margins_; }
    const TLayoutOptions& Options() const { return options_; }
    bool KeepProportionsEnabled() const { return options_.Stretch; }
    bool SameBordersEnabled() const { return options_.Stretch; }
    bool CenterEnabled() const { return options_.Stretch && options_.KeepProportions; }
    bool BorderEditPanelEnabled() const { return !options_.Stretch; }
    const std::string& PrinterNameText() const { return printerName_; }
    const std::string& PapersizeText() const { return paperSize_; }
    Extended Zoom() const { return zoom_; }
    TBitmap& PreviewBitmap() { return previewBitmap_; }
    // The paint box in the preview's scroll box.
    TRect PaintBoxRect() const { return paintBox_; }
    bool Printing() const { return printing_; }
    const std::string& PageLabelText() const { return pageLabel_; }
    const TPrinterTool& PrinterTool() const { return tool_; }
    TTimer& PreviewTimer() { return *timer_; }

private:
    template <class Body> void Guarded(Body&& body);
    void Changed();
    void Restore(TMarginEdit Edit);
    void SetOption(bool& Option, bool Checked);
    Extended& MarginOf(TMarginEdit Edit);
    void RunPrintJob(int Copies);

    PrinterService& printer_;
    PrinterDialogs& dialogs_;
    std::unique_ptr<TTimer> timer_;
    char separator_;
    TPrinterTool tool_;
    TPicture emptyPicture_;
    const TPicture* picture_ = &emptyPicture_;
    Extended zoom_ = 1.0;
    TPageMargins margins_;
    TLayoutOptions options_;
    std::array<std::string, MarginEditCount> editTexts_;
    std::string printerName_;
    std::string paperSize_;
    TBitmap previewBitmap_;
    int32_t clientWidth_ = 0;
    int32_t clientHeight_ = 0;
    TRect paintBox_;
    bool printing_ = false;
    std::string activateError_; // what the last activation told, while it lasts
    bool previewPending_ = false;
    std::string pageLabel_;
};

} // namespace vistrel
