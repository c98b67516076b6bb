#pragma once
// The HTML wizard's state and decisions: its settings object, the pages and inner tabs,
// the states of its boxes, edits and lists, and every click. The window forwards the
// user's events here, each control by its field in the state, and shows the state.
//
// Setting a box or radio button from code acts like the user's click when its state
// changes: its click handling runs. The window forwards user clicks only.

#include "editor/html/compression_word.h"
#include "editor/html/gallery_generator.h"
#include "editor/html/html_assistent_state.h"
#include "editor/html/html_preset.h"
#include "platform/types.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace vistrel {

class GallerySink;
class PictureList;
class TTimer;

// What the controller asks of its window.
class HTMLAssistentView {
public:
    virtual ~HTMLAssistentView() = default;
    // Shows the controller's state in every control.
    virtual void Refresh() = 0;
    virtual void CloseWindow() = 0;
    // The last page's progress display.
    virtual GallerySink& Sink() = 0;
    // The closing question after a successful run: mrYes or mrNo.
    virtual int RunExitDialog(const TGalleryResult& Result) = 0;
    // The small editor over a text; true, with the new text, on OK.
    virtual bool EditText(std::string& Text) = 0;
    // The JPEG compression dialog; true, with the new word, on OK.
    virtual bool EditCompression(TCompressionWord& Compression) = 0;
    // The two sub-dialogs, run modally over this controller.
    virtual void RunThumbNailSizeDlg() = 0;
    virtual void RunNavigationLinksDlg() = 0;
    // The preset file dialogs starting in Folder; empty when cancelled.
    virtual std::string ChoosePresetToLoad(const std::string& Folder) = 0;
    virtual std::string ChoosePresetToSave(const std::string& Folder) = 0;
};

// The page of a page control with the given name (the last one that bears it); raises
// Exception "Tabsheet %s gibt es in %s nicht".
int32_t FindTabSheet(const std::vector<std::string>& Pages, const std::string& Name,
                     const std::string& PageControlName);

class THTMLAssistentController {
public:
    // List and view are borrowed; ShowFileName is the show's own file. The timer drives the
    // example link's colour.
    THTMLAssistentController(HTMLAssistentView& View, const PictureList& List,
                             std::string ShowFileName, std::unique_ptr<TTimer> ExLinkTimer,
                             std::string PresetFolder);
    ~THTMLAssistentController();
    THTMLAssistentController(const THTMLAssistentController&) = delete;
    THTMLAssistentController& operator=(const THTMLAssistentController&) = delete;

    static const std::vector<std::string>& Pages();
    static const std::vector<std::string>& InnerTabs();

    // Once per showing of the window.
    void FormActivate();
    bool FormCloseQuery() const { return !FCreating; }

    void NextBtnClick();
    void BackBtnClick();
    void GotoCreateWebPageBtnClick();
    void CancelBtnClick();
    void BackToPicListBtnClick();
    void GotoPage(const std::string& Name);
    void SetActiveInnerTab(int32_t Index);

    // A user's click on a check box or radio button that now shows Checked.
    void Click(HTMLAssistentField<HTMLBoxState> Box, bool Checked);
    void ConvertLabelClick();
    void TextChanged(HTMLAssistentField<HTMLTextState> Edit, const std::string& Text);
    // A colour edit keeps what is typed until it is left.
    void TextChanged(HTMLAssistentField<HTMLColorState> Edit, const std::string& Text);
    void ValueChanged(HTMLAssistentField<HTMLNumberState> Edit, int32_t Value);

    // Leaving a colour edit, Enter in it, or after the picker.
    void CheckHTMLColorInput(HTMLAssistentField<HTMLColorState> Edit, const std::string& Text);
    // The picker chose a colour for the edit.
    void ColorPicked(HTMLAssistentField<HTMLColorState> Edit, TColor Color);
    // The picker starts with the colour it returned last.
    TColor LastPickedColor() const { return lastPicked_; }
    void ExLinkLabelMouseDown();
    void ExLinkLabelMouseUp();

    // The editor button of a text edit.
    void ComboEditorFor(HTMLAssistentField<HTMLTextState> Edit);
    // The small editor over a text (also for the navigation link dialog's edits).
    bool ComboEditor(std::string& Text);
    // The JPEG compression dialog (also for the thumbnail dialog's compression).
    bool EditCompression(TCompressionWord& Compression) {
        return view_.EditCompression(Compression);
    }

    // The move buttons; Selected are the selected rows of the source list.
    void AddConvertExitClick(const std::set<int32_t>& Selected);
    void AddCopyExtClick(const std::set<int32_t>& Selected);
    void AddAllConvertExtBtnClick();
    void DelAllConvertExtBtnClick();

    void SetupJPEGBtnClick();
    void ThumbNailOptionsBtnClick();
    void NavigationLinkPrefsBtnClick();
    void LoadPresetBtnClick();
    void SavePresetBtnClick();
    void CreateWebPageBtnClick();

    // The controls' states.
    int32_t ActivePage() const { return activePage_; }
    int32_t ActiveInnerTab() const { return activeInnerTab_; }
    const HTMLAssistentState& State() const { return state_; }
    TColor ExLinkColor() const { return exLinkColor_; }
    const std::string& PresetFolder() const { return presetFolder_; }

    TMyHTMLPreset FPreset;
    bool FCreating = false;
    std::string FFirstPicturePage;
    TGalleryResult LastResult;

    // The controls with a help context, by name.
    static int HelpContext(const std::string& Control);

private:
    void PageControlChange();
    // Setting from code: runs the click handling when the state changes.
    void SetChecked(HTMLAssistentField<HTMLBoxState> Box, bool Checked);
    void RunClick(HTMLAssistentField<HTMLBoxState> Box);
    void SetInnerTabVisible(const std::string& Tab, bool Visible);
    void SetSubDirsPanelEnabled(bool Enabled);
    void SetText(HTMLAssistentField<HTMLTextState> Edit, const std::string& Text);
    void SetValue(HTMLAssistentField<HTMLNumberState> Edit, int32_t Value);
    void SetColorEdit(HTMLAssistentField<HTMLColorState> Edit, TColor Color);
    void StoreColorSettings();
    void UpdateColorExample();
    void ShowColorSettings();
    void ShowPageKindSettings();
    void ShowIndexPageSettings();
    void ShowPicturePageSettings();
    void ShowConvertSettings();
    void ShowFileSettings();
    void ShowAllSettings();
    void StoreExts();
    void TabIndexCheckClick();
    void PicturePageCheckClick();
    void ShowThumbNailsCheckClick();
    void ShowPicNamesCheckClick();
    void PicShowBorderCheckClick();
    void CreateNavigationCheckClick();
    void UseSubDirsCheckClick();
    void InternetLocalCheck();
    void ConvertCheckClick();
    void GenerateShadowCheckClick();
    void ExLinkTimerTimer();
    // The status panel shows, and the buttons that would leave or save are off, while the
    // pages are made.
    void SetRunning(bool Running);
    void RunCreation();

    HTMLAssistentView& view_;
    const PictureList& list_;
    std::string showFileName_;
    std::unique_ptr<TTimer> exLinkTimer_;
    std::string presetFolder_;
    int32_t activePage_ = 0;
    int32_t activeInnerTab_ = 0;
    HTMLAssistentState state_;
    TColor exLinkColor_ = clBlack;
    TColor lastPicked_ = clBlack;
};

} // namespace vistrel
