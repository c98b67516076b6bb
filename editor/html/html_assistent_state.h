#pragma once
// What the HTML wizard's controls show: one field for each control the wizard sets, named
// as the window's control and grouped by page. The controller writes it, the window maps
// each field to its control once and shows it.

#include "platform/types.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vistrel {

// A control's own enabled state; a control in a panel takes input only while its panel
// does too.
struct HTMLControlState {
    bool Enabled = true;
};

// A check box or radio button.
struct HTMLBoxState : HTMLControlState {
    bool Checked = false;
};

struct HTMLTextState : HTMLControlState {
    std::string Text;
};

// A spin edit's whole-number value.
struct HTMLNumberState : HTMLControlState {
    int32_t Value = 0;
};

// A colour edit: its text as typed, and the colour it stores, shown as its background.
struct HTMLColorState : HTMLControlState {
    std::string Text = "#000000";
    TColor Color = clBlack;
};

struct HTMLAssistentState {
    // The bottom bar.
    HTMLControlState CancelBtn, BackBtn, NextBtn, GotoCreateWebPageBtn;

    // StartPage.
    HTMLControlState LoadPresetBtn;

    // TabSheet1: whether each inner tab shows, by its index in the inner page control.
    std::vector<bool> InnerTabVisible;

    // TabSheet5 "Art der Seite(n)".
    HTMLBoxState TabIndexCheck, PicturePageCheck;

    // ColorTabSheet.
    HTMLColorState BGColorEdit, TextColorEdit, LinkColorEdit, ALinkColorEdit, VLinkColorEdit;
    HTMLTextState BGPicEdit;

    // TabIndexPage.
    HTMLTextState TabHeadLineEdit, TabUserText1Edit, TabUserText2Edit;
    HTMLNumberState TabColsEdit, TabBorderWidthEdit;
    HTMLBoxState ShowThumbNailsCheck;
    HTMLControlState ThumbNailOptionsBtn;
    HTMLBoxState ShowPicNamesCheck, ShowDescriptionCheck, TabDeviderCheck;

    // PicturePage.
    HTMLTextState PicHeadLineEdit, PicUserText1Edit, PicUserText2Edit;
    HTMLBoxState PicShowBorderCheck;
    HTMLNumberState PicBorderWidthEdit;
    HTMLControlState PicBorderWidthLabel;
    HTMLBoxState PicShowDescriptionCheck, PicDeviderCheck, CreateNavigationCheck;
    HTMLControlState NavigationLinkPrefsBtn;

    // ConvertTabSheet: ConvertPanel holds both lists, their labels and the move buttons,
    // ShadowPanel the shadow width with its note.
    HTMLBoxState ConvertCheck;
    HTMLControlState ConvertPanel;
    std::vector<std::string> CopyExtListBox, ConvertExtListBox;
    HTMLBoxState GenerateShadowCheck;
    HTMLControlState ShadowPanel;
    HTMLNumberState ShadowWidthEdit;

    // FilePage: MainFilenamePanel holds the overview's file name, SubDirsPanel both
    // sub-folders.
    HTMLBoxState InternetCheck, LocalCheck;
    HTMLControlState MainFilenamePanel;
    HTMLTextState MainFilenameEdit, MainDirEdit;
    HTMLBoxState UseSubDirsCheck;
    HTMLControlState SubDirsPanel;
    HTMLTextState PicDirEdit, HTMLDirEdit;

    // ReadyTabSheet.
    HTMLControlState SavePresetBtn;
    bool StatusPanelVisible = false;
};

// A control's field in the wizard's state.
template <class Control> using HTMLAssistentField = Control HTMLAssistentState::*;

} // namespace vistrel
