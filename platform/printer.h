#pragma once
// The printer: the one printer the program prints on (the class library's printer object),
// its page in millimetres and device pixels, and a document of pages that pictures are
// sent to in bands. The program uses the Qt service (platform/qt/qt_printer.h), tests a
// fake.

#include <cstdint>
#include <string>

#include "platform/types.h"

namespace vistrel {

class TBitmap;

// The current page. Paper and strips are millimetres as the page layout states them; the
// printable area is what the device draws on, in its own pixels.
struct TPrinterPage {
    int32_t DpiX = 0;
    int32_t DpiY = 0;
    long double PaperWidth = 0;
    long double PaperHeight = 0;
    // The unprintable strips on the left and at the top; the printable area starts there.
    long double StripLeft = 0;
    long double StripTop = 0;
    int32_t PageWidth = 0;
    int32_t PageHeight = 0;
};

// Where a picture goes row band by row band: a bitmap in the preview, a printer's page.
class TBandTarget {
public:
    virtual ~TBandTarget() = default;
    // The band's pixels 1:1 with their top-left corner at (x, y).
    virtual void DrawBand(int32_t x, int32_t y, const TBitmap& band) = 0;
    // The picture scaled into the rectangle by the plain stretch (nearest pixel).
    virtual void DrawPlain(const TRect& rect, const TBitmap& picture) = 0;
};

class PrinterService {
public:
    virtual ~PrinterService() = default;

    // Whether there is any printer to print on.
    virtual bool HasPrinter() const = 0;
    // The name the user knows the current printer by.
    virtual std::string PrinterName() const = 0;
    virtual TPrinterPage Page() const = 0;

    // A document. The title and the copy count are taken when it begins.
    virtual void SetTitle(const std::string& title) = 0;
    virtual int Copies() const = 0;
    virtual void SetCopies(int copies) = 0;
    // False when the output cannot be made; nothing is open then.
    virtual bool BeginDoc() = 0;
    // The current page, origin at the printable area's corner; valid while a document is open.
    virtual TBandTarget& PageTarget() = 0;
    // False when the next page cannot be started.
    virtual bool NewPage() = 0;
    // False when the document could not be finished.
    virtual bool EndDoc() = 0;
    // Ends an open document without finishing it; what can still be withdrawn is.
    virtual void Abort() = 0;
};

// The printer's own dialogs on the same printer.
class PrinterDialogs {
public:
    virtual ~PrinterDialogs() = default;
    // The page set-up; true when the user confirmed it.
    virtual bool PageSetup(PrinterService& printer) = 0;
    // The print dialog; the number of copies chosen, 0 when it was cancelled.
    virtual int Print(PrinterService& printer) = 0;
};

} // namespace vistrel
