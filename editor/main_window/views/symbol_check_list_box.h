#pragma once
// The picture list control: a list view over a SymbolCheckList whose rows carry a mark in a
// column left of their text, drawn from an image list (0 checked, 1 unchecked, 2 grayed) or
// as the style's check box. A press of any mouse button in the mark column toggles the mark
// before the list's own press handling and OnMouseDown; Space toggles the focused row.

#include <QListView>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "editor/main_window/symbol_check_list.h"
#include "platform/types.h"

class QPainter;

namespace vistrel {

class TImageList;

class TSymbolCheckListBox : public QListView {
public:
    explicit TSymbolCheckListBox(QWidget* parent = nullptr);
    ~TSymbolCheckListBox() override;

    // The items, their entries and marks; changes show at once. OnClickCheck is here.
    SymbolCheckList& Items() { return *items_; }
    const SymbolCheckList& Items() const { return *items_; }

    // Not owned; it must outlive the list. nullptr draws the style's check boxes.
    void SetImages(TImageList* Images);
    TImageList* Images() const { return images_; }

    // Extended selection (Shift and Ctrl) or a single selected row. A switch keeps every
    // item with its entry and mark, and the focused row; in single selection that row is
    // the selected one, in multi-selection nothing is selected afterwards.
    void SetMultiSelect(bool MultiSelect);
    bool MultiSelect() const;

    // Single selection: the selected row; multi-selection: the focused row; -1 for none.
    int ItemIndex() const;
    void SetItemIndex(int Index);
    bool Selected(int Index) const;
    void SetSelected(int Index, bool Selected);
    int SelCount() const;
    // The selected rows in ascending order, and as ranges of neighbouring rows (first,
    // last), each walking the selection's ranges, not the rows.
    std::vector<int> SelectedRows() const;
    std::vector<std::pair<int, int>> SelectedRanges() const;
    // Multi-selection only, each one change of the selection; the focused row stays.
    void SelectAll();
    void InvertSelection();
    void ClearSelection();
    // Removes the rows (ascending, each once) as removing them one by one from the last
    // would: their entries are freed, the other rows keep their selection, and the
    // focused row moves only when it is removed.
    void DeleteItems(const std::vector<int>& Rows);
    // The row at a point of the viewport, -1 below the last row.
    int ItemAtPos(const QPoint& Pos) const;
    QRect ItemRect(int Index) const;

    // The height of "Wg" in the list's font, the height of every row.
    int ItemHeight() const { return itemHeight_; }
    int GetCheckWidth() const { return items_->GetCheckWidth(); }
    // The mark of a state centred in Rect.
    void DrawCheck(QPainter& Painter, const TRect& Rect, TCheckBoxState State) const;

    // Automatic dragging: a press and a move on a row start OnStartDrag (a drag inside the
    // list), instead of extending the selection.
    void SetDragAutomatic(bool Automatic);
    // A black line along the bottom edge of the row, -1 for none.
    void SetDropLine(int Index);
    int DropLine() const { return dropLine_; }

    // After the list's own press handling; Pos in viewport coordinates.
    std::function<void(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, const QPoint& Pos)>
        OnMouseDown;
    // A left double click that toggled no mark.
    std::function<void()> OnDblClick;
    // The user changed the selection or the focused row (mouse or keyboard).
    std::function<void()> OnClick;
    // An automatic drag begins at the pressed row.
    std::function<void()> OnStartDrag;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles) override;

private:
    class Model;
    class Delegate;

    void GetCheckSize();
    void ResetItemHeight();
    void HandlePress(QMouseEvent* event, bool doubleClick);
    // Runs the list's own handling of a user event and raises OnClick if it moved the
    // selection.
    template <typename F> void AsUserInput(F&& handling);
    // The mark column of a row, and the area its mark covers (it may reach beyond the row).
    TRect MarkColumn(int Index) const;
    QRect MarkArea(int Index) const;
    void InvalidateCheck(int Index);
    // Exactly these rows selected (ascending, apart), the focused row kept.
    void SelectRanges(const std::vector<std::pair<int, int>>& Ranges);

    std::unique_ptr<SymbolCheckList> items_;
    std::unique_ptr<Model> model_;
    std::unique_ptr<Delegate> delegate_;
    TImageList* images_ = nullptr;
    int itemHeight_ = 0;
    int userInput_ = 0;
    int dropLine_ = -1;
    bool dragged_ = false; // a drag started since the last press
    bool selectionMoved_ = false;
};

} // namespace vistrel
