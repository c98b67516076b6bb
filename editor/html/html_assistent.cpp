/*
 * Holds the state and logic of the gallery wizard apart from its window. The controls live as
 * plain data in state_, the settings in FPreset, and member-pointer tables tie the two together.
 * Input comes in through Click, TextChanged, ValueChanged and the button methods, which update
 * both sides and often ask the view to refresh. The Show methods go the other way and fill the
 * controls from FPreset, running the same handlers so that dependent controls follow.
 * CreateWebPageBtnClick passes the preset to CreateWebPages, locks the buttons meanwhile and then
 * offers the finished pages.
 */
#include "editor/html/html_assistent.h"

#include "editor/html/gallery_progress.h"
#include "editor/html/html_colors.h"
#include "editor/main_window/picture_list.h"
#include "engine/routines/color_routines.h"
#include "platform/exceptions.h"
#include "platform/file_names.h"
#include "platform/message_service.h"
#include "platform/shell_open.h"
#include "platform/timer.h"

#include <algorithm>
#include <exception>
#include <map>
#include <strings.h>
#include <utility>

namespace vistrel {

namespace {

using S = HTMLAssistentState;

// A control and the settings field it holds.
template <class Control, class T, class Preset = TMyHTMLPreset> struct ControlField {
    // Both members are pointers to members, so one constant table serves any controller. Preset is
    // a parameter because the colours are declared in THTMLPreset, and a pointer to such a member
    // has that class in its type.
    HTMLAssistentField<Control> State;
    T Preset::*Field;
};

// The boxes that only hold a field.
constexpr ControlField<HTMLBoxState, bool> kPlainBoxes[] = {
    {&S::ShowDescriptionCheck, &TMyHTMLPreset::ShowDescription},
    {&S::TabDeviderCheck, &TMyHTMLPreset::TabDevider},
    {&S::PicShowDescriptionCheck, &TMyHTMLPreset::PicShowDescription},
    {&S::PicDeviderCheck, &TMyHTMLPreset::PicDevider},
};

// An edit listed here is stored in the preset on each SetText. One that is not listed would change
// on screen only.
constexpr ControlField<HTMLTextState, std::string> kTextEdits[] = {
    {&S::BGPicEdit, &TMyHTMLPreset::BGPicture},
    {&S::TabHeadLineEdit, &TMyHTMLPreset::TabHeadLine},
    {&S::TabUserText1Edit, &TMyHTMLPreset::TabUserText1},
    {&S::TabUserText2Edit, &TMyHTMLPreset::TabUserText2},
    {&S::PicHeadLineEdit, &TMyHTMLPreset::PicHeadLine},
    {&S::PicUserText1Edit, &TMyHTMLPreset::PicUserText1},
    {&S::PicUserText2Edit, &TMyHTMLPreset::PicUserText2},
    {&S::MainFilenameEdit, &TMyHTMLPreset::MainFilename},
    {&S::MainDirEdit, &TMyHTMLPreset::MainDir},
    {&S::PicDirEdit, &TMyHTMLPreset::PicDir},
    {&S::HTMLDirEdit, &TMyHTMLPreset::HTMLDir},
};

// Number edits that SetValue copies straight into the preset, with no check of the range here.
constexpr ControlField<HTMLNumberState, int32_t> kValueEdits[] = {
    {&S::TabColsEdit, &TMyHTMLPreset::TabCols},
    {&S::TabBorderWidthEdit, &TMyHTMLPreset::TabBorderWidth},
    {&S::PicBorderWidthEdit, &TMyHTMLPreset::PicBorderWidth},
    {&S::ShadowWidthEdit, &TMyHTMLPreset::ShadowWidth},
};

// Colours are stored together by StoreColorSettings and not on each keystroke, since typed text
// has to be parsed first.
constexpr ControlField<HTMLColorState, TColor, THTMLPreset> kColorEdits[] = {
    {&S::BGColorEdit, &THTMLPreset::BGColor},       {&S::TextColorEdit, &THTMLPreset::TextColor},
    {&S::LinkColorEdit, &THTMLPreset::LinkColor},   {&S::ALinkColorEdit, &THTMLPreset::ALinkColor},
    {&S::VLinkColorEdit, &THTMLPreset::VLinkColor},
};

// The settings field an edit holds, or null.
template <class Control, class T, class Preset, size_t N>
T Preset::*FieldOf(const ControlField<Control, T, Preset> (&table)[N],
                   HTMLAssistentField<Control> edit) {
    // A linear search over member pointers. Callers use the result as a condition, so an edit
    // without a field is simply not stored.
    for (const auto& entry : table) {
        if (entry.State == edit) {
            return entry.Field;
        }
    }
    return nullptr;
}

// The two pairs of radio buttons.
constexpr std::pair<HTMLAssistentField<HTMLBoxState>, HTMLAssistentField<HTMLBoxState>>
    kRadioPairs[] = {
        {&S::ConvertCheck, &S::GenerateShadowCheck},
        {&S::InternetCheck, &S::LocalCheck},
};

// The partner of a radio button, or null.
HTMLAssistentField<HTMLBoxState> RadioPartner(HTMLAssistentField<HTMLBoxState> box) {
    // Looks in both directions, so each pair needs to be listed once.
    for (const auto& [one, other] : kRadioPairs) {
        if (box == one) {
            return other;
        }
        if (box == other) {
            return one;
        }
    }
    // Null also tells SetChecked and Click that the box is an ordinary one, which can be unticked
    // by itself.
    return nullptr;
}

// The one order for the extension lists. ShowConvertSettings sorts by it and InsertSorted searches
// by it; with two different orders the search would put entries in wrong places.
bool NoCaseLess(const std::string& a, const std::string& b) {
    return strcasecmp(a.c_str(), b.c_str()) < 0;
}

void InsertSorted(std::vector<std::string>& list, const std::string& item) {
    // The list must already be sorted by NoCaseLess. An entry equal but for case goes behind the
    // one that is there.
    list.insert(std::upper_bound(list.begin(), list.end(), item, NoCaseLess), item);
}

// Moves the selected rows (all when Selected is null), last first, into the other list.
void MoveEntries(std::vector<std::string>& from, std::vector<std::string>& to,
                 const std::set<int32_t>* selected) {
    // Runs backwards because erasing shifts the rows behind. With rows a, b, c and 0 and 2
    // selected, c goes first and a is still row 0 afterwards. The index is signed so that the loop
    // can end at -1, also for an empty list.
    for (int32_t i = static_cast<int32_t>(from.size()) - 1; i >= 0; --i) {
        if (selected == nullptr || selected->count(i) != 0) {
            // Copied into the other list before it is erased, as the reference would not survive
            // the erase.
            InsertSorted(to, from[static_cast<size_t>(i)]);
            from.erase(from.begin() + i);
        }
    }
}

// Keyed by control name and built on the first call. Some controls share a topic, for example the
// shadow box and its width edit.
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
    // -1 stands for not found. The search runs on after a match, so of two equal names the last
    // one would win.
    int32_t found = -1;
    for (size_t i = 0; i < Pages.size(); ++i) {
        if (Pages[i] == Name) {
            found = static_cast<int32_t>(i);
        }
    }
    if (found < 0) {
        // Raising here means that a returned index is valid for Pages, and the callers use it
        // without a further test.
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
    // The timer stays off until the example link has been released; ExLinkLabelMouseUp starts it.
    exLinkTimer_->SetEnabled(false);
    exLinkTimer_->SetInterval(5000);
    // The callback holds this, so the controller must stay at its address while it owns the timer.
    exLinkTimer_->SetOnTimer([this] { ExLinkTimerTimer(); });
    // One flag for each inner tab in the order of InnerTabs, which lets SetInnerTabVisible use the
    // position found there as the index.
    state_.InnerTabVisible.assign(InnerTabs().size(), true);
}

// Defined here, where platform/timer.h is included: destroying a std::unique_ptr needs the
// complete type.
THTMLAssistentController::~THTMLAssistentController() = default;

// The order is the order in which the wizard walks, as activePage_ is an index into this list. The
// names are also compared in PageControlChange, so a renamed page has to be changed there too.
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
    // A control without a topic gets 0.
    return it == HelpContexts().end() ? 0 : it->second;
}

void THTMLAssistentController::SetInnerTabVisible(const std::string& Tab, bool Visible) {
    const auto index = static_cast<size_t>(FindTabSheet(InnerTabs(), Tab, "HTMLPageControl"));
    state_.InnerTabVisible[index] = Visible;
}

// ShowFileSettings has to disable the page folder again after this call when there are no picture
// pages.
void THTMLAssistentController::SetSubDirsPanelEnabled(bool Enabled) {
    // Enabling the panel enables all in it, also the page folder that picture pages disabled.
    state_.SubDirsPanel.Enabled = Enabled;
    state_.HTMLDirEdit.Enabled = Enabled;
}

// --- pages ---

void THTMLAssistentController::PageControlChange() {
    // On page 0 Back is off; on the last of the five pages, index 4, Next and the shortcut to it
    // are off.
    const auto last = static_cast<int32_t>(Pages().size()) - 1;
    state_.BackBtn.Enabled = activePage_ >= 1;
    state_.NextBtn.Enabled = activePage_ < last;
    state_.GotoCreateWebPageBtn.Enabled = state_.NextBtn.Enabled;
    state_.CancelBtn.Enabled = true;
    const std::string& page = Pages()[static_cast<size_t>(activePage_)];
    // Choices on earlier pages affect these two: whether a shadow can be chosen and which file and
    // folder edits are enabled. They are therefore filled anew each time they are entered.
    if (page == "ConvertTabSheet") {
        ShowConvertSettings();
    } else if (page == "FilePage") {
        ShowFileSettings();
    }
}

void THTMLAssistentController::GotoPage(const std::string& Name) {
    // An unknown name raises before activePage_ is assigned, so the wizard then stays where it
    // was.
    activePage_ = FindTabSheet(Pages(), Name, "PageControl");
    PageControlChange();
    view_.Refresh();
}

void THTMLAssistentController::NextBtnClick() {
    // On the last page the index stays put, but the page is still filled and refreshed.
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
    // While a gallery is made the window can go on handling events, so a press may arrive in the
    // middle of CreateWebPages. Closing then would pull the window away under the running call.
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
    state_.NextBtn.Enabled = true;
    // Each activation starts at the first page and the first inner tab, but FPreset keeps the
    // settings made before.
    activePage_ = 0;
    PageControlChange();
    activeInnerTab_ = 0;
    ShowAllSettings();
    // Has to come after PageControlChange, which enables Next and the shortcut on the first page
    // and would undo the lock set here.
    if (list_.Count() == 0) {
        state_.NextBtn.Enabled = false;
        state_.LoadPresetBtn.Enabled = false;
        state_.GotoCreateWebPageBtn.Enabled = false;
        // Refreshed before the box, so the disabled buttons already show while it is open.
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
    // Reads the link colour from FPreset, which ShowColorSettings leaves unchanged, and also stops
    // a running example timer.
    UpdateColorExample();
    // The kinds of pages come before the conversion and file settings, because both of those look
    // at FPreset.PicturePage, which the handlers here may correct.
    ShowPageKindSettings();
    ShowIndexPageSettings();
    ShowPicturePageSettings();
    ShowConvertSettings();
    ShowFileSettings();
}

// --- boxes ---

void THTMLAssistentController::SetChecked(HTMLAssistentField<HTMLBoxState> Box, bool Value) {
    // Setting a box from code to the value it has runs no handler. This also ends the chains in
    // which two handlers tick each other's box. Callers that need the handler's effect regardless
    // call it themselves.
    if ((state_.*Box).Checked == Value) {
        return;
    }
    (state_.*Box).Checked = Value;
    const HTMLAssistentField<HTMLBoxState> partner = RadioPartner(Box);
    // The partner is cleared before any handler runs, so a handler sees a pair with just one
    // button ticked.
    if (partner != nullptr && Value) {
        (state_.*partner).Checked = false;
    }
    // Unticking a radio button from code runs nothing: only ticking is a click.
    if (partner == nullptr || Value) {
        RunClick(Box);
    }
}

// Unlike SetChecked, a user's click runs the handler even if the value is the same, as when a
// ticked radio button is pressed again.
void THTMLAssistentController::Click(HTMLAssistentField<HTMLBoxState> Box, bool Value) {
    (state_.*Box).Checked = Value;
    const HTMLAssistentField<HTMLBoxState> partner = RadioPartner(Box);
    if (partner != nullptr && Value) {
        (state_.*partner).Checked = false;
    }
    RunClick(Box);
    view_.Refresh();
}

void THTMLAssistentController::RunClick(HTMLAssistentField<HTMLBoxState> Box) {
    // Boxes without side effects are finished here. The others go through the handler table, and a
    // box in neither table changes nothing but its own state.
    if (bool TMyHTMLPreset::*field = FieldOf(kPlainBoxes, Box)) {
        FPreset.*field = (state_.*Box).Checked;
        return;
    }
    using Handler = void (THTMLAssistentController::*)();
    // Both buttons of the Internet pair share a handler, while each button of the conversion pair
    // has its own.
    static constexpr std::pair<HTMLAssistentField<HTMLBoxState>, Handler> handlers[] = {
        {&S::TabIndexCheck, &THTMLAssistentController::TabIndexCheckClick},
        {&S::PicturePageCheck, &THTMLAssistentController::PicturePageCheckClick},
        {&S::ShowThumbNailsCheck, &THTMLAssistentController::ShowThumbNailsCheckClick},
        {&S::ShowPicNamesCheck, &THTMLAssistentController::ShowPicNamesCheckClick},
        {&S::PicShowBorderCheck, &THTMLAssistentController::PicShowBorderCheckClick},
        {&S::CreateNavigationCheck, &THTMLAssistentController::CreateNavigationCheckClick},
        {&S::UseSubDirsCheck, &THTMLAssistentController::UseSubDirsCheckClick},
        {&S::InternetCheck, &THTMLAssistentController::InternetLocalCheck},
        {&S::LocalCheck, &THTMLAssistentController::InternetLocalCheck},
        {&S::ConvertCheck, &THTMLAssistentController::ConvertCheckClick},
        {&S::GenerateShadowCheck, &THTMLAssistentController::GenerateShadowCheckClick},
    };
    for (const auto& [box, handler] : handlers) {
        if (box == Box) {
            (this->*handler)();
            return;
        }
    }
}

void THTMLAssistentController::TabIndexCheckClick() {
    const bool ticked = state_.TabIndexCheck.Checked;
    FPreset.TabIndex = ticked;
    SetInnerTabVisible("TabIndexPage", ticked);
    // At least one kind of page must remain. Unticking the overview while picture pages are off
    // ticks picture pages; the handler this starts finds its box ticked and does not call back.
    if (!ticked && !state_.PicturePageCheck.Checked) {
        SetChecked(&S::PicturePageCheck, true);
    }
}

void THTMLAssistentController::PicturePageCheckClick() {
    const bool ticked = state_.PicturePageCheck.Checked;
    FPreset.PicturePage = ticked;
    SetInnerTabVisible("PicturePage", ticked);
    // The mirror of the rule in TabIndexCheckClick: the overview comes back when picture pages
    // were the last kind left.
    if (!state_.TabIndexCheck.Checked && !ticked) {
        SetChecked(&S::TabIndexCheck, true);
    }
    // Whether the shadow button can be pressed depends on PicturePage, which has just changed.
    ShowConvertSettings();
}

void THTMLAssistentController::ShowThumbNailsCheckClick() {
    const bool ticked = state_.ShowThumbNailsCheck.Checked;
    state_.ThumbNailOptionsBtn.Enabled = ticked;
    FPreset.ShowThumbNails = ticked;
    // A table cell needs something to show, so unticking thumbnails while names are off turns
    // names on. ShowPicNamesCheckClick does the same in the other direction.
    if (!ticked && !state_.ShowPicNamesCheck.Checked) {
        SetChecked(&S::ShowPicNamesCheck, true);
    }
}

void THTMLAssistentController::ShowPicNamesCheckClick() {
    const bool ticked = state_.ShowPicNamesCheck.Checked;
    FPreset.ShowPicNames = ticked;
    if (!ticked && !state_.ShowThumbNailsCheck.Checked) {
        SetChecked(&S::ShowThumbNailsCheck, true);
    }
}

void THTMLAssistentController::PicShowBorderCheckClick() {
    const bool ticked = state_.PicShowBorderCheck.Checked;
    FPreset.PicShowBorder = ticked;
    // Edit and label go together; ShowPicturePageSettings calls this handler directly to bring
    // them in line with the box.
    state_.PicBorderWidthEdit.Enabled = ticked;
    state_.PicBorderWidthLabel.Enabled = ticked;
}

void THTMLAssistentController::CreateNavigationCheckClick() {
    FPreset.CreateNavigation = state_.CreateNavigationCheck.Checked;
    state_.NavigationLinkPrefsBtn.Enabled = state_.CreateNavigationCheck.Checked;
}

void THTMLAssistentController::UseSubDirsCheckClick() {
    // The panel first enables the page folder along with the rest; the file page is narrowed to
    // the kinds of pages when it is next filled.
    SetSubDirsPanelEnabled(state_.UseSubDirsCheck.Checked);
    FPreset.UseSubDirs = state_.UseSubDirsCheck.Checked;
}

void THTMLAssistentController::InternetLocalCheck() {
    // Reading one button is enough for both: when the local one is ticked, the Internet one has
    // already been cleared.
    FPreset.Internet = state_.InternetCheck.Checked;
}

void THTMLAssistentController::ConvertCheckClick() {
    // Sets both panels from the two buttons, so it gives the right picture whichever of them was
    // pressed. The preset has a field for the shadow only; converting by extension is its
    // opposite.
    state_.ConvertPanel.Enabled = state_.ConvertCheck.Checked;
    state_.ShadowPanel.Enabled = state_.GenerateShadowCheck.Checked;
    FPreset.GenerateShadow = state_.GenerateShadowCheck.Checked;
}

void THTMLAssistentController::GenerateShadowCheckClick() {
    state_.ShadowPanel.Enabled = state_.GenerateShadowCheck.Checked;
    state_.ConvertPanel.Enabled = state_.ConvertCheck.Checked;
    FPreset.GenerateShadow = state_.GenerateShadowCheck.Checked;
    // Pressed without picture pages, the choice is turned back: the shadow has just been stored as
    // true, SetChecked ticks ConvertCheck and clears the shadow button, and ConvertCheckClick
    // stores false.
    if (!FPreset.PicturePage) {
        // Shadows only with picture pages.
        SetChecked(&S::ConvertCheck, true);
        ConvertCheckClick();
    }
}

void THTMLAssistentController::ConvertLabelClick() {
    SetChecked(&S::ConvertCheck, true);
    // Called in addition because SetChecked does nothing when the button is ticked already.
    ConvertCheckClick();
    view_.Refresh();
}

// --- edits ---

void THTMLAssistentController::SetText(HTMLAssistentField<HTMLTextState> Edit,
                                       const std::string& Text) {
    (state_.*Edit).Text = Text;
    // Control and preset change together here. While a page is filled, Text may refer to that very
    // field; a std::string can be assigned to itself without harm.
    if (std::string TMyHTMLPreset::*field = FieldOf(kTextEdits, Edit)) {
        FPreset.*field = Text;
    }
}

void THTMLAssistentController::TextChanged(HTMLAssistentField<HTMLTextState> Edit,
                                           const std::string& Text) {
    SetText(Edit, Text);
}

// Color keeps the last accepted value while the text is being typed, and CheckHTMLColorInput falls
// back on it.
void THTMLAssistentController::TextChanged(HTMLAssistentField<HTMLColorState> Edit,
                                           const std::string& Text) {
    (state_.*Edit).Text = Text; // tested when the edit is left
}

void THTMLAssistentController::SetValue(HTMLAssistentField<HTMLNumberState> Edit, int32_t Value) {
    (state_.*Edit).Value = Value;
    // Filling a page also comes through here and writes the value just read back into the same
    // field.
    if (int32_t TMyHTMLPreset::*field = FieldOf(kValueEdits, Edit)) {
        FPreset.*field = Value;
    }
}

void THTMLAssistentController::ValueChanged(HTMLAssistentField<HTMLNumberState> Edit,
                                            int32_t Value) {
    SetValue(Edit, Value);
}

// --- colours ---

void THTMLAssistentController::SetColorEdit(HTMLAssistentField<HTMLColorState> Edit, TColor Color) {
    (state_.*Edit).Color = Color;
    (state_.*Edit).Text = ColorToHTML(Color);
}

void THTMLAssistentController::CheckHTMLColorInput(HTMLAssistentField<HTMLColorState> Edit,
                                                   const std::string& Text) {
    // Starts from the accepted colour, so after a failed parse the edit returns to it.
    TColor color = (state_.*Edit).Color;
    try {
        color = HTMLToColor(Text);
    } catch (const std::exception&) {
        ShowMessage("Ungültige Eingabe!!! Eine Farbe muss folgendes Format haben: #RRGGBB, "
                    "wobei für RR (Rot), GG (Grün), BB (Blau) Rot-Grün-Blau-Werte in "
                    "Hexadezimaldarstellung steht. z.B. #FF00FF (Magenta)");
    }
    // Runs for good and bad input alike. It rewrites the text in the standard form or, after an
    // error, replaces the bad text with the old colour's.
    SetColorEdit(Edit, color);
    StoreColorSettings();
    UpdateColorExample();
    view_.Refresh();
}

void THTMLAssistentController::ColorPicked(HTMLAssistentField<HTMLColorState> Edit, TColor Color) {
    lastPicked_ = Color;
    // A picked colour takes the same way as a typed one, by its text, so storing and updating the
    // example happen in one place.
    CheckHTMLColorInput(Edit, ColorToHTML(Color));
}

void THTMLAssistentController::StoreColorSettings() {
    // Stores every colour of the table, not just the changed one. This relies on the Color values
    // in state_ being accepted ones, which holds as typed text does not touch them.
    for (const auto& edit : kColorEdits) {
        FPreset.*edit.Field = (state_.*edit.State).Color;
    }
    FPreset.BGPicture = state_.BGPicEdit.Text;
}

void THTMLAssistentController::UpdateColorExample() {
    // A pending timer would otherwise set the example once more after the change. The example goes
    // back to the colour of a link not yet followed.
    exLinkTimer_->SetEnabled(false);
    exLinkColor_ = FPreset.LinkColor;
}

void THTMLAssistentController::ShowColorSettings() {
    for (const auto& edit : kColorEdits) {
        // Sets colour and text together but leaves the example link alone; ShowAllSettings updates
        // that right afterwards.
        SetColorEdit(edit.State, FPreset.*edit.Field);
    }
    SetText(&S::BGPicEdit, FPreset.BGPicture);
}

void THTMLAssistentController::ExLinkLabelMouseDown() {
    // The example link imitates a browser: active colour while pressed, visited colour on release,
    // and the normal link colour again when the timer fires.
    exLinkColor_ = FPreset.ALinkColor;
    view_.Refresh();
}

void THTMLAssistentController::ExLinkLabelMouseUp() {
    exLinkColor_ = FPreset.VLinkColor;
    exLinkTimer_->SetEnabled(true);
    view_.Refresh();
}

void THTMLAssistentController::ExLinkTimerTimer() {
    // Switched off in its own handler, so it fires once for each release.
    exLinkTimer_->SetEnabled(false);
    exLinkColor_ = FPreset.LinkColor;
    view_.Refresh();
}

// --- filling ---

void THTMLAssistentController::ShowPageKindSettings() {
    SetChecked(&S::TabIndexCheck, FPreset.TabIndex);
    SetChecked(&S::PicturePageCheck, FPreset.PicturePage);
    // SetChecked runs nothing for a box that already had the value, yet the inner tabs must match
    // the preset. The direct calls see to that. They also keep the rule about page kinds: a preset
    // with both kinds off ends with one of them ticked.
    TabIndexCheckClick();
    PicturePageCheckClick();
}

void THTMLAssistentController::ShowIndexPageSettings() {
    SetText(&S::TabHeadLineEdit, FPreset.TabHeadLine);
    SetText(&S::TabUserText1Edit, FPreset.TabUserText1);
    SetText(&S::TabUserText2Edit, FPreset.TabUserText2);
    SetValue(&S::TabColsEdit, FPreset.TabCols);
    SetValue(&S::TabBorderWidthEdit, FPreset.TabBorderWidth);
    SetChecked(&S::ShowThumbNailsCheck, FPreset.ShowThumbNails);
    SetChecked(&S::ShowPicNamesCheck, FPreset.ShowPicNames);
    SetChecked(&S::ShowDescriptionCheck, FPreset.ShowDescription);
    SetChecked(&S::TabDeviderCheck, FPreset.TabDevider);
    // The button follows its box also when the box did not change.
    state_.ThumbNailOptionsBtn.Enabled = state_.ShowThumbNailsCheck.Checked;
}

void THTMLAssistentController::ShowPicturePageSettings() {
    SetText(&S::PicHeadLineEdit, FPreset.PicHeadLine);
    SetText(&S::PicUserText1Edit, FPreset.PicUserText1);
    SetText(&S::PicUserText2Edit, FPreset.PicUserText2);
    SetChecked(&S::PicShowBorderCheck, FPreset.PicShowBorder);
    // Brings the width edit and its label in line even when the box itself did not change.
    PicShowBorderCheckClick();
    SetValue(&S::PicBorderWidthEdit, FPreset.PicBorderWidth);
    SetChecked(&S::PicShowDescriptionCheck, FPreset.PicShowDescription);
    SetChecked(&S::CreateNavigationCheck, FPreset.CreateNavigation);
    // Needed for the same reason: the button for the link settings has to follow the box in any
    // case.
    CreateNavigationCheckClick();
    SetChecked(&S::PicDeviderCheck, FPreset.PicDevider);
}

void THTMLAssistentController::ShowConvertSettings() {
    TMyHTMLPreset::ExtsToListBox(FPreset.ConvertExts, state_.ConvertExtListBox);
    TMyHTMLPreset::ExtsToListBox(FPreset.CopyExts, state_.CopyExtListBox);
    for (std::vector<std::string>* list : {&state_.ConvertExtListBox, &state_.CopyExtListBox}) {
        // The preset may list extensions in any order. Sorting here gives MoveEntries the sorted
        // lists that its insertion needs; the strings in the preset are not reordered by it.
        std::stable_sort(list->begin(), list->end(), NoCaseLess);
    }
    const bool shadow = FPreset.GenerateShadow;
    // With a shadow, this unticks ConvertCheck without running a handler, and the next line ticks
    // the other button and runs its handler. Without one, ticking ConvertCheck clears the shadow
    // button and the next line finds nothing to do.
    SetChecked(&S::ConvertCheck, !shadow);
    SetChecked(&S::GenerateShadowCheck, shadow);
    // Sets the two panels also when both buttons already stood right.
    ConvertCheckClick();
    state_.GenerateShadowCheck.Enabled = FPreset.PicturePage;
    SetValue(&S::ShadowWidthEdit, FPreset.ShadowWidth);
}

void THTMLAssistentController::ShowFileSettings() {
    SetChecked(&S::InternetCheck, FPreset.Internet);
    // If Internet is off, the line above has unticked its button silently, and this one ticks the
    // partner and stores the setting. If it is on, the partner is already cleared and nothing
    // happens.
    SetChecked(&S::LocalCheck, !FPreset.Internet);
    SetChecked(&S::UseSubDirsCheck, FPreset.UseSubDirs);
    UseSubDirsCheckClick();
    SetText(&S::HTMLDirEdit, FPreset.HTMLDir);
    // Must follow UseSubDirsCheckClick, which sets this edit together with its panel. Without
    // picture pages there is nothing to put into the page folder.
    state_.HTMLDirEdit.Enabled = FPreset.PicturePage;
    SetText(&S::PicDirEdit, FPreset.PicDir);
    SetText(&S::MainDirEdit, FPreset.MainDir);
    SetText(&S::MainFilenameEdit, FPreset.MainFilename);
    state_.MainFilenamePanel.Enabled = FPreset.TabIndex;
}

// --- lists ---

void THTMLAssistentController::StoreExts() {
    // Both lists are stored after each move, so an extension that changed sides leaves one string
    // and enters the other. When the gallery is made, ExportPicture looks in ConvertExts to decide
    // what is converted.
    TMyHTMLPreset::ExtsFromListBox(state_.ConvertExtListBox, FPreset.ConvertExts);
    TMyHTMLPreset::ExtsFromListBox(state_.CopyExtListBox, FPreset.CopyExts);
    view_.Refresh();
}

void THTMLAssistentController::AddConvertExitClick(const std::set<int32_t>& Selected) {
    // Selected holds rows of the copy list, the one that gives entries away. In AddCopyExtClick
    // the rows belong to the convert list.
    MoveEntries(state_.CopyExtListBox, state_.ConvertExtListBox, &Selected);
    StoreExts();
}

void THTMLAssistentController::AddCopyExtClick(const std::set<int32_t>& Selected) {
    MoveEntries(state_.ConvertExtListBox, state_.CopyExtListBox, &Selected);
    StoreExts();
}

void THTMLAssistentController::AddAllConvertExtBtnClick() {
    // Null instead of a selection moves every row.
    MoveEntries(state_.CopyExtListBox, state_.ConvertExtListBox, nullptr);
    StoreExts();
}

void THTMLAssistentController::DelAllConvertExtBtnClick() {
    MoveEntries(state_.ConvertExtListBox, state_.CopyExtListBox, nullptr);
    StoreExts();
}

// --- dialogs ---

bool THTMLAssistentController::ComboEditor(std::string& Text) {
    // The dialog works on a copy, so a cancelled edit leaves the caller's text as it was.
    std::string edited = Text;
    if (!view_.EditText(edited)) {
        return false;
    }
    Text = edited;
    return true;
}

void THTMLAssistentController::ComboEditorFor(HTMLAssistentField<HTMLTextState> Edit) {
    std::string text = (state_.*Edit).Text;
    if (ComboEditor(text)) {
        // Going through SetText stores the new text in the preset as well as in the control.
        SetText(Edit, text);
        view_.Refresh();
    }
}

void THTMLAssistentController::SetupJPEGBtnClick() {
    // Also a copy: the preset takes the new word only when the dialog is confirmed.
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
    // An empty name means that no file was chosen; folder and settings stay as they are.
    if (file.empty()) {
        return;
    }
    // Remembered before loading, so the next dialog opens in this folder even if the file turns
    // out to be unreadable.
    presetFolder_ = FolderPart(file);
    try {
        // All of the file or nothing: a failed load keeps the settings and the controls.
        FPreset.LoadFromFile(file);
    } catch (const std::exception& e) {
        ShowExceptionBox(e);
        return;
    }
    // Refills all pages, not just the visible one, because a preset can change any setting.
    ShowAllSettings();
    view_.Refresh();
}

void THTMLAssistentController::SavePresetBtnClick() {
    std::string file = view_.ChoosePresetToSave(presetFolder_);
    if (file.empty()) {
        return;
    }
    const size_t slash = file.rfind('/');
    // Looks for a period only from the last slash on: "/home/a.b/web" has none there and becomes
    // "/home/a.b/web.HTMLPreset", while "/home/a.b/web.txt" is kept. Without a slash the whole
    // name is searched.
    if (file.find('.', slash == std::string::npos ? 0 : slash) == std::string::npos) {
        file += ".HTMLPreset";
    }
    presetFolder_ = FolderPart(file);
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
    SetRunning(true);
    FFirstPicturePage.clear();
    // Emptied first, so after an exception no pages of an earlier run are offered again.
    LastResult = TGalleryResult();
    // Shows the locked buttons and the status panel before the long call begins.
    view_.Refresh();
    try {
        // Trims the folder names inside FPreset; the file page is filled again below for that
        // reason.
        LastResult = CreateWebPages(FPreset, list_, showFileName_, view_.Sink());
        FFirstPicturePage = LastResult.FirstPicturePage;
    } catch (const std::exception& e) {
        // Makes RunCreation return at once. The code below still runs, so the buttons are released
        // after an error too.
        LastResult.Completed = false;
        ShowExceptionBox(e);
    }
    SetRunning(false);
    // Cleared before RunCreation, so Cancel works again by the time the exit dialog appears.
    FCreating = false;
    // The file page shows the trimmed folder names the run stored.
    ShowFileSettings();
    view_.Refresh();
    RunCreation();
}

void THTMLAssistentController::SetRunning(bool Running) {
    state_.StatusPanelVisible = Running;
    // Back can be enabled without looking at activePage_, provided that a run is started from a
    // page after the first.
    for (HTMLControlState* button : {&state_.BackBtn, &state_.CancelBtn, &state_.SavePresetBtn}) {
        button->Enabled = !Running;
    }
}

void THTMLAssistentController::RunCreation() {
    // A run can complete without a single picture, when none is ticked or each one was left out.
    // There is then nothing worth opening, and the wizard stays as it is.
    if (!LastResult.Completed || LastResult.Exported == 0) {
        return;
    }
    // The browser button may open the pages this run wrote.
    ShellOpener().AddOpenablePlace({LastResult.MainFolder, {".htm", ".html"}});
    // Any other answer leaves the wizard open, with the settings and the result of this run kept.
    if (view_.RunExitDialog(LastResult) == mrYes) {
        view_.CloseWindow();
    }
}

} // namespace vistrel
