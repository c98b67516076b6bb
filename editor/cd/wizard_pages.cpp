/*
 * Holds the wizard's place as an index into CDWizardPageNames and works out where Next and Back
 * lead. The action page splits into three branches that do not follow index order, so most moves
 * go by name and Step serves the rest. The class touches no window: the caller shows the active
 * page, applies the returned button states and carries out the returned effect.
 */
#include "editor/cd/wizard_pages.h"

namespace vistrel {

namespace {

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

} // namespace

void CDWizardPages::GotoPage(std::string_view Name) {
    for (size_t i = 0; i < CDWizardPageNames.size(); ++i) {
        if (CDWizardPageNames[i] == Name) {
            active_ = static_cast<int32_t>(i);
        }
    }
}

WizardButtons CDWizardPages::PageControlChange() const {
    // The page names carry the rule: "CreateVistrelWorkingPage" turns all three buttons off,
    // "ConfirmCopyPicturesPage" only Next. A renamed page must keep "Confirm" or "Working" in its
    // name.
    const std::string_view name = ActivePage();
    const bool working = Contains(name, "Working");
    return {name != "StartPage" && !working, !Contains(name, "Confirm") && !working, !working};
}

WizardActivation CDWizardPages::FormActivate(int32_t All, int32_t Ticked, int32_t Crossed) {
    active_ = 0;
    // With All 5, Ticked 2 and Crossed 0, burning, copying and Next are enabled and deleting is
    // not.
    return {All >= 1, Ticked >= 1, Crossed >= 1, All >= 1, All < 1};
}

NextEffect CDWizardPages::NextBtnClick(const WizardChoices& Choices, bool CDFolderRefused) {
    const std::string_view name = ActivePage();
    if (name == "ChooseActionPage") {
        // The first choice that is set wins, and with none set the page stays.
        if (Choices.CDBurn) {
            GotoPage("BurnCDChooseDirPage");
        } else if (Choices.CopyPictures) {
            GotoPage("CopyPicturesChooseDirPage");
        } else if (Choices.DeletePictures) {
            GotoPage("ConfirmDeletePicturesPage");
        }
        return NextEffect::None;
    }
    if (name == "BurnCDChooseDirPage") {
        if (CDFolderRefused) {
            return NextEffect::RefuseCDFolder;
        }
        GotoPage("ConfirmCreateVistrelPage");
        return NextEffect::ShowCDFolder;
    }
    if (name == "CopyPicturesChooseDirPage") {
        GotoPage("ConfirmCopyPicturesPage");
        return NextEffect::ShowCopyFolder;
    }
    // Of the pages that get here, only the start page has Next enabled; it goes from index 0 to 1.
    Step(+1);
    return NextEffect::None;
}

void CDWizardPages::BackBtnClick() {
    const std::string_view name = ActivePage();
    // Index order would lead from the copy folder page (3) to the CD folder page (2), which
    // belongs to another branch, so the branches lead back by name.
    if (name == "BurnCDChooseDirPage" || name == "CopyPicturesChooseDirPage" ||
        name == "ConfirmDeletePicturesPage") {
        GotoPage("ChooseActionPage");
    } else if (name == "ChooseActionPage") {
        GotoPage("StartPage");
    } else if (name == "ConfirmCreateVistrelPage") {
        GotoPage("BurnCDChooseDirPage");
    } else if (name == "ConfirmCopyPicturesPage") {
        GotoPage("CopyPicturesChooseDirPage");
    } else {
        Step(-1);
    }
}

void CDWizardPages::Step(int32_t By) {
    const int32_t page = active_ + By;
    // A step past either end is dropped, which keeps active_ a valid index for ActivePage.
    if (page >= 0 && page < static_cast<int32_t>(CDWizardPageNames.size())) {
        active_ = page;
    }
}

std::string CDBurnExplanation() {
    return "Hierbei kopiert der Assistent alle benötigten Dateien, die Bilder und den "
           "Vistrel-Player, in ein Verzeichnis und schreibt die Dateien Autorun.inf und "
           "autorun.sh dazu. Unter GNOME (und unter XFCE, wenn dort das automatische Starten "
           "eingeschaltet ist) startet die fertige CD nach einer Rückfrage von selbst, sonst "
           "starten Sie die Datei autorun.sh auf der CD. Sie müssen den Inhalt dieses "
           "Verzeichnisses dann nur noch mit Ihrem CD-Brennprogramm (z. B. Brasero oder K3b) "
           "auf CD brennen.";
}

} // namespace vistrel
