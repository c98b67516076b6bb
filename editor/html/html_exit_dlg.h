#pragma once
// The closing question after a gallery was made: its browser and help buttons.

#include "editor/html/gallery_generator.h"

namespace vistrel {

class THTMLExitController {
public:
    explicit THTMLExitController(TGalleryResult Result) : result_(std::move(Result)) {}

    // Opens the run's first page (the overview, else the first picture page) by its
    // absolute name; the dialog stays open whatever the desktop answers.
    void StartBrowserBtnClick() const;
    void HelpBtnClick() const;

    static constexpr int HelpContext = 1000;

private:
    TGalleryResult result_;
};

} // namespace vistrel
