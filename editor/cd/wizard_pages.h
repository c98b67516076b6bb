#pragma once
// The wizard's pages and buttons: which page is active, where Next and Back lead with the
// choices made, and which buttons the active page allows. Pages are found by their names.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vistrel {

// The pages in index order.
inline constexpr std::array<std::string_view, 10> CDWizardPageNames = {
    "StartPage",
    "ChooseActionPage",
    "BurnCDChooseDirPage",
    "CopyPicturesChooseDirPage",
    "ConfirmCreateVistrelPage",
    "ConfirmCopyPicturesPage",
    "ConfirmDeletePicturesPage",
    "CreateVistrelWorkingPage",
    "CopyingFilesWorkingPage",
    "DeleteFilesWorkingPage",
};

struct WizardButtons {
    bool Back = false;
    bool Next = false;
    bool Cancel = false;
    friend bool operator==(const WizardButtons&, const WizardButtons&) = default;
};

// The action page's radio buttons.
struct WizardChoices {
    bool CDBurn = true;
    bool CopyPictures = false;
    bool DeletePictures = false;
};

// What the window does on the first showing.
struct WizardActivation {
    bool CDBurnEnabled = false;
    bool CopyPicturesEnabled = false;
    bool DeletePicturesEnabled = false;
    bool NextEnabled = false;
    // The message that the list is empty (help context 411).
    bool ShowEmptyListMessage = false;
};

// What Next asks of the window besides the page it shows.
enum class NextEffect {
    None,
    ShowCDFolder,   // the CD folder into the CD confirm page's label
    ShowCopyFolder, // the copy folder into the copy confirm page's label
    RefuseCDFolder, // the CD folder is refused (the page stays)
};

class CDWizardPages {
public:
    int32_t ActivePageIndex() const { return active_; }
    std::string_view ActivePage() const { return CDWizardPageNames[static_cast<size_t>(active_)]; }

    // Every page of that exact name becomes active in index order, so the last one wins;
    // with none, the active page stays.
    void GotoPage(std::string_view Name);
    // The buttons of the active page: Back except on the start and the working pages, Next
    // except on the confirm and the working pages, Cancel except on the working pages.
    WizardButtons PageControlChange() const;

    // Page 0 active, the choices enabled by the list's counts (all, ticked, crossed).
    WizardActivation FormActivate(int32_t All, int32_t Ticked, int32_t Crossed);
    // CDFolderRefused: the CD folder page's folder may not be used.
    NextEffect NextBtnClick(const WizardChoices& Choices, bool CDFolderRefused);
    void BackBtnClick();

private:
    void Step(int32_t By);

    int32_t active_ = 0;
};

// The choice page's explanation of the CD folder.
std::string CDBurnExplanation();

} // namespace vistrel
