#include "editor/html/html_assistent.h"

#include "editor/html/gallery_progress.h"
#include "editor/html/html_colors.h"
#include "editor/main_window/picture_list.h"
#include "engine/routines/color_routines.h"
#include "platform/exceptions.h"
#include "platform/message_service.h"
#include "platform/shell_open.h"
#include "platform/timer.h"

#include <algorithm>
#include <exception>
#include <strings.h>

namespace vistrel {

namespace {

// A control and the settings field it holds.
template <class T, class Preset = TMyHTMLPreset> struct ControlField {
    const char* Control;
    T Preset::*Field;
};

// The boxes that only hold a field.
constexpr ControlField<bool> kPlainBoxes[] = {
    {"ShowDescriptionCheck", &TMyHTMLPreset::ShowDescription},
    {"TabDeviderCheck", &TMyHTMLPreset::TabDevider},
    {"PicShowDescriptionCheck", &TMyHTMLPreset::PicShowDescription},
    {"PicDeviderCheck", &TMyHTMLPreset::PicDevider},
};

constexpr ControlField<std::string> kTextEdits[] = {
    {"TabHeadLineEdit", &TMyHTMLPreset::TabHeadLine},
    {"TabUserText1Edit", &TMyHTMLPreset::TabUserText1},
    {"TabUserText2Edit", &TMyHTMLPreset::TabUserText2},
    {"PicHeadLineEdit", &TMyHTMLPreset::PicHeadLine},
    {"PicUserText1Edit", &TMyHTMLPreset::PicUserText1},
    {"PicUserText2Edit", &TMyHTMLPreset::PicUserText2},
    {"MainFilenameEdit", &TMyHTMLPreset::MainFilename},
    {"MainDirEdit", &TMyHTMLPreset::MainDir},
    {"PicDirEdit", &TMyHTMLPreset::PicDir},
    {"HTMLDirEdit", &TMyHTMLPreset::HTMLDir},
};

constexpr ControlField<int32_t> kValueEdits[] = {
    {"TabColsEdit", &TMyHTMLPreset::TabCols},
    {"TabBorderWidthEdit", &TMyHTMLPreset::TabBorderWidth},
    {"PicBorderWidthEdit", &TMyHTMLPreset::PicBorderWidth},
    {"ShadowWidthEdit", &TMyHTMLPreset::ShadowWidth},
};

constexpr ControlField<TColor, THTMLPreset> kColorEdits[] = {
    {"BGColorEdit", &THTMLPreset::BGColor},       {"TextColorEdit", &THTMLPreset::TextColor},
    {"LinkColorEdit", &THTMLPreset::LinkColor},   {"ALinkColorEdit", &THTMLPreset::ALinkColor},
    {"VLinkColorEdit", &THTMLPreset::VLinkColor},
};

// Panels and what lies in them.
const std::map<std::string, std::vector<std::string>>& Panels() {
    static const std::map<std::string, std::vector<std::string>> panels = {
        {"ConvertPanel",
         {"CopyExtLabel", "CopyExtListBox", "ConvertExtLabel", "ConvertExtListBox",
          "AddConvertExtBtn", "AddCopyExtBtn", "AddAllConvertExtBtn", "DelAllConvertExtBtn"}},
        {"ShadowPanel", {"ShadowWidthLabel", "ShadowWidthEdit", "ShadowNoteLabel"}},
        {"SubDirsPanel", {"PicDirLabel", "PicDirEdit", "HTMLDirLabel", "HTMLDirEdit"}},
        {"MainFilenamePanel", {"MainFilenameLabel", "MainFilenameEdit"}},
    };
    return panels;
}

// The partner of a radio button, or "".
std::string RadioPartner(const std::string& box) {
    if (box == "ConvertCheck") {
        return "GenerateShadowCheck";
    }
    if (box == "GenerateShadowCheck") {
        return "ConvertCheck";
    }
    if (box == "InternetCheck") {
        return "LocalCheck";
    }
    if (box == "LocalCheck") {
        return "InternetCheck";
    }
    return {};
}

bool NoCaseLess(const std::string& a, const std::string& b) {
    return strcasecmp(a.c_str(), b.c_str()) < 0;
}

void InsertSorted(std::vector<std::string>& list, const std::string& item) {
    list.insert(std::upper_bound(list.begin(), list.end(), item, NoCaseLess), item);
}

// Moves the selected rows (all when Selected is null), last first, into the other list.
void MoveEntries(std::vector<std::string>& from, std::vector<std::string>& to,
                 const std::set<int32_t>* selected) {
    for (int32_t i = static_cast<int32_t>(from.size()) - 1; i >= 0; --i) {
        if (selected == nullptr || selected->count(i) != 0) {
            InsertSorted(to, from[static_cast<size_t>(i)]);
            from.erase(from.begin() + i);
        }
    }
}

std::string FolderOf(const std::string& fileName) {
    const size_t slash = fileName.rfind('/');
    return slash == std::string::npos ? std::string() : fileName.substr(0, slash + 1);
}

const std::map<std::string, int>& HelpContexts() {
    static const std::map<std::string, int> contexts = {
        {"LoadPresetBtn", 1001},       {"SavePresetBtn", 1001},
        {"TabIndexCheck", 703},        {"PicturePageCheck", 704},
        {"BGColorEdit", 705},          {"TextColorEdit", 706},
        {"LinkColorEdit", 707},        {"ALinkColorEdit", 708},
        {"VLinkColorEdit", 709},       {"BGPicEdit", 710},
        {"TabHeadLineEdit", 711},      {"TabUserText1Edit", 712},
        {"TabUserText2Edit", 715},     {"TabColsEdit", 713},
        {"TabBorderWidthEdit", 714},   {"ShowThumbNailsCheck", 716},
        {"ThumbNailOptionsBtn", 717},  {"ShowPicNamesCheck", 718},
        {"ShowDescriptionCheck", 719}, {"TabDeviderCheck", 720},
        {"PicHeadLineEdit", 721},      {"PicUserText1Edit", 722},
        {"PicUserText2Edit", 726},     {"PicShowBorderCheck", 723},
        {"PicBorderWidthEdit", 724},   {"PicShowDescriptionCheck", 725},
        {"PicDeviderCheck", 720},      {"CreateNavigationCheck", 737},
        {"ConvertCheck", 727},         {"CopyExtListBox", 735},
        {"ConvertExtListBox", 736},    {"GenerateShadowCheck", 728},
        {"ShadowWidthEdit", 728},      {"SetupJPEGBtn", 729},
        {"InternetCheck", 701},        {"LocalCheck", 702},
        {"MainFilenameEdit", 730},     {"MainDirEdit", 731},
        {"UseSubDirsCheck", 732},      {"PicDirEdit", 733},
        {"HTMLDirEdit", 734},
    };
    return contexts;
}

} // namespace

int32_t FindTabSheet(const std::vector<std::string>& Pages, const std::string& Name,
                     const std::string& PageControlName) {
    int32_t found = -1;
    for (size_t i = 0; i < Pages.size(); ++i) {
        if (Pages[i] == Name) {
            found = static_cast<int32_t>(i);
        }
    }
    if (found < 0) {
        throw Exception("Tabsheet " + Name + " gibt es in " + PageControlName + " nicht");
    }
    return found;
}

THTMLAssistentController::THTMLAssistentController(HTMLAssistentView& View, const PictureList& List,
                                                   std::string ShowFileName,
                                                   std::unique_ptr<TTimer> ExLinkTimer,
                                                   std::string PresetFolder)
    : view_(View), list_(List), showFileName_(std::move(ShowFileName)),
      exLinkTimer_(std::move(ExLinkTimer)), presetFolder_(std::move(PresetFolder)) {
    exLinkTimer_->SetEnabled(false);
    exLinkTimer_->SetInterval(5000);
    exLinkTimer_->SetOnTimer([this] { ExLinkTimerTimer(); });
    visible_["StatusPanel"] = false;
    for (const char* tab : {"TabSheet5", "ColorTabSheet", "TabIndexPage", "PicturePage"}) {
        visible_[tab] = true;
    }
    for (const auto& edit : kColorEdits) {
        colors_[edit.Control] = clBlack;
        texts_[edit.Control] = "#000000";
    }
}

THTMLAssistentController::~THTMLAssistentController() = default;

const std::vector<std::string>& THTMLAssistentController::Pages() {
    static const std::vector<std::string> pages = {"StartPage", "TabSheet1", "ConvertTabSheet",
                                                   "FilePage", "ReadyTabSheet"};
    return pages;
}

const std::vector<std::string>& THTMLAssistentController::InnerTabs() {
    static const std::vector<std::string> tabs = {"TabSheet5", "ColorTabSheet", "TabIndexPage",
                                                  "PicturePage"};
    return tabs;
}

int THTMLAssistentController::HelpContext(const std::string& Control) {
    const auto it = HelpContexts().find(Control);
    return it == HelpContexts().end() ? 0 : it->second;
}

bool THTMLAssistentController::Checked(const std::string& Box) const {
    const auto it = checked_.find(Box);
    return it != checked_.end() && it->second;
}

bool THTMLAssistentController::Enabled(const std::string& Control) const {
    const auto it = enabled_.find(Control);
    return it == enabled_.end() || it->second;
}

bool THTMLAssistentController::Visible(const std::string& Control) const {
    const auto it = visible_.find(Control);
    return it == visible_.end() || it->second;
}

bool THTMLAssistentController::TabVisible(const std::string& Tab) const {
    return Visible(Tab);
}

std::string THTMLAssistentController::Text(const std::string& Edit) const {
    const auto it = texts_.find(Edit);
    return it == texts_.end() ? std::string() : it->second;
}

int32_t THTMLAssistentController::Value(const std::string& Edit) const {
    const auto it = values_.find(Edit);
    return it == values_.end() ? 0 : it->second;
}

TColor THTMLAssistentController::EditColor(const std::string& Edit) const {
    const auto it = colors_.find(Edit);
    return it == colors_.end() ? clBlack : it->second;
}

void THTMLAssistentController::SetEnabled(const std::string& Control, bool Value) {
    enabled_[Control] = Value;
}

void THTMLAssistentController::SetPanelEnabled(const std::string& Panel, bool Value) {
    for (const std::string& inner : Panels().at(Panel)) {
        enabled_[inner] = Value;
    }
    enabled_[Panel] = Value;
}

// --- pages ---

void THTMLAssistentController::PageControlChange() {
    const auto last = static_cast<int32_t>(Pages().size()) - 1;
    SetEnabled("BackBtn", activePage_ >= 1);
    SetEnabled("NextBtn", activePage_ < last);
    SetEnabled("GotoCreateWebPageBtn", Enabled("NextBtn"));
    SetEnabled("CancelBtn", true);
    const std::string& page = Pages()[static_cast<size_t>(activePage_)];
    if (page == "ConvertTabSheet") {
        ShowConvertSettings();
    } else if (page == "FilePage") {
        ShowFileSettings();
    }
}

void THTMLAssistentController::GotoPage(const std::string& Name) {
    activePage_ = FindTabSheet(Pages(), Name, "PageControl");
    PageControlChange();
    view_.Refresh();
}

void THTMLAssistentController::NextBtnClick() {
    if (activePage_ + 1 < static_cast<int32_t>(Pages().size())) {
        ++activePage_;
    }
    PageControlChange();
    view_.Refresh();
}

void THTMLAssistentController::BackBtnClick() {
    if (activePage_ > 0) {
        --activePage_;
    }
    PageControlChange();
    view_.Refresh();
}

void THTMLAssistentController::GotoCreateWebPageBtnClick() {
    GotoPage("ReadyTabSheet");
}

void THTMLAssistentController::CancelBtnClick() {
    if (!FCreating) {
        view_.CloseWindow();
    }
}

void THTMLAssistentController::BackToPicListBtnClick() {
    CancelBtnClick();
}

void THTMLAssistentController::SetActiveInnerTab(int32_t Index) {
    activeInnerTab_ = Index;
}

void THTMLAssistentController::FormActivate() {
    SetEnabled("NextBtn", true);
    activePage_ = 0;
    PageControlChange();
    activeInnerTab_ = 0;
    ShowAllSettings();
    if (list_.Count() == 0) {
        SetEnabled("NextBtn", false);
        SetEnabled("LoadPresetBtn", false);
        SetEnabled("GotoCreateWebPageBtn", false);
        view_.Refresh();
        MessageDlg("Sie können den Assistenten erst benutzen, wenn Sie mindestens ein Bild in der "
                   "Liste haben.",
                   TMsgDlgType::mtInformation, mbOK | mbHelp, 411);
        return;
    }
    view_.Refresh();
}

void THTMLAssistentController::ShowAllSettings() {
    ShowColorSettings();
    UpdateColorExample();
    ShowPageKindSettings();
    ShowIndexPageSettings();
    ShowPicturePageSettings();
    ShowConvertSettings();
    ShowFileSettings();
}

// --- boxes ---

void THTMLAssistentController::SetChecked(const std::string& Box, bool Value) {
    if (Checked(Box) == Value) {
        return;
    }
    checked_[Box] = Value;
    const std::string partner = RadioPartner(Box);
    if (!partner.empty() && Value) {
        checked_[partner] = false;
    }
    // Unticking a radio button from code runs nothing: only ticking is a click.
    if (partner.empty() || Value) {
        RunClick(Box);
    }
}

void THTMLAssistentController::Click(const std::string& Box, bool Value) {
    checked_[Box] = Value;
    const std::string partner = RadioPartner(Box);
    if (!partner.empty() && Value) {
        checked_[partner] = false;
    }
    RunClick(Box);
    view_.Refresh();
}

void THTMLAssistentController::RunClick(const std::string& Box) {
    for (const auto& plain : kPlainBoxes) {
        if (Box == plain.Control) {
            FPreset.*plain.Field = Checked(Box);
            return;
        }
    }
    using Handler = void (THTMLAssistentController::*)();
    static const std::map<std::string, Handler> handlers = {
        {"TabIndexCheck", &THTMLAssistentController::TabIndexCheckClick},
        {"PicturePageCheck", &THTMLAssistentController::PicturePageCheckClick},
        {"ShowThumbNailsCheck", &THTMLAssistentController::ShowThumbNailsCheckClick},
        {"ShowPicNamesCheck", &THTMLAssistentController::ShowPicNamesCheckClick},
        {"PicShowBorderCheck", &THTMLAssistentController::PicShowBorderCheckClick},
        {"CreateNavigationCheck", &THTMLAssistentController::CreateNavigationCheckClick},
        {"UseSubDirsCheck", &THTMLAssistentController::UseSubDirsCheckClick},
        {"InternetCheck", &THTMLAssistentController::InternetLocalCheck},
        {"LocalCheck", &THTMLAssistentController::InternetLocalCheck},
        {"ConvertCheck", &THTMLAssistentController::ConvertCheckClick},
        {"GenerateShadowCheck", &THTMLAssistentController::GenerateShadowCheckClick},
    };
    if (const auto it = handlers.find(Box); it != handlers.end()) {
        (this->*(it->second))();
    }
}

void THTMLAssistentController::TabIndexCheckClick() {
    FPreset.TabIndex = Checked("TabIndexCheck");
    visible_[InnerTabs()[static_cast<size_t>(
        FindTabSheet(InnerTabs(), "TabIndexPage", "HTMLPageControl"))]] = Checked("TabIndexCheck");
    if (!Checked("TabIndexCheck") && !Checked("PicturePageCheck")) {
        SetChecked("PicturePageCheck", true);
    }
}

void THTMLAssistentController::PicturePageCheckClick() {
    FPreset.PicturePage = Checked("PicturePageCheck");
    visible_[InnerTabs()[static_cast<size_t>(FindTabSheet(
        InnerTabs(), "PicturePage", "HTMLPageControl"))]] = Checked("PicturePageCheck");
    if (!Checked("TabIndexCheck") && !Checked("PicturePageCheck")) {
        SetChecked("TabIndexCheck", true);
    }
    ShowConvertSettings();
}

void THTMLAssistentController::ShowThumbNailsCheckClick() {
    SetEnabled("ThumbNailOptionsBtn", Checked("ShowThumbNailsCheck"));
    FPreset.ShowThumbNails = Checked("ShowThumbNailsCheck");
    if (!Checked("ShowThumbNailsCheck") && !Checked("ShowPicNamesCheck")) {
        SetChecked("ShowPicNamesCheck", true);
    }
}

void THTMLAssistentController::ShowPicNamesCheckClick() {
    FPreset.ShowPicNames = Checked("ShowPicNamesCheck");
    if (!Checked("ShowPicNamesCheck") && !Checked("ShowThumbNailsCheck")) {
        SetChecked("ShowThumbNailsCheck", true);
    }
}

void THTMLAssistentController::PicShowBorderCheckClick() {
    FPreset.PicShowBorder = Checked("PicShowBorderCheck");
    SetEnabled("PicBorderWidthEdit", Checked("PicShowBorderCheck"));
    SetEnabled("PicBorderWidthLabel", Checked("PicShowBorderCheck"));
}

void THTMLAssistentController::CreateNavigationCheckClick() {
    FPreset.CreateNavigation = Checked("CreateNavigationCheck");
    SetEnabled("NavigationLinkPrefsBtn", Checked("CreateNavigationCheck"));
}

void THTMLAssistentController::UseSubDirsCheckClick() {
    SetPanelEnabled("SubDirsPanel", Checked("UseSubDirsCheck"));
    FPreset.UseSubDirs = Checked("UseSubDirsCheck");
}

void THTMLAssistentController::InternetLocalCheck() {
    FPreset.Internet = Checked("InternetCheck");
}

void THTMLAssistentController::ConvertCheckClick() {
    SetPanelEnabled("ConvertPanel", Checked("ConvertCheck"));
    SetPanelEnabled("ShadowPanel", Checked("GenerateShadowCheck"));
    FPreset.GenerateShadow = Checked("GenerateShadowCheck");
}

void THTMLAssistentController::GenerateShadowCheckClick() {
    SetPanelEnabled("ShadowPanel", Checked("GenerateShadowCheck"));
    SetPanelEnabled("ConvertPanel", Checked("ConvertCheck"));
    FPreset.GenerateShadow = Checked("GenerateShadowCheck");
    if (!FPreset.PicturePage) {
        // Shadows only with picture pages.
        SetChecked("ConvertCheck", true);
        ConvertCheckClick();
    }
}

void THTMLAssistentController::ConvertLabelClick() {
    SetChecked("ConvertCheck", true);
    ConvertCheckClick();
    view_.Refresh();
}

// --- edits ---

void THTMLAssistentController::SetText(const std::string& Edit, const std::string& Text) {
    texts_[Edit] = Text;
    for (const auto& edit : kTextEdits) {
        if (Edit == edit.Control) {
            FPreset.*edit.Field = Text;
        }
    }
    if (Edit == "BGPicEdit") {
        FPreset.BGPicture = Text;
    }
}

void THTMLAssistentController::TextChanged(const std::string& Edit, const std::string& Text) {
    if (colors_.count(Edit) != 0) {
        texts_[Edit] = Text; // tested when the edit is left
        return;
    }
    SetText(Edit, Text);
}

void THTMLAssistentController::SetValue(const std::string& Edit, int32_t Value) {
    values_[Edit] = Value;
    for (const auto& edit : kValueEdits) {
        if (Edit == edit.Control) {
            FPreset.*edit.Field = Value;
        }
    }
}

void THTMLAssistentController::ValueChanged(const std::string& Edit, int32_t Value) {
    SetValue(Edit, Value);
}

// --- colours ---

void THTMLAssistentController::SetColorEdit(const std::string& Edit, TColor Color) {
    colors_[Edit] = Color;
    texts_[Edit] = ColorToHTML(Color);
}

void THTMLAssistentController::CheckHTMLColorInput(const std::string& Edit,
                                                   const std::string& Text) {
    if (colors_.count(Edit) != 0) {
        TColor color = colors_[Edit];
        try {
            color = HTMLToColor(Text);
        } catch (const std::exception&) {
            ShowMessage("Ungültige Eingabe!!! Eine Farbe muss folgendes Format haben: #RRGGBB, "
                        "wobei für RR (Rot), GG (Grün), BB (Blau) Rot-Grün-Blau-Werte in "
                        "Hexadezimaldarstellung steht. z.B. #FF00FF (Magenta)");
        }
        SetColorEdit(Edit, color);
    }
    StoreColorSettings();
    UpdateColorExample();
    view_.Refresh();
}

void THTMLAssistentController::ColorPicked(const std::string& Edit, TColor Color) {
    lastPicked_ = Color;
    CheckHTMLColorInput(Edit, ColorToHTML(Color));
}

void THTMLAssistentController::StoreColorSettings() {
    for (const auto& edit : kColorEdits) {
        FPreset.*edit.Field = colors_[edit.Control];
    }
    FPreset.BGPicture = Text("BGPicEdit");
}

void THTMLAssistentController::UpdateColorExample() {
    exLinkTimer_->SetEnabled(false);
    exLinkColor_ = FPreset.LinkColor;
}

void THTMLAssistentController::ShowColorSettings() {
    for (const auto& edit : kColorEdits) {
        SetColorEdit(edit.Control, FPreset.*edit.Field);
    }
    SetText("BGPicEdit", FPreset.BGPicture);
}

void THTMLAssistentController::ExLinkLabelMouseDown() {
    exLinkColor_ = FPreset.ALinkColor;
    view_.Refresh();
}

void THTMLAssistentController::ExLinkLabelMouseUp() {
    exLinkColor_ = FPreset.VLinkColor;
    exLinkTimer_->SetEnabled(true);
    view_.Refresh();
}

void THTMLAssistentController::ExLinkTimerTimer() {
    exLinkTimer_->SetEnabled(false);
    exLinkColor_ = FPreset.LinkColor;
    view_.Refresh();
}

// --- filling ---

void THTMLAssistentController::ShowPageKindSettings() {
    SetChecked("TabIndexCheck", FPreset.TabIndex);
    SetChecked("PicturePageCheck", FPreset.PicturePage);
    TabIndexCheckClick();
    PicturePageCheckClick();
}

void THTMLAssistentController::ShowIndexPageSettings() {
    SetText("TabHeadLineEdit", FPreset.TabHeadLine);
    SetText("TabUserText1Edit", FPreset.TabUserText1);
    SetText("TabUserText2Edit", FPreset.TabUserText2);
    SetValue("TabColsEdit", FPreset.TabCols);
    SetValue("TabBorderWidthEdit", FPreset.TabBorderWidth);
    SetChecked("ShowThumbNailsCheck", FPreset.ShowThumbNails);
    SetChecked("ShowPicNamesCheck", FPreset.ShowPicNames);
    SetChecked("ShowDescriptionCheck", FPreset.ShowDescription);
    SetChecked("TabDeviderCheck", FPreset.TabDevider);
    // The button follows its box also when the box did not change.
    SetEnabled("ThumbNailOptionsBtn", Checked("ShowThumbNailsCheck"));
}

void THTMLAssistentController::ShowPicturePageSettings() {
    SetText("PicHeadLineEdit", FPreset.PicHeadLine);
    SetText("PicUserText1Edit", FPreset.PicUserText1);
    SetText("PicUserText2Edit", FPreset.PicUserText2);
    SetChecked("PicShowBorderCheck", FPreset.PicShowBorder);
    PicShowBorderCheckClick();
    SetValue("PicBorderWidthEdit", FPreset.PicBorderWidth);
    SetChecked("PicShowDescriptionCheck", FPreset.PicShowDescription);
    SetChecked("CreateNavigationCheck", FPreset.CreateNavigation);
    CreateNavigationCheckClick();
    SetChecked("PicDeviderCheck", FPreset.PicDevider);
}

void THTMLAssistentController::ShowConvertSettings() {
    TMyHTMLPreset::ExtsToListBox(FPreset.ConvertExts, convertExts_);
    TMyHTMLPreset::ExtsToListBox(FPreset.CopyExts, copyExts_);
    std::stable_sort(convertExts_.begin(), convertExts_.end(), NoCaseLess);
    std::stable_sort(copyExts_.begin(), copyExts_.end(), NoCaseLess);
    const bool shadow = FPreset.GenerateShadow;
    SetChecked("ConvertCheck", !shadow);
    SetChecked("GenerateShadowCheck", shadow);
    ConvertCheckClick();
    SetEnabled("GenerateShadowCheck", FPreset.PicturePage);
    SetValue("ShadowWidthEdit", FPreset.ShadowWidth);
}

void THTMLAssistentController::ShowFileSettings() {
    SetChecked("InternetCheck", FPreset.Internet);
    SetChecked("LocalCheck", !FPreset.Internet);
    SetChecked("UseSubDirsCheck", FPreset.UseSubDirs);
    UseSubDirsCheckClick();
    SetText("HTMLDirEdit", FPreset.HTMLDir);
    SetEnabled("HTMLDirEdit", FPreset.PicturePage);
    SetText("PicDirEdit", FPreset.PicDir);
    SetText("MainDirEdit", FPreset.MainDir);
    SetText("MainFilenameEdit", FPreset.MainFilename);
    SetPanelEnabled("MainFilenamePanel", FPreset.TabIndex);
}

// --- lists ---

void THTMLAssistentController::StoreExts() {
    TMyHTMLPreset::ExtsFromListBox(convertExts_, FPreset.ConvertExts);
    TMyHTMLPreset::ExtsFromListBox(copyExts_, FPreset.CopyExts);
    view_.Refresh();
}

void THTMLAssistentController::AddConvertExitClick(const std::set<int32_t>& Selected) {
    MoveEntries(copyExts_, convertExts_, &Selected);
    StoreExts();
}

void THTMLAssistentController::AddCopyExtClick(const std::set<int32_t>& Selected) {
    MoveEntries(convertExts_, copyExts_, &Selected);
    StoreExts();
}

void THTMLAssistentController::AddAllConvertExtBtnClick() {
    MoveEntries(copyExts_, convertExts_, nullptr);
    StoreExts();
}

void THTMLAssistentController::DelAllConvertExtBtnClick() {
    MoveEntries(convertExts_, copyExts_, nullptr);
    StoreExts();
}

// --- dialogs ---

bool THTMLAssistentController::ComboEditor(std::string& Text) {
    std::string edited = Text;
    if (!view_.EditText(edited)) {
        return false;
    }
    Text = edited;
    return true;
}

void THTMLAssistentController::ComboEditorFor(const std::string& Edit) {
    std::string text = Text(Edit);
    if (ComboEditor(text)) {
        SetText(Edit, text);
        view_.Refresh();
    }
}

void THTMLAssistentController::SetupJPEGBtnClick() {
    TCompressionWord word = FPreset.PicCompression;
    if (view_.EditCompression(word)) {
        FPreset.PicCompression = word;
    }
}

void THTMLAssistentController::ThumbNailOptionsBtnClick() {
    view_.RunThumbNailSizeDlg();
}

void THTMLAssistentController::NavigationLinkPrefsBtnClick() {
    view_.RunNavigationLinksDlg();
}

void THTMLAssistentController::LoadPresetBtnClick() {
    const std::string file = view_.ChoosePresetToLoad(presetFolder_);
    if (file.empty()) {
        return;
    }
    presetFolder_ = FolderOf(file);
    try {
        // All of the file or nothing: a failed load keeps the settings and the controls.
        FPreset.LoadFromFile(file);
    } catch (const std::exception& e) {
        ShowExceptionBox(e);
        return;
    }
    ShowAllSettings();
    view_.Refresh();
}

void THTMLAssistentController::SavePresetBtnClick() {
    std::string file = view_.ChoosePresetToSave(presetFolder_);
    if (file.empty()) {
        return;
    }
    const size_t slash = file.rfind('/');
    if (file.find('.', slash == std::string::npos ? 0 : slash) == std::string::npos) {
        file += ".HTMLPreset";
    }
    presetFolder_ = FolderOf(file);
    try {
        FPreset.SaveToFile(file);
    } catch (const std::exception& e) {
        ShowExceptionBox(e);
    }
}

// --- creation ---

void THTMLAssistentController::CreateWebPageBtnClick() {
    if (FCreating) {
        return; // a second press while the pages are made
    }
    FCreating = true;
    visible_["StatusPanel"] = true;
    for (const char* button : {"BackBtn", "CancelBtn", "SavePresetBtn"}) {
        SetEnabled(button, false);
    }
    FFirstPicturePage.clear();
    LastResult = TGalleryResult();
    view_.Refresh();
    try {
        LastResult = CreateWebPages(FPreset, list_, showFileName_, view_.Sink());
        FFirstPicturePage = LastResult.FirstPicturePage;
    } catch (const std::exception& e) {
        LastResult.Completed = false;
        ShowExceptionBox(e);
    }
    visible_["StatusPanel"] = false;
    for (const char* button : {"BackBtn", "CancelBtn", "SavePresetBtn"}) {
        SetEnabled(button, true);
    }
    FCreating = false;
    // The file page shows the trimmed folder names the run stored.
    ShowFileSettings();
    view_.Refresh();
    RunCreation();
}

void THTMLAssistentController::RunCreation() {
    if (!LastResult.Completed || LastResult.Exported == 0) {
        return;
    }
    // The browser button may open the pages this run wrote.
    ShellOpener().AddOpenablePlace({LastResult.MainFolder, {".htm", ".html"}});
    if (view_.RunExitDialog(LastResult) == mrYes) {
        view_.CloseWindow();
    }
}

} // namespace vistrel
