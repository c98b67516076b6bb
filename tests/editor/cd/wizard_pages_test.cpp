/*
 * Checks the wizard's page logic without a window, through CDWizardPages alone. A table gives each
 * page its button states and the targets of Next and Back, and a loop plays every row with four
 * sets of choices. Two smaller tests cover a refused CD folder or unknown page name, and the state
 * computed when the wizard is first shown.
 */
#include "editor/cd/wizard_pages.h"

#include <gtest/gtest.h>

namespace vistrel::testing {
namespace {

// One row of the table. Next has a target for each entry of choices below, in the same order.
struct PageCase {
    std::string_view page;
    WizardButtons buttons;
    // Next with the CD, the copy, the erase and no choice; Back.
    std::string_view next[4];
    // StartPage names itself here, as Back has nowhere to go from it.
    std::string_view back;
};

TEST(CDWizardPages, NextBackAndTheButtonsOfEveryPage) {
    const WizardButtons all{true, true, true};
    // The confirming pages differ from all only in the second flag; the working pages clear all
    // three.
    const WizardButtons confirm{true, false, true};
    const WizardButtons working{false, false, false};
    // The rows must follow the order of CDWizardPageNames, because the loop compares each row's
    // index with ActivePageIndex. Only ChooseActionPage has targets that depend on the choice, and
    // with none it stays where it is. DeleteFilesWorkingPage is the last page and also stays on
    // Next.
    const PageCase cases[] = {
        {"StartPage",
         {false, true, true},
         {"ChooseActionPage", "ChooseActionPage", "ChooseActionPage", "ChooseActionPage"},
         "StartPage"},
        {"ChooseActionPage",
         all,
         {"BurnCDChooseDirPage", "CopyPicturesChooseDirPage", "ConfirmDeletePicturesPage",
          "ChooseActionPage"},
         "StartPage"},
        {"BurnCDChooseDirPage",
         all,
         {"ConfirmCreateVistrelPage", "ConfirmCreateVistrelPage", "ConfirmCreateVistrelPage",
          "ConfirmCreateVistrelPage"},
         "ChooseActionPage"},
        {"CopyPicturesChooseDirPage",
         all,
         {"ConfirmCopyPicturesPage", "ConfirmCopyPicturesPage", "ConfirmCopyPicturesPage",
          "ConfirmCopyPicturesPage"},
         "ChooseActionPage"},
        {"ConfirmCreateVistrelPage",
         confirm,
         {"ConfirmCopyPicturesPage", "ConfirmCopyPicturesPage", "ConfirmCopyPicturesPage",
          "ConfirmCopyPicturesPage"},
         "BurnCDChooseDirPage"},
        {"ConfirmCopyPicturesPage",
         confirm,
         {"ConfirmDeletePicturesPage", "ConfirmDeletePicturesPage", "ConfirmDeletePicturesPage",
          "ConfirmDeletePicturesPage"},
         "CopyPicturesChooseDirPage"},
        {"ConfirmDeletePicturesPage",
         confirm,
         {"CreateVistrelWorkingPage", "CreateVistrelWorkingPage", "CreateVistrelWorkingPage",
          "CreateVistrelWorkingPage"},
         "ChooseActionPage"},
        {"CreateVistrelWorkingPage",
         working,
         {"CopyingFilesWorkingPage", "CopyingFilesWorkingPage", "CopyingFilesWorkingPage",
          "CopyingFilesWorkingPage"},
         "ConfirmDeletePicturesPage"},
        {"CopyingFilesWorkingPage",
         working,
         {"DeleteFilesWorkingPage", "DeleteFilesWorkingPage", "DeleteFilesWorkingPage",
          "DeleteFilesWorkingPage"},
         "CreateVistrelWorkingPage"},
        {"DeleteFilesWorkingPage",
         working,
         {"DeleteFilesWorkingPage", "DeleteFilesWorkingPage", "DeleteFilesWorkingPage",
          "DeleteFilesWorkingPage"},
         "CopyingFilesWorkingPage"},
    };
    // The order matches the columns of next: CD, copy, erase, none.
    const WizardChoices choices[] = {
        {true, false, false}, {false, true, false}, {false, false, true}, {false, false, false}};
    // A page added to the names without a row here stops the test, before the indices are
    // compared.
    ASSERT_EQ(std::size(cases), CDWizardPageNames.size());
    for (size_t index = 0; index < std::size(cases); ++index) {
        const PageCase& c = cases[index];
        SCOPED_TRACE(c.page);
        CDWizardPages pages;
        pages.GotoPage(c.page);
        EXPECT_EQ(pages.ActivePageIndex(), static_cast<int32_t>(index));
        EXPECT_EQ(pages.PageControlChange(), c.buttons);
        for (size_t k = 0; k < std::size(choices); ++k) {
            // The Next click of the round before has moved on, so each choice starts from the
            // row's page again.
            pages.GotoPage(c.page);
            const NextEffect effect = pages.NextBtnClick(choices[k], false);
            EXPECT_EQ(pages.ActivePage(), c.next[k]) << "choice " << k;
            // The effect depends on the page being left and not on the choice; the two folder
            // pages are the only ones with an effect when nothing is refused.
            EXPECT_EQ(effect, c.page == "BurnCDChooseDirPage"         ? NextEffect::ShowCDFolder
                              : c.page == "CopyPicturesChooseDirPage" ? NextEffect::ShowCopyFolder
                                                                      : NextEffect::None);
        }
        pages.GotoPage(c.page);
        pages.BackBtnClick();
        EXPECT_EQ(pages.ActivePage(), c.back);
    }
}

TEST(CDWizardPages, ARefusedCDFolderKeepsItsPageAndAnUnknownNameKeepsThePage) {
    CDWizardPages pages;
    pages.GotoPage("BurnCDChooseDirPage");
    // The second argument refuses the folder, and the page must then not advance to
    // ConfirmCreateVistrelPage.
    EXPECT_EQ(pages.NextBtnClick({}, true), NextEffect::RefuseCDFolder);
    EXPECT_EQ(pages.ActivePage(), "BurnCDChooseDirPage");
    // Page names are case-sensitive, so this one is unknown and changes nothing.
    pages.GotoPage("startpage");
    EXPECT_EQ(pages.ActivePage(), "BurnCDChooseDirPage");
}

TEST(CDWizardPages, TheFirstShowingEnablesTheChoicesByTheCounts) {
    // Ticked and crossed add up to all. Copying needs a ticked picture and erasing a crossed one,
    // while the CD needs only a list that isn't empty: 3, 0, 3 allows the CD and erasing but no
    // copy. With no pictures every choice is off and the message is asked for.
    const struct {
        int32_t all, ticked, crossed;
        WizardActivation activation;
    } cases[] = {
        {0, 0, 0, {false, false, false, false, true}},
        {3, 0, 3, {true, false, true, true, false}},
        {3, 3, 0, {true, true, false, true, false}},
        {3, 1, 2, {true, true, true, true, false}},
    };
    for (const auto& c : cases) {
        CDWizardPages pages;
        // Starts away from StartPage, so that finding it active afterwards proves FormActivate
        // went there.
        pages.GotoPage("ConfirmCopyPicturesPage");
        const WizardActivation a = pages.FormActivate(c.all, c.ticked, c.crossed);
        EXPECT_EQ(pages.ActivePage(), "StartPage");
        EXPECT_EQ(a.CDBurnEnabled, c.activation.CDBurnEnabled) << c.all;
        EXPECT_EQ(a.CopyPicturesEnabled, c.activation.CopyPicturesEnabled) << c.ticked;
        EXPECT_EQ(a.DeletePicturesEnabled, c.activation.DeletePicturesEnabled) << c.crossed;
        EXPECT_EQ(a.NextEnabled, c.activation.NextEnabled);
        EXPECT_EQ(a.ShowEmptyListMessage, c.activation.ShowEmptyListMessage);
    }
}

} // namespace
} // namespace vistrel::testing
