#pragma once
// A printer whose page a test chooses and whose documents it records, a band target that
// records what reaches it, and printer dialogs that answer as told.

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/printer.h"

namespace vistrel::testing {

// Records every band and plain draw; with a canvas the pixels land there too. Fails on the
// band numbered failOnBand (from 1).
class RecordingBandTarget final : public TBandTarget {
public:
    struct Draw {
        bool plain = false;
        TRect rect;
    };

    explicit RecordingBandTarget(TBitmap* page = nullptr) : page_(page) {}

    void DrawBand(int32_t x, int32_t y, const TBitmap& band) override {
        ++bands;
        if (onBand) {
            onBand(bands);
        }
        if (bands == failOnBand) {
            throw std::runtime_error("the band cannot be sent");
        }
        draws.push_back({false, Bounds(x, y, band.Width(), band.Height())});
        bandBits = band.StorageBits();
        if (page_ != nullptr) {
            page_->Canvas().CopyFrom(band, Rect(0, 0, band.Width(), band.Height()), TPoint{x, y});
        }
    }

    void DrawPlain(const TRect& rect, const TBitmap& picture) override {
        draws.push_back({true, rect});
        if (page_ != nullptr) {
            picture.TBitmap::Draw(page_->Canvas(), rect);
        }
    }

    std::vector<Draw> draws;
    int bands = 0;
    int bandBits = 0;
    int failOnBand = 0;
    // Called with the band's number before it is drawn.
    std::function<void(int)> onBand;

private:
    TBitmap* page_;
};

class FakePrinter final : public PrinterService {
public:
    FakePrinter() {
        page.DpiX = page.DpiY = 254; // ten pixels a millimetre
        page.PaperWidth = 210;
        page.PaperHeight = 297;
        page.StripLeft = 4;
        page.StripTop = 4;
        page.PageWidth = 2010;
        page.PageHeight = 2870;
    }

    bool HasPrinter() const override { return hasPrinter; }
    std::string PrinterName() const override { return name; }
    TPrinterPage Page() const override { return page; }

    void SetTitle(const std::string& value) override { title = value; }
    int Copies() const override { return copies; }
    void SetCopies(int value) override { copies = value; }

    bool BeginDoc() override {
        ++begins;
        copiesAtBegin = copies;
        if (beginFails) {
            return false;
        }
        open = true;
        pages.emplace_back();
        return true;
    }
    TBandTarget& PageTarget() override { return target_; }
    bool NewPage() override {
        if (newPageFails) {
            return false;
        }
        pages.emplace_back();
        return true;
    }
    bool EndDoc() override {
        ++ends;
        open = false;
        return true;
    }
    void Abort() override {
        ++aborts;
        open = false;
    }

    TPrinterPage page;
    std::string name = "Testdrucker";
    bool hasPrinter = true;
    bool beginFails = false;
    bool newPageFails = false;
    // Drawing on this page (from 1) fails.
    int failOnPage = 0;
    std::string title;
    int copies = 7;
    int copiesAtBegin = 0;
    int begins = 0;
    int ends = 0;
    int aborts = 0;
    bool open = false;
    // The draws of each page begun.
    std::vector<std::vector<RecordingBandTarget::Draw>> pages;

private:
    class PageRecorder final : public TBandTarget {
    public:
        explicit PageRecorder(FakePrinter& printer) : printer_(printer) {}
        void DrawBand(int32_t x, int32_t y, const TBitmap& band) override {
            Record({false, Bounds(x, y, band.Width(), band.Height())});
        }
        void DrawPlain(const TRect& rect, const TBitmap&) override { Record({true, rect}); }

    private:
        void Record(const RecordingBandTarget::Draw& draw) {
            if (static_cast<int>(printer_.pages.size()) == printer_.failOnPage) {
                throw std::runtime_error("the page cannot be drawn");
            }
            printer_.pages.back().push_back(draw);
        }
        FakePrinter& printer_;
    };

    PageRecorder target_{*this};
};

class FakePrinterDialogs final : public PrinterDialogs {
public:
    bool PageSetup(PrinterService& printer) override {
        ++pageSetups;
        return onPageSetup ? onPageSetup(printer) : false;
    }
    int Print(PrinterService&) override {
        ++printDialogs;
        return copies;
    }

    // The answer of the print dialog: the copies, 0 for cancelled.
    int copies = 1;
    // The page set-up's work and answer; cancelled without one.
    std::function<bool(PrinterService&)> onPageSetup;
    int pageSetups = 0;
    int printDialogs = 0;
};

} // namespace vistrel::testing
