/*
 * Carries out the edits of the picture list: adding, deleting and ticking pictures, changing the
 * settings of the selection, sorting, and moving rows by dragging. Edits go straight to the rows
 * and their entries and set ShowChanged; where rows shift, RenumberItems renews the numbers in
 * their texts, and the controller's PicListBoxClick refreshes the picture side. controls_ holds
 * the values of the setting boxes, from which UpdatePictureControls works out what is enabled. A
 * drag within the list runs through start, over, and drop or end, sharing DragIndex and
 * DropMarkIndex.
 */
#include "editor/main_window/picture_list_editing.h"

#include <algorithm>
#include <memory>
#include <unordered_set>

#include "editor/dialog_filters.h"
#include "editor/main_window/command_states.h"
#include "editor/main_window/main_window_controller.h"
#include "editor/main_window/picture_list.h"
#include "engine/document/document.h"
#include "engine/settings/settings.h"
#include "platform/file_names.h"
#include "platform/message_service.h"
#include "platform/text_encoding.h"

namespace vistrel {

namespace {

constexpr uint16_t InsertKey = 45;
constexpr uint16_t DeleteKey = 46;

// The answers of one question: Abort stops the whole call, All stops this question for
// the rest of it; any answer but Yes, All and Abort is No.
enum class Answer { Add, Skip, Abort };

// AskNoMore is set here but not cleared, so a caller that keeps one flag per question carries All
// through its loop. All also counts as Yes for the present file.
Answer Ask(const std::string& Text, bool& AskNoMore) {
    switch (MessageDlg(Text, TMsgDlgType::mtConfirmation, mbYes | mbNo | mbAbort | mbAll, 0)) {
    case mrYes:
        return Answer::Add;
    case mrAll:
        AskNoMore = true;
        return Answer::Add;
    case mrAbort:
        return Answer::Abort;
    default:
        return Answer::Skip;
    }
}

std::string DuplicateQuestion(const std::string& Name) {
    return "Die Datei \"" + Name +
           "\" ist schon in der Liste vorhanden.\r\rSoll sie dennoch hinzugefügt werden?";
}

std::string ExtensionQuestion(const std::string& Name) {
    return "Die Datei \"" + Name + "\" hat eine Erweiterung (\"" +
           std::string(FileExtension(Name)) +
           "\"), die keinem unterstützten Dateiformat zuzuordnen werden kann.\r\rSoll sie "
           "dennoch hinzugefügt werden?";
}

} // namespace

bool IsSupportedExtension(const std::string& Name) {
    const std::string_view extension = FileExtension(Name);
    // The extension comes with its full stop, so a size of 0 or 1 means there is none, or the stop
    // alone.
    if (extension.size() <= 1) {
        return false;
    }
    // The lookup is in capitals and without the stop: "foto.jpg" is searched as "JPG".
    const std::string upper = UpperCaseAscii(extension.substr(1));
    return std::find(PictureExtensions.begin(), PictureExtensions.end(), upper) !=
           PictureExtensions.end();
}

PictureListEditing::PictureListEditing(MainWindowController& Window, PictureEditingView& View)
    : PictureDialogFolder(FirstPictureDialogFolder()), window_(Window), list_(Window.List()),
      view_(View) {
    // The boxes start with the values of a new picture.
    controls_.ShowImage = DefaultShowImage;
    controls_.ZoomImage = DefaultZoomImage;
    controls_.KeepProportions = DefaultKeepProportions;
    controls_.CenterImage = DefaultCenterImage;
    controls_.ShowComment = DefaultShowComment;
}

void PictureListEditing::AddPictureClick() {
    const std::vector<std::string> files = view_.ChoosePictures(PictureDialogFolder);
    if (files.empty()) {
        return;
    }
    // Waiting messages are handled before AddFiles holds back the list's repainting.
    view_.ProcessMessages();
    PictureDialogFolder = DialogFolderOf(files.front());
    AddFiles(files);
}

void PictureListEditing::AddFiles(const std::vector<std::string>& Files) {
    // Abort returns from the middle of the loop: the files added before it stay, and the guard's
    // destructor ends the update on that way out too.
    ListUpdate update(list_);
    bool allDuplicates = false;
    bool allExtensions = false;
    for (const std::string& name : Files) {
        bool add = true;
        // Rows added earlier in this loop count as well, so a name that occurs twice in Files
        // raises the question at its second turn. After All the test is skipped and duplicates are
        // added.
        if (DoublePicsCheck && !allDuplicates && IsInList(name)) {
            const Answer answer = Ask(DuplicateQuestion(name), allDuplicates);
            if (answer == Answer::Abort) {
                return;
            }
            add = answer == Answer::Add;
        }
        // Asked also after a No to the first question; its Yes does not undo that No.
        if (!allExtensions && !IsSupportedExtension(name)) {
            const Answer answer = Ask(ExtensionQuestion(name), allExtensions);
            if (answer == Answer::Abort) {
                return;
            }
            add = add && answer == Answer::Add;
        }
        if (add) {
            AddPictureToList(name);
        }
    }
}

void PictureListEditing::AddPictureToList(const std::string& Name) {
    window_.ShowChanged = true;
    auto entry = std::make_unique<TPicInfoObject>();
    entry->FileName = Name;
    entry->ShowImage = true;
    const std::string extension = UpperCaseAscii(FileExtension(Name));
    // A metafile need not paint its whole area, so the background can show through; these entries
    // get white in place of their default colour.
    if (extension == ".WMF" || extension == ".EMF") {
        entry->BgColor = clWhite;
    }
    // Count() before the append is the new item's index: with 2 items present the text starts with
    // "3. ". The text is built from Name, not from the entry, which may already be moved away when
    // the other argument is evaluated.
    list_.Add(PictureItemText(list_.Count(), Name), std::move(entry));
}

bool PictureListEditing::IsInList(const std::string& Name) const {
    return list_.HasFileName(Name);
}

void PictureListEditing::DeletePictureClick() {
    const std::vector<int32_t> rows = SelectedItems(list_);
    // DeleteRows reads the first and last element, so it must not get an empty vector.
    if (!rows.empty()) {
        DeleteRows(rows);
    }
}

void PictureListEditing::DeleteEntries(const std::vector<const TPicInfoObject*>& Entries) {
    // Pointers are compared by address and not followed. The set keeps this to one pass over the
    // list, which also yields the rows in the ascending order DeleteItems demands.
    const std::unordered_set<const TPicInfoObject*> entries(Entries.begin(), Entries.end());
    std::vector<int32_t> rows;
    for (int32_t i = 0; i < list_.Count(); ++i) {
        if (entries.contains(&list_.Entry(i))) {
            rows.push_back(i);
        }
    }
    if (!rows.empty()) {
        DeleteRows(rows);
    }
}

void PictureListEditing::DeleteRows(const std::vector<int32_t>& Rows) {
    // Rows are in list order.
    const int32_t lowest = Rows.front();
    const int32_t highest = Rows.back();
    window_.ShowChanged = true;
    ListUpdate update(list_);
    list_.DeleteItems(Rows);
    view_.FocusList();
    // With rows 1 and 3 of five deleted, min(3, 2) puts the item index on 2, the last row left. An
    // emptied list gives -1.
    list_.SetItemIndex(std::min(highest, list_.Count() - 1));
    // Rows before the lowest deleted one keep their numbers. When the end of the list was deleted,
    // lowest lies past the last row and nothing is renumbered.
    RenumberItems(list_, lowest, list_.Count() - 1);
    window_.PicListBoxClick();
}

void PictureListEditing::DeleteUncheckedClick() {
    if (list_.Count() == 0) {
        return;
    }
    std::vector<int32_t> crossed;
    for (int32_t i = 0; i < list_.Count(); ++i) {
        if (!list_.Entry(i).ShowImage) {
            crossed.push_back(i);
            // Set inside the test, so a list without crossed pictures does not count as changed.
            window_.ShowChanged = true;
        }
    }
    ListUpdate update(list_);
    // An empty vector removes nothing; the focus, numbering and refresh below still run.
    list_.DeleteItems(crossed);
    view_.FocusList();
    RenumberItems(list_, 0, list_.Count() - 1);
    window_.PicListBoxClick();
}

void PictureListEditing::ReverseCheckMarkClick() {
    if (list_.Count() == 0) {
        return;
    }
    window_.ShowChanged = true;
    ListUpdate update(list_);
    for (int32_t i = 0; i < list_.Count(); ++i) {
        // SetChecked writes the entry's ShowImage together with the visible tick. The whole list
        // is reversed, whatever is selected.
        list_.SetChecked(i, !list_.Entry(i).ShowImage);
    }
    view_.FocusList();
    window_.PicListBoxClick();
}

// Both are disabled in sort mode; a shortcut that comes through all the same does nothing.
void PictureListEditing::MarkAllPicsClick() {
    if (window_.SortMode) {
        return;
    }
    // Marking changes the selection and no picture, so ShowChanged stays as it is, but the picture
    // side has to follow.
    list_.SelectAll();
    window_.PicListBoxClick();
}

void PictureListEditing::ReversMarkClick() {
    if (window_.SortMode) {
        return;
    }
    list_.InvertSelection();
    window_.PicListBoxClick();
}

// Without the focus test, releasing Delete while editing the comment text would also remove
// pictures.
void PictureListEditing::FormKeyUp(uint16_t Key, bool AutoRepeat) {
    // A held key repeats its release: a held Delete would remove picture after picture.
    if (AutoRepeat || !view_.ListFocused()) {
        return;
    }
    if (Key == InsertKey) {
        AddPictureClick();
    } else if (Key == DeleteKey) {
        DeletePictureClick();
    }
}

// Applies set to the selected rows as one update. The rows are a copy taken before the first call.
// ShowChanged is set inside the loop, so an empty selection leaves it alone.
template <typename Set> void PictureListEditing::ForSelection(Set&& set) {
    ListUpdate update(list_);
    for (const int32_t row : SelectedItems(list_)) {
        set(row, list_.Entry(row));
        window_.ShowChanged = true;
    }
}

void PictureListEditing::SetShowImageForSelection(bool Value) {
    // Goes through SetChecked instead of writing the field, so that the tick in the list changes
    // along with the entry.
    ForSelection([&](int32_t row, TPicInfoObject&) { list_.SetChecked(row, Value); });
}
// Mark points to a bool member of the entry, which lets one loop serve the four plain settings.
// ShowImage is not among them, as its tick must change too.
void PictureListEditing::SetMarkForSelection(bool TPicInfoObject::*Mark, bool Value) {
    ForSelection([&](int32_t, TPicInfoObject& p) { p.*Mark = Value; });
}
void PictureListEditing::SetZoomImageForSelection(bool Value) {
    SetMarkForSelection(&TPicInfoObject::ZoomImage, Value);
}
void PictureListEditing::SetKeepProportionsForSelection(bool Value) {
    SetMarkForSelection(&TPicInfoObject::KeepProportions, Value);
}
void PictureListEditing::SetCenterImageForSelection(bool Value) {
    SetMarkForSelection(&TPicInfoObject::CenterImage, Value);
}
void PictureListEditing::SetShowCommentForSelection(bool Value) {
    SetMarkForSelection(&TPicInfoObject::ShowComment, Value);
}
void PictureListEditing::SetBgColorForSelection(TColor Value) {
    ForSelection([&](int32_t, TPicInfoObject& p) { p.BgColor = Value; });
}
void PictureListEditing::SetCommentForSelection(const std::string& Value) {
    ForSelection([&](int32_t, TPicInfoObject& p) { p.Comment = Value; });
}

// Box and Set must stand for the same setting. The value is stored first and the controls
// refreshed last, because the refresh reads it: clearing ZoomImage disables KeepProportions and
// enables CenterImage, provided a selection exists and ShowImage is ticked.
void PictureListEditing::CheckClick(bool PictureControlStates::*Box,
                                    void (PictureListEditing::*Set)(bool), bool Checked) {
    controls_.*Box = Checked;
    (this->*Set)(Checked);
    UpdatePictureControls();
}
void PictureListEditing::ShowImageCheckClick(bool Checked) {
    CheckClick(&PictureControlStates::ShowImage, &PictureListEditing::SetShowImageForSelection,
               Checked);
}
void PictureListEditing::ZoomImageCheckClick(bool Checked) {
    CheckClick(&PictureControlStates::ZoomImage, &PictureListEditing::SetZoomImageForSelection,
               Checked);
}
void PictureListEditing::KeepProportionsCheckClick(bool Checked) {
    CheckClick(&PictureControlStates::KeepProportions,
               &PictureListEditing::SetKeepProportionsForSelection, Checked);
}
void PictureListEditing::CenterImageCheckClick(bool Checked) {
    CheckClick(&PictureControlStates::CenterImage, &PictureListEditing::SetCenterImageForSelection,
               Checked);
}
void PictureListEditing::ShowCommentCheckClick(bool Checked) {
    CheckClick(&PictureControlStates::ShowComment, &PictureListEditing::SetShowCommentForSelection,
               Checked);
}

void PictureListEditing::BgColorBtnClick() {
    TColor color = clBlack;
    // A false answer leaves the pictures and the shown colour as they were.
    if (view_.ChooseColor(color)) {
        SetBgColorForSelection(color);
        view_.ShowBgColor(color);
        UpdatePictureControls();
    }
}

void PictureListEditing::CommentsMemoChange(const std::string& Text) {
    if (SelectionExists(StateOf(list_))) {
        SetCommentForSelection(Text);
    }
}

void PictureListEditing::PicListBoxClickCheck(int32_t Index) {
    if (Index < 0 || Index >= list_.Count()) {
        return;
    }
    // The tick in the list has already changed when this runs, so it is read from there and
    // carried into the entry.
    list_.Entry(Index).ShowImage = list_.Checked(Index);
    window_.ShowChanged = true;
    // A tick can be clicked on a row that is not the current picture; the boxes then keep showing
    // the current one.
    if (Index == CurrentPicture(list_)) {
        controls_.ShowImage = list_.Checked(Index);
        UpdatePictureControls();
    }
}

void PictureListEditing::UpdatePictureControls() {
    PictureControlStates& c = controls_;
    c.ShowImageEnabled = SelectionExists(StateOf(list_));
    // ShowImage governs the other boxes: when it is off, they are disabled but keep their values.
    // When it is on, ZoomImage decides between the last two: ticked enables KeepProportions,
    // cleared enables CenterImage, so they are not enabled together.
    const bool shown = c.ShowImageEnabled && c.ShowImage;
    c.ZoomImageEnabled = shown;
    c.ShowCommentEnabled = shown;
    c.BgColorBtnEnabled = shown;
    c.KeepProportionsEnabled = shown && c.ZoomImage;
    c.CenterImageEnabled = shown && !c.ZoomImage;
    ShowControls();
}

void PictureListEditing::ShowControls() {
    view_.ShowPictureControls(controls_);
}

void PictureListEditing::ShowPictureSettings(const TPicInfoObject* Picture) {
    // Without a picture just the comment is emptied; the boxes keep their last values.
    if (Picture == nullptr) {
        view_.ShowComment({});
        return;
    }
    controls_.ZoomImage = Picture->ZoomImage;
    controls_.KeepProportions = Picture->KeepProportions;
    controls_.ShowComment = Picture->ShowComment;
    controls_.CenterImage = Picture->CenterImage;
    controls_.ShowImage = Picture->ShowImage;
    // This sends the enabled states as the last UpdatePictureControls left them; they are not
    // worked out anew from the values just taken over.
    ShowControls();
    view_.ShowComment(Picture->Comment);
    view_.ShowBgColor(Picture->BgColor);
}

// Colours the single current picture, unlike the colour button, which works on the whole
// selection. With several pictures selected there is no current one and nothing happens.
void PictureListEditing::SetCurrentBgColor(TColor Color) {
    const int32_t current = CurrentPicture(list_);
    if (current == -1) {
        return;
    }
    list_.Entry(current).BgColor = Color;
    window_.ShowChanged = true;
    view_.ShowBgColor(Color);
    UpdatePictureControls();
}

template <typename Compare> void PictureListEditing::Sort(Compare compare) {
    TVistrel& document = *window_.Document;
    // The document holds the pictures only for the time of the sort.
    struct Cleared {
        // The destructor empties the document also when the list was empty or the sort threw, so
        // no copies of the pictures stay behind.
        TVistrel& document;
        ~Cleared() { document.Clear(); }
    } cleared{document};
    if (window_.CopyListToDocument()) {
        // The show counts as changed even when the pictures were already in the requested order.
        window_.ShowChanged = true;
        document.Sort(compare);
        // The list must be filled before this function ends, when the guard clears the sorted
        // pictures.
        window_.FillListFromDocument();
        RenumberItems(list_, 0, list_.Count() - 1);
    }
}

void PictureListEditing::SortNameUpClick() {
    Sort(&TVistrel::CompareNameUp);
}
void PictureListEditing::SortExtUpClick() {
    Sort(&TVistrel::CompareExtUp);
}
void PictureListEditing::SortNameDownClick() {
    Sort(&TVistrel::CompareNameDown);
}
void PictureListEditing::SortExtDownClick() {
    Sort(&TVistrel::CompareExtDown);
}

void PictureListEditing::SortModeClick() {
    // A single current picture stays selected across the switch, else nothing is.
    const int32_t current = CurrentPicture(list_);
    const bool on = !window_.SortMode;
    window_.SortMode = on;
    view_.ShowSortMode(on);
    list_.SetMultiSelect(!on);
    list_.SetItemIndex(current);
    // In multi-selection CurrentPicture goes by the selected rows and not by the item index, so
    // the row has to be selected here as well. Sort mode needs the index alone.
    if (current != -1 && !on) {
        list_.SetSelected(current, true);
    }
    UpdatePictureControls();
    window_.UpdateCommandStates();
}

void PictureListEditing::PicListBoxStartDrag() {
    // This removes a mark left from before. DragIndex is not known yet; PicListBoxDragOver takes
    // it from the item index.
    DropMarkIndex = -1;
    view_.ShowDropMark(DropLineIndex());
}

bool PictureListEditing::PicListBoxDragOver(bool FromList, int32_t Target) {
    if (!FromList) {
        return false;
    }
    DragIndex = list_.ItemIndex();
    if (DragIndex == -1) {
        return false;
    }
    if (Target < 0 || Target >= list_.Count()) {
        // Places outside the rows all become -1, which takes the mark away and refuses the drop.
        Target = -1;
    }
    // The mark is passed on again only when the target row changes, not at each movement within
    // one row.
    if (Target != DropMarkIndex) {
        DropMarkIndex = Target;
        view_.ShowDropMark(DropLineIndex());
    }
    return Target != -1 && Target != DragIndex;
}

void PictureListEditing::PicListBoxDragDrop(bool FromList, int32_t Target) {
    if (!FromList || list_.Count() == 0) {
        return;
    }
    // DragIndex is checked again because it is -1 when no drag-over found a focused item.
    if (Target >= 0 && Target < list_.Count() && DragIndex >= 0 && DragIndex < list_.Count() &&
        Target != DragIndex) {
        window_.ShowChanged = true;
        ListUpdate update(list_);
        list_.Move(DragIndex, Target);
        // Moving row 4 to 1 shifts rows 1 to 3 down by one, so exactly rows 1 to 4 need new
        // numbers. min and max cover both directions.
        RenumberItems(list_, std::min(DragIndex, Target), std::max(DragIndex, Target));
        list_.SetItemIndex(Target);
        window_.PicListBoxClick();
    }
    // This runs also when nothing was moved, so a drop on the dragged row itself still clears the
    // mark and both indices.
    PicListBoxEndDrag();
}

void PictureListEditing::PicListBoxEndDrag() {
    DropMarkIndex = -1;
    DragIndex = -1;
    // Both indices are reset first because DropLineIndex reads them; it now gives -1.
    view_.ShowDropMark(DropLineIndex());
}

// The dragged row gets no line, as a drop there moves nothing: DropMarkIndex 2 with DragIndex 2
// gives -1, with DragIndex 0 it gives 2, if the list has such a row.
int32_t PictureListEditing::DropLineIndex() const {
    return DropMarkIndex >= 0 && DropMarkIndex < list_.Count() && DropMarkIndex != DragIndex
               ? DropMarkIndex
               : -1;
}

} // namespace vistrel
