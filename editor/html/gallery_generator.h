#pragma once
// The web gallery of the ticked pictures of the main window's list: an overview page with
// a table of thumbnails and names, one page per picture linked to its neighbours and back
// to the overview, the thumbnails, and the pictures copied or converted to JPEG.

#include <cstdint>
#include <string>
#include <vector>

namespace vistrel {

class GallerySink;
class PictureList;
class TMyHTMLPreset;

struct TGalleryResult {
    // The run went to its end (pictures may have been left out).
    bool Completed = false;
    // Full names; empty when the run wrote none.
    std::string OverviewPage;
    std::string FirstPicturePage;
    // The trimmed main folder the pages lie in.
    std::string MainFolder;
    int32_t Exported = 0;
    // The stored names of the ticked pictures that are not in the gallery.
    std::vector<std::string> LeftOut;

    // The page to show first: the overview, else the first picture page.
    const std::string& FirstPage() const {
        return OverviewPage.empty() ? FirstPicturePage : OverviewPage;
    }
};

// Checks the settings, trims the folder names in Preset (nothing else of it changes),
// creates the folders and writes the gallery. Refused settings, a folder that cannot be
// made and a background picture the user gives up on end it before any page is written,
// with a box and a result that is not completed; pictures left out are listed in one
// warning after the run. Page and picture files that cannot be written raise EInOutError;
// pages are written whole or not at all, so an older overview then stays as it was.
TGalleryResult CreateWebPages(TMyHTMLPreset& Preset, const PictureList& List,
                              const std::string& ShowFileName, GallerySink& Sink);

// FileName while nothing of that name exists; otherwise "_" inserted before the extension
// until no file of that name exists: p1.htm, p1_.htm, ...
std::string MakeUniqueFileName(const std::string& FileName);

// Creates the folder with its missing parents. A folder that is not absolute, or that does
// not exist afterwards, gets an error box and false.
bool CreateTargetDir(const std::string& Folder);

} // namespace vistrel
