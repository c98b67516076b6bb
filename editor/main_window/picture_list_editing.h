#pragma once
// The main window's commands that change the picture list (adding files with their
// questions, removing, swapping ticks and crosses, selecting, sorting, the sort mode with
// its moves) and the settings of the selected pictures with the enabled states of their
// controls. The controller holds the controls' states; the window shows them and reports
// the user's clicks. Every change of an entry or of the order marks the show changed.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/types.h"

namespace vistrel {

class MainWindowController;
class PictureList;
class TPicInfoObject;

// The setting controls as the window shows them.
struct PictureControlStates {
    bool ShowImage = true;
    bool ZoomImage = true;
    bool KeepProportions = true;
    bool CenterImage = true;
    bool ShowComment = true;
    bool ShowImageEnabled = true;
    bool ZoomImageEnabled = true;
    bool KeepProportionsEnabled = true;
    bool CenterImageEnabled = true;
    bool ShowCommentEnabled = true;
    bool BgColorBtnEnabled = true;

    friend bool operator==(const PictureControlStates&, const PictureControlStates&) = default;
};

// What the commands ask of the window besides the list.
class PictureEditingView {
public:
    virtual ~PictureEditingView() = default;

    // The picture open dialog ("Bilder hinzufügen", several files), starting in
    // InitialFolder: the chosen files' absolute names, none when cancelled.
    virtual std::vector<std::string> ChoosePictures(const std::string& InitialFolder) = 0;
    // Lets pending window messages be processed.
    virtual void ProcessMessages() = 0;
    // The colour dialog, opening with the colour it last returned; false when cancelled.
    virtual bool ChooseColor(TColor& Color) = 0;
    // Set from code: no handler of the controls runs.
    virtual void ShowPictureControls(const PictureControlStates& States) = 0;
    virtual void ShowBgColor(TColor Color) = 0;
    virtual void ShowComment(const std::string& Text) = 0;
    virtual void FocusList() = 0;
    // The list has the keyboard focus in the active window.
    virtual bool ListFocused() const = 0;
    // The sort mode's check mark and tool button, and the list's drag mode.
    virtual void ShowSortMode(bool On) = 0;
    // The insertion line under item LineIndex, -1 for none.
    virtual void ShowDropMark(int32_t LineIndex) = 0;
};

// The picture file types: one of PictureExtensions, whatever the case; a name without an
// extension or ending in a full stop is none.
bool IsSupportedExtension(const std::string& Name);

class PictureListEditing {
public:
    // Both are borrowed and must outlive the commands.
    PictureListEditing(MainWindowController& Window, PictureEditingView& View);

    // Adding.
    void AddPictureClick();
    // Appends the files with the questions about duplicates and unknown extensions.
    void AddFiles(const std::vector<std::string>& Files);
    void AddPictureToList(const std::string& Name);
    // An entry has this stored name, compared without regard to case; nothing is resolved.
    bool IsInList(const std::string& Name) const;

    // Removing, marks and selection.
    void DeletePictureClick();
    // Removes the items whose entries these are (those still in the list) as
    // DeletePictureClick removes the selected ones.
    void DeleteEntries(const std::vector<const TPicInfoObject*>& Entries);
    void DeleteUncheckedClick();
    void ReverseCheckMarkClick();
    void MarkAllPicsClick();
    void ReversMarkClick();
    // The window's key release: Insert adds, Delete removes, only while the list has the
    // focus; repeats of a held key are ignored.
    void FormKeyUp(uint16_t Key, bool AutoRepeat);

    // The settings of the selected pictures: the one current picture, else every
    // selected one.
    void SetShowImageForSelection(bool Value);
    void SetZoomImageForSelection(bool Value);
    void SetKeepProportionsForSelection(bool Value);
    void SetCenterImageForSelection(bool Value);
    void SetShowCommentForSelection(bool Value);
    void SetBgColorForSelection(TColor Value);
    void SetCommentForSelection(const std::string& Value);
    // The user's clicks, with the box's new state.
    void ShowImageCheckClick(bool Checked);
    void ZoomImageCheckClick(bool Checked);
    void KeepProportionsCheckClick(bool Checked);
    void CenterImageCheckClick(bool Checked);
    void ShowCommentCheckClick(bool Checked);
    void BgColorBtnClick();
    // The user edited the comment (never the window filling it).
    void CommentsMemoChange(const std::string& Text);
    // The user toggled the item's tick: its entry follows it (one store) and the show is
    // changed; the show box follows when the item is the current picture.
    void PicListBoxClickCheck(int32_t Index);
    void UpdatePictureControls();
    // The current picture's settings into the controls, or (nullptr) only the comment
    // emptied; the check boxes keep their values then.
    void ShowPictureSettings(const TPicInfoObject* Picture);
    // A new colour for the current picture, as the pipette takes it.
    void SetCurrentBgColor(TColor Color);

    // Sorting.
    void SortNameUpClick();
    void SortExtUpClick();
    void SortNameDownClick();
    void SortExtDownClick();
    void SortModeClick();

    // Moving an item in sort mode: the drag starts, passes over Target (the item under the
    // pointer, -1 for none; FromList whether the list's own drag it is) and is dropped or
    // ends. DragOver answers whether a drop is accepted there.
    void PicListBoxStartDrag();
    bool PicListBoxDragOver(bool FromList, int32_t Target);
    void PicListBoxDragDrop(bool FromList, int32_t Target);
    void PicListBoxEndDrag();
    // The item under which the insertion line shows, -1 for none.
    int32_t DropLineIndex() const;

    const PictureControlStates& Controls() const { return controls_; }

    // The dragged item and the item the last drag-over was at (-1 none).
    int32_t DragIndex = -1;
    int32_t DropMarkIndex = -1;
    // The picture open dialog's start folder.
    std::string PictureDialogFolder;

private:
    template <typename Set> void ForSelection(Set&& set);
    void SetMarkForSelection(bool TPicInfoObject::*Mark, bool Value);
    void CheckClick(bool PictureControlStates::*Box, void (PictureListEditing::*Set)(bool),
                    bool Checked);
    template <typename Compare> void Sort(Compare compare);
    void DeleteRows(const std::vector<int32_t>& Rows);
    void ShowControls();

    MainWindowController& window_;
    PictureList& list_;
    PictureEditingView& view_;
    PictureControlStates controls_;
};

} // namespace vistrel
